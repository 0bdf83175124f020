/*
 * Finds a column's value in a row to write, matching names case-insensitively with the first match
 * winning, and builds titled refusals.
 */
#include "LeaseTypes.h"

namespace leases {

QVariant valueOf(const RowValues &row, const QString &column)
{
    for (const ColumnValue &c : row)
        if (c.column.compare(column, Qt::CaseInsensitive) == 0)
            return c.value;
    return QVariant();
}

LeaseRefusal refuse(const QString &text, const QString &focus)
{
    LeaseRefusal r;
    r.text = text;
    r.title = QStringLiteral("INFORMATION!");
    r.focus = focus;
    return r;
}

} // namespace leases
