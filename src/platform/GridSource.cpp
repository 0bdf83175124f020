/*
 * GridSource runs a record-source SELECT and keeps one key per row in m_order, in the statement's
 * order, and the stored column values in m_rows, looked up by that key. GridModel asks the source
 * for counts, values and column types and turns them into display text, alignment and sort values.
 * refresh() picks the reading mode: a SELECT from one table keeps rowids and reads column values
 * lazily in blocks through row() and fetchAround(), while anything else is read at once with
 * ordinals as keys. addRow, changeRow and deleteRow write through RowWriter, then patch m_order
 * and m_rows inside the model's notifications so views stay in step without a refresh.
 */
#include "GridSource.h"

#include "Formats.h"
#include "ModelChecks.h"
#include "data/SingleTableSelect.h"

#include <QRegularExpression>

namespace platform {

using data::ColumnType;
using data::DbError;
using data::Money;

namespace {

// Rows are read in blocks of this many when the view or a caller first needs one of them.
constexpr int BlockSize = 128;

} // namespace

// Null and invalid values give empty text before the type switch, so no formatter sees them. A
// date-time joins the short date and a 12-hour time with seconds: 14:05:09 shows as "2:05:09 PM".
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
        // Money's type id is only known at run time, so it cannot be a case label and is compared
        // here instead.
        if (v.metaType().id() == qMetaTypeId<Money>())
            return v.value<Money>().toNumberText();
        return v.toString();
    }
}

// ---------------------------------------------------------------------------------------------------------------

GridModel::GridModel(GridSource *source) : QAbstractTableModel(source), m_source(source) {}

int GridModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: only the invisible root has rows and columns.
    return parent.isValid() ? 0 : m_source->recordCount();
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_source->columnCount();
}

