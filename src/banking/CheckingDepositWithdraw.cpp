/*
 * Runs the bank deposit and withdrawal register. One account is chosen in Combo1, and an entry is
 * typed below the grid, which shows the whole register or the result of a search made through
 * Combo2, Combo3 and the date boxes. A grid row change loads that entry. It sets the loaded key
 * (m_loadedEntry, mirrored in Label11) and the opening-entry mark (m_openingMark, mirrored in
 * Label14), which Add, Change and Delete read. Writes go through refusesEntry, entryValues and
 * confirmEntry, and set SkipGridRowChange first so the row change they cause is absorbed. Changing
 * an account's opening entry also resets that account's opening balance, inside one transaction.
 */
#include "CheckingDepositWithdraw.h"

#include "AccountScreen.h"
#include "RegisterList.h"
#include "data/Recordset.h"
#include "platform/BoundControls.h"
#include "platform/Controls.h"
#include "platform/Formats.h"
#include "platform/Platform.h"
#include "shell/GoToMenu.h"
#include "shell/SharedRoutines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

namespace banking {

namespace {

using data::Money;
using platform::ControlKind;
using platform::plat;
using platform::Rule;

constexpr int FormWidth = 15120;
constexpr int FormHeight = 8040;
// Each entry label sits 300 twips above its box.
constexpr int EntryLabelTop = 5760;
constexpr int EntryTop = 6060;
constexpr int BoxHeight = 315;

// The two shown states of the opening mark in Label14; an unknown mark shows empty.
const QString TrueText = QStringLiteral("True");
const QString FalseText = QStringLiteral("False");
// What an empty amount box is parsed and stored as.
const QString Zero = QStringLiteral("$0.00");
const QString DateRefusal = QStringLiteral("Invalid date format. Use m/d/yyyy or mm/dd/yyyy only.");
const QString EntryQuestion = QStringLiteral("Are you sure you want to add add a deposit or withdrawal entry?");
// Put before the account text in Notes for an account's first entry.
const QString OpeningNote = QStringLiteral("Opening balance for: ");

platform::FormSpec buildTable()
{
    platform::FormTable t;
    using K = ControlKind;
    const QString f2 = QStringLiteral("Frame2");

    // The row at the top: the entry pictures and the search.
    t.picture(QStringLiteral("Image1"), QString(), 120, 120, 1200, 375, QStringLiteral("Add"));
    t.picture(QStringLiteral("Image2"), QString(), 1440, 120, 1200, 375, QStringLiteral("Change"));
    t.picture(QStringLiteral("Image3"), QString(), 2760, 120, 1200, 375, QStringLiteral("Delete"));
    t.label(QStringLiteral("Label12"), QString(), 4200, 180, 720, 270, QStringLiteral("Search"));
    // The search category list; choosing an entry runs Combo2_Click.
    auto &category = t.control(K::ComboBox, QStringLiteral("Combo2"), QString(), 4980, 120, 2400, BoxHeight);
    category.items = searchCategories();
    category.rules = Rule::SelectOnly;
    category.refusal = QStringLiteral("You must select a search category.");
    category.label = QStringLiteral("Label12");
    t.frame(f2, QString(), 7560, 0, 7440, 960, QString(), false);
    // Combo3 and the two date boxes share one spot, and Combo2_Click shows either the list or the
    // dates for the chosen category.
    t.control(K::ComboBox, QStringLiteral("Combo3"), f2, 120, 420, 3720, BoxHeight);
    t.control(K::TextBox, QStringLiteral("Text9"), f2, 120, 420, 1740, BoxHeight).rules = Rule::TodayOnDoubleClick;
    t.control(K::TextBox, QStringLiteral("Text10"), f2, 1980, 420, 1740, BoxHeight).rules = Rule::TodayOnDoubleClick;
    t.picture(QStringLiteral("Image5"), f2, 4080, 390, 1440, 375, QStringLiteral("Search"));
    t.picture(QStringLiteral("Image6"), f2, 5640, 390, 1440, 375, QStringLiteral("Cancel"));

    // The register.
    t.control(K::DataControl, QStringLiteral("Adodc1"), QString(), 120, 5340, 4800, 330,
              QStringLiteral("Bank Deposit/Withdrawal"));
    t.control(K::DataGrid, QStringLiteral("DataGrid1"), QString(), 120, 1080, 14880, 4200).dataSource =
        QStringLiteral("Adodc1");

    // The entry: each box under its label, from left to right; the tab order begins here.
    // The account box and the current balance show no column of the entry: they are made from the account.
    struct Entry {
        // One entry field: box and label names, caption, bound column (empty means loadBound
        // leaves the box alone), left edge, width, kind, rule and whether it is enabled.
        QString box, label, caption, column;
        int left, width;
        K kind;
        Rule rules;
        bool enabled;
    };
    const QList<Entry> entries = {
        {"Combo1", "Label1", "Bank/Account No", "", 120, 4200, K::ComboBox, Rule::SelectOnly, true},
        {"Text4", "Label2", "Transaction Date", "TransactionDate", 4440, 1700, K::TextBox, Rule::TodayOnDoubleClick,
         true},
        {"Text1", "Label3", "Deposit Amount", "DepositAmount", 6260, 1900, K::TextBox, Rule::CurrencyOnLeave, true},
        {"Text2", "Label4", "Withdrawal Ammount", "WithdrawAmount", 8280, 2100, K::TextBox, Rule::CurrencyOnLeave,
         true},
        {"Text3", "Label5", "Current Balance", "", 10500, 2000, K::TextBox, Rule::None, false},
        {"Text6", "Label6", "Opening Balance", "OpeningBalance", 12620, 2000, K::TextBox, Rule::None, false},
    };
    // Each label is placed at EntryLabelTop over its box at EntryTop, with the same left edge and
    // width.
    for (const Entry &e : entries) {
        t.label(e.label, QString(), e.left, EntryLabelTop, e.width, 270, e.caption);
        auto &box = t.control(e.kind, e.box, QString(), e.left, EntryTop, e.width, BoxHeight);
        box.label = e.label;
        box.column = e.column;
        box.rules = e.rules;
        box.enabled = e.enabled;
        // Only Combo1 gets this refusal, the only list among the entries.
        if (e.kind == K::ComboBox)
            box.refusal = QStringLiteral("You must select a bank and checking account No.");
    }
    t.label(QStringLiteral("Label7"), QString(), 120, 6480, 1200, 270, QStringLiteral("Notes"));
    // Notes is bound to its column, so a loaded entry fills it.
    auto &notes = t.control(K::TextArea, QStringLiteral("Text5"), QString(), 120, 6750, 13080, 1080);
    notes.label = QStringLiteral("Label7");
    notes.column = QStringLiteral("Notes");
    t.picture(QStringLiteral("Image4"), QString(), 13320, 6750, 1680, 375, QStringLiteral("Clear All Data"));

    // Working fields, never shown.
    t.label(QStringLiteral("Label10"), QString(), 120, 7900, 1200, 270, QStringLiteral("Transaction ID"), false);
    t.label(QStringLiteral("Label11"), QString(), 1440, 7900, 1200, 270, QString(), false);
    t.label(QStringLiteral("Label14"), QString(), 2760, 7900, 1200, 270, QString(), false);
    t.label(QStringLiteral("Label9"), QString(), 4080, 7900, 1200, 270, QStringLiteral("AccountNo"), false);
    t.control(K::TextBox, QStringLiteral("Text8"), QString(), 5400, 7900, 1200, BoxHeight, QString(), false);
    t.frame(QStringLiteral("Frame1"), QString(), 6720, 7900, 5700, 600,
            QStringLiteral("Check for four digit year date check. Uncheck for two digit year date check"), false);
    // Check1 decides whether dates must have four-digit years; the constructor checks it.
    t.control(K::CheckBox, QStringLiteral("Check1"), QStringLiteral("Frame1"), 120, 240, 600, 270);
    // The buttons behind the pictures, each wide enough for its caption.
    t.buttonRow({{QStringLiteral("Command1"), QStringLiteral("Add Deposit/Withdraw Entry"), 2220},
                 {QStringLiteral("Command2"), QStringLiteral("Change"), 1400},
                 {QStringLiteral("Command3"), QStringLiteral("Delete"), 1400},
                 {QStringLiteral("Command4"), QStringLiteral("Load Data"), 1400},
                 {QStringLiteral("Command5"), QStringLiteral("Clear All Data"), 1400},
                 {QStringLiteral("Command6"), QStringLiteral("Search"), 1400},
                 {QStringLiteral("Command7"), QStringLiteral("Cancel"), 1400},
                 {QStringLiteral("Command8"), QStringLiteral("Used to re set opening balance "), 2460}},
                QString(), 120, 8400, 375, 100, false);
    return t.rows;
}

} // namespace

// Built once and kept in static storage for every screen and for loadBound's use on row change.
const platform::FormSpec &CheckingDepositWithdraw::controlTable()
{
    static const platform::FormSpec table = buildTable();
    return table;
}

CheckingDepositWithdraw::CheckingDepositWithdraw(QWidget *parent)
    : shell::Screen(QStringLiteral("CheckingDepositWithdraw"),
                    QStringLiteral("Domira Property Management - Bank Deposit/Withdrawal"), parent)
{
    // The controls are built from the table, then bound to their members, before any of them is
    // set up below.
    shell::installGoToMenu(this);
    buildControls(controlTable(), FormWidth, FormHeight);
    bindControls();

    Check1->setChecked(true); // dates need four-digit years
    // No search category shows until one is chosen.
    Combo2->setEditText(QString());
    Text5->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    platform::makeAmountPair(Text1, Text2);
    // Leaving the date box reformats it by the same rule that refusesEntry applies before Add and
    // Change.
    platform::formatOnLostFocus(Text4, [this](const QString &typed) { return transactionDateShown(typed); });
    // The date boxes show only after a date category is chosen.
    Text9->setVisible(false);
    Text10->setVisible(false);
    // Tab runs account, date, deposit, withdrawal, notes, passing over the disabled balance boxes.
    setTabOrder(Combo1, Text4);
    setTabOrder(Text4, Text1);
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Text5);
    applyLayout(fullListWidths());
    connectHandlers();
}

