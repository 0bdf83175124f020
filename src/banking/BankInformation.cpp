/*
 * Describes the bank-account screen as data. A control table holds the help line, grid, data
 * control, pictures, labelled entry fields and buttons, and is built once and kept for the life of
 * the program. An AccountScreenKind gives the shared account-screen code the BankInformation
 * table, its grid query and column widths, the required boxes, the texts and the type list. The
 * constructor hands both to AccountScreen, which keeps a reference to the table and a copy of the
 * kind. It then binds the bank screen's own controls and fills the help box.
 */
#include "BankInformation.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace banking {

namespace {

using platform::ControlKind;
using platform::Rule;

// Sizes and places are in twips, like every place in the table.
constexpr int FormWidth = 12840;
constexpr int FormHeight = 7320;
constexpr int FieldTop = 4920;
constexpr int RowStep = 420;
// Top of entry row r, with rows RowStep apart from FieldTop: row(3) = 4920 + 3 × 420 = 6180, and
// the button row row(5) = 7020.
int row(int r) { return FieldTop + r * RowStep; }

platform::FormSpec buildTable()
{
    platform::FormTable t;
    using K = ControlKind;
    // The help line across the top; ReadOnly keeps the text the constructor puts there.
    t.control(K::TextArea, QStringLiteral("Text10"), QString(), 120, 120, 12600, 420).rules = Rule::ReadOnly;
    t.control(K::DataControl, QStringLiteral("Adodc1"), QString(), 120, 4320, 4200, 330,
              QStringLiteral("Bank Information"));
    t.control(K::DataGrid, QStringLiteral("DataGrid1"), QString(), 120, 600, 12600, 3600).dataSource =
        QStringLiteral("Adodc1");
    // The pictures sit on the data control's line, 1560 apart; Image4 is wider for its longer
    // caption.
    t.picture(QStringLiteral("Image1"), QString(), 6480, 4290, 1440, 375, QStringLiteral("Add"));
    t.picture(QStringLiteral("Image2"), QString(), 8040, 4290, 1440, 375, QStringLiteral("Change"));
    t.picture(QStringLiteral("Image3"), QString(), 9600, 4290, 1440, 375, QStringLiteral("Delete"));
    t.picture(QStringLiteral("Image4"), QString(), 11160, 4290, 1560, 375, QStringLiteral("Clear All Data"));

    // The entry fields in tab order: the left column, then the right one.
    constexpr int leftLabel = 1200, leftBox = 4200, rightLeft = 6240, rightLabel = 1000, rightBox = 4440;
    t.field(K::TextBox, QStringLiteral("Text1"), QString(), QStringLiteral("Label1"), QStringLiteral("  Bank"),
            QStringLiteral("Bank"), 120, row(0), leftLabel, leftBox);
    t.field(K::TextBox, QStringLiteral("Text2"), QString(), QStringLiteral("Label2"), QStringLiteral(" Contact"),
            QStringLiteral("Contact"), 120, row(1), leftLabel, leftBox);
    t.field(K::TextBox, QStringLiteral("Text3"), QString(), QStringLiteral("Label3"), QStringLiteral("Account No"),
            QStringLiteral("AccountNo"), 120, row(2), leftLabel, leftBox);
    // Combo1 accepts only entries of its list; the table passes no items, since the list is the
    // kind's typeList.
    t.combo(QStringLiteral("Combo1"), QString(), QStringLiteral("Label4"), QStringLiteral("AccountType"),
            QStringLiteral("AccountType"), 120, row(3), leftLabel, leftBox, {}, Rule::SelectOnly,
            QStringLiteral("You must select an account type."));
    t.field(K::TextBox, QStringLiteral("Text5"), QString(), QStringLiteral("Label5"), QStringLiteral("Address"),
            QStringLiteral("Address"), 120, row(4), leftLabel, leftBox);
    t.field(K::TextBox, QStringLiteral("Text6"), QString(), QStringLiteral("Label6"), QStringLiteral("Phone1"),
            QStringLiteral("Phone1"), rightLeft, row(0), rightLabel, rightBox);
    t.field(K::TextBox, QStringLiteral("Text7"), QString(), QStringLiteral("Label7"), QStringLiteral("Phone2"),
            QStringLiteral("Phone2"), rightLeft, row(1), rightLabel, rightBox);
    t.field(K::TextBox, QStringLiteral("Text8"), QString(), QStringLiteral("Label8"), QStringLiteral("Fax"),
            QStringLiteral("Fax"), rightLeft, row(2), rightLabel, rightBox);
    t.field(K::TextBox, QStringLiteral("Text9"), QString(), QStringLiteral("Label9"), QStringLiteral("Email"),
            QStringLiteral("Email"), rightLeft, row(3), rightLabel, rightBox);
    // The loaded row's key, filled only from the grid.
    t.field(K::TextBox, QStringLiteral("Text4"), QString(), QStringLiteral("Label10"), QStringLiteral("TrackingID"),
            QStringLiteral("TrackingID"), rightLeft, row(4), rightLabel, 1200, Rule::None, false);

    // The operations; the pictures run them.
    const QStringList commands = {QStringLiteral("Add"), QStringLiteral("Change"), QStringLiteral("Delete"),
                                  QStringLiteral("Load Data"), QStringLiteral("Clear All Data")};
    // Command1 to Command5 lie 1500 apart from 120 on row 5, each 1440 wide, so Command5 starts at
    // 120 + 4 × 1500 = 6120. The caption order matches the Command1_Click to Command5_Click
    // handlers.
    for (int i = 0; i < commands.size(); ++i)
        t.control(K::CommandButton, QStringLiteral("Command%1").arg(i + 1), QString(), 120 + i * 1500, row(5), 1440,
                  375, commands[i], false);
    return t.rows;
}

} // namespace

