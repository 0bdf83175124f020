// The control table of the calendar screen: the month calendar and the favourite picture at the top, the event
// list across the form, the pickers and the event fields under it, the picture buttons at the bottom.
#include "CalendarView.h"

namespace calendar {

namespace {

using platform::ControlKind;
using platform::FormTable;
using platform::Rule;

// Each picker's label sits at this top and its box 270 lower; FieldsTop follows the same pattern
// for the event fields.
constexpr int PickersTop = 7830;
constexpr int FieldsTop = 8580;
constexpr int ButtonsTop = 9360;

// Appends the rows in declaration order and returns them; controlTable calls it once.
platform::FormSpec buildSpec()
{
    using K = ControlKind;
    FormTable t;
    // Every control is given this empty name as its container argument.
    const QString form;

    t.control(K::MonthView, QStringLiteral("Calendar1"), form, 120, 120, 5400, 3375);
    t.control(K::Image, QStringLiteral("Image2"), form, 7665, 120, 3735, 3375);
    t.picture(QStringLiteral("Image1"), form, 7665, 3555, 3735, 360, QStringLiteral("Add a Favorite Picture"));
    t.label(QStringLiteral("Label4"), form, 120, 3990, 3000, 285, QStringLiteral("Event Schedule"));
    t.control(K::DataControl, QStringLiteral("Adodc1"), form, 120, 7335, 3600, 330);
    // dataSource ties the grid to the Adodc1 data control declared just above.
    t.control(K::DataGrid, QStringLiteral("DataGrid1"), form, 120, 4290, 11280, 3000).dataSource =
        QStringLiteral("Adodc1");

    t.label(QStringLiteral("Label1"), form, 120, PickersTop, 4200, 255, QStringLiteral("Select an Existing User/Employee"));
    platform::ControlSpec &user = t.control(K::ComboBox, QStringLiteral("Combo2"), form, 120, PickersTop + 270, 4200, 315);
    user.label = QStringLiteral("Label1");
    // The event picker below gets Sorted alone; the user picker also gets SelectOnly and a refusal
    // text.
    user.rules = Rule::SelectOnly | Rule::Sorted;
    user.refusal = QStringLiteral("You must select a user.");
    t.label(QStringLiteral("Label2"), form, 6900, PickersTop, 4500, 255, QStringLiteral("Email Event Report To"));
    t.control(K::ComboBox, QStringLiteral("Combo3"), form, 6900, PickersTop + 270, 4500, 315).label =
        QStringLiteral("Label2");

    t.label(QStringLiteral("Label5"), form, 120, FieldsTop, 1500, 255, QStringLiteral("Date"));
    platform::ControlSpec &date =
        t.control(K::TextBox, QStringLiteral("Text4"), form, 120, FieldsTop + 270, 1500, 315);
    date.label = QStringLiteral("Label5");
    // column names the Calendar field the box is loaded from when CalendarView loads a grid row.
    date.column = QStringLiteral("Date");
    t.label(QStringLiteral("Label6"), form, 1740, FieldsTop, 1300, 255, QStringLiteral("Time"));
    platform::ControlSpec &time =
        t.control(K::TextBox, QStringLiteral("Text3"), form, 1740, FieldsTop + 270, 1300, 315);
    time.label = QStringLiteral("Label6");
    time.column = QStringLiteral("Time");
    t.label(QStringLiteral("Label7"), form, 3160, FieldsTop, 1300, 255, QStringLiteral("Event"));
    platform::ControlSpec &event = t.control(K::ComboBox, QStringLiteral("Combo1"), form, 3160, FieldsTop + 270, 8240, 315);
    event.label = QStringLiteral("Label7");
    event.column = QStringLiteral("Event");
    event.rules = Rule::Sorted;
    // The loaded event's key.
    t.control(K::TextBox, QStringLiteral("Text1"), form, 120, ButtonsTop, 600, 300, QString(), false).column =
        QStringLiteral("CalendarTrackingID");
    // Text2 has no column; CalendarView writes the favourite picture's file name into it.
    t.control(K::TextBox, QStringLiteral("Text2"), form, 720, ButtonsTop, 600, 300, QString(), false);

    // The action pictures share ButtonsTop; CalendarView connects each one's click to its handler.
    t.picture(QStringLiteral("Image7"), form, 120, ButtonsTop, 1200, 390, QStringLiteral("Add"));
    t.picture(QStringLiteral("Image9"), form, 1440, ButtonsTop, 1200, 390, QStringLiteral("Change"));
    t.picture(QStringLiteral("Image8"), form, 2760, ButtonsTop, 1200, 390, QStringLiteral("Delete"));
    t.picture(QStringLiteral("Image10"), form, 4080, ButtonsTop, 1500, 390, QStringLiteral("Clear Fields"));
    t.picture(QStringLiteral("Image5"), form, 9900, ButtonsTop, 1500, 390, QStringLiteral("Event Report"));
    return t.rows;
}

} // namespace

// Built on first use and shared by every CalendarView, which creates its controls from it and
// loads the bound fields through it.
const platform::FormSpec &CalendarView::controlTable()
{
    static const platform::FormSpec table = buildSpec();
    return table;
}

} // namespace calendar
