#pragma once
// What the program asks of the desktop: message boxes, the beep, opening documents and addresses, the open-file
// dialog, the calculator, today and now, the application folder (and where an earlier version kept the database),
// the help document, the busy pointer, the wait with Cancel and ending the program.
// One interface; QtPlatform serves the real program, the tests' fake records every call and answers from a script.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

class QPrinter;
class QWidget;

namespace platform {

inline const QString AppTitle = QStringLiteral("Domira Property Management");
inline const QString HelpDocumentName = QStringLiteral("AboutDomiraManagement.pdf");

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Information, Exclamation, Question, Critical };
enum class Answer { Ok, Cancel, Yes, No };

class Platform {
public:
    virtual ~Platform() = default;

    // Shows a modal message box; an empty title shows the application title.
    virtual Answer messageBox(const QString &text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
                              const QString &title = QString()) = 0;
    virtual void beep() = 0;
    // Opens a file or an http(s) address with the desktop's associated program; anything else is refused. When it
    // cannot be opened, false comes back and `why`, when given, says why in plain words (no full stop).
    virtual bool openDocument(const QString &pathOrAddress, QString *why = nullptr) = 0;
    // The open-file dialog; returns the chosen path or "" when cancelled. The filter is Qt's
    // ("Pictures (*.jpg *.bmp);;All files (*)").
    virtual QString openFileDialog(QWidget *owner, const QString &filter, const QString &title,
                                   const QString &startFolder) = 0;
    // The save-file dialog; returns the chosen path or "" when cancelled. `startPath` may name a file.
    virtual QString saveFileDialog(QWidget *owner, const QString &filter, const QString &title,
                                   const QString &startPath) = 0;
    // The print dialog over a printer set up by the caller; false when cancelled.
    virtual bool printDialog(QWidget *owner, QPrinter &printer) = 0;
    // Starts the first calculator installed; false when there is none.
    virtual bool startCalculator() = 0;
    virtual QDate today() = 0;
    virtual QDateTime now() = 0;
    // The application folder, with a trailing "/": the office's data (the database, Pictures/, Reports/).
    virtual QString appFolder() = 0;
    // Folders where an earlier version kept the database (the start moves it from there once); none for an
    // installed program.
    virtual QStringList earlierDatabaseFolders() = 0;
    // The help document, the user manual as a PDF.
    virtual QString helpDocument() = 0;
    // The hourglass pointer while the program works.
    virtual void setBusy(bool busy) = 0;
    // A modal dialog showing `text` with a Cancel button while work goes on: the event loop keeps running and calls
    // `step` every few milliseconds until it returns true (true), or the user cancels first (false).
    virtual bool waitWithCancel(const QString &text, const std::function<bool()> &step) = 0;
    // Ends the program: every window closes.
    virtual void endProgram() = 0;
};

// The platform the program runs on; set once at start (or by a test).
Platform &plat();
void setPlatform(Platform *platform);

// A file's name: the text after the last "/" or "\".
QString fileNameFromPath(const QString &path);

// The file a stored picture or map name stands for: only the name's last part (after the last "/" or "\"), in the
// Pictures folder of `appFolder`; a stored "../x", "/etc/x" or "C:\x" never reaches outside it. Empty when the name
// names no file.
QString pictureFile(const QString &appFolder, const QString &storedName);

// Whether an address may be opened: an existing local path or an http(s) address.
bool isOpenableTarget(const QString &pathOrAddress);

// What opening a document really opens: an http(s) address as it stands, or the absolute path of an existing
// regular file (a relative path is taken from `appFolder`). Programs are never started this way: executables,
// shared libraries, scripts, desktop launchers and executable files of no known document type give "".
QString documentToOpen(const QString &pathOrAddress, const QString &appFolder);

// Where the help document of a program in `programFolder` is: beside it (a program run from its build folder),
// else where it is installed (../share/domira/ from the program).
QString helpDocumentFor(const QString &programFolder);

} // namespace platform
