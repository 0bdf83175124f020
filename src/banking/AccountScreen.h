#pragma once
// The bank-account screen and its credit-card twin: a grid of every account of one table, a row change that loads
// the picked row into the entry fields, and Add, Change, Delete and Clear All Data through the screen's data
// control. What tells the two apart (table, list, checks, texts) is an AccountScreenKind; everything else is here,
// with the grid routines the register screen shares with them.
#include "setup/LookupLists.h"
#include "shell/Screen.h"
#include "platform/DataGrid.h"

#include <QVector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace banking {

// A required box and the refusal when it is empty.
struct RequiredBox {
    QString box;
    QString refusal;
};

// DeleteRecordPrompt of the banking screens: without a beep asks "Delete record " with the current row's position and
// "?" (Yes and No, question icon, "Delete Record"); Yes deletes the row with that key, the row change of the delete
// being absorbed by `skip`. Returns whether it was deleted.
bool deleteRecordPrompt(platform::DataControl *control, platform::SkipGridRowChange &skip, qint64 key);

// Change and Delete with no row loaded (the key holder `heldKey` empty): the refusal with the message; none once a
// row is loaded.
std::optional<platform::Refusal> nothingLoaded(const QString &heldKey, const QString &refusal);

struct AccountScreenKind {
    QString table;       // BankInformation, CreditAccounts
    QString listSource;  // the grid's SELECT
    QVector<int> widths; // the grid's column widths in twips, by position (0 hides)
    QString trackingBox; // the hidden box holding the loaded row's TrackingID
    QVector<RequiredBox> required; // checked in this order by Add and Change
    QString reAddRefusal;
    QString addQuestion;
    QString changeQuestion;
    QString nothingToChange; // Change and Delete with no row loaded
    QString nothingToDelete;
    QString saveFailed;      // what a failed Add or Change could not do
    setup::LookupList typeList; // the list of Combo1
    bool entryDateToday = false; // Add and Change write today into EntryDate
};

// The controls every account screen has: the type list, the grid, the pictures and the buttons behind them.
#define DOMIRA_ACCOUNT_SCREEN_CONTROLS(X)                                                                              \
    X(QComboBox, Combo1) X(platform::DataControl, Adodc1) X(platform::DataGrid, DataGrid1)                             \
    X(QToolButton, Image1) X(QToolButton, Image2) X(QToolButton, Image3) X(QToolButton, Image4)                        \
    X(QPushButton, Command1) X(QPushButton, Command2) X(QPushButton, Command3) X(QPushButton, Command4)                \
    X(QPushButton, Command5)

class AccountScreen : public shell::Screen {
    Q_OBJECT
public:
    DOMIRA_DECLARE_CONTROLS(DOMIRA_ACCOUNT_SCREEN_CONTROLS)

    void Form_Load() override;     // the data control takes the shared connection
    void Form_Activate() override; // fills the type list, then Load Data
    void Command1_Click();         // "Add"
    void Command2_Click();         // "Change"
    void Command3_Click();         // "Delete"
    void Command4_Click();         // "Load Data"
    void Command5_Click();         // "Clear All Data"
    void DataGrid1_RowColChange();

    platform::SkipGridRowChange SkipGridRowChange;

protected:
    AccountScreen(const QString &className, const QString &caption, const AccountScreenKind &kind,
                  const platform::FormSpec &table, int widthTwips, int heightTwips, QWidget *parent);

private:
    const platform::FormSpec &m_table;
    AccountScreenKind m_kind;
    QLineEdit *m_tracking = nullptr;

    void bindControls(); // the shared controls and the box holding the loaded row's key
    void connectHandlers();
    bool refusesRequired();
    // The columns Add and Change write, from the boxes bound to them (the key excepted).
    data::ColumnValues rowValues() const;
};

} // namespace banking
