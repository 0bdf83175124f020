/*
 * Builds the column values a lease writes: the lease columns of the unit row, the columns a
 * termination empties there, and the terminated-lease record. Each of these is walked from a table
 * of column sources in row order. A source names its column, where its text comes from (a named
 * control, the box the unit screen binds to the column, or a Parties member) and how that text
 * becomes a value. lookUpParties reads the agent and renter rows that unitLeaseColumns then copies
 * in, and terminationTypes reads the termination choices.
 */
#include "LeaseRecords.h"

#include "LeaseCharges.h"
#include "LeaseDates.h"

#include "data/Recordset.h"
#include "units/AvailableUnitTenantAssignment.h"

namespace leases {

namespace {

// How a source's text becomes a column value. Text is copied as read. Money, in the unit row,
// turns an empty box into a default Money. Party reads the Parties member named by the control.
// Number, in the terminated record, goes through boxId.
enum class Kind { Text, Money, Party, Number };

struct Source {
    const char *column;
    // nullptr marks a column with a rule of its own (only in Terminated); Bound stands for the
    // unit screen's box for the column.
    const char *control; // or, for Kind::Party, the Parties member's name
    Kind kind;
};

// The box the unit screen binds to the column: the screen's one control table says which.
const char *const Bound = "";

// Resolves a source to a control name: Bound is replaced by the box the unit screen binds to the
// column, and any other name is returned as written. UnitLease holds no null control, and
// terminatedLeaseColumns handles those before calling.
QString controlOf(const Source &src)
{
    if (src.control && !*src.control)
        return units::AvailableUnitTenantAssignment::boxForColumn(QLatin1String(src.column));
    return QLatin1String(src.control);
}

// The lease on the unit row, in the order the columns are assigned.
const Source UnitLease[] = {
    {"GracePeriodDays", Bound, Kind::Text},
    {"Term", Bound, Kind::Text},
    {"Tenant", "Combo7", Kind::Text},
    {"LeaseEndDate", Bound, Kind::Text},
    {"LeaseDate", Bound, Kind::Text},
    {"EmployeeName", Bound, Kind::Text},
    {"RentPaymentDay", Bound, Kind::Text},
    {"Terms", Bound, Kind::Text},
    {"ManagementCo", Bound, Kind::Text},
    {"AgentSocial", "agentSocial", Kind::Party},
    {"AgentReportName", "agentReportName", Kind::Party},
    {"TenantSocial", "renterSocial", Kind::Party},
    {"CoTenant", "coTenant", Kind::Party},
    {"CoTenantSocial", "coTenantSocial", Kind::Party},
    {"TenantReportName", "renterReportName", Kind::Party},
    {"LeasePurchaseStartDate", Bound, Kind::Text},
    {"LeasePurchaseEndDate", Bound, Kind::Text},
    {"ParkingAssignment", Bound, Kind::Text},
    {"ExemptUtility", Bound, Kind::Text},
    {"PetDate", Bound, Kind::Text},
    {"PetName", Bound, Kind::Text},
    {"PetType", Bound, Kind::Text},
    {"PetBreed", Bound, Kind::Text},
    {"PetWeight", Bound, Kind::Text},
    {"LateFeeAmount", Bound, Kind::Money},
    {"UnitRentAmount", Bound, Kind::Money},
    {"ApplicationFee", Bound, Kind::Money},
    {"PetFee", Bound, Kind::Money},
    {"SecurityDeposit", Bound, Kind::Money},
    {"PurchasePrice", Bound, Kind::Money},
    {"ErnestMoneyDeposit", Bound, Kind::Money},
    {"LPClosingCredit", Bound, Kind::Money},
    {"CoSignApplicationFee", Bound, Kind::Money},
    {"MonthlyParkFee", Bound, Kind::Money},
    {"PetDeposit", Bound, Kind::Money},
    {"LPOptionFee", Bound, Kind::Money},
    {"MonthlyLPDeductionAmount", Bound, Kind::Money},
    {"ParkingDeposit", Bound, Kind::Money},
    {"EscrowBank", Bound, Kind::Text},
    {"TenantNotes", Bound, Kind::Text},
    {"ProrateDate", Bound, Kind::Text},
};

// The terminated-lease record, in the order the columns are written. EntryDate, FirePlace and Term are written
// by rules of their own at their places (marked by a null control).
const Source Terminated[] = {
    {"TenantReportName", "Text41", Kind::Text},
    {"TrackingID", Bound, Kind::Number},
    {"TenantID", "Text28", Kind::Number},
    {"EmployeeName", Bound, Kind::Text},
    {"TerminationDate", "Text20", Kind::Text},
    {"ManagementCo", Bound, Kind::Text},
    {"TerminationType", "Combo6", Kind::Text},
    {"EntryDate", nullptr, Kind::Text},
    {"Address", Bound, Kind::Text},
    {"City", Bound, Kind::Text},
    {"State", Bound, Kind::Text},
    {"Zipcode", Bound, Kind::Text},
    {"BedRooms", Bound, Kind::Text},
    {"Baths", Bound, Kind::Text},
    {"Garage", Bound, Kind::Text},
    {"Architecture", Bound, Kind::Text},
    {"Exterior", Bound, Kind::Text},
    {"Foundation", Bound, Kind::Text},
    {"LotSize", Bound, Kind::Text},
    {"FirePlace", nullptr, Kind::Text},
    {"SquareFeet", Bound, Kind::Text},
    {"Heat", Bound, Kind::Text},
    {"Cooling", Bound, Kind::Text},
    {"YearBuilt", Bound, Kind::Text},
    {"LegalDescription", Bound, Kind::Text},
    {"Directions", Bound, Kind::Text},
    {"LeaseDate", Bound, Kind::Text},
    {"Pic", Bound, Kind::Text},
    {"MapQuest", Bound, Kind::Text},
    {"Term", nullptr, Kind::Text},
    {"Tenant", "Combo7", Kind::Text},
    {"LeaseEndDate", Bound, Kind::Text},
    {"UnitRentAmount", Bound, Kind::Money},
    {"ApplicationFee", Bound, Kind::Money},
    {"PetFee", Bound, Kind::Money},
    {"PetDate", Bound, Kind::Text},
    {"PetName", Bound, Kind::Text},
    {"PetType", Bound, Kind::Text},
    {"PetBreed", Bound, Kind::Text},
    {"PetWeight", Bound, Kind::Text},
    {"SecurityDeposit", Bound, Kind::Money},
    {"RentPaymentDay", Bound, Kind::Text},
    {"County", Bound, Kind::Text},
    {"Terms", Bound, Kind::Text},
    {"PurchasePrice", Bound, Kind::Money},
    {"ErnestMoneyDeposit", Bound, Kind::Money},
    {"LeasePurchaseStartDate", Bound, Kind::Text},
    {"LeasePurchaseEndDate", Bound, Kind::Text},
    {"LPClosingCredit", Bound, Kind::Money},
    {"GracePeriodDays", Bound, Kind::Text},
    {"CoSignApplicationFee", Bound, Kind::Money},
    {"MonthlyParkFee", Bound, Kind::Money},
    {"ParkingAssignment", Bound, Kind::Text},
    {"ExemptUtility", Bound, Kind::Text},
    {"PetDeposit", Bound, Kind::Money},
    {"LateFeeAmount", Bound, Kind::Money},
    {"LPOptionFee", Bound, Kind::Money},
    {"MonthlyLPDeductionAmount", Bound, Kind::Money},
    {"ParkingDeposit", Bound, Kind::Money},
    {"EscrowBank", Bound, Kind::Text},
    {"TenantNotes", Bound, Kind::Text},
    {"ProrateDate", Bound, Kind::Text},
};

// Maps a Parties member name to its value; a name matching none of the five checked names yields
// renterReportName, which is also how "renterReportName" itself is served.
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

// FirstName, a blank and LastName of the current row; a row with both names empty still gives the
// single blank.
QString reportName(const data::Recordset &r)
{
    return r.text(QStringLiteral("FirstName")) + QLatin1Char(' ') + r.text(QStringLiteral("LastName"));
}

} // namespace

// Both lookups reuse one recordset: the second open replaces the Employees row, so the agent
// values are copied out first. A missing agent or renter row leaves its fields empty; only the
// renter lookup records that its row was found, in renterFound.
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

// Walks UnitLease in order, so the row carries its columns in the table's order; a control absent
// from the screen reads as empty text.
RowValues unitLeaseColumns(const ScreenTexts &s, const Parties &p)
{
    RowValues row;
    for (const Source &src : UnitLease) {
        const QString column = QLatin1String(src.column);
        const QString source = controlOf(src);
        switch (src.kind) {
        case Kind::Party:
            row << ColumnValue{column, partyValue(p, source)};
            break;
        // An empty money box is written as a default Money value instead of an empty text; a
        // filled box passes its text unchanged.
        case Kind::Money: {
            const QString text = s.value(source);
            row << ColumnValue{column, text.isEmpty() ? QVariant(Money()) : QVariant(text)};
            break;
        }
        // Text kind: the box's text as shown, empty text included.
        default:
            row << ColumnValue{column, s.value(source)};
        }
    }
    return row;
}

// Fixed values, no screen: Tenant becomes "Open", the text writeAssignment accepts as a free unit.
// The two lease flags become false, and every other listed column becomes an empty text.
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

// Walks Terminated in order. Sources with a null control are filled by rule. Every other column is
// written only when its box has text, so an empty box leaves that column out of the record rather
// than writing an empty text.
RowValues terminatedLeaseColumns(const ScreenTexts &s, const QDate &today)
{
    RowValues row;
    for (const Source &src : Terminated) {
        const QString column = QLatin1String(src.column);
        // EntryDate gets today, FirePlace is true only when Check4 reads "1", and the remaining
        // null-control source, Term, takes Combo1's text, or "NA" when Combo1 is empty.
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
        const QString text = s.value(controlOf(src));
        if (text.isEmpty())
            continue;
        // Number columns go through boxId, so "17 Jones" in Text28 writes 17 and a text starting
        // with no number writes 0; Money and Text columns keep their text.
        row << ColumnValue{column, src.kind == Kind::Number ? QVariant(boxId(text)) : QVariant(text)};
    }
    return row;
}

// Reads the TerminationTypeCategories column of every row the Generic source yields, in that
// order, dropping empty cells; duplicates are kept.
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
