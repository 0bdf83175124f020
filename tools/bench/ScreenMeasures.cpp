// The measures of the receivables, register, payables, report, calendar and task screens: each drives the screen's
// handler or the function its engineers named, beside the raw statements handling the same rows.
#include "BenchSql.h"
#include "Measures.h"

#include "banking/CheckingDepositWithdraw.h"
#include "banking/Register.h"
#include "banking/RegisterList.h"
#include "calendar/CalendarRecords.h"
#include "calendar/CalendarRules.h"
#include "calendar/CalendarView.h"
#include "calendar/TaskRecords.h"
#include "calendar/TaskView.h"
#include "documents/DocumentBuilders.h"
#include "documents/DocumentLists.h"
#include "documents/Letterhead.h"
#include "payables/AccountsPayable.h"
#include "payables/PayableRules.h"
#include "payables/VendorScreen.h"
#include "platform/DataGrid.h"
#include "platform/Formats.h"
#include "platform/ReportPreview.h"
#include "platform/ReportRender.h"
#include "receivables/AccountsReceivable.h"
#include "receivables/OverdueCharges.h"
#include "receivables/ReceiptDeposit.h"
#include "receivables/RentPosting.h"
#include "reports/CashFlow.h"
#include "reports/EntityReports.h"
#include "reports/PeriodReports.h"
#include "reports/ReportForms.h"
#include "reports/ReportOffer.h"
#include "reports/ReportScreen.h"
#include "reports/ReportTemplates.h"
#include "shell/Session.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTreeWidget>

