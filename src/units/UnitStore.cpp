/*
 * Stores and reads the unit rows of PropertyAssessment and looks up an agent's details.
 * unitBoxColumns fixes which columns the unit boxes supply on a save; insertUnit, updateUnit and
 * deleteUnit hand a column-to-value map, or only the key, to data::RowWriter on the TrackingID
 * key. agentDetails reads an employee by the id at the end of a picker entry, and unitTenant reads
 * one unit's tenant.
 */
#include "UnitStore.h"

#include "UnitRules.h"
#include "data/Connection.h"
#include "data/Recordset.h"
#include "data/RowWriter.h"

namespace units {

const QStringList &unitBoxColumns()
{
    // Built once on first use; StraightRental is listed although no box holds it, because the
    // screen's columnValues derives it.
    static const QStringList columns = {
        QStringLiteral("EmployeeName"), QStringLiteral("PropertyOwner"), QStringLiteral("Address"),
        QStringLiteral("City"), QStringLiteral("State"), QStringLiteral("Zipcode"), QStringLiteral("BedRooms"),
        QStringLiteral("Baths"), QStringLiteral("Garage"), QStringLiteral("Architecture"), QStringLiteral("Exterior"),
        QStringLiteral("Foundation"), QStringLiteral("LotSize"), QStringLiteral("FirePlace"),
        QStringLiteral("SquareFeet"), QStringLiteral("Heat"), QStringLiteral("Cooling"), QStringLiteral("ManagementCo"),
        QStringLiteral("YearBuilt"), QStringLiteral("LegalDescription"), QStringLiteral("Directions"),
        QStringLiteral("LeaseDate"), QStringLiteral("Pic"), QStringLiteral("MapQuest"),
        QStringLiteral("UnitRentAmount"), QStringLiteral("RentPaymentDay"), QStringLiteral("County"),
        QStringLiteral("Terms"), QStringLiteral("GracePeriodDays"), QStringLiteral("ParkingAssignment"),
        QStringLiteral("ExemptUtility"), QStringLiteral("ApplicationFee"), QStringLiteral("PetFee"),
        QStringLiteral("SecurityDeposit"), QStringLiteral("PurchasePrice"), QStringLiteral("ErnestMoneyDeposit"),
        QStringLiteral("CoSignApplicationFee"), QStringLiteral("MonthlyParkFee"), QStringLiteral("PetDeposit"),
        QStringLiteral("LateFeeAmount"), QStringLiteral("LPOptionFee"), QStringLiteral("MonthlyLPDeductionAmount"),
        QStringLiteral("ParkingDeposit"), QStringLiteral("LPClosingCredit"), QStringLiteral("EscrowBank"),
        QStringLiteral("Section8"), QStringLiteral("LandContract"), QStringLiteral("CoOp"),
        QStringLiteral("LeasePurchase"), QStringLiteral("StraightRental"),
    };
    return columns;
}

AgentDetails agentDetails(const QString &agentEntry)
{
    data::Recordset rs;
    // idInEntry gives 0 for an entry that does not end with a number, so such an entry matches
    // only an employee whose id is 0; with no match both details come back empty.
    rs.open(QStringLiteral("SELECT FirstName, LastName, Social FROM Employees WHERE EmployeeID = ?"),
            {idInEntry(agentEntry)});
    if (rs.eof())
        return {};
    // The name is "First Last" joined by one blank, the Social number second.
    return {rs.text(QStringLiteral("FirstName")) + QLatin1Char(' ') + rs.text(QStringLiteral("LastName")),
            rs.text(QStringLiteral("Social"))};
}

namespace {

const QString UnitTable = QStringLiteral("PropertyAssessment");
const QString UnitKey = QStringLiteral("TrackingID");

data::ColumnValues columnValues(const QVariantMap &values)
{
    data::ColumnValues list;
    // QVariantMap iterates in key order, so the pairs come sorted by column name rather than in
    // the order of unitBoxColumns.
    for (auto it = values.begin(); it != values.end(); ++it)
        list.append({it.key(), it.value()});
    return list;
}

} // namespace

qint64 insertUnit(const QVariantMap &values)
{
    return data::RowWriter(data::db(), UnitTable).insert(columnValues(values));
}

bool updateUnit(qint64 trackingId, const QVariantMap &values)
{
    // True only when RowWriter reports at least one changed row; an unknown TrackingID gives
    // false.
    return data::RowWriter(data::db(), UnitTable).update(UnitKey, trackingId, columnValues(values)) > 0;
}

bool deleteUnit(qint64 trackingId)
{
    // True only when at least one row was removed.
    return data::RowWriter(data::db(), UnitTable).remove(UnitKey, trackingId) > 0;
}

std::optional<QString> unitTenant(qint64 trackingId)
{
    // COALESCE turns a NULL Tenant into an empty string, which isVacant counts as vacant, so a
    // Null result is taken to mean that no unit has this TrackingID.
    const QVariant tenant = data::db().scalar(
        QStringLiteral("SELECT COALESCE(Tenant, '') FROM PropertyAssessment WHERE TrackingID = ?"), {trackingId});
    if (tenant.isNull())
        return std::nullopt;
    return tenant.toString();
}

} // namespace units
