// The main menu's items for nobody logged on, an employee, an administrator and an employee whose row is gone; the
// calculator, the help document, the About and licence windows and the web link.
#include "MainMenuFixture.h"
#include "app/AboutWindows.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

using shell::MainMenu;

namespace {

// The refusal for every item but the calculator while nobody is logged on; items() also expects it
// to move the focus to the user list.
const QString MustLogOn = QStringLiteral("You must log on before using Domira.");

// One row per item of the submenu: its action's object name, its caption, the object name of the
// screen it opens and the text an employee who is not an administrator gets. menuTree compares
// names and captions as ordered lists, so the rows must stay in menu order.
struct Item {
    const char *control;
    const char *caption;
    const char *destination; // "" for the calculator
    const char *refusal;     // "" when anybody logged on may open it
};

// The "Domira Property Management" submenu, top to bottom.
const Item Items[] = {
    {"Check", "Accounts Payable", "AccountsPayable", "Admin access only."},
    {"AcRecv", "Accounts Receivable - Debit Entry", "AccountsReceivable", "Admin access only."},
    {"Assement", "Available Unit Tenant Assignment", "AvailableUnitTenantAssignment", ""},
    {"Bank", "Bank Deposit/Withdrawal", "CheckingDepositWithdraw",
     "Only Admin can access Bank Deposit/Withdrawal screen."},
    {"BInfo", "Bank Information", "BankInformation", "Only Admin can access Bank Information screen."},
    {"Calculator", "Calculator", "", ""},
    {"Calendar", "Calendar", "CalendarView", ""},
    {"ComInfo", "Company Information", "CompanyInformation", "Admin access only."},
    {"Credit", "Credit Card Information", "CreditInformation", "Only Admin can access credit card Information screen."},
    {"EmpInfo", "Employee - Property Owner Information", "EmployeeInformation", "Admin access only."},
    {"Forms", "Forms", "FormDocuments", ""},
    {"Task", "Maintenance Task Management", "TaskView", ""},
    {"Options", "Options", "OptionsScreen", "Admin access only."},
    {"ClientInfo", "Tenant Information", "TenantInformation", ""},
    {"Reports", "Reports", "ReportScreen", ""},
    {"Vendors", "Vendors", "VendorScreen", ""},
};

} // namespace

// Qt Test runs init and cleanup around each function, so each test gets a freshly started menu and
// nothing recorded.
class TestMainMenu : public QObject {
    Q_OBJECT

    MainMenuFixture f;
    // References to the fixture's owning pointers, so they follow the objects start() creates for
    // each test.
    std::unique_ptr<testing::TestApp> &m_app = f.app;
    std::unique_ptr<MainMenu> &m = f.menu;

    // The fake platform records messages, opened paths, calculator starts and program ends instead
    // of showing or doing them.
    testing::FakePlatform &fake() { return m_app->platform; }

    QAction *item(const QString &control)
    {
        // Searches by object name in menu order; nullptr when no action has that name, which
        // items() checks before triggering.
        for (QAction *a : m->Vemo->actions())
            if (a->objectName() == control)
                return a;
        return nullptr;
    }
    bool shownMessage(const QString &text) const
    {
        // True when any recorded message has exactly this text.
        for (const testing::Message &msg : m_app->platform.messages)
            if (msg.text == text)
                return true;
        return false;
    }

private slots:
    void init() { f.start(true); }
    void cleanup()
    {
        // Windows opened from the Help menu are closed before the fixture stops, so they do not
        // carry over into the next test.
        shell::closeAboutWindows();
        f.stop();
    }

