#include "ReportPreview.h"

#include "Platform.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QVBoxLayout>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <future>

namespace platform {

namespace {

bool exportReportTo(const QString &path, const ReportTemplate &report, const ReportRows &rows, QString *error);
constexpr QFileDevice::Permissions OwnerOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

QHash<QString, QPointer<ReportPreview>> &windows()
{
    static QHash<QString, QPointer<ReportPreview>> w;
    return w;
}

// Reports are laid out at 96 dots to the inch, the 15 twips to a pixel of their geometry, whatever the screen.
QPaintDevice *layoutDevice()
{
    static QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        img.setDotsPerMeterX(3780);
        img.setDotsPerMeterY(3780);
        return img;
    }();
    return &device;
}

// The pictures of a report are data: URIs; the text document is handed them as resources.
void addPictures(QTextDocument &doc, const ReportTemplate &report)
{
    for (const ReportSection &s : report.sections)
        for (const ReportControl &c : s.controls) {
            if (c.type != ReportControlType::Image || c.picture.isEmpty())
                continue;
            const int comma = c.picture.indexOf(QLatin1Char(','));
            QImage img;
            if (comma > 0 && img.loadFromData(QByteArray::fromBase64(c.picture.mid(comma + 1).toLatin1())))
                doc.addResource(QTextDocument::ImageResource, QUrl(c.picture), img);
        }
}

QString rowsText(int first, int shown, int total)
{
    if (total == 0)
        return QStringLiteral("No rows");
    if (shown == 0)
        return QStringLiteral("%1 rows").arg(total);
    return QStringLiteral("Rows %1 to %2 of %3").arg(first + 1).arg(first + shown).arg(total);
}

// Where each detail row of a laid-out slice [first, first + count) starts, in document pixels (empty when the
// slice's rows cannot be told apart). The slice must not reach the report's end (no footer follows its rows).
QVector<double> detailTops(QTextDocument &doc, const ReportTemplate &report, const ReportRows &rows, int first,
                           int count)
{
    QVector<double> tops;
    QAbstractTextDocumentLayout *layout = doc.documentLayout();
    const QList<QTextFrame *> frames = doc.rootFrame()->childFrames();
    if (frames.isEmpty() || count <= 0)
        return tops;
    if (detailIsTabular(report)) {
        auto *table = qobject_cast<QTextTable *>(frames.last());
        if (!table || table->rows() < count)
            return tops;
        const int firstRow = table->rows() - count;
        for (int i = 0; i < count; ++i)
            tops << layout->blockBoundingRect(table->cellAt(firstRow + i, 0).firstCursorPosition().block()).top();
        return tops;
    }
    // Each detail row is a band of the same number of tables: the last `count` bands of the slice.
    const auto framesOf = [&](int n) {
        QTextDocument probe;
        probe.setHtml(renderReportHtml(report, rows, first, n));
        return int(probe.rootFrame()->childFrames().size());
    };
    const int perRow = framesOf(1) - framesOf(0);
    if (perRow <= 0 || frames.size() < count * perRow)
        return tops;
    const int start = int(frames.size()) - count * perRow;
    for (int i = 0; i < count; ++i)
        tops << layout->frameBoundingRect(frames.at(start + i * perRow)).top();
    return tops;
}

} // namespace

