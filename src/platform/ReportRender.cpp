/*
 * Reads a query's rows into a ReportRows snapshot, formats and sums their values, and turns a
 * template plus those rows into one self-contained HTML page. renderReportHtml builds a Renderer
 * that first gives every control a CSS class and every text box its column index, then writes the
 * report header, the page header and detail, and the footers. The detail takes one of two layouts:
 * when the detail and the page header each hold a single line of controls, every row is a line of
 * one grid table whose columns come from the controls' left edges; otherwise each row is a band of
 * stacked one-line tables. Every text passes through formatReportValue and then escapeReportText
 * before it reaches the page.
 */
#include "ReportRender.h"

#include "Formats.h"
#include "data/Recordset.h"
#include "data/RowReader.h"
#include "data/RowWriter.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace platform {

using data::Money;

// ---- Rows ----

int ReportRows::columnIndex(const QString &column) const
{
    // The first column whose name matches wins, and names are compared without case, so "Amount"
    // finds "AMOUNT".
    for (int i = 0; i < columns.size(); ++i)
        if (columns.at(i).compare(column, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

ReportRows ReportRows::fromRecordset(data::Recordset &rs, const QStringList &fields)
{
    ReportRows out;
    // An empty field list takes every column of the recordset, in the recordset's own order.
    out.columns = fields.isEmpty() ? rs.fieldNames() : fields;
    // Every wanted column is checked before any row is read, so a missing one throws before
    // anything is collected.
    for (const QString &f : std::as_const(out.columns))
        if (!rs.hasField(f))
            throw std::invalid_argument(QStringLiteral("The report reads the column %1, which the query does not "
                                                       "give.")
                                            .arg(f)
                                            .toStdString());
    // A closed recordset gives the column names and no rows.
    if (!rs.isOpen())
        return out;
    rs.moveFirst();
    // recordCount is only a size hint here; the loop below stops at eof whatever it reports.
    out.rows.reserve(int(rs.recordCount()));
    while (!rs.eof()) {
        QVector<QVariant> row;
        row.reserve(out.columns.size());
        for (const QString &f : std::as_const(out.columns))
            row.append(rs.value(f));
        out.rows.append(std::move(row));
        rs.moveNext();
    }
    // The cursor is put back on the first row, so the caller can walk the same recordset again
    // after taking the snapshot.
    rs.moveFirst();
    return out;
}

ReportRows readReportRows(const QString &sqlOrTable, const QVariantList &params, const QStringList &fields,
                          data::Connection &connection)
{
    // The rows are read straight from the statement, each value converted by its column's declared type as a
    // recordset would: a report of a hundred thousand rows is read in one pass.
    const QString source = sqlOrTable.trimmed();
    // A source without a blank is taken as a table name: "Orders" becomes SELECT * FROM the quoted
    // name ORDER BY rowid, while any SELECT contains blanks and runs as written.
    const bool table = !source.contains(QLatin1Char(' '));
    const QString sql = table ? QStringLiteral("SELECT * FROM ") + data::quoteIdentifier(source) +
                                    QStringLiteral(" ORDER BY rowid")
                              : source;
    data::Statement statement(connection, sql, params);
    const data::RowReader reader(statement);
    ReportRows out;
    QVector<int> take;
    // Without fields the result keeps all columns; `take` maps each output column to its index in
    // the statement's result.
    if (fields.isEmpty()) {
        out.columns = reader.names();
        for (int i = 0; i < reader.columnCount(); ++i)
            take << i;
    } else {
        for (const QString &f : fields) {
            const int found = reader.indexOf(f);
            if (found < 0)
                throw std::invalid_argument(
                    QStringLiteral("The report reads the column %1, which the query does not give.")
                        .arg(f)
                        .toStdString());
            // The column keeps the caller's spelling, and ReportRows::columnIndex later matches
            // against that spelling without case.
            out.columns << f;
            take << found;
        }
    }
    // Each step of the statement becomes one row, its values picked through `take` in the order of
    // out.columns.
    while (statement.next()) {
        QVector<QVariant> row;
        row.reserve(take.size());
        for (int i : std::as_const(take))
            row.append(reader.value(i));
        out.rows.append(std::move(row));
    }
    return out;
}

// ---- Formats ----

namespace {

// Reads a value as money: whole numbers as whole dollars, doubles through their text at four
// decimals (12.5 becomes "12.5000"), texts through Money::parse, and a held Money as it is; dates,
// booleans and other types give nothing.
std::optional<Money> moneyOf(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt:
        return Money::fromDollars(v.toLongLong());
    case QMetaType::Double:
        // Going through text rounded to four places keeps the double's binary error out of the
        // amount, so 0.1 is read from "0.1000".
        return Money::parse(QString::number(v.toDouble(), 'f', 4));
    case QMetaType::QString:
        return Money::parse(v.toString());
    default:
        // canConvert alone could also pass other types that convert to Money; the userType check
        // keeps only a Money actually held.
        if (v.canConvert<Money>() && v.userType() == qMetaTypeId<Money>())
            return v.value<Money>();
        return std::nullopt;
    }
}

// The General display: texts as they are, dates in short form, booleans as True or False, and
// doubles with up to 15 significant digits, so 0.1 shows as "0.1".
QString generalText(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::QString:
        return v.toString();
    case QMetaType::QDate:
        return shortDate(v.toDate());
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        // A date-time at exactly midnight shows as its date alone; any other time is added in
        // 12-hour form, such as "3:05:00 PM".
        if (dt.time() == QTime(0, 0))
            return shortDate(dt.date());
        return shortDate(dt.date()) + QLatin1Char(' ') + dt.time().toString(QStringLiteral("h:mm:ss AP"));
    }
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
        return QString::number(v.toDouble(), 'g', 15);
    default:
        // A Money that none of the cases above caught shows as its plain number text.
        if (v.userType() == qMetaTypeId<Money>())
            return v.value<Money>().toNumberText();
        return v.toString();
    }
}

} // namespace

