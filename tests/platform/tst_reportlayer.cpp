// The report layer: formats, escaping, valid self-contained HTML, exact sums, a fresh template per run, the export
// file and its failure, the preview window (one per template, slices of rows) and printing to PDF.
#include "FileFailures.h"
#include "ReportHtml.h"
#include "TestApp.h"
#include "platform/ReportPreview.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTextDocument>
#include <optional>
#include <sys/stat.h>

using namespace platform;
using data::Money;
using testing::readReportHtml;

// Registers ReportRows as a metatype, so a value of it can be carried in a QVariant and declared
// as a QTest data column.
Q_DECLARE_METATYPE(platform::ReportRows)

namespace {

// Builds the list template that most tests run: a title label, three columns with a header label
// and a text box each, and a dollar-formatted Function control in the report footer. Tests find
// the footer's sum as "Section5"/"Function1", the title as "Section4"/"Label1" and the column
// headers under "Section2". Passing true gives the wider width and landscape orientation, which
// printAndPdf checks in the PDF's page box.
ReportTemplate listTemplate(bool landscape = false)
{
    ListTemplateSpec s;
    s.name = QStringLiteral("Sample");
    s.title = QStringLiteral("Sample Report");
    s.width = landscape ? 14400 : 10800;
    s.landscape = landscape;
    // The title caption "Design Title" is the value freshTemplateEachRun and previewPages expect
    // back, showing that a run's changes to a caption do not reach the design.
    s.titleLabel = {QStringLiteral("Label1"), 144, 0, 6000, 400, QStringLiteral("Design Title")};
    // Each column gives its left edge, its width, the header label's name and caption, the text
    // box's name, the row field it shows and a format. Only Amount has DollarFormat, so the Tenant
    // and DueDate cells use the general format, for example 1/1/2024 for a date.
    s.columns = {
        {144, 2000, QStringLiteral("Label2"), QStringLiteral("Tenant"), QStringLiteral("txtTenant"),
         QStringLiteral("Tenant"), QString(), true},
        {2300, 1500, QStringLiteral("Label3"), QStringLiteral("Due"), QStringLiteral("txtDue"),
         QStringLiteral("DueDate"), QString()},
        {4000, 1500, QStringLiteral("Label4"), QStringLiteral("Amount"), QStringLiteral("txtAmount"),
         QStringLiteral("Amount"), DollarFormat},
    };
    ReportTemplate t = makeListTemplate(s);
    // The sum sits at the same left (4000) and width (1500) as the Amount column, so it lines up
    // under it. Its field and format make it print the exact total of every Amount in the run.
    ReportControl &sum = t.add(ReportPart::ReportFooter, ReportControlType::Function, QStringLiteral("Function1"),
                               4000, 0, 1500, 300);
    sum.field = QStringLiteral("Amount");
    sum.format = DollarFormat;
    // Gives the footer room for the 300-high sum control placed in it.
    t.part(ReportPart::ReportFooter).height = 300;
    return t;
}

// Builds n rows whose column names match the template's fields. Row i holds "Tenant i", 1 January
// 2024 plus i days and 10 + i cents; for example, row 2 is "Tenant 2", 1/3/2024, $0.12. The
// amounts of n rows add up to 10n + n(n-1)/2 cents.
ReportRows sampleRows(int n)
{
    ReportRows r;
    r.columns = {QStringLiteral("Tenant"), QStringLiteral("DueDate"), QStringLiteral("Amount")};
    for (int i = 0; i < n; ++i)
        r.rows.append({QStringLiteral("Tenant %1").arg(i), QVariant(QDate(2024, 1, 1).addDays(i)),
                       QVariant(Money::fromCents(10 + i))});
    return r;
}

// Gives an empty array when the file cannot be opened, so a missing file compares unequal to any
// earlier export that had content.
QByteArray contentsOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Keeps the permission bits together with the setuid, setgid and sticky bits (mask 07777), so
// comparing with 0700 also proves none of those is set. Returns -1 when stat fails, which matches
// no expected mode.
int modeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Counts page objects in PDF bytes by "/Type /Page" followed by a newline, a space or a slash.
// "/Type /Pages", the page tree node, is followed by 's' and so is not counted.
int pdfPages(const QByteArray &pdf)
{
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page/"));
}

} // namespace

