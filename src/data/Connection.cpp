/*
 * Wraps one SQLite database file for use on a single thread: opening or creating it (optionally
 * with a key), running statements, nesting transactions, and describing engine failures in the
 * user's words. Connection owns the handle and a small cache of compiled statements. A Statement
 * borrows one through acquire() and hands it back to release() when destroyed, so SQL text that is
 * run again reuses its compiled form. begin(), commit() and rollback() keep a depth count: the
 * outermost level is a real transaction, inner levels are savepoints, and m_unitLost records that
 * the engine already dropped the unit, so later statements fail until the scope rolls back. Table
 * descriptions and trigger presence are cached by lower-cased name and forgotten when the schema
 * changes or the file closes.
 */
#include "Connection.h"

#include "Caseless.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace data {

namespace {
// Holds the connection that setShared() registered. It is not owned here, and shared() throws
// while it is null.
Connection *g_shared = nullptr;

// Compares UTF-8 texts as compareCaseless() does. While both are ASCII the letters are folded here (it folds them the
// same way, and the first difference decides); from the first other character on, it compares the whole texts.
int collateCaseless(void *, int leftBytes, const void *left, int rightBytes, const void *right)
{
    const auto *a = static_cast<const unsigned char *>(left);
    const auto *b = static_cast<const unsigned char *>(right);
    // Only the common prefix is scanned byte by byte: "abc" against "ABD" folds to 'c' minus 'd'
    // at the third byte and returns a negative number.
    const int n = std::min(leftBytes, rightBytes);
    const auto fold = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : int(c); };
    for (int i = 0; i < n; ++i) {
        // Decoding from the start of each text, not from this byte, gives compareCaseless whole
        // characters instead of a split UTF-8 sequence.
        if (a[i] >= 0x80 || b[i] >= 0x80)
            return compareCaseless(QString::fromUtf8(reinterpret_cast<const char *>(a), leftBytes),
                                   QString::fromUtf8(reinterpret_cast<const char *>(b), rightBytes));
        if (const int d = fold(a[i]) - fold(b[i]))
            return d;
    }
    // When the prefixes are equal the shorter text sorts first: "ab" against "abc" gives 2 − 3 =
    // −1.
    return leftBytes - rightBytes;
}

// A failure the engine reported on `db`, told in the user's words.
DbError engineError(sqlite3 *db, const QString &engineText)
{
    // Without a handle there is no extended code to read, so the generic SQLITE_ERROR picks the
    // message.
    return DbError(describeEngineFailure(db ? sqlite3_extended_errcode(db) : SQLITE_ERROR, engineText));
}

// Finalizes a statement taken from prepare() when the scope ends, also when reading its rows
// throws.
struct StmtGuard {
    sqlite3_stmt *s;
    ~StmtGuard() { sqlite3_finalize(s); }
};
} // namespace

