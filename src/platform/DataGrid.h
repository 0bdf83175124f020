#pragma once
// The grid layer: a data control that runs a SELECT on the shared connection and holds its rows, and a read-only
// grid view bound to it. Grid screens declare both in their control table (ControlKind::DataControl and
// ControlKind::DataGrid, the grid naming its data control in `dataSource`).
//
// Rows are read as the view needs them: for a SELECT from one table (no join, grouping or DISTINCT) the statement
// runs once for the keys of its rows in its order, and the rows' columns are read in blocks when they are shown or
// asked for. Any other statement is read whole. Nothing is made per row or per cell but the values themselves.
#include "data/Connection.h"
#include "data/Money.h"
#include "data/RowWriter.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QLabel>
#include <QStringList>
#include <QTableView>
#include <QVector>
#include <functional>
#include <vector>

namespace platform {

class DataControl;

// How a grid shows one cell: given the value as the program reads it (Money, QDate, QString, ...; Null invalid).
using CellFormat = std::function<QString(const QVariant &)>;

// "$###,###,##0.00": "$1,234.50", 0 as "$0.00", negatives with a leading minus ("-$12.50").
CellFormat moneyCellFormat();
// "Short Date" (M/d/yyyy) for dates and for text that reads as a date; other text as it is.
CellFormat shortDateCellFormat();
// What a cell shows without a format of its own: dates in "Short Date", money as a plain number, Yes/No as
// "True"/"False", text as it is, Null as nothing.
QString defaultCellText(const QVariant &value);

// One column of a grid layout: its width in twips (0 hides it) and its format (none: defaultCellText).
struct GridColumn {
    int width = 0;
    CellFormat format;
};
using GridLayout = QVector<GridColumn>;

// The rows of a data control as a read-only table model (headed by the column names).
class DataControlModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DataControlModel(DataControl *control);
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Formats by column position; positions beyond the columns are ignored.
    void setFormats(const QVector<CellFormat> &formats);
    // The text a cell shows (row and column 0-based).
    QString cellText(int row, int column) const;

private:
    friend class DataControl;
    DataControl *m_control;
    QVector<CellFormat> m_formats;
};

// The data control: a record source (a SELECT with bound parameters) run on a connection, its rows, a current row,
// and add, change and delete of rows of the SELECT's table. Shown as a small bar with its caption.
class DataControl : public QLabel {
    Q_OBJECT
public:
    explicit DataControl(QWidget *parent = nullptr);

    // The connection the statements run on (the shared one unless set).
    void setConnection(data::Connection *connection) { m_conn = connection; }
    data::Connection &connection() const;

    // Sets the statement; it runs at the next refresh().
    void setRecordSource(const QString &sql, const QVariantList &params = {});
    QString recordSource() const { return m_source; }
    QVariantList recordSourceParameters() const { return m_params; }
    // Runs the statement again: the rows are read afresh and the first row becomes current. Emits no row change.
    // Throws data::DbError when the statement fails; the control is then empty.
    void refresh();
    bool isLoaded() const { return m_loaded; }

    QString caption() const { return QLabel::text(); }
    void setCaption(const QString &caption) { setText(caption); }
    // Whether the caption shows the current row's position ("N of M", see recordPositionCaption): then every
    // refresh writes it again. Off until recordPositionCaption first writes it, or a screen turns it on.
    bool captionShowsPosition() const { return m_captionShowsPosition; }
    void setCaptionShowsPosition(bool on) { m_captionShowsPosition = on; }

    // The columns, in the SELECT's order, named as the statement names them.
    QStringList fieldNames() const { return m_names; }
    int columnCount() const { return int(m_names.size()); }
    // The position of a field (without regard to case; a repeated name gives the first), or -1 when the SELECT
    // lacks it.
    int fieldIndex(const QString &name) const;
    bool hasField(const QString &name) const { return fieldIndex(name) >= 0; }

