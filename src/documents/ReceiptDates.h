#pragma once
// The rent receipt's charges: a tenant's monthly rent charges paid in full and not overdue, by due date.
#include <QString>
#include <QStringList>
#include <optional>

namespace documents {

// The "Short Date" due date of every such charge of the tenant (the whole text, letter case included), in table
// order; two charges of one due date give two items.
QStringList receiptDates(const QString &tenant);

// The key of the tenant's first charge, in table order, that receiptDates lists under that date text (read as a
// date); nothing when there is none any more.
std::optional<qint64> receiptCharge(const QString &tenant, const QString &dateText);

} // namespace documents
