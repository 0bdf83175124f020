#pragma once
// The checks the lease commands make before they write anything, each giving the first refusal it meets.
#include "LeaseTypes.h"

#include "data/Connection.h"

namespace leases {

// Assigning: a unit and a tenant chosen, the tenant on no other unit, the unit vacant, an agent chosen, and the
// pet fields complete when a pet deposit is given.
Check checkAssignmentParties(const ScreenTexts &s, data::Connection &c = data::db());
// Assigning: term, rent day, lease start date, rent and grace days given.
Check checkAssignmentTerms(const ScreenTexts &s);

// Changing: a tenant and a unit chosen, the unit held by that tenant, an agent chosen.
Check checkChangeParties(const ScreenTexts &s, data::Connection &c = data::db());
// Changing: rent, rent day and grace days given, lease-purchase dates sound.
Check checkChangeTerms(const ScreenTexts &s);

// The termination panel opens only for a unit with a tenant: `unitTenant` is the Tenant column of the unit the
// screen shows ("" when none; "Open" when vacant), and the tenant picker must hold a tenant.
Check checkTerminationPanel(const ScreenTexts &s, const QString &unitTenant);
// Terminating: a type and a date, a tenant and a unit chosen, and the unit held by that tenant.
Check checkTermination(const ScreenTexts &s, data::Connection &c = data::db());

// Deleting a terminated lease: one loaded, with its unit and its tenant.
Check checkTerminatedLeaseDeletion(const ScreenTexts &s);

// The unit id box's id and the tenant picker's account number.
qint64 unitIdOf(const ScreenTexts &s);
qint64 tenantIdOf(const ScreenTexts &s);

} // namespace leases