// A fresh TestApp is made for every test function and every data row, and it is torn down after
// each one, so a check such as platform.messages.isEmpty() sees only that test's messages.
class TestReportLayer : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TestApp> app;

private slots:
    void init() { app = std::make_unique<testing::TestApp>(); }
    // Open previews are closed and their deferred deletion is run before the TestApp is reset.
    // Without this, a preview could outlive its test, and ReportPreview::window would still find
    // it in the next one.
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<ReportPreview *>(w))
                w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app.reset();
    }

    // Each row gives a value, a format string and the exact text expected. For example, 234550
    // cents is "$2,345.50" with DollarFormat, "2345.50" with "#0.00" and "2345.5" with no format
    // (the trailing zero is dropped). "Currency" puts a negative amount in parentheses, as in
    // "($12.50)".
    void formats_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        const QString dollar = DollarFormat, plain = QStringLiteral("#0.00"), cur = QStringLiteral("Currency");
        QTest::newRow("date") << QVariant(QDate(2024, 6, 5)) << QString() << "6/5/2024";
        QTest::newRow("date at midnight") << QVariant(QDateTime(QDate(2024, 6, 5), QTime(0, 0))) << QString()
                                          << "6/5/2024";
        QTest::newRow("date with time") << QVariant(QDateTime(QDate(2024, 12, 25), QTime(14, 30, 5))) << QString()
                                        << "12/25/2024 2:30:05 PM";
        QTest::newRow("text stays") << QVariant(QStringLiteral("  12 Elm  ")) << QString() << "  12 Elm  ";
        QTest::newRow("null general") << QVariant() << QString() << "";
        QTest::newRow("null money") << QVariant() << dollar << "";
        QTest::newRow("money") << QVariant(Money::fromCents(234550)) << dollar << "$2,345.50";
        QTest::newRow("money negative") << QVariant(Money::fromCents(-1250)) << dollar << "-$12.50";
        QTest::newRow("money zero") << QVariant(Money()) << dollar << "$0.00";
        QTest::newRow("money million") << QVariant(Money::fromCents(123456789)) << dollar << "$1,234,567.89";
        QTest::newRow("plain") << QVariant(Money::fromCents(234550)) << plain << "2345.50";
        QTest::newRow("plain negative") << QVariant(Money::fromCents(-1250)) << plain << "-12.50";
        QTest::newRow("plain zero") << QVariant(Money()) << plain << "0.00";
        QTest::newRow("currency negative") << QVariant(Money::fromCents(-1250)) << cur << "($12.50)";
        QTest::newRow("currency zero") << QVariant(Money()) << cur << "$0.00";
        QTest::newRow("money in general") << QVariant(Money::fromCents(234550)) << QString() << "2345.5";
        // Text that reads as a number is formatted as money: "1200.5" becomes "$1,200.50". Text
        // that does not read as one, such as "NA", passes through unchanged.
        QTest::newRow("numeric text") << QVariant(QStringLiteral("1200.5")) << dollar << "$1,200.50";
        QTest::newRow("other text") << QVariant(QStringLiteral("NA")) << dollar << "NA";
        // Text written as a date still takes "Short Date": "2024-06-05" prints as 6/5/2024.
        QTest::newRow("short date of text") << QVariant(QStringLiteral("2024-06-05")) << "Short Date" << "6/5/2024";
    }
    void formats()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, format);
        QFETCH(QString, expected);
        QCOMPARE(formatReportValue(value, format), expected);
    }

    // Markup and quotes in the data show as typed; line feeds break lines, blanks are kept; the title is the
    // preview title; every control carries its section and name.
    void textShowsAsTyped()
    {
        ReportRows rows = sampleRows(2);
        // Markup, an apostrophe and an ampersand in stored data must come back as literal text,
        // not as bold.
        rows.rows[0][0] = QStringLiteral("<b>O'Brien & Sons</b>");
        // The line feed and the double blank must both survive the round trip through the HTML.
        rows.rows[1][0] = QStringLiteral("Line one\nLine  two");
        ReportTemplate t = listTemplate();
        // The section and control names are given in lower case here; the lookup ignores case, so
        // this sets the capital-lettered "Section4"/"Label1".
        t.setCaption(QStringLiteral("section4"), QStringLiteral("label1"), QStringLiteral("Rent \"list\" <as of>"));
        const QString html = renderReportHtml(t, rows);
        // Checks the raw HTML, not the parsed text: the tag must appear escaped, so "<b>O" never
        // appears as written.
        QVERIFY(!html.contains(QLatin1String("<b>O")));
        const auto r = readReportHtml(html);
        QVERIFY2(r.wellFormed, qPrintable(r.error));
        QCOMPARE(r.title, QStringLiteral("Sample Report"));
        QCOMPARE(r.text("Section4", "Label1"), QStringLiteral("Rent \"list\" <as of>"));
        QCOMPARE(r.column("txtTenant"), QStringList({"<b>O'Brien & Sons</b>", "Line one\nLine  two"}));
        QCOMPARE(r.column("txtDue"), QStringList({"1/1/2024", "1/2/2024"}));
        QCOMPARE(r.text("Section2", "Label4"), QStringLiteral("Amount"));
        QVERIFY(html.contains(QLatin1String("<meta charset=\"utf-8\"/>")));
        // No src or href may point to the web, to a file: URL or to an absolute path, so the
        // export loads nothing from outside itself.
        QVERIFY(!html.contains(QRegularExpression(QStringLiteral("(src|href)=\"(http|file|/)"))));
    }

    // A strict HTML5 parser reads the export without a single parse error, whatever the stored text holds: markup,
    // control characters (dropped; the rest of the text shows), non-characters.
    void exportIsValidHtml()
    {
        // Skips rather than fails when the interpreter is missing, since the strict parse needs
        // it.
        if (!QFile::exists(QStringLiteral("/usr/bin/python3")))
            QSKIP("python3 missing");
        ReportRows rows = sampleRows(3);
        rows.rows[0][0] = QStringLiteral("<b>O'Brien & Sons</b> <script>x</script> \"q\"");
        rows.rows[1][0] = QStringLiteral("Start\u0001 bell\u0007 escape\u001b[0m del\u007f next\u0085 none\ufffe "
                                         "tab\tend");
        // A lone high surrogate is dropped, while the house emoji, a valid pair, is kept, as the
        // comparison two lines down expects.
        rows.rows[2][0] = QString(QChar(0xd800)) + QStringLiteral("half") + QString::fromUcs4(U"\U0001F3E0", 1);
        ReportTemplate t = listTemplate();
        t.setCaption(QStringLiteral("Section4"), QStringLiteral("Label1"), QStringLiteral("Rent\u001b list"));
        const auto shown = readReportHtml(renderReportHtml(t, rows));
        QCOMPARE(shown.column("txtTenant").at(1), QStringLiteral("Start bell escape[0m del next none tab\tend"));
        QCOMPARE(shown.column("txtTenant").at(2), QStringLiteral("half") + QString::fromUcs4(U"\U0001F3E0", 1));
        QCOMPARE(shown.text("Section4", "Label1"), QStringLiteral("Rent list"));
        // An image with a data URI and a line are added only after the text checks, so the
        // exported file that is parsed also contains those kinds of control.
        t.add(ReportPart::ReportHeader, ReportControlType::Image, QStringLiteral("Image1"), 8000, 0, 300, 300).picture =
            QStringLiteral("data:image/png;base64,iVBORw0KGgo=");
        t.add(ReportPart::ReportFooter, ReportControlType::Line, QStringLiteral("Line1"), 0, 400, 5000, 15);
        QVERIFY(exportReport(t, rows));
        QProcess p;
        // The html5lib parser in strict mode raises on its first parse error, which makes the
        // script exit with a code other than zero.
        p.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-c"),
                 QStringLiteral("import sys, html5lib\n"
                                "html5lib.HTMLParser(strict=True).parse(open(sys.argv[1], 'rb').read())\n"),
                 reportExportPath(t)});
        QVERIFY(p.waitForFinished(30000));
        // Skips only when the error output names the missing module. Any other failure reaches the
        // comparison below and fails the test.
        if (p.exitCode() != 0 && p.readAllStandardError().contains("No module named 'html5lib'"))
            QSKIP("python3-html5lib missing");
        QCOMPARE(p.exitCode(), 0);
    }

    // The footer sum is exact money over every row, whatever slice is shown.
    void sumsAreExact()
    {
        ReportRows rows;
        rows.columns = {QStringLiteral("Tenant"), QStringLiteral("DueDate"), QStringLiteral("Amount")};
        // Ten amounts of 0.10 add up to exactly 1.00 only in whole cents; repeated binary
        // fractions would come out slightly off.
        for (int i = 0; i < 10; ++i)
            rows.rows.append({QStringLiteral("T"), QVariant(), QVariant(Money::fromCents(10))}); // 0.10 ten times
        rows.rows.append({QStringLiteral("T"), QVariant(), QVariant()});                       // Null counts 0
        rows.rows.append({QStringLiteral("T"), QVariant(), QVariant(Money::fromCents(-300))});
        // The column name is given in lower case and found all the same. 10 × 10 cents, plus 0 for
        // the null row, minus 300 cents gives -200 cents.
        QCOMPARE(sumColumn(rows, QStringLiteral("amount")), Money::fromCents(-200));
        const auto whole = readReportHtml(renderReportHtml(listTemplate(), rows));
        QCOMPARE(whole.text("Section5", "Function1"), QStringLiteral("-$2.00"));
        // A slice starting at row 10 and asking for 5 rows gets only 2, because there are 12 rows.
        // Being the last slice, it carries the footer, and the footer still sums all 12 rows.
        const auto lastSlice = readReportHtml(renderReportHtml(listTemplate(), rows, 10, 5));
        QCOMPARE(lastSlice.column("txtTenant").size(), 2);
        QCOMPARE(lastSlice.text("Section5", "Function1"), QStringLiteral("-$2.00"));
        QVERIFY(!lastSlice.has("Section4", "Label1"));
        // The first slice has the report header and the column headers but no footer. The column
        // headers (Section2) appear on every slice.
        const auto firstSlice = readReportHtml(renderReportHtml(listTemplate(), rows, 0, 5));
        QVERIFY(firstSlice.has("Section4", "Label1"));
        QVERIFY(!firstSlice.has("Section5", "Function1"));
        QVERIFY(firstSlice.has("Section2", "Label2"));
    }

    // Names are found without regard to case; an unknown one throws; hidden controls and sections do not show.
    void lookupsAndVisibility()
    {
        ReportTemplate t = listTemplate();
        // An unknown control name or an unknown section name throws instead of being ignored.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, t.setCaption("Section4", "Label99", "x"));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, t.setCaption("Section9", "Label1", "x"));
        // Upper-case and lower-case names again reach the same section and control.
        t.setVisible(QStringLiteral("SECTION2"), QStringLiteral("label3"), false);
        t.setSectionVisible(QStringLiteral("section5"), false);
        const auto r = readReportHtml(renderReportHtml(t, sampleRows(1)));
        QVERIFY(!r.has("Section2", "Label3"));
        QVERIFY(r.has("Section2", "Label2"));
        QVERIFY(!r.has("Section5", "Function1"));
    }

    // A band detail (a document): lines at their tops, long paragraphs, a picture file loaded as a data: URI.
    void documentBand()
    {
        ReportTemplate t(QStringLiteral("Letter"), QStringLiteral("Letter"), 10000, false);
        // A tall detail band holds a letter laid out by position instead of one row per line.
        t.part(ReportPart::Detail).height = 20000;
        t.add(ReportPart::Detail, ReportControlType::Label, QStringLiteral("Label1"), 0, 0, 5000, 300).caption =
            QStringLiteral("Dear tenant,");
        ReportControl &body =
            t.add(ReportPart::Detail, ReportControlType::TextBox, QStringLiteral("Text1"), 0, 600, 10000, 300);
        body.field = QStringLiteral("Body");
        // canGrow lets the 300-high text box stretch to hold the long body, which then runs onto a
        // second PDF page.
        body.canGrow = true;
        t.add(ReportPart::Detail, ReportControlType::Image, QStringLiteral("Image1"), 6000, 0, 1500, 1500);
        QImage img(4, 4, QImage::Format_RGB32);
        img.fill(Qt::red);
        const QString png = app->folder() + QStringLiteral("Pictures/p.png");
        QVERIFY(img.save(png));
        // Reads the picture file and stores it inline as a base64 data URI, so the rendered HTML
        // needs no file.
        t.setPictureFile(QStringLiteral("Section1"), QStringLiteral("Image1"), png);
        QVERIFY(t.control("Section1", "Image1").picture.startsWith(QLatin1String("data:image/png;base64,")));
        ReportRows rows;
        rows.columns = {QStringLiteral("Body")};
        // The 31-character sentence repeated 400 times makes 12,400 characters, well over the
        // 10,000 the test checks for.
        rows.rows.append({QString(QStringLiteral("A long paragraph of the lease. ")).repeated(400)});
        const QString html = renderReportHtml(t, rows);
        const auto r = readReportHtml(html);
        QVERIFY(r.wellFormed);
        // The last argument picks the row whose copy of the detail band is read; here it is the
        // only row, 0.
        QCOMPARE(r.text("Section1", "Label1", 0), QStringLiteral("Dear tenant,"));
        QVERIFY(r.text("Section1", "Text1", 0).size() > 10000);
        QVERIFY(html.contains(QLatin1String("<img src=\"data:image/png;base64,")));
        const QString pdf = app->folder() + QStringLiteral("letter.pdf");
        QVERIFY(writeReportPdf(pdf, t, rows));
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(pdfPages(f.readAll()) >= 2); // the paragraph runs over pages
        // Pointing the image at a file that does not exist leaves it with no picture at all.
        t.setPictureFile(QStringLiteral("Section1"), QStringLiteral("Image1"), app->folder() + "missing.png");
        QVERIFY(t.control("Section1", "Image1").picture.isEmpty());
    }

    // A run starts from the template as designed: nothing of an earlier run shows in the next, in the same window.
    void freshTemplateEachRun()
    {
        // Inserts one receivable of $1,234.56 for O'Brien, so the first run shows exactly one row.
        app->exec(QStringLiteral("INSERT INTO AccountsReceivable (Tenant, DueDate, Amount) VALUES (?, ?, ?)"),
                  {QStringLiteral("O'Brien"), QDate(2024, 3, 1), Money::fromCents(123456)});
        const ReportTemplate design = listTemplate();
        const QString sql =
            QStringLiteral("SELECT * FROM AccountsReceivable WHERE Tenant = ? ORDER BY ReceivableTrackingID");
        // The request holds the SQL, its bound values, a function that edits this run's template
        // and whether to export. The edits here change a caption, hide a column header and rename
        // the title.
        ReportOutcome first = produceReport(design, ReportRequest{sql, {QStringLiteral("O'Brien")}, [](ReportTemplate &t) {
                                                t.setCaption("Section4", "Label1", "Set by the first run");
                                                t.setVisible("Section2", "Label3", false);
                                                t.title = QStringLiteral("Changed");
                                            }, false});
        QVERIFY(first.preview);
        QCOMPARE(first.preview->windowTitle(), QStringLiteral("Changed"));
        auto r = readReportHtml(first.preview->shownHtml());
        QCOMPARE(r.column("txtAmount"), QStringList({"$1,234.56"}));
        // The second run matches no row and edits nothing. It must show the design's title,
        // caption and column header again.
        ReportOutcome second = produceReport(design, ReportRequest{sql, {QStringLiteral("Nobody")}, {}, false});
        // The same preview window is reused for the same template and given new content.
        QCOMPARE(second.preview, first.preview); // the same window, new content
        QCOMPARE(second.preview->windowTitle(), QStringLiteral("Sample Report"));
        r = readReportHtml(second.preview->shownHtml());
        QCOMPARE(r.text("Section4", "Label1"), QStringLiteral("Design Title"));
        QVERIFY(r.has("Section2", "Label3"));
        QCOMPARE(r.detailRows(), 0);
        // With no rows, the sum is zero money, not empty text.
        QCOMPARE(r.text("Section5", "Function1"), QStringLiteral("$0.00"));
        QVERIFY(!QFile::exists(app->folder() + QStringLiteral("Reports/Sample.htm"))); // no export asked
        // A failing query throws before anything is shown or written.
        second.preview->close();
        // Runs the closed preview's deferred deletion, so the check after the failing query proves
        // that the failing run opened no new window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The run asks for an export, yet the query error throws before any file is written, as
        // the next two checks show.
        QVERIFY_THROWS_EXCEPTION(data::DbError,
                                 produceReport(design, ReportRequest{"SELECT * FROM NoSuchTable", {}, {}, true}));
        QVERIFY(!ReportPreview::window(QStringLiteral("Sample")));
        QVERIFY(!QFile::exists(app->folder() + QStringLiteral("Reports/Sample.htm")));
    }

    void exportFile()
    {
        const ReportTemplate t = listTemplate();
        // Removing Reports first makes produceReport create the folder itself.
        QDir(app->folder() + QStringLiteral("Reports")).removeRecursively(); // created when missing
        ReportOutcome o = produceReport(t, sampleRows(2), {}, true);
        QVERIFY(o.exported);
        QCOMPARE(o.exportPath, app->folder() + QStringLiteral("Reports/Sample.htm"));
        QCOMPARE(testing::readReportFile(o.exportPath).detailRows(), 2);
        // The second run writes over the same file name; the check on the folder below finds no
        // other file left beside it.
        o = produceReport(t, sampleRows(5), {}, true); // the next run replaces the file
        QCOMPARE(testing::readReportFile(o.exportPath).detailRows(), 5);
        QVERIFY(app->platform.messages.isEmpty());
        QCOMPARE(QDir(app->folder() + QStringLiteral("Reports")).entryList(QDir::Files),
                 QStringList({"Sample.htm"})); // nothing left under another name
    }

    // An export whose folder cannot be made is told; the preview shows all the same.
    void exportFailure()
    {
        const ReportTemplate t = listTemplate();
        // A first export makes Reports/. It is then replaced by a plain file of the same name, so
        // making the folder fails.
        QVERIFY(exportReport(t, sampleRows(1)));
        QDir(app->folder() + QStringLiteral("Reports")).removeRecursively();
        QFile blocker(app->folder() + QStringLiteral("Reports"));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        const ReportOutcome o = produceReport(t, sampleRows(1), {}, true);
        QVERIFY(!o.exported);
        // exportPath is still filled in for the message, but nothing exists there.
        QVERIFY(!QFileInfo(o.exportPath).exists());
        QCOMPARE(app->platform.messages.size(), 1);
        QVERIFY(app->platform.lastText().startsWith(QStringLiteral("The report could not be saved as ")));
        QVERIFY(o.preview); // shown all the same
    }

    // An export that cannot be written whole (a write refused, a full disk) is told in plain words; the earlier
    // export stays as it was and nothing is left under another name.
    void exportWriteFailureKeepsTheEarlierFile_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<QString>("told");
        // Each row gives the plain reason expected after "The report could not be saved as <path>:
        // ".
        QTest::newRow("write refused") << false << "the file would be larger than this computer allows";
        QTest::newRow("full disk") << true << "the disk is full";
    }
    void exportWriteFailureKeepsTheEarlierFile()
    {
        QFETCH(bool, fullDisk);
        QFETCH(QString, told);
        const ReportTemplate t = listTemplate();
        const QString reports = app->folder() + QStringLiteral("Reports");
        std::optional<testing::SmallFileSystem> small;
        if (fullDisk) {
            // Mounts a small file system of 256 on Reports/. Where mounting is not allowed, the
            // case is skipped, not failed.
            small.emplace(reports, 256);
            if (!small->mounted())
                QSKIP("this test may not mount a small file system here");
        }
        // Writes the earlier export that the failing run must leave untouched.
        QVERIFY(exportReport(t, sampleRows(2)));
        const QByteArray earlier = contentsOf(reportExportPath(t));
        QVERIFY(!earlier.isEmpty());
        ReportOutcome o;
        {
            // The size limit lives only in this block, so reading the files afterwards is not
            // limited. It is set to the earlier file's size, and 3000 rows render far larger than
            // that.
            std::optional<testing::FileSizeLimit> limit;
            if (fullDisk)
                small->fill();
            else
                limit.emplace(earlier.size());
            o = produceReport(t, sampleRows(3000), {}, true);
        }
        QVERIFY(!o.exported);
        QCOMPARE(app->platform.messages.size(), 1);
        QCOMPARE(app->platform.lastText(),
                 QStringLiteral("The report could not be saved as %1: %2").arg(o.exportPath, told));
        QCOMPARE(contentsOf(o.exportPath), earlier);
        QStringList left = QDir(reports).entryList(QDir::Files);
        // The file named "filler" is not an export and is left out of the listing.
        left.removeAll(QStringLiteral("filler"));
        QCOMPARE(left, QStringList{QStringLiteral("Sample.htm")});
        QVERIFY(o.preview);
    }

    // Reports/ and every export in it are their owner's only, whatever the umask (names, addresses, amounts); a
    // folder made open before is closed again.
    void exportsArePrivate()
    {
        const QString reports = app->folder() + QStringLiteral("Reports");
        QDir(reports).removeRecursively();
        // With a umask of 0, nothing is masked away, so the modes read below come only from what
        // the export code itself asks for.
        const mode_t umaskBefore = ::umask(0);
        const bool made = makeReportsFolder();
        const int madeMode = modeOf(reports);
        // Widens the folder's permissions, so the exports that follow must narrow it back to 0700.
        QVERIFY(QFile::setPermissions(reports, QFileDevice::Permissions(0x7755)));
        const bool written = exportReport(listTemplate(), sampleRows(2)) && exportReport(listTemplate(), sampleRows(3));
        ::umask(umaskBefore);
        QVERIFY(made && written);
        QCOMPARE(madeMode, 0700);
        QCOMPARE(modeOf(reports), 0700);
        QCOMPARE(modeOf(reportExportPath(listTemplate())), 0600);
    }

    // The preview shows a page of rows at a time, as many as a printed page holds; the buttons move between pages.
    void previewPages()
    {
        // 1203 rows cannot fit on one printed page, so the preview pages through them.
        ReportPreview *w = produceReport(listTemplate(), sampleRows(1203), {}, false).preview;
        QCOMPARE(w->windowTitle(), QStringLiteral("Sample Report"));
        const auto first = readReportHtml(w->shownHtml());
        const int perPage = int(first.column("txtTenant").size());
        // One line a row on a Letter page: some 50 to 75 rows, fewer than on a page without the report header.
        QVERIFY2(perPage >= 40 && perPage <= 80, qPrintable(QString::number(perPage)));
        QCOMPARE(w->rowsLabel->text(), QStringLiteral("Rows 1 to %1 of 1203").arg(perPage));
        QCOMPARE(first.text("Section4", "Label1"), QStringLiteral("Design Title")); // the report header
        QVERIFY(!first.has("Section5", "Function1"));                              // no footer yet
        QVERIFY(!w->previousButton->isEnabled());
        QTest::mouseClick(w->nextButton, Qt::LeftButton);
        const auto second = readReportHtml(w->shownHtml());
        // firstShownRow counts from 0, so page two starts at the row whose number is perPage.
        QCOMPARE(w->firstShownRow(), perPage);
        QCOMPARE(second.column("txtTenant").first(), QStringLiteral("Tenant %1").arg(perPage));
        // Later pages lack the report header and so hold at least as many rows as the first.
        QVERIFY(second.column("txtTenant").size() >= perPage);
        QVERIFY(!second.has("Section4", "Label1"));
        QTest::mouseClick(w->lastButton, Qt::LeftButton);
        QCOMPARE(w->currentPage(), w->pageCount() - 1);
        const auto last = readReportHtml(w->shownHtml());
        QCOMPARE(last.column("txtTenant").last(), QStringLiteral("Tenant 1202"));
        QCOMPARE(w->rowsLabel->text(),
                 QStringLiteral("Rows %1 to 1203 of 1203").arg(w->firstShownRow() + 1));
        // The footer on the last page sums all 1203 rows, not just that page: 10 × 1203 + 1203 ×
        // 1202 / 2 = 735,033 cents, or $7,350.33.
        QCOMPARE(last.text("Section5", "Function1"), formatReportValue(sumColumn(w->rows(), "Amount"), DollarFormat));
        QVERIFY(!w->nextButton->isEnabled());
        // Every row is on exactly one page.
        int rows = 0;
        for (int p = 0; p < w->pageCount(); ++p) {
            // Visiting every page in order checks that each one starts right where the one before
            // ended, with no gap or overlap.
            w->showPage(p);
            QCOMPARE(w->firstShownRow(), rows);
            rows += int(readReportHtml(w->shownHtml()).column("txtTenant").size());
        }
        QCOMPARE(rows, 1203);
        // From the last page, Previous steps back exactly one page.
        QTest::mouseClick(w->previousButton, Qt::LeftButton);
        QCOMPARE(w->currentPage(), w->pageCount() - 2);
        // A small run in the same window: one page, no page buttons.
        produceReport(listTemplate(), sampleRows(3), {}, false);
        QCOMPARE(w->rowsLabel->text(), QStringLiteral("Rows 1 to 3 of 3"));
        QVERIFY(w->nextButton->isHidden());
    }

    // Print... and Save as PDF... print the whole report, slice after slice, in the template's orientation.
    void printAndPdf_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<bool>("viaPrint");
        QTest::newRow("portrait pdf") << false << false;
        QTest::newRow("landscape pdf") << true << false;
        QTest::newRow("landscape print") << true << true;
    }
    void printAndPdf()
    {
        QFETCH(bool, landscape);
        QFETCH(bool, viaPrint);
        // 1100 rows give many pages in either orientation.
        ReportPreview *w = produceReport(listTemplate(landscape), sampleRows(1100), {}, false).preview;
        const QString pdf = app->folder() + QStringLiteral("out.pdf");
        if (viaPrint) {
            // Sets app->platform up for the print path to write the PDF to this path, then counts
            // one print dialog.
            app->platform.printToFile(pdf);
            QTest::mouseClick(w->printButton, Qt::LeftButton);
            QCOMPARE(app->platform.printDialogs, 1);
        } else {
            app->platform.chooseSaveFile(pdf);
            QTest::mouseClick(w->pdfButton, Qt::LeftButton);
            QCOMPARE(app->platform.saveDialogTitles, QStringList({"Save as PDF"}));
        }
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // When REPORT_PDF_COPY is set, a copy named after the data row is kept for looking at by
        // hand.
        if (qEnvironmentVariableIsSet("REPORT_PDF_COPY"))
            QFile::copy(pdf, qEnvironmentVariable("REPORT_PDF_COPY") + QTest::currentDataTag() + ".pdf");
        const int pages = pdfPages(bytes);
        // 1100 rows of one line each: some 70 (portrait) or 50 (landscape) rows a page.
        QVERIFY2(pages >= (landscape ? 18 : 12) && pages <= (landscape ? 40 : 30), qPrintable(QString::number(pages)));
        // Printed a slice of rows at a time, yet no more pages than the whole report laid out at once: no half-empty
        // page where a slice ends.
        QTextDocument whole;
        // 3780 dots per meter is about 96 dots per inch, so this page count can be compared with
        // the printed one.
        QImage device(1, 1, QImage::Format_RGB32); // laid out at 96 dots to the inch, as printing does
        device.setDotsPerMeterX(3780);
        device.setDotsPerMeterY(3780);
        whole.documentLayout()->setPaintDevice(&device);
        whole.setDocumentMargin(0);
        whole.setHtml(renderReportHtml(w->report(), w->rows()));
        // The same page size the template gives is applied, so the pages are counted at the size
        // the printed PDF uses.
        whole.setPageSize(reportPageSize(w->report()));
        QVERIFY2(pages <= whole.pageCount(), qPrintable(QStringLiteral("%1 of %2").arg(pages).arg(whole.pageCount())));
        // The page box in points is 612 by 792 for a portrait Letter page and the other way round
        // for landscape.
        const QByteArray box = landscape ? "/MediaBox [0 0 792.000000 612.000000]" : "/MediaBox [0 0 612.000000 792.000000]";
        // On failure, shows the 40 bytes starting at the first MediaBox found.
        QVERIFY2(bytes.contains(box), bytes.mid(bytes.indexOf("/MediaBox"), 40).constData());
        QVERIFY(app->platform.messages.isEmpty());
        // Cancelled dialogs do nothing.
        QFile::remove(pdf);
        QTest::mouseClick(w->pdfButton, Qt::LeftButton);
        QTest::mouseClick(w->printButton, Qt::LeftButton);
        QVERIFY(!QFile::exists(pdf));
    }

    // Closing a preview destroys it; the next run opens a new one.
    void closingDestroys()
    {
        // QPointer becomes null when the preview is deleted, which the check below relies on.
        QPointer<ReportPreview> w = produceReport(listTemplate(), sampleRows(1), {}, false).preview;
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());
        QVERIFY(!ReportPreview::window(QStringLiteral("Sample")));
        QVERIFY(produceReport(listTemplate(), sampleRows(1), {}, false).preview);
    }
};

// Makes the application object and runs each private slot as a test, with init before and cleanup
// after each one.
QTEST_MAIN(TestReportLayer)
#include "tst_reportlayer.moc"
