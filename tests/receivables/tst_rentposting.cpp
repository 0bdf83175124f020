// Monthly rent posting: the due date, period and lease rules, one-tenant and all-tenant runs on the database, and
// the posting panel of the receivables screen.
#include "TestApp.h"
#include "receivables/AccountsReceivable.h"
#include "receivables/RentPosting.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>

using data::Money;
using platform::Answer;
using receivables::AccountsReceivable;
using testing::TestApp;

namespace {

// Wraps a whole-dollar Money in a QVariant so it can sit in the column map passed to insert;
// money(850) is the 850-dollar default rent.
QVariant money(qint64 dollars) { return QVariant::fromValue(Money::fromDollars(dollars)); }

} // namespace

// Each test runs against a new TestApp built for 15 June 2024. The helpers seed PropertyAssessment
// units and count AccountsReceivable rows, so the tests can check what a posting run stored.
class TestRentPosting : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> app;

    // Inserts one PropertyAssessment row for a tenant. The defaults are rent 850, park fee 25, pet
    // fee 15, late fee 40, grace "5", rent day "1st" and a lease from 1/1/2024 to 12/31/2024 that
    // is not marked expired. The report name is the text before the first comma plus " report", so
    // "Dunn, Di     5" gives "Dunn report".
    qint64 unit(const QString &tenant, const QString &address, const QVariantMap &more = {})
    {
        QVariantMap v = {{"Tenant", tenant},
                         {"Address", address},
                         {"TenantReportName", tenant.section(',', 0, 0) + " report"},
                         {"UnitRentAmount", money(850)},
                         {"MonthlyParkFee", money(25)},
                         {"PetFee", money(15)},
                         {"LateFeeAmount", money(40)},
                         {"GracePeriodDays", "5"},
                         {"RentPaymentDay", "1st"},
                         {"LeaseDate", "1/1/2024"},
                         {"LeaseEndDate", "12/31/2024"},
                         {"LeaseExpired", false}};
        // Keys in more replace the defaults. A null QVariant also replaces the default, which is
        // how the tests leave a fee, rent day or lease end date missing.
        for (auto it = more.begin(); it != more.end(); ++it)
            v.insert(it.key(), it.value());
        return app->insert("PropertyAssessment", v);
    }
    // Counts every row for the tenant whatever its ChargeType, so a Late Fee row counts too.
    qint64 rentRows(const QString &tenant)
    {
        return app->scalar("SELECT COUNT(*) FROM AccountsReceivable WHERE Tenant = ?", {tenant}).toLongLong();
    }
    // Counts rows across all tenants; the failure and panel tests use it to prove nothing was
    // stored.
    qint64 allRows() { return app->scalar("SELECT COUNT(*) FROM AccountsReceivable").toLongLong(); }

