#pragma once
// Reading and writing TaskManager for the task screen, and the people and units its pickers offer. Every list is
// one query with bound values, in table order; a task is read and written by its key alone.
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace calendar {

// A line of the task screen's people pickers: LastName, ", ", FirstName, `blanks` blanks, EmployeeID.
QString personLine(const QString &lastName, const QString &firstName, qint64 id, int blanks);

// The three pick lists below follow the pick-list policy: a list whose table cannot be read is reported once and
// comes back empty, and the screen goes on.

// What the screen's load offers: the supervisors (work code "01") and everybody else, as six-blank lines in table
// order. Rows without a last name or a work code, and the "* All Employees" row, are in neither.
struct PeopleLists {
    QStringList supervisors;
    QStringList others;
};
PeopleLists peopleLists();

// Every unit address that is not empty, in table order.
QStringList unitAddresses();

// The staff of a supervisor: every employee whose SupervisorID names him, as PickerText (five blanks), table order.
QStringList staffLines(qint64 supervisorId);
// Whether the employee's recorded supervisor is `supervisorId`.
bool isOnStaff(qint64 employeeId, qint64 supervisorId);

// The SupervisorID recorded for an employee ("" when the column is empty); nothing when there is no such employee.
std::optional<QString> recordedSupervisor(qint64 employeeId);

// The ten cells of a task's list row: TaskID, the person (EmployeeName for the supervisor's list, SuperVisorName
// for the employee's), Entry Date, Due Date, Level, Task (cut at 100 characters), Status, % Complete, Issued by,
// Unit. Empty or missing values give empty cells.
using TaskRow = QStringList;
// The tasks a supervisor gave, in table order.
QVector<TaskRow> supervisorTaskRows(qint64 supervisorId);
// The tasks given to an employee under one supervisor's id, in table order.
QVector<TaskRow> employeeTaskRows(qint64 supervisorId, qint64 employeeId);

// One task's columns as the boxes show them (dates in the short date form, empty for a missing value), keyed by
// the column names of the schema; nothing when no task has that key.
std::optional<QHash<QString, QString>> taskColumns(qint64 taskId);

// Who a task belongs to.
struct TaskOwners {
    qint64 supervisorId = 0;
    qint64 employeeId = 0;
};
std::optional<TaskOwners> taskOwners(qint64 taskId);

// A task as Add stores it; the reply columns stay empty.
struct NewTask {
    qint64 supervisorId = 0;
    QString supervisorName; // the supervisor's line as it stands
    qint64 employeeId = 0;
    QString employeeName;
    QDate entryDate;
    QString dueDate; // as typed
    QString level;
    QString status;
    QString unit;
    QString task;
};
// Stores the task; returns its key. Throws data::DbError when it cannot be stored.
qint64 addTask(const NewTask &t);

// The supervisor's change: due date, level, task text, unit and employee. False when no task has the key.
bool changeTaskEntry(qint64 taskId, const QString &dueDate, const QString &level, const QString &task,
                     const QString &unit, const QString &employeeName, qint64 employeeId);
// The employee's reply: status, percent complete, update text and completion date. False when no task has the key.
bool changeTaskReply(qint64 taskId, const QString &status, const QString &percent, const QString &update,
                     const QString &completionDate);
// Deletes the task; false when no task has the key.
bool deleteTask(qint64 taskId);

} // namespace calendar