QString formatReportValue(const QVariant &value, const QString &format)
{
    // An invalid or Null value is always blank, whatever the format.
    if (!value.isValid() || value.isNull())
        return QString();
    if (format.isEmpty() || format.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
        return generalText(value);
    // Short Date is matched with case; a date held as text is parsed, and text that is no date
    // falls back to General.
    if (format == QLatin1String("Short Date")) {
        if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime)
            return shortDate(value.toDate());
        if (const auto d = parseDate(value.toString()))
            return shortDate(*d);
        return generalText(value);
    }
    // The formats left are numeric; a value that is not money (a date, a boolean, text that does
    // not parse) is shown as General instead.
    const std::optional<Money> m = moneyOf(value);
    if (!m)
        return generalText(value);
    if (format == DollarFormat)
        return m->isNegative() ? QStringLiteral("-") + (-*m).toCurrencyText() : m->toCurrencyText();
    if (format == QLatin1String("#0.00"))
        return m->toPlainText();
    if (format == QLatin1String("Currency"))
        return m->toCurrencyText();
    // An unknown format name shows the value as General.
    return generalText(value);
}

Money sumColumn(const ReportRows &rows, const QString &column)
{
    // A column the rows do not have sums to the untouched default total.
    const int i = rows.columnIndex(column);
    Money total;
    if (i < 0)
        return total;
    for (const QVector<QVariant> &row : rows.rows) {
        const QVariant &v = row.at(i);
        // Nulls are skipped and values moneyOf cannot read add nothing, so a column mixing text
        // and numbers sums its numbers only.
        if (!v.isValid() || v.isNull())
            continue;
        if (const auto m = moneyOf(v))
            total += *m;
    }
    return total;
}

namespace {

// Characters HTML allows in no document, not even as references: control characters other than blanks and line
// ends, non-characters, and halves of a character pair standing alone.
bool forbiddenInHtml(char32_t c)
{
    // Below space, only tab, line feed, carriage return and form feed are allowed.
    if (c < 0x20)
        return c != '\t' && c != '\n' && c != '\r' && c != '\f';
    // DEL and the C1 control range.
    if (c >= 0x7f && c <= 0x9f)
        return true;
    // A surrogate reaching this test stands alone, because escapeReportText joins valid pairs into
    // one code point first.
    if (c >= 0xd800 && c <= 0xdfff)
        return true;
    // U+FDD0 to U+FDEF, and the last two code points of every plane: 0x1FFFF & 0xFFFE equals
    // 0xFFFE, so U+1FFFE and U+1FFFF are both caught.
    return (c >= 0xfdd0 && c <= 0xfdef) || (c & 0xfffe) == 0xfffe;
}

} // namespace

