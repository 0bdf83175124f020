/*
 * Reads Employees and PropertyOwners into picker entries ordered by key, counts administrators,
 * and writes single rows through RowWriter on the shared connection. Change and delete answer true
 * only when at least one row was affected; store in EmployeeInformation uses that to report a
 * record that is no longer there.
 */
#include "EmployeeRecords.h"

#include "EmployeeRules.h"
#include "data/Connection.h"
#include "data/Recordset.h"
#include "data/RowWriter.h"
#include "platform/Formats.h"

namespace people {

namespace {

// Employees as picker entries, in table order; only the supervisors when asked.
QStringList listEmployees(bool supervisorsOnly)
{
    QStringList entries;
    data::Recordset rs;
    rs.open(QStringLiteral("SELECT EmployeeID, LastName, FirstName, EmployeeCode FROM Employees ORDER BY EmployeeID"));
    for (; !rs.eof(); rs.moveNext()) {
        // Supervisors are filtered here with isSupervisorCode on EmployeeCode, not in the query,
        // so the filtered list keeps EmployeeID order.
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
    // Counts only rows whose Admin is stored as 1; the change and delete checks compare against
    // this number.
    return data::db().scalar(QStringLiteral("SELECT COUNT(*) FROM Employees WHERE Admin = 1")).toLongLong();
}

qint64 addRecord(const QString &table, const ColumnValues &values)
{
    // Returns RowWriter's insert result; the screen's Add ignores it.
    return data::RowWriter(data::db(), table).insert(values);
}

bool changeRecord(const QString &table, const QString &keyColumn, qint64 id, const ColumnValues &values)
{
    // An update count of 0, as when the id is no longer present, gives false.
    return data::RowWriter(data::db(), table).update(keyColumn, id, values) > 0;
}

bool deleteRecord(const QString &table, const QString &keyColumn, qint64 id)
{
    return data::RowWriter(data::db(), table).remove(keyColumn, id) > 0;
}

} // namespace people
