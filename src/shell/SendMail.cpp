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

namespace shell {

namespace {

constexpr long ConnectTimeoutSeconds = 20;
constexpr long TotalTimeoutSeconds = 60;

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

struct CurlHandles {
    CURL *curl = nullptr;
    curl_mime *mime = nullptr;
    curl_slist *headers = nullptr;
    curl_slist *recipients = nullptr;
    ~CurlHandles()
    {
        curl_slist_free_all(recipients);
        curl_slist_free_all(headers);
        curl_mime_free(mime);
        if (curl)
            curl_easy_cleanup(curl);
    }
};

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
        curl_mime_type(part, QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name().toUtf8()
                                 .constData());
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
        char error[CURL_ERROR_SIZE] = {0};
        curl_easy_setopt(h.curl, CURLOPT_URL, url.constData());
        curl_easy_setopt(h.curl, CURLOPT_PROTOCOLS_STR, "smtp");
        curl_easy_setopt(h.curl, CURLOPT_MAIL_FROM, from.constData());
        curl_easy_setopt(h.curl, CURLOPT_MAIL_RCPT, h.recipients);
        curl_easy_setopt(h.curl, CURLOPT_HTTPHEADER, h.headers);
        curl_easy_setopt(h.curl, CURLOPT_MIMEPOST, h.mime);
        curl_easy_setopt(h.curl, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
        curl_easy_setopt(h.curl, CURLOPT_TIMEOUT, TotalTimeoutSeconds);
        curl_easy_setopt(h.curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(h.curl, CURLOPT_ERRORBUFFER, error);
        const CURLcode rc = curl_easy_perform(h.curl);
        if (rc != CURLE_OK)
            fail(QStringLiteral("The message could not be sent: %1")
                     .arg(error[0] ? QString::fromUtf8(error) : QString::fromUtf8(curl_easy_strerror(rc))));
    }

    if (lastFailure.isEmpty())
        return true;
    if (failure)
        *failure = lastFailure;
    platform::plat().messageBox(lastFailure, platform::Buttons::Ok, platform::Icon::None, QString());
    return false;
}

} // namespace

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
