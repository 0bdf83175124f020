#pragma once
// A deposit of receipts: paid entries gathered into one bank deposit, numbered from the counters, marked deposited,
// with one register row per payment.
#include "banking/Register.h"
#include "data/Connection.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace receivables {

// One line of the selection list: report name, unit, charge type and the paid amount as shown, five blanks apart,
// then " - " and the entry's ReceivableTrackingID.
QString depositSelectionItem(const QString &reportName, const QString &unit, const QString &chargeType,
                             const QString &paidText, const QString &trackingId);
// The tracking id of a selection line: the whole number after its last "-"; 0 when there is none.
qint64 trackingIdOfSelection(const QString &item);

struct DepositNumbers {
    qint64 group = 0;                 // the deposit number, shared by its payments
    QVector<qint64> paymentNumbers;   // one per payment, in list order
};

// Deposits the entries (by ReceivableTrackingID, in list order) into the account, as of `today`: the deposit and
// payment numbers from the counters, the entries' marks and one register row each, in one transaction. Throws
// data::DbError (nothing written) when the account has no register row, an entry is gone, or the database fails.
DepositNumbers depositReceipts(const QVector<qint64> &trackingIds, const banking::AccountItem &account,
                               const QDate &today, data::Connection &connection = data::db());

} // namespace receivables
