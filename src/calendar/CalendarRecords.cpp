/*
 * Supplies the Calendar SELECTs that the screen and its schedule run, each as SQL plus bound
 * parameters for the caller to execute. It also reads the Employees and Options tables and lists
 * the columns an event write stores. Every listing shares one time-of-day order expression. The
 * picker text is trimmed before it is compared with All Employees or bound as an employee.
 */
#include "CalendarRecords.h"

#include "CalendarRules.h"
#include "data/Connection.h"
#include "data/Recordset.h"
#include "data/RowWriter.h"
#include "platform/Formats.h"

namespace calendar {

namespace {

// The six grid columns in eventColumns order; eventsOf and eventsOn append their WHERE and ORDER
// BY to it.
const QString Listed = QStringLiteral("SELECT Employee,Date,Time,Event,UserID,CalendarTrackingID FROM Calendar");

// Time holds "hh:mm AM/PM" text: its minute of the day orders a day's events (12:00 AM first, 01:00 PM after
// 11:30 AM); the text itself breaks ties. The indexes of db/schema.sql carry the same expression, so these orders
// come from an index instead of a sort.
const QString ByTimeOfDay = QStringLiteral(
    "((CAST(substr(Time,1,2) AS INTEGER) % 12) + (CASE WHEN substr(Time,7,2) = 'PM' THEN 12 ELSE 0 END)) * 60 "
    "+ CAST(substr(Time,4,2) AS INTEGER), Time");

bool isEverybody(const QString &pick)
{
    return pick.trimmed() == AllEmployees;
}

} // namespace

const QStringList &eventColumns()
{
    static const QStringList columns = {QStringLiteral("Employee"), QStringLiteral("Date"),
                                        QStringLiteral("Time"),     QStringLiteral("Event"),
                                        QStringLiteral("UserID"),   QStringLiteral("CalendarTrackingID")};
    return columns;
}

EventQuery eventsOf(const QString &pick)
{
    if (isEverybody(pick))
        return {Listed + QStringLiteral(" ORDER BY Employee,Date,") + ByTimeOfDay, {}};
    return {Listed + QStringLiteral(" WHERE Employee = ? ORDER BY Employee,Date,") + ByTimeOfDay, {pick.trimmed()}};
}

EventQuery eventsOn(const QString &pick, const QDate &day)
{
    if (isEverybody(pick))
        return {Listed + QStringLiteral(" WHERE Date = ? ORDER BY Date,") + ByTimeOfDay, {day}};
    return {Listed + QStringLiteral(" WHERE Employee = ? AND Date = ? ORDER BY Date,") + ByTimeOfDay,
            {pick.trimmed(), day}};
}

EventQuery scheduleOf(const QString &pick)
{
    const QString all = QStringLiteral("SELECT * FROM Calendar");
    if (isEverybody(pick))
        return {all + QStringLiteral(" WHERE Employee <> '' ORDER BY Employee,Date,") + ByTimeOfDay, {}};
    return {all + QStringLiteral(" WHERE Employee = ? ORDER BY Employee,Date,") + ByTimeOfDay, {pick.trimmed()}};
}

CalendarPeople calendarPeople()
{
    data::Recordset rs;
    // rowid order keeps the pickers in table order. With an empty address, the e-mail line ends in
    // a blank, and addressOfItem then gives "".
    rs.open(QStringLiteral("SELECT EmployeeID, LastName, FirstName, EmailAddress FROM Employees ORDER BY rowid"));
    CalendarPeople people;
    for (; !rs.eof(); rs.moveNext()) {
        const QString last = rs.text(QStringLiteral("LastName")), first = rs.text(QStringLiteral("FirstName"));
        people.pickers << platform::pickerText(last, first, rs.integer(QStringLiteral("EmployeeID")));
        people.emails << last + QLatin1Char(',') + first + QLatin1Char(' ') + rs.text(QStringLiteral("EmailAddress"));
    }
    return people;
}

QVector<QPair<QString, QVariant>> eventRow(const EventValues &v)
{
    const QString user = v.userId.trimmed();
    return {{QStringLiteral("Date"), v.date},
            {QStringLiteral("Time"), v.time},
            {QStringLiteral("Event"), v.event},
            {QStringLiteral("UserID"), user.isEmpty() ? QVariant() : QVariant(user)},
            {QStringLiteral("Employee"), v.employee}};
}

std::optional<QString> favoritePictureName()
{
    data::Recordset rs;
    rs.open(QStringLiteral("SELECT FavoritePicture FROM Options ORDER BY rowid LIMIT 1"));
    if (rs.eof())
        return std::nullopt;
    return rs.text(QStringLiteral("FavoritePicture"));
}

bool storeFavoritePictureName(const QString &name)
{
    const QVariant first = data::db().scalar(QStringLiteral("SELECT rowid FROM Options ORDER BY rowid LIMIT 1"));
    // A null result means Options has no row, so nothing is written.
    if (first.isNull())
        return false;
    data::RowWriter(data::db(), QStringLiteral("Options"))
        .update(QStringLiteral("rowid"), first, {{QStringLiteral("FavoritePicture"), name}});
    return true;
}

} // namespace calendar
