/*
 * Drives the combined employee and property-owner screen through its real widgets, each test on a
 * fresh TestApp that already holds employees 1 and 2. Image5 and Image9 switch between the two
 * modes, Combo1 selects a row that fills the boxes, and Image1 to Image4 are Add, Change, Delete
 * and Clear All Data. The helpers type key by key, pick list entries with the arrow key and read
 * stored columns by key, so the screen's own handlers and checks run as they would for a user.
 * shell::session().label3 holds the logged-on employee's id; init logs on employee 1 and cleanup
 * logs everyone off. The later tests cover the administrator rules, a locked database file, keys
 * beyond 32 bits and the main menu's logon list.
 */
#include "TestApp.h"
#include "data/DatabaseFile.h"
#include "people/EmployeeInformation.h"
#include "app/MainMenu.h"
#include "shell/Screens.h"
#include "shell/Session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using people::EmployeeInformation;
using platform::Answer;
using testing::TestApp;

namespace {

// The selector entry for employee 1, in the same form entryOf("Administrator", "System", 1)
// builds.
const QString Admin = QStringLiteral("Administrator, System     1");

// Every Employees column a box shows, with the box.
const QList<QPair<QString, QString>> &employeeBoxes()
{
    // Employee columns and their boxes. Combo9 (City) and Combo11 (Zip) take typed text; the other
    // combos are select-only, which storesEachColumn_data relies on when it skips them.
    static const QList<QPair<QString, QString>> list = {
        {"LastName", "Text1"}, {"FirstName", "Text2"}, {"Middle", "Text3"}, {"Address", "Text4"},
        {"City", "Combo9"}, {"State", "Combo10"}, {"ZipCode", "Combo11"}, {"DOB", "Text8"},
        {"Phone1", "Text9"}, {"Phone2", "Text10"}, {"EmailAddress", "Text11"}, {"Emergency", "Text12"},
        {"Relationship", "Text13"}, {"Social", "Text14"}, {"LicenseID", "Text15"}, {"EmployeePassWord", "Text5"},
        {"Sex", "Combo2"}, {"Supervisor", "Combo3"}, {"EmployeeCode", "Combo7"}, {"Notes", "Text6"},
    };
    return list;
}

const QList<QPair<QString, QString>> &ownerBoxes()
{
    // Owner mode reuses the employee boxes for other columns: Text1 holds CompanyName, Text11
    // holds Phone3 and Text13 holds Email.
    static const QList<QPair<QString, QString>> list = {
        {"CompanyName", "Text1"}, {"Contact", "Text2"}, {"Address", "Text4"}, {"City", "Combo9"},
        {"State", "Combo10"}, {"ZipCode", "Combo11"}, {"Phone1", "Text9"}, {"Phone2", "Text10"},
        {"Phone3", "Text11"}, {"Email", "Text13"}, {"Notes", "Text6"},
    };
    return list;
}

// Every box the loader fills, in either mode.
const QStringList &recordBoxes()
{
    // Besides every column box of both modes, this list holds Text18, which shows the loaded key,
    // and Label28, the administrator marker.
    static const QStringList list = {"Text1",  "Text2",  "Text3",  "Text4",  "Text5",  "Text6",  "Text8",
                                     "Text9",  "Text10", "Text11", "Text12", "Text13", "Text14", "Text15",
                                     "Text18", "Combo2", "Combo3", "Combo7", "Combo9", "Combo10", "Combo11",
                                     "Label28"};
    return list;
}

} // namespace

class TestEmployeeInformation : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> app;
    // Set by open() and emptied in cleanup; the helpers below all act on it.
    EmployeeInformation *screen = nullptr;

    EmployeeInformation *open()
    {
        screen = shell::openScreen<EmployeeInformation>(QStringLiteral("EmployeeInformation"));
        return screen;
    }
    // Goes through platform::textOf, so line edits, lists, text areas and labels all compare as
    // plain strings.
    QString text(const QString &box) const { return platform::textOf(screen->control(box)); }
    // A check box is clicked on its square, as a user does; other buttons in their middle.
    void click(QAbstractButton *b)
    {
        // A check box is clicked 6 pixels from its left edge and halfway down, which lands on its
        // square.
        if (qobject_cast<QCheckBox *>(b))
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        else
            QTest::mouseClick(b, Qt::LeftButton);
    }
    // Chooses an entry of a list the way a user does: moving through it with the arrow key.
    void choose(QComboBox *box, const QString &entry)
    {
        // The entry must exist, or the test stops here with the entry's text in the failure
        // message.
        const int index = box->findText(entry);
        QVERIFY2(index >= 0, qPrintable(entry));
        // Starting from no selection, index + 1 presses of the Down key reach the entry; for index
        // 2 that is three presses, each one going through the list's handlers.
        box->setCurrentIndex(-1);
        for (int i = 0; i <= index; ++i)
            QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->currentText(), entry);
    }
    void type(const QString &box, const QString &value)
    {
        QWidget *w = screen->control(box);
        // Emptied first so the keys replace the old text instead of adding to it.
        platform::setTextOf(w, QString());
        QTest::keyClicks(w, value);
    }
    // Fills what Add needs in employee mode: last and first name, a password, a supervisor and a
    // work code. The default last name carries an apostrophe.
    void fillEmployee(const QString &last = QStringLiteral("O'Brien"))
    {
        type("Text1", last);
        type("Text2", "Pat");
        type("Text5", "pw");
        choose(screen->Combo3, Admin);
        choose(screen->Combo7, "03 - Employee");
    }
    // Inserts a complete employee with password "pw" and employee 1 as supervisor, and returns its
    // new key.
    qint64 employee(const QString &last, const QString &first, bool admin, const QString &code = "03")
    {
        return app->insert("Employees", {{"LastName", last}, {"FirstName", first}, {"EmployeePassWord", "pw"},
                                         {"Admin", admin}, {"EmployeeCode", code}, {"Supervisor", Admin},
                                         {"SupervisorID", 1}});
    }
    QString entryOf(const QString &last, const QString &first, qint64 id)
    {
        // The selector's entry form: last name, comma, first name, five spaces, key. For example,
        // entryOf("Super", "Sue", 3) gives "Super, Sue     3".
        return QStringLiteral("%1, %2     %3").arg(last, first).arg(id);
    }
    QVariant stored(const QString &table, const QString &col, const QString &key, qint64 id)
    {
        // One column of the row with that key. The result is invalid when no row matches, which
        // the delete checks test with isValid().
        return app->scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(col, table, key), {id});
    }
    qint64 count(const QString &table) { return app->scalar("SELECT COUNT(*) FROM " + table).toLongLong(); }
    QStringList texts() const
    {
        // The texts of all messages so far, in order.
        return app->platform.messageTexts();
    }

