#pragma once
// What the receivables screen reads and writes besides its grid: the pick lists, the payee lookups, the columns of
// a new or changed entry, the undoing of a deposit, and the search statements.
#include "data/Connection.h"
#include "data/Money.h"
#include "data/RowWriter.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace receivables {

// Addresses of the units whose Tenant is not "Open", in table order.
QStringList occupiedUnitAddresses();
// Addresses of every unit that has one, vacant units included, in table order.
QStringList unitAddresses();
// The Tenant of every unit that is not "Open" and whose lease has not expired, in table order.
QStringList currentTenants();
// The Tenant of every unit that is not "Open", in table order (expired leases included).
QStringList occupyingTenants();
// Every vendor as its picker entry (name, five blanks, TrackingID), in table order.
QStringList vendorEntries();

// The first unit a tenant stands on (by the text as listed): its Address and TenantReportName.
struct TenantUnit {
    QString address;
    QString reportName;
};
std::optional<TenantUnit> unitOfTenant(const QString &tenant);
// A vendor's name by its TrackingID.
std::optional<QString> vendorName(qint64 trackingId);

// A money box's amount: what it shows read as an amount ("$1,200.00" as 1200); an empty box as 0. A text that is no
// amount throws DbError: the screen refuses such a box before it reads it (platform::refusedUnreadableAmount).
data::Money boxAmount(const QString &text);
// The box text rewritten "#######0.00": digits, a point and two decimals ("1200.00"); an empty box stays empty.
QString plainAmountText(const QString &text);

// What the entry frame holds when an entry is added or changed.
struct EntryFields {
    QString payee;        // Combo2
    QString unit;         // Combo1
    QString amount;       // txtAmount
    QString paid;         // Text1
    QString chargeType;   // Combo5
    QString method;       // Combo3
    QString payNo;        // Combo4
    QString remarks;      // Text3
    QString dueDate;      // Text7, a checked date text
    QString paymentDate;  // Text10, a checked date text
    QString category;     // Combo10
};

// The columns of a new entry; `reportName` is written for every charge type but "Monthly Rent".
data::ColumnValues addedEntryColumns(const EntryFields &e, const QDate &today, const QString &reportName);
// The columns Change writes.
data::ColumnValues changedEntryColumns(const EntryFields &e);

// The stored deposit id (ReceivableID) of an entry; 0 when not deposited or not found.
qint64 storedDepositId(qint64 receivableTrackingId);
// Undoes a deposit inside the caller's transaction: deletes the first register row carrying the deposit id and
// resets the marks of the entries that carry it. Returns how many register rows were deleted.
qint64 undoDeposit(qint64 depositId, bool resetMarks);

// The search categories, in the category box's order.
const QStringList &searchCategories();
// The statement and parameters of a search; nothing for a category that runs no statement.
struct SearchStatement {
    QString sql;
    QVariantList params;
};
std::optional<SearchStatement> immediateSearch(const QString &category);
std::optional<SearchStatement> valueSearch(const QString &category, const QString &value);
std::optional<SearchStatement> dateSearch(const QString &category, const QDate &start, const QDate &end);

} // namespace receivables
