#include "DateText.h"

#include <QRegularExpression>

namespace data {

std::optional<QDate> parseDateText(const QString &text)
{
    const QString t = text.trimmed();
    static const QRegularExpression iso(QStringLiteral(R"(^(\d{4})-(\d{1,2})-(\d{1,2})$)"));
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
    if (y < 100)
        return std::nullopt;
    const QDate date(y, m, d);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QDate addMonthsClamped(const QDate &date, int months)
{
    // QDate::addMonths already clamps to the month's last day.
    return date.addMonths(months);
}

} // namespace data