QString GridModel::cellText(int row, int column) const
{
    const QVariant v = m_source->valueAt(row, column);
    // A column past the end of the formats, or holding an empty std::function, falls back to
    // defaultCellText.
    if (column < m_formats.size() && m_formats[column])
        return m_formats[column](v);
    return defaultCellText(v);
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    // checkIndex with IndexIsValid also rejects indexes of another model and rows or columns out
    // of range, so valueAt below gets positions that exist.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    try {
        switch (role) {
        case Qt::DisplayRole:
            return cellText(index.row(), index.column());
        case Qt::TextAlignmentRole:
            // Other columns return no alignment, which leaves the view's default.
            if (m_source->columnType(index.column()) == ColumnType::Currency)
                return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
            return QVariant();
        case SortRole: {
            const QVariant v = m_source->valueAt(index.row(), index.column());
            // Money sorts by its whole-number units, so 9.75 and 10.50 compare as numbers; as
            // text, "10.50" would come before "9.75".
            if (v.metaType().id() == qMetaTypeId<Money>())
                return QVariant::fromValue<qlonglong>(v.value<Money>().units());
            return v;
        }
        default:
            return QVariant();
        }
    } catch (const std::exception &) {
        return QVariant(); // a value the file holds badly shows nothing rather than ending the paint
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The section check keeps fieldNames().at() within range.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QVariant();
    return m_source->fieldNames().at(section);
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

void GridModel::setFormats(const QVector<CellFormat> &formats)
{
    m_formats = formats;
    // index(0, 0) is invalid in an empty model, so no dataChanged is sent then. Only DisplayRole
    // is named because formats change nothing but the text.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
}

// ---------------------------------------------------------------------------------------------------------------

GridSource::GridSource(QObject *parent) : QObject(parent), m_model(new GridModel(this))
{
    // In builds with model checks, the tester watches from construction, so every reset, insert
    // and removal below is checked.
    watchModel(m_model);
}

data::Connection &GridSource::connection() const
{
    // Without setConnection the shared connection is used; m_conn is only stored, never deleted
    // here.
    return m_conn ? *m_conn : data::Connection::shared();
}

void GridSource::setRecordSource(const QString &sql, const QVariantList &params)
{
    // Only stored; the rows stay as they are until refresh().
    m_source = sql;
    m_params = params;
}

void GridSource::clearRows()
{
    // Returns every reading field to "not loaded". A failed refresh calls this too, so it leaves
    // an empty, read-only source.
    m_columns = data::RowReader();
    m_order.clear();
    m_rows.clear();
    m_current = -1;
    m_signalled = false;
    m_table.clear();
    m_selectList.clear();
    m_keyColumn.clear();
    m_keyIsRowid = false;
    m_loaded = false;
}

void GridSource::refresh()
{
    // The whole read sits between beginResetModel and endResetModel so views never see a
    // half-filled source. The catch path ends the reset before rethrowing to keep the pair
    // matched.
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
        // "SELECT name FROM tenants WHERE unit = ? ORDER BY name" is read by rowid. "SELECT name,
        // ? FROM tenants" and any statement with LIMIT after the table are read whole.
        if (select && !limit.match(rest).hasMatch() && !select->columns.contains(QLatin1Char('?'))) {
            const data::TableInfo &info = c.tableInfo(select->table);
            m_table = info.name;
            m_selectList = select->columns;
            // rowid is the default key; the first column marked primary key replaces it. Only an
            // Integer key is the rowid itself, and any other key needs a lookup in currentKey and
            // rowidOfKey.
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

        // The columns as the statement names them, with their declared types; the rows too when it is read whole.
        {
            // The statement runs in both modes to learn the column names and types; in rowid mode
            // its rows are never stepped.
            data::Statement statement(c, s, m_params);
            const data::RowReader reader(statement);
            if (m_table.isEmpty()) {
                qint64 ordinal = 0;
                while (statement.next()) {
                    // Read-whole keys are the ordinals 0, 1, 2..., equal to the positions, so
                    // row() always finds them without fetchAround.
                    m_rows.insert(ordinal, reader.storedRow());
                    m_order.push_back(ordinal++);
                }
            }
            // columnsOnly keeps names and types past the end of this block, where the statement is
            // destroyed.
            m_columns = reader.columnsOnly();
        }
        if (!m_table.isEmpty()) {
            // rest is appended unchanged, so WHERE and ORDER BY select the same rows in the same
            // order, and m_params bind the same '?' marks.
            data::Statement keys(c, QStringLiteral("SELECT rowid FROM %1 %2").arg(data::quoteIdentifier(m_table), rest),
                                 m_params);
            while (keys.next())
                m_order.push_back(keys.integer(0));
        }
        // m_signalled stays false from clearRows, so making the first row current emits no
        // rowChanged.
        m_current = m_order.empty() ? -1 : 0;
        m_loaded = true;
    } catch (...) {
        // The caller gets the exception and an empty source whose model reset has ended.
        clearRows();
        m_model->endResetModel();
        throw;
    }
    m_model->endResetModel();
}

void GridSource::setAbsolutePosition(int position)
{
    // The position is 1-based: 1 is row 0. Any position throws when there are no rows.
    if (position < 1 || position > recordCount())
        throw DbError(QStringLiteral("There is no row %1.").arg(position));
    m_current = position - 1;
    m_signalled = false;
}

void GridSource::moveTo(int row)
{
    // A move out of range is ignored silently, unlike setAbsolutePosition, which throws.
    if (row < 0 || row >= recordCount())
        return;
    m_current = row;
    m_signalled = true;
    emit rowChanged();
}

GridSource::Row GridSource::readOne(qint64 rowid) const
{
    // m_selectList goes in as written, so the columns match m_columns in order and count. A rowid
    // that is gone gives a row of Nulls, one per column.
    data::Statement statement(connection(),
                              QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                  .arg(m_selectList, data::quoteIdentifier(m_table)),
                              {rowid});
    if (statement.next())
        return data::RowReader(statement).storedRow();
    return Row(columnCount());
}

void GridSource::fetchAround(int index) const
{
    // Blocks are aligned to multiples of BlockSize: index 300 gives first 256 and last min(384,
    // recordCount()). Only rowids not yet in m_rows are asked for.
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
    // There is one mark per id: three ids give "?,?,?".
    marks += QStringLiteral(",?").repeated(ids.size() - 1);
    data::Statement statement(connection(), QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid IN (%3)")
                                                .arg(m_selectList, data::quoteIdentifier(m_table), marks),
                              ids);
    // The offset 1 skips the leading rowid column, so stored rows have the same columns as
    // readOne's.
    const data::RowReader reader(statement, 1);
    while (statement.next())
        m_rows.insert(statement.integer(0), reader.storedRow());
    // A row another writer removed since the statement ran shows empty.
    for (const QVariant &id : std::as_const(ids)) {
        // Every id asked for gets an entry, so row() finds its row after fetchAround.
        if (!m_rows.contains(id.toLongLong()))
            m_rows.insert(id.toLongLong(), Row(columnCount()));
    }
}

const GridSource::Row &GridSource::row(int index) const
{
    // Any bad index gives this message, including m_current -1 reached through value().
    if (index < 0 || index >= recordCount())
        throw DbError(QStringLiteral("There is no current row."));
    // On a miss, the block around index is fetched; afterwards the entry exists because
    // fetchAround fills every missing id.
    auto it = m_rows.constFind(m_order[index]);
    if (it == m_rows.cend()) {
        fetchAround(index);
        it = m_rows.constFind(m_order[index]);
    }
    // The reference points into m_rows; valueAt uses it at once, before another fetch can insert
    // into the hash.
    return *it;
}

QVariant GridSource::valueAt(int rowIndex, int column) const
{
    if (column < 0 || column >= columnCount())
        throw DbError(QStringLiteral("There is no column %1.").arg(column));
    // typed turns the stored value into the program's type (Money, QDate, ...) by the column's
    // declared type.
    return m_columns.typed(column, row(rowIndex).at(column));
}

QVariant GridSource::value(const QString &field) const
{
    const int c = fieldIndex(field);
    if (c < 0)
        throw DbError(QStringLiteral("The list has no column \"%1\".").arg(field));
    // With no current row (-1), row() throws.
    return valueAt(m_current, c);
}

QString GridSource::fieldText(const QString &field) const
{
    return defaultCellText(value(field));
}

QVariant GridSource::currentKey() const
{
    // A read-whole source has ordinals, not rowids, in m_order, so it has no key.
    if (m_current < 0 || !canWrite())
        return QVariant();
    const qint64 rowid = m_order[m_current];
    if (m_keyIsRowid)
        return rowid;
    // A key other than the rowid is looked up again on each call.
    return connection().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                   .arg(data::quoteIdentifier(m_keyColumn), data::quoteIdentifier(m_table)),
                               {rowid});
}

