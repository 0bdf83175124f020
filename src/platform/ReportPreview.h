#pragma once
// The preview window of a report, and the production steps every report handler runs.
//
// One modeless window per template name, titled with the template's preview title. A later run of the same
// template replaces its content and raises it; closing it destroys it. The window shows the report a page at a time
// (a page holds the rows a printed page holds, by the design's heights: laying out a page is quick whatever the
// report's length, where a whole large report would take seconds), and prints or saves as PDF the whole report, a
// slice of rows at a time in the template's orientation, every page full but the last.
#include "ReportRender.h"
#include "ReportTemplate.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QPrinter;
class QPushButton;
class QTextBrowser;

namespace platform {

class ReportPreview : public QWidget {
    Q_OBJECT
public:
    // The rows printing lays out at once.
    static constexpr int RowsPerSlice = 500;

    // Shows the run in its template's window, creating it on first use; returns the window.
    static ReportPreview *showReport(const ReportTemplate &report, ReportRows rows);
    // The open window of a template, or nullptr.
    static ReportPreview *window(const QString &templateName);

    const ReportTemplate &report() const { return m_report; }
    const ReportRows &rows() const { return m_rows; }
    // The HTML the window shows now (the current page).
    QString shownHtml() const { return m_html; }
    int firstShownRow() const { return m_first; }
    // The pages of the run as the window shows them (at least one), and the one shown (0-based).
    int pageCount() const;
    int currentPage() const { return m_page; }

    // The buttons' handlers.
    void printReport();  // "Print...": the print dialog, then the whole report
    void saveAsPdf();    // "Save as PDF...": the save dialog, then the whole report as a PDF file
    void showSlice(int firstRow); // the page holding that row
    void showPage(int page);

    QPushButton *printButton = nullptr;
    QPushButton *pdfButton = nullptr;
    QPushButton *firstButton = nullptr;
    QPushButton *previousButton = nullptr;
    QPushButton *nextButton = nullptr;
    QPushButton *lastButton = nullptr;
    QLabel *rowsLabel = nullptr;
    QTextBrowser *view = nullptr;

private:
    explicit ReportPreview(const QString &templateName);
    void setRun(const ReportTemplate &report, ReportRows rows);

    int pageStart(int page) const;

    ReportTemplate m_report;
    ReportRows m_rows;
    QString m_html;
    int m_first = 0;
    int m_page = 0;
    int m_firstPageRows = 1; // the report header's page holds fewer rows
    int m_pageRows = 1;
};

// The printable area of a template's page in report pixels (96 to the inch), widened when the report is wider than
// the page (it is then printed scaled down to the page width).
QSizeF reportPageSize(const ReportTemplate &report);

// The page layout of a template: Letter, its orientation, its margins.
void setupPrinter(QPrinter &printer, const ReportTemplate &report);
// Prints the whole report on a printer already set up (the PDF writer too), a slice of rows at a time: the rows
// that fall on a slice's last page go on with the next slice, so every page is full but the last. Every page is
// scaled down to the page width when the report is wider. Returns false when the printer failed.
bool printReportTo(QPrinter &printer, const ReportTemplate &report, const ReportRows &rows);
// Writes the whole report as a PDF file; false when it could not be written.
bool writeReportPdf(const QString &path, const ReportTemplate &report, const ReportRows &rows);

// The export file of a template: <application folder>Reports/<name>.htm.
QString reportExportPath(const ReportTemplate &report);
// Makes Reports/ when missing; it and every file in it are its owner's only (0700, files 0600).
bool makeReportsFolder();
// Writes the report's HTML to its export file, creating Reports/ when missing. The file is written under another
// name beside it and renamed over the old one when complete; on failure the earlier export stays as it was and
// `error` receives the reason in the user's words ("the disk is full").
bool exportReport(const ReportTemplate &report, const ReportRows &rows, QString *error = nullptr);

// What a report handler asks of one run.
struct ReportRequest {
    QString source;              // a SELECT with "?" placeholders, or a table name
    QVariantList params;         // bound in order
    // Run-time captions, visibility and pictures, set on the run's fresh copy of the template.
    std::function<void(ReportTemplate &)> prepare;
    bool exportFile = false;     // the reports that can be mailed export; the one-click lists do not
    // Run after `prepare`, with the run's rows: captions the code computes from exactly the rows shown (totals).
    std::function<void(ReportTemplate &, const ReportRows &)> prepareFromRows;
};

struct ReportOutcome {
    QString exportPath;          // the export file ("" when the run does not export)
    bool exported = false;       // the export file was written
    QString exportError;         // why it was not ("" when it was, or when the run does not export)
    ReportPreview *preview = nullptr;
};

// The production steps: the query (bound), the captions, the rows, the orientation (the template's), the export
// when asked, the preview. A failing query throws data::DbError before anything is shown or written; a failing
// export is told in a message box, leaves no file and the report is shown all the same.
ReportOutcome produceReport(const ReportTemplate &design, const ReportRequest &request);
// The same over rows the caller read already.
ReportOutcome produceReport(const ReportTemplate &design, ReportRows rows,
                            const std::function<void(ReportTemplate &)> &prepare, bool exportFile);

// The measured work of a large report, for the benchmark: render the whole report and write its export file.
// Returns the size of the file in bytes; throws std::runtime_error when it cannot be written.
qint64 renderAndExportForBench(const ReportTemplate &report, const ReportRows &rows);

} // namespace platform
