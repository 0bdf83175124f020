/*
 * Builds the by-entity report runs and the two all-tenant totals as ReportRun values. The
 * cash-flow branches first refill the CashFlow work table through FillCashFlow, then read it back
 * with a footer of currency totals. The balance branches refresh overdue charges before selecting
 * overdue receivables, so both the rows and the footer sum see the refresh. The period-shaped
 * branches pass a PeriodSpec to buildPeriodRun with the entity as its condition parameter; the
 * rest use at most the year.
 */
#include "EntityReports.h"

#include "CashFlow.h"
#include "platform/Formats.h"
#include "platform/Platform.h"
#include "receivables/OverdueCharges.h"

namespace reports {

namespace {

// Today's date as a short date text, for the "as of" titles of the reports that take no period.
QString today()
{
    return platform::shortDate(platform::plat().today());
}

// The cash-flow report over the work rows: title, the three totals in "Currency", the order.
ReportRun cashFlowRun(const CashFlowTotals &totals, const QString &title, const QString &orderBy)
{
    ReportRun run{QStringLiteral("UnitCashFlow"), QStringLiteral("SELECT * FROM CashFlow ORDER BY ") + orderBy,
                  {}, QStringLiteral("Section4"), QStringLiteral("Label1"), title};
    const QString footer = QStringLiteral("Section5");
    // Footer Label2 shows income, Label9 expense and Label10 the net; for income 1200 and expense
    // 450 the net label shows 750 in currency form.
    run.captions = {{footer, QStringLiteral("Label2"), platform::currency(totals.income)},
                    {footer, QStringLiteral("Label9"), platform::currency(totals.expense)},
                    {footer, QStringLiteral("Label10"), platform::currency(totals.net())}};
    return run;
}

// The overdue charges listed, refreshed first; the footer is the "Balance Due" column's sum over the same rows.
ReportRun balanceRun(const std::optional<QString> &tenant, const QString &title)
{
    // The refresh runs before the query is built, so the selection reads the OverDue flags it has
    // just set; a nullopt tenant refreshes every receivable.
    receivables::RefreshOverdueCharges(tenant);
    ReportRun run{QStringLiteral("OutStandingTenantBalance"),
                  QStringLiteral("SELECT * FROM AccountsReceivable WHERE OverDue = 'Overdue'"),
                  {},
                  QStringLiteral("Section4"),
                  QStringLiteral("Label1"),
                  title};
    if (tenant) {
        // The same tenant the refresh took: the whole text, case included.
        run.sql += QStringLiteral(" AND Tenant = ? COLLATE BINARY");
        run.params << *tenant;
    }
    run.sql += QStringLiteral(" ORDER BY rowid");
    run.sumSection = QStringLiteral("Section5");
    run.sumControl = QStringLiteral("Label10");
    run.sumField = QStringLiteral("Outstanding");
    return run;
}

} // namespace

ReportRun unitCashFlowByUnit(const QString &unit, const Period &p)
{
    // ExpenseIncome sorts first, so under text order all "Expense" rows come before all "Income"
    // rows, then by unit and payment date within each kind.
    return cashFlowRun(FillCashFlow(p.year, unit), QStringLiteral("Unit Cash Flow By Unit for ") + p.year,
                       QStringLiteral("ExpenseIncome, Unit, PaymentDate, rowid"));
}

ReportRun tenantStatement(const QString &tenant, const Period &p)
{
    // Only the year of the period is read; the begin and end texts play no part.
    return {QStringLiteral("TenantStatement"),
            QStringLiteral("SELECT * FROM AccountsReceivable WHERE DueDateYear = ? AND Tenant = ? ORDER BY rowid"),
            {p.year, tenant},
            QStringLiteral("Section4"),
            QStringLiteral("Label1"),
            QStringLiteral("Tenant Statement for ") + p.year};
}

ReportRun unitExpensesByUnit(const QString &unit, const Period &p)
{
    // The unit goes in conditionParams because buildPeriodRun starts the parameter list with them
    // and then appends the year or range values, matching the placeholder order of condition, then
    // period.
    return buildPeriodRun({"AccountsPayable", "ChargeAgainstUnit = 'Yes' AND Paid = 'Yes' AND Unit = ? AND ",
                           "PaymentYear", "PaymentDate", "PaymentDate", "UnitExpense", "rptHeader", "lblPerson",
                           "Unit Expense by Unit for  ", "Unit Expense by Unit from ", {unit}},
                          p);
}

ReportRun vendorPaymentsByVendor(const QString &vendor, const Period &p)
{
    return buildPeriodRun({"AccountsPayable", "Payee = ? AND ", "PaymentYear", "PaymentDate", "PaymentDate",
                           "AccountPayable", "rptHeader", "lblPerson", "Vendor Payment By Vendor for ",
                           "Vendor Payment By Vendor from ", {vendor}},
                          p);
}

ReportRun tenantNotesByTenant(const QString &tenant, const Period &)
{
    // The period is ignored: only rows with non-empty TenantNotes are listed, titled as of today.
    return {QStringLiteral("TenantNotes"),
            QStringLiteral("SELECT * FROM PropertyAssessment WHERE Tenant = ? AND TenantNotes <> '' ORDER BY rowid"),
            {tenant},
            QStringLiteral("Section4"),
            QStringLiteral("Label1"),
            QStringLiteral("Tenant Notes by Tenant as of ") + today()};
}

ReportRun companyExpensesByType(const QString &category, const Period &p)
{
    return buildPeriodRun({"AccountsPayable", "ExpenseType = ? AND PayeeCategory = 'Company Expense' AND Paid = 'Yes' AND ",
                           "PaymentYear", "PaymentDate", "", "UnitExpense", "rptHeader", "lblPerson",
                           "Company Expense Report by Company Expense Type for ",
                           "Company Expense Report by Company Expense Type from ", {category}},
                          p);
}

ReportRun tenantBalanceByTenant(const QString &tenant, const Period &)
{
    return balanceRun(tenant, QStringLiteral("OutStanding Tenant Balance By Tenant as of ") + today());
}

ReportRun totalUnitCashFlow(const Period &p)
{
    // Unit sorts first, so each unit's expense rows come right before its income rows, then the
    // next unit starts.
    return cashFlowRun(FillCashFlow(p.year, std::nullopt), QStringLiteral("Total Unit Cash Flow for ") + p.year,
                       QStringLiteral("Unit, ExpenseIncome, rowid"));
}

ReportRun totalOutstandingBalance()
{
    ReportRun run = balanceRun(std::nullopt, QStringLiteral("Outstanding Tenant Balance as of ") + today());
    // Only this run clears exportFile; the by-tenant balance report keeps the default.
    run.exportFile = false;
    return run;
}

} // namespace reports
