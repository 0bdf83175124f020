#include "Connection.h"

#include <QFileInfo>
#include <sqlite3.h>

namespace data {

namespace {
Connection *g_shared = nullptr;

struct StmtGuard {
    sqlite3_stmt *s;
    ~StmtGuard() { sqlite3_finalize(s); }
};
} // namespace

int TableInfo::indexOf(const QString &column) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(column, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

Connection::Connection() = default;

Connection::~Connection()
{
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
    g_shared = connection;
}

QString Connection::lastError() const
{
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("The database is not open.");
}

void Connection::openFile(const QString &path, const QString &key, int flags)
{
    close();
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString why = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("cannot open the file");
        sqlite3_close(db);
        throw DbError(why);
    }
    sqlite3_busy_timeout(db, 2000);
    const QByteArray k = key.toUtf8();
    if (!k.isEmpty() && sqlite3_key(db, k.constData(), k.size()) != SQLITE_OK) {
        const QString why = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        throw DbError(why);
    }
    // The key is only checked when the file is first read.
    char *err = nullptr;
    if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, &err) != SQLITE_OK) {
        QString why = err ? QString::fromUtf8(err) : QStringLiteral("cannot read the file");
        sqlite3_free(err);
        sqlite3_close(db);
        if (why.contains(QLatin1String("not a database")))
            why = QStringLiteral("the file is not a database or the key is wrong");
        throw DbError(why);
    }
    m_db = db;
    m_path = path;
    m_depth = 0;
    m_tables.clear();
}

void Connection::open(const QString &path, const QString &key)
{
    if (!QFileInfo(path).isFile())
        throw DbError(QStringLiteral("the file does not exist"));
    openFile(path, key, SQLITE_OPEN_READWRITE);
}

void Connection::create(const QString &path, const QString &key)
{
    if (QFileInfo::exists(path))
        throw DbError(QStringLiteral("the file already exists"));
    openFile(path, key, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

void Connection::close()
{
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    m_depth = 0;
    m_tables.clear();
}

sqlite3_stmt *Connection::prepare(const QString &sql, const QVariantList &params)
{
    if (!m_db)
        throw DbError(QStringLiteral("The database is not open."));
    sqlite3_stmt *stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, text.constData(), text.size(), &stmt, nullptr) != SQLITE_OK)
        throw DbError(lastError());
    if (!stmt)
        throw DbError(QStringLiteral("The statement is empty."));
    if (sqlite3_bind_parameter_count(stmt) != params.size()) {
        sqlite3_finalize(stmt);
        throw DbError(QStringLiteral("The statement takes %1 values, %2 were given.")
                          .arg(sqlite3_bind_parameter_count(stmt))
                          .arg(params.size()));
    }
    for (int i = 0; i < params.size(); ++i)
        bindValue(stmt, i + 1, params[i]);
    return stmt;
}

qint64 Connection::execute(const QString &sql, const QVariantList &params)
{
    StmtGuard g{prepare(sql, params)};
    int rc;
    while ((rc = sqlite3_step(g.s)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        throw DbError(lastError());
    return sqlite3_changes(m_db);
}

void Connection::executeScript(const QString &sql)
{
    if (!m_db)
        throw DbError(QStringLiteral("The database is not open."));
    char *err = nullptr;
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        const QString why = err ? QString::fromUtf8(err) : lastError();
        sqlite3_free(err);
        throw DbError(why);
    }
    m_tables.clear();
}

QVariant Connection::scalar(const QString &sql, const QVariantList &params)
{
    StmtGuard g{prepare(sql, params)};
    const int rc = sqlite3_step(g.s);
    if (rc == SQLITE_ROW)
        return readColumn(g.s, 0);
    if (rc != SQLITE_DONE)
        throw DbError(lastError());
    return QVariant();
}

qint64 Connection::lastInsertId() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

void Connection::begin()
{
    execute(m_depth == 0 ? QStringLiteral("BEGIN") : QStringLiteral("SAVEPOINT s%1").arg(m_depth));
    ++m_depth;
}

void Connection::commit()
{
    if (m_depth == 0)
        throw DbError(QStringLiteral("No transaction is open."));
    --m_depth;
    execute(m_depth == 0 ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE s%1").arg(m_depth));
}

void Connection::rollback()
{
    if (m_depth == 0)
        return;
    --m_depth;
    if (m_depth == 0) {
        execute(QStringLiteral("ROLLBACK"));
    } else {
        execute(QStringLiteral("ROLLBACK TO s%1").arg(m_depth));
        execute(QStringLiteral("RELEASE s%1").arg(m_depth));
    }
}

bool Connection::hasTable(const QString &table)
{
    return scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"),
                  {table})
               .toLongLong()
        > 0;
}

const TableInfo &Connection::tableInfo(const QString &table)
{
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
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    StmtGuard g{prepare(QStringLiteral("PRAGMA table_info(\"%1\")").arg(quoted), {})};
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
