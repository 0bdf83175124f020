#include "platform/Formats.h"

#include "EmployeeInformation.h"

#include "shell/MainMenu.h"

#include "EmployeeRules.h"
#include "data/DbError.h"
#include "data/Recordset.h"
#include "platform/Controls.h"
#include "platform/Guard.h"
#include "platform/PickLists.h"
#include "platform/Platform.h"
#include "shell/GoToMenu.h"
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

const QString EmployeeCaption = QStringLiteral("Select an Existing Employee");
const QString OwnerCaption = QStringLiteral("Select an Existing Property Owner");
const QString AdminMarker = QStringLiteral("Admin");

ControlSpec control(const QString &name, ControlKind kind, const QString &parent, int left, int top, int width,
                    int height, const QString &caption = QString())
{
    return platform::makeControl(kind, name, parent, left, top, width, height, caption);
}

ControlSpec label(const QString &name, const QString &parent, int left, int top, int width, const QString &caption)
{
    return control(name, ControlKind::Label, parent, left, top, width, 285, caption);
}

// A box bound to an Employees column, with the label beside it.
ControlSpec box(const QString &name, ControlKind kind, const QString &parent, int left, int top, int width,
                const QString &labelName, const QString &column)
{
    ControlSpec c = control(name, kind, parent, left, top, width, 315);
    c.label = labelName;
    c.column = column;
    return c;
}

ControlSpec selectOnly(ControlSpec c, const QString &refusal, const QStringList &items = {})
{
    c.rules |= platform::Rule::SelectOnly;
    c.refusal = refusal;
    c.items = items;
    return c;
}

ControlSpec hidden(ControlSpec c)
{
    c.visible = false;
    return c;
}

const QStringList WorkCodes = {QStringLiteral("01 - Supervisor "), QStringLiteral("02 - Assistant Supervisor"),
                               QStringLiteral("03 - Employee")};

