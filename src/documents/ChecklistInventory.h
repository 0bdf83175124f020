#pragma once
// The inspection checklist's inventory as data: groups A to R with their headings and items, built from the room,
// bedroom and bath lists and each group's own items.
#include <QString>
#include <QStringList>
#include <QVector>

namespace documents {

struct InventoryGroup {
    QString heading;      // "A.   Exterior Items"
    QString moveIn;       // "Move-In Comments" ("Received" for the keys)
    QString moveOut;      // "Move-Out Comments" ("Returned")
    bool wideColumns;     // the comment lines start at 2736 and 5616 (else 2880 and 5760)
    QStringList items;
};

const QVector<InventoryGroup> &inventoryGroups();

// The item of group A answered "Yes" or "No" instead of two comment lines.
inline const QString ShutOffValve = QStringLiteral("Water Shut-Off Valve Located?");

// The twelve make-ready lines on the working condition of the appliances (the last leaves the thing to write in).
QStringList workingConditionLines();

} // namespace documents
