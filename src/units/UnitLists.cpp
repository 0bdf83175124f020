/*
 * Reads the unit screen's pick lists from the database and moves entries into and out of combo
 * boxes. Each list function runs one query, through read or directly through readPickList, and
 * turns every row into an Entry of shown text and key. fill puts the entries into a picker with
 * the keys as item data, choose selects an entry by text (and key), and chosenKey maps the
 * picker's current text back to a key. Sorting is done in SQL with the caseless collation, and
 * ties are broken by id or rowid so that equal texts keep table order.
 */
#include "UnitLists.h"

#include "data/Connection.h"
#include "platform/Controls.h"
#include "platform/Formats.h"
#include "platform/PickLists.h"

#include <QComboBox>
#include <functional>

namespace units::lists {

namespace {

// Reads the rows of a query into entries; a list whose table cannot be read is reported and stays empty (the
// screen goes on).
QList<Entry> read(const QString &what, const QString &sql,
                  const std::function<void(const data::Statement &, QList<Entry> &)> &take)
{
    // The statement is built and stepped inside the callback, so readPickList decides what an
    // unreadable table yields; take decides for each row what, if anything, is appended.
    return platform::readPickList(what, [&] {
        QList<Entry> entries;
        data::Statement rows(data::db(), sql);
        while (rows.next())
            take(rows, entries);
        return entries;
    });
}

QString text(const data::Statement &rows, int column)
{
    return rows.value(column).toString();
}

// The collation name spliced into every ORDER BY below, built once from data::CaselessCollation.
const QString Caseless = QLatin1String(data::CaselessCollation);

} // namespace

void fill(QComboBox *box, const QList<Entry> &entries)
{
    // Texts and keys are gathered as parallel lists, so index i of each belongs to the same entry
    // when setItems receives them.
    QStringList texts;
    QVariantList keys;
    texts.reserve(entries.size());
    keys.reserve(entries.size());
    for (const Entry &e : entries) {
        texts << e.text;
        keys << e.key;
    }
    platform::setItems(box, texts, keys, platform::ListText::Empty);
}

namespace {

void select(QComboBox *box, int index, const QString &text)
{
    box->setCurrentIndex(index);
    box->setEditText(text);
}

} // namespace

// Matching both text and key tells apart entries with the same text, such as two units at one
// address with different TrackingIDs; when none matches, index -1 selects nothing but the stored
// text is still shown.
void choose(QComboBox *box, const QString &text, const QVariant &key)
{
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i) == text && box->itemData(i) == key)
            return select(box, i, text);
    select(box, -1, text);
}

void choose(QComboBox *box, const QString &text)
{
    // findText gives -1 when no entry matches exactly, case included, and select then only sets
    // the text.
    select(box, box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive), text);
}

QVariant chosenKey(const QComboBox *box)
{
    // The current index is trusted only while its text still equals the edit text; if the user
    // edits "12 Oak St" to "12 Oak", the two disagree and the first exact match decides, or a null
    // QVariant when there is none.
    const QString text = box->currentText();
    const int i = box->currentIndex();
    if (i >= 0 && box->itemText(i) == text)
        return box->itemData(i);
    const int first = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return first >= 0 ? box->itemData(first) : QVariant();
}

QList<Entry> units()
{
    return read(QStringLiteral("units"),
                QStringLiteral("SELECT TrackingID, Address FROM PropertyAssessment WHERE Address <> '' "
                               "ORDER BY Address COLLATE %1, TrackingID")
                    .arg(Caseless),
                [](const data::Statement &rows, QList<Entry> &e) {
                    // Column 1, Address, is the shown text and column 0, TrackingID, the key;
                    // equal addresses are ordered by TrackingID.
                    e << Entry{text(rows, 1), rows.value(0).toLongLong()};
                });
}

namespace {

// Every person of a table as a picker entry ("Last, First     id"), keyed by the id, sorted without regard to case.
QList<Entry> people(const QString &what, const QString &table, const QString &idColumn)
{
    // %1 is the id column, used as the key and as the tiebreaker; %2 is the picker-text
    // expression, aliased Entry so that it can be sorted on.
    return read(what,
                QStringLiteral("SELECT %1, %2 AS Entry FROM %3 ORDER BY Entry COLLATE %4, %1")
                    .arg(idColumn,
                         platform::pickerTextSql(QStringLiteral("LastName"), QStringLiteral("FirstName"), idColumn),
                         table, Caseless),
                [](const data::Statement &rows, QList<Entry> &e) {
                    e << Entry{text(rows, 1), rows.value(0).toLongLong()};
                });
}

} // namespace

QList<Entry> tenants()
{
    return people(QStringLiteral("tenants"), QStringLiteral("RenterInformation"), QStringLiteral("RenterID"));
}

QList<Entry> agents()
{
    return people(QStringLiteral("agents"), QStringLiteral("Employees"), QStringLiteral("EmployeeID"));
}

QList<Entry> escrowBanks()
{
    // GROUP BY Bank lists each name once, and ORDER BY MIN(rowid) places it where its earliest row
    // stands; the entries carry no key.
    return read(QStringLiteral("banks"),
                QStringLiteral("SELECT Bank FROM BankInformation WHERE Bank <> '' GROUP BY Bank ORDER BY MIN(rowid)"),
                [](const data::Statement &rows, QList<Entry> &e) { e << Entry{text(rows, 0), QVariant()}; });
}

QList<Entry> managementCompanies()
{
    // COLLATE BINARY makes the VendorType match case-exact, so a vendor typed "property
    // management" is left out.
    return read(QStringLiteral("management companies"),
                QStringLiteral("SELECT Vendor FROM Vendors WHERE VendorType = 'Property Management' COLLATE BINARY "
                               "AND Vendor <> '' ORDER BY Vendor COLLATE %1, rowid")
                    .arg(Caseless),
                [](const data::Statement &rows, QList<Entry> &e) { e << Entry{text(rows, 0), QVariant()}; });
}

QList<Entry> owners()
{
    return read(QStringLiteral("owners"),
                QStringLiteral("SELECT CompanyName FROM PropertyOwners WHERE CompanyName <> '' "
                               "ORDER BY CompanyName COLLATE %1, rowid")
                    .arg(Caseless),
                [](const data::Statement &rows, QList<Entry> &e) { e << Entry{text(rows, 0), QVariant()}; });
}

EndedLeases endedLeases()
{
    return platform::readPickList(QStringLiteral("ended leases"), [] {
        EndedLeases ended;
        data::Statement rows(data::db(),
                             QStringLiteral("SELECT TermID, Tenant, Address FROM LeaseTerminations ORDER BY TermID"));
        // One pass fills both lists keyed by TermID; a row with an empty tenant still adds its
        // address, so the two lists can differ in length.
        while (rows.next()) {
            const qint64 key = rows.value(0).toLongLong();
            if (const QString tenant = text(rows, 1); !tenant.isEmpty())
                ended.tenants << Entry{tenant, key};
            if (const QString address = text(rows, 2); !address.isEmpty())
                ended.addresses << Entry{address, key};
        }
        return ended;
    });
}

} // namespace units::lists