platform::FormSpec makeControlTable()
{
    const QString form;
    const QString f1 = QStringLiteral("Frame1");
    const QString f2 = QStringLiteral("Frame2");
    const QString f4 = QStringLiteral("Frame4");
    const auto TB = ControlKind::TextBox;
    const auto CB = ControlKind::ComboBox;
    const auto PB = ControlKind::PictureButton;
    const auto Btn = ControlKind::CommandButton;

    // Frame2: a left column of seven rows, a right column of three beside the first three, notes underneath.
    auto row = [](int i) { return 330 + i * 400; };
    const int leftLabel = 120, leftBox = 1200, leftWidth = 2700;
    const int rightLabel = 4020, rightBox = 4860, rightWidth = 2550;
    // Frame4: nine rows.
    auto line = [](int i) { return 300 + i * 420; };
    const int empLabel = 100, empBox = 1380, empWidth = 2700;

    platform::FormSpec t = {
        control(QStringLiteral("Image5"), PB, form, 120, 120, 1830, 345, QStringLiteral("Employee")),
        control(QStringLiteral("Image9"), PB, form, 2040, 120, 1845, 345, QStringLiteral("Property Owner")),
        control(QStringLiteral("Text7"), ControlKind::TextArea, form, 3960, 120, 6015, 495),
        control(QStringLiteral("Image1"), PB, form, 120, 720, 1230, 345, QStringLiteral("Add")),
        control(QStringLiteral("Image2"), PB, form, 1365, 735, 1245, 315, QStringLiteral("Change")),
        control(QStringLiteral("Image3"), PB, form, 2640, 720, 1260, 345, QStringLiteral("Delete")),
        control(QStringLiteral("Image4"), PB, form, 3960, 720, 1260, 360, QStringLiteral("Clear Fields")),
        hidden(control(QStringLiteral("Command5"), Btn, form, 5400, 720, 1215, 345, QStringLiteral("Add"))),
        hidden(control(QStringLiteral("Command6"), Btn, form, 6720, 720, 1215, 345, QStringLiteral("Change"))),
        hidden(control(QStringLiteral("Command7"), Btn, form, 8040, 720, 1215, 345, QStringLiteral("Delete"))),
        hidden(control(QStringLiteral("Command4"), Btn, form, 9360, 720, 1455, 345,
                       QStringLiteral("Clear All Data"))),
        hidden(box(QStringLiteral("Text18"), TB, form, 10200, 1320, 1095, {}, QStringLiteral("EmployeeID"))),

        control(f1, ControlKind::Frame, form, 120, 1200, 3855, 855, EmployeeCaption),
        selectOnly(control(QStringLiteral("Combo1"), CB, f1, 120, 360, 3615, 315),
                   QStringLiteral("You must select an employee.")),

        control(f2, ControlKind::Frame, form, 120, 2160, 7575, 4335, QStringLiteral("Employee Information")),
        label(QStringLiteral("Label2"), f2, leftLabel, row(0), 1020, QStringLiteral("Last Name")),
        box(QStringLiteral("Text1"), TB, f2, leftBox, row(0), leftWidth, QStringLiteral("Label2"),
            QStringLiteral("LastName")),
        label(QStringLiteral("Label3"), f2, leftLabel, row(1), 1020, QStringLiteral("First Name")),
        box(QStringLiteral("Text2"), TB, f2, leftBox, row(1), leftWidth, QStringLiteral("Label3"),
            QStringLiteral("FirstName")),
        label(QStringLiteral("Label4"), f2, leftLabel, row(2), 1020, QStringLiteral(" Middle")),
        box(QStringLiteral("Text3"), TB, f2, leftBox, row(2), leftWidth, QStringLiteral("Label4"),
            QStringLiteral("Middle")),
        label(QStringLiteral("Label1"), f2, leftLabel, row(3), 1020, QStringLiteral("Address")),
        box(QStringLiteral("Text4"), TB, f2, leftBox, row(3), leftWidth, QStringLiteral("Label1"),
            QStringLiteral("Address")),
        label(QStringLiteral("Label6"), f2, leftLabel, row(4), 1020, QStringLiteral("City")),
        box(QStringLiteral("Combo9"), CB, f2, leftBox, row(4), leftWidth, QStringLiteral("Label6"),
            QStringLiteral("City")),
        label(QStringLiteral("Label7"), f2, leftLabel, row(5), 1020, QStringLiteral("State")),
        selectOnly(box(QStringLiteral("Combo10"), CB, f2, leftBox, row(5), 900, QStringLiteral("Label7"),
                       QStringLiteral("State")),
                   QStringLiteral("You must select a state."), platform::stateCodes()),
        label(QStringLiteral("Label8"), f2, leftLabel, row(6), 1020, QStringLiteral("Zip")),
        box(QStringLiteral("Combo11"), CB, f2, leftBox, row(6), 1500, QStringLiteral("Label8"),
            QStringLiteral("ZipCode")),
        label(QStringLiteral("Label10"), f2, rightLabel, row(0), 800, QStringLiteral("Phone 1")),
        box(QStringLiteral("Text9"), TB, f2, rightBox, row(0), rightWidth, QStringLiteral("Label10"),
            QStringLiteral("Phone1")),
        label(QStringLiteral("Label11"), f2, rightLabel, row(1), 800, QStringLiteral("Phone 2")),
        box(QStringLiteral("Text10"), TB, f2, rightBox, row(1), rightWidth, QStringLiteral("Label11"),
            QStringLiteral("Phone2")),
        label(QStringLiteral("Label12"), f2, rightLabel, row(2), 800, QStringLiteral(" Email")),
        box(QStringLiteral("Text11"), TB, f2, rightBox, row(2), rightWidth, QStringLiteral("Label12"),
            QStringLiteral("EmailAddress")),
        hidden(label(QStringLiteral("Label28"), f2, rightLabel, row(4), 800, QString())),
        label(QStringLiteral("Label27"), f2, leftLabel, 3180, 1020, QStringLiteral("Notes")),
        [&] {
            ControlSpec c = box(QStringLiteral("Text6"), ControlKind::TextArea, f2, leftBox, 3150, 6210,
                                QStringLiteral("Label27"), QStringLiteral("Notes"));
            c.height = 1050;
            return c;
        }(),

        control(f4, ControlKind::Frame, form, 7800, 2160, 4215, 4335),
        label(QStringLiteral("Label9"), f4, empLabel, line(0), 1260, QStringLiteral(" DOB")),
        box(QStringLiteral("Text8"), TB, f4, empBox, line(0), 1320, QStringLiteral("Label9"), QStringLiteral("DOB")),
        label(QStringLiteral("Label17"), f4, 2760, line(0), 400, QStringLiteral("Sex")),
        selectOnly(box(QStringLiteral("Combo2"), CB, f4, 3180, line(0), 900, QStringLiteral("Label17"),
                       QStringLiteral("Sex")),
                   QStringLiteral("You must select a sex."), {QStringLiteral("M"), QStringLiteral("F")}),
        label(QStringLiteral("Label18"), f4, empLabel, line(1), 1260, QStringLiteral("  Supervisor")),
        selectOnly(box(QStringLiteral("Combo3"), CB, f4, empBox, line(1), empWidth, QStringLiteral("Label18"),
                       QStringLiteral("Supervisor")),
                   QStringLiteral("You must select a supervisor.")),
        label(QStringLiteral("Label22"), f4, empLabel, line(2), 1260, QStringLiteral("  Work Code")),
        selectOnly(box(QStringLiteral("Combo7"), CB, f4, empBox, line(2), empWidth, QStringLiteral("Label22"),
                       QStringLiteral("EmployeeCode")),
                   QStringLiteral("You must select a work code."), WorkCodes),
        label(QStringLiteral("Label5"), f4, empLabel, line(3), 1260, QStringLiteral(" Password")),
        box(QStringLiteral("Text5"), TB, f4, empBox, line(3), empWidth, QStringLiteral("Label5"),
            QStringLiteral("EmployeePassWord")),
        [&] {
            ControlSpec c = box(QStringLiteral("Check1"), ControlKind::CheckBox, f4, empBox, line(4), empWidth, {},
                                QStringLiteral("Admin"));
            c.caption = QStringLiteral("Administrator");
            return c;
        }(),
        label(QStringLiteral("Label13"), f4, empLabel, line(5), 1260, QStringLiteral(" Emergency")),
        box(QStringLiteral("Text12"), TB, f4, empBox, line(5), empWidth, QStringLiteral("Label13"),
            QStringLiteral("Emergency")),
        label(QStringLiteral("Label14"), f4, empLabel, line(6), 1260, QStringLiteral(" Relationship")),
        box(QStringLiteral("Text13"), TB, f4, empBox, line(6), empWidth, QStringLiteral("Label14"),
            QStringLiteral("Relationship")),
        label(QStringLiteral("Label15"), f4, empLabel, line(7), 1260, QStringLiteral("Social")),
        box(QStringLiteral("Text14"), TB, f4, empBox, line(7), empWidth, QStringLiteral("Label15"),
            QStringLiteral("Social")),
        label(QStringLiteral("Label16"), f4, empLabel, line(8), 1260, QStringLiteral("License/ID")),
        box(QStringLiteral("Text15"), TB, f4, empBox, line(8), empWidth, QStringLiteral("Label16"),
            QStringLiteral("LicenseID")),

        // The cover lies over everything below the top row until a mode is chosen; it comes last so it lies on top.
        control(QStringLiteral("Frame5"), ControlKind::Frame, form, 120, 480, 11895, 6015),
    };
    return t;
}

