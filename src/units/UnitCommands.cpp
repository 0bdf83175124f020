// The unit commands of the unit screen: add, change and delete a unit, attach a picture or a map image, show
// them, and open directions to the unit.
#include "AvailableUnitTenantAssignment.h"

#include "UnitRules.h"
#include "UnitStore.h"
#include "data/DbError.h"
#include "platform/Controls.h"
#include "platform/FormBuilder.h"
#include "platform/Guard.h"

#include <QComboBox>
#include <QLineEdit>

namespace units {

namespace {

// Title passed with every refusal that refuseWhenMissing raises.
const QString Information = QStringLiteral("INFORMATION!");
const QString SelectUnit = QStringLiteral("You must select a unit.");

} // namespace

// Returns false when the box has text; otherwise passes the message, the Information title, the
// focus control's name and the beep flag to refuse, then returns true. Returning true on a miss
// lets callers chain checks with || so only the first empty box is refused. The focus control may
// differ from the checked box, e.g. a missing owner in Combo18 sends focus to Combo20.
bool AvailableUnitTenantAssignment::refuseWhenMissing(const QWidget *box, const QString &message, QWidget *focus,
                                                      bool beep)
{
    if (!platform::textOf(box).isEmpty())
        return false;
    refuse({message, Information, focus->objectName(), false, beep});
    return true;
}

bool AvailableUnitTenantAssignment::requiredUnitBoxesGiven(bool ownerFirst)
{
    const QString representative = QStringLiteral("You must select a representative before you can add a unit.");
    const QString owner = QStringLiteral(
        "Property owner missing. Go to ''Employee - Property Owner Information'' to add a property owner, and it will "
        "display in the ''Property Owner'' field.");
    const QString place = QStringLiteral("City, county, state, or zipcode missing.");
    // Adding checks the representative first and changing checks the owner first, so the two
    // commands can show different messages for the same empty form.
    if (ownerFirst ? refuseWhenMissing(Combo18, owner, Combo20) || refuseWhenMissing(Combo20, representative, Combo20)
                   : refuseWhenMissing(Combo20, representative, Combo20) || refuseWhenMissing(Combo18, owner, Combo20))
        return false;
    // The five place boxes share one message and all send focus to the address box; the rent
    // refusal alone passes false for the beep flag.
    return !(refuseWhenMissing(Text18, QStringLiteral("Missing unit address."), Text18)
             || refuseWhenMissing(Text7, place, Text18) || refuseWhenMissing(Text19, place, Text18)
             || refuseWhenMissing(Combo5, place, Text18) || refuseWhenMissing(Text21, place, Text18)
             || refuseWhenMissing(Text3, QStringLiteral("Rent amount missing."), Text3, false)
             || refuseWhenMissing(Combo3, QStringLiteral("Number of grace period days missing."), Combo3));
}

// Gathers the unit boxes' column values, then adds the agent's report name and social looked up
// from the text of Combo20, plus today as EntryDate. A DbError from either lookup is reported
// under the caller's failure message and yields nullopt, so the caller stops before asking for
// confirmation.
std::optional<QVariantMap> AvailableUnitTenantAssignment::unitValuesToStore(const QString &failure) const
{
    try {
        QVariantMap values = columnValues(unitBoxColumns());
        const AgentDetails agent = agentDetails(Combo20->currentText());
        values.insert(QStringLiteral("AgentReportName"), agent.reportName);
        values.insert(QStringLiteral("AgentSocial"), agent.social);
        values.insert(QStringLiteral("EntryDate"), platform::plat().today());
        return values;
    } catch (const data::DbError &e) {
        platform::reportFailure(failure, e.message());
        return std::nullopt;
    }
}

// Runs after each successful write: Form_Load rereads the screen's data, then Command2_Click (the
// "Clear All Data" command) empties the boxes.
void AvailableUnitTenantAssignment::reloadAndClear()
{
    Form_Load();
    Command2_Click();
}

// ---- Add a Unit ----

void AvailableUnitTenantAssignment::Command1_Click()
{
    // Text15 holds the unit's TrackingID, so a non-empty key means the shown unit is already
    // stored.
    if (!Text15->text().isEmpty()) {
        platform::inform(QStringLiteral("Cannot RE-ADD. This unit has already been entered."));
        return;
    }
    if (!requiredUnitBoxesGiven(false) || platform::refusedUnreadableAmount(formSpec(), controls()))
        return;
    const QString failure = QStringLiteral("The unit could not be added.");
    auto values = unitValuesToStore(failure);
    // Values are built before the question, so a failed agent lookup is reported without asking
    // the user first.
    if (!values || !platform::confirmYesNo(QStringLiteral("Are you sure you want to add this unit?")))
        return;
    // A new unit always starts with Tenant "Open".
    values->insert(QStringLiteral("Tenant"), QStringLiteral("Open"));
    if (writeOrReport(failure, [&] { insertUnit(*values); }))
        reloadAndClear();
}

// ---- Change Unit Entry ----

void AvailableUnitTenantAssignment::Command5_Click()
{
    // Changing needs a loaded unit key in Text15; focus goes to the unit picker when it is empty.
    if (refuseWhenMissing(Text15, SelectUnit, Combo8) || !requiredUnitBoxesGiven(true)
        || platform::refusedUnreadableAmount(formSpec(), controls()))
        return;
    const QString failure = QStringLiteral("The unit could not be changed.");
    auto values = unitValuesToStore(failure);
    if (!values || !platform::confirmYesNo(QStringLiteral("Are you sure you want to change this unit entry?")))
        return;
    // Empty picture and map file names are stored as "NA".
    for (const QString &picture : {QStringLiteral("Pic"), QStringLiteral("MapQuest")})
        if (values->value(picture).toString().isEmpty())
            values->insert(picture, QStringLiteral("NA"));
    // A false result from updateUnit becomes a DbError, so writeOrReport reports a vanished unit
    // under the same failure message as any database error.
    const auto change = [&] {
        if (!updateUnit(unitKey(), *values))
            throw data::DbError(QStringLiteral("The unit is no longer in the database."));
    };
    if (writeOrReport(failure, change))
        reloadAndClear();
}

// ---- Delete Unit ----

void AvailableUnitTenantAssignment::Command6_Click()
{
    // Deleting needs both a picker selection and a loaded key.
    if (Combo8->currentText().isEmpty() || Text15->text().isEmpty()) {
        platform::inform(SelectUnit);
        Combo8->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString failure = QStringLiteral("The unit could not be deleted.");
    const QString gone = QStringLiteral("The unit is no longer in the database.");
    std::optional<QString> tenant;
    // The tenant read also runs through writeOrReport, so a database error or a missing row stops
    // the delete with the failure message.
    const auto readTenant = [&] {
        tenant = unitTenant(unitKey());
        if (!tenant)
            throw data::DbError(gone);
    };
    if (!writeOrReport(failure, readTenant))
        return;
    // Only a unit that isVacant accepts can be deleted; otherwise the user gets the steps for
    // terminating the tenant first.
    if (!isVacant(*tenant)) {
        platform::inform(QStringLiteral(
            "This unit is assigned to a tenant. First terminate tenant form unit, then you can delete unit\n"
            "Follow these steps:\n"
            "#1). click  ''Add/Change/Remove Tenant Assignment''  and terminate tenant from unit.\n"
            "#2). click ''Add/Change/Delete a Unit'' and delete the unit."));
        return;
    }
    if (!platform::confirmYesNo(QStringLiteral("Are you sure you want to delete this unit entry?")))
        return;
    // Like the change, a false result from deleteUnit is reported as the unit being gone.
    const auto remove = [&] {
        if (!deleteUnit(unitKey()))
            throw data::DbError(gone);
    };
    if (writeOrReport(failure, remove))
        reloadAndClear();
}

// ---- Pictures and map images ----

void AvailableUnitTenantAssignment::attachImage(QLineEdit *target, const QString &refusal)
{
    // A loaded key with an empty picker gets its own message; an empty key then gets the caller's
    // refusal.
    if (Combo8->currentText().isEmpty() && !Text15->text().isEmpty()) {
        platform::inform(QStringLiteral("You forgot to select a unit."));
        Combo8->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (refuseWhenMissing(Text15, refusal, Combo8))
        return;
    // The dialog starts in the Pictures folder under the application folder.
    const QString path = platform::plat().openFileDialog(this, QStringLiteral("All Files (*)"),
                                                         QStringLiteral("Open Picture File"),
                                                         platform::plat().appFolder() + QStringLiteral("Pictures"));
    // Only the file name, not the full path, is written into the target box; a cancelled dialog
    // leaves the box as it was.
    if (!path.isEmpty())
        target->setText(platform::fileNameFromPath(path));
    // The unit is saved through the change command even when no file was chosen, so its checks and
    // confirmation run each time.
    Command5_Click();
}

void AvailableUnitTenantAssignment::cmdPic_Click()
{
    // Text16 is the box bound to the Pic column.
    attachImage(Text16, QStringLiteral("You cannot add a picture unitl after the unit information is updated to the "
                                       "database."));
}

void AvailableUnitTenantAssignment::cmdMap_Click()
{
    // Text25 is the box bound to the MapQuest column.
    attachImage(Text25, QStringLiteral("You cannot add a picture map unitl after the unit information is updated to "
                                       "the database."));
}

void AvailableUnitTenantAssignment::Command3_Click()
{
    showPicture(Text16->text(), false);
}

void AvailableUnitTenantAssignment::Command4_Click()
{
    showPicture(Text25->text(), false);
}

void AvailableUnitTenantAssignment::Command13_Click()
{
    // The request is built from the address, city, state and zipcode boxes; the county box is not
    // passed.
    platform::plat().openDocument(directionsRequest(Text18->text(), Text19->text(), Combo5->currentText(),
                                                    Text21->text()));
}

} // namespace units
