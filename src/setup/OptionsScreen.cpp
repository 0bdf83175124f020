/*
 * Runs the options screen, which edits the lookup lists and the e-mail settings. A click on one of
 * seven labels shows Frame1 with that list in Combo1 and remembers the list in m_list; the add and
 * delete handlers then write to that list and hide the panel on success. Form_Load hides the panel
 * and clears m_list, so add and delete do nothing until a label is clicked again. The e-mail boxes
 * are filled from the stored settings and written back as one pair by Command5_Click.
 */
#include "OptionsScreen.h"

#include "SetupStore.h"
#include "data/DbError.h"
#include "platform/Controls.h"
#include "platform/PickLists.h"
#include "shell/GoToMenu.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include <functional>

namespace setup {

namespace {

using platform::ControlKind;
using platform::Rule;

// One editable list: its label, the label's caption (leading blanks included), the caption it gives the panel and
// the list. The bank account types have no label: no screen edits them.
struct ListLabel {
    QString label;
    QString caption;
    QString panelCaption;
    LookupList list;
};

// The order of this table sets the order of the labels on the screen, and showList finds a label's
// entry by its object name.
const QList<ListLabel> &listLabels()
{
    static const QList<ListLabel> labels = {
        {QStringLiteral("Label1"), QStringLiteral("Company Expense Category"),
         QStringLiteral("Company Expense Category"), LookupList::CompanyExpense},
        {QStringLiteral("Label3"), QStringLiteral("Charge Type Category"), QStringLiteral("Charge Type Category"),
         LookupList::ChargeType},
        {QStringLiteral("Label5"), QStringLiteral("   Credit Card Type Category"),
         QStringLiteral("Credit Card Type Category"), LookupList::CreditCardType},
        {QStringLiteral("Label2"), QStringLiteral("   Payment Method Category"),
         QStringLiteral("Payment Method Category"), LookupList::PaymentMethod},
        {QStringLiteral("Label7"), QStringLiteral("  Termination Type Category"),
         QStringLiteral("Termination Type Category"), LookupList::TerminationType},
        {QStringLiteral("Label6"), QStringLiteral("Vendor Type Category"), QStringLiteral("Vendor Type Category"),
         LookupList::VendorType},
        {QStringLiteral("Label11"), QStringLiteral(" Event Type Category"), QStringLiteral("Event Type Category"),
         LookupList::EventType},
    };
    return labels;
}

// Refused on every list, not only the payment methods, since refusedHoldPayment does not look at
// m_list.
const QString HoldPayment = QStringLiteral("Hold Payment");

// A label that runs a handler when clicked.
class ClickRule : public QObject {
public:
    // The filter is a child of the label, so it is deleted with the label; the pointing-hand
    // cursor marks the label as clickable.
    ClickRule(QLabel *label, std::function<void()> handler) : QObject(label), m_handler(std::move(handler))
    {
        label->installEventFilter(this);
        label->setCursor(Qt::PointingHandCursor);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Only the left button's release runs the handler and is consumed; presses and other
        // buttons pass on to the label.
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
            m_handler();
            return true;
        }
        return false;
    }

private:
    std::function<void()> m_handler;
};

platform::FormSpec buildTable()
{
    platform::FormTable t;
    const QString f2 = QStringLiteral("Frame2"), f1 = QStringLiteral("Frame1"), f4 = QStringLiteral("Frame4");

    t.frame(f2, QString(), 120, 120, 8775, 3255,
            QStringLiteral("Click on any label below to add or delete a business category"));
    // Each label sits 390 below the one before: the fourth entry, Label2 (i = 3), gets its top at
    // 420 + 3 * 390 = 1590.
    for (int i = 0; i < listLabels().size(); ++i)
        t.label(listLabels().at(i).label, f2, 240, 420 + i * 390, 2955, 300, listLabels().at(i).caption);
    // Frame1 sits inside Frame2, right of the labels, and has no title until showList gives it
    // one.
    t.frame(f1, f2, 3360, 360, 5235, 2655, QString(), false);
    // Rule::Sorted keeps Combo1 in order, since readLookupList returns values in table order.
    t.control(ControlKind::ComboBox, QStringLiteral("Combo1"), f1, 240, 420, 4755, 315).rules = Rule::Sorted;
    t.picture(QStringLiteral("Image6"), f1, 240, 1020, 1515, 375, QStringLiteral("Add Category"));
    t.picture(QStringLiteral("Image7"), f1, 1860, 1020, 1695, 375, QStringLiteral("Delete Category"));
    t.picture(QStringLiteral("Image3"), f1, 3660, 1020, 1335, 375, QStringLiteral("Cancel"));

    t.frame(f4, QString(), 120, 3495, 8775, 1335, QStringLiteral("Email Settings"));
    t.field(ControlKind::TextBox, QStringLiteral("Text3"), f4, QStringLiteral("Label9"),
            QStringLiteral(" SMTP Outgoing Server Name"), QString(), 240, 390, 2805, 3825);
    t.field(ControlKind::TextBox, QStringLiteral("Text4"), f4, QStringLiteral("Label10"),
            QStringLiteral(" Company Email Address"), QString(), 240, 810, 2805, 3825);
    t.picture(QStringLiteral("Image2"), f4, 7140, 390, 1395, 720, QStringLiteral("Change"));

    // The buttons behind the pictures.
    t.control(ControlKind::CommandButton, QStringLiteral("Command1"), QString(), 120, 4920, 1500, 360,
              QStringLiteral("Add Category"), false);
    t.control(ControlKind::CommandButton, QStringLiteral("Command3"), QString(), 1740, 4920, 1500, 360,
              QStringLiteral("Delete Category"), false);
    t.control(ControlKind::CommandButton, QStringLiteral("Command4"), QString(), 3360, 4920, 1500, 360,
              QStringLiteral("Cancel"), false);
    t.control(ControlKind::CommandButton, QStringLiteral("Command5"), QString(), 4980, 4920, 1500, 360,
              QStringLiteral("Add"), false);
    return t.rows;
}

} // namespace