// Empties a box; a list keeps its items.
void emptyBox(QWidget *w)
{
    if (auto *c = qobject_cast<QComboBox *>(w)) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    } else if (auto *b = qobject_cast<QCheckBox *>(w)) {
        b->setChecked(false);
    } else {
        platform::setTextOf(w, QString());
    }
}

void fillList(QComboBox *list, const QStringList &entries)
{
    list->clear();
    list->addItems(entries);
    emptyBox(list);
}

// The hourglass while the screen reads the database.
struct BusyPointer {
    BusyPointer() { platform::plat().setBusy(true); }
    ~BusyPointer() { platform::plat().setBusy(false); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
};

} // namespace

const platform::FormSpec &EmployeeInformation::controlTable()
{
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
    return columns.value(box);
}

EmployeeInformation::EmployeeInformation(QWidget *parent)
    : shell::Screen(QStringLiteral("EmployeeInformation"), QStringLiteral("Domira Property Management Employee - Property Owner Information "), parent)
{
    shell::installGoToMenu(this);
    buildControls(controlTable(), 12015, 6615);
    takeControls();
    Text7->setReadOnly(true);
    Text7->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text7->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text7->document()->setDocumentMargin(1);
    QFont small = Text7->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    Text7->setFont(small);
    Text7->setPlainText(QStringLiteral("* Select ''Employee'' to enter employee information\n"
                                       "* Select ''Property Owner'' to enter legal property owner information\n"));
    Check1->setToolTip(
        QStringLiteral("Allows access to employee, bank, receivable and payable account information."));
    Frame5->setAutoFillBackground(true);
    Frame5->raise();
    connectHandlers();
    applyAccess();
}

