#include "ReportPreview.h"

#include "Platform.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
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
#include <QVBoxLayout>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace platform {

namespace {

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
    return QStringLiteral("Rows %1 to %2 of %3").arg(first + 1).arg(first + shown).arg(total);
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
    top->addWidget(view, 1);

    connect(printButton, &QPushButton::clicked, this, &ReportPreview::printReport);
    connect(pdfButton, &QPushButton::clicked, this, &ReportPreview::saveAsPdf);
    connect(firstButton, &QPushButton::clicked, this, [this] { showSlice(0); });
    connect(previousButton, &QPushButton::clicked, this, [this] { showSlice(m_first - RowsPerSlice); });
    connect(nextButton, &QPushButton::clicked, this, [this] { showSlice(m_first + RowsPerSlice); });
    connect(lastButton, &QPushButton::clicked, this, [this] {
        showSlice(m_rows.size() == 0 ? 0 : (m_rows.size() - 1) / RowsPerSlice * RowsPerSlice);
    });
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

void ReportPreview::setRun(const ReportTemplate &report, ReportRows rows)
{
    m_report = report;
    m_rows = std::move(rows);
    setWindowTitle(report.title);
    showSlice(0);
}

void ReportPreview::showSlice(int firstRow)
{
    const int total = m_rows.size();
    m_first = std::clamp(firstRow, 0, std::max(0, (total - 1) / RowsPerSlice * RowsPerSlice));
    m_html = renderReportHtml(m_report, m_rows, m_first, RowsPerSlice);
    auto *doc = new QTextDocument(view);
    addPictures(*doc, m_report);
    doc->setHtml(m_html);
    QPointer<QTextDocument> old = view->document();
    view->setDocument(doc);
    if (old && old != doc && old->parent() == view)
        old->deleteLater();
    const int shown = std::min(RowsPerSlice, total - m_first);
    rowsLabel->setText(rowsText(m_first, shown, total));
    const bool slices = total > RowsPerSlice;
    for (QPushButton *b : {firstButton, previousButton, nextButton, lastButton})
        b->setVisible(slices);
    previousButton->setEnabled(m_first > 0);
    firstButton->setEnabled(m_first > 0);
    nextButton->setEnabled(m_first + RowsPerSlice < total);
    lastButton->setEnabled(m_first + RowsPerSlice < total);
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
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double dpiScale = printer.resolution() / 96.0;
    const double reportWidth = (report.width + 14) / 15.0;
    const double fit = std::min(1.0, page.width() / dpiScale / std::max(1.0, reportWidth));
    const double scale = dpiScale * fit;
    const QSizeF sourcePage(page.width() / scale, page.height() / scale);

    bool firstPage = true;
    int first = 0;
    do {
        QTextDocument doc;
        doc.documentLayout()->setPaintDevice(layoutDevice());
        doc.setDocumentMargin(0);
        addPictures(doc, report);
        doc.setHtml(renderReportHtml(report, rows, first, ReportPreview::RowsPerSlice));
        doc.setPageSize(sourcePage);
        for (int p = 0; p < doc.pageCount(); ++p) {
            if (!firstPage && !printer.newPage())
                return false;
            firstPage = false;
            painter.save();
            painter.scale(scale, scale);
            painter.translate(0, -p * sourcePage.height());
            doc.drawContents(&painter, QRectF(QPointF(0, p * sourcePage.height()), sourcePage));
            painter.restore();
        }
        first += ReportPreview::RowsPerSlice;
    } while (first < rows.size());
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
    return QDir().mkpath(folder)
        && QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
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
    const QString path = reportExportPath(report);
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (!makeReportsFolder())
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

ReportOutcome produceReport(const ReportTemplate &design, ReportRows rows,
                            const std::function<void(ReportTemplate &)> &prepare, bool exportFile)
{
    ReportTemplate run = design; // each run starts from the template as designed
    if (prepare)
        prepare(run);
    ReportOutcome outcome;
    if (exportFile) {
        outcome.exportPath = reportExportPath(run);
        QString why;
        outcome.exported = exportReport(run, rows, &why);
        outcome.exportError = why;
        if (!outcome.exported)
            plat().messageBox(QStringLiteral("The report could not be saved as %1: %2").arg(outcome.exportPath, why),
                              Buttons::Ok, Icon::Exclamation, QStringLiteral("INFORMATION!"));
    }
    outcome.preview = ReportPreview::showReport(run, std::move(rows));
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