const platform::FormSpec &OptionsScreen::controlTable()
{
    static const platform::FormSpec table = buildTable();
    return table;
}

OptionsScreen::OptionsScreen(QWidget *parent)
    : shell::Screen(QStringLiteral("OptionsScreen"), QStringLiteral("Domira Property Management - Options"), parent)
{
    shell::installGoToMenu(this);
    buildControls(controlTable(), 9015, 4950);
    bindControls();
    connectHandlers();
}

void OptionsScreen::bindControls()
{
    DOMIRA_BIND_CONTROLS(DOMIRA_OPTIONS_SCREEN_CONTROLS)
}

void OptionsScreen::connectHandlers()
{
    using Handler = void (OptionsScreen::*)();
    const QList<std::pair<QLabel *, Handler>> labels = {
        {Label1, &OptionsScreen::Label1_Click}, {Label2, &OptionsScreen::Label2_Click},
        {Label3, &OptionsScreen::Label3_Click}, {Label5, &OptionsScreen::Label5_Click},
        {Label6, &OptionsScreen::Label6_Click}, {Label7, &OptionsScreen::Label7_Click},
        {Label11, &OptionsScreen::Label11_Click},
    };
    // Each ClickRule is owned by its label through its QObject parent; the filter runs the
    // guard-wrapped handler.
    for (const auto &[label, handler] : labels)
        new ClickRule(label, guard(handler));
    connectClicks<OptionsScreen>({
        {Image6, &OptionsScreen::Image6_Click},     {Image7, &OptionsScreen::Image7_Click},
        {Image3, &OptionsScreen::Image3_Click},     {Image2, &OptionsScreen::Image2_Click},
        {Command1, &OptionsScreen::Command1_Click}, {Command3, &OptionsScreen::Command3_Click},
        {Command4, &OptionsScreen::Command4_Click}, {Command5, &OptionsScreen::Command5_Click},
    });
}

void OptionsScreen::Form_Load()
{
    Frame1->hide();
    // With no list, Command1_Click and Command3_Click return before asking anything.
    m_list.reset();
    Frame1->setTitle(QString());
    // The boxes are cleared first, so when no settings are read they stay blank instead of keeping
    // old text.
    Text3->clear();
    Text4->clear();
    if (const auto settings = readEmailSettings()) {
        Text3->setText(settings->hostName);
        Text4->setText(settings->senderAddress);
    }
}

// ---- The lookup lists ----

