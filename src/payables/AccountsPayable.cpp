/*
 * Runs the accounts payable screen. It builds its controls from one control table, lists payables
 * in DataGrid1 through the data control Adodc1, and loads the chosen row into the entry panel. It
 * adds, changes or deletes an entry together with its BankDepostWithDraw register row in one
 * transaction. Combo3's category decides which payee and unit lists fill and which boxes are
 * enabled; Combo1's method fills type, number and check account and may tick Paid. m_loadedPayable
 * holds the loaded row's key, shown in Label11, and SkipGridRowChange lets the screen's own writes
 * pass the grid's row change without reloading the panel.
 */
#include "AccountsPayable.h"

#include "banking/Register.h"
#include "data/Recordset.h"
#include "platform/BoundControls.h"
#include "platform/Controls.h"
#include "receivables/ReceivableStore.h"
#include "platform/Formats.h"
#include "platform/Platform.h"
#include "setup/LookupLists.h"
#include "shell/GoToMenu.h"
#include "shell/SharedRoutines.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace payables {

namespace {

using platform::ControlKind;
using platform::FormTable;
using platform::Rule;

// The screen size passed to buildControls, in the same units as the control table's positions.
constexpr int FormWidth = 15360;
constexpr int FormHeight = 9240;

// The category whose payees are tenants; also the text passed to categorySetup when a tenant payee
// is resolved.
const QString Tenant = QStringLiteral("Tenant");
// The method item that may not go together with Paid or Check Cleared.
const QString HoldPayment = QStringLiteral("Hold Payment");
// The refusal of a select-only box; used for Combo6 and for Combo2 while the category is Tenant.
const QString SelectOnlyText = QStringLiteral("You connot enter data in this field; you can select only.");

// Rows of the entry panel.
int row(int r) { return 330 + r * 420; }

// Lays out every control of the screen (its parent, position, bound column and input rule) into
// one table; controlTable builds it once, and both buildControls and loadBound read it.
platform::FormSpec buildSpec()
{
    using K = ControlKind;
    FormTable t;
    const QString form;

    // The strip along the top: the pictures, the search choice and the date-range panel.
    t.picture(QStringLiteral("Image1"), form, 120, 160, 1000, 420, QStringLiteral("Add"));
    t.picture(QStringLiteral("Image2"), form, 1240, 160, 1000, 420, QStringLiteral("Change"));
    t.picture(QStringLiteral("Image3"), form, 2360, 160, 1000, 420, QStringLiteral("Delete"));
    // The search choices are the texts of searchItems; Combo5_Click maps the picked text back
    // through searchItem.
    QStringList searchTexts;
    for (const SearchItem &i : searchItems())
        searchTexts << i.text;
    t.combo(QStringLiteral("Combo5"), form, QStringLiteral("Label6"), QStringLiteral("Search By"), QString(), 3600,
            220, 1000, 2300, searchTexts, Rule::SelectOnly | Rule::Sorted,
            QStringLiteral("You must select a search category."));
    // Frame2 starts hidden; Combo5_Click shows it for a date-range search and closeDatePanel hides
    // it again.
    const QString f2 = QStringLiteral("Frame2");
    t.frame(f2, form, 7080, 20, 8160, 820, QString(), false);
    // Text6 and Text7 hold the first and second dates of the range; refuseSearchDate checks both
    // before Command8_Click builds the query.
    t.control(K::TextBox, QStringLiteral("Text6"), f2, 120, 380, 1500, 330).rules = Rule::TodayOnDoubleClick;
    t.control(K::TextBox, QStringLiteral("Text7"), f2, 1740, 380, 1500, 330).rules = Rule::TodayOnDoubleClick;
    t.picture(QStringLiteral("Image4"), f2, 3420, 340, 1000, 400, QStringLiteral("Search"));
    t.picture(QStringLiteral("Image5"), f2, 4540, 340, 1000, 400, QStringLiteral("Cancel"));

    // The list.
    t.control(K::DataControl, QStringLiteral("Adodc1"), form, 120, 5220, 4000, 330, QStringLiteral("Adodc1"));
    // The grid shows the rows of Adodc1, so each refresh of the data control refills it.
    t.control(K::DataGrid, QStringLiteral("DataGrid1"), form, 120, 960, 15120, 4200).dataSource =
        QStringLiteral("Adodc1");

    // The category chooser and the overdue notice under the list; the hidden marks beside them.
    t.combo(QStringLiteral("Combo3"), form, QStringLiteral("Label2"), QStringLiteral("Select a Payment Category"),
            QStringLiteral("PayeeCategory"), 4320, 5240, 2500, 2300,
            {QStringLiteral("Tenant"), QStringLiteral("Vendor"), CompanyExpense}, Rule::SelectOnly,
            QStringLiteral("You must select a payment category."));
    // Label17 starts hidden and is shown while a loaded entry is not Paid.
    t.label(QStringLiteral("Label17"), form, 9300, 5240, 2800, 330, QStringLiteral("PAYMENT OVERDUE"), false);
    t.label(QStringLiteral("Label10"), form, 12200, 5240, 1700, 330, QStringLiteral("Payable Tracking ID"), false);
    t.label(QStringLiteral("Label11"), form, 13950, 5240, 900, 330, QString(), false);
    // Text8, hidden, holds the report name written as ReportName; it is emptied whenever the payee
    // is typed.
    t.control(K::TextBox, QStringLiteral("Text8"), form, 12200, 5600, 2400, 300, QString(), false).column =
        QStringLiteral("ReportName");
    t.frame(QStringLiteral("Frame3"), form, 120, 5640, 7000, 560,
            QStringLiteral("Check for four digit year date check. Uncheck for two digit year date check"), false);
    // Check4 chooses four-digit years for the search date check; the constructor ticks it.
    t.control(K::CheckBox, QStringLiteral("Check4"), QStringLiteral("Frame3"), 120, 260, 1000, 240,
              QStringLiteral("Check4 "));

    // The entry panel.
    const QString f1 = QStringLiteral("Frame1");
    t.frame(f1, form, 120, 5700, 15120, 3420, QString(), false);
    // Left edge, label width and box width of panel columns A and B; column C holds only the check
    // boxes and the clear picture.
    constexpr int LeftA = 150, LabelA = 3000, BoxA = 3500;
    constexpr int LeftB = 6900, LabelB = 2300, BoxB = 3200;
    constexpr int LeftC = 12600;
    const Rule pick = Rule::SelectOnly | Rule::Sorted;
    // Combo2 is not select-only in the table, so payees may be typed; the constructor makes it
    // select-only while the category is Tenant.
    t.combo(QStringLiteral("Combo2"), f1, QStringLiteral("Label5"), QString(), QStringLiteral("Payee"), LeftA, row(0),
            LabelA, BoxA, {}, Rule::Sorted);
    t.combo(QStringLiteral("Combo4"), f1, QStringLiteral("Label3"), QString(), QStringLiteral("Unit"), LeftA, row(1),
            LabelA, BoxA, {}, pick, QStringLiteral("You cannot enter data in this field; you can select only."));
    // Combo6 and its label start disabled; applyCategory enables them according to the category's
    // expenseEnabled.
    t.combo(QStringLiteral("Combo6"), f1, QStringLiteral("Label12"), QStringLiteral("Expense Type"),
            QStringLiteral("ExpenseType"), LeftA, row(2), LabelA, BoxA, {}, pick, SelectOnlyText)
        .enabled = false;
    t.find(QStringLiteral("Label12")).enabled = false;
    t.field(K::TextBox, QStringLiteral("Text1"), f1, QStringLiteral("Label1"), QStringLiteral("Payment Date"),
            QStringLiteral("PaymentDate"), LeftA, row(3), LabelA, 1500, Rule::Date);
    t.field(K::TextBox, QStringLiteral("Text3"), f1, QStringLiteral("Label7"), QStringLiteral("Amount"),
            QStringLiteral("Amount"), LeftB, row(0), LabelB, 1800, Rule::Money);
    t.combo(QStringLiteral("Combo1"), f1, QStringLiteral("Label8"), QStringLiteral("Payment Method"),
            QStringLiteral("PaymentMethod"), LeftB, row(1), LabelB, BoxB, {}, pick,
            QStringLiteral("You must select a payment method."));
    t.field(K::TextBox, QStringLiteral("Text4"), f1, QStringLiteral("Label9"), QStringLiteral("Check/Credit/Accnt No."),
            QStringLiteral("CheckCreditCardNo"), LeftB, row(2), LabelB, BoxB);
    t.field(K::TextArea, QStringLiteral("Text2"), f1, QStringLiteral("Label4"), QStringLiteral("Remarks"),
            QStringLiteral("Reason"), LeftB, row(3), LabelB, BoxB, Rule::None, true, 1500);
    t.field(K::TextBox, QStringLiteral("Text5"), f1, QStringLiteral("Label13"), QStringLiteral("Payment Type"),
            QStringLiteral("Type"), LeftA, row(5), 1300, 1500, Rule::None, false);
    // The number again: the check account a method sets, loaded as the number a row holds.
    t.field(K::TextBox, QStringLiteral("Text9"), f1, QStringLiteral("Label14"), QStringLiteral("Check Acct No"),
            QStringLiteral("CheckCreditCardNo"), LeftA, row(6), 1300, 1500, Rule::None, false);
    t.label(QStringLiteral("Label16"), f1, 3200, row(5), 1000, 300, QStringLiteral("PayableID"), false);
    // Label15 shows the loaded row's PayableID.
    t.label(QStringLiteral("Label15"), f1, 4300, row(5), 1000, 300, QString(), false).column =
        QStringLiteral("PayableID");
    // The three check boxes bind to Paid, Cleared and ChargeAgainstUnit.
    t.control(K::CheckBox, QStringLiteral("Check1"), f1, LeftC, row(0), 2400, 300, QStringLiteral("Paid")).column =
        QStringLiteral("Paid");
    t.control(K::CheckBox, QStringLiteral("Check2"), f1, LeftC, row(1), 2400, 300, QStringLiteral("Check Cleared"))
        .column = QStringLiteral("Cleared");
    t.control(K::CheckBox, QStringLiteral("Check3"), f1, LeftC, row(2), 2400, 300,
              QStringLiteral("List  as a Unit Expense"))
        .column = QStringLiteral("ChargeAgainstUnit");
    t.picture(QStringLiteral("Image6"), f1, LeftC, row(4), 1600, 420, QStringLiteral("Clear Fields"));

    // The buttons behind the pictures, never shown; each wide enough for its caption.
    t.buttonRow({{QStringLiteral("Command2"), QStringLiteral("Add"), 1000},
                 {QStringLiteral("Command3"), QStringLiteral("Change"), 1000},
                 {QStringLiteral("Command4"), QStringLiteral("Delete"), 1000},
                 {QStringLiteral("Command8"), QStringLiteral("Search"), 1000},
                 {QStringLiteral("Command7"), QStringLiteral("Cancel"), 1000},
                 {QStringLiteral("Command6"), QStringLiteral("Clear All Data"), 1200},
                 {QStringLiteral("Command10"), QStringLiteral("Clear frame1  and firelds"), 1980},
                 {QStringLiteral("Command1"), QStringLiteral("Load"), 1000}},
                form, 120, 8800, 300, 100, false);
    return t.rows;
}

} // namespace

