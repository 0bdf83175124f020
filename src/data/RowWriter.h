#pragma once
// The one writer of rows: insert, update and delete in one table by column name. Column names are checked against
// the table's declared columns (without regard to case) and quoted; values are converted by each column's declared
// type (see toStorage) and bound. A name the table does not declare, or named twice, is refused with DbError before
// anything is written.
#include "Connection.h"

#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

namespace data {

// Column names with the values to store, in the order they are written.
using ColumnValues = QVector<QPair<QString, QVariant>>;

class RowWriter {
public:
    // How the values arrive: as the program holds them (converted here), or already converted for storage
    // (a recordset converts when a field is assigned).
    enum class Values { Program, Stored };

    // Throws DbError when the table does not exist.
    RowWriter(Connection &connection, const QString &table);

    // Adds one row (default values when no column is named); returns its rowid (the AutoNumber key).
    qint64 insert(const ColumnValues &values, Values form = Values::Program);
    // Rewrites the named columns of the rows whose `keyColumn` equals `key`; returns how many rows changed.
    // `keyColumn` is a declared column or "rowid". Nothing named: nothing written, 0 returned.
    qint64 update(const QString &keyColumn, const QVariant &key, const ColumnValues &values,
                  Values form = Values::Program);
    // Rewrites the named columns of every row, in one statement (every row takes the values, or none does);
    // returns how many rows changed.
    qint64 updateAll(const ColumnValues &values, Values form = Values::Program);
    // Deletes the rows whose `keyColumn` equals `key`; returns how many.
    qint64 remove(const QString &keyColumn, const QVariant &key);
    // Deletes every row; returns how many.
    qint64 removeAll();
    // Adds the rows a SELECT with bound parameters gives, its columns in order into the named ones, in one
    // statement inside the database (a bulk copy: the values are stored as the SELECT gives them, so the columns
    // read should have the same declared types). Returns how many rows were added.
    qint64 insertSelected(const QStringList &columns, const QString &select, const QVariantList &params = {});

    QString table() const { return m_table.name; }

private:
    struct Prepared {
        QStringList columns; // quoted
        QVariantList values;
    };
    Prepared prepare(const ColumnValues &values, Values form) const;
    // UPDATE of the prepared columns, `where` (with its values) appended.
    qint64 rewrite(Prepared p, const QString &where, const QVariantList &whereValues);
    QString keyColumn(const QString &name) const; // quoted; throws for an undeclared column

    Connection &m_conn;
    TableInfo m_table;
    // The last insert's column names as given, their columns and its statement: a writer adding many rows of the
    // same columns checks the names and builds the statement once.
    QStringList m_insertNames;
    QVector<int> m_insertColumns;
    QString m_insertSql;
};

// Quotes an identifier for SQL ("Order" → "\"Order\"").
QString quoteIdentifier(const QString &name);

} // namespace data
