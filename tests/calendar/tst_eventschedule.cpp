// The event schedule from the calendar screen: who may make whose schedule, the HTML file it writes (header and the
// rows each choice includes), the preview, and mailing it through a real local SMTP server: sent, refused by the
// server, declined, after a failed export, and without an e-mail settings row.
#include "LocalSmtp.h"
#include "ReportHtml.h"
#include "TestApp.h"
#include "calendar/CalendarView.h"
#include "platform/ReportPreview.h"
#include "reports/ReportMail.h"
#include "shell/Screens.h"
#include "shell/Session.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QToolButton>

using calendar::CalendarView;
using platform::Answer;
using platform::Icon;
using testing::TestApp;

namespace {

constexpr qint64 Admin = 1;
constexpr qint64 Ann = 7;
// Picker and Calendar text take the form "Last, First", spaces, then the id; the schedule sorts
// rows by this text, so "All Employees" comes before "O'Brien" and "O'Brien" before "Smith".
const QString AnnLine = QStringLiteral("Smith, Ann     7");
const QString PatLine = QStringLiteral("O'Brien, Pat     9");
const QString All = QStringLiteral("All Employees");
const QString Question = QStringLiteral("Do you want to email this event Schedule?");
const QString Failed =
    QStringLiteral("Unable to email the event schedule. Please check email addresses and outgoing SMTP server name.");

} // namespace

class TestEventSchedule : public QObject {
    Q_OBJECT

    testing::LocalSmtpServer m_smtp;
    std::unique_ptr<TestApp> app;
    CalendarView *s = nullptr;

    // Fills the session before the screen is opened, so the screen sees this log-on as it starts.
    // A zero id writes "_" as the label and leaves the employee id empty. The platform log is
    // cleared afterwards, so tests count only the messages that follow.
    CalendarView *open(qint64 who, const QString &line)
    {
        shell::session().label3 = who ? QString::number(who) : QStringLiteral("_");
        shell::session().loggedOnUserLine = line;
        shell::session().loggedOnEmployeeId = who ? QString::number(who) : QString();
        s = shell::openScreen<CalendarView>(QStringLiteral("CalendarView"));
        app->platform.clear();
        return s;
    }
    QString file() const { return app->folder() + QStringLiteral("Reports/EventSchedule.htm"); }
    platform::ReportPreview *preview() const { return platform::ReportPreview::window(QStringLiteral("EventSchedule")); }
    // Sets the user picker and the address box, then clicks Image5, which makes the schedule. With
    // an empty address, nothing is asked about mailing.
    void report(const QString &user, const QString &to = QString())
    {
        s->Combo2->setEditText(user);
        s->Combo3->setEditText(to);
        QTest::mouseClick(s->Image5, Qt::LeftButton);
    }
    // Every event is stored with UserID 1; only the Employee text decides whose schedule lists it.
    void event(const QDate &d, const QString &time, const QString &what, const QString &employee)
    {
        app->insert("Calendar", {{"Date", d}, {"Time", time}, {"Event", what}, {"UserID", 1}, {"Employee", employee}});
    }

private slots:
    // The mail tests need a real SMTP server running on this machine for the whole run.
    void initTestCase() { QVERIFY2(m_smtp.start(), "the SMTP server does not start (python3-aiosmtpd)"); }
    void cleanupTestCase() { m_smtp.stop(); }
    void init()
    {
        app = std::make_unique<TestApp>();
        m_smtp.clear();
        // Sets a 300 ms mail wait limit in every test.
        reports::setMailWaitLimitMs(300);
        app->insert("Employees", {{"EmployeeID", Ann}, {"LastName", "Smith"}, {"FirstName", "Ann"}, {"Admin", false}});
        app->insert("Employees", {{"EmployeeID", 9}, {"LastName", "O'Brien"}, {"FirstName", "Pat"}, {"Admin", false}});
        // Points the company sender and the host at the local server; the "refused" and
        // "nosettings" mail rows then change this row.
        app->exec("UPDATE Email SET CompanyEmailAddress = ?, EmailHostName = ?",
                  {"office@domira.example", m_smtp.address()});
        // Ann's three events are inserted out of order, so the file's order must come from
        // sorting. The text with <, > and & checks escaping.
        event(QDate(2024, 6, 20), "01:00 PM", "Lunch <review> & notes", AnnLine);
        event(QDate(2024, 6, 20), "11:30 AM", "Walk-through", AnnLine);
        event(QDate(2024, 6, 3), "12:00 AM", "Early June", AnnLine);
        event(QDate(2024, 6, 21), "08:00 AM", "O'Brien's inspection", PatLine);
        event(QDate(2024, 6, 20), "09:00 AM", "Fire drill", All);
        // An event with an empty Employee must never appear in any schedule.
        event(QDate(2024, 6, 20), "09:00 AM", "Nobody's", QString());
    }
    void cleanup()
    {
        shell::closeAllScreens();
        // Deleted here so preview() finds no window left over from the previous test.
        if (auto *p = preview())
            delete p;
        s = nullptr;
        app.reset();
        // Resets the whole session, so one test's log-on can't leak into the next.
        shell::session() = shell::Session();
    }

