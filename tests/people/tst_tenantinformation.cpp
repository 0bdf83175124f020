// The tenant screen driven through its widgets: the picker, loading and storing every box, Add's checks, the
// administrator view, and a tenant named O'Brien added, found, changed and deleted.
#include "TestApp.h"
#include "data/Connection.h"
#include "data/DatabaseFile.h"
#include "people/TenantInformation.h"
#include "shell/Screens.h"
#include "shell/Session.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

using people::TenantInformation;
using platform::Answer;

namespace {

// The text is compared character for character with what the screen shows, including its quote
// marks.
const QString RequiredMessage =
    QStringLiteral("''Last Name thru ''Phone1'' must be filled out before you can add tenant information.");
const QString AppDateMessage =
    QStringLiteral("Incorrect date format. The correct date format is 00/00/0000 or 0/0/0000.");
// fake().lastText() compared with these questions shows which action asked for confirmation.
const QString AddQuestion = QStringLiteral("Are you sure you want to add a new tenant?");
const QString ChangeQuestion = QStringLiteral("Are you sure you want to edit tenant information?");
const QString DeleteQuestion = QStringLiteral("Are you sure you want to delete tenant information?");

// Every box bound to a column, as the screen must show and store it.
const QList<QPair<QString, QString>> BoxColumns = {
    {"Text2", "LastName"},         {"Text50", "FirstName"},    {"Text3", "RenterSocial"},
    {"Text16", "RenterDOB"},       {"Text7", "Address"},       {"Combo5", "City"},
    {"Combo2", "State"},           {"Combo6", "ZipCode"},      {"Text8", "Phone1"},
    {"Text9", "Phone2"},           {"Text10", "Phone3"},       {"Text11", "Fax"},
    {"Text12", "Email"},           {"Text33", "ApplicationDate"}, {"Text13", "CoRenter"},
    {"Text14", "CoRenterSocial"},  {"Text15", "CoRenterDOB"},  {"Text57", "Notes"},
    {"Text17", "Pets"},
};

} // namespace

// init builds a fresh TestApp and opens the screen for each test, and cleanup closes it, so every
// test starts with an empty tenant table and no recorded messages.
class TestTenantInformation : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TestApp> m_app;
    // Set by init from the shell; the test never deletes it and only clears the pointer in
    // cleanup.
    TenantInformation *s = nullptr;

    // The platform double that records every message box and supplies the answers to questions.
    testing::FakePlatform &fake() { return m_app->platform; }
    // box, text and set go through the platform helpers, so the same call works for the line
    // edits, combos and the notes box listed in BoxColumns.
    QWidget *box(const QString &name) { return s->control(name); }
    QString text(const QString &name) { return platform::textOf(box(name)); }
    void set(const QString &name, const QString &value) { platform::setTextOf(box(name), value); }
    // The count is read straight from the table, bypassing the screen, so it shows what was really
    // written.
    qint64 tenantCount() { return m_app->scalar("SELECT COUNT(*) FROM RenterInformation").toLongLong(); }
    QString column(qint64 id, const QString &col)
    {
        // The column name is spliced into the SQL and the id is bound, and the value comes back as
        // text, so a true flag compares as "1".
        return m_app->scalar(QStringLiteral("SELECT %1 FROM RenterInformation WHERE RenterID = ?").arg(col), {id})
            .toString();
    }
    // Lists the picker's entries in their displayed order, which the sorting checks depend on.
    QStringList pickerItems()
    {
        QStringList items;
        for (int i = 0; i < s->Combo3->count(); ++i)
            items << s->Combo3->itemText(i);
        return items;
    }
    // The user chooses an entry of a list.
    void choose(QComboBox *combo, const QString &entry)
    {
        // findText returns -1 for an entry that is not in the list, and the verify reports that
        // entry by name.
        const int i = combo->findText(entry);
        QVERIFY2(i >= 0, qPrintable(entry));
        // setCurrentIndex alone does not emit activated, so the signal is emitted by hand to
        // trigger the same load as a user's pick.
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }
    // These seven boxes are the ones Add requires; addChecks empties them one at a time.
    void fillRequired()
    {
        set("Text2", "Smith");
        set("Text50", "Ann");
        set("Text16", "1/2/1980");
        set("Combo5", "Mesa");
        set("Combo2", "AZ");
        set("Combo6", "85201");
        set("Text8", "602-555-0101");
    }
    // The names are inserted last, so they replace any LastName or FirstName passed in more.
    qint64 insertTenant(const QString &last, const QString &first, const QVariantMap &more = {})
    {
        QVariantMap row = more;
        row.insert("LastName", last);
        row.insert("FirstName", first);
        // The id returned here is used to build the picker entries the tests choose.
        return m_app->insert("RenterInformation", row);
    }
    // Ann Smith with every box Add and Change need.
    qint64 insertComplete(const QVariantMap &more = {})
    {
        // Inserting more afterwards lets a caller's values, such as RenterID, replace these
        // defaults.
        QVariantMap row = {{"RenterDOB", "1/2/1980"}, {"City", "Mesa"}, {"State", "AZ"}, {"ZipCode", "85201"},
                           {"Phone1", "555"}};
        row.insert(more);
        return insertTenant("Smith", "Ann", row);
    }
    // The named control that holds the keyboard focus.
    QString focused()
    {
        // The walk climbs through the parents so that focus inside a combo's editor counts as the
        // combo; it returns empty when no named control holds focus.
        for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (s->controls().contains(w->objectName()))
                return w->objectName();
        return QString();
    }