void EmployeeInformation::takeControls()
{
    Image5 = control<QToolButton>(QStringLiteral("Image5"));
    Image9 = control<QToolButton>(QStringLiteral("Image9"));
    Text7 = control<QPlainTextEdit>(QStringLiteral("Text7"));
    Image1 = control<QToolButton>(QStringLiteral("Image1"));
    Image2 = control<QToolButton>(QStringLiteral("Image2"));
    Image3 = control<QToolButton>(QStringLiteral("Image3"));
    Image4 = control<QToolButton>(QStringLiteral("Image4"));
    Command4 = control<QPushButton>(QStringLiteral("Command4"));
    Command5 = control<QPushButton>(QStringLiteral("Command5"));
    Command6 = control<QPushButton>(QStringLiteral("Command6"));
    Command7 = control<QPushButton>(QStringLiteral("Command7"));
    Text18 = control<QLineEdit>(QStringLiteral("Text18"));
    Frame1 = control<QGroupBox>(QStringLiteral("Frame1"));
    Combo1 = control<QComboBox>(QStringLiteral("Combo1"));
    Frame2 = control<QGroupBox>(QStringLiteral("Frame2"));
    Frame4 = control<QGroupBox>(QStringLiteral("Frame4"));
    Frame5 = control<QGroupBox>(QStringLiteral("Frame5"));
    Label2 = control<QLabel>(QStringLiteral("Label2"));
    Text1 = control<QLineEdit>(QStringLiteral("Text1"));
    Label3 = control<QLabel>(QStringLiteral("Label3"));
    Text2 = control<QLineEdit>(QStringLiteral("Text2"));
    Label4 = control<QLabel>(QStringLiteral("Label4"));
    Text3 = control<QLineEdit>(QStringLiteral("Text3"));
    Label1 = control<QLabel>(QStringLiteral("Label1"));
    Text4 = control<QLineEdit>(QStringLiteral("Text4"));
    Label6 = control<QLabel>(QStringLiteral("Label6"));
    Combo9 = control<QComboBox>(QStringLiteral("Combo9"));
    Label7 = control<QLabel>(QStringLiteral("Label7"));
    Combo10 = control<QComboBox>(QStringLiteral("Combo10"));
    Label8 = control<QLabel>(QStringLiteral("Label8"));
    Combo11 = control<QComboBox>(QStringLiteral("Combo11"));
    Label10 = control<QLabel>(QStringLiteral("Label10"));
    Text9 = control<QLineEdit>(QStringLiteral("Text9"));
    Label11 = control<QLabel>(QStringLiteral("Label11"));
    Text10 = control<QLineEdit>(QStringLiteral("Text10"));
    Label12 = control<QLabel>(QStringLiteral("Label12"));
    Text11 = control<QLineEdit>(QStringLiteral("Text11"));
    Label27 = control<QLabel>(QStringLiteral("Label27"));
    Text6 = control<QPlainTextEdit>(QStringLiteral("Text6"));
    Label28 = control<QLabel>(QStringLiteral("Label28"));
    Label9 = control<QLabel>(QStringLiteral("Label9"));
    Text8 = control<QLineEdit>(QStringLiteral("Text8"));
    Label17 = control<QLabel>(QStringLiteral("Label17"));
    Combo2 = control<QComboBox>(QStringLiteral("Combo2"));
    Label18 = control<QLabel>(QStringLiteral("Label18"));
    Combo3 = control<QComboBox>(QStringLiteral("Combo3"));
    Label22 = control<QLabel>(QStringLiteral("Label22"));
    Combo7 = control<QComboBox>(QStringLiteral("Combo7"));
    Label5 = control<QLabel>(QStringLiteral("Label5"));
    Text5 = control<QLineEdit>(QStringLiteral("Text5"));
    Check1 = control<QCheckBox>(QStringLiteral("Check1"));
    Label13 = control<QLabel>(QStringLiteral("Label13"));
    Text12 = control<QLineEdit>(QStringLiteral("Text12"));
    Label14 = control<QLabel>(QStringLiteral("Label14"));
    Text13 = control<QLineEdit>(QStringLiteral("Text13"));
    Label15 = control<QLabel>(QStringLiteral("Label15"));
    Text14 = control<QLineEdit>(QStringLiteral("Text14"));
    Label16 = control<QLabel>(QStringLiteral("Label16"));
    Text15 = control<QLineEdit>(QStringLiteral("Text15"));
}