    // Who may make which schedule.
    void access_data()
    {
        QTest::addColumn<qint64>("who");
        QTest::addColumn<QString>("user");
        // An empty refusal means the schedule must be made. Otherwise it is the exact message
        // text, and "title" is its window title.
        QTest::addColumn<QString>("refusal"); // "" made
        QTest::addColumn<QString>("title");
        // What the user picker holds afterwards: "everybody" refusals keep "All Employees", while
        // "another employee" refusals empty it.
        QTest::addColumn<QString>("pickerAfter");
        QTest::newRow("administrator, everybody") << Admin << All << "" << "" << All;
        QTest::newRow("administrator, an employee") << Admin << PatLine << "" << "" << PatLine;
        QTest::newRow("employee, himself") << Ann << AnnLine << "" << "" << AnnLine;
        QTest::newRow("employee, everybody") << Ann << All << "#00 Admin access only." << "Domira Property Management"
                                             << All;
        QTest::newRow("employee, another") << Ann << PatLine << "#001 Access Denied. Invalid Log-on!" << "INFORMATION!"
                                           << "";
        QTest::newRow("nobody, an employee") << qint64(0) << AnnLine << "#001 Access Denied. Invalid Log-on!"
                                             << "INFORMATION!" << "";
        QTest::newRow("nobody, everybody") << qint64(0) << All << "#00 Admin access only." << "Domira Property Management"
                                           << All;
    }
    void access()
    {
        QFETCH(qint64, who);
        QFETCH(QString, user);
        QFETCH(QString, refusal);
        QFETCH(QString, title);
        QFETCH(QString, pickerAfter);
        // Only Ann gets a user line; the administrator and the nobody rows open with an empty one.
        open(who, who == Ann ? AnnLine : QString());
        report(user);
        QCOMPARE(s->Combo2->currentText(), pickerAfter);
        if (refusal.isEmpty()) {
            QVERIFY(app->platform.messages.isEmpty()); // no address: nothing asked
            QVERIFY(QFile::exists(file()));
            QVERIFY(preview());
            QVERIFY(preview()->isVisible());
            return;
        }
        QCOMPARE(app->platform.messages.size(), 1);
        QCOMPARE(app->platform.messages[0].text, refusal);
        QCOMPARE(app->platform.messages[0].title, title);
        // Every refusal beeps before its message, and it leaves neither a file nor a preview.
        QVERIFY(app->platform.messages[0].beepBefore);
        QVERIFY(!QFile::exists(file()));
        QVERIFY(!preview());
    }

