#pragma once
// The one renderer of reports: a template and the rows of its run become HTML, the exported file and the preview's
// content alike. The HTML is self-contained (charset declared, styles in the page, pictures as data: URIs), every
// text is escaped, line feeds become <br/> and blanks are kept. Each control's cell carries its section
// (data-section) and name (data-control); each detail row carries its index (data-row).
#include "ReportTemplate.h"
#include "data/Connection.h"
#include "data/Money.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace data {
class Recordset;
}

namespace platform {

// A snapshot of a query's rows, values as the program sees them (Money, QDate, QDateTime, text, ...).
struct ReportRows {
    QStringList columns;
    QVector<QVector<QVariant>> rows;

    int columnIndex(const QString &column) const; // without regard to case; -1 when absent
    int size() const { return int(rows.size()); }
    // The rows from the recordset's first row to its end; only `fields` when given (each must exist).
    static ReportRows fromRecordset(data::Recordset &rs, const QStringList &fields = {});
};

// Opens a table name or a SELECT with bound "?" parameters and takes its rows. Throws data::DbError when the query
// fails and std::invalid_argument when one of `fields` is not a column of the result.
ReportRows readReportRows(const QString &sqlOrTable, const QVariantList &params = {}, const QStringList &fields = {},
                          data::Connection &connection = data::db());

// A value in a display format: "" (General: Short Date with its time if any, plain numbers), "\"$\"#,##0.00"
// ("$2,345.50", "-$12.50"), "#0.00" ("2345.50"), "Currency" ("($12.50)") or "Short Date". Null gives "".
QString formatReportValue(const QVariant &value, const QString &format);

// The sum of a column over all rows, exact: money, whole numbers and numeric texts; Null and other values count 0.
data::Money sumColumn(const ReportRows &rows, const QString &column);

// Text escaped for HTML: & < > " ' replaced, line feeds (and CR LF) as <br/>; characters no HTML document may hold
// (control characters other than tab and form feed, non-characters, a lone half of a pair) dropped.
QString escapeReportText(const QString &text);

// The whole report, or the detail rows [first, first + count) of it: the report header shows with the slice that
// starts at row 0, the report footer with the slice that reaches the last row; the page header heads every slice.
QString renderReportHtml(const ReportTemplate &report, const ReportRows &rows, int first = 0, int count = -1);

// Whether the report's detail is one line of boxes, rendered as the rows of one table (the last table of a slice
// that does not reach the report's end); otherwise each detail row is a band of tables.
bool detailIsTabular(const ReportTemplate &report);

} // namespace platform
