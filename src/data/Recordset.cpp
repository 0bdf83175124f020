/*
 * Keeps the whole result of a table or SELECT in memory: a flat array of fixed-size cells, one
 * byte buffer for every text and blob, and each row's rowid. open chooses the SQL. A bare table
 * name, or a SELECT that singleTableSelect accepts, gets the rowid put first and can be edited;
 * any other text runs as given and is read-only. load fills the snapshot and the move methods walk
 * m_pos over it. setValue and addNew gather a pending row that update writes with RowWriter and
 * then copies back into the cells.
 */
#include "Recordset.h"

#include "SingleTableSelect.h"

#include "DateText.h"
#include "RowReader.h"
#include "RowWriter.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstring>
#include <sqlite3.h>

namespace data {

namespace {

// Column name given to the rowid that is put first; load skips that column, so field 0 is the
// first real column.
const QString RowidAlias = QStringLiteral("__domira_rowid__");

// Doubles each embedded quote, so my"tab becomes "my""tab".
QString quoteIdent(const QString &name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// Only a bare name (a letter or underscore, then letters, digits or underscores) takes the table
// path; text with spaces, such as a SELECT, does not.
bool isIdentifier(const QString &s)
{
    static const QRegularExpression ident(QStringLiteral(R"(^[A-Za-z_][A-Za-z0-9_]*$)"));
    return ident.match(s).hasMatch();
}

} // namespace

Recordset::Recordset(Connection &connection) : m_conn(connection) {}

void Recordset::open(const QString &source, const QVariantList &params)
{
    close();
    m_source = source;
    m_params = params;
    const QString s = source.trimmed();
    m_table.clear();
    m_selectList.clear();
    m_hasRowid = false;
    if (isIdentifier(s)) {
        const TableInfo &info = m_conn.tableInfo(s);
        m_table = info.name;
        m_selectList = QStringLiteral("*");
        // ORDER BY rowid keeps rows in table order; info.name is the table's own spelling, so it
        // matches the origin table that load compares.
        m_sql = QStringLiteral("SELECT rowid AS %1, * FROM %2 ORDER BY rowid").arg(RowidAlias, quoteIdent(info.name));
        m_hasRowid = true;
    } else {
        if (const auto select = singleTableSelect(m_conn, s)) {
            m_table = select->table;
            m_selectList = select->columns;
            // rest is whatever follows the table in the SELECT (WHERE, ORDER BY) and is appended
            // unchanged.
            m_sql = QStringLiteral("SELECT rowid AS %1, %2 FROM %3 %4")
                        .arg(RowidAlias, m_selectList, quoteIdent(m_table), select->rest);
            m_hasRowid = true;
        } else {
            // m_table stays empty, so requireUpdatable refuses edits, and no rowid column is read.
            m_sql = s;
        }
    }
    // m_open is set only after load succeeds; if load throws, the recordset stays closed because
    // close already cleared it.
    load();
    m_open = true;
}

// Copies one column of the current result row into a Cell. A double's bits go into v; text and
// blob bytes are appended to m_text and v holds their offset. Empty text appends nothing but still
// records a valid offset with length 0.
Recordset::Cell Recordset::cellOf(sqlite3_stmt *stmt, int column)
{
    Cell c;
    c.kind = quint8(sqlite3_column_type(stmt, column));
    switch (c.kind) {
    case SQLITE_INTEGER:
        c.v = sqlite3_column_int64(stmt, column);
        break;
    case SQLITE_FLOAT: {
        const double d = sqlite3_column_double(stmt, column);
        std::memcpy(&c.v, &d, sizeof d);
        break;
    }
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        // Text is fetched before sqlite3_column_bytes, so the byte count is that of the UTF-8
        // text.
        const void *bytes = c.kind == SQLITE_TEXT ? static_cast<const void *>(sqlite3_column_text(stmt, column))
                                                  : sqlite3_column_blob(stmt, column);
        c.len = sqlite3_column_bytes(stmt, column);
        c.v = qint64(m_text.size());
        if (c.len > 0)
            m_text.append(static_cast<const char *>(bytes), size_t(c.len));
        break;
    }
    default:
        c.kind = SQLITE_NULL;
    }
    return c;
}

// The cell a value in storage form is written as (as bindValue binds it); false for a value it binds otherwise.
bool Recordset::cellFor(const QVariant &storage, Cell &c)
{
    c = Cell();
    // An invalid or null value becomes the default NULL cell.
    if (!storage.isValid() || storage.isNull())
        return true;
    const int id = storage.metaType().id();
    QByteArray bytes;
    if (id == QMetaType::Bool || id == QMetaType::Int || id == QMetaType::LongLong || id == QMetaType::UInt
        || id == QMetaType::ULongLong || id == QMetaType::Long || id == QMetaType::Short) {
        c.kind = SQLITE_INTEGER;
        // Bool is stored as 0 or 1, as an integer column would hold it.
        c.v = id == QMetaType::Bool ? (storage.toBool() ? 1 : 0) : storage.toLongLong();
        return true;
    }
    if (id == QMetaType::Double || id == QMetaType::Float) {
        c.kind = SQLITE_FLOAT;
        const double d = storage.toDouble();
        std::memcpy(&c.v, &d, sizeof d);
        return true;
    }
    if (id == QMetaType::QString) {
        c.kind = SQLITE_TEXT;
        bytes = storage.toString().toUtf8();
    } else if (id == QMetaType::QByteArray) {
        c.kind = SQLITE_BLOB;
        bytes = storage.toByteArray();
    } else {
        // Any other type (a date or a Money, for example) has no plain cell form, and update then
        // reads the row back from the table.
        return false;
    }
    c.len = bytes.size();
    c.v = qint64(m_text.size());
    m_text.append(bytes.constData(), size_t(bytes.size()));
    return true;
}

// The reverse of cellOf and cellFor: integers come back as qlonglong, doubles from their bits, and
// text is decoded from UTF-8 at its offset.
QVariant Recordset::valueOf(const Cell &c) const
{
    switch (c.kind) {
    case SQLITE_INTEGER:
        return QVariant::fromValue<qlonglong>(c.v);
    case SQLITE_FLOAT: {
        double d;
        std::memcpy(&d, &c.v, sizeof d);
        return d;
    }
    case SQLITE_TEXT:
        return QString::fromUtf8(m_text.data() + c.v, c.len);
    case SQLITE_BLOB:
        return QByteArray(m_text.data() + c.v, c.len);
    default:
        return QVariant();
    }
}

void Recordset::readRowInto(sqlite3_stmt *stmt, qint64 row)
{
    // Skips the rowid column. With three fields and four result columns, cells 0 to 2 get columns
    // 1 to 3. Cells past the available columns keep their previous contents.
    const int first = m_hasRowid ? 1 : 0;
    const int n = m_fields.size();
    const int available = std::min(n, sqlite3_column_count(stmt) - first);
    Cell *out = m_cells.data() + row * n;
    for (int i = 0; i < available; ++i)
        out[i] = cellOf(stmt, i + first);
}

void Recordset::load()
{
    Statement st(m_conn, m_sql, m_params);
    sqlite3_stmt *s = st.handle();
    m_fields.clear();
    m_index.clear();
    m_exact.clear();
    m_recent = {};
    m_cells.clear();
    m_rowids.clear();
    m_text = std::string();
    m_deleted = -1;
    // first = 1 makes RowReader describe only the columns after the rowid.
    const RowReader reader(st, m_hasRowid ? 1 : 0);
    for (int i = 0; i < reader.columnCount(); ++i) {
        Field f;
        f.name = reader.names().at(i);
        f.type = reader.type(i);
        // Only a column that comes from the base table gets baseColumn. Expressions and columns of
        // other tables stay empty, so setValue refuses them.
        if (!m_table.isEmpty() && reader.sourceTable(i).compare(m_table, Qt::CaseInsensitive) == 0)
            f.baseColumn = reader.sourceColumn(i);
        const QString key = f.name.toLower();
        // With duplicate names the first field wins. For fields "Name" and "name", m_index maps
        // "name" to 0 and m_exact maps both spellings to 0, so an exact match never chooses a
        // different field than the lower-case lookup.
        if (!m_index.contains(key))
            m_index.insert(key, m_fields.size());
        if (!m_exact.contains(f.name))
            m_exact.insert(f.name, m_index.value(key));
        m_fields.push_back(f);
    }
    const int width = m_fields.size();
    // Cells grow by one row at a time; without a rowid column each rowid is recorded as 0.
    while (st.next()) {
        const qint64 row = m_rowids.size();
        m_rowids.push_back(m_hasRowid ? st.integer(0) : 0);
        m_cells.resize((row + 1) * width);
        readRowInto(s, row);
    }
    // With no rows, position 0 equals rowCount(), so eof() is true.
    m_pos = 0;
    m_editing = m_adding = false;
}

void Recordset::close()
{
    m_open = false;
    m_cells.clear();
    m_rowids.clear();
    m_text = std::string();
    m_fields.clear();
    m_index.clear();
    m_exact.clear();
    m_recent = {};
    m_pos = 0;
    m_deleted = -1;
    m_editing = m_adding = false;
}

void Recordset::requery()
{
    requireOpen();
    load();
}

void Recordset::requireOpen() const
{
    if (!m_open)
        throw DbError(QStringLiteral("The recordset is not open."));
}

void Recordset::requireUpdatable() const
{
    requireOpen();
    if (m_table.isEmpty())
        throw DbError(QStringLiteral("The rows of \"%1\" cannot be changed.").arg(m_source));
}

bool Recordset::eof() const
{
    // The last test covers a snapshot whose only remaining row is the deleted current one.
    return !m_open || m_pos >= rowCount() || recordCount() == 0;
}

bool Recordset::bof() const
{
    return !m_open || m_pos < 0 || recordCount() == 0;
}

// A deleted row stays current until the position leaves it; then it leaves the snapshot.
void Recordset::dropDeletedCurrent()
{
    if (m_deleted < 0)
        return;
    const int n = m_fields.size();
    // Removes the row's n cells; every later row shifts down one index, so callers set m_pos
    // afterwards.
    m_cells.remove(m_deleted * n, n);
    m_rowids.remove(m_deleted);
    m_deleted = -1;
}

void Recordset::commitPending()
{
    // A pending edit or new row is written before any move. If update throws, the move does not
    // happen.
    if (m_editing || m_adding)
        update();
}

void Recordset::moveFirst()
{
    requireOpen();
    commitPending();
    dropDeletedCurrent();
    m_pos = 0;
}

// m_pos may reach rowCount() (end) but not go past it.
void Recordset::moveNext()
{
    requireOpen();
    commitPending();
    if (m_pos >= rowCount())
        throw DbError(QStringLiteral("There is no next row."));
    if (m_deleted >= 0 && m_deleted == m_pos)
        dropDeletedCurrent(); // the next row moves into its place
    else
        ++m_pos;
}

void Recordset::movePrevious()
{
    requireOpen();
    commitPending();
    // Position 0 may step back to -1 (before the first); dropping the deleted current row before
    // the decrement lands on the row in front of it.
    if (m_pos < 0)
        throw DbError(QStringLiteral("There is no previous row."));
    dropDeletedCurrent();
    --m_pos;
}

void Recordset::moveLast()
{
    requireOpen();
    commitPending();
    // Dropping first keeps the deleted row out of the count; with no rows left this gives -1.
    dropDeletedCurrent();
    m_pos = rowCount() - 1;
}

qint64 Recordset::recordCount() const
{
    if (!m_open)
        return 0;
    // The deleted row stays in the arrays until it is dropped, so it is subtracted here.
    return rowCount() - (m_deleted >= 0 ? 1 : 0);
}

qint64 Recordset::absolutePosition() const
{
    if (!m_open || m_pos < 0 || m_pos >= rowCount() || m_pos == m_deleted)
        return 0;
    // Example: five rows, row 1 deleted, m_pos 3 gives 3 + 1 - 1 = 3.
    return m_pos + 1 - (m_deleted >= 0 && m_deleted < m_pos ? 1 : 0);
}

void Recordset::setAbsolutePosition(qint64 position)
{
    requireOpen();
    commitPending();
    // Checked against the count that excludes the deleted row, and applied after it is dropped.
    // With five rows and row 2 deleted, position 4 passes (count 4) and m_pos 3 is the old row 4.
    if (position < 1 || position > recordCount())
        throw DbError(QStringLiteral("There is no row %1.").arg(position));
    dropDeletedCurrent();
    m_pos = position - 1;
}

QStringList Recordset::fieldNames() const
{
    QStringList names;
    for (const Field &f : m_fields)
        names << f.name;
    return names;
}

bool Recordset::hasField(const QString &name) const
{
    return m_index.contains(name.toLower());
}

// A cache of 8 recent lookups is searched first. It hits only when the caller passes a QString
// that shares the same character data, such as the same literal in a loop. Holding the name keeps
// that data alive so its address cannot be reused. The isNull test stops a null name from matching
// a default entry.
int Recordset::fieldIndex(const QString &name) const
{
    requireOpen();
    for (const auto &[recent, index] : m_recent)
        if (recent.constData() == name.constData() && recent.size() == name.size() && !recent.isNull())
            return index;
    int index;
    if (const auto exact = m_exact.constFind(name); exact != m_exact.cend()) {
        index = *exact;
    } else {
        const auto it = m_index.find(name.toLower());
        if (it == m_index.end())
            throw DbError(QStringLiteral("There is no field %1 in \"%2\".").arg(name, m_source));
        index = *it;
    }
    // Only names that were found are cached; entries are replaced in rotation.
    m_recent[m_recentNext] = {name, index};
    m_recentNext = (m_recentNext + 1) % int(m_recent.size());
    return index;
}

void Recordset::requireCurrent() const
{
    requireOpen();
    if (m_pos < 0 || m_pos >= rowCount())
        throw DbError(QStringLiteral("There is no current row in \"%1\".").arg(m_source));
    if (m_pos == m_deleted)
        throw DbError(QStringLiteral("The current row of \"%1\" has been deleted.").arg(m_source));
}

QVariant Recordset::stored(int field) const
{
    requireOpen();
    // While a row is being edited or added, its pending value is returned and no current row is
    // needed. A field not yet assigned in a new row reads as an invalid QVariant.
    if (m_adding || m_editing)
        return m_pending[field];
    requireCurrent();
    return valueOf(m_cells[m_pos * m_fields.size() + field]);
}

QVariant Recordset::value(const QString &field) const
{
    const int i = fieldIndex(field);
    // stored gives the storage form, and fromStorage turns it into the program's value by the
    // field's declared type.
    return fromStorage(stored(i), m_fields[i].type);
}

bool Recordset::isNull(const QString &field) const
{
    const QVariant v = value(field);
    return !v.isValid() || v.isNull();
}

// The stored cell of the current row for the typed readers' short ways; nullptr while a row is being edited or
// added (its values are QVariants) or when there is no current row (the general way reports it).
const Recordset::Cell *Recordset::currentCell(int field) const
{
    if (!m_open || m_adding || m_editing || m_pos < 0 || m_pos >= rowCount() || m_pos == m_deleted)
        return nullptr;
    return &m_cells[m_pos * m_fields.size() + field];
}

QString Recordset::text(const QString &field) const
{
    const int i = fieldIndex(field);
    // The short way applies only to a text cell in a Text column; other columns may need
    // fromStorage's conversion first.
    if (const Cell *c = currentCell(i); c && c->kind == SQLITE_TEXT && m_fields[i].type == ColumnType::Text)
        return QString::fromUtf8(m_text.data() + c->v, c->len);
    const QVariant v = value(field);
    if (!v.isValid() || v.isNull())
        return QString();
    if (v.metaType().id() == qMetaTypeId<Money>())
        return v.value<Money>().toNumberText();
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("M/d/yyyy"));
    if (v.metaType().id() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return v.toString();
}

Money Recordset::money(const QString &field) const
{
    const int i = fieldIndex(field);
    // A whole number in a Currency column is already ten-thousandths, so 12345 reads as 1.2345.
    // The MinUnits test sends INT64_MIN, which fromUnits rejects, down the general path.
    if (const Cell *c = currentCell(i); c && c->kind == SQLITE_INTEGER && c->v >= Money::MinUnits
        && m_fields[i].type == ColumnType::Currency)
        return Money::fromUnits(c->v);
    const QVariant v = value(field);
    if (!v.isValid() || v.isNull())
        return Money();
    if (v.metaType().id() == qMetaTypeId<Money>())
        return v.value<Money>();
    if (v.metaType().id() == QMetaType::LongLong) // an untyped sum of a money column
        return Money::fromUnits(v.toLongLong());
    // Any other value must parse as an amount; otherwise the read throws.
    if (auto m = Money::parse(v.toString()))
        return *m;
    throw DbError(QStringLiteral("The field %1 holds no amount.").arg(field));
}

QDate Recordset::date(const QString &field) const
{
    const int i = fieldIndex(field);
    // Parses a stored yyyy-mm-dd by hand. A non-digit makes digits return -1, and a day that is
    // not on the calendar fails isValid; both fall through to the general path.
    if (const Cell *c = currentCell(i); c && c->kind == SQLITE_TEXT && c->len == 10
        && m_fields[i].type == ColumnType::DateTime) {
        // yyyy-mm-dd, as dates are stored
        const char *s = m_text.data() + c->v;
        const auto digits = [s](int from, int count) {
            int n = 0;
            for (int k = from; k < from + count; ++k) {
                if (s[k] < '0' || s[k] > '9')
                    return -1;
                n = n * 10 + (s[k] - '0');
            }
            return n;
        };
        const int y = digits(0, 4), m = digits(5, 2), d = digits(8, 2);
        if (s[4] == '-' && s[7] == '-' && y >= 0 && m >= 0 && d >= 0 && QDate(y, m, d).isValid())
            return QDate(y, m, d);
    }
    const QVariant v = value(field);
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate();
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().date();
    // Strings go through parseDateText; every other kind, null included, gives an invalid date.
    if (v.metaType().id() == QMetaType::QString)
        if (auto d = parseDateText(v.toString()))
            return *d;
    return QDate();
}

bool Recordset::yesNo(const QString &field) const
{
    const QVariant v = value(field);
    if (!v.isValid() || v.isNull())
        return false;
    if (v.metaType().id() == QMetaType::QString) {
        const QString s = v.toString().trimmed().toLower();
        // Trimmed and compared case-insensitively; any other string is false.
        return s == QLatin1String("yes") || s == QLatin1String("true") || s == QLatin1String("1")
            || s == QLatin1String("-1");
    }
    return v.toLongLong() != 0 || v.toBool();
}

qint64 Recordset::integer(const QString &field) const
{
    const QVariant v = value(field);
    if (!v.isValid() || v.isNull())
        return 0;
    // A value that does not convert to a number reads as 0.
    return v.toLongLong();
}

void Recordset::setValue(const QString &field, const QVariant &value)
{
    requireUpdatable();
    const int i = fieldIndex(field);
    const Field &f = m_fields[i];
    // Computed fields and columns of other tables cannot be written.
    if (f.baseColumn.isEmpty())
        throw DbError(QStringLiteral("The field %1 cannot be changed.").arg(field));
    // toStorage runs at once, so a value the column cannot take throws here and not in update.
    const QVariant storage = toStorage(value, f.type, f.baseColumn);
    if (!m_adding && !m_editing) {
        requireCurrent();
        const int n = m_fields.size();
        // The first assignment copies the whole current row, so unassigned fields keep their
        // values; m_assigned marks the ones update will write.
        m_pending.resize(n);
        for (int k = 0; k < n; ++k)
            m_pending[k] = valueOf(m_cells[m_pos * n + k]);
        m_assigned = QVector<bool>(n, false);
        m_editing = true;
    }
    m_pending[i] = storage;
    m_assigned[i] = true;
}

void Recordset::addNew()
{
    requireUpdatable();
    // A pending edit is written first. The new row starts all null with nothing assigned, and
    // m_pos stays put until update.
    commitPending();
    m_pending = QVector<QVariant>(m_fields.size());
    m_assigned = QVector<bool>(m_fields.size(), false);
    m_adding = true;
}

void Recordset::cancelUpdate()
{
    m_adding = m_editing = false;
    m_pending.clear();
}

// Reads the row back as the table holds it now; a row that is gone keeps what was written.
void Recordset::reloadRow(qint64 row)
{
    // Uses the same select list so the columns line up with m_fields; readRowInto skips the
    // leading rowid.
    Statement st(m_conn,
                 QStringLiteral("SELECT rowid AS %1, %2 FROM %3 WHERE rowid = ?")
                     .arg(RowidAlias, m_selectList, quoteIdent(m_table)),
                 {m_rowids[row]});
    if (st.next())
        readRowInto(st.handle(), row);
}

// Whether the table keeps a value exactly as it was written into the field's column: SQLite converts a value
// whose kind the column's declared type does not take (a number into a text column, text that reads as a number
// into a money or date column, a whole number into a column of decimals).
bool Recordset::writtenAsStored(int field, const QVariant &value) const
{
    if (!value.isValid() || value.isNull())
        return true;
    const int id = value.metaType().id();
    const ColumnType type = m_fields[field].type;
    // Currency, date and yes/no columns are treated as numeric.
    const bool numericAffinity =
        type == ColumnType::Currency || type == ColumnType::DateTime || type == ColumnType::YesNo;
    switch (id) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Bool:
        return type == ColumnType::Integer || numericAffinity;
    case QMetaType::Double:
        // Only a Double column keeps a double as written.
        return type == ColumnType::Double;
    case QMetaType::QString: {
        if (type == ColumnType::Text)
            return true;
        bool number = false;
        value.toString().trimmed().toDouble(&number);
        // In a numeric column, text that reads as a number (such as "12.5") is stored as a number,
        // so only other text is kept as written.
        return numericAffinity && !number;
    }
    case QMetaType::QByteArray:
        return true;
    default:
        return false;
    }
}

