// The "Go To" bars of the fifteen screens: each bar's entries, its items in order with their names and captions, the
// screens' own menus on the same bar, and the gate matrix: every item chosen by an employee, an administrator and
// nobody.
#include "MainMenuFixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <memory>

namespace {

// Each bar, top to bottom: the item's name and the code of its destination; /A: only an administrator passes;
// /Q: the calculator whose failure message comes without a beep.
const QList<QPair<QString, QString>> Bars = {
    {"FormDocuments",
     "pay AP/A, Receivable AR/A, Rental UN, Bank BD/A, BInfo BI/A, Calculator CA, Calendar CL, CompanyInfo "
     "CI, Credit CC/A, EmpInfo EI/A, Help HE, Main MM, Tasks TV, Options OS/A, Renter TI, Reports RS, "
     "Vendors VS"},
    {"TenantInformation",
     "Payable AP/A, Receivable AR/A, Assement UN, Bank BD/A, BInfo BI, Calculator CA, Calendar CL, "
     "CompanyInfo CI/A, Credit CC/A, EmpInfo EI/A, Forms FD, Help HE, Main MM, TaskManagement TV, Options "
     "OS/A, Reports RS, Vendors VS"},
    {"EmployeeInformation",
     "Payable AP/A, Receivable AR/A, Property UN, Bank BD, BInfo BI, Calculator CA, Calendar CL, "
     "CompanyInfo CI/A, Credit CC/A, Options OS/A, Forms FD, Help HE, Main MM, TaskManagement TV, Renter "
     "TI, Reports RS, Vendors VS"},
    {"AccountsReceivable",
     "Payable AP/A, Renter UN, BInfo BI/A, Deposit BD/A, CreditInfo CC/A, Calculator CA, Calendar CL, "
     "CompanyInfo CI, EmpInfo EI/A, Forms FD, Help HE, Main MM, TaskManagement TV, Options OS/A, Reports "
     "RS, Application TI, Vendors VS"},
    {"AvailableUnitTenantAssignment",
     "Payable AP/A, Receivable AR/A, Bank BD/A, BInfo BI/A, Calculator CA/Q, Calendar CL, CompanyInfo "
     "CI/A, Credit CC/A, EmplyeeInfo EI/A, Forms FD, Help HE, Main MM, TaskManagement TV, Options OS/A, "
     "Reports RS, Renter TI, Vendors VS"},
    {"ReportScreen",
     "Payable AP/A, Receivable AR/A, Assig UN, Bank BD/A, BInfo BI/A, Calculator CA, Calendar CL, "
     "CompanyInfo CI/A, Credit CC/A, Employee EI/A, Forms FD, Help HE, Main MM, TaskManagement TV, Options "
     "OS/A, Tenant TI, Vendors VS"},
    {"VendorScreen",
     "Payable AP/A, Receivable AR/A, Assessment UN, Bank BD/A, BInfo BI, Calculator CA, Calendar CL, "
     "CompanyInfo CI/A, Credit CC/A, Emoployee EI/A, Forms FD, Help HE, Main MM, TaskManagement TV, "
     "Options OS/A, Application TI, Reports RS"},
    {"AccountsPayable",
     "Receivable AR/A, Assessmen UN, Deposit BD/A, BInfo BI/A, CreditInfo CC/A, Calculator CA, Calendar "
     "CL, CompanyInfo CI, Employee EI/A, Forms FD, Help HE, Main MM, TaskManagement TV, Options OS/A, "
     "Reports RS, Application TI, Vendors VS"},
    {"CalendarView",
     "Help HE"},
    {"CompanyInformation",
     "Payable AP/A, Receivalble AR/A, Assignment UN, Bank BD, BInfo BI, Calendar CL, Calculator CA/Q, "
     "Credit CC, Employee EI/A, Options OS/A, Main MM, TaskManagement TV, Forms FD, Help HE, Reports RS, "
     "Tenant TI, Vendors VS"},
    {"TaskView",
     "Payable AP/A, Receivable AR/A, Assignment UN, Bank BD/A, BInfo BI, Calculator00 CA, Calculator CL, "
     "CompanyInfo CI/A, Credit CC/A, EmployeeInfo EI/A, Forms FD, Help HE, Main MM, Options OS/A, Reports "
     "RS, Tenant TI, Vendors VS"},
    {"CreditInformation",
     "Payable AP/A, AccRec AR/A, TenantAssgn UN, BankDep BD/A, BankInfo BI/A, Calculator CA, Calendar CL, "
     "CompInf CI, EmpInfo EI/A, Forms FD, Help HE, Main MM, Task TV, Options OS/A, TenantInfo TI, Reports "
     "RS, Vendor VS"},
    {"BankInformation",
     "Payable AP/A, Receivable AR/A, AvailableUnit UN, BankDep BD/A, Calc CA/Q, Calendar CL, CompanyInfo "
     "CI, Credit CC/A, EmployInfo EI/A, Forms FD, Help HE, Main MM, Maint TV, Options OS/A, TenantInfo TI, "
     "Reports RS, Vendors VS"},
    {"OptionsScreen",
     "Payable AP, Receivable AR, Assignment UN, Bank BD, BInfo BI, Calaculator CA, Calendar CL, CoInfo CI, "
     "Credit CC, EmpInfo EI, Forms FD, Help HE, Main MM, Task TV, Tenant TI, Reports RS, Vendors VS"},
    {"CheckingDepositWithdraw",
     "Payable AP/A, Receivable AR/A, TenantAssgn UN, BankInfor BI/A, Calculator CA, Calendar CL, "
     "CompanyInfo CI, Credit CC/A, EmployeeInfo EI/A, Forms FD, Help HE, Main MM, Task TV, Options OS/A, "
     "TenantInfo TI, Rports RS, Vendor VS"},
};

// Maps each two-letter code of the bars to the class name of the screen it opens and the caption
// an item shows when Captions has no override. The calculator (CA) and help (HE) open no screen,
// so their class name is empty. gateMatrix uses that emptiness to skip looking for a destination
// window, and barLayout's self-reference check always passes for them.
const QHash<QString, QPair<QString, QString>> Destinations = {
    {"AP", {"AccountsPayable", "Accounts Payable"}},
    {"AR", {"AccountsReceivable", "Accounts Receivable - Debit Entry"}},
    {"UN", {"AvailableUnitTenantAssignment", "Available Unit Tenant Assignment"}},
    {"BD", {"CheckingDepositWithdraw", "Bank Deposit/Withdrawal"}},
    {"BI", {"BankInformation", "Bank Information"}},
    {"CA", {"", "Calculator"}},
    {"CL", {"CalendarView", "Calendar"}},
    {"CI", {"CompanyInformation", "Company Information"}},
    {"CC", {"CreditInformation", "Credit Card Information"}},
    {"EI", {"EmployeeInformation", "Employee - Property Owner Information"}},
    {"FD", {"FormDocuments", "Forms"}},
    {"HE", {"", "Help"}},
    {"MM", {"MainMenu", "Main Menu"}},
    {"TV", {"TaskView", "Maintenance Task Management"}},
    {"OS", {"OptionsScreen", "Options"}},
    {"RS", {"ReportScreen", "Reports"}},
    {"TI", {"TenantInformation", "Tenant Information"}},
    {"VS", {"VendorScreen", "Vendors"}},
};

// Captions that are not the destination's, exactly as the screens show them.
const QHash<QString, QString> Captions = {
    {"FormDocuments/pay", "Accounts Payable     "},
    {"FormDocuments/Rental", "Available Unit Tenant Assignment "},
    {"FormDocuments/CompanyInfo", "CompanyInformation"},
    {"FormDocuments/Renter", "Tenant Information "},
    {"TenantInformation/Payable", "Accounts Payable     "},
    {"TenantInformation/Assement", "Available Unit Tenant Assignment "},
    {"EmployeeInformation/Payable", "Accounts Payable     "},
    {"EmployeeInformation/Property", "Available Unit Tenant Assignment "},
    {"EmployeeInformation/Renter", "Tenant Information "},
    {"AvailableUnitTenantAssignment/Payable", "Accounts Payable     "},
    {"ReportScreen/Payable", "Accounts  Payable"},
    {"VendorScreen/Payable", "Accounts Payable     "},
    {"VendorScreen/Emoployee", "Employee - Property Owner Information "},
    {"AccountsPayable/Employee", "Employee - Property Owner Information "},
    {"CompanyInformation/Payable", "Accouts Payable"},
    {"TaskView/Tenant", "Tenant Informaiton"},
    {"BankInformation/Credit", "Credit Card Inforamtion"},
    {"BankInformation/Maint", "Maintenance Taks Management"},
    {"OptionsScreen/Receivable", "Accounts Receivable"},
    {"OptionsScreen/Calaculator", "Calaculator"},
    {"OptionsScreen/EmpInfo", "Employee Information"},
    {"CheckingDepositWithdraw/Receivable", "Acccounts Receivable - Debit Entry"},
    {"CheckingDepositWithdraw/CompanyInfo", "Company Informarion"},
    {"CheckingDepositWithdraw/Rports", "Rports"},
};

// Refusals other than "Admin access only.".
const QHash<QString, QString> Refusals = {
    {"AvailableUnitTenantAssignment/Bank", "Admin access Only."},
    {"CreditInformation/EmpInfo", "Admin access only screen."},
    {"BankInformation/EmployInfo", "Admin access only screen."},
    {"CheckingDepositWithdraw/EmployeeInfo", "Admin access only screen."},
    {"EmployeeInformation/Options", "Only Admin can access Accounts Options screen."},
    {"CompanyInformation/Options", "Only Admin can access Accounts Options screen."},
    {"TaskView/Options", "Only Admin can access Accounts Options screen."},
};

// The entries of a bar from left to right, where they are not the Go To menu alone.
const QHash<QString, QString> BarEntries = {
    {"AccountsReceivable", "GoTo, Space2, Post, Space, GroupDeposit"},
    {"AvailableUnitTenantAssignment", "Properties, Assign, Terms, GoTo"},
    {"TaskView", "EmployeeMode, EntryMode, GoTo"},
    {"CalendarView", "Help"},
    {"CheckingDepositWithdraw", "Go"},
};

// One Go To item, parsed from an entry of a Bars string: the action's object name, the destination
// code, and the flag after the slash.
struct Expected {
    QString control;
    QString code;
    // Empty when the entry has no slash, because itemsOf reads it with value(1), which returns a
    // default string for a missing element.
    QString flag; // "", "A" or "Q"
};

// Splits a bar string on ", ", splits each entry on its single space, then splits the code on '/'.
// For example, "Calculator CA/Q" gives control "Calculator", code "CA", flag "Q", and "Help HE"
// gives flag "". Every entry must hold a name and a code separated by exactly one space, since
// words.at(1) is read unchecked.
QList<Expected> itemsOf(const QString &bar)
{
    QList<Expected> items;
    for (const QString &entry : bar.split(", ")) {
        const QStringList words = entry.split(' ');
        const QStringList code = words.at(1).split('/');
        items << Expected{words.at(0), code.at(0), code.value(1)};
    }
    return items;
}

// Linear lookup of a holder's bar string. It returns an empty string for an unknown holder, so
// callers pass only holders taken from Bars.
QString bar(const QString &holder)
{
    for (const auto &b : Bars)
        if (b.first == holder)
            return b.second;
    return QString();
}

} // namespace

