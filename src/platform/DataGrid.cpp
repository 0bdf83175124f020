#include "DataGrid.h"

#include "FormBuilder.h"
#include "Formats.h"
#include "data/SingleTableSelect.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <sqlite3.h>

namespace platform {

using data::ColumnType;
using data::DbError;
using data::Money;

namespace {

// Rows are read in blocks of this many when the view or a caller first needs one of them.
constexpr int BlockSize = 128;

struct Statement {
    sqlite3_stmt *s;
    ~Statement() { sqlite3_finalize(s); }
};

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

QString defaultCellText(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    switch (v.metaType().id()) {
    case QMetaType::QDate:
        return shortDate(v.toDate());
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        return shortDate(dt.date()) + QLatin1Char(' ') + dt.time().toString(QStringLiteral("h:mm:ss AP"));
    }
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        if (v.metaType().id() == qMetaTypeId<Money>())
            return v.value<Money>().toNumberText();
        return v.toString();
    }
}

// ---------------------------------------------------------------------------------------------------------------

DataControlModel::DataControlModel(DataControl *control) : QAbstractTableModel(control), m_control(control) {}

int DataControlModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_control->recordCount();
}

int DataControlModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_control->columnCount();
}

QString DataControlModel::cellText(int row, int column) const
{
    const QVariant v = m_control->valueAt(row, column);
    if (column < m_formats.size() && m_formats[column])
        return m_formats[column](v);
    return defaultCellText(v);
}

QVariant DataControlModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return QVariant();
    try {
        return cellText(index.row(), index.column());
    } catch (const std::exception &) {
        return QVariant(); // a value the file holds badly shows nothing rather than ending the paint
    }
}

QVariant DataControlModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return section < m_control->columnCount() ? m_control->fieldNames().at(section) : QVariant();
    return QVariant();
}

Qt::ItemFlags DataControlModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void DataControlModel::setFormats(const QVector<CellFormat> &formats)
{
    m_formats = formats;
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// ---------------------------------------------------------------------------------------------------------------

DataControl::DataControl(QWidget *parent) : QLabel(parent), m_model(new DataControlModel(this))
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setIndent(4);
}

data::Connection &DataControl::connection() const
{
    return m_conn ? *m_conn : data::Connection::shared();
}

void DataControl::setRecordSource(const QString &sql, const QVariantList &params)
{
    m_source = sql;
    m_params = params;
}

void DataControl::clearRows()
{
    m_names.clear();
    m_types.clear();
    m_index.clear();
    m_order.clear();
    m_rows.clear();
    m_current = -1;
    m_table.clear();
    m_selectList.clear();
    m_keyColumn.clear();
    m_keyIsRowid = false;
    m_loaded = false;
}

void DataControl::refresh()
{
    const QScopedValueRollback writing(m_writing, true);
    m_model->beginResetModel();
    clearRows();
    try {
        data::Connection &c = connection();
        const QString s = m_source.trimmed();
        // A SELECT from one table can be read by rowid and written through; anything else is read whole. The keys
        // are read by what follows the table alone, so a parameter in the column list (it would be missing there)
        // reads the statement whole, as does one with a LIMIT.
        static const QRegularExpression limit(QStringLiteral(R"(\bLIMIT\b)"), QRegularExpression::CaseInsensitiveOption);
        const auto select = data::singleTableSelect(c, s);
        const QString rest = select ? select->rest : QString();
        if (select && !limit.match(rest).hasMatch() && !select->columns.contains(QLatin1Char('?'))) {
            const data::TableInfo &info = c.tableInfo(select->table);
            m_table = info.name;
            m_selectList = select->columns;
            m_keyColumn = QStringLiteral("rowid");
            m_keyIsRowid = true;
            for (const data::TableColumn &col : info.columns) {
                if (col.primaryKey) {
                    m_keyColumn = col.name;
                    m_keyIsRowid = col.type == ColumnType::Integer; // INTEGER PRIMARY KEY is the rowid
                    break;
                }
            }
        }

        // The columns as the statement names them, with their declared types.
        {
            Statement st{c.prepare(s, m_params)};
            const int n = sqlite3_column_count(st.s);
            for (int i = 0; i < n; ++i) {
                const QString name = QString::fromUtf8(sqlite3_column_name(st.s, i));
                const char *decl = sqlite3_column_decltype(st.s, i);
                m_index.insert(name.toLower(), m_index.value(name.toLower(), i));
                m_names << name;
                m_types << (decl ? data::columnTypeFromDecl(QString::fromUtf8(decl)) : ColumnType::Unknown);
            }
            if (m_table.isEmpty()) {
                int rc;
                qint64 ordinal = 0;
                while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
                    Row r;
                    r.reserve(n);
                    for (int i = 0; i < n; ++i)
                        r.push_back(data::readColumn(st.s, i));
                    m_rows.insert(ordinal, std::move(r));
                    m_order.push_back(ordinal++);
                }
                if (rc != SQLITE_DONE)
                    throw DbError(c.lastError());
            }
        }
        if (!m_table.isEmpty()) {
            const QString keys = QStringLiteral("SELECT rowid FROM %1 %2").arg(data::quoteIdentifier(m_table), rest);
            Statement st{c.prepare(keys, m_params)};
            int rc;
            while ((rc = sqlite3_step(st.s)) == SQLITE_ROW)
                m_order.push_back(sqlite3_column_int64(st.s, 0));
            if (rc != SQLITE_DONE)
                throw DbError(c.lastError());
        }
        m_current = m_order.empty() ? -1 : 0;
        m_loaded = true;
    } catch (...) {
        clearRows();
        m_model->endResetModel();
        throw;
    }
    m_model->endResetModel();
}