QString describeEngineFailure(int code, const QString &engineText)
{
    QString cause;
    // Extended codes keep their primary code in the low byte, so SQLITE_BUSY_SNAPSHOT, for one,
    // lands on the SQLITE_BUSY case.
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_PROTOCOL:
        cause = QStringLiteral("Another copy of the program, or another program, is busy with the database file. "
                               "Try again in a moment.");
        break;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        cause = QStringLiteral("The database file or its folder cannot be written (it is read-only). Ask whoever "
                               "looks after this computer to make them writable.");
        break;
    case SQLITE_FULL:
        cause = QStringLiteral("The disk is full. Make room on the disk, then try again.");
        break;
    case SQLITE_NOLFS:
        cause = QStringLiteral("The database file has grown larger than the disk it lies on can hold.");
        break;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        cause = QStringLiteral("The database file is damaged. Ask whoever supports the office to restore it from a "
                               "backup.");
        break;
    case SQLITE_IOERR:
        cause = QStringLiteral("The disk could not read or write the database file. Try again; if it happens again, "
                               "ask whoever supports the office to check the disk.");
        break;
    case SQLITE_NOMEM:
        cause = QStringLiteral("The computer ran out of memory. Close other programs, then try again.");
        break;
    case SQLITE_TOOBIG:
        cause = QStringLiteral("A value is larger than the database can hold. Make it shorter, then try again.");
        break;
    case SQLITE_CONSTRAINT:
        // Only this case looks at the full extended code: unique and primary-key breaches share
        // one message.
        if (code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY)
            cause = QStringLiteral("Another entry already holds a value that must be different in every entry.");
        else if (code == SQLITE_CONSTRAINT_NOTNULL)
            cause = QStringLiteral("A value the database needs is missing.");
        else if (code != SQLITE_CONSTRAINT_TRIGGER) // a trigger's own text already says why
            cause = QStringLiteral("The change breaks one of the database's rules.");
        break;
    case SQLITE_ABORT:
    case SQLITE_INTERRUPT:
        cause = QStringLiteral("The work was stopped before it was done. Try again.");
        break;
    case SQLITE_SCHEMA:
        cause = QStringLiteral("The database's tables were changed while the program was using them. Try again.");
        break;
    case SQLITE_ERROR:
    case SQLITE_MISMATCH:
        // A table or column the program names is missing, or a column holds another kind of value than it expects.
        cause = QStringLiteral("The database file does not match this version of the program. Ask whoever supports "
                               "the office to check that the file was made for it.");
        break;
    default:
        // What remains is the program's own fault in asking (a misuse, a value out of range, an internal error).
        cause = QStringLiteral("The program asked the database for something it cannot do. Tell whoever supports "
                               "the office what was being done and the text below.");
        break;
    }
    // A trigger's constraint failure is the one case that leaves the cause empty; the engine's
    // text is then the whole message.
    if (cause.isEmpty())
        return engineText;
    // The cause comes first and the engine's text follows on a line of its own, in parentheses;
    // Transaction's destructor flattens that line break when it logs.
    return engineText.isEmpty() ? cause : cause + QStringLiteral("\n(") + engineText + QLatin1Char(')');
}

int TableInfo::indexOf(const QString &column) const
{
    // Names match without regard to case. The first match wins, and −1 means the table has no such
    // column.
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(column, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

Connection::Connection() = default;

Connection::~Connection()
{
    // Closing here also finalizes every kept statement before the handle goes.
    close();
}

Connection &Connection::shared()
{
    if (!g_shared)
        throw DbError(QStringLiteral("The database is not open."));
    return *g_shared;
}

void Connection::setShared(Connection *connection)
{
    // The pointer is stored as given. Nothing here clears it when that connection is destroyed, so
    // the caller must.
    g_shared = connection;
}

QString Connection::lastError() const
{
    // Gives the engine's message for the latest failed call on this handle, or a fixed text when
    // there is no handle.
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("The database is not open.");
}

void Connection::openFile(const QString &path, const QString &key, int flags)
{
    // Any earlier file is closed first, so a failed open leaves the connection closed rather than
    // still on the old file.
    close();
    sqlite3 *db = nullptr;
    // A connection belongs to one thread: SQLite need not lock around each call (every column read of a walk).
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    // The engine can return a handle even on failure; that handle holds the reason and must still
    // be closed.
    if (rc != SQLITE_OK) {
        const DbError why = db ? engineError(db, QString::fromUtf8(sqlite3_errmsg(db)))
                               : DbError(QStringLiteral("cannot open the file"));
        sqlite3_close(db);
        throw why;
    }
    // The handler receives this object, so each wait reads m_busyTimeoutMs and m_busyObserver as
    // they are at that moment.
    sqlite3_busy_handler(db, &Connection::onBusy, this);
    // Registered before any statement runs, because columns and indexes that name this collation
    // cannot be compared without it.
    sqlite3_create_collation_v2(db, CaselessCollation, SQLITE_UTF8, nullptr, &collateCaseless, nullptr);
    const QByteArray k = key.toUtf8();
    // An empty key means the file is used without a key, and no key call is made.
    if (!k.isEmpty() && sqlite3_key(db, k.constData(), k.size()) != SQLITE_OK) {
        const DbError why = engineError(db, QString::fromUtf8(sqlite3_errmsg(db)));
        sqlite3_close(db);
        throw why;
    }
    // The key is only checked when the file is first read.
    char *err = nullptr;
    // Reading sqlite_master forces the first page to be read, so a wrong key or a file that is no
    // database fails here rather than on the first real statement.
    if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, &err) != SQLITE_OK) {
        QString why = err ? QString::fromUtf8(err) : QStringLiteral("cannot read the file");
        sqlite3_free(err);
        // The engine's text is matched to tell a wrong key or a foreign file apart from other read
        // failures.
        if (why.contains(QLatin1String("not a database"))) {
            sqlite3_close(db);
            throw DbError(QStringLiteral("the file is not a database or the key is wrong"));
        }
        const DbError error = engineError(db, why);
        sqlite3_close(db);
        throw error;
    }
    // State is replaced only after the file has proved readable; a throw above leaves the
    // connection closed.
    m_db = db;
    m_path = path;
    m_writeProblem.clear();
    m_depth = 0;
    m_unitLost = false;
    m_tables.clear();
}

