/*
 * Builds the main menu window from a control table (positions given as numbers in the table's own
 * units), adds the Options menu, binds every control and action by its objectName, then connects
 * the handlers. Who is logged on is kept as text in Label3 and mirrored in session().label3, with
 * "_" standing for nobody. LogOnGate reads that state before any menu item other than the
 * calculator runs. The wrong-password count lives in the hidden Text3 box, and the third failure
 * ends the program. Building must come before binding, and binding before connecting, because
 * every step after the first finds its widgets by name.
 */
#include "MainMenu.h"

#include "AboutWindows.h"
#include "shell/LeaseFlags.h"
#include "shell/MenuActions.h"
#include "shell/Session.h"
#include "data/DbError.h"
#include "data/Recordset.h"
#include "platform/Controls.h"
#include "platform/Formats.h"
#include "platform/Platform.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <type_traits>

namespace shell {

using namespace platform;

const QString MainMenu::WebAddress = QStringLiteral("https://www.domira-property.example.org/");

namespace {

QPointer<MainMenu> g_mainMenu;

// This marker is compared against session().label3 to tell whether anyone is logged on, so it must
// differ from every employee id text.
const QString NobodyLoggedOn = QStringLiteral("_");

// The items of the "Domira Property Management" submenu, top to bottom. Every item but the calculator first needs
// somebody logged on.
const QVector<MenuItem> &mainMenuItems()
{
    // The class name given to every row of the menu table.
    const char *m = "MainMenu";
    // A function-local static, so the table is built once and the references that connectHandlers
    // keeps to its rows stay valid for the whole run.
    static const QVector<MenuItem> items = {
        {m, "Check", "Accounts Payable", QStringLiteral("AccountsPayable"), Gate::Admin, AdminOnly},
        {m, "AcRecv", "Accounts Receivable - Debit Entry", QStringLiteral("AccountsReceivable"), Gate::Admin,
         AdminOnly},
        {m, "Assement", "Available Unit Tenant Assignment", QStringLiteral("AvailableUnitTenantAssignment"),
         Gate::Open, {}},
        {m, "Bank", "Bank Deposit/Withdrawal", QStringLiteral("CheckingDepositWithdraw"), Gate::Admin,
         QStringLiteral("Only Admin can access Bank Deposit/Withdrawal screen.")},
        {m, "BInfo", "Bank Information", QStringLiteral("BankInformation"), Gate::Admin,
         QStringLiteral("Only Admin can access Bank Information screen.")},
        {m, "Calculator", "Calculator", CalculatorDestination, Gate::Open, {}},
        {m, "Calendar", "Calendar", QStringLiteral("CalendarView"), Gate::Open, {}},
        {m, "ComInfo", "Company Information", QStringLiteral("CompanyInformation"), Gate::Admin, AdminOnly},
        {m, "Credit", "Credit Card Information", QStringLiteral("CreditInformation"), Gate::Admin,
         QStringLiteral("Only Admin can access credit card Information screen.")},
        {m, "EmpInfo", "Employee - Property Owner Information", QStringLiteral("EmployeeInformation"), Gate::Admin,
         AdminOnly},
        {m, "Forms", "Forms", QStringLiteral("FormDocuments"), Gate::Open, {}},
        {m, "Task", "Maintenance Task Management", QStringLiteral("TaskView"), Gate::Open, {}},
        {m, "Options", "Options", QStringLiteral("OptionsScreen"), Gate::Admin, AdminOnly},
        {m, "ClientInfo", "Tenant Information", QStringLiteral("TenantInformation"), Gate::Open, {}},
        {m, "Reports", "Reports", QStringLiteral("ReportScreen"), Gate::Open, {}},
        {m, "Vendors", "Vendors", QStringLiteral("VendorScreen"), Gate::Open, {}},
    };
    // The control field of each row becomes the objectName of its QAction in buildMenu, and
    // connectHandlers looks the action up again by that same name.
    return items;
}

FormSpec controlTable()
{
    using K = ControlKind;
    // Every log-on control is placed inside Frame1, so hiding the frame hides the whole panel.
    const QString f1 = QStringLiteral("Frame1");
    FormTable t;
    t.frame(f1, QString(), 2400, 1500, 4800, 1500, QStringLiteral("Log-on to Domira"));
    t.label(QStringLiteral("Label1"), f1, 120, 420, 1200, 285, QStringLiteral(" User Name"));
    // The Sorted rule keeps the list in order. fillLogOnList still asks the database to sort, so
    // that both orders agree.
    t.control(K::ComboBox, QStringLiteral("Combo1"), f1, 1380, 360, 3240, 315).rules = Rule::Sorted;
    t.label(QStringLiteral("Label2"), f1, 120, 900, 1200, 285, QStringLiteral("Password"));
    t.control(K::TextBox, QStringLiteral("Text1"), f1, 1380, 840, 2520, 315).rules = Rule::Password;
    t.picture(QStringLiteral("Image3"), f1, 4020, 840, 600, 315, QStringLiteral("\u2192"));
    t.control(K::CommandButton, QStringLiteral("Command1"), QString(), 4080, 3180, 1200, 375, QStringLiteral("Log-on"));
    // Rows given a trailing false start hidden: Label3 and Text3 hold hidden state, and Label4 is
    // shown only after a log-on succeeds.
    t.label(QStringLiteral("Label3"), QString(), 120, 120, 600, 255, NobodyLoggedOn, false);
    t.label(QStringLiteral("Label4"), QString(), 2400, 1800, 7200, 375, QString(), false);
    t.control(K::TextBox, QStringLiteral("Text3"), QString(), 120, 480, 1500, 285, QString(), false);
    t.label(QStringLiteral("Label14"), QString(), 2400, 5400, 4800, 285, MainMenu::WebAddress);
    return t.rows;
}

} // namespace

MainMenu::MainMenu(QWidget *parent)
    : Screen(QStringLiteral("MainMenu"), QStringLiteral("Domira Property Management - Main Menu"), parent)
{
    // The main menu lives as long as the program; closing it ends the program.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // instance() reads this guard, which turns null once the window is destroyed.
    g_mainMenu = this;

    // The window is built 9600 by 6300 in the same units as the table's positions.
    buildControls(controlTable(), 9600, 6300);
    buildMenu();
    bindControls();
    // The callback lets other screens refresh the log-on list, for example after an employee
    // changes.
    registerMainMenu(this, Frame1, [this] { fillLogOnList(); });

    // What is typed into the user box stays as typed: a name without an id names nobody.
    Combo1->setCompleter(nullptr);
    // This starting text is not a number, so failedAttempts reads 0 until the first wrong
    // password.
    Text3->setText(QStringLiteral("Passwor attempts"));
    Text1->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    // With auto-default off, Enter in the password box does not press the button. Typed keys on
    // the button itself are handled in eventFilter.
    Command1->setAutoDefault(false);
    Label14->setStyleSheet(QStringLiteral("color: blue; font-weight: bold; text-decoration: underline"));
    Label14->setCursor(Qt::PointingHandCursor);
    setTabOrder(Combo1, Text1);
    setTabOrder(Text1, Command1);
    connectHandlers();
    Combo1->setFocus();
}

MainMenu::~MainMenu() = default;

MainMenu *MainMenu::instance()
{
    return g_mainMenu.data();
}

void MainMenu::buildMenu()
{
    // decltype(item) is the parameter's own pointer type, so only QMenu pointers also have their
    // menu action named. That lets the action that opens a submenu be found by the same name.
    const auto named = [](auto *item, const QString &name) {
        item->setObjectName(name);
        if constexpr (std::is_same_v<decltype(item), QMenu *>)
            item->menuAction()->setObjectName(name);
        return item;
    };
    QMenu *opts = named(menuBar()->addMenu(QStringLiteral("Options")), QStringLiteral("Opts"));
    QMenu *vemo = named(opts->addMenu(QStringLiteral("Domira Property Management")), QStringLiteral("Vemo"));
    for (const MenuItem &item : mainMenuItems())
        named(vemo->addAction(QString::fromLatin1(item.caption)), QString::fromLatin1(item.control));
    QMenu *help = named(opts->addMenu(QStringLiteral("Help")), QStringLiteral("Help"));
    named(help->addAction(QStringLiteral("About Domira Property Management")), QStringLiteral("About"));
    named(help->addAction(QStringLiteral("License Agreement")), QStringLiteral("LicenseAgreement"));
    named(help->addAction(QStringLiteral("Domira Property Management Help")), QStringLiteral("Manual"));
    named(opts->addAction(QStringLiteral("Log-on as Different User")), QStringLiteral("Logon"));
}

void MainMenu::bindControls()
{
    // Each pointer is filled by findChild on its objectName. A name that differs from the one
    // given in buildControls or buildMenu leaves that pointer nullptr.
    DOMIRA_BIND_CONTROLS(DOMIRA_MAIN_MENU_CONTROLS)
#define DOMIRA_BIND_MENU(Type, name) name = findChild<Type *>(QStringLiteral(#name));
    DOMIRA_MAIN_MENU_MENUS(DOMIRA_BIND_MENU)
#undef DOMIRA_BIND_MENU
}

void MainMenu::connectHandlers()
{
    connectClicks<MainMenu>({{Command1, &MainMenu::Command1_Click}, {Image3, &MainMenu::Image3_Click}});
    connect(Combo1, &QComboBox::activated, this, guard(&MainMenu::Combo1_Click));
    // A typed key on the Log-on button and a click on the web link come through eventFilter.
    Command1->installEventFilter(this);
    Label14->installEventFilter(this);

    for (const MenuItem &item : mainMenuItems()) {
        QAction *action = Vemo->findChild<QAction *>(QString::fromLatin1(item.control));
        // Capturing item by reference is valid because it refers into the static table of
        // mainMenuItems.
        connect(action, &QAction::triggered, this, guard([this, &item] {
            // The calculator skips LogOnGate, so it can be opened before anyone logs on.
            if (item.destination == CalculatorDestination) {
                Calculator_Click();
                return;
            }
            if (!LogOnGate())
                return;
            // Any Admin gate and its refusal text travel in the item passed to runMenuItem.
            runMenuItem(item);
        }));
    }
    connect(About, &QAction::triggered, this, guard(&MainMenu::About_Click));
    connect(LicenseAgreement, &QAction::triggered, this, guard(&MainMenu::LicenseAgreement_Click));
    connect(Manual, &QAction::triggered, this, guard(&MainMenu::Manual_Click));
    connect(Logon, &QAction::triggered, this, guard(&MainMenu::Logon_Click));
}

void MainMenu::Form_Load()
{
    // The busy state is cleared on both paths. On failure the exception is rethrown so that
    // startProgram can report the unreadable database.
    plat().setBusy(true);
    try {
        fillLogOnList();
    } catch (...) {
        plat().setBusy(false);
        throw;
    }
    // At start the list opens with no entry chosen and an empty user box.
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());
    plat().setBusy(false);
    // recomputeLeaseFlags writes to the database, so it is skipped when a write problem was
    // already found. This relies on checkWritable having run before Form_Load.
    if (data::db().writeProblem().isEmpty()) // a database that cannot be written is told once by the start
        recomputeLeaseFlags(plat().today());
}

