#pragma once
// The formats every screen shares: "Short Date", "Currency", reading typed money and dates, and PickerText.
#include "data/DateText.h"
#include "data/Money.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

namespace platform {



// "Short Date": M/d/yyyy ("6/5/2024"); an invalid date gives "".
QString shortDate(const QDate &date);
// What a date box shows of a date column's value, as every loader fills it: the day in "Short Date", whatever time
// the column holds with it ("2024-01-15 00:00:00" shows "1/15/2024"); a text value as it is; Null as nothing.
QString dateBoxText(const QVariant &value);
// "Currency": $#,##0.00, negatives in parentheses.
QString currency(const data::Money &amount);

// Reading what a user typed. parseMoney is the program's one reading of a money text (data::Money::parse): what the
// "Currency" format writes and plain numbers, thousands separators only between groups of three digits, one decimal
// point, within the range of Money. The lost-focus rule and every save read money boxes through it.
std::optional<data::Money> parseMoney(const QString &text);
// The refusal of a save that meets a money box whose text is no amount, naming the box by its caption.
QString notAnAmountText(const QString &boxCaption, const QString &text);
std::optional<QDate> parseDate(const QString &text);
// Whether a box's text is a number (the rule of every money box): digits with an optional sign, point,
// thousands separators, "$" and parentheses, as the "Currency" format writes them. The separators may stand
// anywhere among the whole digits, so every text typed on the way to an amount ("1,", "1,2", "$1,200") passes.
// A text without a digit, or the empty text, is not a number.
bool isNumericText(const QString &text);

// What a box shows when it loses the focus: the text in the "Currency" format when it is an amount, and
// in the "Short Date" form when it is a date; other text stays as typed (a money box refuses it, formatOnLostFocus).
QString currencyOnLostFocus(const QString &text);
QString shortDateOnLostFocus(const QString &text);

// PickerText: LastName, ", ", FirstName, five blanks, id ("Smith, Anna     7").
QString pickerText(const QString &lastName, const QString &firstName, qint64 id);
// A firm's picker entry: name, five blanks, id.
QString pickerText(const QString &name, qint64 id);
// The SQL expression that gives pickerText(last, first, id) of a row (a Null name as empty text), for queries that
// read a picker's entries ready-made and sorted.
QString pickerTextSql(const QString &lastColumn, const QString &firstColumn, const QString &idColumn);
// The id at the end of a picker entry: the whole number its text ends with, however many digits;
// 0 when it ends with no digits ("Open", "").
qint64 pickerId(const QString &entry);

} // namespace platform
