/*
 * Tests the keyed SQLite database the data layer builds and opens. The checks cover the schema's
 * tables and typed columns, the rows it ships with, a builder that never overwrites and leaves
 * nothing behind when seeding fails, owner-only modes for the file and its journal, a file that
 * opens only with the key, and errors worded as a plain cause line followed by the engine's text
 * in parentheses. Each test makes its own TestApp, temporary folder or connection, so no state
 * carries from one test to the next.
 */
#include "TestApp.h"
#include "data/DatabaseFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>
#include <sys/stat.h>

using data::Connection;
using data::DbError;
using testing::modeOf;
using testing::TestApp;

// QtTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name without the suffix.
class TestDatabase : public QObject {
    Q_OBJECT
private slots:
    // Every table the program uses is there, every column with a type the data layer knows.
    void schemaHasEveryTable_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("someColumns");
        QTest::newRow("units") << "PropertyAssessment" << QStringList{"TrackingID", "ErnestMoneyDeposit", "LPClosingCredit", "NearLeaseEnd"};
        QTest::newRow("renters") << "RenterInformation" << QStringList{"RenterID", "RenterSocial", "CoRenter"};
        // An empty list only checks that the table exists and every column has a known type.
        QTest::newRow("jobs") << "JobCategory" << QStringList{};
        QTest::newRow("employees") << "Employees" << QStringList{"EmployeeID", "EmployeePassWord", "Admin", "EmployeeCode"};
        QTest::newRow("owners") << "PropertyOwners" << QStringList{"PropertyCoID", "CompanyName"};
        QTest::newRow("hours") << "WorkHours" << QStringList{};
        QTest::newRow("terminations") << "LeaseTerminations" << QStringList{"TermID", "TerminationDate", "TerminationType"};
        QTest::newRow("receivables") << "AccountsReceivable" << QStringList{"ReceivableTrackingID", "Deposited"};
        QTest::newRow("banks") << "BankInformation" << QStringList{"Bank"};
        QTest::newRow("cards") << "CreditAccounts" << QStringList{};
        QTest::newRow("register") << "BankDepostWithDraw" << QStringList{"ReceivableID", "PayableID"};
        QTest::newRow("counters") << "DepositWithdrawID" << QStringList{"DepositGropuID", "ReceivableToBankDepDepositID", "PayableToBankDepWithdrawID"};
        QTest::newRow("payables") << "AccountsPayable" << QStringList{"PaymentMethod"};
        QTest::newRow("vendors") << "Vendors" << QStringList{"Vendor", "VendorType"};
        QTest::newRow("lookups") << "Generic" << QStringList{"ChargeTypeCategories", "PaymentMethodCategories", "TerminationTypeCategories"};
        QTest::newRow("options") << "Options" << QStringList{"RentDueDay", "RentDueDayOptionOn", "FavoritePicture"};
        QTest::newRow("email") << "Email" << QStringList{"EmailHostName", "CompanyEmailAddress"};
        QTest::newRow("company") << "CompanyInformation" << QStringList{"EamilAddress1", "CompanySlogan"};
        QTest::newRow("forms") << "FormsRepository" << QStringList{"FormName", "Path"};
        QTest::newRow("documents") << "DocumentRepository" << QStringList{};
        QTest::newRow("employee forms") << "EmployeeFormsRepository" << QStringList{};
        QTest::newRow("cash flow") << "CashFlow" << QStringList{};
        QTest::newRow("calendar") << "Calendar" << QStringList{};
        QTest::newRow("tasks") << "TaskManager" << QStringList{"Update"};
    }
    // Reads the data layer's own description of the table, not sqlite_master, so a column the data
    // layer cannot type fails here by table and column name.
    void schemaHasEveryTable()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, someColumns);
        TestApp app;
        const data::TableInfo &info = app.db().tableInfo(table);
        QCOMPARE(info.name, table);
        QVERIFY(!info.columns.isEmpty());
        for (const data::TableColumn &c : info.columns)
            QVERIFY2(c.type != data::ColumnType::Unknown, qPrintable(table + "." + c.name));
        // Any negative index counts as a missing column.
        for (const QString &c : someColumns)
            QVERIFY2(info.indexOf(c) >= 0, qPrintable(table + "." + c));
    }

    void schemaHasNothingElse()
    {
        TestApp app;
        // 24 is the number of rows in schemaHasEveryTable_data, so any table outside that list
        // makes the count differ; names starting with sqlite are the engine's own tables.
        QCOMPARE(app.scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'").toInt(), 24);
    }

    void shipsItsRows()
    {
        TestApp app;
        // These four tables are read as single-row settings, so a fresh database must hold exactly
        // one row in each.
        QCOMPARE(app.scalar("SELECT count(*) FROM Options").toInt(), 1);
        QCOMPARE(app.scalar("SELECT count(*) FROM Email").toInt(), 1);
        QCOMPARE(app.scalar("SELECT count(*) FROM CompanyInformation").toInt(), 1);
        QCOMPARE(app.scalar("SELECT count(*) FROM DepositWithdrawID").toInt(), 1);
        // Exactly one administrator with a non-empty password, so someone can sign in to a new
        // database.
        QCOMPARE(app.scalar("SELECT count(*) FROM Employees WHERE Admin = 1 AND EmployeePassWord <> ''").toInt(), 1);
        QCOMPARE(app.scalar("SELECT EmployeeCode FROM Employees WHERE LastName = 'Administrator'").toString(),
                 QStringLiteral("01"));
        // A lease can be terminated before anyone edits the lookup lists.
        QVERIFY(app.scalar("SELECT count(*) FROM Generic WHERE TerminationTypeCategories <> ''").toInt() > 0);
        // Exactly one matching row, so the choice appears once and not twice.
        QCOMPARE(app.scalar("SELECT count(*) FROM Generic WHERE PaymentMethodCategories = 'Hold Payment'").toInt(), 1);
    }

    void builderRefusesToOverwrite()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("x.db");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("precious");
        f.close();
        const QString schema = data::readTextFile(DOMIRA_SCHEMA_FILE);
        // An empty seed still fails, because the target already exists.
        QVERIFY_THROWS_EXCEPTION(DbError, data::buildDatabase(path, data::DatabaseKey, schema, QString()));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("precious"));
        // A broken seed leaves no file behind.
        const QString other = dir.filePath("y.db");
        // The seed inserts into a table the schema lacks, so building fails after the file was
        // begun.
        QVERIFY_THROWS_EXCEPTION(DbError, data::buildDatabase(other, data::DatabaseKey, schema, "INSERT INTO Nowhere VALUES (1);"));
        QVERIFY(!QFile::exists(other));
        // Neither the target nor a .partial file beside it may remain.
        QVERIFY(!QFile::exists(other + ".partial"));
    }

    // The file holds social-security numbers and passwords: only its owner may read it, whatever the umask, and
    // the journal SQLite writes beside it while a save is under way is kept the same way.
    void newDatabaseIsOwnerOnly()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("x.db");
        // A umask of 0 would leave new files open to everyone, so a 0600 result shows the builder
        // sets the mode itself; the umask is process-wide, so it is restored on both paths.
        const mode_t umaskBefore = ::umask(0);
        try {
            data::buildDatabase(path, data::DatabaseKey, data::readTextFile(DOMIRA_SCHEMA_FILE),
                                data::readTextFile(DOMIRA_SEED_FILE));
        } catch (...) {
            ::umask(umaskBefore);
            throw;
        }
        ::umask(umaskBefore);
        QCOMPARE(modeOf(path), 0600);

        Connection c;
        c.open(path, data::DatabaseKey);
        // The rollback journal exists only while a write is under way, so the transaction is held
        // open across the check and never committed.
        data::Transaction t(c, QStringLiteral("test unit"));
        c.execute("INSERT INTO Vendors (Vendor) VALUES ('Delta')");
        QVERIFY(QFile::exists(path + "-journal"));
        QCOMPARE(modeOf(path + "-journal"), 0600);
    }

    void fileNeedsTheKey_data()
    {
        QTest::addColumn<QString>("key");
        // An empty key and a wrong key must both be refused.
        QTest::newRow("no key") << "";
        QTest::newRow("wrong key") << "quillet";
    }
    void fileNeedsTheKey()
    {
        QFETCH(QString, key);
        const QString path = testing::builtDatabaseTemplate();
        Connection c;
        QVERIFY_THROWS_EXCEPTION(DbError, c.open(path, key));
        // A refused open leaves the connection closed.
        QVERIFY(!c.isOpen());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // Without the standard SQLite header and with no seeded text readable, the bytes on disk
        // are not a plain database.
        QVERIFY(!bytes.startsWith("SQLite format 3"));
        QVERIFY(!bytes.contains("Administrator"));
        // The right key still opens the file after the failed tries.
        c.open(path, data::DatabaseKey);
        QVERIFY(c.isOpen());
    }

    // A failed save tells the cause in plain words and what to do, the engine's own text on the last line.
    void failuresInTheUsersWords_data()
    {
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("engine");
        QTest::newRow("another copy holds the file")
            << "busy" << "Another copy of the program, or another program, is busy with the database file. Try "
                         "again in a moment." << "database is locked";
        QTest::newRow("disk full") << "full" << "The disk is full. Make room on the disk, then try again."
                                   << "database or disk is full";
        QTest::newRow("same key twice") << "unique"
                                        << "Another entry already holds a value that must be different in every "
                                           "entry." << "UNIQUE constraint failed";
        // A missing column and a wrong value type get the same wording.
        const QString otherVersion = "The database file does not match this version of the program. Ask whoever "
                                     "supports the office to check that the file was made for it.";
        QTest::newRow("column missing") << "column" << otherVersion << "no such column: Nope";
        QTest::newRow("another kind of value") << "mismatch" << otherVersion << "datatype mismatch";
    }
    void failuresInTheUsersWords()
    {
        QFETCH(QString, problem);
        QFETCH(QString, cause);
        QFETCH(QString, engine);
        TestApp app;
        // The Alpha row is the only one the final count may find.
        const qint64 vendor = app.insert("Vendors", {{"Vendor", "Alpha"}});
        Connection other;
        // A 20000-character contact needs new pages, so under a page cap the insert cannot fit;
        // the other cases replace this statement.
        QString sql = "INSERT INTO Vendors (Vendor, Contact) VALUES ('Beta', '" + QString(20000, 'x') + "')";
        if (problem == "busy") {
            // A 20 ms busy timeout makes the locked error come back quickly.
            app.db().setBusyTimeout(20);
            other.open(app.databasePath(), data::DatabaseKey);
            // The other connection takes the write lock first, so the app's write fails as busy.
            other.execute("BEGIN IMMEDIATE");
        } else if (problem == "full") {
            // Caps the page count at its current size, so the file cannot grow and the insert
            // reports the disk as full.
            app.db().execute("PRAGMA max_page_count = " + app.db().scalar("PRAGMA page_count").toString());
        } else if (problem == "unique") {
            // Reuses Alpha's TrackingID to break uniqueness.
            sql = QStringLiteral("INSERT INTO Vendors (TrackingID, Vendor) VALUES (%1, 'Beta')").arg(vendor);
        } else if (problem == "column") {
            sql = "UPDATE Vendors SET Nope = 'Beta'";
        } else {
            // Puts text where the engine requires an integer key.
            sql = "INSERT INTO Vendors (TrackingID, Vendor) VALUES ('Beta', 'Beta')";
        }
        try {
            data::Transaction t(app.db(), QStringLiteral("vendor save"));
            app.db().execute(sql);
            t.commit();
            // Reached only if no DbError was thrown.
            QFAIL("the save went through");
        } catch (const DbError &e) {
            const QStringList lines = e.message().split('\n');
            QVERIFY2(lines.size() == 2, qPrintable(e.message()));
            QVERIFY2(lines.first().endsWith(cause), qPrintable(e.message()));
            // Only a prefix of the engine's text is checked, since text such as the UNIQUE message
            // goes on to name the column.
            QVERIFY2(lines.last().startsWith("(" + engine), qPrintable(e.message()));
        }
        // After the failed save, Alpha is still the only vendor.
        QCOMPARE(app.scalar("SELECT COUNT(*) FROM Vendors").toLongLong(), 1);
    }

    // Whatever the engine answers, the user reads a cause in plain words before the engine's own text.
    void everyEngineCodeHasItsCause()
    {
        // Walks every primary SQLite result code from SQLITE_ERROR to SQLITE_NOTADB; each must
        // give a sentence ending in a period, then the engine text exactly, in parentheses.
        for (int code = SQLITE_ERROR; code <= SQLITE_NOTADB; ++code) {
            const QStringList lines = data::describeEngineFailure(code, "engine words").split('\n');
            QVERIFY2(lines.size() == 2 && lines.first().endsWith('.') && lines.last() == "(engine words)",
                     qPrintable(QString::number(code) + ": " + lines.join('\n')));
        }
    }

    void openNeverCreates()
    {
        QTemporaryDir dir;
        Connection c;
        // Opening a missing path throws instead of creating an empty database there.
        QVERIFY_THROWS_EXCEPTION(DbError, c.open(dir.filePath("missing.db"), data::DatabaseKey));
        QVERIFY(!QFile::exists(dir.filePath("missing.db")));
    }
};

// Runs with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