void MainMenu::fillLogOnList()
{
    // Only the names and ids, made into entries and sorted by the database (as the sorted list orders them).
    data::Statement employees(
        data::db(), QStringLiteral("SELECT %1 AS Entry FROM Employees ORDER BY Entry COLLATE %2, rowid")
                        .arg(pickerTextSql(QStringLiteral("LastName"), QStringLiteral("FirstName"),
                                           QStringLiteral("EmployeeID")),
                             QLatin1String(data::CaselessCollation)));
    QStringList entries;
    while (employees.next())
        entries << employees.value(0).toString();
    // clear() also empties the editable text, so the typed text is saved first and put back
    // afterwards without selecting any entry.
    const QString typed = Combo1->currentText();
    Combo1->clear();
    Combo1->addItems(entries);
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(typed);
}

int MainMenu::failedAttempts() const
{
    bool ok = false;
    const int n = Text3->text().toInt(&ok);
    // Any text that is not a whole number counts as zero failures.
    return ok ? n : 0;
}

void MainMenu::Command1_Click()
{
    const QString user = Combo1->currentText();
    const QString password = Text1->text();
    if (user.isEmpty() || password.isEmpty()) {
        plat().beep();
        plat().messageBox(QStringLiteral("You must enter a user name and password before logging onto Domira."),
                          Buttons::Ok, Icon::None, QStringLiteral("INFORMATION!"));
        if (user.isEmpty())
            Combo1->setFocus();
        else
            Text1->setFocus();
        return;
    }

    // The employee id is taken from the picker text. Text that yields no matching row is met with
    // silence, and it is not counted as a failed attempt.
    const qint64 id = pickerId(user);
    data::Recordset employee;
    employee.open(QStringLiteral("SELECT EmployeeID, LastName, FirstName, EmployeePassWord FROM Employees "
                                 "WHERE EmployeeID = ?"),
                  {id});
    if (employee.eof())
        return; // the text names no employee

    // The password must match exactly: letter case and blanks count.
    if (password == employee.text(QStringLiteral("EmployeePassWord"))) {
        // Hiding the panel and writing the id into Label3 and the session comes first, so
        // LogOnGate passes from here on.
        showLogOnPanel(false);
        setLoggedOn(QString::number(id));
        const QString firstName = employee.text(QStringLiteral("FirstName"));
        plat().beep();
        Label4->setText(firstName + QStringLiteral(", you've successfully logged onto Domira"));
        Label4->show();
        // The user line is rebuilt from the database's names in picker format, not copied from the
        // typed text.
        session().loggedOnUserLine = pickerText(employee.text(QStringLiteral("LastName")), firstName, id);
        session().loggedOnEmployeeId = QString::number(id);
        return;
    }

    plat().beep();
    plat().messageBox(
        QStringLiteral("Not authorized to log-on Domira; Access Denied.\nContact MIS Database Administrator."),
        Buttons::Ok, Icon::None, QStringLiteral("INFORMATION!"));
    // The count is kept for the whole run: neither a log-on nor a change of user resets it.
    const int attempts = failedAttempts() + 1;
    Text3->setText(QString::number(attempts));
    if (attempts > 2) {
        plat().messageBox(QStringLiteral("Unable to log-on to Domira. Try again later."), Buttons::Ok, Icon::None,
                          QString());
        // The menu is hidden before the program ends, so no log-on panel stays on screen.
        hide();
        plat().endProgram();
    }
}

