/*
 * Turns screen texts into the rows a lease command writes, then writes them. assignment and
 * termination only gather values. writeAssignment, writeChange and writeTermination open the unit
 * row, check who holds it and write inside one data::Transaction, committing only after every
 * step. A data::DbError thrown at any step leaves the commit unreached. deleteTerminatedLease
 * removes one terminated record by its key.
 */
#include "LeaseWriter.h"

#include "LeaseChecks.h"
#include "LeaseDates.h"

#include "data/Recordset.h"
#include "data/RowWriter.h"

namespace leases {

namespace {

// Sets each column on the current row in row order; nothing is stored until the caller's update.
void assign(data::Recordset &r, const RowValues &row)
{
    for (const ColumnValue &c : row)
        r.setValue(c.column, c.value);
}

void addRow(data::Connection &c, const QString &table, const QString &key, const RowValues &row)
{
    data::Recordset r(c);
    // The filter on a null key matches only rows without a key, so the open need not read the
    // keyed rows before addNew.
    r.open(QStringLiteral("SELECT * FROM %1 WHERE %2 IS NULL").arg(table, key));
    r.addNew();
    assign(r, row);
    r.update();
}

// Opens the unit row; throws when it is gone.
void openUnit(data::Recordset &r, qint64 unitId)
{
    r.open(QStringLiteral("SELECT * FROM PropertyAssessment WHERE TrackingID = ?"), {unitId});
    if (r.eof())
        throw data::DbError(QStringLiteral("The unit's record is no longer there."));
}

// Throws unless the open unit row holds `tenant`.
void requireTenant(const data::Recordset &r, const QString &tenant)
{
    // A null Tenant fails like a different tenant, so a unit held by no one never passes.
    if (r.isNull(QStringLiteral("Tenant")) || r.text(QStringLiteral("Tenant")) != tenant)
        throw data::DbError(QStringLiteral("The unit is no longer assigned to %1.").arg(tenant));
}

} // namespace

Assignment assignment(const ScreenTexts &screen, const ColumnBoxes &boxes, const Parties &p,
                      const QVector<FeeCharge> &accepted, const QDate &today)
{
    ScreenTexts s = screen;
    // Text11 is emptied in a copy of the screen unless Check2 reads "1", so every column and
    // charge built below then sees no prorate date; the caller's texts stay unchanged.
    if (s.value(QStringLiteral("Check2")) != QLatin1String("1"))
        s.insert(QStringLiteral("Text11"), QString());
    Assignment a;
    a.unitId = unitIdOf(s);
    a.unitColumns = unitLeaseColumns(s, boxes, p);
    for (const FeeCharge &charge : accepted)
        a.charges << feeChargeRow(s, charge, today);
    // The first month's rent is always the last charge, after the accepted fees in their given
    // order.
    a.charges << firstRentRow(s, today);
    return a;
}

void writeAssignment(const Assignment &a, data::Connection &c)
{
    data::Transaction tx(c, QStringLiteral("tenant assignment"));
    data::Recordset unit(c);
    openUnit(unit, a.unitId);
    // A unit is free when Tenant is null or "Open"; any other tenant refuses the whole assignment
    // before any column or charge is written.
    if (!unit.isNull(QStringLiteral("Tenant")) && unit.text(QStringLiteral("Tenant")) != QLatin1String("Open"))
        throw data::DbError(QStringLiteral("The unit has already been assigned to %1.")
                                .arg(unit.text(QStringLiteral("TenantReportName"))));
    assign(unit, a.unitColumns);
    unit.update();
    for (const RowValues &charge : a.charges)
        addRow(c, QStringLiteral("AccountsReceivable"), QStringLiteral("ReceivableTrackingID"), charge);
    tx.commit();
}

void writeChange(qint64 unitId, const QString &tenant, const RowValues &unitColumns, data::Connection &c)
{
    data::Transaction tx(c, QStringLiteral("unit change"));
    data::Recordset unit(c);
    openUnit(unit, unitId);
    requireTenant(unit, tenant);
    assign(unit, unitColumns);
    unit.update();
    tx.commit();
}

Termination termination(const ScreenTexts &s, const ColumnBoxes &boxes, const QDate &today)
{
    Termination t;
    t.unitId = unitIdOf(s);
    t.tenant = s.value(QStringLiteral("Combo7"));
    t.tenantId = boxId(s.value(QStringLiteral("Text28")));
    t.termDate = s.value(QStringLiteral("Text20"));
    t.termType = s.value(QStringLiteral("Combo6"));
    t.record = terminatedLeaseColumns(s, boxes, today);
    return t;
}

void writeTermination(const Termination &t, data::Connection &c)
{
    data::Transaction tx(c, QStringLiteral("lease termination"));
    data::Recordset r(c);
    openUnit(r, t.unitId);
    requireTenant(r, t.tenant);
    assign(r, clearedLeaseColumns());
    r.update();

    addRow(c, QStringLiteral("LeaseTerminations"), QStringLiteral("TermID"), t.record);

    // The recordset r is reused: with no account number it still holds the unit row, so the
    // tenantId test is repeated below to keep the stamp off that row.
    if (t.tenantId != 0) {
        r.open(QStringLiteral("SELECT AccountNumber, TerminationDate, TerminationType FROM AccountsReceivable "
                              "WHERE AccountNumber = ? ORDER BY ReceivableTrackingID"),
               {t.tenantId});
    }
    // Only the first receivable row by ReceivableTrackingID is stamped; a tenant with no
    // receivable rows gets no stamp.
    if (t.tenantId != 0 && !r.eof()) {
        r.setValue(QStringLiteral("TerminationDate"), t.termDate);
        r.setValue(QStringLiteral("TerminationType"), t.termType);
        r.update();
    }
    tx.commit();
}

bool deleteTerminatedLease(qint64 termId, data::Connection &c)
{
    // True when the delete removed at least one row.
    return data::RowWriter(c, QStringLiteral("LeaseTerminations")).remove(QStringLiteral("TermID"), termId) > 0;
}

} // namespace leases
