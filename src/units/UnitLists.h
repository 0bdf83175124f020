#pragma once
// The pick lists of the unit screen, read from the database, and the filling of a picker.
#include <QList>
#include <QString>
#include <QVariant>

class QComboBox;

namespace units::lists {

// One entry of a picker: its text and the key of the row behind it.
struct Entry {
    QString text;
    QVariant key;
};

// Empties the picker (list and text) and lists the entries in one step (platform::setItems); a sorted picker orders
// them alphabetically without regard to case, entries of equal text keeping their order (the lists below come
// sorted so already).
void fill(QComboBox *box, const QList<Entry> &entries);
// Selects the entry with this text and key, or only sets the text when none has them.
void choose(QComboBox *box, const QString &text, const QVariant &key);
// Selects the first entry with this text, or only sets the text when none has it.
void choose(QComboBox *box, const QString &text);
// The key of the picker's chosen entry: the entry last chosen when its text is still the picker's, else the first
// entry with the picker's text; Null when there is none.
QVariant chosenKey(const QComboBox *box);

// The lists read only the columns they show. One that cannot be read is reported (see platform/PickLists.h) and
// comes back empty. "Sorted" is without regard to case, equal entries in table order.

// Every unit's Address (key TrackingID), sorted; empty addresses left out.
QList<Entry> units();
// Every tenant's picker entry (key RenterID), sorted.
QList<Entry> tenants();
// Every employee's picker entry (key EmployeeID), sorted.
QList<Entry> agents();
// Each bank name once, in the order the banks were first entered.
QList<Entry> escrowBanks();
// The Vendor of every vendor whose VendorType is exactly "Property Management", sorted.
QList<Entry> managementCompanies();
// Every owner's CompanyName, sorted.
QList<Entry> owners();
// The tenant and the address of every ended lease (key TermID), one entry per ended lease.
struct EndedLeases {
    QList<Entry> tenants;
    QList<Entry> addresses;
};
EndedLeases endedLeases();

} // namespace units::lists
