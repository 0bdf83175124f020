#pragma once
// Captions the documents compose from fixed fragments and row values: plain concatenation in a fixed order, with no
// separator but the fragments' own. A line break is a single line feed.
#include "data/Money.h"

#include <QString>
#include <QVariant>

namespace documents {

// A stored value as a document prints it when no format is named: money as its plain number ("25", "1234.5"),
// a date in the "Short Date" form, followed by its time of day when it has one, Yes/No as "True"/"False".
QString generalText(const QVariant &value);

QString tenantLine(const QString &tenantReportName);   // "Tenant: " ...
QString coTenantLine(const QString &coTenant);         // "Co-tenant: " ...
// "Tenant Address: " street, blank, city, blank, state, ", ", zip.
QString tenantAddressLine(const QString &address, const QString &city, const QString &state, const QString &zip);
QString leaseTermLine(const QString &leaseDate, const QString &leaseEndDate);     // "Lease Term: " a " To " b
QString depositDateLine(const QString &leaseDate);                                // "Deposit Received Date: " a
// The remit-to city line of the overdue notice: city, ",", state, blank, zip (no blank after the comma).
QString remitCityLine(const QString &city, const QString &state, const QString &zip);
QString faxLine(const QString &fax); // fax, " (Fax)"
// The rent receipt's address line: street, blank, city, ", ", state, blank, zip.
QString receiptAddressLine(const QString &address, const QString &city, const QString &state, const QString &zip);
// "Received from ", name, " on ", entry date, " the sum of ", paid ("Currency"), " which is rent for the period of ",
// period, " ", due date, ", for the premises described above."
QString receiptSentence(const QString &tenantReportName, const QString &entryDate, const data::Money &paid,
                        const QString &period, const QString &dueDate);

// The footer of the notice of overdue rent over the listed rows: what was owed before the payments, what was paid,
// what is still owed (the sum of the rows' outstanding amounts).
struct OverdueTotals {
    data::Money beforeCredit;
    data::Money credit;
    data::Money owed;
};
OverdueTotals overdueTotals(const data::Money &sumOutstanding, const data::Money &sumPaid);

// The security deposit settled against the net deduction: what goes back to the tenant and what the tenant still
// owes the landlord; one of the two is zero (both when they are equal).
struct DepositBalance {
    data::Money dueToTenant;
    data::Money dueToLandlord;
};
DepositBalance depositBalance(const data::Money &deposit, const data::Money &netDeduction);

} // namespace documents