void GridSource::requireWritable() const
{
    // The checks run in this order so the message says whether the list is unread or only
    // read-only.
    if (!m_loaded)
        throw DbError(QStringLiteral("The list has not been read yet."));
    if (!canWrite())
        throw DbError(QStringLiteral("The rows of this list cannot be changed."));
}

qint64 GridSource::rowidOfKey(const QVariant &key) const
{
    // An Integer primary key equals the rowid. Any other key is looked up, giving -1 when no row
    // has it.
    if (m_keyIsRowid)
        return key.toLongLong();
    const QVariant r = connection().scalar(QStringLiteral("SELECT rowid FROM %1 WHERE %2 = ?")
                                               .arg(data::quoteIdentifier(m_table), data::quoteIdentifier(m_keyColumn)),
                                           {key});
    return r.isValid() ? r.toLongLong() : -1;
}

QVariant GridSource::addRow(const data::ColumnValues &values)
{
    requireWritable();
    data::RowWriter writer(connection(), m_table);
    // The new row is read back, so the grid shows what the table holds, including columns the
    // insert did not set.
    const qint64 rowid = writer.insert(values);
    Row r = readOne(rowid);
    // The new row goes last whatever the ORDER BY: with 5 rows, it is shown at position 5 and
    // becomes current.
    const int at = recordCount();
    m_model->beginInsertRows(QModelIndex(), at, at);
    m_order.push_back(rowid);
    m_rows.insert(rowid, std::move(r));
    m_model->endInsertRows();
    m_current = at;
    m_signalled = true;
    emit rowChanged();
    return m_keyIsRowid ? QVariant(rowid) : currentKey();
}

qint64 GridSource::changeRow(const QVariant &key, const data::ColumnValues &values)
{
    requireWritable();
    data::RowWriter writer(connection(), m_table);
    // changed is the writer's count, returned unchanged after reloadRow shows the new values.
    const qint64 changed = writer.update(m_keyColumn, key, values);
    reloadRow(key);
    return changed;
}

void GridSource::reloadRow(const QVariant &key)
{
    // A read-whole source has no rows to find by key.
    if (!canWrite())
        return;
    const qint64 rowid = rowidOfKey(key);
    // This is a linear search of m_order; a key whose row the SELECT does not show is ignored.
    const auto it = std::find(m_order.begin(), m_order.end(), rowid);
    if (it == m_order.end())
        return;
    m_rows.insert(rowid, readOne(rowid));
    const int at = int(it - m_order.begin());
    // The signal covers every column of that one row.
    emit m_model->dataChanged(m_model->index(at, 0), m_model->index(at, std::max(0, columnCount() - 1)));
}

qint64 GridSource::deleteRow(const QVariant &key)
{
    requireWritable();
    // The rowid is found before the delete, since a lookup by key fails once the row is gone.
    const qint64 rowid = rowidOfKey(key);
    data::RowWriter writer(connection(), m_table);
    const qint64 removed = writer.remove(m_keyColumn, key);
    const auto it = std::find(m_order.begin(), m_order.end(), rowid);
    if (it != m_order.end()) {
        const int at = int(it - m_order.begin());
        m_model->beginRemoveRows(QModelIndex(), at, at);
        m_order.erase(it);
        m_rows.remove(rowid);
        // With rows 0..4 and current 2, deleting row 1 makes current 1 (the same row). Deleting
        // row 2 leaves current at 2, now the next row. Deleting row 4 while current is 4 gives 3.
        // Deleting the only row gives -1.
        if (at < m_current || m_current >= recordCount())
            --m_current;
        m_model->endRemoveRows();
    }
    // rowChanged is emitted even when the key's row was not shown.
    m_signalled = true;
    emit rowChanged();
    return removed;
}

} // namespace platform
