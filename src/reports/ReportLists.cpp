/*
 * Builds the report screen's lists from database queries or from the company expense lookup, and
 * reads the address back out of a picked "Email To" item. Each query-backed list goes through
 * items(), which walks a recordset in the query's row order and keeps what the per-row lambda
 * returns; a lambda drops a row by returning a null QString. The address items put the address
 * after their last blank, which is what addressOfItem reads back.
 */
#include "ReportLists.h"

#include "data/Recordset.h"
#include "platform/Formats.h"
#include "setup/LookupLists.h"

#include <functional>

namespace reports {

namespace {

// Rows of a query in table order, each turned into an item; rows the function answers "" for are left out.
QStringList items(const QString &sql, const std::function<QString(const data::Recordset &)> &item)
{
    QStringList out;
    data::Recordset rs;
    rs.open(sql);
    for (; !rs.eof(); rs.moveNext()) {
        const QString text = item(rs);
        // Only a null text drops the row; an empty but non-null text would be kept, so the lambdas
        // return QString() to leave a row out.
        if (!text.isNull())
            out << text;
    }
    return out;
}

QString field(const data::Recordset &rs, const char *name)
{
    return rs.text(QString::fromLatin1(name));
}

// "LastName,FirstName address" when the address is not empty; a null text (left out) otherwise.
QString personAddress(const data::Recordset &rs, const char *addressColumn)
{
    const QString address = field(rs, addressColumn);
    if (address.isEmpty())
        return QString();
    return field(rs, "LastName") + QLatin1Char(',') + field(rs, "FirstName") + QLatin1Char(' ') + address;
}

} // namespace

QStringList reportListItems(ReportList list)
{
    switch (list) {
    case ReportList::CurrentTenants:
    case ReportList::CurrentAndFormerTenants: {
        QStringList out = items(QStringLiteral("SELECT Tenant FROM PropertyAssessment ORDER BY rowid"),
                                [](const data::Recordset &rs) {
                                    // A SQL NULL tenant, or one that reads "Open" in any letter
                                    // case such as "OPEN", marks a unit without a tenant and is
                                    // left out.
                                    const QString t = field(rs, "Tenant");
                                    return rs.isNull(QStringLiteral("Tenant")) ||
                                                   t.compare(QLatin1String("Open"), Qt::CaseInsensitive) == 0
                                               ? QString()
                                               : t;
                                });
        // Terminated tenants come after the current ones, one per name, in the order of each
        // name's first termination row; a name found in both tables shows twice.
        if (list == ReportList::CurrentAndFormerTenants)
            out += items(QStringLiteral("SELECT Tenant FROM LeaseTerminations GROUP BY Tenant ORDER BY MIN(rowid)"),
                         [](const data::Recordset &rs) {
                             return rs.isNull(QStringLiteral("Tenant")) ? QString() : field(rs, "Tenant");
                         });
        return out;
    }
    case ReportList::Units:
        return items(QStringLiteral("SELECT Address FROM PropertyAssessment ORDER BY rowid"),
                     [](const data::Recordset &rs) {
                         const QString a = field(rs, "Address");
                         return a.isEmpty() ? QString() : a;
                     });
    case ReportList::ExpenseCategories:
        return setup::readLookupList(setup::LookupList::CompanyExpense);
    case ReportList::Vendors:
        return items(QStringLiteral("SELECT Vendor, TrackingID FROM Vendors ORDER BY rowid"),
                     [](const data::Recordset &rs) {
                         return platform::pickerText(field(rs, "Vendor"), rs.integer(QStringLiteral("TrackingID")));
                     });
    case ReportList::TenantAddresses:
        return items(QStringLiteral("SELECT LastName, FirstName, Email FROM RenterInformation ORDER BY rowid"),
                     [](const data::Recordset &rs) { return personAddress(rs, "Email"); });
    case ReportList::EmployeeAddresses:
        return items(QStringLiteral("SELECT LastName, FirstName, EmailAddress FROM Employees ORDER BY rowid"),
                     [](const data::Recordset &rs) { return personAddress(rs, "EmailAddress"); });
    case ReportList::VendorAddressesTotal:
    case ReportList::VendorAddressesByVendor: {
        // A vendor V with email E gives "V, E" in the total list and "V E" in the by-vendor list;
        // both end in a blank before the address, so addressOfItem returns E for either.
        const QString separator = list == ReportList::VendorAddressesTotal ? QStringLiteral(", ") : QStringLiteral(" ");
        return items(QStringLiteral("SELECT Vendor, Email FROM Vendors ORDER BY rowid"),
                     [separator](const data::Recordset &rs) {
                         const QString email = field(rs, "Email");
                         return email.isEmpty() ? QString() : field(rs, "Vendor") + separator + email;
                     });
    }
    }
    // Reached only for a value outside the enumerators; the list is then empty.
    return {};
}

QString addressOfItem(const QString &item)
{
    // The last blank splits the item, so a name with blanks still yields only the trailing
    // address: "Smith,John E" gives "E"; an item without a blank comes back whole and untrimmed.
    const int blank = item.lastIndexOf(QLatin1Char(' '));
    return blank < 0 ? item : item.mid(blank + 1).trimmed();
}

} // namespace reports
