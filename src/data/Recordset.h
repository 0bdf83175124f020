#pragma once
// A static snapshot of a table or of a SELECT, walked row by row, read and edited by field name.
#include "Connection.h"
#include "Money.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>
#include <optional>

namespace data {

class Recordset {
public:
    explicit Recordset(Connection &connection = Connection::shared());

    // Opens on a table name (all its rows in table order) or on a SELECT with "?" parameters. Closes first
    // when open. A table, or a SELECT from one table with no join, grouping or DISTINCT, can be edited.
    void open(const QString &source, const QVariantList &params = {});
    void close();
    bool isOpen() const { return m_open; }
    // Runs the same source again; the position goes back to the first row.
    void requery();

    bool eof() const;
    bool bof() const;
    void moveFirst();
    void moveNext();
    void movePrevious();
    void moveLast();
    qint64 recordCount() const;
    // 1-based position of the current row among the rows not deleted; 0 when there is none.
    qint64 absolutePosition() const;
    void setAbsolutePosition(qint64 position);

    QStringList fieldNames() const;
    bool hasField(const QString &name) const;

    // The current row's value as the program sees it (see fromStorage). Throws DbError for a field that does not
    // exist and when there is no current row.
    QVariant value(const QString &field) const;
    bool isNull(const QString &field) const;
    // Convenience readers: Null reads as "", 0, an invalid date or false.
    QString text(const QString &field) const;
    Money money(const QString &field) const;
    QDate date(const QString &field) const;
    bool yesNo(const QString &field) const;
    qint64 integer(const QString &field) const;

    // Assigns a field of the current (or new) row; the value is converted by the column's declared type at once,
    // so a value the column cannot hold throws here. The row is written by update().
    void setValue(const QString &field, const QVariant &value);
    void addNew();
    void update();
    void cancelUpdate();
    bool isEditing() const { return m_editing || m_adding; }
    // Deletes the current row from the table; it stays current until the next move, then is skipped.
    void deleteCurrent();

    QString source() const { return m_source; }

private:
    struct Row {
        QVector<QVariant> values; // storage form
        qint64 rowid = 0;
        bool deleted = false;
    };
    struct Field {
        QString name;        // as the result names it
        QString baseColumn;  // column of the base table; empty when computed
        ColumnType type = ColumnType::Unknown;
    };

    int fieldIndex(const QString &name) const;
    const Row &currentRow() const;
    void requireOpen() const;
    void requireUpdatable() const;
    void load();
    void reloadRow(Row &row);
    void skipDeletedForward();
    void skipDeletedBackward();
    void commitPending();

    Connection &m_conn;
    QString m_source;
    QVariantList m_params;
    bool m_open = false;
    QString m_table;      // base table when the rows can be edited
    QString m_selectList; // what the SELECT names, to re-read one row
    QString m_sql;        // the statement actually run
    bool m_hasRowid = false;
    QVector<Field> m_fields;
    QHash<QString, int> m_index; // lower-case name → field
    QVector<Row> m_rows;
    int m_pos = 0; // index into m_rows; m_rows.size() = end, -1 = before the first
    bool m_editing = false;
    bool m_adding = false;
    Row m_pending;
    QVector<bool> m_assigned;
};

} // namespace data
