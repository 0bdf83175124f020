/*
 * Posts monthly rent entries to AccountsReceivable from the units in PropertyAssessment. unitOf
 * turns a unit row into a UnitRent, adding rent, parking and pet fee into one amount. Helpers
 * derive the current month's due date, whether the lease still runs, and the period name.
 * postRentForTenant posts one tenant's rent or reports why it did not. postRentForAllTenants walks
 * every occupied unit in rowid order inside one transaction. Both check rentPosted first, so the
 * same tenant and due date are not inserted twice.
 */
#include "RentPosting.h"

#include "data/Recordset.h"
#include "platform/Formats.h"

namespace receivables {

using data::Money;

namespace {

const QString UnitColumns = QStringLiteral(
    "SELECT Tenant, Address, LeaseDate, UnitRentAmount, MonthlyParkFee, PetFee, LateFeeAmount, GracePeriodDays, "
    "TenantReportName, RentPaymentDay, LeaseEndDate FROM PropertyAssessment");

UnitRent unitOf(const data::Recordset &r)
{
    UnitRent u;
    u.tenant = r.text(QStringLiteral("Tenant"));
    u.accountNumber = platform::pickerId(u.tenant);
    u.unit = r.text(QStringLiteral("Address"));
    u.leaseDate = r.text(QStringLiteral("LeaseDate"));
    // Example: rent 900, parking 50 and pet fee 25 give an amount of 975.
    u.amount = r.money(QStringLiteral("UnitRentAmount")) + r.money(QStringLiteral("MonthlyParkFee")) +
               r.money(QStringLiteral("PetFee"));
    u.lateFee = r.money(QStringLiteral("LateFeeAmount"));
    u.gracePeriod = r.text(QStringLiteral("GracePeriodDays"));
    u.reportName = r.text(QStringLiteral("TenantReportName"));
    u.rentDay = rentDayOf(r.text(QStringLiteral("RentPaymentDay")));
    u.leaseEndDate = r.text(QStringLiteral("LeaseEndDate"));
    return u;
}

} // namespace

int rentDayOf(const QString &rentPaymentDay)
{
    const QString t = rentPaymentDay.trimmed();
    int i = 0;
    // Takes leading digits after trimming, at most nine so the value fits an int. "15th" gives 15;
    // "" or "first" gives 0.
    while (i < t.size() && i < 9 && t.at(i).isDigit())
        ++i;
    return i == 0 ? 0 : t.left(i).toInt();
}

std::optional<QDate> rentDueDate(int rentDay, const QDate &today)
{
    if (rentDay < 1 || rentDay > 31)
        return std::nullopt;
    const QDate first(today.year(), today.month(), 1);
    // The day is clamped to the month's length: day 31 in a 30-day month falls on the 30th, and in
    // February on its last day.
    return QDate(today.year(), today.month(), std::min(rentDay, first.daysInMonth()));
}

QString periodName(int month)
{
    static const QStringList names = {
        QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
        QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June "),
        QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
        QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December"),
    };
    // Months outside 1 to 12 give an empty name.
    return month >= 1 && month <= 12 ? names.at(month - 1) : QString();
}

std::optional<bool> leaseRuns(const QString &leaseEndDate, const QDate &today)
{
    const auto end = platform::parseDate(leaseEndDate);
    if (!end)
        return std::nullopt;
    // True while today is on or before the end date. A lease ending today gives 0 days and still
    // runs; one that ended yesterday gives 1 and does not. Unreadable text gives no value.
    return end->daysTo(today) < 1;
}

QString unusableReason(const UnitRent &unit, const QDate &today, std::optional<QDate> *due)
{
    const std::optional<QDate> d = rentDueDate(unit.rentDay, today);
    if (due)
        *due = d;
    if (!d)
        return QStringLiteral("the unit has no rent payment day");
    // This tests only whether the end date reads as a date. A lease that has ended is not unusable
    // here; the callers tell that case apart.
    if (!leaseRuns(unit.leaseEndDate, today))
        return QStringLiteral("the unit's lease end date is missing or is no date");
    return QString();
}

data::ColumnValues rentEntryColumns(const UnitRent &unit, const QDate &due, const QDate &today)
{
    return {
        {QStringLiteral("AccountNumber"), unit.accountNumber},
        {QStringLiteral("Tenant"), unit.tenant},
        {QStringLiteral("Unit"), unit.unit},
        {QStringLiteral("LeaseDate"), unit.leaseDate},
        {QStringLiteral("Amount"), unit.amount},
        {QStringLiteral("ChargeType"), QStringLiteral("Monthly Rent")},
        {QStringLiteral("ChargeDescription"), QStringLiteral("Monthly Rent")},
        {QStringLiteral("EntryDate"), today},
        {QStringLiteral("LateFeeAmount"), unit.lateFee},
        {QStringLiteral("GracePeriod"), unit.gracePeriod},
        {QStringLiteral("TenantReportName"), unit.reportName},
        {QStringLiteral("PaymentMethod"), QStringLiteral("Non Payment")},
        {QStringLiteral("PayNo"), QStringLiteral("Non Payment")},
        {QStringLiteral("TerminationDate"), QStringLiteral("Open")},
        {QStringLiteral("RentPaymentDay"), unit.rentDay},
        {QStringLiteral("DueDate"), due},
        {QStringLiteral("DueDateYear"), QString::number(due.year())},
        {QStringLiteral("Period"), periodName(due.month())},
    };
}

// Example: due day 5 searches from that day up to, but not including, the 6th.
bool rentPosted(const QString &tenant, const QDate &due, data::Connection &connection)
{
    // The day as a range, so a due date stored with a time of day is found too; the index on (Tenant, DueDate)
    // serves it.
    return connection
               .scalar(QStringLiteral("SELECT 1 FROM AccountsReceivable WHERE Tenant = ? AND DueDate >= ? AND "
                                      "DueDate < ? LIMIT 1"),
                       {tenant, due, due.addDays(1)})
               .isValid();
}

std::optional<UnitRent> unitRentOfTenant(const QString &tenant, data::Connection &connection)
{
    data::Recordset r(connection);
    r.open(UnitColumns + QStringLiteral(" WHERE Tenant = ? ORDER BY rowid"), {tenant});
    if (r.eof())
        return std::nullopt;
    return unitOf(r);
}

OneTenantPosting postRentForTenant(const QString &tenant, const QDate &today, data::Connection &connection)
{
    OneTenantPosting result;
    const std::optional<UnitRent> unit = unitRentOfTenant(tenant, connection);
    if (!unit) {
        result.outcome = OneTenantPosting::Unusable;
        result.reason = QStringLiteral("no unit is rented to this tenant any longer");
        return result;
    }
    result.reportName = unit->reportName;
    std::optional<QDate> due;
    result.reason = unusableReason(*unit, today, &due);
    if (!result.reason.isEmpty()) {
        result.outcome = OneTenantPosting::Unusable;
        return result;
    }
    // The dereference holds because unusableReason already rejected an end date that does not read
    // as a date.
    if (!*leaseRuns(unit->leaseEndDate, today)) {
        result.outcome = OneTenantPosting::LeaseEnded;
        return result;
    }
    if (rentPosted(unit->tenant, *due, connection)) {
        result.outcome = OneTenantPosting::AlreadyPosted;
        return result;
    }
    // There is no transaction of its own; the insert runs on the caller's connection as it stands.
    data::RowWriter(connection, QStringLiteral("AccountsReceivable")).insert(rentEntryColumns(*unit, *due, today));
    return result;
}

AllTenantsPosting postRentForAllTenants(const QDate &today, data::Connection &connection)
{
    AllTenantsPosting result;
    data::Transaction unitOfWork(connection, QStringLiteral("rent posting"));
    data::RowWriter writer(connection, QStringLiteral("AccountsReceivable"));
    data::Recordset r(connection);
    r.open(UnitColumns + QStringLiteral(" ORDER BY rowid"));
    for (; !r.eof(); r.moveNext()) {
        // Vacant units and units without a tenant are skipped and not reported.
        if (r.isNull(QStringLiteral("Tenant")) || r.text(QStringLiteral("Tenant")) == QLatin1String("Open"))
            continue;
        const UnitRent unit = unitOf(r);
        const std::optional<QDate> due = rentDueDate(unit.rentDay, today);
        const std::optional<bool> runs = leaseRuns(unit.leaseEndDate, today);
        if (!due || !runs) {
            // Units with no usable due date or end date are reported by report name, or by tenant
            // when the report name is empty, and the walk goes on.
            result.passedOver << (unit.reportName.isEmpty() ? unit.tenant : unit.reportName);
            continue;
        }
        // The first tenant who already has this due date's entry ends the whole walk, so later
        // units in rowid order are not posted in this call. This test runs before the ended-lease
        // check.
        if (rentPosted(unit.tenant, *due, connection)) {
            result.stoppedAtPostedTenant = true;
            break;
        }
        // An ended lease is skipped silently, without a passed-over note.
        if (!*runs)
            continue;
        writer.insert(rentEntryColumns(unit, *due, today));
        ++result.posted;
    }
    unitOfWork.commit();
    return result;
}

} // namespace receivables
