#include "LeaseFlags.h"

#include "data/Connection.h"
#include "data/DateText.h"

#include <QVector>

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

namespace {

// Whether a stored flag already reads as `flag` and holds it as the table writes it (0 or 1).
bool holds(const QVariant &stored, bool flag)
{
    return stored.metaType().id() == QMetaType::LongLong && stored.toLongLong() == (flag ? 1 : 0);
}

} // namespace

int recomputeLeaseFlags(const QDate &today)
{
    data::Connection &c = data::db();
    // Read every row first: the rows found are written afterwards through one statement, in one unit.
    struct Change {
        qint64 id;
        LeaseFlags flags;
    };
    QVector<Change> changes;
    {
        data::Statement rows(c, QStringLiteral("SELECT TrackingID, LeaseEndDate, NearLeaseEnd, LeaseExpired "
                                               "FROM PropertyAssessment WHERE LeaseEndDate <> ''"));
        while (rows.next()) {
            const auto flags = leaseFlagsFor(today, rows.value(1).toString());
            if (!flags)
                continue; // no date: the row keeps its flags
            if (holds(rows.value(2), flags->nearLeaseEnd) && holds(rows.value(3), flags->leaseExpired))
                continue;
            changes.push_back({rows.value(0).toLongLong(), *flags});
        }
    }
    if (changes.isEmpty())
        return 0;
    // Any failure of the database (a busy or damaged file) ends the pass: nothing of it is kept, and the caller
    // reports it.
    data::Transaction tx(c, QStringLiteral("lease-end flags update"));
    data::Statement write(c, QStringLiteral("UPDATE PropertyAssessment SET NearLeaseEnd = ?, LeaseExpired = ? "
                                            "WHERE TrackingID = ?"));
    for (const Change &change : std::as_const(changes)) {
        write.bind({change.flags.nearLeaseEnd ? 1 : 0, change.flags.leaseExpired ? 1 : 0, change.id});
        write.run();
    }
    tx.commit();
    return changes.size();
}

} // namespace shell
