// The unit commands of the unit screen: add, change and delete a unit, attach a picture or a map image, show
// them, and open directions to the unit.
#include "AvailableUnitTenantAssignment.h"

namespace units {

void AvailableUnitTenantAssignment::Command1_Click() {}
void AvailableUnitTenantAssignment::Command5_Click() {}
void AvailableUnitTenantAssignment::Command6_Click() {}
void AvailableUnitTenantAssignment::cmdPic_Click() {}
void AvailableUnitTenantAssignment::cmdMap_Click() {}
void AvailableUnitTenantAssignment::Command3_Click() {}
void AvailableUnitTenantAssignment::Command4_Click() {}
void AvailableUnitTenantAssignment::Command13_Click() {}

} // namespace units
