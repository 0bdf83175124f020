/*
 * Runs the task screen: the constructor builds every control from the control table, binds the
 * member pointers, sets the look the table lacks and connects the handlers, then opens in the
 * employee view. Choosing a supervisor (Combo1) or an employee (Combo5) first checks the chosen id
 * against the logged-on caption, then fills that view's list; clicking a row loads the task into
 * its frame and records its key in m_entryTask or m_reviewTask. Add, Change and Delete run the
 * TaskRules checks, the access and owner test, a yes/no confirmation and the write, in that order,
 * then refresh the list by calling the picker handler again. m_view decides which Change runs, and
 * m_headersDue decides whether the next supervisor choice resets ListView1's headers.
 */
#include "TaskView.h"

#include "TaskRecords.h"
#include "data/Caseless.h"
#include "data/DbError.h"
#include "platform/BoundControls.h"
#include "platform/Controls.h"
#include "platform/Formats.h"
#include "platform/Platform.h"
#include "shell/GoToMenu.h"
#include "shell/Session.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <exception>
#include <functional>

namespace calendar {

namespace {

// The form size handed to buildControls together with the control table.
constexpr int FormWidth = 14160;
constexpr int FormHeight = 8880;

const QString ConfirmTitle = QStringLiteral("CONFORMATION!");

const QString EntryHelp = QStringLiteral("The ''Task Entry View'' allows administrators to assign tasks to team members. "
                                         "All white fields are task entry fields.");
const QString ReviewHelp = QStringLiteral("The ''Employee Task View'' allows employees to view and respond to assigned "
                                          "tasks . All white fields are response fields.");

// A list row; a header click sorts the rows by that column's text without regard to case.
class ListRow : public QTreeWidgetItem {
public:
    explicit ListRow(const QStringList &cells) : QTreeWidgetItem(cells) {}
    // Qt calls this while sorting; the tree's current sort column is compared, or column 0 when
    // the row is in no tree. Because the comparison ignores case, "apple" sorts before "Banana".
    bool operator<(const QTreeWidgetItem &other) const override
    {
        const int c = treeWidget() ? treeWidget()->sortColumn() : 0;
        return data::lessCaseless(text(c), other.text(c));
    }
};

// The entry date shown in Text2, in the same short date form as the loaded task dates.
QString today()
{
    return platform::shortDate(platform::plat().today());
}

// Runs a change of a stored task; tells the user when it fails or the task is no longer in the list. True when the
// task was changed.
bool taskChanged(const std::function<bool()> &change)
{
    return shell::Screen::writeOrReport(QStringLiteral("The task could not be changed."), [&] {
        if (!change())
            throw data::DbError(QStringLiteral("It is no longer in the task list."));
    });
}

} // namespace

// The base caption is the review caption, matching the employee view that EmployeeMode_Click opens
// at the end of the constructor.
TaskView::TaskView(QWidget *parent) : shell::Screen(QStringLiteral("TaskView"), ReviewViewCaption, parent)
{
    shell::installGoToMenu(this);
    // The controls must exist before bindControls sets the member pointers that every later line
    // dereferences.
    buildControls(controlTable(), FormWidth, FormHeight);
    bindControls();

    // Design state the table does not carry.
    Check1->setChecked(true);
    Text9->setText(QStringLiteral("EmpID"));
    Text5->setText(QStringLiteral("SupID"));
    Text17->setStyleSheet(
        QStringLiteral("QPlainTextEdit { background: palette(button); color: palette(highlight); border: none; }"));
    Text17->setFocusPolicy(Qt::NoFocus);
    // Grey boxes show values; white boxes are the view's entry fields.
    for (QWidget *grey : std::initializer_list<QWidget *>{Text2, Text11, Text13, Text14, Combo3, Text12, Text7, Text6,
                                                          Text16, Text15, ListView2})
        grey->setStyleSheet(QStringLiteral("background: palette(midlight);"));
    for (QTreeWidget *list : {ListView1, ListView2}) {
        // The lists start without columns; setHeaders gives them their columns once a person is
        // chosen.
        list->setColumnCount(0);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setAllColumnsShowFocus(true);
        list->setUniformRowHeights(true);
        list->header()->setMinimumSectionSize(0);
        list->header()->setStretchLastSection(false);
        // Clickable sections let the sectionClicked connection in connectHandlers sort the list.
        list->header()->setSectionsClickable(true);
    }
    // The two frames lie in one place; the view shows one of them.
    Frame2->raise();

    connectHandlers();
    // This sets m_view to Employee, the review help text and headers due off, before Form_Load
    // runs.
    EmployeeMode_Click();
}

void TaskView::bindControls()
{
    DOMIRA_BIND_CONTROLS(DOMIRA_TASK_SCREEN_CONTROLS)
}

void TaskView::connectHandlers()
{
    // Image5 and Image2 both run Change, so the employee view's picture and the entry view's
    // picture reach the same dispatch in Command4_Click.
    connectClicks<TaskView>({
        {Image4, &TaskView::EmployeeMode_Click}, {Image6, &TaskView::EntryMode_Click},
        {Image1, &TaskView::Command3_Click},     {Image2, &TaskView::Command4_Click},
        {Image3, &TaskView::Command5_Click},     {Image5, &TaskView::Command4_Click},
        {Image7, &TaskView::Image7_Click},       {Command3, &TaskView::Command3_Click},
        {Command4, &TaskView::Command4_Click},   {Command5, &TaskView::Command5_Click},
        {Command6, &TaskView::Command6_Click},
    });

    // The menu items of the two views: on the bar, never shown; the pictures run them.
    using Handler = void (TaskView::*)();
    const QList<std::pair<QString, Handler>> items = {{QStringLiteral("EntryMode"), &TaskView::EntryMode_Click},
                                                      {QStringLiteral("EmployeeMode"), &TaskView::EmployeeMode_Click}};
    // Actions are looked up by object name; a name with no action on the bar is skipped without a
    // connection.
    for (const auto &[name, handler] : items)
        if (QAction *a = menuBar()->findChild<QAction *>(name))
            connect(a, &QAction::triggered, this, guard(handler));

    // A picker's handler runs when the user chooses an entry, not when code sets its text.
    connect(Combo1, &QComboBox::activated, this, guard(&TaskView::Combo1_Click));
    connect(Combo5, &QComboBox::activated, this, guard(&TaskView::Combo5_Click));

    // A click anywhere in a list loads its selected row; a click on a header sorts by that column.
    const QList<std::pair<QTreeWidget *, Handler>> lists = {{ListView1, &TaskView::ListView1_Click},
                                                            {ListView2, &TaskView::ListView2_Click}};
    for (const auto &[list, handler] : lists) {
        // The filter watches the viewport for left-button releases, so a click on blank space also
        // runs the handler, which then finds no selected row or the previous one. Returning false
        // passes the event on, so the list still handles it.
        platform::watchEvents(list->viewport(), [this, handler = handler](QEvent *e) {
            if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton)
                guard(handler)();
            return false;
        });
        // A structured binding cannot be captured by a C++17 lambda, so the pointer is copied
        // here, as `handler` is above.
        QTreeWidget *l = list;
        // Every header click sorts ascending; clicking the same header again does not reverse the
        // order.
        connect(l->header(), &QHeaderView::sectionClicked, this, [l](int column) {
            l->header()->setSortIndicatorShown(true);
            l->header()->setSortIndicator(column, Qt::AscendingOrder);
            l->sortItems(column, Qt::AscendingOrder);
        });
    }
}