void CheckingDepositWithdraw::bindControls()
{
    DOMIRA_BIND_CONTROLS(DOMIRA_REGISTER_SCREEN_CONTROLS)
}

void CheckingDepositWithdraw::connectHandlers()
{
    // Each picture runs the handler of its button: Image4 clears, Image5 searches and Image6
    // cancels the search. Load Data has only its button.
    connectClicks<CheckingDepositWithdraw>({
        {Image1, &CheckingDepositWithdraw::Command1_Click},   {Image2, &CheckingDepositWithdraw::Command2_Click},
        {Image3, &CheckingDepositWithdraw::Command3_Click},   {Image4, &CheckingDepositWithdraw::Command5_Click},
        {Image5, &CheckingDepositWithdraw::Command6_Click},   {Image6, &CheckingDepositWithdraw::Command7_Click},
        {Command1, &CheckingDepositWithdraw::Command1_Click}, {Command2, &CheckingDepositWithdraw::Command2_Click},
        {Command3, &CheckingDepositWithdraw::Command3_Click}, {Command4, &CheckingDepositWithdraw::Command4_Click},
        {Command5, &CheckingDepositWithdraw::Command5_Click}, {Command6, &CheckingDepositWithdraw::Command6_Click},
        {Command7, &CheckingDepositWithdraw::Command7_Click},
    });
    // A list's handler runs when the user chooses an entry, not when code sets its text.
    connect(Combo1, &QComboBox::activated, this, guard(&CheckingDepositWithdraw::Combo1_Click));
    connect(Combo2, &QComboBox::activated, this, guard(&CheckingDepositWithdraw::Combo2_Click));
    connect(Combo3, &QComboBox::activated, this, guard(&CheckingDepositWithdraw::Combo3_Click));
    // Row changes come from the data control, so a row made current by code also loads the entry
    // unless SkipGridRowChange absorbs it.
    connect(Adodc1, &platform::DataControl::rowChanged, this,
            guard(&CheckingDepositWithdraw::DataGrid1_RowColChange));
}

