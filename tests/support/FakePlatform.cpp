/*
 * Implements the scripted platform: each call records what it was asked in the public lists and
 * counters, and takes its reply from the front of a private queue filled by the script methods,
 * falling back to a default when that queue is empty. beep sets a pending flag that the next
 * messageBox copies into its record and then clears, so a test can tell whether a beep came just
 * before a message. clear resets the records and the cancel queue but keeps the answer, file, save
 * and print queues and the busy depth.
 */
#include "FakePlatform.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPrinter>
#include <QTimer>

namespace testing {

using namespace platform;

Answer FakePlatform::messageBox(const QString &text, Buttons buttons, Icon icon, const QString &title)
{
    Message m;
    m.text = text;
    m.title = title.isEmpty() ? AppTitle : title;
    m.buttons = buttons;
    m.icon = icon;
    m.beepBefore = m_beepPending;
    m_beepPending = false;
    // Plain OK boxes ask nothing, so they never take a scripted answer: with Yes, No queued, an OK
    // box and then a Yes/No box return Ok and then Yes.
    if (buttons == Buttons::Ok) {
        m.answer = Answer::Ok;
    } else if (!m_answers.isEmpty()) {
        m.answer = m_answers.takeFirst();
    } else {
        // With the queue empty, OK/Cancel gets Ok and every other choice gets Yes.
        m.answer = buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
    }
    messages << m;
    // onMessage runs after the record is appended, so it sees this message as messages.last().
    if (onMessage)
        onMessage(m);
    return m.answer;
}

void FakePlatform::beep()
{
    ++beeps;
    m_beepPending = true;
}

bool FakePlatform::openDocument(const QString &target, QString *why)
{
    opened << target;
    // Success needs both documentsOpen and a target that isOpenableTarget accepts; the target is
    // recorded either way.
    if (documentsOpen && isOpenableTarget(target))
        return true;
    if (why)
        *why = documentsOpen ? QStringLiteral("it is neither a file nor a web address") : openFailure;
    return false;
}

QString FakePlatform::openFileDialog(QWidget *, const QString &filter, const QString &title,
                                     const QString &startFolder)
{
    dialogTitles << title;
    dialogFilters << filter;
    dialogFolders << startFolder;
    return m_files.isEmpty() ? QString() : m_files.takeFirst();
}

QString FakePlatform::saveFileDialog(QWidget *, const QString &, const QString &title, const QString &startPath)
{
    saveDialogTitles << title;
    saveDialogPaths << startPath;
    return m_saveFiles.isEmpty() ? QString() : m_saveFiles.takeFirst();
}

bool FakePlatform::printDialog(QWidget *, QPrinter &printer)
{
    ++printDialogs;
    if (m_printFiles.isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_printFiles.takeFirst());
    return true;
}

bool FakePlatform::startCalculator()
{
    ++calculatorStarts;
    return calculatorInstalled;
}

bool FakePlatform::waitWithCancel(const QString &text, const std::function<bool()> &step)
{
    waitTexts << text;
    // -1 means no scripted cancel, so the loop ends only when step reports done.
    const int cancelAfter = m_cancels.isEmpty() ? -1 : m_cancels.takeFirst();
    QElapsedTimer shown;
    shown.start();
    QEventLoop loop;
    bool done = false;
    QTimer poll;
    // step is polled every 5 ms inside a local event loop, so timers and queued signals of the
    // code under test keep running meanwhile; a cancel leaves done false.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (step()) {
            done = true;
            loop.quit();
        } else if (cancelAfter >= 0 && shown.elapsed() >= cancelAfter) {
            loop.quit();
        }
    });
    poll.start(5);
    // waiting lets code running inside the loop see that the wait is showing.
    waiting = true;
    loop.exec();
    waiting = false;
    return done;
}

void FakePlatform::clear()
{
    messages.clear();
    opened.clear();
    dialogTitles.clear();
    dialogFilters.clear();
    dialogFolders.clear();
    saveDialogTitles.clear();
    saveDialogPaths.clear();
    waitTexts.clear();
    m_cancels.clear();
    printDialogs = 0;
    calculatorStarts = beeps = ended = 0;
    m_beepPending = false;
}

} // namespace testing
