#pragma once
// The one reader of result rows: a statement's columns, named as the statement names them (found without regard to
// case, a repeated name giving the first) and typed by their declarations, and its rows' values as stored or as the
// program sees them (see fromStorage). The recordset, the grids and the reports read their rows through it.
#include "Connection.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace data {

class RowReader {
public:
    RowReader() = default;
    // The columns of the statement's result from `first` on (a leading rowid, read apart, is left out); column
    // numbers below count from there.
    explicit RowReader(const Statement &statement, int first = 0);

    int columnCount() const { return int(m_names.size()); }
    const QStringList &names() const { return m_names; }
    ColumnType type(int column) const { return m_types.at(column); }
    // The table and the column of it a result column reads, as the schema spells them; "" when it is computed.
    QString sourceTable(int column) const { return m_tables.at(column); }
    QString sourceColumn(int column) const { return m_origins.at(column); }
    // The position of a column; -1 when the result lacks it.
    int indexOf(const QString &name) const { return m_index.value(name.toLower(), -1); }

    // The statement's current row: a column as stored (see readColumn) or as the program sees it, or every column
    // as stored.
    QVariant stored(int column) const;
    QVariant value(int column) const { return typed(column, stored(column)); }
    QVector<QVariant> storedRow() const;
    // A stored value of a column as the program sees it, for rows kept as stored and read later.
    QVariant typed(int column, const QVariant &stored) const { return fromStorage(stored, m_types.at(column)); }
    // The columns alone, kept after the statement is done with (reading a row from it throws DbError).
    RowReader columnsOnly() const;

private:
    const Statement *m_statement = nullptr;
    int m_first = 0;
    QStringList m_names;
    QVector<ColumnType> m_types;
    QStringList m_tables;
    QStringList m_origins;
    QHash<QString, int> m_index; // lower-case name → first position
};

} // namespace data
