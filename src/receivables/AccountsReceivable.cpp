/*
 * Builds and runs the receivables screen. A static control table, built once, lays out every
 * widget and ties the entry fields to the list's columns. The constructor builds the controls from
 * that table and binds them, then connects the pictures, hidden buttons, combos and menu actions
 * to the handlers. Form_Load points the data control at the database and refreshes the overdue
 * states, then runs Form_Activate, which fills the lists, loads the grid and clears the entry. A
 * row change in the grid loads that row into the entry frame through the same table, and records
 * which entry is loaded and whether it is overdue.
 */
#include "AccountsReceivable.h"

#include "OverdueCharges.h"
#include "ReceivableStore.h"
#include "platform/BoundControls.h"
#include "platform/Controls.h"
#include "platform/Formats.h"
#include "setup/LookupLists.h"
#include "shell/GoToMenu.h"
#include "shell/SharedRoutines.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

namespace receivables {

using data::Money;
using platform::ControlKind;
using platform::Rule;

namespace {

// Kept out of Combo3's payment methods by fillLists.
const QString HoldPayment = QStringLiteral("Hold Payment");

using platform::ControlSpec;

// A field of the entry frame: its caption label above the box.
void fieldAbove(platform::FormTable &t, ControlKind kind, const QString &box, const QString &labelName,
                const QString &caption, const QString &column, int left, int top, int width, Rule rules = Rule::None,
                const QString &refusal = QString())
{
    // The caption sits 240 high at the given top and the box starts right under it, so for top 240
    // the label spans 240 to 480 and the box 480 to 795.
    t.label(labelName, QStringLiteral("Frame4"), left, top, width, 240, caption);
    ControlSpec &c = t.control(kind, box, QStringLiteral("Frame4"), left, top + 240, width, 315);
    // Links the box to its caption label and binds it to a list column, which lets
    // loadRowIntoFields fill it from the current row.
    c.label = labelName;
    c.column = column;
    c.rules = rules;
    c.refusal = refusal;
}

platform::FormSpec buildTable()
{
    platform::FormTable t;
    const QString f4 = QStringLiteral("Frame4"), f1 = QStringLiteral("Frame1");

    // Top rows: the pictures, the search category and the search panel.
    t.picture(QStringLiteral("Image10"), QString(), 120, 120, 2500, 375, QStringLiteral("Post Rent For All Tenants"));
    t.picture(QStringLiteral("Image11"), QString(), 2700, 120, 2500, 375, QStringLiteral("Post Rent For One Tenant"));
    t.picture(QStringLiteral("Image7"), QString(), 5280, 120, 2000, 375, QStringLiteral("Make Bank Deposit"));
    t.picture(QStringLiteral("Image1"), QString(), 120, 720, 1000, 375, QStringLiteral("Add"));
    t.picture(QStringLiteral("Image2"), QString(), 1200, 720, 1000, 375, QStringLiteral("Change"));
    t.picture(QStringLiteral("Image3"), QString(), 2280, 720, 1000, 375, QStringLiteral("Delete"));
    t.label(QStringLiteral("Label6"), QString(), 3480, 780, 700, 285, QStringLiteral(" Search"));
    // The rules combine as flags; the refusal text is what the user sees when a search category is
    // not chosen from the list.
    ControlSpec &c6 = t.control(ControlKind::ComboBox, QStringLiteral("Combo6"), QString(), 4200, 750, 2400, 315);
    c6.items = searchCategories();
    c6.rules = Rule::SelectOnly | Rule::Sorted;
    c6.refusal = QStringLiteral("You must select a search category.");
    t.frame(f1, QString(), 6780, 540, 8220, 900, QString(), false);
    t.control(ControlKind::ComboBox, QStringLiteral("Combo7"), f1, 240, 360, 3600, 315).rules = Rule::Sorted;
    // Text5 shares Combo7's place; Text5 and Text6 start hidden, like the buttons the header calls
    // never shown, which also pass a trailing false.
    t.control(ControlKind::TextBox, QStringLiteral("Text5"), f1, 240, 360, 1500, 315, QString(), false).rules =
        Rule::TodayOnDoubleClick;
    t.control(ControlKind::TextBox, QStringLiteral("Text6"), f1, 1860, 360, 1500, 315, QString(), false).rules =
        Rule::TodayOnDoubleClick;
    t.picture(QStringLiteral("Image4"), f1, 4080, 330, 1200, 375, QStringLiteral("Search"));
    t.picture(QStringLiteral("Image5"), f1, 5400, 330, 1200, 375, QStringLiteral("Cancel"));

    // The list.
    t.control(ControlKind::DataControl, QStringLiteral("Adodc1"), QString(), 120, 7110, 3600, 330);
    // The grid shows the rows of Adodc1, which sits just under it (the grid ends at 1560 + 5535 =
    // 7095).
    t.control(ControlKind::DataGrid, QStringLiteral("DataGrid1"), QString(), 120, 1560, 14880, 5535).dataSource =
        QStringLiteral("Adodc1");

    // Category row.
    t.label(QStringLiteral("Label24"), QString(), 120, 7560, 2700, 285, QStringLiteral("Select Receivable Category"));
    ControlSpec &c10 = t.control(ControlKind::ComboBox, QStringLiteral("Combo10"), QString(), 2880, 7530, 1800, 315);
    c10.items = {QStringLiteral("Tenant"), QStringLiteral("Vendor"), QStringLiteral("Other")};
    c10.rules = Rule::SelectOnly;
    c10.refusal = QStringLiteral("You must select a tenant or vendor.");
    // Bound to PayeeCategory. The constructor makes Combo2 select-only unless this combo reads
    // "Other".
    c10.column = QStringLiteral("PayeeCategory");
    // Left without a caption; setOverdue writes "PAYMENT OVERDUE" into it or empties it.
    t.label(QStringLiteral("Label23"), QString(), 4860, 7560, 3000, 285, QString());
    t.label(QStringLiteral("Label14"), QString(), 8700, 7560, 2300, 285, QStringLiteral("Receivable Tracking ID"),
            false);
    // Left without a caption; setLoadedEntry writes the loaded entry's key into it.
    t.label(QStringLiteral("Label15"), QString(), 11040, 7560, 1200, 285, QString(), false);

    // Entry frame: two rows of fields.
    t.frame(f4, QString(), 120, 7920, 14880, 2040, QString(), false);
    int x = 120;
    // Returns the current left edge, then moves it past the field plus a 60 gap. The first row
    // gives 120, 2680, 4940, 6600, 8260, 9820, 10980 and 12840, so the last combo ends at 14640,
    // inside Frame4's 14880.
    auto next = [&x](int width) {
        const int at = x;
        x += width + 60;
        return at;
    };
    // Each call makes exactly one next() call and passes that same width again, so the edges
    // follow the order of the statements.
    fieldAbove(t, ControlKind::ComboBox, QStringLiteral("Combo2"), QStringLiteral("Label2"),
               QStringLiteral("Tenant/Payee"), QStringLiteral("Tenant"), next(2500), 240, 2500, Rule::Sorted);
    fieldAbove(t, ControlKind::ComboBox, QStringLiteral("Combo1"), QStringLiteral("Label5"), QStringLiteral("Unit"),
               QStringLiteral("Unit"), next(2200), 240, 2200, Rule::Sorted | Rule::SelectOnly,
               QStringLiteral("You must select a unit."));
    fieldAbove(t, ControlKind::TextBox, QStringLiteral("txtAmount"), QStringLiteral("Label30"),
               QStringLiteral("Amount Charged"), QStringLiteral("Amount"), next(1600), 240, 1600, Rule::Money);
    fieldAbove(t, ControlKind::TextBox, QStringLiteral("Text4"), QStringLiteral("Label31"),
               QStringLiteral("Prorated Amount"), QStringLiteral("ProRatedAmount"), next(1600), 240, 1600,
               Rule::ReadOnly);
    fieldAbove(t, ControlKind::TextBox, QStringLiteral("Text1"), QStringLiteral("Label32"),
               QStringLiteral("Amount Paid"), QStringLiteral("Paid"), next(1500), 240, 1500, Rule::Money);
    fieldAbove(t, ControlKind::TextBox, QStringLiteral("Text2"), QStringLiteral("Label33"), QStringLiteral(" LateFee"),
               QStringLiteral("LateFee"), next(1100), 240, 1100, Rule::ReadOnly);
    fieldAbove(t, ControlKind::ComboBox, QStringLiteral("Combo5"), QStringLiteral("Label34"),
               QStringLiteral("Charge Type"), QStringLiteral("ChargeType"), next(1800), 240, 1800,
               Rule::Sorted | Rule::SelectOnly, QStringLiteral("You must select a charge type."));
    fieldAbove(t, ControlKind::ComboBox, QStringLiteral("Combo3"), QStringLiteral("Label35"),
               QStringLiteral("Payment Method"), QStringLiteral("PaymentMethod"), next(1800), 240, 1800,
               Rule::Sorted | Rule::SelectOnly, QStringLiteral("You must select a payment method."));
    // Starts the second row over at the left. This gives Combo4 at 120, Text7 at 2880 and Text10
    // at 4240, ending at 5540, just before the Remarks label at 5640.
    x = 120;
    fieldAbove(t, ControlKind::ComboBox, QStringLiteral("Combo4"), QStringLiteral("Label36"),
               QStringLiteral("Check/Money/Credit Card No"), QStringLiteral("PayNo"), next(2700), 960, 2700);
    fieldAbove(t, ControlKind::TextBox, QStringLiteral("Text7"), QStringLiteral("Label37"), QStringLiteral("Due Date"),
               QStringLiteral("DueDate"), next(1300), 960, 1300, Rule::TodayOnDoubleClick);
    fieldAbove(t, ControlKind::TextBox, QStringLiteral("Text10"), QStringLiteral("Label38"),
               QStringLiteral("Payment Date"), QStringLiteral("EntryDate"), next(1300), 960, 1300,
               Rule::TodayOnDoubleClick);
    t.label(QStringLiteral("Label39"), f4, 5640, 1230, 900, 285, QStringLiteral(" Remarks"));
    // Bound to ChargeDescription and labelled by Label39, as fieldAbove does for the other fields.
    ControlSpec &remarks = t.control(ControlKind::TextArea, QStringLiteral("Text3"), f4, 6560, 1200, 3000, 720);
    remarks.label = QStringLiteral("Label39");
    remarks.column = QStringLiteral("ChargeDescription");
    t.control(ControlKind::CheckBox, QStringLiteral("Check2"), f4, 9700, 1200, 2400, 285,
              QStringLiteral("Payment deposited"))
        .column = QStringLiteral("Deposited");
    t.label(QStringLiteral("Label17"), f4, 9700, 1560, 1900, 285, QStringLiteral("Deposit Grouping ID"));
    // A caption-less label bound to ReceivableDepositGroupID; emptyEntryFields clears it along
    // with Label22.
    t.label(QStringLiteral("Label25"), f4, 11620, 1560, 600, 285, QString()).column =
        QStringLiteral("ReceivableDepositGroupID");
    t.label(QStringLiteral("Label21"), f4, 12200, 1230, 1900, 285, QStringLiteral("Deposit Tracking ID"));
    t.label(QStringLiteral("Label22"), f4, 14100, 1230, 600, 285, QString()).column = QStringLiteral("ReceivableID");
    t.picture(QStringLiteral("Image6"), f4, 12900, 1560, 1500, 375, QStringLiteral("Clear Fields"));

    // Panels shown in place; their contents come with the operations they serve.
    const QString f5 = QStringLiteral("Frame5"), f3 = QStringLiteral("Frame3");
    // Covers the grid from 4860 down, leaving the rows above it in view for picking payments, as
    // its caption says.
    t.frame(f5, QString(), 120, 4860, 14880, 2220,
            QStringLiteral("Select the payment/s you want to deposit from above"), false);
    t.label(QStringLiteral("Label40"), f5, 240, 390, 1900, 285, QStringLiteral("Select Bank Account"));
    t.control(ControlKind::ComboBox, QStringLiteral("Combo9"), f5, 2160, 360, 4800, 315);
    t.control(ControlKind::ListBox, QStringLiteral("List1"), f5, 240, 780, 8400, 1320);
    t.control(ControlKind::TextArea, QStringLiteral("Text9"), f5, 8760, 360, 3960, 1740).rules = Rule::ReadOnly;
    t.picture(QStringLiteral("Image8"), f5, 12900, 360, 1800, 375, QStringLiteral("Make Deposit"));
    t.picture(QStringLiteral("Image9"), f5, 12900, 840, 1800, 375, QStringLiteral("Cancel"));
    // Covers the grid's upper part, starting at the grid's own top of 1560.
    t.frame(f3, QString(), 120, 1560, 7200, 2940, QStringLiteral("Post Rent For All Tenants"), false);
    t.control(ControlKind::TextArea, QStringLiteral("Text11"), f3, 240, 360, 6720, 900).rules = Rule::ReadOnly;
    t.label(QStringLiteral("Label10"), f3, 240, 1410, 1400, 285, QStringLiteral("Select Tenant "));
    t.control(ControlKind::ComboBox, QStringLiteral("Combo8"), f3, 1680, 1380, 4200, 315);
    t.picture(QStringLiteral("Image12"), f3, 240, 1860, 2000, 375, QStringLiteral("Post All Tenants"));
    t.picture(QStringLiteral("Image13"), f3, 2400, 1860, 1200, 375, QStringLiteral("Cancel"));
    t.label(QStringLiteral("Label12"), f3, 240, 2430, 3000, 285, QStringLiteral("Posting Rent for All Tenants"),
            false);
    t.control(ControlKind::ProgressBar, QStringLiteral("ProgressBar1"), f3, 3360, 2430, 3600, 285, QString(), false);
    t.frame(QStringLiteral("Frame2"), QString(), 7800, 7500, 6000, 400,
            QStringLiteral("Check for four digit year date check. Uncheck for two digit year date check"), false);
    t.control(ControlKind::CheckBox, QStringLiteral("Check1"), QStringLiteral("Frame2"), 120, 120, 1200, 240,
              QStringLiteral("Check1"));
    t.label(QStringLiteral("Label19"), QString(), 120, 10000, 1800, 285, QStringLiteral("Tenant report name"), false);
    t.control(ControlKind::TextBox, QStringLiteral("Text8"), QString(), 2000, 10000, 3000, 315, QString(), false)
        .column = QStringLiteral("TenantReportName");

    // The buttons behind the pictures.
    const QList<QPair<QString, QString>> buttons = {
        {QStringLiteral("Command1"), QStringLiteral("View Accounts Receivables")},
        {QStringLiteral("Command2"), QStringLiteral("Clear All Data")},
        {QStringLiteral("Command3"), QStringLiteral("Add")},
        {QStringLiteral("Command4"), QStringLiteral("Change")},
        {QStringLiteral("Command5"), QStringLiteral("Delete")},
        {QStringLiteral("Command6"), QStringLiteral("Search")},
        {QStringLiteral("Command7"), QStringLiteral("Cancel")},
        {QStringLiteral("Command8"), QStringLiteral("Post All Tenants")},
        {QStringLiteral("Command9"), QStringLiteral("Post all Cancel")},
        {QStringLiteral("Command10"), QStringLiteral("Clear frame4 nd fields")},
        {QStringLiteral("Command13"), QStringLiteral("Cancel")},
        {QStringLiteral("Command14"), QStringLiteral("Make Deposit")},
    };
    // Two rows of six under the entry frame, each wide enough for its caption, within the window's width.
    for (int i = 0; i < buttons.size(); ++i)
        t.control(ControlKind::CommandButton, buttons[i].first, QString(), 120 + (i % 6) * 2430, 10000 + (i / 6) * 400,
                  2400, 360, buttons[i].second, false);
    // The control table is just the accumulated rows.
    return t.rows;
}

} // namespace

// The 29 columns, in the order viewLayout's widths and money indices refer to: Amount is 8,
// ProRatedAmount 9, Paid 10, LateFee 12 and Outstanding 13.
const QString AccountsReceivable::ViewSource = QStringLiteral(
    "SELECT Tenant, AccountNumber, Unit, EntryDate ,LeaseDate, DueDate,ProrateDate, ChargeType, Amount, "
    "ProRatedAmount, Paid, OverDue, LateFee,Outstanding, PaymentMethod, PayNo, ChargeDescription, "
    "TenantReportName,TerminationDate, TerminationType, Period, GracePeriod, "
    "LateFeeAmount,ReceivableTrackingID,Deposited,ReceivableDepositGroupID,ReceivableID,DueDateYear,PayeeCategory "
    "FROM AccountsReceivable ORDER By Tenant,DueDate");

platform::GridLayout AccountsReceivable::viewLayout()
{
    // One width per ViewSource column, 29 in all. A zero is given to AccountNumber,
    // ChargeDescription, TenantReportName, and to Period and every column after it.
    static const QVector<int> widths = {1500, 0,    1500, 1000, 1000, 1000, 1000, 1300, 1000, 1300,
                                        900,  800,  800,  1000, 1300, 900,  0,    0,    1500, 1500,
                                        0,    0,    0,    0,    0,    0,    0,    0,    0};
    platform::GridLayout layout;
    for (int w : widths)
        layout << platform::GridColumn{w, {}};
    // Indices into ViewSource's column order; the five money columns get the money cell format.
    for (int money : {8, 9, 10, 12, 13})
        layout[money].format = platform::moneyCellFormat();
    return layout;
}

platform::GridLayout AccountsReceivable::searchLayout()
{
    platform::GridLayout layout = viewLayout();
    // Search lists end before PayeeCategory, so they use 28 columns.
    layout.removeLast(); // no PayeeCategory
    // Indices 18 and 19 are TerminationDate and TerminationType.
    layout[18].width = 0;
    layout[19].width = 0;
    return layout;
}

const platform::FormSpec &AccountsReceivable::controlTable()
{
    // Built on first use and shared by every instance. The C++ static-local rule initialises it
    // once, even when the first calls race.
    static const platform::FormSpec table = buildTable();
    return table;
}

AccountsReceivable::AccountsReceivable(QWidget *parent)
    : shell::Screen(QStringLiteral("AccountsReceivable"),
                    QStringLiteral("Domira Property Management - Accounts Receivable - Debit Entry"), parent)
{
    // Must come before bindControls, which looks up the Post menu and its actions that the Go To
    // menu adds.
    shell::installGoToMenu(this);
    // The controls are created from the table before bindControls looks them up by name, and
    // connectHandlers needs the bound pointers.
    buildControls(controlTable(), 15120, 10080);
    bindControls();
    // Check1 is the four-digit-year check inside Frame2.
    Check1->setChecked(true);
    Label23->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    // Text4 and Text2 are the read-only Prorated Amount and LateFee boxes; the grey marks them as
    // not editable.
    for (QLineEdit *grey : {Text4, Text2})
        grey->setStyleSheet(QStringLiteral("background-color: #d4d0c8;"));
    Text11->setPlainText(
        QStringLiteral("You can post rent for all tenants if there are no tenant postings for the current month.\n"));
    Text9->setPlainText(QStringLiteral(
        "If you selected a payment to deposit and want to remove it, just double click on the one you want to "
        "remove.  REMEMBER: to add, change, or delete a Bank deposit entry, you must go to the ''Bank "
        "Deposit/Withdraw'' screen."));
    for (QPlainTextEdit *note : {Text11, Text9})
        note->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Combo4 has no SelectOnly rule, so a check or card number can be typed as well as Cash or No
    // Payment. Index -1 and the empty edit text leave it blank.
    Combo4->addItems({QStringLiteral("Cash"), QStringLiteral("No Payment")});
    Combo4->setCurrentIndex(-1);
    Combo4->setEditText(QString());
    // The payee is typed under "Other"; under the other categories it must be chosen.
    platform::makeSelectOnlyWhile(Combo2, QStringLiteral("You must select a tenant."),
                                  [this] { return Combo10->currentText() != QLatin1String("Other"); });
    connectHandlers();
}

void AccountsReceivable::bindControls()
{
    DOMIRA_BIND_CONTROLS(DOMIRA_RECEIVABLES_SCREEN_CONTROLS)
    // The menus come with the Go To bar; they stay hidden, as the top row's pictures run the same operations.
    Post = findChild<QMenu *>(QStringLiteral("Post"));
    All = findChild<QAction *>(QStringLiteral("All"));
    One = findChild<QAction *>(QStringLiteral("One"));
    GroupDeposit = findChild<QAction *>(QStringLiteral("GroupDeposit"));
    Space = findChild<QAction *>(QStringLiteral("Space"));
    Space2 = findChild<QAction *>(QStringLiteral("Space2"));
}

void AccountsReceivable::connectHandlers()
{
    // Each picture runs the same handler as its hidden button, and Image6 "Clear Fields" runs
    // Command2_Click.
    connectClicks<AccountsReceivable>({
        {Image1, &AccountsReceivable::Command3_Click},    {Image2, &AccountsReceivable::Command4_Click},
        {Image3, &AccountsReceivable::Command5_Click},    {Image4, &AccountsReceivable::Command6_Click},
        {Image5, &AccountsReceivable::Command7_Click},    {Image6, &AccountsReceivable::Command2_Click},
        {Command1, &AccountsReceivable::Command1_Click},  {Command2, &AccountsReceivable::Command2_Click},
        {Command3, &AccountsReceivable::Command3_Click},  {Command4, &AccountsReceivable::Command4_Click},
        {Command5, &AccountsReceivable::Command5_Click},  {Command6, &AccountsReceivable::Command6_Click},
        {Command7, &AccountsReceivable::Command7_Click},  {Command10, &AccountsReceivable::Command10_Click},
        {Image10, &AccountsReceivable::All_Click},        {Image11, &AccountsReceivable::One_Click},
        {Image7, &AccountsReceivable::GroupDeposit_Click}, {Image12, &AccountsReceivable::Command8_Click},
        {Image13, &AccountsReceivable::Command9_Click},   {Image8, &AccountsReceivable::Command14_Click},
        {Image9, &AccountsReceivable::Command13_Click},   {Command8, &AccountsReceivable::Command8_Click},
        {Command9, &AccountsReceivable::Command9_Click},  {Command13, &AccountsReceivable::Command13_Click},
        {Command14, &AccountsReceivable::Command14_Click},
    });
    // QComboBox::activated fires only on a user's choice, so the setEditText and setItems calls
    // elsewhere do not run these handlers.
    connect(Combo10, &QComboBox::activated, this, guard(&AccountsReceivable::Combo10_Click));
    connect(Combo2, &QComboBox::activated, this, guard(&AccountsReceivable::Combo2_Click));
    connect(Combo3, &QComboBox::activated, this, guard(&AccountsReceivable::Combo3_Click));
    connect(Combo5, &QComboBox::activated, this, guard(&AccountsReceivable::Combo5_Click));
    connect(Combo6, &QComboBox::activated, this, guard(&AccountsReceivable::Combo6_Click));
    connect(Combo7, &QComboBox::activated, this, guard(&AccountsReceivable::Combo7_Click));
    using Handler = void (AccountsReceivable::*)();
    const QList<std::pair<QAction *, Handler>> menus = {
        {All, &AccountsReceivable::All_Click},
        {One, &AccountsReceivable::One_Click},
        {GroupDeposit, &AccountsReceivable::GroupDeposit_Click},
    };
    // Menu actions that were not found stay unconnected; the pictures still run the same handlers.
    for (const auto &[action, handler] : menus)
        if (action)
            connect(action, &QAction::triggered, this, guard(handler));
    connect(Combo8, &QComboBox::activated, this, guard(&AccountsReceivable::Combo8_Click));
    connect(Combo9, &QComboBox::activated, this, guard(&AccountsReceivable::Combo9_Click));
    connect(List1, &QListWidget::itemDoubleClicked, this, guard(&AccountsReceivable::List1_DblClick));
    // A move to another row of the data control, whether made in the grid or made by code, goes
    // through DataGrid1_RowColChange.
    connect(Adodc1, &platform::DataControl::rowChanged, this, guard(&AccountsReceivable::DataGrid1_RowColChange));
}

// ---- Load, activation, list ----

void AccountsReceivable::Form_Load()
{
    // The connection must be set before Command1_Click refreshes the data control.
    Adodc1->setConnection(&data::db());
    // Runs before the list loads, so the OverDue column it shows is current. If it fails, the
    // message is reported and loading goes on.
    writeOrReport(QStringLiteral("The overdue state of the receivable entries could not be brought up to date; the "
                                 "entries are shown as they were stored."),
                  [] { RefreshOverdueCharges(); });
    Form_Activate();
}

void AccountsReceivable::fillLists()
{
    QStringList methods = setup::readLookupList(setup::LookupList::PaymentMethod);
    // removeAll drops every copy, so Hold Payment is never offered as a method.
    methods.removeAll(HoldPayment);
    platform::setItems(Combo3, methods, {}, platform::ListText::Empty);
    platform::setItems(Combo5, setup::readLookupList(setup::LookupList::ChargeType), {}, platform::ListText::Empty);
    platform::setItems(Combo1, occupiedUnitAddresses(), {}, platform::ListText::Empty);
}

void AccountsReceivable::Form_Activate()
{
    // Each step goes on when the one before it fails, as the list and the fields do not depend on each other.
    guard(&AccountsReceivable::fillLists)();
    guard(&AccountsReceivable::Command1_Click)();
    // Called outside guard; it resets the busy pointer even when a step above failed.
    platform::plat().setBusy(false);
    // Coming after the list loads, these leave the frame hidden and empty whatever that load put
    // in it.
    Frame4->hide();
    Command2_Click();
}

void AccountsReceivable::Command1_Click()
{
    // The view source and its layout are set together, replacing whatever search source and layout
    // were in place; then the list is requeried.
    Adodc1->setRecordSource(ViewSource);
    DataGrid1->applyLayout(viewLayout());
    Adodc1->refresh();
}

void AccountsReceivable::emptyEntryFields(bool withPaymentDate)
{
    Check2->setChecked(false);
    for (QLineEdit *e : {Text1, Text2, Text4, Text7, Text8, txtAmount})
        e->clear();
    // Command2_Click passes false, so a typed payment date survives Clear All Data.
    if (withPaymentDate)
        Text10->clear();
    Text3->clear();
    for (QComboBox *c : {Combo4, Combo1, Combo2, Combo3, Combo5})
        c->setEditText(QString());
    for (QLabel *l : {Label25, Label22})
        l->clear();
    // With no key loaded, the fields stand for a new entry.
    setLoadedEntry(std::nullopt);
}

void AccountsReceivable::Command2_Click()
{
    emptyEntryFields(false);
    // emptyEntryFields leaves the category alone; clearing everything also empties it and the
    // overdue mark.
    Combo10->setEditText(QString());
    setOverdue(false);
}

void AccountsReceivable::Command10_Click()
{
    Command2_Click();
    Combo10->setEditText(QString());
    // The same as Clear All Data, but it also closes the entry frame.
    Frame4->hide();
}

void AccountsReceivable::setLoadedEntry(std::optional<qint64> key)
{
    m_loadedEntry = key;
    // For example, key 57 shows "57"; none shows an empty label.
    Label15->setText(key ? QString::number(*key) : QString());
}

void AccountsReceivable::setOverdue(bool overdue)
{
    m_overdue = overdue;
    Label23->setText(overdue ? QStringLiteral("PAYMENT OVERDUE") : QString());
}

void AccountsReceivable::loadRowIntoFields()
{
    // Fills every control bound in the table from the data control's current row.
    platform::loadBound(controlTable(), controls(), platform::currentRowOf(Adodc1));
    // A column missing from the current source gives a null value, and so no key or a blank text
    // rather than a lookup error.
    auto value = [this](const QString &column) {
        return Adodc1->hasField(column) ? Adodc1->value(column) : QVariant();
    };
    const QVariant key = value(QStringLiteral("ReceivableTrackingID"));
    // A null ReceivableTrackingID counts as no loaded entry, so the fields act as a new one.
    setLoadedEntry(key.isNull() ? std::nullopt : std::optional<qint64>(key.toLongLong()));
    // The text must equal "Overdue" exactly, case included; "overdue" or an empty value clears the
    // mark.
    setOverdue(platform::boundText(value(QStringLiteral("OverDue"))) == QLatin1String("Overdue"));
}

void AccountsReceivable::DataGrid1_RowColChange()
{
    // When absorb() reports the skip that Add or Delete set, the row change their write causes
    // leaves the entry frame as it is.
    if (skipGridRowChange.absorb())
        return;
    Frame4->show();
    // Clears fewer fields than emptyEntryFields does: Text4, Text8, Text10, Check2 and the two
    // deposit labels are not cleared here.
    for (QLineEdit *e : {Text1, Text2, Text7, txtAmount})
        e->clear();
    Text3->clear();
    for (QComboBox *c : {Combo4, Combo1, Combo2, Combo3, Combo5, Combo10})
        c->setEditText(QString());
    setLoadedEntry(std::nullopt);
    // With no current row, the frame stays open with its fields cleared and no entry loaded.
    if (!Adodc1->hasCurrentRow())
        return;
    loadRowIntoFields();
    platform::recordPositionCaption(Adodc1);
    // isVisibleTo asks whether the deposit panel is shown within this screen, so while it is open
    // each row the user moves to is offered for deposit.
    if (Frame5->isVisibleTo(this))
        offerForDeposit();
}

} // namespace receivables
