// Sending mail end to end: a real SMTP server (aiosmtpd on 127.0.0.1) takes the message into a mail folder, from
// which the test reads it back and checks the headers, the text and the attachments byte for byte.
#include "FakePlatform.h"
#include "shell/SendMail.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A local port nothing listens on right now.
int freePort()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    ::bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr *>(&a), &len);
    ::close(s);
    return ntohs(a.sin_port);
}

bool accepts(int port)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(quint16(port));
    const bool ok = ::connect(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
    ::close(s);
    return ok;
}

QByteArray decodeQuotedPrintable(const QByteArray &in)
{
    QByteArray out;
    for (int i = 0; i < in.size(); ++i) {
        if (in[i] != '=') {
            out += in[i];
        } else if (i + 1 < in.size() && (in[i + 1] == '\n' || in[i + 1] == '\r')) {
            i += (in[i + 1] == '\r' && i + 2 < in.size() && in[i + 2] == '\n') ? 2 : 1; // soft line break
        } else {
            out += char(in.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        }
    }
    return out;
}

// One part of a message: its headers (names in lower case) and its decoded content.
struct Part {
    QHash<QByteArray, QByteArray> headers;
    QByteArray content;
};

Part parsePart(QByteArray raw)
{
    raw.replace("\r\n", "\n");
    Part p;
    const int end = raw.indexOf("\n\n");
    const QByteArray head = end < 0 ? raw : raw.left(end);
    QByteArray body = end < 0 ? QByteArray() : raw.mid(end + 2);
    QByteArray lastName;
    for (const QByteArray &line : head.split('\n')) {
        if ((line.startsWith(' ') || line.startsWith('\t')) && !lastName.isEmpty()) {
            p.headers[lastName] += ' ' + line.trimmed();
            continue;
        }
        const int colon = line.indexOf(':');
        if (colon < 0)
            continue;
        lastName = line.left(colon).trimmed().toLower();
        p.headers.insert(lastName, line.mid(colon + 1).trimmed());
    }
    const QByteArray encoding = p.headers.value("content-transfer-encoding").toLower();
    if (encoding == "base64")
        p.content = QByteArray::fromBase64(body);
    else if (encoding == "quoted-printable")
        p.content = decodeQuotedPrintable(body);
    else
        p.content = body;
    return p;
}

// A message: its top-level headers and its parts.
struct Mail {
    Part top;
    QList<Part> parts;
    QByteArray text() const
    {
        for (const Part &p : parts)
            if (p.headers.value("content-type").startsWith("text/plain"))
                return p.content;
        return QByteArray();
    }
    QList<Part> attachments() const
    {
        QList<Part> list;
        for (const Part &p : parts)
            if (p.headers.value("content-disposition").startsWith("attachment"))
                list << p;
        return list;
    }
};

Mail parseMail(const QByteArray &raw)
{
    Mail m;
    m.top = parsePart(raw);
    const QRegularExpression b(QStringLiteral("boundary=\"?([^\";]+)\"?"));
    const auto match = b.match(QString::fromLatin1(m.top.headers.value("content-type")));
    if (!match.hasMatch())
        return m;
    QByteArray body = raw;
    body.replace("\r\n", "\n");
    body = body.mid(body.indexOf("\n\n") + 2);
    const QByteArray delimiter = "--" + match.captured(1).toLatin1();
    const QList<QByteArray> chunks = body.split('\n');
    QByteArray current;
    bool inPart = false;
    for (const QByteArray &line : chunks) {
        if (line.startsWith(delimiter)) {
            if (inPart)
                m.parts << parsePart(current.chopped(current.endsWith('\n') ? 1 : 0));
            current.clear();
            inPart = !line.startsWith(delimiter + "--");
            continue;
        }
        if (inPart)
            current += line + '\n';
    }
    return m;
}

QString attachmentName(const Part &p)
{
    const QRegularExpression n(QStringLiteral("filename=\"?([^\";]+)\"?"));
    return n.match(QString::fromUtf8(p.headers.value("content-disposition"))).captured(1);
}

} // namespace

class TestSendMail : public QObject {
    Q_OBJECT

    QProcess m_server;
    QTemporaryDir m_mailDir;
    QTemporaryDir m_files;
    int m_port = 0;
    testing::FakePlatform m_fake;

    QString server() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    // The server makes this mail folder (new/, cur/, tmp/) on its first message.
    QString mailFolder() const { return m_mailDir.path() + "/mail"; }

    QString makeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_files.path() + "/" + name;
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        return path;
    }

    QList<Mail> arrived()
    {
        QList<Mail> mails;
        QDir dir(mailFolder() + "/new");
        for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(name));
            if (f.open(QIODevice::ReadOnly))
                mails << parseMail(f.readAll());
        }
        return mails;
    }

