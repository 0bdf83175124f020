#include "ReportScreen.h"

#include "shell/GoToMenu.h"

namespace reports {

ReportScreen::ReportScreen(QWidget *parent)
    : shell::Screen(QStringLiteral("ReportScreen"), QStringLiteral("Domira Property Management - Reports"), parent)
{
    shell::installGoToMenu(this);
}

} // namespace reports