void TaskView::Form_Load()
{
    // Combo2 starts with everybody but the supervisors; Combo1_Click later replaces its entries
    // with the chosen supervisor's staff.
    const PeopleLists people = peopleLists();
    platform::addItems(Combo1, people.supervisors);
    platform::addItems(Combo5, people.others);
    platform::addItems(Combo2, people.others);
    // The edit text is cleared so that no person appears chosen after the items are added.
    for (QComboBox *box : {Combo1, Combo2, Combo5})
        box->setEditText(QString());

    Combo9->clear();
    QStringList units = unitAddresses();
    // "NA" is always the last unit, the choice the unit refusal offers.
    units << QStringLiteral("NA");
    platform::addItems(Combo9, units);
    Combo9->setEditText(QString());

    // This makes the first supervisor choice head ListView1.
    setHeadersDue(true);
}

void TaskView::setView(View view)
{
    m_view = view;
    Label7->setText(view == View::Supervisor ? SupervisorView : EmployeeView);
}

void TaskView::setHeadersDue(bool due)
{
    m_headersDue = due;
    Label27->setText(due ? QStringLiteral("On") : QStringLiteral("Off"));
}

void TaskView::setEntryTask(qint64 task)
{
    m_entryTask = task;
    // Zero or a negative key shows an empty label; the checks read m_entryTask > 0 rather than the
    // label.
    Label13->setText(task > 0 ? QString::number(task) : QString());
}

