// The mail step of reports and documents, against a real local SMTP server: no recipient, No, Yes, a refusing
// server, a file that never appears; and the mail settings read from the company and e-mail rows.
#include "LocalSmtp.h"
#include "TestApp.h"
#include "reports/ReportMail.h"
#include "shell/SendMail.h"

#include <QFile>
#include <QTest>

using namespace reports;
using platform::Icon;

// Each case runs against one local SMTP server started for the whole run, with a new TestApp per
// test, so messages, beeps, busy depth and the report folder are read fresh in every case.
class TestReportMail : public QObject {
    Q_OBJECT

    testing::LocalSmtpServer m_smtp;
    // Created in init and released in cleanup, so the recorded platform messages and the app
    // folder belong to the current test only.
    std::unique_ptr<testing::TestApp> app;

    // Writes a small HTML page into the Reports subfolder and returns its path. If the file cannot
    // be opened, the path is still returned and the test then meets a missing file. The tenant
    // text is written into the paragraph as given, so apostrophes and non-Latin characters reach
    // the attachment unescaped.
    QString makeReport(const QString &name = QStringLiteral("Checking.htm"),
                       const QString &tenant = QStringLiteral("O'Brien"))
    {
        // folder() is joined directly with "Reports/", so it must already end with a separator.
        const QString path = app->folder() + QStringLiteral("Reports/") + name;
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(("<!DOCTYPE html><title>Checking Report</title><p>" + tenant + "</p>\n").toUtf8());
        return path;
    }

    // The settings braces fill sender, server, subject and body in that order; yesSendsAndDeletes
    // finds them as the From header, the connection target, the Subject header and the mail text.
    // The body ends in CRLF, which is why the arrived text is compared trimmed.
    MailRequest request(const QString &file, const QString &server)
    {
        MailRequest r;
        r.recipient = QStringLiteral("pat.obrien@tenant.example");
        r.settings = {QStringLiteral("office@domira.example"), server, QStringLiteral("Domira Homes"),
                      QStringLiteral("Homes with care\r\n")};
        r.attachments = {file};
        return r;
    }

private slots:
    // A server that fails to start stops every test with the given reason instead of letting each
    // case fail on its own.
    void initTestCase() { QVERIFY2(m_smtp.start(), "the SMTP server does not start (python3-aiosmtpd)"); }
    void cleanupTestCase() { m_smtp.stop(); }
    void init()
    {
        app = std::make_unique<testing::TestApp>();
        // Clearing here makes arrived() list only the mails sent by the current test.
        m_smtp.clear();
        // With a 300 ms limit, the cases whose file never appears finish quickly instead of
        // waiting out a longer bound.
        setMailWaitLimitMs(300);
    }
    void cleanup() { app.reset(); }

    // On a fresh app the sender is empty and the body is only CRLF, so the body is the slogan
    // followed by "\r\n". After a second Email row is inserted, every value still comes from the
    // first row. Once both tables are empty, the concatenation checks in one compare that sender,
    // server and subject all come back empty.
    void settingsFromFirstRows()
    {
        MailSettings s = readMailSettings();
        QCOMPARE(s.sender, QString());
        QCOMPARE(s.body, QStringLiteral("\r\n"));
        app->exec("UPDATE CompanyInformation SET CompanyName = ?, CompanySlogan = ?", {"O'Brien & Co", "We care"});
        app->exec("UPDATE Email SET CompanyEmailAddress = ?, EmailHostName = ?", {"a@b.example", "smtp.b.example"});
        app->exec("INSERT INTO Email (CompanyEmailAddress, EmailHostName) VALUES ('second@x', 'second')");
        s = readMailSettings();
        QCOMPARE(s.subject, QStringLiteral("O'Brien & Co"));
        QCOMPARE(s.body, QStringLiteral("We care\r\n"));
        QCOMPARE(s.sender, QStringLiteral("a@b.example"));
        QCOMPARE(s.server, QStringLiteral("smtp.b.example"));
        app->exec("DELETE FROM Email");
        app->exec("DELETE FROM CompanyInformation");
        s = readMailSettings();
        QCOMPARE(s.sender + s.server + s.subject, QString());
    }

