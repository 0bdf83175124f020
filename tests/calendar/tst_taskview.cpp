// The task screen driven through its real widgets: the pickers its load fills, the two views, who may open and write
// which lists, the list rows and the loading of a task, Add's and both Changes' checks and the rows they store,
// Delete and Clear All Data, the select-only guards and the date boxes.
#include "TestApp.h"
#include "calendar/TaskView.h"
#include "shell/Screens.h"
#include "shell/Session.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using calendar::TaskView;
using platform::Answer;
using testing::TestApp;

namespace {

// The people of the fixture: two supervisors with their staff, and the shipped administrator (1, a supervisor too).
constexpr qint64 Sam = 7;      // supervisor
constexpr qint64 Eve = 8;      // supervisor
constexpr qint64 Pat = 20;     // Sam's
constexpr qint64 Ann = 21;     // Sam's, an assistant supervisor
constexpr qint64 Zoe = 22;     // Eve's
// Big's number has six digits, so lineId and the list rows must read a number wider than the short
// fixture ids.
constexpr qint64 Big = 123456; // Sam's, a six-digit number

// Builds a picker line as last name, comma, first name, six blanks and the number; ("Seven",
// "Sam", 7) gives "Seven, Sam      7". The tests expect this form in the load's pickers and in
// stored SuperVisorName values.
QString line6(const QString &last, const QString &first, qint64 id)
{
    return QStringLiteral("%1, %2      %3").arg(last, first).arg(id);
}
// Builds the same line with five blanks, the form the tests expect in stored EmployeeName values
// and in the staff list a chosen supervisor fills. lineId reads the number from either form.
QString line5(const QString &last, const QString &first, qint64 id)
{
    return QStringLiteral("%1, %2     %3").arg(last, first).arg(id);
}

// The tests rely on the screen taking this m/d/yyyy date as today, both for the past-date checks
// and for the EntryDate that Add stores.
const QString Today = QStringLiteral("6/15/2024");
// The question texts of Add, both Changes and Delete. Tests that decline or accept compare
// messages against these strings, so they must match the screen's wording exactly, punctuation
// included.
const QString AddQuestion = QStringLiteral("Are you sure you want to add this task?");
const QString ChangeQuestion = QStringLiteral("Are you sure you want to change task?");
const QString DeleteQuestion = QStringLiteral("Are you sure you want to delete this task entry?");
// The title of the due-date and completion-date form messages and of Add's missing due date
// message; the other checks are titled INFORMATION!.
const QString AppTitle = QStringLiteral("Domira Property Management");

} // namespace

