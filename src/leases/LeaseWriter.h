#pragma once
// Writing a lease: each command's rows are written in one transaction, all or nothing. A failure throws
// data::DbError with the reason; nothing of the command stays.
#include "LeaseCharges.h"
#include "LeaseRecords.h"

#include "data/Connection.h"

namespace leases {

// What assigning a tenant writes: the lease onto the unit row, then the accepted deposits and fees, then the first
// month's rent. A prorate date counts only while "Prorate Date" is ticked.
struct Assignment {
    qint64 unitId = 0;
    RowValues unitColumns;
    QVector<RowValues> charges;
};
Assignment assignment(const ScreenTexts &s, const ColumnBoxes &boxes, const Parties &p,
                      const QVector<FeeCharge> &accepted, const QDate &today);

// A new lease: the unit row takes the lease columns, then the receivable rows are added in their order. Refused
// (nothing written) when the unit row is gone or already holds a tenant, so a lease is never charged twice.
void writeAssignment(const Assignment &a, data::Connection &c = data::db());

// A changed lease: the unit row takes the lease columns again. Refused when the unit does not hold `tenant`.
void writeChange(qint64 unitId, const QString &tenant, const RowValues &unitColumns,
                 data::Connection &c = data::db());

// A termination: the unit row is emptied of the lease held by `tenant`, the terminated-lease record is added, and
// the tenant's first receivable entry (in table order) takes the termination date and type. Refused when the unit
// does not hold `tenant`.
struct Termination {
    qint64 unitId = 0;
    QString tenant;    // the PickerText the unit row must hold
    qint64 tenantId = 0; // the tenant's account number; 0 stamps nothing
    QString termDate;
    QString termType;
    RowValues record;  // the terminated-lease record
};
// The termination of the lease the screen shows: the unit of Text15 held by the tenant of the tenant picker, the
// tenant's account from Text28, the date and type of the termination panel, and the screen copied as the record.
Termination termination(const ScreenTexts &s, const ColumnBoxes &boxes, const QDate &today);
void writeTermination(const Termination &t, data::Connection &c = data::db());

// Deletes the terminated lease with this TermID; false when there is none.
bool deleteTerminatedLease(qint64 termId, data::Connection &c = data::db());

} // namespace leases
