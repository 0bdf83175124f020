/*
 * Turns stored values and row fields into the strings the documents print, and works out the two
 * footer figure sets. generalText picks a rendering by the variant's type; the line builders join
 * fixed fragments with their arguments; overdueTotals and depositBalance derive amounts from sums
 * the caller passes in. No function keeps state: each depends only on its arguments and, for dates
 * and currency, on the platform formatting helpers.
 */
#include "DocumentComposers.h"

#include "platform/Formats.h"

#include <QDateTime>

namespace documents {

QString generalText(const QVariant &value)
{
    // An invalid or null variant prints as nothing before any type is tested, so an empty date or
    // money cell stays blank rather than showing a zero or a default date.
    if (!value.isValid() || value.isNull())
        return QString();
    if (value.metaType().id() == qMetaTypeId<data::Money>())
        return value.value<data::Money>().toNumberText();
    if (value.metaType().id() == QMetaType::QDate)
        return platform::shortDate(value.toDate());
    // Midnight counts as having no time of day: 14:05:00 adds " 2:05:00 PM" after the short date,
    // while 00:00:00 prints the date alone.
    if (value.metaType().id() == QMetaType::QDateTime) {
        const QDateTime dt = value.toDateTime();
        QString text = platform::shortDate(dt.date());
        if (dt.time() != QTime(0, 0))
            text += QLatin1Char(' ') + dt.time().toString(QStringLiteral("h:mm:ss AP"));
        return text;
    }
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    // Anything else, text and plain numbers included, falls back to QVariant's own string
    // conversion.
    return value.toString();
}

QString tenantLine(const QString &tenantReportName) { return QStringLiteral("Tenant: ") + tenantReportName; }

QString coTenantLine(const QString &coTenant) { return QStringLiteral("Co-tenant: ") + coTenant; }

QString tenantAddressLine(const QString &address, const QString &city, const QString &state, const QString &zip)
{
    return QStringLiteral("Tenant Address: ") + address + QLatin1Char(' ') + city + QLatin1Char(' ') + state +
           QStringLiteral(", ") + zip;
}

QString leaseTermLine(const QString &leaseDate, const QString &leaseEndDate)
{
    return QStringLiteral("Lease Term: ") + leaseDate + QStringLiteral(" To ") + leaseEndDate;
}

QString depositDateLine(const QString &leaseDate) { return QStringLiteral("Deposit Received Date: ") + leaseDate; }

QString remitCityLine(const QString &city, const QString &state, const QString &zip)
{
    return city + QLatin1Char(',') + state + QLatin1Char(' ') + zip;
}

QString faxLine(const QString &fax) { return fax + QStringLiteral(" (Fax)"); }

QString receiptAddressLine(const QString &address, const QString &city, const QString &state, const QString &zip)
{
    return address + QLatin1Char(' ') + city + QStringLiteral(", ") + state + QLatin1Char(' ') + zip;
}

QString receiptSentence(const QString &tenantReportName, const QString &entryDate, const data::Money &paid,
                        const QString &period, const QString &dueDate)
{
    return QStringLiteral("Received from ") + tenantReportName + QStringLiteral(" on ") + entryDate +
           QStringLiteral(" the sum of ") + platform::currency(paid) +
           QStringLiteral(" which is rent for the period of ") + period + QLatin1Char(' ') + dueDate +
           QStringLiteral(", for the premises described above.");
}

OverdueTotals overdueTotals(const data::Money &sumOutstanding, const data::Money &sumPaid)
{
    // The amount before credit is rebuilt as outstanding plus paid: rows with 150 outstanding and
    // 50 paid give 200 before credit, 50 credit and 150 owed.
    return OverdueTotals{sumOutstanding + sumPaid, sumPaid, sumOutstanding};
}

DepositBalance depositBalance(const data::Money &deposit, const data::Money &netDeduction)
{
    // A deposit of 500 against a deduction of 320 gives 180 to the tenant and 0 to the landlord;
    // against 620, the tenant gets 0 and owes 120. Equal amounts take this branch, and both
    // figures come out zero.
    if (deposit >= netDeduction)
        return DepositBalance{deposit - netDeduction, data::Money()};
    return DepositBalance{data::Money(), netDeduction - deposit};
}

} // namespace documents
