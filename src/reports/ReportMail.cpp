/*
 * Reads the company's mail settings and runs the mail step that offers an exported file by mail.
 * EmailReportFile asks the user, then waits for the attachments to appear on disk while still
 * handling events. It sends them through shell::SendMail, tells the outcome and deletes the files
 * when asked. The wait limit is one process-wide value.
 */
#include "ReportMail.h"

#include "platform/Platform.h"
#include "setup/SetupStore.h"
#include "shell/SendMail.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

namespace reports {

using platform::plat;

namespace {
// Shared by every mail step in the process; setMailWaitLimitMs changes it for all later calls.
int g_waitLimitMs = 10000;
}

int mailWaitLimitMs()
{
    return g_waitLimitMs;
}

void setMailWaitLimitMs(int ms)
{
    g_waitLimitMs = ms;
}

MailSettings readMailSettings()
{
    MailSettings s;
    const QList<setup::CompanyValues> company = setup::readCompanyRows();
    // Only the first company row is used; with none, the subject stays empty and the body is a
    // bare carriage return and line feed.
    if (!company.isEmpty()) {
        s.subject = company.first().value(QStringLiteral("CompanyName"));
        s.body = company.first().value(QStringLiteral("CompanySlogan")) + QStringLiteral("\r\n");
    } else {
        s.body = QStringLiteral("\r\n");
    }
    if (const auto mail = setup::readEmailSettings()) {
        s.sender = mail->senderAddress;
        s.server = mail->hostName;
    }
    return s;
}

namespace {

bool allExist(const QStringList &files)
{
    for (const QString &f : files)
        if (!QFile::exists(f))
            return false;
    return true;
}

// Waits, letting the screens run, until every file exists or the limit passes.
bool waitForFiles(const QStringList &files, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    // The limit is checked before each pass, so files already present pass at once even with a
    // limit of 0, and an empty list always passes; each pass handles events for up to 50 ms, then
    // sleeps 20 ms.
    while (!allExist(files)) {
        if (timer.elapsed() >= limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    return true;
}

} // namespace

MailOutcome EmailReportFile(const MailRequest &request)
{
    if (request.recipient.isEmpty())
        return MailOutcome::NoRecipient;
    plat().beep();
    if (plat().messageBox(request.question, platform::Buttons::YesNo, platform::Icon::None, request.questionTitle) ==
        platform::Answer::No)
        return MailOutcome::Declined;
    plat().setBusy(true);
    bool sent = false;
    // With filesWritten false there is neither a wait nor a send, so the failure text is shown at
    // once.
    if (request.filesWritten && waitForFiles(request.attachments, g_waitLimitMs)) {
        const MailSettings &m = request.settings;
        sent = shell::SendMail(m.sender, request.recipient, m.server, m.subject, m.body, request.attachments);
    }
    // The busy state ends before the outcome message is shown.
    plat().setBusy(false);
    if (sent)
        plat().messageBox(request.sentText, platform::Buttons::Ok, platform::Icon::Information);
    else
        plat().messageBox(request.failedText, platform::Buttons::Ok, platform::Icon::Exclamation);
    // Deletion follows the send whether it worked or not.
    if (request.deleteFiles)
        for (const QString &f : request.attachments)
            QFile::remove(f);
    return sent ? MailOutcome::Sent : MailOutcome::Failed;
}

} // namespace reports
