#pragma once
// The receivables screen: every receivable entry in a read-only grid, the chosen entry in the entry frame below it,
// and the search, rent-posting and deposit panels that appear in place.
#include "platform/DataGrid.h"
#include "shell/Screen.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace receivables {

class AccountsReceivable : public shell::Screen {
    Q_OBJECT
public:
    explicit AccountsReceivable(QWidget *parent = nullptr);

    static const platform::FormSpec &controlTable();
    // The list of every entry, and the grid layouts of that list and of the search lists.
    static const QString ViewSource;
    static const QString SearchHead;
    static platform::GridLayout viewLayout();
    static platform::GridLayout searchLayout();

    void Form_Load() override;
    void Form_Activate() override;

    void Command1_Click();  // "View Accounts Receivables"
    void Command2_Click();  // "Clear All Data"
    void Command3_Click();  // "Add"
    void Command4_Click();  // "Change"
    void Command5_Click();  // "Delete"
    void Command6_Click();  // "Search"
    void Command7_Click();  // "Cancel" of the search
    void Command10_Click(); // "Clear frame4 nd fields"
    void DataGrid1_RowColChange();

    void Combo10_Click(); // receivable category
    void Combo2_Click();  // payee
    void Combo3_Click();  // payment method
    void Combo5_Click();  // charge type
    void Combo6_Click();  // search category
    void Combo7_Click();  // search value

    // Rent posting.
    void All_Click();       // opens the posting panel for all tenants
    void One_Click();       // opens the posting panel for one tenant
    void Combo8_Click();    // posts the chosen tenant's rent
    void Command8_Click();  // "Post All Tenants"
    void Command9_Click();  // "Post all Cancel"
    // Deposit of receipts.
    void GroupDeposit_Click(); // opens the deposit panel
    void Combo9_Click();       // the bank account
    void List1_DblClick();     // removes a listed payment
    void Command13_Click();    // "Cancel"
    void Command14_Click();    // "Make Deposit"

    // SkipGridRowChange: set just before Add and Delete write through the data control.
    platform::SkipGridRowChange skipGridRowChange;

    // Menus.
    QMenu *Post = nullptr;
    QAction *All = nullptr;
    QAction *One = nullptr;
    QAction *GroupDeposit = nullptr;
    QAction *Space = nullptr;
    QAction *Space2 = nullptr;

    // Pictures of the top two rows.
    QToolButton *Image10 = nullptr; // "Post Rent For All Tenants"
    QToolButton *Image11 = nullptr; // "Post Rent For One Tenant"
    QToolButton *Image7 = nullptr;  // "Make Bank Deposit"
    QToolButton *Image1 = nullptr;  // "Add"
    QToolButton *Image2 = nullptr;  // "Change"
    QToolButton *Image3 = nullptr;  // "Delete"
    // Search.
    QLabel *Label6 = nullptr;
    QComboBox *Combo6 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QComboBox *Combo7 = nullptr;
    QLineEdit *Text5 = nullptr;
    QLineEdit *Text6 = nullptr;
    QToolButton *Image4 = nullptr;
    QToolButton *Image5 = nullptr;
    // The list.
    platform::DataGrid *DataGrid1 = nullptr;
    platform::DataControl *Adodc1 = nullptr;
    // Category row.
    QLabel *Label24 = nullptr;
    QComboBox *Combo10 = nullptr;
    QLabel *Label23 = nullptr; // "PAYMENT OVERDUE"
    QLabel *Label14 = nullptr;
    QLabel *Label15 = nullptr; // the loaded entry's ReceivableTrackingID
    // Entry frame.
    QGroupBox *Frame4 = nullptr;
    QLabel *Label2 = nullptr;
    QComboBox *Combo2 = nullptr;
    QLabel *Label5 = nullptr;
    QComboBox *Combo1 = nullptr;
    QLineEdit *txtAmount = nullptr;
    QLineEdit *Text4 = nullptr;
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QComboBox *Combo5 = nullptr;
    QComboBox *Combo3 = nullptr;
    QComboBox *Combo4 = nullptr;
    QLineEdit *Text7 = nullptr;
    QLineEdit *Text10 = nullptr;
    QPlainTextEdit *Text3 = nullptr;
    QCheckBox *Check2 = nullptr;
    QLabel *Label17 = nullptr;
    QLabel *Label25 = nullptr;
    QLabel *Label21 = nullptr;
    QLabel *Label22 = nullptr;
    QToolButton *Image6 = nullptr; // "Clear Fields"
    // Panels.
    QGroupBox *Frame5 = nullptr; // deposit
    QLabel *Label40 = nullptr;   // "Select Bank Account"
    QComboBox *Combo9 = nullptr; // the bank accounts; each item carries its BankInformation key
    QListWidget *List1 = nullptr;
    QPlainTextEdit *Text9 = nullptr;
    QToolButton *Image8 = nullptr; // "Make Deposit"
    QToolButton *Image9 = nullptr; // "Cancel"
    QGroupBox *Frame3 = nullptr; // rent posting
    QPlainTextEdit *Text11 = nullptr;
    QLabel *Label10 = nullptr;
    QComboBox *Combo8 = nullptr;
    QToolButton *Image12 = nullptr; // "Post All Tenants"
    QToolButton *Image13 = nullptr; // "Cancel"
    QLabel *Label12 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QGroupBox *Frame2 = nullptr; // four-digit year check, never shown
    QCheckBox *Check1 = nullptr;
    QLabel *Label19 = nullptr;
    QLineEdit *Text8 = nullptr; // the loaded entry's TenantReportName
    // The buttons behind the pictures, never shown.
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *Command5 = nullptr;
    QPushButton *Command6 = nullptr;
    QPushButton *Command7 = nullptr;
    QPushButton *Command8 = nullptr;
    QPushButton *Command9 = nullptr;
    QPushButton *Command10 = nullptr;
    QPushButton *Command13 = nullptr;
    QPushButton *Command14 = nullptr;

private:
    void bindControls();
    void buildMenus();
    void connectHandlers();
    void fillLists();
    void emptyEntryFields(bool withPaymentDate);
    // Refusals of Add, Change and Delete: a beep, the message with the application title, the focus.
    void refuse(const QString &text, QWidget *focus = nullptr, bool resetPointer = true);
    bool refusedWhileDepositing();
    bool remarksDeclined(); // the remarks question: true when the user wants to add remarks
    bool refusedDates(bool resetPointerOnForm);
    bool refusedPayment(); // amount, charge type, payment number, method and the paid amount against the method
    void showAmountsAsCurrency();
    void showAmountsPlain();
    void loadRowIntoFields();
    void offerForDeposit();
    void showPostingPanel(bool allTenants);
    // The panel closes and the screen reloads once: the overdue states of the entries added after `lastRowid` (the
    // posting's), then the lists and the grid.
    void endPosting(qint64 lastRowid);
    void endDepositMode();
};

} // namespace receivables
