#pragma once
// Monthly rent posting: one "Monthly Rent" entry per tenant of an occupied unit, from the unit row's rent, parking and
// pet amounts and its rent day in the current month.
#include "data/Connection.h"
#include "data/Money.h"
#include "data/RowWriter.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace receivables {

// The rent day of a unit's RentPaymentDay text: the number it begins with ("1st" 1, "22nd" 22; none 0).
int rentDayOf(const QString &rentPaymentDay);
// This month's due date for a rent day: the day in today's month and year; a day the month lacks (29th to 31st)
// falls on the month's last day. Nothing for a rent day outside 1 to 31.
std::optional<QDate> rentDueDate(int rentDay, const QDate &today);
// The Period of a rent entry: the month's name, "June " with its trailing blank.
QString periodName(int month);
// Whether a lease still runs today: its end date is today or later. Nothing when the end date is empty or no date.
std::optional<bool> leaseRuns(const QString &leaseEndDate, const QDate &today);

// What a posting takes from one unit row.
struct UnitRent {
    QString tenant;
    qint64 accountNumber = 0;
    QString unit;
    QString leaseDate;
    data::Money amount; // rent + parking + pet rent, empty amounts as 0
    data::Money lateFee;
    QString gracePeriod;
    QString reportName;
    int rentDay = 0;
    QString leaseEndDate;
};

// Why a unit cannot be posted; empty when it can. Fills `due` with the due date when there is one.
QString unusableReason(const UnitRent &unit, const QDate &today, std::optional<QDate> *due = nullptr);

// The columns of the rent entry of a unit due on `due`, written `today`.
data::ColumnValues rentEntryColumns(const UnitRent &unit, const QDate &due, const QDate &today);

// Whether the tenant has any entry due that day, whatever its charge type.
bool rentPosted(const QString &tenant, const QDate &due, data::Connection &connection = data::db());

// The first unit row that holds the tenant (the text as listed); nothing when no unit holds it any longer.
std::optional<UnitRent> unitRentOfTenant(const QString &tenant, data::Connection &connection = data::db());

// The outcome of posting one tenant.
struct OneTenantPosting {
    enum Outcome { Posted, LeaseEnded, AlreadyPosted, Unusable } outcome = Posted;
    QString reportName; // the tenant's report name (AlreadyPosted)
    QString reason;     // why the unit cannot be posted (Unusable)
};
// Posts the tenant's rent (one row, or none). Throws data::DbError when the database fails; nothing is kept then.
OneTenantPosting postRentForTenant(const QString &tenant, const QDate &today,
                                   data::Connection &connection = data::db());

// The outcome of posting every occupied unit.
struct AllTenantsPosting {
    int posted = 0;
    bool stoppedAtPostedTenant = false; // a tenant already had this month's rent: the rows before it are kept
    QStringList passedOver;             // tenants whose unit cannot be posted (no rent day, no lease end date)
};
// Posts the rent of every unit whose Tenant is not "Open", in table order, in one transaction. Throws data::DbError
// when the database fails; nothing of the run is kept then.
AllTenantsPosting postRentForAllTenants(const QDate &today, data::Connection &connection = data::db());

} // namespace receivables
