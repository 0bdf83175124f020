#include "TenantInformation.h"

#include "data/DbError.h"
#include "platform/Controls.h"
#include "platform/Guard.h"
#include "platform/PickLists.h"
#include "platform/Platform.h"
#include "shell/GoToMenu.h"
#include "shell/Session.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace people {

using platform::ControlKind;
using platform::ControlSpec;

namespace {

const QStringList CityNames = {
    QStringLiteral("Anthem"), QStringLiteral("Apache Junction"), QStringLiteral("Avondale"),
    QStringLiteral("Buckeye"), QStringLiteral("Carefree"), QStringLiteral("Casa Grande"),
    QStringLiteral("Cave Creek"), QStringLiteral("Chandler"), QStringLiteral("El Mirage"),
    QStringLiteral("Florence"), QStringLiteral("Fountain Hills"), QStringLiteral("Gilbert"),
    QStringLiteral("Glendale"), QStringLiteral("Gold Canyon"), QStringLiteral("Goodyear"),
    QStringLiteral("Laveen"), QStringLiteral("Litchfield Park"), QStringLiteral("Maricopa"),
    QStringLiteral("Mesa"), QStringLiteral("Paradise Valley"), QStringLiteral("Peoria"),
    QStringLiteral("Phoenix"), QStringLiteral("Queen Creek"), QStringLiteral("San Tan Valley"),
    QStringLiteral("Scottsdale"), QStringLiteral("Sun City"), QStringLiteral("Surprise"),
    QStringLiteral("Tempe"),
};

// The boxes Add and Change need filled; blanks count as filled.
const QStringList RequiredBoxes = {
    QStringLiteral("Text2"), QStringLiteral("Text50"), QStringLiteral("Text16"), QStringLiteral("Combo5"),
    QStringLiteral("Combo2"), QStringLiteral("Combo6"), QStringLiteral("Text8"),
};

// The boxes only administrators see, beside the Add, Change and Delete pictures.
const QStringList AdminOnly = {
    QStringLiteral("Image2"), QStringLiteral("Image3"), QStringLiteral("Image4"),
    QStringLiteral("Text3"), QStringLiteral("Text14"),
};

// Focus order of the controls that take the focus.
const QStringList TabOrder = {
    QStringLiteral("Combo3"), QStringLiteral("Text2"), QStringLiteral("Text50"), QStringLiteral("Text3"),
    QStringLiteral("Text16"), QStringLiteral("Text7"), QStringLiteral("Combo5"), QStringLiteral("Combo2"),
    QStringLiteral("Combo6"), QStringLiteral("Text8"), QStringLiteral("Text9"), QStringLiteral("Text11"),
    QStringLiteral("Text10"), QStringLiteral("Text12"), QStringLiteral("Text13"), QStringLiteral("Text14"),
    QStringLiteral("Text15"), QStringLiteral("Text57"), QStringLiteral("Text17"), QStringLiteral("Text33"),
};

const QString AppDateMessage =
    QStringLiteral("Incorrect date format. The correct date format is 00/00/0000 or 0/0/0000.");
const QString RequiredMessage =
    QStringLiteral("''Last Name thru ''Phone1'' must be filled out before you can add tenant information.");

ControlSpec frame(const QString &name, int left, int top, int width, int height, const QString &caption)
{
    return platform::makeControl(ControlKind::Frame, name, QString(), left, top, width, height, caption);
}

ControlSpec label(const QString &box, const QString &parent, int left, int top, int width, const QString &caption)
{
    return platform::makeControl(ControlKind::Label, QStringLiteral("lbl") + box, parent, left, top, width, 255,
                                 caption);
}

ControlSpec box(const QString &name, ControlKind kind, const QString &parent, int left, int top, int width,
                const QString &column, platform::Rule rules = platform::Rule::None, int height = 285)
{
    ControlSpec c = platform::makeControl(kind, name, parent, left, top, width, height);
    c.column = column;
    c.rules = rules;
    if (!parent.isEmpty() && kind != ControlKind::TextArea)
        c.label = QStringLiteral("lbl") + name;
    return c;
}

ControlSpec button(const QString &name, ControlKind kind, int left, int width, int height, const QString &caption,
                   bool visible)
{
    return platform::makeControl(kind, name, QString(), left, 120, width, height, caption, visible);
}

platform::FormSpec makeControlTable()
{
    using K = ControlKind;
    const QString f2 = QStringLiteral("Frame2"), f3 = QStringLiteral("Frame3"), f11 = QStringLiteral("Frame11"),
                  f10 = QStringLiteral("Frame10");
    // Rows of the tenant and co-tenant frames.
    const int row[] = {330, 720, 1110, 1500, 1890, 2280, 2670, 3060};
    const int leftLabel = 120, leftBox = 1560, leftWidth = 2415; // left column
    const int rightLabel = 4080, rightBox = 5040, rightWidth = 2295; // right column

    platform::FormSpec t;
    t << button(QStringLiteral("Image2"), K::PictureButton, 120, 1245, 345, QStringLiteral("Add"), true)
      << button(QStringLiteral("Image3"), K::PictureButton, 1440, 1245, 360, QStringLiteral("Change"), true)
      << button(QStringLiteral("Image4"), K::PictureButton, 2760, 1245, 345, QStringLiteral("Delete"), true)
      << button(QStringLiteral("Image5"), K::PictureButton, 10440, 1245, 345, QStringLiteral("Clear Fields"), true)
      << button(QStringLiteral("Command1"), K::CommandButton, 4200, 1215, 345, QStringLiteral("Clear All Data"), false)
      << button(QStringLiteral("Command2"), K::CommandButton, 5520, 1215, 345, QStringLiteral("Add"), false)
      << button(QStringLiteral("Command3"), K::CommandButton, 6840, 1215, 345, QStringLiteral("Change"), false)
      << button(QStringLiteral("Command4"), K::CommandButton, 8160, 1215, 345, QStringLiteral("Delete"), false);

    // The tenant picker.
    t << frame(f2, 120, 600, 3615, 735, QStringLiteral("Select an Existing Tenant"));
    ControlSpec picker = box(QStringLiteral("Combo3"), K::ComboBox, f2, 180, 300, 3255, QString(),
                             platform::Rule::SelectOnly | platform::Rule::Sorted, 315);
    picker.label.clear();
    picker.refusal = QStringLiteral("You must select an existing tenant.");
    t << picker;

    // The tenant.
    t << frame(f3, 120, 1440, 7455, 3615, QStringLiteral("Tenant Information"));
    // The longest caption starts nearer the frame's edge so that it shows whole.
    t << label(QStringLiteral("Text33"), f3, 45, row[0], 1500, QStringLiteral("Application Date"))
      << box(QStringLiteral("Text33"), K::TextBox, f3, leftBox, row[0], leftWidth, QStringLiteral("ApplicationDate"),
             platform::Rule::Date)
      << label(QStringLiteral("Text2"), f3, leftLabel, row[1], 1380, QStringLiteral("Last Name"))
      << box(QStringLiteral("Text2"), K::TextBox, f3, leftBox, row[1], leftWidth, QStringLiteral("LastName"))
      << label(QStringLiteral("Text50"), f3, leftLabel, row[2], 1380, QStringLiteral("First Name"))
      << box(QStringLiteral("Text50"), K::TextBox, f3, leftBox, row[2], leftWidth, QStringLiteral("FirstName"))
      << label(QStringLiteral("Text7"), f3, leftLabel, row[3], 1380, QStringLiteral("Address"))
      << box(QStringLiteral("Text7"), K::TextBox, f3, leftBox, row[3], leftWidth, QStringLiteral("Address"))
      << label(QStringLiteral("Combo5"), f3, leftLabel, row[4], 1380, QStringLiteral(" City"))
      << [&] {
             ControlSpec c = box(QStringLiteral("Combo5"), K::ComboBox, f3, leftBox, row[4], leftWidth,
                                 QStringLiteral("City"), platform::Rule::Sorted, 315);
             c.items = CityNames;
             return c;
         }()
      << label(QStringLiteral("Combo2"), f3, leftLabel, row[5], 1380, QStringLiteral("  State"))
      << [&] {
             ControlSpec c = box(QStringLiteral("Combo2"), K::ComboBox, f3, leftBox, row[5], 855,
                                 QStringLiteral("State"), platform::Rule::SelectOnly | platform::Rule::Sorted, 315);
             c.items = platform::stateCodes();
             c.refusal = QStringLiteral("You must select a state.");
             return c;
         }()
      << label(QStringLiteral("Combo6"), f3, leftLabel, row[6], 1380, QStringLiteral("  Zip Code"))
      << box(QStringLiteral("Combo6"), K::ComboBox, f3, leftBox, row[6], 1455, QStringLiteral("ZipCode"),
             platform::Rule::Sorted, 315)
      << label(QStringLiteral("Text12"), f3, 3060, row[6], 500, QStringLiteral("Email"))
      << box(QStringLiteral("Text12"), K::TextBox, f3, 3600, row[6], 3735, QStringLiteral("Email"))
      << label(QStringLiteral("Text17"), f3, leftLabel, row[7], 1380, QStringLiteral("Pets"))
      << box(QStringLiteral("Text17"), K::TextBox, f3, leftBox, row[7] - 30, 5775, QStringLiteral("Pets"),
             platform::Rule::None, 495)
      << label(QStringLiteral("Text3"), f3, rightLabel, row[0], 900, QStringLiteral("Social"))
      << box(QStringLiteral("Text3"), K::TextBox, f3, rightBox, row[0], rightWidth, QStringLiteral("RenterSocial"))
      << label(QStringLiteral("Text16"), f3, rightLabel, row[1], 900, QStringLiteral("  DOB"))
      << box(QStringLiteral("Text16"), K::TextBox, f3, rightBox, row[1], rightWidth, QStringLiteral("RenterDOB"),
             platform::Rule::TodayOnDoubleClick)
      << label(QStringLiteral("Text8"), f3, rightLabel, row[2], 900, QStringLiteral("Phone 1"))
      << box(QStringLiteral("Text8"), K::TextBox, f3, rightBox, row[2], rightWidth, QStringLiteral("Phone1"))
      << label(QStringLiteral("Text9"), f3, rightLabel, row[3], 900, QStringLiteral("Phone 2"))
      << box(QStringLiteral("Text9"), K::TextBox, f3, rightBox, row[3], rightWidth, QStringLiteral("Phone2"))
      << label(QStringLiteral("Text10"), f3, rightLabel, row[4], 900, QStringLiteral("Phone 3"))
      << box(QStringLiteral("Text10"), K::TextBox, f3, rightBox, row[4], rightWidth, QStringLiteral("Phone3"))
      << label(QStringLiteral("Text11"), f3, rightLabel, row[5], 900, QStringLiteral("  Fax"))
      << box(QStringLiteral("Text11"), K::TextBox, f3, rightBox, row[5], rightWidth, QStringLiteral("Fax"));

    // The co-tenant.
    t << frame(f11, 7680, 1440, 3975, 3615, QStringLiteral("Co-tenant  Information"));
    t << label(QStringLiteral("Text13"), f11, 120, row[0], 660, QStringLiteral("Name"))
      << box(QStringLiteral("Text13"), K::TextBox, f11, 840, row[0], 3000, QStringLiteral("CoRenter"))
      << label(QStringLiteral("Text14"), f11, 120, row[1], 660, QStringLiteral("Social"))
      << box(QStringLiteral("Text14"), K::TextBox, f11, 840, row[1], 3000, QStringLiteral("CoRenterSocial"))
      << label(QStringLiteral("Text15"), f11, 120, row[2], 660, QStringLiteral("DOB"))
      << box(QStringLiteral("Text15"), K::TextBox, f11, 840, row[2], 3000, QStringLiteral("CoRenterDOB"),
             platform::Rule::TodayOnDoubleClick);

    // The notes.
    t << frame(f10, 120, 5040, 11535, 2175, QStringLiteral("Tenant Notes"))
      << box(QStringLiteral("Text57"), K::TextArea, f10, 120, 270, 11295, QStringLiteral("Notes"), platform::Rule::None,
             1785);

    // The key of the loaded tenant, never shown.
    ControlSpec key = box(QStringLiteral("Text1"), K::TextBox, QString(), 0, 0, 600, RenterIdColumn);
    key.visible = false;
    t << key;
    return t;
}

// The hourglass while the screen reads the table.
struct Busy {
    Busy() { platform::plat().setBusy(true); }
    ~Busy() { platform::plat().setBusy(false); }
    Busy(const Busy &) = delete;
    Busy &operator=(const Busy &) = delete;
};

} // namespace

