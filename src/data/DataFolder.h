#pragma once
// Where the office's data lives: one folder per user, $XDG_DATA_HOME/DomiraPropertyManagement (by default
// ~/.local/share/DomiraPropertyManagement), whether the program runs installed or from a build folder. It holds the
// database, Pictures/ and Reports/ and is readable by its owner only. The program never makes the database: the
// launcher (domira-launch) builds it there when there is none.
#include <QString>
#include <QStringList>

namespace data {

inline const QString DataFolderName = QStringLiteral("DomiraPropertyManagement");

// Where the shipped files (schema.sql, seed.sql, the help document) are installed, from the programs' folder.
inline const QString SharedFilesFromProgram = QStringLiteral("../share/domira/");

// The data folder, with a trailing "/", for the given $XDG_DATA_HOME and home folder. An empty or relative
// $XDG_DATA_HOME is not used (the XDG rule): the folder is then under ~/.local/share.
QString dataFolderFor(const QString &xdgDataHome, const QString &home);
// The data folder of the user running the program.
QString dataFolder();

// Makes `folder` (and its parents) when missing and gives it mode 0700. Returns "" or what went wrong, with the
// system's reason. A folder of another account (an office's shared folder) keeps the modes its owner gave it. So does
// a folder on a read-only file system (a read-only mount, a backup medium): nothing can be written there, which is no
// failure here; `readOnly`, when given, tells whether it is so.
QString makePrivateFolder(const QString &folder, bool *readOnly = nullptr);

// Where an earlier version kept the database: when `programFolder` is the bin/ of a build folder (its parent holds
// CMakeCache.txt), that folder, then build-release/bin/ and build/bin/ beside the build folder. None otherwise (an
// installed program). Each with a trailing "/".
QStringList earlierDatabaseFolders(const QString &programFolder);

// Moves the database an earlier version left in one of `earlierFolders` (with its journal and its Pictures/) to
// `folder`, once: nothing is ever overwritten. When `folder` already holds a database, the earlier one stays where
// it is. Returns what the user is told ("" when no earlier folder holds a database).
QString moveEarlierDatabase(const QStringList &earlierFolders, const QString &folder);

// The launcher's step before the program starts: makes `folder` private and, when it holds no database and no
// earlier folder holds one for the program to move, builds one from `sharedFolder`'s schema.sql and seed.sql.
// An existing database is never touched. Returns "" or what went wrong.
QString prepareDataFolder(const QString &folder, const QString &sharedFolder, const QStringList &earlierFolders);

} // namespace data
