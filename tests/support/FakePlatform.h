#pragma once
// The scripted desktop for tests: records every message box (with whether a beep came just before it), every
// document opened, dialog shown, calculator start and program end; answers questions and dialogs from a script.
#include "platform/Platform.h"

#include <QList>
#include <QStringList>
#include <functional>

namespace testing {

struct Message {
    QString text;
    QString title; // as shown: the application title when none was given
    platform::Buttons buttons = platform::Buttons::Ok;
    platform::Icon icon = platform::Icon::None;
    bool beepBefore = false;
    platform::Answer answer = platform::Answer::Ok;
};

class FakePlatform : public platform::Platform {
public:
    platform::Answer messageBox(const QString &text, platform::Buttons buttons, platform::Icon icon,
                                const QString &title) override;
    void beep() override;
    bool openDocument(const QString &pathOrAddress, QString *why = nullptr) override;
    QString openFileDialog(QWidget *owner, const QString &filter, const QString &title,
                           const QString &startFolder) override;
    QString saveFileDialog(QWidget *owner, const QString &filter, const QString &title,
                           const QString &startPath) override;
    bool printDialog(QWidget *owner, QPrinter &printer) override;
    bool startCalculator() override;
    QDate today() override { return m_today; }
    QDateTime now() override { return QDateTime(m_today, m_time); }
    QString appFolder() override { return m_appFolder; }
    QStringList earlierDatabaseFolders() override { return earlierFolders; }
    // The help document lies in the application folder.
    QString helpDocument() override { return m_appFolder + platform::HelpDocumentName; }
    void setBusy(bool busy) override { m_busy += busy ? 1 : -1; }
    // Runs the event loop, as the dialog does, until the work ends or the scripted Cancel comes.
    bool waitWithCancel(const QString &text, const std::function<bool()> &step) override;
    void endProgram() override { ++ended; }

    // Script.
    void setToday(const QDate &d) { m_today = d; }
    void setTime(const QTime &t) { m_time = t; }
    void setAppFolder(const QString &folder) { m_appFolder = folder; }
    // Answers for the next questions (Yes/No, OK/Cancel), in order; when none is left the answer is Yes (or OK).
    void answer(platform::Answer a) { m_answers << a; }
    // Paths the next open-file dialogs return, in order; "" when none is left.
    void chooseFile(const QString &path) { m_files << path; }
    // Paths the next save-file dialogs return, in order; "" (cancelled) when none is left.
    void chooseSaveFile(const QString &path) { m_saveFiles << path; }
    // Print dialogs: each next one "prints" into the PDF file of this path, in order; cancelled when none is left.
    void printToFile(const QString &pdfPath) { m_printFiles << pdfPath; }
    // The next waits with Cancel are cancelled after these many milliseconds, in order; when none is left a wait
    // lasts until its work ends.
    void cancelWaitAfter(int ms) { m_cancels << ms; }
    // Where an earlier version kept the database (none unless a test puts some).
    QStringList earlierFolders;
    bool calculatorInstalled = true;
    bool documentsOpen = true;
    // Why a document does not open (what openDocument tells when documentsOpen is false).
    QString openFailure = QStringLiteral("no program on this computer can open it");
    // Called while a message box is "shown", before it returns its answer.
    std::function<void(const Message &)> onMessage;

    // Record.
    QList<Message> messages;
    QStringList opened;        // documents and addresses handed to openDocument
    QStringList dialogTitles;  // open-file dialogs shown
    QStringList dialogFilters;
    QStringList dialogFolders;
    QStringList saveDialogTitles; // save-file dialogs shown
    QStringList saveDialogPaths;  // the start path each was given
    QStringList waitTexts;     // waits with Cancel shown
    bool waiting = false;      // a wait with Cancel shows now
    int printDialogs = 0;
    int calculatorStarts = 0;
    int beeps = 0;
    int ended = 0;
    int busyDepth() const { return m_busy; }
    void clear();

    // The last message's text, or "" when none was shown.
    QString lastText() const { return messages.isEmpty() ? QString() : messages.last().text; }
    // The texts of every message shown, in order.
    QStringList messageTexts() const
    {
        QStringList t;
        for (const auto &m : messages)
            t << m.text;
        return t;
    }

private:
    QDate m_today{2024, 6, 15};
    QTime m_time{10, 0};
    QString m_appFolder;
    QList<platform::Answer> m_answers;
    QStringList m_files;
    QStringList m_saveFiles;
    QStringList m_printFiles;
    QList<int> m_cancels;
    bool m_beepPending = false;
    int m_busy = 0;
};

} // namespace testing