// ---- Account, balances and the current entry --------------------------------------------------------------------

void CheckingDepositWithdraw::Form_Load()
{
    Adodc1->setConnection(&data::db());
}

void CheckingDepositWithdraw::Form_Activate()
{
    // The text shown is kept across the refill and shown again after it.
    const QString shown = Combo1->currentText();
    Combo1->clear();
    for (const AccountItem &item : bankAccounts())
        Combo1->addItem(item.text(), QVariant::fromValue<qlonglong>(item.trackingId));
    showAccountText(shown); // the entry fields stay as they are
    // Balances shown stay true to the register, which other screens may have written to meanwhile.
    if (!Text8->text().isEmpty() && !Text3->text().isEmpty()) {
        if (!Text6->text().isEmpty())
            Text6->setText(platform::currency(openingBalance(Text8->text()).value_or(Money())));
        showCurrentBalance();
    }
    // Reloading the full register replaces any search list.
    Command4_Click();
}

// Choosing an account clears the entry and the marks, then takes the account's bank, number and
// type. An account with no opening entry yet gets its first entry marked as the opening one: Add
// then writes FirstBankEntryOpenBal true and the deposit as OpeningBalance.
void CheckingDepositWithdraw::Combo1_Click()
{
    setLoadedEntry(std::nullopt);
    for (QLineEdit *box : {Text1, Text2, Text3, Text4, Text6})
        box->clear();
    Text5->clear();
    setOpeningMark(std::nullopt);

    const int index = Combo1->currentIndex();
    // With nothing chosen the fields stay cleared, and the account and Text8 are left as they
    // were.
    if (index < 0)
        return;
    // The pieces of the account's own row; as listed when the row has gone since.
    const std::optional<AccountItem> row = bankAccount(Combo1->itemData(index).toLongLong());
    m_account = row ? *row : splitAccountItem(Combo1->itemText(index));
    Text8->setText(m_account.accountNo);

    if (hasOpeningEntry(m_account.accountNo)) {
        // The account's stored opening balance is shown; with none stored, a default Money is
        // shown.
        Text6->setText(platform::currency(openingBalance(m_account.accountNo).value_or(Money())));
        showCurrentBalance();
        return;
    }
    plat().messageBox(QStringLiteral("This is the first entry for this account No. Domira will designate it as an "
                                     "opening balance entry."),
                      platform::Buttons::Ok, platform::Icon::None, QStringLiteral("INFORMATION!"));
    // Notes is prefilled, for example "Opening balance for: " followed by the chosen entry's text.
    Text5->setPlainText(OpeningNote + Combo1->itemText(index));
    setOpeningMark(true);
}

