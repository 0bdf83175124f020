/*
 * Supports mail tests with loopback sockets and a message reader. freePort has the system pick an
 * unused port, and accepts probes a port by connecting to it. LocalSmtpServer runs aiosmtpd as a
 * child process on such a port, waits until it accepts connections, and later reads the stored
 * messages from the new/ subfolder of its mail folder through parseMail. parseMail splits a
 * multipart body at its boundary and hands each part to parsePart, which reads the headers and
 * undoes the transfer encoding. SilentServer only binds and listens, so clients connect but
 * receive nothing.
 */
#include "LocalSmtp.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing {

// A local port nothing listens on right now.
int freePort()
{
    // Binding to port 0 lets the system choose a port, read back by getsockname; the socket is
    // closed before returning, so the port is free only as of this call.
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
    // A successful connect means something listens; the socket is closed at once either way.
    const bool ok = ::connect(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
    ::close(s);
    return ok;
}

static QByteArray decodeQuotedPrintable(const QByteArray &in)
{
    QByteArray out;
    for (int i = 0; i < in.size(); ++i) {
        if (in[i] != '=') {
            out += in[i];
        } else if (i + 1 < in.size() && (in[i + 1] == '\n' || in[i + 1] == '\r')) {
            i += (in[i + 1] == '\r' && i + 2 < in.size() && in[i + 2] == '\n') ? 2 : 1; // soft line break
        } else {
            // Otherwise the next two characters are read as hex, so "=3D" gives byte 0x3D; a pair
            // that is not hex gives a zero byte.
            out += char(in.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        }
    }
    return out;
}

// One part of a message: its headers (names in lower case) and its decoded content.

Part parsePart(QByteArray raw)
{
    // Line ends are normalised to LF so the blank line between headers and body is found as two
    // LFs; without one, everything is header and the body is empty.
    raw.replace("\r\n", "\n");
    Part p;
    const int end = raw.indexOf("\n\n");
    const QByteArray head = end < 0 ? raw : raw.left(end);
    QByteArray body = end < 0 ? QByteArray() : raw.mid(end + 2);
    QByteArray lastName;
    for (const QByteArray &line : head.split('\n')) {
        // A line starting with a space or tab continues the previous header and is joined to it
        // with one space.
        if ((line.startsWith(' ') || line.startsWith('\t')) && !lastName.isEmpty()) {
            p.headers[lastName] += ' ' + line.trimmed();
            continue;
        }
        const int colon = line.indexOf(':');
        if (colon < 0)
            continue;
        lastName = line.left(colon).trimmed().toLower();
        // insert replaces an earlier header of the same name, so a repeated header keeps its last
        // value.
        p.headers.insert(lastName, line.mid(colon + 1).trimmed());
    }
    // Base64 and quoted-printable bodies are decoded; any other or absent encoding keeps the body
    // as it is.
    const QByteArray encoding = p.headers.value("content-transfer-encoding").toLower();
    if (encoding == "base64")
        p.content = QByteArray::fromBase64(body);
    else if (encoding == "quoted-printable")
        p.content = decodeQuotedPrintable(body);
    else
        p.content = body;
    return p;
}

QByteArray Mail::text() const
{
    // The first part whose type starts with text/plain wins (a case-sensitive match); with none,
    // the result is empty.
    for (const Part &p : parts)
        if (p.headers.value("content-type").startsWith("text/plain"))
            return p.content;
    return QByteArray();
}

QList<Part> Mail::attachments() const
{
    QList<Part> list;
    for (const Part &p : parts)
        if (p.headers.value("content-disposition").startsWith("attachment"))
            list << p;
    return list;
}

Mail parseMail(const QByteArray &raw)
{
    Mail m;
    m.top = parsePart(raw);
    // Without a boundary parameter in the top Content-Type, parts stays empty and only top is
    // filled.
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
        // Each delimiter line closes the part gathered so far; the closing "--boundary--" stops
        // gathering, so the epilogue is ignored, and lines before the first delimiter are skipped
        // because inPart starts false.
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
    // Without a filename parameter the capture is empty.
    return n.match(QString::fromUtf8(p.headers.value("content-disposition"))).captured(1);
}
QString shownText(const Part &p)
{
    const QRegularExpression c(QStringLiteral("charset=\"?([^\";\\s]+)\"?"),
                               QRegularExpression::CaseInsensitiveOption);
    const QString charset = c.match(QString::fromLatin1(p.headers.value("content-type"))).captured(1);
    // With no charset, or one the decoder does not know, each byte is read as a Latin-1 character.
    QStringDecoder decoder(charset.toLatin1().constData());
    if (charset.isEmpty() || !decoder.isValid())
        return QString::fromLatin1(p.content);
    return decoder.decode(p.content);
}

// Listening is enough: the system completes each connection and holds it in the queue, where nobody reads or
// writes a byte.
bool SilentServer::start()
{
    m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t len = sizeof a;
    // The socket is never accepted on, so connections complete and wait in the listen backlog; on
    // failure the socket stays open until the destructor closes it.
    if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 ||
        ::listen(m_socket, 16) != 0 || ::getsockname(m_socket, reinterpret_cast<sockaddr *>(&a), &len) != 0)
        return false;
    m_port = ntohs(a.sin_port);
    return true;
}

SilentServer::~SilentServer()
{
    if (m_socket >= 0)
        ::close(m_socket);
}

bool LocalSmtpServer::start()
{
    if (!QFile::exists(QStringLiteral("/usr/bin/python3")))
        return false;
    m_port = freePort();
    // The child's output goes to the test's own output.
    m_server.setProcessChannelMode(QProcess::ForwardedChannels);
    // The Mailbox handler stores each message as a maildir file under mailFolder().
    m_server.start(QStringLiteral("/usr/bin/python3"),
                   {QStringLiteral("-m"), QStringLiteral("aiosmtpd"), QStringLiteral("-n"), QStringLiteral("-l"),
                    address(), QStringLiteral("-c"), QStringLiteral("aiosmtpd.handlers.Mailbox"), mailFolder()});
    if (!m_server.waitForStarted(10000))
        return false;
    QElapsedTimer t;
    t.start();
    // A started process is not yet listening, so the port is polled every 50 ms until it accepts,
    // giving up after 15 s or once the process has exited.
    while (!accepts(m_port)) {
        if (t.elapsed() > 15000 || m_server.state() == QProcess::NotRunning)
            return false;
        QThread::msleep(50);
    }
    return true;
}

void LocalSmtpServer::stop()
{
    if (m_server.state() != QProcess::NotRunning) {
        // kill ends the server at once, and waitForFinished then waits up to 5 s for it to exit.
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}

QList<Mail> LocalSmtpServer::arrived() const
{
    QList<Mail> mails;
    QDir dir(mailFolder() + QStringLiteral("/new"));
    // Messages come back in file-name order.
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            mails << parseMail(f.readAll());
    }
    return mails;
}

void LocalSmtpServer::clear()
{
    // Only new/ is emptied, so arrived() afterwards returns only mail delivered after clear.
    QDir dir(mailFolder() + QStringLiteral("/new"));
    for (const QString &name : dir.entryList(QDir::Files))
        dir.remove(name);
}

} // namespace testing
