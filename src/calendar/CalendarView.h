#pragma once
// The administrative calendar: the staff events of one employee (all dates, or the day clicked on the month
// calendar) or, for administrators, of everybody; the fields an event is loaded into and typed in; adding, changing
// and deleting events; the favourite picture; and the event schedule.
#include "CalendarRecords.h"
#include "CalendarRules.h"
#include "platform/DataGrid.h"
#include "shell/Screen.h"

class QCalendarWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace calendar {

// Every control of the screen: its class and its name (also its objectName and its row in the control table).
#define DOMIRA_CALENDAR_SCREEN_CONTROLS(X)                                                                             \
    X(QCalendarWidget, Calendar1) X(QLabel, Image2) X(QToolButton, Image1) X(QLabel, Label4)                           \
    X(platform::DataControl, Adodc1) X(platform::DataGrid, DataGrid1)                                                  \
    X(QLabel, Label1) X(QComboBox, Combo2) X(QLabel, Label2) X(QComboBox, Combo3)                                      \
    X(QLabel, Label5) X(QLineEdit, Text4) X(QLabel, Label6) X(QLineEdit, Text3) X(QLabel, Label7) X(QComboBox, Combo1) \
    X(QLineEdit, Text1) X(QLineEdit, Text2)                                                                            \
    X(QToolButton, Image7) X(QToolButton, Image9) X(QToolButton, Image8) X(QToolButton, Image10)                       \
    X(QToolButton, Image5)

inline const QString CalendarCaption = QStringLiteral("Domira Property Management - Administrative Calendar");

class CalendarView : public shell::Screen {
    Q_OBJECT
public:
    explicit CalendarView(QWidget *parent = nullptr);

    // Every control with its place (twips), caption, label, list rules and design visibility.
    static const platform::FormSpec &controlTable();

    void Form_Load() override;     // fills the pickers and lists the logged-on employee's events
    void Form_Activate() override; // shows the favourite picture

    void Combo2_Click();                        // a user chosen: his events, or everybody's
    void Calendar1_DateClick(const QDate &day); // a day clicked: its events
    void DataGrid1_RowColChange();              // a listed event chosen: loaded into the fields
    void Image10_Click();                       // Clear Fields
    void Text3_DblClick();                      // the time now
    void Text4_DblClick();                      // the day last clicked
    void Combo3_Click();                        // an e-mail item chosen: its address
    void Image1_Click();                        // Add a Favorite Picture
    void Image7_Click();                        // Add
    void Image9_Click();                        // Change
    void Image8_Click();                        // Delete
    void Image5_Click();                        // Event Report

    // The day the screen works on, in the "Short Date" form: today after loading, then the day last clicked.
    QString CalendarDateText;
    // Set before Add and Delete move the grid's current row, so that the move loads nothing.
    platform::SkipGridRowChange SkipGridRowChange;
    // The employee of the event loaded into the fields: a Change keeps it while "All Employees" is chosen.
    QString LoadedEmployee;

    DOMIRA_DECLARE_CONTROLS(DOMIRA_CALENDAR_SCREEN_CONTROLS)

    // The grid's column widths (twips) after a user pick, and after a day click or a write.
    static const QVector<int> &pickWidths();
    static const QVector<int> &dayWidths();

private:
    void bindControls();
    void connectHandlers();
    // Shows the favourite picture named in the settings row, or nothing.
    void showFavoritePicture();
    // Shows a refusal of Add or Change and moves the focus as it says.
    // The access refusal of a pick, a day and a write.
    // Whether the logged-on employee may act for the pick; "Admin access only." when not, and nothing more when
    // the database could not be read (that is told by the check).
    bool mayActForOrRefuse(const QString &pick);
    EventBoxes eventBoxes() const;
    EventValues typedEvent() const;
    // Lists the rows of the query with the widths given (the Time column in the event time form when asked),
    // shows the position caption and empties the fields.
    void listEvents(const EventQuery &query, const QVector<int> &widths, bool timeFormat);
    // After a write: the same query again, with the widths of a day click, and the fields emptied.
    void requeryEvents();
    // A failed Add or Change: the reason, under "Error"; the fields stay as typed.
};

} // namespace calendar