private slots:
    // The posting calls below pass the same 15 June 2024 explicitly, so due dates fall on June
    // 2024 unless a test passes another date.
    void init() { app = std::make_unique<TestApp>(QDate(2024, 6, 15)); }
    void cleanup()
    {
        // Screens are closed while the TestApp they were opened against still exists, and before
        // it is destroyed.
        shell::closeAllScreens();
        app.reset();
    }

    // The due date is the rent day in the month of today, even when that day is earlier, as in
    // "1st" on 20 March giving 1 March. A day past the month's end clamps to its last day: "31st"
    // in April gives 30 April, "30th" in February 2024 gives 29 February, and "29th" in February
    // 2025 gives 28 February. An invalid expected date means no due date at all.
    void dueDates_data()
    {
        QTest::addColumn<QString>("rentDay");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("due"); // invalid: none
        QTest::newRow("1st, before the posting day") << "1st" << QDate(2025, 3, 20) << QDate(2025, 3, 1);
        QTest::newRow("22nd") << "22nd" << QDate(2025, 3, 20) << QDate(2025, 3, 22);
        QTest::newRow("31st in April") << "31st" << QDate(2024, 4, 2) << QDate(2024, 4, 30);
        QTest::newRow("30th in February of a leap year") << "30th" << QDate(2024, 2, 1) << QDate(2024, 2, 29);
        QTest::newRow("29th in February of a leap year") << "29th" << QDate(2024, 2, 1) << QDate(2024, 2, 29);
        QTest::newRow("29th in February of another year") << "29th" << QDate(2025, 2, 10) << QDate(2025, 2, 28);
        QTest::newRow("31st in December") << "31st" << QDate(2023, 12, 5) << QDate(2023, 12, 31);
        QTest::newRow("no rent day") << "" << QDate(2024, 6, 1) << QDate();
        QTest::newRow("no number") << "first" << QDate(2024, 6, 1) << QDate();
        QTest::newRow("beyond any month") << "32nd" << QDate(2024, 6, 1) << QDate();
    }
    // The rent day text is parsed first, and the result feeds rentDueDate. value_or(QDate()) turns
    // an empty optional into an invalid date, so one column checks both dated and undated rows.
    void dueDates()
    {
        QFETCH(QString, rentDay);
        QFETCH(QDate, today);
        QFETCH(QDate, due);
        const auto d = receivables::rentDueDate(receivables::rentDayOf(rentDay), today);
        QCOMPARE(d.value_or(QDate()), due);
    }

    // June is expected with a trailing space, the same text later checked in the stored Period
    // column.
    void periodsAndLeases()
    {
        const QStringList months = {"January", "February", "March",     "April",   "May",      "June ",
                                    "July",    "August",   "September", "October", "November", "December"};
        for (int m = 1; m <= 12; ++m)
            QCOMPARE(receivables::periodName(m), months[m - 1]);
        // Lease end dates are M/D/YYYY text. A lease runs when it ends on or after today, so 6/15
        // and 6/16 give true and 6/14 gives false. Empty or unparsable text gives no answer
        // instead of false.
        const QDate today(2024, 6, 15);
        QCOMPARE(receivables::leaseRuns("6/15/2024", today), std::optional<bool>(true));
        QCOMPARE(receivables::leaseRuns("6/16/2024", today), std::optional<bool>(true));
        QCOMPARE(receivables::leaseRuns("6/14/2024", today), std::optional<bool>(false));
        QVERIFY(!receivables::leaseRuns("", today));
        QVERIFY(!receivables::leaseRuns("someday", today));
    }

    // The tenant name holds an apostrophe and padding spaces, and the stored Tenant must match it
    // exactly. The pet fee is null here, so the amount is 850 + 25 + 0 = 875.
    void oneTenantStoresTheRentEntry()
    {
        const QString tenant = "O'Brien, Pat     12";
        unit(tenant, "12-B Elm St", {{"PetFee", QVariant()}});
        const auto result = receivables::postRentForTenant(tenant, QDate(2024, 6, 15));
        QCOMPARE(result.outcome, receivables::OneTenantPosting::Posted);
        data::Recordset r(app->db());
        r.open("SELECT * FROM AccountsReceivable");
        QCOMPARE(r.recordCount(), 1);
        QCOMPARE(r.integer("AccountNumber"), 12);
        QCOMPARE(r.text("Tenant"), tenant);
        QCOMPARE(r.text("Unit"), QString("12-B Elm St"));
        QCOMPARE(r.text("LeaseDate"), QString("1/1/2024"));
        QCOMPARE(r.money("Amount"), Money::fromDollars(875)); // a missing pet rent counts as 0
        QCOMPARE(r.text("ChargeType"), QString("Monthly Rent"));
        QCOMPARE(r.text("ChargeDescription"), QString("Monthly Rent"));
        QCOMPARE(r.date("EntryDate"), QDate(2024, 6, 15));
        QCOMPARE(r.money("LateFeeAmount"), Money::fromDollars(40));
        QCOMPARE(r.text("GracePeriod"), QString("5"));
        QCOMPARE(r.text("TenantReportName"), QString("O'Brien report"));
        QCOMPARE(r.text("PaymentMethod"), QString("Non Payment"));
        QCOMPARE(r.text("PayNo"), QString("Non Payment"));
        QCOMPARE(r.text("TerminationDate"), QString("Open"));
        QCOMPARE(r.integer("RentPaymentDay"), 1);
        QCOMPARE(r.date("DueDate"), QDate(2024, 6, 1));
        QCOMPARE(r.text("DueDateYear"), QString("2024"));
        QCOMPARE(r.text("Period"), QString("June "));
        QVERIFY(r.isNull("PayeeCategory"));
        // Posted already (a row of any charge type with that due date): nothing more.
        const auto again = receivables::postRentForTenant(tenant, QDate(2024, 6, 15));
        QCOMPARE(again.outcome, receivables::OneTenantPosting::AlreadyPosted);
        QCOMPARE(again.reportName, QString("O'Brien report"));
        QCOMPARE(allRows(), 1);
    }

    // A lease ending on the posting day still posts, matching leaseRuns being inclusive. A missing
    // rent day or lease end date, or a tenant with no unit, counts as Unusable rather than
    // LeaseEnded.
    void oneTenantUnusableOrEnded_data()
    {
        QTest::addColumn<QVariantMap>("unitValues");
        QTest::addColumn<bool>("onUnit");
        QTest::addColumn<int>("outcome");
        QTest::newRow("lease ended yesterday") << QVariantMap{{"LeaseEndDate", "6/14/2024"}} << true
                                               << int(receivables::OneTenantPosting::LeaseEnded);
        QTest::newRow("lease ends today") << QVariantMap{{"LeaseEndDate", "6/15/2024"}} << true
                                          << int(receivables::OneTenantPosting::Posted);
        QTest::newRow("no rent day") << QVariantMap{{"RentPaymentDay", ""}} << true
                                     << int(receivables::OneTenantPosting::Unusable);
        QTest::newRow("no lease end date") << QVariantMap{{"LeaseEndDate", QVariant()}} << true
                                           << int(receivables::OneTenantPosting::Unusable);
        QTest::newRow("no longer on a unit") << QVariantMap{} << false << int(receivables::OneTenantPosting::Unusable);
    }
    // When onUnit is false the unit goes to "Open", so the tenant has no unit at all. A row is
    // stored only for Posted, and a reason text is given only for Unusable.
    void oneTenantUnusableOrEnded()
    {
        QFETCH(QVariantMap, unitValues);
        QFETCH(bool, onUnit);
        QFETCH(int, outcome);
        const QString tenant = "Adams, Ann     2";
        unit(onUnit ? tenant : "Open", "3 Oak Ave", unitValues);
        const auto result = receivables::postRentForTenant(tenant, QDate(2024, 6, 15));
        QCOMPARE(int(result.outcome), outcome);
        QCOMPARE(allRows(), outcome == receivables::OneTenantPosting::Posted ? 1 : 0);
        QCOMPARE(result.reason.isEmpty(), outcome != receivables::OneTenantPosting::Unusable);
    }

    // Units are inserted in the order the run is expected to visit them. Adams and Baker are
    // posted, Open is not counted, Cole is skipped silently, Dunn is listed by report name, and
    // Eve stops the run, so Ford is never reached.
    void allTenantsStopAtAPostedTenant()
    {
        unit("Adams, Ann     2", "1 A St");
        unit("Open", "2 B St");
        // Only the lease test counts, not the expired mark.
        unit("Baker, Bo     3", "3 C St", {{"LeaseExpired", true}, {"MonthlyParkFee", QVariant()}});
        unit("Cole, Cy     4", "4 D St", {{"LeaseEndDate", "5/31/2024"}}); // ended: passed over silently
        unit("Dunn, Di     5", "5 E St", {{"RentPaymentDay", ""}});         // cannot be posted: named
        unit("Eve, Em     6", "6 F St");
        unit("Ford, Fa     7", "7 G St");
        // This Late Fee row carries the June 1 due date, so Eve counts as already posted even
        // though no rent row exists for her.
        app->insert("AccountsReceivable", {{"Tenant", "Eve, Em     6"}, {"ChargeType", "Late Fee"},
                                           {"DueDate", QDate(2024, 6, 1)}});
        const auto result = receivables::postRentForAllTenants(QDate(2024, 6, 15));
        QVERIFY(result.stoppedAtPostedTenant);
        // Only Adams and Baker are counted, so a skipped, listed or stopping tenant adds nothing
        // to posted.
        QCOMPARE(result.posted, 2);
        QCOMPARE(result.passedOver, QStringList({"Dunn report"}));
        QCOMPARE(rentRows("Adams, Ann     2"), 1);
        QCOMPARE(rentRows("Baker, Bo     3"), 1);
        QCOMPARE(rentRows("Cole, Cy     4"), 0);
        QCOMPARE(rentRows("Ford, Fa     7"), 0);
        // The amount is the rent with the parking and pet fees; a missing fee counts as 0.
        const auto amountOf = [this](const QString &tenant) {
            data::Recordset r(app->db());
            r.open("SELECT Amount FROM AccountsReceivable WHERE Tenant = ?", {tenant});
            return r.money("Amount");
        };
        // Adams has all fees: 850 + 25 + 15 = 890. Baker has no park fee: 850 + 0 + 15 = 865.
        QCOMPARE(amountOf("Adams, Ann     2"), Money::fromDollars(890));
        QCOMPARE(amountOf("Baker, Bo     3"), Money::fromDollars(865));
        // A second run stops at the first unit.
        const auto second = receivables::postRentForAllTenants(QDate(2024, 6, 15));
        QVERIFY(second.stoppedAtPostedTenant);
        QCOMPARE(second.posted, 0);
    }

    // Adams's insert comes before Baker's, yet no row survives the error. The stored rows of one
    // run are therefore undone together, and transactionDepth shows the transaction was closed.
    void allTenantsFailureKeepsNothing()
    {
        unit("Adams, Ann     2", "1 A St");
        unit("Baker, Bo     3", "3 C St");
        // The trigger aborts only Baker's insert, so the run fails partway through; the message
        // text is just the raised error.
        app->exec("CREATE TRIGGER refuse BEFORE INSERT ON AccountsReceivable WHEN NEW.Tenant LIKE 'Baker%' BEGIN "
                  "SELECT RAISE(ABORT, 'disk full'); END");
        QVERIFY_THROWS_EXCEPTION(data::DbError, receivables::postRentForAllTenants(QDate(2024, 6, 15)));
        QCOMPARE(allRows(), 0);
        QCOMPARE(app->db().transactionDepth(), 0);
    }

    // ---- The panel ----

    void panelShowsAndHides_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        // These controls are hidden whichever opener is used. Image10 opens the all-tenants form
        // with the Image12 post button, while Image11 opens the one-tenant form with the Combo8
        // tenant list and Label10. Image13, the cancel button, shows in both.
        const QStringList hiddenBoth = {"Combo6", "Label6", "Frame4", "DataGrid1", "Adodc1", "Label14", "Label15",
                                        "Label23", "Combo10", "Label24", "Image1", "Image2", "Image3", "Image7",
                                        "Image10", "Image11", "Frame5"};
        QTest::newRow("all tenants") << "Image10" << QStringList({"Frame3", "Image12", "Image13"})
                                     << hiddenBoth + QStringList({"Combo8", "Label10"});
        QTest::newRow("one tenant") << "Image11" << QStringList({"Frame3", "Combo8", "Label10", "Image13"})
                                    << hiddenBoth + QStringList({"Image12"});
    }
    void panelShowsAndHides()
    {
        QFETCH(QString, opener);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        unit("Adams, Ann     2", "1 A St");
        unit("Baker, Bo     3", "3 C St", {{"LeaseExpired", true}});
        auto *s = shell::openScreen<AccountsReceivable>("AccountsReceivable");
        QTest::mouseClick(s->control<QToolButton>(opener), Qt::LeftButton);
        for (const QString &name : shown)
            QVERIFY2(s->control(name)->isVisible(), qPrintable(name));
        for (const QString &name : hidden)
            QVERIFY2(!s->control(name)->isVisible(), qPrintable(name));
        if (opener == "Image11") {
            // Baker's lease is marked expired, so only Adams is offered. The tenant list honours
            // LeaseExpired, although the all-tenants run does not.
            QCOMPARE(s->Combo8->count(), 1); // the expired lease is not listed
            QCOMPARE(s->Combo2->count(), 1);
            QCOMPARE(s->Frame3->title(), QString("Post Rent For One Tenant"));
        }
        // Cancelling restores the grid and its controls but leaves Label15 hidden, and nothing is
        // stored.
        QTest::mouseClick(s->Image13, Qt::LeftButton); // Cancel
        QVERIFY(s->Frame3->isHidden());
        for (const char *name : {"DataGrid1", "Frame4", "Adodc1", "Label14", "Combo6", "Combo10", "Image1", "Image10"})
            QVERIFY2(s->control(name)->isVisible(), name);
        QVERIFY(!s->Label15->isVisible());
        QCOMPARE(allRows(), 0);
    }

    void postingFromThePanel()
    {
        unit("Adams, Ann     2", "1 A St");
        unit("Baker, Bo     3", "3 C St");
        auto *s = shell::openScreen<AccountsReceivable>("AccountsReceivable");
        QVERIFY(QTest::qWaitForWindowExposed(s));
        // One tenant, answered No: the panel stays.
        QTest::mouseClick(s->Image11, Qt::LeftButton);
        // The platform stub records each message and answers the next confirmation with the queued
        // answer.
        app->platform.clear();
        app->platform.answer(Answer::No);
        s->Combo8->setFocus();
        // Choosing a tenant in Combo8 is what starts the posting; there is no separate post button
        // in this form.
        QTest::keyClick(s->Combo8, Qt::Key_Down);
        QCOMPARE(app->platform.lastText(), QString("Are you sure you want to post rent for one tenant?"));
        QCOMPARE(app->platform.messages.last().title, QString("CONFIRMATION!"));
        QVERIFY(s->Frame3->isVisible());
        QCOMPARE(allRows(), 0);
        // Yes: stored, panel closed, screen reloaded with the entry.
        QTest::keyClick(s->Combo8, Qt::Key_Down);
        QCOMPARE(rentRows("Baker, Bo     3"), 1);
        QVERIFY(s->Frame3->isHidden());
        QVERIFY(s->Frame4->isHidden());
        QCOMPARE(s->Adodc1->recordCount(), 1);
        QVERIFY(s->Label15->isVisible());
        // The same tenant again: refused with the report name, nothing stored, no reload.
        QTest::mouseClick(s->Image11, Qt::LeftButton);
        app->platform.clear();
        // Resetting to the first entry lets the next Down key choose Baker again.
        s->Combo8->setCurrentIndex(0);
        QTest::keyClick(s->Combo8, Qt::Key_Down);
        // The refusal comes without asking for confirmation, under the program title instead of
        // CONFIRMATION!, and names the stored report name.
        QCOMPARE(app->platform.lastText(), QString("Rent is posted for Baker report."));
        QCOMPARE(app->platform.messages.last().title, QString("Domira Property Management"));
        QCOMPARE(rentRows("Baker, Bo     3"), 1);
        QVERIFY(s->Frame3->isHidden());
        // All tenants: No leaves the bar at 75.
        QTest::mouseClick(s->Image10, Qt::LeftButton);
        app->platform.clear();
        app->platform.answer(Answer::No);
        QTest::mouseClick(s->Image12, Qt::LeftButton);
        QVERIFY(s->ProgressBar1->isVisible() && s->Label12->isVisible());
        // The bar reaches 75 before the confirmation is asked, and a No leaves it there.
        QCOMPARE(s->ProgressBar1->value(), 75);
        // Yes: Adams is posted, then Baker stops the run; the grid is not reloaded.
        app->platform.clear();
        QTest::mouseClick(s->Image12, Qt::LeftButton);
        QCOMPARE(app->platform.lastText(),
                 QString("Domira cannot post rent for all tenants, because some tenants have already been "
                         "individually posted for the current month."));
        // The stop does not undo Adams's row, unlike the database error in
        // allTenantsFailureKeepsNothing. The grid still shows one record because it is not
        // reloaded after a stop.
        QCOMPARE(rentRows("Adams, Ann     2"), 1);
        QCOMPARE(s->Adodc1->recordCount(), 1);
        QVERIFY(s->Frame3->isHidden());
        // The frame is hidden, but the bar stays marked visible inside it for the next time the
        // panel opens.
        QVERIFY(s->ProgressBar1->isVisibleTo(s->Frame3));
    }

    void completedRunReloads()
    {
        unit("Adams, Ann     2", "1 A St");
        // A rent day of "0" is unusable like an empty one, so Dunn goes to the passed-over list.
        unit("Dunn, Di     5", "5 E St", {{"RentPaymentDay", "0"}});
        auto *s = shell::openScreen<AccountsReceivable>("AccountsReceivable");
        QTest::mouseClick(s->Image10, Qt::LeftButton);
        // Hidden when the screen opens; the posting shows both.
        QVERIFY(!s->ProgressBar1->isVisibleTo(s->Frame3) && !s->Label12->isVisibleTo(s->Frame3));
        app->platform.clear();
        QTest::mouseClick(s->Image12, Qt::LeftButton);
        // The run shows two messages, and the last one names the passed-over tenants after a
        // newline.
        QCOMPARE(app->platform.messages.size(), 2);
        QCOMPARE(app->platform.lastText(),
                 QString("Rent was not posted for these tenants, whose units have no rent payment day or no usable "
                         "lease end date:\nDunn report"));
        QCOMPARE(s->Adodc1->recordCount(), 1);
        // A completed run fills the bar to 100 and then hides it. The grid is reloaded with
        // Adams's entry and shown again.
        QCOMPARE(s->ProgressBar1->value(), 100);
        QVERIFY(!s->ProgressBar1->isVisibleTo(s->Frame3));
        QCOMPARE(s->Label12->text(), QString("Posting Rent for All Tenants"));
        QVERIFY(s->Frame4->isHidden());
        QVERIFY(s->DataGrid1->isVisible());
        // The label stays shown from now on, in both forms of the panel; the bar does not.
        QTest::mouseClick(s->Image11, Qt::LeftButton);
        QVERIFY(s->Label12->isVisible() && !s->ProgressBar1->isVisible());
    }
};

QTEST_MAIN(TestRentPosting)
#include "tst_rentposting.moc"