// Waits as SQLite's own busy timeout does (short sleeps first), up to the connection's busy timeout.
int Connection::onBusy(void *self, int count)
{
    // Each entry of totals is the sum of the delays before it: totals[3] = 1 + 2 + 5 = 8 ms.
    static constexpr int delays[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    static constexpr int totals[] = {0, 1, 3, 8, 18, 33, 53, 78, 103, 128, 178, 228};
    constexpr int n = int(sizeof delays / sizeof delays[0]);
    auto *c = static_cast<Connection *>(self);
    int delay = 0;
    int prior = 0;
    // Past the end of the table each wait is 100 ms: at count 12, prior = 228 + 100 × 1 = 328 ms.
    if (count < n) {
        delay = delays[count];
        prior = totals[count];
    } else {
        delay = delays[n - 1];
        prior = totals[n - 1] + delay * (count - (n - 1));
    }
    // The last wait is cut short so it ends at the timeout. With 200 ms, count 10 sleeps 200 − 178
    // = 22 ms, and count 11 finds nothing left and returns 0, so the engine gives up with
    // SQLITE_BUSY. A timeout of 0 gives up at once.
    if (prior + delay > c->m_busyTimeoutMs) {
        delay = c->m_busyTimeoutMs - prior;
        if (delay <= 0)
            return 0;
    }
    // The observer is told before each sleep, with the engine's count of earlier waits.
    if (c->m_busyObserver)
        c->m_busyObserver(count);
    sqlite3_sleep(delay);
    return 1;
}

void Connection::setBusyTimeout(int milliseconds)
{
    // A negative value becomes 0, which makes onBusy() give up at the first conflict.
    m_busyTimeoutMs = milliseconds < 0 ? 0 : milliseconds;
}

bool Connection::inTransaction() const
{
    // The engine leaves autocommit mode while any transaction is open, whether or not begin()
    // opened it.
    return m_db && !sqlite3_get_autocommit(m_db);
}

void Connection::open(const QString &path, const QString &key)
{
    // open() never creates a file: a missing path is refused here, and the flags passed on lack
    // SQLITE_OPEN_CREATE.
    if (!QFileInfo(path).isFile())
        throw DbError(QStringLiteral("the file does not exist"));
    openFile(path, key, SQLITE_OPEN_READWRITE);
}

void Connection::create(const QString &path, const QString &key)
{
    // The exclusive create below would also fail on an existing file; checking first gives the
    // plainer message.
    if (QFileInfo::exists(path))
        throw DbError(QStringLiteral("the file already exists"));
    // The file holds social-security numbers and passwords: readable and writable by its owner only, whatever
    // the umask. SQLite gives its journal files the permissions of the database file.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // The message is the system's own reason, such as a missing folder.
    if (fd < 0)
        throw DbError(QString::fromLocal8Bit(std::strerror(errno)));
    ::close(fd);
    try {
        openFile(path, key, SQLITE_OPEN_READWRITE);
    } catch (...) {
        // The file was made above, so a failed open, such as a rejected key, removes it again.
        QFile::remove(path);
        throw;
    }
}

void Connection::close()
{
    // Kept statements are finalized first; with statements still alive, sqlite3_close_v2 would
    // leave the handle half-closed until they were finalized.
    finalizeKept();
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    // Depth and the lost flag are reset even when there is no handle, so a Transaction that
    // outlives the file finds nothing to roll back.
    m_depth = 0;
    m_unitLost = false;
    m_tables.clear();
    m_triggers.clear();
}

void Connection::requireUnitIntact()
{
    // Inside a unit, the engine is back in autocommit mode only if it rolled the transaction back
    // itself, as it can on a full disk. The loss is remembered so that the unit's later statements
    // never run outside a transaction.
    if (m_depth > 0 && !m_unitLost && sqlite3_get_autocommit(m_db))
        m_unitLost = true;
    // The flag stays set until rollback() ends the outermost level, so every statement of a lost
    // unit fails instead of being saved on its own.
    if (m_unitLost)
        throw DbError(QStringLiteral("The changes were not saved: the database rolled them back (%1).")
                          .arg(lastError()));
}

// Compiles and binds a statement that the caller owns and must finalize; unlike acquire(), the
// result is never cached.
sqlite3_stmt *Connection::prepare(const QString &sql, const QVariantList &params)
{
    if (!m_db)
        throw DbError(QStringLiteral("The database is not open."));
    requireUnitIntact();
    sqlite3_stmt *stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, text.constData(), text.size(), &stmt, nullptr) != SQLITE_OK)
        throw engineError(m_db, lastError());
    // Text holding only whitespace or comments compiles to no statement and no error.
    if (!stmt)
        throw DbError(QStringLiteral("The statement is empty."));
    if (sqlite3_bind_parameter_count(stmt) != params.size()) {
        sqlite3_finalize(stmt);
        throw DbError(QStringLiteral("The statement takes %1 values, %2 were given.")
                          .arg(sqlite3_bind_parameter_count(stmt))
                          .arg(params.size()));
    }
    // SQLite numbers parameters from 1.
    for (int i = 0; i < params.size(); ++i)
        bindValue(stmt, i + 1, params[i]);
    return stmt;
}