// Built on the first call and shared afterwards by every instance of the screen.
const platform::FormSpec &AccountsPayable::controlTable()
{
    static const platform::FormSpec table = buildSpec();
    return table;
}

// One grid column per width from payablesGridWidths, in that order; only the column at
// PayablesMoneyColumn gets a cell format, the money one.
platform::GridLayout AccountsPayable::gridLayout()
{
    platform::GridLayout layout;
    for (int width : payablesGridWidths())
        layout.append(platform::GridColumn{width, {}});
    layout[PayablesMoneyColumn].format = platform::moneyCellFormat();
    return layout;
}

// The controls are built from the table before bindControls fills the member pointers, which the
// design state, the select-only rule and connectHandlers then use.
AccountsPayable::AccountsPayable(QWidget *parent)
    : shell::Screen(QStringLiteral("AccountsPayable"), QStringLiteral("Domira Property Management - Accounts Payable"),
                    parent)
{
    shell::installGoToMenu(this);
    buildControls(controlTable(), FormWidth, FormHeight);
    bindControls();

    // Design state the table does not carry.
    Check4->setChecked(true);
    Label17->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A payee may be typed for a vendor or a company expense, not for a tenant. A typed payee has no report name.
    platform::makeSelectOnlyWhile(Combo2, SelectOnlyText, [this] {
        // The rule holds only for the Tenant category, and each time it holds it empties Text8.
        if (Combo3->currentText() != Tenant)
            return false;
        Text8->clear();
        return true;
    });
    connectHandlers();
}

