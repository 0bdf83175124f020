/*
 * Serves the receivables screen with the unit, tenant and vendor lists and lookups. It also turns
 * the entry frame's text boxes into column values for a new or changed AccountsReceivable row,
 * undoes deposits and builds search statements. The list functions share unitColumn, which walks
 * PropertyAssessment in rowid order and filters with a predicate. Amount boxes pass through
 * boxAmount, which throws on unreadable text, so the column builders can throw before anything is
 * written. Every search starts from the same column list, appends its own WHERE and ORDER BY, and
 * binds the user's values as parameters.
 */
#include "ReceivableStore.h"

#include "data/Recordset.h"
#include "platform/Formats.h"

namespace receivables {

using data::Money;

namespace {

const QString Open = QStringLiteral("Open");
const QString MonthlyRent = QStringLiteral("Monthly Rent");

// A NULL in the wanted column is skipped before the predicate runs, so predicates never see that
// row.
QStringList unitColumn(const QString &column, const std::function<bool(const data::Recordset &)> &keep)
{
    QStringList out;
    data::Recordset r;
    r.open(QStringLiteral("SELECT Tenant, Address, LeaseExpired FROM PropertyAssessment ORDER BY rowid"));
    for (; !r.eof(); r.moveNext()) {
        if (r.isNull(column) || !keep(r))
            continue;
        out << r.text(column);
    }
    return out;
}

// A NULL Tenant counts as occupied; only the exact text "Open" marks a vacant unit.
bool occupied(const data::Recordset &r)
{
    return r.isNull(QStringLiteral("Tenant")) || r.text(QStringLiteral("Tenant")) != Open;
}

} // namespace

QStringList occupiedUnitAddresses()
{
    return unitColumn(QStringLiteral("Address"), occupied);
}

QStringList unitAddresses()
{
    // An empty address is left out as well as a NULL one; vacancy plays no part.
    return unitColumn(QStringLiteral("Address"),
                      [](const data::Recordset &r) { return !r.text(QStringLiteral("Address")).isEmpty(); });
}

QStringList currentTenants()
{
    return unitColumn(QStringLiteral("Tenant"), [](const data::Recordset &r) {
        return occupied(r) && !r.yesNo(QStringLiteral("LeaseExpired"));
    });
}

QStringList occupyingTenants()
{
    return unitColumn(QStringLiteral("Tenant"), occupied);
}

QStringList vendorEntries()
{
    QStringList out;
    data::Recordset r;
    r.open(QStringLiteral("SELECT Vendor, TrackingID FROM Vendors ORDER BY rowid"));
    for (; !r.eof(); r.moveNext())
        out << platform::pickerText(r.text(QStringLiteral("Vendor")), r.integer(QStringLiteral("TrackingID")));
    return out;
}

std::optional<TenantUnit> unitOfTenant(const QString &tenant)
{
    data::Recordset r;
    // When a tenant appears on several units, the row with the lowest rowid wins.
    r.open(QStringLiteral("SELECT Address, TenantReportName FROM PropertyAssessment WHERE Tenant = ? ORDER BY rowid"),
           {tenant});
    if (r.eof())
        return std::nullopt;
    return TenantUnit{r.text(QStringLiteral("Address")), r.text(QStringLiteral("TenantReportName"))};
}

std::optional<QString> vendorName(qint64 trackingId)
{
    const QVariant v = data::db().scalar(QStringLiteral("SELECT Vendor FROM Vendors WHERE TrackingID = ?"),
                                         {trackingId});
    // An invalid value alone cannot tell a missing vendor from one with no name, so a count
    // decides. An existing vendor without a name gives an empty string.
    if (!v.isValid() && !data::db().scalar(QStringLiteral("SELECT COUNT(*) FROM Vendors WHERE TrackingID = ?"),
                                           {trackingId})
                             .toLongLong())
        return std::nullopt;
    return v.toString();
}

Money boxAmount(const QString &text)
{
    if (text.isEmpty())
        return Money();
    if (auto m = platform::parseMoney(text))
        return *m;
    throw data::DbError(QStringLiteral("\"%1\" is not an amount.").arg(text));
}

QString plainAmountText(const QString &text)
{
    if (text.isEmpty())
        return text;
    // Rounds to cents before formatting. Text that does not read as an amount comes back unchanged
    // instead of throwing.
    if (auto m = platform::parseMoney(text))
        return m->roundedToCents().toPlainText();
    return text;
}

// Throws DbError through boxAmount when either amount box is unreadable; unreadable date texts
// become null QDates.
data::ColumnValues addedEntryColumns(const EntryFields &e, const QDate &today, const QString &reportName)
{
    data::ColumnValues v{
        {QStringLiteral("Unit"), e.unit},
        {QStringLiteral("Tenant"), e.payee},
        {QStringLiteral("AccountNumber"), platform::pickerId(e.payee)},
        {QStringLiteral("Amount"), boxAmount(e.amount)},
        {QStringLiteral("TerminationDate"), Open},
        {QStringLiteral("Paid"), boxAmount(e.paid)},
        {QStringLiteral("EntryDate"), platform::parseDate(e.paymentDate).value_or(QDate())},
        {QStringLiteral("DueDate"), platform::parseDate(e.dueDate).value_or(QDate())},
        {QStringLiteral("PaymentMethod"), e.method},
        {QStringLiteral("PayNo"), e.payNo},
        {QStringLiteral("ChargeType"), e.chargeType},
        {QStringLiteral("ChargeDescription"), e.remarks},
        {QStringLiteral("DueDateYear"), QString::number(today.year())},
        {QStringLiteral("PayeeCategory"), e.category},
    };
    // Only charges other than monthly rent get the "NA" grace and period texts and the report
    // name; a Monthly Rent entry added here leaves those columns unset.
    if (e.chargeType != MonthlyRent) {
        v << qMakePair(QStringLiteral("GracePeriod"), QVariant(QStringLiteral("NA")));
        v << qMakePair(QStringLiteral("Period"), QVariant(QStringLiteral("NA")));
        v << qMakePair(QStringLiteral("TenantReportName"), QVariant(reportName));
    }
    return v;
}

data::ColumnValues changedEntryColumns(const EntryFields &e)
{
    // Outstanding is derived as amount minus paid; 1000 and 400 give 600. OverDue and LateFee are
    // not written here.
    const Money amount = boxAmount(e.amount);
    const Money paid = boxAmount(e.paid);
    return {
        {QStringLiteral("Amount"), amount},
        {QStringLiteral("Outstanding"), amount - paid},
        {QStringLiteral("Paid"), paid},
        {QStringLiteral("PaymentMethod"), e.method},
        {QStringLiteral("PayNo"), e.payNo},
        {QStringLiteral("ChargeType"), e.chargeType},
        {QStringLiteral("DueDate"), platform::parseDate(e.dueDate).value_or(QDate())},
        {QStringLiteral("EntryDate"), platform::parseDate(e.paymentDate).value_or(QDate())},
        {QStringLiteral("ChargeDescription"), e.remarks},
        {QStringLiteral("PayeeCategory"), e.category},
    };
}

qint64 storedDepositId(qint64 receivableTrackingId)
{
    // No row, or a NULL ReceivableID, converts to 0.
    return data::db()
        .scalar(QStringLiteral("SELECT ReceivableID FROM AccountsReceivable WHERE ReceivableTrackingID = ?"),
                {receivableTrackingId})
        .toLongLong();
}

qint64 undoDeposit(qint64 depositId, bool resetMarks)
{
    qint64 removed = 0;
    // Only the register row with the lowest TransactionID for this deposit id is removed; removed
    // stays 0 when no row carries the id.
    const QVariant row = data::db().scalar(
        QStringLiteral("SELECT TransactionID FROM BankDepostWithDraw WHERE ReceivableID = ? ORDER BY TransactionID"),
        {depositId});
    if (row.isValid())
        removed = data::RowWriter(data::db(), QStringLiteral("BankDepostWithDraw"))
                      .remove(QStringLiteral("TransactionID"), row);
    // Every entry whose ReceivableID equals the deposit id is unmarked, and its ReceivableID
    // itself becomes 0.
    if (resetMarks)
        data::RowWriter(data::db(), QStringLiteral("AccountsReceivable"))
            .update(QStringLiteral("ReceivableID"), depositId,
                    {{QStringLiteral("Deposited"), false},
                     {QStringLiteral("ReceivableDepositGroupID"), 0},
                     {QStringLiteral("ReceivableID"), 0}});
    return removed;
}

// ---- Search ----

namespace {

// The shared column list of every search; each search appends only its filter and ordering.
const QString Head = QStringLiteral(
    "SELECT Tenant, AccountNumber, Unit, EntryDate ,LeaseDate, DueDate,ProrateDate, ChargeType, Amount, "
    "ProRatedAmount, Paid, OverDue, LateFee,Outstanding, PaymentMethod, PayNo, ChargeDescription, "
    "TenantReportName,TerminationDate, TerminationType, Period, GracePeriod, "
    "LateFeeAmount,ReceivableTrackingID,Deposited,ReceivableDepositGroupID,ReceivableID,DueDateYear FROM "
    "AccountsReceivable");

} // namespace

const QStringList &searchCategories()
{
    static const QStringList c = {
        QStringLiteral("All Categoires"), QStringLiteral("Charge Type"),    QStringLiteral("Due Date"),
        QStringLiteral("Entry Date"),     QStringLiteral("Monthly Rent"),   QStringLiteral("Open Leases"),
        QStringLiteral("Overdue"),        QStringLiteral("Paid"),           QStringLiteral("Pay No"),
        QStringLiteral("Payment Method"), QStringLiteral("Tenant"),         QStringLiteral("Terminated Leases"),
        QStringLiteral("Unit"),
    };
    return c;
}

std::optional<SearchStatement> immediateSearch(const QString &category)
{
    // Handles the categories that need no input; any other category returns nothing here and is
    // left to valueSearch or dateSearch.
    if (category == QLatin1String("All Categoires"))
        return SearchStatement{Head + QStringLiteral(" ORDER BY ReceivableTrackingID"), {}};
    if (category == QLatin1String("Monthly Rent"))
        return SearchStatement{Head + QStringLiteral(" WHERE ChargeType = ? ORDER By Tenant"), {MonthlyRent}};
    if (category == QLatin1String("Overdue"))
        return SearchStatement{Head + QStringLiteral(" WHERE Overdue = ? ORDER By Tenant"),
                               {QStringLiteral("Overdue")}};
    if (category == QLatin1String("Paid"))
        return SearchStatement{Head + QStringLiteral(" WHERE Paid <> 0 ORDER By Tenant"), {}};
    // Terminated means any TerminationDate other than the text "Open".
    if (category == QLatin1String("Terminated Leases"))
        return SearchStatement{Head + QStringLiteral(" WHERE TerminationDate <> ? ORDER By Tenant,DueDate"), {Open}};
    return std::nullopt;
}

std::optional<SearchStatement> valueSearch(const QString &category, const QString &value)
{
    static const QList<QPair<QString, QString>> columns = {
        {QStringLiteral("Charge Type"), QStringLiteral("ChargeType")},
        {QStringLiteral("Payment Method"), QStringLiteral("PaymentMethod")},
        {QStringLiteral("Pay No"), QStringLiteral("PayNo")},
        {QStringLiteral("Tenant"), QStringLiteral("Tenant")},
        {QStringLiteral("Unit"), QStringLiteral("Unit")},
    };
    // The column name comes only from this fixed table, so the user's value is always a bound
    // parameter.
    for (const auto &[name, column] : columns) {
        if (name == category)
            return SearchStatement{Head + QStringLiteral(" WHERE %1 = ? ORDER By Tenant").arg(column), {value}};
    }
    return std::nullopt;
}

std::optional<SearchStatement> dateSearch(const QString &category, const QDate &start, const QDate &end)
{
    // Only "Due Date" and "Entry Date" pick a column. BETWEEN includes both end days.
    QString column;
    if (category == QLatin1String("Due Date"))
        column = QStringLiteral("DueDate");
    else if (category == QLatin1String("Entry Date"))
        column = QStringLiteral("EntryDate");
    else
        return std::nullopt;
    // Dates are compared as dates: the column's own date, without any time of day, against the two days.
    return SearchStatement{Head + QStringLiteral(" WHERE date(%1) BETWEEN ? AND ? ORDER By Tenant").arg(column),
                           {start, end}};
}

} // namespace receivables