// Hands out a kept statement of the same text if one is idle, taking it out of the cache while it
// is in use; otherwise compiles a new one. Either way it must come back through release().
sqlite3_stmt *Connection::acquire(const QString &sql)
{
    if (!m_db)
        throw DbError(QStringLiteral("The database is not open."));
    requireUnitIntact();
    if (sqlite3_stmt *kept = m_kept.take(sql)) {
        m_keptOrder.removeOne(sql);
        return kept;
    }
    sqlite3_stmt *stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, text.constData(), text.size(), &stmt, nullptr)
        != SQLITE_OK)
        throw engineError(m_db, lastError());
    if (!stmt)
        throw DbError(QStringLiteral("The statement is empty."));
    return stmt;
}

void Connection::release(const QString &sql, sqlite3_stmt *stmt)
{
    // Resetting and clearing the bindings makes a kept statement ready for its next user, with no
    // rows pending and no old values.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    // A statement of the same text that ran inside this one's run is already kept: keep only one.
    if (!m_db || m_kept.contains(sql)) {
        sqlite3_finalize(stmt);
        return;
    }
    m_kept.insert(sql, stmt);
    m_keptOrder.append(sql);
    // Beyond KeptStatements kept statements, the text released longest ago is finalized first.
    if (m_keptOrder.size() > KeptStatements)
        sqlite3_finalize(m_kept.take(m_keptOrder.takeFirst()));
}

void Connection::finalizeKept()
{
    // std::as_const avoids detaching the shared hash just to iterate over it.
    for (sqlite3_stmt *s : std::as_const(m_kept))
        sqlite3_finalize(s);
    m_kept.clear();
    m_keptOrder.clear();
}

Statement::Statement(Connection &connection, const QString &sql, const QVariantList &params)
    : m_conn(connection), m_sql(sql), m_stmt(connection.acquire(sql))
{
    try {
        // A statement run many times may be bound later (bind()).
        if (!params.isEmpty() || sqlite3_bind_parameter_count(m_stmt) == 0)
            bind(params);
    } catch (...) {
        // The borrowed statement goes back to the connection before the error propagates, because
        // no destructor runs for a half-built Statement.
        m_conn.release(m_sql, m_stmt);
        throw;
    }
}