void AccountsPayable::bindControls()
{
    // Fills the member pointers (Combo1, Text8, Adodc1 and the rest) from the built controls.
    DOMIRA_BIND_CONTROLS(DOMIRA_PAYABLES_SCREEN_CONTROLS)
}

void AccountsPayable::connectHandlers()
{
    // Each picture and its hidden button run the same handler; Command10 and Command1 have no
    // picture.
    connectClicks<AccountsPayable>({
        {Image1, &AccountsPayable::Command2_Click},    {Image2, &AccountsPayable::Command3_Click},
        {Image3, &AccountsPayable::Command4_Click},    {Image4, &AccountsPayable::Command8_Click},
        {Image5, &AccountsPayable::Command7_Click},    {Image6, &AccountsPayable::Command6_Click},
        {Command2, &AccountsPayable::Command2_Click},  {Command3, &AccountsPayable::Command3_Click},
        {Command4, &AccountsPayable::Command4_Click},  {Command8, &AccountsPayable::Command8_Click},
        {Command7, &AccountsPayable::Command7_Click},  {Command6, &AccountsPayable::Command6_Click},
        {Command10, &AccountsPayable::Command10_Click}, {Command1, &AccountsPayable::Command1_Click},
    });

    // A picker's handler runs when the user chooses an entry, not when code sets its text.
    using Handler = void (AccountsPayable::*)();
    const QList<std::pair<QComboBox *, Handler>> choices = {
        {Combo3, &AccountsPayable::Combo3_Click}, {Combo2, &AccountsPayable::Combo2_Click},
        {Combo4, &AccountsPayable::Combo4_Click}, {Combo6, &AccountsPayable::Combo6_Click},
        {Combo1, &AccountsPayable::Combo1_Click}, {Combo5, &AccountsPayable::Combo5_Click},
    };
    // Every picker handler is connected through guard.
    for (const auto &[box, handler] : choices)
        connect(box, &QComboBox::activated, this, guard(handler));

    // Typing a payee empties the report name, so a typed payee carries none until entry() finds it
    // in the list.
    connect(Combo2->lineEdit(), &QLineEdit::textEdited, Text8, &QLineEdit::clear);
    // Ticking Paid or Check Cleared while the method is Hold Payment is refused and the tick
    // undone.
    connect(Check1, &QCheckBox::clicked, this, guard([this] {
        holdPaymentGuard(Check1, QStringLiteral("Cannot check the ''Paid'' check box if ''Hold Payment'' is selected."));
    }));
    connect(Check2, &QCheckBox::clicked, this, guard([this] {
        holdPaymentGuard(Check2,
                         QStringLiteral("Cannot check ''Check Cleared'' check box if 'Hold Payment'' is selected."));
    }));
    // Moving to another grid row loads that row into the panel.
    connect(Adodc1, &platform::DataControl::rowChanged, this, guard(&AccountsPayable::DataGrid1_RowColChange));
}