private slots:
    void init()
    {
        app = std::make_unique<TestApp>();
        // Employee 1, the administrator, is logged on for every test unless the test changes it.
        shell::session().label3 = QStringLiteral("1");
    }
    void cleanup()
    {
        shell::closeAllScreens();
        screen = nullptr;
        app.reset();
        // shell::session() outlives the TestApp, so it is logged off here rather than left as the
        // last test had it.
        shell::session().label3 = QStringLiteral("_");
    }

    // At open only the two mode pictures can be used; the rest lies under the cover until a mode is chosen.
    void opensCovered()
    {
        open();
        QCOMPARE(screen->windowTitle(), QStringLiteral("Domira Property Management Employee - Property Owner Information "));
        // Frame5 is the cover that keeps the boxes from use until a mode is chosen.
        QVERIFY(screen->Frame5->isVisible());
        for (QWidget *w : {(QWidget *)screen->Image1, (QWidget *)screen->Image2, (QWidget *)screen->Image3,
                           (QWidget *)screen->Image4, (QWidget *)screen->Frame1, (QWidget *)screen->Frame2,
                           (QWidget *)screen->Frame4})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        QVERIFY(screen->Image5->isEnabled());
        QVERIFY(screen->Image9->isEnabled());
        QVERIFY(!screen->Command5->isVisible());
        // No mode is chosen yet, so the selector is empty, while the supervisor list already holds
        // one entry.
        QCOMPARE(screen->Combo1->count(), 0);
        QCOMPARE(screen->Combo3->count(), 1);
        QCOMPARE(screen->Text7->toPlainText(),
                 QStringLiteral("* Select ''Employee'' to enter employee information\n"
                                "* Select ''Property Owner'' to enter legal property owner information\n"));
        QVERIFY(app->platform.messages.isEmpty());
        // A busy depth of 0 means every busy state that was entered has also been left.
        QCOMPARE(app->platform.busyDepth(), 0);
    }

    // The mode pictures set every caption and frame, read both lists again and empty every box.
    void modeSwitches()
    {
        // Sue has work code 01, so she joins the supervisor list; Al, with 02, does not.
        const qint64 sup = employee("Super", "Sue", false, "01");
        employee("Assist", "Al", false, "02");
        app->insert("PropertyOwners", {{"CompanyName", "Bob's Garage"}, {"Contact", "Bob"}});
        open();

        click(screen->Image9);
        QCOMPARE(screen->windowTitle(), QStringLiteral("Domira Property Management - Property Owner Information"));
        QCOMPARE(screen->Frame1->title(), QStringLiteral("Select an Existing Property Owner"));
        QCOMPARE(screen->Frame2->title(), QStringLiteral("Property Owner Information"));
        QCOMPARE(screen->Label2->text(), QStringLiteral("Company"));
        QCOMPARE(screen->Label3->text(), QStringLiteral("Contact"));
        QVERIFY(!screen->Frame4->isVisible());
        QVERIFY(!screen->Text3->isVisible());
        QVERIFY(!screen->Label4->isVisible());
        QVERIFY(!screen->Frame5->isVisible());
        QVERIFY(screen->Image1->isEnabled());
        // Only the single inserted owner is listed, as company, five spaces, key.
        QCOMPARE(screen->Combo1->count(), 1);
        QCOMPARE(screen->Combo1->itemText(0), QStringLiteral("Bob's Garage     1"));

        choose(screen->Combo1, "Bob's Garage     1");
        // Choosing in owner mode loads the company into Text1.
        QCOMPARE(text("Text1"), QStringLiteral("Bob's Garage"));
        click(screen->Image5);
        QCOMPARE(screen->windowTitle(), QStringLiteral("Domira Property Management - Employee Information"));
        QCOMPARE(screen->Frame1->title(), QStringLiteral("Select an Existing Employee"));
        QCOMPARE(screen->Frame2->title(), QStringLiteral("Employee Information"));
        QCOMPARE(screen->Label2->text(), QStringLiteral("Last Name"));
        QCOMPARE(screen->Label3->text(), QStringLiteral("First Name"));
        QVERIFY(screen->Frame4->isVisible());
        QVERIFY(screen->Text3->isVisible());
        for (const QString &b : recordBoxes())
            QVERIFY2(text(b).isEmpty(), qPrintable(b));
        QVERIFY(text("Combo1").isEmpty());
        // The selector lists everyone in table order; the supervisor list only work code 01.
        QCOMPARE(screen->Combo1->count(), 4);
        QCOMPARE(screen->Combo1->itemText(2), entryOf("Super", "Sue", sup));
        // The supervisor list grows from one entry to two with Sue, the only other employee with
        // code 01.
        QCOMPARE(screen->Combo3->count(), 2);
        QCOMPARE(screen->Combo3->itemText(1), entryOf("Super", "Sue", sup));
        QCOMPARE(app->platform.busyDepth(), 0);
    }

    void emptyOwnerTable()
    {
        open();
        click(screen->Image9);
        // An empty owner table gives an empty selector and no message.
        QCOMPARE(screen->Combo1->count(), 0);
        QVERIFY(app->platform.messages.isEmpty());
    }

    // Each column of the chosen row shows in its box, exactly as stored.
    void loadsEachColumn_data()
    {
        QTest::addColumn<bool>("owner");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("box");
        for (const auto &p : employeeBoxes())
            QTest::newRow(qPrintable("employee " + p.first)) << false << p.first << p.second;
        for (const auto &p : ownerBoxes())
            QTest::newRow(qPrintable("owner " + p.first)) << true << p.first << p.second;
    }
    void loadsEachColumn()
    {
        QFETCH(bool, owner);
        QFETCH(QString, column);
        QFETCH(QString, box);
        QVariantMap row;
        for (const auto &p : owner ? ownerBoxes() : employeeBoxes())
            row.insert(p.first, QStringLiteral(" %1 of O'Brien ").arg(p.first));
        const QString table = owner ? "PropertyOwners" : "Employees";
        const qint64 id = app->insert(table, row);
        open();
        click(owner ? screen->Image9 : screen->Image5);
        // The owner entry is the company, five spaces and the key. The company's own trailing
        // space makes six spaces before the key in the literal.
        const QString entry = owner ? QStringLiteral(" CompanyName of O'Brien      %1").arg(id)
                                    : entryOf(" LastName of O'Brien ", " FirstName of O'Brien ", id);
        choose(screen->Combo1, entry);
        QCOMPARE(text(box), QStringLiteral(" %1 of O'Brien ").arg(column));
        // Text18 shows the loaded key.
        QCOMPARE(text("Text18"), QString::number(id));
        if (owner) {
            // Owner mode neither fills nor shows the employee-only boxes.
            QVERIFY(text("Text3").isEmpty());
            QVERIFY(!screen->Frame4->isVisible());
        }
        QCOMPARE(app->platform.busyDepth(), 0);
    }

    // The Administrator box and the hidden marker follow the stored flag; nothing of the previous row survives.
    void loadReplacesEverything()
    {
        QVariantMap full;
        for (const auto &p : employeeBoxes())
            full.insert(p.first, p.first);
        full.insert("Admin", true);
        const qint64 a = app->insert("Employees", full);
        // b has a Null Admin flag and an empty Notes, so every box but the names and the key must
        // come back empty after a.
        const qint64 b = app->insert("Employees", {{"LastName", "Bare"}, {"FirstName", "Bo"}, {"Admin", QVariant()},
                                                   {"Notes", ""}});
        const qint64 c = app->insert("Employees", {{"LastName", "Two"}, {"FirstName", "Tia"}, {"EmployeeCode", "02"},
                                                   {"Admin", false}});
        open();
        click(screen->Image5);
        choose(screen->Combo1, entryOf("LastName", "FirstName", a));
        QVERIFY(screen->Check1->isChecked());
        // Label28 shows "Admin" only for an employee whose flag is set.
        QCOMPARE(screen->Label28->text(), QStringLiteral("Admin"));

        choose(screen->Combo1, entryOf("Bare", "Bo", b));
        QVERIFY(!screen->Check1->isChecked());
        for (const QString &box : recordBoxes()) {
            if (box != "Text1" && box != "Text2" && box != "Text18")
                QVERIFY2(text(box).isEmpty(), qPrintable(box));
        }
        choose(screen->Combo1, entryOf("Two", "Tia", c));
        // The stored work code shows as stored, "02", not as its list entry.
        QCOMPARE(text("Combo7"), QStringLiteral("02"));
        QVERIFY(!screen->Check1->isChecked());
        QVERIFY(screen->Label28->text().isEmpty());

        // Clear All Data empties the boxes, the id and the marker; the selector keeps its list and the mode stays.
        choose(screen->Combo1, entryOf("LastName", "FirstName", a));
        click(screen->Image4);
        for (const QString &box : recordBoxes())
            QVERIFY2(text(box).isEmpty(), qPrintable(box));
        QVERIFY(!screen->Check1->isChecked());
        QVERIFY(text("Combo1").isEmpty());
        // Five entries, the two shipped employees and a, b and c, are still listed after the
        // fields are cleared.
        QCOMPARE(screen->Combo1->count(), 5);
        QCOMPARE(screen->Frame1->title(), QStringLiteral("Select an Existing Employee"));
    }

    // What the user types or picks lands in its column, one column at a time.
    void storesEachColumn_data()
    {
        QTest::addColumn<bool>("owner");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("input"); // typed, or the list entry chosen
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        const QString v = QStringLiteral("O'Brien & Co ");
        for (const auto &p : employeeBoxes()) {
            // The select-only lists are skipped here and get their own rows below, with entries
            // taken from the lists; City and Zip are typed like text boxes.
            if (p.second.startsWith("Combo") && p.second != "Combo9" && p.second != "Combo11")
                continue;
            // The password row gets a 10-character value, the longest that passwordLength shows to
            // be accepted.
            const QString value = p.first == "EmployeePassWord" ? QStringLiteral("Pa'ss 10ch") : v;
            QTest::newRow(qPrintable("employee " + p.first)) << false << p.second << value << p.first << QVariant(value);
        }
        QTest::newRow("employee Sex") << false << "Combo2" << "F" << "Sex" << QVariant("F");
        QTest::newRow("employee State") << false << "Combo10" << "WY" << "State" << QVariant("WY");
        QTest::newRow("employee Supervisor") << false << "Combo3" << Admin << "Supervisor" << QVariant(Admin);
        QTest::newRow("employee SupervisorID") << false << "Combo3" << Admin << "SupervisorID" << QVariant(1);
        // The entry "01 - Supervisor " is stored as its code, "01".
        QTest::newRow("employee work code") << false << "Combo7" << "01 - Supervisor " << "EmployeeCode"
                                            << QVariant("01");
        // Ticking the box stores 1; the row with no box does nothing, and Admin is stored as 0.
        QTest::newRow("employee Administrator ticked") << false << "Check1" << "" << "Admin" << QVariant(1);
        QTest::newRow("employee Administrator clear") << false << "" << "" << "Admin" << QVariant(0);
        for (const auto &p : ownerBoxes()) {
            if (p.first == "Email" || p.first == "State")
                continue;
            QTest::newRow(qPrintable("owner " + p.first)) << true << p.second << v << p.first << QVariant(v);
        }
        QTest::newRow("owner State") << true << "Combo10" << "PR" << "State" << QVariant("PR");
        // Typing into Text11 in owner mode goes to Phone3, so the Email column stays empty.
        QTest::newRow("owner Email is empty") << true << "Text11" << "a@b.example" << "Email" << QVariant("");
    }
    void storesEachColumn()
    {
        QFETCH(bool, owner);
        QFETCH(QString, box);
        QFETCH(QString, input);
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        open();
        if (owner) {
            click(screen->Image9);
            type("Text1", "Acme");
            type("Text2", "Ann");
        } else {
            click(screen->Image5);
            fillEmployee();
        }
        // Lists that have entries are chosen from; a box with none, such as an empty City or Zip
        // list, is typed into.
        if (box == "Check1")
            click(screen->Check1);
        else if (auto *list = qobject_cast<QComboBox *>(screen->control(box)); list && list->count() > 0)
            choose(list, input);
        else if (!box.isEmpty())
            type(box, input);
        click(screen->Image1);
        QCOMPARE(app->platform.messages.size(), 1);
        QCOMPARE(app->platform.messages.first().text, owner ? QStringLiteral("Are you sure you want to add a property owner entry?")
                                                            : QStringLiteral("Are you sure you want to add an employee?"));
        QCOMPARE(app->platform.messages.first().title, QStringLiteral("CONFIRMATION!"));
        const QString table = owner ? "PropertyOwners" : "Employees";
        const QString key = owner ? "PropertyCoID" : "EmployeeID";
        // The newest key in the table is the row this Add created.
        const qint64 id = app->scalar(QStringLiteral("SELECT MAX(%1) FROM %2").arg(key, table)).toLongLong();
        QCOMPARE(stored(table, column, key, id).toString(), value.toString());
        // The screen is fresh again, in its mode, with the new entry listed.
        QVERIFY(text("Text1").isEmpty());
        // The new row is found in the selector by its ending of five spaces and the key.
        QVERIFY(screen->Combo1->findText(QStringLiteral("     %1").arg(id), Qt::MatchEndsWith) >= 0);
    }

    // Owners keep their address in Phone3 (" Email"); the Email column rides along unseen and comes back unchanged.
    void ownerEmailPair()
    {
        const qint64 id = app->insert("PropertyOwners", {{"CompanyName", "Acme"}, {"Contact", "Ann"},
                                                         {"Email", "kept@x.example"}, {"Phone3", "old@x.example"}});
        open();
        click(screen->Image9);
        choose(screen->Combo1, "Acme     " + QString::number(id));
        // Text11 shows Phone3 and Text13 shows Email.
        QCOMPARE(text("Text11"), QStringLiteral("old@x.example"));
        QCOMPARE(text("Text13"), QStringLiteral("kept@x.example"));
        type("Text11", "new@x.example");
        click(screen->Image2);
        QCOMPARE(app->platform.lastText(), QStringLiteral("Are you sure you want to change property owner information?"));
        // Change writes the typed address to Phone3 and writes Email back as it was loaded.
        QCOMPARE(stored("PropertyOwners", "Phone3", "PropertyCoID", id).toString(), QStringLiteral("new@x.example"));
        QCOMPARE(stored("PropertyOwners", "Email", "PropertyCoID", id).toString(), QStringLiteral("kept@x.example"));
    }

    // The supervisor is stored with its id on add, and change keeps the two together.
    void supervisorIdFollowsTheSupervisor()
    {
        const qint64 sup = employee("Super", "Sue", false, "01");
        open();
        click(screen->Image5);
        fillEmployee("Newman");
        click(screen->Image1);
        const qint64 id = app->scalar("SELECT MAX(EmployeeID) FROM Employees").toLongLong();
        // fillEmployee chose Admin, so the stored SupervisorID is 1.
        QCOMPARE(stored("Employees", "SupervisorID", "EmployeeID", id).toLongLong(), 1);

        choose(screen->Combo1, entryOf("Newman", "Pat", id));
        choose(screen->Combo3, entryOf("Super", "Sue", sup));
        click(screen->Image2);
        QCOMPARE(stored("Employees", "Supervisor", "EmployeeID", id).toString(), entryOf("Super", "Sue", sup));
        // Changing the supervisor updates both the text and its id.
        QCOMPARE(stored("Employees", "SupervisorID", "EmployeeID", id).toLongLong(), sup);
    }

    // The password must have 1 to 10 characters; add and change give the same messages.
    void passwordLength_data()
    {
        QTest::addColumn<bool>("change");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        for (bool change : {false, true}) {
            const char *c = change ? "change: " : "add: ";
            // The empty message marks a password that must be accepted.
            QTest::newRow(qPrintable(QString(c) + "10 characters")) << change << "abcdefghij" << "";
            QTest::newRow(qPrintable(QString(c) + "11 characters"))
                << change << "abcdefghijk" << "Employee password must be 10 characters or less.";
            QTest::newRow(qPrintable(QString(c) + "empty")) << change << "" << "Employee password must be entered.";
        }
    }
    void passwordLength()
    {
        QFETCH(bool, change);
        QFETCH(QString, password);
        QFETCH(QString, message);
        const qint64 id = employee("Worker", "Wes", false);
        open();
        click(screen->Image5);
        // On change the loaded row's password "pw" is overwritten in Text5; on add the form is
        // filled first.
        if (change)
            choose(screen->Combo1, entryOf("Worker", "Wes", id));
        else
            fillEmployee();
        choose(screen->Combo3, Admin);
        choose(screen->Combo7, "03 - Employee");
        type("Text5", password);
        const qint64 before = count("Employees");
        click(change ? screen->Image2 : screen->Image1);
        if (message.isEmpty()) {
            // The question is the only message, then the password is read back exactly as typed.
            QCOMPARE(app->platform.messages.size(), 1); // the question only
            const qint64 saved = change ? id : app->scalar("SELECT MAX(EmployeeID) FROM Employees").toLongLong();
            QCOMPARE(stored("Employees", "EmployeePassWord", "EmployeeID", saved).toString(), password);
        } else {
            QCOMPARE(app->platform.messages.size(), 1);
            const auto &m = app->platform.messages.first();
            QCOMPARE(m.text, message);
            QCOMPARE(m.title, platform::AppTitle);
            QVERIFY(m.beepBefore);
            QCOMPARE(m.icon, platform::Icon::None);
            // A refusal puts the focus on the password box, keeps the typed text and leaves the
            // stored "pw" as it was.
            QCOMPARE(screen->focusWidget(), screen->Text5);
            QCOMPARE(count("Employees"), before);
            QCOMPARE(text("Text5"), password);
            QCOMPARE(stored("Employees", "EmployeePassWord", "EmployeeID", id).toString(), QStringLiteral("pw"));
        }
    }

    // The only administrator keeps the flag and the row; with a second one either may go.
    void lastAdministrator_data()
    {
        QTest::addColumn<bool>("second");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("refusal");
        const QString change = QStringLiteral("This record is the only administrator and cannot be changed. You must "
                                              "add another employee with admin priveleges to change the selected entry.");
        const QString del = QStringLiteral("This is the only employee administrator entered.You cannot delete the "
                                           "only administator.");
        QTest::newRow("only one: clear the flag") << false << "untick" << change;
        // With only one administrator a rename is still allowed, as long as the flag stays set.
        QTest::newRow("only one: rename") << false << "rename" << "";
        QTest::newRow("only one: delete") << false << "delete" << del;
        QTest::newRow("two: clear the flag") << true << "untick" << "";
        QTest::newRow("two: delete") << true << "delete" << "";
    }
    void lastAdministrator()
    {
        QFETCH(bool, second);
        QFETCH(QString, action);
        QFETCH(QString, refusal);
        if (second)
            employee("Boss", "Bea", true);
        // Employee 1 gets a password so that Change passes its password check and meets only the
        // administrator rule.
        app->exec("UPDATE Employees SET EmployeePassWord = 'pw' WHERE EmployeeID = 1");
        open();
        click(screen->Image5);
        choose(screen->Combo1, Admin);
        if (action == "untick")
            click(screen->Check1);
        if (action == "rename")
            type("Text1", "Root");
        click(action == "delete" ? screen->Image3 : screen->Image2);
        if (!refusal.isEmpty()) {
            QCOMPARE(texts(), QStringList{refusal});
            QCOMPARE(app->platform.messages.first().title, platform::AppTitle);
            QVERIFY(app->platform.messages.first().beepBefore);
            // After a refusal the employee is still loaded, the box still ticked, and the stored
            // flag is still 1.
            QVERIFY(screen->Check1->isChecked());
            QCOMPARE(text("Text18"), QStringLiteral("1"));
            QCOMPARE(stored("Employees", "Admin", "EmployeeID", 1).toInt(), 1);
            return;
        }
        QCOMPARE(app->platform.messages.size(), 1); // the question
        if (action == "delete") {
            // Deleting an employee asks its question under the title "WARNING".
            QCOMPARE(app->platform.messages.first().title, QStringLiteral("WARNING"));
            QVERIFY(!stored("Employees", "EmployeeID", "EmployeeID", 1).isValid());
        } else {
            QCOMPARE(stored("Employees", "Admin", "EmployeeID", 1).toInt(), action == "untick" ? 0 : 1);
            QCOMPARE(stored("Employees", "LastName", "EmployeeID", 1).toString(),
                     action == "rename" ? QStringLiteral("Root") : QStringLiteral("Administrator"));
        }
        // A successful change or delete leaves nothing loaded.
        QVERIFY(text("Text18").isEmpty());
    }

    // The shipped test entry cannot be changed, but can be deleted.
    void testEntry()
    {
        open();
        click(screen->Image5);
        choose(screen->Combo1, "Test, Test     2");
        // The supervisor box shows the stored text as it is, even though it is not in entryOf
        // form.
        QCOMPARE(text("Combo3"), QStringLiteral("Test, Test    0"));
        type("Text1", "Renamed");
        type("Text5", "pw");
        click(screen->Image2);
        QCOMPARE(texts(), QStringList{"The test entry cannot be changed."});
        // The refusal moves the focus to Text1, and the stored last name stays "Test".
        QCOMPARE(screen->focusWidget(), screen->Text1);
        QCOMPARE(stored("Employees", "LastName", "EmployeeID", 2).toString(), QStringLiteral("Test"));

        app->platform.clear();
        click(screen->Image3);
        QCOMPARE(texts(), QStringList{"Are you sure you want to delete Employee Information?"});
        QVERIFY(!stored("Employees", "EmployeeID", "EmployeeID", 2).isValid());
    }

    // Add refuses while a loaded record is on the screen, in both modes; after Clear Fields it goes on.
    void reAddGuard_data()
    {
        QTest::addColumn<bool>("owner");
        QTest::newRow("employee") << false;
        QTest::newRow("owner") << true;
    }
    void reAddGuard()
    {
        QFETCH(bool, owner);
        const qint64 id = app->insert("PropertyOwners", {{"CompanyName", "Acme"}, {"Contact", "Ann"}});
        open();
        click(owner ? screen->Image9 : screen->Image5);
        // In employee mode Admin is loaded; in owner mode it is Acme.
        choose(screen->Combo1, owner ? "Acme     " + QString::number(id) : Admin);
        const qint64 employees = count("Employees"), owners = count("PropertyOwners");
        click(screen->Image1);
        // The same text is used in owner mode, and nothing is added to either table.
        QCOMPARE(texts(), QStringList{"You already entered this Employee. Click the Clear All Data button, then add "
                                      "new employee. Thanks."});
        QCOMPARE(app->platform.messages.first().title, QStringLiteral("INFORMATION!"));
        QCOMPARE(count("Employees"), employees);
        QCOMPARE(count("PropertyOwners"), owners);

        // After Clear All Data, Add goes on in the same mode and adds one row.
        click(screen->Image4);
        if (owner) {
            type("Text1", "Acme");
            type("Text2", "Ann");
        } else {
            fillEmployee();
        }
        click(screen->Image1);
        QCOMPARE(count(owner ? "PropertyOwners" : "Employees"), (owner ? owners : employees) + 1);
    }

    // Change and Delete with nothing loaded refuse instead of writing; Delete answered No changes nothing.
    void nothingLoaded_data()
    {
        QTest::addColumn<bool>("owner");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<QString>("message");
        QTest::newRow("employee change") << false << false
                                         << "You must select an employee before changing Employee Information.";
        QTest::newRow("employee delete") << false << true
                                         << "You must select an employee before deleting Employee Information.";
        QTest::newRow("owner change") << true << false << "You must select a property owner to change.";
        QTest::newRow("owner delete") << true << true << "You must select a property owner to delete.";
    }
    void nothingLoaded()
    {
        QFETCH(bool, owner);
        QFETCH(bool, remove);
        QFETCH(QString, message);
        app->insert("PropertyOwners", {{"CompanyName", "Acme"}, {"Contact", "Ann"}});
        open();
        click(owner ? screen->Image9 : screen->Image5);
        if (owner) {
            type("Text1", "Typed");
            type("Text2", "Only");
        } else {
            fillEmployee("Typed");
        }
        click(remove ? screen->Image3 : screen->Image2);
        QCOMPARE(texts(), QStringList{message});
        QCOMPARE(app->platform.messages.first().title, QStringLiteral("INFORMATION!"));
        QCOMPARE(text("Text1"), QStringLiteral("Typed"));
        // The two shipped employees and the one owner are all that exist; the typed name "Typed"
        // was stored nowhere.
        QCOMPARE(count("Employees"), 2);
        QCOMPARE(count("PropertyOwners"), 1);
        QCOMPARE(app->scalar("SELECT COUNT(*) FROM Employees WHERE LastName = 'Typed'").toInt(), 0);
        QCOMPARE(app->scalar("SELECT COUNT(*) FROM PropertyOwners WHERE CompanyName = 'Typed'").toInt(), 0);

        // Loaded, but the answer is No.
        app->platform.clear();
        // Acme is owner 1 in this test; "Test, Test     2" is the shipped employee 2.
        choose(screen->Combo1, owner ? "Acme     1" : "Test, Test     2");
        app->platform.answer(Answer::No);
        click(screen->Image3);
        // The delete question is the only message, both tables keep their rows, and the key stays
        // loaded.
        QCOMPARE(app->platform.messages.size(), 1);
        QCOMPARE(count("Employees"), 2);
        QCOMPARE(count("PropertyOwners"), 1);
        QVERIFY(!text("Text18").isEmpty());
    }

    // A write the database refuses is reported; nothing is kept of it and the screen keeps what was typed.
    void failedWrite_data()
    {
        QTest::addColumn<bool>("owner");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("sabotage");
        QTest::addColumn<QString>("message");
        const QString trig = QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        QTest::newRow("employee add") << false << "Image1" << trig.arg("INSERT", "Employees")
                                      << "The employee could not be added.";
        QTest::newRow("employee change") << false << "Image2" << trig.arg("UPDATE", "Employees")
                                         << "The employee could not be changed.";
        // The loaded row is deleted behind the screen's back, so Change finds no row to update and
        // reports it like a refused write.
        QTest::newRow("employee gone") << false << "Image2" << "DELETE FROM Employees WHERE EmployeeID = 3"
                                       << "The employee could not be changed.";
        QTest::newRow("employee delete") << false << "Image3" << trig.arg("DELETE", "Employees")
                                         << "The employee could not be deleted.";
        QTest::newRow("owner add") << true << "Image1" << trig.arg("INSERT", "PropertyOwners")
                                   << "The property owner could not be added.";
        QTest::newRow("owner change") << true << "Image2" << trig.arg("UPDATE", "PropertyOwners")
                                      << "The property owner could not be changed.";
        QTest::newRow("owner delete") << true << "Image3" << trig.arg("DELETE", "PropertyOwners")
                                      << "The property owner could not be deleted.";
    }
    void failedWrite()
    {
        QFETCH(bool, owner);
        QFETCH(QString, picture);
        QFETCH(QString, sabotage);
        QFETCH(QString, message);
        const qint64 emp = employee("Worker", "Wes", false);
        // The fresh TestApp holds employees 1 and 2, so the first insert gets key 3, the key that
        // "employee gone" deletes.
        QCOMPARE(emp, 3);
        const qint64 own = app->insert("PropertyOwners", {{"CompanyName", "Acme"}, {"Contact", "Ann"}});
        open();
        click(owner ? screen->Image9 : screen->Image5);
        if (picture != "Image1")
            choose(screen->Combo1, owner ? "Acme     " + QString::number(own) : entryOf("Worker", "Wes", emp));
        else if (owner)
            type("Text2", "Ann");
        else
            fillEmployee();
        // Typed last so that every case ends with "Kept" in Text1, which must still be there after
        // the failure.
        type("Text1", "Kept");
        app->exec(sabotage);
        // Counted after the sabotage, which may itself delete a row, so only the screen's own
        // write is checked.
        const qint64 employees = count("Employees"), owners = count("PropertyOwners");
        click(screen->control<QToolButton>(picture));
        // Failure reports come after any question, so the last message is checked.
        const auto &last = app->platform.messages.last();
        QVERIFY2(last.text.startsWith(message), qPrintable(last.text));
        QCOMPARE(last.title, QStringLiteral("INFORMATION!"));
        QCOMPARE(text("Text1"), QStringLiteral("Kept"));
        QCOMPARE(count("Employees"), employees);
        QCOMPARE(count("PropertyOwners"), owners);
        QCOMPARE(app->scalar("SELECT COUNT(*) FROM Employees WHERE LastName = 'Kept'").toInt(), 0);
        QCOMPARE(app->scalar("SELECT COUNT(*) FROM PropertyOwners WHERE CompanyName = 'Kept'").toInt(), 0);
    }

    // Someone who is no administrator meets the message at every activation and can use no command; the
    // screen opens up again for an administrator.
    void nonAdministrator_data()
    {
        QTest::addColumn<QString>("label3");
        QTest::newRow("not an administrator") << "2";
        QTest::newRow("nobody logged on") << "_";
        // 99 is a key that no employee has.
        QTest::newRow("employee deleted") << "99";
    }
    void nonAdministrator()
    {
        QFETCH(QString, label3);
        shell::session().label3 = label3;
        open();
        QCOMPARE(texts(), QStringList{"Admin access only."});
        const auto &m = app->platform.messages.first();
        QCOMPARE(m.title, platform::AppTitle);
        QVERIFY(m.beepBefore);
        QCOMPARE(m.icon, platform::Icon::None);
        QCOMPARE(m.buttons, platform::Buttons::Ok);
        // The cover is shown and no picture, frame or mode is usable.
        auto noCommand = [this] {
            QVERIFY(screen->Frame5->isVisible());
            for (QWidget *w : {(QWidget *)screen->Image1, (QWidget *)screen->Image2, (QWidget *)screen->Image3,
                               (QWidget *)screen->Image4, (QWidget *)screen->Image5, (QWidget *)screen->Image9,
                               (QWidget *)screen->Frame1, (QWidget *)screen->Frame2, (QWidget *)screen->Frame4})
                QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        };
        noCommand();
        click(screen->Image5);
        // The mode picture is disabled, so the click loads no list.
        QCOMPARE(screen->Combo1->count(), 0);

        // An administrator comes to the screen, opens employee mode and loads someone.
        shell::session().label3 = "1";
        // Form_Activate is called directly to run the activation without switching screens. An
        // administrator gets no message, so the count stays 1.
        screen->Form_Activate();
        QCOMPARE(app->platform.messages.size(), 1);
        click(screen->Image5);
        choose(screen->Combo1, Admin);
        QVERIFY(screen->Image2->isEnabled());
        QVERIFY(!screen->Frame5->isVisible());

        // The next activation by someone else covers it again, every time.
        shell::session().label3 = label3;
        screen->Form_Activate();
        noCommand();
        screen->Form_Activate();
        // Every activation by a non-administrator repeats the message: one at open and two here
        // make three.
        QCOMPARE(texts(), (QStringList{"Admin access only.", "Admin access only.", "Admin access only."}));
        click(screen->Image3);
        // The covered Delete does nothing: no new message, and employee 1 remains.
        QCOMPARE(app->platform.messages.size(), 3);
        QVERIFY(stored("Employees", "EmployeeID", "EmployeeID", 1).isValid());
    }

    // An activation while another copy of the program holds the file (an exclusive lock) tells that the database
    // could not be read, not "Admin access only.", and the administrator's screen stays open as it was.
    void activationOnALockedDatabase()
    {
        open();
        click(screen->Image5);
        choose(screen->Combo1, Admin);
        // A short busy timeout, so the activation's read against the locked file gives up quickly.
        app->db().setBusyTimeout(20);
        app->platform.clear();
        {
            data::Connection other;
            other.open(app->databasePath(), data::DatabaseKey);
            other.execute(QStringLiteral("BEGIN EXCLUSIVE"));
            screen->Form_Activate();
            other.execute(QStringLiteral("ROLLBACK"));
        }
        QCOMPARE(texts().size(), 1);
        QVERIFY(texts().first().startsWith(shell::AdminUnreadable));
        // The loaded administrator's screen is neither covered nor disabled.
        QVERIFY(!screen->Frame5->isVisible());
        QVERIFY(screen->Image2->isEnabled() && screen->Image3->isEnabled() && screen->Image5->isEnabled());
    }

    // An administrator may delete the employee who is logged on; from the next activation that user is refused.
    void deletingTheLoggedOnEmployee()
    {
        const qint64 boss = employee("Boss", "Bea", true);
        shell::session().label3 = QString::number(boss);
        open();
        click(screen->Image5);
        choose(screen->Combo1, entryOf("Boss", "Bea", boss));
        click(screen->Image3);
        // The logged-on employee's own row is deleted without a refusal.
        QVERIFY(!stored("Employees", "EmployeeID", "EmployeeID", boss).isValid());
        app->platform.clear();
        screen->Form_Activate();
        // The next activation finds no administrator row for label3 and covers the screen.
        QCOMPARE(texts(), QStringList{"Admin access only."});
        QVERIFY(!screen->Image1->isEnabled());
    }

    // A record whose key needs more than 16 or 32 bits is loaded, changed and deleted by its whole key; the record
    // whose key the cut number would be is left alone.
    void largeIds_data()
    {
        QTest::addColumn<bool>("owner");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<qint64>("decoy");
        // qint16(70000) is 70000 - 65536 = 4464, the key a record would be confused with if the
        // key were cut to 16 bits.
        QTest::newRow("employee beyond 16 bits") << false << qint64(70000) << qint64(qint16(70000));
        // 4294967298 is 2^32 + 2, so cutting it to 32 bits gives 2, the test entry. The owner row
        // gives 1 the same way from 2^32 + 1.
        QTest::newRow("employee beyond 32 bits") << false << qint64(4294967298LL) << qint64(2);
        QTest::newRow("owner beyond 16 bits") << true << qint64(70000) << qint64(qint16(70000));
        QTest::newRow("owner beyond 32 bits") << true << qint64(4294967297LL) << qint64(1);
    }
    void largeIds()
    {
        QFETCH(bool, owner);
        QFETCH(qint64, id);
        QFETCH(qint64, decoy);
        const QString table = owner ? "PropertyOwners" : "Employees";
        const QString key = owner ? "PropertyCoID" : "EmployeeID";
        // The decoy is inserted first, so a key cut short would reach it.
        for (const qint64 k : {decoy, id}) {
            if (owner)
                app->insert(table, {{key, k}, {"CompanyName", "Acme"}, {"Contact", "Ann"}});
            else if (k != 2) // employee 2, the test entry, is there already
                app->insert(table, {{key, k}, {"LastName", "Big"}, {"FirstName", "Ben"}, {"EmployeePassWord", "pw"},
                                    {"EmployeeCode", "03"}, {"Supervisor", Admin}, {"SupervisorID", 1}});
        }
        const QString second = owner ? "Contact" : "FirstName";
        // The decoy's second column is kept to prove afterwards that neither Change nor Delete
        // touched it.
        const QVariant decoyBefore = stored(table, second, key, decoy);
        open();
        click(owner ? screen->Image9 : screen->Image5);
        const QString entry = owner ? QStringLiteral("Acme     %1").arg(id) : entryOf("Big", "Ben", id);
        choose(screen->Combo1, entry);
        // The whole key is shown, not a cut one.
        QCOMPARE(screen->Text18->text(), QString::number(id));

        type("Text2", "Bo");
        click(screen->Image2);
        QCOMPARE(stored(table, second, key, id).toString(), QStringLiteral("Bo"));
        QCOMPARE(stored(table, second, key, decoy), decoyBefore);

        // After the change the employee's entry carries the new first name, "Bo".
        choose(screen->Combo1, owner ? entry : entryOf("Big", "Bo", id));
        click(screen->Image3);
        QVERIFY(!stored(table, key, key, id).isValid());
        QCOMPARE(stored(table, second, key, decoy), decoyBefore);
    }

    // An employee added here logs on at the running main menu at once, with exactly the password typed here;
    // a deleted one is gone from its list.
    void addedEmployeeLogsOn()
    {
        shell::MainMenu menu;
        // The menu is loaded and shown before the screen adds anyone, so its logon list must
        // update while it is open.
        menu.Form_Load();
        menu.show();
        open();
        click(screen->Image5);
        fillEmployee("Newman");
        type("Text5", "Pa'ss 10ch");
        click(screen->Image1);
        const qint64 id = app->scalar("SELECT MAX(EmployeeID) FROM Employees").toLongLong();
        // The first employee added to a fresh TestApp gets key 3.
        QCOMPARE(id, 3);
        const QString entry = entryOf("Newman", "Pat", id);
        QVERIFY(menu.Combo1->findText(entry) >= 0);
        // The session is reset so that the logons below start with no one logged on.
        shell::session() = shell::Session();
        app->platform.clear();

        auto logOn = [&](const QString &password) {
            const int i = menu.Combo1->findText(entry);
            QVERIFY(i >= 0);
            menu.Combo1->setCurrentIndex(i);
            menu.Text1->clear();
            QTest::keyClicks(menu.Text1, password);
            QTest::mouseClick(menu.Command1, Qt::LeftButton);
        };
        // A password that differs only in the case of one letter is refused, and label3 stays "_".
        logOn("pa'ss 10ch");
        QCOMPARE(shell::session().label3, QStringLiteral("_"));
        logOn("Pa'ss 10ch");
        // The exact password logs the new employee on.
        QCOMPARE(shell::session().label3, QString::number(id));

        // Deleted by an administrator: no longer offered.
        shell::session().label3 = "1";
        // An administrator is put back and the screen activated again before the employee is
        // loaded and deleted.
        screen->Form_Activate();
        choose(screen->Combo1, entry);
        QCOMPARE(text("Text1"), QStringLiteral("Newman"));
        click(screen->Image3);
        QVERIFY(!app->scalar("SELECT EmployeeID FROM Employees WHERE EmployeeID = ?", {id}).isValid());
        // The menu's list drops the deleted employee at once.
        QCOMPARE(menu.Combo1->findText(entry), -1);
    }

    // The five lists that must be chosen from refuse typing; City and Zip take it.
    void selectOnly_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("selector") << "Combo1" << "You must select an employee.";
        QTest::newRow("sex") << "Combo2" << "You must select a sex.";
        QTest::newRow("supervisor") << "Combo3" << "You must select a supervisor.";
        QTest::newRow("work code") << "Combo7" << "You must select a work code.";
        QTest::newRow("state") << "Combo10" << "You must select a state.";
        QTest::newRow("city") << "Combo9" << "";
        QTest::newRow("zip") << "Combo11" << "";
    }
    void selectOnly()
    {
        QFETCH(QString, box);
        QFETCH(QString, refusal);
        open();
        // The selector's refusal speaks of an employee in owner mode too.
        click(box == "Combo1" ? screen->Image9 : screen->Image5);
        auto *list = screen->control<QComboBox>(box);
        // A single typed "W" is enough for a select-only list to refuse and empty itself; City and
        // Zip keep it with no message.
        QTest::keyClicks(list, "W");
        if (refusal.isEmpty()) {
            QVERIFY(app->platform.messages.isEmpty());
            QCOMPARE(list->currentText(), QStringLiteral("W"));
        } else {
            QCOMPARE(texts(), QStringList{refusal});
            QCOMPARE(app->platform.messages.first().title, QStringLiteral("INFORMATION!"));
            QVERIFY(list->currentText().isEmpty());
        }
    }
};

QTEST_MAIN(TestEmployeeInformation)
#include "tst_employeeinformation.moc"
