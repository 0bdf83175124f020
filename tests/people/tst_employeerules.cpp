/*
 * Unit tests for the pure rule functions in people: the employee entry checks, the owner entry
 * checks, work-code parsing, the test-entry match and the last-administrator guard. The two
 * data-driven tests get their rows from the matching _data function, and QFETCH hands each row's
 * columns to the test body. firstEmployeeProblem and firstOwnerProblem return an optional refusal
 * that holds a message and the name of the box to focus. No widget or database is involved, so the
 * suite runs without an application object.
 */
#include "people/EmployeeRules.h"

#include <QTest>

using namespace people;

// Every slot runs in isolation; no test depends on the state another one leaves behind.
class TestEmployeeRules : public QObject {
    Q_OBJECT
private slots:
    // The checks stop at the first problem, in the screen's order; blanks count as text.
    void employeeEntry_data()
    {
        // The first five columns are the screen's inputs; message and box are the expected
        // refusal, and both are empty when the entry must pass.
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("supervisor");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("box");
        // Any non-empty supervisor and work code satisfies those two checks, so the rows that test
        // other boxes reuse these values.
        const QString sup = QStringLiteral("Administrator, System     1");
        const QString code = QStringLiteral("03 - Employee");
        QTest::newRow("complete") << "O'Brien" << "Pat" << "secret" << sup << code << "" << "";
        // Ten characters is the longest password accepted; the row below checks the shortest, one
        // character.
        QTest::newRow("password of 10") << "O'Brien" << "Pat" << "abcdefghij" << sup << code << "" << "";
        QTest::newRow("password of 1") << "O'Brien" << "Pat" << "x" << sup << code << "" << "";
        // A single blank satisfies both name checks, because the names are not trimmed before the
        // empty test.
        QTest::newRow("blank names pass") << " " << " " << "x" << sup << code << "" << "";
        // With every box empty, only the last-name message comes back, so the last name is checked
        // first.
        QTest::newRow("no last name first") << "" << "" << "" << "" << "" << "Last Name must be entered." << "Text1";
        QTest::newRow("no first name") << "O'Brien" << "" << "" << "" << "" << "First Name must be entered."
                                       << "Text2";
        // An 11-character password is reported even though the supervisor and code are empty,
        // which shows the length check runs before those checks.
        QTest::newRow("password of 11 before the empty check")
            << "O'Brien" << "Pat" << "abcdefghijk" << "" << "" << "Employee password must be 10 characters or less."
            << "Text5";
        QTest::newRow("no password") << "O'Brien" << "Pat" << "" << sup << code << "Employee password must be entered."
                                     << "Text5";
        QTest::newRow("no supervisor") << "O'Brien" << "Pat" << "x" << "" << code << "Supervisor must be entered."
                                       << "Combo3";
        QTest::newRow("no work code") << "O'Brien" << "Pat" << "x" << sup << "" << "Employee code must be entered."
                                      << "Combo7";
    }
    void employeeEntry()
    {
        QFETCH(QString, last);
        QFETCH(QString, first);
        QFETCH(QString, password);
        QFETCH(QString, supervisor);
        QFETCH(QString, code);
        QFETCH(QString, message);
        QFETCH(QString, box);
        // The braces fill the entry in the order last, first, password, supervisor, code, so the
        // column order above must match.
        const std::optional<platform::Refusal> r = firstEmployeeProblem({last, first, password, supervisor, code});
        // A missing refusal is turned into empty strings so it compares equal to the empty
        // expectations of passing rows.
        QCOMPARE(r ? r->text : QString(), message);
        QCOMPARE(r ? r->focus : QString(), box);
    }

