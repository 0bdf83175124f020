#pragma once
// The by-entity reports: one tenant, unit, vendor or expense category picked in the panel's list, with a year, a
// range or no period; and the outstanding balances of every tenant.
#include "PeriodReports.h"

namespace reports {

// What a by-entity branch leaves of the panel before the mail step.
enum class PanelAfter {
    Nothing,
    RangeLayout,   // the statement: year box hidden and emptied, list and range boxes shown
    UnitCashFlow,  // year box hidden and emptied, list shown
    EmptyYear,     // the balance report empties the year box
};

// A branch may write before it reads (the cash flow's work rows, the overdue refresh); it throws data::DbError when
// that fails, and nothing of it stays.
using EntityBranch = ReportRun (*)(const QString &entity, const Period &p);

// The branches of the by-entity reports; the report screen's table gives each report its own.
ReportRun unitCashFlowByUnit(const QString &unit, const Period &p);
ReportRun tenantStatement(const QString &tenant, const Period &p);
ReportRun unitExpensesByUnit(const QString &unit, const Period &p);
ReportRun vendorPaymentsByVendor(const QString &vendor, const Period &p);
ReportRun tenantNotesByTenant(const QString &tenant, const Period &p);
ReportRun companyExpensesByType(const QString &category, const Period &p);
ReportRun tenantBalanceByTenant(const QString &tenant, const Period &p);

// The total unit cash flow ("Total Unit Cash Flow Report" of Create Report): fills the work rows for every unit.
ReportRun totalUnitCashFlow(const Period &p);
// The outstanding balance of every tenant: refreshes every receivable, then lists the overdue ones.
ReportRun totalOutstandingBalance();

} // namespace reports
