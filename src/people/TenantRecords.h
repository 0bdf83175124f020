#pragma once
// The tenants and renter applications of RenterInformation: the picker entries, one row by its id, and the rows
// the tenant screen adds, changes and deletes. Every value is a bound parameter; names with apostrophes just work.
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace people {

// A tenant's values by column name, each as text. Written exactly as given: no trimming, empty stays empty.
using TenantValues = QHash<QString, QString>;

// The key of RenterInformation, assigned by the database and never written.
inline const QString RenterIdColumn = QStringLiteral("RenterID");

// The PickerText of every tenant (LastName, ", ", FirstName, five blanks, RenterID), in table order.
QStringList tenantPickerEntries();
// The same entries sorted as the tenant screen's picker lists them: without regard to case, equal entries in table
// order.
QStringList sortedTenantPickerEntries();

// The RenterID a picker entry names: the whole number it ends with; 0 when it ends with none.
qint64 renterIdOfEntry(const QString &pickerEntry);

// Every column of the tenant with this RenterID, as text (an empty or Null column reads as ""); nullopt when no row
// has the id.
std::optional<TenantValues> findTenant(qint64 renterId);

// Adds a row holding the values and returns its RenterID. Throws data::DbError when the row cannot be written.
qint64 addTenant(const TenantValues &values);
// Rewrites the given columns of the tenant; the columns not given keep what they hold. False when no row has the id.
// Throws data::DbError when the row cannot be written.
bool changeTenant(qint64 renterId, const TenantValues &values);
// Deletes the tenant; false when no row has the id. Throws data::DbError when the row cannot be deleted.
bool deleteTenant(qint64 renterId);

// The application date as it is stored: an empty text stays empty, a text that reads as a date becomes its
// "Short Date" form (01/05/23 -> 1/5/2023); nullopt for a text that is no date.
std::optional<QString> applicationDateToStore(const QString &text);

} // namespace people
