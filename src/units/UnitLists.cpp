#include "UnitLists.h"

#include "data/Recordset.h"
#include "platform/Formats.h"

#include <QComboBox>
#include <algorithm>
#include <functional>

namespace units::lists {

namespace {

// Reads the rows of a query into entries; a list whose table cannot be read stays empty (the screen goes on).
QList<Entry> read(const QString &sql, const std::function<void(const data::Recordset &, QList<Entry> &)> &take)
{
    QList<Entry> entries;
    try {
        data::Recordset rs;
        rs.open(sql);
        for (; !rs.eof(); rs.moveNext())
            take(rs, entries);
    } catch (const data::DbError &) {
        entries.clear();
    }
    return entries;
}

void addNamed(QList<Entry> &entries, const QString &text, const QVariant &key = QVariant())
{
    if (!text.isEmpty())
        entries << Entry{text, key};
}

} // namespace

void fill(QComboBox *box, QList<Entry> entries, bool sorted)
{
    if (sorted)
        std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
            return QString::compare(a.text, b.text, Qt::CaseInsensitive) < 0;
        });
    box->clear();
    for (const Entry &e : entries)
        box->addItem(e.text, e.key);
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}

namespace {

void select(QComboBox *box, int index, const QString &text)
{
    box->setCurrentIndex(index);
    box->setEditText(text);
}

} // namespace

void choose(QComboBox *box, const QString &text, const QVariant &key)
{
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i) == text && box->itemData(i) == key)
            return select(box, i, text);
    select(box, -1, text);
}

void choose(QComboBox *box, const QString &text)
{
    select(box, box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive), text);
}

QVariant chosenKey(const QComboBox *box)
{
    const QString text = box->currentText();
    const int i = box->currentIndex();
    if (i >= 0 && box->itemText(i) == text)
        return box->itemData(i);
    const int first = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return first >= 0 ? box->itemData(first) : QVariant();
}

QList<Entry> units()
{
    return read(QStringLiteral("SELECT TrackingID, Address FROM PropertyAssessment ORDER BY TrackingID"),
                [](const data::Recordset &rs, QList<Entry> &e) {
                    addNamed(e, rs.text(QStringLiteral("Address")), rs.integer(QStringLiteral("TrackingID")));
                });
}

namespace {

// Every person of a table as a picker entry ("Last, First     id"), keyed by the id.
QList<Entry> people(const QString &table, const QString &idColumn)
{
    return read(QStringLiteral("SELECT %1, LastName, FirstName FROM %2 ORDER BY %1").arg(idColumn, table),
                [&idColumn](const data::Recordset &rs, QList<Entry> &e) {
                    const qint64 id = rs.integer(idColumn);
                    e << Entry{platform::pickerText(rs.text(QStringLiteral("LastName")),
                                                    rs.text(QStringLiteral("FirstName")), id),
                               id};
                });
}

} // namespace

QList<Entry> tenants()
{
    return people(QStringLiteral("RenterInformation"), QStringLiteral("RenterID"));
}

QList<Entry> agents()
{
    return people(QStringLiteral("Employees"), QStringLiteral("EmployeeID"));
}

QList<Entry> escrowBanks()
{
    return read(QStringLiteral("SELECT Bank FROM BankInformation GROUP BY Bank ORDER BY MIN(rowid)"),
                [](const data::Recordset &rs, QList<Entry> &e) { addNamed(e, rs.text(QStringLiteral("Bank"))); });
}

QList<Entry> managementCompanies()
{
    return read(QStringLiteral("SELECT Vendor, VendorType FROM Vendors ORDER BY rowid"),
                [](const data::Recordset &rs, QList<Entry> &e) {
                    if (rs.text(QStringLiteral("VendorType")) == QLatin1String("Property Management"))
                        addNamed(e, rs.text(QStringLiteral("Vendor")));
                });
}

QList<Entry> owners()
{
    return read(QStringLiteral("SELECT CompanyName FROM PropertyOwners ORDER BY rowid"),
                [](const data::Recordset &rs, QList<Entry> &e) {
                    addNamed(e, rs.text(QStringLiteral("CompanyName")));
                });
}

EndedLeases endedLeases()
{
    EndedLeases ended;
    try {
        data::Recordset rs;
        rs.open(QStringLiteral("SELECT TermID, Tenant, Address FROM LeaseTerminations ORDER BY TermID"));
        for (; !rs.eof(); rs.moveNext()) {
            const qint64 key = rs.integer(QStringLiteral("TermID"));
            addNamed(ended.tenants, rs.text(QStringLiteral("Tenant")), key);
            addNamed(ended.addresses, rs.text(QStringLiteral("Address")), key);
        }
    } catch (const data::DbError &) {
        ended = EndedLeases();
    }
    return ended;
}

} // namespace units::lists
