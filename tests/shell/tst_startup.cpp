// The start: the lease-end flags of the unit rows, the log-on list, the private Pictures/ folder, a database that
// cannot be opened or read, and one that can only be read (the file, or a folder on a read-only file system).
#include "FileFailures.h"
#include "TestApp.h"
#include "data/DatabaseFile.h"
#include "shell/LeaseFlags.h"
#include "app/MainMenu.h"
#include "shell/Session.h"
#include "app/Startup.h"
#include "app/AboutWindows.h"
#include "shell/Screens.h"

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QIcon>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

using shell::LeaseFlags;

Q_DECLARE_METATYPE(std::optional<LeaseFlags>)

namespace {

std::optional<LeaseFlags> flags(bool near, bool expired)
{
    return LeaseFlags{near, expired};
}

QStringList listed(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Runs as another account while it lives when the test runs as root (root may write any file); otherwise it does
// nothing.
struct NotRoot {
    bool switched = ::geteuid() == 0 && ::seteuid(65534) == 0;
    ~NotRoot()
    {
        if (switched && ::seteuid(0) != 0)
            qFatal("cannot return to root");
    }
};

// The program's face and icon while it lives; the application's own (the test's) come back after.
struct ProgramLook {
    const QFont font = QApplication::font();
    const QIcon icon = QApplication::windowIcon();
    ProgramLook() { shell::setProgramLook(); }
    ~ProgramLook()
    {
        QApplication::setFont(font);
        QApplication::setWindowIcon(icon);
    }
};

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        shell::stopProgram();
        shell::session() = shell::Session();
    }

    // Today is 6/15/2024.
    void leaseFlagsFor_data()
    {
        QTest::addColumn<QString>("leaseEnd");
        QTest::addColumn<std::optional<LeaseFlags>>("expected");
        QTest::newRow("ends today") << "6/15/2024" << flags(false, true);
        QTest::newRow("ends tomorrow") << "6/16/2024" << flags(true, false);
        QTest::newRow("ends in 60 days") << "8/14/2024" << flags(true, false);
        QTest::newRow("ends in 61 days") << "8/15/2024" << flags(false, false);
        QTest::newRow("ended yesterday") << "6/14/2024" << flags(false, true);
        QTest::newRow("ended years ago") << "1/1/2001" << flags(false, true);
        QTest::newRow("two-digit year") << "07/01/24" << flags(true, false);
        QTest::newRow("ISO date") << "2025-06-15" << flags(false, false);
        QTest::newRow("blanks around") << " 6/20/2024 " << flags(true, false);
        QTest::newRow("no date") << "next spring" << std::optional<LeaseFlags>();
        QTest::newRow("impossible day") << "2/30/2024" << std::optional<LeaseFlags>();
        QTest::newRow("empty") << "" << std::optional<LeaseFlags>();
    }
    void leaseFlagsFor()
    {
        QFETCH(QString, leaseEnd);
        QFETCH(std::optional<LeaseFlags>, expected);
        QCOMPARE(shell::leaseFlagsFor(QDate(2024, 6, 15), leaseEnd), expected);
    }

