// The task screen's reading of numbers: the person a picker line names, who is logged on, and a Task ID label.
#include "calendar/TaskRules.h"

#include <QTest>

class TestTaskRules : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a picker line with the number lineId must find at its end. The five- and
    // six-blank rows match the two spacings the view's tests build with line5 and line6, and the
    // row beyond 32 bits needs a qint64 result. A line with no number, or an empty one, gives 0.
    void lineIds_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<qint64>("id");
        QTest::newRow("six blanks") << "Seven, Sam      7" << qint64(7);
        QTest::newRow("five blanks") << "Seven, Sam     7" << qint64(7);
        QTest::newRow("six digits") << "Big, Bob      123456" << qint64(123456);
        QTest::newRow("beyond 32 bits") << "Far, Fay      5000000000" << qint64(5000000000);
        QTest::newRow("no number") << "NA" << qint64(0);
        QTest::newRow("empty") << "" << qint64(0);
    }
    // Runs once per row of lineIds_data, and QFETCH reads that row's columns by name, so these
    // names must match the addColumn calls exactly.
    void lineIds()
    {
        QFETCH(QString, line);
        QFETCH(qint64, id);
        QCOMPARE(calendar::lineId(line), id);
    }

    // label3 holds the logged-on number as text, or "_" when nobody is logged on. "_" must not
    // match even employee 0, so nobody is never taken as the owner of a line without a number.
    void loggedOn_data()
    {
        QTest::addColumn<QString>("label3");
        QTest::addColumn<qint64>("employee");
        QTest::addColumn<bool>("matches");
        QTest::newRow("himself") << "7" << qint64(7) << true;
        QTest::newRow("another") << "7" << qint64(8) << false;
        QTest::newRow("beyond 32 bits") << "5000000000" << qint64(5000000000) << true;
        QTest::newRow("nobody, a line without a number") << "_" << qint64(0) << false;
        QTest::newRow("nobody") << "_" << qint64(7) << false;
        QTest::newRow("empty caption") << "" << qint64(0) << false;
    }
    void loggedOn()
    {
        QFETCH(QString, label3);
        QFETCH(qint64, employee);
        QFETCH(bool, matches);
        QCOMPARE(calendar::isLoggedOnAs(label3, employee), matches);
    }

    // The rows expect leadingNumber to skip leading blanks and stop at the first non-digit ("  42"
    // and "42abc" both give 42). 40000 checks that there is no 16-bit limit, and text that starts
    // with no digit gives 0.
    void leadingNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("number");
        QTest::newRow("digits") << "42" << qint64(42);
        QTest::newRow("leading blanks") << "  42" << qint64(42);
        QTest::newRow("text after") << "42abc" << qint64(42);
        QTest::newRow("beyond 16 bits") << "40000" << qint64(40000);
        QTest::newRow("underscore") << "_" << qint64(0);
        QTest::newRow("empty") << "" << qint64(0);
    }
    void leadingNumbers()
    {
        QFETCH(QString, text);
        QFETCH(qint64, number);
        QCOMPARE(calendar::leadingNumber(text), number);
    }
};

// QTEST_MAIN builds the application object and runs every private slot. The moc include is needed
// because this Q_OBJECT class is declared inside the .cpp file.
QTEST_MAIN(TestTaskRules)
#include "tst_taskrules.moc"
