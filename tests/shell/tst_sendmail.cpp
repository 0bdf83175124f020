// Sending mail end to end: a real SMTP server (aiosmtpd on 127.0.0.1) takes the message into a mail folder, from
// which the test reads it back and checks the headers, the text and the attachments byte for byte.
#include "FakePlatform.h"
#include "LocalSmtp.h"
#include "shell/SendMail.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace testing;

class TestSendMail : public QObject {
    Q_OBJECT

    LocalSmtpServer m_smtp;
    // Holds the files that the tests attach; the directory goes away with the test object.
    QTemporaryDir m_files;
    // Installed as the platform, so the messages, waits and Cancel presses of SendMail are
    // recorded instead of shown.
    testing::FakePlatform m_fake;

    // The address of the local server, passed to SendMail as its mail server.
    QString server() const { return m_smtp.address(); }

    // Writes the bytes to a file of that name in the temporary directory and returns the path even
    // when the file could not be opened.
    QString makeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_files.path() + "/" + name;
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        return path;
    }

    // The mails the local server has stored since it was last cleared.
    QList<Mail> arrived() { return m_smtp.arrived(); }

private slots:
    // The platform is set before the server starts; the failure text names the Python package the
    // server needs.
    void initTestCase()
    {
        platform::setPlatform(&m_fake);
        QVERIFY2(m_smtp.start(), "the SMTP server does not start (python3-aiosmtpd)");
    }
    // The server is stopped before the fake is removed as the platform.
    void cleanupTestCase()
    {
        m_smtp.stop();
        platform::setPlatform(nullptr);
    }
    // Each test starts with no recorded messages, no stored mail and default time limits, so a
    // short limit from silentServer does not carry over.
    void init()
    {
        m_fake.clear();
        m_smtp.clear();
        shell::setMailTimeouts({});
    }

    void messageWithAttachments()
    {
        QByteArray binary;
        // 512 bytes, every value from 0 to 255 twice, so NUL, CR and LF all go through the base64
        // round trip.
        for (int i = 0; i < 256; ++i)
            binary += char(i);
        binary += binary; // every byte value, twice
        const QString bin = makeFile("all bytes.bin", binary);
        const QByteArray html = "<html><body><h1>Statement</h1><p>O'Brien owes $1,200.00</p></body></html>\n";
        const QString htm = makeFile("TenantStatement.htm", html);

        QString failure;
        // The subject's outer spaces and the body's leading line break and trailing spaces are
        // trimmed on the way: the subject arrives as "Rent statement for O'Brien".
        const bool sent = shell::SendMail("office@domira.example", "pat.obrien@tenant.example", server(),
                                          "   Rent statement for O'Brien  ",
                                          "\n  Dear Pat,\nyour statement is attached.\nCafé: paid in full.  \n",
                                          QStringList({bin, htm}), &failure);
        QVERIFY2(sent, qPrintable(failure));
        QVERIFY(failure.isEmpty());
        // A send that goes through shows nothing on the platform.
        QVERIFY(m_fake.messages.isEmpty());

        const QList<Mail> mails = arrived();
        QCOMPARE(mails.size(), 1);
        const Mail &m = mails.first();
        QCOMPARE(m.top.headers.value("subject"), QByteArray("Rent statement for O'Brien"));
        QCOMPARE(m.top.headers.value("from"), QByteArray("office@domira.example"));
        QCOMPARE(m.top.headers.value("to"), QByteArray("pat.obrien@tenant.example"));
        // The envelope headers that the server adds show that the SMTP sender and recipient match
        // From and To.
        QCOMPARE(m.top.headers.value("x-mailfrom"), QByteArray("office@domira.example"));
        QCOMPARE(m.top.headers.value("x-rcptto"), QByteArray("pat.obrien@tenant.example"));
        QVERIFY(m.top.headers.contains("date"));
        // SMTP lines end in CRLF, so these are turned into LF before comparing.
        QCOMPARE(QString::fromUtf8(m.text()).replace("\r\n", "\n"),
                 QString("Dear Pat,\nyour statement is attached.\nCafé: paid in full."));
        const QList<Part> files = m.attachments();
        QCOMPARE(files.size(), 2);
        // Attachments arrive in the order given.
        QCOMPARE(attachmentName(files[0]), QString("all bytes.bin"));
        QCOMPARE(files[0].content, binary);
        // The binary file is sent base64-encoded, and the .htm file as text/html.
        QCOMPARE(files[0].headers.value("content-transfer-encoding"), QByteArray("base64"));
        QCOMPARE(attachmentName(files[1]), QString("TenantStatement.htm"));
        QCOMPARE(files[1].content, html);
        QVERIFY(files[1].headers.value("content-type").startsWith("text/html"));
    }

    // One path is trimmed before it is attached; several are attached as they stand, in order.
    void onePathIsTrimmed()
    {
        const QString path = makeFile("notice.txt", "Notice to quit\n");
        QVERIFY(shell::SendMail("office@domira.example", "pat@tenant.example", server(), "Notice", "See attached.",
                                QString("  " + path + "  ")));
        const QList<Mail> mails = arrived();
        QCOMPARE(mails.size(), 1);
        QCOMPARE(mails[0].attachments().size(), 1);
        QCOMPARE(mails[0].attachments()[0].content, QByteArray("Notice to quit\n"));

        QString failure;
        // A list entry is not trimmed: " path" names no file, the send answers false, and the
        // failure quotes the path with its space.
        QVERIFY(!shell::SendMail("office@domira.example", "pat@tenant.example", server(), "Notice", "x",
                                 QStringList(" " + path), &failure));
        QVERIFY(failure.contains(" " + path));
    }

    // Line breaks in the subject or in an attached file's name stay inside their header: they add no header and no
    // recipient of their own; a body line holding a lone dot does not end the message early.
    void lineBreaksAddNoHeaders()
    {
        // A file name holding CRLF and a header-like line.
        const QString path = makeFile("report\r\nX-Injected: yes.htm", "<p>report</p>");
        QString failure;
        QVERIFY2(shell::SendMail("office@domira.example", "pat@tenant.example", server(),
                                 "Statement\r\nBcc: spy@evil.example", "Body\n.\nRSET\nQUIT\nend",
                                 QStringList(path), &failure),
                 qPrintable(failure));
        const QList<Mail> mails = arrived();
        QCOMPARE(mails.size(), 1);
        const Mail &m = mails.first();
        QCOMPARE(m.top.headers.value("subject"), QByteArray("Statement Bcc: spy@evil.example"));
        QVERIFY(!m.top.headers.contains("bcc"));
        QCOMPARE(m.top.headers.value("x-rcptto"), QByteArray("pat@tenant.example"));
        // The lone "." line, which ends the data in SMTP, arrives as an ordinary body line, and
        // "RSET" and "QUIT" arrive as plain text.
        QCOMPARE(QString::fromUtf8(m.text()).replace("\r\n", "\n"), QString("Body\n.\nRSET\nQUIT\nend"));
        QCOMPARE(m.attachments().size(), 1);
        const QList<Part> files = m.attachments();
        const Part &file = files.first();
        QVERIFY(!file.headers.contains("x-injected"));
        // The attachment's name keeps no line break and adds no header of its own.
        QVERIFY(!attachmentName(file).contains('\n'));
        QCOMPARE(file.content, QByteArray("<p>report</p>"));
    }

    void blankSubjectAndBodyAreLeftOut()
    {
        // A subject of spaces only gives no Subject header, and a blank body arrives empty; by
        // default no files are attached.
        QVERIFY(shell::SendMail("office@domira.example", "pat@tenant.example", server(), "    ", " \n "));
        const QList<Mail> mails = arrived();
        QCOMPARE(mails.size(), 1);
        QVERIFY(!mails[0].top.headers.contains("subject"));
        QVERIFY(mails[0].text().trimmed().isEmpty());
        QVERIFY(mails[0].attachments().isEmpty());
    }

    // A file that cannot be attached makes the result false, though the message goes without it.
    void missingAttachment()
    {
        const QString present = makeFile("present.txt", "here");
        // The missing file comes first in the list, so the present one must still be attached
        // after it.
        const QString missing = m_files.path() + "/gone.htm";
        QString failure;
        QVERIFY(!shell::SendMail("office@domira.example", "pat@tenant.example", server(), "Report", "Attached.",
                                 QStringList({missing, present}), &failure));
        QVERIFY2(failure.contains(missing), qPrintable(failure));
        // The failure is shown once, with the same text that is handed back, under the application
        // title, with no icon and no beep.
        QCOMPARE(m_fake.messages.size(), 1);
        QCOMPARE(m_fake.messages[0].text, failure);
        QCOMPARE(m_fake.messages[0].title, platform::AppTitle);
        QCOMPARE(m_fake.messages[0].icon, platform::Icon::None);
        QVERIFY(!m_fake.messages[0].beepBefore);
        const QList<Mail> mails = arrived();
        // The mail still arrives, with only the present file attached.
        QCOMPARE(mails.size(), 1);
        QCOMPARE(mails[0].attachments().size(), 1);
        QCOMPARE(mails[0].attachments()[0].content, QByteArray("here"));
    }

    // What cannot go gives false and the reason, at once, and nothing arrives.
    void failures_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("reason");
        // freePort gives a port with nothing listening, so the connection is refused.
        QTest::newRow("unreachable server") << "office@domira.example" << "pat@tenant.example"
                                            << QString("127.0.0.1:%1").arg(freePort()) << "could not be sent";
        QTest::newRow("no server") << "office@domira.example" << "pat@tenant.example" << "" << "No mail server";
        // A server name containing a path is refused before any connection is made.
        QTest::newRow("server name with a path") << "office@domira.example" << "pat@tenant.example"
                                                 << "mail.example/evil" << "not valid";
        QTest::newRow("no recipient") << "office@domira.example" << "" << "SERVER" << "recipient";
        QTest::newRow("no sender") << "" << "pat@tenant.example" << "SERVER" << "sender";
        // A recipient containing CRLF is refused outright, not folded as a subject is.
        QTest::newRow("recipient with a line break") << "office@domira.example" << "pat@tenant.example\r\nBcc: x@y"
                                                     << "SERVER" << "recipient";
    }
    void failures()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, server);
        QFETCH(QString, reason);
        if (server == "SERVER")
            server = this->server();
        QString failure;
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!shell::SendMail(from, to, server, "Subject", "Body", QStringList(), &failure));
        // Each failure must come back within 10 s, so that no row waits out a long limit.
        QVERIFY(timer.elapsed() < 10000);
        QVERIFY2(failure.contains(reason), qPrintable(failure));
        // The reason is shown once on the platform, with no beep, and is the same text that is
        // handed back.
        QCOMPARE(m_fake.messages.size(), 1);
        QCOMPARE(m_fake.messages[0].text, failure);
        QVERIFY(!m_fake.messages[0].beepBefore);
        QVERIFY(arrived().isEmpty());
    }

    // Every text goes out declared UTF-8, so that a reader shows a tenant named "Müller — 東京" as it stands; a
    // file that is not text carries no character set.
    void textIsDeclaredUtf8_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("type");
        // The type follows the file's extension: .htm and .txt are declared UTF-8, and .png
        // carries no character set.
        QTest::newRow("report") << "TenantStatement.htm" << QByteArray("text/html; charset=UTF-8");
        QTest::newRow("text file") << "notes.txt" << QByteArray("text/plain; charset=UTF-8");
        QTest::newRow("picture") << "front.png" << QByteArray("image/png");
    }
    void textIsDeclaredUtf8()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, type);
        // Latin, punctuation and CJK characters, so the UTF-8 form has two- and three-byte
        // sequences.
        const QString name = QStringLiteral("Müller — 東京");
        const QByteArray content = ("<p>" + name + "</p>\n").toUtf8();
        QString failure;
        QVERIFY2(shell::SendMail("office@domira.example", "pat@tenant.example", server(), "Statement",
                                 "Dear " + name + ",", QStringList(makeFile(file, content)), &failure),
                 qPrintable(failure));
        const QList<Mail> mails = arrived();
        QCOMPARE(mails.size(), 1);
        const QList<Part> files = mails[0].attachments();
        QCOMPARE(files.size(), 1);
        QCOMPARE(files[0].headers.value("content-type"), type);
        // The file's bytes arrive unchanged, whatever its type.
        QCOMPARE(files[0].content, content);
        if (type.startsWith("text/"))
            QCOMPARE(shownText(files[0]), "<p>" + name + "</p>\n");
        Part text;
        // The body part is text/plain with no content-disposition, which sets it apart from an
        // attached notes.txt.
        for (const Part &p : mails[0].parts)
            if (p.headers.value("content-type").startsWith("text/plain") &&
                !p.headers.contains("content-disposition"))
                text = p;
        QCOMPARE(text.headers.value("content-type"), QByteArray("text/plain; charset=UTF-8"));
        QCOMPARE(shownText(text), "Dear " + name + ",");
    }

    // A server that takes the connection and never greets: while the "Sending mail..." dialog shows, the program
    // answers events. Cancel ends the wait within a second; without it the wait ends at the connection's limit, or
    // the whole send's. Either way the message is told as not sent.
    void silentServer_data()
    {
        QTest::addColumn<int>("cancelAfterMs"); // -1: no Cancel
        QTest::addColumn<int>("connectMs");
        QTest::addColumn<int>("totalMs");
        QTest::addColumn<QString>("reason");
        // %1 is filled with the silent server's address before comparing.
        const QString late = QStringLiteral("The message was not sent: the mail server %1 did not answer in time.");
        // Cancel comes after 1500 ms, well before either limit of 15 s or 60 s.
        QTest::newRow("cancelled") << 1500 << 15000 << 60000
                                   << QStringLiteral("The message was not sent: sending was cancelled.");
        // The connection limit of 900 ms runs out first.
        QTest::newRow("connection limit") << -1 << 900 << 60000 << late;
        // The whole-send limit of 900 ms runs out before the 15 s connection limit.
        QTest::newRow("whole-send limit") << -1 << 15000 << 900 << late;
    }
    void silentServer()
    {
        QFETCH(int, cancelAfterMs);
        QFETCH(int, connectMs);
        QFETCH(int, totalMs);
        QFETCH(QString, reason);
        // A server that accepts the connection and never sends its greeting.
        SilentServer silent;
        QVERIFY(silent.start());
        shell::setMailTimeouts({connectMs, totalMs});
        if (cancelAfterMs >= 0)
            m_fake.cancelWaitAfter(cancelAfterMs);
        // When the wait should end: the Cancel time, or else the smaller limit; for "connection
        // limit", min(900, 60000) = 900.
        const int endsAt = cancelAfterMs >= 0 ? cancelAfterMs : std::min(connectMs, totalMs);
        int ticksWhileWaiting = 0;
        QTimer ticker;
        // The 100 ms ticks fire only if the event loop runs during the send, and they count only
        // while the wait dialog shows.
        connect(&ticker, &QTimer::timeout, this, [&] { ticksWhileWaiting += m_fake.waiting ? 1 : 0; });
        ticker.start(100);
        QElapsedTimer timer;
        timer.start();
        QString failure;
        QVERIFY(!shell::SendMail("office@domira.example", "pat@tenant.example", silent.address(), "Subject", "Body",
                                 QStringList(), &failure));
        const qint64 elapsed = timer.elapsed();
        // Exactly one wait dialog, with the sending text, and it is closed afterwards.
        QCOMPARE(m_fake.waitTexts, QStringList(shell::SendingMailText));
        QVERIFY(!m_fake.waiting);
        // At least half of the expected ticks: 900 / 200 = 4 for the limits, 1500 / 200 = 7 for
        // Cancel.
        QVERIFY2(ticksWhileWaiting >= endsAt / 200, qPrintable(QString::number(ticksWhileWaiting)));
        // The end falls within 100 ms before and 1000 ms after its time: 800 to under 1900 ms for
        // the 900 ms limits.
        QVERIFY2(elapsed >= endsAt - 100 && elapsed < endsAt + 1000, qPrintable(QString::number(elapsed)));
        QCOMPARE(failure, reason.contains("%1") ? reason.arg(silent.address()) : reason);
        // The reason is shown once, with no icon.
        QCOMPARE(m_fake.messageTexts(), QStringList(failure));
        QCOMPARE(m_fake.messages[0].icon, platform::Icon::None);
    }
};

QTEST_MAIN(TestSendMail)
#include "tst_sendmail.moc"
