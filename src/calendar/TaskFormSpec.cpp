// The control table of the task screen: both views' frames in one place, the pictures above them, the hidden state
// controls, and the TaskManager column each box shows when a task is loaded.
#include "TaskView.h"

namespace calendar {

namespace {

using platform::ControlKind;
using platform::FormTable;
using platform::Rule;

// Three columns of boxes in each frame.
int row(int r) { return 330 + r * 390; }
// Each column gets a left edge, a label width and a box width. Added up, column A runs 120 + 1100
// + 3600 = 4820 twips, ending before B's left of 5100. B runs 5100 + 1300 + 1500 = 6800 wide,
// ending at 7900, before C at 8250. C ends at 8250 + 1650 + 1900 = 11800, inside the frame width.
constexpr int LeftA = 120, LabelA = 1100, BoxA = 3600;
constexpr int LeftB = 5100, LabelB = 1300, BoxB = 1500;
constexpr int LeftC = 8250, LabelC = 1650, BoxC = 1900;
// The notes start at 1530, just under the third row. row(2) is 330 + 2 * 390 = 1110, and the next
// row would start at 1500.
constexpr int NotesTop = 1530, NotesHeight = 1350;
// The list starts at 3300, leaving 420 twips below the notes, which end at 1530 + 1350 = 2880. The
// list's label sits at ListTop - 300 = 3000 and its hidden combo at ListTop - 330 = 2970. The list
// ends at 3300 + 4260 = 7560, inside the frame height of 7740.
constexpr int ListTop = 3300, ListHeight = 4260;
constexpr int FrameTop = 1020, FrameWidth = 13920, FrameHeight = 7740;

// Shared by the Status combo of both views, so both offer the same five choices. Those combos lack
// Rule::Sorted, so the choices keep this order.
const QStringList Statuses = {QStringLiteral("Not Started"), QStringLiteral("In Progress"), QStringLiteral("Complete"),
                              QStringLiteral("Deferred"), QStringLiteral("Canceled")};

QStringList levels()
{
    return {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"),
            QStringLiteral("05")};
}

// Counts from 10 to 95 in steps of 5, giving 18 choices: 10, 15, …, 95. Only the review view's %
// Complete combo uses them.
QStringList percents()
{
    QStringList p;
    for (int i = 10; i <= 95; i += 5)
        p << QString::number(i);
    return p;
}

// Collects every control into a FormTable in declaration order and returns its rows as the form
// spec. The empty name in form is the parent of controls placed on the form itself rather than
// inside a frame.
platform::FormSpec buildSpec()
{
    using K = ControlKind;
    FormTable t;
    const QString form;

    // The view pictures and the help line, shown in both views.
    t.picture(QStringLiteral("Image4"), form, 120, 120, 2520, 360, QStringLiteral("Employee Review/Update"));
    t.picture(QStringLiteral("Image6"), form, 2760, 120, 2520, 360, QStringLiteral("Task Entry View"));
    // The help area ends at 5760 + 8280 = 14040, the same right edge as the frames (120 + 13920).
    t.control(K::TextArea, QStringLiteral("Text17"), form, 5760, 120, 8280, 780).rules = Rule::ReadOnly;

    // The action pictures of each view, in one row under the view pictures.
    t.picture(QStringLiteral("Image5"), form, 120, 540, 1260, 360, QStringLiteral("Change"));
    // Image5 and Image1 share one spot. Image5 is the only action picture built visible, and
    // Frame2 is the only view frame built visible, so the screen opens in the Employee
    // Review/Update view.
    t.picture(QStringLiteral("Image1"), form, 120, 540, 1260, 360, QStringLiteral("Add"), false);
    t.picture(QStringLiteral("Image2"), form, 1500, 540, 1260, 360, QStringLiteral("Change"), false);
    t.picture(QStringLiteral("Image3"), form, 2880, 540, 1260, 360, QStringLiteral("Delete"), false);
    t.picture(QStringLiteral("Image7"), form, 4260, 540, 1380, 360, QStringLiteral("Clear All Data"), false);

    // The screen's state, never shown.
    t.label(QStringLiteral("Label7"), form, 120, 960, 2000, 240, EmployeeView, false);
    t.label(QStringLiteral("Label27"), form, 2200, 960, 600, 240, QStringLiteral("On"), false);
    t.control(K::TextBox, QStringLiteral("Text4"), form, 2900, 960, 800, 240, QString(), false);

    // The Task Entry View.
    const QString f1 = QStringLiteral("Frame1");
    // The person and unit pickers take only listed entries and are sorted. Level, Status and %
    // Complete use SelectOnly alone, so they keep their list order.
    const Rule pick = Rule::SelectOnly | Rule::Sorted;
    t.frame(f1, form, 120, FrameTop, FrameWidth, FrameHeight, QStringLiteral("Task Entry"), false);
    // Combo1 has no column name, so loading a task fills nothing into it. The last argument is the
    // text kept for a missing choice.
    t.combo(QStringLiteral("Combo1"), f1, QStringLiteral("Label1"), QStringLiteral("Supervisor"), QString(), LeftA,
            row(0), LabelA, BoxA, {}, pick, QStringLiteral("You must select a supervisor."));
    t.combo(QStringLiteral("Combo2"), f1, QStringLiteral("Label2"), QStringLiteral(" Employee"),
            QStringLiteral("EmployeeName"), LeftA, row(1), LabelA, BoxA, {}, pick,
            QStringLiteral("You must select an employee."));
    t.combo(QStringLiteral("Combo9"), f1, QStringLiteral("Label3"), QStringLiteral("  Unit"), QStringLiteral("Unit"),
            LeftA, row(2), LabelA, BoxA, {}, pick, QStringLiteral("You must select a unit or NA."));
    t.combo(QStringLiteral("Combo7"), f1, QStringLiteral("Label4"), QStringLiteral(" Level"), QStringLiteral("Level"),
            LeftB, row(0), LabelB, BoxB, levels(), Rule::SelectOnly, QStringLiteral("You must select a level."));
    // Here the due date is typed, with the Date rule. In the review view the same column (Text7)
    // is read-only, while the completion date is the reverse: read-only here (Text11) and typed
    // there (Text10).
    t.field(K::TextBox, QStringLiteral("Text3"), f1, QStringLiteral("Label5"), QStringLiteral(" Due Date"),
            QStringLiteral("DueDate"), LeftB, row(1), LabelB, BoxB, Rule::Date);
    t.field(K::TextBox, QStringLiteral("Text2"), f1, QStringLiteral("Label6"), QStringLiteral("Entry Date"),
            QStringLiteral("EntryDate"), LeftB, row(2), LabelB, BoxB, Rule::DateOnLeave | Rule::ReadOnly);
    t.combo(QStringLiteral("Combo3"), f1, QStringLiteral("Label10"), QStringLiteral(" Status"), QStringLiteral("Status"),
            LeftC, row(0), LabelC, BoxC, Statuses, Rule::SelectOnly, QStringLiteral("You must select status."));
    t.field(K::TextBox, QStringLiteral("Text11"), f1, QStringLiteral("Label8"), QStringLiteral(" Complete Date"),
            QStringLiteral("CompletionDate"), LeftC, row(1), LabelC, BoxC, Rule::DateOnLeave | Rule::ReadOnly);
    t.field(K::TextBox, QStringLiteral("Text13"), f1, QStringLiteral("Label9"), QStringLiteral(" % Complete"),
            QStringLiteral("Percent"), LeftC, row(2), LabelC, BoxC, Rule::ReadOnly);
    // In this view the task text is typed and the update area is read-only. The review view swaps
    // them: Text15 is read-only and Text8 is typed.
    t.field(K::TextArea, QStringLiteral("Text1"), f1, QStringLiteral("Label11"), QStringLiteral("Task"),
            QStringLiteral("Task"), LeftA, NotesTop, LabelA, 5600, Rule::None, true, NotesHeight);
    t.field(K::TextArea, QStringLiteral("Text14"), f1, QStringLiteral("Label12"), QStringLiteral(" Update"),
            QStringLiteral("Update"), 7000, NotesTop, 900, 5800, Rule::ReadOnly, true, NotesHeight);
    t.label(QStringLiteral("Label14"), f1, LeftA, ListTop - 300, LabelA, 270, QStringLiteral(" Review"));
    // The list is 13920 - 240 = 13680 wide from a left of 120, leaving 120 twips on each side
    // inside the frame.
    t.control(K::ListView, QStringLiteral("ListView1"), f1, LeftA, ListTop, FrameWidth - 240, ListHeight);
    t.label(QStringLiteral("Label13"), f1, 2000, ListTop - 300, 1200, 270, QString(), false);
    t.control(K::ComboBox, QStringLiteral("Combo4"), f1, 3400, ListTop - 330, 1200, 300, QString(), false);

    // The Employee Review/Update view, in the same place.
    const QString f2 = QStringLiteral("Frame2");
    // Same place and size as Frame1. The screen switches views by which of the two frames is
    // visible.
    t.frame(f2, form, 120, FrameTop, FrameWidth, FrameHeight, QStringLiteral("Employee Review and Update"));
    t.combo(QStringLiteral("Combo5"), f2, QStringLiteral("Label15"), QStringLiteral("Employee"), QString(), LeftA,
            row(0), LabelA, BoxA, {}, pick, QStringLiteral("You must select an employee."));
    t.field(K::TextBox, QStringLiteral("Text16"), f2, QStringLiteral("Label20"), QStringLiteral(" Unit"),
            QStringLiteral("Unit"), LeftA, row(1), LabelA, BoxA, Rule::ReadOnly);
    t.field(K::TextBox, QStringLiteral("Text12"), f2, QStringLiteral("Label16"), QStringLiteral(" Level"),
            QStringLiteral("Level"), LeftA, row(2), LabelA, 900, Rule::ReadOnly);
    t.field(K::TextBox, QStringLiteral("Text7"), f2, QStringLiteral("Label18"), QStringLiteral("Due Date"),
            QStringLiteral("DueDate"), LeftB, row(0), LabelB, BoxB, Rule::DateOnLeave | Rule::ReadOnly);
    t.field(K::TextBox, QStringLiteral("Text6"), f2, QStringLiteral("Label19"), QStringLiteral(" Entry Date"),
            QStringLiteral("EntryDate"), LeftB, row(1), LabelB, BoxB, Rule::DateOnLeave | Rule::ReadOnly);
    t.field(K::TextBox, QStringLiteral("Text10"), f2, QStringLiteral("Label23"), QStringLiteral(" Completion Date"),
            QStringLiteral("CompletionDate"), LeftC, row(2), LabelC, BoxB, Rule::Date);
    t.combo(QStringLiteral("Combo6"), f2, QStringLiteral("Label21"), QStringLiteral("Status"), QStringLiteral("Status"),
            LeftC, row(0), LabelC, BoxC, Statuses, Rule::SelectOnly, QStringLiteral("You must select status."));
    t.combo(QStringLiteral("Combo8"), f2, QStringLiteral("Label22"), QStringLiteral("% Complete"),
            QStringLiteral("Percent"), LeftC, row(1), LabelC, 900, percents(), Rule::SelectOnly,
            QStringLiteral("You must select a % Complete."));
    t.field(K::TextArea, QStringLiteral("Text15"), f2, QStringLiteral("Label24"), QStringLiteral("Tasks"),
            QStringLiteral("Task"), LeftA, NotesTop, LabelA, 5600, Rule::ReadOnly, true, NotesHeight);
    t.field(K::TextArea, QStringLiteral("Text8"), f2, QStringLiteral("Label25"), QStringLiteral(" Update"),
            QStringLiteral("Update"), 7000, NotesTop, 900, 5800, Rule::None, true, NotesHeight);
    t.label(QStringLiteral("Label26"), f2, LeftA, ListTop - 300, LabelA, 270, QStringLiteral("Review"));
    t.control(K::ListView, QStringLiteral("ListView2"), f2, LeftA, ListTop, FrameWidth - 240, ListHeight);
    t.label(QStringLiteral("Label17"), f2, 2000, ListTop - 300, 1200, 270, QString(), false);
    // Hidden boxes bound to the EmpID and SupID columns, holding the loaded task's owner ids out
    // of sight.
    t.control(K::TextBox, QStringLiteral("Text9"), f2, 3400, ListTop - 330, 800, 300, QStringLiteral("EmpID"), false);
    t.control(K::TextBox, QStringLiteral("Text5"), f2, 4300, ListTop - 330, 800, 300, QStringLiteral("SupID"), false);
    // The four-digit-year box nobody can reach: ticked, so the date tests expect four-digit years.
    t.frame(QStringLiteral("Frame4"), f2, 5200, ListTop - 660, 5700, 600,
            QStringLiteral("Check for four digit year date check. Uncheck for two digit year date check"), false);
    t.control(K::CheckBox, QStringLiteral("Check1"), QStringLiteral("Frame4"), 120, 270, 300, 240);
    // The buttons behind the pictures, never shown.
    t.control(K::CommandButton, QStringLiteral("Command3"), f2, 11000, ListTop - 660, 700, 300, QStringLiteral("Add"),
              false);
    t.control(K::CommandButton, QStringLiteral("Command4"), f2, 11720, ListTop - 660, 700, 300,
              QStringLiteral("Change"), false);
    t.control(K::CommandButton, QStringLiteral("Command5"), f2, 12440, ListTop - 660, 700, 300,
              QStringLiteral("Delete"), false);
    t.control(K::CommandButton, QStringLiteral("Command6"), f2, 13160, ListTop - 660, 700, 300,
              QStringLiteral("Change"), false);
    // The table's rows, in the order added, are the finished spec.
    return t.rows;
}

} // namespace

const platform::FormSpec &TaskView::controlTable()
{
    // Built on the first call only, then shared as a const reference.
    static const platform::FormSpec table = buildSpec();
    return table;
}

const QVector<TaskView::ListColumn> &TaskView::supervisorListColumns()
{
    // Ten columns in the same order as the cells of a TaskRow. The second column shows the
    // employee, because supervisorTaskRows fills that cell from EmployeeName.
    static const QVector<ListColumn> columns = {
        {QStringLiteral("TaskID"), 700},      {QStringLiteral("Employee"), 2000},   {QStringLiteral("Entry Date"), 1100},
        {QStringLiteral("Due Date"), 1100},   {QStringLiteral("Level"), 600},       {QStringLiteral("Task"), 3000},
        {QStringLiteral("Status"), 1050},     {QStringLiteral("% Complete"), 1000}, {QStringLiteral("Issued by"), 1100},
        {QStringLiteral("Unit"), 2300},
    };
    return columns;
}

const QVector<TaskView::ListColumn> &TaskView::employeeListColumns()
{
    // Same cells as the supervisor list, but the second column shows the supervisor, and "Issued
    // by" has width 0, so that cell takes no space on screen.
    static const QVector<ListColumn> columns = {
        {QStringLiteral("TaskID"), 700},      {QStringLiteral("Supervisor"), 2000}, {QStringLiteral("Entry Date"), 1100},
        {QStringLiteral("Due Date"), 1100},   {QStringLiteral("Level"), 600},       {QStringLiteral("Task"), 3000},
        {QStringLiteral("Status"), 1050},     {QStringLiteral("% Complete"), 1000}, {QStringLiteral("Issued by"), 0},
        {QStringLiteral("Unit"), 2300},
    };
    return columns;
}

} // namespace calendar
