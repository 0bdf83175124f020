// The period reports through "Create Report": the two check tables, every branch's rows, order, title and sum by
// year and by range, the dispatch to each template's window and file, and the mail offer after the run.
#include "FileFailures.h"
#include "LocalSmtp.h"
#include "ReportHtml.h"
#include "TestApp.h"
#include "platform/Controls.h"
#include "platform/ReportPreview.h"
#include "reports/PeriodReports.h"
#include "reports/ReportMail.h"
#include "reports/ReportScreen.h"
#include "shell/Screens.h"
#include "shell/Session.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>

using data::Money;
using platform::ReportPreview;
using reports::ReportScreen;
using testing::TestApp;

namespace {

// The "at" helper stores a date with a time, half past the given hour. The range rows count such
// values on their end day: A2 at 1/31 14:30 falls in 1/1–1/31, and T3 at 1/31 23:30 falls in
// 1/31–2/1.
QVariant day(int y, int m, int d) { return QDate(y, m, d); }
QVariant at(int y, int m, int d, int h) { return QDateTime(QDate(y, m, d), QTime(h, 30)); }

} // namespace

// Each test gets a fresh TestApp and an administrator session with the report screen open. One
// local SMTP server serves the whole run and is emptied in init. The tests drive the screen
// through its labels, period boxes and Image9, which is "Create Report". They then read the
// export, the preview window, the recorded messages and the mails that arrived.
class TestPeriodReports : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> app;
    ReportScreen *s = nullptr;
    // Started once in initTestCase and stopped in cleanupTestCase. Its arrived list is cleared
    // before each test, so mail counts are per test.
    testing::LocalSmtpServer m_smtp;

    void open()
    {
        // The session value must be set before openScreen. The screen is opened with whatever the
        // session holds.
        shell::session().label3 = QStringLiteral("1"); // the administrator
        s = shell::openScreen<ReportScreen>(QStringLiteral("ReportScreen"));
        s->show();
    }
    void click(const QString &label) { QTest::mouseClick(s->control(label), Qt::LeftButton); }
    // Types the text as key presses, so the box's keyboard handling runs, unlike setText.
    void type(QLineEdit *box, const QString &text)
    {
        box->clear();
        QTest::keyClicks(box, text);
    }
    // Opens a report's panel, fills the period and clicks "Create Report".
    void run(const QString &label, const QString &year, const QString &begin = {}, const QString &end = {})
    {
        click(label);
        s->Text2->setText(year);
        s->Text3->setText(begin);
        s->Text4->setText(end);
        QTest::mouseClick(s->Image9, Qt::LeftButton);
    }
    // The path of a template's export in the TestApp folder. A second run of the same report
    // writes to the same path.
    QString exported(const QString &templ) const { return app->folder() + "Reports/" + templ + ".htm"; }

    // Each record differs from its neighbours in one field, so the filters can be told apart. A2
    // and B4 carry an entry year of 2023 but a 2024 date, so a year run drops them while a date
    // range keeps them. A1's name carries an apostrophe and markup, which must come back as text.
    // Lower-case payees test the sort.
    void fixture()
    {
        const auto pay = [&](const char *name, const char *type, const char *year, const QVariant &date,
                             const char *category, const char *paid, const char *unit, qint64 cents,
                             const char *payee) {
            app->insert("AccountsPayable", {{"ReportName", name}, {"Type", type}, {"PaymentYear", year},
                                            {"PaymentDate", date}, {"PayeeCategory", category}, {"Paid", paid},
                                            {"ChargeAgainstUnit", unit}, {"Amount", Money::fromCents(cents)},
                                            {"Payee", payee}});
        };
        pay("A1 O'Brien <b>", "Check", "2024", day(2024, 3, 1), "Vendor", "No", "No", 10000, "Brown     1");
        // The year says 2023 but the date is 1/31/2024 14:30. The checking range 1/1–1/31 keeps
        // it: $20 + $1,000.25 = $1,020.25.
        pay("A2", "Check", "2023", at(2024, 1, 31, 14), "Vendor", "Yes", "No", 100025, "Brown     1");
        pay("A3", "Save", "2024", day(2024, 2, 1), "Company Expense", "Yes", "Yes", 5000, "adams     2");
        pay("A4", "Check", "2024", day(2024, 1, 31), "Tenant", "Yes", "Yes", 2000, "Zed     3");
        pay("A5", "Cash", "2024", day(2024, 1, 15), "Company Expense", "No", "No", 700, "adams     2");
        pay("A6", "Check", "2024", day(2024, 3, 1), "Vendor", "Yes", "No", 500, "Brown     1");
        const auto bank = [&](const char *notes, const char *year, const QVariant &date, qint64 in, qint64 out) {
            app->insert("BankDepostWithDraw", {{"Notes", notes}, {"EntryYear", year}, {"TransactionDate", date},
                                               {"DepositAmount", Money::fromCents(in)},
                                               {"WithdrawAmount", Money::fromCents(out)}});
        };
        bank("B1", "2024", day(2024, 2, 10), 10000, 0);
        bank("B2", "2024", day(2024, 1, 5), 0, 5000);
        // B3 is neither a deposit nor a withdrawal, and no bank report lists it.
        bank("B3", "2024", day(2024, 1, 6), 0, 0);
        bank("B4", "2023", at(2024, 1, 20, 9), 3000, 0);
        bank("B5", "2024", day(2024, 1, 2), 700, 0);
        const auto due = [&](const char *what, const char *tenant, const char *year, const QVariant &date,
                             qint64 cents, qint64 paid) {
            app->insert("AccountsReceivable", {{"ChargeDescription", what}, {"Tenant", tenant}, {"DueDateYear", year},
                                               {"DueDate", date}, {"Amount", Money::fromCents(cents)},
                                               {"Paid", Money::fromCents(paid)}});
        };
        // The receivables sum is of Amount, whatever is paid: R4, R2 and R1 give $0.01 + $50 +
        // $100 = $150.01. R3 is a 2023 receivable.
        due("R1", "b, x     4", "2024", day(2024, 5, 1), 10000, 0);
        due("R2", "A, y     5", "2024", day(2024, 2, 1), 5000, 5000);
        due("R3", "A, y     5", "2023", day(2023, 2, 1), 999, 0);
        due("R4", "A, y     5", "2024", day(2024, 1, 1), 1, 0);
        const auto task = [&](const char *what, const char *sup, const char *emp, const char *year,
                              const QVariant &date) {
            app->insert("TaskManager", {{"Task", what}, {"SupervisorName", sup}, {"EmployeeName", emp},
                                        {"EntryYear", year}, {"EntryDate", date}, {"Status", "Deferred"}});
        };
        task("T1", "Smith, S     7", "b, b     9", "2024", day(2024, 3, 1));
        task("T2", "adams, A     8", "z, z     3", "2024", day(2024, 1, 31));
        task("T3", "Smith, S     7", "A, a     6", "2024", at(2024, 1, 31, 23));
        // T4's entry year is 2023 but its date is 2/1/2024. The year run leaves it out, and the
        // 1/31–2/1 range lists it.
        task("T4", "Smith, S     7", "c, c     2", "2023", day(2024, 2, 1));
    }