void MainMenu::Image3_Click()
{
    Command1_Click();
}

void MainMenu::Combo1_Click()
{
    Text1->setFocus();
}

void MainMenu::Logon_Click()
{
    // Only the greeting, the password and the logged-on marker are reset. The user box keeps its
    // text and the failure count keeps its value.
    Label4->hide();
    Text1->clear();
    showLogOnPanel(true);
    setLoggedOn(NobodyLoggedOn);
}

void MainMenu::showLogOnPanel(bool shown)
{
    // The casts let one initializer list hold the mixed widget types.
    for (QWidget *w : {static_cast<QWidget *>(Combo1), static_cast<QWidget *>(Text1), static_cast<QWidget *>(Label1),
                       static_cast<QWidget *>(Frame1), static_cast<QWidget *>(Label2),
                       static_cast<QWidget *>(Command1)})
        w->setVisible(shown);
}

void MainMenu::setLoggedOn(const QString &employeeId)
{
    // Label3 and session().label3 must stay in step, because LogOnGate reads only the session
    // copy.
    Label3->setText(employeeId);
    session().label3 = employeeId;
}

bool MainMenu::LogOnGate()
{
    if (session().label3 != NobodyLoggedOn)
        return true;
    plat().beep();
    plat().messageBox(QStringLiteral("You must log on before using Domira."), Buttons::Ok, Icon::None, QString());
    Combo1->setFocus();
    return false;
}

