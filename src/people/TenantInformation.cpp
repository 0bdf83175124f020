/*
 * Builds the tenant screen from one static control table, loads a chosen tenant into its bound
 * boxes and writes the boxes back to RenterInformation through the TenantRecords functions. The
 * table places each box and names the column it shows, so loading, clearing and collecting all
 * walk the same rows. Add, Change and Delete pass the same gate in order: the administrator check,
 * then the loaded-tenant and required-box checks where they apply, then the application date, then
 * a yes/no question. After that, write runs the row change and, on success, refills the picker and
 * clears the screen.
 */
#include "TenantInformation.h"

#include "data/DbError.h"
#include "platform/BoundControls.h"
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

// These are the City box's list items. Unlike State, the box is only Sorted and not SelectOnly.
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

// valuesToStore shows this message and sends the focus back to the application date box.
const QString AppDateMessage =
    QStringLiteral("Incorrect date format. The correct date format is 00/00/0000 or 0/0/0000.");
// One message covers every missing required box; requiredBoxesFilled stops at the first empty one.
const QString RequiredMessage =
    QStringLiteral("''Last Name thru ''Phone1'' must be filled out before you can add tenant information.");

// Fills a FormTable row by row. The pictures and the command buttons step 1320 apart from left to
// right (120, 1440, 2760, then 4200 to 8160).
platform::FormSpec makeControlTable()
{
    using K = ControlKind;
    using platform::Rule;
    // An empty frame name puts a control straight on the form rather than inside a frame.
    const QString form, f2 = QStringLiteral("Frame2"), f3 = QStringLiteral("Frame3"), f11 = QStringLiteral("Frame11"),
                        f10 = QStringLiteral("Frame10");
    platform::FormTable t;

    t.picture(QStringLiteral("Image2"), form, 120, 120, 1245, 345, QStringLiteral("Add"));
    t.picture(QStringLiteral("Image3"), form, 1440, 120, 1245, 345, QStringLiteral("Change"));
    t.picture(QStringLiteral("Image4"), form, 2760, 120, 1245, 345, QStringLiteral("Delete"));
    t.picture(QStringLiteral("Image5"), form, 10440, 120, 1245, 345, QStringLiteral("Clear Fields"));
    // The command buttons are built hidden (false); the pictures run them through the Image
    // handlers.
    t.control(K::CommandButton, QStringLiteral("Command1"), form, 4200, 120, 1215, 345, QStringLiteral("Clear All Data"),
              false);
    t.control(K::CommandButton, QStringLiteral("Command2"), form, 5520, 120, 1215, 345, QStringLiteral("Add"), false);
    t.control(K::CommandButton, QStringLiteral("Command3"), form, 6840, 120, 1215, 345, QStringLiteral("Change"), false);
    t.control(K::CommandButton, QStringLiteral("Command4"), form, 8160, 120, 1215, 345, QStringLiteral("Delete"), false);

    // The tenant picker.
    t.frame(f2, form, 120, 600, 3615, 735, QStringLiteral("Select an Existing Tenant"));
    ControlSpec &picker = t.control(K::ComboBox, QStringLiteral("Combo3"), f2, 180, 300, 3255, 315);
    // The picker is select-only and sorted, and the refusal text goes with the select-only rule.
    picker.rules = Rule::SelectOnly | Rule::Sorted;
    picker.refusal = QStringLiteral("You must select an existing tenant.");

    // The tenant: a left column of eight rows, a right column of six. Each label is named after its box.
    const int row[] = {330, 720, 1110, 1500, 1890, 2280, 2670, 3060};
    constexpr int left = 120, leftLabel = 1410, leftWidth = 2415;
    constexpr int right = 4080, rightLabel = 930, rightWidth = 2295;
    // Each tenant box goes in Frame3 with a label named "lbl" plus its box name. The lambda
    // returns the row so a caller can adjust it afterwards.
    auto field = [&](const QString &box, const QString &caption, const QString &column, int l, int top, int labelWidth,
                     int width, Rule rules = Rule::None) -> ControlSpec & {
        return t.field(K::TextBox, box, f3, QStringLiteral("lbl") + box, caption, column, l, top, labelWidth, width,
                       rules);
    };
    // Combos always sit in the left column with the left label width; only their top, width,
    // items, rules and refusal vary.
    auto combo = [&](const QString &box, const QString &caption, const QString &column, int top, int width,
                     const QStringList &items, Rule rules, const QString &refusal = QString()) -> ControlSpec & {
        return t.combo(box, f3, QStringLiteral("lbl") + box, caption, column, left, top, leftLabel, width, items, rules,
                       refusal);
    };
    t.frame(f3, form, 120, 1440, 7455, 3615, QStringLiteral("Tenant Information"));
    field(QStringLiteral("Text33"), QStringLiteral("Application Date"), QStringLiteral("ApplicationDate"), left, row[0],
          leftLabel, leftWidth, Rule::Date);
    field(QStringLiteral("Text2"), QStringLiteral("Last Name"), QStringLiteral("LastName"), left, row[1], leftLabel,
          leftWidth);
    field(QStringLiteral("Text50"), QStringLiteral("First Name"), QStringLiteral("FirstName"), left, row[2], leftLabel,
          leftWidth);
    field(QStringLiteral("Text7"), QStringLiteral("Address"), QStringLiteral("Address"), left, row[3], leftLabel,
          leftWidth);
    combo(QStringLiteral("Combo5"), QStringLiteral(" City"), QStringLiteral("City"), row[4], leftWidth, CityNames,
          Rule::Sorted);
    combo(QStringLiteral("Combo2"), QStringLiteral("  State"), QStringLiteral("State"), row[5], 855,
          platform::stateCodes(), Rule::SelectOnly | Rule::Sorted, QStringLiteral("You must select a state."));
    // The zip list starts with no items; the Email box shares this row.
    combo(QStringLiteral("Combo6"), QStringLiteral("  Zip Code"), QStringLiteral("ZipCode"), row[6], 1455, {},
          Rule::Sorted);
    field(QStringLiteral("Text12"), QStringLiteral("Email"), QStringLiteral("Email"), 3060, row[6], 510, 3735);
    ControlSpec &pets =
        field(QStringLiteral("Text17"), QStringLiteral("Pets"), QStringLiteral("Pets"), left, row[7], leftLabel, 5775);
    // Pets is raised by 30 and made 495 tall, more than the 390 step between rows, which works
    // only because it is the bottom row.
    pets.top -= 30;
    pets.height = 495;
    // The right column starts again at row[0], level with the application date.
    field(QStringLiteral("Text3"), QStringLiteral("Social"), QStringLiteral("RenterSocial"), right, row[0], rightLabel,
          rightWidth);
    field(QStringLiteral("Text16"), QStringLiteral("  DOB"), QStringLiteral("RenterDOB"), right, row[1], rightLabel,
          rightWidth, Rule::TodayOnDoubleClick);
    field(QStringLiteral("Text8"), QStringLiteral("Phone 1"), QStringLiteral("Phone1"), right, row[2], rightLabel,
          rightWidth);
    field(QStringLiteral("Text9"), QStringLiteral("Phone 2"), QStringLiteral("Phone2"), right, row[3], rightLabel,
          rightWidth);
    field(QStringLiteral("Text10"), QStringLiteral("Phone 3"), QStringLiteral("Phone3"), right, row[4], rightLabel,
          rightWidth);
    field(QStringLiteral("Text11"), QStringLiteral("  Fax"), QStringLiteral("Fax"), right, row[5], rightLabel,
          rightWidth);

    // The co-tenant.
    t.frame(f11, form, 7680, 1440, 3975, 3615, QStringLiteral("Co-tenant  Information"));
    // The co-tenant boxes share one left edge, label width and box width in Frame11, and use the
    // first three row tops.
    auto coTenant = [&](const QString &box, const QString &caption, const QString &column, int top,
                        Rule rules = Rule::None) {
        t.field(K::TextBox, box, f11, QStringLiteral("lbl") + box, caption, column, 120, top, 690, 3000, rules);
    };
    coTenant(QStringLiteral("Text13"), QStringLiteral("Name"), QStringLiteral("CoRenter"), row[0]);
    coTenant(QStringLiteral("Text14"), QStringLiteral("Social"), QStringLiteral("CoRenterSocial"), row[1]);
    coTenant(QStringLiteral("Text15"), QStringLiteral("DOB"), QStringLiteral("CoRenterDOB"), row[2],
             Rule::TodayOnDoubleClick);

    // The notes.
    t.frame(f10, form, 120, 5040, 11535, 2175, QStringLiteral("Tenant Notes"));
    // The notes box is the only TextArea; its column is set on the row that the call returns.
    t.control(K::TextArea, QStringLiteral("Text57"), f10, 120, 270, 11295, 1785).column = QStringLiteral("Notes");

    // The key of the loaded tenant, never shown.
    t.control(K::TextBox, QStringLiteral("Text1"), form, 0, 0, 600, 285, QString(), false).column = RenterIdColumn;
    return t.rows;
}

