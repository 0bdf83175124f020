/*
 * Turns a Period into each period report's ReportRun. buildPeriodRun picks the year form or the
 * date-range form of a PeriodSpec, adds the spec's fixed condition and order, and produces the
 * SQL, the bound parameters and the title. rangeCondition supplies the range form's WHERE text and
 * its two parameters. Each report function below only fills a PeriodSpec; the choice of form, the
 * parameter order and the final rowid tiebreak all live in buildPeriodRun.
 */
#include "PeriodReports.h"

#include "data/DateText.h"

namespace reports {

QString rangeCondition(const QString &column, const Period &p, QVariantList &params)
{
    const auto begin = data::parseDateText(p.begin);
    const auto end = data::parseDateText(p.end);
    // The upper bound is the day after the end date and the comparison is strict, so rows of the
    // end day count even with a time; a text that fails to parse binds Null, and a comparison with
    // Null is never true.
    params << (begin ? QVariant(*begin) : QVariant()) << (end ? QVariant(end->addDays(1)) : QVariant());
    return column + QStringLiteral(" >= ? AND ") + column + QStringLiteral(" < ?");
}

ReportRun buildPeriodRun(const PeriodSpec &b, const Period &p)
{
    // Parameters start with the spec's condition parameters, because the condition's placeholders
    // come before the period's in the SQL.
    ReportRun run{b.templateName, QString(), b.conditionParams, b.section, b.control, QString()};
    QString where;
    // An empty year normally picks the range form, but a spec without a date column stays in the
    // year form and binds the empty year.
    if (!p.year.isEmpty() || b.dateColumn.isEmpty()) {
        where = b.yearColumn + QStringLiteral(" = ?");
        run.params << p.year;
        run.title = b.yearTitle + p.year;
    } else {
        where = rangeCondition(b.dateColumn, p, run.params);
        run.title = b.rangeTitle + p.begin + QStringLiteral(" - ") + p.end;
    }
    // rowid always ends the ORDER BY so ties come out the same each time; maintenance by year
    // gives SELECT * FROM TaskManager WHERE EntryYear = ? ORDER BY SupervisorName, EmployeeName,
    // rowid.
    run.sql = QStringLiteral("SELECT * FROM ") + b.table + QStringLiteral(" WHERE ") + b.condition + where +
              QStringLiteral(" ORDER BY ") + (b.orderBy.isEmpty() ? QString() : b.orderBy + QStringLiteral(", ")) +
              QStringLiteral("rowid");
    return run;
}

ReportRun maintenanceTasks(const Period &p)
{
    return buildPeriodRun({"TaskManager", "", "EntryYear", "EntryDate", "SupervisorName, EmployeeName",
                           "TaskMaintenance", "Section4", "Label1", "Maintenance Task Report for ",
                           "Maintenance Task Report from "},
                          p);
}

ReportRun bankDeposits(const Period &p)
{
    // The range form keeps table order; the year form sorts by the transaction date.
    return buildPeriodRun({"BankDepostWithDraw", "DepositAmount > 0 AND ", "EntryYear", "TransactionDate",
                           p.year.isEmpty() ? "" : "TransactionDate", "DepositWithdraw", "Section4", "Label8",
                           "Bank Deposit Report for ", "Bank Deposit Report for "},
                          p);
}

ReportRun bankWithdrawals(const Period &p)
{
    // Mirrors bankDeposits: sorted by TransactionDate in the year form, table order in the range
    // form.
    return buildPeriodRun({"BankDepostWithDraw", "WithdrawAmount > 0 AND ", "EntryYear", "TransactionDate",
                           p.year.isEmpty() ? "" : "TransactionDate", "DepositWithdraw", "Section4", "Label8",
                           "Bank Withdrawal Report for ", "Bank Withdrawal Report from "},
                          p);
}

ReportRun checking(const Period &p)
{
    return buildPeriodRun({"AccountsPayable", "Type = 'Check' AND ", "PaymentYear", "PaymentDate", "PaymentDate",
                           "Checking", "Section4", "Label1", "Checking Report for ", "Checking Report from "},
                          p);
}

ReportRun totalVendorPayments(const Period &p)
{
    return buildPeriodRun({"AccountsPayable", "PayeeCategory = 'Vendor' AND ", "PaymentYear", "PaymentDate",
                           "PaymentDate", "AccountPayable", "rptHeader", "lblPerson", "Total Vendor Payment for ",
                           "Total Vendor Payment from "},
                          p);
}

ReportRun accountsPayable(const Period &p)
{
    // No date column makes this year-only: the range title is never used, and an empty year binds
    // an empty text.
    return buildPeriodRun({"AccountsPayable", "", "PaymentYear", "", "Payee, PaymentDate", "AccountPayable",
                           "rptHeader", "lblPerson", "Accounts Payable for ", ""},
                          p);
}

ReportRun accountsReceivable(const Period &p)
{
    return buildPeriodRun({"AccountsReceivable", "", "DueDateYear", "", "Tenant, DueDate", "AccntReceivables",
                           "Section4", "lblPerson", "Accounts Receivable for ", ""},
                          p);
}

ReportRun totalCompanyExpenses(const Period &p)
{
    // The year form keeps table order; the range form sorts by the payment date.
    return buildPeriodRun({"AccountsPayable", "PayeeCategory = 'Company Expense' AND Paid = 'Yes' AND ",
                           "PaymentYear", "PaymentDate", p.year.isEmpty() ? "PaymentDate" : "", "UnitExpense",
                           "rptHeader", "lblPerson", "Company Expense for ", "Company Expense from "},
                          p);
}

ReportRun totalUnitExpenses(const Period &p)
{
    return buildPeriodRun({"AccountsPayable", "ChargeAgainstUnit = 'Yes' AND Paid = 'Yes' AND ", "PaymentYear",
                           "PaymentDate", "PaymentDate", "UnitExpense", "rptHeader", "lblPerson",
                           "Total Unit Expense for ", "Total Unit Expense from "},
                          p);
}

} // namespace reports
