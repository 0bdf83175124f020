#pragma once
#include <QDate>
#include <QString>
#include <optional>

namespace data {

// Reads a date text: m/d/yyyy or m/d/yy (also with "-"), or ISO yyyy-mm-dd; blanks around it are ignored.
// Two-digit years 00-29 are 2000-2029, 30-99 are 1930-1999. A day the month lacks is no date.
std::optional<QDate> parseDateText(const QString &text);

// Adds months (or years as twelve months); a day the target month lacks becomes its last day.
QDate addMonthsClamped(const QDate &date, int months);

} // namespace data