// The hourglass while the screen reads the table.
struct Busy {
    // Because the destructor turns the hourglass off, it goes off on every way out of the scope,
    // including an early return or a thrown error. Copying is deleted so that one object turns it
    // on and off exactly once.
    Busy() { platform::plat().setBusy(true); }
    ~Busy() { platform::plat().setBusy(false); }
    Busy(const Busy &) = delete;
    Busy &operator=(const Busy &) = delete;
};

} // namespace

const platform::FormSpec &TenantInformation::controlTable()
{
    // The table is built once, on first use, and shared by every screen object and every caller of
    // controlTable.
    static const platform::FormSpec table = makeControlTable();
    return table;
}

TenantInformation::TenantInformation(QWidget *parent)
    : shell::Screen(QStringLiteral("TenantInformation"), QStringLiteral("Domira Property Management - Tenant Information"), parent)
{
    shell::installGoToMenu(this);
    // The controls must exist before bindControls fetches them into the members, and before the
    // tab order and the handlers refer to them.
    buildControls(controlTable(), 11775, 7350);
    bindControls();

    Text57->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Chains each control to the next by calling setTabOrder on each neighbouring pair in
    // TabOrder.
    for (int i = 1; i < TabOrder.size(); ++i)
        setTabOrder(control(TabOrder[i - 1]), control(TabOrder[i]));

    connectHandlers();

    // Until the first activation has read the logged-on employee, nobody counts as an administrator.
    applyAdminView(false);
}