    void noUser()
    {
        open(Admin, QString());
        report(QString());
        // An empty picker is refused before any file is written, even for the administrator.
        QCOMPARE(app->platform.lastText(), QStringLiteral("You must select a user before you can create an Event Report."));
        QCOMPARE(app->platform.messages.last().title, platform::AppTitle);
        QVERIFY(!QFile::exists(file()));
    }

    // The file: its header and the rows each choice includes, in employee, date and time-of-day order.
    void scheduleFile()
    {
        open(Admin, QString());
        report(All);
        testing::ReportHtml html = testing::readReportFile(file());
        QVERIFY2(html.wellFormed, qPrintable(html.error));
        QCOMPARE(html.title, QStringLiteral("Event Schedule"));
        // With "All Employees" chosen, the heading names it; for one employee it is left out.
        QCOMPARE(html.text("Section4", "Label1"), QStringLiteral("Event Schedule for All Employees as of 6/15/2024"));
        QCOMPARE(html.text("Section2", "Label2") + "|" + html.text("Section2", "Label3") + "|" +
                     html.text("Section2", "Label4") + "|" + html.text("Section2", "Label5"),
                 QStringLiteral("Employee|Date|Time|Event"));
        // Rows without an employee are left out; the "All Employees" event is listed under that text.
        QCOMPARE(html.column("Text1"), QStringList({All, PatLine, AnnLine, AnnLine, AnnLine}));
        // The dates run 6/3 before 6/20, so the sort is by date. As strings, "6/20" would sort
        // before "6/3".
        QCOMPARE(html.column("Text2"), QStringList({"6/20/2024", "6/21/2024", "6/3/2024", "6/20/2024", "6/20/2024"}));
        // The times run 11:30 AM before 01:00 PM, so the sort is by time of day. As strings,
        // "01:00 PM" would come first.
        QCOMPARE(html.column("Text3"), QStringList({"09:00 AM", "08:00 AM", "12:00 AM", "11:30 AM", "01:00 PM"}));
        QCOMPARE(html.column("Text4"), QStringList({"Fire drill", "O'Brien's inspection", "Early June", "Walk-through",
                                                    "Lunch <review> & notes"}));
        // The raw event text is in the file, but the preview's HTML shows it escaped.
        QVERIFY(preview()->shownHtml().contains(QStringLiteral("Lunch &lt;review&gt; &amp; notes")));
        // The preview window: 15240 by 11010 twips at 60, 450 (15 twips to a pixel), whatever the report's width.
        QCOMPARE(preview()->pos(), QPoint(4, 30));
        // 15240 / 15 = 1016 and 11010 / 15 = 734. The position is 60 / 15 = 4 and 450 / 15 = 30.
        QCOMPARE(preview()->size(), QSize(1016, 734));

        // One employee, with an apostrophe in his name; the file is written anew.
        report(PatLine);
        // The file is read again after the second report, so it has been replaced, not appended
        // to.
        html = testing::readReportFile(file());
        QCOMPARE(html.text("Section4", "Label1"), QStringLiteral("Event Schedule as of 6/15/2024"));
        QCOMPARE(html.column("Text4"), QStringList({"O'Brien's inspection"}));
        QCOMPARE(preview()->rows().size(), 1);
    }

    void failedQueryShowsNothingOld()
    {
        open(Admin, QString());
        report(All);
        QVERIFY(preview());
        // Renaming the table makes the schedule's query fail. The log is cleared first, so only
        // the error from the second report is counted.
        app->exec("ALTER TABLE Calendar RENAME TO CalendarGone");
        app->platform.clear();
        report(All);
        QCOMPARE(app->platform.messages.size(), 1);
        QVERIFY(app->platform.messages[0].text.startsWith(QStringLiteral("The event schedule could not be made.")));
        // Runs pending deferred deletions, so a preview released with deleteLater is really gone
        // before it is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!preview());
    }