const platform::FormSpec &TenantInformation::controlTable()
{
    static const platform::FormSpec table = makeControlTable();
    return table;
}

TenantInformation::TenantInformation(QWidget *parent)
    : shell::Screen(QStringLiteral("TenantInformation"), QStringLiteral("Domira Property Management - Tenant Information"), parent)
{
    shell::installGoToMenu(this);
    buildControls(controlTable(), 11775, 7350);

    Frame2 = control<QGroupBox>(QStringLiteral("Frame2"));
    Frame3 = control<QGroupBox>(QStringLiteral("Frame3"));
    Frame11 = control<QGroupBox>(QStringLiteral("Frame11"));
    Frame10 = control<QGroupBox>(QStringLiteral("Frame10"));
    Combo3 = control<QComboBox>(QStringLiteral("Combo3"));
    Text33 = control<QLineEdit>(QStringLiteral("Text33"));
    Text2 = control<QLineEdit>(QStringLiteral("Text2"));
    Text50 = control<QLineEdit>(QStringLiteral("Text50"));
    Text7 = control<QLineEdit>(QStringLiteral("Text7"));
    Combo5 = control<QComboBox>(QStringLiteral("Combo5"));
    Combo2 = control<QComboBox>(QStringLiteral("Combo2"));
    Combo6 = control<QComboBox>(QStringLiteral("Combo6"));
    Text17 = control<QLineEdit>(QStringLiteral("Text17"));
    Text3 = control<QLineEdit>(QStringLiteral("Text3"));
    Text16 = control<QLineEdit>(QStringLiteral("Text16"));
    Text8 = control<QLineEdit>(QStringLiteral("Text8"));
    Text9 = control<QLineEdit>(QStringLiteral("Text9"));
    Text10 = control<QLineEdit>(QStringLiteral("Text10"));
    Text11 = control<QLineEdit>(QStringLiteral("Text11"));
    Text12 = control<QLineEdit>(QStringLiteral("Text12"));
    Text13 = control<QLineEdit>(QStringLiteral("Text13"));
    Text14 = control<QLineEdit>(QStringLiteral("Text14"));
    Text15 = control<QLineEdit>(QStringLiteral("Text15"));
    Text57 = control<QPlainTextEdit>(QStringLiteral("Text57"));
    Text1 = control<QLineEdit>(QStringLiteral("Text1"));
    Image2 = control<QToolButton>(QStringLiteral("Image2"));
    Image3 = control<QToolButton>(QStringLiteral("Image3"));
    Image4 = control<QToolButton>(QStringLiteral("Image4"));
    Image5 = control<QToolButton>(QStringLiteral("Image5"));
    Command1 = control<QPushButton>(QStringLiteral("Command1"));
    Command2 = control<QPushButton>(QStringLiteral("Command2"));
    Command3 = control<QPushButton>(QStringLiteral("Command3"));
    Command4 = control<QPushButton>(QStringLiteral("Command4"));

    Text57->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (int i = 1; i < TabOrder.size(); ++i)
        setTabOrder(control(TabOrder[i - 1]), control(TabOrder[i]));

    const auto on = [](auto handler) { return [handler] { platform::guarded(handler); }; };
    connect(Combo3, &QComboBox::activated, this, on([this] { Combo3_Click(); }));
    connect(Command1, &QPushButton::clicked, this, on([this] { Command1_Click(); }));
    connect(Command2, &QPushButton::clicked, this, on([this] { Command2_Click(); }));
    connect(Command3, &QPushButton::clicked, this, on([this] { Command3_Click(); }));
    connect(Command4, &QPushButton::clicked, this, on([this] { Command4_Click(); }));
    connect(Image2, &QToolButton::clicked, this, on([this] { Image2_Click(); }));
    connect(Image3, &QToolButton::clicked, this, on([this] { Image3_Click(); }));
    connect(Image4, &QToolButton::clicked, this, on([this] { Image4_Click(); }));
    connect(Image5, &QToolButton::clicked, this, on([this] { Image5_Click(); }));

    // Until the first activation has read the logged-on employee, nobody counts as an administrator.
    applyAdminView(false);
}