void TenantInformation::bindControls()
{
    DOMIRA_BIND_CONTROLS(DOMIRA_TENANT_SCREEN_CONTROLS)
}

void TenantInformation::connectHandlers()
{
    connectClicks<TenantInformation>({
        {Command1, &TenantInformation::Command1_Click}, {Command2, &TenantInformation::Command2_Click},
        {Command3, &TenantInformation::Command3_Click}, {Command4, &TenantInformation::Command4_Click},
        {Image2, &TenantInformation::Image2_Click},     {Image3, &TenantInformation::Image3_Click},
        {Image4, &TenantInformation::Image4_Click},     {Image5, &TenantInformation::Image5_Click},
    });
    // activated fires only when the user chooses an item, not when code sets the list or its text,
    // so refilling the picker does not load a tenant.
    connect(Combo3, &QComboBox::activated, this, guard(&TenantInformation::Combo3_Click));
}

void TenantInformation::Form_Load()
{
    // Reads the sorted picker entries under the hourglass and puts them in the tenant picker.
    Busy busy;
    platform::setItems(Combo3, platform::readPickList(QStringLiteral("tenants"), sortedTenantPickerEntries), {},
                       platform::ListText::Empty);
}

void TenantInformation::Form_Activate()
{
    // When the logged-on employee cannot be read, loggedOnAdmin gives nothing and the view keeps
    // what it shows.
    if (const std::optional<bool> admin = shell::loggedOnAdmin())
        applyAdminView(*admin);
}

void TenantInformation::applyAdminView(bool admin)
{
    // Shows or hides, together, the Add, Change and Delete pictures and the tenant and co-tenant
    // social boxes.
    for (const QString &name : AdminOnly)
        control(name)->setVisible(admin);
}

bool TenantInformation::refuseNonAdmin()
{
    // A database another program holds for a moment says nothing about the user's rights: the view stays.
    return shell::refuseUnlessAdmin([this] {
        applyAdminView(false);
        refuse({QStringLiteral("Admin access only."), QString(), QString()});
    });
}

void TenantInformation::clearBoxes()
{
    // Empties every bound box, Text1 included, so afterwards no tenant counts as loaded.
    platform::clearBound(controlTable(), controls());
}

void TenantInformation::Combo3_Click()
{
    // Clearing first means that a read error or a missing row leaves the screen empty instead of
    // showing the previous tenant.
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
    // Every bound box gets a value. A column the row lacks reads as an empty text, because
    // QHash::value returns a default QString, and Text1 receives the RenterID.
    platform::loadBound(controlTable(), controls(),
                        [&](const ControlSpec &c) -> std::optional<QVariant> { return row->value(c.column); });
}

void TenantInformation::Command1_Click()
{
    clearBoxes();
    // The picker's edit text is cleared as well, since the picker has no column and clearBoxes
    // does not touch it.
    Combo3->setEditText(QString());
}