void EmployeeInformation::connectHandlers()
{
    auto on = [this](QAbstractButton *b, void (EmployeeInformation::*handler)()) {
        connect(b, &QAbstractButton::clicked, this, [this, handler] { platform::guarded([&] { (this->*handler)(); }); });
    };
    on(Image1, &EmployeeInformation::Image1_Click);
    on(Image2, &EmployeeInformation::Image2_Click);
    on(Image3, &EmployeeInformation::Image3_Click);
    on(Image4, &EmployeeInformation::Image4_Click);
    on(Image5, &EmployeeInformation::Image5_Click);
    on(Image9, &EmployeeInformation::Image9_Click);
    on(Command4, &EmployeeInformation::Command4_Click);
    on(Command5, &EmployeeInformation::Command5_Click);
    on(Command6, &EmployeeInformation::Command6_Click);
    on(Command7, &EmployeeInformation::Command7_Click);
    connect(Combo1, &QComboBox::activated, this, [this] { platform::guarded([this] { Combo1_Click(); }); });
}

EmployeeInformation::Mode EmployeeInformation::mode() const
{
    if (Frame1->title() == EmployeeCaption)
        return Mode::Employee;
    if (Frame1->title() == OwnerCaption)
        return Mode::Owner;
    return Mode::Other;
}

QString EmployeeInformation::tableOf(Mode m)
{
    return m == Mode::Owner ? QStringLiteral("PropertyOwners") : QStringLiteral("Employees");
}

QString EmployeeInformation::columnFor(Mode m, const QString &box) const
{
    if (m == Mode::Employee) {
        for (const ControlSpec &c : controlTable())
            if (c.name == box)
                return c.column;
        return QString();
    }
    return m == Mode::Owner ? ownerColumn(box) : QString();
}

// ---- Opening and the administrator check ----

void EmployeeInformation::Form_Load()
{
    BusyPointer busy;
    fillList(Combo3, platform::readPickList(QStringLiteral("supervisors"), supervisorEntries));
}

void EmployeeInformation::Form_Activate()
{
    m_admin = shell::loggedOnIsAdmin();
    applyAccess();
    if (!m_admin)
        platform::inform(QStringLiteral("Admin access only."), QString());
}

