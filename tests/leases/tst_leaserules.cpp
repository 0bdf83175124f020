// Lease computations that need no screen and no database: end dates, date checks, proration, amounts, charges.
#include "LeaseTestTexts.h"
#include "leases/LeaseCharges.h"
#include "leases/LeaseDates.h"

#include <QTest>

using data::Money;
using namespace leases;

namespace {

// A lease the date checks pass: 1 Year from 6/15/2024, rent day 15th, nothing prorated.
ScreenTexts validLease()
{
    // Check1 "1" asks for four-digit years and Check2 "0" leaves proration off, as the rows below
    // show; Text1 is the end-date box, Text11 the prorate date, Text22 and Text23 the lease
    // purchase start and end dates. Every box that a row may change is listed, so each lookup
    // finds a key.
    return {{"Check1", "1"}, {"Check2", "0"}, {"Text2", "6/15/2024"}, {"Combo2", "15th"}, {"Combo1", "1 Year"},
            {"Text1", ""},   {"Text11", ""},  {"Text22", ""},         {"Text23", ""}};
}

// "name=text;name=text" laid over the valid lease.
ScreenTexts lease(const QString &changes)
{
    // An empty changes text leaves the valid lease as it is, and "Combo1=" sets a box to empty
    // text rather than removing it.
    return with(validLease(), changes);
}

} // namespace

