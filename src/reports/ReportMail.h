#pragma once
// Mailing an exported report or document: the mail settings every exporting run reads first, and the mail step
// that asks, waits for the file, sends it, tells the outcome and deletes the file.
#include <QString>
#include <QStringList>

namespace reports {

// The company's mail settings: the first rows of CompanyInformation and Email. A missing row or value reads as "".
struct MailSettings {
    QString sender;   // Email.CompanyEmailAddress
    QString server;   // Email.EmailHostName
    QString subject;  // CompanyInformation.CompanyName
    QString body;     // CompanyInformation.CompanySlogan, followed by a carriage return and a line feed
};
MailSettings readMailSettings();

inline const QString ReportQuestion = QStringLiteral("Do you want to email this report?");
inline const QString ReportSentText = QStringLiteral("Report sent!");
inline const QString ReportFailedText =
    QStringLiteral("Unable to email the report. Please check email addresses and outgoing SMTP server name.");

struct MailRequest {
    QString recipient;         // the "Email To" text read at the start of the run; "" sends nothing
    MailSettings settings;
    QStringList attachments;   // the export file first; the mail waits for every one of them
    QString question = ReportQuestion;
    QString questionTitle = QStringLiteral("CONFIRMATION!");
    QString sentText = ReportSentText;
    QString failedText = ReportFailedText;
    bool deleteFiles = true;   // the attachments are deleted after the send, sent or not
    bool filesWritten = true;  // false after a failed export: no wait, the failure is told at once
};

enum class MailOutcome {
    NoRecipient, // nothing asked, the file stays
    Declined,    // the user answered No: the run ends here, the caller keeps its panel as it is
    Sent,
    Failed,
};

// The mail step. With a recipient: a beep and the question (Yes/No, no icon); on Yes the hourglass while it waits
// (events keep running) for the files, at most mailWaitLimitMs(), then the send, the outcome message (information
// or exclamation icon, no beep) and the files deleted.
MailOutcome EmailReportFile(const MailRequest &request);

// How long the mail step waits for its files: 10 s; tests shorten it.
int mailWaitLimitMs();
void setMailWaitLimitMs(int ms);

} // namespace reports
