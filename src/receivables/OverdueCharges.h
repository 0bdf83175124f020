#pragma once
// The overdue refresh of receivable entries: each entry's overdue state, late fee and outstanding amount, computed
// from its reference date, grace period, amount and payment.
#include "data/Connection.h"
#include "data/Money.h"

#include <QDate>
#include <QString>
#include <optional>

namespace receivables {

// What the refresh reads of one entry. Null columns are empty optionals (or Null variants).
struct ChargeFacts {
    QString chargeType;
    QVariant prorateDate; // text as stored; Null or "" when the lease was not prorated
    QVariant dueDate;     // the stored due date (QDate), Null when missing
    QVariant gracePeriod; // text such as "5" or "NA"; Null when missing
    std::optional<data::Money> amount;
    std::optional<data::Money> paid;
    std::optional<data::Money> lateFeeAmount;
};

// What the refresh writes. `lateFee` empty: the late fee is left as stored.
struct OverdueValues {
    QString overDue;
    std::optional<data::Money> lateFee;
    data::Money outstanding;
};

// The leading number of a text, blanks ignored; 0 when it begins with none ("NA", "").
double leadingNumber(const QString &text);

// The values an entry takes on `today`; nothing when it is left as stored (no usable reference date, or a charge
// other than monthly rent without an amount or payment to compare).
std::optional<OverdueValues> overdueValues(const ChargeFacts &charge, const QDate &today);

// Recomputes `OverDue`, `LateFee` and `Outstanding` of every entry, or only of the entries whose `Tenant` is exactly
// `tenant` (case included), as of the platform's today; with `afterRowid`, only of the entries added after that
// rowid (those a posting just wrote). One transaction on the connection: only rows whose values change are written;
// a database failure rolls the whole pass back and throws data::DbError.
void RefreshOverdueCharges(const std::optional<QString> &tenant = std::nullopt);
void RefreshOverdueCharges(data::Connection &connection, const std::optional<QString> &tenant, const QDate &today,
                           qint64 afterRowid = 0);

} // namespace receivables