void TenantInformation::Form_Load()
{
    Busy busy;
    platform::fillPickList(Combo3, platform::readPickList(QStringLiteral("tenants"), sortedTenantPickerEntries));
}

void TenantInformation::Form_Activate()
{
    applyAdminView(shell::loggedOnIsAdmin());
}

void TenantInformation::applyAdminView(bool admin)
{
    for (const QString &name : AdminOnly)
        control(name)->setVisible(admin);
}

bool TenantInformation::refuseNonAdmin()
{
    if (shell::loggedOnIsAdmin())
        return false;
    applyAdminView(false);
    platform::inform(QStringLiteral("Admin access only."), QString());
    return true;
}

void TenantInformation::clearBoxes()
{
    for (const ControlSpec &c : controlTable())
        if (!c.column.isEmpty())
            platform::setTextOf(control(c.name), QString());
}

void TenantInformation::Combo3_Click()
{
    clearBoxes();
    Busy busy;
    std::optional<TenantValues> row;
    try {
        row = findTenant(renterIdOfEntry(Combo3->currentText()));
    } catch (const data::DbError &e) {
        platform::reportFailure(QStringLiteral("The tenant could not be read."), e.message());
        return;
    }
    if (!row)
        return;
    for (const ControlSpec &c : controlTable())
        if (!c.column.isEmpty())
            platform::setTextOf(control(c.name), row->value(c.column));
}

