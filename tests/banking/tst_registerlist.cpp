// The register's search rules that stand on their own: the transaction number a typed text asks for.
#include "banking/RegisterList.h"

#include <QTest>
#include <limits>

class TestRegisterList : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a typed text with the qint64 that banking::transactionNumber must give for
    // it. The expected values show the rules: blanks inside the text are dropped, text after the
    // number is ignored, and text with no digits gives 0.
    void transactionNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("number");
        QTest::newRow("whole") << "42" << qint64(42);
        QTest::newRow("decimals up") << "12.7" << qint64(13);
        QTest::newRow("decimals down") << "12.49" << qint64(12);
        // Exact halves round to the even neighbour, so 12.5 gives 12 and 13.5 gives 14. A single
        // digit past the half, as in 12.5001, rounds up.
        QTest::newRow("half to even, down") << "12.5" << qint64(12);
        QTest::newRow("half to even, up") << "13.5" << qint64(14);
        QTest::newRow("just above a half") << "12.5001" << qint64(13);
        QTest::newRow("blanks ignored") << " 1 2 3 " << qint64(123);
        QTest::newRow("text after the number") << "77abc" << qint64(77);
        QTest::newRow("no number") << "abc" << qint64(0);
        QTest::newRow("empty") << "" << qint64(0);
        // A leading point reads as 0.6, which rounds to 1.
        QTest::newRow("point only") << ".6" << qint64(1);
        // The even rule also holds for negatives: -3.5 goes to -4.
        QTest::newRow("negative") << "-3.5" << qint64(-4);
        QTest::newRow("beyond 16 bits") << "40000" << qint64(40000);
        QTest::newRow("beyond 32 bits") << "5000000000.2" << qint64(5000000000);
        // A value past the 64-bit range is clamped to the largest qint64, not wrapped.
        QTest::newRow("beyond 64 bits") << "99999999999999999999" << std::numeric_limits<qint64>::max();
    }
    void transactionNumber()
    {
        QFETCH(QString, text);
        QFETCH(qint64, number);
        QCOMPARE(banking::transactionNumber(text), number);
    }
};

QTEST_GUILESS_MAIN(TestRegisterList)
#include "tst_registerlist.moc"