void CheckingDepositWithdraw::showAccountText(const QString &text)
{
    // The list's current entry follows the text, so that leaving the box never takes the text for a choice.
    Combo1->setCurrentIndex(Combo1->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    Combo1->setEditText(text);
}

void CheckingDepositWithdraw::showCurrentBalance()
{
    // The balance is computed for the account number in Text8, so Text8 must be set before this
    // call.
    Text3->setText(platform::currency(currentBalance(Text8->text())));
}

void CheckingDepositWithdraw::DataGrid1_RowColChange()
{
    // A write that set SkipGridRowChange ends here, and the fields keep what they hold.
    if (SkipGridRowChange.absorb())
        return;
    // Fields are cleared first, so a move to no row leaves an empty entry.
    Command5_Click();
    if (!Adodc1->hasCurrentRow())
        return;
    // The account comes from the row itself, with TrackingID 0, since a register row does not hold
    // the account row's key.
    m_account = AccountItem{Adodc1->fieldText(QStringLiteral("Bank")), Adodc1->fieldText(QStringLiteral("AccountNo")),
                            Adodc1->fieldText(QStringLiteral("AccountType")), 0};
    showAccountText(m_account.text());
    // A search list carries no opening-entry mark: the flag stays empty, so a Change never resets from it.
    if (Adodc1->hasField(QStringLiteral("FirstBankEntryOpenBal")))
        setOpeningMark(Adodc1->value(QStringLiteral("FirstBankEntryOpenBal")).toBool());
    // Fills every box with a bound column from the current row.
    platform::loadBound(controlTable(), controls(), platform::currentRowOf(Adodc1));
    const QVariant key = Adodc1->value(QStringLiteral("TransactionID"));
    // A row without a TransactionID leaves no entry loaded, so Change and Delete refuse.
    setLoadedEntry(key.isNull() ? std::nullopt : std::optional<qint64>(key.toLongLong()));
    platform::recordPositionCaption(Adodc1);
    // Set after loadBound and before the balance, which reads it.
    Text8->setText(m_account.accountNo);
    showCurrentBalance();
}

// Clears the entry and the account text but keeps Text8 and m_account. With Combo1's text empty,
// Add refuses until an account is chosen again.
void CheckingDepositWithdraw::Command5_Click()
{
    setLoadedEntry(std::nullopt);
    for (QLineEdit *box : {Text1, Text2, Text3, Text4, Text6})
        box->clear();
    Text5->clear();
    showAccountText(QString());
    setOpeningMark(std::nullopt);
}

// Label11 mirrors the key as text; an empty text means nothing loaded, which nothingLoaded tests.
void CheckingDepositWithdraw::setLoadedEntry(std::optional<qint64> key)
{
    m_loadedEntry = key;
    Label11->setText(loadedEntryText());
}

QString CheckingDepositWithdraw::loadedEntryText() const
{
    return m_loadedEntry ? QString::number(*m_loadedEntry) : QString();
}

// Three states: unknown (empty), true and false.
void CheckingDepositWithdraw::setOpeningMark(std::optional<bool> mark)
{
    m_openingMark = mark;
    Label14->setText(openingMarkText());
}

QString CheckingDepositWithdraw::openingMarkText() const
{
    return !m_openingMark ? QString() : *m_openingMark ? TrueText : FalseText;
}

// ---- Entries ----------------------------------------------------------------------------------------------------

bool CheckingDepositWithdraw::isOpeningEntry() const
{
    // Only a known true mark counts; an unknown mark is not an opening entry.
    return m_openingMark == true;
}

QString CheckingDepositWithdraw::transactionDateShown(const QString &typed) const
{
    // "Short Date" makes a four-digit year: a year typed with two digits, or a year length the test does not ask
    // for, stays as typed, so that the year-length test refuses it whether the box was left first or not.
    static const QRegularExpression twoDigitYear(QStringLiteral("^\\s*\\d{1,2}[/-]\\d{1,2}[/-]\\d{1,2}\\s*$"));
    // With Check1 unchecked, or a two-digit year such as "3/5/24" or "03-05-24", the text is
    // returned as typed. Anything else, such as "12/1/2024", goes through the Short Date
    // formatting.
    if (!Check1->isChecked() || twoDigitYear.match(typed).hasMatch())
        return typed;
    return platform::shortDateOnLostFocus(typed);
}

// Returns true after showing the first refusal found, in this order: bank, an amount, the date,
// then the date's form.
bool CheckingDepositWithdraw::refusesEntry()
{
    if (Combo1->currentText().isEmpty()) {
        refuse({QStringLiteral("Enter bank."), QString(), QStringLiteral("Combo1")});
        return true;
    }
    // One amount is enough; the empty one is stored as $0.00.
    if (Text1->text().isEmpty() && Text2->text().isEmpty()) {
        refuse({QStringLiteral("Enter either a deposit or withdrawal amount."), QString(), QString()});
        return true;
    }
    if (Text4->text().isEmpty()) {
        refuse({QStringLiteral("Enter transaction date."), QString(), QStringLiteral("Text4")});
        return true;
    }
    // Add and Change judge the date as leaving the box shows it.
    Text4->setText(transactionDateShown(Text4->text()));
    const int check = shell::CheckDateText(Text4->text(), Check1->isChecked());
    // Only results from -4 to -1 refuse; any other result passes.
    if (check >= -4 && check <= -1) {
        refuse({DateRefusal, QString(), QStringLiteral("Text4"), true});
        return true;
    }
    return false;
}

// Builds the columns for Add (adding) or Change, or returns nothing after refusing an amount.
// Balance is the current balance shown in Text3.
std::optional<data::ColumnValues> CheckingDepositWithdraw::entryValues(bool adding)
{
    // An empty amount box stores $0.00 (and shows it once the entry is confirmed).
    auto amount = [this](QLineEdit *box, const QLabel *caption) -> std::optional<Money> {
        // An empty box parses as $0.00. A text that does not parse is refused with the box's
        // caption and focus on the box.
        if (auto m = platform::parseMoney(box->text().isEmpty() ? Zero : box->text()))
            return m;
        refuse({platform::notAnAmountText(caption->text(), box->text()), QString(), box->objectName()});
        return std::nullopt;
    };
    const auto deposit = amount(Text1, Label3);
    if (!deposit)
        return std::nullopt;
    const auto withdrawal = amount(Text2, Label4);
    if (!withdrawal)
        return std::nullopt;
    const auto balance = amount(Text3, Label5);
    if (!balance)
        return std::nullopt;
    std::optional<Money> opening;
    // The opening entry's opening balance is its deposit. Another entry being added takes Text6
    // when it is shown. A change of an ordinary entry sets none.
    if (isOpeningEntry()) {
        opening = *deposit;
    } else if (adding && !Text6->text().isEmpty()) {
        opening = amount(Text6, Label6);
        if (!opening)
            return std::nullopt;
    }
    // Safe to unwrap only because each caller runs refusesEntry first.
    const QDate date = *platform::parseDate(Text4->text()); // the date check passed
    // A four-digit, zero-padded year: 2024 gives "2024", and the year 824 gives "0824".
    const QString year = QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));

    data::ColumnValues v = {
        {QStringLiteral("Bank"), m_account.bank},
        {QStringLiteral("AccountNo"), m_account.accountNo},
        {QStringLiteral("DepositAmount"), QVariant(*deposit)},
        {QStringLiteral("WithdrawAmount"), QVariant(*withdrawal)},
        {QStringLiteral("Balance"), QVariant(*balance)},
        {QStringLiteral("TransactionDate"), date},
        {QStringLiteral("EntryDate"), plat().today()},
        {QStringLiteral("EntryYear"), year},
        {QStringLiteral("Notes"), Text5->toPlainText()},
        {QStringLiteral("AccountType"), m_account.accountType},
    };
    // Add always writes the mark and OpeningBalance, null when there is none. Change writes
    // OpeningBalance only for the opening entry and never rewrites the mark.
    if (adding) {
        v.append({QStringLiteral("FirstBankEntryOpenBal"), isOpeningEntry()});
        v.append({QStringLiteral("OpeningBalance"), opening ? QVariant(*opening) : QVariant()});
    } else if (opening) {
        v.append({QStringLiteral("OpeningBalance"), QVariant(*opening)});
    }
    return v;
}

