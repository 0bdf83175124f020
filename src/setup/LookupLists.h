#pragma once
// The lookup lists: eight short lists of business categories kept in the table Generic, one column per list, their
// values spread over rows. Every screen that offers one of these lists reads it with readLookupList(); the options
// screen's editor adds and deletes values with the two writers below.
#include "data/Connection.h"

#include <QString>
#include <QStringList>

namespace setup {

enum class LookupList {
    CompanyExpense,  // CompanyExpenseCategories
    BankAccountType, // BankAccountTypeCategories (read only: no screen edits it)
    ChargeType,      // ChargeTypeCategories
    CreditCardType,  // CreditCardTypeCategories
    PaymentMethod,   // PaymentMethodCategories ("Hold Payment" among them)
    TerminationType, // TerminationTypeCategories
    VendorType,      // VendorTypeCategories
    EventType,       // EventTypeCategories
};

// The Generic column that holds the list.
QString lookupColumn(LookupList list);

// The values of a list: walks every row of Generic in table order and takes the list's cell when it is neither Null
// nor the empty text. Duplicates stay, nothing is sorted or trimmed; a caller that leaves values out (the
// receivables' "Hold Payment") does so itself, and a sorted box sorts. Throws data::DbError when the table cannot
// be read.
QStringList readLookupList(LookupList list, data::Connection &connection = data::db());

// Appends a row in which only the list's cell holds the value, exactly as given. Throws data::DbError.
void addLookupValue(LookupList list, const QString &value, data::Connection &connection = data::db());

// Empties the first cell of the list (in table order) that holds the value; the row stays. Returns false when the
// list lacks the value. The value is compared as the column compares text (without regard to case). Throws
// data::DbError.
bool deleteLookupValue(LookupList list, const QString &value, data::Connection &connection = data::db());

} // namespace setup
