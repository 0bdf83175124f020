// The overdue refresh over a table of entries: charge type, grace period, the days either side of the threshold,
// prorate against due date, payments below, at and above the amount, missing values; one tenant's pass; a failure.
#include "TestApp.h"
#include "receivables/OverdueCharges.h"

#include <QTest>

using data::Money;

namespace {

// Checks receivables::RefreshOverdueCharges against AccountsReceivable rows in a fresh TestApp,
// then reads back OverDue, LateFee and Outstanding. The data table seeds each row with stored
// values, so a row the pass leaves alone can be told apart from one it rewrites. The expectations
// show that only "Monthly Rent", matched with its exact case, goes overdue once the days since the
// due date, or since a readable prorate date, exceed the grace period by more than one. Other
// charges go overdue whenever Paid is below Amount, whatever the date. Separate tests cover the
// pass for one tenant and a database error partway through, which must roll everything back.
// money() wraps whole dollars as a Money QVariant.
QVariant money(qint64 dollars) { return QVariant::fromValue(Money::fromDollars(dollars)); }
// An invalid QVariant, used for the columns a row leaves missing.
const QVariant Null;

} // namespace

class TestOverdueCharges : public QObject {
    Q_OBJECT

private slots:
    // Grace periods are stored as text. leadingNumber reads the number at the start, skipping
    // leading blanks and ignoring what follows. It gives 0 when no number starts the text, so "NA"
    // and "" both count as no grace.
    void leadingNumbers()
    {
        QCOMPARE(receivables::leadingNumber("5"), 5.0);
        QCOMPARE(receivables::leadingNumber(" 10 days"), 10.0);
        QCOMPARE(receivables::leadingNumber("NA"), 0.0);
        QCOMPARE(receivables::leadingNumber(""), 0.0);
    }

