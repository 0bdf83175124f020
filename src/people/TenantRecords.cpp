/*
 * Reads and writes RenterInformation rows through Recordset, opening each row by RenterID with the
 * id as a bound parameter. Picker entries are built in SQL and read one column per row. Add,
 * change and delete open the row, apply the values through assign, and push them with update or
 * deleteCurrent.
 */
#include "TenantRecords.h"

#include "data/Recordset.h"
#include "platform/Formats.h"

namespace people {

namespace {

const QString Table = QStringLiteral("RenterInformation");

// Opens the tenant with this id (no row when there is none).
void openTenant(data::Recordset &rs, qint64 renterId)
{
    rs.open(QStringLiteral("SELECT * FROM RenterInformation WHERE RenterID = ?"), {renterId});
}

void assign(data::Recordset &rs, const TenantValues &values)
{
    for (auto it = values.begin(); it != values.end(); ++it) {
        // The key is skipped whatever its case, so the database keeps assigning RenterID.
        if (it.key().compare(RenterIdColumn, Qt::CaseInsensitive) == 0)
            continue; // the key is the database's
        // A box's empty text is stored as empty text, not as Null.
        rs.setValue(it.key(), it.value().isNull() ? QStringLiteral("") : it.value());
    }
}

} // namespace

namespace {

// The picker entries, made and (when asked) sorted by the database, reading only the columns they show.
QStringList readPickerEntries(bool sorted)
{
    const QString entry =
        platform::pickerTextSql(QStringLiteral("LastName"), QStringLiteral("FirstName"), RenterIdColumn);
    // Ties in the caseless order fall back to RenterID, so equal entries stay in id order.
    const QString order = sorted ? QStringLiteral("Entry COLLATE %1, RenterID").arg(QLatin1String(data::CaselessCollation))
                                 : QStringLiteral("RenterID");
    data::Statement rows(data::db(),
                         QStringLiteral("SELECT %1 AS Entry FROM RenterInformation ORDER BY %2").arg(entry, order));
    QStringList entries;
    while (rows.next())
        entries << rows.value(0).toString();
    return entries;
}

} // namespace

QStringList tenantPickerEntries()
{
    return readPickerEntries(false);
}

QStringList sortedTenantPickerEntries()
{
    return readPickerEntries(true);
}

qint64 renterIdOfEntry(const QString &pickerEntry)
{
    return platform::pickerId(pickerEntry);
}

std::optional<TenantValues> findTenant(qint64 renterId)
{
    data::Recordset rs;
    openTenant(rs, renterId);
    if (rs.eof())
        return std::nullopt;
    TenantValues values;
    for (const QString &field : rs.fieldNames())
        values.insert(field, rs.isNull(field) ? QString() : rs.value(field).toString());
    return values;
}

qint64 addTenant(const TenantValues &values)
{
    data::Recordset rs;
    // WHERE 1 = 0 opens the table's columns with no rows, giving addNew a row to fill without
    // reading any tenant.
    rs.open(QStringLiteral("SELECT * FROM RenterInformation WHERE 1 = 0"));
    rs.addNew();
    assign(rs, values);
    rs.update();
    // The key is read after update, once the database has assigned it.
    return rs.integer(RenterIdColumn);
}

bool changeTenant(qint64 renterId, const TenantValues &values)
{
    data::Recordset rs;
    openTenant(rs, renterId);
    if (rs.eof())
        return false;
    assign(rs, values);
    rs.update();
    return true;
}

bool deleteTenant(qint64 renterId)
{
    data::Recordset rs;
    openTenant(rs, renterId);
    if (rs.eof())
        return false;
    rs.deleteCurrent();
    return true;
}

std::optional<QString> applicationDateToStore(const QString &text)
{
    // An empty date is accepted and stored empty; only a non-empty text that is no date is
    // refused.
    if (text.isEmpty())
        return QString();
    if (const auto date = platform::parseDate(text))
        return platform::shortDate(*date);
    return std::nullopt;
}

} // namespace people
