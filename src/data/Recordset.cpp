#include "Recordset.h"

#include "DateText.h"
#include "RowWriter.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace data {

namespace {

const QString RowidAlias = QStringLiteral("__domira_rowid__");

QString quoteIdent(const QString &name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

bool isIdentifier(const QString &s)
{
    static const QRegularExpression ident(QStringLiteral(R"(^[A-Za-z_][A-Za-z0-9_]*$)"));
    return ident.match(s).hasMatch();
}

struct StmtGuard {
    sqlite3_stmt *s;
    ~StmtGuard() { sqlite3_finalize(s); }
};

} // namespace

Recordset::Recordset(Connection &connection) : m_conn(connection) {}

void Recordset::open(const QString &source, const QVariantList &params)
{
    close();
    m_source = source;
    m_params = params;
    const QString s = source.trimmed();
    m_table.clear();
    m_selectList.clear();
    m_hasRowid = false;
    if (isIdentifier(s)) {
        const TableInfo &info = m_conn.tableInfo(s);
        m_table = info.name;
        m_selectList = QStringLiteral("*");
        m_sql = QStringLiteral("SELECT rowid AS %1, * FROM %2 ORDER BY rowid").arg(RowidAlias, quoteIdent(info.name));
        m_hasRowid = true;
    } else {
        static const QRegularExpression single(
            QStringLiteral(R"(^\s*SELECT\s+(?!DISTINCT\b)(.+?)\s+FROM\s+([A-Za-z_][A-Za-z0-9_]*)\s*((?:WHERE|ORDER)\b.*)?;?\s*$)"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
        const auto m = single.match(s);
        const QString rest = m.captured(3);
        static const QRegularExpression grouping(QStringLiteral(R"(\bGROUP\s+BY\b|\bUNION\b|\bJOIN\b)"),
                                                 QRegularExpression::CaseInsensitiveOption);
        if (m.hasMatch() && !grouping.match(rest).hasMatch() && m_conn.hasTable(m.captured(2))) {
            m_table = m_conn.tableInfo(m.captured(2)).name;
            m_selectList = m.captured(1);
            m_sql = QStringLiteral("SELECT rowid AS %1, %2 FROM %3 %4")
                        .arg(RowidAlias, m_selectList, quoteIdent(m_table), rest);
            m_hasRowid = true;
        } else {
            m_sql = s;
        }
    }
    load();
    m_open = true;
}

void Recordset::load()
{
    StmtGuard g{m_conn.prepare(m_sql, m_params)};
    m_fields.clear();
    m_index.clear();
    m_rows.clear();
    const int n = sqlite3_column_count(g.s);
    const int first = m_hasRowid ? 1 : 0;
    for (int i = first; i < n; ++i) {
        Field f;
        f.name = QString::fromUtf8(sqlite3_column_name(g.s, i));
        const char *decl = sqlite3_column_decltype(g.s, i);
        f.type = decl ? columnTypeFromDecl(QString::fromUtf8(decl)) : ColumnType::Unknown;
        const char *origin = sqlite3_column_origin_name(g.s, i);
        const char *table = sqlite3_column_table_name(g.s, i);
        if (origin && table && !m_table.isEmpty() && QString::fromUtf8(table).compare(m_table, Qt::CaseInsensitive) == 0)
            f.baseColumn = QString::fromUtf8(origin);
        const QString key = f.name.toLower();
        if (!m_index.contains(key))
            m_index.insert(key, m_fields.size());
        m_fields.push_back(f);
    }
    int rc;
    while ((rc = sqlite3_step(g.s)) == SQLITE_ROW) {
        Row r;
        r.values.reserve(n - first);
        for (int i = first; i < n; ++i)
            r.values.push_back(readColumn(g.s, i));
        if (m_hasRowid)
            r.rowid = sqlite3_column_int64(g.s, 0);
        m_rows.push_back(std::move(r));
    }
    if (rc != SQLITE_DONE)
        throw DbError(m_conn.lastError());
    m_pos = 0;
    m_editing = m_adding = false;
}

void Recordset::close()
{
    m_open = false;
    m_rows.clear();
    m_fields.clear();
    m_index.clear();
    m_pos = 0;
    m_editing = m_adding = false;
}

void Recordset::requery()
{
    requireOpen();
    load();
}

void Recordset::requireOpen() const
{
    if (!m_open)
        throw DbError(QStringLiteral("The recordset is not open."));
}

void Recordset::requireUpdatable() const
{
    requireOpen();
    if (m_table.isEmpty())
        throw DbError(QStringLiteral("The rows of \"%1\" cannot be changed.").arg(m_source));
}

bool Recordset::eof() const
{
    return !m_open || m_pos >= m_rows.size() || recordCount() == 0;
}

bool Recordset::bof() const
{
    return !m_open || m_pos < 0 || recordCount() == 0;
}

void Recordset::skipDeletedForward()
{
    while (m_pos >= 0 && m_pos < m_rows.size() && m_rows[m_pos].deleted)
        ++m_pos;
}

void Recordset::skipDeletedBackward()
{
    while (m_pos >= 0 && m_pos < m_rows.size() && m_rows[m_pos].deleted)
        --m_pos;
}

void Recordset::commitPending()
{
    if (m_editing || m_adding)
        update();
}

void Recordset::moveFirst()
{
    requireOpen();
    commitPending();
    m_pos = 0;
    skipDeletedForward();
}

void Recordset::moveNext()
{
    requireOpen();
    commitPending();
    if (m_pos >= m_rows.size())
        throw DbError(QStringLiteral("There is no next row."));
    ++m_pos;
    skipDeletedForward();
}

void Recordset::movePrevious()
{
    requireOpen();
    commitPending();
    if (m_pos < 0)
        throw DbError(QStringLiteral("There is no previous row."));
    --m_pos;
    skipDeletedBackward();
}

void Recordset::moveLast()
{
    requireOpen();
    commitPending();
    m_pos = m_rows.size() - 1;
    skipDeletedBackward();
}

qint64 Recordset::recordCount() const
{
    if (!m_open)
        return 0;
    qint64 n = 0;
    for (const Row &r : m_rows)
        if (!r.deleted)
            ++n;
    return n;
}

qint64 Recordset::absolutePosition() const
{
    if (!m_open || m_pos < 0 || m_pos >= m_rows.size() || m_rows[m_pos].deleted)
        return 0;
    qint64 n = 0;
    for (int i = 0; i <= m_pos; ++i)
        if (!m_rows[i].deleted)
            ++n;
    return n;
}

void Recordset::setAbsolutePosition(qint64 position)
{
    requireOpen();
    commitPending();
    if (position < 1 || position > recordCount())
        throw DbError(QStringLiteral("There is no row %1.").arg(position));
    qint64 n = 0;
    for (int i = 0; i < m_rows.size(); ++i) {
        if (!m_rows[i].deleted && ++n == position) {
            m_pos = i;
            return;
        }
    }
}

QStringList Recordset::fieldNames() const
{
    QStringList names;
    for (const Field &f : m_fields)
        names << f.name;
    return names;
}

bool Recordset::hasField(const QString &name) const
{
    return m_index.contains(name.toLower());
}

int Recordset::fieldIndex(const QString &name) const
{
    requireOpen();
    const auto it = m_index.find(name.toLower());
    if (it == m_index.end())
        throw DbError(QStringLiteral("There is no field %1 in \"%2\".").arg(name, m_source));
    return *it;
}

const Recordset::Row &Recordset::currentRow() const
{
    requireOpen();
    if (m_adding || m_editing)
        return m_pending;
    if (m_pos < 0 || m_pos >= m_rows.size())
        throw DbError(QStringLiteral("There is no current row in \"%1\".").arg(m_source));
    if (m_rows[m_pos].deleted)
        throw DbError(QStringLiteral("The current row of \"%1\" has been deleted.").arg(m_source));
    return m_rows[m_pos];
}

QVariant Recordset::value(const QString &field) const
{
    const int i = fieldIndex(field);
    const Row &r = currentRow();
    return fromStorage(r.values[i], m_fields[i].type);
}

bool Recordset::isNull(const QString &field) const
{
    const QVariant v = value(field);
    return !v.isValid() || v.isNull();
}

QString Recordset::text(const QString &field) const
{
    const QVariant v = value(field);
    if (!v.isValid() || v.isNull())
        return QString();
    if (v.metaType().id() == qMetaTypeId<Money>())
        return v.value<Money>().toNumberText();
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("M/d/yyyy"));
    if (v.metaType().id() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return v.toString();
}

Money Recordset::money(const QString &field) const
{
    const QVariant v = value(field);
    if (!v.isValid() || v.isNull())
        return Money();
    if (v.metaType().id() == qMetaTypeId<Money>())
        return v.value<Money>();
    if (v.metaType().id() == QMetaType::LongLong) // an untyped sum of a money column
        return Money::fromUnits(v.toLongLong());
    if (auto m = Money::parse(v.toString()))
        return *m;
    throw DbError(QStringLiteral("The field %1 holds no amount.").arg(field));
}

QDate Recordset::date(const QString &field) const
{
    const QVariant v = value(field);
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate();
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().date();
    if (v.metaType().id() == QMetaType::QString)
        if (auto d = parseDateText(v.toString()))
            return *d;
    return QDate();
}

bool Recordset::yesNo(const QString &field) const
{
    const QVariant v = value(field);
    if (!v.isValid() || v.isNull())
        return false;
    if (v.metaType().id() == QMetaType::QString) {
        const QString s = v.toString().trimmed().toLower();
        return s == QLatin1String("yes") || s == QLatin1String("true") || s == QLatin1String("1")
            || s == QLatin1String("-1");
    }
    return v.toLongLong() != 0 || v.toBool();
}

qint64 Recordset::integer(const QString &field) const
{
    const QVariant v = value(field);
    if (!v.isValid() || v.isNull())
        return 0;
    return v.toLongLong();
}

void Recordset::setValue(const QString &field, const QVariant &value)
{
    requireUpdatable();
    const int i = fieldIndex(field);
    const Field &f = m_fields[i];
    if (f.baseColumn.isEmpty())
        throw DbError(QStringLiteral("The field %1 cannot be changed.").arg(field));
    const QVariant stored = toStorage(value, f.type, f.baseColumn);
    if (!m_adding && !m_editing) {
        m_pending = currentRow();
        m_assigned = QVector<bool>(m_fields.size(), false);
        m_editing = true;
    }
    m_pending.values[i] = stored;
    m_assigned[i] = true;
}

void Recordset::addNew()
{
    requireUpdatable();
    commitPending();
    m_pending = Row();
    m_pending.values = QVector<QVariant>(m_fields.size());
    m_assigned = QVector<bool>(m_fields.size(), false);
    m_adding = true;
}

void Recordset::cancelUpdate()
{
    m_adding = m_editing = false;
    m_pending = Row();
}

void Recordset::reloadRow(Row &row)
{
    StmtGuard g{m_conn.prepare(QStringLiteral("SELECT rowid AS %1, %2 FROM %3 WHERE rowid = ?")
                                   .arg(RowidAlias, m_selectList, quoteIdent(m_table)),
                               {row.rowid})};
    if (sqlite3_step(g.s) == SQLITE_ROW) {
        for (int i = 0; i < m_fields.size() && i + 1 < sqlite3_column_count(g.s); ++i)
            row.values[i] = readColumn(g.s, i + 1);
    }
}

void Recordset::update()
{
    requireUpdatable();
    if (!m_adding && !m_editing)
        return; // nothing assigned since the last update
    // Assigned values are already converted for their columns (setValue).
    ColumnValues assigned;
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_assigned[i])
            assigned.append({m_fields[i].baseColumn, m_pending.values[i]});
    RowWriter writer(m_conn, m_table);
    Row row = m_pending;
    if (m_adding) {
        row.rowid = writer.insert(assigned, RowWriter::Values::Stored);
        reloadRow(row);
        m_rows.push_back(row);
        m_pos = m_rows.size() - 1;
    } else {
        writer.update(QStringLiteral("rowid"), row.rowid, assigned, RowWriter::Values::Stored);
        reloadRow(row);
        m_rows[m_pos] = row;
    }
    m_adding = m_editing = false;
    m_pending = Row();
}

void Recordset::deleteCurrent()
{
    requireUpdatable();
    if (m_adding || m_editing)
        cancelUpdate();
    const Row &r = currentRow();
    RowWriter(m_conn, m_table).remove(QStringLiteral("rowid"), r.rowid);
    m_rows[m_pos].deleted = true;
}

} // namespace data
