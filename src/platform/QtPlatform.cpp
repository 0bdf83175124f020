/*
 * Carries out the platform's requests on the Qt desktop: message boxes, opening documents and web
 * addresses, file and print dialogs, a calculator, the clock, the busy cursor, a cancellable wait
 * and ending the program. The data folder is read once at construction and returned by appFolder,
 * against which openDocument resolves a relative target. setBusy keeps a nesting count, so nested
 * busy calls share one wait cursor, and endProgram unwinds that count before it closes the
 * windows. waitWithCancel keeps calling a caller's step from a timer until the step reports it is
 * done or the user cancels.
 */
#include "QtPlatform.h"

#include "data/DataFolder.h"

#include <QPrintDialog>
#include <QPrinter>

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace platform {

Answer QtPlatform::messageBox(const QString &text, Buttons buttons, Icon icon, const QString &title)
{
    QMessageBox box(QApplication::activeWindow());
    // An empty title falls back to AppTitle.
    box.setWindowTitle(title.isEmpty() ? AppTitle : title);
    // Messages carry user text (a tenant's name): shown as typed, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (icon) {
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    }
    switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    // Ok, and any other result, maps to Ok, except that a Yes/No box never answers Ok and reports
    // No instead.
    default: return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }
}

void QtPlatform::beep()
{
    QApplication::beep();
}

bool QtPlatform::openDocument(const QString &target, QString *why)
{
    // Stores the reason only when the caller passed somewhere to put it, and always returns false,
    // so each failure is a single return.
    const auto refuse = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    const QString document = documentToOpen(target, appFolder());
    // documentToOpen returns empty for a target that may not be opened; the check below tells a
    // missing file apart from a target of a kind that is not allowed.
    if (document.isEmpty()) {
        if (isOpenableTarget(target) && !QFileInfo::exists(QDir(appFolder()).absoluteFilePath(target)))
            return refuse(QStringLiteral("the file does not exist"));
        return refuse(QStringLiteral("it is not a document or a web address that may be opened"));
    }
    const QUrl address(document, QUrl::StrictMode);
    // Only http and https addresses are opened as addresses; any other accepted document is opened
    // as a local file.
    const bool web = address.scheme() == QLatin1String("http") || address.scheme() == QLatin1String("https");
    if (QDesktopServices::openUrl(web ? address : QUrl::fromLocalFile(document)))
        return true;
    // The desktop starts the program for a kind of file through xdg-open; without it nothing can be started.
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        return refuse(QStringLiteral("no program on this computer can open it (xdg-open, which starts the program "
                                     "for each kind of file, is not installed). Install xdg-utils and a program for "
                                     "this kind of file, then try again"));
    return refuse(QStringLiteral("the desktop could not start a program for it"));
}

QString QtPlatform::openFileDialog(QWidget *owner, const QString &filter, const QString &title,
                                   const QString &startFolder)
{
    return QFileDialog::getOpenFileName(owner, title, startFolder, filter);
}

QString QtPlatform::saveFileDialog(QWidget *owner, const QString &filter, const QString &title,
                                   const QString &startPath)
{
    return QFileDialog::getSaveFileName(owner, title, startPath, filter);
}

bool QtPlatform::printDialog(QWidget *owner, QPrinter &printer)
{
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPlatform::startCalculator()
{
    // Tried in this order. The first one found on the PATH is started detached and its start
    // result is returned without trying the rest; false when none is found.
    static const char *const calculators[] = {"gnome-calculator", "kcalc", "galculator",
                                              "mate-calc", "qalculate-gtk", "xcalc"};
    for (const char *name : calculators) {
        const QString exe = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!exe.isEmpty())
            return QProcess::startDetached(exe, {});
    }
    return false;
}

QDate QtPlatform::today()
{
    return QDate::currentDate();
}

QDateTime QtPlatform::now()
{
    return QDateTime::currentDateTime();
}

QtPlatform::QtPlatform() : m_appFolder(data::dataFolder())
{
}

QString QtPlatform::appFolder()
{
    return m_appFolder;
}

QStringList QtPlatform::earlierDatabaseFolders()
{
    return data::earlierDatabaseFolders(QCoreApplication::applicationDirPath());
}

QString QtPlatform::helpDocument()
{
    return helpDocumentFor(QCoreApplication::applicationDirPath());
}

void QtPlatform::setBusy(bool busy)
{
    if (busy) {
        // m_busy counts the open busy calls: the cursor is pushed only when the count goes from 0
        // to 1 and popped only when it drops back to 0. Example: busy, busy, not busy leaves the
        // count at 1 and the wait cursor showing. A "not busy" at 0 is ignored.
        if (m_busy++ == 0)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (m_busy > 0) {
        if (--m_busy == 0)
            QApplication::restoreOverrideCursor();
    }
}

bool QtPlatform::waitWithCancel(const QString &text, const std::function<bool()> &step)
{
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(AppTitle);
    dialog.setWindowModality(Qt::ApplicationModal);
    auto *layout = new QVBoxLayout(&dialog);
    auto *label = new QLabel(text, &dialog);
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
    auto *bar = new QProgressBar(&dialog);
    bar->setRange(0, 0); // moves while the work goes on; how long it takes is not known
    bar->setTextVisible(false);
    layout->addWidget(bar);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.setMinimumWidth(320);

    QTimer poll;
    // The step runs on the GUI thread every 5 ms inside dialog.exec(), so each call must return
    // quickly; it returns true once the work is done, which stops the timer and accepts the
    // dialog.
    QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
        if (step()) {
            poll.stop();
            dialog.accept();
        }
    });
    poll.start(5);
    // The Cancel button is under an arrow, even while the hourglass shows for the program.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    // Cancel or closing the dialog rejects it, so the result is true only when the step finished.
    const int result = dialog.exec();
    QApplication::restoreOverrideCursor();
    return result == QDialog::Accepted;
}

void QtPlatform::endProgram()
{
    m_ended = true;
    // Pops every nested wait cursor, so none is left on the screen as the program ends.
    while (m_busy > 0)
        setBusy(false);
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

} // namespace platform
