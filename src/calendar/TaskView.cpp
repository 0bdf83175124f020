#include "TaskView.h"

#include "shell/GoToMenu.h"

namespace calendar {

TaskView::TaskView(QWidget *parent)
    : shell::Screen(QStringLiteral("TaskView"), QStringLiteral("Domira Property Management - Maintenance Task Management (Employee Review/Update)"), parent)
{
    shell::installGoToMenu(this);
}

} // namespace calendar
