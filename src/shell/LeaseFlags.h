#pragma once
// The lease-end flags of the unit rows, recomputed at every start from each row's lease end date and today.
#include <QDate>
#include <QString>
#include <optional>

namespace shell {

struct LeaseFlags {
    bool nearLeaseEnd = false; // the lease ends within 60 days
    bool leaseExpired = false; // the lease ends today or has ended
    bool operator==(const LeaseFlags &) const = default;
};

// The flags of a lease that ends on `leaseEndDate` (the text as typed), seen on `today`; nothing when the text is
// no date (the row keeps the flags it has).
std::optional<LeaseFlags> leaseFlagsFor(const QDate &today, const QString &leaseEndDate);

// Brings NearLeaseEnd and LeaseExpired of every PropertyAssessment row whose LeaseEndDate is not empty up to date,
// writing only the rows whose flags change, in one transaction. A row whose date is no date keeps its flags and the
// pass goes on. Any failure of the database (a busy, locked or damaged file) stops the pass, keeps nothing of it
// and throws data::DbError. Returns the number of rows it rewrote.
int recomputeLeaseFlags(const QDate &today);

} // namespace shell
