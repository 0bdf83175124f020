#include "LeaseRecords.h"

#include "LeaseCharges.h"
#include "LeaseDates.h"

#include "data/Recordset.h"

namespace leases {

namespace {

enum class Kind { Text, Money, Party, Number };

struct Source {
    const char *column;
    const char *control; // or, for Kind::Party, the Parties member's name
    Kind kind;
};

// The lease on the unit row, in the order the columns are assigned.
const Source UnitLease[] = {
    {"GracePeriodDays", "Combo3", Kind::Text},
    {"Term", "Combo1", Kind::Text},
    {"Tenant", "Combo7", Kind::Text},
    {"LeaseEndDate", "Text1", Kind::Text},
    {"LeaseDate", "Text2", Kind::Text},
    {"EmployeeName", "Combo20", Kind::Text},
    {"RentPaymentDay", "Combo2", Kind::Text},
    {"Terms", "Text8", Kind::Text},
    {"ManagementCo", "Combo17", Kind::Text},
    {"AgentSocial", "agentSocial", Kind::Party},
    {"AgentReportName", "agentReportName", Kind::Party},
    {"TenantSocial", "renterSocial", Kind::Party},
    {"CoTenant", "coTenant", Kind::Party},
    {"CoTenantSocial", "coTenantSocial", Kind::Party},
    {"TenantReportName", "renterReportName", Kind::Party},
    {"LeasePurchaseStartDate", "Text22", Kind::Text},
    {"LeasePurchaseEndDate", "Text23", Kind::Text},
    {"ParkingAssignment", "Text35", Kind::Text},
    {"ExemptUtility", "Text37", Kind::Text},
    {"PetDate", "Text13", Kind::Text},
    {"PetName", "Text14", Kind::Text},
    {"PetType", "Text17", Kind::Text},
    {"PetBreed", "Text43", Kind::Text},
    {"PetWeight", "Text44", Kind::Text},
    {"LateFeeAmount", "Text40", Kind::Money},
    {"UnitRentAmount", "Text3", Kind::Money},
    {"ApplicationFee", "Text4", Kind::Money},
    {"PetFee", "Text5", Kind::Money},
    {"SecurityDeposit", "Text6", Kind::Money},
    {"PurchasePrice", "Text9", Kind::Money},
    {"ErnestMoneyDeposit", "Text10", Kind::Money},
    {"LPClosingCredit", "Text24", Kind::Money},
    {"CoSignApplicationFee", "Text33", Kind::Money},
    {"MonthlyParkFee", "Text34", Kind::Money},
    {"PetDeposit", "Text38", Kind::Money},
    {"LPOptionFee", "Text29", Kind::Money},
    {"MonthlyLPDeductionAmount", "Text30", Kind::Money},
    {"ParkingDeposit", "Text39", Kind::Money},
    {"EscrowBank", "Combo4", Kind::Text},
    {"TenantNotes", "Text27", Kind::Text},
    {"ProrateDate", "Text11", Kind::Text},
};

// The terminated-lease record, in the order the columns are written. EntryDate, FirePlace and Term are written
// by rules of their own at their places (marked by a null control).
const Source Terminated[] = {
    {"TenantReportName", "Text41", Kind::Text},
    {"TrackingID", "Text15", Kind::Number},
    {"TenantID", "Text28", Kind::Number},
    {"EmployeeName", "Combo20", Kind::Text},
    {"TerminationDate", "Text20", Kind::Text},
    {"ManagementCo", "Combo17", Kind::Text},
    {"TerminationType", "Combo6", Kind::Text},
    {"EntryDate", nullptr, Kind::Text},
    {"Address", "Text18", Kind::Text},
    {"City", "Text19", Kind::Text},
    {"State", "Combo5", Kind::Text},
    {"Zipcode", "Text21", Kind::Text},
    {"BedRooms", "Combo16", Kind::Text},
    {"Baths", "Combo15", Kind::Text},
    {"Garage", "Combo14", Kind::Text},
    {"Architecture", "Combo13", Kind::Text},
    {"Exterior", "Combo12", Kind::Text},
    {"Foundation", "Combo11", Kind::Text},
    {"LotSize", "Text31", Kind::Text},
    {"FirePlace", nullptr, Kind::Text},
    {"SquareFeet", "Text32", Kind::Text},
    {"Heat", "Combo9", Kind::Text},
    {"Cooling", "Combo10", Kind::Text},
    {"YearBuilt", "Text12", Kind::Text},
    {"LegalDescription", "Text26", Kind::Text},
    {"Directions", "Text36", Kind::Text},
    {"LeaseDate", "Text2", Kind::Text},
    {"Pic", "Text16", Kind::Text},
    {"MapQuest", "Text25", Kind::Text},
    {"Term", nullptr, Kind::Text},
    {"Tenant", "Combo7", Kind::Text},
    {"LeaseEndDate", "Text1", Kind::Text},
    {"UnitRentAmount", "Text3", Kind::Money},
    {"ApplicationFee", "Text4", Kind::Money},
    {"PetFee", "Text5", Kind::Money},
    {"PetDate", "Text13", Kind::Text},
    {"PetName", "Text14", Kind::Text},
    {"PetType", "Text17", Kind::Text},
    {"PetBreed", "Text43", Kind::Text},
    {"PetWeight", "Text44", Kind::Text},
    {"SecurityDeposit", "Text6", Kind::Money},
    {"RentPaymentDay", "Combo2", Kind::Text},
    {"County", "Text7", Kind::Text},
    {"Terms", "Text8", Kind::Text},
    {"PurchasePrice", "Text9", Kind::Money},
    {"ErnestMoneyDeposit", "Text10", Kind::Money},
    {"LeasePurchaseStartDate", "Text22", Kind::Text},
    {"LeasePurchaseEndDate", "Text23", Kind::Text},
    {"LPClosingCredit", "Text24", Kind::Money},
    {"GracePeriodDays", "Combo3", Kind::Text},
    {"CoSignApplicationFee", "Text33", Kind::Money},
    {"MonthlyParkFee", "Text34", Kind::Money},
    {"ParkingAssignment", "Text35", Kind::Text},
    {"ExemptUtility", "Text37", Kind::Text},
    {"PetDeposit", "Text38", Kind::Money},
    {"LateFeeAmount", "Text40", Kind::Money},
    {"LPOptionFee", "Text29", Kind::Money},
    {"MonthlyLPDeductionAmount", "Text30", Kind::Money},
    {"ParkingDeposit", "Text39", Kind::Money},
    {"EscrowBank", "Combo4", Kind::Text},
    {"TenantNotes", "Text27", Kind::Text},
    {"ProrateDate", "Text11", Kind::Text},
};

QString partyValue(const Parties &p, const QString &member)
{
    if (member == QLatin1String("agentSocial"))
        return p.agentSocial;
    if (member == QLatin1String("agentReportName"))
        return p.agentReportName;
    if (member == QLatin1String("renterSocial"))
        return p.renterSocial;
    if (member == QLatin1String("coTenant"))
        return p.coTenant;
    if (member == QLatin1String("coTenantSocial"))
        return p.coTenantSocial;
    return p.renterReportName;
}

QString reportName(const data::Recordset &r)
{
    return r.text(QStringLiteral("FirstName")) + QLatin1Char(' ') + r.text(QStringLiteral("LastName"));
}

} // namespace

Parties lookUpParties(qint64 agentId, qint64 renterId, data::Connection &c)
{
    Parties p;
    data::Recordset r(c);
    r.open(QStringLiteral("SELECT EmployeeID, Social, FirstName, LastName FROM Employees WHERE EmployeeID = ?"),
           {agentId});
    if (!r.eof()) {
        p.agentSocial = r.text(QStringLiteral("Social"));
        p.agentReportName = reportName(r);
    }
    r.open(QStringLiteral("SELECT RenterID, RenterSocial, CoRenter, CoRenterSocial, FirstName, LastName "
                          "FROM RenterInformation WHERE RenterID = ?"),
           {renterId});
    if (!r.eof()) {
        p.renterFound = true;
        p.renterSocial = r.text(QStringLiteral("RenterSocial"));
        p.renterReportName = reportName(r);
        p.coTenant = r.text(QStringLiteral("CoRenter"));
        p.coTenantSocial = r.text(QStringLiteral("CoRenterSocial"));
    }
    return p;
}

RowValues unitLeaseColumns(const ScreenTexts &s, const Parties &p)
{
    RowValues row;
    for (const Source &src : UnitLease) {
        const QString column = QLatin1String(src.column);
        const QString source = QLatin1String(src.control);
        switch (src.kind) {
        case Kind::Party:
            row << ColumnValue{column, partyValue(p, source)};
            break;
        case Kind::Money: {
            const QString text = s.value(source);
            row << ColumnValue{column, text.isEmpty() ? QVariant(Money()) : QVariant(text)};
            break;
        }
        default:
            row << ColumnValue{column, s.value(source)};
        }
    }
    return row;
}

RowValues clearedLeaseColumns()
{
    RowValues row;
    const QString empty = QStringLiteral("");
    row << ColumnValue{QStringLiteral("Term"), empty} << ColumnValue{QStringLiteral("Tenant"), QStringLiteral("Open")};
    for (const char *c : {"TenantReportName", "LeaseEndDate", "LeaseDate"})
        row << ColumnValue{QLatin1String(c), empty};
    row << ColumnValue{QStringLiteral("LeaseExpired"), false} << ColumnValue{QStringLiteral("NearLeaseEnd"), false};
    for (const char *c : {"TenantSocial", "CoTenant", "CoTenantSocial", "LeasePurchaseStartDate",
                          "LeasePurchaseEndDate", "PetType", "PetBreed", "PetName", "PetWeight", "PetDate",
                          "TenantNotes", "ProrateDate"})
        row << ColumnValue{QLatin1String(c), empty};
    return row;
}

RowValues terminatedLeaseColumns(const ScreenTexts &s, const QDate &today)
{
    RowValues row;
    for (const Source &src : Terminated) {
        const QString column = QLatin1String(src.column);
        if (!src.control) {
            if (column == QLatin1String("EntryDate"))
                row << ColumnValue{column, today};
            else if (column == QLatin1String("FirePlace"))
                row << ColumnValue{column, s.value(QStringLiteral("Check4")) == QLatin1String("1")};
            else
                row << ColumnValue{column, s.value(QStringLiteral("Combo1")).isEmpty() ? QStringLiteral("NA")
                                                                                       : s.value(QStringLiteral("Combo1"))};
            continue;
        }
        const QString text = s.value(QLatin1String(src.control));
        if (text.isEmpty())
            continue;
        row << ColumnValue{column, src.kind == Kind::Number ? QVariant(boxId(text)) : QVariant(text)};
    }
    return row;
}

QStringList terminationTypes(data::Connection &c)
{
    QStringList types;
    data::Recordset r(c);
    r.open(QStringLiteral("Generic"));
    for (; !r.eof(); r.moveNext()) {
        const QString t = r.text(QStringLiteral("TerminationTypeCategories"));
        if (!t.isEmpty())
            types << t;
    }
    return types;
}

} // namespace leases
