/*
 * Builds the vendor screen from a static control table, binds its widgets and wires each picture
 * and its hidden button to the same Load, Clear, Add, Change and Delete handlers. Each activation
 * shows or hides the admin pictures, refills the vendor types and reloads the list through Adodc1.
 * A grid row change clears the fields and then loads the current row into them. Add, Change and
 * Delete refuse non-administrators and entries that fail the checks, ask for confirmation, then
 * write through Adodc1 inside writeOrReport with SkipGridRowChange passed along, and clear the
 * fields only when the write succeeds.
 */
#include "VendorScreen.h"

#include "VendorRules.h"
#include "platform/BoundControls.h"
#include "platform/Controls.h"
#include "platform/Platform.h"
#include "setup/LookupLists.h"
#include "shell/GoToMenu.h"
#include "shell/Session.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace payables {

namespace {

using platform::ControlKind;
using platform::FormTable;
using platform::Rule;

constexpr int FormWidth = 15480;
constexpr int FormHeight = 7560;

// The top of field row r under the grid, with rows 420 twips apart starting at 5100. For example,
// row(3) = 5100 + 3*420 = 6360.
int row(int r) { return 5100 + r * 420; }

platform::FormSpec buildSpec()
{
    using K = ControlKind;
    FormTable t;
    const QString form;

    // These pictures are the buttons the user sees. connectHandlers maps Image1 to Image4 onto
    // Clear, Add, Change and Delete.
    t.picture(QStringLiteral("Image1"), form, 120, 120, 1560, 420, QStringLiteral("Clear All Data"));
    t.picture(QStringLiteral("Image2"), form, 1800, 120, 1200, 420, QStringLiteral("Add"));
    t.picture(QStringLiteral("Image3"), form, 3120, 120, 1200, 420, QStringLiteral("Change"));
    t.picture(QStringLiteral("Image4"), form, 4440, 120, 1200, 420, QStringLiteral("Delete"));

    t.control(K::DataControl, QStringLiteral("Adodc1"), form, 120, 4560, 4200, 330, QStringLiteral("Adodc1"));
    // The grid shows Adodc1's rows because its dataSource names that control.
    t.control(K::DataGrid, QStringLiteral("DataGrid1"), form, 120, 660, 15240, 3840).dataSource =
        QStringLiteral("Adodc1");

    // Three columns of fields under the grid.
    constexpr int LeftA = 120, LabelA = 1050, BoxA = 3000;
    constexpr int LeftB = 4560, LabelB = 1150, BoxB = 2800;
    constexpr int LeftC = 8940, LabelC = 1000, BoxC = 3900;
    // Text1 is the read-only TrackingID. Change and Delete read it as the key, and fieldValues
    // leaves it out.
    t.field(K::TextBox, QStringLiteral("Text1"), form, QStringLiteral("Label1"), QStringLiteral("TrackingID"),
            QStringLiteral("TrackingID"), LeftA, row(0), LabelA, 1200, Rule::ReadOnly);
    t.field(K::TextBox, QStringLiteral("Text2"), form, QStringLiteral("Label2"), QStringLiteral("Vendor"),
            QStringLiteral("Vendor"), LeftA, row(1), LabelA, BoxA);
    t.field(K::TextBox, QStringLiteral("Text3"), form, QStringLiteral("Label3"), QStringLiteral("Tax ID"),
            QStringLiteral("TaxID"), LeftA, row(2), LabelA, BoxA);
    t.field(K::TextBox, QStringLiteral("Text4"), form, QStringLiteral("Label4"), QStringLiteral("Contact"),
            QStringLiteral("Contact"), LeftA, row(3), LabelA, BoxA);
    t.field(K::TextBox, QStringLiteral("Text5"), form, QStringLiteral("Label5"), QStringLiteral("Address"),
            QStringLiteral("Address"), LeftA, row(4), LabelA, BoxA);
    t.field(K::TextBox, QStringLiteral("Text6"), form, QStringLiteral("Label6"), QStringLiteral("City"),
            QStringLiteral("City"), LeftB, row(0), LabelB, BoxB);
    // Combo2 accepts only items from vendorStates, so the State that gets written keeps the
    // leading blank.
    t.combo(QStringLiteral("Combo2"), form, QStringLiteral("Label7"), QStringLiteral("State"), QStringLiteral("State"),
            LeftB, row(1), LabelB, 1000, vendorStates(), Rule::SelectOnly, QStringLiteral("You must select a state."));
    t.field(K::TextBox, QStringLiteral("Text8"), form, QStringLiteral("Label8"), QStringLiteral("Zip"),
            QStringLiteral("Zipcode"), LeftB, row(2), LabelB, 1500);
    t.field(K::TextBox, QStringLiteral("Text9"), form, QStringLiteral("Label9"), QStringLiteral("Phone 1"),
            QStringLiteral("Phone1"), LeftC, row(0), LabelC, 2000);
    t.field(K::TextBox, QStringLiteral("Text10"), form, QStringLiteral("Label10"), QStringLiteral("Phone 2"),
            QStringLiteral("Phone2"), LeftC, row(1), LabelC, 2000);
    t.field(K::TextBox, QStringLiteral("Text11"), form, QStringLiteral("Label11"), QStringLiteral("Fax"),
            QStringLiteral("Fax"), LeftC, row(2), LabelC, 2000);
    t.field(K::TextBox, QStringLiteral("Text12"), form, QStringLiteral("Label12"), QStringLiteral("Email"),
            QStringLiteral("Email"), LeftC, row(3), LabelC, BoxC);
    // Combo1 starts with no items. Form_Activate fills it from the vendor-type lookup list each
    // time the screen is activated.
    t.combo(QStringLiteral("Combo1"), form, QStringLiteral("Label13"), QStringLiteral("VendorType"),
            QStringLiteral("VendorType"), LeftB, row(3), LabelB, BoxB, {}, Rule::SelectOnly | Rule::Sorted,
            QStringLiteral("You must select a vendor type."));

    // The buttons behind the pictures, never shown.
    const QStringList buttons = {QStringLiteral("Load"), QStringLiteral("Clear All Data"), QStringLiteral("Add"),
                                 QStringLiteral("Change"), QStringLiteral("Delete")};
    // Command1 to Command5 sit in one row from x 6000, 1300 twips apart. For example, i = 2 puts
    // Command3 at 6000 + 2*1300 = 8600.
    for (int i = 0; i < buttons.size(); ++i)
        t.control(K::CommandButton, QStringLiteral("Command%1").arg(i + 1), form, 6000 + i * 1300, 120, 1200, 420,
                  buttons.at(i), false);
    return t.rows;
}

} // namespace

