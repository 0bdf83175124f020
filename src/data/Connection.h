#pragma once
// The one connection to the program's encrypted database file.
#include "ColumnType.h"
#include "DbError.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

struct sqlite3;
struct sqlite3_stmt;

namespace data {

// A collation every connection has: text without regard to case, as the program's sorted lists compare it (letters
// beyond ASCII included). Sorted pick lists are ordered by it ("ORDER BY Address COLLATE CASELESS").
inline constexpr const char *CaselessCollation = "CASELESS";

// The text a user reads for a failure the database engine reports: the cause in plain words and what to do (another
// copy of the program is busy with the file, the file or its folder cannot be written, the disk is full, the file is
// damaged, the file does not match this version of the program, ...), then the engine's own text on a last line for
// whoever supports the office. `code` is SQLite's extended result code; every code has its sentence but a trigger's
// refusal, whose own text says why. Every DbError the engine causes carries this text.
QString describeEngineFailure(int code, const QString &engineText);

struct TableColumn {
    QString name;
    ColumnType type = ColumnType::Unknown;
    bool primaryKey = false;
};

struct TableInfo {
    QString name; // as the schema spells it
    QVector<TableColumn> columns;
    int indexOf(const QString &column) const; // without regard to case; -1 when absent
};

class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Opens the file with its key and checks that the key reads it. Throws DbError (missing file, wrong key,
    // damaged or locked file). Never creates a file.
    void open(const QString &path, const QString &key);
    // Creates a new, empty encrypted file, readable and writable by its owner only (the builder only).
    void create(const QString &path, const QString &key);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    QString path() const { return m_path; }

    // Runs one statement with bound parameters ("?" in order); returns the number of rows it changed.
    qint64 execute(const QString &sql, const QVariantList &params = {});
    // Runs several statements without parameters (schema and seed files).
    void executeScript(const QString &sql);
    // The first column of the first row, as stored (Null when there is no row).
    QVariant scalar(const QString &sql, const QVariantList &params = {});
    qint64 lastInsertId() const;

    // Transactions nest: the outermost one commits, inner ones are savepoints. The outermost begins as a writer
    // at once (BEGIN IMMEDIATE), so two copies of the program queue for the file instead of deadlocking.
    // The depth changes only when the statement succeeds. A COMMIT that fails (another copy holds the file past the
    // busy timeout, the disk is full) rolls the whole unit back and throws DbError: nothing of it is kept.
    // Once the database itself has dropped the transaction (after an I/O error), every statement until the
    // outermost scope ends throws, so no later write slips out of the unit on its own.
    void begin();
    void commit();
    void rollback();
    int transactionDepth() const { return m_depth; }
    // Whether the database holds a transaction open on this connection (its own view, not our count).
    bool inTransaction() const;

    // How long a statement waits for another connection's lock before it fails with "database is locked".
    static constexpr int DefaultBusyTimeoutMs = 5000;
    void setBusyTimeout(int milliseconds);
    int busyTimeout() const { return m_busyTimeoutMs; }
    // Called each time a statement finds the file locked by another connection, before it waits (the count of
    // earlier waits is passed). For tests that let the other connection go while this one waits.
    void setBusyObserver(std::function<void(int)> observer) { m_busyObserver = std::move(observer); }

    // Columns of a table as declared in the schema (cached). Throws DbError for an unknown table.
    const TableInfo &tableInfo(const QString &table);
    bool hasTable(const QString &table);

    // Whether changes can be saved: tries a write that is taken back at once (the file opened read-only, a file or
    // folder that cannot be written, a full disk). Empty when they can; otherwise the reason in the user's words,
    // kept for writeProblem(). A file another copy is busy with counts as writable.
    QString checkWritable();
    QString writeProblem() const { return m_writeProblem; }

    sqlite3 *handle() const { return m_db; }
    sqlite3_stmt *prepare(const QString &sql, const QVariantList &params); // caller finalizes
    QString lastError() const;
    // The table has triggers (a write may change more than it names).
    bool hasTriggers(const QString &table);

    // The program's one shared connection.
    static Connection &shared();
    static void setShared(Connection *connection);

private:
    friend class Statement;
    sqlite3_stmt *acquire(const QString &sql); // a kept statement for the text, or a newly prepared one
    void release(const QString &sql, sqlite3_stmt *stmt);
    void finalizeKept();
    void openFile(const QString &path, const QString &key, int flags);
    void requireUnitIntact();
    void runControl(const QString &sql); // BEGIN, COMMIT, SAVEPOINT ...: throws DbError
    static int onBusy(void *self, int count);
    sqlite3 *m_db = nullptr;
    QString m_path;
    QString m_writeProblem;
    int m_depth = 0;
    bool m_unitLost = false; // the database rolled the open transaction back on its own
    int m_busyTimeoutMs = DefaultBusyTimeoutMs;
    std::function<void(int)> m_busyObserver;
    QHash<QString, TableInfo> m_tables;
    QHash<QString, bool> m_triggers;
    // Compiled statements kept for reuse, by their text; the oldest go first when there are too many.
    static constexpr int KeptStatements = 64;
    QHash<QString, sqlite3_stmt *> m_kept;
    QStringList m_keptOrder;
};

// One statement, compiled once per connection and reused: the connection keeps it when the Statement ends and
// hands it back, reset, the next time the same text is run. Values are bound in order ("?"). Throws DbError.
class Statement {
public:
    // The values given are bound at once; a statement that takes values and was given none is bound with bind()
    // before it runs.
    Statement(Connection &connection, const QString &sql, const QVariantList &params = {});
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // Binds new values for the next run (the statement starts again from its first row).
    void bind(const QVariantList &params);
    // Steps to the next result row; false when there is none.
    bool next();
    // Runs the statement to its end; returns the number of rows it changed.
    qint64 run();
    int columnCount() const;
    // A column of the current row as stored (see readColumn).
    QVariant value(int column) const;
    // A column of the current row as a whole number (a key, a count).
    qint64 integer(int column) const;
    sqlite3_stmt *handle() const { return m_stmt; }

private:
    Connection &m_conn;
    QString m_sql;
    sqlite3_stmt *m_stmt = nullptr;
    bool m_bound = false;
};

// Scope guard: everything written between construction and commit() is kept together or not at all. commit() throws
// DbError when the unit could not be kept; the unit is then rolled back already. `name` says what the unit is
// ("rent posting", "deposit"): a scope that ends without commit() rolls back, and when that rollback fails (it
// cannot throw from here) one line on standard error names the unit and the reason.
class Transaction {
public:
    Transaction(Connection &c, QString name) : m_c(c), m_name(std::move(name)) { m_c.begin(); }
    ~Transaction();
    void commit() { m_c.commit(); m_done = true; }
    QString name() const { return m_name; }
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

private:
    Connection &m_c;
    QString m_name;
    bool m_done = false;
};

// Shorthand for the shared connection.
inline Connection &db() { return Connection::shared(); }

} // namespace data