ReportPreview::ReportPreview(const QString &templateName) : QWidget(nullptr)
{
    setObjectName(templateName);
    setAttribute(Qt::WA_DeleteOnClose);
    auto *top = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    auto button = [&](QPushButton *&b, const QString &name, const QString &text) {
        b = new QPushButton(text, this);
        b->setObjectName(name);
        bar->addWidget(b);
    };
    button(printButton, QStringLiteral("printButton"), QStringLiteral("Print..."));
    button(pdfButton, QStringLiteral("pdfButton"), QStringLiteral("Save as PDF..."));
    bar->addSpacing(24);
    button(firstButton, QStringLiteral("firstButton"), QStringLiteral("|<"));
    button(previousButton, QStringLiteral("previousButton"), QStringLiteral("<"));
    button(nextButton, QStringLiteral("nextButton"), QStringLiteral(">"));
    button(lastButton, QStringLiteral("lastButton"), QStringLiteral(">|"));
    rowsLabel = new QLabel(this);
    rowsLabel->setObjectName(QStringLiteral("rowsLabel"));
    bar->addWidget(rowsLabel);
    bar->addStretch(1);
    top->addLayout(bar);
    view = new QTextBrowser(this);
    view->setObjectName(QStringLiteral("view"));
    view->setOpenLinks(false);
    // The page is laid out once, at the report's width: resizing the window does not lay it out again.
    view->setLineWrapMode(QTextEdit::FixedPixelWidth);
    top->addWidget(view, 1);

    connect(printButton, &QPushButton::clicked, this, &ReportPreview::printReport);
    connect(pdfButton, &QPushButton::clicked, this, &ReportPreview::saveAsPdf);
    connect(firstButton, &QPushButton::clicked, this, [this] { showPage(0); });
    connect(previousButton, &QPushButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(nextButton, &QPushButton::clicked, this, [this] { showPage(m_page + 1); });
    connect(lastButton, &QPushButton::clicked, this, [this] { showPage(pageCount() - 1); });
}

ReportPreview *ReportPreview::window(const QString &templateName)
{
    return windows().value(templateName).data();
}

ReportPreview *ReportPreview::showReport(const ReportTemplate &report, ReportRows rows)
{
    ReportPreview *w = window(report.name);
    if (!w) {
        w = new ReportPreview(report.name);
        windows().insert(report.name, w);
        const int width = std::min(1300, (report.width + 14) / 15 + 60);
        w->resize(std::max(640, width), 820);
        if (const QRect &at = report.previewWindow; !at.isEmpty()) { // twips, 15 to a pixel
            w->move(at.topLeft() / 15);
            w->resize(at.size() / 15);
        }
    }
    w->setRun(report, std::move(rows));
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

namespace {

// A slice of the report laid out as printing lays it out: at 96 dots to the inch, on pages of the report's size.
void layOut(QTextDocument &doc, const ReportTemplate &report, const ReportRows &rows, int first, int count)
{
    doc.documentLayout()->setPaintDevice(layoutDevice());
    doc.setDocumentMargin(0);
    addPictures(doc, report);
    doc.setHtml(renderReportHtml(report, rows, first, count));
    doc.setPageSize(reportPageSize(report));
}

struct ReportPageRows {
    int onFirstPage = 1;
    int perPage = 1;
};

// The rows a page holds: a few rows laid out from the first row, and from the second (on a page without the report
// header), give the height of a row and of what stands above the rows.
ReportPageRows measurePageRows(const ReportTemplate &report, const ReportRows &rows)
{
    ReportPageRows r;
    const ReportSection &detail = report.part(ReportPart::Detail);
    if (detail.pageBreakAfter)
        return r; // a row a page
    const int sample = std::min(10, rows.size() - 2);
    if (sample < 2)
        return {rows.size(), std::max(1, rows.size())}; // at most three rows: one page
    const double pageHeight = reportPageSize(report).height();
    const auto fits = [&](int first) {
        QTextDocument doc;
        layOut(doc, report, rows, first, sample);
        const QVector<double> tops = detailTops(doc, report, rows, first, sample);
        if (tops.size() < 2 || tops.last() <= tops.first() || tops.last() >= pageHeight)
            return std::pair<double, double>{-1, 0};
        return std::pair<double, double>{tops.first(), (tops.last() - tops.first()) / (sample - 1)};
    };
    const auto [firstTop, firstRow] = fits(0);
    const auto [top, row] = fits(1);
    if (row <= 0 || firstRow <= 0)
        return {std::max(1, sample), std::max(1, sample)};
    r.perPage = std::max(1, int((pageHeight - top) / row));
    r.onFirstPage = std::clamp(int((pageHeight - firstTop) / firstRow), 1, r.perPage);
    return r;
}

} // namespace

void ReportPreview::setRun(const ReportTemplate &report, ReportRows rows)
{
    m_report = report;
    m_rows = std::move(rows);
    setWindowTitle(report.title);
    view->setLineWrapColumnOrWidth(std::max(1, (m_report.width + 14) / 15));
    // The rows a page holds, measured on a few rows laid out as printing lays them out; the report header's page
    // holds fewer (none when the header ends its page).
    const ReportSection &reportHeader = m_report.part(ReportPart::ReportHeader);
    const ReportPageRows measured = measurePageRows(m_report, m_rows);
    m_pageRows = measured.perPage;
    m_firstPageRows = reportHeader.visible && reportHeader.pageBreakAfter ? 0 : measured.onFirstPage;
    showPage(0);
}

int ReportPreview::pageStart(int page) const
{
    return page <= 0 ? 0 : m_firstPageRows + (page - 1) * m_pageRows;
}

int ReportPreview::pageCount() const
{
    const int total = m_rows.size();
    return total <= m_firstPageRows ? 1 : 1 + (total - m_firstPageRows + m_pageRows - 1) / m_pageRows;
}

void ReportPreview::showSlice(int firstRow)
{
    showPage(firstRow < m_firstPageRows ? 0 : 1 + (firstRow - m_firstPageRows) / m_pageRows);
}

void ReportPreview::showPage(int page)
{
    const int total = m_rows.size();
    const int pages = pageCount();
    m_page = std::clamp(page, 0, pages - 1);
    m_first = std::min(total, pageStart(m_page));
    const bool last = m_page == pages - 1;
    const int count = last ? total - m_first : pageStart(m_page + 1) - m_first;
    m_html = renderReportHtml(m_report, m_rows, m_first, last ? -1 : count);
    auto *doc = new QTextDocument(view);
    addPictures(*doc, m_report);
    doc->setHtml(m_html);
    QPointer<QTextDocument> old = view->document();
    view->setDocument(doc);
    if (old && old != doc && old->parent() == view)
        old->deleteLater();
    rowsLabel->setText(rowsText(m_first, count, total));
    for (QPushButton *b : {firstButton, previousButton, nextButton, lastButton})
        b->setVisible(pages > 1);
    previousButton->setEnabled(m_page > 0);
    firstButton->setEnabled(m_page > 0);
    nextButton->setEnabled(!last);
    lastButton->setEnabled(!last);
}

void ReportPreview::printReport()
{
    QPrinter printer(QPrinter::HighResolution);
    setupPrinter(printer, m_report);
    if (!plat().printDialog(this, printer))
        return;
    if (!printReportTo(printer, m_report, m_rows))
        plat().messageBox(QStringLiteral("The report could not be printed."), Buttons::Ok, Icon::Exclamation,
                          QStringLiteral("INFORMATION!"));
}

void ReportPreview::saveAsPdf()
{
    const QString path = plat().saveFileDialog(this, QStringLiteral("PDF files (*.pdf)"),
                                               QStringLiteral("Save as PDF"),
                                               plat().appFolder() + m_report.name + QStringLiteral(".pdf"));
    if (path.isEmpty())
        return;
    if (!writeReportPdf(path, m_report, m_rows))
        plat().messageBox(QStringLiteral("The report could not be saved as %1.").arg(path), Buttons::Ok,
                          Icon::Exclamation, QStringLiteral("INFORMATION!"));
}

QSizeF reportPageSize(const ReportTemplate &report)
{
    const double m = report.margin / 1440.0;
    const QPageLayout layout(QPageSize(QPageSize::Letter),
                             report.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(m, m, m, m),
                             QPageLayout::Inch);
    const QRectF page = layout.paintRectPixels(96);
    const double fit = std::min(1.0, page.width() / std::max(1.0, (report.width + 14) / 15.0));
    return QSizeF(page.width() / fit, page.height() / fit);
}

void setupPrinter(QPrinter &printer, const ReportTemplate &report)
{
    const double m = report.margin / 1440.0;
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter),
                                      report.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      QMarginsF(m, m, m, m), QPageLayout::Inch));
    printer.setDocName(report.title);
}