namespace bench {

namespace {

// Every database step in this file goes through this one shared connection, the one the screens
// and program functions use as well.
data::Connection& db()
{
    return data::db();
}

// Returns the highest rowid in the table, or 0 when the table is empty, because ifnull turns the
// NULL of max() over no rows into 0. The tear-downs compare against this value to find the rows a
// run added.
qint64 maxRowid(const QString& table)
{
    return db().scalar(QStringLiteral("SELECT ifnull(max(rowid), 0) FROM %1").arg(table)).toLongLong();
}

// ---- Rows a run writes, put back afterwards ----

// The rows of `table` matching `where`, kept aside in a temporary table.
void saveRows(const QString& table, const QString& where)
{
    // Drops any earlier copy first, so saving the same table again replaces the kept rows instead
    // of adding to them. A `where` of "1" keeps every row.
    db().execute(QStringLiteral("DROP TABLE IF EXISTS temp.bench_%1").arg(table));
    db().execute(QStringLiteral("CREATE TEMP TABLE bench_%1 AS SELECT * FROM %1 WHERE %2").arg(table, where));
}

// The rows kept aside put back as they were (their keys included).
void restoreRows(const QString& table)
{
    // INSERT OR REPLACE matches on the kept keys, so rows the run changed are overwritten with
    // their saved values and rows the run deleted come back. Rows the run added under new keys are
    // left alone; removeAfter deals with those.
    db().execute(QStringLiteral("INSERT OR REPLACE INTO %1 SELECT * FROM temp.bench_%1").arg(table));
}

// The rows a run added after `rowid` taken away.
void removeAfter(const QString& table, qint64 rowid)
{
    // Works because new rows take rowids above the recorded maximum. For example, with a recorded
    // 5000 and a run that added twelve rows, rowids 5001 to 5012 are deleted.
    db().execute(QStringLiteral("DELETE FROM %1 WHERE rowid > %2").arg(table).arg(rowid));
}

// The row counts before a run; the tear-down removes what the run added and fails when it added nothing.
QHash<QString, qint64> g_before;

// Call in a setUp, before the run. It clears earlier marks, so only the tables named here are
// cleaned by the next removeAdded.
void markTables(const QStringList& tables)
{
    g_before.clear();
    for (const QString& t : tables)
        g_before[t] = maxRowid(t);
}

// The growth check runs before anything is deleted, so a run that added nothing throws and leaves
// the marked tables untouched. An empty `mustGrow` skips the check and only removes rows. Every
// marked table is trimmed back to its recorded rowid.
void removeAdded(const QString& mustGrow)
{
    if (!mustGrow.isEmpty() && maxRowid(mustGrow) == g_before.value(mustGrow))
        throw data::DbError(QStringLiteral("the run added no row to %1").arg(mustGrow));
    for (auto it = g_before.cbegin(); it != g_before.cend(); ++it)
        removeAfter(it.key(), it.value());
}

// Writes the same id into label3 and loggedOnEmployeeId and sets the user line. The screens opened
// afterwards read these session fields to decide whose data they show.
void logOnAs(qint64 employeeId, const QString& line)
{
    shell::session().label3 = QString::number(employeeId);
    shell::session().loggedOnEmployeeId = QString::number(employeeId);
    shell::session().loggedOnUserLine = line;
}

void logOnAdmin()
{
    // The administrator is logged on as employee 1, with the line built by the same picker
    // formatting the screens use.
    logOnAs(1, platform::pickerText(QStringLiteral("Administrator"), QStringLiteral("System"), 1));
}

void closePreviews()
{
    // Only windows that are report previews are closed. The processEvents that follows lets the
    // closes finish before the next step opens anything new.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<platform::ReportPreview*>(w))
            w->close();
    processEvents();
}

void closeAll(Bench& b)
{
    // Previews are closed before the screens, so a preview opened from a screen does not outlive
    // it.
    closePreviews();
    closeScreens(b);
}

// Sets a combo box as a pick from its list does (its text when the list lacks it).
void pick(QComboBox* box, const QString& text)
{
    // The match is exact and case-sensitive. When the text is missing, i is -1, which clears the
    // selection, and the text is then typed into the edit field, as a user typing an unlisted
    // value would.
    const int i = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    box->setCurrentIndex(i);
    if (i < 0)
        box->setEditText(text);
}

QString text(const QString& sql, const QVariantList& params = {})
{
    // Reads the first column of the first row as text; it serves the one-off lookups of sample
    // values.
    return db().scalar(sql, params).toString();
}

// ---- Receivables ----

receivables::AccountsReceivable* receivableScreen()
{
    // Logs on as administrator before the screen is fetched, so the screen always finds a
    // logged-on user.
    logOnAdmin();
    return screen<receivables::AccountsReceivable>(QStringLiteral("AccountsReceivable"));
}

// The column order is relied on by index: 0 is rowid, 8 OverDue, 9 LateFee and 10 Outstanding.
// Columns 1 to 10 are the ones the refresh reads.
const char* const OverdueRead = "SELECT rowid, ChargeType, ProrateDate, DueDate, GracePeriod, Amount, Paid, "
                                "LateFeeAmount, OverDue, LateFee, Outstanding FROM AccountsReceivable ORDER BY rowid";

// The refresh's rows read raw; the rows whose OverDue is empty written back (the "all changed" state).
qint64 rawOverdue(Bench&)
{
    // BEGIN IMMEDIATE takes the write lock at the start, so the updates inside the loop cannot
    // fail on a lock upgrade partway through the read.
    rawExec("BEGIN IMMEDIATE");
    Raw read(OverdueRead);
    Raw write("UPDATE AccountsReceivable SET OverDue = ?, LateFee = ?, Outstanding = ? WHERE rowid = ?");
    qint64 rows = 0;
    while (read.step()) {
        // Every read column is fetched as text, so the raw side pays for the same conversions the
        // program makes on each row.
        for (int i = 1; i < 11; ++i)
            read.text(i);
        // Rows are counted whether or not they are written, so the result equals the total rows
        // read, the same figure the program side reports.
        ++rows;
        // Rows that already hold an OverDue value are skipped. After staleOverdue every row is
        // NULL, so every row is written.
        if (sqlite3_column_type(read.s, 8) != SQLITE_NULL)
            continue;
        // The statement is reset before it is bound again, because a stepped SQLite statement
        // cannot take new values until it is reset.
        sqlite3_reset(write.s);
        write.bindText(1, QStringLiteral("No"));
        // LateFee and Outstanding are written back with the values just read, so only OverDue
        // actually changes.
        sqlite3_bind_int64(write.s, 2, sqlite3_column_int64(read.s, 9));
        sqlite3_bind_int64(write.s, 3, sqlite3_column_int64(read.s, 10));
        sqlite3_bind_int64(write.s, 4, sqlite3_column_int64(read.s, 0));
        write.step();
    }
    rawExec("COMMIT");
    return rows;
}

void settleOverdue(Bench&)
{
    // Brings every overdue state up to date for BenchToday, so a following refresh finds nothing
    // to change.
    receivables::RefreshOverdueCharges(db(), std::nullopt, BenchToday);
}

void staleOverdue(Bench&)
{
    // Clearing OverDue on every row makes the next refresh treat each entry as changed.
    db().execute(QStringLiteral("UPDATE AccountsReceivable SET OverDue = NULL"));
}

// Rent posting over every unit: the open units let and every lease running for the run, the posted rows removed
// afterwards.
void letEveryUnit(Bench&)
{
    // The where clause "1" keeps every unit, so unletUnits can put back both the tenant columns
    // and the LeaseEndDate changed below.
    saveRows(QStringLiteral("PropertyAssessment"), QStringLiteral("1"));
    // Each open unit gets a tenant name of its own, built from its TrackingID plus 100000.
    // TrackingID 7, for example, gives a name ending in 100007.
    db().execute(QStringLiteral(
        "UPDATE PropertyAssessment SET Tenant = 'Bench, Open     ' || (100000 + TrackingID), TenantReportName = "
        "'Tenant', Term = '1 Year', LeaseDate = '6/1/2025' WHERE Tenant = 'Open'"));
    // Every lease, not only the newly let ones, gets the same end date, so no lease has ended by
    // BenchToday.
    db().execute(QStringLiteral("UPDATE PropertyAssessment SET LeaseEndDate = '5/31/2026'"));
    // Marked last, after the unit updates, so only the posted receivable rows count as added.
    markTables({ QStringLiteral("AccountsReceivable") });
}

void unletUnits(Bench&)
{
    // Throws if the posting added no receivable; otherwise it deletes the posted rows and then
    // restores the units as they were saved.
    removeAdded(QStringLiteral("AccountsReceivable"));
    restoreRows(QStringLiteral("PropertyAssessment"));
}

qint64 postRent(Bench&)
{
    const auto posted = receivables::postRentForAllTenants(BenchToday, db());
    // Stopping at an already posted tenant means earlier rows were left in place, so the measure
    // fails instead of timing a partial posting.
    if (posted.stoppedAtPostedTenant)
        throw data::DbError(QStringLiteral("rent posting stopped at a tenant already posted"));
    return posted.posted;
}

qint64 rawPostRent(Bench&)
{
    // The raw posting runs as one write transaction, matching a posting done in a single commit.
    rawExec("BEGIN IMMEDIATE");
    Raw units("SELECT Tenant, Address, LeaseDate, UnitRentAmount, MonthlyParkFee, PetFee, LateFeeAmount, "
              "GracePeriodDays, TenantReportName, RentPaymentDay, LeaseEndDate FROM PropertyAssessment "
              "WHERE Tenant <> 'Open' ORDER BY rowid");
    // DueDate is checked against the range from the due day up to, but not including, the next
    // day, so only a charge due on the first of the month counts as posted.
    Raw posted("SELECT 1 FROM AccountsReceivable WHERE Tenant = ? AND DueDate >= ? AND DueDate < ? LIMIT 1");
    // The same eighteen columns the program writes.
    Raw insert("INSERT INTO AccountsReceivable (Tenant, AccountNumber, Unit, EntryDate, DueDate, ChargeType, Amount, "
               "LateFeeAmount, GracePeriod, TenantReportName, LeaseDate, RentPaymentDay, ChargeDescription, "
               "PaymentMethod, PayNo, TerminationDate, Period, DueDateYear) "
               "VALUES (?, ?, ?, ?, ?, 'Monthly Rent', ?, ?, ?, ?, ?, ?, 'Monthly Rent', 'Non Payment', "
               "'Non Payment', 'Open', 'June ', '2025')");
    // The due date is always the first of BenchToday's month.
    const QDate due(BenchToday.year(), BenchToday.month(), 1);
    qint64 rows = 0;
    while (units.step()) {
        const QString tenant = units.text(0);
        // A tenant with a charge already due that day is skipped, so a second run inserts nothing
        // for them.
        posted.bind({ tenant, due, due.addDays(1) });
        if (posted.step())
            continue;
        // The eleven bound values fill the eleven placeholders in column order. The amount is rent
        // plus parking plus pet fee: for example, 1200 + 50 + 25 gives 1275.
        insert.bind({ tenant, platform::pickerId(tenant), units.text(1), BenchToday, due,
            sqlite3_column_int64(units.s, 3) + sqlite3_column_int64(units.s, 4) + sqlite3_column_int64(units.s, 5),
            sqlite3_column_int64(units.s, 6), units.text(7), units.text(8), units.text(2), units.text(9) });
        insert.step();
        ++rows;
    }
    rawExec("COMMIT");
    return rows;
}

// ---- Opening the receivables screen, and rent posting as the user waits for it ----

// The lists the receivables screen fills on opening, read raw: the payment methods and charge types (the lookup
// table), the occupied units' addresses.
qint64 rawReceivableLists()
{
    // Every lookup row is read, because the screen fills its payment method and charge type lists
    // from the same table.
    qint64 rows = rawRows("SELECT * FROM Generic ORDER BY rowid");
    rows += rawRows("SELECT Address, Tenant FROM PropertyAssessment ORDER BY rowid");
    return rows;
}

// What opening the screen does, raw: the overdue refresh (reading every entry, writing the stale ones), the lists,
// and the grid's keys and first block.
qint64 rawOpenReceivableScreen(Bench& b)
{
    // Only the refresh's count is returned, to match openReceivableScreen, which reports the
    // receivable count. The lists and grid are read for their time only.
    const qint64 rows = rawOverdue(b);
    rawReceivableLists();
    rawGrid(receivables::AccountsReceivable::ViewSource);
    return rows;
}

qint64 openReceivableScreen(Bench& b)
{
    // The logon comes before the open, because the screen reads the session as it opens.
    logOnAdmin();
    openScreen(QStringLiteral("AccountsReceivable"), 0);
    // The count returned is the generated receivable total, not a count the screen reports.
    return b.sizes.receivables;
}

// The screen open on rent posting for all tenants, every unit let (see letEveryUnit).
void readyToPostRent(Bench& b)
{
    // The units are let and the tables marked before the screen opens, so its grid and the later
    // count start from the let state.
    letEveryUnit(b);
    auto* s = receivableScreen();
    untilPainted(s);
    // Choosing all tenants happens untimed, so the run times only the Yes click and the repaint.
    s->All_Click();
    processEvents();
}

// Yes clicked: the posting, then the screen as the program leaves it, painted.
qint64 postRentOnScreen(Bench&)
{
    auto* s = receivableScreen();
    // The difference in the grid's record count, before and after the click, is the number of rows
    // posted.
    const qint64 before = s->Adodc1->recordCount();
    s->Command8_Click();
    untilPainted(s);
    return s->Adodc1->recordCount() - before;
}

// The posting raw, then the overdue state of the rows it added and the grid's keys and first block.
qint64 rawPostRentAndShow(Bench& b)
{
    // The maximum rowid taken before the posting marks where the new rows begin, for the overdue
    // pass below.
    const qint64 before = maxRowid(QStringLiteral("AccountsReceivable"));
    const qint64 rows = rawPostRent(b);
    rawExec("BEGIN IMMEDIATE");
    Raw added(QStringLiteral("SELECT rowid, ChargeType, ProrateDate, DueDate, GracePeriod, Amount, Paid, LateFeeAmount, "
                             "OverDue, LateFee, Outstanding FROM AccountsReceivable WHERE rowid > %1 ORDER BY rowid")
                  .arg(before));
    // New rows get the state a fresh charge has: not overdue, no late fee, and the whole amount
    // outstanding.
    Raw write("UPDATE AccountsReceivable SET OverDue = 'No', LateFee = 0, Outstanding = Amount WHERE rowid = ?");
    while (added.step()) {
        // The added rows' columns are read as text, matching the refresh's reading of each entry
        // before it writes.
        for (int i = 1; i < 11; ++i)
            added.text(i);
        sqlite3_reset(write.s);
        sqlite3_bind_int64(write.s, 1, sqlite3_column_int64(added.s, 0));
        write.step();
    }
    rawExec("COMMIT");
    rawReceivableLists();
    rawGrid(receivables::AccountsReceivable::ViewSource);
    // Only the posted count is returned, as on the program side.
    return rows;
}

// A deposit of the payments waiting for one: their rows put back and the register rows removed afterwards.
QVector<qint64> g_payments;

// Call before deposit or rawDeposit. It fills g_payments, which both sides then read.
void listPayments(Bench& b)
{
    g_payments.clear();
    Raw q("SELECT ReceivableTrackingID FROM AccountsReceivable WHERE Paid > 0 AND Deposited = 0 "
          "ORDER BY ReceivableTrackingID LIMIT ?");
    // The limit is a hundredth of the receivables, held between 1 and 1000. For example, 250000
    // receivables give 1000 and 50 receivables give 1.
    q.bind({ std::max<qint64>(1, std::min<qint64>(1000, b.sizes.receivables / 100)) });
    QStringList ids;
    while (q.step()) {
        g_payments << sqlite3_column_int64(q.s, 0);
        ids << QString::number(g_payments.last());
    }
    // The payments are kept aside by their ids, so the tear-down can undo their Deposited and
    // group marks.
    saveRows(QStringLiteral("AccountsReceivable"), QStringLiteral("ReceivableTrackingID IN (%1)").arg(ids.join(',')));
    // The register must grow; the tear-down fails when the deposit wrote nothing to it.
    markTables({ QStringLiteral("BankDepostWithDraw") });
}

void undeposit(Bench&)
{
    // The added register rows are removed first, then the receivable rows are put back with their
    // original deposit columns.
    removeAdded(QStringLiteral("BankDepostWithDraw"));
    restoreRows(QStringLiteral("AccountsReceivable"));
}

qint64 deposit(Bench&)
{
    // The first listed bank account is used; value(0) gives a default-constructed item when no
    // account is listed.
    const banking::AccountItem account = banking::bankAccounts().value(0);
    // The count returned is the number of payment numbers the deposit produced.
    return receivables::depositReceipts(g_payments, account, BenchToday, db()).paymentNumbers.size();
}

qint64 rawDeposit(Bench&)
{
    const banking::AccountItem account = banking::bankAccounts().value(0);
    rawExec("BEGIN IMMEDIATE");
    // The opening balance comes from the account's first register row and is copied into each new
    // row, as the program does.
    Raw opening("SELECT OpeningBalance FROM BankDepostWithDraw WHERE AccountNo = ? ORDER BY rowid LIMIT 1");
    opening.bind({ account.accountNo });
    opening.step();
    // This read comes after step(); without a row, SQLite gives 0 for the column.
    const qint64 open = sqlite3_column_int64(opening.s, 0);
    Raw read("SELECT EntryDate, Paid, ChargeDescription FROM AccountsReceivable WHERE ReceivableTrackingID = ?");
    Raw mark("UPDATE AccountsReceivable SET ReceivableDepositGroupID = ?, ReceivableID = ?, Deposited = 1 "
             "WHERE ReceivableTrackingID = ?");
    Raw insert("INSERT INTO BankDepostWithDraw (TransactionDate, EntryDate, Bank, AccountNo, AccountType, "
               "DepositAmount, Notes, ReceivableDepositGroupID, OpeningBalance, ReceivableID, EntryYear) "
               "VALUES (?, ?, ?, ?, ?, ?, ?, 1, ?, ?, '2025')");
    qint64 rows = 0;
    // Each payment is read, marked deposited, and given one register row, all within the single
    // transaction.
    for (qint64 id : g_payments) {
        read.bind({ id });
        read.step();
        const QString day = read.text(0);
        // The group id is always 1 here, and the payment's own id is stored as its ReceivableID.
        mark.bind({ 1, id, id });
        mark.step();
        insert.bind({ day, day, account.bank, account.accountNo, account.accountType, sqlite3_column_int64(read.s, 1),
            read.text(2), open, id });
        insert.step();
        ++rows;
    }
    rawExec("COMMIT");
    return rows;
}

// ---- Register ----

banking::CheckingDepositWithdraw* registerScreen()
{
    // Logs on as administrator before fetching the register screen, as the other screen helpers
    // do.
    logOnAdmin();
    return screen<banking::CheckingDepositWithdraw>(QStringLiteral("CheckingDepositWithdraw"));
}

qint64 rawBalances(const QString& accountNo)
{
    // Sums both columns over the account's rows. The opening balance query below mirrors the one
    // the screen runs for its balances.
    qint64 rows = rawRows("SELECT sum(DepositAmount), sum(WithdrawAmount) FROM BankDepostWithDraw WHERE AccountNo = ?",
        { accountNo });
    rows += rawRows("SELECT OpeningBalance FROM BankDepostWithDraw WHERE AccountNo = ? ORDER BY rowid LIMIT 1",
        { accountNo });
    return rows;
}

// What a search category looks for in the generated register (found once per category).
struct RegisterSearch {
    // `value` is used by the text categories, and `start` and `end` by the date ones; the unused
    // ones stay empty.
    QString category, value;
    QDate start, end;
};

RegisterSearch registerSearch(const QString& category)
{
    // The cache lives for the whole process, so each category's sample value is looked up once and
    // every run of that category searches for the same thing.
    static QHash<QString, RegisterSearch> found;
    if (const auto it = found.constFind(category); it != found.constEnd())
        return *it;
    RegisterSearch s { category, {}, {}, {} };
    const auto c = banking::searchCategory(category);
    // Any category whose search takes dates searches the year 2024, whatever its name.
    if (c && c->dates) {
        s.start = QDate(2024, 1, 1);
        s.end = QDate(2024, 12, 31);
    } else if (category == QLatin1String("Account No")) {
        s.value = text(QStringLiteral("SELECT AccountNo FROM BankInformation ORDER BY TrackingID LIMIT 1"));
    } else if (category == QLatin1String("Account Type")) {
        s.value = QStringLiteral("Checking");
    } else if (category == QLatin1String("Bank")) {
        s.value = text(QStringLiteral("SELECT Bank FROM BankInformation ORDER BY TrackingID LIMIT 1"));
    } else if (category == QLatin1String("Check No.")) {
        // The OFFSET of half the non-empty check numbers picks the check nearest the middle of the
        // register.
        s.value = text(QStringLiteral("SELECT CheckNo FROM BankDepostWithDraw WHERE CheckNo <> '' ORDER BY rowid "
                                      "LIMIT 1 OFFSET (SELECT count(*) / 2 FROM BankDepostWithDraw WHERE CheckNo <> '')"));
    } else if (category == QLatin1String("Group ID")) {
        // Takes the group id of the row at half the largest rowid.
        s.value = text(QStringLiteral("SELECT ReceivableDepositGroupID FROM BankDepostWithDraw WHERE rowid = "
                                      "(SELECT max(rowid) / 2 FROM BankDepostWithDraw)"));
    } else if (category == QLatin1String("Transaction ID")) {
        // Half the largest rowid, but never below 1. For example, a largest rowid of 9 gives 4,
        // and an empty table gives 1.
        s.value = QString::number(std::max<qint64>(1, maxRowid(QStringLiteral("BankDepostWithDraw")) / 2));
    }
    found.insert(category, s);
    return s;
}

// The register statement of a category: the full list, an immediate list or a search.
banking::Statement registerStatement(const RegisterSearch& s)
{
    // The order of checks matters. All Categories goes first, then categories with an immediate
    // list, then searches. A category none of them knows throws instead of timing nothing.
    if (s.category == QLatin1String("All Categories"))
        return banking::fullRegisterList();
    if (const auto list = banking::immediateList(s.category))
        return *list;
    if (const auto st = banking::searchStatement(s.category, s.value, s.start, s.end))
        return *st;
    throw data::DbError(QStringLiteral("no search for %1").arg(s.category));
}

Measure registerSearchMeasure(const QString& category)
{
    // Captures the category by value, since the lambdas are stored in the Measure and outlive this
    // call.
    const auto prepared = [category](Bench&) {
        auto* s = registerScreen();
        const RegisterSearch r = registerSearch(category);
        pick(s->Combo2, category);
        // Only categories with a search frame get their value and dates filled. The other
        // categories run straight from the combo click.
        if (banking::searchCategory(category)) {
            // Combo2 is set again after the click, so the run starts with the category still
            // chosen.
            s->Combo2_Click(); // the frame and its value list, untimed
            pick(s->Combo2, category);
            pick(s->Combo3, r.value);
            // The date boxes are filled even for text categories, where start and end are null
            // dates.
            s->Text9->setText(platform::shortDate(r.start));
            s->Text10->setText(platform::shortDate(r.end));
        }
    };
    // The target is 300 ms, with no ratio to the raw side.
    return { QStringLiteral("register search: %1").arg(category), 300, 0, prepared,
        [category](Bench&) {
            auto* s = registerScreen();
            // The timed click is the Search button for search categories and the combo itself for
            // the rest, matching how each is set up.
            if (banking::searchCategory(category))
                s->Command6_Click();
            else
                s->Combo2_Click();
            processEvents();
            // The grid's record count is returned, to compare with the rows the raw statement
            // returns.
            return qint64(s->Adodc1->recordCount());
        },
        [category](Bench&) {
            const banking::Statement st = registerStatement(registerSearch(category));
            // The raw side runs the same statement the screen would build for the cached sample
            // value.
            return rawGrid(st.sql, st.params);
        },
        {} };
}

// ---- Payables ----

payables::AccountsPayable* payablesScreen()
{
    logOnAdmin();
    return screen<payables::AccountsPayable>(QStringLiteral("AccountsPayable"));
}

qint64 rawPayablesList()
{
    // Runs the same list query the screen uses, so both sides fetch identical rows.
    const payables::ListQuery q = payables::payablesList();
    return rawGrid(q.sql, q.params);
}

// Loads the listed payable of that category nearest the middle of the list into the screen, untimed.
void choosePayable(payables::AccountsPayable* s, const QString& category)
{
    platform::DataControl* c = s->Adodc1;
    // The column is looked up by name, so the scan does not depend on the grid's column order.
    const int column = c->fieldIndex(QStringLiteral("PayeeCategory"));
    // The scan starts at the middle row and stops at the end. For example, with 400 rows it starts
    // at row 200; if the first match is row 213, the position set is 214, because positions count
    // from 1.
    for (int row = c->recordCount() / 2; row < c->recordCount(); ++row)
        if (c->valueAt(row, column).toString() == category) {
            c->setAbsolutePosition(row + 1);
            return;
        }
    // No match in the second half throws, so the measure never times a row of the wrong category.
    throw data::DbError(QStringLiteral("no %1 payable listed").arg(category));
}

Measure payableRowMeasure(const QString& category)
{
    // The name is lower-cased for the label; the target is 100 ms.
    return { QStringLiteral("payables row change to a %1 entry").arg(category.toLower()), 100, 0,
        [category](Bench&) {
            auto* s = payablesScreen();
            // Command10_Click comes before choosing a row, so the grid is loaded when
            // choosePayable reads it.
            s->Command10_Click();
            choosePayable(s, category);
        },
        [](Bench&) {
            payablesScreen()->DataGrid1_RowColChange();
            processEvents();
            // The run returns 1, because the work is one row change.
            return qint64(1);
        },
        [category](Bench&) {
            // The units are always read. A Tenant row reads them a second time, and a Vendor row
            // reads the vendor list instead.
            qint64 rows = rawRows("SELECT Tenant, Address, LeaseExpired FROM PropertyAssessment ORDER BY rowid");
            rows += category == QLatin1String("Tenant")
                ? rawRows("SELECT Tenant, Address, LeaseExpired FROM PropertyAssessment ORDER BY rowid")
                : rawRows("SELECT Vendor, TrackingID FROM Vendors ORDER BY rowid");
            return rows;
        },
        {} };
}

// The payable loaded for a Change or Delete, kept aside with its register rows.
void loadPayable(Bench&)
{
    auto* s = payablesScreen();
    // Sets up the screen as payableRowMeasure does, then loads the chosen vendor payable, untimed.
    s->Command10_Click();
    choosePayable(s, QStringLiteral("Vendor"));
    s->DataGrid1_RowColChange();
    // Label11 holds the loaded payable's TrackingID, which keys both saved copies.
    const QString key = s->Label11->text();
    saveRows(QStringLiteral("AccountsPayable"), QStringLiteral("TrackingID = %1").arg(key.toLongLong()));
    // The payable's register rows are found through its PayableID, so the copy holds them as they
    // were before a Change or Delete.
    saveRows(QStringLiteral("BankDepostWithDraw"),
        QStringLiteral("PayableID = (SELECT PayableID FROM AccountsPayable WHERE TrackingID = %1)").arg(key.toLongLong()));
    // Only the register is marked; a Change or Delete may add nothing, which is why putPayableBack
    // passes an empty mustGrow.
    markTables({ QStringLiteral("BankDepostWithDraw") });
}

void putPayableBack(Bench&)
{
    // The empty name skips the growth check and just removes the register rows added after
    // loadPayable.
    removeAdded({});
    // The payable's register rows still present are deleted before the restore, so only the kept
    // copies remain afterwards.
    db().execute(QStringLiteral("DELETE FROM BankDepostWithDraw WHERE PayableID IN "
                                "(SELECT PayableID FROM temp.bench_AccountsPayable)"));
    restoreRows(QStringLiteral("AccountsPayable"));
    restoreRows(QStringLiteral("BankDepostWithDraw"));
}

qint64 rawPayableWrite(bool remove)
{
    // The key comes from the copy saved by loadPayable, so both sides act on the same payable.
    const qint64 key = db().scalar(QStringLiteral("SELECT TrackingID FROM temp.bench_AccountsPayable")).toLongLong();
    rawExec("BEGIN IMMEDIATE");
    rawRows("SELECT PayableID FROM AccountsPayable WHERE TrackingID = ?", { key });
    // The delete removes the register rows before the payable, since their subquery finds the
    // PayableID through the payable row.
    if (remove) {
        rawRows("DELETE FROM BankDepostWithDraw WHERE PayableID = (SELECT PayableID FROM AccountsPayable WHERE "
                "TrackingID = ?)",
            { key });
        rawRows("DELETE FROM AccountsPayable WHERE TrackingID = ?", { key });
    } else {
        // These updates write back the values already there, so the row is rewritten without any
        // change to its data.
        rawRows("UPDATE AccountsPayable SET Reason = Reason || '', Amount = Amount WHERE TrackingID = ?", { key });
        rawRows("UPDATE BankDepostWithDraw SET WithdrawAmount = WithdrawAmount WHERE PayableID = (SELECT PayableID "
                "FROM AccountsPayable WHERE TrackingID = ?)",
            { key });
    }
    rawExec("COMMIT");
    // The result is always 1, matching the program side's count for one entry.
    return 1;
}

// The entry an Add stores: a vendor's payment by check from the first bank account.
void typePayable(Bench&)
{
    auto* s = payablesScreen();
    // Command10_Click comes first, then each combo is picked and clicked in turn, because a click
    // fills the lists of the next field.
    s->Command10_Click();
    pick(s->Combo3, QStringLiteral("Vendor"));
    s->Combo3_Click();
    // The middle payee of the list filled by Combo3_Click is chosen.
    pick(s->Combo2, s->Combo2->itemText(s->Combo2->count() / 2));
    s->Combo2_Click();
    pick(s->Combo4, s->Combo4->itemText(0));
    s->Text1->setText(platform::shortDate(BenchToday));
    s->Text3->setText(QStringLiteral("$123.45"));
    // The first payment method is chosen, and Combo1_Click applies it as a user's choice would.
    s->Combo1->setCurrentIndex(0);
    s->Combo1_Click();
    s->Text4->setText(QStringLiteral("88001"));
    s->Text2->setPlainText(QStringLiteral("Bench payment"));
    // Both tables are marked last, after the form is filled, so the tear-down's check sees only
    // the Add's rows.
    markTables({ QStringLiteral("AccountsPayable"), QStringLiteral("BankDepostWithDraw") });
}

qint64 rawAddPayable(Bench&)
{
    rawExec("BEGIN IMMEDIATE");
    // The counter is advanced first, as an Add takes a new payable id before inserting.
    rawRows("UPDATE DepositWithdrawID SET PayableToBankDepWithdrawID = PayableToBankDepWithdrawID + 1");
    rawRows("INSERT INTO AccountsPayable (PaymentDate, PaymentYear, EntryDate, Reason, Amount, CheckCreditCardNo, "
            "PaymentMethod, Payee, ReportName, PayeeCategory, Type, Unit, Paid, Cleared, ChargeAgainstUnit, PayableID) "
            "VALUES ('2025-06-16', '2025', '2025-06-16', 'Bench payment', 1234500, '88001', 'Bank', 'Vendor     1', "
            "'Vendor', 'Vendor', 'Check', 'Unit', 'Yes', 'No', 'No', 999999999)");
    rawRows("SELECT OpeningBalance FROM BankDepostWithDraw WHERE AccountNo = '400000' ORDER BY rowid LIMIT 1");
    rawRows("INSERT INTO BankDepostWithDraw (TransactionDate, EntryDate, Bank, AccountNo, AccountType, WithdrawAmount, "
            "CheckNo, PayableID, EntryYear) VALUES ('2025-06-16', '2025-06-16', 'Bank', '400000', 'Checking', "
            "1234500, '88001', 999999999, '2025')");
    rawExec("COMMIT");
    // The reloaded list is added to the stored row, as the program side returns 1 plus the grid's
    // record count.
    return 1 + rawPayablesList();
}

Measure payableSearchMeasure(const QString& name, const std::function<bool(const payables::SearchItem&)>& which)
{
    // Every call searches the items again and returns the first that matches. A predicate matching
    // nothing throws in setUp, run and raw alike.
    const auto item = [which]() {
        for (const payables::SearchItem& i : payables::searchItems())
            if (which(i))
                return i;
        throw data::DbError(QStringLiteral("no such search item"));
    };
    return { QStringLiteral("payables search: %1").arg(name), 200, 0,
        [item](Bench&) {
            auto* s = payablesScreen();
            const payables::SearchItem i = item();
            pick(s->Combo5, i.text);
            // Only a date range needs its panel opened and both dates typed before the timed
            // search.
            if (i.kind == payables::SearchItem::Kind::DateRange) {
                s->Combo5_Click(); // opens the date panel, untimed
                s->Text6->setText(QStringLiteral("1/1/2024"));
                s->Text7->setText(QStringLiteral("12/31/2024"));
            }
        },
        [item](Bench&) {
            auto* s = payablesScreen();
            // The timed step is the date panel's button for a date range and the combo click for
            // the other items.
            if (item().kind == payables::SearchItem::Kind::DateRange)
                s->Command8_Click();
            else
                s->Combo5_Click();
            processEvents();
            return qint64(s->Adodc1->recordCount());
        },
        [item](Bench&) {
            const payables::SearchItem i = item();
            // The raw side builds the same query kind for the same 2024 dates as the setUp typed.
            const payables::ListQuery q = i.kind == payables::SearchItem::Kind::DateRange
                ? payables::dateRangeQuery(i.dateColumn, QDate(2024, 1, 1), QDate(2024, 12, 31))
                : payables::searchQuery(i);
            return rawGrid(q.sql, q.params);
        },
        {} };
}

// ---- Reports ----

const reports::ReportRun& receivableYearRun()
{
    // The static is built on the first call, so every later measure uses the same run and
    // template.
    static const reports::ReportRun run
        = reports::accountsReceivable({ QStringLiteral("2024"), {}, {} });
    return run;
}

// The receivables report's design over every receivable, seven of its fields.
const platform::ReportTemplate& wideTemplate()
{
    // The template is looked up by the run's name on each call.
    return reports::reportTemplate(receivableYearRun().templateName);
}

QStringList wideFields()
{
    // mid(0, 7) takes the first seven bound fields, or all of them when there are fewer.
    return wideTemplate().boundFields().mid(0, 7);
}

// The rows are shared by the setUp and run of the preview measure.
platform::ReportRows g_reportRows;

void readWideRows(Bench&)
{
    // The rows are read only while none are held, so they are read once and reused by later runs.
    if (g_reportRows.size() == 0)
        g_reportRows = platform::readReportRows(QStringLiteral("AccountsReceivable"), {}, wideFields());
}

qint64 rawWideRows(Bench&)
{
    // The same fields are joined into a SELECT, so the raw side reads identical columns.
    return rawRows(QStringLiteral("SELECT %1 FROM AccountsReceivable").arg(wideFields().join(QLatin1String(", "))));
}

// A report run as the report screen produces it (query, captions, rows, export, preview), without the mail offer.
qint64 produceRun(const reports::ReportRun& run)
{
    // The report is produced from its template and request, as the report screen would, but
    // without the mail offer.
    const platform::ReportOutcome made =
        platform::produceReport(reports::reportTemplate(run.templateName), reports::requestFor(run));
    // Waits until the preview is painted, so the time includes the first page being shown.
    untilPainted(made.preview);
    // When the run asked for an export, a failed export throws with its error instead of being
    // timed as a success.
    if (run.exportFile && !made.exported)
        throw data::DbError(QStringLiteral("the report was not exported: %1").arg(made.exportError));
    // The preview's row count is returned, or 0 when no preview was made.
    return made.preview ? made.preview->rows().size() : 0;
}

qint64 rawRun(const reports::ReportRun& run)
{
    // The raw side runs the run's own SQL and parameters.
    return rawRows(run.sql, run.params);
}

// The cash-flow table filled raw for 2024, as FillCashFlow fills it.
qint64 rawFillCashFlow(Bench&)
{
    rawExec("BEGIN IMMEDIATE");
    // The table is cleared and both inserts run in one transaction, so a second run refills it
    // instead of doubling it.
    rawRows("DELETE FROM CashFlow");
    rawRows("INSERT INTO CashFlow (Unit, PaymentDate, TenantPayee, ChargeDescription, AmountPaid, "
            "ExpenseIncome) SELECT Unit, DueDate, TenantReportName, ChargeDescription, Paid, 'Income' FROM "
            "AccountsReceivable WHERE DueDateYear = '2024' AND Paid > 0");
    rawRows("INSERT INTO CashFlow (Unit, PaymentDate, TenantPayee, ChargeDescription, AmountPaid, "
            "ExpenseIncome) SELECT Unit, PaymentDate, Payee, ExpenseType, Amount, 'Expense' FROM "
            "AccountsPayable WHERE PaymentYear = '2024' AND ChargeAgainstUnit = 'Yes'");
    rawExec("COMMIT");
    // The count is taken after the commit, as the program side counts after its fill.
    return db().scalar(QStringLiteral("SELECT count(*) FROM CashFlow")).toLongLong();
}

// ---- Calendar ----

calendar::CalendarView* calendarScreen()
{
    // Logs on as administrator before fetching the calendar screen.
    logOnAdmin();
    return screen<calendar::CalendarView>(QStringLiteral("CalendarView"));
}

// The employee with the most events, as the pickers list him (found once).
QString busiestEmployee()
{
    // Computed once, on first use; ties in the count fall to whichever row SQLite returns first.
    static const QString employee
        = text(QStringLiteral("SELECT Employee FROM Calendar GROUP BY Employee ORDER BY count(*) DESC LIMIT 1"));
    return employee;
}

QString calendarPick(bool everybody)
{
    // Selects either the All Employees entry or the busiest employee's line.
    return everybody ? calendar::AllEmployees : busiestEmployee();
}

Measure calendarPickMeasure(bool everybody)
{
    // The All Employees pick is held to 300 ms and one employee's pick to 100 ms.
    return { everybody ? QStringLiteral("calendar All Employees pick") : QStringLiteral("calendar one employee's pick"),
        everybody ? 300.0 : 100.0, 0, [everybody](Bench&) { pick(calendarScreen()->Combo2, calendarPick(everybody)); },
        [](Bench&) {
            auto* s = calendarScreen();
            s->Combo2_Click();
            processEvents();
            return qint64(s->Adodc1->recordCount());
        },
        [everybody](Bench&) {
            // The raw side uses the same event query the screen builds for the pick.
            const calendar::EventQuery q = calendar::eventsOf(calendarPick(everybody));
            return rawGrid(q.sql, q.params);
        },
        {} };
}

// The day clicked: the pick's day with the most events.
QDate g_day;

QDate busiestDay(bool everybody)
{
    // %1 is either empty or an employee filter, so one statement serves both picks.
    const QString sql = QStringLiteral("SELECT Date FROM Calendar %1 GROUP BY Date ORDER BY count(*) DESC LIMIT 1");
    const QVariant day = everybody ? db().scalar(sql.arg(QString()))
                                   : db().scalar(sql.arg(QStringLiteral("WHERE Employee = ?")), { busiestEmployee() });
    // The value may come back as a date or as text. For text, the first ten characters are parsed
    // as ISO, so "2024-03-15 00:00:00" gives 15 March 2024.
    return day.toDate().isValid() ? day.toDate() : QDate::fromString(day.toString().left(10), Qt::ISODate);
}

Measure calendarDayMeasure(bool everybody)
{
    return { everybody ? QStringLiteral("calendar day click, All Employees")
                       : QStringLiteral("calendar day click, one employee"),
        100, 0,
        [everybody](Bench&) {
            // The pick comes before the day is found, and g_day is set here, untimed, for both the
            // run and the raw side.
            pick(calendarScreen()->Combo2, calendarPick(everybody));
            g_day = busiestDay(everybody);
        },
        [](Bench&) {
            auto* s = calendarScreen();
            // The busiest day is clicked, so the click loads the most events that pick has on any
            // one day.
            s->Calendar1_DateClick(g_day);
            processEvents();
            return qint64(s->Adodc1->recordCount());
        },
        [everybody](Bench&) {
            // The raw side uses the same day and pick, through the day query the screen uses.
            const calendar::EventQuery q = calendar::eventsOn(calendarPick(everybody), g_day);
            return rawGrid(q.sql, q.params);
        },
        {} };
}

// ---- Tasks ----

// The supervisor with the most tasks and the employee of his staff with the most.
struct TaskPeople {
    qint64 supervisor = 0, employee = 0;
};

TaskPeople taskPeople()
{
    // Cached for the process. While the supervisor is 0 the lookups run again.
    static TaskPeople p;
    if (!p.supervisor) {
        p.supervisor = db().scalar(QStringLiteral("SELECT SuperVisorID FROM TaskManager GROUP BY SuperVisorID "
                                                  "ORDER BY count(*) DESC LIMIT 1"))
                           .toLongLong();
        // The supervisor's own tasks are left out, so the employee is always someone else on his
        // staff.
        p.employee = db().scalar(QStringLiteral("SELECT EmployeeID FROM TaskManager WHERE SuperVisorID = ? AND "
                                                "EmployeeID <> SuperVisorID GROUP BY EmployeeID ORDER BY count(*) "
                                                "DESC LIMIT 1"),
                             { p.supervisor })
                         .toLongLong();
    }
    return p;
}

// The line of a picker whose id is `id`.
QString lineOf(QComboBox* box, qint64 id)
{
    // An item matches when it ends in a space and the id. For example, id 12 matches "Smith, Ann
    // 12" but not "Lee, Bo 112".
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i).endsWith(QStringLiteral(" %1").arg(id)))
            return box->itemText(i);
    // A missing line throws, because the measures that follow need the pick to exist.
    throw data::DbError(QStringLiteral("no picker line for %1").arg(id));
}

