/*
 * Parses rendered report HTML as XML into a flat list of cells and answers queries over it. While
 * reading, two stacks run alongside the open elements and carry the nearest data-row and
 * data-section down to nested elements; an element with data-control starts a cell that collects
 * text up to its own end tag. The query methods scan that list in order and compare section and
 * control names without regard to case.
 */
#include "ReportHtml.h"

#include <QFile>
#include <QXmlStreamReader>

namespace testing {

QString ReportHtml::text(const QString &section, const QString &control, int row, bool *exists) const
{
    // The first matching cell wins; a row of -1 matches a cell in any row, including one outside
    // the detail.
    for (const ReportCell &c : cells)
        if (c.section.compare(section, Qt::CaseInsensitive) == 0 &&
            c.control.compare(control, Qt::CaseInsensitive) == 0 && (row < 0 || c.row == row)) {
            if (exists)
                *exists = true;
            return c.text;
        }
    if (exists)
        *exists = false;
    return QString();
}

bool ReportHtml::has(const QString &section, const QString &control) const
{
    bool found = false;
    text(section, control, -1, &found);
    return found;
}

QStringList ReportHtml::column(const QString &control) const
{
    QStringList out;
    for (const ReportCell &c : cells)
        if (c.row >= 0 && c.control.compare(control, Qt::CaseInsensitive) == 0)
            out << c.text;
    return out;
}

// The count is the highest row number plus one, so rows 0 and 3 give 4; cells outside the detail
// (-1) add nothing.
int ReportHtml::detailRows() const
{
    int n = 0;
    for (const ReportCell &c : cells)
        n = std::max(n, c.row + 1);
    return n;
}

ReportHtml readReportHtml(const QString &html)
{
    ReportHtml out;
    QXmlStreamReader xml(html);
    QList<int> rows;        // data-row of open elements
    QStringList sections;   // data-section of open elements
    ReportCell *cell = nullptr;
    int cellDepth = 0, depth = 0;
    bool inTitle = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            const auto a = xml.attributes();
            // Each start element pushes one entry on each stack and each end element pops one, so
            // last() is the value inherited by the innermost open element.
            rows << (a.hasAttribute(QLatin1String("data-row")) ? a.value(QLatin1String("data-row")).toInt()
                                                               : (rows.isEmpty() ? -1 : rows.last()));
            sections << (a.hasAttribute(QLatin1String("data-section"))
                             ? a.value(QLatin1String("data-section")).toString()
                             : (sections.isEmpty() ? QString() : sections.last()));
            if (xml.name() == QLatin1String("title"))
                inTitle = true;
            if (a.hasAttribute(QLatin1String("data-control"))) {
                out.cells.append({sections.last(), a.value(QLatin1String("data-control")).toString(), rows.last(), {}});
                // A nested data-control element takes over as the current cell, and after its end
                // no cell collects text.
                cell = &out.cells.last();
                cellDepth = depth;
            } else if (cell && xml.name() == QLatin1String("br")) {
                cell->text += QLatin1Char('\n');
            }
        } else if (xml.isEndElement()) {
            // The end tag at the depth where the cell began closes it.
            if (depth == cellDepth)
                cell = nullptr;
            if (xml.name() == QLatin1String("title"))
                inTitle = false;
            rows.removeLast();
            sections.removeLast();
            --depth;
        } else if (xml.isCharacters()) {
            if (cell)
                cell->text += xml.text();
            else if (inTitle)
                out.title += xml.text();
        }
    }
    // Reading stops at the first error; cells read before it are kept, and wellFormed tells
    // whether the whole text parsed.
    out.wellFormed = !xml.hasError();
    out.error = xml.errorString();
    return out;
}

ReportHtml readReportFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return ReportHtml{false, QStringLiteral("cannot open ") + path, {}, {}};
    return readReportHtml(QString::fromUtf8(f.readAll()));
}

} // namespace testing