void EmployeeInformation::applyAccess()
{
    // Until a mode is chosen, and whenever the user is no administrator, the cover hides the commands, the
    // selector and the boxes, and none of them takes a click or the focus.
    const bool covered = !m_admin || !m_modeChosen;
    Frame5->setVisible(covered);
    if (covered)
        Frame5->raise();
    for (QWidget *w : std::initializer_list<QWidget *>{Image1, Image2, Image3, Image4, Frame1, Frame2, Frame4})
        w->setEnabled(!covered);
    Image5->setEnabled(m_admin);
    Image9->setEnabled(m_admin);
}

// ---- The two modes and Clear All Data ----

void EmployeeInformation::Image5_Click()
{
    {
        BusyPointer busy;
        platform::PickListReading reading;
        fillList(Combo1, platform::readPickList(QStringLiteral("employees"), employeeEntries));
        fillList(Combo3, platform::readPickList(QStringLiteral("supervisors"), supervisorEntries));
    }
    setWindowTitle(QStringLiteral("Domira Property Management - Employee Information"));
    Frame2->setTitle(QStringLiteral("Employee Information"));
    Frame1->setTitle(EmployeeCaption);
    Frame4->show();
    m_modeChosen = true;
    applyAccess();
    Label2->setText(QStringLiteral("Last Name"));
    Label3->setText(QStringLiteral("First Name"));
    Label4->show();
    Text3->show();
    Command4_Click();
}

void EmployeeInformation::Image9_Click()
{
    {
        BusyPointer busy;
        fillList(Combo1, platform::readPickList(QStringLiteral("owners"), ownerEntries));
    }
    Frame4->hide();
    Frame1->setTitle(OwnerCaption);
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
    for (QWidget *w : std::initializer_list<QWidget *>{Check1, Text1, Text2, Text3, Text4, Text5, Text6, Text8, Text9,
                                                       Text10, Text11, Text12, Text13, Text14, Text15, Text18, Combo2,
                                                       Combo3, Combo7, Combo9, Combo10, Combo11, Label28})
        emptyBox(w);
}

void EmployeeInformation::Command4_Click()
{
    emptyRecordBoxes();
    emptyBox(Combo1);
}

// ---- Loading the chosen record ----

void EmployeeInformation::Combo1_Click()
{
    emptyRecordBoxes();
    const Mode m = mode();
    if (m == Mode::Other)
        return;
    BusyPointer busy;
    data::Recordset rs;
    rs.open(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(tableOf(m), columnFor(m, QStringLiteral("Text18"))),
            {platform::pickerId(Combo1->currentText())});
    if (rs.eof())
        return;
    for (const ControlSpec &c : controlTable()) {
        const QString column = columnFor(m, c.name);
        if (column.isEmpty())
            continue;
        const QVariant v = rs.value(column);
        if (c.name == QLatin1String("Check1")) {
            const bool admin = !v.isNull() && v.toBool();
            Check1->setChecked(admin);
            Label28->setText(admin ? AdminMarker : QString());
        } else if (!v.isNull()) {
            platform::setTextOf(control(c.name), v.toString());
        }
    }
}

// ---- Add, Change, Delete ----

qint64 EmployeeInformation::loadedId() const
{
    return leadingNumber(Text18->text());
}

ColumnValues EmployeeInformation::valuesToStore(Mode m) const
{
    ColumnValues values;
    for (const ControlSpec &c : controlTable()) {
        const QString column = columnFor(m, c.name);
        if (column.isEmpty() || c.name == QLatin1String("Text18"))
            continue; // the key is the database's
        if (c.name == QLatin1String("Check1"))
            values.append({column, Check1->isChecked()});
        else if (c.name == QLatin1String("Combo7"))
            values.append({column, workCodeOf(Combo7->currentText())});
        else
            values.append({column, platform::textOf(control(c.name))});
    }
    if (m == Mode::Employee)
        values.append({QStringLiteral("SupervisorID"), platform::pickerId(Combo3->currentText())});
    return values;
}