bool CheckingDepositWithdraw::confirmEntry()
{
    // On No nothing is written and the boxes stay as typed.
    if (!platform::confirmYesNo(EntryQuestion))
        return false;
    // The empty amount boxes show the $0.00 that entryValues stores.
    for (QLineEdit *box : {Text1, Text2, Text3})
        if (box->text().isEmpty())
            box->setText(Zero);
    return true;
}

void CheckingDepositWithdraw::Command1_Click()
{
    // An entry loaded from the grid is only changed, never added again.
    if (m_loadedEntry) {
        return refuse({QStringLiteral("You cannot re-add an existing entry. Click the ''Clear Fields'' button, and "
                                      "then add a new entry."),
                       QString(), QStringLiteral("Combo1")});
    }
    if (refusesEntry())
        return;
    // An account has one opening entry: one written meanwhile (at another desk) takes the designation back.
    if (isOpeningEntry() && hasOpeningEntry(m_account.accountNo)) {
        return refuse({QStringLiteral("This account already has its opening balance entry. Choose the account "
                                      "again, then add the entry."),
                       QString(), QString()});
    }
    const auto values = entryValues(true);
    if (!values || !confirmEntry())
        return;
    const auto add = [&] {
        // The skip is set just before the add, so the row change the add causes does not reload
        // the fields.
        SkipGridRowChange.set();
        Adodc1->addRow(*values);
    };
    if (!writeOrReport(QStringLiteral("The entry could not be added."), add, SkipGridRowChange))
        return;
    // Refreshes the account list and balances and reloads the register, then clears the entry.
    Form_Activate();
    Command5_Click();
}

