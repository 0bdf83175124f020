// The unit screen: construction, wiring, start, administrator view, the mode switches and "Clear All Data".
#include "AvailableUnitTenantAssignment.h"

#include "UnitLists.h"
#include "data/Recordset.h"
#include "platform/Controls.h"
#include "platform/Guard.h"
#include "platform/PickLists.h"
#include "shell/GoToMenu.h"
#include "shell/Session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <functional>

namespace units {

namespace {

// The fixed instructions the constructor puts into Text45, one paragraph for each of the three
// view pictures.
const QString InstructionText = QStringLiteral(
    "Click the  \" Add Change or Delete a Unit \" button to:\n"
    "     * Add a new lease unit features and specifications\n"
    "     * Change a lease unit features or specifications\n"
    "     * Delete a lease unit features and specifications\n"
    "\n"
    "Click the  \" Assign a Tenant to a Unit \" button to:\n"
    "     * Assign a tenant to a lease unit\n"
    "     * Change a tenant unit assignment\n"
    "     * Delete a tenant unit assignment\n"
    "\n"
    "Click the  \" View Terminated Leases \" button to:\n"
    "     * View terminated leases\n"
    "     * Delete terminated leases");

using platform::emptyTexts;
using platform::setEnabledAll;
using platform::setShown;

} // namespace

// The order is fixed: the controls are built from the control table and bound to the members
// first, because every later line uses those member pointers. Design state comes next, and input
// rules and handlers come last.
AvailableUnitTenantAssignment::AvailableUnitTenantAssignment(QWidget *parent)
    : shell::Screen(QStringLiteral("AvailableUnitTenantAssignment"), ScreenCaption, parent)
{
    shell::installGoToMenu(this);
    buildControls(formSpec(), 12645, 10095);
    bindControls();

    // Design state the table does not carry.
    Check1->setChecked(true);
    // Text41 is in Command2_Click's list, so this text is lost at the first "Clear All Data".
    Text41->setText(QStringLiteral("TenantReportName"));
    Check3->setStyleSheet(QStringLiteral("QCheckBox { color: red; }"));
    Text46->setText(QStringLiteral("IMPORTANT PLEASE READ"));
    QFont heading(QStringLiteral("Arial"));
    heading.setBold(true);
    heading.setPointSize(12);
    Text46->setFont(heading);
    Text46->setStyleSheet(QStringLiteral("QLineEdit { color: darkblue; background: palette(button); border: none; }"));
    Text45->setPlainText(InstructionText);
    Text45->setStyleSheet(QStringLiteral("QPlainTextEdit { background: palette(button); }"));
    Text11->setToolTip(QStringLiteral(
        "Use the Prorate Date field to enter a move in date that starts after the rent due day for the current month. "
        "Domira will automatically prorate difference in rent."));
    const QString closingCredit = QStringLiteral("Any fees credited towards the purchase of property");
    Label18->setToolTip(closingCredit);
    Text24->setToolTip(closingCredit);
    Text30->setToolTip(QStringLiteral(
        "The Monthly Deduction off Purchase field is used to show the purchaser how much money is being deducted from "
        "the purchased property at the end of the lease agreement."));
    Image1->setFrameShape(QFrame::Box);
    // Two lines show in each of the two text areas of the rental frame.
    for (QPlainTextEdit *twoLines : {Text37, Text8})
        twoLines->document()->setDocumentMargin(1);
    // Panels that cover others when shown lie in front of them.
    for (QGroupBox *front : {Frame4, Frame9, Frame13}) {
        // Filling the background stops the controls a panel covers from showing through it, and
        // raise puts it above its siblings.
        front->setAutoFillBackground(true);
        front->raise();
    }

    installInputRules();
    connectHandlers();
}

void AvailableUnitTenantAssignment::bindControls()
{
    DOMIRA_BIND_CONTROLS(DOMIRA_UNIT_SCREEN_CONTROLS)
}

void AvailableUnitTenantAssignment::connectHandlers()
{
    // Each picture runs the same handler as a command, so the picture and its button do the same.
    // For example, Image3 runs Command1_Click and Image15 runs Command2_Click ("Clear All Data").
    connectClicks<AvailableUnitTenantAssignment>({
        // The pictures.
        {Image16, &AvailableUnitTenantAssignment::Image16_Click},
        {Image17, &AvailableUnitTenantAssignment::Image17_Click},
        {Image18, &AvailableUnitTenantAssignment::Image18_Click},
        {Image15, &AvailableUnitTenantAssignment::Command2_Click},
        {Image3, &AvailableUnitTenantAssignment::Command1_Click},
        {Image5, &AvailableUnitTenantAssignment::Command5_Click},
        {Image6, &AvailableUnitTenantAssignment::Command6_Click},
        {Image7, &AvailableUnitTenantAssignment::Command7_Click},
        {Image13, &AvailableUnitTenantAssignment::Command8_Click},
        {Image14, &AvailableUnitTenantAssignment::Command9_Click},
        {Image19, &AvailableUnitTenantAssignment::Command12_Click},
        {Image2, &AvailableUnitTenantAssignment::Command10_Click},
        {Image4, &AvailableUnitTenantAssignment::Command11_Click},
        {Image8, &AvailableUnitTenantAssignment::cmdPic_Click},
        {Image9, &AvailableUnitTenantAssignment::cmdMap_Click},
        {Image10, &AvailableUnitTenantAssignment::Command13_Click},
        {Image11, &AvailableUnitTenantAssignment::Command3_Click},
        {Image12, &AvailableUnitTenantAssignment::Command4_Click},
        // The buttons behind them.
        {Command1, &AvailableUnitTenantAssignment::Command1_Click},
        {Command2, &AvailableUnitTenantAssignment::Command2_Click},
        {Command3, &AvailableUnitTenantAssignment::Command3_Click},
        {Command4, &AvailableUnitTenantAssignment::Command4_Click},
        {Command5, &AvailableUnitTenantAssignment::Command5_Click},
        {Command6, &AvailableUnitTenantAssignment::Command6_Click},
        {Command7, &AvailableUnitTenantAssignment::Command7_Click},
        {Command8, &AvailableUnitTenantAssignment::Command8_Click},
        {Command9, &AvailableUnitTenantAssignment::Command9_Click},
        {Command10, &AvailableUnitTenantAssignment::Command10_Click},
        {Command11, &AvailableUnitTenantAssignment::Command11_Click},
        {Command12, &AvailableUnitTenantAssignment::Command12_Click},
        {Command13, &AvailableUnitTenantAssignment::Command13_Click},
        {Command14, &AvailableUnitTenantAssignment::Command14_Click},
        {cmdPic, &AvailableUnitTenantAssignment::cmdPic_Click},
        {cmdMap, &AvailableUnitTenantAssignment::cmdMap_Click},
    });

    // A picker's choice is the user's: it runs on activation, not when code sets the text.
    connect(Combo8, &QComboBox::activated, this, guard(&AvailableUnitTenantAssignment::Combo8_Click));
    connect(Combo7, &QComboBox::activated, this, guard(&AvailableUnitTenantAssignment::Combo7_Click));
    connect(Combo1, &QComboBox::activated, this, guard(&AvailableUnitTenantAssignment::Combo1_Click));
    // Combo2's handler has an empty body, so choosing a rent day changes nothing else.
    connect(Combo2, &QComboBox::activated, this, guard(&AvailableUnitTenantAssignment::Combo2_Click));
    // A check box's click also runs when code changes its value.
    connect(Check2, &QCheckBox::toggled, this, guard(&AvailableUnitTenantAssignment::Check2_Click));
}

void AvailableUnitTenantAssignment::installInputRules()
{
    // The lease term comes before the lease start date.
    platform::watchEvents(Text2, [this](QEvent *e) {
        // Only key presses are examined; every other event takes the false path.
        if (e->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(e)->key();
        // Tab and Backtab, and any key while Combo1 shows a term, pass through. For example, with
        // Combo1 empty, typing "1" in Text2 beeps, shows the message, leaves Text2 empty and moves
        // focus to Combo1.
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab || !Combo1->currentText().isEmpty())
            return false;
        platform::plat().beep();
        platform::plat().messageBox(QStringLiteral("Select Lease Term before you enter Lease Start Date."));
        Text2->clear();
        Combo1->setFocus(Qt::OtherFocusReason);
        return true;
    });

    // The escrow bank is chosen from its list; its refusal comes without a beep.
    platform::makeSelectOnly(Combo4, QStringLiteral("You must select an escrow bank."), QStringLiteral("INFORMATION!"),
                             false);

    // A mouse press on one rental kind clears the other three; the pressed box then changes by its own click.
    const QList<QCheckBox *> kinds = {Check5, Check6, Check8, Check9};
    // Each box gets its own filter, which captures the list and itself. A mouse click therefore
    // leaves at most one of the four checked. Key presses and code that set the boxes are not
    // filtered.
    for (QCheckBox *pressed : kinds) {
        platform::watchEvents(pressed, [kinds, pressed](QEvent *e) {
            if (e->type() == QEvent::MouseButtonPress)
                for (QCheckBox *other : kinds)
                    if (other != pressed)
                        other->setChecked(false);
            // The press is never consumed, so the pressed box still toggles by its own click.
            return false;
        });
    }
}

QString AvailableUnitTenantAssignment::mode() const
{
    // Maps m_mode to the caption Label52 shows. None gives the design caption with its leading
    // blank.
    switch (m_mode) {
    case UnitMode::None:
        return NoModeCaption;
    case UnitMode::UnitInformation:
        return UnitInformationMode;
    case UnitMode::TenantAssignment:
        return TenantAssignmentMode;
    case UnitMode::TerminateLease:
        return TerminateLeaseMode;
    case UnitMode::TerminatedLeases:
        return TerminatedLeasesMode;
    }
    // This covers a value outside the enum.
    return NoModeCaption;
}

void AvailableUnitTenantAssignment::setMode(UnitMode mode)
{
    m_mode = mode;
    // Going through setMode keeps Label52 in step with m_mode; assigning m_mode alone would leave
    // the label stale.
    Label52->setText(this->mode());
}

qint64 AvailableUnitTenantAssignment::unitKey() const
{
    // Text that is empty or not a number gives 0. For example, " 42 " gives 42 and "" gives 0.
    return Text15->text().trimmed().toLongLong();
}

// ---- Start and administrator view ----

void AvailableUnitTenantAssignment::Form_Load()
{
    // The start state: the assignment panel is hidden, the lease fields are hidden, the unit
    // commands are shown and the lease commands are hidden. The pickers are filled after that.
    Frame4->hide();
    Frame2->setEnabled(true);
    setShown({Label3, Text1, Label1, Text2, Label62, Combo1, Check2, Text11, Label16, Text22, Label17, Text23, Label29,
              Text30},
             false);
    setEnabledAll({Text27, Label30}, false);
    setShown({Command1, Command5, Command6}, true);
    setShown({Command7, Command8, Command9}, false);

    // The reading object lives to the end of Form_Load and spans every fill below.
    platform::PickListReading reading;
    fillUnitPicker();
    lists::fill(Combo4, lists::escrowBanks());
    lists::fill(Combo20, lists::agents());
    // At start, the tenant picker has no "Open" entry; only Properties_Click adds it.
    fillTenantPicker(false);
    lists::fill(Combo17, lists::managementCompanies());
    lists::fill(Combo18, lists::owners());
    Combo2->setEnabled(true);
}

void AvailableUnitTenantAssignment::Form_Activate()
{
    // When loggedOnAdmin gives no value, Frame11, Image8 and Image9 keep their current visibility.
    if (const std::optional<bool> admin = shell::loggedOnAdmin())
        setShown({Frame11, Image8, Image9}, *admin);
}

void AvailableUnitTenantAssignment::fillUnitPicker()
{
    lists::fill(Combo8, lists::units());
}

void AvailableUnitTenantAssignment::fillTenantPicker(bool withOpen)
{
    QList<lists::Entry> tenants = lists::tenants();
    // With withOpen set, "Open" goes first with a null value. For example, tenants A and B give
    // Open, A, B.
    if (withOpen)
        tenants.prepend({QStringLiteral("Open"), QVariant()});
    lists::fill(Combo7, tenants);
}

// ---- Mode switches ----

void AvailableUnitTenantAssignment::setLeaseControlsVisible(bool visible)
{
    // All three mode switches show or hide this one list, so they always agree on which fields
    // belong to the lease.
    setShown({Text5, Label5, Text38, Label44, Text39, Label46, Text40, Label41, Text4, Label4, Text33, Label31, Text34,
              Label47, Text1, Label3, Text2, Label1, Combo1, Label62, Combo2, Label7, Check2, Text22, Label16, Text23,
              Label17, Text24, Label18, Text30, Label29, Text13, Label12, Text14, Label13, Text17, Label14, Text43,
              Label15, Text44, Label54, Text27, Label30},
             visible);
    // The prorate box shows only when the lease fields are shown and Check2 is checked, matching
    // Check2_Click.
    Text11->setVisible(visible && Check2->isChecked());
    // Text27 and Label30 are enabled together with the lease fields. Terms_Click disables Text27
    // again after calling this.
    setEnabledAll({Text27, Label30}, visible);
}

void AvailableUnitTenantAssignment::Properties_Click()
{
    // Only this mode offers "Open" in the tenant picker.
    fillTenantPicker(true);
    fillUnitPicker();
    // The refilled pickers show no entry; every box is emptied, the tenant's report name included.
    Command2_Click();
    // m_loadedTenant is cleared so the previous unit's tenant is not carried into the new mode.
    m_loadedTenant.clear();
    setMode(UnitMode::UnitInformation);
    setWindowTitle(UnitModeCaption);

    Frame5->setEnabled(true);
    Frame4->hide();
    // The assignment panel is hidden and also disabled.
    Frame4->setEnabled(false);
    for (QGroupBox *f : {Frame2, Frame3, Frame6, Frame7, Frame8}) {
        f->show();
        f->setEnabled(true);
    }
    Frame9->hide();
    Frame12->show();

    // In unit mode the lease fields stay hidden, leaving only unit data.
    setLeaseControlsVisible(false);

    // Image3, Image5 and Image6 run the unit commands; Image7, Image13 and Image14 run the lease
    // commands. Assign_Click swaps which group is shown.
    setShown({Image3, Image5, Image6, Image16, Image17, Image18}, true);
    setShown({Image7, Image13, Image14, Image19}, false);
}

void AvailableUnitTenantAssignment::Assign_Click()
{
    setMode(UnitMode::TenantAssignment);
    Command2_Click();
    // Command2_Click leaves Text42 alone, so the two lease modes empty it here.
    Text42->clear();
    m_loadedTenant.clear();
    fillTenantPicker(false);
    fillUnitPicker();
    setWindowTitle(AssignModeCaption);

    Frame4->show();
    Frame4->setEnabled(true);
    for (QGroupBox *f : {Frame3, Frame5, Frame6, Frame7, Frame8}) {
        f->show();
        f->setEnabled(true);
    }
    Frame2->show();
    // Frame2 is shown but disabled, so its unit fields can be read during an assignment but not
    // changed.
    Frame2->setEnabled(false);
    setLeaseControlsVisible(true);
    setShown({Frame12, Frame9, Image1, Image3, Image5, Image6, Image19}, false);
    setShown({Image7, Image13, Image14, Image16, Image17, Image18}, true);
}

void AvailableUnitTenantAssignment::Terms_Click()
{
    setMode(UnitMode::TerminatedLeases);
    Command2_Click();
    Text42->clear();
    m_loadedTenant.clear();
    // The pickers get the tenants and addresses of ended leases instead of the usual lists.
    const lists::EndedLeases ended = lists::endedLeases();
    lists::fill(Combo7, ended.tenants);
    lists::fill(Combo8, ended.addresses);
    setWindowTitle(TermsModeCaption);

    // Every data frame is disabled; only Frame4 stays enabled.
    setEnabledAll({Frame2, Frame8, Frame6, Frame3, Frame7, Frame5}, false);
    Frame4->show();
    Frame4->setEnabled(true);
    // setLeaseControlsVisible enables Text27, so the next step must come after it to disable
    // Text27 again.
    setLeaseControlsVisible(true);
    // The notes of an ended lease are shown, not edited.
    Text27->setEnabled(false);
    setShown({Frame12, Image1, Image3, Image5, Image6, Image7, Image13, Image14}, false);
    setShown({Image17, Image18, Image19}, true);
}

void AvailableUnitTenantAssignment::viewSwitch(const QString &question,
                                               void (AvailableUnitTenantAssignment::*modeSwitch)())
{
    // The screen counts as holding data when Text18 or Text28 has text, or when Text15 has text
    // while Frame13 is hidden. For example, if only Text15 holds "7" and Frame13 is shown, no
    // question is asked.
    const bool holdsData = !Text18->text().isEmpty() || !Text28->text().isEmpty()
                           || (!Text15->text().isEmpty() && Frame13->isHidden());
    // On "No", nothing changes and Frame13 keeps its state.
    if (holdsData && !platform::confirmYesNo(question))
        return;
    (this->*modeSwitch)();
    // After any switch, Frame13 is hidden and the "Clear All Data" picture (Image15) is shown.
    Frame13->hide();
    Image15->show();
}

void AvailableUnitTenantAssignment::Image16_Click()
{
    viewSwitch(QStringLiteral("You're about to go to (Add Change or Delete a Unit) view. The information on this "
                              "screen will not be saved. Continue?"),
               &AvailableUnitTenantAssignment::Properties_Click);
}

void AvailableUnitTenantAssignment::Image17_Click()
{
    viewSwitch(QStringLiteral("You're about to go to (Assign a Tenant to a Unit) view. The information on this screen "
                              "will not be saved. Continue?"),
               &AvailableUnitTenantAssignment::Assign_Click);
}

void AvailableUnitTenantAssignment::Image18_Click()
{
    viewSwitch(QStringLiteral("You're about to go to (View Terminated Leases) view. The information on this screen "
                              "will not be saved. Continue?"),
               &AvailableUnitTenantAssignment::Terms_Click);
}

// ---- Clear All Data ----

void AvailableUnitTenantAssignment::Command2_Click()
{
    Image1->hide();
    // Check1 is not in this list and keeps the state the constructor gave it. Unchecking Check2
    // fires toggled, so Check2_Click hides Text11.
    for (QCheckBox *c : {Check2, Check3, Check4, Check5, Check6, Check8, Check9})
        c->setChecked(false);
    // Text42, Text45 and Text46 are not in the list, so the instructions, the heading and Text42
    // survive a clear.
    emptyTexts({Text1,  Text2,  Text3,  Text4,  Text5,  Text6,  Text7,  Text8,  Text9,  Text10, Text11,
                Text12, Text13, Text14, Text15, Text16, Text17, Text18, Text19, Text20, Text21, Text22,
                Text23, Text24, Text25, Text26, Text27, Text28, Text29, Text30, Text31, Text32, Text33,
                Text34, Text35, Text36, Text37, Text38, Text39, Text40, Text41, Text43, Text44, Combo5});
    // The pickers Combo7 and Combo8 are not emptied here; the mode switches refill them.
    emptyTexts({Combo1, Combo2, Combo3, Combo4, Combo5, Combo6, Combo9, Combo10, Combo11, Combo12, Combo13, Combo14,
                Combo15, Combo16, Combo17, Combo18, Combo20});
}

// ---- Input rules with handlers of their own ----

void AvailableUnitTenantAssignment::Check2_Click()
{
    // This ignores whether the lease fields are shown. Because it also runs on changes made by
    // code, Command2_Click's unchecking hides Text11 as well.
    Text11->setVisible(Check2->isChecked());
}

void AvailableUnitTenantAssignment::Combo1_Click()
{
    // This runs only when the user activates Combo1, so filling Combo1 from code keeps both dates.
    Text1->clear();
    Text2->clear();
}

void AvailableUnitTenantAssignment::Combo2_Click() {}

} // namespace units
