/*
 * Table-driven checks of the platform text helpers: the filter applied to money boxes while
 * typing, date parsing, the currency and short-date forms applied when a box loses focus, picker
 * entry texts and the ids read back from them, file names taken from paths, and which targets may
 * be opened. Each *_data slot builds named rows, and QtTest runs the slot of the same name once
 * per row, fetching the columns by name. The helpers are called as free functions, so rows share
 * no state and the slots need no order.
 */
#include "platform/Formats.h"
#include "platform/Platform.h"

#include <QTest>

using namespace platform;

class TestFormats : public QObject {
    Q_OBJECT
private slots:
    // The numbers-only rule of the money boxes: every text on the way to an amount passes while it is typed.
    void numericText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        for (const char *t : {"1", "12", "1,", "1,2", "1,20", "1,200", "1,200.", "1,200.5", "1,200.50", "$", "$1",
                              "$1,", "$1,200", "$1,200.00", "($1,200.00)", "(100)", "-5", "-", "-$5", "$-5", "+5",
                              "0.5", ".5", "5.", "1,234,567.89", " 42 ", "12,34"}) {
            const QString text = QString::fromLatin1(t);
            // The expected result is derived rather than written out: it is true only once the
            // text holds a digit. So "$" and "-" are valid partial entries, yet they yield false,
            // while "$1" yields true.
            bool digit = false;
            for (QChar c : text)
                digit = digit || c.isDigit();
            QTest::newRow(t) << text << digit;
        }
        // These texts must always fail. "(-5)" fails while "(100)" passes, so parentheses and a
        // minus sign together are refused. "1.2.3", "$$5" and "1 2" show that a second point, a
        // doubled sign and an inner blank are refused too.
        for (const char *t : {"", " ", "12a", "a", "1.2.3", "1.2,3", ",5", "$$5", "--5", "-$-5", "(5", "5)", "1 2",
                              "1e5", "$ 1,200 x", "12/5", "(-5)"})
            QTest::newRow(t[0] ? t : "empty") << QString::fromLatin1(t) << false;
    }
    void numericText()
    {
        QFETCH(QString, text);
        QFETCH(bool, number);
        QCOMPARE(isNumericText(text), number);
    }

    void dateText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("m/d/yyyy") << "6/5/2024" << QDate(2024, 6, 5);
        QTest::newRow("mm/dd/yyyy") << "06/05/2024" << QDate(2024, 6, 5);
        QTest::newRow("dashes") << "6-5-2024" << QDate(2024, 6, 5);
        QTest::newRow("iso") << "2024-06-05" << QDate(2024, 6, 5);
        // Two-digit years pivot at 30: 00 through 29 go to the 2000s ("1/1/29" becomes 2029), and
        // 30 through 99 go to the 1900s ("1/1/30" becomes 1930).
        QTest::newRow("yy 00") << "1/1/00" << QDate(2000, 1, 1);
        QTest::newRow("yy 29") << "1/1/29" << QDate(2029, 1, 1);
        QTest::newRow("yy 30") << "1/1/30" << QDate(1930, 1, 1);
        QTest::newRow("yy 99") << "12/31/99" << QDate(1999, 12, 31);
        QTest::newRow("leap day") << "2/29/2024" << QDate(2024, 2, 29);
        QTest::newRow("no leap day") << "2/29/2023" << QDate();
        QTest::newRow("impossible") << "2/30/2024" << QDate();
        QTest::newRow("month 13") << "13/1/2024" << QDate();
        QTest::newRow("mixed separators") << "6/5-2024" << QDate();
        QTest::newRow("three-digit year") << "6/5/202" << QDate();
        QTest::newRow("word") << "June 5" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }
    void dateText()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        const auto d = parseDate(text);
        // An invalid expected date stands for rejection. Comparing has_value with isValid checks
        // acceptance and rejection alike, and the parsed date is compared only when one is
        // returned.
        QCOMPARE(d.has_value(), date.isValid());
        if (d)
            QCOMPARE(*d, date);
    }

    void lostFocusFormats_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("asCurrency");
        QTest::addColumn<QString>("asDate");
        // Currency adds the dollar sign, thousands separators and two decimals, and shows
        // negatives in parentheses. The short date rewrites "06/05/24" as "6/5/2024" with no
        // leading zeros. Each helper returns text it cannot read unchanged, including the other
        // helper's input.
        QTest::newRow("number") << "1200" << "$1,200.00" << "1200";
        QTest::newRow("negative") << "-12.5" << "($12.50)" << "-12.5";
        QTest::newRow("already formatted") << "$1,200.00" << "$1,200.00" << "$1,200.00";
        QTest::newRow("date") << "06/05/24" << "06/05/24" << "6/5/2024";
        QTest::newRow("word stays") << "abc" << "abc" << "abc";
        QTest::newRow("empty stays") << "" << "" << "";
    }
    void lostFocusFormats()
    {
        QFETCH(QString, typed);
        QFETCH(QString, asCurrency);
        QFETCH(QString, asDate);
        QCOMPARE(currencyOnLostFocus(typed), asCurrency);
        QCOMPARE(shortDateOnLostFocus(typed), asDate);
    }

    void pickerTextRoundTrip_data()
    {
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("first");
        QTest::addColumn<qlonglong>("id");
        QTest::addColumn<QString>("text");
        QTest::newRow("short id") << "Smith" << "Anna" << 7LL << "Smith, Anna     7";
        // With no first name the comma is still followed by its blank, and the five blanks before
        // the id come after it, so six blanks sit between the comma and 7.
        QTest::newRow("no first name") << "Smith" << "" << 7LL << "Smith,      7";
        QTest::newRow("five digits") << "O'Brien" << "Pat" << 12345LL << "O'Brien, Pat     12345";
        QTest::newRow("beyond 16 bits") << "Lee" << "Kim" << 987654321LL << "Lee, Kim     987654321";
    }
    void pickerTextRoundTrip()
    {
        QFETCH(QString, last);
        QFETCH(QString, first);
        QFETCH(qlonglong, id);
        QFETCH(QString, text);
        QCOMPARE(pickerText(last, first, id), text);
        // pickerId must read back exactly the id that pickerText wrote, so the two formats have to
        // change together.
        QCOMPARE(pickerId(text), id);
    }

    void pickerIdOfOtherTexts()
    {
        QCOMPARE(pickerId("Open"), 0);
        QCOMPARE(pickerId(""), 0);
        // The two-argument pickerText serves single names: the name, five blanks, then the id.
        QCOMPARE(pickerId("Acme Plumbing     42"), 42);
        QCOMPARE(pickerText("Acme Plumbing", 42), QStringLiteral("Acme Plumbing     42"));
        // A trailing 0 reads back as 0, the same value returned for texts with no id at all.
        QCOMPARE(pickerId("Test, Test    0"), 0);
    }

    void fileNames()
    {
        QCOMPARE(fileNameFromPath("/home/a/Pictures/house.jpg"), QStringLiteral("house.jpg"));
        QCOMPARE(fileNameFromPath("C:\\pics\\house.jpg"), QStringLiteral("house.jpg"));
        QCOMPARE(fileNameFromPath("house.jpg"), QStringLiteral("house.jpg"));
        // A path that ends in a separator has no file name, so the result is a null QString.
        QCOMPARE(fileNameFromPath("/home/a/"), QString());
    }

    void openableTargets()
    {
        // Only http and https addresses and plain local paths pass. The file:, javascript: and
        // ftp: schemes and the empty text are refused.
        QVERIFY(isOpenableTarget("https://www.openstreetmap.org/directions?to=1+Elm"));
        QVERIFY(isOpenableTarget("http://example.org/"));
        QVERIFY(isOpenableTarget("/home/a/doc.pdf"));
        QVERIFY(!isOpenableTarget("file:///etc/passwd"));
        QVERIFY(!isOpenableTarget("javascript:alert(1)"));
        QVERIFY(!isOpenableTarget("ftp://example.org/x"));
        QVERIFY(!isOpenableTarget(""));
    }
};

QTEST_APPLESS_MAIN(TestFormats)
#include "tst_formats.moc"