calendar::TaskView* taskScreen(qint64 loggedOn)
{
    // Logs on as the given employee with an empty user line, so the task screen shows that
    // person's view.
    logOnAs(loggedOn, QString());
    return screen<calendar::TaskView>(QStringLiteral("TaskView"));
}

void chooseSupervisor(Bench&)
{
    auto* s = taskScreen(taskPeople().supervisor);
    // Entry mode is set before the pick, because the supervisor picker is used in that mode.
    s->EntryMode_Click();
    pick(s->Combo1, lineOf(s->Combo1, taskPeople().supervisor));
}

qint64 rawSupervisorLists(Bench&)
{
    // Reads the staff list and the supervisor's tasks, the same two lists Combo1_Click fills.
    qint64 rows = rawRows("SELECT EmployeeID, LastName, FirstName FROM Employees WHERE SupervisorID = ? ORDER BY rowid",
        { taskPeople().supervisor });
    rows += rawRows("SELECT TaskTrackingID, EmployeeName, EntryDate, DueDate, \"Level\", Task, \"Status\", \"Percent\", "
                    "SuperVisorID, Unit FROM TaskManager WHERE SuperVisorID = ? ORDER BY rowid",
        { taskPeople().supervisor });
    return rows;
}


// ---- Documents ----

reports::ReportScreen* reportScreen()
{
    // Logs on as administrator before fetching the report screen.
    logOnAdmin();
    return screen<reports::ReportScreen>(QStringLiteral("ReportScreen"));
}