// Drives the real screens through the fixture's test database and the fake platform, which records
// message boxes, opened files and calculator starts instead of showing or running them.
class TestGoToMenu : public QObject {
    Q_OBJECT

    MainMenuFixture f;
    // References bound to the fixture's own pointers, so they always see whatever the latest
    // start() created and stop() reset.
    std::unique_ptr<testing::TestApp> &m_app = f.app;
    std::unique_ptr<shell::MainMenu> &m_main = f.menu;

    testing::FakePlatform &fake() { return m_app->platform; }

    // The actions of the holder's Go To menu (the calendar's stand on its bar).
    QList<QAction *> goToActions(shell::Screen *holder)
    {
        // The calendar has no Go To submenu; its single Help entry sits directly on the bar, which
        // matches its one-item entry in Bars.
        if (holder->className() == "CalendarView")
            return holder->menuBar()->actions();
        // CheckingDepositWithdraw names its top menu "Go"; every other screen uses "GoTo".
        const QString top = holder->className() == "CheckingDepositWithdraw" ? "Go" : "GoTo";
        // Only menus parented directly to the bar are searched, so a deeper submenu with the same
        // name cannot be picked up. A missing menu yields an empty list, so the size comparison
        // fails instead of dereferencing null.
        QMenu *menu = holder->menuBar()->findChild<QMenu *>(top, Qt::FindDirectChildrenOnly);
        return menu ? menu->actions() : QList<QAction *>();
    }

private slots:
    // Each test function starts from a fresh database with employee 3, nobody logged on and the
    // main menu loaded but not shown.
    void init() { f.start(false); }
    // Screens are closed before the main menu and the app are destroyed, and the session is
    // emptied again for the next test.
    void cleanup() { f.stop(); }