const platform::FormSpec &VendorScreen::controlTable()
{
    // Built once on the first call and shared by every screen instance and by the clear, load and
    // collect helpers.
    static const platform::FormSpec table = buildSpec();
    return table;
}

QString VendorScreen::listQuery()
{
    // The column order matches gridWidths. The last three columns, Phone2, TaxID and TrackingID,
    // have width 0 and stay hidden.
    return QStringLiteral("SELECT  Vendor, VendorType, Contact, Address, City, State, Zipcode, Phone1, Fax, Email, "
                          "Phone2, TaxID, TrackingID FROM Vendors Order By Vendor");
}

const QVector<int> &VendorScreen::gridWidths()
{
    // Thirteen widths, one for each column of listQuery, in the same order.
    static const QVector<int> widths = {2000, 1500, 1500, 1500, 1000, 1000, 1000, 1500, 1500, 2000, 0, 0, 0};
    return widths;
}

VendorScreen::VendorScreen(QWidget *parent)
    : shell::Screen(QStringLiteral("VendorScreen"), QStringLiteral("Domira Property Management - Vendors"), parent)
{
    shell::installGoToMenu(this);
    buildControls(controlTable(), FormWidth, FormHeight);
    bindControls();
    connectHandlers();
}

void VendorScreen::bindControls()
{
    DOMIRA_BIND_CONTROLS(DOMIRA_VENDOR_SCREEN_CONTROLS)
}

void VendorScreen::connectHandlers()
{
    connectClicks<VendorScreen>({
        {Image1, &VendorScreen::Command2_Click},   {Image2, &VendorScreen::Command3_Click},
        {Image3, &VendorScreen::Command4_Click},   {Image4, &VendorScreen::Command5_Click},
        {Command1, &VendorScreen::Command1_Click}, {Command2, &VendorScreen::Command2_Click},
        {Command3, &VendorScreen::Command3_Click}, {Command4, &VendorScreen::Command4_Click},
        {Command5, &VendorScreen::Command5_Click},
    });
    // Grid row changes arrive through Adodc1's rowChanged signal, wrapped in guard.
    connect(Adodc1, &platform::DataControl::rowChanged, this, guard(&VendorScreen::DataGrid1_RowColChange));
}

void VendorScreen::Form_Load()
{
    Adodc1->setConnection(&data::db());
}

void VendorScreen::Form_Activate()
{
    // The admin view changes only when loggedOnAdmin returns a value. If it returns none, the
    // pictures keep their current visibility.
    if (const std::optional<bool> admin = shell::loggedOnAdmin())
        applyAdminView(*admin);
    // The vendor types are read again on each activation, before Command1 reloads the list.
    platform::setItems(Combo1, setup::readLookupList(setup::LookupList::VendorType));
    Command1_Click();
}

void VendorScreen::applyAdminView(bool admin)
{
    for (QToolButton *picture : {Image2, Image3, Image4})
        picture->setVisible(admin);
}

