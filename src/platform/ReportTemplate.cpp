/*
 * Builds and edits report templates: each template holds five sections named from a fixed table,
 * and controls are found by section and name without regard to case. The setters and
 * makeListTemplate go through section() and control(), which throw std::invalid_argument when a
 * name is absent, so a misspelled name fails at once instead of being ignored. makeListTemplate
 * puts a title label in the report header and, for each column, a heading in the page header and a
 * text box in the detail at the same left and at top 0.
 */
#include "ReportTemplate.h"

#include <QFile>
#include <QMimeDatabase>
#include <stdexcept>

namespace platform {

namespace {

const char *const SectionNames[5] = {"Section4", "Section2", "Section1", "Section3", "Section5"};

} // namespace

ReportTemplate::ReportTemplate()
{
    // Section i takes the i-th name of the table.
    for (int i = 0; i < 5; ++i)
        sections[i].name = QString::fromLatin1(SectionNames[i]);
}

// Delegates first, so the sections are already named before these fields are set.
ReportTemplate::ReportTemplate(const QString &n, const QString &t, int w, bool l) : ReportTemplate()
{
    name = n;
    title = t;
    width = w;
    landscape = l;
}

ReportSection &ReportTemplate::section(const QString &sectionName)
{
    // The first section whose name matches without case is returned.
    for (ReportSection &s : sections)
        if (s.name.compare(sectionName, Qt::CaseInsensitive) == 0)
            return s;
    throw std::invalid_argument(
        QStringLiteral("The report %1 has no section %2.").arg(name, sectionName).toStdString());
}

const ReportSection &ReportTemplate::section(const QString &sectionName) const
{
    // The const overload reuses the non-const lookup, which changes nothing.
    return const_cast<ReportTemplate *>(this)->section(sectionName);
}

ReportControl &ReportTemplate::control(const QString &sectionName, const QString &controlName)
{
    ReportSection &s = section(sectionName);
    // Looks only in the named section; a control of the same name in another section is not found.
    for (ReportControl &c : s.controls)
        if (c.name.compare(controlName, Qt::CaseInsensitive) == 0)
            return c;
    throw std::invalid_argument(QStringLiteral("The report %1 has no control %2 in %3.")
                                    .arg(name, controlName, sectionName)
                                    .toStdString());
}

const ReportControl &ReportTemplate::control(const QString &sectionName, const QString &controlName) const
{
    return const_cast<ReportTemplate *>(this)->control(sectionName, controlName);
}

void ReportTemplate::setCaption(const QString &sectionName, const QString &controlName, const QString &caption)
{
    control(sectionName, controlName).caption = caption;
}

void ReportTemplate::setVisible(const QString &sectionName, const QString &controlName, bool visible)
{
    control(sectionName, controlName).visible = visible;
}

void ReportTemplate::setSectionVisible(const QString &sectionName, bool visible)
{
    section(sectionName).visible = visible;
}

void ReportTemplate::setPictureFile(const QString &sectionName, const QString &controlName, const QString &path)
{
    ReportControl &c = control(sectionName, controlName);
    // Cleared first, so an empty path, an unreadable file or a file that is not an image leaves
    // the control without a picture.
    c.picture.clear();
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = f.readAll();
    // The type comes from the file's bytes, not from its extension; only image types are kept,
    // inlined as a base64 data: URI.
    const QString mime = QMimeDatabase().mimeTypeForData(bytes).name();
    if (!mime.startsWith(QLatin1String("image/")))
        return;
    c.picture = QStringLiteral("data:") + mime + QStringLiteral(";base64,") + QString::fromLatin1(bytes.toBase64());
}

QStringList ReportTemplate::boundFields() const
{
    QStringList out;
    // Fields of text boxes and functions, each listed once: a later spelling that differs only in
    // case is skipped and the first one kept.
    for (const ReportSection &s : sections)
        for (const ReportControl &c : s.controls)
            if ((c.type == ReportControlType::TextBox || c.type == ReportControlType::Function) &&
                !c.field.isEmpty() && !out.contains(c.field, Qt::CaseInsensitive))
                out << c.field;
    return out;
}

ReportControl &ReportTemplate::add(ReportPart p, ReportControlType type, const QString &controlName, int left,
                                   int top, int w, int height)
{
    ReportControl c;
    c.name = controlName;
    c.type = type;
    c.left = left;
    c.top = top;
    c.width = w;
    c.height = height;
    // The returned reference points into the section's vector and holds only until the next add to
    // that same section.
    part(p).controls.append(c);
    return part(p).controls.last();
}

ReportTemplate makeListTemplate(const ListTemplateSpec &shape)
{
    ReportTemplate t(shape.name, shape.title, shape.width, shape.landscape);
    t.part(ReportPart::ReportHeader).name = shape.headerSection;
    t.part(ReportPart::ReportHeader).height = shape.headerHeight;
    t.part(ReportPart::PageHeader).height = shape.pageHeaderHeight;
    t.part(ReportPart::Detail).height = shape.detailHeight;

    const ReportTitle &tl = shape.titleLabel;
    ReportControl &title =
        t.add(ReportPart::ReportHeader, ReportControlType::Label, tl.name, tl.left, tl.top, tl.width, tl.height);
    title.caption = tl.caption;
    title.font.points = tl.points;
    title.font.bold = true;
    title.color = QStringLiteral("#0000ff");

    ReportFont heading = shape.headingFont;
    heading.bold = true;
    // Heading and box share the column's left and top 0, so the page header and the detail are
    // each one line and render as one grid.
    for (const ReportColumn &col : shape.columns) {
        ReportControl &h = t.add(ReportPart::PageHeader, ReportControlType::Label, col.headingName, col.left, 0,
                                 col.width, shape.pageHeaderHeight);
        h.caption = col.heading;
        h.font = heading;
        // A column's own heading size overrides the shared heading font's size.
        if (col.headingPoints > 0)
            h.font.points = col.headingPoints;
        h.align = col.align;
        ReportControl &b = t.add(ReportPart::Detail, ReportControlType::TextBox, col.boxName, col.left, 0,
                                 col.boxWidth ? col.boxWidth : col.width, shape.detailHeight);
        b.field = col.field;
        b.format = col.format;
        b.canGrow = col.grows;
        b.font = shape.detailFont;
        b.align = col.align;
    }
    return t;
}

} // namespace platform
