#pragma once
// The rules of the staff calendar that stand on their own: the event's date and time forms, the checks of Add and
// Change in their order, who may list and write whose events, and the small texts the calendar's boxes show.
#include "TaskRules.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <functional>
#include <optional>

namespace calendar {

// The user picker's item that stands for every employee.
inline const QString AllEmployees = QStringLiteral("All Employees");
// The refusal of a pick, a day or a write for somebody the logged-on employee may not act for.
inline const QString AdminAccessOnly = QStringLiteral("Admin access only.");

// The event date form: a month-first date written exactly as m/d/yyyy or mm/dd/yyyy would write it
// (1/5/2024 and 01/05/2024 pass; 1/05/2024, 1/5/24 and 2024-01-05 do not). The date it denotes, or nothing.
std::optional<QDate> eventDate(const QString &text);
// The event time form "hh:mm AM/PM": hour 01 to 12, two-digit minute, one blank, AM or PM in capitals. The time it
// denotes, or nothing.
std::optional<QTime> eventTime(const QString &text);
// A time of day in the event time form ("09:30 AM", "12:00 PM").
QString eventTimeText(const QTime &time);
// A stored Time value as the calendar shows it: read as a time of day and written in the event time form; a value
// that reads as no time is shown as it stands.
QString shownTime(const QString &stored);

// What Add and Change read of the screen.
struct EventBoxes {
    QString loadedId; // Text1: the key of the event loaded into the fields
    QString user;     // Combo2
    QString date;     // Text4
    QString time;     // Text3
    QString event;    // Combo1
};

enum class EventWrite { Add, Change };

// The checks of Add and Change in their order; the first that fails decides. Empty means the untrimmed text is
// empty (blanks are text).
std::optional<platform::Refusal> checkEvent(EventWrite write, const EventBoxes &b);

// Whether the logged-on employee may list, write and report the events of the picker's text (Combo2, blanks around
// it ignored): an administrator anybody's and "All Employees", anyone else only his own line, nobody logged on
// nobody's. `loggedOn` is the main menu's Label3 caption (the logged-on EmployeeID, "_" for nobody); `isAdmin` tells
// whether that employee is an administrator, asked only when somebody is logged on. Nothing when the database could
// not be read: the user has been told so.
std::optional<bool> mayActFor(const QString &pick, const QString &loggedOn,
                              const std::function<std::optional<bool>()> &isAdmin);

// The address of an e-mail picker item ("Last,First addr"): the part from the item's last blank on, blanks
// trimmed; "" when the item ends in a blank.
QString addressOfItem(const QString &item);

} // namespace calendar