private slots:
    void initTestCase() { QVERIFY2(m_smtp.start(), "the SMTP server does not start (python3-aiosmtpd)"); }
    void cleanupTestCase() { m_smtp.stop(); }
    void init()
    {
        app = std::make_unique<TestApp>();
        m_smtp.clear();
        // Caps the mail wait at 2000 ms for each test. The refused row waits on an address where
        // nothing listens.
        reports::setMailWaitLimitMs(2000);
        open();
    }
    // REPORT_SHOTS, when set, saves a picture of every visible named window before the windows are
    // closed. Pending deletions are run while the TestApp still exists.
    void cleanup()
    {
        // REPORT_SHOTS=<folder/>: every window left open is saved as a picture, to look at.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qEnvironmentVariableIsSet("REPORT_SHOTS") && w->isVisible() && !w->objectName().isEmpty())
                w->grab().save(qEnvironmentVariable("REPORT_SHOTS") + w->objectName() + "-" +
                               QString(QTest::currentTestFunction()) + "-" + QTest::currentDataTag() + ".png");
        for (QWidget *w : QApplication::topLevelWidgets())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        shell::session().label3 = QStringLiteral("_");
        app.reset();
    }

    void presenceChecks_data()
    {
        QTest::addColumn<QString>("label"); // Label41 shows the date boxes, Label55 hides them
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("after"); // year, begin, end
        // The box expected to hold focus after the message. An empty value leaves focus unchecked.
        QTest::addColumn<QString>("focus");
        QTest::newRow("#00") << "Label41" << "" << "" << "" << "#00 You forgot to enter a begin and end date, or a "
                             "year to search by." << QStringList{"", "", ""} << "";
        QTest::newRow("#01") << "Label41" << "2024" << "1/1/2024" << "" << "#01 You cannot search by year and search "
                             "from begin date to end date at the same time." << QStringList{"", "", ""} << "";
        // The year is checked against an end date that sits in a hidden box, and the clash is
        // still refused. This contrasts with hiddenDatesNotChecked, where only the date formats
        // are skipped.
        QTest::newRow("#01 hidden boxes") << "Label55" << "2024" << "" << "2/1/2024"
                                          << "#01 You cannot search by year and search from begin date to end date "
                                             "at the same time." << QStringList{"", "", ""} << "";
        QTest::newRow("#02") << "Label41" << "" << "1/1/2024" << "" << "#02 You forgot to enter an end date to search "
                             "by." << QStringList{"", "1/1/2024", ""} << "Text4";
        QTest::newRow("#03.1") << "Label41" << "" << "" << "2/1/2024" << "#03.1 You forgot to enter a begin date to "
                               "search by." << QStringList{"", "", "2/1/2024"} << "Text3";
        QTest::newRow("#04") << "Label41" << "24" << "" << "" << "#04 You can only enter a 4 digit search year."
                             << QStringList{"", "", ""} << "Text2";
        // Five digits are refused like two. A four-character year passes this check even with
        // letters or a quote, as the branches rows show.
        QTest::newRow("#04 five") << "Label55" << "20245" << "" << "" << "#04 You can only enter a 4 digit search "
                                  "year." << QStringList{"", "", ""} << "Text2";
    }
    void presenceChecks()
    {
        QFETCH(QString, label);
        QFETCH(QString, year);
        QFETCH(QString, begin);
        QFETCH(QString, end);
        QFETCH(QString, message);
        QFETCH(QStringList, after);
        QFETCH(QString, focus);
        // The screen is made the active window so that QApplication::focusWidget reports the box
        // the check focuses.
        QApplication::setActiveWindow(s);
        run(label, year, begin, end);
        QCOMPARE(app->platform.messages.size(), 1);
        const testing::Message &m = app->platform.messages.first();
        QCOMPARE(m.text, message);
        QCOMPARE(m.title, QStringLiteral("INFORMATION!"));
        QVERIFY(m.beepBefore);
        QCOMPARE(QStringList({s->Text2->text(), s->Text3->text(), s->Text4->text()}), after);
        if (!focus.isEmpty())
            QCOMPARE(QApplication::focusWidget(), s->control(focus));
        QVERIFY(!s->Frame2->isHidden()); // the panel stays for a correction
        QVERIFY(QDir(app->folder() + "Reports").entryList(QDir::Files).isEmpty());
    }

    void dateChecks_data()
    {
        // fourDigits is Check1's state. Box names the line edit expected to be emptied and
        // focused, which for #08 and #12 is not the box holding the two-digit year.
        QTest::addColumn<bool>("fourDigits");
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("box");
        const QString format = " Invalid date format. Use m/d/yyyy or mm/dd/yyyy only.";
        QTest::newRow("#05") << true << "soon" << "2/1/2024"
                             << "#05 Missing date, or invalid date format. Use m/d/yyyy or mm/dd/yyyy only." << "Text3";
        QTest::newRow("#07") << true << "01/05/24" << "2/1/2024" << "#07" + format << "Text3";
        QTest::newRow("#08") << false << "1/5/2024" << "2/1/24" << "#08" + format << "Text3";
        QTest::newRow("#09") << true << "1/5/2024" << "31/31/2024" << "#09" + format << "Text4";
        QTest::newRow("#11") << true << "1/5/2024" << "12/12/24" << "#11" + format << "Text4";
        QTest::newRow("#12") << false << "1/5/24" << "2/1/2024" << "#12" + format << "Text4";
    }
    void dateChecks()
    {
        QFETCH(bool, fourDigits);
        QFETCH(QString, begin);
        QFETCH(QString, end);
        QFETCH(QString, message);
        QFETCH(QString, box);
        QApplication::setActiveWindow(s);
        s->Check1->setChecked(fourDigits);
        // Label41 shows the date boxes, so the begin and end texts reach the format checks.
        run("Label41", "", begin, end);
        QCOMPARE(app->platform.messages.size(), 1);
        QCOMPARE(app->platform.lastText(), message);
        QCOMPARE(app->platform.messages.first().title, platform::AppTitle);
        QVERIFY(app->platform.messages.first().beepBefore);
        QCOMPARE(s->control<QLineEdit>(box)->text(), QString());
        QCOMPARE(QApplication::focusWidget(), s->control(box));
        QVERIFY(QDir(app->folder() + "Reports").entryList(QDir::Files).isEmpty());
    }

    // Dates left in hidden boxes are not checked.
    void hiddenDatesNotChecked()
    {
        click("Label41");
        s->Text3->setText("no date");
        s->Text4->setText("none");
        // With the date boxes hidden and no year, the run goes ahead. The title ends right after
        // "for ".
        click("Label55"); // hides the date boxes, keeps their texts
        QTest::mouseClick(s->Image9, Qt::LeftButton);
        QVERIFY(app->platform.messages.isEmpty());
        QVERIFY(QFile::exists(exported("AccountPayable")));
        QCOMPARE(testing::readReportFile(exported("AccountPayable")).text("rptHeader", "lblPerson"),
                 QStringLiteral("Accounts Payable for "));
    }

    // Each branch by year and by range: rows in order, title, sum.
    void branches_data()
    {
        // Label picks the report and templ the preview window and file it leaves. Column is the
        // field that names each row, and an empty sum means the footer is not checked.
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("templ");
        QTest::addColumn<QString>("column"); // the field that names each row
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("sum");
        QTest::newRow("checking year") << "Label1" << "2024" << "" << "" << "Checking" << "ReportName"
                                       << QStringList{"A4", "A1 O'Brien <b>", "A6"} << "Checking Report for 2024"
                                       << "$125.00";
        QTest::newRow("checking range") << "Label1" << "" << "1/1/2024" << "1/31/2024" << "Checking" << "ReportName"
                                        << QStringList{"A4", "A2"} << "Checking Report from 1/1/2024 - 1/31/2024"
                                        << "$1,020.25";
        // A begin date after the end date raises no message. The report runs with no rows and a
        // $0.00 sum.
        QTest::newRow("checking backwards range") << "Label1" << "" << "2/1/2024" << "1/1/2024" << "Checking"
                                                  << "ReportName" << QStringList{}
                                                  << "Checking Report from 2/1/2024 - 1/1/2024" << "$0.00";
        // A quote in the year gives no rows and no error, and the title shows the year verbatim.
        QTest::newRow("checking quote") << "Label1" << "20'4" << "" << "" << "Checking" << "ReportName"
                                        << QStringList{} << "Checking Report for 20'4" << "$0.00";
        QTest::newRow("vendor year") << "Label5" << "2024" << "" << "" << "AccountPayable" << "ReportName"
                                     << QStringList{"A1 O'Brien <b>", "A6"} << "Total Vendor Payment for 2024"
                                     << "$105.00";
        QTest::newRow("vendor range") << "Label5" << "" << "01/01/2024" << "03/01/2024" << "AccountPayable"
                                      << "ReportName" << QStringList{"A2", "A1 O'Brien <b>", "A6"}
                                      << "Total Vendor Payment from 01/01/2024 - 03/01/2024" << "$1,105.25";
        // The rows are listed A5, A3, A1, A6, A4, which puts "adams" before "Brown" before "Zed"
        // whatever their case. The sum is $7 + $50 + $100 + $5 + $20 = $182.
        QTest::newRow("payables year") << "Label55" << "2024" << "" << "" << "AccountPayable" << "ReportName"
                                       << QStringList{"A5", "A3", "A1 O'Brien <b>", "A6", "A4"}
                                       << "Accounts Payable for 2024" << "$182.00";
        QTest::newRow("payables letters") << "Label55" << "abcd" << "" << "" << "AccountPayable" << "ReportName"
                                          << QStringList{} << "Accounts Payable for abcd" << "$0.00";
        QTest::newRow("company year") << "Label30" << "2024" << "" << "" << "UnitExpense" << "ReportName"
                                      << QStringList{"A3"} << "Company Expense for 2024" << "$50.00";
        QTest::newRow("company range") << "Label30" << "" << "1/1/2024" << "2/1/2024" << "UnitExpense"
                                       << "ReportName" << QStringList{"A3"}
                                       << "Company Expense from 1/1/2024 - 2/1/2024" << "$50.00";
        QTest::newRow("unit year") << "Label3" << "2024" << "" << "" << "UnitExpense" << "ReportName"
                                   << QStringList{"A4", "A3"} << "Total Unit Expense for 2024" << "$70.00";
        // A one-day range. A4 dated 1/31 is the only unit expense in it.
        QTest::newRow("unit range") << "Label3" << "" << "1/31/2024" << "1/31/2024" << "UnitExpense" << "ReportName"
                                    << QStringList{"A4"} << "Total Unit Expense from 1/31/2024 - 1/31/2024"
                                    << "$20.00";
        QTest::newRow("deposit year") << "Label41" << "2024" << "" << "" << "DepositWithdraw" << "Notes"
                                      << QStringList{"B5", "B1"} << "Bank Deposit Report for 2024" << "";
        // B4 is listed although its entry year is 2023, because the range goes by the transaction
        // date.
        QTest::newRow("deposit range") << "Label41" << "" << "1/1/2024" << "1/31/2024" << "DepositWithdraw" << "Notes"
                                       << QStringList{"B4", "B5"} << "Bank Deposit Report for 1/1/2024 - 1/31/2024"
                                       << "";
        QTest::newRow("withdrawal year") << "Label42" << "2024" << "" << "" << "DepositWithdraw" << "Notes"
                                         << QStringList{"B2"} << "Bank Withdrawal Report for 2024" << "";
        QTest::newRow("withdrawal range") << "Label42" << "" << "1/1/2024" << "12/31/2024" << "DepositWithdraw"
                                          << "Notes" << QStringList{"B2"}
                                          << "Bank Withdrawal Report from 1/1/2024 - 12/31/2024" << "";
        QTest::newRow("receivables year") << "Label56" << "2024" << "" << "" << "AccntReceivables"
                                          << "ChargeDescription" << QStringList{"R4", "R2", "R1"}
                                          << "Accounts Receivable for 2024" << "$150.01";
        QTest::newRow("tasks year") << "Label43" << "2024" << "" << "" << "TaskMaintenance" << "Task"
                                    << QStringList{"T2", "T3", "T1"} << "Maintenance Task Report for 2024" << "";
        QTest::newRow("tasks range") << "Label43" << "" << "1/31/2024" << "2/1/2024" << "TaskMaintenance" << "Task"
                                     << QStringList{"T2", "T3", "T4"}
                                     << "Maintenance Task Report from 1/31/2024 - 2/1/2024" << "";
    }
    void branches()
    {
        QFETCH(QString, label);
        QFETCH(QString, year);
        QFETCH(QString, begin);
        QFETCH(QString, end);
        QFETCH(QString, templ);
        QFETCH(QString, column);
        QFETCH(QStringList, rows);
        QFETCH(QString, title);
        QFETCH(QString, sum);
        fixture();
        run(label, year, begin, end);
        QVERIFY2(app->platform.messages.isEmpty(), qPrintable(app->platform.lastText()));
        ReportPreview *w = ReportPreview::window(templ);
        QVERIFY(w);
        QVERIFY(w->report().landscape);
        const testing::ReportHtml r = testing::readReportFile(exported(templ));
        QVERIFY(r.wellFormed);
        // The names of the listed rows, read through the box bound to the naming column.
        QString box;
        // The detail control bound to the naming field is matched case-insensitively. When none is
        // bound, only the preview's row set is compared.
        for (const platform::ReportControl &c : w->report().part(platform::ReportPart::Detail).controls)
            if (c.field.compare(column, Qt::CaseInsensitive) == 0)
                box = c.name;
        QStringList listed;
        const int col = w->rows().columnIndex(column);
        for (const auto &row : w->rows().rows)
            listed << row.at(col).toString();
        QCOMPARE(listed, rows);
        if (!box.isEmpty())
            QCOMPARE(r.column(box), rows);
        const platform::ReportControl &titleLabel =
            w->report().part(platform::ReportPart::ReportHeader).controls.first();
        QCOMPARE(r.text(w->report().part(platform::ReportPart::ReportHeader).name, titleLabel.name), title);
        if (!sum.isEmpty())
            QCOMPARE(r.text("Section5", "Function1"), sum);
        // A run with no mail address ends by hiding the panel and emptying all three period boxes.
        QVERIFY(s->Frame2->isHidden()); // the panel reset
        QCOMPARE(s->Text2->text() + s->Text3->text() + s->Text4->text(), QString());
    }

    // The same report twice replaces its file; a panel without a period branch makes nothing and offers nothing.
    void dispatch()
    {
        // The count of labels whose action is a period report. Each of these has a branch behind
        // Create Report.
        const QList<reports::ReportLabel> &rows = ReportScreen::reportLabels();
        QCOMPARE(std::count_if(rows.begin(), rows.end(),
                               [](const reports::ReportLabel &r) {
                                   return std::holds_alternative<reports::PeriodReport>(r.action);
                               }),
                 10);
        fixture();
        run("Label1", "2024");
        QCOMPARE(testing::readReportFile(exported("Checking")).detailRows(), 3);
        // The 2023 run rewrites Checking.htm, and it now holds only A2.
        run("Label1", "2023");
        QCOMPARE(testing::readReportFile(exported("Checking")).detailRows(), 1);
        click("Label36"); // a by-entity report's panel: no branch of "Create Report"
        s->Combo5->setEditText("pat@x.example");
        s->Text2->setText("2024");
        QFile::remove(exported("Checking"));
        // On a by-entity panel this click makes no report and asks nothing, even with an address
        // and a year. It still hides the panel.
        s->Command4->click();
        QVERIFY(app->platform.messages.isEmpty());
        QVERIFY(!QFile::exists(exported("Checking")));
        QVERIFY(QDir(app->folder() + "Reports").entryList(QDir::Files).isEmpty());
        QVERIFY(s->Frame2->isHidden());
    }

    // The report is the one whose label opened the panel, whatever Label47 shows.
    void captionDecidesNothing_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::newRow("another report's") << "Accounts Payable Report";
        QTest::newRow("no report's") << "Checking Report";
        QTest::newRow("empty") << "";
    }
    void captionDecidesNothing()
    {
        QFETCH(QString, caption);
        fixture();
        click("Label1");
        // The caption is changed after the Label1 click. Whatever it reads, including empty, the
        // checking report is made.
        s->Label47->setText(caption);
        s->Text2->setText("2024");
        QTest::mouseClick(s->Image9, Qt::LeftButton);
        QVERIFY(app->platform.messages.isEmpty());
        QCOMPARE(testing::readReportFile(exported("Checking")).detailRows(), 3);
        QVERIFY(!ReportPreview::window("AccountPayable"));
        QVERIFY(s->Frame2->isHidden());
    }

    // The mail offer: no address (file stays), No (panel and file stay), Yes (sent, file gone, panel reset),
    // a refusing server (both messages, file gone, panel reset).
    void mail_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<int>("messages");
        QTest::addColumn<bool>("fileStays");
        QTest::addColumn<bool>("panelStays");
        QTest::addColumn<int>("mails");
        // messages counts everything shown. "No" and "yes" count the mail question plus, for yes,
        // "Report sent!". The refused row counts three and ends with the failure text.
        QTest::newRow("no address") << "" << int(platform::Answer::Yes) << true << 0 << true << false << 0;
        QTest::newRow("no") << "pat@x.example" << int(platform::Answer::No) << true << 1 << true << true << 0;
        QTest::newRow("yes") << "pat@x.example" << int(platform::Answer::Yes) << true << 2 << false << false << 1;
        QTest::newRow("refused") << "pat@x.example" << int(platform::Answer::Yes) << false << 3 << false << false
                                 << 0;
    }
    void mail()
    {
        QFETCH(QString, address);
        QFETCH(int, answer);
        QFETCH(bool, reachable);
        QFETCH(int, messages);
        QFETCH(bool, fileStays);
        QFETCH(bool, panelStays);
        QFETCH(int, mails);
        fixture();
        // The unreachable row points at a free port where nothing listens. The reachable rows use
        // the local server.
        app->exec("UPDATE Email SET CompanyEmailAddress = ?, EmailHostName = ?",
                  {"office@domira.example",
                   reachable ? m_smtp.address() : QStringLiteral("127.0.0.1:%1").arg(testing::freePort())});
        app->exec("UPDATE CompanyInformation SET CompanyName = 'Domira Homes', CompanySlogan = 'Homes with care'");
        app->platform.answer(platform::Answer(answer));
        click("Label1");
        s->Combo5->setEditText(address);
        s->Text2->setText("2024");
        QTest::mouseClick(s->Image9, Qt::LeftButton);
        QCOMPARE(app->platform.messages.size(), messages);
        if (messages)
            QCOMPARE(app->platform.messages.first().text, QStringLiteral("Do you want to email this report?"));
        QCOMPARE(QFile::exists(exported("Checking")), fileStays);
        QCOMPARE(!s->Frame2->isHidden(), panelStays);
        // When the panel stays, its year is kept for another run. When the panel resets, the year
        // is emptied.
        QCOMPARE(s->Text2->text(), panelStays ? QStringLiteral("2024") : QString());
        QCOMPARE(m_smtp.arrived().size(), mails);
        if (mails) {
            const testing::Mail m = m_smtp.arrived().first();
            // The subject is the company name set above, and the attachment is the exported file
            // named after its template.
            QCOMPARE(m.top.headers.value("subject"), QByteArray("Domira Homes"));
            QCOMPARE(testing::attachmentName(m.attachments().first()), QStringLiteral("Checking.htm"));
            QCOMPARE(app->platform.messages.last().text, QStringLiteral("Report sent!"));
        }
        if (!reachable)
            QCOMPARE(app->platform.messages.last().text, reports::ReportFailedText);
        QCOMPARE(s->Combo5->currentText(), address); // the address stays for the next report
    }

    // An export that cannot be written is told; nothing is mailed and the earlier export stays as it was.
    void failedExportMailsNothing()
    {
        fixture();
        app->exec("UPDATE Email SET CompanyEmailAddress = ?, EmailHostName = ?",
                  {"office@domira.example", m_smtp.address()});
        app->platform.answer(platform::Answer::No);
        click("Label1");
        s->Combo5->setEditText("pat@x.example");
        s->Text2->setText("2024");
        // The No answer leaves the first export in place. Its bytes are kept as the baseline for
        // the failed write.
        QTest::mouseClick(s->Image9, Qt::LeftButton); // exported, not mailed
        QFile file(exported("Checking"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray earlier = file.readAll();
        file.close();
        app->platform.clear();
        app->platform.answer(platform::Answer::Yes);
        {
            // While the limit object lives, files may not grow past half the earlier export. The
            // second run's write therefore fails, and the limit ends at the closing brace.
            testing::FileSizeLimit limit(earlier.size() / 2);
            QTest::mouseClick(s->Image9, Qt::LeftButton);
        }
        QVERIFY(!app->platform.messages.isEmpty());
        QCOMPARE(app->platform.messages.first().text,
                 QStringLiteral("The report could not be saved as %1: the file would be larger than this computer "
                                "allows").arg(exported("Checking")));
        QCOMPARE(m_smtp.arrived().size(), 0);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The earlier export is expected byte for byte, so the failed write has not left a
        // truncated file behind.
        QCOMPARE(file.readAll(), earlier);
    }

    // A query that fails is told; nothing is exported, shown or offered, and the panel stays.
    void failingQuery()
    {
        // Dropping the table makes the maintenance task report's query fail at run time, after the
        // period checks pass.
        app->exec("DROP TABLE TaskManager");
        click("Label43");
        s->Combo5->setEditText("pat@x.example");
        s->Text2->setText("2024");
        QTest::mouseClick(s->Image9, Qt::LeftButton);
        QCOMPARE(app->platform.messages.size(), 1);
        QCOMPARE(app->platform.messages.first().title, QStringLiteral("INFORMATION!"));
        QVERIFY(!ReportPreview::window("TaskMaintenance"));
        QVERIFY(!QFile::exists(exported("TaskMaintenance")));
        QVERIFY(!s->Frame2->isHidden());
    }
};

QTEST_MAIN(TestPeriodReports)
#include "tst_periodreports.moc"
