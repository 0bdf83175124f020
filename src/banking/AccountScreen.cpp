/*
 * Implements a banking list-and-entry screen whose tables, lists, required fields and messages all
 * come from an AccountScreenKind. A grid bound to Adodc1 lists the rows. Choosing a row loads it
 * into the bound entry controls, and its key appears in the tracking box. Add, Change and Delete
 * write through Adodc1 and then clear the fields. SkipGridRowChange is set before a write of the
 * screen's own, so the row change that write causes is absorbed instead of reloading the fields.
 * Form_Activate re-reads the type list and refreshes the grid each time the screen comes forward.
 */
#include "AccountScreen.h"

#include "platform/BoundControls.h"
#include "platform/Controls.h"
#include "platform/Platform.h"
#include "shell/GoToMenu.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace banking {

using platform::plat;

bool deleteRecordPrompt(platform::DataControl *control, platform::SkipGridRowChange &skip, qint64 key)
{
    const QString question =
        QStringLiteral("Delete record ") + QString::number(control->absolutePosition()) + QStringLiteral("?");
    if (plat().messageBox(question, platform::Buttons::YesNo, platform::Icon::Question,
                          QStringLiteral("Delete Record")) != platform::Answer::Yes)
        return false;
    // Set before the delete, so the row change the delete causes is absorbed.
    skip.set();
    try {
        control->deleteRow(QVariant::fromValue<qlonglong>(key));
    } catch (...) {
        // On failure the flag is consumed here, so the next real row change is not swallowed.
        skip.absorb();
        throw;
    }
    return true;
}

std::optional<platform::Refusal> nothingLoaded(const QString &heldKey, const QString &refusal)
{
    // A non-empty tracking box means a row is loaded, so there is nothing to refuse.
    if (!heldKey.isEmpty())
        return std::nullopt;
    return platform::Refusal{refusal, QString(), QString()};
}

AccountScreen::AccountScreen(const QString &className, const QString &caption, const AccountScreenKind &kind,
                             const platform::FormSpec &table, int widthTwips, int heightTwips, QWidget *parent)
    : shell::Screen(className, caption, parent), m_table(table), m_kind(kind)
{
    shell::installGoToMenu(this);
    buildControls(table, widthTwips, heightTwips);
    bindControls();

    platform::GridLayout layout;
    // One grid column per width, in the order the kind lists them.
    for (int w : m_kind.widths)
        layout.append(platform::GridColumn{w, {}});
    DataGrid1->applyLayout(layout);
    connectHandlers();
}

void AccountScreen::bindControls()
{
    DOMIRA_BIND_CONTROLS(DOMIRA_ACCOUNT_SCREEN_CONTROLS)
    bind(m_tracking, m_kind.trackingBox);
}

void AccountScreen::connectHandlers()
{
    connectClicks<AccountScreen>({
        {Image1, &AccountScreen::Command1_Click},   {Image2, &AccountScreen::Command2_Click},
        {Image3, &AccountScreen::Command3_Click},   {Image4, &AccountScreen::Command5_Click},
        {Command1, &AccountScreen::Command1_Click}, {Command2, &AccountScreen::Command2_Click},
        {Command3, &AccountScreen::Command3_Click}, {Command4, &AccountScreen::Command4_Click},
        {Command5, &AccountScreen::Command5_Click},
    });
    connect(Adodc1, &platform::DataControl::rowChanged, this, guard(&AccountScreen::DataGrid1_RowColChange));
}

void AccountScreen::Form_Load()
{
    Adodc1->setConnection(&data::db());
}

void AccountScreen::Form_Activate()
{
    const QStringList types = setup::readLookupList(m_kind.typeList);
    const QString shown = Combo1->currentText();
    Combo1->clear();
    Combo1->addItems(types);
    // Combo1->clear() empties the text, so the shown text is saved and restored around the refill.
    Combo1->setEditText(shown); // activation leaves the entry fields as they are
    Command4_Click();
}

void AccountScreen::Command4_Click()
{
    Adodc1->setRecordSource(m_kind.listSource);
    Adodc1->refresh();
}

void AccountScreen::DataGrid1_RowColChange()
{
    // A row change caused by the screen's own write is absorbed once and changes nothing else.
    if (SkipGridRowChange.absorb())
        return;
    // The fields are cleared first, so if no row is current they stay empty.
    Command5_Click();
    if (!Adodc1->hasCurrentRow())
        return;
    platform::loadBound(m_table, controls(), platform::currentRowOf(Adodc1));
    platform::recordPositionCaption(Adodc1);
}

bool AccountScreen::refusesRequired()
{
    // Boxes are checked in table order, and only the first empty one is refused and given the
    // focus.
    for (const RequiredBox &r : m_kind.required) {
        if (platform::textOf(control(r.box)).isEmpty()) {
            refuse({r.refusal, QString(), r.box});
            return true;
        }
    }
    return false;
}

data::ColumnValues AccountScreen::rowValues() const
{
    data::ColumnValues values = platform::collectBound(
        m_table, controls(), [this](const platform::ControlSpec &c) { return c.name != m_kind.trackingBox; });
    if (m_kind.entryDateToday)
        values.append({QStringLiteral("EntryDate"), plat().today()});
    return values;
}

// Text in the tracking box means a loaded row, so adding is refused. Pressing Clear first allows a
// new row.
void AccountScreen::Command1_Click()
{
    if (!m_tracking->text().isEmpty())
        return refuse({m_kind.reAddRefusal, QString(), QString()});
    if (refusesRequired() || !platform::confirmYesNo(m_kind.addQuestion))
        return;
    const data::ColumnValues values = rowValues();
    const auto add = [&] {
        SkipGridRowChange.set();
        Adodc1->addRow(values);
    };
    // writeOrReport receives the skip flag, so a failed add can consume it the way
    // deleteRecordPrompt does.
    if (writeOrReport(m_kind.saveFailed, add, SkipGridRowChange))
        Command5_Click();
}

void AccountScreen::Command2_Click()
{
    if (refused(nothingLoaded(m_tracking->text(), m_kind.nothingToChange)) || refusesRequired()
        || !platform::confirmYesNo(m_kind.changeQuestion))
        return;
    const QVariant key = QVariant::fromValue<qlonglong>(m_tracking->text().toLongLong());
    const auto change = [&] {
        // If no row changes, the key no longer exists, and the thrown DbError goes to
        // writeOrReport to be reported as saveFailed.
        if (Adodc1->changeRow(key, rowValues()) == 0)
            throw data::DbError(QStringLiteral("The row is no longer in the table."));
    };
    if (writeOrReport(m_kind.saveFailed, change))
        Command5_Click();
}

void AccountScreen::Command3_Click()
{
    if (refused(nothingLoaded(m_tracking->text(), m_kind.nothingToDelete)))
        return;
    deleteRecordPrompt(Adodc1, SkipGridRowChange, m_tracking->text().toLongLong());
    // The fields are cleared whether the user answered Yes or No. A delete that throws leaves them
    // as they were.
    Command5_Click();
}

void AccountScreen::Command5_Click()
{
    // Clearing the bound controls also empties the tracking box, so the screen then counts as
    // having nothing loaded.
    platform::clearBound(m_table, controls());
}

} // namespace banking
