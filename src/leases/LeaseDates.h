#pragma once
// The dates of a lease: checking a typed date, the lease end date of each term, and the date checks that come
// before a tenant is assigned to a unit.
#include "LeaseTypes.h"

#include <QDate>
#include <QString>
#include <optional>

namespace leases {

// The whole number a text starts with, blanks before it skipped ("15th" gives 15); 0 when it starts with none.
int leadingWholeNumber(const QString &text);

// A record id held in a box as text: the number the text starts with, to the nearest whole number (halves to the
// even one); 0 when the text starts with no number.
qint64 boxId(const QString &text);

// The terms a lease can have, as the term list offers them.
QStringList leaseTerms();

// The lease end date of a term: "1 Year" to "5 Year" end on the start's month and day that many years later,
// "Month-to-Month" on the rent day of the month after the start month. A day the month lacks falls on its last
// day. Nothing for a text that names no term.
std::optional<QDate> leaseEndDate(const QDate &start, const QString &term, int rentDay);

// The checks of the lease start date, the prorate date (while "Prorate Date" is ticked), the rule that the lease
// starts on the rent day, and the lease-purchase dates, in this order. Once the start date has passed, the lease
// end box's new text is given too, also when a lease-purchase date is then refused.
struct DatesOutcome {
    Check refusal;
    std::optional<QString> endDate;
};
DatesOutcome checkLeaseDates(const ScreenTexts &s);

// The two optional lease-purchase dates: each a valid date when given, and both or neither.
Check checkLeasePurchaseDates(const ScreenTexts &s);

// Whether the screen asks for four-digit years (the four-digit-year box, ticked unless it reads "0").
bool fourDigitYears(const ScreenTexts &s);

} // namespace leases
