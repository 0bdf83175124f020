// The by-entity reports through a pick in the panel's list: their check tables, each branch's rows, order, title and
// sum, the panel each leaves, the mail offer; the unit cash flow's work rows and totals; the outstanding balances.
#include "ComboPick.h"
#include "ReportHtml.h"
#include "TestApp.h"
#include "platform/Controls.h"
#include "platform/ReportPreview.h"
#include "data/Recordset.h"
#include "reports/CashFlow.h"
#include "reports/ReportScreen.h"
#include "shell/Screens.h"
#include "shell/Session.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using data::Money;
using platform::ReportPreview;
using reports::ReportScreen;
using testing::TestApp;

namespace {

QVariant dollars(qint64 d) { return Money::fromDollars(d); }
// The Pat entry is the tenant of two units in units(): 4 Elm Ct and the Baker's Row address. The
// Ann entry holds one unit. The Former entry appears only in LeaseTerminations, so picking it
// exercises a tenant with no PropertyAssessment row. Each string is the Combo1 entry exactly as
// listed, trailing spaces and number included.
const QString Pat = QStringLiteral("O'Brien, Pat     3");
const QString Ann = QStringLiteral("Lee, Ann     5");
const QString Former = QStringLiteral("Old, Former     1");

} // namespace

// Each test gets a fresh TestApp from init, with the report screen open and the units of units()
// stored. The tests drive the screen through its controls: a label click opens a report's panel,
// and the pick from Combo1 makes the report. Results are then read from the exported file, the
// preview window and the platform's recorded messages.
class TestEntityReports : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> app;
    // The screen opened in init. It is closed with the other top-level windows in cleanup, and the
    // next init opens a new one.
    ReportScreen *s = nullptr;

    // Looks the control up by object name through s->control and clicks it with the left button.
    // The Label… names are the captions that open each report's panel.
    void click(const QString &label) { QTest::mouseClick(s->control(label), Qt::LeftButton); }
    // Chooses an entry of Combo1 with the mouse, from the opened list.
    void pick(const QString &entry) { QVERIFY2(testing::pickWithMouse(s->Combo1, entry), qPrintable(entry)); }
    // The period boxes are set after the click that opens the panel and before the pick. The pick
    // is what starts the report here, so the checks see these values. Empty begin and end leave a
    // year-only run.
    void run(const QString &label, const QString &entity, const QString &year, const QString &begin = {},
             const QString &end = {})
    {
        click(label);
        s->Text2->setText(year);
        s->Text3->setText(begin);
        s->Text4->setText(end);
        pick(entity);
    }
    // The file a report exports when it runs: the TestApp folder's Reports subfolder, named by
    // template. The success paths expect exactly one file there, and the failure paths expect
    // none.
    QString exported(const QString &templ) const { return app->folder() + "Reports/" + templ + ".htm"; }
    // Returns an empty ReportHtml when no preview window of that template is open, so a report
    // that never appeared shows up as failed comparisons.
    testing::ReportHtml shown(const QString &templ) const
    {
        ReportPreview *w = ReportPreview::window(templ);
        return w ? testing::readReportHtml(w->shownHtml()) : testing::ReportHtml{};
    }

    // Pat has two units. The Baker's Row address carries markup and an apostrophe, and the
    // statement row of branches expects them back as plain text in an export that still parses as
    // well-formed.
    void units()
    {
        app->insert("PropertyAssessment", {{"Tenant", Pat}, {"Address", "4 Elm Ct"}, {"TenantReportName", "Pat O'Brien"},
                                           {"TenantNotes", "Two dogs"}});
        app->insert("PropertyAssessment", {{"Tenant", Ann}, {"Address", "4 Elm Ct Apt 2"},
                                           {"TenantReportName", "Ann Lee"}, {"TenantNotes", ""}});
        app->insert("PropertyAssessment", {{"Tenant", Pat}, {"Address", "9 <b>Baker's</b> Row"},
                                           {"TenantReportName", "Pat O'Brien"}, {"TenantNotes", "Pays late"}});
        // The Former tenant is stored only as a terminated lease, with no unit row.
        app->insert("LeaseTerminations", {{"Tenant", Former}});
    }

    // Each payable differs from E1 in one field, so each by-entity filter shows what it drops. E3
    // is unpaid, E4 and E8 are not charged against a unit, and E6 is in 2023. E2 and E8 are
    // company expenses without a unit, E5 belongs to another unit and E7 is in the Tenant
    // category. For example, unit 4 Elm Ct in 2024 keeps E7 and E1, giving $5 + $400 = $405.
    void payables()
    {
        // The arguments are given positionally in the column order of the insert below, and the
        // amount is in whole dollars.
        const auto pay = [&](const char *name, const char *unit, const char *year, const QDate &date, const char *paid,
                             const char *charge, const char *category, const char *type, const char *payee, qint64 d) {
            app->insert("AccountsPayable", {{"ReportName", name}, {"Unit", unit}, {"PaymentYear", year},
                                            {"PaymentDate", date}, {"Paid", paid}, {"ChargeAgainstUnit", charge},
                                            {"PayeeCategory", category}, {"ExpenseType", type}, {"Payee", payee},
                                            {"Amount", dollars(d)}});
        };
        // E1 is the one fully qualifying unit expense for 4 Elm Ct. It is also the expense row the
        // cash-flow test finds by its $400 amount.
        pay("E1", "4 Elm Ct", "2024", {2024, 3, 1}, "Yes", "Yes", "Vendor", "Plumbing", "Bob's Garage     7", 400);
        pay("E2", "", "2024", {2024, 1, 10}, "Yes", "Yes", "Company Expense", "Office", "Staples     0", 10);
        pay("E3", "4 Elm Ct", "2024", {2024, 2, 1}, "No", "Yes", "Vendor", "Plumbing", "Bob's Garage     7", 1000);
        // E4 is excluded from the unit expense report but still listed by the vendor report. This
        // is why the vendor sum is $5 + $1,000 + $2,000 + $400 = $3,405.
        pay("E4", "4 Elm Ct", "2024", {2024, 2, 2}, "Yes", "No", "Vendor", "Plumbing", "Bob's Garage     7", 2000);
        pay("E5", "4 Elm Ct Apt 2", "2024", {2024, 2, 3}, "Yes", "Yes", "Vendor", "Office", "Acme     8", 30);
        pay("E6", "4 Elm Ct", "2023", {2023, 2, 3}, "Yes", "Yes", "Vendor", "Plumbing", "Bob's Garage     7", 3000);
        pay("E7", "4 Elm Ct", "2024", {2024, 1, 31}, "Yes", "Yes", "Tenant", "Repair", "Bob's Garage     7", 5);
        // E8 is not charged against a unit, yet the company-expense rows still list it with E2:
        // $10 + $20 = $30.
        pay("E8", "", "2024", {2024, 4, 1}, "Yes", "No", "Company Expense", "Office", "Staples     0", 20);
    }

    // Every row carries the report name "Pat O'Brien", including Ann's, and the cash flow copies
    // it into TenantPayee. In the cash flow, income counts what was paid: I1 gives 250, I2 gives
    // 100 and I5 gives 80, for $430. I3 adds nothing because none of it is paid, and I4 falls in
    // 2023.
    void receivablesFixture()
    {
        const auto due = [&](const char *what, const QString &tenant, const char *unit, const char *year,
                             const QDate &date, qint64 amount, qint64 paid) {
            app->insert("AccountsReceivable", {{"ChargeDescription", what}, {"Tenant", tenant}, {"Unit", unit},
                                               {"DueDateYear", year}, {"DueDate", date}, {"ChargeType", "Other"},
                                               {"TenantReportName", "Pat O'Brien"}, {"Amount", dollars(amount)},
                                               {"Paid", dollars(paid)}});
        };
        // I1 is half paid. Its $250 is the income row the cash-flow test finds, dated by this due
        // date.
        due("I1", Pat, "4 Elm Ct", "2024", {2024, 12, 1}, 500, 250);
        due("I2", Ann, "4 Elm Ct Apt 2", "2024", {2024, 2, 1}, 100, 100);
        due("I3", Pat, "4 Elm Ct", "2024", {2024, 3, 1}, 100, 0);
        due("I4", Pat, "9 <b>Baker's</b> Row", "2023", {2023, 3, 1}, 70, 70);
        due("I5", Pat, "9 <b>Baker's</b> Row", "2024", {2024, 4, 1}, 80, 80);
    }