    // Mailing: what arrives, and what the user is told on each path. The file stays in Reports/ on every one.
    void mail_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("sent") << "sent";
        QTest::newRow("refused by the server") << "refused";
        QTest::newRow("declined") << "declined";
        QTest::newRow("export failed") << "export";
        QTest::newRow("no e-mail settings row") << "nosettings";
    }
    void mail()
    {
        QFETCH(QString, path);
        open(Ann, AnnLine);
        // A free port has nothing listening on it, so the connection to the mail server is
        // refused.
        if (path == "refused")
            app->exec("UPDATE Email SET EmailHostName = ?", {QStringLiteral("127.0.0.1:%1").arg(testing::freePort())});
        // Answers No to the mailing question.
        if (path == "declined")
            app->platform.answer(Answer::No);
        if (path == "export") {
            // Replaces the Reports folder with a plain file of the same name, so the schedule file
            // can't be written.
            QVERIFY(QDir(app->folder() + "Reports").removeRecursively());
            QFile blocker(app->folder() + "Reports");
            QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        }
        // Removes the e-mail settings row entirely, leaving no sender or host.
        if (path == "nosettings")
            app->exec("DELETE FROM Email");
        // The padded address checks that the recipient is trimmed before sending.
        report(AnnLine, QStringLiteral("  boss@domira.example "));
        QVERIFY(preview()); // made and shown on every path

        const QList<testing::Message> &m = app->platform.messages;
        QStringList texts;
        for (const auto &x : m)
            texts << x.text;
        // The question is looked up by its text rather than its position. On failure, every
        // message is printed.
        const int question = int(texts.indexOf(Question));
        QVERIFY2(question >= 0, qPrintable(texts.join(" | ")));
        QCOMPARE(m[question].title, QStringLiteral("CONFIRMATION!"));
        QCOMPARE(m[question].icon, Icon::None);
        QVERIFY(m[question].beepBefore);
        const auto arrived = m_smtp.arrived();
        if (path == "sent") {
            QCOMPARE(texts.last(), QStringLiteral("Event schedule sent!"));
            QCOMPARE(m.last().icon, Icon::Information);
            QVERIFY(!m.last().beepBefore);
            QCOMPARE(arrived.size(), 1);
            const testing::Mail &mail = arrived.first();
            // Header values are only checked to contain the addresses, since the headers may also
            // carry display names.
            QVERIFY(mail.top.headers.value("to").contains("boss@domira.example"));
            QVERIFY(mail.top.headers.value("from").contains("office@domira.example"));
            QCOMPARE(mail.top.headers.value("subject"), QByteArray("Event Schedule"));
            QCOMPARE(mail.text().trimmed(), QByteArray("Event Schedule"));
            QCOMPARE(mail.attachments().size(), 1);
            QCOMPARE(testing::attachmentName(mail.attachments().first()), QStringLiteral("EventSchedule.htm"));
            QVERIFY(mail.attachments().first().content.contains("Walk-through"));
        } else if (path == "declined") {
            // The question is the last message shown, so nothing is sent or reported after the No.
            QCOMPARE(question, int(texts.size()) - 1); // nothing after the No
            QVERIFY(arrived.isEmpty());
        } else if (path == "export") {
            QVERIFY(texts.last().endsWith(QStringLiteral("\nUnable to email report.")));
            QCOMPARE(m.last().icon, Icon::Exclamation);
            QVERIFY(!m.last().beepBefore);
            QVERIFY(arrived.isEmpty());
            // The file check below is skipped, because Reports is a file on this path.
            return; // no file could be written
        } else {
            QCOMPARE(texts.last(), Failed);
            QCOMPARE(m.last().icon, Icon::Exclamation);
            QVERIFY(arrived.isEmpty());
        }
        QVERIFY(QFile::exists(file()));
        // Every busy indication started while reporting and mailing has ended, on each path that
        // reaches here.
        QCOMPARE(app->platform.busyDepth(), 0);
    }
};

QTEST_MAIN(TestEventSchedule)
#include "tst_eventschedule.moc"