void MainMenu::Calculator_Click()
{
    OpenCalculator();
}

void MainMenu::About_Click()
{
    showAboutWindow();
}

void MainMenu::LicenseAgreement_Click()
{
    showAgreementWindow();
}

void MainMenu::Manual_Click()
{
    OpenHelpDocument();
}

void MainMenu::Label14_Click()
{
    plat().openDocument(WebAddress);
}

void MainMenu::closeEvent(QCloseEvent *e)
{
    // Closing the main menu ends the program, and every other window with it.
    e->accept();
    plat().endProgram();
}

bool MainMenu::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == Command1 && e->type() == QEvent::KeyPress) {
        // Any key that types a character on the Log-on button logs on; Tab still moves on.
        const auto *key = static_cast<QKeyEvent *>(e);
        // Enter and Space carry text, so either one logs on from the button. Keys with no text,
        // such as arrows, fall through to Screen.
        if (!key->text().isEmpty() && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) {
            guard(&MainMenu::Command1_Click)();
            // Returning true consumes the key, so the button's own handling does not run as well.
            return true;
        }
    } else if (watched == Label14 && e->type() == QEvent::MouseButtonRelease) {
        // A release over the link label opens WebAddress through the platform, and the event is
        // consumed.
        guard(&MainMenu::Label14_Click)();
        return true;
    }
    return Screen::eventFilter(watched, e);
}

} // namespace shell
