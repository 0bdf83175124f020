/*
 * Describes the columns of a prepared statement from column first onward: the name, the type from
 * the declared type, the source table and the origin column. stored reads a value at that offset.
 * columnsOnly returns a copy without the statement, so stored then throws.
 */
#include "RowReader.h"

#include <sqlite3.h>

namespace data {

namespace {

QString utf8(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

} // namespace

RowReader::RowReader(const Statement &statement, int first) : m_statement(&statement), m_first(first)
{
    sqlite3_stmt *s = statement.handle();
    const int n = sqlite3_column_count(s);
    for (int i = first; i < n; ++i) {
        const QString name = utf8(sqlite3_column_name(s, i));
        const char *decl = sqlite3_column_decltype(s, i);
        // A repeated name keeps its first index: "Id" then "ID" both map "id" to 0.
        m_index.insert(name.toLower(), m_index.value(name.toLower(), int(m_names.size())));
        m_names << name;
        m_types << (decl ? columnTypeFromDecl(QString::fromUtf8(decl)) : ColumnType::Unknown);
        m_tables << utf8(sqlite3_column_table_name(s, i));
        m_origins << utf8(sqlite3_column_origin_name(s, i));
    }
}

QVariant RowReader::stored(int column) const
{
    if (!m_statement)
        throw DbError(QStringLiteral("The rows of this statement are no longer read."));
    return m_statement->value(m_first + column);
}

RowReader RowReader::columnsOnly() const
{
    RowReader columns = *this;
    columns.m_statement = nullptr;
    return columns;
}

QVector<QVariant> RowReader::storedRow() const
{
    QVector<QVariant> row;
    row.reserve(columnCount());
    for (int i = 0; i < columnCount(); ++i)
        row.push_back(stored(i));
    return row;
}

} // namespace data
