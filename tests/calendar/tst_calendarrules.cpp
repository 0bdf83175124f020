// The calendar's own rules: the event date and time forms, the order of the Add and Change checks, the access rule
// over who is logged on and who is picked, and the address of an e-mail item.
#include "TestApp.h"
#include "calendar/CalendarRules.h"
#include "shell/Session.h"

#include <QTest>

using calendar::EventBoxes;
using calendar::EventWrite;

namespace {

// The three refusal texts that checks_data expects word for word. The doubled single quotes belong
// to the shown text, so any change of wording in calendar::checkEvent must be copied here.
const QString DateForm = QStringLiteral("Invalid date format. Use ''m/d/yyyy'' or ''mm/dd/yyyy'' format only.");
const QString LongDate =
    QStringLiteral("Invalid date format. More than (10) digits. Use ''m/d/yyyy'' or ''mm/dd/yyyy'' format only.");
const QString TimeForm = QStringLiteral(
    "Invalid time format. Use ''hh:mm AM/PM''or ''11:59 PM'' only. Use capital letters for ''P'' and ''M''");

} // namespace

class TestCalendarRules : public QObject {
    Q_OBJECT

private slots:
    // These rows pin calendar::eventDate. Month and day must both be unpadded or both padded to
    // two digits, the year needs four digits and slashes are the only separator. The day must
    // exist, so 2/29/2024 passes in a leap year while 2/30/2024 and month 13 fail. A leading blank
    // is not trimmed away.
    void dates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date"); // invalid: refused
        QTest::newRow("m/d/yyyy") << "1/5/2024" << QDate(2024, 1, 5);
        QTest::newRow("mm/dd/yyyy") << "01/05/2024" << QDate(2024, 1, 5);
        QTest::newRow("two-digit parts") << "12/31/2024" << QDate(2024, 12, 31);
        QTest::newRow("leap day") << "2/29/2024" << QDate(2024, 2, 29);
        QTest::newRow("day padded, month not") << "1/05/2024" << QDate();
        QTest::newRow("month padded, day not") << "01/5/2024" << QDate();
        QTest::newRow("two-digit year") << "1/5/24" << QDate();
        QTest::newRow("ISO") << "2024-01-05" << QDate();
        QTest::newRow("dashes") << "1-5-2024" << QDate();
        QTest::newRow("no such day") << "2/30/2024" << QDate();
        QTest::newRow("month 13") << "13/1/2024" << QDate();
        QTest::newRow("blank around") << " 1/5/2024" << QDate();
        QTest::newRow("no date") << "tomorrow" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }
    // A refused text must give an empty optional. The value is compared only when a date comes
    // back, so a row holding an invalid QDate checks the refusal alone.
    void dates()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        const auto read = calendar::eventDate(text);
        QCOMPARE(read.has_value(), date.isValid());
        if (read)
            QCOMPARE(*read, date);
    }

    // These rows pin calendar::eventTime. The hour has two digits from 01 to 12, then a colon and
    // two-digit minutes below 60. Then come exactly one blank and capital AM or PM, with no
    // seconds. 12:00 AM reads as 00:00 and 12:00 PM as 12:00, the two ends of the twelve-hour
    // clock.
    void times_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QTime>("time"); // invalid: refused
        QTest::newRow("morning") << "09:30 AM" << QTime(9, 30);
        QTest::newRow("last minute") << "11:59 PM" << QTime(23, 59);
        QTest::newRow("noon") << "12:00 PM" << QTime(12, 0);
        QTest::newRow("midnight") << "12:00 AM" << QTime(0, 0);
        QTest::newRow("one-digit hour") << "9:30 AM" << QTime();
        QTest::newRow("small letters") << "09:30 am" << QTime();
        QTest::newRow("small pm") << "11:59 pm" << QTime();
        QTest::newRow("24-hour") << "13:00" << QTime();
        QTest::newRow("hour 00") << "00:30 AM" << QTime();
        QTest::newRow("hour 13") << "13:00 PM" << QTime();
        QTest::newRow("minute 60") << "10:60 AM" << QTime();
        QTest::newRow("seconds") << "09:30:00 AM" << QTime();
        QTest::newRow("two blanks") << "09:30  AM" << QTime();
        QTest::newRow("no blank") << "09:30AM" << QTime();
        QTest::newRow("empty") << "" << QTime();
    }
    // Each accepted time must also print back through eventTimeText to the exact text it was read
    // from. This keeps reading and writing inverse for every form the rule accepts.
    void times()
    {
        QFETCH(QString, text);
        QFETCH(QTime, time);
        const auto read = calendar::eventTime(text);
        QCOMPARE(read.has_value(), time.isValid());
        if (read) {
            QCOMPARE(*read, time);
            QCOMPARE(calendar::eventTimeText(*read), text);
        }
    }

    // shownTime is looser than eventTime. It rewrites a stored time that has a one-digit hour,
    // small letters, a 24-hour clock or seconds into the hh:mm AM/PM form, so 14:05 becomes 02:05
    // PM and 00:15:00 becomes 12:15 AM. Text it cannot read comes back unchanged, the empty text
    // included.
    void shownTimes_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("as written") << "09:30 AM" << "09:30 AM";
        QTest::newRow("one-digit hour") << "9:30 am" << "09:30 AM";
        QTest::newRow("24-hour") << "14:05" << "02:05 PM";
        QTest::newRow("with seconds") << "00:15:00" << "12:15 AM";
        QTest::newRow("no time") << "after lunch" << "after lunch";
        QTest::newRow("empty") << "" << "";
    }
    void shownTimes()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QCOMPARE(calendar::shownTime(stored), shown);
    }

    // The first failing check decides: its text, whether a beep comes first, and which box gets the focus.
    void checks_data()
    {
        // Each row gives the write kind and then the five box texts in EventBoxes order, followed
        // by the expected refusal. The rows show the checks run in this order: loaded row (Add
        // only), user, date, time, event.
        QTest::addColumn<int>("write"); // 0 add, 1 change
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("text"); // "" accepted
        QTest::addColumn<bool>("beep");
        QTest::addColumn<QString>("focus");
        const QString u = QStringLiteral("Smith, Ann     7");
        // A loaded row refuses Add before anything else, even with every other box empty, and
        // names no box for the focus. For Change the loaded row is the one being changed, so a
        // full row passes.
        QTest::newRow("add: loaded row comes first") << 0 << "12" << "" << "" << "" << ""
            << "Cannot RE-ADD; it's already been entered, either change or delete it." << true << "";
        QTest::newRow("change: a loaded row is no refusal") << 1 << "12" << u << "1/5/2024" << "09:30 AM" << "Meet"
            << "" << false << "";
        QTest::newRow("add: no user") << 0 << "" << "" << "" << "" << ""
            << "You forgot to select a user to add an event for." << true << "Combo2";
        // The date holds bad here, yet the user message wins, so the user check runs before any
        // date check.
        QTest::newRow("change: no user") << 1 << "" << "" << "bad" << "" << ""
            << "You forgot to select a user to change." << true << "Combo2";
        // The time holds bad and still Missing date. comes back, so an empty date is caught before
        // the time is read. Missing values beep, while form errors do not.
        QTest::newRow("no date") << 0 << "" << u << "" << "bad" << "" << "Missing date." << true << "Text4";
        // A lone blank does not count as empty. It fails the form check silently instead of
        // beeping as a missing date.
        QTest::newRow("blank date is text") << 0 << "" << u << " " << "09:30 AM" << "x" << DateForm << false << "Text4";
        // Eleven characters exceed the ten of mm/dd/yyyy. The length check comes before the form
        // check, so even eleven x letters get LongDate rather than DateForm.
        QTest::newRow("eleven characters") << 0 << "" << u << "01/05/20245" << "" << "" << LongDate << false << "Text4";
        QTest::newRow("eleven characters of anything") << 1 << "" << u << "xxxxxxxxxxx" << "" << "" << LongDate << false
            << "Text4";
        QTest::newRow("date form") << 0 << "" << u << "1/05/2024" << "" << "" << DateForm << false << "Text4";
        QTest::newRow("no time") << 0 << "" << u << "1/5/2024" << "" << "" << "Missing time." << true << "Text3";
        // A Change with a valid padded date but a one-digit hour fails on the time form and sends
        // the focus to Text3.
        QTest::newRow("time form") << 1 << "" << u << "01/05/2024" << "9:30 AM" << "" << TimeForm << false << "Text3";
        QTest::newRow("no event") << 0 << "" << u << "1/5/2024" << "09:30 AM" << "" << "Missing Event." << true
            << "Combo1";
        // Apostrophes in the event text are accepted, and All Employees passes the user check as
        // an employee line does.
        QTest::newRow("accepted") << 0 << "" << u << "12/31/2024" << "11:59 PM" << "O'Brien's visit" << "" << false << "";
        QTest::newRow("All Employees accepted") << 0 << "" << "All Employees" << "1/5/2024" << "12:00 AM" << "Meeting"
            << "" << false << "";
    }
    void checks()
    {
        QFETCH(int, write);
        QFETCH(QString, loaded);
        QFETCH(QString, user);
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, event);
        QFETCH(QString, text);
        QFETCH(bool, beep);
        QFETCH(QString, focus);
        EventBoxes b{loaded, user, date, time, event};
        // write 0 selects Add and any other value Change. An accepted row must return no result,
        // and a refusal compares every part of it.
        const auto r = calendar::checkEvent(write == 0 ? EventWrite::Add : EventWrite::Change, b);
        QCOMPARE(r.has_value(), !text.isEmpty());
        if (!r)
            return;
        QCOMPARE(r->text, text);
        QCOMPARE(r->beep, beep);
        QCOMPARE(r->focus, focus);
        QCOMPARE(r->title, QString()); // the application title
    }

    // Who may act for whom: Label3 names the logged-on employee; Admin is read from Employees at each use.
    void access_data()
    {
        // The pick's trailing number is compared whole with Label3, after blanks around the pick
        // are dropped. So 7 matches a line ending in 7 but not one ending in 17. An administrator
        // may act for anyone and for All Employees, and an employee only for his own line. _ may
        // act for no one, and a pick without a number is refused.
        QTest::addColumn<QString>("label3");
        QTest::addColumn<QString>("pick");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("administrator, himself") << "1" << "Administrator, System     1" << true;
        QTest::newRow("administrator, another") << "1" << "Smith, Ann     7" << true;
        QTest::newRow("administrator, everybody") << "1" << "All Employees" << true;
        QTest::newRow("employee, himself") << "7" << "Smith, Ann     7" << true;
        QTest::newRow("employee, himself with blanks around") << "7" << "  Smith, Ann     7  " << true;
        QTest::newRow("employee, another") << "7" << "Jones, Bob     8" << false;
        QTest::newRow("employee, same ending digit") << "7" << "Jones, Bob     17" << false;
        QTest::newRow("employee, everybody") << "7" << "All Employees" << false;
        QTest::newRow("employee, a text without a number") << "7" << "Smith, Ann" << false;
        QTest::newRow("nobody, the test entry") << "_" << "Test, Test     2" << false;
        QTest::newRow("nobody, everybody") << "_" << "All Employees" << false;
        QTest::newRow("nobody, no line") << "_" << "" << false;
        // Label3 99 has no Employees row yet still matches its own line. Label3 98 has no row
        // either, is therefore no administrator, and is refused All Employees.
        QTest::newRow("employee gone") << "99" << "Gone, Guy     99" << true;
        QTest::newRow("administrator whose row is gone") << "98" << "All Employees" << false;
    }
    void access()
    {
        QFETCH(QString, label3);
        QFETCH(QString, pick);
        QFETCH(bool, allowed);
        // Each row gets a fresh TestApp with employees 7 and 8, neither an administrator. Label3
        // is then set on the shared session before the rule runs.
        testing::TestApp app;
        app.insert(QStringLiteral("Employees"),
                   {{"EmployeeID", 7}, {"LastName", "Smith"}, {"FirstName", "Ann"}, {"Admin", false}});
        app.insert(QStringLiteral("Employees"),
                   {{"EmployeeID", 8}, {"LastName", "Jones"}, {"FirstName", "Bob"}, {"Admin", false}});
        shell::session().label3 = label3;
        // mayActFor gets the pick, Label3's caption and shell::loggedOnAdmin for looking up the
        // right. Every row expects the optional to hold a value.
        QCOMPARE(calendar::mayActFor(pick, shell::label3Caption(), shell::loggedOnAdmin), std::optional<bool>(allowed));
    }

    // Admin is read at each use: a right taken away counts at once.
    void adminReadEachTime()
    {
        testing::TestApp app;
        app.insert(QStringLiteral("Employees"),
                   {{"EmployeeID", 7}, {"LastName", "Smith"}, {"FirstName", "Ann"}, {"Admin", true}});
        shell::session().label3 = QStringLiteral("7");
        QCOMPARE(calendar::mayActFor(QStringLiteral("All Employees"), shell::label3Caption(), shell::loggedOnAdmin), std::optional<bool>(true));
        // Clearing the flag in the table counts on the next call without any change to the
        // session. All Employees is refused afterwards, while his own line is still allowed.
        app.exec(QStringLiteral("UPDATE Employees SET Admin = 0 WHERE EmployeeID = 7"));
        QCOMPARE(calendar::mayActFor(QStringLiteral("All Employees"), shell::label3Caption(), shell::loggedOnAdmin), std::optional<bool>(false));
        QCOMPARE(calendar::mayActFor(QStringLiteral("Smith, Ann     7"), shell::label3Caption(), shell::loggedOnAdmin), std::optional<bool>(true));
    }

    void addresses_data()
    {
        // An item is last name, comma, first name, a blank, then the address. The Van Dyke row
        // shows a blank inside the last name does not split the item. An item ending in that blank
        // gives an empty address, and an item without a blank comes back whole.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("address");
        QTest::newRow("address") << "Smith,Ann ann@example.com" << "ann@example.com";
        QTest::newRow("blank in the name") << "Van Dyke,Ann ann@example.com" << "ann@example.com";
        QTest::newRow("no address") << "Smith,Ann " << "";
        QTest::newRow("no blank") << "ann@example.com" << "ann@example.com";
    }
    void addresses()
    {
        QFETCH(QString, item);
        QFETCH(QString, address);
        QCOMPARE(calendar::addressOfItem(item), address);
    }
};

// QTEST_MAIN creates the application object and runs every private slot in turn, feeding each
// _data slot's rows to the test of the same name.
QTEST_MAIN(TestCalendarRules)
#include "tst_calendarrules.moc"