private slots:
    void init()
    {
        // Logging on employee 1 before the screen opens makes it start in the administrator view
        // that the write tests need.
        m_app = std::make_unique<testing::TestApp>();
        shell::session().label3 = QStringLiteral("1");
        s = shell::openScreen<TenantInformation>(QStringLiteral("TenantInformation"));
        QVERIFY(s);
        // Messages raised while the screen opened are dropped, so each test counts only its own.
        fake().clear();
    }
    void cleanup()
    {
        // The screens are closed before the app that owns the database is released.
        shell::closeAllScreens();
        s = nullptr;
        m_app.reset();
    }

    void pickerOrderAndText()
    {
        // The ids are out of order and row 5 has no first name, to show that sorting is by text
        // and a missing part leaves a gap.
        insertTenant("Smith", "Bob", {{"RenterID", 3}});
        insertTenant("Smith", "Ann", {{"RenterID", 12}});
        insertTenant("Smith", "Ann", {{"RenterID", 30}});
        insertTenant("o'brien", "Pat", {{"RenterID", 7}});
        m_app->insert("RenterInformation", {{"RenterID", 5}, {"LastName", "Adams"}});
        // Rows were added after the screen opened, so the picker is reloaded.
        s->Form_Load();
        // Sorted by the whole text without regard to case, not by number; a missing name part adds nothing.
        QCOMPARE(pickerItems(), QStringList({"Adams,      5", "o'brien, Pat     7", "Smith, Ann     12",
                                             "Smith, Ann     30", "Smith, Bob     3"}));
        // Two tenants of the same name each load their own row.
        choose(s->Combo3, "Smith, Ann     30");
        // Text1 shows the RenterID of the row that was loaded.
        QCOMPARE(s->Text1->text(), QStringLiteral("30"));
        choose(s->Combo3, "Smith, Ann     12");
        QCOMPARE(s->Text1->text(), QStringLiteral("12"));
    }

    void boxLoadedAndStored_data()
    {
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("col");
        QTest::addColumn<QString>("value");
        // Each value holds an apostrophe to test quoting; the date box needs a real date and the
        // notes box gets two lines.
        for (const auto &[b, c] : BoxColumns) {
            QString v = QStringLiteral("new ") + c + QStringLiteral(" O'Neil");
            if (c == "ApplicationDate")
                v = QStringLiteral("6/1/2024");
            if (c == "Notes")
                v = QStringLiteral("first line\nsecond line of O'Neil");
            QTest::newRow(qPrintable(b)) << b << c << v;
        }
    }
    void boxLoadedAndStored()
    {
        QFETCH(QString, boxName);
        QFETCH(QString, col);
        QFETCH(QString, value);
        // The screen never shows these columns, so they reveal whether Change overwrites anything
        // it does not display.
        QVariantMap row = {{"CallBack", true}, {"CallBackDate", "1/2/2020"}, {"Representative", "Rep"}};
        for (const auto &[b, c] : BoxColumns)
            row.insert(c, QStringLiteral("was ") + c);
        // Replaced with a real date, because Change refuses an application date it cannot read.
        row.insert("ApplicationDate", "5/5/2024");
        const qint64 id = m_app->insert("RenterInformation", row);
        s->Form_Load();

        // Loaded: the box shows its own column.
        choose(s->Combo3, QStringLiteral("was LastName, was FirstName     %1").arg(id));
        QCOMPARE(text(boxName), row.value(col).toString());
        QCOMPARE(s->Text1->text(), QString::number(id));

        // Changed: the box's text goes into its column; the columns the screen does not show stay.
        set(boxName, value);
        // Image3 is Change; the fake answers the question in a way that lets the write go through,
        // as the column check below shows.
        s->Image3->click();
        QCOMPARE(fake().lastText(), ChangeQuestion);
        QCOMPARE(column(id, col), value);
        QCOMPARE(column(id, "Representative"), QStringLiteral("Rep"));
        QCOMPARE(column(id, "CallBackDate"), QStringLiteral("1/2/2020"));
        QCOMPARE(column(id, "CallBack"), QStringLiteral("1"));
        QCOMPARE(text(boxName), QString()); // the screen is cleared after the change

        // Added: a new row holds the box's text in the same column.
        fillRequired();
        set(boxName, value);
        s->Image2->click();
        QCOMPARE(fake().lastText(), AddQuestion);
        // The highest id is the row Add just made; the check below confirms it is new and not the
        // changed row.
        const qint64 added = m_app->scalar("SELECT MAX(RenterID) FROM RenterInformation").toLongLong();
        QVERIFY(added != id);
        QCOMPARE(column(added, col), value);
        // Add writes only the boxes the screen shows, so Representative stays null.
        QVERIFY(m_app->scalar("SELECT Representative FROM RenterInformation WHERE RenterID = ?", {added}).isNull());
    }

    void addChecks_data()
    {
        QTest::addColumn<QStringList>("emptyBoxes");
        QTest::addColumn<QString>("lastName");
        QTest::addColumn<QString>("appDate");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focusAfter");
        QTest::addColumn<QString>("storedAppDate");
        // A missing required box is reported under the application title, while date problems use
        // "INFORMATION!".
        const QString app = platform::AppTitle;
        QTest::newRow("all filled") << QStringList() << "Smith" << "6/1/2024" << AddQuestion << "CONFIRMATION!"
                                    << "Text2" << "6/1/2024";
        // Whichever required box is empty, the message is the same and the focus goes to Text2.
        for (const char *b : {"Text2", "Text50", "Text16", "Combo5", "Combo2", "Combo6", "Text8"})
            QTest::newRow(qPrintable(QStringLiteral("%1 empty").arg(b)))
                << QStringList{b} << "Smith" << "6/1/2024" << RequiredMessage << app << "Text2" << "";
        // With the required boxes missing and a bad date, only the required message appears, so
        // that check comes first.
        QTest::newRow("three empty") << QStringList{"Text50", "Combo5", "Text8"} << "Smith" << "soon"
                                     << RequiredMessage << app << "Text2" << "";
        // One blank counts as a last name, and an empty application date is allowed and stored
        // empty.
        QTest::newRow("last name one blank") << QStringList() << " " << "" << AddQuestion << "CONFIRMATION!"
                                             << "Text2" << "";
        // Stored dates lose leading zeros: "01/05/2023" becomes "1/5/2023".
        QTest::newRow("date with zeros") << QStringList() << "Smith" << "01/05/2023" << AddQuestion
                                         << "CONFIRMATION!" << "Text2" << "1/5/2023";
        // A two-digit year is widened: "1/5/23" is stored as "1/5/2023".
        QTest::newRow("two-digit year") << QStringList() << "Smith" << "1/5/23" << AddQuestion << "CONFIRMATION!"
                                        << "Text2" << "1/5/2023";
        QTest::newRow("word") << QStringList() << "Smith" << "soon" << AppDateMessage << "INFORMATION!"
                              << "Text33" << "";
        // 2/30/2024 has the right shape but no such day exists, and it is refused.
        QTest::newRow("impossible date") << QStringList() << "Smith" << "2/30/2024" << AppDateMessage
                                         << "INFORMATION!" << "Text33" << "";
    }
    void addChecks()
    {
        QFETCH(QStringList, emptyBoxes);
        QFETCH(QString, lastName);
        QFETCH(QString, appDate);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, focusAfter);
        QFETCH(QString, storedAppDate);
        // Key clicks and focus checks need the window to be active.
        QVERIFY(QTest::qWaitForWindowActive(s));
        fillRequired();
        set("Text2", lastName);
        for (const QString &b : emptyBoxes)
            set(b, QString());
        // Keys go straight to Text33 while the focus stays on Text2, so Text33 never loses focus
        // and reformats the date; Add must handle the raw text itself.
        s->Text2->setFocus();
        QTest::keyClicks(s->Text33, appDate);
        const qint64 before = tenantCount();
        QTest::mouseClick(s->Image2, Qt::LeftButton); // a picture takes no focus: the date is not rewritten first

        // Exactly one message appears, either the question or a refusal, never both.
        QCOMPARE(fake().messages.size(), 1);
        QCOMPARE(fake().messages[0].text, message);
        QCOMPARE(fake().messages[0].title, title);
        // Every outcome beeps first and shows no icon.
        QVERIFY(fake().messages[0].beepBefore);
        QCOMPARE(fake().messages[0].icon, platform::Icon::None);
        const bool added = message == AddQuestion;
        // A row is added only when the question was asked.
        QCOMPARE(tenantCount(), before + (added ? 1 : 0));
        if (added) {
            const qint64 id = m_app->scalar("SELECT MAX(RenterID) FROM RenterInformation").toLongLong();
            QCOMPARE(column(id, "LastName"), lastName);
            QCOMPARE(column(id, "ApplicationDate"), storedAppDate);
            // A successful Add clears the screen.
            QCOMPARE(text("Text2"), QString());
        } else {
            // A refusal puts the focus on the box to fix: Text2 for the required boxes, Text33 for
            // the date.
            QCOMPARE(focused(), focusAfter);
            // the screen keeps what was typed
            QCOMPARE(text("Text2"), emptyBoxes.contains("Text2") ? QString() : lastName);
            QCOMPARE(text("Text50"), emptyBoxes.contains("Text50") ? QString() : QStringLiteral("Ann"));
            QCOMPARE(text("Text33"), appDate);
        }
    }

    void changeStoresApplicationDateAsDate_data()
    {
        QTest::addColumn<QString>("appDate");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("stored");
        // Change normalizes the date as Add does, stores an empty date as empty, and refuses a
        // word while keeping the old value.
        QTest::newRow("two-digit year") << "1/5/23" << ChangeQuestion << "1/5/2023";
        QTest::newRow("empty") << "" << ChangeQuestion << "";
        QTest::newRow("word") << "soon" << AppDateMessage << "5/5/2024";
    }
    void changeStoresApplicationDateAsDate()
    {
        QFETCH(QString, appDate);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        const qint64 id = insertComplete({{"ApplicationDate", "5/5/2024"}});
        s->Form_Load();
        choose(s->Combo3, QStringLiteral("Smith, Ann     %1").arg(id));
        set("Text33", appDate);
        s->Image3->click();
        QCOMPARE(fake().lastText(), message);
        QCOMPARE(column(id, "ApplicationDate"), stored);
    }

    void nothingLoadedRefused_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("message");
        // Pressing Change or Delete before picking a tenant is refused with no question; the typed
        // boxes and the table stay as they were.
        QTest::newRow("change") << "Image3" << "You must select a Renter application entry to change.";
        QTest::newRow("delete") << "Image4" << "You must select a Renter application entry to delete.";
    }
    void nothingLoadedRefused()
    {
        QFETCH(QString, picture);
        QFETCH(QString, message);
        insertTenant("Smith", "Ann");
        s->Form_Load();
        fillRequired();
        s->control<QToolButton>(picture)->click();
        QCOMPARE(fake().messages.size(), 1); // no question
        QCOMPARE(fake().messages[0].text, message);
        QCOMPARE(fake().messages[0].title, QStringLiteral("INFORMATION!"));
        QVERIFY(fake().messages[0].beepBefore);
        QCOMPARE(text("Text2"), QStringLiteral("Smith"));
        QCOMPARE(column(1, "LastName"), QStringLiteral("Smith"));
        QCOMPARE(tenantCount(), qint64(1));
    }

    void noAnswerKeepsEverything_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("title");
        // Delete's question is titled WARNING, unlike Add and Change.
        QTest::newRow("add") << "Image2" << "CONFIRMATION!";
        QTest::newRow("change") << "Image3" << "CONFIRMATION!";
        QTest::newRow("delete") << "Image4" << "WARNING";
    }
    void noAnswerKeepsEverything()
    {
        QFETCH(QString, picture);
        QFETCH(QString, title);
        const qint64 id = insertComplete();
        s->Form_Load();
        const QString entry = QStringLiteral("Smith, Ann     %1").arg(id);
        choose(s->Combo3, entry);
        set("Text50", "Anne");
        // The No answer is queued before the click, so the question gets it.
        fake().answer(Answer::No);
        s->control<QToolButton>(picture)->click();
        QCOMPARE(fake().messages.size(), 1);
        QCOMPARE(fake().messages[0].title, title);
        QCOMPARE(fake().messages[0].buttons, platform::Buttons::YesNo);
        QCOMPARE(tenantCount(), qint64(1));
        // The table keeps "Ann" while the box keeps the unsaved "Anne", and the loaded id and
        // picker text stay.
        QCOMPARE(column(id, "FirstName"), QStringLiteral("Ann"));
        QCOMPARE(text("Text50"), QStringLiteral("Anne"));
        QCOMPARE(s->Text1->text(), QString::number(id));
        QCOMPARE(s->Combo3->currentText(), entry);
    }

    void failedWriteReportedAndScreenKept_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("sabotage");
        QTest::addColumn<QString>("what");
        // Each trigger makes SQLite abort that kind of statement, so the write fails after the
        // user says yes.
        QTest::newRow("add refused by the database")
            << "Image2" << "CREATE TRIGGER t BEFORE INSERT ON RenterInformation BEGIN SELECT RAISE(ABORT, 'disk full'); END"
            << "The tenant could not be added.";
        QTest::newRow("change refused by the database")
            << "Image3" << "CREATE TRIGGER t BEFORE UPDATE ON RenterInformation BEGIN SELECT RAISE(ABORT, 'disk full'); END"
            << "The tenant could not be changed.";
        QTest::newRow("delete refused by the database")
            << "Image4" << "CREATE TRIGGER t BEFORE DELETE ON RenterInformation BEGIN SELECT RAISE(ABORT, 'disk full'); END"
            << "The tenant could not be deleted.";
        // Deleting every row first makes the loaded tenant vanish, which must also be reported as
        // a failed Change or Delete.
        QTest::newRow("changed tenant is gone") << "Image3" << "DELETE FROM RenterInformation"
                                                << "The tenant could not be changed.";
        QTest::newRow("deleted tenant is gone") << "Image4" << "DELETE FROM RenterInformation"
                                                << "The tenant could not be deleted.";
    }
    void failedWriteReportedAndScreenKept()
    {
        QFETCH(QString, picture);
        QFETCH(QString, sabotage);
        QFETCH(QString, what);
        const qint64 id = insertComplete();
        s->Form_Load();
        const QString entry = QStringLiteral("Smith, Ann     %1").arg(id);
        choose(s->Combo3, entry);
        set("Text50", "Anne");
        // The sabotage comes after the load, so the screen still holds the tenant it is about to
        // write.
        m_app->exec(sabotage);
        s->control<QToolButton>(picture)->click();
        QCOMPARE(fake().messages.size(), 2); // the question, then the failure
        // The failure sentence is followed by a blank line and then the error details.
        QVERIFY(fake().messages[1].text.startsWith(what + QStringLiteral("\n\n")));
        QCOMPARE(fake().messages[1].title, QStringLiteral("INFORMATION!"));
        QCOMPARE(text("Text50"), QStringLiteral("Anne"));
        QCOMPARE(s->Text1->text(), QString::number(id));
        // The picker is not reloaded after a failure, so it still lists the entry even when the
        // row is gone.
        QCOMPARE(pickerItems(), QStringList{entry});
        // At most one row remains; the delete cases leave none.
        QVERIFY(tenantCount() <= 1);
    }

    void administratorView_data()
    {
        QTest::addColumn<QString>("label3");
        QTest::addColumn<bool>("demoted");
        QTest::addColumn<bool>("admin");
        // label3 names the logged-on employee: "1" is an administrator, "2" is not, "_" is nobody,
        // and "99" has no employee row.
        QTest::newRow("administrator") << "1" << false << true;
        QTest::newRow("not an administrator") << "2" << false << false;
        QTest::newRow("nobody logged on") << "_" << false << false;
        QTest::newRow("employee row gone") << "99" << false << false;
        QTest::newRow("administrator demoted") << "1" << true << false;
    }
    void administratorView()
    {
        QFETCH(QString, label3);
        QFETCH(bool, demoted);
        QFETCH(bool, admin);
        // The view follows whoever is logged on at each activation, both ways.
        for (const bool first : {true, false}) {
            shell::session().label3 = first ? QStringLiteral("1") : label3;
            if (!first && demoted)
                m_app->exec("UPDATE Employees SET Admin = 0 WHERE EmployeeID = 1");
            s->Form_Activate();
            const bool expected = first || admin;
            // The write pictures and the two social-number boxes appear only for an administrator.
            for (const char *name : {"Image2", "Image3", "Image4", "Text3", "Text14"})
                QVERIFY2(box(name)->isVisibleTo(s) == expected, name);
            // Clear Fields, the picker, the last name and the social labels are always visible.
            for (const char *name : {"Image5", "lblText3", "lblText14", "Combo3", "Text2"})
                QVERIFY2(box(name)->isVisibleTo(s), name);
        }
        QCOMPARE(box("lblText3")->property("text").toString(), QStringLiteral("Social"));
    }

    void nonAdministratorCannotWrite_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Add picture") << "Image2";
        QTest::newRow("Change picture") << "Image3";
        QTest::newRow("Delete picture") << "Image4";
        // The Command buttons carry the same guard as the pictures.
        QTest::newRow("Add button") << "Command2";
        QTest::newRow("Change button") << "Command3";
        QTest::newRow("Delete button") << "Command4";
    }
    void nonAdministratorCannotWrite()
    {
        QFETCH(QString, button);
        const qint64 id = insertComplete();
        s->Form_Load();
        choose(s->Combo3, QStringLiteral("Smith, Ann     %1").arg(id));
        set("Text50", "Anne");
        // The administrator's view is still shown when someone else logs on at the main menu.
        shell::session().label3 = QStringLiteral("2");
        // The check is made at the press, from the current logon, although the view was not
        // refreshed.
        qobject_cast<QAbstractButton *>(box(button))->click();
        QCOMPARE(fake().messages.size(), 1);
        QCOMPARE(fake().messages[0].text, QStringLiteral("Admin access only."));
        QCOMPARE(tenantCount(), qint64(1));
        QCOMPARE(column(id, "FirstName"), QStringLiteral("Ann"));
        QVERIFY(!s->Image2->isVisibleTo(s));
        QVERIFY(!s->Text3->isVisibleTo(s));
    }

    // A database another program holds while an administrator presses Add is reported as unreadable, not as a
    // refused right; nothing is written, the administrator's view stays, and Add works once the file is free.
    void adminCheckOnALockedDatabase()
    {
        // A 20 ms busy timeout makes the locked read fail quickly instead of waiting.
        m_app->db().setBusyTimeout(20);
        fillRequired();
        {
            // A second connection with the same key holds an exclusive lock that keeps this app
            // from reading the administrator flag.
            data::Connection other;
            other.open(m_app->databasePath(), data::DatabaseKey);
            other.execute(QStringLiteral("BEGIN EXCLUSIVE"));
            s->Image2->click();
            QCOMPARE(fake().messages.size(), 1);
            // The message starts with the unreadable-database text instead of the refused-right
            // text.
            QVERIFY(fake().messages[0].text.startsWith(shell::AdminUnreadable));
            QVERIFY(fake().messages[0].text != QStringLiteral("Admin access only."));
            QVERIFY(s->Image2->isVisibleTo(s));
            QVERIFY(s->Text3->isVisibleTo(s));
            // Rolling back releases the lock before the other connection goes out of scope.
            other.execute(QStringLiteral("ROLLBACK"));
        }
        QCOMPARE(tenantCount(), qint64(0));
        // The required boxes are still filled, because the refusal kept the screen, so a second
        // Add can succeed.
        fake().clear();
        s->Image2->click();
        QCOMPARE(tenantCount(), qint64(1));
    }

    void tenantNamedOBrien()
    {
        QVERIFY(QTest::qWaitForWindowActive(s));
        // Added.
        QTest::keyClicks(s->Text2, "O'Brien");
        QTest::keyClicks(s->Text50, "Pat");
        QTest::keyClicks(s->Text16, "3/17/1980");
        // The city and zip combos accept typed text, while the state list is select-only and must
        // be chosen.
        QTest::keyClicks(s->Combo5, "Tempe");
        choose(s->Combo2, "AZ");
        QTest::keyClicks(s->Combo6, "85281");
        QTest::keyClicks(s->Text8, "(480) 555-0199");
        QTest::keyClicks(s->Text13, "Sean O'Brien");
        QTest::mouseClick(s->Image2, Qt::LeftButton);
        QCOMPARE(fake().lastText(), AddQuestion);
        // The id is found with a bound query, so the apostrophe needs no escaping.
        const qint64 id = m_app->scalar("SELECT RenterID FROM RenterInformation WHERE LastName = ?", {"O'Brien"})
                              .toLongLong();
        QVERIFY(id > 0);
        const QString entry = QStringLiteral("O'Brien, Pat     %1").arg(id);
        QCOMPARE(pickerItems(), QStringList{entry});
        QCOMPARE(text("Text2"), QString());
        // After Add, the boxes and the picker's text are cleared and the picker lists only the new
        // entry.
        QCOMPARE(s->Combo3->currentText(), QString());

        // Found.
        choose(s->Combo3, entry);
        QCOMPARE(text("Text2"), QStringLiteral("O'Brien"));
        QCOMPARE(text("Text13"), QStringLiteral("Sean O'Brien"));
        QCOMPARE(text("Combo2"), QStringLiteral("AZ"));

        // Changed.
        s->Text50->selectAll();
        QTest::keyClicks(s->Text50, "Patrick");
        QTest::mouseClick(s->Image3, Qt::LeftButton);
        QCOMPARE(fake().lastText(), ChangeQuestion);
        QCOMPARE(column(id, "FirstName"), QStringLiteral("Patrick"));
        QCOMPARE(column(id, "CoRenter"), QStringLiteral("Sean O'Brien"));
        const QString changed = QStringLiteral("O'Brien, Patrick     %1").arg(id);
        // Change reloads the picker, so the entry shows the new name.
        QCOMPARE(pickerItems(), QStringList{changed});

        // Deleted.
        choose(s->Combo3, changed);
        QTest::mouseClick(s->Image4, Qt::LeftButton);
        // Earlier messages are still recorded, so the last one is checked.
        QCOMPARE(fake().messages.last().text, DeleteQuestion);
        QCOMPARE(fake().messages.last().title, QStringLiteral("WARNING"));
        QCOMPARE(tenantCount(), qint64(0));
        QVERIFY(pickerItems().isEmpty());
        QCOMPARE(text("Text2"), QString());
        QCOMPARE(s->Text1->text(), QString());
    }

    // A tenant whose RenterID needs more than 16 or 32 bits is loaded, changed and deleted by its whole id; the
    // tenant whose id the cut number would be is left alone.
    void largeRenterIds_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<qint64>("decoy");
        // qint16(70000) wraps to 70000 - 65536 = 4464, the decoy a 16-bit id would hit.
        QTest::newRow("beyond 16 bits") << qint64(70000) << qint64(qint16(70000));
        // 4294967297 is 2^32 + 1, which cut to 32 bits gives 1, the decoy's id.
        QTest::newRow("beyond 32 bits") << qint64(4294967297LL) << qint64(1);
    }
    void largeRenterIds()
    {
        QFETCH(qint64, id);
        QFETCH(qint64, decoy);
        // The decoy is inserted first, so a cut id would find a real row to damage.
        insertComplete({{"RenterID", decoy}});
        insertComplete({{"RenterID", id}});
        s->Form_Load();
        QVERIFY(QTest::qWaitForWindowActive(s));
        const QString entry = QStringLiteral("Smith, Ann     %1").arg(id);
        choose(s->Combo3, entry);
        QCOMPARE(s->Text1->text(), QString::number(id));

        s->Text50->selectAll();
        QTest::keyClicks(s->Text50, "Anna");
        QTest::mouseClick(s->Image3, Qt::LeftButton);
        QCOMPARE(fake().lastText(), ChangeQuestion);
        QCOMPARE(column(id, "FirstName"), QStringLiteral("Anna"));
        QCOMPARE(column(decoy, "FirstName"), QStringLiteral("Ann"));

        choose(s->Combo3, QStringLiteral("Smith, Anna     %1").arg(id));
        QTest::mouseClick(s->Image4, Qt::LeftButton);
        QCOMPARE(fake().lastText(), DeleteQuestion);
        // Only the large id is deleted; the decoy remains with its original name.
        QCOMPARE(tenantCount(), qint64(1));
        QCOMPARE(column(decoy, "FirstName"), QStringLiteral("Ann"));
    }

    void loadShowsExactlyTheChosenRow()
    {
        // Adams has notes, a city and pets, and Baker has none, so loading Baker must clear the
        // values left over from Adams.
        const qint64 a = insertTenant("Adams", "Al", {{"Notes", "pays late"}, {"City", "Nowhere"}, {"Pets", "dog"}});
        const qint64 b = insertTenant("Baker", "Bea");
        s->Form_Load();
        choose(s->Combo3, QStringLiteral("Adams, Al     %1").arg(a));
        QCOMPARE(text("Combo5"), QStringLiteral("Nowhere")); // not in the list, still shown
        choose(s->Combo3, QStringLiteral("Baker, Bea     %1").arg(b));
        QCOMPARE(text("Text57"), QString());
        QCOMPARE(text("Combo5"), QString());
        QCOMPARE(text("Text17"), QString());
        QCOMPARE(s->Text1->text(), QString::number(b));
        QCOMPARE(s->Combo3->currentText(), QStringLiteral("Baker, Bea     %1").arg(b)); // the picker keeps its text

        // An entry whose tenant is gone leaves every box empty, without a message.
        s->Combo3->setEditText(QStringLiteral("Ghost, Gus     999"));
        s->Combo3_Click();
        QCOMPARE(text("Text2"), QString());
        QCOMPARE(s->Text1->text(), QString());
        QVERIFY(fake().messages.isEmpty());

        // Clear Fields empties the boxes and the picker's text; the lists stay.
        choose(s->Combo3, QStringLiteral("Adams, Al     %1").arg(a));
        // Image5 is Clear Fields.
        QTest::mouseClick(s->Image5, Qt::LeftButton);
        for (const auto &[b2, c] : BoxColumns)
            QVERIFY2(text(b2).isEmpty(), qPrintable(b2));
        QCOMPARE(s->Combo3->currentText(), QString());
        QCOMPARE(s->Combo3->count(), 2);
        // Clearing empties only the boxes; the state and city lists keep every item.
        QCOMPARE(s->Combo2->count(), 59);
        QCOMPARE(s->Combo5->count(), 28);
        QVERIFY(fake().messages.isEmpty());
    }

    void selectOnlyLists_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("message");
        // Any key pressed in a select-only list is refused, its text is cleared, and the loaded
        // tenant stays.
        QTest::newRow("picker, letter") << "Combo3" << int(Qt::Key_S) << "You must select an existing tenant.";
        QTest::newRow("picker, Enter") << "Combo3" << int(Qt::Key_Return) << "You must select an existing tenant.";
        QTest::newRow("state, letter") << "Combo2" << int(Qt::Key_T) << "You must select a state.";
        QTest::newRow("state, Escape") << "Combo2" << int(Qt::Key_Escape) << "You must select a state.";
    }
    void selectOnlyLists()
    {
        QFETCH(QString, list);
        QFETCH(int, key);
        QFETCH(QString, message);
        const qint64 id = insertTenant("Smith", "Ann", {{"State", "AZ"}});
        s->Form_Load();
        choose(s->Combo3, QStringLiteral("Smith, Ann     %1").arg(id));
        auto *combo = s->control<QComboBox>(list);
        QTest::keyClick(combo, Qt::Key(key));
        QCOMPARE(fake().messages.size(), 1);
        QCOMPARE(fake().messages[0].text, message);
        QCOMPARE(fake().messages[0].title, QStringLiteral("INFORMATION!"));
        QVERIFY(fake().messages[0].beepBefore);
        QCOMPARE(combo->currentText(), QString());
        QCOMPARE(text("Text2"), QStringLiteral("Smith")); // the loaded tenant stays
    }

    void dateBoxes()
    {
        QVERIFY(QTest::qWaitForWindowActive(s));
        // A double-click replaces whatever was typed with the date the test setup provides, here
        // 6/15/2024.
        for (QLineEdit *e : {s->Text33, s->Text16, s->Text15}) {
            e->setText("typed");
            QTest::mouseDClick(e, Qt::LeftButton);
            QCOMPARE(e->text(), QStringLiteral("6/15/2024"));
        }
        // Application Date takes the "Short Date" form when the focus moves on; the DOB boxes keep what was typed.
        s->Text33->clear();
        s->Text33->setFocus();
        // "01/05/24" becomes "1/5/2024" when the focus leaves the box.
        QTest::keyClicks(s->Text33, "01/05/24");
        QTest::keyClick(s->Text33, Qt::Key_Tab);
        QCOMPARE(s->Text33->text(), QStringLiteral("1/5/2024"));
        s->Text16->clear();
        s->Text16->setFocus();
        // The birth-date boxes are not reformatted, so "01/05/80" stays as typed.
        QTest::keyClicks(s->Text16, "01/05/80");
        QTest::keyClick(s->Text16, Qt::Key_Tab);
        QCOMPARE(s->Text16->text(), QStringLiteral("01/05/80"));
    }

    void tabOrder()
    {
        QVERIFY(QTest::qWaitForWindowActive(s));
        // Fax (Text11) comes before Phone3 (Text10), so the tab order is not the order of the
        // columns.
        const QStringList order = {"Combo3", "Text2",  "Text50", "Text3",  "Text16", "Text7",  "Combo5",
                                   "Combo2", "Combo6", "Text8",  "Text9",  "Text11", "Text10", "Text12",
                                   "Text13", "Text14", "Text15", "Text57", "Text17", "Text33"};
        s->Combo3->setFocus();
        QStringList seen = {focused()};
        for (int i = 1; i < order.size(); ++i) {
            // Each Tab goes to whatever holds the focus at that moment, so the chain follows the
            // screen's own tab order.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << focused();
        }
        QCOMPARE(seen, order);
    }
};

// QTEST_MAIN creates the QApplication that the widgets and focus tracking need.
QTEST_MAIN(TestTenantInformation)
#include "tst_tenantinformation.moc"
