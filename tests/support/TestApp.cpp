/*
 * Sets up the environment for each test. A database is built once per test program, then copied
 * into each fixture's new temporary folder, opened and published as the shared connection. The
 * fake platform is installed with the fixture's date and folder. The destructor clears both of
 * these globals before it releases the connection. Screens are registered during static
 * initialisation, before any test function runs.
 */
#include "TestApp.h"

#include "app/ProgramScreens.h"
#include "data/DatabaseFile.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <sys/stat.h>

namespace testing {

namespace {
// The program's screens are known by name before a test lists them (a test's data rows come before any fixture).
[[maybe_unused]] const bool screensRegistered = [] {
    shell::registerProgramScreens();
    return true;
}();
} // namespace

QString builtDatabaseTemplate()
{
    // Both statics outlive every fixture. An empty path means the template is not built yet, so
    // the schema and seed are read and applied only once.
    static QTemporaryDir dir;
    static QString path;
    if (path.isEmpty()) {
        const QString p = dir.path() + QStringLiteral("/template.db");
        data::buildDatabase(p, data::DatabaseKey, data::readTextFile(QStringLiteral(DOMIRA_SCHEMA_FILE)),
                            data::readTextFile(QStringLiteral(DOMIRA_SEED_FILE)));
        path = p;
    }
    return path;
}

int modeOf(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    // Drops the file-type bits and keeps the permission, setuid, setgid and sticky bits: a regular
    // file at 0100600 gives 0600.
    return int(st.st_mode & 07777);
}

TestApp::TestApp(const QDate &today)
{
    m_folder = m_dir.path() + QLatin1Char('/');
    QDir(m_folder).mkpath(QStringLiteral("Pictures"));
    QDir(m_folder).mkpath(QStringLiteral("Reports"));
    // The destination is in this fixture's new temporary folder, so it cannot already exist, which
    // QFile::copy would refuse.
    if (!QFile::copy(builtDatabaseTemplate(), databasePath()))
        qFatal("cannot copy the test database");
    m_db = std::make_unique<data::Connection>();
    m_db->open(databasePath(), data::DatabaseKey);
    data::Connection::setShared(m_db.get());
    platform.setToday(today);
    platform.setAppFolder(m_folder);
    platform::setPlatform(&platform);
}

TestApp::~TestApp()
{
    // The globals are cleared before the connection is destroyed, so no global is left pointing at
    // it.
    platform::setPlatform(nullptr);
    data::Connection::setShared(nullptr);
    m_db.reset();
}

QString TestApp::databasePath() const
{
    return m_folder + data::DatabaseFileName;
}

qint64 TestApp::exec(const QString &sql, const QVariantList &params)
{
    m_db->execute(sql, params);
    return m_db->lastInsertId();
}

QVariant TestApp::scalar(const QString &sql, const QVariantList &params)
{
    return m_db->scalar(sql, params);
}

qint64 TestApp::insert(const QString &table, const QVariantMap &values)
{
    data::Recordset rs(*m_db);
    rs.open(table);
    rs.addNew();
    for (auto it = values.begin(); it != values.end(); ++it)
        rs.setValue(it.key(), it.value());
    rs.update();
    return m_db->lastInsertId();
}

} // namespace testing
