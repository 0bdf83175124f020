// The calendar screen driven through its real widgets: the lists its load fills, the user pick and the day click
// with their rows, order, widths and caption, the access rule on every path, loading a row into the fields,
// clearing, the double-clicks and the e-mail picker, the rows Add and Change store, Delete's paths, and the
// favourite picture.
#include "TestApp.h"
#include "calendar/CalendarView.h"
#include "shell/Screens.h"
#include "shell/Session.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <QToolButton>

using calendar::CalendarView;
using platform::Answer;
using testing::TestApp;

namespace {

// The employee numbers of the fixture. Admin is the Administrator line's number, and 0 passed to
// logOn or open means nobody is logged on.
constexpr qint64 Admin = 1;
constexpr qint64 Ann = 7;
constexpr qint64 Bob = 8;
constexpr qint64 Pat = 9;

// User lines as the picker lists them: name, blanks, then the number the access rule compares with
// Label3.
const QString AnnLine = QStringLiteral("Smith, Ann     7");
const QString BobLine = QStringLiteral("Jones, Bob     8");
const QString PatLine = QStringLiteral("O'Brien, Pat     9");
const QString AdminLine = QStringLiteral("Administrator, System     1");
const QString All = QStringLiteral("All Employees");
const QString AdminOnly = QStringLiteral("Admin access only.");
const QString AppTitle = QStringLiteral("Domira Property Management");

// Turns a number back into its user line for logOn. Any other number, 0 included, gives an empty
// line.
QString lineOf(qint64 id)
{
    switch (id) {
    case Admin: return AdminLine;
    case Ann: return AnnLine;
    case Bob: return BobLine;
    case Pat: return PatLine;
    default: return QString();
    }
}

} // namespace

class TestCalendarView : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> app;
    CalendarView *s = nullptr;
    qint64 annLate = 0, annEarly = 0, annNoon = 0, annMidnight = 0, bobEvent = 0, patEvent = 0, allEvent = 0;

    // Sets the three session values the screen reads while it loads. For 0, Label3 gets _ and the
    // line and employee number stay empty, which the access rows call nobody.
    void logOn(qint64 id)
    {
        shell::session().label3 = id ? QString::number(id) : QStringLiteral("_");
        shell::session().loggedOnUserLine = lineOf(id);
        shell::session().loggedOnEmployeeId = id ? QString::number(id) : QString();
    }
    // Logs on first because opening reads the session. The recorded messages are cleared
    // afterwards, so a test sees only what its own steps raise.
    CalendarView *open(qint64 who)
    {
        logOn(who);
        s = shell::openScreen<CalendarView>(QStringLiteral("CalendarView"));
        app->platform.clear();
        return s;
    }
    // Fails the test unless the box ends up showing the chosen entry.
    void choose(QComboBox *box, const QString &entry) { pick(box, entry); QCOMPARE(box->currentText(), entry); }
    // Chooses an entry the way a user does: one arrow key onto it, so its handler runs once.
    void pick(QComboBox *box, const QString &entry)
    {
        // Fails with the entry's text when the box does not hold it.
        const int index = box->findText(entry);
        QVERIFY2(index >= 0, qPrintable(entry));
        // For entry 0 the box starts on entry 1 and Up moves to 0. For entry 3 it starts on 2 and
        // Down moves to 3. Either way the last move is a key press, as a user's would be. Entry 0
        // needs a second entry to start from.
        if (index == 0) {
            box->setCurrentIndex(1);
            QTest::keyClick(box, Qt::Key_Up);
        } else {
            box->setCurrentIndex(index - 1);
            QTest::keyClick(box, Qt::Key_Down);
        }
    }
    // invokeMethod emits the calendar view's clicked signal directly, so no day cell has to be
    // found on screen.
    void clickDay(const QDate &day)
    {
        // The month calendar's click on a day, as its view reports it.
        QMetaObject::invokeMethod(s->Calendar1, "clicked", Q_ARG(QDate, day));
    }
    void clickRow(int row)
    {
        // Clicks the centre of the row's first cell. The validity check stops the test when the
        // row has no place on screen.
        const QRect r = s->DataGrid1->visualRect(s->DataGrid1->model()->index(row, 0));
        QVERIFY(r.isValid());
        QTest::mouseClick(s->DataGrid1->viewport(), Qt::LeftButton, {}, r.center());
    }
    void type(QWidget *box, const QString &value)
    {
        // Empties the box first, so the typed keys replace what a loaded row or an earlier step
        // left rather than add to it.
        platform::setTextOf(box, QString());
        QTest::keyClicks(box, value);
    }
    void fill(const QString &date, const QString &time, const QString &event)
    {
        type(s->Text4, date);
        type(s->Text3, time);
        type(s->Combo1, event);
    }
    QStringList column(const QString &name) const
    {
        QStringList out;
        // Reads the recordset model behind the grid, so the expected lists show the order and text
        // the query produced.
        const int c = s->Adodc1->fieldIndex(name);
        for (int r = 0; r < s->Adodc1->recordCount(); ++r)
            out << s->Adodc1->model()->cellText(r, c);
        return out;
    }
    // The widths the grid shows, against the widths in twips it was given (whole pixels of 15 twips).
    QVector<int> widths() const
    {
        QVector<int> w;
        // Six columns as the load defines them: Employee, Date, Time, Event, UserID,
        // CalendarTrackingID. The last two are given width 0.
        for (int c = 0; c < 6; ++c)
            w << s->DataGrid1->columnWidthTwips(c);
        return w;
    }
    // Sends each width through whole pixels and back at 15 twips a pixel, so 1500 twips gives 100
    // px and then 1500 again. The result matches what the grid can hold.
    static QVector<int> shown(const QVector<int> &twips)
    {
        QVector<int> w;
        for (int t : twips)
            w << platform::twips(t) * 15;
        return w;
    }
    // The five boxes that a row load fills and a clear empties: tracking number, date, time, event
    // and the e-mail box.
    QStringList fields() const
    {
        return {s->Text1->text(), s->Text4->text(), s->Text3->text(), s->Combo1->currentText(),
                s->Combo3->currentText()};
    }
    // Counts every Calendar row, listed or not.
    qint64 events() { return app->scalar("SELECT COUNT(*) FROM Calendar").toLongLong(); }
    QVariantMap row(qint64 id)
    {
        // Reads the stored row straight from the database. An empty map means the row is gone,
        // which the delete checks rely on.
        data::Recordset rs(app->db());
        rs.open("SELECT * FROM Calendar WHERE CalendarTrackingID = ?", {id});
        QVariantMap m;
        if (!rs.eof())
            for (const QString &f : rs.fieldNames())
                m.insert(f, rs.value(f));
        return m;
    }
    // Stores an event with UserID 1 and the given employee line, and returns its
    // CalendarTrackingID.
    qint64 event(const QDate &d, const QString &time, const QString &what, const QString &employee)
    {
        return app->insert("Calendar",
                           {{"Date", d}, {"Time", time}, {"Event", what}, {"UserID", 1}, {"Employee", employee}});
    }
    void failWrites(const QString &when)
    {
        // A SQLite trigger that aborts each statement of the kind named by when, raising the text
        // disk full that the failure messages must carry. It stays until it is dropped or the
        // test's TestApp is reset.
        app->exec(QStringLiteral("CREATE TRIGGER failing BEFORE %1 ON Calendar BEGIN SELECT RAISE(ABORT, 'disk "
                                 "full'); END")
                      .arg(when));
    }