void AccountsPayable::Form_Load()
{
    // From load on, the data control reads the shared database connection.
    Adodc1->setConnection(&data::db());
}

// ---- Activation, the list and the loaded entry -------------------------------------------------------------------

void AccountsPayable::Form_Activate()
{
    // A loaded entry keeps its method and expense type through the refill; a new entry's two boxes are emptied.
    const QString method = Combo1->currentText();
    // The saved texts are put back after the refill below.
    const QString expense = Combo6->currentText();

    QStringList items;
    QVariantList rows;
    // Method items in this order: each bank account, each credit card account in rowid order, then
    // the four fixed methods. Only bank and card items carry an AccountRow as item data, which
    // methodAccount reads back.
    for (const banking::AccountItem &a : banking::bankAccounts()) {
        const AccountRow row{AccountRow::Kind::Bank, a.bank, a.accountNo, a.accountType};
        items << methodItemText(row);
        rows << QVariant::fromValue(row);
    }
    data::Recordset cards;
    cards.open(QStringLiteral("SELECT CreditType, AccountNo FROM CreditAccounts ORDER BY rowid"));
    for (; !cards.eof(); cards.moveNext()) {
        const AccountRow row{AccountRow::Kind::Card, cards.text(QStringLiteral("CreditType")),
                             cards.text(QStringLiteral("AccountNo")), QString()};
        items << methodItemText(row);
        rows << QVariant::fromValue(row);
    }
    items << QStringLiteral("Cash") << QStringLiteral("Certified Check") << QStringLiteral("Money Order") << HoldPayment;
    platform::setItems(Combo1, items, rows);
    platform::setItems(Combo6, setup::readLookupList(setup::LookupList::VendorType));
    // With no loaded entry both boxes open empty; otherwise the saved texts return even when the
    // new lists lack them.
    const bool loaded = m_loadedPayable.has_value();
    Combo1->setEditText(loaded ? method : QString());
    Combo6->setEditText(loaded ? expense : QString());

    // Each activation reloads the list.
    Command1_Click();
}

void AccountsPayable::applyLayout()
{
    DataGrid1->applyLayout(gridLayout());
}

// Lists every payable through payablesList; the layout is reapplied after each refresh.
void AccountsPayable::Command1_Click()
{
    const ListQuery q = payablesList();
    Adodc1->setRecordSource(q.sql, q.params);
    Adodc1->refresh();
    applyLayout();
}

void AccountsPayable::DataGrid1_RowColChange()
{
    // A row change caused by the screen's own add or delete is absorbed once and leaves the panel
    // as it is.
    if (SkipGridRowChange.absorb())
        return;
    // The panel is emptied first, so a grid with no current row leaves it empty.
    Label15->clear();
    platform::emptyTexts({Text1, Text2, Text3, Text4, Text5, Text8, Combo1, Combo2, Combo4, Combo6});
    for (QCheckBox *box : {Check1, Check2, Check3})
        box->setChecked(false);
    if (!Adodc1->hasCurrentRow())
        return;

    // Loading a payable: the boxes show the row; a company expense shows its expense type in the unit box; then the
    // category's rules apply to what is shown (its lists refilled around the loaded payee and unit); last, the
    // method's check account.
    platform::loadBound(controlTable(), controls(), platform::currentRowOf(Adodc1));
    const QVariant key = Adodc1->value(QStringLiteral("TrackingID"));
    // A null TrackingID leaves no entry loaded, so Change and Delete refuse.
    setLoadedPayable(key.isNull() ? std::nullopt : std::optional<qint64>(key.toLongLong()));
    // A company expense keeps its expense type in ExpenseType and shows it in the unit box.
    if (Combo3->currentText() == CompanyExpense)
        Combo4->setEditText(Adodc1->fieldText(QStringLiteral("ExpenseType")));
    Label17->setVisible(!Check1->isChecked());
    // Check Cleared can be ticked only for the payment type "Check".
    Check2->setEnabled(Text5->text() == QLatin1String("Check"));
    platform::recordPositionCaption(Adodc1);
    Label3->setEnabled(false);
    applyCategory();

    // When paymentMethodRules gives rule 4 for the loaded method, its check account replaces the
    // text loaded into Text9.
    const MethodOutcome method = paymentMethodRules(Combo1->currentText(), methodAccount());
    if (method.rule == 4)
        Text9->setText(method.checkAccount);
}