QString escapeReportText(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A high surrogate followed by a low one is judged as the single character they form, and
        // both halves are copied or dropped together.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            const char32_t pair = QChar::surrogateToUcs4(c, text.at(i + 1));
            if (!forbiddenInHtml(pair))
                out += QStringView(text).mid(i, 2);
            // Steps past the low half, which has already been handled.
            ++i;
            continue;
        }
        // A lone surrogate arrives here as a unit in D800 to DFFF and is dropped.
        if (forbiddenInHtml(c.unicode()))
            continue; // dropped: the export stays valid HTML
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\'': out += QLatin1String("&#39;"); break;
        // CR LF counts as one line end and gives a single <br/>; a lone CR also gives one.
        case '\r':
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            out += QLatin1String("<br/>");
            break;
        case '\n': out += QLatin1String("<br/>"); break;
        // Tab and form feed pass through as they are; the page's pre-wrap style keeps blanks and
        // tabs visible.
        default: out += c;
        }
    }
    return out;
}

// ---- Layout ----

namespace {

// Twips to pixels at 96 per inch, 15 twips to a pixel, rounded to the nearest: 1440 gives 96, 22
// gives 1 and 23 gives 2.
int px(int twips)
{
    return (twips + 7) / 15;
}

QString alignText(ReportAlign a)
{
    switch (a) {
    case ReportAlign::Center: return QStringLiteral("center");
    case ReportAlign::Right: return QStringLiteral("right");
    default: return QStringLiteral("left");
    }
}

// The style of a control's cell: its font, colour and alignment.
QString cellStyle(const ReportControl &c)
{
    QString s = QStringLiteral("font-family:'%1';font-size:%2pt;text-align:%3;")
                    .arg(c.font.family, QString::number(c.font.points), alignText(c.align));
    if (c.font.bold)
        s += QLatin1String("font-weight:bold;");
    if (c.font.italic)
        s += QLatin1String("font-style:italic;");
    if (c.font.underline)
        s += QLatin1String("text-decoration:underline;");
    if (!c.color.isEmpty())
        s += QStringLiteral("color:%1;").arg(c.color);
    return s;
}

// One rendering: the template and rows are borrowed, so both must outlive it, and `out` collects
// the page. Both hashes are keyed by the addresses of controls inside `t`; render fills them once
// at its start and every later step reads them.
struct Renderer {
    const ReportTemplate &t;
    const ReportRows &rows;
    QString out;
    QHash<const ReportControl *, QString> classes; // control -> CSS class
    QHash<const ReportControl *, int> columnOf;    // text box -> column of the rows

    // The content of a control for one row (-1: none).
    QString content(const ReportControl &c, int row)
    {
        switch (c.type) {
        case ReportControlType::Label:
            return escapeReportText(c.caption);
        case ReportControlType::TextBox: {
            // A text box whose field is no column of the rows gets -1 and stays blank, as does one
            // asked for a row outside the run, such as the -1 given to a header when the report is
            // empty.
            const int col = columnOf.value(&c, -1);
            if (col < 0 || row < 0 || row >= rows.size())
                return QString();
            return escapeReportText(formatReportValue(rows.rows.at(row).at(col), c.format));
        }
        case ReportControlType::Function:
            // A function sums its field over the whole run, not over the slice shown, so a
            // footer's total is the same on every page.
            return escapeReportText(formatReportValue(QVariant(sumColumn(rows, c.field)), c.format));
        case ReportControlType::Line:
            return QStringLiteral("<hr/>");
        case ReportControlType::Image:
            if (c.picture.isEmpty())
                return QString();
            // The picture text goes into the attribute escaped; width and height are the control's
            // twips converted to pixels.
            return QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\" alt=\"\"/>")
                .arg(escapeReportText(c.picture))
                .arg(px(c.width))
                .arg(px(c.height));
        }
        return QString();
    }

    QString cellOpen(const ReportSection &s, const ReportControl &c, int widthPx, int colspan = 1)
    {
        QString o = QStringLiteral("<td class=\"%1\" data-section=\"%2\" data-control=\"%3\" width=\"%4\"")
                        .arg(classes.value(&c), escapeReportText(s.name), escapeReportText(c.name))
                        .arg(widthPx);
        if (colspan > 1)
            o += QStringLiteral(" colspan=\"%1\"").arg(colspan);
        return o + QLatin1Char('>');
    }

