#pragma once
// The receivable charges a new lease makes: the deposits and fees the user accepts, and the first month's rent,
// prorated from the move-in date.
#include "LeaseTypes.h"

#include "data/Money.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <optional>

namespace leases {

using data::Money;

// The amount of a money box as the charges read it: the amount it shows, to whole cents; 0 for an empty box. A text
// that is no amount throws DbError (the screen refuses such a box before a lease is written).
Money boxAmount(const QString &text);

// The first month's rent of a lease that starts on `start` with the tenant moving in on `moveIn` (same month,
// later day): the days before the move-in are not charged. `prorated` is the part taken off, zero when nothing is.
struct FirstRent {
    Money amount;
    Money prorated;
};
FirstRent firstRent(const Money &monthly, const QDate &start, const std::optional<QDate> &moveIn);

// The name a receivable's period carries for a month (1 to 12); June is stored as "June " with one blank.
QString periodName(int month);

// A deposit or fee the lease offers to charge.
struct FeeCharge {
    QString box;        // the money box it is read from
    QString chargeType; // "Security Deposit" ...
    QString question;   // asked before it is charged
    Money amount;
};
// The deposits and fees of the screen that are greater than zero, in the order they are offered: security deposit,
// pet deposit, parking deposit, application fee, guarantor application fee.
QVector<FeeCharge> offeredCharges(const ScreenTexts &s);

// The receivable row of an accepted deposit or fee.
RowValues feeChargeRow(const ScreenTexts &s, const FeeCharge &charge, const QDate &today);

// The receivable row of the lease's first "Monthly Rent": rent, pet rent and parking rent, prorated when the screen
// holds a prorate date (Text11 not empty).
RowValues firstRentRow(const ScreenTexts &s, const QDate &today);

} // namespace leases
