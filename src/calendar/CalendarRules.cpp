/*
 * Parses and writes the event date and time texts, checks the Add and Change boxes in a fixed
 * order, and decides who may act for a picker line. checkEvent judges the typed texts with
 * eventDate and eventTime. shownTime and eventTimeText give stored times a single display form.
 * mayActFor asks the caller's isAdmin only after a positive logged-on ID has been found.
 */
#include "CalendarRules.h"

#include <QRegularExpression>

namespace calendar {

using platform::Refusal;

namespace {

// The doubled quotes are part of the message text the user sees.
const QString DateForm = QStringLiteral("''m/d/yyyy'' or ''mm/dd/yyyy''");

// Builds a refusal with the control to focus (empty for none) and whether to beep.
Refusal refusal(const QString &text, const QString &focus, bool beep)
{
    Refusal r;
    r.text = text; // the title is the application's
    r.focus = focus;
    r.beep = beep;
    return r;
}

} // namespace

std::optional<QDate> eventDate(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QString month = m.captured(1), day = m.captured(2);
    const QDate d(m.captured(3).toInt(), month.toInt(), day.toInt());
    // An impossible day such as 2/30/2024 gives an invalid QDate and is refused; so is a year
    // below 100, such as "0099".
    if (!d.isValid() || d.year() < 100)
        return std::nullopt;
    // Written back as m/d/yyyy or as mm/dd/yyyy, the date must give the text itself.
    const bool unpadded = month == QString::number(d.month()) && day == QString::number(d.day());
    const bool padded = month.size() == 2 && day.size() == 2;
    if (!unpadded && !padded)
        return std::nullopt;
    return d;
}

std::optional<QTime> eventTime(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^([0-9]{2}):([0-9]{2}) (AM|PM)$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int hour = m.captured(1).toInt(), minute = m.captured(2).toInt();
    // Hours 00 and 13 to 99 match the pattern but are refused here.
    if (hour < 1 || hour > 12 || minute > 59)
        return std::nullopt;
    const bool pm = m.captured(3) == QLatin1String("PM");
    // "12:00 AM" becomes hour 0 and "12:30 PM" becomes 12:30.
    return QTime(hour % 12 + (pm ? 12 : 0), minute);
}

QString eventTimeText(const QTime &time)
{
    // Hours 0 and 12 are both written as 12, so midnight reads "12:00 AM".
    const int h12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(h12, 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QString shownTime(const QString &stored)
{
    // More lenient than eventTime: one-digit hours, seconds, lowercase am/pm, blanks and 24-hour
    // times all read.
    static const QRegularExpression form(
        QStringLiteral("^\\s*([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?\\s*([AaPp][Mm])?\\s*$"));
    const QRegularExpressionMatch m = form.match(stored);
    if (!m.hasMatch())
        return stored;
    int hour = m.captured(1).toInt();
    const int minute = m.captured(2).toInt();
    const QString half = m.captured(4).toUpper();
    if (!half.isEmpty()) {
        if (hour < 1 || hour > 12)
            return stored;
        hour = hour % 12 + (half == QLatin1String("PM") ? 12 : 0);
    }
    // Without AM or PM the hour is read as 24-hour: "13:45" shows "01:45 PM"; seconds are dropped;
    // "25:00" is invalid and shown as stored.
    const QTime t(hour, minute);
    return t.isValid() ? eventTimeText(t) : stored;
}

std::optional<Refusal> checkEvent(EventWrite write, const EventBoxes &b)
{
    // A loaded key means the fields hold a stored event, so Add refuses to store it again.
    if (write == EventWrite::Add && leadingNumber(b.loadedId) > 0)
        return refusal(QStringLiteral("Cannot RE-ADD; it's already been entered, either change or delete it."),
                       QString(), true);
    if (b.user.isEmpty())
        return refusal(write == EventWrite::Add ? QStringLiteral("You forgot to select a user to add an event for.")
                                                : QStringLiteral("You forgot to select a user to change."),
                       QStringLiteral("Combo2"), true);
    if (b.date.isEmpty())
        return refusal(QStringLiteral("Missing date."), QStringLiteral("Text4"), true);
    // Comes before the form test, so an over-long text gets its own message.
    if (b.date.size() > 10)
        return refusal(QStringLiteral("Invalid date format. More than (10) digits. Use %1 format only.").arg(DateForm),
                       QStringLiteral("Text4"), false);
    if (!eventDate(b.date))
        return refusal(QStringLiteral("Invalid date format. Use %1 format only.").arg(DateForm), QStringLiteral("Text4"),
                       false);
    if (b.time.isEmpty())
        return refusal(QStringLiteral("Missing time."), QStringLiteral("Text3"), true);
    if (!eventTime(b.time))
        return refusal(QStringLiteral("Invalid time format. Use ''hh:mm AM/PM''or ''11:59 PM'' only. Use capital "
                                      "letters for ''P'' and ''M''"),
                       QStringLiteral("Text3"), false);
    if (b.event.isEmpty())
        return refusal(QStringLiteral("Missing Event."), QStringLiteral("Combo1"), true);
    return std::nullopt;
}

std::optional<bool> mayActFor(const QString &pick, const QString &loggedOn,
                              const std::function<std::optional<bool>()> &isAdmin)
{
    const qint64 me = leadingNumber(loggedOn);
    // Nobody logged on, or an ID that gives no positive number, may act for nobody, and isAdmin is
    // not asked.
    if (me <= 0)
        return false;
    const std::optional<bool> admin = isAdmin();
    // An unread answer is passed on as nothing, and an administrator gets true.
    if (!admin || *admin)
        return admin;
    const QString who = pick.trimmed();
    return who != AllEmployees && isLoggedOnAs(loggedOn, lineId(who));
}

QString addressOfItem(const QString &item)
{
    // With no blank, lastIndexOf gives -1 and the whole item is taken, trimmed.
    return item.mid(item.lastIndexOf(QLatin1Char(' ')) + 1).trimmed();
}

} // namespace calendar