    // Visible controls in reading order, by top and then by left; stable_sort keeps template order
    // between controls at the same place.
    static QVector<const ReportControl *> visibleControls(const ReportSection &s)
    {
        QVector<const ReportControl *> v;
        for (const ReportControl &c : s.controls)
            if (c.visible)
                v << &c;
        std::stable_sort(v.begin(), v.end(), [](const ReportControl *a, const ReportControl *b) {
            return a->top != b->top ? a->top < b->top : a->left < b->left;
        });
        return v;
    }

    // A section laid out line by line: controls of the same top form one line, placed by their left edges.
    void band(const ReportSection &s, int row, const QString &rowAttr)
    {
        if (!s.visible)
            return;
        const auto controls = visibleControls(s);
        // The page break is set on the section's div, so printing breaks after the whole section.
        out += QStringLiteral("<div data-section=\"%1\"%2%3>")
                   .arg(escapeReportText(s.name), rowAttr,
                        s.pageBreakAfter ? QStringLiteral(" style=\"page-break-after:always\"") : QString());
        int bottom = 0; // twips, the end of the previous line
        for (int i = 0; i < controls.size();) {
            const int top = controls.at(i)->top;
            int j = i;
            int lineBottom = top;
            // Gathers every control that shares this top; the line ends at the bottom of the
            // tallest one.
            while (j < controls.size() && controls.at(j)->top == top) {
                lineBottom = std::max(lineBottom, top + controls.at(j)->height);
                ++j;
            }
            // Each line is its own full-width table, pushed down by the gap since the previous
            // line's bottom: a line at 300 after one ending at 240 gets a margin of px(60) = 4
            // pixels, and overlapping lines get 0.
            out += QStringLiteral("<table class=\"l\" width=\"%1\" style=\"margin-top:%2px\"><tr>")
                       .arg(px(t.width))
                       .arg(px(std::max(0, top - bottom)));
            int x = 0;
            for (int k = i; k < j; ++k) {
                const ReportControl &c = *controls.at(k);
                // A control that overlaps the previous one starts where that one ended and is
                // narrowed by as much; an empty cell fills any gap before it.
                const int left = std::max(c.left, x);
                if (left > x)
                    out += QStringLiteral("<td width=\"%1\"></td>").arg(px(left - x));
                // Never narrower than 15 twips, one pixel, even when the overlap covers the whole
                // control.
                const int w = std::max(15, c.left + c.width - left);
                out += cellOpen(s, c, px(w)) + content(c, row) + QLatin1String("</td>");
                x = left + w;
            }
            // The trailing filler makes the line's cells add up to the report width.
            if (x < t.width)
                out += QStringLiteral("<td width=\"%1\"></td>").arg(px(t.width - x));
            out += QLatin1String("</tr></table>");
            bottom = lineBottom;
            i = j;
        }
        // Space the design leaves below the last line is kept by an empty table of that height.
        if (s.height > bottom)
            out += QStringLiteral("<table class=\"l\" width=\"%1\" style=\"margin-top:%2px\"><tr><td></td></tr>"
                                  "</table>")
                       .arg(px(t.width))
                       .arg(px(s.height - bottom));
        out += QLatin1String("</div>");
    }

    // Whether the detail is one line of boxes, printed as the rows of one table under the page header.
    // A page header of several lines (a document's text standing at the top of every page) is laid out line by
    // line as well.
    bool detailIsTabular() const
    {
        // An empty section passes, because controls.first() is reached only when the section has a
        // control.
        for (ReportPart p : {ReportPart::Detail, ReportPart::PageHeader}) {
            const auto controls = visibleControls(t.part(p));
            for (const ReportControl *c : controls)
                if (c->top != controls.first()->top)
                    return false;
        }
        return true;
    }