// init gives each test a fresh TestApp with the same people, units and five tasks. cleanup closes
// the screens and resets the session, so rows, log-ons and chosen tasks never carry over from one
// test to the next.
class TestTaskView : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> app;
    TaskView *s = nullptr;
    // Ids of the fixture tasks init stores. samTask1 and samTask2 are Sam's, eveTask and zoeTask
    // are Eve's for Zoe, and patOtherSupervisor is Pat's but stored under Eve.
    qint64 samTask1 = 0, samTask2 = 0, eveTask = 0, zoeTask = 0, patOtherSupervisor = 0;

    // The screen reads the logged-on employee from session().label3 as text. 0 writes "_", which
    // isLoggedOnAs never matches, so logOn(0) means nobody.
    void logOn(qint64 id) { shell::session().label3 = id ? QString::number(id) : QStringLiteral("_"); }
    // Opens the screen through the shell by its name and keeps it, so every helper below acts on
    // the screen opened last.
    TaskView *open()
    {
        s = shell::openScreen<TaskView>(QStringLiteral("TaskView"));
        return s;
    }
    // Reads any control by objectName through platform::textOf, so combo boxes, line edits, labels
    // and plain-text boxes can all be compared the same way.
    QString text(const QString &name) const { return platform::textOf(s->control(name)); }
    void click(QToolButton *picture) { QTest::mouseClick(picture, Qt::LeftButton); }
    // Chooses an entry the way a user does: one arrow key onto it, so its handler runs once.
    void choose(QComboBox *box, const QString &entry)
    {
        const int index = box->findText(entry);
        // A failed check here leaves only this helper. The failure is already recorded, but the
        // calling test goes on.
        QVERIFY2(index >= 0, qPrintable(entry));
        // For the first entry the start is -1, so no entry is current; from either start one Down
        // key moves onto the wanted entry, and the QCOMPARE below proves it landed there.
        box->setCurrentIndex(index - 1);
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->currentText(), entry);
    }
    // Empties the box first, then types key by key, so key handlers run as they would for a user
    // and nothing of the old text remains.
    void type(QWidget *box, const QString &value)
    {
        platform::setTextOf(box, QString());
        QTest::keyClicks(box, value);
    }
    // A click on the list row that shows the task.
    void clickTask(QTreeWidget *list, qint64 id)
    {
        // The row is found by the task id in column 0, and exactly one row must match. The click
        // goes to the centre of that row's rectangle, which visualItemRect gives in viewport
        // coordinates.
        const auto found = list->findItems(QString::number(id), Qt::MatchExactly, 0);
        QVERIFY2(found.size() == 1, qPrintable(QString::number(id)));
        const QRect r = list->visualItemRect(found.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        // Checking the selection makes a click that missed the row fail here rather than in some
        // later comparison.
        QVERIFY(found.first()->isSelected());
    }
    // Collects one column of the top-level rows in their current display order, so after a header
    // sort it returns the sorted order.
    QStringList column(QTreeWidget *list, int c) const
    {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out << list->topLevelItem(i)->text(c);
        return out;
    }
    QVariant stored(qint64 task, const QString &column)
    {
        // The column name is put into the SQL with arg and quoted as an identifier, because a
        // bound parameter can only carry a value. The task id is bound.
        return app->scalar(QStringLiteral("SELECT \"%1\" FROM TaskManager WHERE TaskTrackingID = ?").arg(column), {task});
    }
    // After init there are five tasks, the count several tests compare against to show that
    // nothing was stored.
    qint64 taskCount() { return app->scalar("SELECT COUNT(*) FROM TaskManager").toLongLong(); }
    // Reads every column of the task into a map keyed by field name. Comparing two such maps shows
    // whether a refused or declined write changed anything at all.
    QVariantMap row(qint64 task)
    {
        data::Recordset rs(app->db());
        rs.open("SELECT * FROM TaskManager WHERE TaskTrackingID = ?", {task});
        QVariantMap m;
        for (const QString &f : rs.fieldNames())
            m.insert(f, rs.value(f));
        return m;
    }
    qint64 task(qint64 supervisor, const QString &supervisorName, qint64 employee, const QString &employeeName,
                const QString &text, const QVariantMap &more = {})
    {
        // Defaults that more can override or set to NULL: the entry date is stored as a QDate, the
        // due date as "7/1/2024" text, with level "02", status "Not Started" and unit "12 Oak St".
        QVariantMap v = {{"SuperVisorID", supervisor}, {"SuperVisorName", supervisorName}, {"EmployeeID", employee},
                         {"EmployeeName", employeeName}, {"EntryDate", QDate(2024, 6, 1)}, {"DueDate", "7/1/2024"},
                         {"Level", "02"}, {"Status", "Not Started"}, {"Unit", "12 Oak St"}, {"Task", text},
                         {"EntryYear", "2024"}};
        // insert replaces the value of a key that is already there, so more can change or add
        // columns but never drop a default one.
        for (auto it = more.begin(); it != more.end(); ++it)
            v.insert(it.key(), it.value());
        // insert returns the new row's id, which the tests then use as the TaskTrackingID.
        return app->insert("TaskManager", v);
    }
    // Sam logged on, the Task Entry View, Sam chosen.
    void samAtEntry()
    {
        logOn(Sam);
        open();
        click(s->Image6);
        choose(s->Combo1, line6("Seven", "Sam", Sam));
        // Messages raised while the screen was reached are dropped, so each test counts only the
        // messages of the action it checks.
        app->platform.clear();
    }
    // The Task Entry View with every box Add reads filled.
    void fillEntry(const QString &due = QStringLiteral("7/4/2024"))
    {
        // Pat is on Sam's staff, so the employee check passes; level "03", unit "NA" and status
        // "In Progress" are later read back from the stored row.
        choose(s->Combo2, line5("O'Brien", "Pat", Pat));
        choose(s->Combo7, "03");
        choose(s->Combo9, "NA");
        choose(s->Combo3, "In Progress");
        type(s->Text1, "Fix the tap");
        type(s->Text3, due);
        // As in samAtEntry, messages raised while filling the boxes are dropped.
        app->platform.clear();
    }
    QStringList texts() const
    {
        return app->platform.messageTexts();
    }
    QWidget *focused() const
    {
        // A focused editable combo box passes focus to its line edit child. The parent combo is
        // returned instead, so tests can compare it with the control they name in their data.
        QWidget *w = s->focusWidget();
        if (w && qobject_cast<QComboBox *>(w->parentWidget()))
            return w->parentWidget();
        return w;
    }

private slots:
    // Each test gets a fresh database. In the picker expectations, Sam and Eve, who carry code 01,
    // appear as supervisors, while Ann's 02 does not; SupervisorID links each employee to his
    // supervisor.
    void init()
    {
        app = std::make_unique<TestApp>();
        auto employee = [this](qint64 id, const QVariant &last, const QString &first, const QVariant &code,
                               const QVariant &supervisor) {
            app->insert("Employees", {{"EmployeeID", id}, {"LastName", last}, {"FirstName", first},
                                      {"EmployeeCode", code}, {"SupervisorID", supervisor}, {"Admin", false},
                                      {"EmployeePassWord", "pw"}});
        };
        employee(Sam, "Seven", "Sam", "01", 1);
        employee(Eve, "Eight", "Eve", "01", 1);
        employee(Pat, "O'Brien", "Pat", "03", Sam);
        employee(Ann, "able", "Ann", "02", Sam);
        employee(Zoe, "Zed", "Zoe", "03", Eve);
        employee(Big, "Big", "Bob", "03", Sam);
        // Ids 30 to 32 (the all-employees row, a NULL code and a NULL last name) are left out of
        // the load's pickers. Yet 31 and 32 appear in Sam's staff list, with an empty last name
        // for 32.
        employee(30, "* All Employees", "", "03", 1);
        employee(31, "Nocode", "Nick", QVariant(), Sam);
        employee(32, QVariant(), "Nolast", "03", Sam);
        // Empty and NULL addresses are expected to be left out of the unit picker, with "NA"
        // listed after the real addresses.
        for (const QVariant &address : {QVariant("12 Oak St"), QVariant(""), QVariant(), QVariant("b Street"),
                                        QVariant("Apple Ave")})
            app->insert("PropertyAssessment", {{"Address", address}, {"Tenant", "Open"}});

        // Stored names use line6 for the supervisor and line5 for the employee, the same forms Add
        // stores.
        const QString sam = line6("Seven", "Sam", Sam), eve = line6("Eight", "Eve", Eve);
        samTask1 = task(Sam, sam, Pat, line5("O'Brien", "Pat", Pat), "Paint the hall",
                        {{"Percent", "50"}, {"Update", "Half done"}, {"CompletionDate", "6/30/2024"},
                         {"Status", "In Progress"}});
        eveTask = task(Eve, eve, Zoe, line5("Zed", "Zoe", Zoe), "Mow the lawn");
        // samTask2 sets the employee name and both dates to NULL, so the list and the loading must
        // show empty cells and boxes for NULL.
        samTask2 = task(Sam, sam, Ann, line5("able", "Ann", Ann), "Check the boiler",
                        {{"EmployeeName", QVariant()}, {"EntryDate", QVariant()}, {"DueDate", QVariant()}});
        zoeTask = task(Eve, eve, Zoe, line5("Zed", "Zoe", Zoe), "Rake leaves");
        // Stored for Pat under a supervisor other than his recorded one: never in his list.
        patOtherSupervisor = task(Eve, eve, Pat, line5("O'Brien", "Pat", Pat), "Not listed for Pat");
        app->platform.clear();
        // init ends with nobody logged on and no messages, so each test logs on as it needs.
        logOn(0);
    }
    void cleanup()
    {
        // The screens are closed before TestApp is released, and the session is replaced by a
        // default one, so the log-on does not carry over.
        shell::closeAllScreens();
        s = nullptr;
        app.reset();
        shell::session() = shell::Session();
    }

    // The load: who goes into which picker, in which form, and what is left out.
    void loadFillsThePickers()
    {
        // Nobody is logged on, so anything the pickers hold comes from the load alone.
        open();
        auto items = [](QComboBox *b) {
            QStringList l;
            for (int i = 0; i < b->count(); ++i)
                l << b->itemText(i);
            return l;
        };
        // The names are sorted with case ignored: Ann's lower-case "able" comes first among the
        // employees below.
        QCOMPARE(items(s->Combo1), QStringList({line6("Administrator", "System", 1), line6("Eight", "Eve", Eve),
                                                line6("Seven", "Sam", Sam)}));
        const QStringList others = {line6("able", "Ann", Ann), line6("Big", "Bob", Big),
                                    line6("O'Brien", "Pat", Pat), line6("Test", "Test", 2), line6("Zed", "Zoe", Zoe)};
        QCOMPARE(items(s->Combo5), others);
        QCOMPARE(items(s->Combo2), others);
        // ASCII order puts "12 Oak St" before "Apple Ave" and "b Street", and "NA" closes the
        // list.
        QCOMPARE(items(s->Combo9), QStringList({"12 Oak St", "Apple Ave", "b Street", "NA"}));
        // No picker has a current entry after the load, so nothing is chosen until the user picks
        // something.
        for (QComboBox *b : {s->Combo1, s->Combo2, s->Combo5, s->Combo9})
            QVERIFY(b->currentText().isEmpty());
        QCOMPARE(s->Label27->text(), QStringLiteral("On"));
        // Both lists have no columns until a list is filled; the headers come with the first fill.
        QCOMPARE(s->ListView1->columnCount(), 0);
        QCOMPARE(s->ListView2->columnCount(), 0);
        QVERIFY(s->Label13->text().isEmpty());
        QVERIFY(s->Label17->text().isEmpty());
        QVERIFY(s->Check1->isChecked());
        for (QWidget *never : {(QWidget *)s->Command3, (QWidget *)s->Command4, (QWidget *)s->Command5,
                               (QWidget *)s->Command6, (QWidget *)s->Frame4, (QWidget *)s->Label7,
                               (QWidget *)s->Label13, (QWidget *)s->Label17, (QWidget *)s->Label27,
                               (QWidget *)s->Text4, (QWidget *)s->Text5, (QWidget *)s->Text9, (QWidget *)s->Combo4})
            QVERIFY2(!never->isVisibleTo(s), qPrintable(never->objectName()));
        // Both frames share one geometry, so switching views swaps which one is shown in the same
        // place.
        QCOMPARE(s->Frame1->geometry(), s->Frame2->geometry());
    }

    // The two views: what each switch shows, hides and sets; every other box keeps its text.
    void viewSwitches_data()
    {
        QTest::addColumn<QString>("clicks"); // E = Task Entry View, R = Employee Review/Update
        QTest::addColumn<bool>("entry");     // the view shown at the end
        QTest::addColumn<QString>("label27");
        // Label27 reads "Off" only when the last click was on the review switch; the opened screen
        // shows the review view with "On".
        QTest::newRow("as opened") << "" << false << "On";
        QTest::newRow("entry") << "E" << true << "On";
        QTest::newRow("entry, review") << "ER" << false << "Off";
        QTest::newRow("review") << "R" << false << "Off";
        QTest::newRow("review, entry") << "RE" << true << "On";
        QTest::newRow("entry twice") << "EE" << true << "On";
    }
    void viewSwitches()
    {
        QFETCH(QString, clicks);
        QFETCH(bool, entry);
        QFETCH(QString, label27);
        open();
        // These texts are set before any switch. Boxes that a switch does not reset must still
        // hold them at the end.
        s->Text2->setText("kept");
        s->Combo3->setEditText("kept");
        s->Text8->setPlainText("reply");
        for (QChar c : clicks) {
            if (c == 'E') {
                click(s->Image6);
                // The entry switch fills in today's date and "Not Started" every time. Both are
                // set back to "kept", so the final checks read the same for every row.
                QCOMPARE(s->Text2->text(), Today);
                QCOMPARE(s->Combo3->currentText(), QStringLiteral("Not Started"));
                s->Text2->setText("kept");
                s->Combo3->setEditText("kept");
            } else {
                click(s->Image4);
            }
        }
        QCOMPARE(s->windowTitle(), entry ? calendar::EntryViewCaption : calendar::ReviewViewCaption);
        QCOMPARE(s->Label7->text(), entry ? calendar::SupervisorView : calendar::EmployeeView);
        QCOMPARE(s->Frame1->isVisibleTo(s), entry);
        QCOMPARE(s->Frame2->isVisibleTo(s), !entry);
        for (QToolButton *p : {s->Image1, s->Image2, s->Image3, s->Image7})
            QCOMPARE(p->isVisibleTo(s), entry);
        QCOMPARE(s->Image5->isVisibleTo(s), !entry);
        QVERIFY(s->Image4->isVisibleTo(s) && s->Image6->isVisibleTo(s));
        // The help text differs per view, and the doubled apostrophes and the blank before the
        // full stop are part of the shown text.
        QCOMPARE(s->Text17->toPlainText(),
                 entry ? QStringLiteral("The ''Task Entry View'' allows administrators to assign tasks to team "
                                        "members. All white fields are task entry fields.")
                       : QStringLiteral("The ''Employee Task View'' allows employees to view and respond to assigned "
                                        "tasks . All white fields are response fields."));
        QCOMPARE(s->Label27->text(), label27);
        QCOMPARE(s->Text2->text(), QStringLiteral("kept"));
        QCOMPARE(s->Combo3->currentText(), QStringLiteral("kept"));
        QCOMPARE(s->Text8->toPlainText(), QStringLiteral("reply"));
        // No view switch raises a message.
        QVERIFY(app->platform.messages.isEmpty());
    }

    // Who may open which list: only the supervisor himself his, only the employee himself his.
    void selectionAccess_data()
    {
        QTest::addColumn<qint64>("loggedOn");
        QTest::addColumn<bool>("supervisorList");
        QTest::addColumn<qint64>("chosen");
        QTest::addColumn<bool>("allowed");
        // Only rows where the logged-on person is the chosen one are allowed. Being the
        // administrator or the employee's supervisor gives no access.
        QTest::newRow("supervisor, himself") << Sam << true << Sam << true;
        QTest::newRow("supervisor, another") << Sam << true << Eve << false;
        QTest::newRow("administrator, not the supervisor") << qint64(1) << true << Sam << false;
        QTest::newRow("employee, a supervisor's list") << Pat << true << Sam << false;
        QTest::newRow("nobody, a supervisor") << qint64(0) << true << Sam << false;
        QTest::newRow("employee, himself") << Pat << false << Pat << true;
        QTest::newRow("employee, another") << Pat << false << Zoe << false;
        QTest::newRow("his supervisor") << Sam << false << Pat << false;
        QTest::newRow("administrator, an employee") << qint64(1) << false << Pat << false;
        QTest::newRow("nobody, an employee") << qint64(0) << false << Pat << false;
    }
    void selectionAccess()
    {
        QFETCH(qint64, loggedOn);
        QFETCH(bool, supervisorList);
        QFETCH(qint64, chosen);
        QFETCH(bool, allowed);
        logOn(loggedOn);
        open();
        QComboBox *box = supervisorList ? s->Combo1 : s->Combo5;
        QTreeWidget *list = supervisorList ? s->ListView1 : s->ListView2;
        // The supervisor picker lives on the entry view, so that view is switched to first; the
        // employee picker lives on the review view the screen opens with.
        if (supervisorList)
            click(s->Image6);
        // What the list held before: a stand-in row that a refusal must leave.
        list->setColumnCount(1);
        // A refusal must leave this one-column row untouched, while an allowed choice must replace
        // both the rows and the columns.
        list->addTopLevelItem(new QTreeWidgetItem(QStringList{"before"}));
        // The chosen person's line is found by the number at its end, so the row does not depend
        // on the spacing the picker uses.
        const QString entry = box->itemText([&] {
            for (int i = 0; i < box->count(); ++i)
                if (calendar::lineId(box->itemText(i)) == chosen)
                    return i;
            return -1;
        }());
        choose(box, entry);
        QCOMPARE(box->currentText(), entry);
        if (allowed) {
            QVERIFY(app->platform.messages.isEmpty());
            // A granted list has ten columns, at least one row, and none of the earlier rows.
            QCOMPARE(list->columnCount(), 10);
            QVERIFY(!column(list, 0).contains("before"));
            QVERIFY(list->topLevelItemCount() > 0);
        } else {
            // Exactly one message, the refusal, with a beep before it; the list keeps its earlier
            // row and single column.
            QCOMPARE(app->platform.messages.size(), 1);
            const auto &m = app->platform.messages.first();
            QCOMPARE(m.text, calendar::AccessDenied);
            QCOMPARE(m.title, QStringLiteral("INFORMATION!"));
            QVERIFY(m.beepBefore);
            QCOMPARE(column(list, 0), QStringList{"before"});
            QCOMPARE(list->columnCount(), 1);
        }
    }

    // Every write refuses unless the logged-on employee is the one the view names and the task is his; the refusal
    // comes after the operation's own checks and before its question.
    void writeAccess_data()
    {
        QTest::addColumn<QString>("write");
        QTest::addColumn<qint64>("loggedOn");
        QTest::addColumn<bool>("allowed");
        // For Add, the supervisor Change and Delete, only Sam passes: he is named in Combo1 and
        // owns samTask1. The employee Change has its own rows because its owner is Pat.
        for (const char *w : {"add", "supervisor change", "delete"}) {
            QTest::addRow("%s: the supervisor", w) << QString(w) << Sam << true;
            QTest::addRow("%s: another supervisor", w) << QString(w) << Eve << false;
            QTest::addRow("%s: an administrator", w) << QString(w) << qint64(1) << false;
            QTest::addRow("%s: his employee", w) << QString(w) << Pat << false;
            QTest::addRow("%s: nobody", w) << QString(w) << qint64(0) << false;
        }
        QTest::newRow("employee change: the employee") << "employee change" << Pat << true;
        QTest::newRow("employee change: another employee") << "employee change" << Zoe << false;
        QTest::newRow("employee change: his supervisor") << "employee change" << Sam << false;
        QTest::newRow("employee change: an administrator") << "employee change" << qint64(1) << false;
        QTest::newRow("employee change: nobody") << "employee change" << qint64(0) << false;
    }
    void writeAccess()
    {
        QFETCH(QString, write);
        QFETCH(qint64, loggedOn);
        QFETCH(bool, allowed);
        // The task count and samTask1's row are read first, so both refusals and declined
        // questions are proven to store nothing.
        const qint64 before = taskCount();
        const QVariantMap rowBefore = row(samTask1);
        // Each write is prepared while logged on as its owner, so the picker fills and the task
        // choice succeed.
        if (write == "employee change") {
            logOn(Pat);
            open();
            choose(s->Combo5, line6("O'Brien", "Pat", Pat));
            clickTask(s->ListView2, samTask1);
            choose(s->Combo6, "Complete");
        } else {
            samAtEntry();
            if (write == "add") {
                fillEntry();
            } else {
                clickTask(s->ListView1, samTask1);
                type(s->Text1, "Changed by the supervisor");
            }
        }
        app->platform.clear();
        // The log-on changes only after setup, so the picker and the chosen task still name the
        // owner, and only the write's own check can refuse.
        logOn(loggedOn);
        app->platform.answer(Answer::No); // the question, when it comes, is declined
        // Image1 adds, Image2 is the supervisor's Change, Image3 deletes and Image5 is the
        // employee's Change.
        click(write == "add" ? s->Image1 : write == "delete" ? s->Image3 : write == "employee change" ? s->Image5 : s->Image2);
        // There is one message either way. An allowed writer gets the question, which is declined;
        // any other writer gets the refusal, and no question follows.
        QCOMPARE(app->platform.messages.size(), 1);
        const auto &m = app->platform.messages.first();
        if (allowed) {
            // The title strings must match the screen's exactly: Delete's question is titled
            // "WARNING", the others "CONFORMATION!".
            QCOMPARE(m.title, write == "delete" ? QStringLiteral("WARNING") : QStringLiteral("CONFORMATION!"));
            QCOMPARE(m.buttons, platform::Buttons::YesNo);
        } else {
            QCOMPARE(m.text, calendar::AccessDenied);
            QCOMPARE(m.title, QStringLiteral("INFORMATION!"));
            QCOMPARE(m.buttons, platform::Buttons::Ok);
            QVERIFY(m.beepBefore);
        }
        QCOMPARE(taskCount(), before);
        QCOMPARE(row(samTask1), rowBefore);
    }

    // A task chosen under one log-on stays chosen after another employee logs on and opens his own list; writing it
    // is refused all the same.
    void aTaskOfAnotherIsRefused_data()
    {
        QTest::addColumn<bool>("supervisor");
        QTest::newRow("supervisor change") << true;
        QTest::newRow("delete") << true;
        QTest::newRow("employee change") << false;
    }
    void aTaskOfAnotherIsRefused()
    {
        QFETCH(bool, supervisor);
        // The data tag tells delete apart from the supervisor's Change, since both rows carry
        // supervisor true.
        const QString name = QTest::currentDataTag();
        // Eve chooses her task, then Sam logs on and picks himself. The picker now names the
        // logged-on Sam, yet Label13 still holds Eve's task, so only the task-owner check can
        // refuse.
        if (supervisor) {
            logOn(Eve);
            open();
            click(s->Image6);
            choose(s->Combo1, line6("Eight", "Eve", Eve));
            clickTask(s->ListView1, eveTask);
            logOn(Sam);
            choose(s->Combo1, line6("Seven", "Sam", Sam));
            QCOMPARE(s->Label13->text(), QString::number(eveTask));
        } else {
            // The same on the employee side: Label17 keeps Zoe's task after Pat logs on and picks
            // himself.
            logOn(Zoe);
            open();
            choose(s->Combo5, line6("Zed", "Zoe", Zoe));
            clickTask(s->ListView2, zoeTask);
            logOn(Pat);
            choose(s->Combo5, line6("O'Brien", "Pat", Pat));
            QCOMPARE(s->Label17->text(), QString::number(zoeTask));
        }
        app->platform.clear();
        const QVariantMap before = row(supervisor ? eveTask : zoeTask);
        click(name == "delete" ? s->Image3 : supervisor ? s->Image2 : s->Image5);
        // The refusal is the only message: no question is asked.
        QCOMPARE(texts(), QStringList{calendar::AccessDenied});
        QCOMPARE(row(supervisor ? eveTask : zoeTask), before);
    }

    // The supervisor's list: his tasks in table order, ten columns as given, the task text cut at 100 characters,
    // empty cells for missing values; the staff list replaces the load's, the chosen employee stays in the box.
    void supervisorList()
    {
        // The 99 a's stay whole in the list; the 150-character text is cut to its first 100
        // characters, all b's and none of the c's.
        const QString t99(99, 'a'), t150 = QString(100, 'b') + QString(50, 'c');
        // These tasks are stored after the fixture tasks, so they come last in table order.
        const qint64 long99 = task(Sam, line6("Seven", "Sam", Sam), Pat, line5("O'Brien", "Pat", Pat), t99);
        const qint64 long150 = task(Sam, line6("Seven", "Sam", Sam), Pat, line5("O'Brien", "Pat", Pat), t150);
        logOn(Sam);
        open();
        click(s->Image6);
        choose(s->Combo2, line6("Zed", "Zoe", Zoe)); // before any supervisor: every employee is offered
        choose(s->Combo1, line6("Seven", "Sam", Sam));
        // Text4 gets Sam's number, read from the end of the chosen line.
        QCOMPARE(s->Text4->text(), QString::number(Sam));
        // Choosing a supervisor refills Combo2 but keeps the employee already in the box, even
        // though Zoe is not on Sam's staff.
        QCOMPARE(s->Combo2->currentText(), line6("Zed", "Zoe", Zoe));
        QStringList staff;
        for (int i = 0; i < s->Combo2->count(); ++i)
            staff << s->Combo2->itemText(i);
        // Sam's staff is listed in line5 form and sorted with case ignored. 32, whose last name is
        // NULL, shows an empty one, and 31, who has no code, is listed here although the load left
        // him out.
        QCOMPARE(staff, QStringList({line5("", "Nolast", 32), line5("able", "Ann", Ann), line5("Big", "Bob", Big),
                                     line5("Nocode", "Nick", 31), line5("O'Brien", "Pat", Pat)}));

        QTreeWidget *l = s->ListView1;
        QCOMPARE(l->columnCount(), 10);
        QStringList headers;
        QList<int> widths;
        for (int i = 0; i < 10; ++i) {
            headers << l->headerItem()->text(i);
            widths << l->columnWidth(i);
        }
        QCOMPARE(headers, QStringList({"TaskID", "Employee", "Entry Date", "Due Date", "Level", "Task", "Status",
                                       "% Complete", "Issued by", "Unit"}));
        // Each width is a figure divided by 15 with integer division; 700 / 15, for example, gives
        // 46 pixels.
        QCOMPARE(widths, QList<int>({700 / 15, 2000 / 15, 1100 / 15, 1100 / 15, 600 / 15, 3000 / 15, 1050 / 15,
                                     1000 / 15, 1100 / 15, 2300 / 15}));
        // Only Sam's tasks are listed, in the order they were inserted; Eve's tasks are absent.
        QCOMPARE(column(l, 0), QStringList({QString::number(samTask1), QString::number(samTask2),
                                            QString::number(long99), QString::number(long150)}));
        auto cells = [&](int r) {
            QStringList c;
            for (int i = 0; i < 10; ++i)
                c << l->topLevelItem(r)->text(i);
            return c;
        };
        // "Issued by" shows Sam's number, 7, rather than his name; percent and status come from
        // the stored row.
        QCOMPARE(cells(0), QStringList({QString::number(samTask1), line5("O'Brien", "Pat", Pat), "6/1/2024",
                                        "7/1/2024", "02", "Paint the hall", "In Progress", "50", "7", "12 Oak St"}));
        // NULL name and dates show as empty cells, and so does the unset percent.
        QCOMPARE(cells(1), QStringList({QString::number(samTask2), "", "", "", "02", "Check the boiler",
                                        "Not Started", "", "7", "12 Oak St"}));
        QCOMPARE(cells(2).at(5), t99);
        QCOMPARE(cells(3).at(5), t150.left(100));

        // Both views again and the supervisor once more: still exactly the ten columns.
        click(s->Image4);
        click(s->Image6);
        choose(s->Combo1, line6("Seven", "Sam", Sam));
        QCOMPARE(l->columnCount(), 10);
        QCOMPARE(l->topLevelItemCount(), 4);

        // A click on a header sorts by that column; the next selection shows table order again.
        const QRect header = QRect(l->header()->sectionViewportPosition(5), 0, l->header()->sectionSize(5),
                                   l->header()->height());
        QTest::mouseClick(l->header()->viewport(), Qt::LeftButton, {}, header.center());
        // The a's and b's come before "Check" and "Paint", so the sort ignores case. Sorting
        // raises no message.
        QCOMPARE(column(l, 5), QStringList({t99, t150.left(100), "Check the boiler", "Paint the hall"}));
        QVERIFY(app->platform.messages.isEmpty());
        choose(s->Combo1, line6("Seven", "Sam", Sam));
        // Choosing the supervisor again refills the list in table order, so samTask1 is first once
        // more.
        QCOMPARE(column(l, 0).first(), QString::number(samTask1));
    }

    // The employee's list: the tasks given to him under his recorded supervisor, with the supervisor's line and a
    // hidden "Issued by".
    void employeeList()
    {
        logOn(Pat);
        open();
        choose(s->Combo5, line6("O'Brien", "Pat", Pat));
        // Text9 gets Pat's number and Text5 his recorded supervisor's, Sam's, taken from the
        // Employees row.
        QCOMPARE(s->Text9->text(), QString::number(Pat));
        QCOMPARE(s->Text5->text(), QString::number(Sam));
        QTreeWidget *l = s->ListView2;
        QCOMPARE(l->columnCount(), 10);
        QCOMPARE(l->headerItem()->text(1), QStringLiteral("Supervisor"));
        QCOMPARE(l->headerItem()->text(8), QStringLiteral("Issued by"));
        // "Issued by" is present but zero pixels wide. The Task column is 200 pixels, the same
        // 3000 / 15 as in the supervisor's list.
        QCOMPARE(l->columnWidth(8), 0);
        QCOMPARE(l->columnWidth(5), 200);
        QCOMPARE(column(l, 0), QStringList{QString::number(samTask1)}); // not the one stored under Eve's id
        // Column 1 shows the supervisor's stored line6 name rather than the employee's.
        QCOMPARE(l->topLevelItem(0)->text(1), line6("Seven", "Sam", Sam));
        // Choosing again refills without doubling either the columns or the single row.
        choose(s->Combo5, line6("O'Brien", "Pat", Pat));
        QCOMPARE(l->columnCount(), 10);
        QCOMPARE(l->topLevelItemCount(), 1);

        // An employee without tasks: an empty list that has its columns; a click in it changes nothing.
        logOn(Big);
        choose(s->Combo5, line6("Big", "Bob", Big));
        QCOMPARE(l->topLevelItemCount(), 0);
        QCOMPARE(l->columnCount(), 10);
        s->Text15->setPlainText("kept");
        // The click lands where there is no row. Text15 keeping its text shows that no task was
        // loaded.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(s->Text15->toPlainText(), QStringLiteral("kept"));
    }

    // A click loads exactly the chosen task: a task without a reply after one with shows empty reply boxes; the
    // supervisor stays; the other view's chosen task is dropped.
    void loadingShowsExactlyTheTask()
    {
        samAtEntry();
        // This gives the review view a chosen task. Loading one in the entry list must drop it, so
        // Label17 ends empty.
        s->setReviewTask(99);
        clickTask(s->ListView1, samTask1);
        // EntryDate, stored as a QDate, is shown in m/d/yyyy form; the text dates are shown as
        // stored.
        QCOMPARE(text("Text2"), QStringLiteral("6/1/2024"));
        QCOMPARE(text("Text3"), QStringLiteral("7/1/2024"));
        QCOMPARE(text("Text11"), QStringLiteral("6/30/2024"));
        QCOMPARE(text("Text13"), QStringLiteral("50"));
        QCOMPARE(text("Text14"), QStringLiteral("Half done"));
        QCOMPARE(text("Combo7"), QStringLiteral("02"));
        QCOMPARE(text("Combo3"), QStringLiteral("In Progress"));
        QCOMPARE(text("Text1"), QStringLiteral("Paint the hall"));
        QCOMPARE(text("Combo2"), line5("O'Brien", "Pat", Pat));
        QCOMPARE(text("Combo9"), QStringLiteral("12 Oak St"));
        QCOMPARE(text("Label13"), QString::number(samTask1));
        QVERIFY(text("Label17").isEmpty());
        QCOMPARE(text("Combo1"), line6("Seven", "Sam", Sam));

        // samTask2's NULLs must empty the boxes samTask1 filled, not leave its values behind.
        clickTask(s->ListView1, samTask2);
        for (const char *empty : {"Text2", "Text3", "Text11", "Text13", "Text14", "Combo2"})
            QVERIFY2(text(empty).isEmpty(), empty);
        QCOMPARE(text("Text1"), QStringLiteral("Check the boiler"));
        QCOMPARE(text("Label13"), QString::number(samTask2));

        // A task removed since the list was filled: nothing is shown and no task is chosen.
        app->exec("DELETE FROM TaskManager WHERE TaskTrackingID = ?", {samTask1});
        clickTask(s->ListView1, samTask1);
        QVERIFY(text("Text1").isEmpty());
        QVERIFY(text("Label13").isEmpty());
        QVERIFY(app->platform.messages.isEmpty());

        // The employee's side.
        const QString t150 = QString(150, 'x');
        const qint64 longTask = task(Sam, line6("Seven", "Sam", Sam), Pat, line5("O'Brien", "Pat", Pat), t150,
                                     {{"Percent", "25"}, {"Update", "Begun"}, {"CompletionDate", "7/2/2024"}});
        const qint64 bare = task(Sam, line6("Seven", "Sam", Sam), Pat, line5("O'Brien", "Pat", Pat), "Bare");
        logOn(Pat);
        click(s->Image4);
        choose(s->Combo5, line6("O'Brien", "Pat", Pat));
        clickTask(s->ListView2, longTask);
        QCOMPARE(text("Text15"), t150);
        QCOMPARE(text("Text6"), QStringLiteral("6/1/2024"));
        QCOMPARE(text("Text7"), QStringLiteral("7/1/2024"));
        QCOMPARE(text("Text10"), QStringLiteral("7/2/2024"));
        QCOMPARE(text("Text12"), QStringLiteral("02"));
        QCOMPARE(text("Text16"), QStringLiteral("12 Oak St"));
        // Combo6 shows the stored status, the default "Not Started" from task.
        QCOMPARE(text("Combo6"), QStringLiteral("Not Started"));
        QCOMPARE(text("Combo8"), QStringLiteral("25"));
        QCOMPARE(text("Text8"), QStringLiteral("Begun"));
        QCOMPARE(text("Label17"), QString::number(longTask));
        clickTask(s->ListView2, bare);
        // bare stored no completion date, percent or reply, so the boxes longTask filled must be
        // emptied.
        for (const char *empty : {"Text10", "Combo8", "Text8"})
            QVERIFY2(text(empty).isEmpty(), empty);
        QCOMPARE(text("Label17"), QString::number(bare));
    }

    // Add's checks in their order, with the due dates around today and in wrong forms (today is 6/15/2024).
    void addChecks_data()
    {
        QTest::addColumn<QString>("change"); // what differs from a complete entry
        QTest::addColumn<QString>("due");
        QTest::addColumn<QString>("message"); // "" when the task is stored
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("dueEmptied");
        const QString info = "INFORMATION!";
        const QString badDate = "Invalid due date format. Use m/d/yyyy or mm/dd/yyyy only.";
        const QString past = "Due date cannot be less than today's date.";
        // This row runs with an empty due date and still gets the re-add message, so that check
        // comes before every box check; it leaves focus unchecked.
        QTest::newRow("a task is chosen") << "chosen" << "" << "Cannot RE-ADD. This record has already been entered. "
                                          "Click the''Clear All Data'' button, then add a new task." << info << "" << false;
        // Each following row empties one box of a complete entry. Rows are listed in Add's check
        // order, and a failing row names the box that gets the focus.
        QTest::newRow("no supervisor") << "Combo1" << "7/4/2024" << "You must select a supervisor name before adding a task." << info << "Combo1" << false;
        QTest::newRow("no employee") << "Combo2" << "7/4/2024" << "You must select an employee name before adding a task." << info << "Combo2" << false;
        // An employee line that Combo2 does not offer for Sam gives the same message as an empty
        // box.
        QTest::newRow("employee of another supervisor") << "Zoe" << "7/4/2024" << "You must select an employee name before adding a task." << info << "Combo2" << false;
        QTest::newRow("no level") << "Combo7" << "7/4/2024" << "You must select a priority level before adding a task." << info << "Combo7" << false;
        QTest::newRow("no unit") << "Combo9" << "7/4/2024" << "You must select a unit, or select NA." << info << "Combo9" << false;
        QTest::newRow("no task") << "Text1" << "7/4/2024" << "You must enter task information before adding a task." << info << "Text1" << false;
        // A missing due date takes the AppTitle title, unlike the other empty-box checks. It
        // leaves Text3 as it was, while a wrong or past date is cleared from it.
        QTest::newRow("no due date") << "" << "" << "You must select a due date before adding a task." << AppTitle << "Text3" << false;
        QTest::newRow("two-digit year") << "" << "12/25/26" << badDate << AppTitle << "Text3" << true;
        QTest::newRow("dashes") << "" << "12-25-2026" << badDate << AppTitle << "Text3" << true;
        QTest::newRow("ISO") << "" << "2024-07-04" << badDate << AppTitle << "Text3" << true;
        // The form is right, but there is no 30th of February, so the date is refused as a wrong
        // format.
        QTest::newRow("no such day") << "" << "2/30/2025" << badDate << AppTitle << "Text3" << true;
        QTest::newRow("words") << "" << "soon" << badDate << AppTitle << "Text3" << true;
        // Dates before 6/15/2024 are refused as past. Today itself passes, with or without leading
        // zeros.
        QTest::newRow("yesterday") << "" << "6/14/2024" << past << AppTitle << "Text3" << true;
        QTest::newRow("last year") << "" << "12/31/2023" << past << AppTitle << "Text3" << true;
        QTest::newRow("today") << "" << "6/15/2024" << "" << "" << "" << false;
        QTest::newRow("today, leading zeros") << "" << "06/15/2024" << "" << "" << "" << false;
        QTest::newRow("tomorrow") << "" << "6/16/2024" << "" << "" << "" << false;
        QTest::newRow("next year") << "" << "1/5/2027" << "" << "" << "" << false;
    }
    void addChecks()
    {
        QFETCH(QString, change);
        QFETCH(QString, due);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        QFETCH(bool, dueEmptied);
        samAtEntry();
        if (change == "chosen")
            clickTask(s->ListView1, samTask1);
        fillEntry(due);
        if (change == "Zoe")
            s->Combo2->setEditText(line6("Zed", "Zoe", Zoe));
        else if (change == "Combo1")
            s->Combo1->setEditText(QString());
        else if (!change.isEmpty() && change != "chosen")
            platform::setTextOf(s->control(change), QString());
        const qint64 before = taskCount();
        // Yes is answered, so a passing row stores its task; a failing row must raise only its own
        // message.
        app->platform.answer(Answer::Yes);
        click(s->Image1);
        if (message.isEmpty()) {
            // A passing row gets only the question, and exactly one more task is stored.
            QCOMPARE(texts(), QStringList{AddQuestion});
            QCOMPARE(taskCount(), before + 1);
            return;
        }
        QCOMPARE(texts(), QStringList{message});
        QCOMPARE(app->platform.messages.first().title, title);
        QVERIFY(app->platform.messages.first().beepBefore);
        QCOMPARE(taskCount(), before);
        if (!focus.isEmpty())
            QCOMPARE(focused(), s->control(focus));
        // Text3 is emptied only for wrong or past dates; every other failure leaves the typed due
        // date.
        QCOMPARE(s->Text3->text(), dueEmptied ? QString() : due);
    }

    // A stored Add, column by column; the entry boxes are emptied, the supervisor stays and the list shows the task.
    // Texts with apostrophes and line breaks are stored as typed; No stores nothing and keeps every box.
    void addStoresTheTask()
    {
        samAtEntry();
        fillEntry("7/4/2024");
        // Apostrophes, double quotes and a line break must reach the database unchanged.
        s->Text1->setPlainText(QStringLiteral("Fix O'Brien's tap\nand the \"drain\""));
        // Declined first: nothing is stored, and the boxes keep what was typed.
        app->platform.answer(Answer::No);
        click(s->Image1);
        QCOMPARE(texts(), QStringList{AddQuestion});
        QCOMPARE(app->platform.messages.first().title, QStringLiteral("CONFORMATION!"));
        QCOMPARE(taskCount(), 5);
        QCOMPARE(text("Combo2"), line5("O'Brien", "Pat", Pat));
        QCOMPARE(text("Text3"), QStringLiteral("7/4/2024"));

        app->platform.clear();
        app->platform.answer(Answer::Yes);
        click(s->Image1);
        QCOMPARE(taskCount(), 6);
        // The new task has the highest id, because every id before it belongs to the five fixture
        // tasks.
        const qint64 id = app->scalar("SELECT MAX(TaskTrackingID) FROM TaskManager").toLongLong();
        const QVariantMap r = row(id);
        QCOMPARE(r.value("SuperVisorID").toLongLong(), Sam);
        QCOMPARE(r.value("SuperVisorName").toString(), line6("Seven", "Sam", Sam));
        QCOMPARE(r.value("EmployeeID").toLongLong(), Pat);
        QCOMPARE(r.value("EmployeeName").toString(), line5("O'Brien", "Pat", Pat));
        // EntryDate is stored as today's date, while DueDate stays the typed text.
        QCOMPARE(r.value("EntryDate").toDate(), QDate(2024, 6, 15));
        QCOMPARE(r.value("DueDate").toString(), QStringLiteral("7/4/2024"));
        QCOMPARE(r.value("Level").toString(), QStringLiteral("03"));
        QCOMPARE(r.value("Status").toString(), QStringLiteral("In Progress"));
        // Choosing "NA" stores the text "NA" as the unit.
        QCOMPARE(r.value("Unit").toString(), QStringLiteral("NA"));
        QCOMPARE(r.value("Task").toString(), QStringLiteral("Fix O'Brien's tap\nand the \"drain\""));
        QCOMPARE(r.value("EntryYear").toString(), QStringLiteral("2024"));
        // Add writes none of the reply columns, so they stay NULL.
        for (const char *unset : {"Percent", "Update", "CompletionDate"})
            QVERIFY2(r.value(unset).isNull(), unset);

        // A stored Add empties every entry box, Text2's date included; only the supervisor stays,
        // and the list is reloaded with the new task last.
        for (const char *empty : {"Combo2", "Combo3", "Combo4", "Combo7", "Combo9", "Text1", "Text2", "Text3",
                                  "Text11", "Text13", "Text14"})
            QVERIFY2(text(empty).isEmpty(), empty);
        QCOMPARE(text("Combo1"), line6("Seven", "Sam", Sam));
        QCOMPARE(column(s->ListView1, 0).last(), QString::number(id));

        // The status box is empty after a stored Add: the next task is stored with an empty status.
        fillEntry("7/5/2024");
        s->Combo3->setEditText(QString());
        click(s->Image1);
        // The status is stored as an empty string rather than NULL, so both checks are needed.
        QCOMPARE(stored(id + 1, "Status").toString(), QString());
        QVERIFY(!stored(id + 1, "Status").isNull());
    }

    // The supervisor's Change: its checks in order, then only its six columns are written; a past due date and
    // the status box do not matter.
    void supervisorChangeChecks_data()
    {
        QTest::addColumn<QString>("empty");
        QTest::addColumn<QString>("due");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");
        const QString info = "INFORMATION!";
        // The rows follow the Change's check order: supervisor, chosen task, employee, due date,
        // unit, level, then the due date's form. Each row empties only its own box.
        QTest::newRow("no supervisor") << "Combo1" << "7/4/2024" << "You must select a supervisor before changing and saving a task." << info << "Combo1";
        // Without a chosen task, the focus goes to the list so a task can be picked.
        QTest::newRow("no task chosen") << "Label13" << "7/4/2024" << "You must select an entry before changing and saving a task." << info << "ListView1";
        QTest::newRow("no employee") << "Combo2" << "7/4/2024" << "You must select an employee before changing and saving a task." << info << "Combo2";
        QTest::newRow("no due date") << "" << "" << "You must enter a due date before changing and saving a task." << info << "Text3";
        QTest::newRow("no unit") << "Combo9" << "7/4/2024" << "You must select a unit, or select NA." << info << "Combo9";
        QTest::newRow("no level") << "Combo7" << "7/4/2024" << "You must select a priority level before changing and saving a task." << info << "Combo7";
        // A two-digit year is refused with the AppTitle title; a past date is not refused at all.
        QTest::newRow("two-digit year") << "" << "12/25/26" << "Invalid due date format. Use m/d/yyyy or mm/dd/yyyy only." << AppTitle << "Text3";
    }
    void supervisorChangeChecks()
    {
        QFETCH(QString, empty);
        QFETCH(QString, due);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        samAtEntry();
        clickTask(s->ListView1, samTask1);
        // The typed due date replaces the loaded "7/1/2024"; for the no-due-date row it is empty.
        type(s->Text3, due);
        if (empty == "Label13") // no task chosen
            s->setEntryTask(0);
        else if (!empty.isEmpty())
            platform::setTextOf(s->control(empty), QString());
        const QVariantMap before = row(samTask1);
        app->platform.clear();
        click(s->Image2);
        QCOMPARE(texts(), QStringList{message});
        QCOMPARE(app->platform.messages.first().title, title);
        QCOMPARE(focused(), s->control(focus));
        QCOMPARE(row(samTask1), before);
    }
    void supervisorChangeWritesItsColumns()
    {
        samAtEntry();
        clickTask(s->ListView1, samTask1);
        choose(s->Combo2, line5("Big", "Bob", Big));
        choose(s->Combo7, "05");
        choose(s->Combo9, "Apple Ave");
        // "Canceled" is chosen, but the status is not among the written columns, so expected keeps
        // the stored "In Progress".
        choose(s->Combo3, "Canceled");
        type(s->Text1, "Paint the hall again, O'Brien's way");
        type(s->Text3, "6/1/2024"); // before today: the Change does not mind
        // expected starts from the stored row and changes only the six written columns. Equality
        // at the end proves that no other column, such as Status, Percent or SuperVisorID, was
        // touched.
        QVariantMap expected = row(samTask1);
        expected["EmployeeID"] = Big;
        expected["EmployeeName"] = line5("Big", "Bob", Big);
        expected["Level"] = "05";
        expected["Unit"] = "Apple Ave";
        expected["Task"] = "Paint the hall again, O'Brien's way";
        expected["DueDate"] = "6/1/2024";
        app->platform.clear();
        app->platform.answer(Answer::No);
        click(s->Image2);
        QCOMPARE(texts(), QStringList{ChangeQuestion});
        QCOMPARE(app->platform.messages.first().title, QStringLiteral("CONFORMATION!"));
        // Declining the question leaves the row as it was.
        QVERIFY(row(samTask1) != expected);
        // This click's question is expected to be accepted, so the row now equals expected.
        click(s->Image2);
        QCOMPARE(row(samTask1), expected);
        // The boxes keep their values, the list is reloaded.
        QCOMPARE(text("Text1"), QStringLiteral("Paint the hall again, O'Brien's way"));
        // Row 0 is still samTask1, and after the reload it shows Big's line as the employee.
        QCOMPARE(s->ListView1->topLevelItem(0)->text(1), line5("Big", "Bob", Big));
    }

    // An Add the database refuses is reported, and the boxes keep what was typed.
    void failedAddIsReported()
    {
        samAtEntry();
        fillEntry();
        // The trigger aborts every insert with this text, which the report must carry.
        app->exec("CREATE TRIGGER NoTasks BEFORE INSERT ON TaskManager BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
        click(s->Image1);
        // The first message is the question and the second the failure report. No task is stored,
        // and the boxes keep the entry.
        QCOMPARE(app->platform.messages.size(), 2);
        QCOMPARE(app->platform.messages.last().title, QStringLiteral("INFORMATION!"));
        QVERIFY(app->platform.messages.last().text.contains("the disk is full"));
        QCOMPARE(taskCount(), 5);
        QCOMPARE(text("Text1"), QStringLiteral("Fix the tap"));
        QCOMPARE(text("Text3"), QStringLiteral("7/4/2024"));
        QCOMPARE(text("Combo2"), line5("O'Brien", "Pat", Pat));
    }

    // A task removed by someone else while it is shown: the Change says so and keeps the boxes.
    void changeOfAVanishedTaskIsReported()
    {
        samAtEntry();
        clickTask(s->ListView1, samTask1);
        type(s->Text1, "typed");
        // The row goes after it was loaded, so Label13 still holds its id when the Change runs.
        app->exec("DELETE FROM TaskManager WHERE TaskTrackingID = ?", {samTask1});
        app->platform.clear();
        click(s->Image2);
        // The question comes first, then a report that the change failed, and the typed text
        // stays.
        QCOMPARE(app->platform.messages.size(), 2);
        QCOMPARE(app->platform.messages.last().title, QStringLiteral("INFORMATION!"));
        QVERIFY(app->platform.messages.last().text.startsWith("The task could not be changed."));
        QCOMPARE(text("Text1"), QStringLiteral("typed"));
    }

    // The employee's Change: its checks in order, then only the four reply columns are written.
    void employeeChangeChecks_data()
    {
        QTest::addColumn<QString>("completion");
        QTest::addColumn<bool>("employee");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");
        const QString bad = "Invalid completion date format. Use m/d/yyyy or mm/dd/yyyy only.";
        // The completion date's form is checked first. A wrong date wins even with no employee and
        // no task chosen, as the next row shows.
        QTest::newRow("two-digit year") << "12/25/26" << true << true << bad << AppTitle << "Text10";
        QTest::newRow("dashes, before the employee") << "7-4-2024" << false << false << bad << AppTitle << "Text10";
        // An empty completion date passes the form check, so the missing employee is reported
        // next.
        QTest::newRow("no employee") << "" << false << true << "You must select an employee before changing a task." << "INFORMATION!" << "Combo5";
        QTest::newRow("no task chosen") << "7/4/2024" << true << false << "You must select a task to change." << "INFORMATION!" << "ListView2";
    }
    void employeeChangeChecks()
    {
        QFETCH(QString, completion);
        QFETCH(bool, employee);
        QFETCH(bool, chosen);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        logOn(Pat);
        open();
        choose(s->Combo5, line6("O'Brien", "Pat", Pat));
        if (chosen)
            clickTask(s->ListView2, samTask1);
        // The picker is emptied after the list was filled, so the list still holds the task.
        if (!employee)
            s->Combo5->setEditText(QString());
        type(s->Text10, completion);
        const QVariantMap before = row(samTask1);
        app->platform.clear();
        click(s->Image5);
        QCOMPARE(texts(), QStringList{message});
        QCOMPARE(app->platform.messages.first().title, title);
        QCOMPARE(focused(), s->control(focus));
        // A wrong completion date is cleared from Text10.
        if (focus == "Text10")
            QVERIFY(s->Text10->text().isEmpty());
        QCOMPARE(row(samTask1), before);
    }
    void employeeChangeWritesTheReply()
    {
        logOn(Pat);
        open();
        choose(s->Combo5, line6("O'Brien", "Pat", Pat));
        clickTask(s->ListView2, samTask1);
        choose(s->Combo6, "Complete");
        choose(s->Combo8, "95");
        type(s->Text8, "Done; O'Brien's \"paint\"");
        s->Text8->appendPlainText("second line");
        s->Text10->clear(); // no completion date: not tested, stored empty
        // Only Status, Percent, Update and CompletionDate may differ from the stored row; the
        // completion date is stored as an empty string.
        QVariantMap expected = row(samTask1);
        expected["Status"] = "Complete";
        expected["Percent"] = "95";
        expected["Update"] = "Done; O'Brien's \"paint\"\nsecond line";
        expected["CompletionDate"] = "";
        app->platform.clear();
        click(s->Image5);
        QCOMPARE(texts(), QStringList{ChangeQuestion});
        QCOMPARE(row(samTask1), expected);
        // The list shows the new status and percent; the review boxes still show the reply.
        QCOMPARE(s->ListView2->topLevelItem(0)->text(6), QStringLiteral("Complete"));
        QCOMPARE(s->ListView2->topLevelItem(0)->text(7), QStringLiteral("95"));
        QCOMPARE(text("Combo6"), QStringLiteral("Complete"));
    }

    // Delete: refused with its Yes/No message when no task is chosen; otherwise asked, and the task goes.
    void deleteRemovesTheChosenTask()
    {
        samAtEntry();
        // With no task chosen, the refusal comes in a Yes/No box. Either answer leaves all five
        // tasks and puts the focus on the list.
        for (Answer a : {Answer::Yes, Answer::No}) {
            app->platform.clear();
            app->platform.answer(a);
            click(s->Image3);
            QCOMPARE(texts(), QStringList{"You must select a task to delete."});
            QCOMPARE(app->platform.messages.first().buttons, platform::Buttons::YesNo);
            QCOMPARE(app->platform.messages.first().title, QStringLiteral("INFORMATION!"));
            QCOMPARE(focused(), (QWidget *)s->ListView1);
            QCOMPARE(taskCount(), 5);
        }
        clickTask(s->ListView1, samTask1);
        app->platform.clear();
        app->platform.answer(Answer::No);
        // The delete question is declined, and the task stays.
        click(s->Image3);
        QCOMPARE(texts(), QStringList{DeleteQuestion});
        QCOMPARE(app->platform.messages.first().title, QStringLiteral("WARNING"));
        QCOMPARE(taskCount(), 5);
        // Text16 gets text so that its emptying after the delete can be seen.
        s->Text16->setText("unit");
        // This second delete is expected to go through: the task leaves the table and the list.
        click(s->Image3);
        QVERIFY(!app->scalar("SELECT COUNT(*) FROM TaskManager WHERE TaskTrackingID = ?", {samTask1}).toBool());
        QCOMPARE(taskCount(), 4);
        QVERIFY(!column(s->ListView1, 0).contains(QString::number(samTask1)));
        for (const char *empty : {"Combo2", "Combo3", "Combo7", "Combo9", "Text1", "Text3", "Text11", "Text13",
                                  "Text14", "Text16", "Label13"})
            QVERIFY2(text(empty).isEmpty(), empty);
        // After the delete, Text2 shows today's date, as the entry switch sets it.
        QCOMPARE(text("Text2"), Today);
        QCOMPARE(text("Combo1"), line6("Seven", "Sam", Sam));
    }

    // After a click on a task, Add refuses to add it again; Clear All Data empties the boxes and the chosen task,
    // and Add works again.
    void clearAllDataEndsTheReAddGuard()
    {
        samAtEntry();
        clickTask(s->ListView1, samTask1);
        // Text16 gets text so that Clear All Data's emptying of it can be seen.
        s->Text16->setText("unit");
        app->platform.answer(Answer::Yes);
        // Yes is answered, yet the re-add check refuses before any question is asked.
        click(s->Image1);
        QVERIFY(texts().first().startsWith("Cannot RE-ADD."));
        QCOMPARE(taskCount(), 5);
        app->platform.clear();
        // Image7 is Clear All Data. It asks nothing, empties the boxes and the chosen task, and
        // sets Text2 to today.
        click(s->Image7);
        QVERIFY(app->platform.messages.isEmpty());
        for (const char *empty : {"Combo2", "Combo3", "Combo4", "Combo7", "Combo9", "Text1", "Text3", "Text11",
                                  "Text13", "Text14", "Text16", "Label13"})
            QVERIFY2(text(empty).isEmpty(), empty);
        QCOMPARE(text("Text2"), Today);
        QCOMPARE(text("Combo1"), line6("Seven", "Sam", Sam));
        fillEntry();
        click(s->Image1);
        // The re-add check no longer applies: the question comes and a sixth task is stored.
        QCOMPARE(texts(), QStringList{AddQuestion});
        QCOMPARE(taskCount(), 6);
    }

    // Any key in a select-only box gives its message and empties it.
    void selectOnlyBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("entryView");
        QTest::addColumn<QString>("message");
        QTest::newRow("Combo1") << "Combo1" << true << "You must select a supervisor.";
        QTest::newRow("Combo2") << "Combo2" << true << "You must select an employee.";
        QTest::newRow("Combo3") << "Combo3" << true << "You must select status.";
        QTest::newRow("Combo7") << "Combo7" << true << "You must select a level.";
        QTest::newRow("Combo9") << "Combo9" << true << "You must select a unit or NA.";
        QTest::newRow("Combo5") << "Combo5" << false << "You must select an employee.";
        QTest::newRow("Combo6") << "Combo6" << false << "You must select status.";
        QTest::newRow("Combo8") << "Combo8" << false << "You must select a % Complete.";
    }
    void selectOnlyBoxes()
    {
        QFETCH(QString, box);
        QFETCH(bool, entryView);
        QFETCH(QString, message);
        open();
        if (entryView)
            click(s->Image6);
        auto *b = s->control<QComboBox>(box);
        // The edit text is set without a key press, so the X is the first keystroke the box sees.
        b->setEditText("typed");
        app->platform.clear();
        QTest::keyClick(b, Qt::Key_X);
        QCOMPARE(texts(), QStringList{message});
        QCOMPARE(app->platform.messages.first().title, QStringLiteral("INFORMATION!"));
        QVERIFY(app->platform.messages.first().beepBefore);
        // The box is left empty after the message, whatever text it held.
        QVERIFY(b->currentText().isEmpty());
    }

    // Double-clicking the typed date boxes enters today; the shown ones stay as they are.
    void dateBoxDoubleClick_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("entryView");
        QTest::addColumn<bool>("today");
        QTest::newRow("due date") << "Text3" << true << true;
        // Only the due date and the completion date take today; the other date boxes stay empty.
        QTest::newRow("entry date") << "Text2" << true << false;
        QTest::newRow("complete date") << "Text11" << true << false;
        QTest::newRow("completion date") << "Text10" << false << true;
        QTest::newRow("review entry date") << "Text6" << false << false;
        QTest::newRow("review due date") << "Text7" << false << false;
    }
    void dateBoxDoubleClick()
    {
        QFETCH(QString, box);
        QFETCH(bool, entryView);
        QFETCH(bool, today);
        open();
        if (entryView)
            click(s->Image6);
        auto *b = s->control<QLineEdit>(box);
        // Text2 gets today from the entry switch. Clearing it first means an empty result proves
        // the double click did nothing.
        b->clear();
        QTest::mouseDClick(b, Qt::LeftButton);
        QCOMPARE(b->text(), today ? Today : QString());
    }

    // A date typed into a date box is rewritten in the short date form when the focus really moves on, not when a
    // message box takes it: Add then tests the date as typed.
    void dateBoxFormatsOnAFocusMove()
    {
        samAtEntry();
        // The screen is shown and made active, because focus moves and Tab only reach widgets in
        // an active window.
        s->show();
        QVERIFY(QTest::qWaitForWindowActive(s));
        fillEntry();
        s->Text3->setFocus(Qt::MouseFocusReason);
        type(s->Text3, "07/04/2024");
        // Tab moves the focus on, and the typed date is rewritten without its leading zeros.
        QTest::keyClick(s->Text3, Qt::Key_Tab);
        QCOMPARE(s->Text3->text(), QStringLiteral("7/4/2024"));

        s->Text3->setFocus(Qt::MouseFocusReason);
        type(s->Text3, "");
        // An empty box stays empty when the focus leaves it.
        QTest::keyClick(s->Text3, Qt::Key_Tab);
        QVERIFY(s->Text3->text().isEmpty());

        // The picture takes no focus: the two-digit year is refused as typed, and the message box leaves it.
        s->Text3->setFocus(Qt::MouseFocusReason);
        type(s->Text3, "12/25/26");
        // The handler runs while the message is up and sends the focus-out a message box causes.
        // The date must stay as typed through it.
        app->platform.onMessage = [this](const testing::Message &) {
            QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(s->Text3, &out);
            QCOMPARE(s->Text3->text(), QStringLiteral("12/25/26"));
        };
        click(s->Image1);
        // The handler is cleared, so later messages run no handler.
        app->platform.onMessage = nullptr;
        QCOMPARE(texts(), QStringList{"Invalid due date format. Use m/d/yyyy or mm/dd/yyyy only."});
        QCOMPARE(taskCount(), 5);
    }
};

// QTEST_MAIN builds the application object and runs every private slot, with init before each test
// and cleanup after it.
QTEST_MAIN(TestTaskView)
#include "tst_taskview.moc"
