#pragma once
// The rows a lease lives in: the lease columns of the unit row, what a termination empties there, and the
// terminated-lease record; with the agent and renter values the unit row stores.
#include "LeaseTypes.h"

#include "data/Connection.h"

#include <QDate>

namespace leases {

// What the unit row stores of the agent and of the renter, read from Employees and RenterInformation.
struct Parties {
    QString agentSocial;
    QString agentReportName;   // FirstName, a blank, LastName
    QString renterSocial;
    QString renterReportName;  // FirstName, a blank, LastName
    QString coTenant;
    QString coTenantSocial;
    bool renterFound = false;
};
// Looks up the agent and the renter by their ids; a row that is not there leaves its values empty.
Parties lookUpParties(qint64 agentId, qint64 renterId, data::Connection &c = data::db());

// The lease columns of the unit row, from the screen (each column from the box `boxes` binds it to) and the
// looked-up parties: texts as shown, money boxes as their text (0 when empty). Text11 gives the prorate date as it
// stands.
RowValues unitLeaseColumns(const ScreenTexts &s, const ColumnBoxes &boxes, const Parties &p);

// The lease columns a termination empties on the unit row; `Tenant` becomes "Open".
RowValues clearedLeaseColumns();

// The terminated-lease record copied from the screen: each box-sourced column only when its box is not empty;
// EntryDate today, FirePlace from the fireplace box, Term "NA" when the term is empty.
RowValues terminatedLeaseColumns(const ScreenTexts &s, const ColumnBoxes &boxes, const QDate &today);

// The termination types offered, in table order, without the empty cells.
QStringList terminationTypes(data::Connection &c = data::db());

} // namespace leases