void OptionsScreen::showList(QLabel *label)
{
    for (const ListLabel &l : listLabels()) {
        // A label with no entry in listLabels leaves the panel and m_list as they are.
        if (l.label != label->objectName())
            continue;
        Frame1->show();
        m_list = l.list;
        Frame1->setTitle(l.panelCaption);
        // Example: "Payment Method Category" becomes "payment method categories"; lower-casing
        // first lets the plain replace match.
        const QString what = l.panelCaption.toLower().replace(QLatin1String("category"), QLatin1String("categories"));
        platform::setItems(Combo1, platform::readPickList(what, [&l] { return readLookupList(l.list); }), {},
                           platform::ListText::Empty);
        return;
    }
}

void OptionsScreen::Label1_Click() { showList(Label1); }
void OptionsScreen::Label2_Click() { showList(Label2); }
void OptionsScreen::Label3_Click() { showList(Label3); }
void OptionsScreen::Label5_Click() { showList(Label5); }
void OptionsScreen::Label6_Click() { showList(Label6); }
void OptionsScreen::Label7_Click() { showList(Label7); }
void OptionsScreen::Label11_Click() { showList(Label11); }

bool OptionsScreen::refusedHoldPayment()
{
    // The delete compares without regard to case, so every spelling of the shipped value is refused.
    if (Combo1->currentText().compare(HoldPayment, Qt::CaseInsensitive) != 0)
        return false;
    platform::inform(QStringLiteral("Cannot add or delete ''Hold Payment'' category"), QString(), false);
    Combo1->setEditText(QString());
    return true;
}

bool OptionsScreen::refusedEmpty()
{
    if (!Combo1->currentText().isEmpty())
        return false;
    platform::inform(QStringLiteral("Enter or select a category type."), QString());
    Combo1->setFocus(Qt::OtherFocusReason);
    return true;
}

void OptionsScreen::Command1_Click()
{
    // Hold Payment is checked before emptiness, so its message comes first; both checks run even
    // when no list is shown.
    if (refusedHoldPayment() || refusedEmpty())
        return;
    if (!m_list)
        return;
    if (!platform::confirmYesNo(QStringLiteral("Are you sure you want to add this Category?")))
        return;
    // On failure the panel stays open with the typed value; Combo1 is not refilled here, and a new
    // value shows the next time showList reads the list.
    if (writeOrReport(QStringLiteral("The category could not be added; nothing was saved."),
                      [&] { addLookupValue(*m_list, Combo1->currentText()); }))
        Frame1->hide();
}

void OptionsScreen::Command3_Click()
{
    if (refusedHoldPayment() || refusedEmpty())
        return;
    if (!m_list)
        return;
    // Only the first matching cell is emptied, so a value stored twice still shows the next time
    // the list is opened.
    if (!platform::confirmYesNo(QStringLiteral("Are you sure you want to delete this Category type?")))
        return;
    // A value the list lacks changes nothing, silently.
    if (writeOrReport(QStringLiteral("The category could not be deleted; nothing was changed."),
                      [&] { deleteLookupValue(*m_list, Combo1->currentText()); }))
        Frame1->hide();
}

void OptionsScreen::Command4_Click()
{
    // Cancel only hides the panel and empties the text; m_list keeps the last list chosen.
    Frame1->hide();
    Combo1->setEditText(QString());
}

// ---- The e-mail settings ----

void OptionsScreen::Command5_Click()
{
    // Only the host name is required; an empty sender address is stored as it is.
    if (Text3->text().isEmpty()) {
        platform::inform(QStringLiteral("Enter an email host name."), QString());
        Text3->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!platform::confirmYesNo(QStringLiteral("Are you sure you want to overwrite email setttings?")))
        return;
    const QString failure = QStringLiteral("The e-mail settings could not be saved.");
    writeOrReport(failure, [&] {
        // A false return from writeEmailSettings, when no settings row was there to overwrite, is
        // turned into a DbError so writeOrReport reports it like any failed write.
        if (!writeEmailSettings({Text3->text(), Text4->text()}))
            throw data::DbError(QStringLiteral("The database holds no e-mail settings row."));
    });
}

// The pictures in the panel and the e-mail frame run the same handlers as the command buttons.
void OptionsScreen::Image6_Click() { Command1_Click(); }
void OptionsScreen::Image7_Click() { Command3_Click(); }
void OptionsScreen::Image3_Click() { Command4_Click(); }
void OptionsScreen::Image2_Click() { Command5_Click(); }

} // namespace setup