// Each data function feeds the test slot named after it, one run per row; the other slots check a
// single case or a fixed set.
class TestLeaseRules : public QObject {
    Q_OBJECT
private slots:
    // Year terms keep the month and day; one month is added for Month-to-Month, and a day past the
    // new month's end drops to its last day.
    void endDate_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("term");
        QTest::addColumn<QDate>("end");
        QTest::newRow("1 year") << QDate(2024, 6, 15) << "1 Year" << QDate(2025, 6, 15);
        QTest::newRow("2 years") << QDate(2024, 6, 15) << "2 Year" << QDate(2026, 6, 15);
        QTest::newRow("3 years from a month end") << QDate(2024, 12, 31) << "3 Year" << QDate(2027, 12, 31);
        QTest::newRow("4 years from a leap day") << QDate(2024, 2, 29) << "4 Year" << QDate(2028, 2, 29);
        QTest::newRow("5 years") << QDate(2024, 1, 1) << "5 Year" << QDate(2029, 1, 1);
        // 2025 has no 29 February, so the end falls back to the 28th, while four years on from a
        // leap day lands on another leap day and keeps the 29th.
        QTest::newRow("leap day, 1 year") << QDate(2024, 2, 29) << "1 Year" << QDate(2025, 2, 28);
        QTest::newRow("leap day, 2 years") << QDate(2024, 2, 29) << "2 Year" << QDate(2026, 2, 28);
        QTest::newRow("leap day, 5 years") << QDate(2024, 2, 29) << "5 Year" << QDate(2029, 2, 28);
        QTest::newRow("month to month") << QDate(2024, 6, 15) << "Month-to-Month" << QDate(2024, 7, 15);
        QTest::newRow("month to month over the year") << QDate(2024, 12, 15) << "Month-to-Month" << QDate(2025, 1, 15);
        QTest::newRow("month to month, Dec 31") << QDate(2024, 12, 31) << "Month-to-Month" << QDate(2025, 1, 31);
        // 31 January plus one month clamps to 29 February in the leap year 2024, and to the 28th
        // in 2023.
        QTest::newRow("Jan 31 into a leap February") << QDate(2024, 1, 31) << "Month-to-Month" << QDate(2024, 2, 29);
        QTest::newRow("Jan 30 into a short February") << QDate(2023, 1, 30) << "Month-to-Month" << QDate(2023, 2, 28);
        QTest::newRow("Mar 31 into April") << QDate(2024, 3, 31) << "Month-to-Month" << QDate(2024, 4, 30);
        QTest::newRow("Aug 31 into September") << QDate(2024, 8, 31) << "Month-to-Month" << QDate(2024, 9, 30);
        // Clamping goes only one way: 29 February plus one month is 29 March, not the end of
        // March.
        QTest::newRow("Feb 29 into March") << QDate(2024, 2, 29) << "Month-to-Month" << QDate(2024, 3, 29);
    }
    void endDate()
    {
        QFETCH(QDate, start);
        QFETCH(QString, term);
        QFETCH(QDate, end);
        // The start's own day is passed as the rent day, so every row starts on its rent day.
        const auto got = leaseEndDate(start, term, start.day());
        QVERIFY(got.has_value());
        QCOMPARE(*got, end);
    }

    void noEndDateWithoutATerm()
    {
        // An empty term, a term none of the endDate rows use, and an invalid start date each give
        // no end date.
        QVERIFY(!leaseEndDate(QDate(2024, 6, 15), QString(), 15));
        QVERIFY(!leaseEndDate(QDate(2024, 6, 15), "6 Year", 15));
        QVERIFY(!leaseEndDate(QDate(), "1 Year", 15));
    }

    // Amounts worked by hand: monthly × days before the move-in ÷ days of the month, to four decimals, taken off.
    void proration_data()
    {
        QTest::addColumn<Money>("monthly");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("moveIn");
        QTest::addColumn<Money>("amount");
        QTest::addColumn<Money>("prorated");
        // June 1 to June 16 is 15 days before the move-in, so 15 × 31 = 465 is prorated and 930 −
        // 465 = 465 is left.
        QTest::newRow("rent and pet rent, June 16") // 930 / 30 = 31 a day, 15 days
            << dollars("930") << QDate(2024, 6, 1) << QDate(2024, 6, 16) << dollars("465") << dollars("465");
        // 2024 February has 29 days; 9 days give 310.3448 to four decimals, and the amount is the
        // rest, 1000 − 310.3448 = 689.6552.
        QTest::newRow("leap February") // 1000 × 9 / 29 = 310.344827…
            << dollars("1000") << QDate(2024, 2, 1) << QDate(2024, 2, 10) << dollars("689.6552") << dollars("310.3448");
        QTest::newRow("short February") // 1000 × 14 / 28
            << dollars("1000") << QDate(2023, 2, 1) << QDate(2023, 2, 15) << dollars("500") << dollars("500");
        QTest::newRow("December counts 31") // 1200 × 10 / 31 = 387.096774…
            << dollars("1200") << QDate(2024, 12, 1) << QDate(2024, 12, 11) << dollars("812.9032") << dollars("387.0968");
        // Days are counted from the start, not from the 1st: April 5 to April 20 is 15 days, over
        // April's 30.
        QTest::newRow("start on the 5th") // 1500 × 15 / 30
            << dollars("1500") << QDate(2024, 4, 5) << QDate(2024, 4, 20) << dollars("750") << dollars("750");
        QTest::newRow("one day with cents") // 850.50 / 30 = 28.35
            << dollars("850.50") << QDate(2024, 9, 1) << QDate(2024, 9, 2) << dollars("822.15") << dollars("28.35");
        QTest::newRow("last day of January") // 1000 × 30 / 31 = 967.741935…
            << dollars("1000") << QDate(2024, 1, 1) << QDate(2024, 1, 31) << dollars("32.2581") << dollars("967.7419");
        // Half a unit in the fourth decimal goes up: 0.00015 becomes 0.0002, leaving 0.0001 as the
        // amount.
        QTest::newRow("half a unit rounds away from zero") // 0.0003 × 15 / 30 = 0.00015
            << dollars("0.0003") << QDate(2024, 6, 1) << QDate(2024, 6, 16) << dollars("0.0001") << dollars("0.0002");
        // When the move-in is not after the start, prorated is a default Money and the whole
        // monthly rent is the amount.
        QTest::newRow("move-in on the start day: full rent")
            << dollars("930") << QDate(2024, 6, 15) << QDate(2024, 6, 15) << dollars("930") << Money();
        QTest::newRow("move-in before the start: full rent")
            << dollars("930") << QDate(2024, 6, 15) << QDate(2024, 6, 10) << dollars("930") << Money();
    }
    void proration()
    {
        QFETCH(Money, monthly);
        QFETCH(QDate, start);
        QFETCH(QDate, moveIn);
        QFETCH(Money, amount);
        QFETCH(Money, prorated);
        const FirstRent r = firstRent(monthly, start, moveIn);
        QCOMPARE(r.amount, amount);
        QCOMPARE(r.prorated, prorated);
        // The two parts always add back to the monthly rent, so rounding lands in the amount and
        // no cent is lost.
        QCOMPARE(r.amount + r.prorated, monthly);
    }

    void noProrationWithoutMoveIn()
    {
        // With no move-in date there is nothing to prorate, whatever the start.
        const FirstRent r = firstRent(dollars("1000"), QDate(2024, 2, 1), std::nullopt);
        QCOMPARE(r.amount, dollars("1000"));
        QVERIFY(r.prorated.isZero());
    }

    // A text that is no amount is never read as another amount: it stops the write.
    void boxAmounts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<Money>>("amount");
        // Dollar sign and thousands comma are both accepted.
        QTest::newRow("currency form") << "$1,500.00" << std::optional(dollars("1500"));
        QTest::newRow("plain") << "1200" << std::optional(dollars("1200"));
        QTest::newRow("cents") << "0.50" << std::optional(dollars("0.5"));
        // Amounts are brought to whole cents, a half cent going up.
        QTest::newRow("to whole cents") << "10.125" << std::optional(dollars("10.13"));
        // Parentheses mark a negative amount.
        QTest::newRow("negative") << "($5.00)" << std::optional(dollars("-5"));
        // An empty box reads as zero, not as a refusal.
        QTest::newRow("empty") << "" << std::optional(Money());
        QTest::newRow("number then words") << "12 dollars" << std::optional<Money>();
        QTest::newRow("words") << "twelve" << std::optional<Money>();
        // A comma is taken only as a thousands separator, so "12,50" is refused, not read as 12.50
        // or 1250.
        QTest::newRow("decimal comma") << "12,50" << std::optional<Money>();
        QTest::newRow("beyond the range") << "999999999999999" << std::optional<Money>();
    }
    void boxAmounts()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<Money>, amount);
        // An empty expected amount in a row means the text must throw data::DbError.
        if (amount)
            QCOMPARE(boxAmount(text), *amount);
        else
            QVERIFY_THROWS_EXCEPTION(data::DbError, boxAmount(text));
    }

    void periods()
    {
        QCOMPARE(periodName(1), QStringLiteral("January"));
        // The June name is expected with a trailing space; trimming it in periodName would fail
        // this row.
        QCOMPARE(periodName(6), QStringLiteral("June "));
        QCOMPARE(periodName(7), QStringLiteral("July"));
        QCOMPARE(periodName(12), QStringLiteral("December"));
        // Period numbers outside 1 to 12 give an empty string.
        QCOMPARE(periodName(0), QString());
        QCOMPARE(periodName(13), QString());
    }

    void dateRefusals_data()
    {
        QTest::addColumn<QString>("changes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("emptied");
        QTest::addColumn<QString>("endDate"); // "-" when none is computed
        // Each format refusal ends with this sentence; the other refusals do not.
        const QString fmt = QStringLiteral(" Use m/d/yyyy or mm/dd/yyyy only.");
        // Only the two missing purchase date rows expect this title; every other refusal expects
        // an empty title.
        const QString info = QStringLiteral("INFORMATION!");
        QTest::newRow("two-digit start year")
            << "Text2=6/15/24" << "Invalid lease date format." + fmt << "" << "Text2" << true << "-";
        QTest::newRow("four-digit start where two are asked")
            << "Check1=0;Text2=06/15/2024" << "Invalid lease date format." + fmt << "" << "Text2" << true << "-";
        QTest::newRow("start no date")
            << "Text2=6/31/2024" << "Invalid lease date format." + fmt << "" << "Text2" << true << "-";
        QTest::newRow("prorate empty")
            << "Check2=1" << "Invalid prorate date format." + fmt << "" << "Text11" << true << "-";
        // An empty prorate box and a badly formed one are refused with different wordings, and
        // both are pinned exactly.
        QTest::newRow("prorate two-digit year")
            << "Check2=1;Text11=6/20/24" << "Invalid lease prorate format." + fmt << "" << "Text11" << true << "-";
        QTest::newRow("prorate next month")
            << "Check2=1;Text11=7/2/2024" << "Invalid date entry. Prorate date must = lease date month and year."
            << "" << "Text11" << true << "-";
        QTest::newRow("prorate other year")
            << "Check2=1;Text11=6/20/2023" << "Invalid date entry. Prorate date must = lease date month and year."
            << "" << "Text11" << true << "-";
        // The same text as the start gives the equality refusal, but the same day written another
        // way passes it and is caught by the later date comparison instead.
        QTest::newRow("prorate same text")
            << "Check2=1;Text11=6/15/2024" << "Invalid date entry. Prorate date cannot equal lease start date."
            << "" << "Text11" << true << "-";
        QTest::newRow("prorate same day, other form")
            << "Check2=1;Text11=06/15/2024" << "Prorate date must be greater than lease start date." << ""
            << "Text11" << true << "-";
        QTest::newRow("prorate before the start")
            << "Check2=1;Text11=6/13/2024" << "Prorate date must be greater than lease start date." << ""
            << "Text11" << true << "-";
        // Combo2 at "1st" while the start is on the 15th; the refusal names the chosen day.
        QTest::newRow("start not on the rent day")
            << "Combo2=1st" << "You set the rent day to the 1st, therefore the lease start date must be on the 1st."
            << "" << "Text2" << true << "-";
        // The purchase rows expect an end date already worked out, so the purchase checks come
        // after the end date; refusals of the start or prorate date leave none.
        QTest::newRow("purchase start no date")
            << "Text22=13/45/2024" << "Invalid lease purchase start date format." + fmt << "" << "Text22" << true
            << "6/15/2025";
        QTest::newRow("purchase end no date")
            << "Text22=7/1/2024;Text23=7/10/24" << "Invalid lease purchase end date format." + fmt << "" << "Text23"
            << true << "6/15/2025";
        // A missing purchase date keeps the box empty and moves focus to it, without emptying
        // anything.
        QTest::newRow("purchase end only")
            << "Text23=7/1/2025" << "Missing lease purchase start date." << info << "Text22" << false << "6/15/2025";
        QTest::newRow("purchase start only")
            << "Text22=7/1/2024" << "Missing lease purchase end date." << info << "Text23" << false << "6/15/2025";
    }
    void dateRefusals()
    {
        QFETCH(QString, changes);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        QFETCH(bool, emptied);
        QFETCH(QString, endDate);
        const DatesOutcome out = checkLeaseDates(lease(changes));
        QVERIFY(out.refusal.has_value());
        QCOMPARE(out.refusal->text, text);
        QCOMPARE(out.refusal->title, title);
        QCOMPARE(out.refusal->focus, focus);
        QCOMPARE(out.refusal->emptyFocus, emptied);
        // Every refusal here beeps.
        QVERIFY(out.refusal->beep);
        QCOMPARE(out.endDate.value_or(QStringLiteral("-")), endDate);
    }

    void datesPass_data()
    {
        QTest::addColumn<QString>("changes");
        QTest::addColumn<QString>("endDate");
        QTest::newRow("1 year") << "" << "6/15/2025";
        // A typed end date is replaced by the one computed from the term.
        QTest::newRow("replaces a typed end date") << "Text1=1/1/2030" << "6/15/2025";
        QTest::newRow("month to month") << "Combo1=Month-to-Month" << "7/15/2024";
        QTest::newRow("December, month to month") << "Text2=12/15/2024;Combo1=Month-to-Month" << "1/15/2025";
        QTest::newRow("two-digit years allowed") << "Check1=0;Text2=6/15/24" << "6/15/2025";
        QTest::newRow("prorated") << "Check2=1;Text11=6/20/2024" << "6/15/2025";
        // While proration is unticked, the prorate box is never read.
        QTest::newRow("prorate box ignored while unticked") << "Check2=0;Text11=not a date" << "6/15/2025";
        QTest::newRow("both purchase dates") << "Text22=7/1/2024;Text23=7/1/2025" << "6/15/2025";
        // With no term the end box text is kept, but rewritten without leading zeros.
        QTest::newRow("no term keeps the end box, as a short date") << "Combo1=;Text1=07/04/2025" << "7/4/2025";
    }
    void datesPass()
    {
        QFETCH(QString, changes);
        QFETCH(QString, endDate);
        const DatesOutcome out = checkLeaseDates(lease(changes));
        // On failure the refusal text is printed, which names the check that stopped.
        QVERIFY2(!out.refusal, qPrintable(out.refusal ? out.refusal->text : QString()));
        QCOMPARE(out.endDate.value_or(QString()), endDate);
    }

    // The worked example: deposits and fees greater than zero are offered, in their order, with their questions.
    void offeredDepositsAndFees()
    {
        // Empty and $0.00 boxes are left out; only the security deposit and application fee are
        // above zero.
        const ScreenTexts s{{"Text6", "$1,500.00"}, {"Text38", ""}, {"Text39", "$0.00"}, {"Text4", "$35.00"},
                            {"Text33", ""}};
        const QVector<FeeCharge> offered = offeredCharges(s);
        QCOMPARE(offered.size(), 2);
        QCOMPARE(offered[0].chargeType, QStringLiteral("Security Deposit"));
        QCOMPARE(offered[0].amount, dollars("1500"));
        QCOMPARE(offered[0].question,
                 QStringLiteral("Do you want to add an accounts receivable entry for the tenant security deposit?"));
        QCOMPARE(offered[1].chargeType, QStringLiteral("Application Fee"));
        QCOMPARE(offered[1].amount, dollars("35"));
        QCOMPARE(offered[1].question,
                 QStringLiteral("Do you want to add an accounts receivable entry for tenant application fee?"));
    }

    void everyDepositAndFeeOffered()
    {
        // The order follows the boxes Text6, Text38, Text39, Text4, Text33, not the order of the
        // names.
        const ScreenTexts s{{"Text6", "1"}, {"Text38", "2"}, {"Text39", "3"}, {"Text4", "4"}, {"Text33", "0.50"}};
        const QVector<FeeCharge> offered = offeredCharges(s);
        QCOMPARE(offered.size(), 5);
        const QStringList types{"Security Deposit", "Pet Security Deposit", "Parking Security Deposit",
                                "Application Fee", "Guarantor Application Fee"};
        // The question endings are matched exactly as written, letter for letter.
        const QStringList ends{"for the tenant security deposit?", "for tenant pet security seposit?",
                               "for tenant parking security seposit?", "for tenant application fee?",
                               "for tenant guarantor application fee?"};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(offered[i].chargeType, types[i]);
            QCOMPARE(offered[i].question, "Do you want to add an accounts receivable entry " + ends[i]);
        }
        // Any amount above zero is offered, down to cents.
        QCOMPARE(offered[4].amount, dollars("0.50"));
    }

    // A negative amount is not offered; a text that is no amount is not read as 0 but stops the lease's write.
    void negativeNotOfferedAndWordsRefused()
    {
        // A negative amount, in parentheses or with a minus sign, is not offered, so nothing is
        // left.
        const ScreenTexts s{{"Text6", "($100.00)"}, {"Text39", "-1"}};
        QVERIFY(offeredCharges(s).isEmpty());
        const ScreenTexts words{{"Text6", "($100.00)"}, {"Text38", "none"}};
        // An unreadable box throws even when the other boxes would offer nothing.
        QVERIFY_THROWS_EXCEPTION(data::DbError, offeredCharges(words));
    }
};

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class is declared in
// this file.
QTEST_MAIN(TestLeaseRules)
#include "tst_leaserules.moc"