    // An empty recipient ends the step before any question: no message, no beep, and the file is
    // left in place.
    void noRecipientAsksNothing()
    {
        const QString file = makeReport();
        MailRequest r = request(file, m_smtp.address());
        r.recipient.clear();
        QCOMPARE(EmailReportFile(r), MailOutcome::NoRecipient);
        QVERIFY(app->platform.messages.isEmpty());
        QCOMPARE(app->platform.beeps, 0);
        QVERIFY(QFile::exists(file));
    }

    void noKeepsTheFile()
    {
        const QString file = makeReport();
        // The answer is set before the call, because the question is shown and answered inside
        // EmailReportFile.
        app->platform.answer(platform::Answer::No);
        QCOMPARE(EmailReportFile(request(file, m_smtp.address())), MailOutcome::Declined);
        // Declining shows exactly one message, the question, and leaves the file, the busy depth
        // and the server untouched.
        QCOMPARE(app->platform.messages.size(), 1);
        const testing::Message &q = app->platform.messages.first();
        QCOMPARE(q.text, QStringLiteral("Do you want to email this report?"));
        QCOMPARE(q.title, QStringLiteral("CONFIRMATION!"));
        QCOMPARE(q.buttons, platform::Buttons::YesNo);
        QCOMPARE(q.icon, Icon::None);
        QVERIFY(q.beepBefore);
        QVERIFY(QFile::exists(file));
        QCOMPARE(app->platform.busyDepth(), 0);
        QVERIFY(m_smtp.arrived().isEmpty());
    }

    void yesSendsAndDeletes()
    {
        const QString file = makeReport();
        int busyWhileSending = 0;
        // Adds the busy depth at every message shown; a total of zero proves that neither the
        // question nor the outcome appeared while the busy indicator was up.
        app->platform.onMessage = [&](const testing::Message &) { busyWhileSending += app->platform.busyDepth(); };
        QCOMPARE(EmailReportFile(request(file, m_smtp.address())), MailOutcome::Sent);
        // The question is at index 0 and the outcome at index 1.
        QCOMPARE(app->platform.messages.size(), 2);
        const testing::Message &done = app->platform.messages.at(1);
        QCOMPARE(done.text, QStringLiteral("Report sent!"));
        QCOMPARE(done.icon, Icon::Information);
        QCOMPARE(done.title, platform::AppTitle);
        QVERIFY(!done.beepBefore);
        QCOMPARE(app->platform.busyDepth(), 0);
        QCOMPARE(busyWhileSending, 0); // the hourglass is gone before the outcome shows
        // After a successful send the attachment file is removed from the folder.
        QVERIFY(!QFile::exists(file));
        const auto mails = m_smtp.arrived();
        QCOMPARE(mails.size(), 1);
        const testing::Mail &m = mails.first();
        QVERIFY(m.top.headers.value("from").contains("office@domira.example"));
        QVERIFY(m.top.headers.value("to").contains("pat.obrien@tenant.example"));
        QCOMPARE(m.top.headers.value("subject"), QByteArray("Domira Homes"));
        QCOMPARE(m.text().trimmed(), QByteArray("Homes with care"));
        QCOMPARE(m.attachments().size(), 1);
        QCOMPARE(testing::attachmentName(m.attachments().first()), QStringLiteral("Checking.htm"));
        QVERIFY(m.attachments().first().content.contains("O'Brien"));
    }

    // The documents ask their own question, tell their own outcome and may keep the file.
    void parameters()
    {
        // Setting deleteFiles to false is what keeps the letter on disk after a successful send.
        const QString file = makeReport(QStringLiteral("Letter.htm"));
        MailRequest r = request(file, m_smtp.address());
        r.question = QStringLiteral("Email this letter?");
        r.sentText = QStringLiteral("Letter sent!");
        r.deleteFiles = false;
        QCOMPARE(EmailReportFile(r), MailOutcome::Sent);
        QCOMPARE(app->platform.messages.at(0).text, QStringLiteral("Email this letter?"));
        QCOMPARE(app->platform.messages.at(1).text, QStringLiteral("Letter sent!"));
        QVERIFY(QFile::exists(file));
    }

