#pragma once
#include "Platform.h"

namespace platform {

// The real desktop, through Qt.
class QtPlatform : public Platform {
public:
    QtPlatform();
    Answer messageBox(const QString &text, Buttons buttons, Icon icon, const QString &title) override;
    void beep() override;
    bool openDocument(const QString &pathOrAddress, QString *why = nullptr) override;
    QString openFileDialog(QWidget *owner, const QString &filter, const QString &title,
                           const QString &startFolder) override;
    QString saveFileDialog(QWidget *owner, const QString &filter, const QString &title,
                           const QString &startPath) override;
    bool printDialog(QWidget *owner, QPrinter &printer) override;
    bool startCalculator() override;
    QDate today() override;
    QDateTime now() override;
    // The user's data folder (data/DataFolder.h), read once.
    QString appFolder() override;
    // The build folder's bin/ folders when the program runs from one.
    QStringList earlierDatabaseFolders() override;
    QString helpDocument() override;
    void setBusy(bool busy) override;
    bool waitWithCancel(const QString &text, const std::function<bool()> &step) override;
    void endProgram() override;

    // Set once endProgram() ran; main() checks it before it enters the event loop.
    bool endRequested() const { return m_ended; }

private:
    QString m_appFolder;
    bool m_ended = false;
    int m_busy = 0;
};

} // namespace platform
