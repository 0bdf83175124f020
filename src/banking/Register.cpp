/*
 * Implements the register helpers over BankDepostWithDraw, BankInformation and the
 * DepositWithdrawID counters through data::Connection, Recordset and RowWriter. A counter is read
 * and raised inside its own data::Transaction. Account lists come from BankInformation by key.
 * Balances and the opening-entry tests are SQL aggregates and existence probes keyed by account
 * number alone. resetOpeningBalance is the only register write here, and it leaves the transaction
 * to its caller.
 */
#include "Register.h"

#include "data/ColumnType.h"
#include "data/Recordset.h"
#include "data/RowWriter.h"

#include <limits>

namespace banking {

using data::Connection;
using data::DbError;
using data::Money;

namespace {

Money moneyOf(const QVariant &stored)
{
    // A Null value reads as Money(), so an empty SUM or an unset column counts as 0; anything else
    // goes through the Currency storage conversion.
    if (stored.isNull())
        return Money();
    return data::fromStorage(stored, data::ColumnType::Currency).value<Money>();
}

} // namespace

// ---- Counters ----------------------------------------------------------------------------------------------------

QString counterColumn(Counter counter)
{
    switch (counter) {
    case Counter::DepositGroup:
        return QStringLiteral("DepositGropuID");
    case Counter::ReceivableDeposit:
        return QStringLiteral("ReceivableToBankDepDepositID");
    case Counter::PayableWithdraw:
        return QStringLiteral("PayableToBankDepWithdrawID");
    }
    // An enum value outside the three cases yields an empty column name.
    return QString();
}

qint64 reserveNumbers(Counter counter, qint64 count, Connection &connection)
{
    // A count below 1 would hand out no numbers and could lower the counter, so it is refused
    // before anything is read.
    if (count < 1)
        throw DbError(QStringLiteral("At least one number must be asked of a counter."));
    const QString column = counterColumn(counter);
    // The read and the later write share this transaction, so the raise happens as one unit with
    // the rows the caller writes.
    data::Transaction unit(connection, QStringLiteral("number reservation"));
    if (connection.scalar(QStringLiteral("SELECT COUNT(*) FROM DepositWithdrawID")).toLongLong() == 0)
        throw DbError(QStringLiteral("The counter row of DepositWithdrawID is missing; no number can be issued."));
    // When several counter rows exist, only the one with the lowest rowid is read and raised.
    const qint64 row = connection.scalar(QStringLiteral("SELECT MIN(rowid) FROM DepositWithdrawID")).toLongLong();
    const QVariant stored = connection.scalar(QStringLiteral("SELECT %1 FROM DepositWithdrawID WHERE rowid = ?").arg(column),
                                              {QVariant::fromValue<qlonglong>(row)});
    // A Null counter counts as 0, so its first number is 1; a stored value that is not a number is
    // refused, not reset.
    qint64 last = 0;
    if (!stored.isNull()) {
        bool ok = false;
        last = stored.toLongLong(&ok);
        if (!ok)
            throw DbError(QStringLiteral("The counter %1 holds \"%2\", which is not a number.")
                              .arg(column, stored.toString()));
    }
    // Negative counters restart too: -5 becomes 0, and 1 is issued.
    if (last < 0)
        last = 0;
    // The test runs before adding, so last + count can never overflow qint64.
    if (last > std::numeric_limits<qint64>::max() - count)
        throw DbError(QStringLiteral("The counter %1 has issued its last number.").arg(column));
    // With 41 stored and count 3: first is 42, the counter stores 44, and 42, 43 and 44 belong to
    // the caller.
    const qint64 first = last + 1;
    data::RowWriter(connection, QStringLiteral("DepositWithdrawID"))
        .update(QStringLiteral("rowid"), QVariant::fromValue<qlonglong>(row),
                {{column, QVariant::fromValue<qlonglong>(last + count)}});
    unit.commit();
    return first;
}

qint64 nextNumber(Counter counter, Connection &connection)
{
    return reserveNumbers(counter, 1, connection);
}

// ---- Account items -----------------------------------------------------------------------------------------------

QString accountItemText(const QString &bank, const QString &accountNo, const QString &accountType)
{
    return bank + QLatin1Char('-') + accountNo + QLatin1Char('*') + accountType;
}

QString AccountItem::text() const
{
    return accountItemText(bank, accountNo, accountType);
}

AccountItem splitAccountItem(const QString &text)
{
    // "First-12*Checking" gives First, 12 and Checking; "Visa-9988" gives Visa, 9988 and an empty
    // type; trackingId stays 0 either way.
    AccountItem item;
    const qsizetype dash = text.indexOf(QLatin1Char('-'));
    if (dash < 0) {
        item.bank = text;
        return item;
    }
    item.bank = text.left(dash);
    const qsizetype star = text.indexOf(QLatin1Char('*'), dash + 1);
    if (star < 0) {
        item.accountNo = text.mid(dash + 1);
        return item;
    }
    item.accountNo = text.mid(dash + 1, star - dash - 1);
    item.accountType = text.mid(star + 1);
    return item;
}

namespace {

// Reads the recordset's current row; the caller positions it.
AccountItem itemOfRow(const data::Recordset &rs)
{
    AccountItem item;
    item.bank = rs.text(QStringLiteral("Bank"));
    item.accountNo = rs.text(QStringLiteral("AccountNo"));
    item.accountType = rs.text(QStringLiteral("AccountType"));
    item.trackingId = rs.integer(QStringLiteral("TrackingID"));
    return item;
}

const QString AccountColumns = QStringLiteral("SELECT TrackingID, Bank, AccountNo, AccountType FROM BankInformation");

} // namespace

QVector<AccountItem> bankAccounts(Connection &connection)
{
    data::Recordset rs(connection);
    // Sorting by TrackingID keeps the items in key order; recordCount only sizes the reservation.
    rs.open(AccountColumns + QStringLiteral(" ORDER BY TrackingID"));
    QVector<AccountItem> items;
    items.reserve(int(rs.recordCount()));
    for (; !rs.eof(); rs.moveNext())
        items.append(itemOfRow(rs));
    return items;
}

std::optional<AccountItem> bankAccount(qint64 trackingId, Connection &connection)
{
    data::Recordset rs(connection);
    rs.open(AccountColumns + QStringLiteral(" WHERE TrackingID = ?"), {QVariant::fromValue<qlonglong>(trackingId)});
    if (rs.eof())
        return std::nullopt;
    return itemOfRow(rs);
}

// ---- Balances ----------------------------------------------------------------------------------------------------

AccountTotals accountTotals(const QString &accountNo, Connection &connection)
{
    // One pass over the account's index entries, which carry both amounts.
    data::Recordset rs(connection);
    // The aggregate always yields one row. With no matching rows both sums are Null, which moneyOf
    // turns into 0 and 0.
    rs.open(QStringLiteral("SELECT SUM(DepositAmount) AS Deposits, SUM(WithdrawAmount) AS Withdrawals "
                           "FROM BankDepostWithDraw WHERE AccountNo = ?"),
            {accountNo});
    AccountTotals totals;
    totals.deposits = moneyOf(rs.value(QStringLiteral("Deposits")));
    totals.withdrawals = moneyOf(rs.value(QStringLiteral("Withdrawals")));
    return totals;
}

Money currentBalance(const QString &accountNo, Connection &connection)
{
    return accountTotals(accountNo, connection).balance();
}

// ---- Opening balance ---------------------------------------------------------------------------------------------

std::optional<Money> openingBalance(const QString &accountNo, Connection &connection)
{
    data::Recordset rs(connection);
    // Only the lowest TransactionID of the account is read, and it supplies the opening balance.
    rs.open(QStringLiteral("SELECT OpeningBalance FROM BankDepostWithDraw WHERE AccountNo = ? "
                           "ORDER BY TransactionID LIMIT 1"),
            {accountNo});
    if (rs.eof())
        return std::nullopt;
    return rs.money(QStringLiteral("OpeningBalance"));
}

bool hasOpeningEntry(const QString &accountNo, Connection &connection)
{
    // A flagged row counts whatever its amount; a Null flag never satisfies <> 0.
    if (!connection
             .scalar(QStringLiteral("SELECT 1 FROM BankDepostWithDraw WHERE AccountNo = ? "
                                    "AND FirstBankEntryOpenBal <> 0 LIMIT 1"),
                     {accountNo})
             .isNull())
        return true;
    // Fallback for unflagged rows: a first row holding 250 gives true, while 0, a negative amount
    // or no row gives false.
    const std::optional<Money> opening = openingBalance(accountNo, connection);
    return opening && *opening > Money();
}

bool hasRegisterRow(const QString &accountNo, Connection &connection)
{
    return !connection.scalar(QStringLiteral("SELECT 1 FROM BankDepostWithDraw WHERE AccountNo = ? LIMIT 1"),
                              {accountNo})
                .isNull();
}

bool hasNonZeroOpeningBalance(const QString &accountNo, Connection &connection)
{
    // For a Null OpeningBalance, <> 0 is Null rather than true, so such rows do not count.
    return !connection
                .scalar(QStringLiteral("SELECT 1 FROM BankDepostWithDraw WHERE AccountNo = ? "
                                       "AND OpeningBalance <> 0 LIMIT 1"),
                        {accountNo})
                .isNull();
}

qint64 resetOpeningBalance(const QString &accountNo, const Money &opening, Connection &connection)
{
    // The update is keyed on AccountNo alone, so rows of every bank sharing that number are
    // rewritten; the returned count covers them all.
    return data::RowWriter(connection, QStringLiteral("BankDepostWithDraw"))
        .update(QStringLiteral("AccountNo"), accountNo, {{QStringLiteral("OpeningBalance"), QVariant(opening)}});
}

} // namespace banking
