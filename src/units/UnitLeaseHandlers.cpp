// The lease commands of the unit screen: assign a tenant to a unit, change the assignment, terminate the lease
// (the termination panel with its Terminate and Cancel), and delete a terminated lease.
#include "AvailableUnitTenantAssignment.h"

#include "data/DbError.h"
#include "leases/LeaseChecks.h"
#include "leases/LeaseDates.h"
#include "leases/LeaseWriter.h"
#include "platform/Controls.h"
#include "platform/FormBuilder.h"
#include "platform/Formats.h"
#include "platform/PickLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace units {

using namespace leases;

namespace {

// The texts of the screen's controls, by name.
ScreenTexts screenTexts(const AvailableUnitTenantAssignment &screen)
{
    ScreenTexts s;
    for (auto it = screen.controls().begin(); it != screen.controls().end(); ++it)
        s.insert(it.key(), platform::textOf(it.value()));
    return s;
}

void emptyPicker(QComboBox *box)
{
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}

// Shows a lease refusal as any refusal, then does what it asks of the screen next; false when there is none.
bool leaseRefused(AvailableUnitTenantAssignment &screen, const Check &check)
{
    if (!check)
        return false;
    screen.refuse(*check);
    if (check->clearScreen) {
        emptyPicker(screen.Combo7);
        emptyPicker(screen.Combo8);
        screen.Command2_Click();
    }
    if (check->reloadUnit)
        screen.Combo8_Click();
    return true;
}

// Leaves the termination panel for the tenant-assignment mode's frames and pictures.
void closeTerminationPanel(AvailableUnitTenantAssignment &w)
{
    platform::setShown({w.Frame2, w.Frame3, w.Frame6, w.Frame7, w.Frame8}, true);
    w.Frame9->hide();
    platform::setShown({w.Image3, w.Image5, w.Image6, w.Image19}, false);
    platform::setShown({w.Image7, w.Image13, w.Image14, w.Image15, w.Image16, w.Image17, w.Image18}, true);
    w.setMode(UnitMode::TenantAssignment);
}

} // namespace

// ---- Assign Tenant to a Unit ----

void AvailableUnitTenantAssignment::Command7_Click()
{
    ScreenTexts s = screenTexts(*this);
    if (leaseRefused(*this, checkAssignmentParties(s)))
        return;
    const Parties parties = lookUpParties(platform::pickerId(Combo20->currentText()), tenantIdOf(s));
    if (parties.renterFound) {
        Text41->setText(parties.renterReportName);
        s.insert(QStringLiteral("Text41"), parties.renterReportName);
    }
    if (leaseRefused(*this, checkAssignmentTerms(s)))
        return;
    const DatesOutcome dates = checkLeaseDates(s);
    if (dates.endDate) {
        Text1->setText(*dates.endDate);
        s.insert(QStringLiteral("Text1"), *dates.endDate);
    }
    if (leaseRefused(*this, dates.refusal) || platform::refusedUnreadableAmount(formSpec(), controls()))
        return;
    if (!platform::confirmYesNo(QStringLiteral("Are you sure you want to assign this tenant to selected unit?")))
        return;

    // The deposits and fees are offered before anything is written, so the lease and every charge are stored
    // together.
    QVector<FeeCharge> accepted;
    for (const FeeCharge &charge : offeredCharges(s))
        if (platform::confirmYesNo(charge.question))
            accepted << charge;
    const auto assign = [&] {
        writeAssignment(assignment(s, columnBoxes(), parties, accepted, platform::plat().today()));
    };
    if (!writeOrReport(QStringLiteral("The tenant could not be assigned to the unit; nothing was saved."), assign))
        return;

    for (QLineEdit *box : {Text6, Text38, Text39, Text4, Text33, Text3, Text5, Text34})
        box->setText(platform::currencyOnLostFocus(box->text()));
    Text11->setText(platform::shortDateOnLostFocus(Text11->text()));
    platform::setEnabledAll({Combo1, Label62, Text1, Label3, Text2, Label1, Text11, Check2}, false);
}

