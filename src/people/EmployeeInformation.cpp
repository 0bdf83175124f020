/*
 * Builds and runs one screen that edits either employee or property-owner records in the same
 * boxes. A static control table lays out every control, and boundTable derives an owner copy whose
 * rows carry PropertyOwners columns, so loading, saving and key lookups all follow m_mode. The
 * constructor and Form_Activate feed applyAccess, which keeps the Frame5 cover up until the user
 * is an administrator and a mode picture has been clicked. Image5 and Image9 set the mode, refill
 * the pickers and clear the boxes. Combo1 loads a record; Add, Change and Delete check, confirm
 * and pass a write to store, which restarts the mode on success.
 */
#include "EmployeeInformation.h"

#include "EmployeeRules.h"
#include "data/DbError.h"
#include "data/Recordset.h"
#include "platform/BoundControls.h"
#include "platform/Controls.h"
#include "platform/Formats.h"
#include "platform/PickLists.h"
#include "platform/Platform.h"
#include "shell/GoToMenu.h"
#include "shell/Screens.h"
#include "shell/Session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPushButton>
#include <QToolButton>

namespace people {

namespace {

using platform::ControlKind;
using platform::ControlSpec;

// Frame1's two titles. The table starts with the employee one, which matches m_mode's initial
// Employee, and setMode swaps between them.
const QString EmployeeCaption = QStringLiteral("Select an Existing Employee");
const QString OwnerCaption = QStringLiteral("Select an Existing Property Owner");
const QString AdminMarker = QStringLiteral("Admin");

// The items of Combo7. valuesToStore stores workCodeOf(the chosen item's text), not the item text
// itself.
const QStringList WorkCodes = {QStringLiteral("01 - Supervisor "), QStringLiteral("02 - Assistant Supervisor"),
                               QStringLiteral("03 - Employee")};

// Called once, through the static in controlTable. Row order matters twice: later rows lie over
// earlier ones, and collectBound gathers the values to store in this order.
platform::FormSpec makeControlTable()
{
    using K = ControlKind;
    using platform::Rule;
    // An empty frame name puts a control directly on the form, not inside Frame1, Frame2 or
    // Frame4.
    const QString form;
    const QString f1 = QStringLiteral("Frame1");
    const QString f2 = QStringLiteral("Frame2");
    const QString f4 = QStringLiteral("Frame4");
    platform::FormTable t;

    t.picture(QStringLiteral("Image5"), form, 120, 120, 1830, 345, QStringLiteral("Employee"));
    t.picture(QStringLiteral("Image9"), form, 2040, 120, 1845, 345, QStringLiteral("Property Owner"));
    t.control(K::TextArea, QStringLiteral("Text7"), form, 3960, 120, 6015, 495);
    t.picture(QStringLiteral("Image1"), form, 120, 720, 1230, 345, QStringLiteral("Add"));
    t.picture(QStringLiteral("Image2"), form, 1380, 720, 1230, 345, QStringLiteral("Change"));
    t.picture(QStringLiteral("Image3"), form, 2640, 720, 1260, 345, QStringLiteral("Delete"));
    t.picture(QStringLiteral("Image4"), form, 3960, 720, 1260, 345, QStringLiteral("Clear Fields"));
    // These four handlers are reached from Image1 to Image4, which call them at the bottom of the
    // file.
    t.control(K::CommandButton, QStringLiteral("Command5"), form, 5400, 720, 1215, 345, QStringLiteral("Add"), false);
    t.control(K::CommandButton, QStringLiteral("Command6"), form, 6720, 720, 1215, 345, QStringLiteral("Change"), false);
    t.control(K::CommandButton, QStringLiteral("Command7"), form, 8040, 720, 1215, 345, QStringLiteral("Delete"), false);
    t.control(K::CommandButton, QStringLiteral("Command4"), form, 9360, 720, 1455, 345,
              QStringLiteral("Clear All Data"), false);
    // Holds the loaded record's key. loadedId reads it, valuesToStore leaves it out, and
    // columnFor(mode, "Text18") names the key column: EmployeeID, or PropertyCoID through
    // ownerColumn.
    t.control(K::TextBox, QStringLiteral("Text18"), form, 10200, 1320, 1095, 315, QString(), false).column =
        QStringLiteral("EmployeeID");

    t.frame(f1, form, 120, 1200, 3855, 855, EmployeeCaption);
    // The record picker. The mode handlers fill it from employeeEntries or ownerEntries, and
    // Combo1_Click turns its current text into an id with pickerId.
    ControlSpec &picker = t.control(K::ComboBox, QStringLiteral("Combo1"), f1, 120, 360, 3615, 315);
    picker.rules = Rule::SelectOnly;
    picker.refusal = QStringLiteral("You must select an employee.");

    // Frame2: a left column of seven rows, a right column of three beside the first three, notes underneath.
    auto row = [](int i) { return 330 + i * 400; };
    constexpr int left = 120, leftLabel = 1050, leftWidth = 2700;
    constexpr int right = 4020, rightLabel = 810, rightWidth = 2550;
    t.frame(f2, form, 120, 2160, 7575, 4335, QStringLiteral("Employee Information"));
    t.field(K::TextBox, QStringLiteral("Text1"), f2, QStringLiteral("Label2"), QStringLiteral("Last Name"),
            QStringLiteral("LastName"), left, row(0), leftLabel, leftWidth);
    t.field(K::TextBox, QStringLiteral("Text2"), f2, QStringLiteral("Label3"), QStringLiteral("First Name"),
            QStringLiteral("FirstName"), left, row(1), leftLabel, leftWidth);
    t.field(K::TextBox, QStringLiteral("Text3"), f2, QStringLiteral("Label4"), QStringLiteral(" Middle"),
            QStringLiteral("Middle"), left, row(2), leftLabel, leftWidth);
    t.field(K::TextBox, QStringLiteral("Text4"), f2, QStringLiteral("Label1"), QStringLiteral("Address"),
            QStringLiteral("Address"), left, row(3), leftLabel, leftWidth);
    t.combo(QStringLiteral("Combo9"), f2, QStringLiteral("Label6"), QStringLiteral("City"), QStringLiteral("City"),
            left, row(4), leftLabel, leftWidth, {});
    // Like the picker, the state list takes only one of its items and carries its own refusal
    // text.
    t.combo(QStringLiteral("Combo10"), f2, QStringLiteral("Label7"), QStringLiteral("State"), QStringLiteral("State"),
            left, row(5), leftLabel, 900, platform::stateCodes(), Rule::SelectOnly,
            QStringLiteral("You must select a state."));
    t.combo(QStringLiteral("Combo11"), f2, QStringLiteral("Label8"), QStringLiteral("Zip"), QStringLiteral("ZipCode"),
            left, row(6), leftLabel, 1500, {});
    t.field(K::TextBox, QStringLiteral("Text9"), f2, QStringLiteral("Label10"), QStringLiteral("Phone 1"),
            QStringLiteral("Phone1"), right, row(0), rightLabel, rightWidth);
    t.field(K::TextBox, QStringLiteral("Text10"), f2, QStringLiteral("Label11"), QStringLiteral("Phone 2"),
            QStringLiteral("Phone2"), right, row(1), rightLabel, rightWidth);
    t.field(K::TextBox, QStringLiteral("Text11"), f2, QStringLiteral("Label12"), QStringLiteral(" Email"),
            QStringLiteral("EmailAddress"), right, row(2), rightLabel, rightWidth);
    t.label(QStringLiteral("Label28"), f2, right, row(4), 800, 285, QString(), false);
    // Notes sits at a fixed 3150, just below the last left row at 2730, and its 6210 width spans
    // both columns.
    t.field(K::TextArea, QStringLiteral("Text6"), f2, QStringLiteral("Label27"), QStringLiteral("Notes"),
            QStringLiteral("Notes"), left, 3150, leftLabel, 6210, Rule::None, true, 1050);

    // Frame4: nine rows.
    auto line = [](int i) { return 300 + i * 420; };
    constexpr int emp = 100, empLabel = 1250, empWidth = 2700;
    t.frame(f4, form, 7800, 2160, 4215, 4335, QString());
    t.field(K::TextBox, QStringLiteral("Text8"), f4, QStringLiteral("Label9"), QStringLiteral(" DOB"),
            QStringLiteral("DOB"), emp, line(0), empLabel, 1320);
    // Sex shares line(0) with DOB. It sits at x 2760 with a narrow 390 label, to the right of
    // DOB's 1320-wide box.
    t.combo(QStringLiteral("Combo2"), f4, QStringLiteral("Label17"), QStringLiteral("Sex"), QStringLiteral("Sex"), 2760,
            line(0), 390, 900, {QStringLiteral("M"), QStringLiteral("F")}, Rule::SelectOnly,
            QStringLiteral("You must select a sex."));
    // Filled by supervisorEntries at Form_Load and again in Image5_Click. Besides its Supervisor
    // column, valuesToStore also stores SupervisorID, taken from this box's text with pickerId.
    t.combo(QStringLiteral("Combo3"), f4, QStringLiteral("Label18"), QStringLiteral("  Supervisor"),
            QStringLiteral("Supervisor"), emp, line(1), empLabel, empWidth, {}, Rule::SelectOnly,
            QStringLiteral("You must select a supervisor."));
    t.combo(QStringLiteral("Combo7"), f4, QStringLiteral("Label22"), QStringLiteral("  Work Code"),
            QStringLiteral("EmployeeCode"), emp, line(2), empLabel, empWidth, WorkCodes, Rule::SelectOnly,
            QStringLiteral("You must select a work code."));
    t.field(K::TextBox, QStringLiteral("Text5"), f4, QStringLiteral("Label5"), QStringLiteral(" Password"),
            QStringLiteral("EmployeePassWord"), emp, line(3), empLabel, empWidth);
    // Bound to Admin in employee mode only; ownerColumn has no entry for it. Its ticked state
    // after a load becomes m_loadedAdmin, which the Change and Delete administrator checks use.
    t.control(K::CheckBox, QStringLiteral("Check1"), f4, emp + empLabel + 30, line(4), empWidth, 315,
              QStringLiteral("Administrator")).column = QStringLiteral("Admin");
    t.field(K::TextBox, QStringLiteral("Text12"), f4, QStringLiteral("Label13"), QStringLiteral(" Emergency"),
            QStringLiteral("Emergency"), emp, line(5), empLabel, empWidth);
    t.field(K::TextBox, QStringLiteral("Text13"), f4, QStringLiteral("Label14"), QStringLiteral(" Relationship"),
            QStringLiteral("Relationship"), emp, line(6), empLabel, empWidth);
    t.field(K::TextBox, QStringLiteral("Text14"), f4, QStringLiteral("Label15"), QStringLiteral("Social"),
            QStringLiteral("Social"), emp, line(7), empLabel, empWidth);
    t.field(K::TextBox, QStringLiteral("Text15"), f4, QStringLiteral("Label16"), QStringLiteral("License/ID"),
            QStringLiteral("LicenseID"), emp, line(8), empLabel, empWidth);

    // The cover lies over everything below the top row until a mode is chosen; it comes last so it lies on top.
    t.frame(QStringLiteral("Frame5"), form, 120, 480, 11895, 6015, QString());
    return t.rows;
}

// Empties a box; a list keeps its items.
void emptyBox(QWidget *w)
{
    // Index -1 drops the selection without removing items, and clearing the edit text also removes
    // typed text that matches no item.
    if (auto *c = qobject_cast<QComboBox *>(w)) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    } else if (auto *b = qobject_cast<QCheckBox *>(w)) {
        b->setChecked(false);
    } else {
        // Any other control (line edit, plain-text edit, label) is emptied through setTextOf.
        platform::setTextOf(w, QString());
    }
}

// Refills the list, then empties it, so after a refresh nothing is chosen until the user picks an
// entry.
void fillList(QComboBox *list, const QStringList &entries)
{
    list->clear();
    list->addItems(entries);
    emptyBox(list);
}

// The hourglass while the screen reads the database.
struct BusyPointer {
    // Scope-bound: the destructor clears the busy state even when an exception leaves the block.
    // Copying is disabled, so each object sets and clears the state exactly once.
    BusyPointer() { platform::plat().setBusy(true); }
    ~BusyPointer() { platform::plat().setBusy(false); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
};

} // namespace

const platform::FormSpec &EmployeeInformation::controlTable()
{
    // Built on the first call and shared from then on. boundTable's owner copy is derived from
    // this same table.
    static const platform::FormSpec table = makeControlTable();
    return table;
}

QString EmployeeInformation::ownerColumn(const QString &box)
{
    // Owner mode shows the owner's e-mail address (Phone3) beside " Email", and carries the Email column unseen in
    // the Relationship box, which owner mode hides.
    static const QHash<QString, QString> columns = {
        {QStringLiteral("Text1"), QStringLiteral("CompanyName")},
        {QStringLiteral("Text2"), QStringLiteral("Contact")},
        {QStringLiteral("Text4"), QStringLiteral("Address")},
        {QStringLiteral("Combo9"), QStringLiteral("City")},
        {QStringLiteral("Combo10"), QStringLiteral("State")},
        {QStringLiteral("Combo11"), QStringLiteral("ZipCode")},
        {QStringLiteral("Text9"), QStringLiteral("Phone1")},
        {QStringLiteral("Text10"), QStringLiteral("Phone2")},
        {QStringLiteral("Text13"), QStringLiteral("Email")},
        {QStringLiteral("Text11"), QStringLiteral("Phone3")},
        {QStringLiteral("Text6"), QStringLiteral("Notes")},
        {QStringLiteral("Text18"), QStringLiteral("PropertyCoID")},
    };
    // Boxes missing from the hash get an empty QString. For example Text3 (Middle), Text5
    // (Password) and Check1 have no owner column.
    return columns.value(box);
}

// Order matters: the controls must exist and be bound before Text7, Check1 and Frame5 are touched,
// and applyAccess runs last, once the handlers are connected.
EmployeeInformation::EmployeeInformation(QWidget *parent)
    : shell::Screen(QStringLiteral("EmployeeInformation"), QStringLiteral("Domira Property Management Employee - Property Owner Information "), parent)
{
    shell::installGoToMenu(this);
    buildControls(controlTable(), 12015, 6615);
    bindControls();
    Text7->setReadOnly(true);
    Text7->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text7->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text7->document()->setDocumentMargin(1);
    QFont small = Text7->font();
    // One pixel smaller than the form font, so the two instruction lines fit in Text7's fixed 495
    // height without scroll bars.
    small.setPixelSize(shell::Screen::formFont().pixelSize() - 1);
    Text7->setFont(small);
    Text7->setPlainText(QStringLiteral("* Select ''Employee'' to enter employee information\n"
                                       "* Select ''Property Owner'' to enter legal property owner information\n"));
    Check1->setToolTip(
        QStringLiteral("Allows access to employee, bank, receivable and payable account information."));
    // The cover paints its own background, so the controls underneath are hidden, not just
    // overlapped.
    Frame5->setAutoFillBackground(true);
    Frame5->raise();
    connectHandlers();
    // At this point m_admin and m_modeChosen are both false, so the cover is up and even Image5
    // and Image9 stay disabled until Form_Activate finds an administrator.
    applyAccess();
}

void EmployeeInformation::bindControls()
{
    DOMIRA_BIND_CONTROLS(DOMIRA_EMPLOYEE_SCREEN_CONTROLS)
}

void EmployeeInformation::connectHandlers()
{
    connectClicks<EmployeeInformation>({
        {Image1, &EmployeeInformation::Image1_Click},     {Image2, &EmployeeInformation::Image2_Click},
        {Image3, &EmployeeInformation::Image3_Click},     {Image4, &EmployeeInformation::Image4_Click},
        {Image5, &EmployeeInformation::Image5_Click},     {Image9, &EmployeeInformation::Image9_Click},
        {Command4, &EmployeeInformation::Command4_Click}, {Command5, &EmployeeInformation::Command5_Click},
        {Command6, &EmployeeInformation::Command6_Click}, {Command7, &EmployeeInformation::Command7_Click},
    });
    // activated fires only on a user's choice. The setCurrentIndex calls in fillList and emptyBox
    // therefore never trigger a record load.
    connect(Combo1, &QComboBox::activated, this, guard(&EmployeeInformation::Combo1_Click));
}

void EmployeeInformation::setMode(Mode m)
{
    m_mode = m;
    Frame1->setTitle(m == Mode::Employee ? EmployeeCaption : OwnerCaption);
}

QString EmployeeInformation::tableOf(Mode m)
{
    // Any mode other than Owner maps to Employees.
    return m == Mode::Owner ? QStringLiteral("PropertyOwners") : QStringLiteral("Employees");
}

// Every row is copied and rebound: Text18 becomes PropertyCoID, and rows with no owner entry, such
// as Text3 and Check1, get an empty column. The copy is built once, like controlTable.
const platform::FormSpec &EmployeeInformation::boundTable(Mode m)
{
    // The same boxes bound to the owner's columns.
    static const platform::FormSpec owner = [] {
        platform::FormSpec t = controlTable();
        for (platform::ControlSpec &c : t)
            c.column = ownerColumn(c.name);
        return t;
    }();
    return m == Mode::Employee ? controlTable() : owner;
}

// A linear search by control name. It returns an empty string for a name not in the table; with
// "Text18" it gives the key column for the mode.
QString EmployeeInformation::columnFor(Mode m, const QString &box) const
{
    for (const ControlSpec &c : boundTable(m))
        if (c.name == box)
            return c.column;
    return QString();
}

// ---- Opening and the administrator check ----

void EmployeeInformation::Form_Load()
{
    // Only the supervisor list is filled here; Combo1 stays empty until a mode picture chooses
    // which list it holds.
    BusyPointer busy;
    fillList(Combo3, platform::readPickList(QStringLiteral("supervisors"), supervisorEntries));
}

void EmployeeInformation::Form_Activate()
{
    const std::optional<bool> admin = shell::loggedOnAdmin();
    if (!admin)
        return; // told; the screen keeps the access it had
    // Re-read at every activation, so access follows whoever is logged on at the moment.
    m_admin = *admin;
    applyAccess();
    if (!m_admin)
        refuse({QStringLiteral("Admin access only."), QString(), QString()});
}

void EmployeeInformation::applyAccess()
{
    // Until a mode is chosen, and whenever the user is no administrator, the cover hides the commands, the
    // selector and the boxes, and none of them takes a click or the focus.
    const bool covered = !m_admin || !m_modeChosen;
    Frame5->setVisible(covered);
    // Raised again each time it is shown, so it stays above the boxes it hides.
    if (covered)
        Frame5->raise();
    for (QWidget *w : std::initializer_list<QWidget *>{Image1, Image2, Image3, Image4, Frame1, Frame2, Frame4})
        w->setEnabled(!covered);
    // The two mode pictures depend on administrator status alone; they are the only way past the
    // cover.
    Image5->setEnabled(m_admin);
    Image9->setEnabled(m_admin);
}

// ---- The two modes and Clear All Data ----

void EmployeeInformation::Image5_Click()
{
    {
        // The inner block limits the busy pointer to the database reads, so it ends before the
        // captions change and Command4_Click runs.
        BusyPointer busy;
        platform::PickListReading reading;
        fillList(Combo1, platform::readPickList(QStringLiteral("employees"), employeeEntries));
        // Reread on every entry into employee mode; after an Add or Change, store comes back
        // through here, so the lists include the new data.
        fillList(Combo3, platform::readPickList(QStringLiteral("supervisors"), supervisorEntries));
    }
    setWindowTitle(QStringLiteral("Domira Property Management - Employee Information"));
    Frame2->setTitle(QStringLiteral("Employee Information"));
    // The mode and m_modeChosen must be set before applyAccess, or the cover would stay up.
    setMode(Mode::Employee);
    Frame4->show();
    m_modeChosen = true;
    applyAccess();
    Label2->setText(QStringLiteral("Last Name"));
    Label3->setText(QStringLiteral("First Name"));
    // Shown again here because owner mode hides the middle-name label and box; the owner table has
    // no column for them.
    Label4->show();
    Text3->show();
    // Clears every box, the key and the picker, so no record from the previous mode stays loaded
    // under the new mode's columns.
    Command4_Click();
}

void EmployeeInformation::Image9_Click()
{
    {
        BusyPointer busy;
        fillList(Combo1, platform::readPickList(QStringLiteral("owners"), ownerEntries));
    }
    // The employee-only boxes have no owner columns, so the whole frame is hidden.
    Frame4->hide();
    setMode(Mode::Owner);
    Frame2->setTitle(QStringLiteral("Property Owner Information"));
    setWindowTitle(QStringLiteral("Domira Property Management - Property Owner Information"));
    m_modeChosen = true;
    applyAccess();
    Label2->setText(QStringLiteral("Company"));
    Label3->setText(QStringLiteral("Contact"));
    Label4->hide();
    Text3->hide();
    Command4_Click();
}

void EmployeeInformation::emptyRecordBoxes()
{
    // Text18 is in this list, so the key of the previous record goes too; Combo1 is the one box
    // left out.
    for (QWidget *w : std::initializer_list<QWidget *>{Check1, Text1, Text2, Text3, Text4, Text5, Text6, Text8, Text9,
                                                       Text10, Text11, Text12, Text13, Text14, Text15, Text18, Combo2,
                                                       Combo3, Combo7, Combo9, Combo10, Combo11})
        emptyBox(w);
    // Forgets the loaded record's administrator flag, so a fresh entry is not treated as the
    // stored administrator by Change or Delete.
    setLoadedAdmin(false);
}

void EmployeeInformation::Command4_Click()
{
    emptyRecordBoxes();
    emptyBox(Combo1);
}

// ---- Loading the chosen record ----

void EmployeeInformation::Combo1_Click()
{
    // The boxes are emptied first, so a lookup that finds no row leaves them blank rather than
    // showing the previous record.
    emptyRecordBoxes();
    const Mode m = mode();
    BusyPointer busy;
    data::Recordset rs;
    // Table and key column come only from tableOf and columnFor. The id travels as a bound
    // parameter, e.g. owner mode runs "SELECT * FROM PropertyOwners WHERE PropertyCoID = ?".
    rs.open(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(tableOf(m), columnFor(m, QStringLiteral("Text18"))),
            {platform::pickerId(Combo1->currentText())});
    if (rs.eof())
        return;
    // Each box shows the mode's column; a Null leaves it empty.
    platform::loadBound(boundTable(m), controls(), [&rs](const ControlSpec &c) -> std::optional<QVariant> {
        const QVariant v = rs.value(c.column);
        return v.isNull() ? std::nullopt : std::optional<QVariant>(v);
    });
    // Taken right after loading, before any edit, so m_loadedAdmin keeps the stored flag while
    // Check1 may later change.
    setLoadedAdmin(Check1->isChecked());
}

void EmployeeInformation::setLoadedAdmin(bool admin)
{
    m_loadedAdmin = admin;
    Label28->setText(admin ? AdminMarker : QString());
}

// ---- Add, Change, Delete ----

qint64 EmployeeInformation::loadedId() const
{
    // Callers treat 0 as no record loaded: Add needs 0, and Change and Delete refuse on it.
    return leadingNumber(Text18->text());
}

ColumnValues EmployeeInformation::valuesToStore(Mode m) const
{
    // Every bound box but the key, which the database gives; the work code of the work code's item.
    ColumnValues values = platform::collectBound(
        boundTable(m), controls(), [](const ControlSpec &c) { return c.name != QLatin1String("Text18"); },
        [this](const QWidget *box) {
            // For Combo7 the stored value is workCodeOf(item text), e.g. of "03 - Employee"; every
            // other box stores its text as shown.
            return box == Combo7 ? workCodeOf(Combo7->currentText()) : platform::textOf(box);
        });
    if (m == Mode::Employee)
        values.append({QStringLiteral("SupervisorID"), platform::pickerId(Combo3->currentText())});
    return values;
}

std::optional<platform::Refusal> EmployeeInformation::entryRefusal(Mode m, OwnerCommand command) const
{
    // An owner needs only company and contact, checked against the command; an employee is checked
    // on last name, first name, password, supervisor and work code.
    if (m == Mode::Owner)
        return firstOwnerProblem(Text1->text(), Text2->text(), command);
    return firstEmployeeProblem(
        {Text1->text(), Text2->text(), Text5->text(), Combo3->currentText(), Combo7->currentText()});
}

bool EmployeeInformation::store(Mode m, const QString &done, const std::function<bool()> &write)
{
    // done completes the message, e.g. "added" gives "The employee could not be added."
    const QString failure = m == Mode::Employee ? QStringLiteral("The employee could not be %1.").arg(done)
                                                : QStringLiteral("The property owner could not be %1.").arg(done);
    const auto stored = [&] {
        // A write that returns false becomes a DbError, so a row that has vanished is reported
        // through the same path as a database failure.
        if (!write())
            throw data::DbError(QStringLiteral("It is no longer in the database."));
    };
    if (!writeOrReport(failure, stored))
        return false;
    if (m == Mode::Employee)
        shell::refreshLogOnList(); // an added employee can log on at once
    // The screen starts afresh in its mode, with the lists read again.
    if (m == Mode::Employee)
        Image5_Click();
    else
        Image9_Click();
    return true;
}

void EmployeeInformation::Command5_Click()
{
    // A nonzero key means the boxes hold a loaded or just-stored record. Add demands Clear All
    // Data first, so the same record is not inserted twice.
    if (loadedId() != 0) {
        return refuse({QStringLiteral("You already entered this Employee. Click the Clear All Data button, then add "
                                      "new employee. Thanks."),
                       QStringLiteral("INFORMATION!"), QString()});
    }
    const Mode m = mode();
    if (refused(entryRefusal(m, OwnerCommand::Add)))
        return;
    if (!platform::confirmYesNo(m == Mode::Employee
                                    ? QStringLiteral("Are you sure you want to add an employee?")
                                    : QStringLiteral("Are you sure you want to add a property owner entry?")))
        return;
    // An insert has no existing row that could vanish, so the write answers true, and only an
    // error raised inside it counts as a failure.
    store(m, QStringLiteral("added"), [&] {
        addRecord(tableOf(m), valuesToStore(m));
        return true;
    });
}

void EmployeeInformation::Command6_Click()
{
    const Mode m = mode();
    const qint64 id = loadedId();
    if (id == 0)
        return refuse({m == Mode::Employee
                           ? QStringLiteral("You must select an employee before changing Employee Information.")
                           : QStringLiteral("You must select a property owner to change."),
                       QStringLiteral("INFORMATION!"), QStringLiteral("Combo1")});
    if (m == Mode::Employee) {
        // Checked before the entry rules. On refusal Administrator is ticked again before
        // returning.
        if (losesLastAdministrator(m_loadedAdmin, Check1->isChecked(), administratorCount())) {
            refuse({QStringLiteral("This record is the only administrator and cannot be changed. You must add "
                                   "another employee with admin priveleges to change the selected entry."),
                    QString(), QString()});
            Check1->setChecked(true);
            return;
        }
        // The test-entry check reads the Supervisor box's text.
        if (isTestEntry(Combo3->currentText()))
            return refuse({QStringLiteral("The test entry cannot be changed."), QString(), QStringLiteral("Text1")});
    }
    if (refused(entryRefusal(m, OwnerCommand::Change)))
        return;
    if (!platform::confirmYesNo(m == Mode::Employee
                                    ? QStringLiteral("Are you sure you want to change employee information?")
                                    : QStringLiteral("Are you sure you want to change property owner information?")))
        return;
    store(m, QStringLiteral("changed"),
          [&] { return changeRecord(tableOf(m), columnFor(m, QStringLiteral("Text18")), id, valuesToStore(m)); });
}

void EmployeeInformation::Command7_Click()
{
    const Mode m = mode();
    if (m == Mode::Employee
        && losesLastAdministrator(m_loadedAdmin, false, administratorCount())) {
        refuse({QStringLiteral("This is the only employee administrator entered.You cannot delete the only "
                               "administator."),
                QString(), QString()});
        Check1->setChecked(true);
        return;
    }
    const qint64 id = loadedId();
    // Both the picker text and the loaded key must be present.
    if (Combo1->currentText().isEmpty() || id == 0)
        return refuse({m == Mode::Employee
                           ? QStringLiteral("You must select an employee before deleting Employee Information.")
                           : QStringLiteral("You must select a property owner to delete."),
                       QStringLiteral("INFORMATION!"), QStringLiteral("Combo1")});
    if (!platform::confirmYesNo(m == Mode::Employee
                                    ? QStringLiteral("Are you sure you want to delete Employee Information?")
                                    : QStringLiteral("Are you sure you want to delete property owner?"),
                                QStringLiteral("WARNING")))
        return;
    store(m, QStringLiteral("deleted"),
          [&] { return deleteRecord(tableOf(m), columnFor(m, QStringLiteral("Text18")), id); });
}

// ---- The pictures run the hidden buttons ----

void EmployeeInformation::Image1_Click() { Command5_Click(); }
// Each picture runs the handler of the command button beside it, so both paths share one set of
// checks.
void EmployeeInformation::Image2_Click() { Command6_Click(); }
void EmployeeInformation::Image3_Click() { Command7_Click(); }
void EmployeeInformation::Image4_Click() { Command4_Click(); }

} // namespace people