// Built on the first call and kept in static storage, so the reference AccountScreen keeps to it
// stays valid for every bank screen made.
const platform::FormSpec &BankInformation::controlTable()
{
    static const platform::FormSpec table = buildTable();
    return table;
}

const AccountScreenKind &BankInformation::kind()
{
    // The widths follow the SELECT's ten columns in order, and the trailing 0 hides TrackingID.
    // The required boxes are checked Bank, account number, then type, so an entry missing both
    // number and type is refused for the number. The last member leaves EntryDate unwritten with
    // today.
    static const AccountScreenKind k{
        QStringLiteral("BankInformation"),
        QStringLiteral("SELECT Bank, AccountType, AccountNo, Contact, Address, Phone1, Phone2, Fax, Email, TrackingID "
                       "FROM BankInformation Order By Bank"),
        {2000, 1500, 1500, 1500, 2000, 1500, 1500, 1500, 2500, 0},
        QStringLiteral("Text4"),
        {{QStringLiteral("Text1"), QStringLiteral("Bank is missing.")},
         {QStringLiteral("Text3"), QStringLiteral("Enter account No.")},
         {QStringLiteral("Combo1"), QStringLiteral("Enter account type.")}},
        QStringLiteral("Cannot RE-ADD THIS BANK it's already been entered. Click the ''Clear All Data'' button, and "
                       "then add new bank."),
        QStringLiteral("Are you sure you want to add this bank?"),
        QStringLiteral("Are you sure you want to change this bank information?"),
        QStringLiteral("You must select a bank from the list before changing it."),
        QStringLiteral("You must select a bank from the list before deleting it."),
        QStringLiteral("The bank could not be saved."),
        setup::LookupList::BankAccountType,
        false,
    };
    return k;
}

BankInformation::BankInformation(QWidget *parent)
    : AccountScreen(QStringLiteral("BankInformation"), QStringLiteral("Domira Property Management - Bank Information"),
                    kind(), controlTable(), FormWidth, FormHeight, parent)
{
    // Binds the bank-only controls, Text10 among them, before the help text is set on it.
    bindControls();
    Text10->setPlainText(QStringLiteral("Click any cell on the data grid and the information will display in the "
                                        "bank information fields below.\n"));
    // The help line only displays text: no scroll bar, and Tab skips it.
    Text10->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text10->setFocusPolicy(Qt::NoFocus);
}

void BankInformation::bindControls()
{
    DOMIRA_BIND_CONTROLS(DOMIRA_BANK_SCREEN_CONTROLS)
}

} // namespace banking
