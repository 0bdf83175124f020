/*
 * Small helpers of the unit screen that touch neither the database nor the widgets: the vacancy
 * test, the tenant id of a picker entry, the lease-end warning and ended-lease notes texts, the
 * StraightRental rule, the directions request and the display text of a stored value. Each is a
 * pure function of its arguments.
 */
#include "UnitRules.h"

#include "platform/Formats.h"
#include "platform/Platform.h"

#include <QDate>
#include <QDateTime>
#include <QUrl>

namespace units {

bool isVacant(const QString &tenant)
{
    return tenant.isEmpty() || tenant == QLatin1String("Open");
}

qint64 idInEntry(const QString &entry)
{
    return platform::pickerId(entry);
}

QString tenantIdText(const QString &tenant)
{
    if (isVacant(tenant))
        return QString();
    return QString::number(idInEntry(tenant));
}

QString leaseEndWarning(Picker picker, bool nearLeaseEnd, bool leaseExpired)
{
    // Expiry is tested first, so a row with both flags set shows the expired text.
    if (leaseExpired)
        return picker == Picker::Unit ? QStringLiteral("Lease Expired!") : QStringLiteral("Expired Lease!");
    if (nearLeaseEnd)
        return picker == Picker::Unit ? QStringLiteral("Expiration Within 60 Days!")
                                      : QStringLiteral("Lease Expiration Within 60 Days!");
    return QString();
}

QString terminatedLeaseNotes(const QString &terminationDate, const QString &terminationType, const QString &notes)
{
    return QStringLiteral("Termination Date: ") + terminationDate + QStringLiteral(" Termination Type: ")
           + terminationType + QString(40, QLatin1Char(' ')) + notes;
}

bool isStraightRental(bool section8, bool landContract, bool coOp, bool leasePurchase)
{
    return !section8 && !landContract && !coOp && !leasePurchase;
}

namespace {

// Percent-encodes everything but the unreserved characters; a blank becomes "+".
QString queryValue(const QString &text)
{
    // The blank is in the exclude list, so it survives the encoding and is then replaced: "12 Oak
    // St" becomes "12+Oak+St" and "&" becomes "%26".
    return QString::fromLatin1(QUrl::toPercentEncoding(text, QByteArray(" "))).replace(QLatin1Char(' '), QLatin1Char('+'));
}

} // namespace

QString directionsRequest(const QString &address, const QString &city, const QString &state, const QString &zipcode)
{
    // The address, city and state are joined by an encoded comma and a plus ("%2C+"), and the zip
    // code by a plus alone.
    return QStringLiteral("https://www.openstreetmap.org/directions?from=&to=") + queryValue(address)
           + QStringLiteral("%2C+") + queryValue(city) + QStringLiteral("%2C+") + queryValue(state)
           + QStringLiteral("+") + queryValue(zipcode);
}

QString displayText(const QVariant &value)
{
    // An invalid and a Null value both show as empty; Money is tested before the toString fallback
    // so that amounts get currency formatting.
    if (!value.isValid() || value.isNull())
        return QString();
    if (value.metaType().id() == qMetaTypeId<data::Money>())
        return platform::currency(value.value<data::Money>());
    if (value.metaType().id() == QMetaType::QDate)
        return platform::shortDate(value.toDate());
    if (value.metaType().id() == QMetaType::QDateTime)
        return platform::shortDate(value.toDateTime().date());
    return value.toString();
}

} // namespace units
