#pragma once
// Writing unit rows: the agent's details that go with the agent, adding, changing and deleting a unit by its key.
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace units {

// The columns of a unit row that the unit screen's boxes give, in the order the unit commands write them
// (StraightRental is derived from the four rental kinds).
const QStringList &unitBoxColumns();

// The report name ("First Last") and social security number of the employee a picker entry names; both empty when
// no employee has that id.
struct AgentDetails {
    QString reportName;
    QString social;
};
AgentDetails agentDetails(const QString &agentEntry);

// Adds a unit row from column values; returns its TrackingID. Throws data::DbError.
qint64 insertUnit(const QVariantMap &values);
// Rewrites the named columns of the unit with this key; false when no unit has the key. Throws data::DbError.
bool updateUnit(qint64 trackingId, const QVariantMap &values);
// Deletes the unit with this key; false when no unit has it. Throws data::DbError.
bool deleteUnit(qint64 trackingId);
// The Tenant of the unit with this key ("" when empty); nothing when no unit has the key.
std::optional<QString> unitTenant(qint64 trackingId);

} // namespace units
