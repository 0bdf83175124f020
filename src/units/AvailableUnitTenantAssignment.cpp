#include "AvailableUnitTenantAssignment.h"

#include "shell/GoToMenu.h"

namespace units {

AvailableUnitTenantAssignment::AvailableUnitTenantAssignment(QWidget *parent)
    : shell::Screen(QStringLiteral("AvailableUnitTenantAssignment"), QStringLiteral("Domira Property Management Available Unit Tenant Assignment"), parent)
{
    shell::installGoToMenu(this);
}

} // namespace units