    void menuTree()
    {
        // One top-level menu, Options, holding the property submenu, the Help submenu and the
        // log-off action in that order.
        QCOMPARE(m->menuBar()->actions().size(), 1);
        QCOMPARE(m->Opts->title(), QString("Options"));
        const QList<QAction *> top = m->Opts->actions();
        QCOMPARE(top.size(), 3);
        QCOMPARE(top[0]->menu(), m->Vemo);
        QCOMPARE(m->Vemo->title(), QString("Domira Property Management"));
        QCOMPARE(top[1]->menu(), m->Help);
        QCOMPARE(top[2], m->Logon);
        QCOMPARE(m->Logon->text(), QString("Log-on as Different User"));
        QStringList names, captions;
        for (QAction *a : m->Vemo->actions()) {
            names << a->objectName();
            captions << a->text();
        }
        QStringList expectedNames, expectedCaptions;
        for (const Item &i : Items) {
            expectedNames << i.control;
            expectedCaptions << i.caption;
        }
        // Compared as ordered lists, so a moved item fails here even when every item is present.
        QCOMPARE(names, expectedNames);
        QCOMPARE(captions, expectedCaptions);
        QCOMPARE(m->Help->actions(), QList<QAction *>({m->About, m->LicenseAgreement, m->Manual}));
        QCOMPARE(m->About->text(), QString("About Domira Property Management"));
        QCOMPARE(m->LicenseAgreement->text(), QString("License Agreement"));
        QCOMPARE(m->Manual->text(), QString("Domira Property Management Help"));
    }