// Keeps Label11 showing the loaded key, empty when none is loaded.
void AccountsPayable::setLoadedPayable(std::optional<qint64> key)
{
    m_loadedPayable = key;
    Label11->setText(loadedPayableText());
}

// The key as text, empty when none is loaded; entry() passes it on as loadedId.
QString AccountsPayable::loadedPayableText() const
{
    return m_loadedPayable ? QString::number(*m_loadedPayable) : QString();
}

// Empties every panel box, the category included, forgets the loaded entry and re-enables the
// category, payee and unit pickers; Frame1 loses its caption but stays visible.
void AccountsPayable::Command6_Click()
{
    platform::emptyTexts({Text1, Text2, Text3, Text4, Text5, Text8, Text9, Combo1, Combo2, Combo3, Combo4, Combo6});
    for (QCheckBox *box : {Check1, Check2, Check3})
        box->setChecked(false);
    setLoadedPayable(std::nullopt);
    Label15->clear();
    for (QWidget *w : std::initializer_list<QWidget *>{Label2, Label3, Label5, Combo2, Combo3, Combo4})
        w->setEnabled(true);
    Label17->setVisible(false);
    setPanelCategory(nullptr);
}

void AccountsPayable::setPanelCategory(const CategorySetup *category)
{
    m_panelCategory = category;
    Frame1->setTitle(category ? category->panelCaption : QString());
}

// Like Clear All Data, then hides the entry panel and empties the category, so a new entry starts
// from the category choice.
void AccountsPayable::Command10_Click()
{
    Command6_Click();
    Frame1->setVisible(false);
    Combo3->setEnabled(true);
    Combo3->setEditText(QString());
}

// ---- Category, payee, unit and expense type ------------------------------------------------------------------------

void AccountsPayable::Combo3_Click()
{
    // For a known category the payee and unit start empty; an unknown text changes neither but
    // still shows the panel.
    applyCategory();
    if (categorySetup(Combo3->currentText())) {
        Combo2->setEditText(QString());
        Combo4->setEditText(QString());
    }
}

void AccountsPayable::applyCategory()
{
    // An unknown category changes nothing here, so m_payeeCategory keeps the last known one.
    if (const CategorySetup *c = categorySetup(Combo3->currentText())) {
        Label3->setEnabled(c->unitEnabled);
        Combo4->setEnabled(c->unitEnabled);
        Label12->setEnabled(c->expenseEnabled);
        Combo6->setEnabled(c->expenseEnabled);
        // Unticked before it is disabled, so a category without unit expenses never keeps the
        // tick.
        if (!c->unitExpenseEnabled)
            Check3->setChecked(false);
        Check3->setEnabled(c->unitExpenseEnabled);
        setPanelCategory(c);
        // The payee list becomes the current tenants or the vendor entries; the second list
        // becomes unit addresses or the company expense lookup list.
        platform::setItems(Combo2, c->payees == CategorySetup::Payees::Tenants ? receivables::currentTenants()
                                                                                : receivables::vendorEntries());
        platform::setItems(Combo4, c->second == CategorySetup::Second::Units
                                       ? receivables::unitAddresses()
                                       : setup::readLookupList(setup::LookupList::CompanyExpense));
        // m_payeeCategory is the category whose payee list Combo2 holds; Combo2_Click and
        // listedReportName resolve payees through it.
        m_payeeCategory = c;
        Label5->setText(c->payeePrompt);
        Label3->setText(c->unitPrompt);
    }
    Frame1->setVisible(true);
}

void AccountsPayable::Combo2_Click()
{
    // A new payee drops the unit; a tenant's unit address is filled in when the tenant has a unit.
    Combo4->setEditText(QString());
    const QString payee = Combo2->currentText();
    // The Tenant category is recognised by the pointer categorySetup returns for "Tenant".
    if (m_payeeCategory == categorySetup(Tenant)) {
        if (const auto unit = receivables::unitOfTenant(payee))
            Combo4->setEditText(unit->address);
    }
    // A payee without a listed report name leaves Text8 as it was.
    if (const auto name = listedReportName(payee))
        Text8->setText(*name);
}

// Tenants resolve through their unit's report name, and vendors through the id pickerId reads from
// the entry's text. Any other category, or a tenant without a unit, has no report name.
std::optional<QString> AccountsPayable::listedReportName(const QString &payee) const
{
    if (m_payeeCategory == categorySetup(Tenant)) {
        if (const auto unit = receivables::unitOfTenant(payee))
            return unit->reportName;
        return std::nullopt;
    }
    if (m_payeeCategory && m_payeeCategory->payees == CategorySetup::Payees::Vendors)
        return receivables::vendorName(platform::pickerId(payee));
    return std::nullopt;
}

