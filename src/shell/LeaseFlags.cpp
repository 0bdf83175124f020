#include "LeaseFlags.h"

#include "data/Connection.h"
#include "data/DateText.h"
#include "data/Recordset.h"

namespace shell {

std::optional<LeaseFlags> leaseFlagsFor(const QDate &today, const QString &leaseEndDate)
{
    const auto end = data::parseDateText(leaseEndDate);
    if (!end || !today.isValid())
        return std::nullopt;
    const qint64 days = today.daysTo(*end);
    LeaseFlags f;
    f.nearLeaseEnd = days < 61;
    f.leaseExpired = days <= 0;
    if (f.leaseExpired)
        f.nearLeaseEnd = false;
    return f;
}

int recomputeLeaseFlags(const QDate &today)
{
    data::Recordset rs;
    rs.open(QStringLiteral("SELECT TrackingID, LeaseEndDate, NearLeaseEnd, LeaseExpired FROM PropertyAssessment "
                           "WHERE LeaseEndDate <> ''"));
    data::Transaction tx(data::db());
    int written = 0;
    for (; !rs.eof(); rs.moveNext()) {
        const auto flags = leaseFlagsFor(today, rs.text(QStringLiteral("LeaseEndDate")));
        if (!flags)
            continue;
        try {
            rs.setValue(QStringLiteral("NearLeaseEnd"), flags->nearLeaseEnd);
            rs.setValue(QStringLiteral("LeaseExpired"), flags->leaseExpired);
            rs.update();
            ++written;
        } catch (const data::DbError &) {
            // This row keeps its flags; the others are still brought up to date.
            rs.cancelUpdate();
        }
    }
    tx.commit();
    return written;
}

} // namespace shell
