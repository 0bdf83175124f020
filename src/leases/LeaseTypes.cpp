#include "LeaseTypes.h"

namespace leases {

QVariant valueOf(const RowValues &row, const QString &column)
{
    for (const ColumnValue &c : row)
        if (c.column.compare(column, Qt::CaseInsensitive) == 0)
            return c.value;
    return QVariant();
}

Refusal refuse(const QString &text, const QString &focus)
{
    Refusal r;
    r.text = text;
    r.focus = focus;
    return r;
}

} // namespace leases
