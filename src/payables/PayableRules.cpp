/*
 * Holds the screen-independent rules for payables: the three payment categories and their panel
 * setups, how a payment-method text becomes a type, a number and paid and cleared defaults, the
 * checks an entry must pass before Add or Change, the column values stored for a payable and for
 * its register withdrawal, and the SQL behind the list and its searches. checkEntry runs first and
 * may fill in the amount, the unit-expense flag and the remarks through askYes. payableColumns and
 * withdrawalColumns then turn that same entry into stored values, and entryAmount throws
 * data::DbError if the amount no longer parses. Search items become ListQuery values through
 * searchQuery or dateRangeQuery, all built on the shared ListColumns select.
 */
#include "PayableRules.h"

#include "platform/Formats.h"

#include <QRegularExpression>

namespace payables {

using data::ColumnValues;
using data::Money;

// ---- Payment categories -------------------------------------------------------------------------------------------

const QVector<CategorySetup> &categories()
{
    using P = CategorySetup::Payees;
    using S = CategorySetup::Second;
    using K = PaymentCategory;
    // A function-local static, built on the first call and kept for the life of the program, so
    // the pointers that categorySetup returns stay valid. Tenant picks from tenants and units;
    // Vendor and Company Expense both pick from vendors, with units for Vendor and company expense
    // types for Company Expense.
    static const QVector<CategorySetup> list = {
        {QStringLiteral("Tenant"), K::Tenant, TenantPayment, QStringLiteral("Select Tenant"),
         QStringLiteral("Select a Unit"), P::Tenants, S::Units, false, true, true, false},
        {QStringLiteral("Vendor"), K::Vendor, VendorPayment, QStringLiteral("Select or Enter Vendor Name"),
         QStringLiteral("Select a Unit"), P::Vendors, S::Units, true, true, true, true},
        {CompanyExpense, K::CompanyExpense, CompanyExpensePayment, QStringLiteral("Select Vendor or Enter Payee"),
         QStringLiteral("Select a Company Expense Type"), P::Vendors, S::CompanyExpenses, true, false, false, true},
    };
    return list;
}

// An exact text match, so an empty or unknown category, or one with a trailing blank, gives null.
const CategorySetup *categorySetup(const QString &category)
{
    for (const CategorySetup &c : categories())
        if (c.category == category)
            return &c;
    return nullptr;
}

// For example, "Repairs" and "Lawn Service" give "Repairs for (Lawn Service)".
QString proposedRemarks(const QString &expenseType, const QString &payee)
{
    return expenseType + QStringLiteral(" for (") + payee + QLatin1Char(')');
}

// ---- Payment methods -----------------------------------------------------------------------------------------------

namespace {

// The method texts are compared exactly. Check, Save and Special are also the endings of bank
// account items and the Type values that get stored.
const QString Cash = QStringLiteral("Cash");
const QString MoneyOrder = QStringLiteral("Money Order");
const QString CertifiedCheck = QStringLiteral("Certified Check");
const QString HoldPayment = QStringLiteral("Hold Payment");
const QString Check = QStringLiteral("Check");
const QString Save = QStringLiteral("Save");
const QString Special = QStringLiteral("Special");

// The kind of bank account a text ends in ("Check", "Save", "Special"), or "".
QString bankEnding(const QString &text)
{
    // The match is case-sensitive and on the exact ending, so text ending in "Checking" gives "".
    for (const QString &end : {Check, Save, Special})
        if (text.endsWith(end))
            return end;
    return QString();
}

// Whether a "*" follows the first "-": the form of a bank account's item.
bool hasBankForm(const QString &text)
{
    const int dash = text.indexOf(QLatin1Char('-'));
    // "Bank-123*Check" has its dash at 4 and its star at 8, so it is true; "Visa-1234" has no
    // star, and a star that comes only before the dash does not count.
    return dash >= 0 && text.indexOf(QLatin1Char('*'), dash + 1) > dash;
}

QString afterFirstDash(const QString &text)
{
    const int dash = text.indexOf(QLatin1Char('-'));
    // With no dash the whole text comes back; "A-12-3" gives "12-3".
    return dash < 0 ? text : text.mid(dash + 1);
}

} // namespace

QString methodItemText(const AccountRow &row)
{
    // A card item is bank and number with no type ending, so bankEnding never marks it as a bank
    // account.
    if (row.kind == AccountRow::Kind::Card)
        return row.bank + QLatin1Char('-') + row.accountNo;
    return banking::accountItemText(row.bank, row.accountNo, row.accountType);
}

// The fixed names are tried first, then bank accounts, then Hold Payment; anything left over is
// treated as credit. Each branch sets its own rule number, and fields a branch leaves alone keep
// their MethodOutcome defaults.
MethodOutcome paymentMethodRules(const QString &text, const std::optional<AccountRow> &account)
{
    MethodOutcome o;
    // Sets just the four shared fields, leaving accountNo, checkAccount and clearedEnabled at
    // their defaults.
    auto fixed = [&](int rule, const QString &type, bool paid, const QString &number) {
        o.rule = rule;
        o.type = type;
        o.paid = paid;
        o.number = number;
    };
    if (text == Cash) {
        fixed(1, Cash, true, Cash);
        return o;
    }
    if (text == MoneyOrder) {
        fixed(2, MoneyOrder, true, QString());
        return o;
    }
    if (text == CertifiedCheck) {
        fixed(3, CertifiedCheck, true, QString());
        return o;
    }

    const bool cardRow = account && account->kind == AccountRow::Kind::Card;
    const bool bankRow = account && account->kind == AccountRow::Kind::Bank;
    const QString ending = bankEnding(text);
    // A bank method needs a bank ending plus either a bank row from the list or the dash-and-star
    // form. A card row never counts as a bank account, even when its text ends in "Check".
    if (!cardRow && !ending.isEmpty() && (bankRow || hasBankForm(text))) {
        o.accountNo = bankRow ? account->accountNo : banking::splitAccountItem(text).accountNo;
        o.type = ending;
        // With a check the number is left empty for the user to enter, and checkEntry refuses the
        // entry until it is filled; only a check can be marked cleared.
        if (ending == Check) {
            o.rule = 4;
            o.paid = true;
            o.clearedEnabled = true;
            o.checkAccount = o.accountNo;
        } else {
            // Savings and special accounts use the account number itself as the payment number;
            // paid keeps its default.
            o.rule = ending == Save ? 5 : 6;
            o.number = o.accountNo;
            o.checkAccount = o.accountNo;
        }
        return o;
    }
    if (text == HoldPayment) {
        fixed(7, HoldPayment, false, HoldPayment);
        return o;
    }
    // A card, or anything else: the number is what follows the first "-".
    QString number = afterFirstDash(text);
    if (cardRow)
        number = account->accountNo;
    else if (bankRow)
        number = account->accountNo + QLatin1Char('*') + account->accountType;
    fixed(8, QStringLiteral("Credit"), true, number);
    return o;
}

bool isBankType(const QString &type)
{
    return type == Check || type == Save || type == Special;
}

// ---- Add and Change -------------------------------------------------------------------------------------------------

bool isShortDateText(const QString &text)
{
    // The text passes only if reformatting the parsed date gives exactly the same text back, so a
    // form the parser reads but shortDate writes differently is refused.
    const auto d = platform::parseDate(text);
    return d && platform::shortDate(*d) == text;
}

// Returns the first refusal met, in the order of the panel's fields. Along the way it may change
// e, setting the amount, unitExpense and remarks. A Refusal with empty text only moves the focus
// or quietly cancels.
std::optional<platform::Refusal> checkEntry(PayableEntry &e, EntryAction action, const AskYes &askYes)
{
    const bool adding = action == EntryAction::Add;
    const QString info = QStringLiteral("INFORMATION!");
    auto refuse = [](const QString &text, const QString &focus, const QString &title = QString()) {
        return platform::Refusal{text, title, focus};
    };

    // An entry loaded from the list can only be changed or deleted, never added again.
    if (adding && !e.loadedId.isEmpty())
        return refuse(QStringLiteral("Once an accounts payable entry has been entered, you can only change or delete "
                                     "it.\nClick the Clear All Data button, and then add a new entry"),
                      QStringLiteral("Combo3"));
    if (e.category.isEmpty())
        return refuse(QStringLiteral("Select a payment category."), QStringLiteral("Combo3"));
    // Vendor gives "Vendor missing."; Company Expense gives "Vendor or payee missing."
    if (e.payee.isEmpty())
        return refuse((e.category == CompanyExpense ? QStringLiteral("Vendor or payee") : e.category) +
                          QStringLiteral(" missing."),
                      QString());
    // Adding needs a unit or expense whenever a category was applied to the panel; changing needs
    // one only for Tenant and Vendor.
    if (e.unitOrExpense.isEmpty()) {
        const bool tenantOrVendor =
            e.panelCategory == PaymentCategory::Tenant || e.panelCategory == PaymentCategory::Vendor;
        if (adding && e.panelCategory)
            return refuse(QStringLiteral("Unit or expense must be entered."), QStringLiteral("Combo4"));
        if (!adding && tenantOrVendor)
            return refuse(QStringLiteral("Unit must be entered."), QStringLiteral("Combo4"));
    }
    if (e.paymentDate.isEmpty())
        return refuse(QStringLiteral("Payment date must be entered."), QStringLiteral("Text1"));
    if (!isShortDateText(e.paymentDate))
        return refuse(QStringLiteral("Incorrect date format. The correct date format is 00/00/0000 or 0/0/0000."),
                      QStringLiteral("Text1"), info);
    // Answering yes stores "$0.00", which the next check parses; answering no stops with no
    // message and moves the focus to the amount.
    if (e.amount.isEmpty()) {
        if (!askYes(QStringLiteral("Amount paid must be entered. Do you want me to enter $0.00?")))
            return platform::Refusal{QString(), QString(), QStringLiteral("Text3")};
        e.amount = QStringLiteral("$0.00");
    }
    if (!platform::parseMoney(e.amount))
        return refuse(platform::notAnAmountText(QStringLiteral("Amount"), e.amount), QStringLiteral("Text3"));
    if (e.method.isEmpty())
        return refuse(QStringLiteral("Payment method missing."), QStringLiteral("Combo1"));
    // bankWithoutOpening comes from the caller, which knows whether the chosen bank account has an
    // opening balance.
    if (e.bankWithoutOpening)
        return refuse(NoOpeningBalanceText, QStringLiteral("Combo1"));
    if (e.method == MoneyOrder && e.number.isEmpty())
        return refuse(QStringLiteral("Money order No. missing."), QStringLiteral("Text4"));
    if (e.method == CertifiedCheck && e.number.isEmpty())
        return refuse(QStringLiteral("Certified check No. missing."), QStringLiteral("Text4"));
    if (e.type == Check && e.number.isEmpty())
        return refuse(QStringLiteral("Check No. missing."), QStringLiteral("Text4"));
    // Only Tenant and Vendor are asked, and answering no still lets the entry go on.
    if ((e.category == QLatin1String("Tenant") || e.category == QLatin1String("Vendor")) && !e.unitExpense) {
        if (askYes(QStringLiteral("Do you want to enter this as a unit expense.?")))
            e.unitExpense = true;
    }
    // Here yes stops so the user can type remarks; no stores "NA" and goes on.
    if (e.remarks.isEmpty()) {
        if (askYes(QStringLiteral("Remarks section is missing payment information. Do you want to add remarks.?")))
            return platform::Refusal{QString(), QString(), QStringLiteral("Text2")};
        e.remarks = QStringLiteral("NA");
    }
    const QString confirm = adding ? QStringLiteral("Are you sure you want to add accounts payable entry to database?")
                                   : QStringLiteral("Are you sure you want to change this accounts payable entry?");
    // Declining gives an empty refusal, with no message and no focus.
    if (!askYes(confirm))
        return platform::Refusal{};
    return std::nullopt;
}

namespace {

// The end of a picker entry: five blanks and the id.
const QRegularExpression &pickerIdEnding()
{
    // Exactly five blanks and then digits at the end, as in "Lawn Service     17".
    static const QRegularExpression ending(QStringLiteral("     \\d+$"));
    return ending;
}

} // namespace

// A payee that has neither a report name nor an id ending, such as a typed-in "Lawn Service", is
// stored as "Lawn Service     0".
QString storedPayee(const PayableEntry &e)
{
    if (!e.reportName.isEmpty() || pickerIdEnding().match(e.payee).hasMatch())
        return e.payee;
    return e.payee + QStringLiteral("     0");
}

// "Lawn Service     17" gives "Lawn Service".
QString storedReportName(const PayableEntry &e)
{
    if (!e.reportName.isEmpty())
        return e.reportName;
    // Reports print the name alone: a payee's id never goes into its report name.
    return QString(e.payee).remove(pickerIdEnding());
}

namespace {

QString yesNo(bool b)
{
    return b ? QStringLiteral("Yes") : QStringLiteral("No");
}

QString fourDigitYear(const QDate &d)
{
    // Zero-padded to four digits; an invalid QDate has year 0 and so gives "0000".
    return QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
}

// The amount an entry that passed checkEntry holds; any other text stops the write instead of storing another amount.
Money entryAmount(const PayableEntry &e)
{
    // Throwing instead of storing a default amount makes the caller's transaction fail as a whole.
    if (auto m = platform::parseMoney(e.amount))
        return *m;
    throw data::DbError(platform::notAnAmountText(QStringLiteral("Amount"), e.amount));
}

} // namespace

data::ColumnValues payableColumns(const PayableEntry &e, EntryAction action, const QDate &today)
{
    // An unparsable date is stored as a null QDate.
    const QDate date = platform::parseDate(e.paymentDate).value_or(QDate());
    const bool company = e.category == CompanyExpense;
    // A company expense being added is never a unit expense; on Change the flag is kept as it
    // stands.
    const bool unitExpense = e.unitExpense && !(company && action == EntryAction::Add);
    const bool held = e.method == HoldPayment; // a held payment is neither paid nor cleared
    // For a company expense the unit-or-expense choice goes into ExpenseType and Unit stays empty;
    // for the other categories it is the unit.
    return {
        {QStringLiteral("PaymentDate"), date},
        {QStringLiteral("PaymentYear"), fourDigitYear(date)},
        {QStringLiteral("EntryDate"), today},
        {QStringLiteral("Reason"), e.remarks},
        {QStringLiteral("Amount"), entryAmount(e)},
        {QStringLiteral("CheckCreditCardNo"), e.number},
        {QStringLiteral("PaymentMethod"), e.method},
        {QStringLiteral("Payee"), storedPayee(e)},
        {QStringLiteral("ReportName"), storedReportName(e)},
        {QStringLiteral("PayeeCategory"), e.category},
        {QStringLiteral("Type"), e.type},
        {QStringLiteral("Unit"), company ? QString() : e.unitOrExpense},
        {QStringLiteral("ExpenseType"), company ? e.unitOrExpense : e.expenseType},
        {QStringLiteral("Paid"), yesNo(e.paid && !held)},
        {QStringLiteral("Cleared"), yesNo(e.cleared && !held)},
        {QStringLiteral("ChargeAgainstUnit"), yesNo(unitExpense)},
    };
}

// The withdrawal that mirrors a bank payment in the register. PayableID ties it to the payable,
// EntryDate is written only when withEntryDate is set, and a check number only for the Check type.
data::ColumnValues withdrawalColumns(const PayableEntry &e, const banking::AccountItem &account, const Money &openingBalance,
                                     qint64 payableId, const QDate &today, bool withEntryDate)
{
    const QDate date = platform::parseDate(e.paymentDate).value_or(QDate());
    ColumnValues v = {{QStringLiteral("TransactionDate"), date}};
    if (withEntryDate)
        v.append({QStringLiteral("EntryDate"), today});
    v += ColumnValues{
        {QStringLiteral("Bank"), account.bank},
        {QStringLiteral("AccountNo"), account.accountNo},
        {QStringLiteral("AccountType"), account.accountType},
        {QStringLiteral("OpeningBalance"), openingBalance},
        {QStringLiteral("WithdrawAmount"), entryAmount(e)},
        {QStringLiteral("Notes"), e.remarks},
        {QStringLiteral("CheckNo"), e.type == Check ? e.number : QString()},
        {QStringLiteral("PayableID"), payableId},
        {QStringLiteral("EntryYear"), fourDigitYear(date)},
    };
    return v;
}

// ---- The list and its searches -----------------------------------------------------------------------------------

namespace {

// Twenty columns, with ChargeAgainstUnit and TrackingID each listed twice. Their positions line up
// with payablesGridWidths, and the trailing blank lets WHERE and ORDER BY be appended.
const QString ListColumns = QStringLiteral(
    "SELECT Payee, EntryDate, PaymentDate, Unit , ExpenseType, PayeeCategory , Amount,Paid, PaymentMethod, "
    "CheckCreditCardNo, TrackingID, Reason, Type, ChargeAgainstUnit, Cleared, ChargeAgainstUnit,TrackingID, "
    "PaymentYear, ReportName, PayableID FROM AccountsPayable ");

} // namespace

ListQuery payablesList()
{
    return {ListColumns + QStringLiteral("ORDER BY Payee, PaymentDate"), {}};
}

const QVector<SearchItem> &searchItems()
{
    using K = SearchItem::Kind;
    // Payment-type items search by their own text.
    auto type = [](const QString &t) { return SearchItem{t, K::PaymentType, t, QString(), QString()}; };
    // Trimming lets "Tenant " and "Company Expense " match the stored categories "Tenant" and
    // "Company Expense", while the item text keeps the blank used in the list.
    auto category = [](const QString &t) { return SearchItem{t, K::PayeeCategory, t.trimmed(), QString(), QString()}; };
    static const QVector<SearchItem> items = {
        {QStringLiteral("All Categories"), K::All, QString(), QString(), QString()},
        type(Cash),
        type(CertifiedCheck),
        type(Check),
        category(QStringLiteral("Company Expense ")),
        type(QStringLiteral("Credit")),
        {QStringLiteral("Entry Date"), K::DateRange, QStringLiteral("Entry Date"), QStringLiteral("EntryDate"),
         QStringLiteral("Enter Entry Start and End Date, and then Click Search.")},
        type(HoldPayment),
        type(MoneyOrder),
        category(QStringLiteral("Other")),
        {QStringLiteral("Payment Date"), K::DateRange, QStringLiteral("Payment Date"), QStringLiteral("PaymentDate"),
         QStringLiteral("Enter Payment Start and End Date, and then Click Search.")},
        category(QStringLiteral("Tenant ")),
        category(QStringLiteral("Vendor")),
    };
    return items;
}

const SearchItem *searchItem(const QString &text)
{
    // An exact match, trailing blanks included.
    for (const SearchItem &i : searchItems())
        if (i.text == text)
            return &i;
    return nullptr;
}

ListQuery categoryQuery(const QString &category)
{
    return {ListColumns + QStringLiteral("WHERE PayeeCategory = ? ORDER BY Payee"), {category}};
}

ListQuery searchQuery(const SearchItem &item)
{
    // Only All and PaymentType return here; every other kind filters PayeeCategory by the item's
    // value.
    switch (item.kind) {
    case SearchItem::Kind::All:
        return payablesList();
    case SearchItem::Kind::PaymentType:
        return {ListColumns + QStringLiteral("WHERE Type = ? ORDER BY Payee"), {item.value}};
    case SearchItem::Kind::PayeeCategory:
    case SearchItem::Kind::DateRange:
        break;
    }
    return categoryQuery(item.value);
}

ListQuery dateRangeQuery(const QString &column, const QDate &from, const QDate &to)
{
    // Dates are stored as ISO text, some with a time of day: from the first day's start to before the day after the
    // last, so both end days count whole.
    const QString c = column == QLatin1String("EntryDate") ? QStringLiteral("EntryDate") : QStringLiteral("PaymentDate");
    return {ListColumns + QStringLiteral("WHERE %1 >= ? AND %1 < ? ORDER BY Payee, PaymentDate").arg(c),
            {from.toString(Qt::ISODate), to.addDays(1).toString(Qt::ISODate)}};
}

const QVector<int> &payablesGridWidths()
{
    // One width per ListColumns position; zeros fall on both TrackingIDs, Reason, Type, the first
    // ChargeAgainstUnit, PaymentYear, ReportName and PayableID.
    static const QVector<int> widths = {1500, 900, 1100, 1500, 1500, 1500, 1000, 500, 1300, 1500,
                                        0,    0,   0,    0,    700,  1500, 0,    0,   0,    0};
    return widths;
}

} // namespace payables