    // Checks that Bars names exactly the screen classes the shell registers. Both lists are sorted
    // so order does not matter, while a missing, extra or repeated holder still breaks equality.
    void everyScreenHasItsBar()
    {
        QCOMPARE(Bars.size(), 15);
        QStringList holders;
        for (const auto &b : Bars)
            holders << b.first;
        holders.sort();
        QStringList screens = shell::screenClassNames();
        screens.sort();
        QCOMPARE(holders, screens);
    }

    void barLayout_data()
    {
        QTest::addColumn<QString>("holder");
        for (const auto &b : Bars)
            QTest::newRow(qPrintable(b.first)) << b.first;
    }
    // Opens the holder and checks its Go To items one by one against the parsed bar, then checks
    // the bar's top-level entries.
    void barLayout()
    {
        QFETCH(QString, holder);
        shell::Screen *s = shell::openScreen(holder);
        QVERIFY(s);
        const QList<Expected> expected = itemsOf(bar(holder));
        const QList<QAction *> actions = goToActions(s);
        // The counts are compared first so the indexed loop below cannot run past the actions
        // list.
        QCOMPARE(actions.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            const Expected &e = expected[i];
            QCOMPARE(actions[i]->objectName(), e.control);
            // An override keyed "holder/control" wins over the destination's caption. For example,
            // "FormDocuments/pay" gives "Accounts Payable     " with its trailing blanks, while
            // "FormDocuments/Calculator" has no override and falls back to Destinations["CA"],
            // "Calculator".
            const QString caption = Captions.value(holder + "/" + e.control, Destinations.value(e.code).second);
            QCOMPARE(actions[i]->text(), caption);
            QVERIFY(actions[i]->isVisible());
            QVERIFY(actions[i]->isEnabled());
            // Items are plain leaves: no submenu and no keyboard shortcut.
            QVERIFY(!actions[i]->menu());
            QVERIFY(actions[i]->shortcut().isEmpty());
            // No item leads back to its own holder.
            QVERIFY(Destinations.value(e.code).first != holder);
        }
        QStringList entries;
        for (QAction *a : s->menuBar()->actions())
            entries << a->objectName();
        // Holders missing from BarEntries must show the Go To menu alone, named "GoTo".
        QCOMPARE(entries.join(", "), BarEntries.value(holder, "GoTo"));
        // The calendar's bar is the Help item itself, so the 17-item count and the top-menu checks
        // do not apply to it.
        if (holder == "CalendarView")
            return;
        QCOMPARE(expected.size(), 17);
        const QString topName = holder == "CheckingDepositWithdraw" ? "Go" : "GoTo";
        QMenu *top = s->menuBar()->findChild<QMenu *>(topName, Qt::FindDirectChildrenOnly);
        QVERIFY(top);
        // CreditInformation's title keeps a trailing blank; every other title is exactly "Go To".
        QCOMPARE(top->title(), holder == "CreditInformation" ? QString("Go To ") : QString("Go To"));
        // The bar lists a submenu through its menuAction, so the entry names read above come from
        // these object names.
        QCOMPARE(top->menuAction()->objectName(), topName);
    }