// A Frame3 selector clicked through the screen's own handler of that label.
void clickSelector(const QString& label)
{
    auto* s = reportScreen();
    using Handler = void (reports::ReportScreen::*)();
    // Maps each label name to the screen's click handler for that label, so a selector is clicked
    // as the user clicks it.
    static const QHash<QString, Handler> handlers = {
        { "Label8", &reports::ReportScreen::Label8_Click }, { "Label9", &reports::ReportScreen::Label9_Click },
        { "Label10", &reports::ReportScreen::Label10_Click }, { "Label11", &reports::ReportScreen::Label11_Click },
        { "Label15", &reports::ReportScreen::Label15_Click }, { "Label16", &reports::ReportScreen::Label16_Click },
        { "Label17", &reports::ReportScreen::Label17_Click }, { "Label18", &reports::ReportScreen::Label18_Click },
        { "Label19", &reports::ReportScreen::Label19_Click }, { "Label20", &reports::ReportScreen::Label20_Click },
        { "Label21", &reports::ReportScreen::Label21_Click }, { "Label22", &reports::ReportScreen::Label22_Click },
        { "Label23", &reports::ReportScreen::Label23_Click }, { "Label25", &reports::ReportScreen::Label25_Click },
        { "Label27", &reports::ReportScreen::Label27_Click }, { "Label28", &reports::ReportScreen::Label28_Click },
        { "Label48", &reports::ReportScreen::Label48_Click },
    };
    // An unknown label gives a null handler from value(), which throws instead of being called.
    const Handler h = handlers.value(label);
    if (!h)
        throw data::DbError(QStringLiteral("no selector %1").arg(label));
    (s->*h)();
}