int DataControl::fieldIndex(const QString &name) const
{
    return m_index.value(name.toLower(), -1);
}

void DataControl::setAbsolutePosition(int position)
{
    if (position < 1 || position > recordCount())
        throw DbError(QStringLiteral("There is no row %1.").arg(position));
    m_current = position - 1;
}

void DataControl::moveByUser(int row)
{
    if (row < 0 || row >= recordCount())
        return;
    m_current = row;
    emit rowChanged();
}

DataControl::Row DataControl::readOne(qint64 rowid) const
{
    data::Connection &c = connection();
    Statement st{c.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(m_selectList,
                                                                                   data::quoteIdentifier(m_table)),
                           {rowid})};
    Row r;
    const int n = int(m_names.size());
    if (sqlite3_step(st.s) == SQLITE_ROW) {
        for (int i = 0; i < n; ++i)
            r.push_back(data::readColumn(st.s, i));
    } else {
        r.resize(n);
    }
    return r;
}

void DataControl::fetchAround(int index) const
{
    const int first = index - index % BlockSize;
    const int last = std::min<int>(first + BlockSize, recordCount());
    QVariantList ids;
    for (int i = first; i < last; ++i) {
        if (!m_rows.contains(m_order[i]))
            ids << m_order[i];
    }
    if (ids.isEmpty())
        return;
    QString marks = QStringLiteral("?");
    marks += QStringLiteral(",?").repeated(ids.size() - 1);
    data::Connection &c = connection();
    Statement st{c.prepare(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid IN (%3)")
                               .arg(m_selectList, data::quoteIdentifier(m_table), marks),
                           ids)};
    const int n = int(m_names.size());
    int rc;
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
        Row r;
        r.reserve(n);
        for (int i = 0; i < n; ++i)
            r.push_back(data::readColumn(st.s, i + 1));
        m_rows.insert(sqlite3_column_int64(st.s, 0), std::move(r));
    }
    if (rc != SQLITE_DONE)
        throw DbError(c.lastError());
    // A row another writer removed since the statement ran shows empty.
    for (const QVariant &id : ids) {
        if (!m_rows.contains(id.toLongLong()))
            m_rows.insert(id.toLongLong(), Row(n));
    }
}

const DataControl::Row &DataControl::row(int index) const
{
    if (index < 0 || index >= recordCount())
        throw DbError(QStringLiteral("There is no current row."));
    auto it = m_rows.constFind(m_order[index]);
    if (it == m_rows.cend()) {
        fetchAround(index);
        it = m_rows.constFind(m_order[index]);
    }
    return *it;
}

QVariant DataControl::valueAt(int rowIndex, int column) const
{
    if (column < 0 || column >= columnCount())
        throw DbError(QStringLiteral("There is no column %1.").arg(column));
    return data::fromStorage(row(rowIndex).at(column), m_types[column]);
}

QVariant DataControl::value(const QString &field) const
{
    const int c = fieldIndex(field);
    if (c < 0)
        throw DbError(QStringLiteral("The list has no column \"%1\".").arg(field));
    return valueAt(m_current, c);
}

QString DataControl::fieldText(const QString &field) const
{
    return defaultCellText(value(field));
}

QVariant DataControl::currentKey() const
{
    if (m_current < 0 || !canWrite())
        return QVariant();
    const qint64 rowid = m_order[m_current];
    if (m_keyIsRowid)
        return rowid;
    return connection().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                   .arg(data::quoteIdentifier(m_keyColumn), data::quoteIdentifier(m_table)),
                               {rowid});
}

void DataControl::requireWritable() const
{
    if (!m_loaded)
        throw DbError(QStringLiteral("The list has not been read yet."));
    if (!canWrite())
        throw DbError(QStringLiteral("The rows of this list cannot be changed."));
}

