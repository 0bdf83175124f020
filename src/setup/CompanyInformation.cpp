/*
 * Runs the company information setup screen. Its controls are built from a static table of two
 * address frames plus a slogan box and a hand-out box, then bound to members. The six phone boxes
 * get an input mask and a click filter. Form_Load clears the text boxes and refills them from the
 * stored rows. Command4 requires the first address section and the two boxes below it, asks for
 * confirmation, collects every bound box, writes the row and reloads the screen on success. The
 * three pictures forward to Command4, Command1 and Form_Load.
 */
#include "CompanyInformation.h"

#include "SetupStore.h"
#include "data/DbError.h"
#include "platform/BoundControls.h"
#include "platform/Controls.h"
#include "shell/GoToMenu.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace setup {

// In a Qt input mask, 0 allows a digit without requiring one, and ;_ makes the underscore the
// blank shown in untyped places. An empty box therefore displays "(___) ___-____". The click
// filter and phoneText both depend on that underscore and on those literals.
const QString CompanyInformation::PhoneMask = QStringLiteral("(000) 000-0000;_");

namespace {

using platform::ControlKind;
using platform::Rule;

constexpr int RowStep = 360;
// Rows are 360 apart from a top of 300, so row(4) is 300 + 4 * 360 = 1740, inside the 2160-high
// first frame.
int row(int r) { return 300 + r * RowStep; }

// Both state combos are SelectOnly and share this refusal text.
const QString StateRefusal = QStringLiteral("You must select a state.");

// A click in a phone box beyond what has been typed puts the cursor on the first untyped place, so the digits typed
// next fill the number; a click inside the typed part, or a drag that selects, keeps its place.
class PhoneClickPlace : public QObject {
public:
    using QObject::QObject;

protected:
    // The cast relies on this filter being installed only on the phone line edits. Returning false
    // lets the box still receive the release after the cursor moves. Example: with "(12_)
    // ___-____" the first blank is at 3, so a click at 8 moves the cursor back to 3.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            auto *box = static_cast<QLineEdit *>(watched);
            const int firstBlank = box->displayText().indexOf(QLatin1Char('_'));
            if (!box->hasSelectedText() && firstBlank >= 0 && box->cursorPosition() > firstBlank)
                box->setCursorPosition(firstBlank);
        }
        return false;
    }
};

bool holdsDigit(const QString &text)
{
    // QChar::isDigit accepts any Unicode decimal digit, not only ASCII ones.
    for (const QChar c : text)
        if (c.isDigit())
            return true;
    return false;
}

