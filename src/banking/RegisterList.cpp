/*
 * Builds the SQL the register grid runs, and the grid's column layouts, as plain values the caller
 * executes and applies. The full list and the Deposit and Withdrawal lists need no input. The
 * other searches turn a category name, plus the typed value or two dates, into a statement whose
 * inputs are bound parameters; only fixed column names are joined into the text. searchCategory
 * supplies what the screen shows for a category before a search, and transactionNumber reduces
 * typed text to the integer that the Transaction ID search binds.
 */
#include "RegisterList.h"

#include <limits>

namespace banking {

namespace {

// Fifteen columns, two more than a search lists (EntryYear and FirstBankEntryOpenBal), so it pairs
// with fullListWidths while searches pair with searchWidths.
const QString FullList =
    QStringLiteral("SELECT TransactionDate, EntryDate, Bank, AccountType, AccountNo, OpeningBalance, DepositAmount, "
                   "WithdrawAmount, CheckNo, Balance, TransactionID, ReceivableDepositGroupID, Notes, EntryYear, "
                   "FirstBankEntryOpenBal FROM BankDepostWithDraw Order By TransactionDate,Bank");

// Every search lists these thirteen columns.
const QString SearchHead =
    QStringLiteral("SELECT TransactionDate, EntryDate, Bank, AccountType, AccountNo, OpeningBalance,"
                   "DepositAmount, WithdrawAmount, CheckNo, Balance, TransactionID, ReceivableDepositGroupID,"
                   "Notes FROM BankDepostWithDraw WHERE ");

// Table order where the search gives none.
const QString TableOrder = QStringLiteral(" ORDER BY TransactionID");
// Used by the date searches and the two immediate lists, so their rows come earliest first; value
// searches use TableOrder.
const QString DateOrder = QStringLiteral(" ORDER By TransactionDate ASC");

using Values = SearchCategory::Values;

// Built once on first call. It holds eight of the eleven categories: All Categories, Deposit and
// Withdrawal have no entry, so searchCategory gives nothing for them. Only the two date categories
// set dates, and only the three pick-list categories name a Values list.
const QVector<SearchCategory> &categoryTable()
{
    static const QVector<SearchCategory> table = {
        {QStringLiteral("Check No."), QStringLiteral("Enter Check No. and Click Search."), false, Values::None},
        {QStringLiteral("Transaction Date"),
         QStringLiteral("Enter Transaction Start and End Date, and then Click Search."), true, Values::None},
        {QStringLiteral("Entry Date"), QStringLiteral("Enter Entry Start and End Date, and then Click Search."), true,
         Values::None},
        {QStringLiteral("Transaction ID"), QStringLiteral("Enter Transaction ID and Click Search"), false,
         Values::None},
        {QStringLiteral("Group ID"), QStringLiteral("Enter Group ID and Click Search"), false, Values::None},
        {QStringLiteral("Account No"), QStringLiteral("Select Account No."), false, Values::AccountNumbers},
        {QStringLiteral("Account Type"), QStringLiteral("Select Account Type"), false, Values::AccountTypes},
        {QStringLiteral("Bank"), QStringLiteral("Select Bank"), false, Values::Banks},
    };
    return table;
}

} // namespace

Statement fullRegisterList()
{
    return {FullList, {}};
}

const QStringList &searchCategories()
{
    static const QStringList list = {
        QStringLiteral("Account No"),     QStringLiteral("Account Type"), QStringLiteral("All Categories"),
        QStringLiteral("Bank"),           QStringLiteral("Check No."),    QStringLiteral("Deposit"),
        QStringLiteral("Entry Date"),     QStringLiteral("Group ID"),     QStringLiteral("Transaction Date"),
        QStringLiteral("Transaction ID"), QStringLiteral("Withdrawal"),
    };
    return list;
}

// Matches the exact name, case and blanks included, and returns a copy of the entry.
std::optional<SearchCategory> searchCategory(const QString &name)
{
    for (const SearchCategory &c : categoryTable())
        if (c.name == name)
            return c;
    return std::nullopt;
}

// A row counts when its amount of that kind is not zero, whatever its sign; nothing is bound.
std::optional<Statement> immediateList(const QString &category)
{
    if (category == QLatin1String("Deposit"))
        return Statement{SearchHead + QStringLiteral("DepositAmount <> 0") + DateOrder, {}};
    if (category == QLatin1String("Withdrawal"))
        return Statement{SearchHead + QStringLiteral("WithdrawAmount <> 0") + DateOrder, {}};
    return std::nullopt;
}

// Categories are compared exactly and tried in a fixed order. BETWEEN makes both date bounds
// inclusive. A category matched nowhere, such as All Categories, gives nothing.
std::optional<Statement> searchStatement(const QString &category, const QString &value, const QDate &start,
                                         const QDate &end)
{
    if (category == QLatin1String("Transaction Date"))
        return Statement{SearchHead + QStringLiteral("TransactionDate BETWEEN ? AND ?") + DateOrder, {start, end}};
    if (category == QLatin1String("Entry Date"))
        return Statement{SearchHead + QStringLiteral("EntryDate BETWEEN ? AND ?") + DateOrder, {start, end}};
    if (category == QLatin1String("Transaction ID"))
        return Statement{SearchHead + QStringLiteral("TransactionID = ?") + TableOrder,
                         {QVariant::fromValue<qlonglong>(transactionNumber(value))}};
    if (category == QLatin1String("Group ID")) {
        // The group number is a number: "7" and " 07" find group 7; a text that is no whole number finds nothing.
        bool whole = false;
        const qlonglong group = value.trimmed().toLongLong(&whole);
        return Statement{SearchHead + QStringLiteral("ReceivableDepositGroupID = ?") + TableOrder,
                         {whole ? QVariant::fromValue(group) : QVariant(value)}};
    }
    // The column name is joined into the SQL, so only these fixed names reach it; the value is
    // bound untrimmed.
    static const QList<std::pair<QString, QString>> textColumns = {
        {QStringLiteral("Account No"), QStringLiteral("AccountNo")},
        {QStringLiteral("Account Type"), QStringLiteral("AccountType")},
        {QStringLiteral("Bank"), QStringLiteral("Bank")},
        {QStringLiteral("Check No."), QStringLiteral("CheckNo")},
    };
    for (const auto &[name, column] : textColumns)
        if (category == name)
            return Statement{SearchHead + column + QStringLiteral(" = ?") + TableOrder, {value}};
    return std::nullopt;
}

// Every space and tab is removed first, so " 1 2" reads as 12. Then an optional sign, ASCII digits
// and an optional decimal part are read, and parsing stops at the first other character: "7abc"
// gives 7, "abc" and "--5" give 0.
qint64 transactionNumber(const QString &text)
{
    QString t = text;
    t.remove(QLatin1Char(' '));
    t.remove(QLatin1Char('\t'));
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        negative = t[i++] == QLatin1Char('-');
    // The whole part, held exactly while it fits; beyond it the number is the largest there is.
    constexpr qint64 Max = std::numeric_limits<qint64>::max();
    qint64 whole = 0;
    bool beyond = false;
    for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i) {
        const int d = t[i].digitValue();
        // The test is whole * 10 + d > Max rearranged so it cannot overflow itself. Once set, the
        // flag stays and later digits are skipped, so twenty nines give Max, or -Max with a minus.
        if (whole > (Max - d) / 10)
            beyond = true;
        else
            whole = whole * 10 + d;
    }
    if (beyond)
        return negative ? -Max : Max;
    // The decimals decide the rounding: above a half up, a half to the even neighbour.
    int firstDecimal = 0;
    bool restNonZero = false;
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        ++i;
        if (i < t.size() && t[i].isDigit() && t[i].unicode() < 128)
            firstDecimal = t[i++].digitValue();
        for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i)
            restNonZero = restNonZero || t[i] != QLatin1Char('0');
    }
    // Traced: 2.5 stays 2, 3.5 becomes 4, 2.51 becomes 3, 2.49 stays 2; -2.6 becomes -3 because
    // the sign is applied after rounding.
    const bool up = firstDecimal > 5 || (firstDecimal == 5 && (restNonZero || whole % 2 == 1));
    if (up && whole < Max)
        ++whole;
    return negative ? -whole : whole;
}

const QVector<int> &fullListWidths()
{
    // Balance, TransactionID, ReceivableDepositGroupID, EntryYear and FirstBankEntryOpenBal get 0
    // and are hidden.
    static const QVector<int> widths = {1500, 1000, 2000, 1500, 1300, 1500, 1500, 1300, 900, 0, 0, 0, 2000, 0, 0};
    return widths;
}

const QVector<int> &searchWidths()
{
    // Unlike the full list, this shows TransactionID and ReceivableDepositGroupID and hides
    // OpeningBalance, Balance and Notes.
    static const QVector<int> widths = {1500, 1000, 2000, 1500, 1300, 0, 1500, 1300, 900, 0, 1200, 900, 0};
    return widths;
}

const QVector<int> &moneyPositions()
{
    // OpeningBalance, DepositAmount and WithdrawAmount sit at 5 to 7 in both column lists; in the
    // search layout position 5 has width 0.
    static const QVector<int> positions = {5, 6, 7};
    return positions;
}

} // namespace banking