    // Each row holds the inputs for one AccountsReceivable entry, then the OverDue text and the
    // LateFee and Outstanding amounts in whole dollars expected after one pass. For rent the
    // threshold is days > grace + 1. With grace 5, a due date of 6/8 is 7 days back and overdue,
    // while 6/9 is 6 days back and is not. With no grace, 2 days is overdue and 1 is not.
    void refreshOneEntry_data()
    {
        QTest::addColumn<QString>("chargeType");
        QTest::addColumn<QVariant>("prorateDate");
        QTest::addColumn<QVariant>("dueDate");
        QTest::addColumn<QVariant>("grace");
        QTest::addColumn<QVariant>("amount");
        QTest::addColumn<QVariant>("paid");
        QTest::addColumn<QVariant>("lateFeeAmount");
        QTest::addColumn<QString>("overDue");    // "stored" when the row is left as it was
        QTest::addColumn<qint64>("lateFee");     // dollars
        QTest::addColumn<qint64>("outstanding"); // dollars
        // Stored before the pass: OverDue "stored", LateFee 7, Outstanding 99. Today is 6/15/2024.
        const QString rent = "Monthly Rent";
        // A QVariant holding a null QString. Rows use either this or Null, an invalid QVariant,
        // for a missing prorate date, and both give the same results.
        const QVariant noProrate = QString();
        // For overdue rent, LateFee takes LateFeeAmount and Outstanding is Amount − Paid +
        // LateFeeAmount: 1000 − 500 + 50 = 550.
        QTest::newRow("rent, grace 5, 7 days: overdue, partly paid")
            << rent << noProrate << QVariant(QDate(2024, 6, 8)) << QVariant("5") << money(1000) << money(500)
            << money(50) << "Overdue" << qint64(50) << qint64(550);
        // Rent that is not overdue is written with an empty OverDue and zero LateFee and
        // Outstanding, even though 1000 is unpaid.
        QTest::newRow("rent, grace 5, 6 days: within the grace period")
            << rent << noProrate << QVariant(QDate(2024, 6, 9)) << QVariant("5") << money(1000) << money(0)
            << money(50) << "" << qint64(0) << qint64(0);
        QTest::newRow("rent, NA, 2 days") << rent << noProrate << QVariant(QDate(2024, 6, 13)) << QVariant("NA")
                                          << money(800) << money(0) << money(40) << "Overdue" << qint64(40)
                                          << qint64(840);
        QTest::newRow("rent, NA, 1 day") << rent << noProrate << QVariant(QDate(2024, 6, 14)) << QVariant("NA")
                                         << money(800) << money(0) << money(40) << "" << qint64(0) << qint64(0);
        // An empty grace and a missing grace both act as 0, the same as "NA".
        QTest::newRow("rent, empty grace, 2 days") << rent << noProrate << QVariant(QDate(2024, 6, 13)) << QVariant("")
                                                   << money(800) << money(0) << money(40) << "Overdue" << qint64(40)
                                                   << qint64(840);
        QTest::newRow("rent, no grace, 2 days") << rent << Null << QVariant(QDate(2024, 6, 13)) << Null << money(800)
                                                << money(0) << money(40) << "Overdue" << qint64(40) << qint64(840);
        QTest::newRow("rent, no grace, 1 day") << rent << Null << QVariant(QDate(2024, 6, 14)) << Null << money(800)
                                               << money(0) << money(40) << "" << qint64(0) << qint64(0);
        // With a prorate date, the days count from that date rather than from DueDate. From 6/10
        // to 6/15 is 5 days, inside a grace of 10, even though DueDate is 45 days back.
        QTest::newRow("prorated: days from the prorate date") << rent << QVariant("6/10/2024")
                                                              << QVariant(QDate(2024, 5, 1)) << QVariant("10")
                                                              << money(600) << money(0) << money(30) << ""
                                                              << qint64(0) << qint64(0);
        // The reverse case: the entry was due only 1 day ago, yet the 45 days since 5/1 exceed the
        // grace of 5. Outstanding is 600 − 100 + 30 = 530.
        QTest::newRow("prorated long ago, due yesterday") << rent << QVariant("5/1/2024") << QVariant(QDate(2024, 6, 14))
                                                          << QVariant("5") << money(600) << money(100) << money(30)
                                                          << "Overdue" << qint64(30) << qint64(530);
        // Rent paid in full, or beyond, is cleared however many days it is past due.
        QTest::newRow("rent paid up to the amount: late fee dropped")
            << rent << noProrate << QVariant(QDate(2024, 5, 1)) << QVariant("5") << money(1000) << money(1000)
            << money(50) << "" << qint64(0) << qint64(0);
        QTest::newRow("rent overpaid") << rent << noProrate << QVariant(QDate(2024, 5, 1)) << QVariant("5")
                                       << money(1000) << money(1200) << money(50) << "" << qint64(0) << qint64(0);
        // A missing LateFeeAmount counts as 0, giving 1000 − 200 + 0 = 800.
        QTest::newRow("rent without a late fee amount") << rent << noProrate << QVariant(QDate(2024, 5, 1))
                                                        << QVariant("5") << money(1000) << money(200) << Null
                                                        << "Overdue" << qint64(0) << qint64(800);
        // A rent row with no Paid value is cleared in the same way as a full payment.
        QTest::newRow("rent without a payment") << rent << noProrate << QVariant(QDate(2024, 5, 1)) << QVariant("5")
                                                << money(1000) << Null << money(50) << "" << qint64(0) << qint64(0);
        // A row whose due date is missing, or whose prorate date cannot be read as a date, keeps
        // its stored values.
        QTest::newRow("rent without a due date: left") << rent << noProrate << Null << QVariant("5") << money(1000)
                                                       << money(0) << money(50) << "stored" << qint64(7) << qint64(99);
        QTest::newRow("rent with a prorate date that is no date: left")
            << rent << QVariant("soon") << QVariant(QDate(2024, 5, 1)) << QVariant("5") << money(1000) << money(0)
            << money(50) << "stored" << qint64(7) << qint64(99);
        // Only the exact text "Monthly Rent" gets the rent rules, so this row follows the rule for
        // other charges. It is overdue as soon as Paid is below Amount, LateFee stays at its
        // stored 7, and Outstanding is Amount − Paid.
        QTest::newRow("monthly rent in another case: another charge")
            << "monthly rent" << noProrate << QVariant(QDate(2024, 6, 14)) << QVariant("5") << money(1000)
            << money(0) << money(50) << "Overdue" << qint64(7) << qint64(1000);
        // A due date still in the future does not matter here: the row is overdue, with 500 − 100
        // = 400 outstanding.
        QTest::newRow("deposit not yet due, unpaid: overdue at once")
            << "Security Deposit" << noProrate << QVariant(QDate(2024, 7, 1)) << QVariant("NA") << money(500)
            << money(100) << money(0) << "Overdue" << qint64(7) << qint64(400);
        // An overpayment gives an Outstanding of 0, not −10.
        QTest::newRow("fee overpaid") << "Application Fee" << noProrate << QVariant(QDate(2024, 6, 1)) << QVariant("NA")
                                      << money(50) << money(60) << money(0) << "" << qint64(7) << qint64(0);
        QTest::newRow("a charge of 0 with 0 paid") << "Other" << noProrate << QVariant(QDate(2024, 6, 1)) << Null
                                                   << money(0) << money(0) << Null << "" << qint64(7) << qint64(0);
        // Unlike rent, a row for another charge with no Paid value is left unchanged.
        QTest::newRow("another charge without a payment: left") << "Other" << noProrate << QVariant(QDate(2024, 6, 1))
                                                                << Null << money(10) << Null << Null << "stored"
                                                                << qint64(7) << qint64(99);
    }
    void refreshOneEntry()
    {
        QFETCH(QString, chargeType);
        QFETCH(QVariant, prorateDate);
        QFETCH(QVariant, dueDate);
        QFETCH(QVariant, grace);
        QFETCH(QVariant, amount);
        QFETCH(QVariant, paid);
        QFETCH(QVariant, lateFeeAmount);
        QFETCH(QString, overDue);
        QFETCH(qint64, lateFee);
        QFETCH(qint64, outstanding);
        testing::TestApp app;
        // OverDue, LateFee and Outstanding are seeded with "stored", 7 and 99, so a row the pass
        // leaves alone can be recognised.
        const qint64 id = app.insert("AccountsReceivable",
                                     {{"Tenant", "Smith, Anna     3"}, {"ChargeType", chargeType},
                                      {"ProrateDate", prorateDate}, {"DueDate", dueDate}, {"GracePeriod", grace},
                                      {"Amount", amount}, {"Paid", paid}, {"LateFeeAmount", lateFeeAmount},
                                      {"OverDue", "stored"}, {"LateFee", money(7)}, {"Outstanding", money(99)}});
        // With no tenant argument, the pass covers every entry.
        receivables::RefreshOverdueCharges();
        data::Recordset r;
        r.open("SELECT OverDue, LateFee, Outstanding FROM AccountsReceivable WHERE ReceivableTrackingID = ?", {id});
        QCOMPARE(r.text("OverDue"), overDue);
        // A row cleared by the pass must hold empty text in OverDue, not NULL.
        QVERIFY(!r.isNull("OverDue"));
        QCOMPARE(r.money("LateFee"), Money::fromDollars(lateFee));
        QCOMPARE(r.money("Outstanding"), Money::fromDollars(outstanding));
    }

