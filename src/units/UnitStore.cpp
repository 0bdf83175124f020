#include "UnitStore.h"

#include "UnitRules.h"
#include "data/Connection.h"
#include "data/Recordset.h"

namespace units {

const QStringList &unitBoxColumns()
{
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
    rs.open(QStringLiteral("SELECT FirstName, LastName, Social FROM Employees WHERE EmployeeID = ?"),
            {idInEntry(agentEntry)});
    if (rs.eof())
        return {};
    return {rs.text(QStringLiteral("FirstName")) + QLatin1Char(' ') + rs.text(QStringLiteral("LastName")),
            rs.text(QStringLiteral("Social"))};
}

qint64 insertUnit(const QVariantMap &values)
{
    QStringList marks(values.size(), QStringLiteral("?"));
    data::db().execute(QStringLiteral("INSERT INTO PropertyAssessment (%1) VALUES (%2)")
                           .arg(values.keys().join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                       values.values());
    return data::db().lastInsertId();
}

bool updateUnit(qint64 trackingId, const QVariantMap &values)
{
    QStringList assignments;
    for (const QString &column : values.keys())
        assignments << column + QStringLiteral(" = ?");
    QVariantList params = values.values();
    params << trackingId;
    return data::db().execute(QStringLiteral("UPDATE PropertyAssessment SET %1 WHERE TrackingID = ?")
                                  .arg(assignments.join(QStringLiteral(", "))),
                              params)
           > 0;
}

bool deleteUnit(qint64 trackingId)
{
    return data::db().execute(QStringLiteral("DELETE FROM PropertyAssessment WHERE TrackingID = ?"), {trackingId}) > 0;
}

std::optional<QString> unitTenant(qint64 trackingId)
{
    const QVariant tenant = data::db().scalar(
        QStringLiteral("SELECT COALESCE(Tenant, '') FROM PropertyAssessment WHERE TrackingID = ?"), {trackingId});
    if (tenant.isNull())
        return std::nullopt;
    return tenant.toString();
}

} // namespace units