qint64 rawPickAndMail(const documents::Selector& sel)
{
    using documents::PickList;
    // The pick list is either the tenants or the addresses, and the mail list either renters with
    // an email or property management vendors.
    qint64 rows = sel.pick == PickList::Tenants
        ? rawRows("SELECT Tenant FROM PropertyAssessment ORDER BY rowid")
        : rawRows("SELECT Address FROM PropertyAssessment ORDER BY rowid");
    rows += sel.mail == documents::MailList::Renters
        ? rawRows("SELECT LastName, FirstName, Email FROM RenterInformation WHERE Email <> '' ORDER BY rowid")
        : rawRows("SELECT Vendor, Email FROM Vendors WHERE VendorType = 'Property Management' ORDER BY rowid");
    return rows;
}

// The tenant whose receipt is made: the one with the most paid monthly rent charges (found once).
QString receiptTenant()
{
    // Ties are broken by tenant name, so the same tenant is always chosen. Only tenants still
    // listed on a unit qualify.
    static const QString tenant = text(QStringLiteral("SELECT Tenant FROM AccountsReceivable WHERE ChargeType = 'Monthly Rent' AND Paid > 0 "
                               "AND Tenant IN (SELECT Tenant FROM PropertyAssessment) GROUP BY Tenant "
                               "ORDER BY count(*) DESC, Tenant LIMIT 1"));
    return tenant;
}

