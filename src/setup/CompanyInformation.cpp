#include "CompanyInformation.h"

#include "shell/GoToMenu.h"

namespace setup {

CompanyInformation::CompanyInformation(QWidget *parent)
    : shell::Screen(QStringLiteral("CompanyInformation"), QStringLiteral("Domira Property Management - Company Information"), parent)
{
    shell::installGoToMenu(this);
}

} // namespace setup
