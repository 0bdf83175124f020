/*
 * Tests data::Money, an amount held as a 64-bit count of units where one dollar is 10000 units, as
 * $1,200.00 giving 12000000. Parsing accepts currency text, parentheses or a sign for negatives,
 * three-digit grouping and up to four decimals, rounding at the fifth. Currency text rounds to
 * cents, while number text keeps all four decimals. The range runs from minus to plus the largest
 * 64-bit value, and anything outside it throws DbError instead of wrapping around.
 */
#include "data/Money.h"

#include <QTest>
#include <functional>

// Registers the function type so it can be a QTest column.
Q_DECLARE_METATYPE(std::function<data::Money()>)

using data::Money;

class TestMoney : public QObject {
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<qlonglong>("units");
        QTest::newRow("currency") << "$1,200.00" << true << 12000000LL;
        QTest::newRow("negative currency") << "($1,200.00)" << true << -12000000LL;
        QTest::newRow("millions") << "$1,234,567.89" << true << 12345678900LL;
        QTest::newRow("plain decimals") << "1200.5" << true << 12005000LL;
        QTest::newRow("minus") << "-3" << true << -30000LL;
        QTest::newRow("plus") << "+2" << true << 20000LL;
        QTest::newRow("point only") << ".25" << true << 2500LL;
        QTest::newRow("four decimals") << "0.0125" << true << 125LL;
        // 0.00005 is half a unit and rounds up to 1, while 0.00004 rounds down to 0.
        QTest::newRow("fifth decimal rounds up") << "0.00005" << true << 1LL;
        QTest::newRow("fifth decimal rounds down") << "0.00004" << true << 0LL;
        QTest::newRow("blanks") << "  $15.00 " << true << 150000LL;
        QTest::newRow("minus dollar") << "-$3.50" << true << -35000LL;
        QTest::newRow("empty") << "" << false << 0LL;
        QTest::newRow("blank") << "   " << false << 0LL;
        QTest::newRow("word") << "abc" << false << 0LL;
        QTest::newRow("trailing letter") << "12a" << false << 0LL;
        // Every group after the first must have three digits.
        QTest::newRow("bad grouping") << "1,20.00" << false << 0LL;
        QTest::newRow("two points") << "1.2.3" << false << 0LL;
        QTest::newRow("sign only") << "-" << false << 0LL;
        QTest::newRow("dollar only") << "$" << false << 0LL;
        // A sign inside parentheses is a double negative and is refused.
        QTest::newRow("double negative") << "(-5)" << false << 0LL;
        // 922337203685477.5807 dollars is exactly the largest 64-bit value in units.
        QTest::newRow("largest") << "922337203685477.5807" << true << 9223372036854775807LL;
        // Currency text carries two decimals, so the last two unit digits come back as zeros.
        QTest::newRow("largest as currency") << "$922,337,203,685,477.58" << true << 9223372036854775800LL;
        // The smallest amount is minus the largest, not the smallest 64-bit value.
        QTest::newRow("smallest") << "(922337203685477.5807)" << true << -9223372036854775807LL;
        QTest::newRow("one beyond the largest") << "922337203685477.5808" << false << 0LL;
        // The fifth decimal rounds .58075 up to .5808, one unit past the largest.
        QTest::newRow("rounded beyond the largest") << "922337203685477.58075" << false << 0LL;
        QTest::newRow("one beyond the smallest") << "-922337203685477.5808" << false << 0LL;
        // Fifteen nines times 10000 is about 9.99e18, above the 64-bit limit of about 9.22e18.
        QTest::newRow("fifteen nines") << "999999999999999" << false << 0LL;
        QTest::newRow("twenty digits") << "12345678901234567890" << false << 0LL;
        // Leading zeros do not count toward the length limit.
        QTest::newRow("leading zeros") << "0000000000000000012.5" << true << 125000LL;
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(qlonglong, units);
        const auto m = Money::parse(text);
        QCOMPARE(m.has_value(), accepted);
        if (accepted)
            QCOMPARE(m->units(), units);
    }

    void format_data()
    {
        QTest::addColumn<qlonglong>("units");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("number");
        QTest::newRow("zero") << 0LL << "$0.00" << "0";
        // 1250 units is $0.125 and shows as $0.13, rounding half away from zero, as the negative
        // row shows.
        QTest::newRow("cents") << 1250LL << "$0.13" << "0.125";
        QTest::newRow("half cent rounds away") << -1250LL << "($0.13)" << "-0.125";
        QTest::newRow("thousands") << 12345000LL << "$1,234.50" << "1234.5";
        QTest::newRow("negative") << -125000LL << "($12.50)" << "-12.5";
        QTest::newRow("millions") << 12345678900LL << "$1,234,567.89" << "1234567.89";
    }
    void format()
    {
        QFETCH(qlonglong, units);
        QFETCH(QString, currency);
        QFETCH(QString, number);
        const Money m = Money::fromUnits(units);
        QCOMPARE(m.toCurrencyText(), currency);
        QCOMPARE(m.toNumberText(), number);
        // What the format writes reads back as the amount it shows.
        QCOMPARE(Money::parse(m.toCurrencyText())->units(), m.roundedToCents().units());
    }

    void sumsStayExact()
    {
        Money total;
        // 1000 times 1000 units makes exactly 1000000 units, with no binary-fraction drift.
        for (int i = 0; i < 1000; ++i)
            total += *Money::parse(QStringLiteral("0.10"));
        QCOMPARE(total, Money::fromDollars(100));
        QCOMPARE((Money::fromCents(30) - Money::fromCents(10) - Money::fromCents(20)).units(), 0LL);
        // Proration-style arithmetic: $1,000 over 30 days, 17 of them.
        QCOMPARE(Money::fromDollars(1000).mulDiv(17, 30).toCurrencyText(), QStringLiteral("$566.67"));
        QCOMPARE(Money::fromDollars(-1000).mulDiv(17, 30).toCurrencyText(), QStringLiteral("($566.67)"));
    }

    // Arithmetic at the ends of the range: what fits is exact, what does not throws instead of wrapping around.
    void arithmeticAtTheBounds_data()
    {
        QTest::addColumn<std::function<Money()>>("compute");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<qlonglong>("units");
        using F = std::function<Money()>;
        const Money max = Money::max();
        const Money min = Money::min();
        const Money unit = Money::fromUnits(1);
        QTest::newRow("largest + 0") << F([=] { return max + Money(); }) << true << qlonglong(max.units());
        QTest::newRow("largest + 1") << F([=] { return max + unit; }) << false << 0LL;
        QTest::newRow("smallest - 1") << F([=] { return min - unit; }) << false << 0LL;
        // min is minus max, so the sum is exactly zero.
        QTest::newRow("smallest + largest") << F([=] { return min + max; }) << true << 0LL;
        QTest::newRow("largest - smallest") << F([=] { return max - min; }) << false << 0LL;
        // Negating min fits because min is not the smallest 64-bit value.
        QTest::newRow("negated smallest") << F([=] { return -min; }) << true << qlonglong(max.units());
        QTest::newRow("+= beyond") << F([=] { Money m = max; m += unit; return m; }) << false << 0LL;
        QTest::newRow("-= beyond") << F([=] { Money m = min; m -= unit; return m; }) << false << 0LL;
        QTest::newRow("largest * 1") << F([=] { return max * 1; }) << true << qlonglong(max.units());
        QTest::newRow("smallest * -1") << F([=] { return min * -1; }) << true << qlonglong(max.units());
        QTest::newRow("largest * 2") << F([=] { return max * 2; }) << false << 0LL;
        QTest::newRow("largest * -2") << F([=] { return max * -2; }) << false << 0LL;
        // max × 3 alone exceeds 64 bits, yet the result fits, so the product is held wider before
        // dividing.
        QTest::newRow("mulDiv back into range") << F([=] { return max.mulDiv(3, 3); }) << true
                                                << qlonglong(max.units());
        QTest::newRow("mulDiv beyond") << F([=] { return max.mulDiv(3, 2); }) << false << 0LL;
        // Dividing by zero throws instead of crashing.
        QTest::newRow("mulDiv by zero") << F([=] { return unit.mulDiv(1, 0); }) << false << 0LL;
        // The two smallest 64-bit factors cancel to 1.
        QTest::newRow("mulDiv by smallest 64-bit") << F([=] { return max.mulDiv(INT64_MIN, INT64_MIN); }) << true
                                                   << qlonglong(max.units());
        // 922337203685478 dollars × 10000 passes the largest value; one dollar less gives
        // 9223372036854770000 units.
        QTest::newRow("dollars beyond") << F([] { return Money::fromDollars(922337203685478); }) << false << 0LL;
        QTest::newRow("largest dollars") << F([] { return Money::fromDollars(922337203685477); }) << true
                                         << 9223372036854770000LL;
        // This many cents times 100 falls below the range.
        QTest::newRow("cents beyond") << F([] { return Money::fromCents(-92233720368547759); }) << false << 0LL;
        // The smallest 64-bit value lies outside the symmetric range.
        QTest::newRow("units beyond") << F([] { return Money::fromUnits(INT64_MIN); }) << false << 0LL;
    }
    void arithmeticAtTheBounds()
    {
        QFETCH(std::function<Money()>, compute);
        QFETCH(bool, fits);
        QFETCH(qlonglong, units);
        // Overflow is reported as DbError, the same error type the database layer throws.
        if (fits)
            QCOMPARE(compute().units(), units);
        else
            QVERIFY_THROWS_EXCEPTION(data::DbError, compute());
    }

    void formatsAtTheBounds()
    {
        QCOMPARE(Money::max().toCurrencyText(), QStringLiteral("$922,337,203,685,477.58"));
        QCOMPARE(Money::min().toCurrencyText(), QStringLiteral("($922,337,203,685,477.58)"));
        QCOMPARE(Money::max().toNumberText(), QStringLiteral("922337203685477.5807"));
        // Plain text has no grouping or parentheses: a minus sign and two decimals.
        QCOMPARE(Money::min().toPlainText(), QStringLiteral("-922337203685477.58"));
        QCOMPARE(Money::min().roundedToCents().units(), -9223372036854775800LL);
        // Number text keeps every unit, so it reads back exactly.
        QCOMPARE(*Money::parse(Money::min().toNumberText()), Money::min());
    }
};

// Money needs no application object, so none is made.
QTEST_APPLESS_MAIN(TestMoney)
#include "tst_money.moc"