// Holds the document built for each selector label; the raw side of documentMeasure reads its
// statement from here.
QHash<QString, documents::DocumentRun> g_documentRuns;

// Prepares the panel as the user leaves it before the pick that makes the document.
void prepareDocument(const documents::Selector& sel)
{
    // Previews from earlier runs are closed first, so previewShown in the run sees only the new
    // one.
    closePreviews();
    auto* s = reportScreen();
    clickSelector(sel.label);
    QString pickText;
    // A receipt needs its tenant picked and Combo4_Click run first, which fills Combo3 with
    // receipt dates; the middle date is then chosen.
    if (sel.receipt) {
        pickText = receiptTenant();
        pick(s->Combo4, pickText);
        s->Combo4_Click();
        pick(s->Combo3, s->Combo3->itemText(s->Combo3->count() / 2));
    } else {
        // The other documents pick the middle entry of Combo2 without clicking, since that click
        // is the timed step.
        pickText = s->Combo2->itemText(s->Combo2->count() / 2);
        pick(s->Combo2, pickText);
    }
    s->Text8->clear();
    s->Combo6->setEditText(QString()); // nobody to mail it to
    // Built only once per label, so later runs reuse the same rows statement.
    if (!g_documentRuns.contains(sel.label)) {
        // The document the screen chose for the selector (the receipt's, with its tenant).
        const documents::DocumentEntry& entry = documents::document(*s->forms().document());
        documents::DocumentInput in;
        in.pick = pickText;
        in.documentDate = platform::shortDate(BenchToday);
        in.termDay = sel.termDay;
        // For documents other than receipts this is whatever Combo3 shows.
        in.receiptDate = s->Combo3->currentText();
        in.letterhead = documents::readLetterhead();
        in.appFolder = platform::plat().appFolder();
        const documents::BuildResult built = entry.build(in);
        // A builder that refuses throws with its reason, so the measure does not time a document
        // that could not be made.
        if (!built.run)
            throw data::DbError(QStringLiteral("%1 refused: %2").arg(sel.label, built.refusal));
        g_documentRuns.insert(sel.label, *built.run);
    }
}

bool previewShown()
{
    // Only a visible preview counts, so one that is closed or hidden does not count as shown.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<platform::ReportPreview*>(w) && w->isVisible())
            return true;
    return false;
}

Measure documentMeasure(const documents::Selector& sel)
{
    // Each document is held to 1000 ms.
    return { QStringLiteral("document: %1").arg(sel.labelCaption), 1000, 0,
        [sel](Bench&) { prepareDocument(sel); },
        [sel](Bench&) {
            auto* s = reportScreen();
            // The timed click is the receipt date pick for receipts and the Combo2 pick for the
            // rest, matching what prepareDocument left unclicked.
            if (sel.receipt)
                s->Combo3_Click();
            else
                s->Combo2_Click();
            processEvents();
            // The run fails when no visible preview follows the click.
            if (!previewShown())
                throw data::DbError(QStringLiteral("no document was shown"));
            return qint64(1);
        },
        [sel](Bench&) {
            const documents::DocumentRun& run = g_documentRuns[sel.label];
            // A document without a rows statement reads nothing of its own. The unit and renter
            // rows read next are always read, each looked up by id 1.
            qint64 rows = run.rowsSql.isEmpty() ? 0 : rawRows(run.rowsSql, run.rowsParams);
            return rows + rawRows("SELECT * FROM PropertyAssessment WHERE TrackingID = ?", { 1 })
                + rawRows("SELECT * FROM RenterInformation WHERE RenterID = ?", { 1 });
        },
        [](Bench&) { closePreviews(); } };
}

QVector<Measure> documentMeasures()
{
    using documents::PickList;
    QVector<Measure> m;
    // One selector of each list: the lists differ by what they pick and whom they mail.
    QSet<int> kinds;
    for (const documents::Selector& sel : documents::selectors()) {
        // Each pick list and mail list pair gets one key. For example, a pick value of 1 and a
        // mail value of 2 give 12; keys stay distinct while the mail value is below ten.
        const int kind = int(sel.pick) * 10 + int(sel.mail);
        if (kinds.contains(kind))
            continue;
        kinds.insert(kind);
        m << Measure { QStringLiteral("document lists: %1").arg(sel.labelCaption), 500, 0, {},
            [sel](Bench&) {
                clickSelector(sel.label);
                processEvents();
                auto* s = reportScreen();
                // The count returned is the size of both lists the click filled.
                return qint64(s->Combo2->count() + s->Combo6->count());
            },
            [sel](Bench&) { return rawPickAndMail(sel); }, {} };
    }
    // Label15 is clicked in the setUp, before the tenant is picked; the time covers the receipt
    // tenant's date list being filled.
    m << Measure { QStringLiteral("rent receipt dates of a tenant"), 300, 0,
        [](Bench&) {
            clickSelector(QStringLiteral("Label15"));
            pick(reportScreen()->Combo4, receiptTenant());
        },
        [](Bench&) {
            auto* s = reportScreen();
            s->Combo4_Click();
            processEvents();
            return qint64(s->Combo3->count());
        },
        [](Bench&) {
            const QString tenant = receiptTenant();
            // Reads the tenant's entries for the refresh and then the tenant's monthly rent
            // charges.
            return rawRows("SELECT rowid, ChargeType, ProrateDate, DueDate, GracePeriod, Amount, Paid, LateFeeAmount, "
                           "OverDue, LateFee, Outstanding FROM AccountsReceivable WHERE Tenant = ? ORDER BY rowid",
                       { tenant })
                + rawRows("SELECT ReceivableTrackingID, OverDue, ChargeType, Amount, Paid, DueDate FROM "
                          "AccountsReceivable WHERE Tenant = ? AND ChargeType = 'Monthly Rent' ORDER BY rowid",
                    { tenant });
        },
        {} };
    for (const documents::Selector& sel : documents::selectors()) {
        // A receipt selector measures the rent receipt; other selectors measure their own
        // document, when they have one.
        const auto id = sel.receipt ? documents::DocumentId::RentReceipt : sel.document;
        // Selectors whose document has no builder get no measure.
        if (id && documents::document(*id).build)
            m << documentMeasure(sel);
    }
    // The last measure closes the screens as well as the previews, leaving nothing open for the
    // measures after it.
    m.last().tearDown = closeAll;
    return m;
}

} // namespace

