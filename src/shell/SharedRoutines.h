#pragma once
// Routines the screens share: the date-text check, the file routines and the open-file dialog. None keeps state or
// shows a message; the caller decides what the user sees.
#include "data/DateText.h"

#include <QString>

class QWidget;

namespace shell {

// The date-text check (data/DateText.h), which the rules under the screens use as well.
using data::CheckDateText;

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