    // One line of a table, planned once: each control spans the grid's columns from its left edge to the next
    // control's. `withWidths` puts the column widths on the cells (the first line of a table needs them).
    struct Cell {
        QString open;                       // the cell's opening tag
        const ReportControl *c = nullptr;   // nullptr: an empty filler cell
    };
    // `edges` must be sorted and free of duplicates, from 0 to the report width; a cell spans from
    // the edge at its control's left to the edge at the next control's left. With edges {0, 1000,
    // 3000, 6000}, a control at 0 followed by one at 3000 spans two columns, and a first control
    // at 1000 gets a one-column filler before it.
    QVector<Cell> planLine(const ReportSection &s, const QVector<int> &edges, bool withWidths, bool withSection)
    {
        QVector<Cell> plan;
        const auto controls = visibleControls(s);
        auto widthAttr = [&](int from, int to) {
            return withWidths ? QStringLiteral(" width=\"%1\"").arg(px(edges.at(to) - edges.at(from))) : QString();
        };
        int col = 0;
        const int last = int(edges.size()) - 1;
        for (int k = 0; k < controls.size(); ++k) {
            const ReportControl &c = *controls.at(k);
            // A left at or past the last edge is clamped to the last column, so every control
            // still gets a column.
            const int start = std::min(last - 1, int(std::lower_bound(edges.begin(), edges.end(), c.left) - edges.begin()));
            const int nextLeft = k + 1 < controls.size() ? controls.at(k + 1)->left : t.width;
            const int end = std::min(last, int(std::lower_bound(edges.begin(), edges.end(), nextLeft) - edges.begin()));
            if (start > col) {
                plan.append({QStringLiteral("<td colspan=\"%1\"%2>").arg(start - col).arg(widthAttr(col, start)),
                             nullptr});
                col = start;
            }
            // At least one column, even when the next control shares this one's edge.
            const int span = std::max(1, end - col);
            QString open = QStringLiteral("<td class=\"%1\"").arg(classes.value(&c));
            if (withSection)
                open += QStringLiteral(" data-section=\"%1\"").arg(escapeReportText(s.name));
            open += QStringLiteral(" data-control=\"%1\"").arg(escapeReportText(c.name));
            // The width covers the columns spanned, clamped at the grid's end.
            open += widthAttr(col, std::min(last, col + span));
            if (span > 1)
                open += QStringLiteral(" colspan=\"%1\"").arg(span);
            plan.append({open + QLatin1Char('>'), &c});
            col += span;
        }
        // A filler spans whatever columns remain, so every line has the same number of columns.
        if (col < last)
            plan.append({QStringLiteral("<td colspan=\"%1\"%2>").arg(last - col).arg(widthAttr(col, last)), nullptr});
        return plan;
    }

    void gridLine(const QVector<Cell> &plan, int row, const QString &trAttr)
    {
        out += QLatin1String("<tr");
        out += trAttr;
        out += QLatin1Char('>');
        for (const Cell &cell : plan) {
            out += cell.open;
            if (cell.c)
                out += content(*cell.c, row);
            out += QLatin1String("</td>");
        }
        out += QLatin1String("</tr>");
    }

    void render(int first, int count)
    {
        const int total = rows.size();
        // first is clamped to [0, total] and a negative count means to the end: first 1000 of 300
        // rows renders no detail, while first 200 with count 500 renders rows 200 to 299.
        first = std::clamp(first, 0, total);
        const int last = count < 0 ? total : std::min(total, first + count);

        int n = 0;
        QString css;
        const bool tabular = detailIsTabular();
        for (const ReportSection &s : t.sections)
            for (const ReportControl &c : s.controls) {
                // Every control of every section gets a class k0, k1 and so on in template order,
                // invisible ones too, so a class never depends on which controls show.
                const QString cls = QStringLiteral("k%1").arg(n++);
                classes.insert(&c, cls);
                QString style = cellStyle(c);
                // The lines of a table keep their designed height: the space below the text fills it.
                if (tabular && (&s == &t.part(ReportPart::Detail) || &s == &t.part(ReportPart::PageHeader))) {
                    // The line height is taken as 1.2 times the font size in pixels, rounded up: 9
                    // points is 12 pixels, times 1.2 is 14.4, so 15; a 300-twip section (20
                    // pixels) then gets 5 pixels of padding.
                    const int line = int(c.font.points * 96 / 72 * 1.2 + 0.99);
                    if (px(s.height) > line)
                        style += QStringLiteral("padding-bottom:%1px;").arg(px(s.height) - line);
                }
                css += QLatin1Char('.') + cls + QLatin1Char('{') + style + QLatin1String("}\n");
                if (c.type == ReportControlType::TextBox)
                    columnOf.insert(&c, rows.columnIndex(c.field));
            }

        // Reserves about 60 characters per detail control per row, so a long report seldom regrows
        // its buffer.
        out.reserve(512 + (last - first) * 60 * std::max<int>(1, int(t.part(ReportPart::Detail).controls.size())));
        out += QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"/><title>%1</title>\n"
                              "<style>\nbody{font-family:Arial,'Liberation Sans',sans-serif;font-size:8.25pt;"
                              "margin:0}\ntable{border-collapse:collapse;table-layout:fixed}\n"
                              "td{padding:0;vertical-align:top;white-space:pre-wrap;overflow-wrap:break-word}\n"
                              "thead{display:table-header-group}\nhr{margin:0}\n%2</style></head>\n"
                              "<body data-report=\"%3\">\n")
                   .arg(escapeReportText(t.title), css, escapeReportText(t.name));