void TaskView::setReviewTask(qint64 task)
{
    m_reviewTask = task;
    Label17->setText(task > 0 ? QString::number(task) : QString());
}

void TaskView::EntryMode_Click()
{
    setWindowTitle(EntryViewCaption);
    setView(View::Supervisor);
    Frame1->setVisible(true);
    Frame2->setVisible(false);
    Image1->setVisible(true);
    Image2->setVisible(true);
    Image3->setVisible(true);
    Image7->setVisible(true);
    Image5->setVisible(false);
    Text17->setPlainText(EntryHelp);
    Text2->setText(today());
    Combo3->setEditText(QStringLiteral("Not Started"));
    // Returning to this view makes the next supervisor choice head the list again.
    setHeadersDue(true);
}

void TaskView::EmployeeMode_Click()
{
    setWindowTitle(ReviewViewCaption);
    setView(View::Employee);
    Frame1->setVisible(false);
    Frame2->setVisible(true);
    Image1->setVisible(false);
    Image2->setVisible(false);
    Image3->setVisible(false);
    Image7->setVisible(false);
    Image5->setVisible(true);
    Text17->setPlainText(ReviewHelp);
    // Combo5_Click heads ListView2 on every choice, so this flag matters only to Combo1_Click.
    setHeadersDue(false);
}

void TaskView::Combo1_Click()
{
    // The employee text is kept so that it survives the refill of Combo2 below.
    const QString employee = Combo2->currentText();
    const qint64 supervisor = lineId(Combo1->currentText());
    // The id is written into Text4 before the access check, so a denied choice still leaves it
    // there while the lists stay as they were.
    Text4->setText(QString::number(supervisor));
    if (!isLoggedOnAs(shell::label3Caption(), supervisor)) {
        denyAccess();
        return;
    }
    // Text4 holds the id as digits, so leadingNumber reads back the same supervisor id.
    const QStringList staff = staffLines(leadingNumber(Text4->text()));
    Combo2->clear();
    platform::addItems(Combo2, staff);
    Combo2->setEditText(employee);
    // After the first heading, later choices and the refreshes after a write keep the columns as
    // they stand.
    if (m_headersDue)
        setHeaders(ListView1, supervisorListColumns());
    fillList(ListView1, supervisorTaskRows(leadingNumber(Text4->text())));
    setHeadersDue(false);
}

void TaskView::ListView1_Click()
{
    // Everything is emptied and both keys reset first, so a click that hits no row, or a row whose
    // first cell is not a positive number, leaves nothing loaded.
    emptyEntryBoxes();
    setReviewTask(0);
    setEntryTask(0);
    const QTreeWidgetItem *row = ListView1->selectedItems().value(0);
    const qint64 id = leadingNumber(row ? row->text(0) : QString());
    if (id <= 0)
        return;
    // A key that no longer has a task leaves m_entryTask at 0, so Change and Delete are refused.
    if (const auto columns = taskColumns(id)) {
        showTask(QStringLiteral("Frame1"), *columns);
        setEntryTask(id);
    }
}

void TaskView::Combo5_Click()
{
    const qint64 employee = lineId(Combo5->currentText());
    if (!isLoggedOnAs(shell::label3Caption(), employee)) {
        denyAccess();
        Combo5->setFocus(Qt::OtherFocusReason);
        return;
    }
    Text9->setText(QString::number(employee));
    // When no employee has the id, Text5 keeps its previous text; the initial "SupID" then reads
    // as 0 below.
    if (const auto supervisor = recordedSupervisor(leadingNumber(Text9->text())))
        Text5->setText(*supervisor);
    setHeaders(ListView2, employeeListColumns());
    fillList(ListView2, employeeTaskRows(leadingNumber(Text5->text()), leadingNumber(Text9->text())));
}