    // The screens' own menus on the bar: in place, and hidden and disabled where only the screen runs them.
    void screensOwnMenus()
    {
        shell::Screen *ar = shell::openScreen("AccountsReceivable");
        QStringList names;
        for (QAction *a : ar->menuBar()->actions())
            names << a->objectName();
        QCOMPARE(names, QStringList({"GoTo", "Space2", "Post", "Space", "GroupDeposit"}));
        auto *space2 = ar->findChild<QAction *>("Space2");
        auto *space = ar->findChild<QAction *>("Space");
        auto *post = ar->findChild<QAction *>("Post");
        auto *deposit = ar->findChild<QAction *>("GroupDeposit");
        // The two spacer entries are runs of blanks, 12 and 9 wide, that stay visible and push the
        // later entries along the bar.
        QCOMPARE(space2->text(), QString(12, ' '));
        QCOMPARE(space->text(), QString(9, ' '));
        QVERIFY(space2->isVisible() && space->isVisible());
        QCOMPARE(post->text(), QString("Post Monthly Rent for Tenants "));
        // Post and GroupDeposit are on the bar but hidden and disabled; the test expects only the
        // screen itself to run them.
        QVERIFY(!post->isVisible() && !post->isEnabled());
        QCOMPARE(deposit->text(), QString("Make a Deposit Into a Bank Account"));
        QVERIFY(!deposit->isVisible() && !deposit->isEnabled());
        // The Post entry keeps a submenu with two items even while it is hidden.
        QVERIFY(post->menu());
        QStringList postItems;
        for (QAction *a : post->menu()->actions())
            postItems << a->objectName() + "=" + a->text();
        QCOMPARE(postItems, QStringList({"All=Post Rent for All Tenants", "One=Post Rent for One Tenant"}));

        shell::Screen *tasks = shell::openScreen("TaskView");
        names.clear();
        for (QAction *a : tasks->menuBar()->actions())
            names << a->objectName();
        QCOMPARE(names, QStringList({"EmployeeMode", "EntryMode", "GoTo"}));
        auto *employeeMode = tasks->findChild<QAction *>("EmployeeMode");
        auto *entryMode = tasks->findChild<QAction *>("EntryMode");
        QCOMPARE(employeeMode->text(), QString("Employee Tasks"));
        QCOMPARE(entryMode->text(), QString("Supervisor Task Entry"));
        QVERIFY(!employeeMode->isVisible() && !employeeMode->isEnabled());
        QVERIFY(!entryMode->isVisible() && !entryMode->isEnabled());

        shell::Screen *units = shell::openScreen("AvailableUnitTenantAssignment");
        QStringList unitMenus;
        for (QAction *a : units->menuBar()->actions())
            unitMenus << a->objectName() + "=" + a->text() + (a->isVisible() || a->isEnabled() ? " (shown)" : "");
        QCOMPARE(unitMenus, QStringList({"Properties=Unit Information", "Assign=Tenant Assignment",
                                         "Terms=Terminated Leases", "GoTo=Go To (shown)"}));

        shell::Screen *calendar = shell::openScreen("CalendarView");
        QCOMPARE(calendar->menuBar()->actions().size(), 1);
        QCOMPARE(calendar->menuBar()->actions()[0]->text(), QString("Help"));
    }