void AccountsPayable::Combo4_Click()
{
    // Choosing a unit or expense before a payee is refused and the choice undone.
    if (Combo2->currentText().isEmpty()) {
        refuse({QStringLiteral("You must select vendor or enter payee before selecting a company expense expense type."),
                QStringLiteral("INFORMATION!"), QStringLiteral("Combo2")});
        Combo4->setEditText(QString());
        return;
    }
    // Only a company expense proposes remarks here, built from the chosen expense and the payee;
    // they replace what Remarks held.
    if (Combo3->currentText() == CompanyExpense)
        Text2->setPlainText(proposedRemarks(Combo4->currentText(), Combo2->currentText()));
}

void AccountsPayable::Combo6_Click()
{
    if (Combo2->currentText().isEmpty()) {
        refuse({QStringLiteral("You must select tenant, vendor or enter payee before selecting expense type."),
                QStringLiteral("INFORMATION!"), QStringLiteral("Combo2")});
        Combo6->setEditText(QString());
        return;
    }
    // In any category the expense type and payee propose the remarks, replacing the old text.
    Text2->setPlainText(proposedRemarks(Combo6->currentText(), Combo2->currentText()));
}

// ---- Payment method ------------------------------------------------------------------------------------------------

std::optional<AccountRow> AccountsPayable::methodAccount() const
{
    const QString text = Combo1->currentText();
    // The item the user chose, else the first item of that text.
    int index = Combo1->currentIndex();
    // When the text was retyped so the current index no longer matches, the first item with
    // exactly that text is used; two accounts showing the same text resolve to the first.
    if (index < 0 || Combo1->itemText(index) != text)
        index = Combo1->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A text that no item shows, such as a typed method, has no account.
    if (index < 0)
        return std::nullopt;
    const QVariant row = Combo1->itemData(index);
    // Fixed methods carry no AccountRow, so they have no account either.
    if (!row.canConvert<AccountRow>() || !row.isValid())
        return std::nullopt;
    return row.value<AccountRow>();
}

// A bank item gives its own bank, number and type; any other method text is split by
// banking::splitAccountItem.
banking::AccountItem AccountsPayable::registerAccount() const
{
    if (const auto row = methodAccount(); row && row->kind == AccountRow::Kind::Bank)
        return {row->bank, row->accountNo, row->accountType, 0};
    return banking::splitAccountItem(Combo1->currentText());
}

void AccountsPayable::Combo1_Click()
{
    // The type and check account of the earlier method are emptied first.
    Text5->clear();
    Text9->clear();
    // Hold Payment with Paid ticked is refused and the method emptied; the rules below then run on
    // the empty method.
    if (Combo1->currentText() == HoldPayment && Check1->isChecked()) {
        refuse({QStringLiteral("Cannot select ''Hold Payment'' and check the ''Paid'' check box."), QString(), QString(),
                false, false});
        Combo1->setCurrentIndex(-1);
        Combo1->setEditText(QString());
    }
    const MethodOutcome o = paymentMethodRules(Combo1->currentText(), methodAccount());
    // A bank item whose account has no non-zero opening balance is refused; Text5 and Text9 then
    // stay empty and Text4 keeps its text.
    if (o.bankItem() && !banking::hasNonZeroOpeningBalance(o.accountNo))
        return refuse({NoOpeningBalanceText, QString(), QString()});
    Text4->setText(o.number);
    Text9->setText(o.checkAccount);
    Text5->setText(o.type);
    // The method decides Paid; Check Cleared is always unticked and is enabled only when the
    // method allows it.
    Check1->setChecked(o.paid);
    Check2->setChecked(false);
    Check2->setEnabled(o.clearedEnabled);
}

// Undoes a tick of Paid or Check Cleared made while the method is Hold Payment.
void AccountsPayable::holdPaymentGuard(QCheckBox *box, const QString &refusal)
{
    if (Combo1->currentText() != HoldPayment)
        return;
    refuse({refusal, QString(), QString(), false, false});
    box->setChecked(false);
}

// ---- Add, Change, Delete -------------------------------------------------------------------------------------------

