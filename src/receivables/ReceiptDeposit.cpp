/*
 * Builds and parses the lines of the deposit selection list, and turns a chosen set of entries
 * into one deposit. depositSelectionItem puts the tracking id last, after " - ", so
 * trackingIdOfSelection can recover it from the final dash. depositReceipts takes one group number
 * and a consecutive block of payment numbers from the counters. For each tracking id it then marks
 * the entry and inserts a register row, all inside one transaction committed at the end.
 */
#include "ReceiptDeposit.h"

#include "data/Recordset.h"
#include "data/RowWriter.h"

namespace receivables {

using data::Money;

QString depositSelectionItem(const QString &reportName, const QString &unit, const QString &chargeType,
                             const QString &paidText, const QString &trackingId)
{
    const QString gap(5, QLatin1Char(' '));
    return reportName + gap + unit + gap + chargeType + gap + paidText + QStringLiteral(" - ") + trackingId;
}

qint64 trackingIdOfSelection(const QString &item)
{
    // The last dash is used, so dashes inside the name, unit or charge text do not matter:
    // "North-East     5     Rent     $100.00 - 42" gives 42. A tail that is not a whole number
    // gives 0.
    const int dash = item.lastIndexOf(QLatin1Char('-'));
    if (dash < 0)
        return 0;
    bool ok = false;
    const qint64 id = item.mid(dash + 1).trimmed().toLongLong(&ok);
    return ok ? id : 0;
}

DepositNumbers depositReceipts(const QVector<qint64> &trackingIds, const banking::AccountItem &account,
                               const QDate &today, data::Connection &connection)
{
    DepositNumbers numbers;
    // An empty list returns group 0 and no payment numbers, without opening a transaction or
    // touching a counter.
    if (trackingIds.isEmpty())
        return numbers;
    data::Transaction unit(connection, QStringLiteral("deposit"));
    // The opening balance is read once and written unchanged into every register row of this
    // deposit.
    const std::optional<Money> opening = banking::openingBalance(account.accountNo, connection);
    if (!opening)
        throw data::DbError(QStringLiteral("The account %1 has no register row.").arg(account.accountNo));
    numbers.group = banking::nextNumber(banking::Counter::DepositGroup, connection);
    // Reserving the whole block up front gives entry i the number first + i. For example, first
    // 120 with three entries gives 120, 121 and 122.
    const qint64 first =
        banking::reserveNumbers(banking::Counter::ReceivableDeposit, trackingIds.size(), connection);
    data::RowWriter entries(connection, QStringLiteral("AccountsReceivable"));
    data::RowWriter register_(connection, QStringLiteral("BankDepostWithDraw"));
    const QString year = QString::number(today.year());
    for (int i = 0; i < trackingIds.size(); ++i) {
        const qint64 payment = first + i;
        data::Recordset r(connection);
        r.open(QStringLiteral("SELECT EntryDate, Paid, ChargeDescription FROM AccountsReceivable WHERE "
                              "ReceivableTrackingID = ?"),
               {trackingIds[i]});
        // Throwing here leaves the transaction uncommitted, so entries handled earlier in this
        // list are not kept as deposited.
        if (r.eof())
            throw data::DbError(
                QStringLiteral("The receivable entry %1 is no longer in the database.").arg(trackingIds[i]));
        const QVariant paymentDate = r.value(QStringLiteral("EntryDate"));
        const QVariant paid = r.value(QStringLiteral("Paid"));
        const QVariant notes = r.value(QStringLiteral("ChargeDescription"));
        entries.update(QStringLiteral("ReceivableTrackingID"), trackingIds[i],
                       {{QStringLiteral("ReceivableDepositGroupID"), numbers.group},
                        {QStringLiteral("ReceivableID"), payment},
                        {QStringLiteral("Deposited"), true}});
        // The register row's transaction and entry dates are the entry's own EntryDate, while
        // EntryYear comes from today.
        register_.insert({{QStringLiteral("TransactionDate"), paymentDate},
                          {QStringLiteral("EntryDate"), paymentDate},
                          {QStringLiteral("Bank"), account.bank},
                          {QStringLiteral("AccountNo"), account.accountNo},
                          {QStringLiteral("AccountType"), account.accountType},
                          {QStringLiteral("DepositAmount"), paid},
                          {QStringLiteral("Notes"), notes},
                          {QStringLiteral("ReceivableDepositGroupID"), numbers.group},
                          {QStringLiteral("OpeningBalance"), *opening},
                          {QStringLiteral("ReceivableID"), payment},
                          {QStringLiteral("EntryYear"), year}});
        numbers.paymentNumbers << payment;
    }
    unit.commit();
    return numbers;
}

} // namespace receivables
