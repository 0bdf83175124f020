#pragma once
// The unit cash flow's work rows: the year's paid receivables as "Income" and its paid unit payables as "Expense".
#include "data/Connection.h"
#include "data/Money.h"

#include <QString>
#include <optional>

namespace reports {

struct CashFlowTotals {
    data::Money income;
    data::Money expense;
    data::Money net() const { return income - expense; }
};

// Empties CashFlow and refills it for the year, for every unit or for one unit's address (compared whole), in one
// transaction: on a failure the table keeps the last complete run and data::DbError is thrown. An income row holds
// the receivable's Unit, DueDate, TenantReportName, ChargeDescription and Paid; an expense row the payable's Unit
// (Null when empty), PaymentDate, Payee, ExpenseType and Amount. The totals are the sums of each kind's AmountPaid.
CashFlowTotals FillCashFlow(const QString &year, const std::optional<QString> &unit,
                            data::Connection &connection = data::db());

} // namespace reports
