#pragma once
// The bank-account screen and its credit-card twin: a grid of every account of one table, a row change that loads
// the picked row into the entry fields, and Add, Change, Delete and Clear All Data through the screen's data
// control. What tells the two apart (table, list, checks, texts) is an AccountScreenKind; everything else is here.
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

class AccountScreen : public shell::Screen {
    Q_OBJECT
public:
    QComboBox *Combo1 = nullptr;
    platform::DataControl *Adodc1 = nullptr;
    platform::DataGrid *DataGrid1 = nullptr;
    QToolButton *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                *Command5 = nullptr;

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

    bool refusesRequired();
    // The columns Add and Change write, from the boxes bound to them (the key excepted).
    data::ColumnValues rowValues() const;
    bool refuseWithoutLoadedRow(const QString &refusal);
};

} // namespace banking