private slots:
    // A new TestApp for each test keeps every test's tables and Reports folder apart. The session
    // value "1" is set before the screen opens, and cleanup sets it back to "_".
    void init()
    {
        app = std::make_unique<TestApp>();
        shell::session().label3 = QStringLiteral("1");
        s = shell::openScreen<ReportScreen>(QStringLiteral("ReportScreen"));
        s->show();
        units();
    }
    void cleanup()
    {
        // REPORT_SHOTS=<folder/>: every window left open is saved as a picture, to look at.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qEnvironmentVariableIsSet("REPORT_SHOTS") && w->isVisible() && !w->objectName().isEmpty())
                w->grab().save(qEnvironmentVariable("REPORT_SHOTS") + w->objectName() + "-" +
                               QString(QTest::currentTestFunction()) + "-" + QTest::currentDataTag() + ".png");
        // All top-level windows are closed, including preview windows. A later
        // ReportPreview::window lookup therefore cannot find one left by an earlier test.
        for (QWidget *w : QApplication::topLevelWidgets())
            w->close();
        // Runs the pending deferred deletions now, while the TestApp they may depend on still
        // exists. It is reset on the next line.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        shell::session().label3 = QStringLiteral("_");
        app.reset();
    }

    // Each row opens a panel with one set of period values. It then checks the message, its title
    // and the text each box is left with. Presence checks are titled "INFORMATION!", and
    // date-format checks carry the application title.
    void checks_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message"); // "" when the report runs
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("after"); // year, begin, end, Combo1
        const QString info = "INFORMATION!";
        const QString app = platform::AppTitle;
        // A year together with a begin date is refused. The period boxes are emptied, while the
        // picked unit stays in Combo1.
        QTest::newRow("#00") << "Label40" << "2024" << "1/1/2024" << "" << "#00 You cannot search by year and search "
                             "from begin date to end date at the same time." << info
                             << QStringList{"", "", "", "4 Elm Ct"};
        QTest::newRow("#01") << "Label40" << "" << "" << "" << "#01 You forgot to enter a begin and end date, or a "
                             "year to search by." << info << QStringList{"", "", "", ""};
        QTest::newRow("#02") << "Label40" << "" << "1/1/2024" << "" << "#02 You forgot to enter an end date to search "
                             "by." << info << QStringList{"", "1/1/2024", "", ""};
        QTest::newRow("#03") << "Label40" << "" << "" << "1/1/2024" << "#03 You forgot to enter a begin date to "
                             "search by." << info << QStringList{"", "", "1/1/2024", ""};
        QTest::newRow("#04 two") << "Label40" << "24" << "" << "" << "#04 You can only enter a 4 digit search year."
                                 << info << QStringList{"", "", "", "4 Elm Ct"};
        // A bad begin date empties only the begin box. The end date and the pick stay, so the user
        // corrects just that box.
        QTest::newRow("#05") << "Label40" << "" << "soon" << "1/1/2024" << "#05 Invalid date format. Use m/d/yyyy "
                             "or mm/dd/yyyy only." << app << QStringList{"", "", "1/1/2024", "4 Elm Ct"};
        QTest::newRow("#09") << "Label40" << "" << "1/1/2024" << "31/31/2024" << "#09 Invalid date format. Use "
                             "m/d/yyyy or mm/dd/yyyy only." << app << QStringList{"", "1/1/2024", "", "4 Elm Ct"};
        // The notes and balance reports skip the presence checks, but a date left in a hidden box is checked.
        QTest::newRow("notes no period") << "Label29" << "" << "" << "" << "" << "" << QStringList{"", "", "", ""};
        // A two-digit year left in the hidden begin box is still refused, as #07. Combo1 keeps the
        // tenant.
        QTest::newRow("notes hidden date") << "Label29" << "" << "01/01/24" << "" << "#07 Invalid date format. Use "
                                           "m/d/yyyy or mm/dd/yyyy only." << app << QStringList{"", "", "", Pat};
        // The balance report skips even the four-digit year check: "20" runs the report with no
        // message.
        QTest::newRow("balance year and dates") << "Label13" << "20" << "" << "" << "" << "" << QStringList{"", "", "", ""};
    }
    void checks()
    {
        QFETCH(QString, label);
        QFETCH(QString, year);
        QFETCH(QString, begin);
        QFETCH(QString, end);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QStringList, after);
        // The unit reports pick a unit, and the other reports pick the tenant Pat.
        const QString entity = label == "Label40" ? QStringLiteral("4 Elm Ct") : Pat;
        run(label, entity, year, begin, end);
        if (message.isEmpty()) {
            QVERIFY(app->platform.messages.isEmpty());
            // A run that passes the checks exports exactly one file into Reports.
            QVERIFY(QDir(app->folder() + "Reports").entryList(QDir::Files).size() == 1);
        } else {
            QCOMPARE(app->platform.messages.size(), 1);
            QCOMPARE(app->platform.lastText(), message);
            QCOMPARE(app->platform.messages.first().title, title);
            QVERIFY(app->platform.messages.first().beepBefore);
            QVERIFY(QDir(app->folder() + "Reports").entryList(QDir::Files).isEmpty());
            // Frame2 is the panel. It stays visible after a refused run, so the user can correct
            // the values and pick again.
            QVERIFY(!s->Frame2->isHidden());
        }
        QCOMPARE(QStringList({s->Text2->text(), s->Text3->text(), s->Text4->text(), s->Combo1->currentText()}),
                 after);
    }

    // The box column names the detail control read from the export for templates whose rows are
    // not read from the preview's row set. The titles are compared verbatim, including the double
    // space of the unit expense ones. The expected dates take today as 6/15/2024.
    void branches_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("entity");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("templ");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("sum");
        QTest::newRow("unit expense year") << "Label40" << "4 Elm Ct" << "2024" << "" << "" << "UnitExpense"
                                           << "Text5" << QStringList{"E7", "E1"} << "Unit Expense by Unit for  2024"
                                           << "$405.00";
        // Only E7, dated 1/31, falls in January for 4 Elm Ct. E2 is also in January but has no
        // unit.
        QTest::newRow("unit expense range") << "Label40" << "4 Elm Ct" << "" << "1/1/2024" << "1/31/2024"
                                            << "UnitExpense" << "Text5" << QStringList{"E7"}
                                            << "Unit Expense by Unit from 1/1/2024 - 1/31/2024" << "$5.00";
        QTest::newRow("vendor year") << "Label7" << "Bob's Garage     7" << "2024" << "" << "" << "AccountPayable"
                                     << "Text4" << QStringList{"E7", "E3", "E4", "E1"}
                                     << "Vendor Payment By Vendor for 2024" << "$3,405.00";
        QTest::newRow("company year") << "Label31" << "Office" << "2024" << "" << "" << "UnitExpense" << "Text5"
                                      << QStringList{"E2", "E8"}
                                      << "Company Expense Report by Company Expense Type for 2024" << "$30.00";
        QTest::newRow("company range") << "Label31" << "Office" << "" << "4/1/2024" << "4/1/2024" << "UnitExpense"
                                       << "Text5" << QStringList{"E8"}
                                       << "Company Expense Report by Company Expense Type from 4/1/2024 - 4/1/2024"
                                       << "$20.00";
        QTest::newRow("tenant notes") << "Label29" << Pat << "" << "" << "" << "TenantNotes" << "Text2"
                                      << QStringList{"Two dogs", "Pays late"} << "Tenant Notes by Tenant as of 6/15/2024"
                                      << "";
        // The statement lists Pat's 2024 receivables from both units. Its $330.00 is the paid sum:
        // $250 + $0 + $80.
        QTest::newRow("statement") << "Label36" << Pat << "2024" << "" << "" << "TenantStatement" << "Text2"
                                   << QStringList{"4 Elm Ct", "4 Elm Ct", "9 <b>Baker's</b> Row"}
                                   << "Tenant Statement for 2024" << "$330.00";
    }
    void branches()
    {
        QFETCH(QString, label);
        QFETCH(QString, entity);
        QFETCH(QString, year);
        QFETCH(QString, begin);
        QFETCH(QString, end);
        QFETCH(QString, templ);
        QFETCH(QString, box);
        QFETCH(QStringList, rows);
        QFETCH(QString, title);
        QFETCH(QString, sum);
        payables();
        receivablesFixture();
        app->insert("Generic", {{"CompanyExpenseCategories", "Office"}});
        // The second vendor's name begins with the first's. The vendor row still expects only the
        // four Bob's Garage payables.
        app->insert("Vendors", {{"TrackingID", 7}, {"Vendor", "Bob's Garage"}});
        app->insert("Vendors", {{"TrackingID", 8}, {"Vendor", "Bob's Garage Two"}});
        run(label, entity, year, begin, end);
        QVERIFY2(app->platform.messages.isEmpty(), qPrintable(app->platform.lastText()));
        ReportPreview *w = ReportPreview::window(templ);
        QVERIFY(w);
        const testing::ReportHtml r = testing::readReportFile(exported(templ));
        QVERIFY(r.wellFormed);
        // For the payables templates, the row names come from the ReportName column of the
        // preview's row set. For the other templates, they come from the exported column of the
        // named box.
        if (templ == "UnitExpense" || templ == "AccountPayable") {
            QStringList names;
            const int col = w->rows().columnIndex("ReportName");
            for (const auto &row : w->rows().rows)
                names << row.at(col).toString();
            QCOMPARE(names, rows);
        } else {
            QCOMPARE(r.column(box), rows);
        }
        // The title is the first control of the report header part. Its section and control names
        // are taken from the report, not fixed here.
        const auto &header = w->report().part(platform::ReportPart::ReportHeader);
        QCOMPARE(r.text(header.name, header.controls.first().name), title);
        if (!sum.isEmpty())
            QCOMPARE(r.text("Section5", "Function1"), sum);
        // Only the tenant notes report is portrait.
        QCOMPARE(w->report().landscape, templ != "TenantNotes");
        QVERIFY(s->Frame2->isHidden());
        // A successful run hides the panel and clears the pick.
        QCOMPARE(s->Combo1->currentText(), QString());
    }

    // The panel each year-only branch leaves when the user declines the mail (the reset does not run).
    void panelAfterBranch_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("entity");
        QTest::addColumn<bool>("yearShown");
        QTest::addColumn<bool>("rangeShown");
        QTest::newRow("statement") << "Label36" << Pat << false << true;
        QTest::newRow("cash flow by unit") << "Label33" << "4 Elm Ct" << false << false;
        QTest::newRow("balance") << "Label13" << Pat << false << false;
    }
    void panelAfterBranch()
    {
        QFETCH(QString, label);
        QFETCH(QString, entity);
        QFETCH(bool, yearShown);
        QFETCH(bool, rangeShown);
        // The No answer is queued before the run, so the mail question that the address triggers
        // is declined.
        app->platform.answer(platform::Answer::No);
        click(label);
        s->Combo5->setEditText("pat@x.example");
        // The balance report runs with no year. The other reports get 2024.
        s->Text2->setText(label == "Label13" ? "" : "2024");
        pick(entity);
        QCOMPARE(app->platform.messages.size(), 1);
        QCOMPARE(app->platform.lastText(), QStringLiteral("Do you want to email this report?"));
        QVERIFY(!s->Frame2->isHidden());
        QCOMPARE(!s->Text2->isHidden(), yearShown);
        QCOMPARE(!s->Label35->isHidden(), yearShown);
        QCOMPARE(!s->Text3->isHidden(), rangeShown);
        QVERIFY(!s->Combo1->isHidden());
        // The year box is emptied even though the panel stays, while the entity remains picked.
        QCOMPARE(s->Text2->text(), QString());
        QCOMPARE(s->Combo1->currentText(), entity);
        QCOMPARE(QDir(app->folder() + "Reports").entryList(QDir::Files).size(), 1); // the file stays
    }

    // The report is the one whose label opened the panel, whatever Label47 shows: its own checks run (here the
    // period checks the caption's report would skip) and its own branch makes it.
    void captionDecidesNothing()
    {
        payables();
        click("Label40");
        // Label47's caption is changed to another report's name. The report still follows the
        // Label40 click that opened the panel.
        s->Label47->setText("Select Tenant for Tenant Notes Report");
        pick("4 Elm Ct");
        QCOMPARE(app->platform.messages.size(), 1);
        QCOMPARE(app->platform.lastText(),
                 QStringLiteral("#01 You forgot to enter a begin and end date, or a year to search by."));
        QVERIFY(!ReportPreview::window("TenantNotes"));
        s->Text2->setText("2024");
        pick("4 Elm Ct");
        // The second pick adds no message: the count stays at the earlier #01.
        QCOMPARE(app->platform.messages.size(), 1);
        QVERIFY(!ReportPreview::window("TenantNotes"));
        QCOMPARE(shown("UnitExpense").text("rptHeader", "lblPerson"), QStringLiteral("Unit Expense by Unit for  2024"));
    }

    void cashFlowRows()
    {
        payables();
        receivablesFixture();
        // FillCashFlow rebuilds the CashFlow table for the year, optionally for one unit, and
        // returns the totals. The expense total is $400 + $10 + $30 + $5 = $445. E3 is left out as
        // unpaid, E4 and E8 as not charged against a unit, and E6 as a 2023 payable.
        const reports::CashFlowTotals t = reports::FillCashFlow("2024", std::nullopt);
        QCOMPARE(t.income, Money::fromDollars(430)); // 250 part paid + 100 + 80; nothing of I3 or 2023
        QCOMPARE(t.expense, Money::fromDollars(445)); // E1 + E2 + E5 + E7
        QCOMPARE(t.net(), Money::fromDollars(-15));
        data::Recordset rs;
        // The query finds I1 by its paid amount. The checks show how a receivable maps: its due
        // date, report name, description and paid part become the row's date, TenantPayee,
        // description and amount.
        rs.open("SELECT * FROM CashFlow WHERE ChargeDescription = 'Rent' OR AmountPaid = ?", {dollars(250)});
        QVERIFY(!rs.eof());
        QCOMPARE(rs.text("Unit"), QStringLiteral("4 Elm Ct"));
        QCOMPARE(rs.date("PaymentDate"), QDate(2024, 12, 1)); // the due date
        QCOMPARE(rs.text("TenantPayee"), QStringLiteral("Pat O'Brien"));
        QCOMPARE(rs.text("ChargeDescription"), QStringLiteral("I1"));
        QCOMPARE(rs.money("AmountPaid"), Money::fromDollars(250));
        QCOMPARE(rs.text("ExpenseIncome"), QStringLiteral("Income"));
        // An expense row maps differently: the description holds the expense type and TenantPayee
        // holds the payee.
        rs.open("SELECT * FROM CashFlow WHERE AmountPaid = ?", {dollars(400)});
        QCOMPARE(rs.text("Unit"), QStringLiteral("4 Elm Ct"));
        QCOMPARE(rs.date("PaymentDate"), QDate(2024, 3, 1));
        QCOMPARE(rs.text("TenantPayee"), QStringLiteral("Bob's Garage     7"));
        QCOMPARE(rs.text("ChargeDescription"), QStringLiteral("Plumbing"));
        QCOMPARE(rs.text("ExpenseIncome"), QStringLiteral("Expense"));
        rs.open("SELECT * FROM CashFlow WHERE AmountPaid = ?", {dollars(10)});
        QVERIFY(rs.isNull("Unit")); // an expense without a unit
        // The by-unit fill leaves only its own rows; the unit is compared whole.
        const reports::CashFlowTotals u = reports::FillCashFlow("2024", QStringLiteral("4 Elm Ct"));
        QCOMPARE(u.income, Money::fromDollars(250));
        QCOMPARE(u.expense, Money::fromDollars(405));
        QCOMPARE(app->scalar("SELECT COUNT(*) FROM CashFlow").toInt(), 3);
        // Nothing in the year: empty table, zero totals.
        const reports::CashFlowTotals none = reports::FillCashFlow("1999", std::nullopt);
        QCOMPARE(none.income + none.expense, Money());
        QCOMPARE(app->scalar("SELECT COUNT(*) FROM CashFlow").toInt(), 0);
        // A fill that fails keeps the rows of the last complete run.
        reports::FillCashFlow("2024", std::nullopt);
        // The trigger aborts every expense insert, so the by-unit fill below fails partway. The
        // seven earlier rows are expected to remain.
        app->exec("CREATE TRIGGER refuse BEFORE INSERT ON CashFlow WHEN NEW.ExpenseIncome = 'Expense' "
                  "BEGIN SELECT RAISE(ABORT, 'disk trouble'); END");
        QVERIFY_THROWS_EXCEPTION(data::DbError, reports::FillCashFlow("2024", QStringLiteral("4 Elm Ct")));
        QCOMPARE(app->scalar("SELECT COUNT(*) FROM CashFlow").toInt(), 7);
    }

    void cashFlowReports_data()
    {
        QTest::addColumn<bool>("total");
        QTest::addColumn<QStringList>("order"); // ExpenseIncome and AmountPaid of each row
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("totals");
        // The total report runs through Create Report (Image9) rather than a pick. The row
        // sequence is compared exactly as the export lists it.
        QTest::newRow("total") << true
                               << QStringList{"Expense $10.00", "Expense $400.00", "Expense $5.00", "Income $250.00",
                                              "Expense $30.00", "Income $100.00", "Income $80.00"}
                               << "Total Unit Cash Flow for 2024" << QStringList{"$430.00", "$445.00", "($15.00)"};
        // The net is income minus expense, shown in parentheses when negative: $250 - $405 gives
        // ($155.00), and $430 - $445 gives ($15.00).
        QTest::newRow("by unit") << false << QStringList{"Expense $5.00", "Expense $400.00", "Income $250.00"}
                                 << "Unit Cash Flow By Unit for 2024" << QStringList{"$250.00", "$405.00", "($155.00)"};
    }
    void cashFlowReports()
    {
        QFETCH(bool, total);
        QFETCH(QStringList, order);
        QFETCH(QString, title);
        QFETCH(QStringList, totals);
        payables();
        receivablesFixture();
        if (total) {
            click("Label32");
            s->Text2->setText("2024");
            QTest::mouseClick(s->Image9, Qt::LeftButton);
        } else {
            run("Label33", "4 Elm Ct", "2024");
        }
        QVERIFY2(app->platform.messages.isEmpty(), qPrintable(app->platform.lastText()));
        const testing::ReportHtml r = testing::readReportFile(exported("UnitCashFlow"));
        QStringList rows;
        // Text3 and Text4 are read as parallel columns, and each row is joined as "kind amount".
        const QStringList kinds = r.column("Text3"), amounts = r.column("Text4");
        for (int i = 0; i < kinds.size(); ++i)
            rows << kinds.at(i) + " " + amounts.at(i);
        QCOMPARE(rows, order);
        QCOMPARE(r.text("Section4", "Label1"), title);
        // The footer labels hold income, expense and net, in that order.
        QCOMPARE(QStringList({r.text("Section5", "Label2"), r.text("Section5", "Label9"), r.text("Section5", "Label10")}),
                 totals);
        QVERIFY(ReportPreview::window("UnitCashFlow")->report().landscape);
        QVERIFY(s->Frame2->isHidden());
    }

    // The balances: refreshed first, the overdue rows listed, the footer the sum of "Balance Due" over them.
    void balances()
    {
        // Every row has a five-day grace period and a $25 late fee. OverDue and Outstanding start
        // empty and zero, so the values the report shows come from the refresh that the report
        // runs first.
        const auto due = [&](const QString &tenant, const char *type, const QDate &date, qint64 amount, qint64 paid) {
            return app->insert("AccountsReceivable",
                               {{"Tenant", tenant}, {"TenantReportName", tenant}, {"ChargeType", type},
                                {"DueDate", date}, {"GracePeriod", "5"}, {"Amount", dollars(amount)},
                                {"Paid", dollars(paid)}, {"LateFeeAmount", dollars(25)}, {"OverDue", ""},
                                {"Outstanding", dollars(0)}});
        };
        // Due 6/8 and seven days old on 6/15, so this row is past the grace. The expected $325 due
        // is $500 - $200 + $25 late fee.
        due(Pat, "Monthly Rent", {2024, 6, 8}, 500, 200);     // seven days: overdue, 325 due
        due(Pat, "Monthly Rent", {2024, 6, 9}, 500, 0);       // six days: within the grace
        // Only one day old, yet listed with $200 due and a $0.00 late fee in Text7.
        due(Pat, "Security Deposit", {2024, 6, 14}, 300, 100); // part paid: 200 due
        due(Pat, "Security Deposit", {2024, 6, 14}, 300, 300); // fully paid
        const qint64 ann = due(Ann, "Security Deposit", {2024, 6, 1}, 100, 0);
        due(Former, "Pet Fee", {2024, 5, 1}, 50, 0);
        // The Former tenant's Pet Fee is listed at $50.00, with no late fee added.
        run("Label13", Former, "");
        testing::ReportHtml r = testing::readReportFile(exported("OutStandingTenantBalance"));
        QCOMPARE(r.column("Text5"), QStringList({"$50.00"}));
        s->Combo5->setEditText(QString());
        run("Label13", Pat, "");
        r = testing::readReportFile(exported("OutStandingTenantBalance"));
        QCOMPARE(r.column("Text5"), QStringList({"$325.00", "$200.00"}));
        QCOMPARE(r.column("Text4"), QStringList({"$200.00", "$100.00"}));
        QCOMPARE(r.column("Text7"), QStringList({"$25.00", "$0.00"}));
        // The footer sums Text5 over Pat's listed rows: $325 + $200 = $525.
        QCOMPARE(r.text("Section5", "Label10"), QStringLiteral("$525.00"));
        QCOMPARE(r.text("Section4", "Label1"), QStringLiteral("OutStanding Tenant Balance By Tenant as of 6/15/2024"));
        QCOMPARE(app->scalar("SELECT OverDue FROM AccountsReceivable WHERE ReceivableTrackingID = ?", {ann}).toString(),
                 QString()); // another tenant's row is left as it was
        // The total: every row refreshed, nothing exported, no question even with an address.
        QFile::remove(exported("OutStandingTenantBalance"));
        s->Combo5->setEditText("pat@x.example");
        click("Label26");
        r = shown("OutStandingTenantBalance");
        // The total lists every tenant's overdue rows: $325 + $200 + $100 + $50 = $675. It is
        // portrait, exports nothing and asks no mail question even with an address typed.
        QCOMPARE(r.column("Text5"), QStringList({"$325.00", "$200.00", "$100.00", "$50.00"}));
        QCOMPARE(r.text("Section5", "Label10"), QStringLiteral("$675.00"));
        QCOMPARE(r.text("Section4", "Label1"), QStringLiteral("Outstanding Tenant Balance as of 6/15/2024"));
        QVERIFY(app->platform.messages.isEmpty());
        QVERIFY(!QFile::exists(exported("OutStandingTenantBalance")));
        QVERIFY(!ReportPreview::window("OutStandingTenantBalance")->report().landscape);
    }

    // A refresh that fails is told; no report is made and nothing of the refresh stays.
    void failedRefresh()
    {
        app->insert("AccountsReceivable", {{"Tenant", Pat}, {"ChargeType", "Pet Fee"}, {"DueDate", QDate(2024, 5, 1)},
                                           {"Amount", dollars(50)}, {"Paid", dollars(0)}});
        // The trigger aborts any update of AccountsReceivable, so the refresh that the total
        // balance report runs first cannot complete.
        app->exec("CREATE TRIGGER refuse BEFORE UPDATE ON AccountsReceivable BEGIN SELECT RAISE(ABORT, 'disk trouble'); END");
        click("Label26");
        QCOMPARE(app->platform.messages.size(), 1);
        QCOMPARE(app->platform.messages.first().title, QStringLiteral("INFORMATION!"));
        QVERIFY(!ReportPreview::window("OutStandingTenantBalance"));
    }
};

QTEST_MAIN(TestEntityReports)
#include "tst_entityreports.moc"