void CheckingDepositWithdraw::Command2_Click()
{
    // Change needs a loaded entry and a valid entry, in that order.
    if (refused(nothingLoaded(loadedEntryText(),
                              QStringLiteral("You must select an entry from the list before changing it.")))
        || refusesEntry())
        return;
    const auto values = entryValues(false);
    if (!values || !confirmEntry())
        return;
    // Set before either path, so both the ordinary change and the opening-entry change absorb
    // their row change.
    SkipGridRowChange.set();
    if (isOpeningEntry()) {
        Command8_Click(*values);
        return;
    }
    const auto change = [&] {
        // A change that matches no row is reported through writeOrReport, as a failed write is.
        if (Adodc1->changeRow(QVariant::fromValue<qlonglong>(m_loadedEntry.value_or(0)), *values) == 0)
            throw data::DbError(QStringLiteral("The entry is no longer in the register."));
    };
    if (writeOrReport(QStringLiteral("The entry could not be changed."), change, SkipGridRowChange))
        Command5_Click();
}

// Rewrites the opening entry and resets the account's opening balance from its OpeningBalance
// value. First it shows the account number, "= True", the account number again, the mark's text,
// and one box for each register row of the account.
void CheckingDepositWithdraw::Command8_Click(const data::ColumnValues &openingEntry)
{
    const QString accountNo = m_account.accountNo;
    auto say = [](const QString &text) { plat().messageBox(text, platform::Buttons::Ok, platform::Icon::None); };
    say(accountNo);
    say(QStringLiteral("= True"));
    say(accountNo);
    say(openingMarkText());
    // One box for each row the reset rewrites, shown before the write so that no box waits while the file is held.
    const qint64 rows = data::db()
                            .scalar(QStringLiteral("SELECT COUNT(*) FROM BankDepostWithDraw WHERE AccountNo = ?"),
                                    {accountNo})
                            .toLongLong();
    for (qint64 i = 0; i < rows; ++i)
        say(QStringLiteral("=Account no"));

    Money opening;
    // Takes the OpeningBalance the change carries; entryValues always adds it for an opening
    // entry.
    for (const auto &[column, value] : openingEntry)
        if (column == QLatin1String("OpeningBalance"))
            opening = value.value<Money>();
    const QVariant key = QVariant::fromValue<qlonglong>(m_loadedEntry.value_or(0));
    const auto change = [&] {
        // The row change and the balance reset are committed together, and only when both succeed.
        data::Transaction unit(data::db(), QStringLiteral("opening balance change"));
        if (Adodc1->changeRow(key, openingEntry) == 0)
            throw data::DbError(QStringLiteral("The entry is no longer in the register."));
        resetOpeningBalance(accountNo, opening);
        unit.commit();
    };
    // After a failed write, this takes the pending skip and shows the stored entry again. An error
    // while reloading is ignored.
    const auto showStored = [&] {
        SkipGridRowChange.absorb();
        try {
            Adodc1->reloadRow(key); // the grid shows the entry as it is stored again
        } catch (const data::DbError &) {
        }
    };
    if (writeOrReport(QStringLiteral("The opening entry could not be changed; no row of the account was changed."),
                      change, showStored))
        Form_Activate(); // the fields keep the changed entry
}

