/*
 * Starts the program: creates the Pictures and Reports folders in the application folder, opens
 * the database there and publishes the connection as the shared one. It then runs the event loop
 * under the main menu. After the loop it clears the shared pointer before destroying the
 * connection.
 */
#include "Startup.h"

#include "MainMenu.h"
#include "data/Connection.h"
#include "data/DatabaseFile.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QDir>
#include <memory>

namespace shell {

using namespace platform;

namespace {
std::unique_ptr<data::Connection> g_connection;
}

QString openDatabase(const QString &appFolder)
{
    const QString path = appFolder + data::DatabaseFileName;
    auto connection = std::make_unique<data::Connection>();
    try {
        connection->open(path, data::DatabaseKey);
    } catch (const data::DbError &e) {
        return QStringLiteral("The database %1 cannot be opened: %2.").arg(QDir::toNativeSeparators(path), e.message());
    }
    // The connection is kept only after open succeeds; on failure the function returns early and
    // g_connection and the shared pointer are left untouched.
    g_connection = std::move(connection);
    data::Connection::setShared(g_connection.get());
    return QString();
}

int runProgram()
{
    const QString folder = plat().appFolder();
    QDir(folder).mkpath(QStringLiteral("Pictures"));
    QDir(folder).mkpath(QStringLiteral("Reports"));
    const QString failure = openDatabase(folder);
    if (!failure.isEmpty()) {
        plat().messageBox(failure, Buttons::Ok, Icon::Critical, AppTitle);
        return 1;
    }
    int rc = 0;
    {
        // The menu lives in its own scope, so it is destroyed before the connection is released
        // below.
        auto menu = std::make_unique<MainMenu>();
        menu->show();
        rc = QApplication::exec();
    }
    // The shared pointer is cleared before the reset, so it never points at a destroyed
    // connection.
    data::Connection::setShared(nullptr);
    g_connection.reset();
    return rc;
}

} // namespace shell
