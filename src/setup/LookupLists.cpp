#include "LookupLists.h"

#include "data/Recordset.h"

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
    return QString();
}

QStringList readLookupList(LookupList list, data::Connection &connection)
{
    const QString column = lookupColumn(list);
    QStringList values;
    data::Recordset rs(connection);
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
    connection.execute(QStringLiteral("INSERT INTO Generic (%1) VALUES (?)").arg(lookupColumn(list)), {value});
}

bool deleteLookupValue(LookupList list, const QString &value, data::Connection &connection)
{
    const QString column = lookupColumn(list);
    return connection.execute(QStringLiteral("UPDATE Generic SET %1 = '' WHERE rowid = "
                                             "(SELECT rowid FROM Generic WHERE %1 = ? ORDER BY rowid LIMIT 1)")
                                  .arg(column),
                              {value})
        > 0;
}

} // namespace setup