bool printReportTo(QPrinter &printer, const ReportTemplate &report, const ReportRows &rows)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The page as the preview measures it, scaled to the printer's page.
    const QRectF page = printer.pageLayout().paintRect(QPageLayout::Inch);
    const QSizeF sourcePage = reportPageSize(report);
    const double scale = page.width() * printer.resolution() / sourcePage.width();

    bool firstPage = true;
    int first = 0;
    const int total = rows.size();
    do {
        QTextDocument doc;
        layOut(doc, report, rows, first, ReportPreview::RowsPerSlice);
        int pages = doc.pageCount();
        int next = first + ReportPreview::RowsPerSlice;
        // The rows that start on the slice's last page go on with the next slice, which fills that page.
        if (next < total && pages > 1) {
            const QVector<double> tops = detailTops(doc, report, rows, first, ReportPreview::RowsPerSlice);
            const double lastPageTop = (pages - 1) * sourcePage.height();
            const auto onLast = std::find_if(tops.cbegin(), tops.cend(), [&](double y) { return y >= lastPageTop; });
            if (onLast != tops.cend() && onLast != tops.cbegin()) {
                next = first + int(onLast - tops.cbegin());
                --pages;
            }
        }
        for (int p = 0; p < pages; ++p) {
            if (!firstPage && !printer.newPage())
                return false;
            firstPage = false;
            painter.save();
            painter.scale(scale, scale);
            painter.translate(0, -p * sourcePage.height());
            doc.drawContents(&painter, QRectF(QPointF(0, p * sourcePage.height()), sourcePage));
            painter.restore();
        }
        first = next;
    } while (first < total);
    painter.end();
    return printer.printerState() != QPrinter::Error;
}

