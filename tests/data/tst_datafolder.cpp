// Where the office's data lives: the per-user data folder, its mode, the one-time move of a database an earlier
// version left in a build folder, and the launcher's step that builds a database only where there is none.
#include "FileFailures.h"
#include "TestApp.h"
#include "data/DataFolder.h"
#include "data/DatabaseFile.h"
#include "platform/QtPlatform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

using testing::modeOf;

namespace {

void write(const QString &path, const QByteArray &content, int mode = 0644)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
    f.close();
    QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);
}

QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Sets an environment variable (or unsets it, for a null value) for one scope.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char *name, const QByteArray &value) : m_name(name), m_old(qgetenv(name)),
                                                                      m_had(qEnvironmentVariableIsSet(name))
    {
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    ~EnvironmentVariable() { m_had ? qputenv(m_name, m_old) : qunsetenv(m_name); }

private:
    const char *m_name;
    QByteArray m_old;
    bool m_had;
};

const QString Db = data::DatabaseFileName;

} // namespace

class TestDataFolder : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString m_root;

    QString data() const { return m_root + "home/.local/share/DomiraPropertyManagement/"; }
    QString release() const { return m_root + "checkout/build-release/bin/"; }
    QString debug() const { return m_root + "checkout/build/bin/"; }

private slots:
    void init()
    {
        // One fresh tree per test function and row.
        m_root = m_tmp.path() + QLatin1Char('/') + QTest::currentTestFunction() + QLatin1Char('/')
                 + QString::fromUtf8(QTest::currentDataTag() ? QTest::currentDataTag() : "") + QLatin1Char('/');
        m_root = QDir::cleanPath(m_root) + QLatin1Char('/');
        QDir().mkpath(m_root);
    }

    void dataFolderFor_data()
    {
        QTest::addColumn<QString>("xdgDataHome");
        QTest::addColumn<QString>("expected");
        QTest::newRow("set") << "/srv/alice/data" << "/srv/alice/data/DomiraPropertyManagement/";
        QTest::newRow("set with a slash") << "/srv/alice/data/" << "/srv/alice/data/DomiraPropertyManagement/";
        QTest::newRow("unset") << "" << "/home/alice/.local/share/DomiraPropertyManagement/";
        QTest::newRow("relative is ignored") << "data" << "/home/alice/.local/share/DomiraPropertyManagement/";
    }
    void dataFolderFor()
    {
        QFETCH(QString, xdgDataHome);
        QFETCH(QString, expected);
        QCOMPARE(data::dataFolderFor(xdgDataHome, "/home/alice"), expected);
    }

    // The program's application folder is the data folder of the user running it, read from the environment.
    void programUsesTheUsersDataFolder_data()
    {
        QTest::addColumn<bool>("xdgSet");
        QTest::newRow("XDG_DATA_HOME set") << true;
        QTest::newRow("XDG_DATA_HOME unset") << false;
    }
    void programUsesTheUsersDataFolder()
    {
        QFETCH(bool, xdgSet);
        EnvironmentVariable home("HOME", QFile::encodeName(m_root + "home"));
        EnvironmentVariable xdg("XDG_DATA_HOME", xdgSet ? QFile::encodeName(m_root + "xdg") : QByteArray());
        const QString expected = xdgSet ? m_root + "xdg/DomiraPropertyManagement/" : data();
        QCOMPARE(data::dataFolder(), expected);
        QCOMPARE(platform::QtPlatform().appFolder(), expected);
    }

    // Made with its parents, or narrowed when it exists, to its owner only.
    void folderIsPrivate_data()
    {
        QTest::addColumn<bool>("existed");
        QTest::newRow("missing") << false;
        QTest::newRow("open to everyone") << true;
    }
    void folderIsPrivate()
    {
        QFETCH(bool, existed);
        if (existed) {
            QVERIFY(QDir().mkpath(data()));
            QVERIFY(::chmod(QFile::encodeName(data()).constData(), 0777) == 0);
        }
        QCOMPARE(data::makePrivateFolder(data()), QString());
        QCOMPARE(modeOf(data()), 0700);
    }

    // A folder of the user's own whose mode the system refuses to change: the failure names the system's reason.
    void folderThatCannotBePrivateTellsWhy()
    {
        // The system's own folders of a running program take no mode, whoever asks.
        const QString folder = QStringLiteral("/proc/self/fdinfo/");
        if (::chmod(QFile::encodeName(folder).constData(), 0500) == 0 || errno != EPERM)
            QSKIP("this system lets /proc/self/fdinfo change its mode");
        bool readOnly = true;
        QCOMPARE(data::makePrivateFolder(folder, &readOnly),
                 QStringLiteral("The folder %1 cannot be made private to its owner: %2.")
                     .arg(folder, QString::fromLocal8Bit(std::strerror(EPERM))));
        QVERIFY(!readOnly);
    }

    // A folder on a read-only file system keeps its mode and the launcher goes on to the program, which reads the
    // database there and tells why nothing can be saved.
    void folderOnAReadOnlyFileSystem()
    {
        QVERIFY(QDir().mkpath(data()));
        testing::SmallFileSystem fileSystem(data(), 1024);
        if (!fileSystem.mounted())
            QSKIP("this test may not mount a file system here");
        write(data() + Db, "the office's rows", 0600);
        QVERIFY(::chmod(QFile::encodeName(data()).constData(), 0755) == 0);
        QVERIFY(fileSystem.makeReadOnly());
        bool readOnly = false;
        QCOMPARE(data::makePrivateFolder(data(), &readOnly), QString());
        QVERIFY(readOnly);
        QCOMPARE(data::prepareDataFolder(data(), QStringLiteral(DOMIRA_SOURCE_DIR "/db/"), {}), QString());
        QCOMPARE(modeOf(data()), 0755);
        QCOMPARE(read(data() + Db), QByteArray("the office's rows"));
    }

    void earlierFoldersOnlyFromABuildFolder()
    {
        QVERIFY(QDir().mkpath(release()));
        QVERIFY(QDir().mkpath(m_root + "usr/bin"));
        write(m_root + "checkout/build-release/CMakeCache.txt", "");
        QCOMPARE(data::earlierDatabaseFolders(release()), QStringList({release(), debug()}));
        QCOMPARE(data::earlierDatabaseFolders(m_root + "checkout/build-release/bin"), QStringList({release(), debug()}));
        write(m_root + "checkout/build/CMakeCache.txt", "");
        QCOMPARE(data::earlierDatabaseFolders(debug()), QStringList({debug(), release()}));
        // An installed program has no earlier folder.
        QCOMPARE(data::earlierDatabaseFolders(m_root + "usr/bin/"), QStringList());
    }

    // The database moves once, with its journal and pictures, private to its owner; the user is told.
    void earlierDatabaseIsMoved()
    {
        write(release() + Db, "office rows", 0644);
        write(release() + Db + "-journal", "half a save", 0644);
        write(release() + "Pictures/front.jpg", "a picture");
        write(debug() + Db, "older office rows");
        QVERIFY(data::makePrivateFolder(data()).isEmpty());

        const QString told = data::moveEarlierDatabase({release(), debug()}, data());
        QCOMPARE(read(data() + Db), QByteArray("office rows"));
        QCOMPARE(modeOf(data() + Db), 0600);
        QCOMPARE(read(data() + Db + "-journal"), QByteArray("half a save"));
        QCOMPARE(read(data() + "Pictures/front.jpg"), QByteArray("a picture"));
        QVERIFY(!QFile::exists(release() + Db));
        QVERIFY(!QFile::exists(release() + Db + "-journal"));
        QVERIFY(!QFile::exists(release() + "Pictures"));
        // The second earlier database is not moved over the first.
        QCOMPARE(read(debug() + Db), QByteArray("older office rows"));
        const QStringList lines = told.split('\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].contains("was moved from " + release() + Db + " to " + data() + Db), qPrintable(told));
        QVERIFY2(lines[1].contains(debug() + Db) && lines[1].contains("left where it is"), qPrintable(told));

        // Once: the next start finds only the one left alone, and still says so.
        QVERIFY(data::moveEarlierDatabase({release(), debug()}, data()).contains(debug() + Db));
        QCOMPARE(read(data() + Db), QByteArray("office rows"));
    }

    // Nothing is overwritten: the data folder's database and pictures stay, and so do the earlier ones.
    void nothingIsOverwritten()
    {
        write(data() + Db, "current rows", 0600);
        write(release() + Db, "earlier rows");
        QString told = data::moveEarlierDatabase({release()}, data());
        QCOMPARE(read(data() + Db), QByteArray("current rows"));
        QCOMPARE(read(release() + Db), QByteArray("earlier rows"));
        QVERIFY2(told.contains(release() + Db) && told.contains("left where it is"), qPrintable(told));

        // A picture of the same name in the data folder stays; the others move.
        QVERIFY(QFile::remove(data() + Db));
        write(data() + "Pictures/front.jpg", "current picture");
        write(release() + "Pictures/front.jpg", "earlier picture");
        write(release() + "Pictures/back.jpg", "back");
        told = data::moveEarlierDatabase({release()}, data());
        QCOMPARE(read(data() + Db), QByteArray("earlier rows"));
        QCOMPARE(read(data() + "Pictures/front.jpg"), QByteArray("current picture"));
        QCOMPARE(read(release() + "Pictures/front.jpg"), QByteArray("earlier picture"));
        QCOMPARE(read(data() + "Pictures/back.jpg"), QByteArray("back"));
        QVERIFY2(told.contains(release() + "Pictures"), qPrintable(told));

        // No earlier database: nothing to tell.
        QCOMPARE(data::moveEarlierDatabase({debug()}, data()), QString());
    }

    // The launcher builds a database only where there is none and no earlier one waits to be moved.
    void launcherBuildsOnlyWhereNoneIs_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("built");
        QTest::addColumn<bool>("fails");
        QTest::newRow("new user") << "none" << true << false;
        QTest::newRow("database there") << "existing" << false << false;
        QTest::newRow("earlier database to move") << "earlier" << false << false;
        QTest::newRow("schema missing") << "no schema" << false << true;
    }
    void launcherBuildsOnlyWhereNoneIs()
    {
        QFETCH(QString, situation);
        QFETCH(bool, built);
        QFETCH(bool, fails);
        if (situation == "existing")
            write(data() + Db, "the office's rows", 0600);
        if (situation == "earlier")
            write(release() + Db, "earlier rows");
        const QString shared = situation == "no schema" ? m_root + "nothing/" : QStringLiteral(DOMIRA_SOURCE_DIR "/db/");

        const QString failure = data::prepareDataFolder(data(), shared, {release(), debug()});
        QCOMPARE(!failure.isEmpty(), fails);
        QCOMPARE(modeOf(data()), 0700);
        if (situation == "existing")
            QCOMPARE(read(data() + Db), QByteArray("the office's rows"));
        if (situation == "earlier")
            QCOMPARE(read(release() + Db), QByteArray("earlier rows"));
        QCOMPARE(QDir(data()).entryList(QDir::Files).size(), situation == "existing" || built ? 1 : 0);
        if (built) {
            QCOMPARE(modeOf(data() + Db), 0600);
            data::Connection db;
            db.open(data() + Db, data::DatabaseKey);
            QVERIFY(db.scalar("SELECT COUNT(*) FROM Employees").toLongLong() > 0);
        }
    }
};

QTEST_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