Statement::~Statement()
{
    m_conn.release(m_sql, m_stmt);
}

void Statement::bind(const QVariantList &params)
{
    // Resetting first lets a statement that has already stepped be bound again for another run;
    // the count check means every parameter gets a new value.
    sqlite3_reset(m_stmt);
    if (sqlite3_bind_parameter_count(m_stmt) != params.size())
        throw DbError(QStringLiteral("The statement takes %1 values, %2 were given.")
                          .arg(sqlite3_bind_parameter_count(m_stmt))
                          .arg(params.size()));
    for (int i = 0; i < params.size(); ++i)
        bindValue(m_stmt, i + 1, params[i]);
    // From here next() may step. A statement with parameters that was built without values refuses
    // to step until this has run.
    m_bound = true;
}

bool Statement::next()
{
    if (!m_bound)
        throw DbError(QStringLiteral("The statement takes %1 values, 0 were given.")
                          .arg(sqlite3_bind_parameter_count(m_stmt)));
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The error is built before the reset, so it carries the failed step's code and text.
    const DbError error = engineError(m_conn.handle(), m_conn.lastError());
    // The statement is reset after a failed step so it can be kept and run again.
    sqlite3_reset(m_stmt);
    throw error;
}

qint64 Statement::run()
{
    // Steps through every row, discarding each one, until SQLITE_DONE.
    while (next()) {
    }
    // sqlite3_changes counts the rows of the connection's latest completed INSERT, UPDATE or
    // DELETE.
    const qint64 changed = sqlite3_changes(m_conn.handle());
    // Reset right away, so a finished statement does not stay active while the Statement object
    // lives on.
    sqlite3_reset(m_stmt);
    return changed;
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QVariant Statement::value(int column) const
{
    return readColumn(m_stmt, column);
}

qint64 Statement::integer(int column) const
{
    // Reads the column directly as a 64-bit integer, with SQLite's own conversion; NULL gives 0.
    return sqlite3_column_int64(m_stmt, column);
}

qint64 Connection::execute(const QString &sql, const QVariantList &params)
{
    // The temporary Statement returns its compiled form to the cache as soon as run() ends.
    const qint64 changed = Statement(*this, sql, params).run();
    // A change of the schema (a table, a trigger) makes what was learnt of it stale.
    static const QRegularExpression ddl(QStringLiteral(R"(^\s*(CREATE|DROP|ALTER)\b)"),
                                        QRegularExpression::CaseInsensitiveOption);
    // Only the first keyword is tested, ignoring case and leading whitespace.
    if (ddl.match(sql).hasMatch()) {
        m_tables.clear();
        m_triggers.clear();
    }
    return changed;
}

void Connection::executeScript(const QString &sql)
{
    if (!m_db)
        throw DbError(QStringLiteral("The database is not open."));
    requireUnitIntact();
    char *err = nullptr;
    // sqlite3_exec runs each statement of the text in turn and stops at the first failure;
    // statements before it stay applied unless a transaction surrounds them.
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        const QString why = err ? QString::fromUtf8(err) : lastError();
        sqlite3_free(err);
        throw engineError(m_db, why);
    }
    // Any script may change the schema, so both caches are dropped after every script.
    m_tables.clear();
    m_triggers.clear();
}

QVariant Connection::scalar(const QString &sql, const QVariantList &params)
{
    Statement s(*this, sql, params);
    // Gives the first column of the first row. No rows gives a null QVariant, just as a stored
    // NULL does.
    return s.next() ? s.value(0) : QVariant();
}

bool Connection::hasTriggers(const QString &table)
{
    // The result is cached by lower-cased name, to match the case-insensitive lookup, until the
    // next schema change or close().
    const QString key = table.toLower();
    auto it = m_triggers.find(key);
    if (it == m_triggers.end())
        it = m_triggers.insert(
            key, scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='trigger' AND tbl_name=? "
                                       "COLLATE NOCASE"),
                        {table})
                         .toLongLong()
                     > 0);
    return *it;
}