qint64 TenantInformation::loadedRenterId() const
{
    // Text that is not a whole number gives 0.
    return Text1->text().toLongLong();
}

bool TenantInformation::requiredBoxesFilled()
{
    for (const QString &name : RequiredBoxes) {
        // The text is tested untrimmed, so a box holding only blanks passes.
        if (platform::textOf(control(name)).isEmpty()) {
            refuse({RequiredMessage, QString(), QString()});
            return false;
        }
    }
    return true;
}

std::optional<TenantValues> TenantInformation::valuesToStore()
{
    // The date is checked before any box is read, and a bad date sends the focus back to Text33.
    const std::optional<QString> appDate = applicationDateToStore(Text33->text());
    if (!appDate) {
        refuse({AppDateMessage, QStringLiteral("INFORMATION!"), QStringLiteral("Text33")});
        return std::nullopt;
    }
    TenantValues values;
    // RenterID is left out, so the key is never among the values written.
    const auto boxes = platform::collectBound(controlTable(), controls(),
                                              [](const ControlSpec &c) { return c.column != RenterIdColumn; });
    for (const auto &[column, text] : boxes)
        values.insert(column, text.toString());
    // insert replaces the typed date that collectBound put under the same column with its stored
    // form.
    values.insert(Text33->property("domiraColumn").toString(), *appDate);
    return values;
}

std::optional<platform::Refusal> TenantInformation::nothingLoaded(const QString &verb) const
{
    // Only loading a tenant fills Text1, and every clear empties it, so its text marks whether a
    // tenant is loaded.
    if (!Text1->text().isEmpty())
        return std::nullopt;
    return platform::Refusal{QStringLiteral("You must select a Renter application entry to %1.").arg(verb),
                             QStringLiteral("INFORMATION!"), QString()};
}

void TenantInformation::write(const QString &failure, const std::function<bool()> &writeRow)
{
    // A false result means the row was gone. Turning it into a DbError lets writeOrReport report
    // that case and a database failure the same way, under the failure message.
    const auto stored = [&] {
        if (!writeRow())
            throw data::DbError(QStringLiteral("The tenant is no longer in the database."));
    };
    if (!writeOrReport(failure, stored))
        return;
    // The picker is rebuilt first, so the added, changed or removed tenant shows in the list; then
    // the boxes and the picker text are cleared.
    Form_Load();
    Command1_Click();
}

void TenantInformation::Command2_Click()
{
    // Rights are checked before anything else, so a non-administrator never sees the required-box
    // message.
    if (refuseNonAdmin() || !requiredBoxesFilled())
        return;
    const std::optional<TenantValues> values = valuesToStore();
    if (!values || !platform::confirmYesNo(QStringLiteral("Are you sure you want to add a new tenant?")))
        return;
    // addTenant reports failure only by throwing, so the lambda always returns true.
    write(QStringLiteral("The tenant could not be added."), [&] {
        addTenant(*values);
        return true;
    });
}

void TenantInformation::Command3_Click()
{
    // A tenant must be loaded before the boxes are checked, so an empty screen gets the selection
    // message rather than the required-box one.
    if (refuseNonAdmin() || refused(nothingLoaded(QStringLiteral("change"))) || !requiredBoxesFilled())
        return;
    const std::optional<TenantValues> values = valuesToStore();
    if (!values || !platform::confirmYesNo(QStringLiteral("Are you sure you want to edit tenant information?")))
        return;
    write(QStringLiteral("The tenant could not be changed."), [&] { return changeTenant(loadedRenterId(), *values); });
}

void TenantInformation::Command4_Click()
{
    // Delete reads no boxes; only the rights and a loaded tenant matter before the question.
    if (refuseNonAdmin() || refused(nothingLoaded(QStringLiteral("delete"))))
        return;
    if (!platform::confirmYesNo(QStringLiteral("Are you sure you want to delete tenant information?"),
                                QStringLiteral("WARNING")))
        return;
    write(QStringLiteral("The tenant could not be deleted."), [&] { return deleteTenant(loadedRenterId()); });
}

// The pictures run the same checks as the hidden buttons, and Image5 clears the screen the same
// way as Clear All Data.
void TenantInformation::Image2_Click() { Command2_Click(); }
void TenantInformation::Image3_Click() { Command3_Click(); }
void TenantInformation::Image4_Click() { Command4_Click(); }
void TenantInformation::Image5_Click() { Command1_Click(); }

} // namespace people
