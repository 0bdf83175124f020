#pragma once
// The rules of the task screen that stand on their own: reading ids from picker lines and from the log-on label,
// who may open or write a task list, the checks of Add and of both Changes, and the task text a list shows.
#include "platform/Refusal.h"

#include <QDate>
#include <QString>
#include <optional>

namespace calendar {

inline const QString AccessDenied = QStringLiteral("Access Denied. Not authorized to access employee task entries.");
inline const QString InformationTitle = QStringLiteral("INFORMATION!");

// The number a text begins with: leading blanks skipped, the longest run of digits after an optional sign; 0 when
// the text begins with no number ("_", "").
qint64 leadingNumber(const QString &text);

// The person a picker line names: the whole number at its end, after five or six blanks (64-bit).
qint64 lineId(const QString &line);

// Whether the employee logged on (the main menu's Label3 caption) is `employeeId`. While nobody is logged on,
// nobody matches.
bool isLoggedOnAs(const QString &label3, qint64 employeeId);

// What Add and the supervisor's Change read of the Task Entry View.
struct EntryBoxes {
    bool taskChosen = false; // Label13 names a task
    QString supervisor;      // Combo1
    QString employee;        // Combo2
    QString level;           // Combo7
    QString unit;            // Combo9
    QString task;            // Text1
    QString dueDate;         // Text3
    bool fourDigitYear = true; // Check1
};

// Add's checks in their order; the first that fails decides. An employee who is not on the chosen supervisor's
// staff counts as no employee. A due date before `today` is refused.
std::optional<platform::Refusal> checkAdd(const EntryBoxes &b, bool employeeOnStaff, const QDate &today);

// The supervisor's Change: its checks in their order, an empty employee refused after the task test.
std::optional<platform::Refusal> checkSupervisorChange(const EntryBoxes &b);

// What the employee's Change reads of the Employee Review/Update view.
struct ReplyBoxes {
    QString completionDate; // Text10
    QString employee;       // Combo5
    bool taskChosen = false; // Label17 names a task
    bool fourDigitYear = true;
};

// The employee's Change: the completion date (when given), the employee, then the chosen task.
std::optional<platform::Refusal> checkEmployeeChange(const ReplyBoxes &b);

// The Task column of the lists: the whole text below 100 characters, else its first 100.
QString taskCell(const QString &task);

} // namespace calendar