qint64 Connection::lastInsertId() const
{
    // Without a handle 0 is returned; SQLite itself gives 0 before any insert.
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

// Runs transaction commands without requireUnitIntact(), which would otherwise refuse the very
// rollback that ends a lost unit.
void Connection::runControl(const QString &sql)
{
    if (!m_db)
        throw DbError(QStringLiteral("The database is not open."));
    char *err = nullptr;
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        const QString why = err ? QString::fromUtf8(err) : lastError();
        sqlite3_free(err);
        throw engineError(m_db, why);
    }
}

namespace {

// A save that could not begin or be committed, told as such (the reason is already in the user's words).
DbError notSaved(const DbError &why)
{
    return DbError(QStringLiteral("The changes were not saved. ") + why.message());
}

} // namespace

void Connection::begin()
{
    if (!m_db)
        throw DbError(QStringLiteral("The database is not open."));
    // Only the outermost begin() starts a transaction; inner levels nest as savepoints named by
    // depth.
    if (m_depth == 0) {
        // A transaction the database holds that no scope of ours owns: nothing would ever commit it.
        if (!sqlite3_get_autocommit(m_db))
            runControl(QStringLiteral("ROLLBACK"));
        // A new unit starts unlost, whatever the last one ended with.
        m_unitLost = false;
        try {
            // IMMEDIATE takes the write lock now. A file busy elsewhere therefore fails here,
            // after the busy handler has waited, before any of the unit's work.
            runControl(QStringLiteral("BEGIN IMMEDIATE"));
        } catch (const DbError &e) {
            throw notSaved(e);
        }
    } else {
        // A nested level inside a lost unit is refused rather than opening a savepoint outside any
        // transaction.
        requireUnitIntact();
        // At depth 1 this opens s1 and at depth 2 it opens s2; commit() and rollback() address the
        // same name with depth − 1.
        runControl(QStringLiteral("SAVEPOINT s%1").arg(m_depth));
    }
    // Depth grows only after the command succeeds, so a throw above leaves it unchanged.
    ++m_depth;
}

void Connection::commit()
{
    if (m_depth == 0)
        throw DbError(QStringLiteral("No transaction is open."));
    // A lost unit throws here and keeps its depth; the caller's rollback() unwinds it.
    requireUnitIntact();
    // An inner commit merges its savepoint into the enclosing unit: at depth 2 it runs RELEASE s1
    // and leaves depth 1. Nothing reaches the file before the outermost commit.
    if (m_depth > 1) {
        runControl(QStringLiteral("RELEASE s%1").arg(m_depth - 1));
        --m_depth;
        return;
    }
    try {
        runControl(QStringLiteral("COMMIT"));
    } catch (const DbError &e) {
        // Nothing of the unit may stay behind, nor the transaction stay open under later single-row saves.
        if (!sqlite3_get_autocommit(m_db))
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        m_unitLost = true; // the scope still ends with rollback(), which closes it
        throw notSaved(e);
    }
    // Depth drops to 0 only after a successful COMMIT; on failure it stays at 1, so the scope's
    // rollback() still runs.
    m_depth = 0;
}

void Connection::rollback()
{
    if (m_depth == 0)
        return;
    // This is the level being ended: savepoint s<level>, or the whole transaction when it is 0.
    const int level = --m_depth;
    if (m_unitLost || sqlite3_get_autocommit(m_db)) {
        // The database has already dropped the unit; there is nothing left to undo.
        m_unitLost = level > 0;
        return;
    }
    if (level == 0) {
        runControl(QStringLiteral("ROLLBACK"));
    } else {
        // ROLLBACK TO undoes the savepoint's work but leaves it open, so RELEASE then removes it:
        // at depth 2, s1 is rolled back and released, and depth becomes 1.
        runControl(QStringLiteral("ROLLBACK TO s%1").arg(level));
        runControl(QStringLiteral("RELEASE s%1").arg(level));
    }
}

