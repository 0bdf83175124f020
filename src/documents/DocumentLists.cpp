#include "DocumentLists.h"

#include "data/Recordset.h"

namespace documents {

namespace {

Selector doc(const QString &label, const QString &caption, const QString &panel, PickList pick, bool date,
             const QString &heading = QStringLiteral("Select Tenant"), MailList mail = MailList::Renters)
{
    return Selector{label, caption, panel, heading, pick, mail, date, QString(), false};
}

QStringList column(const QString &sql, const QString &field)
{
    QStringList items;
    data::Recordset rs;
    rs.open(sql);
    for (; !rs.eof(); rs.moveNext())
        if (!rs.isNull(field))
            items << rs.text(field);
    return items;
}

} // namespace

const QVector<Selector> &selectors()
{
    static const QVector<Selector> table = [] {
        const QString select = QStringLiteral("Select Property");
        QVector<Selector> t = {
            doc("Label18", "Basic Rental/Lease Agreement", "Basic Rental/Lease Agreement", PickList::Tenants, true),
            doc("Label20", "Extension of Lease Agreement", "Extension of Lease Agreement", PickList::Tenants, true),
            doc("Label22", "Lease to Purchase Option Agreement", "Lease to Purchase Option Agreement",
                PickList::Tenants, false),
            doc("Label28", "Lead Based Paint Disclosure (Rental)", "Lead Based Paint Disclosure (Rental)",
                PickList::Tenants, false),
            doc("Label8", "Notice Termination of Tenancy (7) Day", "Select Tenant for Termination", PickList::Tenants,
                true),
            doc("Label10", "Notice Termination of Tenancy (30) Day", "Select Tenant for Termination",
                PickList::Tenants, true),
            doc("Label11", "Notice of Overdue Rent", "Select Tenant for Notice of Overdue Rent", PickList::Tenants,
                false),
            doc("Label16", "Pet Agreement", "Select Tenant for Pet Agreement", PickList::Tenants, true),
            doc("Label48", "Property Management Agreement", "Property Management Agreement", PickList::Properties,
                true, select, MailList::ManagementCompanies),
            doc("Label21", "Real Estate Purchase Agreement", "Real Estate Purchase Agreement", PickList::Tenants,
                true),
            doc("Label23", "Rental Property Inspection Checklist", "Rental Property Inspection Checklist",
                PickList::Tenants, false),
            Selector{"Label15", "Rent Receipt", std::nullopt, "Select Tenant", PickList::Tenants, MailList::Renters,
                     false, QString(), true},
            doc("Label27", "Residential Lease Guarantee", "Residential Lease Guarantee", PickList::Tenants, true),
            doc("Label25", "Statement of Security Deposit", "Statement of Security Deposit", PickList::Tenants,
                false),
            doc("Label9", "Unit Handout", "Select Unit for Handout", PickList::Units, false, select),
        };
        t[4].termDay = QStringLiteral("7");
        t[5].termDay = QStringLiteral("30");
        return t;
    }();
    return table;
}

const Selector *selectorFor(const QString &label)
{
    for (const Selector &s : selectors())
        if (s.label == label)
            return &s;
    return nullptr;
}

QStringList tenantList()
{
    QStringList items;
    for (const QString &t : column(QStringLiteral("SELECT Tenant FROM PropertyAssessment ORDER BY rowid"),
                                   QStringLiteral("Tenant")))
        if (t != QLatin1String("Open"))
            items << t;
    return items;
}

QStringList unitList()
{
    return column(QStringLiteral("SELECT Address FROM PropertyAssessment ORDER BY rowid"), QStringLiteral("Address"));
}

QStringList propertyList()
{
    return column(QStringLiteral("SELECT DISTINCT Address FROM PropertyAssessment ORDER BY Address"),
                  QStringLiteral("Address"));
}

QStringList renterMailList()
{
    QStringList items;
    data::Recordset rs;
    rs.open(QStringLiteral("SELECT LastName, FirstName, Email FROM RenterInformation ORDER BY rowid"));
    for (; !rs.eof(); rs.moveNext()) {
        const QString email = rs.text(QStringLiteral("Email"));
        if (!email.isEmpty())
            items << rs.text(QStringLiteral("LastName")) + QLatin1Char(',') + rs.text(QStringLiteral("FirstName")) +
                         QLatin1Char(' ') + email;
    }
    return items;
}

QStringList managementMailList()
{
    QStringList items;
    data::Recordset rs;
    rs.open(QStringLiteral("SELECT Vendor, Email, VendorType FROM Vendors ORDER BY rowid"));
    for (; !rs.eof(); rs.moveNext())
        if (rs.text(QStringLiteral("VendorType")).compare(QLatin1String("Property Management"), Qt::CaseSensitive) ==
            0)
            items << rs.text(QStringLiteral("Vendor")) + QLatin1Char(' ') + rs.text(QStringLiteral("Email"));
    return items;
}

QStringList vendorMailList()
{
    QStringList items;
    data::Recordset rs;
    rs.open(QStringLiteral("SELECT Vendor, Email FROM Vendors ORDER BY rowid"));
    for (; !rs.eof(); rs.moveNext()) {
        const QString email = rs.text(QStringLiteral("Email"));
        if (!email.isEmpty())
            items << rs.text(QStringLiteral("Vendor")) + QLatin1Char(' ') + email;
    }
    return items;
}

QStringList pickList(PickList list)
{
    switch (list) {
    case PickList::Tenants: return tenantList();
    case PickList::Units: return unitList();
    case PickList::Properties: return propertyList();
    }
    return {};
}

QStringList mailList(MailList list)
{
    return list == MailList::Renters ? renterMailList() : managementMailList();
}

QString addressOfMailItem(const QString &item)
{
    const int blank = item.lastIndexOf(QLatin1Char(' '));
    return (blank < 0 ? item : item.mid(blank)).trimmed();
}

} // namespace documents
