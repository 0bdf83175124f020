#include "EmployeeRecords.h"

#include "EmployeeRules.h"
#include "data/Connection.h"
#include "data/Recordset.h"
#include "platform/Formats.h"

namespace people {

namespace {

// Column names come from the screen's own tables, never from what a user typed; values are bound.
QStringList columnsOf(const ColumnValues &values)
{
    QStringList names;
    for (const auto &v : values)
        names << v.first;
    return names;
}

QVariantList valuesOf(const ColumnValues &values)
{
    QVariantList list;
    for (const auto &v : values)
        list << v.second;
    return list;
}

// Employees as picker entries, in table order; only the supervisors when asked.
QStringList listEmployees(bool supervisorsOnly)
{
    QStringList entries;
    data::Recordset rs;
    rs.open(QStringLiteral("SELECT EmployeeID, LastName, FirstName, EmployeeCode FROM Employees ORDER BY EmployeeID"));
    for (; !rs.eof(); rs.moveNext()) {
        if (supervisorsOnly && !isSupervisorCode(rs.text(QStringLiteral("EmployeeCode"))))
            continue;
        entries << platform::pickerText(rs.text(QStringLiteral("LastName")), rs.text(QStringLiteral("FirstName")),
                                        rs.integer(QStringLiteral("EmployeeID")));
    }
    return entries;
}

} // namespace

QStringList employeeEntries()
{
    return listEmployees(false);
}

QStringList supervisorEntries()
{
    return listEmployees(true);
}

QStringList ownerEntries()
{
    QStringList entries;
    data::Recordset rs;
    rs.open(QStringLiteral("SELECT PropertyCoID, CompanyName FROM PropertyOwners ORDER BY PropertyCoID"));
    for (; !rs.eof(); rs.moveNext())
        entries << platform::pickerText(rs.text(QStringLiteral("CompanyName")),
                                        rs.integer(QStringLiteral("PropertyCoID")));
    return entries;
}

qint64 administratorCount()
{
    return data::db().scalar(QStringLiteral("SELECT COUNT(*) FROM Employees WHERE Admin = 1")).toLongLong();
}

qint64 addRecord(const QString &table, const ColumnValues &values)
{
    const QStringList columns = columnsOf(values);
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    data::db().execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                       valuesOf(values));
    return data::db().lastInsertId();
}

bool changeRecord(const QString &table, const QString &keyColumn, qint64 id, const ColumnValues &values)
{
    QStringList sets;
    for (const QString &c : columnsOf(values))
        sets << c + QStringLiteral(" = ?");
    QVariantList params = valuesOf(values);
    params << id;
    return data::db().execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                  .arg(table, sets.join(QStringLiteral(", ")), keyColumn),
                              params)
        > 0;
}

bool deleteRecord(const QString &table, const QString &keyColumn, qint64 id)
{
    return data::db().execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table, keyColumn), {id}) > 0;
}

} // namespace people