    // Every row with a lease end date gets its flags from it; the others keep theirs.
    void recomputeLeaseFlags_data()
    {
        QTest::addColumn<QVariant>("leaseEnd");
        QTest::addColumn<QVariant>("nearBefore");
        QTest::addColumn<QVariant>("expiredBefore");
        QTest::addColumn<bool>("nearAfter");
        QTest::addColumn<bool>("expiredAfter");
        QTest::newRow("ends today") << QVariant("6/15/2024") << QVariant(true) << QVariant(false) << false << true;
        QTest::newRow("ends in 30 days") << QVariant("7/15/2024") << QVariant(false) << QVariant(true) << true << false;
        QTest::newRow("ends in a year") << QVariant("6/15/2025") << QVariant(true) << QVariant(true) << false << false;
        QTest::newRow("flags were Null") << QVariant("6/1/2024") << QVariant() << QVariant() << false << true;
        QTest::newRow("empty end keeps") << QVariant("") << QVariant(true) << QVariant(true) << true << true;
        QTest::newRow("Null end keeps") << QVariant() << QVariant(true) << QVariant(false) << true << false;
        QTest::newRow("no date keeps") << QVariant("TBD") << QVariant(true) << QVariant(true) << true << true;
    }
    void recomputeLeaseFlags()
    {
        QFETCH(QVariant, leaseEnd);
        QFETCH(QVariant, nearBefore);
        QFETCH(QVariant, expiredBefore);
        QFETCH(bool, nearAfter);
        QFETCH(bool, expiredAfter);
        testing::TestApp app;
        const qint64 id = app.insert("PropertyAssessment", {{"Address", "12 O'Brien Way"},
                                                            {"LeaseEndDate", leaseEnd},
                                                            {"NearLeaseEnd", nearBefore},
                                                            {"LeaseExpired", expiredBefore}});
        // A second unit ending in 10 days shows the pass goes on past this row.
        const qint64 other = app.insert("PropertyAssessment", {{"Address", "1 Elm St"}, {"LeaseEndDate", "6/25/2024"}});
        shell::recomputeLeaseFlags(app.platform.today());
        QCOMPARE(app.scalar("SELECT NearLeaseEnd FROM PropertyAssessment WHERE TrackingID = ?", {id}).toBool(), nearAfter);
        QCOMPARE(app.scalar("SELECT LeaseExpired FROM PropertyAssessment WHERE TrackingID = ?", {id}).toBool(),
                 expiredAfter);
        QCOMPARE(app.scalar("SELECT NearLeaseEnd FROM PropertyAssessment WHERE TrackingID = ?", {other}).toBool(), true);
    }

    // Only the rows whose flags change are written; the count tells how many.
    void recomputeLeaseFlagsWritesOnlyChanges()
    {
        testing::TestApp app;
        app.exec("DELETE FROM PropertyAssessment");
        const QVariant yes(1), no(0);
        const qint64 upToDate = app.insert("PropertyAssessment", {{"LeaseEndDate", "6/20/2024"},
                                                                  {"NearLeaseEnd", yes}, {"LeaseExpired", no}});
        const qint64 stale = app.insert("PropertyAssessment", {{"LeaseEndDate", "6/1/2024"},
                                                               {"NearLeaseEnd", yes}, {"LeaseExpired", no}});
        const qint64 nulls = app.insert("PropertyAssessment", {{"LeaseEndDate", "6/15/2025"}});
        app.insert("PropertyAssessment", {{"LeaseEndDate", "TBD"}, {"NearLeaseEnd", yes}, {"LeaseExpired", yes}});
        const auto changes = [&app] { return sqlite3_total_changes(app.db().handle()); };
        const int before = changes();
        QCOMPARE(shell::recomputeLeaseFlags(app.platform.today()), 2);
        QCOMPARE(changes() - before, 2);
        const auto flagsOf = [&app](qint64 id) {
            return QVariantList{app.scalar("SELECT NearLeaseEnd FROM PropertyAssessment WHERE TrackingID = ?", {id}),
                                app.scalar("SELECT LeaseExpired FROM PropertyAssessment WHERE TrackingID = ?", {id})};
        };
        QCOMPARE(flagsOf(upToDate), (QVariantList{qlonglong(1), qlonglong(0)}));
        QCOMPARE(flagsOf(stale), (QVariantList{qlonglong(0), qlonglong(1)}));
        QCOMPARE(flagsOf(nulls), (QVariantList{qlonglong(0), qlonglong(0)}));
        // A second pass on the same day finds nothing to write.
        QCOMPARE(shell::recomputeLeaseFlags(app.platform.today()), 0);
        QCOMPARE(changes() - before, 2);
    }

    // A write the database refuses (a damaged file, another copy holding it) is no bad value: the pass stops,
    // nothing of it is kept, and the caller hears of it.
    void recomputeLeaseFlagsStopsAtADatabaseError_data()
    {
        QTest::addColumn<QString>("problem");
        QTest::newRow("write refused") << "refused";
        QTest::newRow("file busy") << "busy";
    }
    void recomputeLeaseFlagsStopsAtADatabaseError()
    {
        QFETCH(QString, problem);
        testing::TestApp app;
        app.exec("DELETE FROM PropertyAssessment");
        const qint64 first = app.insert("PropertyAssessment", {{"Address", "1 Elm St"}, {"LeaseEndDate", "6/1/2024"}});
        app.insert("PropertyAssessment", {{"Address", "2 Elm St"}, {"LeaseEndDate", "6/2/2024"}});
        data::Connection other;
        if (problem == "refused") {
            app.exec("CREATE TRIGGER refuse_flags BEFORE UPDATE ON PropertyAssessment WHEN NEW.Address = '2 Elm St' "
                     "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END");
        } else {
            app.db().setBusyTimeout(0);
            other.open(app.databasePath(), data::DatabaseKey);
            other.execute("BEGIN IMMEDIATE");
        }
        QVERIFY_THROWS_EXCEPTION(data::DbError, shell::recomputeLeaseFlags(app.platform.today()));
        QVERIFY(!app.db().inTransaction());
        QCOMPARE(app.db().transactionDepth(), 0);
        if (problem == "busy")
            other.execute("ROLLBACK");
        QVERIFY(app.scalar("SELECT LeaseExpired FROM PropertyAssessment WHERE TrackingID = ?", {first}).isNull());
    }

