// The lease commands of the unit screen.
#include "units/AvailableUnitTenantAssignment.h"

namespace units {

// These seven command handlers of the unit screen have empty bodies, so a click on any of them
// changes nothing.
void AvailableUnitTenantAssignment::Command7_Click() {}
void AvailableUnitTenantAssignment::Command8_Click() {}
void AvailableUnitTenantAssignment::Command9_Click() {}
void AvailableUnitTenantAssignment::Command10_Click() {}
void AvailableUnitTenantAssignment::Command11_Click() {}
void AvailableUnitTenantAssignment::Command12_Click() {}
void AvailableUnitTenantAssignment::Command14_Click() {}

} // namespace units