    void ownerEntry()
    {
        // Add and Change word the missing-owner message differently, so the command decides the
        // text.
        QCOMPARE(firstOwnerProblem("", "", OwnerCommand::Add).value().text, QStringLiteral("Property owner missing."));
        QCOMPARE(firstOwnerProblem("", "", OwnerCommand::Change).value().text,
                 QStringLiteral("Missing property owner."));
        QCOMPARE(firstOwnerProblem("Bob's Garage", "", OwnerCommand::Add).value().text,
                 QStringLiteral("Contact must be entered."));
        // The contact refusal moves the focus to Text2.
        QCOMPARE(firstOwnerProblem("Bob's Garage", "", OwnerCommand::Add).value().focus, QStringLiteral("Text2"));
        // With both the owner and the contact filled, Change returns no refusal.
        QVERIFY(!firstOwnerProblem("Bob's Garage", "Bob", OwnerCommand::Change));
    }

    // A supervisor is whoever's work code reads as the number 1; the stored code is the item's first two characters.
    void workCodes()
    {
        // Only the first two characters are kept, so "01 - Supervisor " gives "01", and a bare
        // "03" comes back unchanged.
        QCOMPARE(workCodeOf(QStringLiteral("01 - Supervisor ")), QStringLiteral("01"));
        QCOMPARE(workCodeOf(QStringLiteral("02 - Assistant Supervisor")), QStringLiteral("02"));
        QCOMPARE(workCodeOf(QStringLiteral("03")), QStringLiteral("03"));
        QVERIFY(isSupervisorCode(QStringLiteral("01")));
        // "1", "01" and " 01 - Supervisor " all pass because the code is read as a number after
        // leading blanks; "10" fails because 10 is not 1.
        QVERIFY(isSupervisorCode(QStringLiteral("1")));
        QVERIFY(isSupervisorCode(QStringLiteral(" 01 - Supervisor ")));
        QVERIFY(!isSupervisorCode(QStringLiteral("02")));
        QVERIFY(!isSupervisorCode(QStringLiteral("10")));
        // A null string reads as no number and so is not a supervisor.
        QVERIFY(!isSupervisorCode(QString()));
        // Leading blanks are skipped and digits are read up to the first non-digit, so "  42abc"
        // gives 42; "x1" starts with a letter and gives 0.
        QCOMPARE(leadingNumber(QStringLiteral("  42abc")), 42);
        QCOMPARE(leadingNumber(QStringLiteral("x1")), 0);
    }

    void testEntry()
    {
        // The match is exact: one extra blank before the 0, or a lowercase name, stops it from
        // counting.
        QVERIFY(isTestEntry(QStringLiteral("Test, Test    0")));
        QVERIFY(!isTestEntry(QStringLiteral("Test, Test     0")));
        QVERIFY(!isTestEntry(QStringLiteral("test, test    0")));
    }

    void lastAdministrator_data()
    {
        QTest::addColumn<bool>("storedAdmin");
        QTest::addColumn<bool>("staysAdmin");
        QTest::addColumn<qint64>("administrators");
        QTest::addColumn<bool>("loses");
        // Removing the flag is refused only when the stored row is an administrator, the edit
        // drops the flag, and the count is at most one.
        QTest::newRow("the only one loses the flag") << true << false << qint64(1) << true;
        QTest::newRow("the only one keeps it") << true << true << qint64(1) << false;
        QTest::newRow("one of two") << true << false << qint64(2) << false;
        QTest::newRow("not an administrator") << false << false << qint64(1) << false;
        // A count of zero is treated like a count of one, so the flag is still reported as the
        // last.
        QTest::newRow("none left to count") << true << false << qint64(0) << true;
    }
    void lastAdministrator()
    {
        QFETCH(bool, storedAdmin);
        QFETCH(bool, staysAdmin);
        QFETCH(qint64, administrators);
        QFETCH(bool, loses);
        QCOMPARE(losesLastAdministrator(storedAdmin, staysAdmin, administrators), loses);
    }
};

// No QApplication is created, which is enough for tests that only call functions.
QTEST_APPLESS_MAIN(TestEmployeeRules)
#include "tst_employeerules.moc"
