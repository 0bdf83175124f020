/*
 * Holds the task screen's checks that need no widgets or database: pulling signed numbers out of
 * text, matching the logged-on caption to a person, and the ordered checks for Add and both kinds
 * of Change. Each check returns the first Refusal that applies, or nothing when the boxes pass, so
 * the screen can show it and stop. The caller reads the boxes and, for Add, asks the database
 * whether the employee is on the chosen supervisor's staff.
 */
#include "TaskRules.h"

#include "data/DateText.h"
#include "platform/Formats.h"

namespace calendar {

using platform::Refusal;

namespace {

// The plain refusal: text under the information title, focus moved to `focus`, last flag false.
Refusal info(const QString &text, const QString &focus)
{
    return Refusal{text, InformationTitle, focus, false};
}

const QString BadDueDate = QStringLiteral("Invalid due date format. Use m/d/yyyy or mm/dd/yyyy only.");
const QString NoUnit = QStringLiteral("You must select a unit, or select NA.");

} // namespace

// Example: "  -12ab" skips two blanks, starts at '-', takes the digits "12" and converts "-12",
// giving -12. "+" or "ab" has no digits and gives 0, and a run of digits too long for 64 bits
// fails toLongLong and also gives 0.
qint64 leadingNumber(const QString &text)
{
    int i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    // The sign, when present, stays in the converted text, so it sets the sign of the result.
    const int start = i;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        ++i;
    const int digitsFrom = i;
    while (i < text.size() && text.at(i).isDigit())
        ++i;
    if (i == digitsFrom)
        return 0;
    bool ok = false;
    const qint64 n = text.mid(start, i - start).toLongLong(&ok);
    return ok ? n : 0;
}

qint64 lineId(const QString &line)
{
    return platform::pickerId(line);
}

bool isLoggedOnAs(const QString &label3, qint64 employeeId)
{
    const qint64 me = leadingNumber(label3);
    // Requiring a positive number means an empty or non-numeric caption (0) never matches, even
    // when `employeeId` is 0.
    return me > 0 && me == employeeId;
}

std::optional<Refusal> checkAdd(const EntryBoxes &b, bool employeeOnStaff, const QDate &today)
{
    // A task loaded from the list refuses Add before any other check; this refusal names no
    // control to focus.
    if (b.taskChosen)
        return Refusal{QStringLiteral("Cannot RE-ADD. This record has already been entered. Click the''Clear All "
                                      "Data'' button, then add a new task."),
                       InformationTitle, QString(), false};
    if (b.supervisor.isEmpty())
        return info(QStringLiteral("You must select a supervisor name before adding a task."), QStringLiteral("Combo1"));
    if (b.employee.isEmpty() || !employeeOnStaff)
        return info(QStringLiteral("You must select an employee name before adding a task."), QStringLiteral("Combo2"));
    if (b.level.isEmpty())
        return info(QStringLiteral("You must select a priority level before adding a task."), QStringLiteral("Combo7"));
    if (b.unit.isEmpty())
        return info(NoUnit, QStringLiteral("Combo9"));
    if (b.task.isEmpty())
        return info(QStringLiteral("You must enter task information before adding a task."), QStringLiteral("Text1"));
    // Unlike the refusals above, this one carries no title.
    if (b.dueDate.isEmpty())
        return Refusal{QStringLiteral("You must select a due date before adding a task."), QString(),
                       QStringLiteral("Text3"), false};
    // CheckDateText answers 1 only for an accepted date, and Check1 tells it whether a four-digit
    // year is required.
    if (data::CheckDateText(b.dueDate, b.fourDigitYear) != 1)
        return Refusal{BadDueDate, QString(), QStringLiteral("Text3"), true};
    const auto due = data::parseDateText(b.dueDate);
    // daysTo(today) is positive only when the due date lies before today. Due 3/1 with today 3/2
    // gives 1 and is refused, while a due date of today gives 0 and passes. A text that passed the
    // format check but does not parse is refused the same way.
    if (!due || due->daysTo(today) > 0)
        return Refusal{QStringLiteral("Due date cannot be less than today's date."), QString(), QStringLiteral("Text3"),
                       true};
    return std::nullopt;
}

// Its order differs from Add's: the task test comes second, and the due date is checked for being
// given before the unit and level. The date format is tested last, and no past-date test is made.
std::optional<Refusal> checkSupervisorChange(const EntryBoxes &b)
{
    if (b.supervisor.isEmpty())
        return info(QStringLiteral("You must select a supervisor before changing and saving a task."),
                    QStringLiteral("Combo1"));
    if (!b.taskChosen)
        return info(QStringLiteral("You must select an entry before changing and saving a task."),
                    QStringLiteral("ListView1"));
    if (b.employee.isEmpty())
        return info(QStringLiteral("You must select an employee before changing and saving a task."),
                    QStringLiteral("Combo2"));
    if (b.dueDate.isEmpty())
        return info(QStringLiteral("You must enter a due date before changing and saving a task."),
                    QStringLiteral("Text3"));
    if (b.unit.isEmpty())
        return info(NoUnit, QStringLiteral("Combo9"));
    if (b.level.isEmpty())
        return info(QStringLiteral("You must select a priority level before changing and saving a task."),
                    QStringLiteral("Combo7"));
    if (data::CheckDateText(b.dueDate, b.fourDigitYear) != 1)
        return Refusal{BadDueDate, QString(), QStringLiteral("Text3"), true};
    return std::nullopt;
}

std::optional<Refusal> checkEmployeeChange(const ReplyBoxes &b)
{
    // An empty completion date is allowed; a given one must pass the format check, and this test
    // comes before the employee and task tests.
    if (!b.completionDate.isEmpty() && data::CheckDateText(b.completionDate, b.fourDigitYear) != 1)
        return Refusal{QStringLiteral("Invalid completion date format. Use m/d/yyyy or mm/dd/yyyy only."), QString(),
                       QStringLiteral("Text10"), true};
    if (b.employee.isEmpty())
        return info(QStringLiteral("You must select an employee before changing a task."), QStringLiteral("Combo5"));
    if (!b.taskChosen)
        return info(QStringLiteral("You must select a task to change."), QStringLiteral("ListView2"));
    return std::nullopt;
}

QString taskCell(const QString &task)
{
    // A text of exactly 100 characters comes back whole from either branch.
    return task.size() < 100 ? task : task.left(100);
}

} // namespace calendar