QString Connection::checkWritable()
{
    m_writeProblem.clear();
    // With no file open, or while a unit is in progress, the empty text is returned, meaning no
    // problem was found.
    if (!m_db || m_depth > 0)
        return m_writeProblem;
    // A file opened read-only is reported without touching it.
    if (sqlite3_db_readonly(m_db, "main") == 1) {
        m_writeProblem = describeEngineFailure(SQLITE_READONLY, QStringLiteral("the file was opened read-only"));
        return m_writeProblem;
    }
    // Rewriting the schema's user version marks the first page changed, so the journal is made beside the file; a
    // file another copy is busy with is not waited for.
    struct NoWait {
        // Saves the timeout when built and restores it on every way out of this function.
        int &timeout;
        int kept = timeout;
        ~NoWait() { timeout = kept; }
    } noWait{m_busyTimeoutMs};
    // With no waiting, the probe below fails at once on a busy file.
    m_busyTimeoutMs = 0;
    int code = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) {
        // The value is read so the same value can be written back: the write changes nothing but
        // still needs the journal.
        int version = 0;
        sqlite3_exec(
            m_db, "PRAGMA user_version",
            [](void *out, int, char **values, char **) {
                *static_cast<int *>(out) = values[0] ? std::atoi(values[0]) : 0;
                return 0;
            },
            &version, nullptr);
        code = sqlite3_exec(m_db, QByteArray("PRAGMA user_version = " + QByteArray::number(version)).constData(),
                            nullptr, nullptr, nullptr);
        // The extended code gives describeEngineFailure its exact case.
        if (code != SQLITE_OK)
            code = sqlite3_extended_errcode(m_db);
        const QString engineText = lastError();
        // The probe's transaction is undone if it is still open. This runs after lastError() was
        // read, so the rollback cannot replace that text.
        if (!sqlite3_get_autocommit(m_db))
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        if (code != SQLITE_OK)
            m_writeProblem = describeEngineFailure(code, engineText);
    } else {
        code = sqlite3_extended_errcode(m_db);
        // A file that another copy is busy with is not a write problem: it goes unreported and the
        // empty text is returned.
        if ((code & 0xff) != SQLITE_BUSY && (code & 0xff) != SQLITE_LOCKED)
            m_writeProblem = describeEngineFailure(code, lastError());
    }
    return m_writeProblem;
}

Transaction::~Transaction()
{
    if (m_done)
        return;
    // A destructor must not throw, and a throw during unwinding from another exception would end
    // the program, so failures are only logged.
    try {
        m_c.rollback();
    } catch (const std::exception &e) {
        // One line: the cause and the engine's text that follows it on a line of its own.
        const QString why = QString::fromUtf8(e.what()).replace(QLatin1Char('\n'), QLatin1Char(' '));
        qWarning("The %s was not rolled back: %s", qUtf8Printable(m_name), qUtf8Printable(why));
    } catch (...) {
        qWarning("The %s was not rolled back.", qUtf8Printable(m_name));
    }
}

bool Connection::hasTable(const QString &table)
{
    // The name is matched without regard to case. The result is not cached, unlike tableInfo().
    return scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"),
                  {table})
               .toLongLong()
        > 0;
}

const TableInfo &Connection::tableInfo(const QString &table)
{
    // The result is cached by lower-cased name and cleared by schema changes and close().
    const QString key = table.toLower();
    auto it = m_tables.find(key);
    if (it != m_tables.end())
        return *it;
    const QVariant realName = scalar(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"), {table});
    if (realName.isNull())
        throw DbError(QStringLiteral("There is no table %1.").arg(table));
    TableInfo info;
    info.name = realName.toString();
    QString quoted = info.name;
    // Doubling any double quote lets the name stand inside a quoted identifier.
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    StmtGuard g{prepare(QStringLiteral("PRAGMA table_info(\"%1\")").arg(quoted), {})};
    // table_info gives one row per column: field 1 is the column's name, 2 its declared type, and
    // 5 its place in the primary key, 0 when it is not part of the key.
    while (sqlite3_step(g.s) == SQLITE_ROW) {
        TableColumn c;
        c.name = readColumn(g.s, 1).toString();
        c.type = columnTypeFromDecl(readColumn(g.s, 2).toString());
        c.primaryKey = readColumn(g.s, 5).toLongLong() != 0;
        info.columns.push_back(c);
    }
    return *m_tables.insert(key, info);
}

} // namespace data