// The hourglass while the stored row is read.
struct BusyPointer {
    // The pointer is set busy on construction and cleared on destruction, so it is cleared on
    // every exit from the scope, including a throw. Copying is deleted so the busy state cannot be
    // cleared twice.
    BusyPointer() { platform::plat().setBusy(true); }
    ~BusyPointer() { platform::plat().setBusy(false); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
};

platform::FormSpec buildTable()
{
    platform::FormTable t;
    using K = ControlKind;
    const QString f1 = QStringLiteral("Frame1"), f2 = QStringLiteral("Frame2"), f3 = QStringLiteral("Frame3");

    t.picture(QStringLiteral("Image2"), QString(), 120, 120, 1500, 375, QStringLiteral("Change"));
    t.picture(QStringLiteral("Image4"), QString(), 1740, 120, 1500, 375, QStringLiteral("Clear Fields"));
    t.picture(QStringLiteral("Image5"), QString(), 3360, 120, 1800, 375, QStringLiteral("Default Co. Info."));
    // Command4 and Command1 share the top row with the pictures that forward to them.
    t.control(K::CommandButton, QStringLiteral("Command4"), QString(), 5400, 120, 1200, 375,
              QStringLiteral("Change"), false);
    t.control(K::CommandButton, QStringLiteral("Command1"), QString(), 6720, 120, 1500, 375,
              QStringLiteral("Clear All Data"), false);

    t.frame(f1, QString(), 120, 600, 10815, 6960, QStringLiteral("Enter Company Information"));

    // The first address: the left column and the right column.
    constexpr int leftLabel = 1620, leftBox = 3300, rightLeft = 5280, rightLabel = 1380, rightBox = 3480;
    constexpr int stateBox = 900, zipBox = 1500, phoneBox = 1800;
    // The frames nest inside Frame1, and every position inside a frame is relative to that frame.
    t.frame(f2, f1, 120, 300, 10575, 2160, QStringLiteral("Company Address 1"));
    t.field(K::TextBox, QStringLiteral("Text1"), f2, QStringLiteral("Label1"), QStringLiteral("Company Name"),
            QStringLiteral("CompanyName"), 120, row(0), leftLabel, leftBox);
    t.field(K::TextBox, QStringLiteral("Text2"), f2, QStringLiteral("Label2"), QStringLiteral(" Address"),
            QStringLiteral("Address1"), 120, row(1), leftLabel, leftBox);
    t.field(K::TextBox, QStringLiteral("Text3"), f2, QStringLiteral("Label3"), QStringLiteral("City"),
            QStringLiteral("City1"), 120, row(2), leftLabel, leftBox);
    t.combo(QStringLiteral("Combo1"), f2, QStringLiteral("Label4"), QStringLiteral("State"), QStringLiteral("State1"),
            120, row(3), leftLabel, stateBox, platform::stateCodes(), Rule::SelectOnly, StateRefusal);
    t.field(K::TextBox, QStringLiteral("Text5"), f2, QStringLiteral("Label5"), QStringLiteral("Zipcode"),
            QStringLiteral("Zipcode1"), 120, row(4), leftLabel, zipBox);
    t.field(K::TextBox, QStringLiteral("MaskEdBox1"), f2, QStringLiteral("Label6"), QStringLiteral("Phone 1"),
            QStringLiteral("Phone1"), rightLeft, row(0), rightLabel, phoneBox);
    t.field(K::TextBox, QStringLiteral("MaskEdBox2"), f2, QStringLiteral("Label7"), QStringLiteral("Phone 2"),
            QStringLiteral("EmergencyPhone1"), rightLeft, row(1), rightLabel, phoneBox);
    t.field(K::TextBox, QStringLiteral("MaskEdBox3"), f2, QStringLiteral("Label8"), QStringLiteral("Fax"),
            QStringLiteral("Fax1"), rightLeft, row(2), rightLabel, phoneBox);
    // Column names such as EamilAddress1 are matched against the stored column names exactly as
    // written.
    t.field(K::TextBox, QStringLiteral("Text9"), f2, QStringLiteral("Label9"), QStringLiteral("Email Address"),
            QStringLiteral("EamilAddress1"), rightLeft, row(3), rightLabel, rightBox);
    t.field(K::TextBox, QStringLiteral("Text11"), f2, QStringLiteral("Label11"), QStringLiteral("Tax ID"),
            QStringLiteral("TaxID"), rightLeft, row(4), rightLabel, rightBox);

    // The second address.
    t.frame(f3, f1, 120, 2580, 10575, 1800, QStringLiteral("Company Address 2"));
    t.field(K::TextBox, QStringLiteral("Text14"), f3, QStringLiteral("Label13"), QStringLiteral(" Address"),
            QStringLiteral("Address2"), 120, row(0), leftLabel, leftBox);
    t.field(K::TextBox, QStringLiteral("Text15"), f3, QStringLiteral("Label14"), QStringLiteral("City"),
            QStringLiteral("City2"), 120, row(1), leftLabel, leftBox);
    t.combo(QStringLiteral("Combo2"), f3, QStringLiteral("Label15"), QStringLiteral("State"), QStringLiteral("State2"),
            120, row(2), leftLabel, stateBox, platform::stateCodes(), Rule::SelectOnly, StateRefusal);
    t.field(K::TextBox, QStringLiteral("Text17"), f3, QStringLiteral("Label16"), QStringLiteral("Zipcode"),
            QStringLiteral("Zipcode2"), 120, row(3), leftLabel, zipBox);
    t.field(K::TextBox, QStringLiteral("MaskEdBox4"), f3, QStringLiteral("Label17"), QStringLiteral("Phone 1"),
            QStringLiteral("Phone2"), rightLeft, row(0), rightLabel, phoneBox);
    t.field(K::TextBox, QStringLiteral("MaskEdBox5"), f3, QStringLiteral("Label18"), QStringLiteral("Phone 2"),
            QStringLiteral("EmergencyPhone2"), rightLeft, row(1), rightLabel, phoneBox);
    t.field(K::TextBox, QStringLiteral("MaskEdBox6"), f3, QStringLiteral("Label19"), QStringLiteral("Fax"),
            QStringLiteral("Fax2"), rightLeft, row(2), rightLabel, phoneBox);
    t.field(K::TextBox, QStringLiteral("Text21"), f3, QStringLiteral("Label20"), QStringLiteral("Email Address"),
            QStringLiteral("EamilAddress2"), rightLeft, row(3), rightLabel, rightBox);

    // The slogan and the hand-out text under the two frames.
    t.field(K::TextBox, QStringLiteral("Text10"), f1, QStringLiteral("Label10"), QStringLiteral("Company Slogan"),
            QStringLiteral("CompanySlogan"), 240, 4530, leftLabel, 8715);
    t.label(QStringLiteral("Label12"), f1, 240, 4950, 3600, 270, QStringLiteral("Unit Hand-out Information"));
    // The hand-out box is placed with control rather than field, so its column and caption label
    // are set by hand to let it load and save like the other boxes.
    auto &handOut = t.control(K::TextArea, QStringLiteral("Text12"), f1, 240, 5250, 10335, 1560);
    handOut.column = QStringLiteral("RentalHandOutAddress");
    handOut.label = QStringLiteral("Label12");
    return t.rows;
}

} // namespace

