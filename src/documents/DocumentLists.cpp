/*
 * Builds the document selector table once and reads from the database the lists the selectors
 * fill. selectors() makes nearly every Selector through doc(), whose defaults are the "Select
 * Tenant" heading, the renters' mail list, an empty termDay and no receipt; the two termination
 * rows then get their term days by position. Each list function opens a Recordset over one query,
 * walks it to the end and keeps the rows that pass its filter. pickList and mailList dispatch on
 * the enums, so the screen needs only a selector's fields to fill both of its lists.
 */
#include "DocumentLists.h"

#include "data/Recordset.h"

namespace documents {

namespace {

// Used for every selector except the rent receipt, which is written out in full because it names
// no document and sets receipt to true.
Selector doc(const QString &label, const QString &caption, DocumentId document, PickList pick, bool date,
             const QString &heading = QStringLiteral("Select Tenant"), MailList mail = MailList::Renters)
{
    return Selector{label, caption, document, heading, pick, mail, date, QString(), false};
}

// Shared by the tenant, unit and property lists: keeps the field's value from each row in the
// query's order, dropping only null values.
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
    // Built by the lambda on the first call and kept for the life of the program, so the pointers
    // selectorFor returns into it stay valid.
    static const QVector<Selector> table = [] {
        const QString select = QStringLiteral("Select Property");
        using enum DocumentId;
        QVector<Selector> t = {
            doc("Label18", "Basic Rental/Lease Agreement", BasicRentalAgreement, PickList::Tenants, true),
            doc("Label20", "Extension of Lease Agreement", ExtensionOfLeaseAgreement, PickList::Tenants, true),
            doc("Label22", "Lease to Purchase Option Agreement", LeaseToPurchaseOptionAgreement, PickList::Tenants,
                false),
            doc("Label28", "Lead Based Paint Disclosure (Rental)", LeadBasedPaint, PickList::Tenants, false),
            doc("Label8", "Notice Termination of Tenancy (7) Day", NoticeOfTermination, PickList::Tenants, true),
            doc("Label10", "Notice Termination of Tenancy (30) Day", NoticeOfTermination, PickList::Tenants, true),
            doc("Label11", "Notice of Overdue Rent", NoticeOfOverdueRent, PickList::Tenants, false),
            doc("Label16", "Pet Agreement", PetAgreement, PickList::Tenants, true),
            doc("Label48", "Property Management Agreement", PropertyManagementAgreement, PickList::Properties, true,
                select, MailList::ManagementCompanies),
            doc("Label21", "Real Estate Purchase Agreement", RealEstatePurchaseAgreement, PickList::Tenants, true),
            doc("Label23", "Rental Property Inspection Checklist", InspectionChecklist, PickList::Tenants, false),
            // The receipt's document is chosen with its tenant (Combo4); the selector leaves the panel's as it was.
            Selector{"Label15", "Rent Receipt", std::nullopt, "Select Tenant", PickList::Tenants, MailList::Renters,
                     false, QString(), true},
            doc("Label27", "Residential Lease Guarantee", ResidentialLeaseGuarantee, PickList::Tenants, true),
            doc("Label25", "Statement of Security Deposit", StatementOfSecurityDeposit, PickList::Tenants, false),
            doc("Label9", "Unit Handout", UnitHandout, PickList::Units, false, select),
        };
        // Positions 4 and 5 are the 7-day and 30-day termination notices; both choose
        // NoticeOfTermination, so termDay alone tells them apart. Inserting a row above them would
        // shift these indexes.
        t[4].termDay = QStringLiteral("7");
        t[5].termDay = QStringLiteral("30");
        return t;
    }();
    return table;
}

const Selector *selectorFor(const QString &label)
{
    // Exact, case-sensitive label match; the first match wins, and an unknown label yields
    // nullptr.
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
    // DISTINCT keeps one row per address, and this query sorts by Address, whereas the other lists
    // follow rowid.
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
        // Renters without an e-mail are skipped because the item's last word has to be the address
        // that addressOfMailItem takes back out.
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
    // Reached only for a value outside the three enumerators, which gives an empty list.
    return {};
}

QStringList mailList(MailList list)
{
    // Any value other than Renters selects the management companies.
    return list == MailList::Renters ? renterMailList() : managementMailList();
}

QString addressOfMailItem(const QString &item)
{
    // The search starts from the end of the untrimmed item: "Lee,Kim x" gives "x", an item with no
    // blank is returned whole and trimmed, and an item ending in a blank yields an empty string.
    const int blank = item.lastIndexOf(QLatin1Char(' '));
    // mid(blank) keeps the blank itself, and trimmed() then removes it.
    return (blank < 0 ? item : item.mid(blank)).trimmed();
}

} // namespace documents
