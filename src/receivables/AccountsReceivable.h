#pragma once
// The receivables screen: every receivable entry in a read-only grid, the chosen entry in the entry frame below it,
// and the search, rent-posting and deposit panels that appear in place.
#include "platform/DataGrid.h"
#include "shell/Screen.h"

#include <optional>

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

// Every control of the screen: its class and its name (also its objectName and its row in the control table).
// The pictures of the top two rows (Image10 "Post Rent For All Tenants", Image11 "Post Rent For One Tenant", Image7
// "Make Bank Deposit", Image1 to Image3 "Add", "Change", "Delete"); the search; the list; the category row (Label23
// "PAYMENT OVERDUE", Label15 the loaded entry's ReceivableTrackingID); the entry frame Frame4 (Image6 "Clear Fields");
// the deposit panel Frame5 (Label40 "Select Bank Account", Combo9 the bank accounts, each item carrying its
// BankInformation key, Image8 "Make Deposit", Image9 "Cancel"); the rent-posting panel Frame3 (Image12 "Post All
// Tenants", Image13 "Cancel"); the four-digit year check Frame2, never shown; Text8 the loaded entry's
// TenantReportName; the buttons behind the pictures, never shown.
#define DOMIRA_RECEIVABLES_SCREEN_CONTROLS(X)                                                                          \
    X(QToolButton, Image10) X(QToolButton, Image11) X(QToolButton, Image7) X(QToolButton, Image1)                      \
    X(QToolButton, Image2) X(QToolButton, Image3)                                                                      \
    X(QLabel, Label6) X(QComboBox, Combo6) X(QGroupBox, Frame1) X(QComboBox, Combo7) X(QLineEdit, Text5)               \
    X(QLineEdit, Text6) X(QToolButton, Image4) X(QToolButton, Image5)                                                  \
    X(platform::DataGrid, DataGrid1) X(platform::DataControl, Adodc1)                                                  \
    X(QLabel, Label24) X(QComboBox, Combo10) X(QLabel, Label23) X(QLabel, Label14) X(QLabel, Label15)                  \
    X(QGroupBox, Frame4) X(QLabel, Label2) X(QComboBox, Combo2) X(QLabel, Label5) X(QComboBox, Combo1)                 \
    X(QLineEdit, txtAmount) X(QLineEdit, Text4) X(QLineEdit, Text1) X(QLineEdit, Text2) X(QComboBox, Combo5)           \
    X(QComboBox, Combo3) X(QComboBox, Combo4) X(QLineEdit, Text7) X(QLineEdit, Text10) X(QPlainTextEdit, Text3)        \
    X(QCheckBox, Check2) X(QLabel, Label17) X(QLabel, Label25) X(QLabel, Label21) X(QLabel, Label22)                   \
    X(QToolButton, Image6)                                                                                             \
    X(QGroupBox, Frame5) X(QLabel, Label40) X(QComboBox, Combo9) X(QListWidget, List1) X(QPlainTextEdit, Text9)        \
    X(QToolButton, Image8) X(QToolButton, Image9) X(QGroupBox, Frame3) X(QPlainTextEdit, Text11) X(QLabel, Label10)    \
    X(QComboBox, Combo8) X(QToolButton, Image12) X(QToolButton, Image13) X(QLabel, Label12)                            \
    X(QProgressBar, ProgressBar1) X(QGroupBox, Frame2) X(QCheckBox, Check1) X(QLabel, Label19) X(QLineEdit, Text8)     \
    X(QPushButton, Command1) X(QPushButton, Command2) X(QPushButton, Command3) X(QPushButton, Command4)                \
    X(QPushButton, Command5) X(QPushButton, Command6) X(QPushButton, Command7) X(QPushButton, Command8)                \
    X(QPushButton, Command9) X(QPushButton, Command10) X(QPushButton, Command13) X(QPushButton, Command14)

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

    // The entry loaded from the list (its ReceivableTrackingID), none while the entry is a new one; Label15 shows it.
    std::optional<qint64> loadedEntry() const { return m_loadedEntry; }
    void setLoadedEntry(std::optional<qint64> key);
    // Whether the loaded entry is overdue; Label23 shows "PAYMENT OVERDUE" then.
    bool overdue() const { return m_overdue; }
    void setOverdue(bool overdue);

    // SkipGridRowChange: set just before Add and Delete write through the data control.
    platform::SkipGridRowChange skipGridRowChange;

    // Menus.
    QMenu *Post = nullptr;
    QAction *All = nullptr;
    QAction *One = nullptr;
    QAction *GroupDeposit = nullptr;
    QAction *Space = nullptr;
    QAction *Space2 = nullptr;

    DOMIRA_DECLARE_CONTROLS(DOMIRA_RECEIVABLES_SCREEN_CONTROLS)

private:
    void bindControls(); // the controls, and the menus the Go To bar brought
    void connectHandlers();
    void fillLists();
    void emptyEntryFields(bool withPaymentDate);
    // Refusals of Add, Change and Delete as the screen base shows them (the message with the application title, the
    // focus), the busy pointer reset unless told otherwise.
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

    std::optional<qint64> m_loadedEntry;
    bool m_overdue = false;
};

} // namespace receivables