PayableEntry AccountsPayable::entry() const
{
    // Collects the panel into a PayableEntry for checkEntry, payableColumns and the register;
    // nothing on screen changes.
    PayableEntry e;
    e.loadedId = loadedPayableText();
    e.category = Combo3->currentText();
    // panelCategory is set only once a category has been applied to the panel.
    if (m_panelCategory)
        e.panelCategory = m_panelCategory->kind;
    e.payee = Combo2->currentText();
    e.reportName = Text8->text();
    // A payee retyped to an entry of the list is that entry: its report name, never the entry's text with its id.
    if (e.reportName.isEmpty() && Combo2->findText(e.payee, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        e.reportName = listedReportName(e.payee).value_or(QString());
    e.unitOrExpense = Combo4->currentText();
    e.expenseType = Combo6->currentText();
    e.paymentDate = Text1->text();
    e.amount = Text3->text();
    e.method = Combo1->currentText();
    e.type = Text5->text();
    e.number = Text4->text();
    e.checkAccount = Text9->text();
    e.remarks = Text2->toPlainText();
    e.paid = Check1->isChecked();
    e.cleared = Check2->isChecked();
    e.unitExpense = Check3->isChecked();
    const MethodOutcome method = paymentMethodRules(e.method, methodAccount());
    // Records whether the method is a bank item whose account lacks a non-zero opening balance.
    e.bankWithoutOpening = method.bankItem() && !banking::hasNonZeroOpeningBalance(method.accountNo);
    return e;
}

// Shows the values checkEntry may have settled in the entry (amount, unit expense and remarks);
// the texts are set only when they differ.
void AccountsPayable::showBackDefaults(const PayableEntry &e)
{
    if (Text3->text() != e.amount)
        Text3->setText(e.amount);
    Check3->setChecked(e.unitExpense);
    if (Text2->toPlainText() != e.remarks)
        Text2->setPlainText(e.remarks);
}

// With no loaded entry, Change or Delete is refused with its verb in the text.
std::optional<platform::Refusal> AccountsPayable::nothingLoaded(const QString &verb) const
{
    if (m_loadedPayable)
        return std::nullopt;
    return platform::Refusal{QStringLiteral("Choose the accounts payable entry to %1 from the list first.").arg(verb),
                             QString(), QString()};
}

// Runs writes in one transaction that commits only when writes returns; writeOrReport reports a
// failure with the given text. Returns true when the writes were kept.
bool AccountsPayable::writeUnit(const QString &failure, const std::function<void()> &writes)
{
    const auto unit = [&] {
        data::Transaction unit(data::db(), QStringLiteral("accounts payable entry"));
        writes();
        unit.commit();
    };
    // The callback absorbs any SkipGridRowChange mark that writes set.
    if (writeOrReport(failure, unit, [this] { SkipGridRowChange.absorb(); }))
        return true;
    // The grid may show what was rolled back: show what is stored. A refresh loads nothing into the panel.
    try {
        // A failing refresh is ignored, and false is still returned.
        Adodc1->refresh();
    } catch (const data::DbError &) {
    }
    return false;
}

// Keeps a payable's register row in step with its type. A non-bank type removes any row that a
// changed entry still has. A bank type updates the row or, if none is updated, inserts one. The
// opening balance is a default Money when the account has none.
void AccountsPayable::mirrorInRegister(const PayableEntry &e, qint64 payableId, bool newPayable)
{
    data::RowWriter reg(data::db(), QStringLiteral("BankDepostWithDraw"));
    if (!isBankType(e.type)) {
        if (!newPayable)
            reg.remove(QStringLiteral("PayableID"), payableId);
        return;
    }
    const banking::AccountItem account = registerAccount();
    const data::Money opening = banking::openingBalance(account.accountNo).value_or(data::Money());
    const QDate today = platform::plat().today();
    // For a change, an update that touches no row, as after a change from a non-bank type, falls
    // through to an insert.
    if (!newPayable &&
        reg.update(QStringLiteral("PayableID"), payableId,
                   withdrawalColumns(e, account, opening, payableId, today, false)) > 0)
        return;
    reg.insert(withdrawalColumns(e, account, opening, payableId, today, true));
}

void AccountsPayable::Command2_Click()
{
    // checkEntry may change e and may ask yes/no questions; its settled values are shown back
    // before a refusal is acted on.
    PayableEntry e = entry();
    const auto refusal = checkEntry(e, EntryAction::Add, [](const QString &q) { return platform::confirmYesNo(q); });
    showBackDefaults(e);
    if (refused(refusal))
        return;
    const bool kept = writeUnit(QStringLiteral("The accounts payable entry could not be saved."), [&] {
        // The payable and its register row both carry this number, drawn from the PayableWithdraw
        // counter inside the transaction.
        const qint64 payableId = banking::nextNumber(banking::Counter::PayableWithdraw);
        data::ColumnValues row = payableColumns(e, EntryAction::Add, platform::plat().today());
        row.append({QStringLiteral("PayableID"), payableId});
        // Set before addRow, so the grid's move to the new row does not reload the panel.
        SkipGridRowChange.set();
        Adodc1->addRow(row);
        mirrorInRegister(e, payableId, true);
    });
    if (!kept)
        return;
    // Only a kept entry reloads the list and resets the panel; after a failure the panel keeps the
    // entry for another try.
    Command1_Click();
    Command10_Click();
}

void AccountsPayable::Command3_Click()
{
    if (refused(nothingLoaded(QStringLiteral("change"))))
        return;
    PayableEntry e = entry();
    const auto refusal = checkEntry(e, EntryAction::Change, [](const QString &q) { return platform::confirmYesNo(q); });
    showBackDefaults(e);
    if (refused(refusal))
        return;
    // The loaded key; nothingLoaded has already refused when none is loaded.
    const qint64 key = m_loadedPayable.value_or(0);
    const bool kept = writeUnit(QStringLiteral("The accounts payable entry could not be changed."), [&] {
        // Anything but one changed row throws before the register is touched, so the transaction
        // never commits.
        if (Adodc1->changeRow(key, payableColumns(e, EntryAction::Change, platform::plat().today())) != 1)
            throw data::DbError(QStringLiteral("The entry is no longer in the database."));
        const qint64 payableId =
            data::db().scalar(QStringLiteral("SELECT PayableID FROM AccountsPayable WHERE TrackingID = ?"), {key})
                .toLongLong();
        // An entry without a PayableID has no register row to keep in step.
        if (payableId > 0)
            mirrorInRegister(e, payableId, false);
    });
    if (kept)
        Command10_Click();
}

void AccountsPayable::Command4_Click()
{
    if (refused(nothingLoaded(QStringLiteral("delete"))))
        return;
    // The question numbers the entry by its position in the grid, not by its key.
    const platform::Answer answer = platform::plat().messageBox(
        QStringLiteral("Are you sure you want to delete entry No.%1?").arg(Adodc1->absolutePosition()),
        platform::Buttons::YesNo, platform::Icon::Question, QStringLiteral("Delete Accounts Payable Entry"));
    if (answer != platform::Answer::Yes)
        return;
    const qint64 key = m_loadedPayable.value_or(0);
    const bool kept = writeUnit(QStringLiteral("The accounts payable entry could not be deleted."), [&] {
        const qint64 payableId =
            data::db().scalar(QStringLiteral("SELECT PayableID FROM AccountsPayable WHERE TrackingID = ?"), {key})
                .toLongLong();
        // The register row goes first, then the payable, both in the same transaction.
        if (payableId > 0)
            data::RowWriter(data::db(), QStringLiteral("BankDepostWithDraw")).remove(QStringLiteral("PayableID"), payableId);
        // Set before deleteRow, so the grid's row change after the delete does not reload the
        // panel.
        SkipGridRowChange.set();
        if (Adodc1->deleteRow(key) != 1)
            throw data::DbError(QStringLiteral("The entry is no longer in the database."));
    });
    if (kept)
        Command10_Click();
}

// ---- Searching -----------------------------------------------------------------------------------------------------

void AccountsPayable::closeDatePanel()
{
    // The focus stays with the search choice rather than falling onto the grid, where it would load a row.
    if (Frame2->isAncestorOf(QApplication::focusWidget()))
        Combo5->setFocus(Qt::OtherFocusReason);
    Frame2->setVisible(false);
}

// After a new list: the layout is applied again, the date panel is closed and emptied, no entry
// stays loaded, and the panel is reset as by Command10.
void AccountsPayable::afterSearch()
{
    applyLayout();
    closeDatePanel();
    platform::emptyTexts({Text6, Text7});
    Label2->setEnabled(true);
    setLoadedPayable(std::nullopt);
    Command10_Click();
}

void AccountsPayable::Combo5_Click()
{
    const QString text = Combo5->currentText();
    const SearchItem *item = searchItem(text);
    // All lists every payable and resets the date panel, the entry panel, the category and the
    // loaded entry.
    if (item && item->kind == SearchItem::Kind::All) {
        Command1_Click();
        closeDatePanel();
        platform::emptyTexts({Text6, Text7});
        Frame1->setVisible(false);
        Combo3->setEnabled(true);
        Combo3->setEditText(QString());
        Label2->setEnabled(true);
        setLoadedPayable(std::nullopt);
        return;
    }
    // A text that is no search item is treated as a payment category and listed through
    // categoryQuery.
    const ListQuery q = item ? searchQuery(*item) : categoryQuery(text);
    Adodc1->setRecordSource(q.sql, q.params);
    // A date range only sets the query here; Search refreshes the list once both dates are given.
    if (item && item->kind == SearchItem::Kind::DateRange) {
        Frame2->setTitle(item->panelCaption);
        Frame2->setVisible(true);
        return;
    }
    Adodc1->refresh();
    afterSearch();
}

// Refuses a date box whose text CheckDateText answers with -1 to -4 under the chosen year width;
// any other answer passes.
bool AccountsPayable::refuseSearchDate(QLineEdit *box)
{
    const int result = shell::CheckDateText(box->text(), Check4->isChecked());
    if (result != -1 && result != -2 && result != -3 && result != -4)
        return false;
    refuse({QStringLiteral("Invalid date format. Use m/d/yyyy or mm/dd/yyyy only."), QString(), box->objectName(),
            true});
    return true;
}

void AccountsPayable::Command8_Click()
{
    const SearchItem *item = searchItem(Combo5->currentText());
    if (item && item->kind == SearchItem::Kind::DateRange) {
        // Text6 is checked before Text7, so only the first bad date is reported.
        if (refuseSearchDate(Text6) || refuseSearchDate(Text7))
            return;
        const ListQuery q = dateRangeQuery(item->dateColumn, *platform::parseDate(Text6->text()),
                                           *platform::parseDate(Text7->text()));
        Adodc1->setRecordSource(q.sql, q.params);
    }
    // For any other choice, Search refreshes with the source Combo5_Click last set.
    Adodc1->refresh();
    afterSearch();
}

// Cancel closes the date panel and empties the search choice and both dates; the list stays as it
// is.
void AccountsPayable::Command7_Click()
{
    closeDatePanel();
    platform::emptyTexts({Combo5, Text6, Text7});
}

} // namespace payables
