#pragma once
#include <QDate>
#include <QString>
#include <optional>

namespace data {

// Reads a date text: m/d/yyyy or m/d/yy (also with "-"), or ISO yyyy-mm-dd; blanks around it are ignored.
// Two-digit years 00-29 are 2000-2029, 30-99 are 1930-1999. A day the month lacks is no date.
std::optional<QDate> parseDateText(const QString &text);

// Checks a typed date text. Returns 1 when it is accepted; -1 when it is no date; -3 (four-digit years) or -4
// (two-digit years) when the "/" is not where the year form needs it, that is as the fifth or third character from
// the end (the text is not trimmed); -5 when it lies before `minDate`, -6 when after `maxDate`. A bound that is no
// date (the empty text among them) is not checked; a date equal to a bound passes.
int CheckDateText(const QString &dateText, bool fourDigitYear, const QString &minDate = QString(),
                  const QString &maxDate = QString());

// Adds months (or years as twelve months); a day the target month lacks becomes its last day.
QDate addMonthsClamped(const QDate &date, int months);

} // namespace data
