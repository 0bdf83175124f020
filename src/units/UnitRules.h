#pragma once
// Rules of the unit screen that stand on their own.
#include <QString>
#include <QVariant>

namespace units {

// "Open" (or no tenant at all) is a vacant unit; anything else is the tenant's picker entry.
bool isVacant(const QString &tenant);

// The id at the end of a picker entry (a tenant's or an employee's); 0 when it ends with no number.
qint64 idInEntry(const QString &entry);
// The tenant id a unit row's Tenant names, as text: "" for a vacant unit.
QString tenantIdText(const QString &tenant);

// The lease-end warning a loader shows on the warning box ("" for none): the unit picker says
// "Expiration Within 60 Days!" / "Lease Expired!", the tenant picker "Lease Expiration Within 60 Days!" /
// "Expired Lease!". An expired lease wins over one that ends soon.
enum class Picker { Unit, Tenant };
QString leaseEndWarning(Picker picker, bool nearLeaseEnd, bool leaseExpired);

// The notes line of an ended lease: its termination date and type, forty blanks, its notes.
QString terminatedLeaseNotes(const QString &terminationDate, const QString &terminationType, const QString &notes);

// StraightRental: a unit of none of the four rental kinds.
bool isStraightRental(bool section8, bool landContract, bool coOp, bool leasePurchase);

// The web-map request for directions to a unit: the address, city, state and zip code percent-encoded, blanks as "+".
QString directionsRequest(const QString &address, const QString &city, const QString &state, const QString &zipcode);

// The text a box shows for a stored value: amounts in "Currency", dates in "Short Date", the rest as text.
QString displayText(const QVariant &value);

} // namespace units
