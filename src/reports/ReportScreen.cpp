#include "ReportScreen.h"

#include "documents/ReportForms.h"
#include "shell/GoToMenu.h"

namespace reports {

ReportScreen::ReportScreen(QWidget *parent)
    : shell::Screen(QStringLiteral("ReportScreen"), QStringLiteral("Domira Property Management - Reports"), parent)
{
    buildControls(documents::reportFormControls(), 15600, 6300);
    installDocuments();
    shell::installGoToMenu(this);
}

ReportScreen::~ReportScreen() = default;

} // namespace reports