    // Every item of every bar, chosen by an employee, by an administrator and after the log-off.
    void gateMatrix_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("refusal");
        for (const auto &b : Bars) {
            for (const Expected &e : itemsOf(b.second)) {
                const QString refusal =
                    e.flag == "A" ? Refusals.value(b.first + "/" + e.control, "Admin access only.") : QString();
                QTest::addRow("%s/%s", qPrintable(b.first), qPrintable(e.control))
                    << b.first << e.control << e.code << e.flag << refusal;
            }
        }
    }
    void gateMatrix()
    {
        QFETCH(QString, holder);
        QFETCH(QString, control);
        QFETCH(QString, code);
        QFETCH(QString, flag);
        QFETCH(QString, refusal);
        // The class name of the destination screen, empty for the calculator and help.
        const QString destination = Destinations.value(code).first;
        // Each item is tried three times, once per session kind, with a fresh holder each time.
        for (const QString who : {"employee", "administrator", "nobody"}) {
            // Closing every screen and hiding the main menu lets each pass tell a newly opened
            // destination apart from one left over from the previous pass. It also lets the
            // main-menu item be judged by whether the menu turns visible.
            shell::closeAllScreens();
            m_main->hide();
            // label3 carries the logged-on ID the screens gate on: "3" is the fixture's
            // non-administrator employee, "1" is the administrator, and "_" means nobody.
            shell::session().label3 = who == QLatin1String("employee") ? "3"
                                      : who == QLatin1String("administrator") ? "1" : "_";
            shell::Screen *s = shell::openScreen(holder);
            QVERIFY(s);
            // The recording is cleared after the holder opens, so only what the item does is
            // checked. With no calculator installed, every CA item must fail and report it.
            fake().clear();
            fake().calculatorInstalled = false;
            QAction *item = nullptr;
            for (QAction *a : goToActions(s))
                if (a->objectName() == control)
                    item = a;
            // The item is found by object name; if two matched, the last one would be used.
            QVERIFY(item);
            item->trigger();

            const QString context = holder + "/" + control + " by " + who;
            // A gated item refuses the employee and nobody alike; only the administrator passes
            // through to the normal checks below.
            if (!refusal.isEmpty() && who != QLatin1String("administrator")) {
                QVERIFY2(!fake().messages.isEmpty(), qPrintable(context));
                QCOMPARE(fake().messages.first().text, refusal);
                QCOMPARE(fake().messages.first().title, platform::AppTitle);
                QVERIFY(fake().messages.first().beepBefore);
                // A refusal is one beeped message with the application title and nothing else.
                QCOMPARE(fake().messages.size(), 1);
                // A refused Main Menu item must leave the hidden main menu hidden, and any other
                // refused item must open no window of its destination.
                if (destination == "MainMenu")
                    QVERIFY(m_main->isHidden());
                else if (!destination.isEmpty())
                    QVERIFY2(!shell::findScreen(destination), qPrintable(context));
                // A refused item has no destination to check, so the next session kind starts.
                continue;
            }
            // On the passing path no message may carry the refusal text; with an empty refusal
            // this check always holds.
            for (const testing::Message &msg : fake().messages)
                QVERIFY2(msg.text != refusal || refusal.isEmpty(), qPrintable(context));
            // The calculator is started once and its failure shown once with an exclamation icon.
            // The beep is left out only for /Q items, for example BankInformation's "Calc CA/Q".
            if (code == "CA") {
                QCOMPARE(fake().calculatorStarts, 1);
                QCOMPARE(fake().messages.size(), 1);
                QCOMPARE(fake().messages[0].text, QString("Unable to open calculator."));
                QCOMPARE(fake().messages[0].icon, platform::Icon::Exclamation);
                QCOMPARE(fake().messages[0].beepBefore, flag != "Q");
            } else if (code == "HE") {
                // Help opens the PDF whose path is folder() with the file name appended directly,
                // and shows no message.
                QCOMPARE(fake().opened, QStringList(m_app->folder() + "AboutDomiraManagement.pdf"));
                QVERIFY(fake().messages.isEmpty());
            } else if (code == "MM") {
                // Going to the main menu shows it without hiding or closing the holder.
                QVERIFY(m_main->isVisible());
                QVERIFY(s->isVisible());
            } else {
                // Any other item must open a visible destination window, while the shell still
                // finds the same holder, visible behind it.
                shell::Screen *d = shell::findScreen(destination);
                QVERIFY2(d && d->isVisible(), qPrintable(context));
                // The holder stays open behind it.
                QCOMPARE(shell::findScreen(holder), s);
                QVERIFY(s->isVisible());
            }
        }
    }

    // Choosing the same destination twice leaves one window of it.
    void sameDestinationTwice()
    {
        // The administrator's ID, as in gateMatrix, so the session is logged on when the vendor
        // screen opens.
        shell::session().label3 = "1";
        shell::Screen *vendors = shell::openScreen("VendorScreen");
        QAction *reports = nullptr;
        for (QAction *a : goToActions(vendors))
            if (a->objectName() == "Reports")
                reports = a;
        reports->trigger();
        shell::Screen *first = shell::findScreen("ReportScreen");
        QVERIFY(first);
        // A second trigger must reuse the report screen: findScreen still returns the first
        // window's pointer.
        reports->trigger();
        QCOMPARE(shell::findScreen("ReportScreen"), first);
    }
};

// Creates the application object and runs every private slot, with init and cleanup around each
// one. The moc include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestGoToMenu)
#include "tst_gotomenu.moc"