        // The report header shows only in the slice that starts at row 0; its text boxes read row
        // 0, or nothing when the run is empty.
        if (first == 0)
            band(t.part(ReportPart::ReportHeader), total > 0 ? 0 : -1, QString());

        const ReportSection &detail = t.part(ReportPart::Detail);
        const ReportSection &pageHeader = t.part(ReportPart::PageHeader);
        if (detailIsTabular()) {
            // The grid's column edges are 0, the width, and every visible left edge strictly
            // between them from the page header and the detail, sorted and deduplicated, so a
            // heading and a box sharing a left line up in one column.
            QVector<int> edges{0, t.width};
            for (const ReportSection *s : {&pageHeader, &detail})
                for (const ReportControl &c : s->controls)
                    if (c.visible && c.left > 0 && c.left < t.width)
                        edges << c.left;
            std::sort(edges.begin(), edges.end());
            edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
            out += QStringLiteral("<table class=\"g\" width=\"%1\">\n").arg(px(t.width));
            if (pageHeader.visible && !visibleControls(pageHeader).isEmpty()) {
                out += QStringLiteral("<thead data-section=\"%1\">").arg(escapeReportText(pageHeader.name));
                gridLine(planLine(pageHeader, edges, true, true), -1, QString());
                out += QLatin1String("</thead>\n");
            }
            out += QStringLiteral("<tbody data-section=\"%1\">\n").arg(escapeReportText(detail.name));
            if (detail.visible && !visibleControls(detail).isEmpty()) {
                // Only the slice's first line carries widths, since each slice is rendered as its
                // own table; under table-layout:fixed the later lines take the columns that line
                // sets.
                const QVector<Cell> firstLine = planLine(detail, edges, true, false);
                const QVector<Cell> otherLines = planLine(detail, edges, false, false);
                for (int r = first; r < last; ++r) {
                    gridLine(r == first ? firstLine : otherLines, r,
                             QLatin1String(" data-row=\"") + QString::number(r) + QLatin1Char('"'));
                    out += QLatin1Char('\n');
                }
            } else {
                // An empty or hidden detail still gets one empty row, so the body is never empty.
                out += QLatin1String("<tr><td></td></tr>");
            }
            out += QLatin1String("</tbody></table>\n");
        } else {
            // Otherwise the page header is one band above the rows, and each row is a band
            // carrying its index.
            band(pageHeader, -1, QString());
            for (int r = first; r < last; ++r)
                band(detail, r, QStringLiteral(" data-row=\"%1\"").arg(r));
        }

        // The footers close only the slice that reaches the last row; their text boxes read row 0.
        if (last == total) {
            band(t.part(ReportPart::PageFooter), total > 0 ? 0 : -1, QString());
            band(t.part(ReportPart::ReportFooter), total > 0 ? 0 : -1, QString());
        }
        out += QLatin1String("</body></html>\n");
    }
};

} // namespace

QString renderReportHtml(const ReportTemplate &report, const ReportRows &rows, int first, int count)
{
    // A fresh Renderer for each call, so class names and column indexes never carry over from one
    // report to the next.
    Renderer r{report, rows, {}, {}, {}};
    r.render(first, count);
    return r.out;
}

bool detailIsTabular(const ReportTemplate &report)
{
    // The test reads only the template, so empty rows are enough.
    const ReportRows none;
    return Renderer{report, none, {}, {}, {}}.detailIsTabular();
}

} // namespace platform