const platform::FormSpec &CompanyInformation::controlTable()
{
    // The table is built once, on first use, and shared by every screen instance.
    static const platform::FormSpec table = buildTable();
    return table;
}

CompanyInformation::CompanyInformation(QWidget *parent)
    : shell::Screen(QStringLiteral("CompanyInformation"), QStringLiteral("Domira Property Management - Company Information"), parent)
{
    shell::installGoToMenu(this);
    buildControls(controlTable(), 11055, 7680);
    // This must follow buildControls and come before the phone loop, which uses the MaskEdBox
    // members.
    bindControls();
    auto *clickPlace = new PhoneClickPlace(this);
    for (QLineEdit *phone : {MaskEdBox1, MaskEdBox2, MaskEdBox3, MaskEdBox4, MaskEdBox5, MaskEdBox6}) {
        phone->setInputMask(PhoneMask);
        // Clearing the text after setting the mask leaves only the mask's literals and blanks
        // showing.
        phone->setText(QString());
        // One filter object, owned by the screen, serves all six boxes.
        phone->installEventFilter(clickPlace);
    }
    Text12->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text12->setToolTip(
        QStringLiteral("Use the \"Unit Hand-out Information\" text box to address potential tenants."));
    connectHandlers();
}

void CompanyInformation::bindControls()
{
    DOMIRA_BIND_CONTROLS(DOMIRA_COMPANY_SCREEN_CONTROLS)
}

void CompanyInformation::connectHandlers()
{
    connectClicks<CompanyInformation>({
        {Image2, &CompanyInformation::Image2_Click},     {Image4, &CompanyInformation::Image4_Click},
        {Image5, &CompanyInformation::Image5_Click},     {Command4, &CompanyInformation::Command4_Click},
        {Command1, &CompanyInformation::Command1_Click},
    });
}

