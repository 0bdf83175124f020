// Logging on and off at the main menu, driven through its widgets: the refusals with their texts and where the focus
// goes, exact passwords, typed ids, the wrong-password count that ends the program, and the state other screens read.
#include "MainMenuFixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

using shell::MainMenu;

namespace {

// Messages are compared whole with what the fake platform recorded, so each text, the line break
// in Denied included, must match the menu's wording exactly.
const QString MustEnter = QStringLiteral("You must enter a user name and password before logging onto Domira.");
const QString Denied =
    QStringLiteral("Not authorized to log-on Domira; Access Denied.\nContact MIS Database Administrator.");
const QString Unable = QStringLiteral("Unable to log-on to Domira. Try again later.");
// Each list entry is a name, five blanks and the employee id; as typedUserText shows, only that
// trailing number decides who logs on.
const QString Admin = QStringLiteral("Administrator, System     1");
const QString Pat = QStringLiteral("O'Brien, Pat     3");

} // namespace

// Qt Test runs init before and cleanup after every test function, so each one starts from a menu
// the fixture has just started, with nobody logged on and nothing recorded.
class TestLogOn : public QObject {
    Q_OBJECT

    MainMenuFixture f;
    // These are references to the fixture's owning pointers, not copies, so they reach whatever
    // application and menu start() creates for the current test.
    std::unique_ptr<testing::TestApp> &m_app = f.app;
    std::unique_ptr<MainMenu> &m = f.menu;

    // The fake platform records the messages, beeps, opened paths and program ends the menu asks
    // for, so tests read them here instead of facing real dialogs.
    testing::FakePlatform &fake() { return m_app->platform; }

