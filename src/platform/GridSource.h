#pragma once
// The rows behind a grid: a SELECT with bound parameters run on a connection, its rows read as they are needed, a
// current row, and add, change and delete of rows of the SELECT's table (GridSource); and those rows as a read-only
// table model (GridModel). Neither is a widget: the data control shows a source's caption, the grid shows its model.
//
// Rows are read as they are needed: for a SELECT from one table (no join, grouping or DISTINCT) the statement runs
// once for the keys of its rows in its order, and the rows' columns are read in blocks of 128 when they are shown or
// asked for. Any other statement is read whole. Nothing is made per row or per cell but the values themselves.
#include "data/Connection.h"
#include "data/Money.h"
#include "data/RowReader.h"
#include "data/RowWriter.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVector>
#include <functional>
#include <vector>

namespace platform {

class GridSource;

// How a grid shows one cell: given the value as the program reads it (Money, QDate, QString, ...; Null invalid).
using CellFormat = std::function<QString(const QVariant &)>;

// What a cell shows without a format of its own: dates in "Short Date", money as a plain number, Yes/No as
// "True"/"False", text as it is, Null as nothing.
QString defaultCellText(const QVariant &value);

// The rows of a grid source as a read-only table model, headed by the column names. A cell's text is made when it
// is read, in the format the grid's layout gives its column (see DataGrid::applyLayout). Amounts are right-aligned.
// SortRole gives the value to order a column by: money as its exact count of ten-thousandths, dates as dates,
// numbers as numbers, text as text, Null as nothing (it sorts last).
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role { SortRole = Qt::UserRole + 1 };

    explicit GridModel(GridSource *source);
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Formats by column position; positions beyond the columns are ignored. They hold until set again.
    void setFormats(const QVector<CellFormat> &formats);
    // The text a cell shows (row and column 0-based).
    QString cellText(int row, int column) const;

private:
    friend class GridSource; // it tells the views of its changes
    GridSource *m_source;
    QVector<CellFormat> m_formats;
};

// The rows of a record source (a SELECT with bound parameters) run on a connection, a current row, and add, change
// and delete of rows of the SELECT's table.
class GridSource : public QObject {
    Q_OBJECT
public:
    explicit GridSource(QObject *parent = nullptr);

    // The connection the statements run on (the shared one unless set).
    void setConnection(data::Connection *connection) { m_conn = connection; }
    data::Connection &connection() const;

    // Sets the statement; it runs at the next refresh().
    void setRecordSource(const QString &sql, const QVariantList &params = {});
    QString recordSource() const { return m_source; }
    QVariantList recordSourceParameters() const { return m_params; }
    // Runs the statement again: the rows are read afresh and the first row becomes current. Emits no row change.
    // Throws data::DbError when the statement fails; the source is then empty.
    void refresh();
    bool isLoaded() const { return m_loaded; }

    // The columns, in the SELECT's order, named as the statement names them.
    QStringList fieldNames() const { return m_columns.names(); }
    int columnCount() const { return m_columns.columnCount(); }
    data::ColumnType columnType(int column) const { return m_columns.type(column); }
    // The position of a field (without regard to case; a repeated name gives the first), or -1 when the SELECT
    // lacks it.
    int fieldIndex(const QString &name) const { return m_columns.indexOf(name); }
    bool hasField(const QString &name) const { return fieldIndex(name) >= 0; }

    int recordCount() const { return int(m_order.size()); }
    // 1-based position of the current row; 0 when there is none.
    int absolutePosition() const { return m_current + 1; }
    bool hasCurrentRow() const { return m_current >= 0; }
    // The current row (0-based); -1 when there is none.
    int currentRow() const { return m_current; }
    // Makes a row current (1-based); emits no row change.
    void setAbsolutePosition(int position);
    // The user moved to a row (or to another cell of the current one): it becomes current; emits one row change.
    void moveTo(int row);
    // Whether a row change has been emitted since the current row became current: false after a refresh or
    // setAbsolutePosition, true after a move, an add or a delete.
    bool currentSignalled() const { return m_signalled; }

    // The current row's value of a field as the program reads it (Money, QDate, bool, ...; Null invalid).
    // Throws data::DbError when there is no current row or the SELECT lacks the field.
    QVariant value(const QString &field) const;
    QString fieldText(const QString &field) const; // Null as ""; dates in "Short Date"; money as a plain number
    // A row's value by position (row 0-based).
    QVariant valueAt(int row, int column) const;
    // The key of the current row (the table's primary key, or its rowid); invalid when none.
    QVariant currentKey() const;

    // The table the rows come from ("" when the statement cannot be written through) and its key column.
    QString table() const { return m_table; }
    QString keyColumn() const { return m_keyColumn; }
    bool canWrite() const { return !m_table.isEmpty(); }

    // Adds a row to the table, shows it last (until the next refresh) and makes it current; emits one row change.
    // Returns the new row's key.
    QVariant addRow(const data::ColumnValues &values);
    // Rewrites the columns of the row with this key and shows the new values at once; emits no row change.
    // Returns how many rows changed.
    qint64 changeRow(const QVariant &key, const data::ColumnValues &values);
    // Deletes the row with this key; it leaves the rows at once. When it was current, the next row (or the one
    // before it, at the end) becomes current. Emits one row change. Returns how many rows were deleted.
    qint64 deleteRow(const QVariant &key);
    // Reads the row with this key again (after a write elsewhere, or a rolled-back unit) and signals its change.
    void reloadRow(const QVariant &key);

    GridModel *model() const { return m_model; }

signals:
    // The current row moved: by the user (moveTo), or by an add or a delete.
    void rowChanged();

private:
    using Row = QVector<QVariant>; // storage form, one per column

    const Row &row(int index) const;
    void fetchAround(int index) const;
    Row readOne(qint64 rowid) const;
    qint64 rowidOfKey(const QVariant &key) const;
    void requireWritable() const;
    void clearRows();

    data::Connection *m_conn = nullptr;
    QString m_source;
    QVariantList m_params;
    bool m_loaded = false;
    QString m_table;      // base table ("" when read whole and read-only)
    QString m_selectList; // the SELECT's column list, to read rows by rowid
    QString m_keyColumn;  // primary key, or "rowid"
    bool m_keyIsRowid = false;
    data::RowReader m_columns;   // the columns' names and types
    std::vector<qint64> m_order; // rowids in the statement's order (or ordinals when read whole)
    mutable QHash<qint64, Row> m_rows;
    int m_current = -1;
    bool m_signalled = false;
    GridModel *m_model;
};

} // namespace platform