void CheckingDepositWithdraw::Command3_Click()
{
    if (refused(nothingLoaded(loadedEntryText(),
                              QStringLiteral("You must select an entry from the list before deleting it."))))
        return;
    // The key is present, since nothingLoaded refused otherwise.
    deleteRecordPrompt(Adodc1, SkipGridRowChange, m_loadedEntry.value_or(0));
    // Fields are cleared whether or not the delete was confirmed.
    Command5_Click();
}

// ---- List and search --------------------------------------------------------------------------------------------

void CheckingDepositWithdraw::applyLayout(const QVector<int> &widths)
{
    platform::GridLayout layout;
    // One grid column per width, in list order; the money positions get the currency cell format.
    for (int w : widths)
        layout.append(platform::GridColumn{w, {}});
    for (int p : moneyPositions())
        layout[p].format = platform::moneyCellFormat();
    DataGrid1->applyLayout(layout);
}

void CheckingDepositWithdraw::Command4_Click()
{
    // The full register, with its parameters, then the full-list widths.
    const Statement s = fullRegisterList();
    Adodc1->setRecordSource(s.sql, s.params);
    Adodc1->refresh();
    applyLayout(fullListWidths());
}

void CheckingDepositWithdraw::Combo2_Click()
{
    const QString category = Combo2->currentText();
    // "All Categories" shows the whole register and hides the search frame.
    if (category == QLatin1String("All Categories")) {
        Command4_Click();
        Frame2->setVisible(false);
        return;
    }
    // A category listed at once needs no value: the list is shown and the search inputs are reset.
    if (const auto list = immediateList(category)) {
        Adodc1->setRecordSource(list->sql, list->params);
        Adodc1->refresh();
        Frame2->setVisible(false);
        Combo2->setEditText(QString());
        Text9->clear();
        Text10->clear();
    } else if (const auto c = searchCategory(category)) {
        Frame2->setTitle(c->frameCaption);
        Frame2->setVisible(true);
        Combo3->setVisible(!c->dates);
        Text9->setVisible(c->dates);
        Text10->setVisible(c->dates);
        using Values = SearchCategory::Values;
        if (c->values != Values::None) {
            QString sql;
            // Account numbers come in TrackingID order. Types and banks are grouped and ordered by
            // their first TrackingID, so each appears once, in the order first entered.
            if (c->values == Values::AccountNumbers)
                sql = QStringLiteral("SELECT AccountNo FROM BankInformation ORDER BY TrackingID");
            else if (c->values == Values::AccountTypes)
                sql = QStringLiteral("SELECT AccountType FROM BankInformation GROUP BY AccountType "
                                     "ORDER BY MIN(TrackingID)");
            else
                sql = QStringLiteral("SELECT Bank FROM BankInformation GROUP BY Bank ORDER BY MIN(TrackingID)");
            Combo3->clear();
            data::Recordset rs;
            rs.open(sql);
            for (; !rs.eof(); rs.moveNext())
                if (!rs.isNull(rs.fieldNames().first()))
                    Combo3->addItem(rs.text(rs.fieldNames().first()));
        }
    }
    // Every branch but "All Categories" ends with the search widths and no Combo3 value chosen.
    applyLayout(searchWidths());
    Combo3->setCurrentIndex(-1);
    Combo3->setEditText(QString());
}

