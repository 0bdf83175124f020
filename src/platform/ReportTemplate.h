#pragma once
// A report template is data: a name, a preview title, a width, an orientation and five sections of controls placed in
// twips. Each subsystem declares its templates as tables; a run works on a fresh copy, sets captions, visibility and
// pictures by (section, control) and hands the copy with its rows to the renderer.
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

namespace platform {

enum class ReportControlType {
    Label,    // a caption, fixed or set at run time
    TextBox,  // the value of one column of the current row (detail) or of the first row (other sections)
    Function, // the sum of one column over all rows (report footer)
    Line,     // a horizontal rule
    Image,    // a picture, held as a data: URI so the report stays one self-contained file
};

enum class ReportAlign { Left, Center, Right };

struct ReportFont {
    QString family = QStringLiteral("Arial");
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

struct ReportControl {
    QString name;
    ReportControlType type = ReportControlType::Label;
    int left = 0, top = 0, width = 0, height = 0; // twips
    QString caption;  // label text; a line feed starts a new line
    QString field;    // the column of a text box or function
    QString format;   // display format: "" (General), "\"$\"#,##0.00", "#0.00", "Currency", "Short Date"
    bool canGrow = false;
    ReportFont font;
    QString color;    // CSS colour ("#0000ff"); "" for black
    ReportAlign align = ReportAlign::Left;
    bool visible = true;
    QString picture;  // an image's data: URI ("" shows nothing)
};

struct ReportSection {
    QString name;
    int height = 0; // twips
    bool visible = true;
    bool pageBreakAfter = false; // each detail row (or the section) ends its page
    QVector<ReportControl> controls;
};

// The five sections, always in this order.
enum class ReportPart { ReportHeader = 0, PageHeader = 1, Detail = 2, PageFooter = 3, ReportFooter = 4 };

class ReportTemplate {
public:
    ReportTemplate();
    ReportTemplate(const QString &name, const QString &title, int widthTwips, bool landscape);

    QString name;       // also names the export file
    QString title;      // the preview window's title
    int width = 0;      // twips
    bool landscape = false;
    int margin = 720;   // page margins, twips
    // The preview window's place and size in twips (left, top, width, height) when it first opens; an empty
    // rectangle sizes the window to the report's width.
    QRect previewWindow;
    ReportSection sections[5];

    ReportSection &part(ReportPart p) { return sections[int(p)]; }
    const ReportSection &part(ReportPart p) const { return sections[int(p)]; }

    // Looked up by name without regard to case; an unknown section or control throws std::invalid_argument naming
    // it, so a run never silently sets nothing.
    ReportSection &section(const QString &sectionName);
    const ReportSection &section(const QString &sectionName) const;
    ReportControl &control(const QString &sectionName, const QString &controlName);
    const ReportControl &control(const QString &sectionName, const QString &controlName) const;

    void setCaption(const QString &sectionName, const QString &controlName, const QString &caption);
    void setVisible(const QString &sectionName, const QString &controlName, bool visible);
    void setSectionVisible(const QString &sectionName, bool visible);
    // Loads a picture file into the image control; a file that cannot be read leaves the image empty.
    void setPictureFile(const QString &sectionName, const QString &controlName, const QString &path);

    // The columns the text boxes and functions read, each once.
    QStringList boundFields() const;

    // Adds a control to a section; returns it so the caller sets further fields.
    ReportControl &add(ReportPart p, ReportControlType type, const QString &controlName, int left, int top,
                       int width, int height);
};

// One column of a list report: a heading in the page header and a text box in the detail, sharing a left edge.
struct ReportColumn {
    int left = 0;
    int width = 0;          // the heading's width
    QString headingName;
    QString heading;
    QString boxName;
    QString field;
    QString format;         // "" General
    bool grows = false;
    int boxWidth = 0;       // 0: as the heading
    ReportAlign align = ReportAlign::Left;
    double headingPoints = 0; // 0: the template's heading size
};

// The title label of a report header, blue and bold.
struct ReportTitle {
    QString name;
    int left = 144, top = 0, width = 4320, height = 330;
    QString caption;
    double points = 12;
};

// A list template: the report header with its title label, a page header of headings and a detail row of boxes.
struct ListTemplateSpec {
    QString name, title;
    int width = 0;
    bool landscape = false;
    QString headerSection = QStringLiteral("Section4"); // some templates call it rptHeader
    int headerHeight = 450;
    ReportTitle titleLabel;
    int pageHeaderHeight = 300;
    ReportFont headingFont;    // bold is set
    int detailHeight = 330;
    ReportFont detailFont;
    QVector<ReportColumn> columns;
};
ReportTemplate makeListTemplate(const ListTemplateSpec &shape);

// Formats: a money sum as the report footers print it.
inline const QString DollarFormat = QStringLiteral("\"$\"#,##0.00");

} // namespace platform