private slots:
    void initTestCase()
    {
        platform::setPlatform(&m_fake);
        QVERIFY(QFile::exists("/usr/bin/python3"));
        m_port = freePort();
        m_server.setProcessChannelMode(QProcess::ForwardedChannels);
        m_server.start("/usr/bin/python3", {"-m", "aiosmtpd", "-n", "-l", server(), "-c",
                                            "aiosmtpd.handlers.Mailbox", mailFolder()});
        QVERIFY2(m_server.waitForStarted(10000), "the SMTP server does not start (python3-aiosmtpd)");
        QTRY_VERIFY_WITH_TIMEOUT(accepts(m_port), 15000);
    }
    void cleanupTestCase()
    {
        m_server.kill();
        m_server.waitForFinished(5000);
        platform::setPlatform(nullptr);
    }
    void init()
    {
        m_fake.clear();
        QDir dir(mailFolder() + "/new");
        for (const QString &name : dir.entryList(QDir::Files))
            dir.remove(name);
    }

    void messageWithAttachments()
    {
        QByteArray binary;
        for (int i = 0; i < 256; ++i)
            binary += char(i);
        binary += binary; // every byte value, twice
        const QString bin = makeFile("all bytes.bin", binary);
        const QByteArray html = "<html><body><h1>Statement</h1><p>O'Brien owes $1,200.00</p></body></html>\n";
        const QString htm = makeFile("TenantStatement.htm", html);

        QString failure;
        const bool sent = shell::SendMail("office@domira.example", "pat.obrien@tenant.example", server(),
                                          "   Rent statement for O'Brien  ",
                                          "\n  Dear Pat,\nyour statement is attached.\nCafé: paid in full.  \n",
                                          QStringList({bin, htm}), &failure);
        QVERIFY2(sent, qPrintable(failure));
        QVERIFY(failure.isEmpty());
        QVERIFY(m_fake.messages.isEmpty());

        const QList<Mail> mails = arrived();
        QCOMPARE(mails.size(), 1);
        const Mail &m = mails.first();
        QCOMPARE(m.top.headers.value("subject"), QByteArray("Rent statement for O'Brien"));
        QCOMPARE(m.top.headers.value("from"), QByteArray("office@domira.example"));
        QCOMPARE(m.top.headers.value("to"), QByteArray("pat.obrien@tenant.example"));
        QCOMPARE(m.top.headers.value("x-mailfrom"), QByteArray("office@domira.example"));
        QCOMPARE(m.top.headers.value("x-rcptto"), QByteArray("pat.obrien@tenant.example"));
        QVERIFY(m.top.headers.contains("date"));
        QCOMPARE(QString::fromUtf8(m.text()).replace("\r\n", "\n"),
                 QString("Dear Pat,\nyour statement is attached.\nCafé: paid in full."));
        const QList<Part> files = m.attachments();
        QCOMPARE(files.size(), 2);
        QCOMPARE(attachmentName(files[0]), QString("all bytes.bin"));
        QCOMPARE(files[0].content, binary);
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
        QVERIFY(!shell::SendMail("office@domira.example", "pat@tenant.example", server(), "Notice", "x",
                                 QStringList(" " + path), &failure));
        QVERIFY(failure.contains(" " + path));
    }

    // Line breaks in the subject or in an attached file's name stay inside their header: they add no header and no
    // recipient of their own; a body line holding a lone dot does not end the message early.
    void lineBreaksAddNoHeaders()
    {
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
        QCOMPARE(QString::fromUtf8(m.text()).replace("\r\n", "\n"), QString("Body\n.\nRSET\nQUIT\nend"));
        QCOMPARE(m.attachments().size(), 1);
        const QList<Part> files = m.attachments();
        const Part &file = files.first();
        QVERIFY(!file.headers.contains("x-injected"));
        QVERIFY(!attachmentName(file).contains('\n'));
        QCOMPARE(file.content, QByteArray("<p>report</p>"));
    }

    void blankSubjectAndBodyAreLeftOut()
    {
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
        const QString missing = m_files.path() + "/gone.htm";
        QString failure;
        QVERIFY(!shell::SendMail("office@domira.example", "pat@tenant.example", server(), "Report", "Attached.",
                                 QStringList({missing, present}), &failure));
        QVERIFY2(failure.contains(missing), qPrintable(failure));
        QCOMPARE(m_fake.messages.size(), 1);
        QCOMPARE(m_fake.messages[0].text, failure);
        QCOMPARE(m_fake.messages[0].title, platform::AppTitle);
        QCOMPARE(m_fake.messages[0].icon, platform::Icon::None);
        QVERIFY(!m_fake.messages[0].beepBefore);
        const QList<Mail> mails = arrived();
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
        QTest::newRow("unreachable server") << "office@domira.example" << "pat@tenant.example"
                                            << QString("127.0.0.1:%1").arg(freePort()) << "could not be sent";
        QTest::newRow("no server") << "office@domira.example" << "pat@tenant.example" << "" << "No mail server";
        QTest::newRow("server name with a path") << "office@domira.example" << "pat@tenant.example"
                                                 << "mail.example/evil" << "not valid";
        QTest::newRow("no recipient") << "office@domira.example" << "" << "SERVER" << "recipient";
        QTest::newRow("no sender") << "" << "pat@tenant.example" << "SERVER" << "sender";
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
        QVERIFY(timer.elapsed() < 10000);
        QVERIFY2(failure.contains(reason), qPrintable(failure));
        QCOMPARE(m_fake.messages.size(), 1);
        QCOMPARE(m_fake.messages[0].text, failure);
        QVERIFY(!m_fake.messages[0].beepBefore);
        QVERIFY(arrived().isEmpty());
    }
};

QTEST_MAIN(TestSendMail)
#include "tst_sendmail.moc"
