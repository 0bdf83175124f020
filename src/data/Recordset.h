#pragma once
// A static snapshot of a table or of a SELECT, walked row by row, read and edited by field name.
#include "Connection.h"
#include "Money.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>
#include <array>
#include <optional>
#include <string>
#include <utility>

struct sqlite3_stmt;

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
    // One stored value of the snapshot, 16 bytes: a whole number, a number with decimals, or the place of a text
    // (or blob) in the recordset's one text buffer. Values are turned into QVariants only when read.
    struct Cell {
        qint64 v = 0;   // the whole number, the double's bits, or the text's offset
        qint32 len = 0; // bytes of text or blob
        quint8 kind = 5; // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL
    };
    struct Field {
        QString name;        // as the result names it
        QString baseColumn;  // column of the base table; empty when computed
        ColumnType type = ColumnType::Unknown;
    };

    int fieldIndex(const QString &name) const;
    QVariant stored(int field) const;
    const Cell *currentCell(int field) const; // the current (or new) row's value in storage form
    void requireCurrent() const;
    void requireOpen() const;
    void requireUpdatable() const;
    void load();
    Cell cellOf(sqlite3_stmt *stmt, int column);
    bool cellFor(const QVariant &storage, Cell &cell); // false when the value has no plain stored form
    QVariant valueOf(const Cell &cell) const;
    void readRowInto(sqlite3_stmt *stmt, qint64 row);
    void reloadRow(qint64 row);
    bool writtenAsStored(int field, const QVariant &value) const;
    void dropDeletedCurrent();
    void commitPending();
    qint64 rowCount() const { return m_rowids.size(); }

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
    QHash<QString, int> m_exact; // name as the result spells it → field (found without lower-casing)
    // The names looked up last, held (so their text cannot change or be freed): a walk that reads the same few
    // fields of every row finds them by the text's address instead of hashing it each time.
    mutable std::array<std::pair<QString, int>, 8> m_recent;
    mutable int m_recentNext = 0;
    // The rows: m_fields.size() cells per row, one after another, and each row's rowid.
    QVector<Cell> m_cells;
    QVector<qint64> m_rowids;
    std::string m_text; // the texts and blobs of the cells
    qint64 m_pos = 0; // row index; rowCount() = end, -1 = before the first
    qint64 m_deleted = -1; // the row deleted while current, until the position leaves it (then it is dropped)
    bool m_editing = false;
    bool m_adding = false;
    QVector<QVariant> m_pending; // storage form
    QVector<bool> m_assigned;
};

} // namespace data
