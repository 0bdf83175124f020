/*
 * Reads and writes the TaskManager table and builds the employee and unit pick lists for the task
 * screen. List reads go through taskRows, which returns ten-cell rows in rowid order with the
 * person cell taken from the column the caller names. Single-task reads return a column map or the
 * owner ids, or nullopt when the id matches no row. Pick lists are read through
 * platform::readPickList. Changes and deletes report whether at least one row was affected.
 */
#include "TaskRecords.h"

#include "TaskRules.h"
#include "data/Connection.h"
#include "data/Recordset.h"
#include "data/RowWriter.h"
#include "platform/Formats.h"
#include "platform/PickLists.h"

namespace calendar {

namespace {

// The columns of a list row, the person column left to the caller.
const QString RowColumns = QStringLiteral(
    "TaskTrackingID, %1, EntryDate, DueDate, \"Level\", Task, \"Status\", \"Percent\", SuperVisorID, Unit");

// personColumn and where are spliced into the SQL text, and only the values go through params. For
// example, "EmployeeName" and "SuperVisorID = ?" give "SELECT TaskTrackingID, EmployeeName,
// EntryDate, … FROM TaskManager WHERE SuperVisorID = ? ORDER BY rowid".
QVector<TaskRow> taskRows(const QString &personColumn, const QString &where, const QVariantList &params)
{
    data::Recordset rs;
    rs.open(QStringLiteral("SELECT %1 FROM TaskManager WHERE %2 ORDER BY rowid")
                .arg(RowColumns.arg(personColumn), where),
            params);
    QVector<TaskRow> rows;
    // recordCount only sizes the vector ahead. Rows are still read until eof.
    rows.reserve(int(rs.recordCount()));
    for (; !rs.eof(); rs.moveNext()) {
        TaskRow r;
        r.reserve(10);
        // The cell order must match the ten list columns of TaskView. EntryDate is turned into the
        // short date form and Task goes through taskCell; every other cell is the column's raw
        // text.
        r << rs.text(QStringLiteral("TaskTrackingID")) << rs.text(personColumn)
          << platform::shortDate(rs.date(QStringLiteral("EntryDate"))) << rs.text(QStringLiteral("DueDate"))
          << rs.text(QStringLiteral("Level")) << taskCell(rs.text(QStringLiteral("Task")))
          << rs.text(QStringLiteral("Status")) << rs.text(QStringLiteral("Percent"))
          << rs.text(QStringLiteral("SuperVisorID")) << rs.text(QStringLiteral("Unit"));
        rows.push_back(r);
    }
    return rows;
}

} // namespace

// Builds "last, first", then blanks spaces, then the id. For example, ("A", "B", 42, 6) gives "A,
// B      42".
QString personLine(const QString &lastName, const QString &firstName, qint64 id, int blanks)
{
    return lastName + QStringLiteral(", ") + firstName + QString(blanks, QLatin1Char(' ')) + QString::number(id);
}

PeopleLists peopleLists()
{
    // Skips employees with no last name or no code, and the "* All Employees" row, matched byte
    // for byte through COLLATE BINARY. Code "01" sends a line to supervisors; every other code
    // sends it to others.
    return platform::readPickList(QStringLiteral("employees"), [] {
        data::Recordset rs;
        rs.open(QStringLiteral("SELECT EmployeeID, LastName, FirstName, EmployeeCode FROM Employees "
                               "WHERE LastName IS NOT NULL AND EmployeeCode IS NOT NULL AND LastName <> ? COLLATE BINARY "
                               "ORDER BY rowid"),
                {QStringLiteral("* All Employees")});
        PeopleLists lists;
        for (; !rs.eof(); rs.moveNext()) {
            const QString line = personLine(rs.text(QStringLiteral("LastName")), rs.text(QStringLiteral("FirstName")),
                                            rs.integer(QStringLiteral("EmployeeID")), 6);
            if (rs.text(QStringLiteral("EmployeeCode")) == QLatin1String("01"))
                lists.supervisors << line;
            else
                lists.others << line;
        }
        return lists;
    });
}

QStringList unitAddresses()
{
    return platform::readPickList(QStringLiteral("units"), [] {
        data::Recordset rs;
        // Only non-null, non-empty addresses are read, in rowid order.
        rs.open(QStringLiteral("SELECT Address FROM PropertyAssessment WHERE Address IS NOT NULL AND Address <> '' "
                               "ORDER BY rowid"));
        QStringList addresses;
        for (; !rs.eof(); rs.moveNext())
            addresses << rs.text(QStringLiteral("Address"));
        return addresses;
    });
}

QStringList staffLines(qint64 supervisorId)
{
    // Captures supervisorId by value for the reader. Lines use five blanks, unlike peopleLists'
    // six, so the same person's line differs between the two lists.
    return platform::readPickList(QStringLiteral("employees"), [=] {
        data::Recordset rs;
        rs.open(QStringLiteral("SELECT EmployeeID, LastName, FirstName FROM Employees WHERE SupervisorID = ? "
                               "ORDER BY rowid"),
                {supervisorId});
        QStringList lines;
        for (; !rs.eof(); rs.moveNext())
            lines << personLine(rs.text(QStringLiteral("LastName")), rs.text(QStringLiteral("FirstName")),
                                rs.integer(QStringLiteral("EmployeeID")), 5);
        return lines;
    });
}

bool isOnStaff(qint64 employeeId, qint64 supervisorId)
{
    // True when some employee row pairs these two ids. Unknown ids give a count of 0 and so false.
    return data::db()
               .scalar(QStringLiteral("SELECT COUNT(*) FROM Employees WHERE EmployeeID = ? AND SupervisorID = ?"),
                       {employeeId, supervisorId})
               .toLongLong()
        > 0;
}

std::optional<QString> recordedSupervisor(qint64 employeeId)
{
    data::Recordset rs;
    rs.open(QStringLiteral("SELECT SupervisorID FROM Employees WHERE EmployeeID = ?"), {employeeId});
    // No employee row gives nullopt, which keeps an unknown employee apart from one whose
    // supervisor text is read back.
    if (rs.eof())
        return std::nullopt;
    return rs.text(QStringLiteral("SupervisorID"));
}

QVector<TaskRow> supervisorTaskRows(qint64 supervisorId)
{
    return taskRows(QStringLiteral("EmployeeName"), QStringLiteral("SuperVisorID = ?"), {supervisorId});
}

QVector<TaskRow> employeeTaskRows(qint64 supervisorId, qint64 employeeId)
{
    // Filtered on both ids, with the supervisor's name in the person cell instead of the
    // employee's.
    return taskRows(QStringLiteral("SuperVisorName"), QStringLiteral("SuperVisorID = ? AND EmployeeID = ?"),
                    {supervisorId, employeeId});
}

std::optional<QHash<QString, QString>> taskColumns(qint64 taskId)
{
    data::Recordset rs;
    rs.open(QStringLiteral("SELECT * FROM TaskManager WHERE TaskTrackingID = ?"), {taskId});
    if (rs.eof())
        return std::nullopt;
    QHash<QString, QString> columns;
    // Every column is first copied as text, then EntryDate is replaced below by its short date
    // form.
    for (const QString &name : rs.fieldNames())
        columns.insert(name, rs.text(name));
    // A day the column cannot read as a date leaves its box empty.
    const QString entry = QStringLiteral("EntryDate");
    columns.insert(entry, rs.isNull(entry) ? QString() : platform::shortDate(rs.date(entry)));
    return columns;
}

std::optional<TaskOwners> taskOwners(qint64 taskId)
{
    data::Recordset rs;
    rs.open(QStringLiteral("SELECT SuperVisorID, EmployeeID FROM TaskManager WHERE TaskTrackingID = ?"), {taskId});
    if (rs.eof())
        return std::nullopt;
    return TaskOwners{rs.integer(QStringLiteral("SuperVisorID")), rs.integer(QStringLiteral("EmployeeID"))};
}

qint64 addTask(const NewTask &t)
{
    // Returns whatever RowWriter::insert gives back. EntryYear holds the last four characters of
    // the MM/dd/yyyy form, the year.
    return data::RowWriter(data::db(), QStringLiteral("TaskManager"))
        .insert({{QStringLiteral("SuperVisorID"), t.supervisorId},
                 {QStringLiteral("SuperVisorName"), t.supervisorName},
                 {QStringLiteral("EmployeeID"), t.employeeId},
                 {QStringLiteral("EmployeeName"), t.employeeName},
                 {QStringLiteral("EntryDate"), t.entryDate},
                 {QStringLiteral("DueDate"), t.dueDate},
                 {QStringLiteral("Level"), t.level},
                 {QStringLiteral("Status"), t.status},
                 {QStringLiteral("Unit"), t.unit},
                 {QStringLiteral("Task"), t.task},
                 {QStringLiteral("EntryYear"), t.entryDate.toString(QStringLiteral("MM/dd/yyyy")).right(4)}});
}

namespace {

// True only when the update touched at least one row, so an id with no row gives false.
bool changeTask(qint64 taskId, const data::ColumnValues &values)
{
    return data::RowWriter(data::db(), QStringLiteral("TaskManager"))
               .update(QStringLiteral("TaskTrackingID"), taskId, values)
        > 0;
}

} // namespace

// Writes only the fields the Task Entry view can change. Status, percent, update and completion
// date are left untouched.
bool changeTaskEntry(qint64 taskId, const QString &dueDate, const QString &level, const QString &task,
                     const QString &unit, const QString &employeeName, qint64 employeeId)
{
    return changeTask(taskId, {{QStringLiteral("DueDate"), dueDate},
                               {QStringLiteral("Level"), level},
                               {QStringLiteral("Task"), task},
                               {QStringLiteral("Unit"), unit},
                               {QStringLiteral("EmployeeName"), employeeName},
                               {QStringLiteral("EmployeeID"), employeeId}});
}

// Writes only the reply fields of the review view. Owners, due date, level and task text are left
// untouched.
bool changeTaskReply(qint64 taskId, const QString &status, const QString &percent, const QString &update,
                     const QString &completionDate)
{
    return changeTask(taskId, {{QStringLiteral("Status"), status},
                               {QStringLiteral("Percent"), percent},
                               {QStringLiteral("Update"), update},
                               {QStringLiteral("CompletionDate"), completionDate}});
}

bool deleteTask(qint64 taskId)
{
    // True when at least one row with this id was removed.
    return data::RowWriter(data::db(), QStringLiteral("TaskManager")).remove(QStringLiteral("TaskTrackingID"), taskId)
        > 0;
}

} // namespace calendar
