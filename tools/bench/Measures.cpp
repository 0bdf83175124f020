/*
 * Defines the bench's measures. Each one pairs a run of the program's own code (a new process, a
 * screen opened, a recordset walked) with a raw pass of SQLite statements over the same rows.
 * Optional set-up and tear-down steps go with each measure, and main calls them around every
 * single timing of either side. The raw helpers work on the shared connection, so the shared
 * database must be open before any measure runs. The only file-level state is g_menu, which the
 * log-on set-up fills and its tear-down empties; logOn uses it in between.
 */
#include "Measures.h"
#include "BenchSql.h"

#include "data/Connection.h"
#include "data/DatabaseFile.h"
#include "data/Recordset.h"
#include "platform/Formats.h"
#include "shell/LeaseFlags.h"
#include "app/MainMenu.h"
#include "shell/Screens.h"
#include "app/Startup.h"
#include "units/AvailableUnitTenantAssignment.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QLineEdit>
#include <sqlite3.h>

namespace bench {

namespace {

// ---- Start-up ----

std::unique_ptr<shell::MainMenu> g_menu;

qint64 startUp(Bench& b)
{
    // Kept in g_menu rather than a local so the log-on run can reach the menu after this set-up
    // returns.
    g_menu = shell::startProgram();
    if (!g_menu)
        throw data::DbError(QStringLiteral("the program did not start"));
    g_menu->show();
    // Only pending events are processed here; unlike the screen measures, this does not wait for a
    // paint.
    processEvents();
    // The reported rows are the sizes the start reads (units and employees), not a count taken
    // from the menu.
    return b.sizes.units + b.sizes.employees;
}

void stopMenu(Bench&)
{
    // The menu is destroyed before the program is stopped.
    g_menu.reset();
    shell::stopProgram();
}

// The start's own statements: the log-on list sorted, and the units' lease ends (nothing to write).
qint64 rawStartUp(Bench&)
{
    // The log-on list as the start builds it: "Last, First     ID", sorted without regard to case.
    qint64 rows = rawRows("SELECT ifnull(LastName,'') || ', ' || ifnull(FirstName,'') || '     ' || EmployeeID AS E "
                          "FROM Employees ORDER BY E COLLATE NOCASE");
    // Only units with a lease end are read; nothing is written, since the flags are current.
    rows += rawRows("SELECT TrackingID, LeaseEndDate, NearLeaseEnd, LeaseExpired FROM PropertyAssessment "
                    "WHERE LeaseEndDate <> ''");
    return rows;
}

// ---- Start-up as a new process ----

// This program in its start-up mode on `folder`, from its launch until it says the main menu is painted.
qint64 startProcess(const QString& folder)
{
    QProcess child;
    // In its --startup-child mode, main prints "shown <MB>" once the menu is painted; stdout is
    // read until the first newline, or until 30 s pass with nothing new.
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--startup-child"), folder });
    QByteArray said;
    while (!said.contains('\n') && child.waitForReadyRead(30000))
        said += child.readAllStandardOutput();
    // Anything else, including silence after a timeout, throws, and main counts that as a failed
    // measure.
    if (!said.startsWith("shown"))
        throw data::DbError(QStringLiteral("the program did not start: %1").arg(QString::fromUtf8(said)));
    // Waiting for the exit falls inside the timing.
    child.waitForFinished(30000);
    return 1;
}

QString freshFolder(const Bench& b)
{
    return b.folder + QStringLiteral("fresh/");
}

// A fresh copy of the database with every let unit's lease flags stale, in a folder of its own; the shared
// database's flags made stale too, for the raw side.
void freshStaleCopy(Bench& b)
{
    const QString folder = freshFolder(b);
    // Clearing an earlier copy first matters because QFile::copy does not overwrite an existing
    // file.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    if (!QFile::copy(b.folder + data::DatabaseFileName, folder + data::DatabaseFileName))
        throw data::DbError(QStringLiteral("the database could not be copied"));
    {
        // The connection to the copy lives only in this block.
        data::Connection copy;
        copy.open(folder + data::DatabaseFileName, data::DatabaseKey);
        // A NULL NearLeaseEnd makes every let unit in the copy stale for the started program.
        copy.execute(QStringLiteral("UPDATE PropertyAssessment SET NearLeaseEnd = NULL WHERE LeaseEndDate <> ''"));
    }
    // The shared database is staled as well; rawLeaseFlagPass writes any row whose flag is not an
    // integer, so its raw side has every let unit to write.
    data::db().execute(QStringLiteral("UPDATE PropertyAssessment SET NearLeaseEnd = NULL WHERE LeaseEndDate <> ''"));
}

void settleFlags(Bench&)
{
    // After the program's run only the copy was recomputed, so the shared database's flags are set
    // current again here.
    shell::recomputeLeaseFlags(BenchToday);
}

// ---- The lease-flag pass: every let unit's flags made stale first ----

void staleFlags(Bench&)
{
    // Without this set-up the pass would find every flag current and write nothing.
    data::db().execute(QStringLiteral("UPDATE PropertyAssessment SET NearLeaseEnd = NULL WHERE LeaseEndDate <> ''"));
}

qint64 leaseFlagPass(Bench&)
{
    return shell::recomputeLeaseFlags(BenchToday);
}

qint64 rawLeaseFlagPass(Bench&)
{
    // All the updates go into one transaction with one commit, and the write lock is taken at the
    // start.
    rawExec("BEGIN IMMEDIATE");
    Raw read("SELECT TrackingID, LeaseEndDate, NearLeaseEnd, LeaseExpired FROM PropertyAssessment "
             "WHERE LeaseEndDate <> ''");
    Raw write("UPDATE PropertyAssessment SET NearLeaseEnd = ?, LeaseExpired = ? WHERE TrackingID = ?");
    qint64 rows = 0;
    while (read.step()) {
        // Rows whose lease end yields no flags are skipped and left unwritten.
        const auto flags = shell::leaseFlagsFor(BenchToday, read.text(1));
        if (!flags)
            continue;
        // A row is written unless both stored flags are integers equal to the new ones. A NULL
        // NearLeaseEnd, as the set-up leaves it, is never skipped.
        if (sqlite3_column_type(read.s, 2) == SQLITE_INTEGER && sqlite3_column_type(read.s, 3) == SQLITE_INTEGER
            && sqlite3_column_int(read.s, 2) == flags->nearLeaseEnd
            && sqlite3_column_int(read.s, 3) == flags->leaseExpired)
            continue;
        sqlite3_bind_int(write.s, 1, flags->nearLeaseEnd);
        sqlite3_bind_int(write.s, 2, flags->leaseExpired);
        sqlite3_bind_int64(write.s, 3, sqlite3_column_int64(read.s, 0));
        write.step();
        // The reset lets the same statement run again; all three parameters are bound afresh on
        // each row.
        sqlite3_reset(write.s);
        // The count is of rows written, not rows read.
        ++rows;
    }
    rawExec("COMMIT");
    return rows;
}

qint64 rawStaleStartUp(Bench& b)
{
    // The raw side of the stale start: the start's reads plus a full flag pass over the shared
    // database, which freshStaleCopy staled.
    return rawStartUp(b) + rawLeaseFlagPass(b);
}

// ---- Screens ----

const char* const RawUnitPickers[] = {
    "SELECT TrackingID, Address FROM PropertyAssessment WHERE Address <> '' ORDER BY Address COLLATE NOCASE",
    "SELECT RenterID, ifnull(LastName,'') || ', ' || ifnull(FirstName,'') || '     ' || RenterID AS E "
    "FROM RenterInformation ORDER BY E COLLATE NOCASE",
};

qint64 rawUnitScreen(Bench&)
{
    qint64 rows = 0;
    for (const char* sql : RawUnitPickers)
        rows += rawRows(sql);
    rows += rawRows("SELECT EmployeeID, ifnull(LastName,'') || ', ' || ifnull(FirstName,'') || '     ' || EmployeeID "
                    "AS E FROM Employees ORDER BY E COLLATE NOCASE");
    // GROUP BY with ORDER BY MIN(rowid) gives each bank once, in the order of its first row.
    rows += rawRows("SELECT Bank FROM BankInformation GROUP BY Bank ORDER BY MIN(rowid)");
    rows += rawRows(
        "SELECT Vendor FROM Vendors WHERE VendorType = 'Property Management' ORDER BY Vendor COLLATE NOCASE");
    rows += rawRows("SELECT CompanyName FROM PropertyOwners ORDER BY CompanyName COLLATE NOCASE");
    // The total is the sum over all six statements.
    return rows;
}

// Only the two pickers, the lists the view switch refills.
qint64 rawPickers(Bench&)
{
    qint64 rows = 0;
    for (const char* sql : RawUnitPickers)
        rows += rawRows(sql);
    return rows;
}

// ---- Log-on ----

qint64 logOn(Bench&)
{
    shell::MainMenu* menu = g_menu.get();
    // The picker text has the same form as in startupChild. g_menu must have been set by this
    // measure's set-up.
    menu->Combo1->setEditText(platform::pickerText(QStringLiteral("Administrator"), QStringLiteral("System"), 1));
    menu->Text1->setText(AdminPassword);
    menu->Command1_Click();
    processEvents();
    return 1;
}

qint64 rawLogOn(Bench&)
{
    // A single keyed fetch of employee 1's row.
    return rawRows("SELECT EmployeeID, LastName, FirstName, EmployeePassWord FROM Employees WHERE EmployeeID = 1");
}

// ---- A walk over every receivable ----

qint64 walk(Bench&)
{
    data::Recordset rs;
    rs.open(QStringLiteral("AccountsReceivable"));
    qint64 rows = 0;
    // The total is summed so that every Amount is converted to Money; Tenant and DueDate are read
    // and dropped.
    data::Money total;
    for (; !rs.eof(); rs.moveNext()) {
        total = total + rs.money(QStringLiteral("Amount"));
        rs.text(QStringLiteral("Tenant"));
        rs.date(QStringLiteral("DueDate"));
        ++rows;
    }
    return rows;
}

// The same rows and columns stepped raw: every column fetched as SQLite holds it (text as UTF-8), the three the
// walk reads converted.
qint64 rawWalk(Bench&)
{
    // With rowid first, column indices are shifted by one. Column 10 is taken as an integer, as
    // money is stored in ten-thousandths; 2 is taken as text, and 7 is parsed as an ISO date.
    Raw q("SELECT rowid, * FROM AccountsReceivable ORDER BY rowid");
    const int n = sqlite3_column_count(q.s);
    qint64 rows = 0, total = 0, bytes = 0;
    while (q.step()) {
        for (int i = 0; i < n; ++i)
            if (sqlite3_column_type(q.s, i) == SQLITE_TEXT) {
                sqlite3_column_text(q.s, i);
                bytes += sqlite3_column_bytes(q.s, i);
            }
        total += sqlite3_column_int64(q.s, 10);
        q.text(2);
        QDate::fromString(q.text(7), Qt::ISODate);
        ++rows;
    }
    return rows;
}

qint64 openReceivables(Bench&)
{
    data::Recordset rs;
    rs.open(QStringLiteral("AccountsReceivable"));
    // The timing covers the open; recordCount only reports the rows held.
    return rs.recordCount();
}

qint64 rawOpenReceivables(Bench&)
{
    // The same statement and fetches as rawWalk, without the three conversions.
    Raw q("SELECT rowid, * FROM AccountsReceivable ORDER BY rowid");
    const int n = sqlite3_column_count(q.s);
    qint64 rows = 0, bytes = 0;
    while (q.step()) {
        for (int i = 0; i < n; ++i)
            if (sqlite3_column_type(q.s, i) == SQLITE_TEXT) {
                sqlite3_column_text(q.s, i);
                bytes += sqlite3_column_bytes(q.s, i);
            }
        ++rows;
    }
    return rows;
}

} // namespace

const QVector<Measure>& measures()
{
    // Each entry holds a name, a millisecond target, a ratio-to-raw target (0 for none), then
    // set-up, run, raw and tear-down. Each {} means no step, and main checks for that before
    // calling.
    static const QVector<Measure> table = {
        { QStringLiteral("start-up, a new process until the menu is painted"), 250, 0, {},
            [](Bench& b) { return startProcess(b.folder); }, rawStartUp, {} },
        { QStringLiteral("start-up, fresh copy with stale lease flags"), 300, 0, freshStaleCopy,
            [](Bench& b) { return startProcess(freshFolder(b)); }, rawStaleStartUp, settleFlags },
        { QStringLiteral("lease-flag pass (all let units stale)"), 0, 1.5, staleFlags, leaseFlagPass, rawLeaseFlagPass,
            {} },
        { QStringLiteral("unit screen opened with both pickers"), 150, 0, {},
            [](Bench& b) {
                // The rows reported are the pickers' sizes, not counted from the screen.
                return openScreen(QStringLiteral("AvailableUnitTenantAssignment"), b.sizes.units + b.sizes.tenants);
            },
            rawUnitScreen, closeScreens },
        { QStringLiteral("unit screen view switch refilling them"), 0, 0,
            [](Bench& b) {
                // The set-up opens the screen, so the timing covers only the switch.
                openScreen(QStringLiteral("AvailableUnitTenantAssignment"), 0);
                Q_UNUSED(b);
            },
            [](Bench& b) {
                // openScreen brings forward the screen the set-up opened.
                auto* s = qobject_cast<units::AvailableUnitTenantAssignment*>(
                    shell::openScreen(QStringLiteral("AvailableUnitTenantAssignment")));
                // The run is the click handler followed by the pending events.
                s->Properties_Click();
                processEvents();
                return b.sizes.units + b.sizes.tenants;
            },
            rawPickers, closeScreens },
        { QStringLiteral("tenant screen opened"), 100, 0, {},
            [](Bench& b) { return openScreen(QStringLiteral("TenantInformation"), b.sizes.tenants); },
            [](Bench&) {
                return rawRows("SELECT ifnull(LastName,'') || ', ' || ifnull(FirstName,'') || '     ' || RenterID AS E "
                               "FROM RenterInformation ORDER BY E COLLATE NOCASE");
            },
            closeScreens },
        { QStringLiteral("employee screen opened"), 100, 0, {},
            [](Bench& b) { return openScreen(QStringLiteral("EmployeeInformation"), b.sizes.employees); },
            [](Bench&) {
                return rawRows(
                    "SELECT EmployeeID, LastName, FirstName, EmployeeCode FROM Employees ORDER BY EmployeeID");
            },
            closeScreens },
        { QStringLiteral("log-on"), 0, 0, [](Bench& b) { startUp(b); }, logOn, rawLogOn, stopMenu },
        { QStringLiteral("walk over every receivable"), 300, 0, {}, walk, rawWalk, {} },
        { QStringLiteral("recordset opened on every receivable"), 0, 0, {}, openReceivables, rawOpenReceivables, {} },
    };
    // The table is built once, on the first call, with the screen measures appended after these.
    static const QVector<Measure> all = table + screenMeasures();
    return all;
}

} // namespace bench