void VendorScreen::Command1_Click()
{
    // Each load resets the record source, refreshes it and then applies the column widths from
    // gridWidths, with no other column settings.
    Adodc1->setRecordSource(listQuery());
    Adodc1->refresh();
    platform::GridLayout layout;
    for (int width : gridWidths())
        layout.append(platform::GridColumn{width, {}});
    DataGrid1->applyLayout(layout);
}

void VendorScreen::Command2_Click()
{
    // Every bound control is cleared, Text1 included, so afterwards nothing counts as loaded and
    // Change and Delete will refuse.
    platform::clearBound(controlTable(), controls());
}

void VendorScreen::DataGrid1_RowColChange()
{
    // A row change caused by this screen's own write is absorbed and ignored, so the fields are
    // left as they are.
    if (SkipGridRowChange.absorb())
        return;
    // The fields are cleared first, so a move to no current row leaves them empty.
    Command2_Click();
    if (!Adodc1->hasCurrentRow())
        return;
    platform::loadBound(controlTable(), controls(), platform::currentRowOf(Adodc1));
    platform::recordPositionCaption(Adodc1);
}

bool VendorScreen::refuseNonAdmin()
{
    // refuseUnlessAdmin runs the lambda for a non-administrator. The lambda hides the admin
    // pictures before showing the refusal.
    return shell::refuseUnlessAdmin([this] {
        applyAdminView(false);
        refuse({QStringLiteral("Admin access only."), QString(), QString()});
    });
}

std::optional<platform::Refusal> VendorScreen::nothingLoaded(const QString &verb) const
{
    // Any text in Text1 counts as a loaded vendor.
    if (!Text1->text().isEmpty())
        return std::nullopt;
    return platform::Refusal{QStringLiteral("Choose the vendor to %1 from the list first.").arg(verb), QString(),
                             QString()};
}

bool VendorScreen::refuseByChecks(bool adding)
{
    // Only Text1, Text2, Text4 and Text9 are checked, passed in the same order as the VendorBoxes
    // fields.
    return refused(checkVendor({Text1->text(), Text2->text(), Text4->text(), Text9->text()}, adding));
}

data::ColumnValues VendorScreen::fieldValues() const
{
    // Every bound box but the key, which the database gives.
    return platform::collectBound(controlTable(), controls(),
                                  [](const platform::ControlSpec &c) { return c.name != QLatin1String("Text1"); });
}

void VendorScreen::Command3_Click()
{
    // The admin check comes first, so a non-administrator never sees messages about the fields.
    if (refuseNonAdmin() || refuseByChecks(true))
        return;
    if (!platform::confirmYesNo(QStringLiteral("Are you sure you want to add a vendor entry to database?")))
        return;
    const data::ColumnValues values = fieldValues();
    const auto add = [&] {
        // The flag is set before addRow so the row change the new row raises is skipped.
        SkipGridRowChange.set();
        Adodc1->addRow(values);
    };
    // The fields are cleared only on success. On failure writeOrReport reports the text and the
    // entered fields stay for another try.
    if (writeOrReport(QStringLiteral("The vendor could not be added."), add, SkipGridRowChange))
        Command2_Click();
}

void VendorScreen::Command4_Click()
{
    if (refuseNonAdmin() || refused(nothingLoaded(QStringLiteral("change"))) || refuseByChecks(false))
        return;
    if (!platform::confirmYesNo(QStringLiteral("Are you sure you want to change this vendor entry?")))
        return;
    const qint64 key = Text1->text().toLongLong();
    const data::ColumnValues values = fieldValues();
    const auto change = [&] {
        // Any changed-row count other than one is thrown as DbError, so writeOrReport reports it
        // and the fields are not cleared.
        if (Adodc1->changeRow(key, values) != 1)
            throw data::DbError(QStringLiteral("The vendor is no longer in the database."));
    };
    if (writeOrReport(QStringLiteral("The vendor could not be changed."), change, SkipGridRowChange))
        Command2_Click();
}

void VendorScreen::Command5_Click()
{
    if (refuseNonAdmin() || refused(nothingLoaded(QStringLiteral("delete"))))
        return;
    // The question shows Adodc1's absolute position of the current row, not the TrackingID.
    const platform::Answer answer = platform::plat().messageBox(
        QStringLiteral("Delete record %1?").arg(Adodc1->absolutePosition()), platform::Buttons::YesNo,
        platform::Icon::Question, QStringLiteral("Delete Record"));
    // A No answer still reaches Command2_Click and clears the fields. Only a failed delete returns
    // early and keeps them.
    if (answer == platform::Answer::Yes) {
        const qint64 key = Text1->text().toLongLong();
        const auto remove = [&] {
            SkipGridRowChange.set();
            if (Adodc1->deleteRow(key) != 1)
                throw data::DbError(QStringLiteral("The vendor is no longer in the database."));
        };
        if (!writeOrReport(QStringLiteral("The vendor could not be deleted."), remove, SkipGridRowChange))
            return;
    }
    Command2_Click();
}

} // namespace payables