    int recordCount() const { return int(m_order.size()); }
    // 1-based position of the current row; 0 when there is none.
    int absolutePosition() const { return m_current + 1; }
    bool hasCurrentRow() const { return m_current >= 0; }
    // Makes a row current (1-based); emits no row change (the grid's moves do, see DataGrid).
    void setAbsolutePosition(int position);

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
    // Deletes the row with this key; it leaves the grid at once. When it was current, the next row (or the one
    // before it, at the end) becomes current. Emits one row change. Returns how many rows were deleted.
    qint64 deleteRow(const QVariant &key);
    // Reads the row with this key again (after a write elsewhere, or a rolled-back unit).
    void reloadRow(const QVariant &key);

    DataControlModel *model() const { return m_model; }

signals:
    // The current row moved: by the user in the grid (row or column), or by an add or a delete.
    void rowChanged();

private:
    friend class DataControlModel;
    friend class DataGrid;
    using Row = QVector<QVariant>; // storage form, one per column

    const Row &row(int index) const;
    void fetchAround(int index) const;
    Row readOne(qint64 rowid) const;
    qint64 rowidOfKey(const QVariant &key) const;
    void requireWritable() const;
    void clearRows();
    void moveByUser(int row);

    data::Connection *m_conn = nullptr;
    QString m_source;
    QVariantList m_params;
    bool m_loaded = false;
    QString m_table;      // base table ("" when read whole and read-only)
    QString m_selectList; // the SELECT's column list, to read rows by rowid
    QString m_keyColumn;  // primary key, or "rowid"
    bool m_keyIsRowid = false;
    QStringList m_names;
    QVector<data::ColumnType> m_types;
    QHash<QString, int> m_index; // lower-case name → first position
    std::vector<qint64> m_order; // rowids in the statement's order (or ordinals when read whole)
    mutable QHash<qint64, Row> m_rows;
    int m_current = -1;
    bool m_writing = false; // the grid's own current index follows, it is no user move
    bool m_captionShowsPosition = false;
    DataControlModel *m_model;
};

// A read-only grid bound to a data control: columns headed by their names, one row per row of the control, whole
// rows selected. After every refresh the layout set once is applied again, the control's current row (the first)
// shows selected without being a move (clicking it still loads it), and a caption that shows the position is
// written again (see recordPositionCaption), so the caption never names a row the grid no longer shows.
class DataGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataGrid(QWidget *parent = nullptr);
    // The face of every grid's cells and headers: Liberation Sans of a fixed pixel size, whatever the display's
    // resolution, since the column widths are pixels (twips). At this size the usual contents of the narrow columns
    // the screens were designed with show whole: a date such as 12/15/2024 in 900 twips, an amount up to
    // $99,999.99 in 900 twips, headers such as "ProRatedAmount" in 1300 twips.
    static QFont gridFont();
    void setDataControl(DataControl *control);
    DataControl *dataControl() const { return m_control; }

    // Widths (twips, 0 hides) and formats by position; positions the grid lacks are skipped, columns beyond the
    // layout keep their default width and show their values without a format.
    void applyLayout(const GridLayout &layout);
    GridLayout layout() const { return m_layout; }
    // The width in twips a column shows at (0 when hidden).
    int columnWidthTwips(int column) const;

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    void afterRefresh();
    void reapplyLayout();
    void followControl();
    DataControl *m_control = nullptr;
    GridLayout m_layout;
    bool m_following = false;
};

// SkipGridRowChange: set by a screen just before it writes through its data control; the next row change then only
// clears it (returns true from absorb()) instead of loading the row.
class SkipGridRowChange {
public:
    void set() { m_set = true; }
    bool isSet() const { return m_set; }
    // Clears the flag; true when it was set, so the row change stops there.
    bool absorb()
    {
        const bool was = m_set;
        m_set = false;
        return was;
    }

private:
    bool m_set = false;
};

// RecordPositionCaption: the data control's caption becomes the current row's position, " of " and the row count
// ("0 of 0" when empty). From then on the caption follows every refresh of the control ("1 of M").
void recordPositionCaption(DataControl *control);

} // namespace platform
