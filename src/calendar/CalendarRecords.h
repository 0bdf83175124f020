#pragma once
// Reading and writing the Calendar table for the calendar screen and its schedule, the people its pickers offer,
// and the favourite picture's name in the settings row. Every value is a bound parameter; the writers throw
// data::DbError when the database refuses them.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace calendar {

// A SELECT over Calendar with its parameters.
struct EventQuery {
    QString sql;
    QVariantList params;
};

// The grid's columns, in this order: Employee, Date, Time, Event, UserID, CalendarTrackingID.
const QStringList &eventColumns();

// The events of one picker line, or of everybody for "All Employees", ordered by employee, date and time of day.
EventQuery eventsOf(const QString &pick);
// The events of one day, of one picker line or of everybody, ordered by date and time of day.
EventQuery eventsOn(const QString &pick, const QDate &day);
// The schedule's rows: every column of the events of one picker line, or for "All Employees" of every event whose
// Employee is not empty, ordered by employee, date and time of day.
EventQuery scheduleOf(const QString &pick);

// What the user pickers offer, in table order: one PickerText per employee, and one "Last,First address" line.
struct CalendarPeople {
    QStringList pickers;
    QStringList emails;
};
CalendarPeople calendarPeople();

// An event as Add and Change store it.
struct EventValues {
    QDate date;
    QString time;     // "hh:mm AM/PM"
    QString event;
    QString userId;   // the logged-on EmployeeID, blanks trimmed; "" stores no value
    QString employee; // the picker's text as it stands
};
// The columns and values stored, in the order they are written.
QVector<QPair<QString, QVariant>> eventRow(const EventValues &v);

// The favourite picture's file name from the first settings row: "" when the row holds none, nothing when there is
// no settings row.
std::optional<QString> favoritePictureName();
// Stores the name into the first settings row; false when there is none.
bool storeFavoritePictureName(const QString &name);

} // namespace calendar