    // At the start such a failure is the start's failure: one message naming the file and the reason, no menu.
    void leaseFlagFailureStopsTheStart()
    {
        testing::TestApp app;
        app.insert("PropertyAssessment", {{"Address", "1 Elm St"}, {"LeaseEndDate", "6/1/2024"}});
        app.exec("CREATE TRIGGER refuse_flags BEFORE UPDATE ON PropertyAssessment "
                 "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END");
        const auto menu = shell::startProgram();
        QVERIFY(!menu);
        QVERIFY(!shell::MainMenu::instance());
        QCOMPARE(app.platform.messages.size(), 1);
        const testing::Message m = app.platform.messages.first();
        QVERIFY2(m.text.contains(QDir::toNativeSeparators(app.databasePath())), qPrintable(m.text));
        QVERIFY2(m.text.contains("disk I/O error"), qPrintable(m.text));
        QCOMPARE(m.icon, platform::Icon::Critical);
        QCOMPARE(&data::db(), &app.db());
        QCOMPARE(app.scalar("SELECT COUNT(*) FROM PropertyAssessment WHERE LeaseExpired = 1").toLongLong(), 0);
    }

    // A database that can be read but not written is told once, in plain words, and the program goes on: the log-on
    // list is filled and nothing is written.
    void readOnlyDatabaseGoesOn()
    {
        testing::TestApp app;
        const qint64 unit = app.insert("PropertyAssessment", {{"Address", "1 Elm St"}, {"LeaseEndDate", "6/1/2024"}});
        const QFileDevice::Permissions readable = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        const QFileDevice::Permissions folder = QFile::permissions(app.folder());
        const QFileDevice::Permissions file = QFile::permissions(app.databasePath());
        QVERIFY(QFile::setPermissions(app.databasePath(), readable));
        QVERIFY(QFile::setPermissions(app.folder(), readable | QFileDevice::ExeOwner | QFileDevice::ExeGroup
                                                        | QFileDevice::ExeOther));
        std::unique_ptr<shell::MainMenu> menu;
        {
            NotRoot notRoot;
            menu = shell::startProgram();
        }
        QFile::setPermissions(app.folder(), folder);
        QFile::setPermissions(app.databasePath(), file);
        QVERIFY(menu);
        QVERIFY(menu->Combo1->count() > 0);
        QCOMPARE(app.platform.messages.size(), 1);
        const QString text = app.platform.messages.first().text;
        QVERIFY2(text.contains("changes cannot be saved: The database file or its folder cannot be written (it is "
                               "read-only)."),
                 qPrintable(text));
        QVERIFY2(text.contains(QDir::toNativeSeparators(app.databasePath())), qPrintable(text));
        QVERIFY(app.scalar("SELECT LeaseExpired FROM PropertyAssessment WHERE TrackingID = ?", {unit}).isNull());
    }

