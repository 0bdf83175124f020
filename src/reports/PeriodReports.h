#pragma once
// The period reports: a year, or a begin and an end date, turned into each report's bound query and title.
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

namespace reports {

// The panel's texts exactly as typed.
struct Period {
    QString year;
    QString begin;
    QString end;
};

// A caption a run sets besides its title.
struct RunCaption {
    QString section, control, text;
};

// What one branch runs: its template, its bound query, and the title for its title label.
struct ReportRun {
    QString templateName;
    QString sql;
    QVariantList params;
    QString section, control; // the title label
    QString title;
    QList<RunCaption> captions = {};
    // A label that shows the "Currency" sum of a column over exactly the rows listed ("" when none).
    QString sumSection = {}, sumControl = {}, sumField = {};
    bool exportFile = true;
};

// A branch: the year form when the year is not empty, the range form otherwise (the year-only reports always use
// their year form). The range covers both days whole: rows of the end day count with or without a time.
using PeriodBranch = ReportRun (*)(const Period &);

// The branches of the period reports; the report screen's table gives each report its own. The total unit cash
// flow's is with the by-entity reports.
ReportRun maintenanceTasks(const Period &p);
ReportRun bankDeposits(const Period &p);
ReportRun bankWithdrawals(const Period &p);
ReportRun checking(const Period &p);
ReportRun totalVendorPayments(const Period &p);
ReportRun accountsPayable(const Period &p);
ReportRun accountsReceivable(const Period &p);
ReportRun totalCompanyExpenses(const Period &p);
ReportRun totalUnitExpenses(const Period &p);

// One branch's two forms: the table, a fixed condition ("" or "... AND ", with its own parameters), the year
// column, the date column ("" for the year-only reports), the order ("" keeps table order), the template and its
// title label, the year title and the range title.
struct PeriodSpec {
    QString table;
    QString condition;
    QString yearColumn;
    QString dateColumn;
    QString orderBy;
    QString templateName, section, control;
    QString yearTitle, rangeTitle;
    QVariantList conditionParams = {};
};
// The run of a branch: the year form when the year is not empty (or the branch has no date column), the range
// form otherwise; then the order, then table order.
ReportRun buildPeriodRun(const PeriodSpec &branch, const Period &p);

// The "WHERE" condition of the range form on a date column with its two parameters: from the first moment of the
// begin day to the last of the end day. Dates are read as the date checks read them; a text that is no date gives
// a Null parameter, which selects nothing.
QString rangeCondition(const QString &column, const Period &p, QVariantList &params);

} // namespace reports