void TaskView::ListView2_Click()
{
    // On an empty list the review boxes keep whatever they showed.
    if (ListView2->topLevelItemCount() == 0)
        return;
    platform::emptyTexts({Combo6, Combo8, Text6, Text7, Text8, Text10, Text12, Text15, Text16});
    setReviewTask(0);
    const QTreeWidgetItem *row = ListView2->selectedItems().value(0);
    const qint64 id = leadingNumber(row ? row->text(0) : QString());
    if (id <= 0)
        return;
    if (const auto columns = taskColumns(id)) {
        showTask(QStringLiteral("Frame2"), *columns);
        setReviewTask(id);
    }
}

void TaskView::Command3_Click()
{
    const EntryBoxes b = entryBoxes();
    const qint64 supervisor = lineId(b.supervisor);
    const qint64 employee = lineId(b.employee);
    // The staff query is skipped when checkAdd would refuse anyway, because a task is loaded or
    // the employee box is empty; false then counts as no employee.
    const bool onStaff = !b.taskChosen && !b.employee.isEmpty() && isOnStaff(employee, supervisor);
    // One reading of today serves both the past-date test and the stored entry date.
    const QDate day = platform::plat().today();
    if (refused(checkAdd(b, onStaff, day)))
        return;
    if (!isLoggedOnAs(shell::label3Caption(), supervisor)) {
        denyAccess();
        return;
    }
    if (!platform::confirmYesNo(QStringLiteral("Are you sure you want to add this task?"), ConfirmTitle))
        return;
    NewTask t;
    t.supervisorId = supervisor;
    t.supervisorName = b.supervisor;
    t.employeeId = employee;
    t.employeeName = b.employee;
    t.entryDate = day;
    t.dueDate = b.dueDate;
    t.level = b.level;
    t.status = Combo3->currentText();
    t.unit = b.unit;
    t.task = b.task;
    if (!writeOrReport(QStringLiteral("The task could not be added."), [&] { addTask(t); }))
        return;
    // The boxes are emptied before the refresh, so Combo1_Click puts back an empty employee text
    // into Combo2.
    emptyEntryBoxes();
    Combo1_Click();
}

void TaskView::Command4_Click()
{
    // The visible view decides which Change runs, whichever control was clicked.
    if (m_view == View::Employee)
        employeeChange();
    else
        supervisorChange();
}

void TaskView::Command6_Click()
{
    Command4_Click();
}

void TaskView::employeeChange()
{
    ReplyBoxes b;
    b.completionDate = Text10->text();
    b.employee = Combo5->currentText();
    b.taskChosen = m_reviewTask > 0;
    b.fourDigitYear = Check1->isChecked();
    if (refused(checkEmployeeChange(b)))
        return;
    const qint64 employee = lineId(b.employee);
    const qint64 task = m_reviewTask;
    const auto owners = taskOwners(task);
    // When the task no longer exists, taskOwners gives nothing and only the log-on test applies;
    // the write then returns false and taskChanged reports the missing task.
    if (!isLoggedOnAs(shell::label3Caption(), employee) || (owners && owners->employeeId != employee)) {
        denyAccess();
        return;
    }
    if (!platform::confirmYesNo(QStringLiteral("Are you sure you want to change task?"), ConfirmTitle))
        return;
    if (!taskChanged([&] {
            // Status comes from Combo6, percent complete from Combo8, update text from Text8 and
            // the completion date from Text10.
            return changeTaskReply(task, Combo6->currentText(), Combo8->currentText(), Text8->toPlainText(),
                                   Text10->text());
        }))
        return;
    // Refreshing through Combo5_Click repeats the access check and reloads ListView2 without the
    // loaded task's boxes.
    Combo5_Click();
}