    // A data folder on a read-only file system (a backup medium, a read-only mount) cannot be made private; the
    // program starts as with a read-only database, told once with that cause, and makes nothing there.
    void readOnlyFileSystemGoesOn()
    {
        testing::TestApp app;
        QTemporaryDir medium;
        const QString folder = medium.path() + "/";
        testing::SmallFileSystem fileSystem(folder, 16384);
        if (!fileSystem.mounted())
            QSKIP("this test may not mount a file system here");
        QVERIFY(QFile::copy(app.databasePath(), folder + data::DatabaseFileName));
        QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x7755)));
        QVERIFY(fileSystem.makeReadOnly());
        app.platform.setAppFolder(folder);
        const auto menu = shell::startProgram();
        QVERIFY(menu);
        QVERIFY(menu->Combo1->count() > 0);
        QCOMPARE(app.platform.messages.size(), 1);
        const testing::Message m = app.platform.messages.first();
        QCOMPARE(m.icon, platform::Icon::Exclamation);
        QCOMPARE(m.text, QStringLiteral("The database %1 can be read, but changes cannot be saved: The folder %2 is on "
                                        "a disk or mount that is read-only (a backup medium or a read-only mount). "
                                        "Copy the folder to a writable disk to make changes.")
                             .arg(QDir::toNativeSeparators(folder + data::DatabaseFileName),
                                  QDir::toNativeSeparators(folder)));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{data::DatabaseFileName});
    }

    // The start fills the log-on list with every employee's PickerText in alphabetical order, whatever the table's
    // order, and leaves nobody logged on.
    void logOnList()
    {
        testing::TestApp app;
        app.insert("Employees", {{"EmployeeID", 7}, {"LastName", "Smith"}, {"FirstName", "Anna"}});
        app.insert("Employees", {{"EmployeeID", 8}, {"LastName", "smith"}, {"FirstName", ""}});
        app.insert("Employees", {{"EmployeeID", 9}, {"LastName", "Baker"}, {"FirstName", QVariant()}});
        app.insert("Employees", {{"EmployeeID", 123456}, {"LastName", "O'Brien"}, {"FirstName", "Pat"}});
        auto menu = shell::startProgram();
        QVERIFY(menu);
        QCOMPARE(listed(menu->Combo1), QStringList({"Administrator, System     1", "Baker,      9",
                                                    "O'Brien, Pat     123456", "smith,      8",
                                                    "Smith, Anna     7", "Test, Test     2"}));
        QCOMPARE(menu->Combo1->currentText(), QString());
        QCOMPARE(menu->Label3->text(), QString("_"));
        QCOMPARE(shell::session().label3, QString("_"));
        QCOMPARE(app.platform.busyDepth(), 0);
        QVERIFY(app.platform.messages.isEmpty());
        QVERIFY(QDir(app.folder() + "Pictures").exists());
    }

    // Pictures/ holds the units' pictures: its owner's only, as the data folder and Reports/ are, whether the start
    // makes it or an earlier start left it open to everyone.
    void picturesFolderIsPrivate_data()
    {
        QTest::addColumn<bool>("existed");
        QTest::newRow("missing") << false;
        QTest::newRow("left open") << true;
    }
    void picturesFolderIsPrivate()
    {
        QFETCH(bool, existed);
        testing::TestApp app;
        const QString pictures = app.folder() + "Pictures";
        if (existed)
            QVERIFY(QFile::setPermissions(pictures, QFileDevice::Permissions(0x7755)));
        else
            QVERIFY(QDir(pictures).removeRecursively());
        const mode_t umaskBefore = ::umask(022);
        const auto menu = shell::startProgram();
        ::umask(umaskBefore);
        QVERIFY(menu);
        QCOMPARE(testing::modeOf(pictures), 0700);
    }

    void emptyEmployeesGiveAnEmptyList()
    {
        testing::TestApp app;
        app.exec("DELETE FROM Employees");
        app.insert("PropertyAssessment", {{"Address", "1 Elm St"}, {"LeaseEndDate", "6/15/2024"}});
        auto menu = shell::startProgram();
        QVERIFY(menu);
        QCOMPARE(menu->Combo1->count(), 0);
        // The start went on to the lease-end flags.
        QCOMPARE(app.scalar("SELECT LeaseExpired FROM PropertyAssessment").toBool(), true);
    }

    // A database that cannot be opened or read: one message naming the file and the reason, and no main menu.
    void databaseCannotBeOpened_data()
    {
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing" << "does not exist";
        QTest::newRow("wrong key") << "wrong key" << "key is wrong";
        QTest::newRow("damaged") << "damaged" << "not a database";
        QTest::newRow("locked") << "locked" << "locked";
        QTest::newRow("no Employees table") << "no employees" << "Employees";
    }
    void databaseCannotBeOpened()
    {
        QFETCH(QString, problem);
        QFETCH(QString, reason);
        testing::TestApp app;
        const QString path = app.databasePath();
        data::Connection locker;
        if (problem == "missing") {
            QVERIFY(QFile::remove(path));
        } else if (problem == "wrong key") {
            QVERIFY(QFile::remove(path));
            data::Connection other;
            other.create(path, "another key");
            other.execute("CREATE TABLE Employees (EmployeeID INTEGER)");
        } else if (problem == "damaged") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QByteArray(8192, '\x5a'));
        } else if (problem == "locked") {
            locker.open(path, data::DatabaseKey);
            locker.execute("BEGIN EXCLUSIVE");
        } else {
            QVERIFY(QFile::remove(path));
            data::Connection other;
            other.create(path, data::DatabaseKey);
            other.execute("CREATE TABLE Something (Id INTEGER)");
        }

        const auto menu = shell::startProgram();
        QVERIFY(!menu);
        QVERIFY(!shell::MainMenu::instance());
        QCOMPARE(app.platform.messages.size(), 1);
        const testing::Message m = app.platform.messages.first();
        QVERIFY2(m.text.contains(QDir::toNativeSeparators(path)), qPrintable(m.text));
        QVERIFY2(m.text.contains(reason), qPrintable(m.text));
        QCOMPARE(m.icon, platform::Icon::Critical);
        QCOMPARE(m.title, platform::AppTitle);
        QCOMPARE(app.platform.busyDepth(), 0);
        // The program did not stay half-open on the file.
        QCOMPARE(&data::db(), &app.db());
    }

    // A database an earlier version left in a build folder is moved into the application folder at the start and
    // the user is told; when the folder already holds one, that one is opened and the earlier one stays.
    void earlierDatabaseAtTheStart_data()
    {
        QTest::addColumn<bool>("folderHasOne");
        QTest::newRow("moved") << false;
        QTest::newRow("left alone") << true;
    }
    void earlierDatabaseAtTheStart()
    {
        QFETCH(bool, folderHasOne);
        testing::TestApp app;
        QTemporaryDir build;
        const QString earlier = build.path() + "/bin/";
        QVERIFY(QDir().mkpath(earlier));
        app.insert("Employees", {{"EmployeeID", 7}, {"LastName", "Earlier"}, {"FirstName", "Erin"}});
        QVERIFY(QFile::copy(app.databasePath(), earlier + data::DatabaseFileName));
        if (!folderHasOne)
            QVERIFY(QFile::remove(app.databasePath()));
        else
            app.exec("DELETE FROM Employees WHERE EmployeeID = 7");
        app.platform.earlierFolders = {earlier};

        const auto menu = shell::startProgram();
        QVERIFY(menu);
        QCOMPARE(app.platform.messages.size(), 1);
        const testing::Message m = app.platform.messages.first();
        QCOMPARE(m.icon, platform::Icon::Information);
        QVERIFY2(m.text.contains(QDir::toNativeSeparators(earlier + data::DatabaseFileName)), qPrintable(m.text));
        QCOMPARE(QFile::exists(earlier + data::DatabaseFileName), folderHasOne);
        QCOMPARE(listed(menu->Combo1).contains("Earlier, Erin     7"), !folderHasOne);
    }

    // The program's face is the proportional one the package depends on, whatever face the machine's generic
    // sans-serif is (a monospaced one where only the package's fonts are installed), also for the widgets the
    // desktop may give a face of their own: the menu bar, the menus and the message boxes.
    void programFace_data()
    {
        QTest::addColumn<QString>("widget");
        for (const char *widget : {"QWidget", "QMenuBar", "QMenu", "QMessageBox"})
            QTest::newRow(widget) << widget;
    }
    void programFace()
    {
        QFETCH(QString, widget);
        ProgramLook look;
        const QFontInfo face(QApplication::font(qPrintable(widget)));
        QCOMPARE(face.family(), QString("Liberation Sans"));
        QVERIFY(!face.fixedPitch());
    }

    // Every window of the program carries the program's icon, drawn at a task bar's size.
    void programIcon_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("main menu") << "main menu";
        QTest::newRow("a screen") << "VendorScreen";
        QTest::newRow("About") << "About";
    }
    void programIcon()
    {
        QFETCH(QString, window);
        testing::TestApp app;
        ProgramLook look;
        const auto menu = shell::startProgram();
        QVERIFY(menu);
        QWidget *shown = window == "main menu" ? static_cast<QWidget *>(menu.get())
                         : window == "About"   ? static_cast<QWidget *>(shell::showAboutWindow())
                                               : shell::openScreen(window);
        QVERIFY(shown);
        const QIcon icon = shown->windowIcon();
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.pixmap(QSize(32, 32)).size(), QSize(32, 32));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