private slots:
    void init()
    {
        // Each test starts from a fresh TestApp with the same fixture: three employees, one
        // without an e-mail address, and event types that include a blank and a Null.
        app = std::make_unique<TestApp>();
        auto employee = [this](qint64 id, const QString &last, const QString &first, const QVariant &mail) {
            app->insert("Employees", {{"EmployeeID", id}, {"LastName", last}, {"FirstName", first},
                                      {"EmailAddress", mail}, {"Admin", false}, {"EmployeePassWord", "pw"}});
        };
        employee(Bob, "Jones", "Bob", "bob@example.com");
        employee(Ann, "Smith", "Ann", "ann@example.com");
        employee(Pat, "O'Brien", "Pat", QVariant());
        // The blank and Null types must not reach Combo1. The loaded list also puts birthday
        // before Staff Meeting, an order that ignores letter case.
        for (const QVariant &type : {QVariant("Staff Meeting"), QVariant(""), QVariant(), QVariant("birthday"),
                                     QVariant("Appointment")})
            app->insert("Generic", {{"EventTypeCategories", type}});
        // Ann's events in an order that is neither time nor text order.
        annLate = event(QDate(2024, 6, 20), "01:00 PM", "Lunch review", AnnLine);
        annEarly = event(QDate(2024, 6, 20), "11:30 AM", "Walk-through", AnnLine);
        annNoon = event(QDate(2024, 6, 20), "12:00 PM", "Noon call", AnnLine);
        // The midnight event is stored last of these four, yet it lists first, since 12:00 AM
        // starts the day.
        annMidnight = event(QDate(2024, 6, 20), "12:00 AM", "Server check", AnnLine);
        event(QDate(2024, 6, 3), "09:00 AM", "Early June", AnnLine);
        bobEvent = event(QDate(2024, 6, 20), "10:00 AM", "Bob's visit", BobLine);
        patEvent = event(QDate(2024, 6, 21), "08:00 AM", "O'Brien's inspection", PatLine);
        // One event for All Employees and one for no employee, both on 20 June. The All Employees
        // pick lists both.
        allEvent = event(QDate(2024, 6, 20), "09:00 AM", "Fire drill", All);
        event(QDate(2024, 6, 20), "09:00 AM", "Nobody's", QString());
        app->platform.clear();
        // Nobody is logged on until a test opens the screen through open.
        logOn(0);
    }
    void cleanup()
    {
        // Screens close before the app is reset, and the session is replaced, so no Label3 or
        // log-on value carries into the next test.
        shell::closeAllScreens();
        s = nullptr;
        app.reset();
        shell::session() = shell::Session();
    }

    void loadFillsListsAndListsOwnEvents()
    {
        open(Ann);
        QCOMPARE(s->windowTitle(), QStringLiteral("Domira Property Management - Administrative Calendar"));
        QStringList types;
        for (int i = 0; i < s->Combo1->count(); ++i)
            types << s->Combo1->itemText(i);
        QCOMPARE(types, QStringList({"Appointment", "birthday", "Staff Meeting"}));
        QStringList users;
        for (int i = 0; i < s->Combo2->count(); ++i)
            users << s->Combo2->itemText(i);
        QCOMPARE(users, QStringList({AdminLine, All, BobLine, PatLine, AnnLine, "Test, Test     2"}));
        QStringList mails;
        for (int i = 0; i < s->Combo3->count(); ++i)
            mails << s->Combo3->itemText(i);
        // Each e-mail item is last,first, a blank and the address, so an employee without an
        // address ends in the blank.
        QCOMPARE(mails, QStringList({"Administrator,System ", "Test,Test ", "Smith,Ann ann@example.com",
                                     "Jones,Bob bob@example.com", "O'Brien,Pat "}));
        // The load picks the logged-on user's own line and lists his events. CalendarDateText
        // starts at the platform's current date.
        QCOMPARE(s->Combo2->currentText(), AnnLine);
        QCOMPARE(s->CalendarDateText, QStringLiteral("6/15/2024"));
        // Every date, in date and time-of-day order.
        QCOMPARE(column("Event"), QStringList({"Early June", "Server check", "Walk-through", "Noon call",
                                               "Lunch review"}));
        QCOMPARE(column("Date"), QStringList({"6/3/2024", "6/20/2024", "6/20/2024", "6/20/2024", "6/20/2024"}));
        // Time-of-day order, not text order: 12:00 AM, 11:30 AM, 12:00 PM, 01:00 PM. Plain text
        // order would put 01:00 PM first.
        QCOMPARE(column("Time"), QStringList({"09:00 AM", "12:00 AM", "11:30 AM", "12:00 PM", "01:00 PM"}));
        QCOMPARE(s->Adodc1->fieldNames(),
                 QStringList({"Employee", "Date", "Time", "Event", "UserID", "CalendarTrackingID"}));
        // A user pick shows the Date column at 900 twips. A day click and the list after an Add
        // use 1200.
        QCOMPARE(widths(), shown({1500, 900, 1000, 6900, 0, 0}));
        // The caption counts the current row from 1, so a fresh load reads 1 of 5.
        QCOMPARE(s->Adodc1->caption(), QStringLiteral("1 of 5"));
        QVERIFY(app->platform.messages.isEmpty());
        QCOMPARE(fields(), QStringList({"", "", "", "", ""}));
    }

    // A date of two-digit month and day shows whole in the narrow date column of a user pick and of a day click.
    void longDatesShowWhole()
    {
        // 12/15/2024 is the widest date form, with two digits in both month and day. The check
        // below runs for the user pick and again for the day click.
        event(QDate(2024, 12, 15), "10:00 AM", "Year-end walk-through", AnnLine);
        open(Ann);
        auto dateShowsWhole = [this] {
            // A cell needs the text's advance plus the style's focus-frame margin and one pixel,
            // on each side.
            const int margin = s->DataGrid1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, s->DataGrid1) + 1;
            const QFontMetrics fm(s->DataGrid1->font());
            const int width = s->DataGrid1->columnWidth(s->Adodc1->fieldIndex(QStringLiteral("Date")));
            for (const QString &date : column(QStringLiteral("Date")))
                QVERIFY2(fm.horizontalAdvance(date) + 2 * margin <= width,
                         qPrintable(QStringLiteral("%1 needs %2 px, has %3")
                                        .arg(date).arg(fm.horizontalAdvance(date) + 2 * margin).arg(width)));
        };
        QVERIFY(column(QStringLiteral("Date")).contains(QStringLiteral("12/15/2024")));
        dateShowsWhole();
        clickDay(QDate(2024, 12, 15));
        QCOMPARE(column(QStringLiteral("Date")), QStringList({"12/15/2024"}));
        dateShowsWhole();
    }

    void administratorListsEverybody()
    {
        open(Admin);
        // The administrator has no events of his own, so his first list is empty and the caption
        // reads 0 of 0.
        QCOMPARE(s->Adodc1->recordCount(), 0); // his own events: none
        QCOMPARE(s->Adodc1->caption(), QStringLiteral("0 of 0"));
        choose(s->Combo2, All);
        // The event with no employee sorts first with an empty line, and employee 7's five events
        // come last.
        QCOMPARE(column("Employee"), QStringList({"", All, BobLine, PatLine, AnnLine, AnnLine, AnnLine, AnnLine,
                                                  AnnLine}));
        QCOMPARE(s->Adodc1->caption(), QStringLiteral("1 of 9"));
        // A day of everybody: date then time of day.
        clickDay(QDate(2024, 6, 20));
        QCOMPARE(column("Event"), QStringList({"Server check", "Fire drill", "Nobody's", "Bob's visit",
                                               "Walk-through", "Noon call", "Lunch review"}));
        QCOMPARE(widths(), shown({1500, 1200, 1000, 6900, 0, 0}));
        QCOMPARE(s->Adodc1->caption(), QStringLiteral("1 of 7"));
        QCOMPARE(s->CalendarDateText, QStringLiteral("6/20/2024"));
        // A row chosen in "All Employees" mode leaves the picker as it is.
        clickRow(3);
        // Row 3 of the day list is Bob's visit. Loading it fills Text1 with its number but leaves
        // the picker on All Employees.
        QCOMPARE(s->Combo2->currentText(), All);
        QCOMPARE(s->Text1->text(), QString::number(bobEvent));
        QCOMPARE(s->Adodc1->caption(), QStringLiteral("4 of 7"));
        // An employee with an apostrophe lists.
        choose(s->Combo2, PatLine);
        QCOMPARE(column("Event"), QStringList({"O'Brien's inspection"}));
    }

    void rowLoadsFieldsAndClearing()
    {
        open(Ann);
        pick(s->Combo3, "Jones,Bob bob@example.com");
        // Choosing an e-mail item leaves only the address in the editable box.
        QCOMPARE(s->Combo3->currentText(), QStringLiteral("bob@example.com"));
        clickRow(2);
        // Row 2 is the 11:30 AM event. Loading it also empties the e-mail box.
        QCOMPARE(fields(), QStringList({QString::number(annEarly), "6/20/2024", "11:30 AM", "Walk-through", ""}));
        QCOMPARE(s->Combo2->currentText(), AnnLine);
        QCOMPARE(s->Adodc1->caption(), QStringLiteral("3 of 5"));
        // The loaded date passes the date rule again: Change accepts the fields as loaded.
        app->platform.answer(Answer::No);
        QTest::mouseClick(s->Image9, Qt::LeftButton);
        QCOMPARE(app->platform.lastText(), QStringLiteral("Are you sure you want to Change this event?"));
        pick(s->Combo3, "Smith,Ann ann@example.com");
        // Image10 clears the five boxes but keeps the user and the listed rows.
        QTest::mouseClick(s->Image10, Qt::LeftButton);
        QCOMPARE(fields(), QStringList({"", "", "", "", ""}));
        QCOMPARE(s->Combo2->currentText(), AnnLine);
        QCOMPARE(s->Adodc1->recordCount(), 5);
        // An item without an address empties the box.
        pick(s->Combo3, "O'Brien,Pat ");
        QCOMPARE(s->Combo3->currentText(), QString());
    }

    void doubleClicks()
    {
        open(Ann);
        // The double-click writes the platform clock's time as hh:mm AM/PM without seconds, so
        // 14:05:30 gives 02:05 PM and 00:07 gives 12:07 AM.
        app->platform.setTime(QTime(14, 5, 30));
        QTest::mouseDClick(s->Text3, Qt::LeftButton);
        QCOMPARE(s->Text3->text(), QStringLiteral("02:05 PM"));
        app->platform.setTime(QTime(0, 7));
        QTest::mouseDClick(s->Text3, Qt::LeftButton);
        QCOMPARE(s->Text3->text(), QStringLiteral("12:07 AM"));
        // Text4's double-click copies CalendarDateText.
        QTest::mouseDClick(s->Text4, Qt::LeftButton);
        QCOMPARE(s->Text4->text(), QStringLiteral("6/15/2024")); // today until a day is clicked
        clickDay(QDate(2024, 7, 4));
        QTest::mouseDClick(s->Text4, Qt::LeftButton);
        QCOMPARE(s->Text4->text(), QStringLiteral("7/4/2024"));
    }

    void pickerRefusesTyping()
    {
        open(Ann);
        s->Combo2->setFocus();
        // A typed key in the user picker is refused with a beep and a message, and the picker is
        // left empty.
        QTest::keyClick(s->Combo2, Qt::Key_X);
        QCOMPARE(app->platform.messages.size(), 1);
        QCOMPARE(app->platform.messages[0].text, QStringLiteral("You must select a user."));
        QCOMPARE(app->platform.messages[0].title, QStringLiteral("INFORMATION!"));
        QVERIFY(app->platform.messages[0].beepBefore);
        QCOMPARE(s->Combo2->currentText(), QString());
        // With the picker empty a day click does nothing.
        clickDay(QDate(2024, 6, 20));
        QCOMPARE(s->CalendarDateText, QStringLiteral("6/15/2024"));
        // The list of employee 7's events is still the one from loading.
        QCOMPARE(s->Adodc1->recordCount(), 5);
        // The event list takes typing.
        type(s->Combo1, "Anything");
        QCOMPARE(s->Combo1->currentText(), QStringLiteral("Anything"));
        // Typing into the event list raises no message.
        QCOMPARE(app->platform.messages.size(), 1);
    }

    // The one access rule on every path: who is logged on, what the picker holds, and what each path does.
    void access_data()
    {
        // 0 means nobody is logged on. Each row walks the pick, the day click and Add, then Change
        // and Delete for Bob's line or All Employees, all on one screen.
        QTest::addColumn<qint64>("who");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("administrator for himself") << Admin << AdminLine << true;
        QTest::newRow("administrator for another") << Admin << BobLine << true;
        QTest::newRow("administrator for everybody") << Admin << All << true;
        QTest::newRow("employee for himself") << Ann << AnnLine << true;
        QTest::newRow("employee for another") << Ann << BobLine << false;
        QTest::newRow("employee for everybody") << Ann << All << false;
        QTest::newRow("nobody for an employee") << qint64(0) << BobLine << false;
        QTest::newRow("nobody for everybody") << qint64(0) << All << false;
    }
    void access()
    {
        QFETCH(qint64, who);
        QFETCH(QString, target);
        QFETCH(bool, allowed);
        open(who);
        if (who == 0) {
            // Loading picked the empty log-on line: refused, nothing listed.
            QVERIFY(!s->Adodc1->isLoaded());
        }
        // Kept so a refused pick can be shown to leave the listed rows alone.
        const int listedBefore = s->Adodc1->recordCount();

        // The pick.
        app->platform.clear();
        choose(s->Combo2, target);
        // A refused pick answers Admin access only. and keeps its text, so the later steps run
        // against a target the user was refused.
        QCOMPARE(app->platform.lastText(), allowed ? QString() : AdminOnly);
        QCOMPARE(s->Combo2->currentText(), target); // a refused pick keeps its text
        if (!allowed)
            QCOMPARE(s->Adodc1->recordCount(), listedBefore);
        const QStringList listed = column("Event");

        // The day click lists nothing of a refused pick.
        app->platform.clear();
        clickDay(QDate(2024, 6, 20));
        QCOMPARE(app->platform.lastText(), allowed ? QString() : AdminOnly);
        if (!allowed)
            QCOMPARE(column("Event"), listed);

        // Add.
        app->platform.clear();
        const qint64 before = events();
        fill("6/22/2024", "10:00 AM", "Planning");
        QTest::mouseClick(s->Image7, Qt::LeftButton);
        QCOMPARE(events(), before + (allowed ? 1 : 0));
        QCOMPARE(app->platform.lastText(),
                 allowed ? QStringLiteral("Are you sure you want to add this event?") : AdminOnly);
        // A refused Add beeps under the application title and keeps the typed date.
        if (!allowed) {
            QVERIFY(app->platform.messages.last().beepBefore);
            QCOMPARE(app->platform.messages.last().title, AppTitle);
            QCOMPARE(s->Text4->text(), QStringLiteral("6/22/2024"));
        }

        // Change and Delete of the target's event, loaded as a row would load it.
        const qint64 victim = target == All ? allEvent : target == BobLine ? bobEvent : 0;
        if (victim) {
            // setEditText and setText load the target's event without a row click, so the access
            // rule decides and not a missing row.
            s->Combo2->setEditText(target);
            s->Text1->setText(QString::number(victim));
            fill("6/20/2024", "11:00 AM", "Changed");
            app->platform.clear();
            QTest::mouseClick(s->Image9, Qt::LeftButton);
            QCOMPARE(row(victim).value("Event").toString() == QLatin1String("Changed"), allowed);
            QCOMPARE(app->platform.lastText(),
                     allowed ? QStringLiteral("Are you sure you want to Change this event?") : AdminOnly);

            s->Combo2->setEditText(target);
            s->Text1->setText(QString::number(victim));
            app->platform.clear();
            QTest::mouseClick(s->Image8, Qt::LeftButton);
            // Read after the click, because a refused pick may have left nothing listed. With
            // nothing listed, Delete reports No records to delete. instead of the access refusal.
            const bool listedAny = s->Adodc1->isLoaded() && s->Adodc1->recordCount() > 0;
            QCOMPARE(row(victim).isEmpty(), allowed);
            if (!allowed)
                QCOMPARE(app->platform.lastText(),
                         listedAny ? AdminOnly : QStringLiteral("No records to delete."));
        }
    }

    void addStoresTheRow_data()
    {
        QTest::addColumn<QString>("user");
        QTest::newRow("an employee") << AnnLine;
        QTest::newRow("everybody") << All;
    }
    void addStoresTheRow()
    {
        QFETCH(QString, user);
        open(Admin);
        // The logged-on number is set with blanks around it. The stored UserID of 1 shows they are
        // dropped before the write.
        shell::session().loggedOnEmployeeId = QStringLiteral(" 1 ");
        choose(s->Combo2, user);
        // An apostrophe and double quotes must be stored exactly as typed.
        fill("01/05/2025", "09:30 AM", "O'Brien's \"review\"");
        QTest::mouseClick(s->Image7, Qt::LeftButton);
        // Only the confirmation appears. With no answer set it counts as Yes, and no message
        // follows the write.
        QCOMPARE(app->platform.messages.size(), 1);
        QCOMPARE(app->platform.messages[0].text, QStringLiteral("Are you sure you want to add this event?"));
        QCOMPARE(app->platform.messages[0].title, QStringLiteral("CONFIRMATION!"));
        QVERIFY(app->platform.messages[0].beepBefore);
        // Taken as the highest tracking number in the table.
        const qint64 id = app->scalar("SELECT MAX(CalendarTrackingID) FROM Calendar").toLongLong();
        const QVariantMap r = row(id);
        QCOMPARE(r.value("Date").toDate(), QDate(2025, 1, 5));
        QCOMPARE(r.value("Time").toString(), QStringLiteral("09:30 AM"));
        QCOMPARE(r.value("Event").toString(), QStringLiteral("O'Brien's \"review\""));
        QCOMPARE(r.value("UserID").toLongLong(), 1);
        QCOMPARE(r.value("Employee").toString(), user);
        // Listed again by the same query, at the widths of a day click, the fields cleared, the user kept.
        QVERIFY(column("Event").contains(QStringLiteral("O'Brien's \"review\"")));
        QCOMPARE(widths(), shown({1500, 1200, 1000, 6900, 0, 0}));
        QCOMPARE(fields(), QStringList({"", "", "", "", ""}));
        QCOMPARE(s->Combo2->currentText(), user);
        // The next row choice loads the fields.
        clickRow(0);
        // After the add, the next row click loads its row again.
        QVERIFY(!s->Text1->text().isEmpty());
    }

    void addRefusalsNoAndFailureKeepFields()
    {
        open(Ann);
        // Row 1 is Server check, so Text1 is filled and Add is refused.
        clickRow(1);
        const QStringList loaded = fields();
        QTest::mouseClick(s->Image7, Qt::LeftButton);
        QCOMPARE(app->platform.lastText(),
                 QStringLiteral("Cannot RE-ADD; it's already been entered, either change or delete it."));
        QCOMPARE(fields(), loaded);

        QTest::mouseClick(s->Image10, Qt::LeftButton);
        // 9:30 AM has a one-digit hour. It is refused on form without a beep, the focus moves to
        // Text3 and the typed text stays.
        fill("1/5/2025", "9:30 AM", "Visit");
        app->platform.clear();
        QTest::mouseClick(s->Image7, Qt::LeftButton);
        QCOMPARE(app->platform.messages.size(), 1);
        QVERIFY(!app->platform.messages[0].beepBefore);
        QCOMPARE(s->focusWidget(), s->Text3);
        QCOMPARE(s->Text3->text(), QStringLiteral("9:30 AM"));

        const qint64 before = events();
        type(s->Text3, "09:30 AM");
        // No keeps every box as typed and stores nothing.
        app->platform.answer(Answer::No);
        QTest::mouseClick(s->Image7, Qt::LeftButton);
        QCOMPARE(events(), before);
        QCOMPARE(s->Text4->text(), QStringLiteral("1/5/2025"));
        QCOMPARE(s->Combo1->currentText(), QStringLiteral("Visit"));

        // With inserts failing, the count stays the same and two messages come: the confirmation,
        // then the failure.
        failWrites("INSERT");
        app->platform.clear();
        QTest::mouseClick(s->Image7, Qt::LeftButton);
        QCOMPARE(events(), before);
        QCOMPARE(app->platform.messages.size(), 2);
        // The one failure message: what could not be done, then why.
        QCOMPARE(app->platform.messages[1].title, QStringLiteral("INFORMATION!"));
        QCOMPARE(app->platform.messages[1].icon, platform::Icon::Exclamation);
        QVERIFY(app->platform.messages[1].beepBefore);
        QVERIFY(app->platform.messages[1].text.startsWith(QStringLiteral("The event could not be added.\n\n")));
        QVERIFY(app->platform.messages[1].text.contains(QStringLiteral("disk full")));
        QCOMPARE(s->Text4->text(), QStringLiteral("1/5/2025"));
        QCOMPARE(s->Text3->text(), QStringLiteral("09:30 AM"));
        QCOMPARE(s->Combo1->currentText(), QStringLiteral("Visit"));
        // The list still holds the same five rows.
        QCOMPARE(s->Adodc1->recordCount(), 5);
        // No skip flag was left: the next row choice loads its row.
        clickRow(4);
        QCOMPARE(s->Text1->text(), QString::number(annLate));
    }

    void changeWritesTheLoadedEvent()
    {
        open(Ann);
        // Nothing typed, so the checks refuse before the missing loaded event is noticed.
        QTest::mouseClick(s->Image9, Qt::LeftButton); // nothing typed: the checks come first
        QCOMPARE(app->platform.lastText(), QStringLiteral("Missing date."));
        fill("6/25/2024", "03:00 PM", "Typed");
        app->platform.clear();
        QTest::mouseClick(s->Image9, Qt::LeftButton);
        // The checks pass, but with Text1 empty there is no event to change, and nothing is
        // written.
        QCOMPARE(app->platform.lastText(), QStringLiteral("You must select an event to change."));
        QCOMPARE(app->platform.messages.last().title, QStringLiteral("INFORMATION!"));
        QVERIFY(app->platform.messages.last().beepBefore);
        QCOMPARE(row(annMidnight).value("Event").toString(), QStringLiteral("Server check"));

        // Load the fourth row, then move the grid's current row elsewhere without loading (a write elsewhere).
        clickRow(3);
        // Row 3 is Noon call.
        QCOMPARE(s->Text1->text(), QString::number(annNoon));
        // Moves the grid's current row away from the loaded one. The Change must still write the
        // row named in Text1.
        s->Adodc1->setAbsolutePosition(1);
        // UserID is rewritten from the logged-on number, 7 here, in place of the stored 1.
        shell::session().loggedOnEmployeeId = QStringLiteral("7");
        type(s->Text3, "04:15 PM");
        type(s->Combo1, "Noon call moved");
        QTest::mouseClick(s->Image9, Qt::LeftButton);
        const QVariantMap r = row(annNoon);
        QCOMPARE(r.value("Time").toString(), QStringLiteral("04:15 PM"));
        QCOMPARE(r.value("Event").toString(), QStringLiteral("Noon call moved"));
        // Text4 still holds the loaded 6/20/2024, so the date stays.
        QCOMPARE(r.value("Date").toDate(), QDate(2024, 6, 20));
        QCOMPARE(r.value("UserID").toLongLong(), Ann);
        QCOMPARE(r.value("Employee").toString(), AnnLine);
        QCOMPARE(row(annEarly).value("Event").toString(), QStringLiteral("Walk-through")); // others untouched
        // 04:15 PM is later than 01:00 PM, so the changed event now lists last of 20 June.
        QCOMPARE(column("Event").last(), QStringLiteral("Noon call moved")); // listed again, now last of the day
        QCOMPARE(fields(), QStringList({"", "", "", "", ""}));

        // A failed change keeps the fields.
        clickRow(1);
        // Row 1 is Server check, loaded just before updates start failing.
        failWrites("UPDATE");
        type(s->Combo1, "Lost?");
        app->platform.clear();
        QTest::mouseClick(s->Image9, Qt::LeftButton);
        QCOMPARE(app->platform.messages.last().title, QStringLiteral("INFORMATION!"));
        QVERIFY(app->platform.messages.last().text.startsWith(QStringLiteral("The event could not be changed.\n\n")));
        QCOMPARE(s->Combo1->currentText(), QStringLiteral("Lost?"));
        // The failed update leaves the stored event as it was.
        QCOMPARE(row(annMidnight).value("Event").toString(), QStringLiteral("Server check"));
    }

    // A Change while "All Employees" is chosen keeps the event its own employee's: it stays in his list.
    void changeForAllEmployeesKeepsTheEmployee()
    {
        open(Admin);
        choose(s->Combo2, All);
        clickDay(QDate(2024, 6, 20));
        // Row 3 of the 20 June list for everybody is Bob's visit.
        clickRow(3);
        QCOMPARE(s->Text1->text(), QString::number(bobEvent));
        type(s->Combo1, "Bob's visit moved");
        app->platform.clear();
        QTest::mouseClick(s->Image9, Qt::LeftButton);
        QCOMPARE(app->platform.messageTexts(), QStringList{"Are you sure you want to Change this event?"});
        // The Employee column keeps Bob's line, though the picker holds All Employees.
        QCOMPARE(row(bobEvent).value("Employee").toString(), BobLine);
        QCOMPARE(row(bobEvent).value("Event").toString(), QStringLiteral("Bob's visit moved"));
        choose(s->Combo2, BobLine);
        QCOMPARE(column("Event"), QStringList{"Bob's visit moved"});
    }

    void deletePaths()
    {
        open(Ann);
        // With the picker emptied, Delete refuses before looking for a row, under the application
        // title.
        s->Combo2->setEditText(QString());
        QTest::mouseClick(s->Image8, Qt::LeftButton);
        QCOMPARE(app->platform.lastText(), QStringLiteral("You forgot to select a user."));
        QCOMPARE(app->platform.messages.last().title, AppTitle);
        choose(s->Combo2, AnnLine);

        app->platform.clear();
        // A user is picked but no row is loaded.
        QTest::mouseClick(s->Image8, Qt::LeftButton);
        QCOMPARE(app->platform.lastText(), QStringLiteral("You must select an event to delete."));

        // No, then Yes.
        clickRow(1);
        // Row 1 is Server check, now loaded.
        app->platform.clear();
        app->platform.answer(Answer::No);
        QTest::mouseClick(s->Image8, Qt::LeftButton);
        QCOMPARE(app->platform.messages[0].text, QStringLiteral("Are you sure you want to delete this event?"));
        QCOMPARE(app->platform.messages[0].title, QStringLiteral("Delete Event"));
        QCOMPARE(app->platform.messages[0].icon, platform::Icon::Question);
        QVERIFY(app->platform.messages[0].beepBefore);
        QVERIFY(!row(annMidnight).isEmpty());
        QCOMPARE(fields(), QStringList({"", "", "", "", ""})); // No clears as well

        // After No the grid still sits on row 1. Row 2 moves it away first, so the click on row 1
        // loads Server check again.
        clickRow(2); // a click on the current row is no row change
        clickRow(1);
        // With no answer set the confirmation counts as Yes.
        QTest::mouseClick(s->Image8, Qt::LeftButton);
        QVERIFY(row(annMidnight).isEmpty());
        QCOMPARE(s->Adodc1->recordCount(), 4);
        QVERIFY(!column("Event").contains(QStringLiteral("Server check")));
        QCOMPARE(fields(), QStringList({"", "", "", "", ""}));
        clickRow(0);
        QVERIFY(!s->Text1->text().isEmpty()); // the next choice loads again

        // A failed delete is reported and the row stays listed.
        failWrites("DELETE");
        // After the delete the list is Early June, Walk-through, Noon call, Lunch review, so row 1
        // is Walk-through.
        clickRow(1);
        app->platform.clear();
        QTest::mouseClick(s->Image8, Qt::LeftButton);
        // The confirmation comes first, then the failure carrying the trigger's text. The loaded
        // row stays in Text1.
        QCOMPARE(app->platform.messages.size(), 2);
        QVERIFY(app->platform.messages[1].text.contains(QStringLiteral("disk full")));
        QCOMPARE(s->Adodc1->recordCount(), 4);
        QCOMPARE(s->Text1->text(), QString::number(annEarly));

        // An empty list has nothing to delete, and nothing is cleared.
        app->exec("DROP TRIGGER failing");
        app->exec("DELETE FROM Calendar");
        // The day click lists the now empty table.
        clickDay(QDate(2024, 6, 20));
        type(s->Text4, "1/1/2025");
        app->platform.clear();
        QTest::mouseClick(s->Image8, Qt::LeftButton);
        QCOMPARE(app->platform.lastText(), QStringLiteral("No records to delete."));
        // Unlike the other refusals, this one has no beep and an information icon.
        QCOMPARE(app->platform.messages.last().icon, platform::Icon::Information);
        QVERIFY(!app->platform.messages.last().beepBefore);
        QCOMPARE(s->Text4->text(), QStringLiteral("1/1/2025"));
    }

    // A stored favourite picture name is only a file name in Pictures/: a name that climbs out of the folder, an
    // absolute name or a Windows name never shows a file from elsewhere; its last part is looked up in Pictures/.
    void favoritePictureStaysInPictures_data()
    {
        // Only the stored name's last part is looked up. The climbing name ending in sun.png shows
        // because sun.png lies in Pictures/. Backslashes split the same way, and .. alone names no
        // file there.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("shown");
        QTest::newRow("climbs out") << "../outside/secret.png" << false;
        QTest::newRow("absolute") << "<folder>outside/secret.png" << false;
        QTest::newRow("Windows name outside") << "..\\outside\\secret.png" << false;
        QTest::newRow("climbs out to a name in Pictures") << "../../outside/sun.png" << true;
        QTest::newRow("Windows name") << "C:\\Users\\pat\\sun.png" << true;
        QTest::newRow("the folder above") << ".." << false;
    }
    void favoritePictureStaysInPictures()
    {
        QFETCH(QString, stored);
        QFETCH(bool, shown);
        // The same small image is saved outside Pictures/ as secret.png and inside it as sun.png,
        // so a row can show only by finding the Pictures copy.
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::red);
        QVERIFY(QDir().mkpath(app->folder() + "outside"));
        QVERIFY(img.save(app->folder() + "outside/secret.png"));
        QVERIFY(img.save(app->folder() + "Pictures/sun.png"));
        // replace turns a leading <folder> into the test folder, giving an absolute name. Rows
        // without it pass unchanged.
        app->exec("UPDATE Options SET FavoritePicture = ?", {stored.replace("<folder>", app->folder())});
        open(Ann);
        // Form_Activate reads the stored name again and shows the picture.
        s->Form_Activate();
        QCOMPARE(!s->Image2->pixmap().isNull(), shown);
    }

    void favoritePicture()
    {
        const QString pictures = app->folder() + "Pictures/";
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::red);
        QVERIFY(img.save(pictures + "sun.png"));
        // moon.png lies outside Pictures/.
        QVERIFY(img.save(app->folder() + "moon.png")); // outside Pictures/
        // A .png file that holds plain text, so it cannot load as an image.
        QFile notPicture(pictures + "notes.png");
        QVERIFY(notPicture.open(QIODevice::WriteOnly));
        notPicture.write("no picture here");
        notPicture.close();
        auto stored = [this] { return app->scalar("SELECT FavoritePicture FROM Options").toString(); };

        open(Ann);
        s->Form_Activate();
        QVERIFY(s->Image2->pixmap().isNull()); // the shipped name is empty

        // Cancelled dialog: nothing.
        QTest::mouseClick(s->Image1, Qt::LeftButton);
        // With no file chosen the dialog counts as cancelled. The dialog opens on the Pictures
        // folder under that title.
        QCOMPARE(app->platform.dialogTitles, QStringList({"Open Picture File"}));
        QCOMPARE(app->platform.dialogFolders, QStringList({app->folder() + "Pictures"}));
        QVERIFY(app->platform.messages.isEmpty());

        // Yes, inside Pictures/.
        app->platform.chooseFile(pictures + "sun.png");
        // With no answer set the confirmation counts as Yes. Only the file name is stored.
        QTest::mouseClick(s->Image1, Qt::LeftButton);
        QCOMPARE(app->platform.lastText(), QStringLiteral("Do you want to make this your favorite picture?"));
        QCOMPARE(app->platform.messages.last().title, QStringLiteral("CONFIRMATION!"));
        QCOMPARE(stored(), QStringLiteral("sun.png"));
        QVERIFY(!s->Image2->pixmap().isNull());

        // No: the name and the picture stay.
        app->platform.chooseFile(pictures + "notes.png");
        app->platform.answer(Answer::No);
        QTest::mouseClick(s->Image1, Qt::LeftButton);
        QCOMPARE(stored(), QStringLiteral("sun.png"));
        QVERIFY(!s->Image2->pixmap().isNull());

        // A file that is no picture: its name is stored, the area empties, no message.
        app->platform.clear();
        app->platform.chooseFile(pictures + "notes.png");
        QTest::mouseClick(s->Image1, Qt::LeftButton);
        QCOMPARE(stored(), QStringLiteral("notes.png"));
        QVERIFY(s->Image2->pixmap().isNull());
        // Only the confirmation appears, with no complaint about the unreadable file.
        QCOMPARE(app->platform.messages.size(), 1);

        // Outside Pictures/: only the name is stored, and no file of that name lies in Pictures/.
        app->platform.chooseFile(app->folder() + "moon.png");
        // Only moon.png is stored. No file of that name is in Pictures/, so nothing shows.
        QTest::mouseClick(s->Image1, Qt::LeftButton);
        QCOMPARE(stored(), QStringLiteral("moon.png"));
        QVERIFY(s->Image2->pixmap().isNull());
        QVERIFY(!QFile::exists(pictures + "moon.png")); // never copied

        // A name changed elsewhere shows at the next activation; Null and a missing row show nothing.
        app->exec("UPDATE Options SET FavoritePicture = 'sun.png'");
        s->Form_Activate();
        QVERIFY(!s->Image2->pixmap().isNull());
        app->exec("UPDATE Options SET FavoritePicture = NULL");
        s->Form_Activate();
        QVERIFY(s->Image2->pixmap().isNull());
        // With the Options row gone, activation shows nothing and raises no message.
        app->exec("DELETE FROM Options");
        app->platform.clear();
        s->Form_Activate();
        QVERIFY(s->Image2->pixmap().isNull());
        QVERIFY(app->platform.messages.isEmpty());
        // Storing without a settings row is reported.
        app->platform.chooseFile(pictures + "sun.png");
        QTest::mouseClick(s->Image1, Qt::LeftButton);
        // The confirmation comes, then an information message, since there is no Options row to
        // store the name in.
        QCOMPARE(app->platform.messages.size(), 2);
        QCOMPARE(app->platform.messages[1].title, QStringLiteral("INFORMATION!"));
        QVERIFY(s->Image2->pixmap().isNull());
    }
};

// QTEST_MAIN creates the application object and runs init, each test slot and cleanup in turn.
QTEST_MAIN(TestCalendarView)
#include "tst_calendarview.moc"
