/*
 * Builds the event schedule's report template once and hands the same instance to every caller.
 * build fills a list-template spec with the title, section heights, fonts and four columns.
 * makeListTemplate turns that spec into a template. build then sets the margin and preview window
 * and adjusts section and control heights on the result. eventScheduleTemplate keeps the result in
 * a function-local static.
 */
#include "EventSchedule.h"

namespace calendar {

namespace {

platform::ReportTemplate build()
{
    platform::ListTemplateSpec list;
    list.name = QStringLiteral("EventSchedule");
    list.title = QStringLiteral("Event Schedule");
    list.width = 10224;
    list.headerHeight = 540;
    list.titleLabel = {QStringLiteral("Label1"), 144, 0, 10080, 288, QStringLiteral("Event Schedule"), 12};
    list.pageHeaderHeight = 315;
    list.headingFont.points = 9;
    list.detailHeight = 330;
    list.detailFont.points = 9;
    // Left, heading width, heading, its caption, box, its column, format (General), grows, box width.
    list.columns = {
        {144, 1872, QStringLiteral("Label2"), QStringLiteral("Employee"), QStringLiteral("Text1"),
         QStringLiteral("Employee"), QString(), false, 1872},
        {2160, 1155, QStringLiteral("Label3"), QStringLiteral("Date"), QStringLiteral("Text2"), QStringLiteral("Date"),
         QString(), false, 1152},
        {3456, 1290, QStringLiteral("Label4"), QStringLiteral("Time"), QStringLiteral("Text3"), QStringLiteral("Time"),
         QString(), false, 1296},
        {4896, 5040, QStringLiteral("Label5"), QStringLiteral("Event"), QStringLiteral("Text4"),
         QStringLiteral("Event"), QString(), false, 5040},
    };
    // The part and control adjustments below need the sections that makeListTemplate creates, so
    // they must come after this call.
    platform::ReportTemplate t = platform::makeListTemplate(list);
    t.margin = 500;
    t.previewWindow = QRect(60, 450, 15240, 11010);
    // Headings and boxes are a line high within their sections; the Event heading may grow, the boxes never do.
    for (platform::ReportControl &heading : t.part(platform::ReportPart::PageHeader).controls)
        heading.height = heading.name == QLatin1String("Label2") ? 288 : 285;
    t.control(QStringLiteral("Section2"), QStringLiteral("Label5")).canGrow = true;
    for (platform::ReportControl &box : t.part(platform::ReportPart::Detail).controls)
        box.height = 288;
    t.part(platform::ReportPart::PageFooter).height = 45;
    t.part(platform::ReportPart::ReportFooter).height = 360;
    return t;
}

} // namespace

const platform::ReportTemplate &eventScheduleTemplate()
{
    // Initialised on the first call only, and thread-safely under C++11 rules. Every later call
    // returns a const reference to the same template.
    static const platform::ReportTemplate t = build();
    return t;
}

} // namespace calendar