qint64 DataControl::rowidOfKey(const QVariant &key) const
{
    if (m_keyIsRowid)
        return key.toLongLong();
    const QVariant r = connection().scalar(QStringLiteral("SELECT rowid FROM %1 WHERE %2 = ?")
                                               .arg(data::quoteIdentifier(m_table), data::quoteIdentifier(m_keyColumn)),
                                           {key});
    return r.isValid() ? r.toLongLong() : -1;
}

QVariant DataControl::addRow(const data::ColumnValues &values)
{
    requireWritable();
    data::RowWriter writer(connection(), m_table);
    const qint64 rowid = writer.insert(values);
    Row r = readOne(rowid);
    const int at = recordCount();
    {
        const QScopedValueRollback writing(m_writing, true);
        m_model->beginInsertRows(QModelIndex(), at, at);
        m_order.push_back(rowid);
        m_rows.insert(rowid, std::move(r));
        m_model->endInsertRows();
    }
    m_current = at;
    emit rowChanged();
    return m_keyIsRowid ? QVariant(rowid) : currentKey();
}

qint64 DataControl::changeRow(const QVariant &key, const data::ColumnValues &values)
{
    requireWritable();
    data::RowWriter writer(connection(), m_table);
    const qint64 changed = writer.update(m_keyColumn, key, values);
    reloadRow(key);
    return changed;
}

void DataControl::reloadRow(const QVariant &key)
{
    if (!canWrite())
        return;
    const qint64 rowid = rowidOfKey(key);
    const auto it = std::find(m_order.begin(), m_order.end(), rowid);
    if (it == m_order.end())
        return;
    m_rows.insert(rowid, readOne(rowid));
    const int at = int(it - m_order.begin());
    emit m_model->dataChanged(m_model->index(at, 0), m_model->index(at, std::max(0, columnCount() - 1)));
}

qint64 DataControl::deleteRow(const QVariant &key)
{
    requireWritable();
    const qint64 rowid = rowidOfKey(key);
    data::RowWriter writer(connection(), m_table);
    const qint64 removed = writer.remove(m_keyColumn, key);
    const auto it = std::find(m_order.begin(), m_order.end(), rowid);
    if (it != m_order.end()) {
        const QScopedValueRollback writing(m_writing, true);
        const int at = int(it - m_order.begin());
        m_model->beginRemoveRows(QModelIndex(), at, at);
        m_order.erase(it);
        m_rows.remove(rowid);
        m_model->endRemoveRows();
        if (at < m_current || m_current >= recordCount())
            --m_current;
    }
    emit rowChanged();
    return removed;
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
    setModel(control->model());
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current, const QModelIndex &) {
                if (!m_following && !m_control->m_writing && current.isValid())
                    m_control->moveByUser(current.row());
            });
    connect(control->model(), &QAbstractItemModel::modelReset, this, &DataGrid::afterRefresh);
    connect(control, &DataControl::rowChanged, this, &DataGrid::followControl);
}

void DataGrid::afterRefresh()
{
    reapplyLayout();
    // The view's own reset left nothing selected and no current cell. The control's current row is selected, but
    // the current cell stays unset, so that a click anywhere on that row is still a move that loads it.
    if (m_control && m_control->hasCurrentRow())
        selectionModel()->select(model()->index(m_control->m_current, 0),
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (m_control && m_control->captionShowsPosition())
        recordPositionCaption(m_control);
}

void DataGrid::focusInEvent(QFocusEvent *event)
{
    // Coming into the grid (a screen opening, Tab) is no move: the view would make its first cell current, which
    // would load that row into the screen's fields. The current cell stays as it was.
    const bool hadCurrent = currentIndex().isValid();
    m_following = true;
    QTableView::focusInEvent(event);
    if (!hadCurrent && currentIndex().isValid())
        selectionModel()->clearCurrentIndex();
    m_following = false;
}

void DataGrid::followControl()
{
    if (!m_control || currentIndex().row() == m_control->m_current)
        return;
    m_following = true;
    if (m_control->m_current < 0) {
        selectionModel()->clearCurrentIndex();
        clearSelection();
    } else {
        int column = currentIndex().isValid() ? currentIndex().column() : 0;
        const QModelIndex at = model()->index(m_control->m_current, column);
        selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(at);
    }
    m_following = false;
}

void DataGrid::applyLayout(const GridLayout &layout)
{
    m_layout = layout;
    reapplyLayout();
}

void DataGrid::reapplyLayout()
{
    if (!m_control)
        return;
    const int n = m_control->columnCount();
    QVector<CellFormat> formats(n);
    for (int i = 0; i < n && i < m_layout.size(); ++i) {
        formats[i] = m_layout[i].format;
        setColumnHidden(i, m_layout[i].width <= 0);
        if (m_layout[i].width > 0)
            setColumnWidth(i, twips(m_layout[i].width));
    }
    m_control->model()->setFormats(formats);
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
