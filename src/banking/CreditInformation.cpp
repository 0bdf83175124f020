/*
 * Builds the credit-card screen's control table and its AccountScreenKind once each, then hands
 * both to AccountScreen. From these two tables the base gets the CreditAccounts query, the grid
 * widths, the key box, the required fields and the screen's messages. Every entry field and the
 * button row are placed from one fixed top and a fixed row step, so the left column, the right
 * column and the commands line up. The constructor passes the two static tables to the base and
 * only then binds the named control members.
 */
#include "CreditInformation.h"

#include <QLabel>
#include <QLineEdit>

namespace banking {

namespace {

using platform::ControlKind;
using platform::Rule;

constexpr int FormWidth = 13440;
constexpr int FormHeight = 6840;
constexpr int FieldTop = 4440;
// Row r of the entry area sits r steps below FieldTop: row(2) = 4440 + 2 × 420 = 5280, and the
// buttons' row(5) = 4440 + 5 × 420 = 6540.
constexpr int RowStep = 420;
int row(int r) { return FieldTop + r * RowStep; }

// Controls are added in order, and the DataControl Adodc1 comes before DataGrid1, whose dataSource
// names it.
platform::FormSpec buildTable()
{
    platform::FormTable t;
    using K = ControlKind;
    t.control(K::DataControl, QStringLiteral("Adodc1"), QString(), 120, 3840, 4200, 330,
              QStringLiteral("Credit Card Information"));
    t.control(K::DataGrid, QStringLiteral("DataGrid1"), QString(), 120, 120, 13200, 3600).dataSource =
        QStringLiteral("Adodc1");
    t.picture(QStringLiteral("Image1"), QString(), 7080, 3810, 1440, 375, QStringLiteral("Add"));
    t.picture(QStringLiteral("Image2"), QString(), 8640, 3810, 1440, 375, QStringLiteral("Change"));
    t.picture(QStringLiteral("Image3"), QString(), 10200, 3810, 1440, 375, QStringLiteral("Delete"));
    t.picture(QStringLiteral("Image4"), QString(), 11760, 3810, 1560, 375, QStringLiteral("Clear All Data"));

    // The entry fields in tab order: the left column, then the right one.
    constexpr int leftLabel = 1620, leftBox = 4200, rightLeft = 6600, rightLabel = 1620, rightBox = 4440;
    // Each field names its box, its label and caption, and the CreditAccounts column it shows;
    // left-column fields start at 120, right-column ones at rightLeft.
    t.field(K::TextBox, QStringLiteral("Text1"), QString(), QStringLiteral("Label1"),
            QStringLiteral(" Credit Company"), QStringLiteral("CreditCompany"), 120, row(0), leftLabel, leftBox);
    t.field(K::TextBox, QStringLiteral("Text2"), QString(), QStringLiteral("Label2"), QStringLiteral("Contact"),
            QStringLiteral("Contact"), 120, row(1), leftLabel, leftBox);
    t.field(K::TextBox, QStringLiteral("Text3"), QString(), QStringLiteral("Label3"), QStringLiteral("Address"),
            QStringLiteral("Address"), 120, row(2), leftLabel, leftBox);
    t.field(K::TextBox, QStringLiteral("Text4"), QString(), QStringLiteral("Label4"), QStringLiteral("Phone1"),
            QStringLiteral("Phone1"), 120, row(3), leftLabel, leftBox);
    t.field(K::TextBox, QStringLiteral("Text5"), QString(), QStringLiteral("Label5"), QStringLiteral("  Phone2"),
            QStringLiteral("Phone2"), 120, row(4), leftLabel, leftBox);
    t.field(K::TextBox, QStringLiteral("Text6"), QString(), QStringLiteral("Label6"), QStringLiteral("Fax"),
            QStringLiteral("Fax"), rightLeft, row(0), rightLabel, rightBox);
    t.field(K::TextBox, QStringLiteral("Text7"), QString(), QStringLiteral("Label7"), QStringLiteral("Email"),
            QStringLiteral("Email"), rightLeft, row(1), rightLabel, rightBox);
    // The card type is a combo held to its list by Rule::SelectOnly, with its own refusal message;
    // no items are given here ({}).
    t.combo(QStringLiteral("Combo1"), QString(), QStringLiteral("Label8"), QStringLiteral(" Credit Card Type"),
            QStringLiteral("CreditType"), rightLeft, row(2), rightLabel, rightBox, {}, Rule::SelectOnly,
            QStringLiteral("You must select a credit card type."));
    t.field(K::TextBox, QStringLiteral("Text8"), QString(), QStringLiteral("Label9"), QStringLiteral("Account No"),
            QStringLiteral("AccountNo"), rightLeft, row(3), rightLabel, rightBox);
    // The loaded row's key, filled only from the grid.
    t.field(K::TextBox, QStringLiteral("Text9"), QString(), QStringLiteral("Label10"), QStringLiteral("TrackingID"),
            QStringLiteral("TrackingID"), rightLeft, row(4), rightLabel, 1200, Rule::None, false);

    // The operations; the pictures run them.
    const QStringList commands = {QStringLiteral("Add"), QStringLiteral("Change"), QStringLiteral("Delete"),
                                  QStringLiteral("Command4"), QStringLiteral("Clear All Data")};
    // Names Command1 to Command5 from the loop index and spaces them 1500 apart from 120: the
    // third, Delete, lands at 120 + 2 × 1500 = 3120; the fourth's caption is its own name.
    for (int i = 0; i < commands.size(); ++i)
        t.control(K::CommandButton, QStringLiteral("Command%1").arg(i + 1), QString(), 120 + i * 1500, row(5), 1440,
                  375, commands[i], false);
    return t.rows;
}

} // namespace

// The static is built on the first call only, and C++ initialises it once, so every call and every
// screen gets the same table.
const platform::FormSpec &CreditInformation::controlTable()
{
    static const platform::FormSpec table = buildTable();
    return table;
}

const AccountScreenKind &CreditInformation::kind()
{
    // The widths follow the SELECT's eleven columns in order, so TrackingID, Phone2 and EntryDate
    // get 0. Text9 is the key box, the one the table fills from TrackingID. The three pairs are
    // the required boxes with their prompts.
    static const AccountScreenKind k{
        QStringLiteral("CreditAccounts"),
        QStringLiteral("SELECT CreditCompany, Contact, Address, Phone1, Fax, Email, CreditType, AccountNo, TrackingID, "
                       "Phone2, EntryDate FROM CreditAccounts Order By CreditCompany"),
        {2000, 1500, 2000, 1500, 1500, 2000, 1000, 1500, 0, 0, 0},
        QStringLiteral("Text9"),
        {{QStringLiteral("Text1"), QStringLiteral("Enter credit card company.")},
         {QStringLiteral("Combo1"), QStringLiteral("Enter credit card type.")},
         {QStringLiteral("Text8"), QStringLiteral("Enter account No.")}},
        QStringLiteral("Cannot RE-ADD. This credit account has already been entered. Click the ''Clear All Data'' "
                       "button, and then add new credit account."),
        QStringLiteral("Are you sure you want to add add this credit card information?"),
        QStringLiteral("Are you sure you want to add change this credit card information?"),
        QStringLiteral("You must select a credit account from the list before changing it."),
        QStringLiteral("You must select a credit account from the list before deleting it."),
        QStringLiteral("The credit card information could not be saved."),
        setup::LookupList::CreditCardType,
        true,
    };
    return k;
}

// Both static tables exist before the base constructor receives them, and bindControls runs only
// once that base constructor has finished.
CreditInformation::CreditInformation(QWidget *parent)
    : AccountScreen(QStringLiteral("CreditInformation"),
                    QStringLiteral("Domira Property Management - Credit Card Information"), kind(), controlTable(),
                    FormWidth, FormHeight, parent)
{
    bindControls();
}

void CreditInformation::bindControls()
{
    DOMIRA_BIND_CONTROLS(DOMIRA_CREDIT_SCREEN_CONTROLS)
}

} // namespace banking