void TaskView::supervisorChange()
{
    const EntryBoxes b = entryBoxes();
    if (refused(checkSupervisorChange(b)))
        return;
    const qint64 supervisor = lineId(b.supervisor);
    const qint64 task = m_entryTask;
    const auto owners = taskOwners(task);
    // The same owner rule as the employee's Change, applied to the supervisor named in Combo1.
    if (!isLoggedOnAs(shell::label3Caption(), supervisor) || (owners && owners->supervisorId != supervisor)) {
        denyAccess();
        return;
    }
    if (!platform::confirmYesNo(QStringLiteral("Are you sure you want to change task?"), ConfirmTitle))
        return;
    if (!taskChanged(
            [&] { return changeTaskEntry(task, b.dueDate, b.level, b.task, b.unit, b.employee, lineId(b.employee)); }))
        return;
    Combo1_Click();
}

void TaskView::Command5_Click()
{
    const qint64 task = m_entryTask;
    // Without a loaded task the message still offers Yes and No, and either answer only moves the
    // focus to the list.
    if (task <= 0) {
        platform::plat().beep();
        platform::plat().messageBox(QStringLiteral("You must select a task to delete."), platform::Buttons::YesNo,
                                    platform::Icon::None, InformationTitle);
        ListView1->setFocus(Qt::OtherFocusReason);
        return;
    }
    const qint64 supervisor = lineId(Combo1->currentText());
    const auto owners = taskOwners(task);
    if (!isLoggedOnAs(shell::label3Caption(), supervisor) || (owners && owners->supervisorId != supervisor)) {
        denyAccess();
        return;
    }
    if (!platform::confirmYesNo(QStringLiteral("Are you sure you want to delete this task entry?"),
                                QStringLiteral("WARNING")))
        return;
    if (!writeOrReport(QStringLiteral("The task could not be deleted."), [&] { deleteTask(task); }))
        return;
    // The list is refreshed first, then Image7_Click empties the boxes and resets m_entryTask, so
    // the deleted key cannot be used again.
    Combo1_Click();
    Image7_Click();
}

void TaskView::Image7_Click()
{
    emptyEntryBoxes();
    // Text16, a review box, is emptied along with the entry boxes.
    platform::emptyTexts({Text16});
    Text2->setText(today());
    setEntryTask(0);
}

void TaskView::denyAccess()
{
    platform::inform(AccessDenied, InformationTitle);
}

EntryBoxes TaskView::entryBoxes() const
{
    EntryBoxes b;
    b.taskChosen = m_entryTask > 0;
    b.supervisor = Combo1->currentText();
    b.employee = Combo2->currentText();
    b.level = Combo7->currentText();
    b.unit = Combo9->currentText();
    b.task = Text1->toPlainText();
    b.dueDate = Text3->text();
    b.fourDigitYear = Check1->isChecked();
    return b;
}

void TaskView::emptyEntryBoxes()
{
    // Label13 and m_entryTask are left alone; callers reset the loaded task themselves when they
    // need to.
    platform::emptyTexts({Combo2, Combo3, Combo4, Combo7, Combo9, Text1, Text2, Text3, Text11, Text13, Text14});
}

void TaskView::showTask(const QString &frame, const QHash<QString, QString> &columns)
{
    // Only controls whose parent is the named frame are loaded. A column missing from the hash
    // yields an empty string rather than nothing, so each control the loader fills in that frame
    // is overwritten.
    platform::loadBound(
        controlTable(), controls(),
        [&columns](const platform::ControlSpec &c) -> std::optional<QVariant> { return columns.value(c.column); },
        [&frame](const platform::ControlSpec &c) { return c.parent == frame; });
}

void TaskView::setHeaders(QTreeWidget *list, const QVector<ListColumn> &columns)
{
    QStringList headers;
    for (const ListColumn &c : columns)
        headers << c.header;
    list->setColumnCount(int(columns.size()));
    list->setHeaderLabels(headers);
    for (int i = 0; i < columns.size(); ++i)
        list->setColumnWidth(i, platform::twips(columns[i].width));
}

void TaskView::fillList(QTreeWidget *list, const QVector<QStringList> &rows)
{
    list->clear();
    // New rows arrive in table order, so the sort indicator from an earlier header click is
    // hidden.
    list->header()->setSortIndicatorShown(false);
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    for (const QStringList &cells : rows)
        items << new ListRow(cells);
    // The tree takes ownership of the rows; list->clear() above deleted the previous ones.
    list->addTopLevelItems(items);
}

} // namespace calendar
