#include "CashFlow.h"

#include "data/RowWriter.h"

namespace reports {

namespace {

data::Money sumOf(data::Connection &c, const QString &kind)
{
    const QVariant units =
        c.scalar(QStringLiteral("SELECT SUM(AmountPaid) FROM CashFlow WHERE ExpenseIncome = ?"), {kind});
    return data::Money::fromUnits(units.isNull() ? 0 : units.toLongLong());
}

} // namespace

CashFlowTotals FillCashFlow(const QString &year, const std::optional<QString> &unit, data::Connection &connection)
{
    // The work rows are copied inside the database in one statement per kind: the columns have the same declared
    // types on both sides, so the stored values carry over unchanged, and a large year takes no row-by-row round trip.
    const QString unitCondition = unit ? QStringLiteral(" AND Unit = ?") : QString();
    QVariantList params{year};
    if (unit)
        params << *unit;
    data::Transaction work(connection, QStringLiteral("cash flow"));
    data::RowWriter cashFlow(connection, QStringLiteral("CashFlow"));
    cashFlow.removeAll();
    const QStringList columns = {QStringLiteral("Unit"),        QStringLiteral("PaymentDate"),
                                 QStringLiteral("TenantPayee"), QStringLiteral("ChargeDescription"),
                                 QStringLiteral("AmountPaid"),  QStringLiteral("ExpenseIncome")};
    cashFlow.insertSelected(columns,
                            QStringLiteral("SELECT Unit, DueDate, TenantReportName, ChargeDescription, Paid, 'Income' "
                                           "FROM AccountsReceivable WHERE Paid <> 0 AND DueDateYear = ?") +
                                unitCondition + QStringLiteral(" ORDER BY rowid"),
                            params);
    cashFlow.insertSelected(
        columns,
        QStringLiteral("SELECT NULLIF(Unit, ''), PaymentDate, Payee, ExpenseType, Amount, 'Expense' FROM "
                       "AccountsPayable WHERE Paid = 'Yes' AND ChargeAgainstUnit = 'Yes' AND PaymentYear = ?") +
            unitCondition + QStringLiteral(" ORDER BY rowid"),
        params);
    CashFlowTotals totals{sumOf(connection, QStringLiteral("Income")), sumOf(connection, QStringLiteral("Expense"))};
    work.commit();
    return totals;
}

} // namespace reports