    // Passing a tenant limits the pass to entries whose Tenant matches it exactly, case included.
    // The other entries keep a NULL OverDue until a pass with no tenant runs.
    void oneTenantsPassLeavesOthersStale()
    {
        testing::TestApp app;
        auto add = [&](const QString &tenant) {
            return app.insert("AccountsReceivable",
                              {{"Tenant", tenant}, {"ChargeType", "Application Fee"}, {"DueDate", QDate(2024, 6, 1)},
                               {"Amount", money(50)}, {"Paid", money(0)}});
        };
        const qint64 mine = add("O'Brien, Pat     4");
        // The same name in lower case, which the filtered pass must skip.
        const qint64 otherCase = add("o'brien, pat     4");
        const qint64 other = add("Smith, Anna     3");
        receivables::RefreshOverdueCharges(QString("O'Brien, Pat     4"));
        auto overDue = [&](qint64 id) {
            return app.scalar("SELECT OverDue FROM AccountsReceivable WHERE ReceivableTrackingID = ?", {id});
        };
        QCOMPARE(overDue(mine).toString(), QString("Overdue"));
        QVERIFY(overDue(otherCase).isNull());
        QVERIFY(overDue(other).isNull());
        receivables::RefreshOverdueCharges();
        QCOMPARE(overDue(other).toString(), QString("Overdue"));
    }

    // A trigger aborts the update of one entry. The pass must throw DbError, leave every OverDue
    // NULL and leave no transaction open.
    void aFailureLeavesNothingHalfWritten()
    {
        testing::TestApp app;
        QList<qint64> ids;
        for (int i = 0; i < 3; ++i)
            ids << app.insert("AccountsReceivable", {{"Tenant", QString("T%1").arg(i)}, {"ChargeType", "Other"},
                                                     {"DueDate", QDate(2024, 6, 1)}, {"Amount", money(10)},
                                                     {"Paid", money(0)}});
        // The trigger fires only for ids[2]. Whatever order the pass updates rows in, the other
        // entries' updates must not survive the failure.
        app.exec(QString("CREATE TRIGGER refuse BEFORE UPDATE ON AccountsReceivable WHEN OLD.ReceivableTrackingID = %1 "
                         "BEGIN SELECT RAISE(ABORT, 'disk trouble'); END")
                     .arg(ids[2]));
        QVERIFY_THROWS_EXCEPTION(data::DbError, receivables::RefreshOverdueCharges());
        QCOMPARE(app.scalar("SELECT COUNT(*) FROM AccountsReceivable WHERE OverDue IS NOT NULL").toInt(), 0);
        // A depth of 0 shows that the pass closed its transaction after the failure instead of
        // leaving it open.
        QCOMPARE(app.db().transactionDepth(), 0);
    }
};

QTEST_MAIN(TestOverdueCharges)
#include "tst_overduecharges.moc"
