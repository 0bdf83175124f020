#pragma once
// The register screen: the checking register in a grid (the full list or a search), and the deposits and
// withdrawals of one bank account at a time, with the account's opening and current balance.
#include "Register.h"
#include "platform/DataGrid.h"
#include "shell/Screen.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace banking {

// Every control of the screen: its class and its name.
#define DOMIRA_REGISTER_SCREEN_CONTROLS(X)                                                                             \
    X(QToolButton, Image1) X(QToolButton, Image2) X(QToolButton, Image3) X(QToolButton, Image4)                        \
    X(QToolButton, Image5) X(QToolButton, Image6)                                                                      \
    X(QLabel, Label12) X(QComboBox, Combo2) X(QGroupBox, Frame2) X(QComboBox, Combo3) X(QLineEdit, Text9)              \
    X(QLineEdit, Text10)                                                                                               \
    X(platform::DataControl, Adodc1) X(platform::DataGrid, DataGrid1)                                                  \
    X(QComboBox, Combo1) X(QLineEdit, Text4) X(QLineEdit, Text1) X(QLineEdit, Text2) X(QLineEdit, Text3)               \
    X(QLineEdit, Text6) X(QPlainTextEdit, Text5)                                                                       \
    X(QLabel, Label1) X(QLabel, Label2) X(QLabel, Label3) X(QLabel, Label4) X(QLabel, Label5) X(QLabel, Label6)        \
    X(QLabel, Label7) X(QLabel, Label9) X(QLabel, Label10) X(QLabel, Label11) X(QLabel, Label14) X(QLineEdit, Text8)   \
    X(QGroupBox, Frame1) X(QCheckBox, Check1)                                                                          \
    X(QPushButton, Command1) X(QPushButton, Command2) X(QPushButton, Command3) X(QPushButton, Command4)                 \
    X(QPushButton, Command5) X(QPushButton, Command6) X(QPushButton, Command7) X(QPushButton, Command8)

class CheckingDepositWithdraw : public shell::Screen {
    Q_OBJECT
public:
    explicit CheckingDepositWithdraw(QWidget *parent = nullptr);

    DOMIRA_DECLARE_CONTROLS(DOMIRA_REGISTER_SCREEN_CONTROLS)

    static const platform::FormSpec &controlTable();

    void Form_Load() override;     // the data control takes the shared connection
    void Form_Activate() override; // the account list, then Load Data
    void Combo1_Click();           // an account is chosen
    void DataGrid1_RowColChange(); // the current row is loaded into the fields
    void Command1_Click();         // "Add Deposit/Withdraw Entry"
    void Command2_Click();         // "Change"
    void Command3_Click();         // "Delete"
    void Command4_Click();         // "Load Data": the full list
    void Command5_Click();         // "Clear All Data"
    void Command6_Click();         // "Search"
    void Command7_Click();         // "Cancel"
    // "Used to re set opening balance ", run only by Change of the opening entry: the changed entry and the new
    // opening balance on every row of its account number are written together, or nothing is.
    void Command8_Click(const data::ColumnValues &openingEntry);
    void Combo2_Click();           // a search category is chosen
    void Combo3_Click();           // a value is chosen from the list: searches at once

    platform::SkipGridRowChange SkipGridRowChange;
    // The account the entry is for: the chosen list item's BankInformation row, or the loaded register row's own
    // bank, number and type. Every write and balance takes its pieces from here.
    AccountItem account() const { return m_account; }
    // The register entry loaded from the list (its TransactionID), none for a new entry; Label11 shows it.
    std::optional<qint64> loadedEntry() const { return m_loadedEntry; }
    void setLoadedEntry(std::optional<qint64> key);
    // Whether the entry is its account's opening entry: unknown (a search list carries no mark), yes or no; Label14
    // shows it as "", "True" or "False".
    std::optional<bool> openingMark() const { return m_openingMark; }
    void setOpeningMark(std::optional<bool> mark);

private:
    void bindControls();
    void connectHandlers();
    // One of the two column layouts (the full list's, the search's), money shown at its positions.
    void applyLayout(const QVector<int> &widths);
    // The entry checks shared by Add and Change; true when one refused.
    bool refusesEntry();
    // The transaction date as leaving its box shows it.
    QString transactionDateShown(const QString &typed) const;
    // The columns Add (adding) or Change writes from the fields; nothing when an amount cannot be read (told).
    // An empty amount box counts as $0.00.
    std::optional<data::ColumnValues> entryValues(bool adding);
    // The question before Add and Change; on Yes the empty amount boxes show the $0.00 they store.
    bool confirmEntry();
    // Shows a text in the account box without choosing an account.
    void showAccountText(const QString &text);
    // The account's current balance into Text3.
    void showCurrentBalance();
    bool isOpeningEntry() const;

    // The loaded entry's key as Label11 shows it ("" for none).
    QString loadedEntryText() const;
    // The opening mark as Label14 shows it.
    QString openingMarkText() const;

    AccountItem m_account;
    std::optional<qint64> m_loadedEntry;
    std::optional<bool> m_openingMark;
};

} // namespace banking
