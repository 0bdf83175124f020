#pragma once
// The checking register (BankDepostWithDraw) and its counters (DepositWithdrawID), for every writer of the register:
// the register screen, receivable deposits and payables.
//
// An account is found in the register by its account number alone: two banks that share a number share one
// register. Every row of an account carries the account's opening balance; the current balance is the sum of the
// deposits less the sum of the withdrawals, exact, a missing amount counting as 0.
#include "data/Connection.h"
#include "data/Money.h"

#include <QString>
#include <QVector>
#include <optional>

namespace banking {

// ---- Counters ----------------------------------------------------------------------------------------------------

enum class Counter {
    DepositGroup,      // DepositGropuID: one per deposit of receipts
    ReceivableDeposit, // ReceivableToBankDepDepositID: one per deposited payment
    PayableWithdraw,   // PayableToBankDepWithdrawID: one per added payable
};

// The DepositWithdrawID column of the counter.
QString counterColumn(Counter counter);

// Raises the counter by one and returns the new number. Call it inside the transaction that writes the rows using
// the number (it runs in a savepoint of its own otherwise): when that transaction is rolled back, the counter goes
// back with the rows, so a number is never held by two stored rows. Numbers are 64-bit and never 0 (a counter that
// holds nothing or less than 0 starts again at 1). Throws data::DbError when the counter row is missing or full.
qint64 nextNumber(Counter counter, data::Connection &connection = data::db());
// Raises the counter by `count` (at least 1) at once and returns the first of the `count` consecutive numbers.
qint64 reserveNumbers(Counter counter, qint64 count, data::Connection &connection = data::db());

// ---- Account items -----------------------------------------------------------------------------------------------

// A bank account as the lists offer it: its pieces, and the key of the BankInformation row it came from (0 when the
// pieces were read back from a stored text or a register row).
struct AccountItem {
    QString bank;
    QString accountNo;
    QString accountType;
    qint64 trackingId = 0;

    // The item text: bank, "-", account number, "*", account type.
    QString text() const;
    bool operator==(const AccountItem &) const = default;
};

// The item text of a bank account: bank, "-", account number, "*", account type.
QString accountItemText(const QString &bank, const QString &accountNo, const QString &accountType);

// Splits an item text read back from a stored row (a payable's payment method): the bank is the text before the
// first "-", the account number the text after it up to the first "*" that follows, the account type the text after
// that "*". Without "-" the whole text is the bank; without "*" after the "-" the rest is the account number and the
// type is empty (a card's item: card type, "-", account number). A piece that itself holds "-" or "*" cannot be
// told apart: lists carry the row's key instead (bankAccount()).
AccountItem splitAccountItem(const QString &text);

// Every BankInformation row as an item, in table order, each with its key.
QVector<AccountItem> bankAccounts(data::Connection &connection = data::db());
// The BankInformation row with that key; nothing when there is none.
std::optional<AccountItem> bankAccount(qint64 trackingId, data::Connection &connection = data::db());

// ---- Balances ----------------------------------------------------------------------------------------------------

struct AccountTotals {
    data::Money deposits;    // sum of DepositAmount, Null counting as 0
    data::Money withdrawals; // sum of WithdrawAmount, Null counting as 0
    data::Money balance() const { return deposits - withdrawals; }
};

// The totals over every register row of the account number (0 and 0 when it has none).
AccountTotals accountTotals(const QString &accountNo, data::Connection &connection = data::db());
// The account's current balance: its deposits less its withdrawals.
data::Money currentBalance(const QString &accountNo, data::Connection &connection = data::db());

// ---- Opening balance ---------------------------------------------------------------------------------------------

// The account's opening balance as every writer copies it: OpeningBalance of the account's first register row in
// table order (Null reads as 0); nothing when the account has no row.
std::optional<data::Money> openingBalance(const QString &accountNo, data::Connection &connection = data::db());

// The three "has an opening entry" tests; they differ and each screen keeps its own:
// - the register screen: a row of the account is flagged as its opening entry (FirstBankEntryOpenBal), whatever its
//   amount, or, for rows written without the flag, the account's first row holds an opening balance above 0;
bool hasOpeningEntry(const QString &accountNo, data::Connection &connection = data::db());
// - the deposit panel: the account has any register row at all;
bool hasRegisterRow(const QString &accountNo, data::Connection &connection = data::db());
// - the payables screen: some row of the account holds an opening balance other than 0 (Null is none).
bool hasNonZeroOpeningBalance(const QString &accountNo, data::Connection &connection = data::db());

// Sets OpeningBalance on every register row of the account number, whatever its bank (the rows the balances count);
// returns how many rows were rewritten. The caller holds the transaction that keeps this with the change of the
// opening entry.
qint64 resetOpeningBalance(const QString &accountNo, const data::Money &openingBalance,
                           data::Connection &connection = data::db());

} // namespace banking