QVector<Measure> screenMeasures()
{
    // The order here is the order the measures appear in the table, after the ones in
    // Measures.cpp.
    QVector<Measure> m;

    // Receivables
    m << Measure { QStringLiteral("receivables view over every entry"), 300, 0,
        [](Bench&) { receivableScreen(); },
        [](Bench&) {
            // Command1_Click is the timed step; the setUp has already opened the screen, so
            // opening it is not timed.
            auto* s = receivableScreen();
            s->Command1_Click();
            processEvents();
            return qint64(s->Adodc1->recordCount());
        },
        [](Bench&) { return rawGrid(receivables::AccountsReceivable::ViewSource); }, closeAll };
    // The ratio target is 1.3 times the raw side, and there is no time target.
    m << Measure { QStringLiteral("receivables opened, overdue states current"), 0, 1.3,
        [](Bench& b) {
            // Closing first makes the run open the screen afresh, and settling first leaves the
            // refresh nothing to write.
            closeAll(b);
            settleOverdue(b);
        },
        openReceivableScreen, rawOpenReceivableScreen, closeAll };
    m << Measure { QStringLiteral("receivables opened, overdue states stale"), 0, 1.3,
        [](Bench& b) {
            // Clearing the states makes the opening write every entry, matching the raw side's
            // full pass.
            closeAll(b);
            staleOverdue(b);
        },
        openReceivableScreen, rawOpenReceivableScreen,
        [](Bench& b) {
            closeAll(b);
            settleOverdue(b);
        } };
    // readyToPostRent leaves the screen waiting on the Yes click, so only the posting and the
    // repaint are timed.
    m << Measure { QStringLiteral("rent posted from the screen, until it answers"), 0, 1.3, readyToPostRent,
        postRentOnScreen, rawPostRentAndShow,
        [](Bench& b) {
            // The screens close before the units are restored, and the states are settled after
            // the posted rows are gone.
            closeAll(b);
            unletUnits(b);
            settleOverdue(b);
        } };
    // Settled in the setUp, so the refresh reads every entry and writes none.
    m << Measure { QStringLiteral("overdue refresh, none changed"), 1000, 0, settleOverdue,
        [](Bench& b) {
            receivables::RefreshOverdueCharges(db(), std::nullopt, BenchToday);
            // The receivable count is reported, since the refresh itself returns nothing.
            return b.sizes.receivables;
        },
        [](Bench&) { return rawRows(OverdueRead); }, {} };
    // Each run starts from cleared states, and the tear-down settles them again for later
    // measures.
    m << Measure { QStringLiteral("overdue refresh, all changed"), 1000, 0, staleOverdue,
        [](Bench& b) {
            receivables::RefreshOverdueCharges(db(), std::nullopt, BenchToday);
            return b.sizes.receivables;
        },
        rawOverdue, settleOverdue };
    // The units are let in the setUp, and the tear-down removes the postings and restores the
    // units.
    m << Measure { QStringLiteral("rent posted for every occupied unit"), 1000, 0, letEveryUnit, postRent, rawPostRent,
        unletUnits };
    // The tear-down removes the register rows the deposit added and puts the payments back.
    m << Measure { QStringLiteral("deposit of the listed payments"), 1000, 0, listPayments, deposit, rawDeposit,
        undeposit };

    // Register
    m << Measure { QStringLiteral("register screen opened, full list shown"), 300, 0, [](Bench&) { logOnAdmin(); },
        [](Bench&) { return qint64(registerScreen()->Adodc1->recordCount()); },
        [](Bench&) {
            const banking::Statement s = banking::fullRegisterList();
            // The bank information is read as well, since the screen lists the accounts too.
            return rawGrid(s.sql, s.params) + rawRows("SELECT * FROM BankInformation ORDER BY rowid");
        },
        closeAll };
    m << Measure { QStringLiteral("register account chosen, balances shown"), 100, 0,
        [](Bench&) {
            auto* s = registerScreen();
            s->Combo1->setCurrentIndex(0); // the first account holds most rows
        },
        [](Bench&) {
            auto* s = registerScreen();
            s->Combo1_Click();
            processEvents();
            return qint64(1);
        },
        [](Bench&) { return rawBalances(banking::bankAccounts().value(0).accountNo); }, {} };
    m << Measure { QStringLiteral("register middle row loaded, balances"), 100, 0,
        [](Bench&) {
            auto* s = registerScreen();
            // Command4_Click comes before the position is set, so the grid is loaded. Half the
            // record count, at least 1, picks the middle row: one row gives position 1.
            s->Command4_Click();
            s->Adodc1->setAbsolutePosition(std::max(1, s->Adodc1->recordCount() / 2));
        },
        [](Bench&) {
            registerScreen()->DataGrid1_RowColChange();
            processEvents();
            return qint64(1);
        },
        [](Bench&) { return rawBalances(banking::bankAccounts().value(0).accountNo); }, {} };
    // One measure is made per category the register offers.
    for (const QString& category : banking::searchCategories())
        m << registerSearchMeasure(category);
    // Only the last search closes the screens; the earlier ones keep the register open for the
    // next category.
    m.last().tearDown = closeAll;

    // Payables
    m << Measure { QStringLiteral("payables screen activated, grid shown"), 300, 0, [](Bench&) { logOnAdmin(); },
        [](Bench&) { return qint64(payablesScreen()->Adodc1->recordCount()); },
        [](Bench&) {
            // Reads the payables list and the bank and credit account lists the screen fills on
            // activation.
            return rawPayablesList() + rawRows("SELECT * FROM BankInformation ORDER BY rowid")
                + rawRows("SELECT CreditType, AccountNo FROM CreditAccounts ORDER BY rowid");
        },
        closeAll };
    m << payableRowMeasure(QStringLiteral("Tenant"));
    m << payableRowMeasure(QStringLiteral("Vendor"));
    m << Measure { QStringLiteral("payables add, list reloaded"), 400, 0, typePayable,
        [](Bench&) {
            // Command2_Click stores the typed entry and reloads the list.
            payablesScreen()->Command2_Click();
            processEvents();
            return qint64(1 + payablesScreen()->Adodc1->recordCount());
        },
        rawAddPayable,
        [](Bench&) { removeAdded(QStringLiteral("AccountsPayable")); } };
    m << Measure { QStringLiteral("payables bank item chosen"), 50, 0,
        [](Bench&) {
            auto* s = payablesScreen();
            s->Command10_Click();
            s->Combo1->setCurrentIndex(0);
        },
        [](Bench&) {
            // Only the handler's own work is timed; there is no event processing afterwards.
            payablesScreen()->Combo1_Click();
            return qint64(1);
        },
        [](Bench&) {
            // The raw side looks for an opening balance of the first account.
            return rawRows("SELECT 1 FROM BankDepostWithDraw WHERE AccountNo = ? AND OpeningBalance <> 0 LIMIT 1",
                { banking::bankAccounts().value(0).accountNo });
        },
        {} };
    using Kind = payables::SearchItem::Kind;
    // Each search finds its item by kind and value, or by kind and date column for the date
    // ranges.
    m << payableSearchMeasure(QStringLiteral("type Check"),
        [](const payables::SearchItem& i) { return i.kind == Kind::PaymentType && i.value == QLatin1String("Check"); });
    m << payableSearchMeasure(QStringLiteral("category Vendor"), [](const payables::SearchItem& i) {
        return i.kind == Kind::PayeeCategory && i.value == QLatin1String("Vendor");
    });
    m << payableSearchMeasure(QStringLiteral("payment dates of 2024"), [](const payables::SearchItem& i) {
        return i.kind == Kind::DateRange && i.dateColumn == QLatin1String("PaymentDate");
    });
    m << payableSearchMeasure(QStringLiteral("entry dates of 2024"), [](const payables::SearchItem& i) {
        return i.kind == Kind::DateRange && i.dateColumn == QLatin1String("EntryDate");
    });
    m << Measure { QStringLiteral("payables change"), 100, 0, loadPayable,
        [](Bench&) {
            // Command3_Click saves the loaded payable; putPayableBack undoes it afterwards.
            payablesScreen()->Command3_Click();
            return qint64(1);
        },
        [](Bench&) { return rawPayableWrite(false); }, putPayableBack };
    m << Measure { QStringLiteral("payables delete"), 100, 0, loadPayable,
        [](Bench&) {
            payablesScreen()->Command4_Click();
            return qint64(1);
        },
        [](Bench&) { return rawPayableWrite(true); },
        [](Bench& b) {
            // Checked before putPayableBack, because the restore brings the row back either way.
            const bool kept = db().scalar(QStringLiteral("SELECT count(*) FROM AccountsPayable WHERE TrackingID IN "
                                                         "(SELECT TrackingID FROM temp.bench_AccountsPayable)"))
                                  .toLongLong()
                > 0;
            // The database is restored before the failure is thrown, so a failed delete still
            // leaves it as it was.
            putPayableBack(b);
            if (kept)
                throw data::DbError(QStringLiteral("the payable was not deleted"));
        } };
    m << Measure { QStringLiteral("vendor screen opened"), 200, 0, [](Bench& b) { closeAll(b); },
        [](Bench& b) { return openScreen(QStringLiteral("VendorScreen"), b.sizes.vendors); },
        [](Bench&) { return rawGrid(payables::VendorScreen::listQuery()); }, closeAll };

    // Reports
    m << Measure { QStringLiteral("report rows read, rendered and exported"), 2000, 0, {},
        [](Bench& b) {
            // The rows are read in each run, unlike the preview measure, so reading, rendering and
            // exporting are all timed.
            const auto rows = platform::readReportRows(QStringLiteral("AccountsReceivable"), {}, wideFields());
            platform::renderAndExportForBench(wideTemplate(), rows);
            Q_UNUSED(b);
            return qint64(rows.size());
        },
        rawWideRows, {} };
    m << Measure { QStringLiteral("report preview's first page shown (all receivables)"), 250, 0,
        [](Bench& b) {
            // The rows are read before timing; the preview is then shown from them.
            readWideRows(b);
            closePreviews();
        },
        [](Bench&) {
            untilPainted(platform::ReportPreview::showReport(wideTemplate(), g_reportRows));
            return qint64(g_reportRows.size());
        },
        [](Bench&) {
            // The raw side reads only one slice of rows, the amount the preview's first page
            // needs.
            return rawRows(QStringLiteral("SELECT %1 FROM AccountsReceivable LIMIT %2")
                               .arg(wideFields().join(QLatin1String(", ")))
                               .arg(platform::ReportPreview::RowsPerSlice));
        },
        [](Bench&) { closePreviews(); } };
    m << Measure { QStringLiteral("receivables report for a year, first page shown"), 0, 2, {},
        [](Bench&) { return produceRun(receivableYearRun()); }, [](Bench&) { return rawRun(receivableYearRun()); },
        [](Bench&) { closePreviews(); } };
    m << Measure { QStringLiteral("cash flow filled for a year"), 1000, 0, {},
        [](Bench&) {
            // The program side fills for 2024 and then counts the table, as rawFillCashFlow does.
            reports::FillCashFlow(QStringLiteral("2024"), std::nullopt);
            return db().scalar(QStringLiteral("SELECT count(*) FROM CashFlow")).toLongLong();
        },
        rawFillCashFlow, {} };
    m << Measure { QStringLiteral("total unit cash-flow report, first page shown"), 0, 2, {},
        [](Bench&) { return produceRun(reports::totalUnitCashFlow({ QStringLiteral("2024"), {}, {} })); },
        [](Bench& b) {
            // The fill, then the report's rows.
            static const reports::ReportRun run = reports::totalUnitCashFlow({ QStringLiteral("2024"), {}, {} });
            rawFillCashFlow(b);
            return rawRun(run);
        },
        [](Bench&) { closePreviews(); } };
    m << Measure { QStringLiteral("total outstanding balance report, first page shown"), 0, 2, {},
        [](Bench&) { return produceRun(reports::totalOutstandingBalance()); },
        [](Bench& b) {
            // The overdue refresh, then the report's rows.
            static const reports::ReportRun run = reports::totalOutstandingBalance();
            // The report's rows follow the refresh, so the raw side pays for the refresh too.
            rawOverdue(b);
            return rawRun(run);
        },
        [](Bench&) { closePreviews(); } };

    // Calendar
    m << calendarPickMeasure(true);
    // The pick measures come first, then the day clicks, each for one employee and for All
    // Employees.
    m << calendarPickMeasure(false);
    m << calendarDayMeasure(false);
    m << calendarDayMeasure(true);
    m << Measure { QStringLiteral("calendar add with its requery"), 300, 0,
        [](Bench&) {
            auto* s = calendarScreen();
            pick(s->Combo2, busiestEmployee());
            // Today is clicked, so the new event falls on the day the requery shows.
            s->Calendar1_DateClick(BenchToday);
            s->Text3->setText(QStringLiteral("09:30 AM"));
            s->Text4->setText(BenchToday.toString(QStringLiteral("MM/dd/yyyy")));
            // The first event type is used, or "Showing" when the list is empty.
            pick(s->Combo1, s->Combo1->count() ? s->Combo1->itemText(0) : QStringLiteral("Showing"));
            // Marked last, so the tear-down finds the Calendar row the Add stored.
            markTables({ QStringLiteral("Calendar") });
        },
        [](Bench&) {
            auto* s = calendarScreen();
            s->Image7_Click();
            processEvents();
            // One is added for the stored row, next to the grid's reloaded count.
            return qint64(1 + s->Adodc1->recordCount());
        },
        [](Bench&) {
            // The raw insert is followed by the same day query the screen reruns.
            rawRows("INSERT INTO Calendar (Date, Time, Event, UserID, Employee) VALUES (?, '9:30 AM', 'Showing', 0, ?)",
                { BenchToday, busiestEmployee() });
            const calendar::EventQuery q = calendar::eventsOn(busiestEmployee(), BenchToday);
            return 1 + rawGrid(q.sql, q.params);
        },
        [](Bench&) { removeAdded(QStringLiteral("Calendar")); } };
    m << Measure { QStringLiteral("event schedule of All Employees"), 2000, 0,
        [](Bench&) {
            auto* s = calendarScreen();
            pick(s->Combo2, calendar::AllEmployees);
            // The mail box is left empty, so the schedule is made without being mailed.
            s->Combo3->setEditText(QString()); // nobody to mail it to
        },
        [](Bench&) {
            calendarScreen()->Image5_Click();
            processEvents();
            // The whole Calendar count is returned, since All Employees covers every event.
            return db().scalar(QStringLiteral("SELECT count(*) FROM Calendar")).toLongLong();
        },
        [](Bench&) {
            const calendar::EventQuery q = calendar::scheduleOf(calendar::AllEmployees);
            return rawRows(q.sql, q.params);
        },
        closeAll };

    // Tasks
    m << Measure { QStringLiteral("task supervisor chosen, lists filled"), 500, 0, chooseSupervisor,
        [](Bench&) {
            // Combo1_Click fills the staff picker and the task list, and both counts are returned.
            auto* s = taskScreen(taskPeople().supervisor);
            s->Combo1_Click();
            processEvents();
            return qint64(s->Combo2->count() + s->ListView1->topLevelItemCount());
        },
        rawSupervisorLists, {} };
    m << Measure { QStringLiteral("task employee chosen, list filled"), 200, 0,
        [](Bench&) {
            auto* s = taskScreen(taskPeople().employee);
            // Employee mode is set before the employee is picked from Combo5.
            s->EmployeeMode_Click();
            pick(s->Combo5, lineOf(s->Combo5, taskPeople().employee));
        },
        [](Bench&) {
            auto* s = taskScreen(taskPeople().employee);
            s->Combo5_Click();
            processEvents();
            return qint64(s->ListView2->topLevelItemCount());
        },
        [](Bench&) {
            // Reads the chosen employee's tasks under that supervisor, the list Combo5_Click
            // fills.
            return rawRows("SELECT TaskTrackingID, SuperVisorName, EntryDate, DueDate, \"Level\", Task, \"Status\", "
                           "\"Percent\", SuperVisorID, Unit FROM TaskManager WHERE SuperVisorID = ? AND EmployeeID = ? "
                           "ORDER BY rowid",
                { taskPeople().supervisor, taskPeople().employee });
        },
        {} };
    m << Measure { QStringLiteral("task click loads its task"), 50, 0,
        [](Bench& b) {
            // The supervisor's tasks are loaded, and the middle row is the only one selected.
            chooseSupervisor(b);
            auto* s = taskScreen(taskPeople().supervisor);
            s->Combo1_Click();
            QTreeWidgetItem* row = s->ListView1->topLevelItem(s->ListView1->topLevelItemCount() / 2);
            s->ListView1->clearSelection();
            // With no tasks there is no row, and nothing is selected.
            if (row)
                row->setSelected(true);
        },
        [](Bench&) {
            taskScreen(taskPeople().supervisor)->ListView1_Click();
            processEvents();
            return qint64(1);
        },
        [](Bench&) {
            // The raw side reads the task at half the largest TaskTrackingID.
            return rawRows("SELECT * FROM TaskManager WHERE TaskTrackingID = ?",
                { db().scalar(QStringLiteral("SELECT max(TaskTrackingID) / 2 FROM TaskManager")) });
        },
        {} };
    m << Measure { QStringLiteral("task add with its reload"), 600, 0,
        [](Bench& b) {
            chooseSupervisor(b);
            auto* s = taskScreen(taskPeople().supervisor);
            // Image7_Click starts the Add. The supervisor and employee are picked and Combo1 is
            // clicked in between, so Combo2 holds the staff.
            s->Image7_Click();
            pick(s->Combo1, lineOf(s->Combo1, taskPeople().supervisor));
            s->Combo1_Click();
            pick(s->Combo2, lineOf(s->Combo2, taskPeople().employee));
            pick(s->Combo7, s->Combo7->count() ? s->Combo7->itemText(0) : QStringLiteral("Normal"));
            // The first entry of Combo9 is taken as it stands, without a fallback.
            pick(s->Combo9, s->Combo9->itemText(0));
            s->Text1->setPlainText(QStringLiteral("Check the smoke detectors"));
            s->Text3->setText(platform::shortDate(BenchToday.addDays(7)));
            // Marked last, so only the task the Add stores counts as added.
            markTables({ QStringLiteral("TaskManager") });
        },
        [](Bench&) {
            auto* s = taskScreen(taskPeople().supervisor);
            s->Command3_Click();
            processEvents();
            return qint64(1 + s->ListView1->topLevelItemCount());
        },
        [](Bench& b) {
            // The raw insert is followed by the supervisor lists the screen reloads.
            rawRows("INSERT INTO TaskManager (SuperVisorID, EmployeeID, EntryDate, DueDate, \"Level\", \"Status\", Unit, "
                    "Task, EntryYear) VALUES (?, ?, ?, '6/23/2025', 'Low', 'Not Started', 'Unit', 'Check', '2025')",
                { taskPeople().supervisor, taskPeople().employee, BenchToday });
            return 1 + rawSupervisorLists(b);
        },
        [](Bench& b) {
            // The added task is removed before the screens close; the tear-down fails if no task
            // was added.
            removeAdded(QStringLiteral("TaskManager"));
            closeAll(b);
        } };

    // Documents
    m << documentMeasures();
    return m;
}

} // namespace bench
