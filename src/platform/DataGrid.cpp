#include "DataGrid.h"

#include "FormBuilder.h"
#include "Formats.h"

#include <QHeaderView>

namespace platform {

using data::Money;

namespace {

QString moneyText(const Money &m)
{
    const QString text = currency(m.isNegative() ? -m : m);
    return m.isNegative() ? QStringLiteral("-") + text : text;
}

} // namespace

CellFormat moneyCellFormat()
{
    return [](const QVariant &v) -> QString {
        if (!v.isValid() || v.isNull())
            return QString();
        if (v.metaType().id() == qMetaTypeId<Money>())
            return moneyText(v.value<Money>());
        if (auto m = Money::parse(v.toString()))
            return moneyText(*m);
        return v.toString();
    };
}

CellFormat shortDateCellFormat()
{
    return [](const QVariant &v) -> QString {
        switch (v.metaType().id()) {
        case QMetaType::QDate:
            return shortDate(v.toDate());
        case QMetaType::QDateTime:
            return shortDate(v.toDateTime().date());
        case QMetaType::QString:
            if (auto d = parseDate(v.toString()))
                return shortDate(*d);
            return v.toString();
        default:
            return defaultCellText(v);
        }
    };
}

// ---------------------------------------------------------------------------------------------------------------

DataControl::DataControl(QWidget *parent) : QLabel(parent), m_source(new GridSource(this))
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setIndent(4);
    connect(m_source, &GridSource::rowChanged, this, &DataControl::rowChanged);
    connect(m_source->model(), &QAbstractItemModel::modelReset, this, [this] {
        if (m_captionShowsPosition)
            recordPositionCaption(this);
    });
}

// ---------------------------------------------------------------------------------------------------------------

DataGrid::DataGrid(QWidget *parent) : QTableView(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setFont(gridFont());
    horizontalHeader()->setFont(gridFont());
    setAlternatingRowColors(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setFixedWidth(16);
    horizontalHeader()->setHighlightSections(false);
}

QFont DataGrid::gridFont()
{
    QFont face(QStringLiteral("Liberation Sans"));
    face.setStyleHint(QFont::SansSerif);
    face.setPixelSize(10);
    return face;
}

void DataGrid::setDataControl(DataControl *control)
{
    m_control = control;
    GridModel *model = control->model();
    // A current cell on a row about to leave is cleared first, so that the view does not move it to a neighbour
    // while the rows change (connected before the view's own handling of the removal).
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex &, int first, int last) {
        const int row = currentIndex().row();
        if (row >= first && row <= last)
            selectionModel()->clearCurrentIndex();
    });
    setModel(model);
    connect(model, &QAbstractItemModel::modelReset, this, &DataGrid::afterRefresh);
    connect(control, &DataControl::rowChanged, this, &DataGrid::followSource);
    applyLayout(m_layout);
}

void DataGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    if (!m_control || !current.isValid())
        return;
    m_column = current.column();
    // Showing the row the source has already signalled (the grid following an add or a delete) is no move; a move
    // to another row, to another cell of the same row, or onto the current row before it was loaded, is.
    GridSource &source = m_control->source();
    const bool otherCell = previous.isValid() && previous.row() == current.row();
    if (current.row() != source.currentRow() || !source.currentSignalled() || otherCell)
        source.moveTo(current.row());
}

void DataGrid::focusInEvent(QFocusEvent *event)
{
    // Coming into the grid (a screen opening, Tab) is no move: the view would make its first cell current, which
    // would load that row into the screen's fields. Without a current cell the grid only takes the focus.
    if (currentIndex().isValid()) {
        QTableView::focusInEvent(event);
        return;
    }
    QAbstractScrollArea::focusInEvent(event);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    viewport()->update();
}

void DataGrid::afterRefresh()
{
    applyWidths();
    // The view's own reset left nothing selected and no current cell. The source's current row is selected, but
    // the current cell stays unset, so that a click anywhere on that row is still a move that loads it.
    if (m_control && m_control->hasCurrentRow())
        selectionModel()->select(model()->index(m_control->source().currentRow(), 0),
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void DataGrid::followSource()
{
    const GridSource &source = m_control->source();
    if (source.currentRow() < 0) {
        selectionModel()->clearCurrentIndex();
        clearSelection();
        return;
    }
    if (!source.currentSignalled() || currentIndex().row() == source.currentRow())
        return;
    const QModelIndex at = model()->index(source.currentRow(), std::min(m_column, model()->columnCount() - 1));
    selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(at);
}

void DataGrid::applyLayout(const GridLayout &layout)
{
    m_layout = layout;
    if (!m_control)
        return;
    QVector<CellFormat> formats;
    formats.reserve(layout.size());
    for (const GridColumn &column : layout)
        formats << column.format;
    m_control->model()->setFormats(formats);
    applyWidths();
}

void DataGrid::applyWidths()
{
    if (!m_control)
        return;
    const int n = m_control->columnCount();
    for (int i = 0; i < n && i < m_layout.size(); ++i) {
        setColumnHidden(i, m_layout[i].width <= 0);
        if (m_layout[i].width > 0)
            setColumnWidth(i, twips(m_layout[i].width));
    }
}

int DataGrid::columnWidthTwips(int column) const
{
    return isColumnHidden(column) ? 0 : columnWidth(column) * 15;
}

void recordPositionCaption(DataControl *control)
{
    control->setCaptionShowsPosition(true);
    control->setCaption(QString::number(control->absolutePosition()) + QStringLiteral(" of ") +
                        QString::number(control->recordCount()));
}

} // namespace platform
