#pragma once
// What the payables screen decides on its own, apart from its widgets: the payment categories, the payment-method
// rules, the checks of Add and Change, the rows they write and the searches of the list.
#include "banking/Register.h"
#include "data/Money.h"
#include "data/RowWriter.h"
#include "platform/Refusal.h"

#include <QDate>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <functional>
#include <optional>

namespace payables {

// ---- Payment categories -------------------------------------------------------------------------------------------

// The payment categories.
enum class PaymentCategory { Tenant, Vendor, CompanyExpense };

// What choosing a category in Combo3 sets up in the entry panel.
struct CategorySetup {
    QString category;      // the item of Combo3
    PaymentCategory kind;  // what Add and Change read once it is applied to the panel
    QString panelCaption;  // Frame1, which shows the applied category
    QString payeePrompt;   // Label5
    QString unitPrompt;    // Label3
    enum class Payees { Tenants, Vendors } payees;
    enum class Second { Units, CompanyExpenses } second; // what Combo4 lists
    bool unitEnabled;        // Label3 and Combo4
    bool expenseEnabled;     // Label12 and Combo6
    bool unitExpenseEnabled; // Check3; when off it is also cleared
    bool payeeTyping;        // whether a payee may be typed into Combo2
};

// The three categories in the order Combo3 lists them.
const QVector<CategorySetup> &categories();
// The setup of a category text, or nullptr when it is none of the three.
const CategorySetup *categorySetup(const QString &category);

inline const QString TenantPayment = QStringLiteral("Tenant Payment.");
inline const QString VendorPayment = QStringLiteral("Vendor Payment.");
inline const QString CompanyExpensePayment = QStringLiteral("Company Expense Payment.");
inline const QString CompanyExpense = QStringLiteral("Company Expense");

// The remarks an expense type proposes: "Repairs for (Bob's Garage     4)".
QString proposedRemarks(const QString &expenseType, const QString &payee);

// ---- Payment methods -----------------------------------------------------------------------------------------------

// The bank or card account a payment-method item stands for.
struct AccountRow {
    enum class Kind { Bank, Card } kind = Kind::Bank;
    QString bank;        // the bank, or the card type
    QString accountNo;
    QString accountType; // bank accounts only
};

// A payment-method item's text: bank, "-", account number, "*", account type; a card's type, "-", number.
QString methodItemText(const AccountRow &row);

// What a method choice sets: Text5, Text4, Text9, the two ticks and whether "Check Cleared" can be ticked.
struct MethodOutcome {
    int rule = 8;          // 1 to 8, in the order the rules are tried
    QString type;          // Text5
    QString number;        // Text4
    QString checkAccount;  // Text9
    bool paid = false;     // Check1
    bool clearedEnabled = false; // Check2 (always cleared)
    // A bank account of type "Check", "Save" or "Special": its opening deposit must be in the register.
    bool bankItem() const { return rule >= 4 && rule <= 6; }
    QString accountNo;     // of a bank item
};

// The rules of a method text; `account` is the row the item carries, if any. An item that ends in "Check", "Save"
// or "Special" is a bank item only when a "*" follows its first "-" (or it carries a bank row); otherwise rule 8.
MethodOutcome paymentMethodRules(const QString &text, const std::optional<AccountRow> &account = std::nullopt);

// The payment types that are bank withdrawals, mirrored in the register.
bool isBankType(const QString &type);

// ---- Add and Change -------------------------------------------------------------------------------------------------

// The entry panel as Add and Change read it.
struct PayableEntry {
    QString loadedId;       // Label11: TrackingID of the entry loaded from the list
    QString category;       // Combo3
    std::optional<PaymentCategory> panelCategory; // applied to the panel since it was last cleared (Frame1 shows it)
    QString payee;          // Combo2
    QString reportName;     // Text8
    QString unitOrExpense;  // Combo4
    QString expenseType;    // Combo6
    QString paymentDate;    // Text1
    QString amount;         // Text3
    QString method;         // Combo1
    QString type;           // Text5
    QString number;         // Text4
    QString checkAccount;   // Text9
    QString remarks;        // Text2
    bool paid = false;      // Check1
    bool cleared = false;   // Check2
    bool unitExpense = false; // Check3
    bool bankWithoutOpening = false; // the method is a bank account whose register has no opening deposit
};

inline const QString NoOpeningBalanceText =
    QStringLiteral("No opening balance for bank account selected. Got to the Bank Deposit/Witdraw screen and make an "
                   "opening deposit for selected bank account.");

enum class EntryAction { Add, Change };

// Asks a Yes/No question (beep, no icon, "CONFIRMATION!"); true for Yes.
using AskYes = std::function<bool(const QString &question)>;

// The checks of Add or Change in their order, with the questions that fill in a default ($0.00, the unit-expense
// tick, "NA") or send the user back, and the final confirmation. The defaults stay in `entry` when a later check
// stops. Returns the refusal that stops, or nothing when the entry is to be written; a No to the confirmation is a
// refusal without text.
std::optional<platform::Refusal> checkEntry(PayableEntry &entry, EntryAction action, const AskYes &askYes);

// Whether a payment-date text is written exactly as "Short Date" writes its date.
bool isShortDateText(const QString &text);

// The payee and report name stored: a payee typed without a report name gets five blanks and "0", unless its text
// already ends in five blanks and a number; the report name is the payee's name without that ending.
QString storedPayee(const PayableEntry &entry);
QString storedReportName(const PayableEntry &entry);

// The columns of the payable row Add or Change writes (PayableID is Add's own).
data::ColumnValues payableColumns(const PayableEntry &entry, EntryAction action, const QDate &today);

// The columns of a payable's register withdrawal. `withEntryDate`: a new row takes today's date as its entry date; a
// rewritten row keeps its own.
data::ColumnValues withdrawalColumns(const PayableEntry &entry, const banking::AccountItem &account,
                                     const data::Money &openingBalance, qint64 payableId, const QDate &today,
                                     bool withEntryDate);

// ---- The list and its searches -----------------------------------------------------------------------------------

struct ListQuery {
    QString sql;
    QVariantList params;
};

// Every payable, by payee and payment date.
ListQuery payablesList();

// One item of the "Search By" list.
struct SearchItem {
    QString text;           // as the list shows it
    enum class Kind { All, PaymentType, PayeeCategory, DateRange } kind;
    QString value;          // the value searched for (a category without the item's trailing blank)
    QString dateColumn;     // PaymentDate or EntryDate
    QString panelCaption;   // Frame2's caption of a date item
};
const QVector<SearchItem> &searchItems();
const SearchItem *searchItem(const QString &text);

// The query an item lists (a date item gives its category query, which finds nothing), and a date range over
// `column`, both days whole.
ListQuery searchQuery(const SearchItem &item);
ListQuery categoryQuery(const QString &category);
ListQuery dateRangeQuery(const QString &column, const QDate &from, const QDate &to);

// The grid layout of the list: the width of each column in twips (0 hides it), column 6 money.
const QVector<int> &payablesGridWidths();
constexpr int PayablesMoneyColumn = 6;

} // namespace payables

Q_DECLARE_METATYPE(payables::AccountRow)