    void refusingServer()
    {
        const QString file = makeReport();
        // freePort gives a port with nothing listening on it, so the connection is refused.
        const QString nobody = QStringLiteral("127.0.0.1:%1").arg(testing::freePort());
        QCOMPARE(EmailReportFile(request(file, nobody)), MailOutcome::Failed);
        // Three messages in order: the question, the reason for the failure (no icon, no beep),
        // then ReportFailedText with an exclamation icon.
        QCOMPARE(app->platform.messages.size(), 3);
        const testing::Message &why = app->platform.messages.at(1);
        QCOMPARE(why.icon, Icon::None);
        QVERIFY(!why.beepBefore);
        const testing::Message &failed = app->platform.messages.at(2);
        QCOMPARE(failed.text, ReportFailedText);
        QCOMPARE(failed.icon, Icon::Exclamation);
        QVERIFY(!failed.beepBefore);
        QCOMPARE(app->platform.beeps, 1); // the question's only
        // A failed send still removes the file, just as a successful one does.
        QVERIFY(!QFile::exists(file));
        QCOMPARE(app->platform.busyDepth(), 0);
    }

    // The file never appears (a failed export): no mail, the failure message once the wait is over.
    void noFileWithinTheBound_data()
    {
        // One row has a missing file with filesWritten true; the other has filesWritten false.
        // Both must end the same way.
        QTest::addColumn<bool>("exportFailed");
        QTest::newRow("file missing") << false;
        QTest::newRow("export failed") << true;
    }
    void noFileWithinTheBound()
    {
        QFETCH(bool, exportFailed);
        MailRequest r = request(app->folder() + QStringLiteral("Reports/Missing.htm"), m_smtp.address());
        r.filesWritten = !exportFailed;
        QCOMPARE(EmailReportFile(r), MailOutcome::Failed);
        // Only the question and the failure text appear, with no reason message between them as in
        // refusingServer.
        QCOMPARE(app->platform.messages.size(), 2);
        QCOMPARE(app->platform.lastText(), ReportFailedText);
        QVERIFY(m_smtp.arrived().isEmpty());
        QCOMPARE(app->platform.busyDepth(), 0);
    }

    // A report naming a tenant "Müller — 東京" reads as written where it arrives.
    void nonEnglishNameArrivesReadable()
    {
        const QString tenant = QStringLiteral("Müller — 東京");
        const QString file = makeReport(QStringLiteral("TenantStatement.htm"), tenant);
        QCOMPARE(EmailReportFile(request(file, m_smtp.address())), MailOutcome::Sent);
        const auto mails = m_smtp.arrived();
        QCOMPARE(mails.size(), 1);
        const QList<testing::Part> files = mails.first().attachments();
        QCOMPARE(files.size(), 1);
        // shownText decodes the attachment for display; the exact paragraph must survive, so a
        // wrong charset or transfer encoding would fail here. The failure message prints what was
        // actually shown.
        QVERIFY2(testing::shownText(files.first()).contains("<p>" + tenant + "</p>"),
                 qPrintable(testing::shownText(files.first())));
    }

    // A server that never greets: Cancel in the "Sending mail..." dialog is a report not sent, told and cleaned up
    // as after any failed send.
    void cancelledSend()
    {
        // SilentServer accepts the connection but never greets, so the send stays in the wait
        // dialog until it is cancelled.
        testing::SilentServer silent;
        QVERIFY(silent.start());
        const QString file = makeReport();
        // The wait is cancelled 300 ms after it starts, standing in for the user pressing Cancel.
        app->platform.cancelWaitAfter(300);
        QCOMPARE(EmailReportFile(request(file, silent.address())), MailOutcome::Failed);
        // Exactly one wait dialog is opened, and it shows the sending text.
        QCOMPARE(app->platform.waitTexts, QStringList(shell::SendingMailText));
        QCOMPARE(app->platform.messageTexts(),
                 QStringList({ReportQuestion, QStringLiteral("The message was not sent: sending was cancelled."),
                              ReportFailedText}));
        QCOMPARE(app->platform.messages.at(2).icon, Icon::Exclamation);
        QVERIFY(!QFile::exists(file));
        QCOMPARE(app->platform.busyDepth(), 0);
    }
};

QTEST_MAIN(TestReportMail)
#include "tst_reportmail.moc"