void TenantInformation::Command1_Click()
{
    clearBoxes();
    Combo3->setEditText(QString());
}

qint64 TenantInformation::loadedRenterId() const
{
    return Text1->text().toLongLong();
}

bool TenantInformation::requiredBoxesFilled()
{
    for (const QString &name : RequiredBoxes) {
        if (platform::textOf(control(name)).isEmpty()) {
            platform::inform(RequiredMessage, QString());
            return false;
        }
    }
    return true;
}

std::optional<TenantValues> TenantInformation::valuesToStore()
{
    const std::optional<QString> appDate = applicationDateToStore(Text33->text());
    if (!appDate) {
        platform::inform(AppDateMessage);
        Text33->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    TenantValues values;
    for (const ControlSpec &c : controlTable())
        if (!c.column.isEmpty() && c.column != RenterIdColumn)
            values.insert(c.column, platform::textOf(control(c.name)));
    values.insert(Text33->property("domiraColumn").toString(), *appDate);
    return values;
}

bool TenantInformation::refuseNothingLoaded(const QString &verb)
{
    if (!Text1->text().isEmpty())
        return false;
    platform::inform(QStringLiteral("You must select a Renter application entry to %1.").arg(verb));
    return true;
}

void TenantInformation::write(const QString &failure, const std::function<bool()> &writeRow)
{
    try {
        if (!writeRow()) {
            platform::reportFailure(failure, QStringLiteral("The tenant is no longer in the database."));
            return;
        }
    } catch (const data::DbError &e) {
        platform::reportFailure(failure, e.message());
        return;
    }
    Form_Load();
    Command1_Click();
}

void TenantInformation::Command2_Click()
{
    if (refuseNonAdmin() || !requiredBoxesFilled())
        return;
    const std::optional<TenantValues> values = valuesToStore();
    if (!values || !platform::confirmYesNo(QStringLiteral("Are you sure you want to add a new tenant?")))
        return;
    write(QStringLiteral("The tenant could not be added."), [&] {
        addTenant(*values);
        return true;
    });
}

void TenantInformation::Command3_Click()
{
    if (refuseNonAdmin() || refuseNothingLoaded(QStringLiteral("change")) || !requiredBoxesFilled())
        return;
    const std::optional<TenantValues> values = valuesToStore();
    if (!values || !platform::confirmYesNo(QStringLiteral("Are you sure you want to edit tenant information?")))
        return;
    write(QStringLiteral("The tenant could not be changed."), [&] { return changeTenant(loadedRenterId(), *values); });
}

void TenantInformation::Command4_Click()
{
    if (refuseNonAdmin() || refuseNothingLoaded(QStringLiteral("delete")))
        return;
    if (!platform::confirmYesNo(QStringLiteral("Are you sure you want to delete tenant information?"),
                                QStringLiteral("WARNING")))
        return;
    write(QStringLiteral("The tenant could not be deleted."), [&] { return deleteTenant(loadedRenterId()); });
}

void TenantInformation::Image2_Click() { Command2_Click(); }
void TenantInformation::Image3_Click() { Command3_Click(); }
void TenantInformation::Image4_Click() { Command4_Click(); }
void TenantInformation::Image5_Click() { Command1_Click(); }

} // namespace people
