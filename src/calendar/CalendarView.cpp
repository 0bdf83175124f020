#include "CalendarView.h"

#include "shell/GoToMenu.h"

namespace calendar {

CalendarView::CalendarView(QWidget *parent)
    : shell::Screen(QStringLiteral("CalendarView"), QStringLiteral("Domira Property Management - Administrative Calendar"), parent)
{
    shell::installGoToMenu(this);
}

} // namespace calendar
