#pragma once
// Sending one plain-text e-mail message, with files attached, through an SMTP server.
#include <QString>
#include <QStringList>

namespace shell {

inline const QString SendingMailText = QStringLiteral("Sending mail...");

// How long a send may take: 15 s to connect, 60 s in all; tests shorten them.
struct MailTimeouts {
    int connectMs = 15000;
    int totalMs = 60000;
};
MailTimeouts mailTimeouts();
void setMailTimeouts(const MailTimeouts &timeouts);

// Sends a message from `fromAddr` to `toAddr` through the SMTP server `smtpServer` (a host name or address,
// optionally followed by ":" and a port; port 25 when none is given), without authentication. The subject and the
// body go out trimmed; when either is blank it is left out. Each path of `attachments` is attached as it stands;
// the text and every text file are declared UTF-8.
// While the message goes, the platform's modal "Sending mail..." dialog with Cancel shows and the event loop runs.
// Connecting (up to the server's greeting and answer) may take mailTimeouts().connectMs, the whole message
// mailTimeouts().totalMs; a time-out or Cancel is a message not sent.
//
// Returns true when the server took the message and every file was attached. Otherwise it shows the description of
// the last failure (OK, no icon, no beep) and returns false; `failure`, when given, receives that description.
// A file that cannot be attached makes the result false even when the message goes without it.
bool SendMail(const QString &fromAddr, const QString &toAddr, const QString &smtpServer, const QString &subject,
              const QString &body, const QStringList &attachments = {}, QString *failure = nullptr);

// The same with one attachment, whose path is trimmed first.
bool SendMail(const QString &fromAddr, const QString &toAddr, const QString &smtpServer, const QString &subject,
              const QString &body, const QString &attachment, QString *failure = nullptr);

} // namespace shell