    // The user picks an entry of the list with the keyboard, as from its drop-down.
    void pick(const QString &entry)
    {
        const int i = m->Combo1->findText(entry);
        // findText gives -1 for an entry that is not in the list; the test then fails with the
        // entry as its message.
        QVERIFY2(i >= 0, qPrintable(entry));
        m->Combo1->setFocus();
        // The index is first set one step away and the arrow key then moves onto the entry, so the
        // last change comes from the keyboard. Example: the entry at 0 starts from 1 and Up lands
        // on 0; the entry at 4 starts from 3 and Down lands on 4.
        m->Combo1->setCurrentIndex(i == 0 ? 1 : i - 1);
        QTest::keyClick(m->Combo1, i == 0 ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(m->Combo1->currentText(), entry);
    }
    void typeUser(const QString &text)
    {
        m->Combo1->setFocus();
        // The edit text is emptied first so the typed text replaces, rather than extends, what an
        // earlier step left in the box.
        m->Combo1->setEditText(QString());
        QTest::keyClicks(m->Combo1, text);
    }
    void typePassword(const QString &text)
    {
        m->Text1->setFocus();
        // Cleared for the same reason, so a retyped password holds only the new characters.
        m->Text1->clear();
        QTest::keyClicks(m->Text1, text);
    }
    void clickLogOn() { QTest::mouseClick(m->Command1, Qt::LeftButton); }
    // Each step sets its own focus, so the helper does not depend on where the step before left
    // it.
    void logOn(const QString &user, const QString &password)
    {
        typeUser(user);
        typePassword(password);
        clickLogOn();
    }
    bool panelShown() const
    {
        // isVisible also needs every ancestor shown, so this is true only while the menu window
        // itself is on screen.
        return m->Frame1->isVisible() && m->Combo1->isVisible() && m->Text1->isVisible() && m->Label1->isVisible()
               && m->Label2->isVisible() && m->Command1->isVisible();
    }
    bool panelHidden() const
    {
        // isHidden reads each widget's own flag, so this and panelShown are not exact opposites:
        // with the window closed but the widgets not hidden, both are false.
        return m->Frame1->isHidden() && m->Combo1->isHidden() && m->Text1->isHidden() && m->Label1->isHidden()
               && m->Label2->isHidden() && m->Command1->isHidden();
    }

private slots:
    void init()
    {
        // The tests below log Pat on with this same text as the right password.
        f.start(true, "Secret 1");
        // Employee 4 has a null first name, which greetingWithoutAFirstName needs for a greeting
        // that starts with the comma.
        m_app->insert("Employees", {{"EmployeeID", 4}, {"LastName", "Nofirst"}, {"FirstName", QVariant()},
                                    {"EmployeePassWord", "pw"}, {"Admin", false}});
    }
    void cleanup() { f.stop(); }

    void startsWithTheFocusInTheUserList()
    {
        QCOMPARE(QApplication::focusWidget(), m->Combo1);
        QVERIFY(panelShown());
        QVERIFY(m->Label4->isHidden());
        // "_" in Label3 means nobody is logged on; the tests read it, and session().label3, as the
        // logged-off state.
        QCOMPARE(m->Label3->text(), QString("_"));
        QVERIFY(m->Label3->isHidden());
        QVERIFY(m->Text3->isHidden());
        QCOMPARE(m->Text1->echoMode(), QLineEdit::Password);
        // The tab order: the user list, the password, the Log-on button.
        QTest::keyClick(m->Combo1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m->Text1);
        QTest::keyClick(m->Text1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m->Command1);
    }

    void pickingAnEmployeeMovesOnToThePassword()
    {
        pick(Pat);
        // Choosing from the list moves the focus to the password box by itself and shows no
        // message.
        QCOMPARE(QApplication::focusWidget(), m->Text1);
        QVERIFY(fake().messages.isEmpty());
    }

    void emptyBoxesAreRefused_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("focus");
        // The focus column holds the object name of the widget the refusal leaves focused: the
        // user list whenever it is empty, otherwise the password box.
        QTest::newRow("both empty") << "" << "" << "Combo1";
        QTest::newRow("no user") << "" << "Secret 1" << "Combo1";
        QTest::newRow("no password") << Pat << "" << "Text1";
        // The shipped test entry has no password: its empty box is refused the same way.
        QTest::newRow("employee without a password") << "Test, Test     2" << "" << "Text1";
    }
    void emptyBoxesAreRefused()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, focus);
        logOn(user, password);
        // Exactly one message, titled INFORMATION!, with no icon and a beep before it.
        QCOMPARE(fake().messages.size(), 1);
        QCOMPARE(fake().messages[0].text, MustEnter);
        QCOMPARE(fake().messages[0].title, QString("INFORMATION!"));
        QCOMPARE(fake().messages[0].icon, platform::Icon::None);
        QVERIFY(fake().messages[0].beepBefore);
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QCOMPARE(m->Label3->text(), QString("_"));
        // An empty box is not a wrong password, so the count stays at 0.
        QCOMPARE(m->failedAttempts(), 0);
    }

    // The password must match exactly; each wrong one is counted and leaves the panel as it was.
    void wrongPasswordsAreRefused_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::newRow("other letter case") << Pat << "secret 1";
        QTest::newRow("trailing blank") << Pat << "Secret 1 ";
        QTest::newRow("leading blank") << Pat << " Secret 1";
        QTest::newRow("another employee's") << Admin << "Secret 1";
        // That entry's stored password is empty, so any non-empty text is wrong for it.
        QTest::newRow("empty stored password") << "Test, Test     2" << "x";
    }
    void wrongPasswordsAreRefused()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        logOn(user, password);
        QCOMPARE(fake().messages.size(), 1);
        QCOMPARE(fake().messages[0].text, Denied);
        QCOMPARE(fake().messages[0].title, QString("INFORMATION!"));
        QVERIFY(fake().messages[0].beepBefore);
        QCOMPARE(m->failedAttempts(), 1);
        // The count is also shown in Text3 as a number, so one wrong attempt reads "1".
        QCOMPARE(m->Text3->text(), QString("1"));
        QCOMPARE(m->Label3->text(), QString("_"));
        QCOMPARE(shell::session().label3, QString("_"));
        // The wrong password is left in the box as it was typed.
        QCOMPARE(m->Text1->text(), password);
        QVERIFY(panelShown());
        // ended counts the program ends the fake platform recorded; one wrong attempt ends
        // nothing.
        QCOMPARE(fake().ended, 0);
    }

    // Three wrong passwords in one run end the program, even with a successful log-on and a log-off between.
    void thirdWrongPasswordEndsTheProgram()
    {
        logOn(Pat, "wrong");
        logOn(Admin, "wrong");
        // Wrong attempts for different employees add up: the count belongs to the run, not to an
        // employee.
        QCOMPARE(m->failedAttempts(), 2);
        logOn(Pat, "Secret 1");
        // The right password logs Pat on but does not reset the count, and neither does the
        // log-off after it.
        QCOMPARE(m->Label3->text(), QString("3"));
        QCOMPARE(m->failedAttempts(), 2);
        m->Logon->trigger();
        QCOMPARE(m->failedAttempts(), 2);
        QCOMPARE(fake().ended, 0);
        // Clearing the record makes the indexes below start with the third wrong attempt's
        // messages.
        fake().clear();

        logOn(Pat, "still wrong");
        // The third refusal first shows Denied as before, then Unable under the application title
        // without a beep, after which the program is ended once and the menu hidden.
        QCOMPARE(fake().messages.size(), 2);
        QCOMPARE(fake().messages[0].text, Denied);
        QCOMPARE(fake().messages[1].text, Unable);
        QCOMPARE(fake().messages[1].title, platform::AppTitle);
        QCOMPARE(fake().messages[1].icon, platform::Icon::None);
        QVERIFY(!fake().messages[1].beepBefore);
        QCOMPARE(fake().ended, 1);
        QVERIFY(m->isHidden());
        QCOMPARE(m->Label3->text(), QString("_"));
    }

    void successfulLogOn()
    {
        pick(Pat);
        // pick already left the focus in the password box, so the keys go straight there.
        QTest::keyClicks(m->Text1, "Secret 1");
        clickLogOn();
        QVERIFY(fake().messages.isEmpty());
        // A successful log-on shows no message but beeps once.
        QCOMPARE(fake().beeps, 1);
        QCOMPARE(m->Label3->text(), QString("3"));
        // Label3 holds the id while staying hidden; the greeting in Label4 uses the first name.
        QVERIFY(m->Label3->isHidden());
        QCOMPARE(m->Label4->text(), QString("Pat, you've successfully logged onto Domira"));
        QVERIFY(m->Label4->isVisible());
        QVERIFY(panelHidden());
        // The session keeps the id, the whole list entry and the id again as text; other screens
        // read these after the log-on.
        QCOMPARE(shell::session().label3, QString("3"));
        QCOMPARE(shell::session().loggedOnUserLine, Pat);
        QCOMPARE(shell::session().loggedOnEmployeeId, QString("3"));
        QVERIFY(m->isVisible());
    }

    // A first name with markup is greeted as typed: the label renders no tags and fetches no file.
    void greetingShowsMarkupLiterally()
    {
        // The first name carries a bold tag and an image tag that points at a local file.
        const QString name = QStringLiteral("Pat <b>O'Brien</b><img src=\"/etc/hosts\">");
        m_app->insert("Employees", {{"EmployeeID", 5}, {"LastName", "Marked"}, {"FirstName", name},
                                    {"EmployeePassWord", "pw"}, {"Admin", false}});
        // The name part of the typed entry does not match the stored one; only the trailing 5
        // picks the employee.
        logOn("Marked, x     5", "pw");
        QCOMPARE(m->Label4->text(), name + ", you've successfully logged onto Domira");
        // Comparing the text alone cannot show how it is drawn; plain text format makes the label
        // show the tags as characters instead of rendering them.
        QCOMPARE(m->Label4->textFormat(), Qt::PlainText);
    }

    void greetingWithoutAFirstName()
    {
        // With a null first name the greeting begins directly with the comma.
        logOn("Nofirst,      4", "pw");
        QCOMPARE(m->Label3->text(), QString("4"));
        QCOMPARE(m->Label4->text(), QString(", you've successfully logged onto Domira"));
    }

    // What the user box holds decides the employee: its trailing number.
    void typedUserText_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("label3");
        // A bare id is enough, while a name with no trailing number or an id with no row leaves
        // "_".
        QTest::newRow("the id alone") << "3" << "3";
        QTest::newRow("a listed entry") << Pat << "3";
        QTest::newRow("a name without an id") << "O'Brien, Pat" << "_";
        QTest::newRow("an id nobody has") << "99" << "_";
    }
    void typedUserText()
    {
        QFETCH(QString, user);
        QFETCH(QString, label3);
        // The same password is used in every row, so a row that names Pat logs on and the others
        // name nobody.
        logOn(user, "Secret 1");
        QCOMPARE(m->Label3->text(), label3);
        // A text that names nobody logs nobody on, silently, and is not counted.
        QVERIFY(fake().messages.isEmpty());
        QCOMPARE(m->failedAttempts(), 0);
    }

    // Large ids are read whole.
    void largeEmployeeId()
    {
        // 4294967301 is 2^32 + 5, so a read cut to 32 bits would give 5; the label must show all
        // ten digits.
        m_app->insert("Employees", {{"EmployeeID", 4294967301LL}, {"LastName", "Wide"}, {"FirstName", "Id"},
                                    {"EmployeePassWord", "big"}});
        logOn("Wide, Id     4294967301", "big");
        QCOMPARE(m->Label3->text(), QString("4294967301"));
    }

    void anyCharacterKeyOnTheLogOnButtonLogsOn_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        // Each row pairs a key with the text a keyboard sends for it, Enter sending a carriage
        // return, so the event looks as if typed.
        QTest::newRow("letter") << int(Qt::Key_X) << "x";
        QTest::newRow("digit") << int(Qt::Key_7) << "7";
        QTest::newRow("Enter") << int(Qt::Key_Return) << "\r";
        QTest::newRow("blank") << int(Qt::Key_Space) << " ";
    }
    void anyCharacterKeyOnTheLogOnButtonLogsOn()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        typeUser(Pat);
        typePassword("Secret 1");
        m->Command1->setFocus();
        // A Click sends both the press and the release to the focused button.
        QTest::sendKeyEvent(QTest::KeyAction::Click, m->Command1, Qt::Key(key), text, Qt::NoModifier);
        QCOMPARE(m->Label3->text(), QString("3"));
        QVERIFY(fake().messages.isEmpty());
    }

    void logOnPictureLogsOn()
    {
        typeUser(Admin);
        typePassword("domira-adm");
        // Clicking the picture logs on too; with NoFocus the click does not pull the focus out of
        // the boxes.
        QTest::mouseClick(m->Image3, Qt::LeftButton);
        QCOMPARE(m->Label3->text(), QString("1"));
        QCOMPARE(m->Image3->focusPolicy(), Qt::NoFocus);
    }

    void logOnAsDifferentUser()
    {
        logOn(Pat, "Secret 1");
        // The action logs Pat off: the panel returns with the password emptied, while the list
        // keeps Pat's entry.
        m->Logon->trigger();
        QVERIFY(m->Label4->isHidden());
        QVERIFY(panelShown());
        QCOMPARE(m->Text1->text(), QString());
        QCOMPARE(m->Combo1->currentText(), Pat);
        QCOMPARE(m->Label3->text(), QString("_"));
        QCOMPARE(shell::session().label3, QString("_"));
        // The last employee is still known to the calendar.
        QCOMPARE(shell::session().loggedOnUserLine, Pat);
        QCOMPARE(shell::session().loggedOnEmployeeId, QString("3"));
        // Another employee can log on now.
        typePassword("wrong");
        typeUser(Admin);
        typePassword("domira-adm");
        clickLogOn();
        QCOMPARE(m->Label3->text(), QString("1"));
        // The user line now follows the new log-on.
        QCOMPARE(shell::session().loggedOnUserLine, Admin);
    }

    void logOffWhileNobodyIsLoggedOn()
    {
        typeUser(Pat);
        typePassword("half typed");
        // Logging off with nobody on still empties the half-typed password, and says nothing.
        m->Logon->trigger();
        QVERIFY(panelShown());
        QCOMPARE(m->Text1->text(), QString());
        QCOMPARE(m->Label3->text(), QString("_"));
        QVERIFY(fake().messages.isEmpty());
    }

    // When the employees cannot be read, nobody is logged on and the program goes on.
    void unreadableEmployees()
    {
        // Dropping the table makes every later read of the employees fail.
        m_app->exec("DROP TABLE Employees");
        // A refresh asked for by the employee screen keeps the list it has and lets the screen go on.
        const int listed = m->Combo1->count();
        // refreshLogOnList is called directly, as the employee screen would ask for it.
        shell::refreshLogOnList();
        QCOMPARE(m->Combo1->count(), listed);
        // The log-on then fails with a single message, nobody is logged on, and the program is not
        // ended.
        logOn(Pat, "Secret 1");
        QCOMPARE(m->Label3->text(), QString("_"));
        QCOMPARE(fake().messages.size(), 1);
        QCOMPARE(fake().ended, 0);
    }
};

// QTEST_MAIN creates the application and runs every private slot; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestLogOn)
#include "tst_logon.moc"
