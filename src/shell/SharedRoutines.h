#pragma once
// Routines the screens share: the date-text check, the file routines and the open-file dialog. None keeps state or
// shows a message; the caller decides what the user sees.
#include <QString>

class QWidget;

namespace shell {

// Checks a typed date text. Returns 1 when it is accepted; -1 when it is no date; -3 (four-digit years) or -4
// (two-digit years) when the "/" is not where the year form needs it, that is as the fifth or third character from
// the end (the text is not trimmed); -5 when it lies before `minDate`, -6 when after `maxDate`. A bound that is no
// date (the empty text among them) is not checked; a date equal to a bound passes.
int CheckDateText(const QString &dateText, bool fourDigitYear, const QString &minDate = QString(),
                  const QString &maxDate = QString());

// Whether `path` is an ordinary file (hidden files and folders are not). A path that ends in "/" or "\" asks
// whether that folder holds at least one ordinary file. "\" counts as "/".
bool FileExists(const QString &path);

// The open-file dialog over `owner`: the user chooses one existing file. `filter` is a list of description and
// pattern pairs separated by "|" ("All Files (*.*)|*.*"). Returns the chosen full path, or "" when nothing was chosen.
QString ShowOpenDialog(QWidget *owner, const QString &filter, const QString &title, const QString &initialDir);

// A "|"-separated filter as the desktop's dialog takes it: "Pictures (*.jpg;*.bmp)|*.jpg;*.bmp|All Files (*.*)|*.*"
// gives "Pictures (*.jpg *.bmp);;All Files (*)". "*.*" means every file.
QString dialogFilter(const QString &filter);

// A file's name: the text after the last "/" or "\" ("" when the path ends in one).
QString FileNameFromPath(const QString &path);

// The path as the document repository keeps it: unchanged.
QString CopyPath(const QString &path);

} // namespace shell