void EmployeeInformation::refuse(const QString &text, const QString &box, const QString &title)
{
    platform::inform(text, title);
    if (QWidget *w = control(box))
        w->setFocus(Qt::OtherFocusReason);
}

EntryProblem EmployeeInformation::entryProblem(Mode m, OwnerCommand command) const
{
    if (m == Mode::Owner)
        return firstOwnerProblem(Text1->text(), Text2->text(), command);
    return firstEmployeeProblem(
        {Text1->text(), Text2->text(), Text5->text(), Combo3->currentText(), Combo7->currentText()});
}

bool EmployeeInformation::store(Mode m, const QString &done, const std::function<bool()> &write)
{
    const QString failure = m == Mode::Employee ? QStringLiteral("The employee could not be %1.").arg(done)
                                                : QStringLiteral("The property owner could not be %1.").arg(done);
    try {
        if (!write()) {
            platform::reportFailure(failure, QStringLiteral("It is no longer in the database."));
            return false;
        }
    } catch (const data::DbError &e) {
        platform::reportFailure(failure, e.message());
        return false;
    }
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
    if (loadedId() != 0) {
        platform::inform(QStringLiteral("You already entered this Employee. Click the Clear All Data button, then add "
                                        "new employee. Thanks."));
        return;
    }
    const Mode m = mode();
    if (m == Mode::Other)
        return;
    const EntryProblem p = entryProblem(m, OwnerCommand::Add);
    if (!p.ok())
        return refuse(p.message, p.box);
    if (!platform::confirmYesNo(m == Mode::Employee
                                    ? QStringLiteral("Are you sure you want to add an employee?")
                                    : QStringLiteral("Are you sure you want to add a property owner entry?")))
        return;
    store(m, QStringLiteral("added"), [&] {
        addRecord(tableOf(m), valuesToStore(m));
        return true;
    });
}

void EmployeeInformation::Command6_Click()
{
    const Mode m = mode();
    if (m == Mode::Other)
        return;
    const qint64 id = loadedId();
    if (id == 0)
        return refuse(m == Mode::Employee
                          ? QStringLiteral("You must select an employee before changing Employee Information.")
                          : QStringLiteral("You must select a property owner to change."),
                      QStringLiteral("Combo1"), QStringLiteral("INFORMATION!"));
    if (m == Mode::Employee) {
        if (losesLastAdministrator(Label28->text() == AdminMarker, Check1->isChecked(), administratorCount())) {
            platform::inform(QStringLiteral("This record is the only administrator and cannot be changed. You must add "
                                            "another employee with admin priveleges to change the selected entry."),
                             QString());
            Check1->setChecked(true);
            return;
        }
        if (isTestEntry(Combo3->currentText()))
            return refuse(QStringLiteral("The test entry cannot be changed."), QStringLiteral("Text1"));
    }
    const EntryProblem p = entryProblem(m, OwnerCommand::Change);
    if (!p.ok())
        return refuse(p.message, p.box);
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
    if (m == Mode::Other)
        return;
    if (m == Mode::Employee
        && losesLastAdministrator(Label28->text() == AdminMarker, false, administratorCount())) {
        platform::inform(QStringLiteral("This is the only employee administrator entered.You cannot delete the only "
                                        "administator."),
                         QString());
        Check1->setChecked(true);
        return;
    }
    const qint64 id = loadedId();
    if (Combo1->currentText().isEmpty() || id == 0)
        return refuse(m == Mode::Employee
                          ? QStringLiteral("You must select an employee before deleting Employee Information.")
                          : QStringLiteral("You must select a property owner to delete."),
                      QStringLiteral("Combo1"), QStringLiteral("INFORMATION!"));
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
void EmployeeInformation::Image2_Click() { Command6_Click(); }
void EmployeeInformation::Image3_Click() { Command7_Click(); }
void EmployeeInformation::Image4_Click() { Command4_Click(); }

} // namespace people