void CheckingDepositWithdraw::Combo3_Click()
{
    // Choosing a value runs the search at once.
    Command6_Click();
}

void CheckingDepositWithdraw::Command6_Click()
{
    const QString category = Combo2->currentText();
    QDate start, end;
    // Only a date category checks both boxes, refusing on a result from -4 to -1 with focus on the
    // box. The other categories pass null dates.
    if (const auto c = searchCategory(category); c && c->dates) {
        for (QLineEdit *box : {Text9, Text10}) {
            const int check = shell::CheckDateText(box->text(), Check1->isChecked());
            if (check >= -4 && check <= -1) {
                return refuse({DateRefusal, QString(), box->objectName()});
            }
        }
        // The checks above let these parses through.
        start = *platform::parseDate(Text9->text());
        end = *platform::parseDate(Text10->text());
    }
    // When no statement is made for the category, the grid keeps its list, but the search inputs
    // are still reset.
    if (const auto s = searchStatement(category, Combo3->currentText(), start, end)) {
        Adodc1->setRecordSource(s->sql, s->params);
        Adodc1->refresh();
    }
    applyLayout(searchWidths());
    Frame2->setVisible(false);
    Combo2->setEditText(QString());
    Combo3->setEditText(QString());
    Text9->clear();
    Text10->clear();
}

// Cancels the search inputs only; the grid keeps its current list and layout.
void CheckingDepositWithdraw::Command7_Click()
{
    Text9->clear();
    Text10->clear();
    Combo3->setEditText(QString());
    Frame2->setVisible(false);
}

} // namespace banking
