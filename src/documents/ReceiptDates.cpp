#include "ReceiptDates.h"

#include "data/Recordset.h"
#include "platform/Formats.h"

namespace documents {

namespace {

// Walks the tenant's rows that a receipt can be made for; `take` returns false to stop. The case-blind test of the
// tenant lets its index find the rows; the exact one keeps the tenant's own letter case.
template <class F> void walkPaidRent(const QString &tenant, F take)
{
    data::Recordset rs;
    rs.open(QStringLiteral("SELECT ReceivableTrackingID, OverDue, ChargeType, Amount, Paid, DueDate "
                           "FROM AccountsReceivable WHERE Tenant = ?1 AND Tenant = ?1 COLLATE BINARY "
                           "AND ChargeType = 'Monthly Rent' COLLATE BINARY ORDER BY rowid"),
            {tenant});
    for (; !rs.eof(); rs.moveNext()) {
        // A test on an empty column fails: such a row is no paid rent.
        if (rs.isNull(QStringLiteral("OverDue")) || rs.isNull(QStringLiteral("Amount")) ||
            rs.isNull(QStringLiteral("Paid")) || rs.isNull(QStringLiteral("DueDate")))
            continue;
        if (rs.text(QStringLiteral("OverDue")) == QLatin1String("Overdue"))
            continue;
        if (rs.money(QStringLiteral("Paid")) < rs.money(QStringLiteral("Amount")))
            continue;
        const QDate due = rs.date(QStringLiteral("DueDate"));
        if (!due.isValid())
            continue;
        if (!take(rs.integer(QStringLiteral("ReceivableTrackingID")), due))
            return;
    }
}

} // namespace

QStringList receiptDates(const QString &tenant)
{
    QStringList dates;
    walkPaidRent(tenant, [&](qint64, const QDate &due) {
        dates << platform::shortDate(due);
        return true;
    });
    return dates;
}

std::optional<qint64> receiptCharge(const QString &tenant, const QString &dateText)
{
    const auto wanted = platform::parseDate(dateText);
    if (!wanted)
        return std::nullopt;
    std::optional<qint64> found;
    walkPaidRent(tenant, [&](qint64 id, const QDate &due) {
        if (due == *wanted)
            found = id;
        return !found;
    });
    return found;
}

} // namespace documents