QString CompanyInformation::phoneText(const QLineEdit *box)
{
    const QString shown = box->displayText();
    // displayText always contains the mask's brackets, dash and blanks, so a box without a digit
    // gives an empty string instead of that punctuation.
    return holdsDigit(shown) ? shown : QString();
}

bool CompanyInformation::isPhoneBox(const QWidget *box) const
{
    return box == MaskEdBox1 || box == MaskEdBox2 || box == MaskEdBox3 || box == MaskEdBox4 || box == MaskEdBox5
        || box == MaskEdBox6;
}

QString CompanyInformation::storedText(const QWidget *box) const
{
    // Phone boxes go through phoneText. Every other box gives its text through platform::textOf.
    return isPhoneBox(box) ? phoneText(static_cast<const QLineEdit *>(box)) : platform::textOf(box);
}

void CompanyInformation::Form_Load()
{
    // Only these twelve boxes are cleared. The phone boxes and Text12 keep what they show unless a
    // stored row replaces it.
    for (QWidget *box : std::initializer_list<QWidget *>{Text1, Text2, Text3, Combo1, Text5, Text9, Text10, Text11,
                                                         Text14, Text15, Text17, Text21})
        platform::setTextOf(box, QString());
    BusyPointer busy;
    // Row by row, a column's value replaces what its box shows; an empty value (a phone without a digit among
    // them) leaves the box as it is.
    for (const CompanyValues &stored : readCompanyRows()) {
        platform::loadBound(controlTable(), controls(), [&](const platform::ControlSpec &c) -> std::optional<QVariant> {
            const QString value = stored.value(c.column);
            if (isPhoneBox(control(c.name)) ? holdsDigit(value) : !value.isEmpty())
                return value;
            return std::nullopt;
        });
    }
}

void CompanyInformation::Command1_Click()
{
    // This clears only what the screen shows, writing nothing. Text12 is cleared here but the
    // phone boxes are not.
    for (QWidget *box : std::initializer_list<QWidget *>{Text1, Text2, Text3, Combo1, Text5, Text9, Text10, Text11,
                                                         Text12, Text14, Text15, Text17, Text21})
        platform::setTextOf(box, QString());
}

void CompanyInformation::Command4_Click()
{
    // These nine boxes must all be filled, including the slogan and the hand-out text, while
    // phones and the second address may stay empty. Focus goes to Text1 whichever box was found
    // empty.
    for (QWidget *box : std::initializer_list<QWidget *>{Text1, Text2, Text3, Combo1, Text5, Text9, Text10, Text11,
                                                         Text12}) {
        if (platform::textOf(box).isEmpty()) {
            platform::inform(QStringLiteral("The entire ''Company Address 1'' section  must be entered before you "
                                            "can change an entry."),
                             QString());
            Text1->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (!platform::confirmYesNo(QStringLiteral("Are you sure you want to change company information?")))
        return;
    CompanyValues values;
    // Each bound box gives its column and storedText, so a phone box with no digit is saved as
    // empty rather than as mask punctuation.
    const auto boxes = platform::collectBound(controlTable(), controls(), {},
                                              [this](const QWidget *box) { return storedText(box); });
    for (const auto &[column, text] : boxes)
        values.insert(column, text.toString());
    const QString failure = QStringLiteral("The company information could not be saved.");
    // A write that changes no row is turned into a DbError so that writeOrReport handles it, with
    // the failure text, like any other database failure.
    const auto save = [&] {
        if (writeCompanyRows(values) == 0)
            throw data::DbError(QStringLiteral("The database holds no company information row."));
    };
    // The screen is reloaded only when writeOrReport returns true, so it then shows what is
    // stored.
    if (writeOrReport(failure, save))
        Form_Load();
}

// Each picture repeats the command button or load step beside it.
void CompanyInformation::Image2_Click() { Command4_Click(); }
void CompanyInformation::Image4_Click() { Command1_Click(); }
void CompanyInformation::Image5_Click() { Form_Load(); }

} // namespace setup
