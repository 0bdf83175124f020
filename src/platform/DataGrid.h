#pragma once
// The grid layer: a data control, the small bar showing the caption of a grid source (the SELECT run on the shared
// connection, its rows, its current row and its writes, see GridSource.h), and a read-only grid view of the source's
// rows. Grid screens declare both in their control table (ControlKind::DataControl and ControlKind::DataGrid, the
// grid naming its data control in `dataSource`).
#include "GridSource.h"

#include <QLabel>
#include <QTableView>

namespace platform {

// "$###,###,##0.00": "$1,234.50", 0 as "$0.00", negatives with a leading minus ("-$12.50").
CellFormat moneyCellFormat();
// "Short Date" (M/d/yyyy) for dates and for text that reads as a date; other text as it is.
CellFormat shortDateCellFormat();

// One column of a grid layout: its width in twips (0 hides it) and its format (none: defaultCellText).
struct GridColumn {
    int width = 0;
    CellFormat format;
};
using GridLayout = QVector<GridColumn>;

// The data control: the visible caption of a grid source. It owns the source and hands its calls on to it, so a
// screen reads, moves and writes rows through its data control. A caption that shows the position ("N of M") is
// written again after every refresh.
class DataControl : public QLabel {
    Q_OBJECT
public:
    explicit DataControl(QWidget *parent = nullptr);

    GridSource &source() const { return *m_source; }

    QString caption() const { return QLabel::text(); }
    void setCaption(const QString &caption) { setText(caption); }
    // Whether the caption shows the current row's position ("N of M", see recordPositionCaption): then every
    // refresh writes it again ("1 of M", "0 of 0"). Off until recordPositionCaption first writes it, or a screen
    // turns it on.
    bool captionShowsPosition() const { return m_captionShowsPosition; }
    void setCaptionShowsPosition(bool on) { m_captionShowsPosition = on; }

    // The source's calls (see GridSource).
    void setConnection(data::Connection *connection) { m_source->setConnection(connection); }
    data::Connection &connection() const { return m_source->connection(); }
    void setRecordSource(const QString &sql, const QVariantList &params = {})
    {
        m_source->setRecordSource(sql, params);
    }
    QString recordSource() const { return m_source->recordSource(); }
    QVariantList recordSourceParameters() const { return m_source->recordSourceParameters(); }
    void refresh() { m_source->refresh(); }
    bool isLoaded() const { return m_source->isLoaded(); }
    QStringList fieldNames() const { return m_source->fieldNames(); }
    int columnCount() const { return m_source->columnCount(); }
    int fieldIndex(const QString &name) const { return m_source->fieldIndex(name); }
    bool hasField(const QString &name) const { return m_source->hasField(name); }
    int recordCount() const { return m_source->recordCount(); }
    int absolutePosition() const { return m_source->absolutePosition(); }
    bool hasCurrentRow() const { return m_source->hasCurrentRow(); }
    void setAbsolutePosition(int position) { m_source->setAbsolutePosition(position); }
    QVariant value(const QString &field) const { return m_source->value(field); }
    QString fieldText(const QString &field) const { return m_source->fieldText(field); }
    QVariant valueAt(int row, int column) const { return m_source->valueAt(row, column); }
    QVariant currentKey() const { return m_source->currentKey(); }
    QString table() const { return m_source->table(); }
    QString keyColumn() const { return m_source->keyColumn(); }
    bool canWrite() const { return m_source->canWrite(); }
    QVariant addRow(const data::ColumnValues &values) { return m_source->addRow(values); }
    qint64 changeRow(const QVariant &key, const data::ColumnValues &values) { return m_source->changeRow(key, values); }
    qint64 deleteRow(const QVariant &key) { return m_source->deleteRow(key); }
    void reloadRow(const QVariant &key) { m_source->reloadRow(key); }
    GridModel *model() const { return m_source->model(); }

signals:
    // The source's current row moved: by the user in the grid (row or column), or by an add or a delete.
    void rowChanged();

private:
    GridSource *m_source;
    bool m_captionShowsPosition = false;
};

// A read-only grid bound to a data control's source: columns headed by their names, one row per row, whole rows
// selected. The layout's widths are applied again after every refresh (a reset forgets them) and its formats are
// used as each cell is read. After a refresh the source's current row (the first) shows selected without a current
// cell, so clicking it is still a move that loads it. A move of the user's (another row, another column, or the
// current row when it has not been loaded) moves the source; after an add or a delete the grid shows the source's
// new current row.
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
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void afterRefresh();
    void applyWidths();
    void followSource();
    DataControl *m_control = nullptr;
    GridLayout m_layout;
    int m_column = 0; // the column of the last current cell, kept when the grid follows the source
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
