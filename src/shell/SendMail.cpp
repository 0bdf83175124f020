#include "SendMail.h"

#include "platform/Platform.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUuid>
#include <curl/curl.h>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace shell {

namespace {

MailTimeouts g_timeouts;

// A header text on one line; non-ASCII text is carried as an encoded word.
QByteArray headerText(const QString &text)
{
    QString line = text;
    line.replace(QRegularExpression(QStringLiteral("[\\r\\n]+")), QStringLiteral(" "));
    bool ascii = true;
    for (const QChar c : line)
        ascii = ascii && c.unicode() >= 0x20 && c.unicode() < 0x7f;
    if (ascii)
        return line.toLatin1();
    return "=?UTF-8?B?" + line.toUtf8().toBase64() + "?=";
}

// The name a file is attached under: its file name on one line, so that no character of it can end the part's
// header line and start a header of its own.
QByteArray attachmentName(const QString &path)
{
    QString name = QFileInfo(path).fileName();
    for (QChar &c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char(' ');
    return name.toUtf8();
}

// An address the message may carry: not empty, one line, no angle brackets.
bool isAddress(const QString &address)
{
    static const QRegularExpression bad(QStringLiteral("[\\r\\n<>]"));
    return !address.trimmed().isEmpty() && !bad.match(address).hasMatch();
}

// A server name, or address, with an optional port.
bool isServer(const QString &server)
{
    static const QRegularExpression ok(
        QStringLiteral("^(?:[A-Za-z0-9](?:[A-Za-z0-9.-]*[A-Za-z0-9])?|\\[[0-9A-Fa-f:.]+\\])(?::[0-9]{1,5})?$"));
    return ok.match(server).hasMatch();
}

// The MIME type a file is attached under. The program writes its text files (reports, documents, the schedule)
// in UTF-8, and says so, so that a reader shows names such as "Müller — 東京" as they stand.
QByteArray attachmentType(const QString &path)
{
    QByteArray type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name().toUtf8();
    if (type.startsWith("text/"))
        type += "; charset=UTF-8";
    return type;
}

struct CurlHandles {
    CURLM *multi = nullptr;
    CURL *curl = nullptr;
    curl_mime *mime = nullptr;
    curl_slist *headers = nullptr;
    curl_slist *recipients = nullptr;
    QList<curl_socket_t> sockets; // the connection's sockets while they are open
    // Where the library writes the reason of a failure. It lives as long as the handle: the library may still write
    // it while the handle is taken off and cleaned up, after the send has read it.
    char error[CURL_ERROR_SIZE] = {0};

    // Ends the connection without the server's say: ending a send politely waits for the server's answer to QUIT,
    // which a server that does not answer never gives.
    void closeAbruptly() const
    {
        for (const curl_socket_t s : sockets)
            ::shutdown(s, SHUT_RDWR);
    }
    static int opened(void *handles, curl_socket_t s, curlsocktype)
    {
        static_cast<CurlHandles *>(handles)->sockets << s;
        return CURL_SOCKOPT_OK;
    }
    static int closed(void *handles, curl_socket_t s)
    {
        static_cast<CurlHandles *>(handles)->sockets.removeAll(s);
        return ::close(s);
    }

    ~CurlHandles()
    {
        if (multi && curl)
            curl_multi_remove_handle(multi, curl); // a send that was cancelled ends here, its connection closed
        if (curl)
            curl_easy_cleanup(curl);
        if (multi)
            curl_multi_cleanup(multi);
        curl_mime_free(mime);
        curl_slist_free_all(recipients);
        curl_slist_free_all(headers);
    }
};

// Runs the transfer through the multi interface, a step at a time from the event loop, while the platform shows
// "Sending mail..." with Cancel: no window waits on the server. Returns the transfer's result, or
// CURLE_ABORTED_BY_CALLBACK when the user cancelled.
CURLcode transfer(CurlHandles &h)
{
    h.multi = curl_multi_init();
    if (!h.multi || curl_multi_add_handle(h.multi, h.curl) != CURLM_OK)
        return CURLE_FAILED_INIT;
    CURLcode result = CURLE_OK;
    const auto step = [&] {
        int running = 0;
        if (curl_multi_perform(h.multi, &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            return true;
        }
        int left = 0;
        while (const CURLMsg *message = curl_multi_info_read(h.multi, &left))
            if (message->msg == CURLMSG_DONE) {
                result = message->data.result;
                return true;
            }
        if (running == 0) // ended without its outcome: never taken as sent
            result = CURLE_FAILED_INIT;
        return running == 0;
    };
    if (!platform::plat().waitWithCancel(SendingMailText, step)) {
        h.closeAbruptly();
        return CURLE_ABORTED_BY_CALLBACK;
    }
    return result;
}

bool send(const QString &fromAddr, const QString &toAddr, const QString &smtpServer, const QString &subject,
          const QString &body, const QStringList &attachments, QString *failure)
{
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    QString lastFailure;
    auto fail = [&lastFailure](const QString &why) { lastFailure = why; };

    CurlHandles h;
    h.curl = initialised ? curl_easy_init() : nullptr;
    if (!h.curl) {
        if (failure)
            *failure = QStringLiteral("The mail component cannot be started.");
        return false;
    }
    h.mime = curl_mime_init(h.curl);

    // The text, then the files; a file that cannot be read is left out and counts as a failure.
    // Lines of the text end in CR LF, as mail lines do.
    QString text = body.trimmed();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const QByteArray textBytes = text.toUtf8();
    curl_mimepart *textPart = curl_mime_addpart(h.mime);
    curl_mime_data(textPart, textBytes.constData(), size_t(textBytes.size()));
    curl_mime_type(textPart, "text/plain; charset=UTF-8");
    curl_mime_encoder(textPart, "quoted-printable");
    for (const QString &path : attachments) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            fail(QStringLiteral("The file %1 cannot be attached: %2.").arg(path, file.errorString()));
            continue;
        }
        const QByteArray bytes = file.readAll();
        curl_mimepart *part = curl_mime_addpart(h.mime);
        curl_mime_data(part, bytes.constData(), size_t(bytes.size()));
        curl_mime_filename(part, attachmentName(path).constData());
        curl_mime_type(part, attachmentType(path).constData());
        curl_mime_encoder(part, "base64");
    }

    if (!isAddress(fromAddr))
        fail(QStringLiteral("The sender address \"%1\" is not valid.").arg(fromAddr));
    if (!isAddress(toAddr))
        fail(QStringLiteral("The recipient address \"%1\" is not valid.").arg(toAddr));
    if (smtpServer.isEmpty())
        fail(QStringLiteral("No mail server is named."));
    else if (!isServer(smtpServer))
        fail(QStringLiteral("The mail server name \"%1\" is not valid.").arg(smtpServer));

    if (isAddress(fromAddr) && isAddress(toAddr) && isServer(smtpServer)) {
        const QByteArray date = platform::plat().now().toString(Qt::RFC2822Date).toLatin1();
        h.headers = curl_slist_append(h.headers, ("Date: " + date).constData());
        h.headers = curl_slist_append(h.headers, ("From: " + headerText(fromAddr)).constData());
        h.headers = curl_slist_append(h.headers, ("To: " + headerText(toAddr)).constData());
        const QString subjectLine = subject.trimmed();
        if (!subjectLine.isEmpty())
            h.headers = curl_slist_append(h.headers, ("Subject: " + headerText(subjectLine)).constData());
        const QByteArray messageId =
            "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@domira>";
        h.headers = curl_slist_append(h.headers, messageId.constData());

        const QByteArray url = "smtp://" + smtpServer.toUtf8();
        const QByteArray from = "<" + fromAddr.trimmed().toUtf8() + ">";
        const QByteArray to = "<" + toAddr.trimmed().toUtf8() + ">";
        h.recipients = curl_slist_append(h.recipients, to.constData());
        curl_easy_setopt(h.curl, CURLOPT_URL, url.constData());
        curl_easy_setopt(h.curl, CURLOPT_PROTOCOLS_STR, "smtp");
        curl_easy_setopt(h.curl, CURLOPT_MAIL_FROM, from.constData());
        curl_easy_setopt(h.curl, CURLOPT_MAIL_RCPT, h.recipients);
        curl_easy_setopt(h.curl, CURLOPT_HTTPHEADER, h.headers);
        curl_easy_setopt(h.curl, CURLOPT_MIMEPOST, h.mime);
        curl_easy_setopt(h.curl, CURLOPT_CONNECTTIMEOUT_MS, long(g_timeouts.connectMs));
        curl_easy_setopt(h.curl, CURLOPT_TIMEOUT_MS, long(g_timeouts.totalMs));
        curl_easy_setopt(h.curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(h.curl, CURLOPT_ERRORBUFFER, h.error);
        curl_easy_setopt(h.curl, CURLOPT_SOCKOPTFUNCTION, &CurlHandles::opened);
        curl_easy_setopt(h.curl, CURLOPT_SOCKOPTDATA, &h);
        curl_easy_setopt(h.curl, CURLOPT_CLOSESOCKETFUNCTION, &CurlHandles::closed);
        curl_easy_setopt(h.curl, CURLOPT_CLOSESOCKETDATA, &h);
        const CURLcode rc = transfer(h);
        if (rc == CURLE_ABORTED_BY_CALLBACK)
            fail(QStringLiteral("The message was not sent: sending was cancelled."));
        else if (rc == CURLE_OPERATION_TIMEDOUT)
            fail(QStringLiteral("The message was not sent: the mail server %1 did not answer in time.")
                     .arg(smtpServer));
        else if (rc != CURLE_OK)
            fail(QStringLiteral("The message could not be sent: %1")
                     .arg(h.error[0] ? QString::fromUtf8(h.error) : QString::fromUtf8(curl_easy_strerror(rc))));
    }

    if (lastFailure.isEmpty())
        return true;
    if (failure)
        *failure = lastFailure;
    platform::plat().messageBox(lastFailure, platform::Buttons::Ok, platform::Icon::None, QString());
    return false;
}

} // namespace

MailTimeouts mailTimeouts()
{
    return g_timeouts;
}

void setMailTimeouts(const MailTimeouts &timeouts)
{
    g_timeouts = timeouts;
}

bool SendMail(const QString &fromAddr, const QString &toAddr, const QString &smtpServer, const QString &subject,
              const QString &body, const QStringList &attachments, QString *failure)
{
    return send(fromAddr, toAddr, smtpServer, subject, body, attachments, failure);
}

bool SendMail(const QString &fromAddr, const QString &toAddr, const QString &smtpServer, const QString &subject,
              const QString &body, const QString &attachment, QString *failure)
{
    return send(fromAddr, toAddr, smtpServer, subject, body, {attachment.trimmed()}, failure);
}

} // namespace shell