bool writeReportPdf(const QString &path, const ReportTemplate &report, const ReportRows &rows)
{
    QFile::remove(path);
    QPrinter printer(QPrinter::HighResolution);
    setupPrinter(printer, report);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    const bool ok = printReportTo(printer, report, rows) && QFile::exists(path);
    if (!ok)
        QFile::remove(path);
    return ok;
}

QString reportExportPath(const ReportTemplate &report)
{
    return plat().appFolder() + QStringLiteral("Reports/") + report.name + QStringLiteral(".htm");
}

bool makeReportsFolder()
{
    const QString folder = plat().appFolder() + QStringLiteral("Reports");
    return QDir().mkpath(folder) && QFile::setPermissions(folder, OwnerOnlyFolder);
}

namespace {

// Why a file could not be written (`error` is the system's error number), in the user's words; the system's own
// text for the rarer causes.
QString writeFailure(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("the disk is full");
    case EROFS:
    case EACCES:
    case EPERM:
        return QStringLiteral("the folder Reports cannot be written (it is read-only)");
    case EFBIG:
        return QStringLiteral("the file would be larger than this computer allows");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

} // namespace

bool exportReport(const ReportTemplate &report, const ReportRows &rows, QString *error)
{
    return exportReportTo(reportExportPath(report), report, rows, error);
}

namespace {

bool exportReportTo(const QString &path, const ReportTemplate &report, const ReportRows &rows, QString *error)
{
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // The folder is made from the path (this may run on a worker thread, which does not ask the platform).
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder) || !QFile::setPermissions(folder, OwnerOnlyFolder))
        return fail(QStringLiteral("the folder Reports cannot be made"));
    // Written whole beside the old file and put in its place only when complete: a failure leaves the earlier
    // export as it was. Readable by the owner only (names, addresses, amounts), whatever the umask.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(writeFailure(errno));
    if (::fchmod(file.handle(), S_IRUSR | S_IWUSR) != 0)
        return fail(writeFailure(errno));
    const QByteArray html = renderReportHtml(report, rows).toUtf8();
    errno = 0;
    if (file.write(html) != html.size() || !file.flush() || !file.commit())
        return fail(errno ? writeFailure(errno) : file.errorString());
    return true;
}

} // namespace

ReportOutcome produceReport(const ReportTemplate &design, ReportRows rows,
                            const std::function<void(ReportTemplate &)> &prepare, bool exportFile)
{
    ReportTemplate run = design; // each run starts from the template as designed
    if (prepare)
        prepare(run);
    ReportOutcome outcome;
    // The export file is written on a worker thread while the preview lays out its first page (the renderer is a
    // pure function of the template and rows, both copied for it); the run ends when both are done.
    std::future<QString> exported;
    if (exportFile) {
        outcome.exportPath = reportExportPath(run);
        exported = std::async(std::launch::async, [run, rows, path = outcome.exportPath] {
            QString why;
            return exportReportTo(path, run, rows, &why) ? QString() : why.isEmpty() ? QStringLiteral("unknown") : why;
        });
    }
    outcome.preview = ReportPreview::showReport(run, std::move(rows));
    if (exportFile) {
        QString why;
        try {
            why = exported.get();
        } catch (const std::exception &e) { // the earlier export stays: the new one was never put in its place
            why = QString::fromUtf8(e.what());
        }
        outcome.exported = why.isEmpty();
        outcome.exportError = why;
        if (!outcome.exported)
            plat().messageBox(QStringLiteral("The report could not be saved as %1: %2").arg(outcome.exportPath, why),
                              Buttons::Ok, Icon::Exclamation, QStringLiteral("INFORMATION!"));
    }
    return outcome;
}

ReportOutcome produceReport(const ReportTemplate &design, const ReportRequest &request)
{
    ReportRows rows = readReportRows(request.source, request.params, design.boundFields());
    if (!request.prepareFromRows)
        return produceReport(design, std::move(rows), request.prepare, request.exportFile);
    return produceReport(
        design, rows,
        [&](ReportTemplate &t) {
            if (request.prepare)
                request.prepare(t);
            request.prepareFromRows(t, rows);
        },
        request.exportFile);
}

qint64 renderAndExportForBench(const ReportTemplate &report, const ReportRows &rows)
{
    QString why;
    if (!exportReport(report, rows, &why))
        throw std::runtime_error(why.toStdString());
    return QFile(reportExportPath(report)).size();
}

} // namespace platform
