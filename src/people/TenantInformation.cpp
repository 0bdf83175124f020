#include "TenantInformation.h"

#include "shell/GoToMenu.h"

namespace people {

TenantInformation::TenantInformation(QWidget *parent)
    : shell::Screen(QStringLiteral("TenantInformation"), QStringLiteral("Domira Property Management - Tenant Information"), parent)
{
    shell::installGoToMenu(this);
}

} // namespace people
