/*
 * Turns named column values into bound INSERT, UPDATE and DELETE statements on one table, whose
 * description is read once at construction. Each write goes through prepare, which resolves every
 * name against the table's columns, quotes the schema's spelling and converts values that arrive
 * in program form. An unknown or repeated name therefore throws before anything runs. insert keeps
 * its last column list and SQL so that repeated inserts of the same names skip prepare. update and
 * updateAll share rewrite, and update and remove share keyColumn.
 */
#include "RowWriter.h"

#include <QSet>

namespace data {

// Wraps the name in double quotes and doubles any quote inside it, so a"b becomes "a""b" and the
// name cannot end the identifier early.
QString quoteIdentifier(const QString &name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

RowWriter::RowWriter(Connection &connection, const QString &table)
    : m_conn(connection), m_table(connection.tableInfo(table))
{
}

RowWriter::Prepared RowWriter::prepare(const ColumnValues &values, Values form) const
{
    Prepared p;
    // Repeats are caught by resolved column position, not by spelling, so two names that resolve
    // to one column are refused.
    QSet<int> seen;
    for (const auto &[name, value] : values) {
        const int i = m_table.indexOf(name);
        if (i < 0)
            throw DbError(QStringLiteral("There is no column %1 in %2.").arg(name, m_table.name));
        if (seen.contains(i))
            throw DbError(QStringLiteral("The column %1 of %2 is given twice.").arg(name, m_table.name));
        seen.insert(i);
        const TableColumn &c = m_table.columns[i];
        // The statement names the column as the schema spells it, not as the caller did.
        p.columns << quoteIdentifier(c.name);
        p.values << (form == Values::Program ? toStorage(value, c.type, c.name) : value);
    }
    return p;
}

QString RowWriter::keyColumn(const QString &name) const
{
    // A declared column wins over the built-in rowid, so a table that declares a column named
    // rowid is keyed by that column; the built-in rowid is returned unquoted.
    const int i = m_table.indexOf(name);
    if (i >= 0)
        return quoteIdentifier(m_table.columns[i].name);
    if (name.compare(QLatin1String("rowid"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("rowid");
    throw DbError(QStringLiteral("There is no column %1 in %2.").arg(name, m_table.name));
}

qint64 RowWriter::insert(const ColumnValues &values, Values form)
{
    if (values.isEmpty()) {
        m_conn.execute(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdentifier(m_table.name)));
        return m_conn.lastInsertId();
    }
    // Reuse needs the same names in the same order, compared exactly with case: ["Name","Age"]
    // after ["Age","Name"] rebuilds the statement. values is non-empty here, so an empty cache
    // never matches.
    bool same = m_insertNames.size() == values.size();
    for (int i = 0; same && i < values.size(); ++i)
        same = m_insertNames.at(i) == values.at(i).first;
    QVariantList stored;
    // This path skips prepare because these names were resolved and checked when the list was
    // first seen. Only the values are converted, through the cached column positions.
    if (same) {
        stored.reserve(values.size());
        for (int i = 0; i < values.size(); ++i) {
            const TableColumn &c = m_table.columns[m_insertColumns.at(i)];
            stored << (form == Values::Program ? toStorage(values.at(i).second, c.type, c.name) : values.at(i).second);
        }
    } else {
        Prepared p = prepare(values, form);
        const QStringList marks(p.columns.size(), QStringLiteral("?"));
        // The cache is replaced only after prepare has succeeded, so a refused list leaves the
        // previous statement in place.
        m_insertNames.clear();
        m_insertColumns.clear();
        for (const auto &[name, value] : values) {
            m_insertNames << name;
            m_insertColumns << m_table.indexOf(name);
        }
        m_insertSql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(quoteIdentifier(m_table.name), p.columns.join(QLatin1String(", ")),
                               marks.join(QLatin1String(", ")));
        stored = std::move(p.values);
    }
    m_conn.execute(m_insertSql, stored);
    return m_conn.lastInsertId();
}

qint64 RowWriter::rewrite(Prepared p, const QString &where, const QVariantList &whereValues)
{
    // With nothing named there is no SET clause to write, so nothing is executed and 0 is
    // returned, for updateAll as well.
    if (p.columns.isEmpty())
        return 0;
    QStringList sets;
    for (const QString &c : std::as_const(p.columns))
        sets << c + QStringLiteral(" = ?");
    // The key values follow the SET values because their placeholders come after them in the
    // statement. p is taken by value, so this append does not reach the caller's Prepared.
    p.values << whereValues;
    const QString update = QStringLiteral("UPDATE %1 SET %2").arg(quoteIdentifier(m_table.name),
                                                                  sets.join(QLatin1String(", ")));
    return m_conn.execute(update + where, p.values);
}

qint64 RowWriter::update(const QString &keyColumnName, const QVariant &key, const ColumnValues &values, Values form)
{
    // The key column is resolved first, so an unknown key column throws even when values is empty.
    const QString keyName = keyColumn(keyColumnName);
    return rewrite(prepare(values, form), QStringLiteral(" WHERE %1 = ?").arg(keyName), {key});
}

qint64 RowWriter::updateAll(const ColumnValues &values, Values form)
{
    return rewrite(prepare(values, form), QString(), {});
}

qint64 RowWriter::remove(const QString &keyColumnName, const QVariant &key)
{
    // A null key binds NULL, and NULL = NULL is not true in SQL, so it deletes no row.
    return m_conn.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                              .arg(quoteIdentifier(m_table.name), keyColumn(keyColumnName)),
                          {key});
}

qint64 RowWriter::removeAll()
{
    return m_conn.execute(QStringLiteral("DELETE FROM %1").arg(quoteIdentifier(m_table.name)));
}

qint64 RowWriter::insertSelected(const QStringList &columns, const QString &select, const QVariantList &params)
{
    // The names go through prepare with null placeholders in Stored form only to be checked,
    // refused when repeated, and quoted; nothing from them is bound. The SELECT text is appended
    // as given, and params bind its placeholders.
    ColumnValues named;
    for (const QString &c : columns)
        named.append({c, QVariant()});
    const Prepared p = prepare(named, Values::Stored);
    return m_conn.execute(QStringLiteral("INSERT INTO %1 (%2) ")
                                  .arg(quoteIdentifier(m_table.name), p.columns.join(QLatin1String(", ")))
                              + select,
                          params);
}

} // namespace data
