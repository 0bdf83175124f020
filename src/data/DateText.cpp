/*
 * Reads typed date texts into dates; `CheckDateText` adds a layout check and optional bounds on
 * top of `parseDateText`.
 */
#include "DateText.h"

#include <QRegularExpression>

namespace data {

std::optional<QDate> parseDateText(const QString &text)
{
    const QString t = text.trimmed();
    static const QRegularExpression iso(QStringLiteral(R"(^(\d{4})-(\d{1,2})-(\d{1,2})$)"));
    // The back-reference `\2` makes both separators match, so "3/5-24" is rejected.
    static const QRegularExpression us(QStringLiteral(R"(^(\d{1,2})([/-])(\d{1,2})\2(\d{2}|\d{4})$)"));
    int y = 0, m = 0, d = 0;
    if (auto mi = iso.match(t); mi.hasMatch()) {
        y = mi.captured(1).toInt();
        m = mi.captured(2).toInt();
        d = mi.captured(3).toInt();
    } else if (auto mu = us.match(t); mu.hasMatch()) {
        m = mu.captured(1).toInt();
        d = mu.captured(3).toInt();
        const QString ys = mu.captured(4);
        y = ys.toInt();
        if (ys.size() == 2)
            y += y < 30 ? 2000 : 1900;
    } else {
        return std::nullopt;
    }
    // Rejects texts such as "0024-01-01" or "1/1/0099", whose year value is below 100.
    if (y < 100)
        return std::nullopt;
    const QDate date(y, m, d);
    // Out-of-range parts such as 2/30 or 13/1 give an invalid QDate.
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QDate addMonthsClamped(const QDate &date, int months)
{
    // QDate::addMonths already clamps to the month's last day.
    return date.addMonths(months);
}

int CheckDateText(const QString &dateText, bool fourDigitYear, const QString &minDate, const QString &maxDate)
{
    const auto date = parseDateText(dateText);
    if (!date)
        return -1;
    // The year form looks at one character only: the "/" before a year of four or of two digits.
    const int tail = fourDigitYear ? 5 : 3;
    // "3/5/2024" ends in "/2024" and passes; "03-05-2024" parses as a date but gets -3.
    if (!dateText.right(tail).startsWith(QLatin1Char('/')))
        return fourDigitYear ? -3 : -4;
    if (const auto lower = parseDateText(minDate); lower && *date < *lower)
        return -5;
    if (const auto upper = parseDateText(maxDate); upper && *date > *upper)
        return -6;
    return 1;
}

} // namespace data
