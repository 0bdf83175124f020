/*
 * Drives the program from start to end. It opens the database as the shared connection,
 * remembering which connection was shared before it. startProgram prepares the folder, opens the
 * database, checks whether it can be written and loads the main menu, turning any failure into a
 * single message and a nullptr. runProgram shows the menu and runs the event loop. stopProgram
 * then closes the screens, the About windows and the database, in that order.
 */
#include "Startup.h"

#include "AboutWindows.h"
#include "MainMenu.h"
#include "ProgramScreens.h"
#include "shell/Screens.h"
#include "data/Connection.h"
#include "data/DataFolder.h"
#include "data/DatabaseFile.h"
#include "platform/Platform.h"
#include "platform/ReportPreview.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QIcon>

namespace shell {

using namespace platform;

namespace {
std::unique_ptr<data::Connection> g_connection;

// A reason ends the sentence it is put in; the engine's wording comes last, in brackets, already whole.
QString sentence(const QString &reason)
{
    // For example, "Disk full" becomes "Disk full.", while a reason that already ends in ")" or
    // "." is left as it is.
    return reason.endsWith(QLatin1Char(')')) || reason.endsWith(QLatin1Char('.')) ? reason
                                                                                 : reason + QLatin1Char('.');
}
data::Connection *g_before = nullptr; // the shared connection before ours (none in the program itself)

data::Connection *sharedConnection()
{
    try {
        // data::db() throws DbError when no connection is shared, which is reported here as
        // nullptr.
        return &data::db();
    } catch (const data::DbError &) {
        return nullptr;
    }
}

void closeDatabase()
{
    if (g_connection) {
        // The earlier shared connection is put back before ours is destroyed, so the shared slot
        // never points at a destroyed connection.
        data::Connection::setShared(g_before);
        g_connection.reset();
    }
}
} // namespace

QString openDatabase(const QString &appFolder)
{
    // Plain concatenation, so appFolder must already end with a separator.
    const QString path = appFolder + data::DatabaseFileName;
    auto connection = std::make_unique<data::Connection>();
    try {
        // The file is opened into a local object first. If opening fails, the current shared
        // connection stays as it was.
        connection->open(path, data::DatabaseKey);
    } catch (const data::DbError &e) {
        return QStringLiteral("The database %1 cannot be opened: %2")
            .arg(QDir::toNativeSeparators(path), sentence(e.message()));
    }
    // The previous connection of our own is closed before the earlier shared connection is read,
    // so g_before never records one of ours.
    closeDatabase();
    g_before = sharedConnection();
    g_connection = std::move(connection);
    data::Connection::setShared(g_connection.get());
    return QString();
}

std::unique_ptr<MainMenu> startProgram()
{
    registerProgramScreens();
    const QString folder = plat().appFolder();
    bool readOnlyFolder = false;
    // readOnlyFolder reports a read-only file system. In that case only opening the database is
    // attempted.
    QString failure = data::makePrivateFolder(folder, &readOnlyFolder);
    if (failure.isEmpty()) {
        // Nothing can be moved into or made in a folder on a read-only file system; its database is only read.
        if (!readOnlyFolder) {
            const QString moved = data::moveEarlierDatabase(plat().earlierDatabaseFolders(), folder);
            if (!moved.isEmpty())
                plat().messageBox(moved, Buttons::Ok, Icon::Information, AppTitle);
            data::makePrivateFolder(folder + QStringLiteral("Pictures"));
            makeReportsFolder();
        }
        failure = openDatabase(folder);
    }
    std::unique_ptr<MainMenu> menu;
    if (failure.isEmpty()) {
        // This must come before Form_Load, because Form_Load reads writeProblem to decide whether
        // to write the lease flags.
        data::db().checkWritable();
        menu = std::make_unique<MainMenu>();
        try {
            menu->Form_Load();
        } catch (const std::exception &e) {
            failure = QStringLiteral("The database %1 cannot be read: %2")
                          .arg(QDir::toNativeSeparators(folder + data::DatabaseFileName),
                               sentence(QString::fromUtf8(e.what())));
        }
    }
    if (!failure.isEmpty()) {
        // The menu is destroyed before the database closes, since it may still hold statements on
        // it.
        menu.reset();
        closeDatabase();
        plat().messageBox(failure, Buttons::Ok, Icon::Critical, AppTitle);
        return nullptr;
    }
    if (QString readOnly = data::db().writeProblem(); !readOnly.isEmpty()) {
        // For a read-only folder, the folder's cause replaces the engine's reason.
        if (readOnlyFolder)
            readOnly = QStringLiteral("The folder %1 is on a disk or mount that is read-only (a backup medium or a "
                                      "read-only mount). Copy the folder to a writable disk to make changes.")
                           .arg(QDir::toNativeSeparators(folder));
        plat().messageBox(QStringLiteral("The database %1 can be read, but changes cannot be saved: %2")
                              .arg(QDir::toNativeSeparators(folder + data::DatabaseFileName), readOnly),
                          Buttons::Ok, Icon::Exclamation, AppTitle);
    }
    return menu;
}

void setProgramLook()
{
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);

    // Each size drawn for itself (the build renders them from packaging/domira.svg), PNG needing no image plugin.
    QIcon icon;
    // Every PNG under ":/icons" is added, so adding a new size needs no code change.
    for (const QFileInfo &size : QDir(QStringLiteral(":/icons")).entryInfoList({QStringLiteral("*.png")}))
        icon.addFile(size.filePath());
    QApplication::setWindowIcon(icon);
}

void stopProgram()
{
    // Screens are closed before the database so that none outlives its connection.
    closeAllScreens();
    closeAboutWindows();
    closeDatabase();
}

int runProgram()
{
    std::unique_ptr<MainMenu> menu = startProgram();
    // The exit code 1 follows the failure message that startProgram has already shown.
    if (!menu)
        return 1;
    menu->show();
    const int rc = QApplication::exec();
    // The main menu is destroyed before stopProgram closes the database.
    menu.reset();
    stopProgram();
    return rc;
}

} // namespace shell