void Recordset::update()
{
    requireUpdatable();
    if (!m_adding && !m_editing)
        return; // nothing assigned since the last update
    // Assigned values are already converted for their columns (setValue).
    ColumnValues assigned;
    // A trigger may change the row, so it is always read back then.
    bool asWritten = !m_conn.hasTriggers(m_table);
    const int n = m_fields.size();
    for (int i = 0; i < n; ++i) {
        if (m_fields[i].baseColumn.isEmpty())
            asWritten = false; // a computed field may depend on what changed
        if (m_assigned[i]) {
            assigned.append({m_fields[i].baseColumn, m_pending[i]});
            asWritten = asWritten && writtenAsStored(i, m_pending[i]);
        }
    }
    RowWriter writer(m_conn, m_table);
    qint64 row = m_pos;
    if (m_adding) {
        // The new row goes to the end of the snapshot whatever its sort order. If insert throws,
        // the row stays pending.
        const qint64 rowid = writer.insert(assigned, RowWriter::Values::Stored);
        dropDeletedCurrent();
        row = rowCount();
        m_rowids.push_back(rowid);
        m_cells.resize((row + 1) * n);
        asWritten = false; // the table fills in the key and its defaults
    } else {
        writer.update(QStringLiteral("rowid"), m_rowids[row], assigned, RowWriter::Values::Stored);
    }
    // What was written, then (where the table may hold something else) what the table holds.
    for (int i = 0; i < n; ++i) {
        Cell c;
        // Cells are refilled from the pending values, including unassigned ones, and then replaced
        // by the table's values when asWritten is false.
        if (!cellFor(m_pending[i], c))
            asWritten = false;
        m_cells[row * n + i] = c;
    }
    if (!asWritten)
        reloadRow(row);
    // After an insert the position moves to the new row.
    m_pos = row;
    m_adding = m_editing = false;
    m_pending.clear();
}

void Recordset::deleteCurrent()
{
    requireUpdatable();
    // A pending edit is discarded, not written.
    if (m_adding || m_editing)
        cancelUpdate();
    requireCurrent();
    RowWriter(m_conn, m_table).remove(QStringLiteral("rowid"), m_rowids[m_pos]);
    // The row is gone from the table but stays in the snapshot as the deleted current row until
    // the next move.
    m_deleted = m_pos;
}

} // namespace data
