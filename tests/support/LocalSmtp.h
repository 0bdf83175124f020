#pragma once
// A real SMTP server for mail tests: aiosmtpd on 127.0.0.1, storing what arrives in a mail folder, and the reader
// of the messages it took (headers, text, attachments decoded).
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace testing {

// A local port nothing listens on right now.
int freePort();
// Whether something accepts connections on the local port.
bool accepts(int port);

// One part of a message: its headers (names in lower case) and its decoded content.
struct Part {
    QHash<QByteArray, QByteArray> headers;
    QByteArray content;
};
Part parsePart(QByteArray raw);

// A message: its top-level headers and its parts.
struct Mail {
    Part top;
    QList<Part> parts;
    QByteArray text() const;
    QList<Part> attachments() const;
};
Mail parseMail(const QByteArray &raw);
QString attachmentName(const Part &p);
// The part's content as a mail reader shows it: decoded by the character set its type declares; with none declared
// it reads as US-ASCII, each byte a character of its own.
QString shownText(const Part &p);

// A mail server that takes connections and never says a word: no greeting, no answer.
class SilentServer {
public:
    bool start();
    ~SilentServer();
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }

private:
    int m_socket = -1;
    int m_port = 0;
};

class LocalSmtpServer {
public:
    // Starts the server (false when python3-aiosmtpd is missing or it does not answer).
    bool start();
    void stop();
    ~LocalSmtpServer() { stop(); }
    // "127.0.0.1:<port>"
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    // The server makes this mail folder (new/, cur/, tmp/) on its first message.
    QString mailFolder() const { return m_mailDir.path() + QStringLiteral("/mail"); }
    QList<Mail> arrived() const;
    void clear();

private:
    QProcess m_server;
    QTemporaryDir m_mailDir;
    int m_port = 0;
};

} // namespace testing
