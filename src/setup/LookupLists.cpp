/*
 * Maps each lookup list to its Generic column and reads, appends and empties that column's values,
 * one value per cell.
 */
#include "LookupLists.h"

#include "data/Recordset.h"
#include "data/RowWriter.h"

namespace setup {

QString lookupColumn(LookupList list)
{
    switch (list) {
    case LookupList::CompanyExpense: return QStringLiteral("CompanyExpenseCategories");
    case LookupList::BankAccountType: return QStringLiteral("BankAccountTypeCategories");
    case LookupList::ChargeType: return QStringLiteral("ChargeTypeCategories");
    case LookupList::CreditCardType: return QStringLiteral("CreditCardTypeCategories");
    case LookupList::PaymentMethod: return QStringLiteral("PaymentMethodCategories");
    case LookupList::TerminationType: return QStringLiteral("TerminationTypeCategories");
    case LookupList::VendorType: return QStringLiteral("VendorTypeCategories");
    case LookupList::EventType: return QStringLiteral("EventTypeCategories");
    }
    // Reached only for a value outside the eight enumerators.
    return QString();
}

QStringList readLookupList(LookupList list, data::Connection &connection)
{
    const QString column = lookupColumn(list);
    QStringList values;
    data::Recordset rs(connection);
    // The whole table is read; rows that belong to other lists leave this column Null or empty and
    // are skipped.
    rs.open(QStringLiteral("Generic"));
    for (; !rs.eof(); rs.moveNext()) {
        const QString value = rs.text(column);
        if (!value.isEmpty())
            values << value;
    }
    return values;
}

void addLookupValue(LookupList list, const QString &value, data::Connection &connection)
{
    data::RowWriter(connection, QStringLiteral("Generic")).insert({{lookupColumn(list), value}});
}

bool deleteLookupValue(LookupList list, const QString &value, data::Connection &connection)
{
    // The first cell (table order) that holds the value is emptied; the same value further down stays.
    const QString column = lookupColumn(list);
    // The lookup and the update run in one transaction; the early return below leaves before
    // commit().
    data::Transaction unit(connection, QStringLiteral("list value removal"));
    // Only the column name is put into the text, and it comes from lookupColumn's fixed names; the
    // value is bound. Example: PaymentMethodCategories cells "Cash", "Check", "Cash" in rowid
    // order; deleting "Cash" empties the first, and readLookupList then gives "Check", "Cash".
    const QVariant rowid = connection.scalar(
        QStringLiteral("SELECT rowid FROM Generic WHERE %1 = ? ORDER BY rowid LIMIT 1").arg(column), {value});
    if (rowid.isNull())
        return false;
    const qint64 emptied = data::RowWriter(connection, QStringLiteral("Generic"))
                               .update(QStringLiteral("rowid"), rowid, {{column, QStringLiteral("")}});
    unit.commit();
    return emptied > 0;
}

} // namespace setup