    // Each item for each kind of user.
    void items_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("who");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("refusal"); // "" when the item goes through
        // Sixteen items times five kinds of user give eighty rows.
        for (const Item &i : Items) {
            // With nobody logged on every item is refused with MustLogOn except the calculator,
            // which its empty destination marks.
            const QString calc = QString(i.destination).isEmpty() ? QString() : MustLogOn;
            QTest::addRow("%s, nobody", i.control) << i.control << "nobody" << i.destination << calc;
            QTest::addRow("%s, employee", i.control) << i.control << "employee" << i.destination << i.refusal;
            // An administrator is never refused.
            QTest::addRow("%s, administrator", i.control) << i.control << "administrator" << i.destination << "";
            // An employee whose row is gone gets the employee's refusals, and so does an
            // administrator whose row is gone, since the Admin flag went with the row; items
            // anybody may open still open.
            QTest::addRow("%s, deleted employee", i.control) << i.control << "deleted" << i.destination << i.refusal;
            QTest::addRow("%s, deleted administrator", i.control) << i.control << "deleted admin" << i.destination
                                                                 << i.refusal;
        }
    }
    void items()
    {
        QFETCH(QString, control);
        QFETCH(QString, who);
        QFETCH(QString, destination);
        QFETCH(QString, refusal);
        // A log-on sets the label and the user line together (the calendar picks that line when it opens).
        if (who == "employee" || who == "deleted") {
            shell::session().label3 = "3";
            shell::session().loggedOnUserLine = "O'Brien, Pat     3";
        } else if (who == "administrator") {
            shell::session().label3 = "1";
            shell::session().loggedOnUserLine = "Administrator, System     1";
        } else if (who == "deleted admin") {
            // Employee 5 is added as an administrator, named in the session, then deleted, so only
            // the session still knows it.
            m_app->insert("Employees", {{"EmployeeID", 5}, {"LastName", "Gone"}, {"Admin", true}});
            shell::session().label3 = "5";
            shell::session().loggedOnUserLine = "Gone,      5";
            m_app->exec("DELETE FROM Employees WHERE EmployeeID = 5");
        }
        if (who == "deleted")
            m_app->exec("DELETE FROM Employees WHERE EmployeeID = 3");
        // The focus is put in the password box so that a MustLogOn refusal can be seen moving it
        // back to the user list.
        m->Text1->setFocus();

        QAction *action = item(control);
        QVERIFY(action);
        action->trigger();

        if (!refusal.isEmpty()) {
            // A refused item shows exactly one message, titled with the application name, with an
            // OK button and a beep, and opens neither its screen nor the calculator.
            QVERIFY(fake().messages.size() >= 1);
            const testing::Message msg = fake().messages.first();
            QCOMPARE(msg.text, refusal);
            QCOMPARE(msg.title, platform::AppTitle);
            QCOMPARE(msg.icon, platform::Icon::None);
            QCOMPARE(msg.buttons, platform::Buttons::Ok);
            QVERIFY(msg.beepBefore);
            QCOMPARE(fake().messages.size(), 1);
            QVERIFY(!shell::findScreen(destination));
            QCOMPARE(fake().calculatorStarts, 0);
            if (refusal == MustLogOn)
                QCOMPARE(QApplication::focusWidget(), m->Combo1);
        } else if (destination.isEmpty()) {
            QCOMPARE(fake().calculatorStarts, 1);
            QVERIFY(fake().messages.isEmpty());
        } else {
            // An item that goes through leaves its screen visible, shows no refusal of any item
            // and keeps the main menu visible.
            shell::Screen *s = shell::findScreen(destination);
            QVERIFY(s);
            QVERIFY(s->isVisible());
            QVERIFY(!shownMessage(MustLogOn));
            for (const Item &i : Items)
                QVERIFY(!shownMessage(i.refusal));
            QVERIFY(m->isVisible());
        }
    }

    // The gates read the state afresh: a change of the Admin flag or a log-off counts at the next choice.
    void gatesReadTheStateAtEachChoice()
    {
        // Employee 3 counts as logged on by setting session().label3 directly; not being an
        // administrator, it is refused Options.
        shell::session().label3 = "3";
        item("Options")->trigger();
        QVERIFY(!shell::findScreen("OptionsScreen"));
        // The flag is changed in the table only; the next choice reads it and opens Options.
        m_app->exec("UPDATE Employees SET Admin = 1 WHERE EmployeeID = 3");
        item("Options")->trigger();
        QVERIFY(shell::findScreen("OptionsScreen"));
        m->Logon->trigger();
        // Cleared so that lastText is the Vendors refusal alone.
        fake().clear();
        item("Vendors")->trigger();
        QCOMPARE(fake().lastText(), MustLogOn);
        QVERIFY(!shell::findScreen("VendorScreen"));
        // The screen already open stays open.
        QVERIFY(shell::findScreen("OptionsScreen"));
    }

    // The gate reads the whole employee number: an id that cut to 16 or 32 bits would name the administrator (1)
    // must not pass, and an administrator with a large id must.
    void adminGateReadsTheWholeId_data()
    {
        // 65537 is 2^16 + 1 and 4294967297 is 2^32 + 1, so cut to 16 or 32 bits both would read as
        // 1; 5000000000 is above 2^32 and is an administrator, so it must pass.
        QTest::addColumn<qint64>("id");
        QTest::addColumn<bool>("admin");
        QTest::newRow("65537, employee") << qint64(65537) << false;
        QTest::newRow("4294967297, employee") << qint64(4294967297LL) << false;
        QTest::newRow("5000000000, administrator") << qint64(5000000000LL) << true;
    }
    void adminGateReadsTheWholeId()
    {
        QFETCH(qint64, id);
        QFETCH(bool, admin);
        m_app->insert("Employees", {{"EmployeeID", id}, {"LastName", "Big"}, {"FirstName", "Id"}, {"Admin", admin}});
        shell::session().label3 = QString::number(id);
        item("Options")->trigger();
        // The screen opens, and no message shows, exactly when the row's flag is set;
        // loggedOnAdmin returns that flag inside the optional.
        QCOMPARE(bool(shell::findScreen("OptionsScreen")), admin);
        QCOMPARE(fake().messages.isEmpty(), admin);
        QCOMPARE(shell::loggedOnAdmin(), std::optional<bool>(admin));
    }

    void sameItemTwiceLeavesOneWindow()
    {
        // Label3 "1" makes the administrator the logged-on employee.
        shell::session().label3 = "1";
        item("ClientInfo")->trigger();
        shell::Screen *first = shell::findScreen("TenantInformation");
        QVERIFY(first);
        // The main menu is brought to the front again so the second choice is made with the screen
        // behind it.
        m->activateWindow();
        item("ClientInfo")->trigger();
        QCOMPARE(shell::findScreen("TenantInformation"), first);
        // Counting top-level widgets by name shows the second choice reused the first window
        // instead of adding one.
        int windows = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == "TenantInformation")
                ++windows;
        QCOMPARE(windows, 1);
    }

    void calculatorThatCannotStart()
    {
        // With the calculator reported as not installed, the choice shows one warning with the
        // exclamation icon and a beep.
        fake().calculatorInstalled = false;
        item("Calculator")->trigger();
        QCOMPARE(fake().messages.size(), 1);
        QCOMPARE(fake().messages[0].text, QString("Unable to open calculator."));
        QCOMPARE(fake().messages[0].icon, platform::Icon::Exclamation);
        QCOMPARE(fake().messages[0].title, platform::AppTitle);
        QVERIFY(fake().messages[0].beepBefore);
    }

    // Help needs no log-on. When the manual cannot be opened (no program can show it, the file is missing), the
    // user is told which file and why, as the calculator's failure is told.
    void helpDocument_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::newRow("opened") << true;
        QTest::newRow("no program can show it") << false;
    }
    void helpDocument()
    {
        QFETCH(bool, opens);
        // The manual is looked for as this file name under the application folder.
        const QString manual = m_app->folder() + "AboutDomiraManagement.pdf";
        fake().documentsOpen = opens;
        // The reason is set in both rows but appears only when the open fails.
        fake().openFailure = "no program on this computer can open it";
        m->Manual->trigger();
        // The open is tried in both rows, with the full path.
        QCOMPARE(fake().opened, QStringList(manual));
        if (opens) {
            QVERIFY(fake().messages.isEmpty());
            return;
        }
        // The message is "The manual ", the path, " could not be opened: ", the reason and a
        // closing full stop.
        const QString told = "The manual " + manual + " could not be opened: no program on this computer can open it.";
        QCOMPARE(fake().messageTexts(), QStringList(told));
        QCOMPARE(fake().messages[0].icon, platform::Icon::Exclamation);
        QCOMPARE(fake().messages[0].title, platform::AppTitle);
        QVERIFY(fake().messages[0].beepBefore);
    }

    void aboutWindow()
    {
        // The About window is found among the visible top-level widgets.
        m->About->trigger();
        shell::AboutDomira *about = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *a = qobject_cast<shell::AboutDomira *>(w); a && a->isVisible())
                about = a;
        QVERIFY(about);
        QCOMPARE(about->windowTitle(), QString("About Domira Property Management"));
        QCOMPARE(about->Label1->text(), platform::AppTitle);
        // It is not modal, so the menu stays usable while it is open.
        QVERIFY(!about->isModal());
        m->About->trigger();
        // A second choice keeps the same window: showAboutWindow returns it rather than a new one.
        QCOMPARE(shell::showAboutWindow(), about);
    }

    void licenceWindow()
    {
        // showAgreementWindow is expected to return the window the menu choice opened.
        m->LicenseAgreement->trigger();
        shell::Agreement *agreement = shell::showAgreementWindow();
        QCOMPARE(agreement->windowTitle(), QString("Domira Property Mangement License Agreement"));
        QVERIFY(agreement->Text1->isReadOnly());
        // DOMIRA_SOURCE_DIR comes from the build, so the window's text is compared with the
        // LICENSE file of the sources, read as UTF-8.
        QFile licence(QStringLiteral(DOMIRA_SOURCE_DIR "/LICENSE"));
        QVERIFY(licence.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(licence.readAll());
        QVERIFY(text.startsWith("MIT License"));
        QVERIFY(text.contains("Domira Property Management developers"));
        QCOMPARE(agreement->Text1->toPlainText(), text);
        QVERIFY(fake().messages.isEmpty());
        // Closed, it opens afresh.
        QPointer<shell::Agreement> closed = agreement;
        agreement->close();
        QTRY_VERIFY(!closed);
        // After that the choice opens a new window.
        m->LicenseAgreement->trigger();
        QVERIFY(shell::showAgreementWindow());
    }

    void webLink()
    {
        // The label shows the address exactly, and it has no blanks, so the click opens it as one
        // link.
        QCOMPARE(m->Label14->text(), MainMenu::WebAddress);
        QVERIFY(!MainMenu::WebAddress.contains(' '));
        QTest::mouseClick(m->Label14, Qt::LeftButton);
        // The click hands the address to the platform's opener, recorded in opened as the manual's
        // path is.
        QCOMPARE(fake().opened, QStringList(MainMenu::WebAddress));
        QVERIFY(fake().messages.isEmpty());
    }

    void closingTheMainMenuEndsTheProgram()
    {
        // Closing the main menu window ends the program exactly once.
        m->close();
        QCOMPARE(fake().ended, 1);
    }
};

// QTEST_MAIN creates the application and runs every private slot; the moc include serves the
// Q_OBJECT class declared in this file.
QTEST_MAIN(TestMainMenu)
#include "tst_mainmenu.moc"
