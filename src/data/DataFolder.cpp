/*
 * Works out where the per-user data folder is, makes it private, and prepares it before the
 * program starts. `dataFolderFor` applies the XDG rule and `makePrivateFolder` creates the folder
 * with owner-only access. `earlierDatabaseFolders` lists the bin/ folders beside a build folder,
 * and `moveEarlierDatabase` brings a database found there across once, with its journal and
 * pictures. `prepareDataFolder` builds a fresh database only when neither the data folder nor any
 * earlier folder holds one. No step ever overwrites an existing file.
 */
#include "DataFolder.h"

#include "DatabaseFile.h"
#include "DbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace data {

namespace {

QString withSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

bool sameFolder(const QString &a, const QString &b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    // A missing folder has an empty canonical path, so two missing folders never count as the
    // same.
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// Moves one file; never over an existing one. Returns "" or the reason.
QString moveFile(const QString &from, const QString &to)
{
    // `exists` follows links, so a dangling link at the target is caught by the `isSymLink` test
    // and is not replaced either.
    if (QFileInfo::exists(to) || QFileInfo(to).isSymLink())
        return QStringLiteral("%1 already exists").arg(shown(to));
    QFile file(from);
    if (!file.rename(to))
        return file.errorString();
    return QString();
}

// Moves the pictures an earlier folder kept; a picture of the same name already in `to` stays, and so does the
// earlier one. Returns how many stayed behind.
int movePictures(const QString &from, const QString &to)
{
    const QDir source(from);
    if (!source.exists())
        return 0;
    QDir().mkpath(to);
    int stayed = 0;
    const QStringList names = source.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!moveFile(source.filePath(name), QDir(to).filePath(name)).isEmpty())
            ++stayed;
    }
    // The emptied earlier folder is removed only when every picture left it.
    if (stayed == 0)
        QDir().rmdir(from);
    return stayed;
}

} // namespace

QString dataFolderFor(const QString &xdgDataHome, const QString &home)
{
    // An empty or relative value falls back to the home folder, e.g. "" with home "/home/a" gives
    // "/home/a/.local/share" before the folder name is appended.
    const QString base = QDir::isAbsolutePath(xdgDataHome) ? xdgDataHome : home + QStringLiteral("/.local/share");
    return withSlash(QDir::cleanPath(base + QLatin1Char('/') + DataFolderName));
}

QString dataFolder()
{
    return dataFolderFor(qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath());
}

QString makePrivateFolder(const QString &folder, bool *readOnly)
{
    if (readOnly)
        *readOnly = false;
    if (!QDir().mkpath(folder))
        return QStringLiteral("The folder %1 cannot be made.").arg(shown(folder));
    // S_IRWXU is mode 0700.
    if (::chmod(QFile::encodeName(folder).constData(), S_IRWXU) == 0)
        return QString();
    // errno is copied at once because the calls below may overwrite it.
    const int error = errno;
    if (error == EROFS) {
        if (readOnly)
            *readOnly = true;
        return QString();
    }
    // A folder owned by another account keeps its modes and counts as success.
    if (QFileInfo(folder).ownerId() != ::geteuid())
        return QString();
    return QStringLiteral("The folder %1 cannot be made private to its owner: %2.")
        .arg(shown(folder), QString::fromLocal8Bit(std::strerror(error)));
}

QStringList earlierDatabaseFolders(const QString &programFolder)
{
    const QString program = withSlash(QDir::cleanPath(QDir(programFolder).absolutePath()));
    // With a program folder of "/src/app/build/bin/", the build folder is "/src/app/build" and the
    // checkout is "/src/app".
    const QString build = QDir::cleanPath(program + QStringLiteral(".."));
    if (!QFileInfo::exists(build + QStringLiteral("/CMakeCache.txt")))
        return {};
    const QString checkout = QDir::cleanPath(build + QStringLiteral("/.."));
    QStringList folders{program};
    for (const char *name : {"build-release", "build"}) {
        const QString folder = checkout + QLatin1Char('/') + QLatin1String(name) + QStringLiteral("/bin/");
        // Every entry has the same trailing-slash form, so a build folder named "build" is not
        // listed twice. For "/src/app/build/bin/" the result is that folder and
        // "/src/app/build-release/bin/".
        if (!folders.contains(folder))
            folders << folder;
    }
    return folders;
}

QString moveEarlierDatabase(const QStringList &earlierFolders, const QString &folder)
{
    const QString database = folder + DatabaseFileName;
    QStringList told;
    for (const QString &earlier : earlierFolders) {
        const QString old = earlier + DatabaseFileName;
        if (!QFileInfo::exists(old) || sameFolder(earlier, folder))
            continue;
        // Once one earlier database has been moved, every later one lands here and stays where it
        // is.
        if (QFileInfo::exists(database)) {
            told << QStringLiteral("An earlier database was found at %1 and left where it is: the program works with "
                                   "%2. Move the earlier one away or delete it once you no longer need it.")
                        .arg(shown(old), shown(database));
            continue;
        }
        const QString failure = moveFile(old, database);
        if (!failure.isEmpty()) {
            told << QStringLiteral("The database %1 could not be moved to %2: %3. It was left where it is.")
                        .arg(shown(old), shown(database), failure);
            continue;
        }
        QFile::setPermissions(database, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // A journal left by an interrupted save belongs to the database: SQLite finishes or undoes that save from it.
        const QString journal = QStringLiteral("-journal");
        if (QFileInfo::exists(old + journal))
            moveFile(old + journal, database + journal);
        QString text = QStringLiteral("The database was moved from %1 to %2, the program's data folder, so that "
                                      "deleting the build folder no longer deletes the office's data.")
                           .arg(shown(old), shown(database));
        if (movePictures(earlier + QStringLiteral("Pictures"), folder + QStringLiteral("Pictures")) > 0)
            text += QStringLiteral(" Some pictures of the same names were already there; the earlier ones stay in "
                                   "%1.")
                        .arg(shown(earlier + QStringLiteral("Pictures")));
        told << text;
    }
    return told.join(QLatin1Char('\n'));
}

QString prepareDataFolder(const QString &folder, const QString &sharedFolder, const QStringList &earlierFolders)
{
    const QString failure = makePrivateFolder(folder);
    if (!failure.isEmpty())
        return failure;
    const QString database = folder + DatabaseFileName;
    // A dangling link also counts as an existing database.
    if (QFileInfo::exists(database) || QFileInfo(database).isSymLink())
        return QString();
    for (const QString &earlier : earlierFolders) {
        // The program itself moves an earlier database on start, so the launcher builds nothing
        // that would block that move.
        if (QFileInfo::exists(earlier + DatabaseFileName) && !sameFolder(earlier, folder))
            return QString();
    }
    try {
        buildDatabase(database, DatabaseKey, readTextFile(sharedFolder + QStringLiteral("schema.sql")),
                      readTextFile(sharedFolder + QStringLiteral("seed.sql")));
    } catch (const DbError &e) {
        // Only DbError becomes a returned message; any other exception reaches the caller.
        return e.message();
    }
    return QString();
}

} // namespace data
