/*
 * Runs the staff calendar screen. It creates its widgets from controlTable, lists Calendar rows in
 * the grid through the Adodc1 data control and loads the chosen row into the fields. It also adds,
 * changes and deletes events and produces the event schedule report. Form_Load fills the pickers
 * and lists the logged-on user's events; the user picker and the calendar reload the listing.
 * Every write and the report pass the permission check first. SkipGridRowChange is shared between
 * the writes and DataGrid1_RowColChange, so the row move that a write causes does not reload the
 * fields.
 */
#include "CalendarView.h"

#include "EventSchedule.h"

#include "data/Connection.h"
#include "data/DbError.h"
#include "platform/BoundControls.h"
#include "platform/Controls.h"
#include "platform/Formats.h"
#include "platform/Guard.h"
#include "platform/Platform.h"
#include "platform/ReportPreview.h"
#include "reports/ReportOffer.h"
#include "setup/LookupLists.h"
#include "shell/GoToMenu.h"
#include "shell/Session.h"
#include "shell/SharedRoutines.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QToolButton>

#include <exception>

namespace calendar {

namespace {

constexpr int FormWidth = 11520;
constexpr int FormHeight = 9900;


// Whether the logged-on employee may act for the picker's text.
std::optional<bool> mayActFor(const QString &pick)
{
    // Passes the logged-on caption and the session's administrator test, so the handlers supply
    // only the picker text.
    return calendar::mayActFor(pick, shell::label3Caption(), shell::loggedOnAdmin);
}

} // namespace

const QVector<int> &CalendarView::pickWidths()
{
    // UserID and CalendarTrackingID stay hidden; the person listing gives Date 900, while the day
    // listing below gives it 1200.
    static const QVector<int> widths = {1500, 900, 1000, 6900, 0, 0};
    return widths;
}

const QVector<int> &CalendarView::dayWidths()
{
    static const QVector<int> widths = {1500, 1200, 1000, 6900, 0, 0};
    return widths;
}

CalendarView::CalendarView(QWidget *parent) : shell::Screen(QStringLiteral("CalendarView"), CalendarCaption, parent)
{
    shell::installGoToMenu(this);
    // Controls must exist before bindControls sets the member pointers, and those pointers are
    // used by the styling and connecting that follow.
    buildControls(controlTable(), FormWidth, FormHeight);
    bindControls();
    Image2->setAlignment(Qt::AlignCenter);
    Label4->setStyleSheet(QStringLiteral("font-weight: bold;"));
    // The data control shows the position from the first listing on (the grid layer writes it after each refresh).
    Adodc1->setCaptionShowsPosition(true);
    connectHandlers();
}

void CalendarView::bindControls()
{
    DOMIRA_BIND_CONTROLS(DOMIRA_CALENDAR_SCREEN_CONTROLS)
}

void CalendarView::connectHandlers()
{
    connectClicks<CalendarView>({
        {Image1, &CalendarView::Image1_Click}, {Image7, &CalendarView::Image7_Click},
        {Image9, &CalendarView::Image9_Click}, {Image8, &CalendarView::Image8_Click},
        {Image10, &CalendarView::Image10_Click}, {Image5, &CalendarView::Image5_Click},
    });

    // A picker's handler runs when the user chooses an entry, not when code sets its text.
    connect(Combo2, &QComboBox::activated, this, guard(&CalendarView::Combo2_Click));
    connect(Combo3, &QComboBox::activated, this, guard(&CalendarView::Combo3_Click));
    // Grid row changes arrive through the data control's rowChanged signal.
    connect(Adodc1, &platform::DataControl::rowChanged, this, guard(&CalendarView::DataGrid1_RowColChange));
    connect(Calendar1, &QCalendarWidget::clicked, this, guard(&CalendarView::Calendar1_DateClick));

    using Handler = void (CalendarView::*)();
    const QList<std::pair<QLineEdit *, Handler>> doubleClicks = {{Text3, &CalendarView::Text3_DblClick},
                                                                 {Text4, &CalendarView::Text4_DblClick}};
    for (const auto &[box, handler] : doubleClicks)
        platform::watchEvents(box, [this, handler = handler](QEvent *e) {
            if (e->type() != QEvent::MouseButtonDblClick)
                return false;
            guard(handler)();
            return true;
        });
}

void CalendarView::Form_Load()
{
    Combo1->clear();
    platform::addItems(Combo1, setup::readLookupList(setup::LookupList::EventType));
    // The edit text is cleared so no event type appears chosen.
    Combo1->setEditText(QString());

    const CalendarPeople people = calendarPeople();
    Combo2->clear();
    Combo3->clear();
    // All Employees is appended after the employees, so it is the last entry.
    platform::addItems(Combo2, people.pickers + QStringList{AllEmployees});
    Combo3->addItems(people.emails);
    Combo3->setEditText(QString());

    // Setting the edit text does not emit activated, so Combo2_Click is called at the end to list
    // the events.
    Combo2->setEditText(shell::session().loggedOnUserLine);
    Calendar1->setSelectedDate(platform::plat().today());
    // Text4's double-click fills in this date; it starts as today and follows each calendar click.
    CalendarDateText = platform::shortDate(platform::plat().today());
    Combo2_Click();
}

void CalendarView::Form_Activate()
{
    // Runs on every activation, so a picture stored meanwhile shows when the screen comes back.
    showFavoritePicture();
}

void CalendarView::Combo2_Click()
{
    if (!mayActForOrRefuse(Combo2->currentText()))
        return;
    listEvents(eventsOf(Combo2->currentText()), pickWidths(), true);
}

void CalendarView::Calendar1_DateClick(const QDate &day)
{
    // Nothing is listed until the picker has text; it is not trimmed, so a lone blank counts.
    if (Combo2->currentText().isEmpty())
        return;
    if (!mayActForOrRefuse(Combo2->currentText()))
        return;
    CalendarDateText = platform::shortDate(day);
    listEvents(eventsOn(Combo2->currentText(), day), dayWidths(), false);
}

void CalendarView::DataGrid1_RowColChange()
{
    // The row move caused by addRow or deleteRow is swallowed once, so the write does not reload
    // the fields.
    if (SkipGridRowChange.absorb())
        return;
    // Clearing first means that moving onto no row leaves the fields and Text1 empty, so Change
    // and Delete refuse.
    Image10_Click();
    if (!Adodc1->hasCurrentRow())
        return;
    const platform::BoundValue row = platform::currentRowOf(Adodc1);
    platform::loadBound(controlTable(), controls(), [&row](const platform::ControlSpec &c) -> std::optional<QVariant> {
        // The time as the calendar writes it.
        if (c.column == QLatin1String("Time"))
            return shownTime(platform::boundText(*row(c)));
        return row(c);
    });
    // Kept for Change, which stores the event under this employee when the picker reads All
    // Employees.
    LoadedEmployee = Adodc1->fieldText(QStringLiteral("Employee"));
    // With All Employees picked the picker keeps that text, so the listing stays everybody's.
    if (Combo2->currentText().trimmed() != AllEmployees)
        Combo2->setEditText(LoadedEmployee);
    platform::recordPositionCaption(Adodc1);
}

void CalendarView::listEvents(const EventQuery &query, const QVector<int> &widths, bool timeFormat)
{
    // The query is kept in the data control before refresh runs it, so requeryEvents can read it
    // back.
    Adodc1->setRecordSource(query.sql, query.params);
    platform::GridLayout layout;
    for (int w : widths)
        layout.push_back(platform::GridColumn{w, {}});
    if (timeFormat)
        layout[2].format = [](const QVariant &v) { return shownTime(v.toString()); };
    DataGrid1->applyLayout(layout);
    Adodc1->refresh();
    Image10_Click();
}

void CalendarView::requeryEvents()
{
    // Reruns the data control's current SQL and parameters, so a write is followed by the same
    // selection, laid out with the day widths.
    listEvents({Adodc1->recordSource(), Adodc1->recordSourceParameters()}, dayWidths(), false);
}

void CalendarView::Image10_Click()
{
    Text3->clear();
    Text4->clear();
    Combo1->setEditText(QString());
    Combo3->setEditText(QString());
    // Clearing Text1 drops the loaded key, so a following Add is not refused as a re-add.
    Text1->clear();
}

void CalendarView::Text3_DblClick()
{
    Text3->setText(eventTimeText(platform::plat().now().time()));
}

void CalendarView::Text4_DblClick()
{
    Text4->setText(CalendarDateText);
}

void CalendarView::Combo3_Click()
{
    // Keeps only the address part of the chosen line as the recipient.
    Combo3->setEditText(addressOfItem(Combo3->currentText()));
}

void CalendarView::showFavoritePicture()
{
    QPixmap picture;
    try {
        // With no settings row the name is empty, which gives no picture.
        const QString name = favoritePictureName().value_or(QString());
        Text2->setText(name);
        const QString path = platform::pictureFile(platform::plat().appFolder(), name);
        if (!path.isEmpty() && shell::FileExists(path))
            picture.load(path);
    } catch (const std::exception &) {
        picture = QPixmap(); // an unreadable settings row shows no picture
    }
    if (picture.isNull())
        Image2->clear();
    else
        Image2->setPixmap(picture);
}

void CalendarView::Image1_Click()
{
    const QString chosen = shell::ShowOpenDialog(this, QStringLiteral("All Files (*.*)|*.*"),
                                                 QStringLiteral("Open Picture File"),
                                                 platform::plat().appFolder() + QStringLiteral("Pictures"));
    // An empty result means the dialog gave no file.
    if (chosen.isEmpty())
        return;
    Text2->setText(shell::FileNameFromPath(chosen));
    // Text2 already shows the chosen name; it is stored only after Yes.
    if (!platform::confirmYesNo(QStringLiteral("Do you want to make this your favorite picture?")))
        return;
    const auto store = [&] {
        if (!storeFavoritePictureName(Text2->text()))
            throw data::DbError(QStringLiteral("The settings row is missing."));
    };
    writeOrReport(QStringLiteral("The favorite picture could not be stored."), store);
    // Reloads Text2 and the picture from what is stored.
    showFavoritePicture();
}

void CalendarView::Image7_Click()
{
    // Input checks come first, then permission, then the confirmation.
    if (refused(checkEvent(EventWrite::Add, eventBoxes())))
        return;
    if (!mayActForOrRefuse(Combo2->currentText()))
        return;
    if (!platform::confirmYesNo(QStringLiteral("Are you sure you want to add this event?")))
        return;
    const auto add = [&] {
        // Set before addRow, so the row change that the add raises is absorbed by
        // DataGrid1_RowColChange.
        SkipGridRowChange.set();
        Adodc1->addRow(eventRow(typedEvent()));
    };
    if (!writeOrReport(QStringLiteral("The event could not be added."), add, SkipGridRowChange))
        return;
    // Clears the flag when the add raised no row change, so the next real row move is not
    // swallowed.
    SkipGridRowChange.absorb();
    requeryEvents();
}

void CalendarView::Image9_Click()
{
    if (refused(checkEvent(EventWrite::Change, eventBoxes())))
        return;
    // checkEvent does not test the loaded key for Change, so it is tested here.
    if (leadingNumber(Text1->text()) <= 0) {
        platform::inform(QStringLiteral("You must select an event to change."));
        return;
    }
    if (!mayActForOrRefuse(Combo2->currentText()))
        return;
    if (!platform::confirmYesNo(QStringLiteral("Are you sure you want to Change this event?")))
        return;
    EventValues changed = typedEvent();
    if (changed.employee.trimmed() == AllEmployees)
        changed.employee = LoadedEmployee; // the event stays its own employee's
    const auto change = [&] {
        // Zero changed rows means the key is gone; throwing makes writeOrReport report it, and the
        // requery is skipped.
        if (Adodc1->changeRow(leadingNumber(Text1->text()), eventRow(changed)) == 0)
            throw data::DbError(QStringLiteral("It is no longer in the calendar."));
    };
    if (writeOrReport(QStringLiteral("The event could not be changed."), change))
        requeryEvents();
}

void CalendarView::Image8_Click()
{
    // Delete runs its own checks in place of checkEvent: a user, a listing with rows, a loaded
    // key, then permission.
    if (Combo2->currentText().isEmpty()) {
        platform::inform(QStringLiteral("You forgot to select a user."), QString());
        Combo2->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!Adodc1->isLoaded() || Adodc1->recordCount() == 0) {
        platform::plat().messageBox(QStringLiteral("No records to delete."), platform::Buttons::Ok,
                                    platform::Icon::Information);
        return;
    }
    if (leadingNumber(Text1->text()) <= 0) {
        platform::inform(QStringLiteral("You must select an event to delete."));
        return;
    }
    if (!mayActForOrRefuse(Combo2->currentText()))
        return;
    platform::plat().beep();
    // Answering No skips the delete but still clears the fields below.
    if (platform::plat().messageBox(QStringLiteral("Are you sure you want to delete this event?"),
                                    platform::Buttons::YesNo, platform::Icon::Question,
                                    QStringLiteral("Delete Event")) == platform::Answer::Yes) {
        const auto remove = [&] {
            SkipGridRowChange.set();
            if (Adodc1->deleteRow(leadingNumber(Text1->text())) == 0)
                throw data::DbError(QStringLiteral("It is no longer in the calendar."));
        };
        const bool deleted =
            writeOrReport(QStringLiteral("The event could not be deleted."), remove, SkipGridRowChange);
        // Cleared whatever the outcome, so a leftover flag cannot swallow a later row change.
        SkipGridRowChange.absorb();
        // After a failed delete the fields stay as they were.
        if (!deleted)
            return;
    }
    Image10_Click();
}

void CalendarView::Image5_Click()
{
    // The recipient is the edit text, trimmed, whether picked or typed.
    const QString recipient = Combo3->currentText().trimmed();
    const QString user = Combo2->currentText();
    if (user.isEmpty()) {
        platform::inform(QStringLiteral("You must select a user before you can create an Event Report."), QString());
        Combo2->setFocus(Qt::OtherFocusReason);
        return;
    }
    reports::MailSettings mail = reports::readMailSettings();
    const bool everybody = user.trimmed() == AllEmployees;
    const std::optional<bool> may = mayActFor(user);
    if (!may)
        return; // the database could not be read: told
    // A refusal for All Employees keeps the pick; for a single user the picker is emptied and
    // focused.
    if (!*may) {
        if (everybody) {
            platform::inform(QStringLiteral("#00 Admin access only."), QString());
        } else {
            platform::inform(QStringLiteral("#001 Access Denied. Invalid Log-on!"));
            Combo2->setEditText(QString());
            Combo2->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    // The caption carries today's date; prepare writes it into the template's Section4 Label1.
    const QString caption = (everybody ? QStringLiteral("Event Schedule for All Employees as of ")
                                       : QStringLiteral("Event Schedule as of "))
                            + platform::shortDate(platform::plat().today());
    const EventQuery query = scheduleOf(user);
    reports::ReportOffer schedule;
    schedule.request.source = query.sql;
    schedule.request.params = query.params;
    schedule.request.prepare = [caption](platform::ReportTemplate &t) {
        t.setCaption(QStringLiteral("Section4"), QStringLiteral("Label1"), caption);
    };
    schedule.request.exportFile = true;
    const QString title = QStringLiteral("Event Schedule");
    mail.subject = title;
    mail.body = title;
    schedule.mail.recipient = recipient;
    schedule.mail.settings = mail;
    schedule.mail.question = QStringLiteral("Do you want to email this event Schedule?");
    schedule.mail.sentText = QStringLiteral("Event schedule sent!");
    schedule.mail.failedText =
        QStringLiteral("Unable to email the event schedule. Please check email addresses and outgoing SMTP server name.");
    schedule.mail.deleteFiles = false; // the schedule stays in Reports/
    // A schedule that cannot be made takes its earlier preview away; an export that failed is named in the mail's
    // failure.
    schedule.cannotMakeText = QStringLiteral("The event schedule could not be made.");
    schedule.failedExportLine = QStringLiteral("Unable to email report.");
    reports::produceAndOffer(eventScheduleTemplate(), schedule);
}

bool CalendarView::mayActForOrRefuse(const QString &pick)
{
    const std::optional<bool> may = mayActFor(pick);
    // Only a definite no is announced here; an unread database has already been reported, and both
    // return false.
    if (may && !*may)
        platform::inform(AdminAccessOnly, QString());
    return may.value_or(false);
}

EventBoxes CalendarView::eventBoxes() const
{
    EventBoxes b;
    // The texts are taken untrimmed, since checkEvent counts blanks as text.
    b.loadedId = Text1->text();
    b.user = Combo2->currentText();
    b.date = Text4->text();
    b.time = Text3->text();
    b.event = Combo1->currentText();
    return b;
}

EventValues CalendarView::typedEvent() const
{
    EventValues v;
    // Add and Change call this only after checkEvent has accepted the date, so they never store
    // the null fallback.
    v.date = eventDate(Text4->text()).value_or(QDate());
    v.time = Text3->text();
    v.event = Combo1->currentText();
    // The session's employee ID goes into UserID, while Employee takes the picker text.
    v.userId = shell::session().loggedOnEmployeeId;
    v.employee = Combo2->currentText();
    return v;
}

} // namespace calendar