// The deposits and fees are offered by "Assign Tenant to a Unit" itself, so that they are stored with the lease;
// the hidden button has nothing left to do.
void AvailableUnitTenantAssignment::Command14_Click() {}

// ---- Change Tenant Assignment ----

void AvailableUnitTenantAssignment::Command8_Click()
{
    const ScreenTexts s = screenTexts(*this);
    if (leaseRefused(*this, checkChangeParties(s)))
        return;
    const Parties parties = lookUpParties(platform::pickerId(Combo20->currentText()), tenantIdOf(s));
    if (leaseRefused(*this, checkChangeTerms(s)) || platform::refusedUnreadableAmount(formSpec(), controls()))
        return;
    if (!platform::confirmYesNo(QStringLiteral("Are you sure you want to assign this tenant to selected unit?")))
        return;
    const auto change = [&] {
        writeChange(unitIdOf(s), Combo7->currentText(), unitLeaseColumns(s, columnBoxes(), parties));
    };
    writeOrReport(QStringLiteral("The tenant assignment could not be changed; nothing was saved."), change);
}

// ---- Terminate Tenant From a Unit: the termination panel ----

void AvailableUnitTenantAssignment::Command9_Click()
{
    if (leaseRefused(*this, checkTerminationPanel(screenTexts(*this), m_loadedTenant)))
        return;
    platform::setItems(Combo6,
                       platform::readPickList(QStringLiteral("termination types"), [] { return terminationTypes(); }),
                       {}, platform::ListText::Empty);

    platform::setShown({Frame2, Frame3, Frame6, Frame7, Frame8}, false);
    Frame9->show();
    Frame9->raise();
    platform::setShown({Command7, Command8, Command9, Text27, Label30}, false);
    platform::setShown({Image3, Image5, Image6, Image19, Image7, Image13, Image14, Image15, Image16, Image17, Image18},
                       false);
    setMode(UnitMode::TerminateLease);
}

// "Cancel": the panel closes and nothing is written; what was typed stays.
void AvailableUnitTenantAssignment::Command11_Click()
{
    closeTerminationPanel(*this);
}

// "Terminate".
void AvailableUnitTenantAssignment::Command10_Click()
{
    const ScreenTexts s = screenTexts(*this);
    if (leaseRefused(*this, checkTermination(s)) || platform::refusedUnreadableAmount(formSpec(), controls()))
        return;
    if (!platform::confirmYesNo(QStringLiteral("Are you sure you want to terminate this tenant?"))) {
        platform::setShown({Command7, Command8, Command9}, true);
        Assign_Click();
        Command2_Click();
        closeTerminationPanel(*this);
        return;
    }
    const auto terminate = [&] { writeTermination(termination(s, columnBoxes(), platform::plat().today())); };
    if (!writeOrReport(QStringLiteral("The lease could not be terminated; nothing was saved."), terminate))
        return;
    Check2->setChecked(false);
    platform::setEnabledAll({Combo1, Label62, Text2, Label1, Text11, Check2}, true);
    Form_Load();
    Command2_Click();
    Assign_Click();
}

// ---- Delete Terminated Lease Entry ----

void AvailableUnitTenantAssignment::Command12_Click()
{
    if (leaseRefused(*this, checkTerminatedLeaseDeletion(screenTexts(*this))))
        return;
    platform::plat().beep();
    if (!platform::confirmYesNo(QStringLiteral("If you delete this terminated lease record it will no record of this "
                                               "tenant lease. Continue?")))
        return;
    bool deleted = false;
    const auto remove = [&] { deleted = deleteTerminatedLease(boxId(Text42->text())); };
    if (!writeOrReport(QStringLiteral("The terminated lease could not be deleted."), remove))
        return;
    if (!deleted) {
        platform::inform(QStringLiteral("This terminated lease record is no longer there; nothing was deleted."));
        return;
    }
    // Empties the screen and lists the terminated leases that remain.
    Terms_Click();
}

} // namespace units
