#pragma once
// The payables screen: every payable in a read-only grid, the chosen one loaded into the entry panel below it, where a
// payment to a tenant, a vendor or a company expense is entered, changed or deleted; a bank payment is at once a
// withdrawal in the checking register. The "Search By" list narrows the grid.
#include "PayableRules.h"
#include "platform/DataGrid.h"
#include "shell/Screen.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace payables {

#define DOMIRA_PAYABLES_SCREEN_CONTROLS(X)                                                                             \
    X(QToolButton, Image1) X(QToolButton, Image2) X(QToolButton, Image3)                                               \
    X(QLabel, Label6) X(QComboBox, Combo5)                                                                             \
    X(QGroupBox, Frame2) X(QLineEdit, Text6) X(QLineEdit, Text7) X(QToolButton, Image4) X(QToolButton, Image5)         \
    X(platform::DataControl, Adodc1) X(platform::DataGrid, DataGrid1)                                                  \
    X(QLabel, Label2) X(QComboBox, Combo3) X(QLabel, Label17) X(QLabel, Label10) X(QLabel, Label11)                    \
    X(QLineEdit, Text8) X(QGroupBox, Frame3) X(QCheckBox, Check4)                                                      \
    X(QGroupBox, Frame1) X(QLabel, Label5) X(QComboBox, Combo2) X(QLabel, Label3) X(QComboBox, Combo4)                 \
    X(QLabel, Label12) X(QComboBox, Combo6) X(QLabel, Label1) X(QLineEdit, Text1) X(QLabel, Label7)                    \
    X(QLineEdit, Text3) X(QLabel, Label8) X(QComboBox, Combo1) X(QLabel, Label9) X(QLineEdit, Text4)                   \
    X(QLabel, Label4) X(QPlainTextEdit, Text2) X(QLabel, Label13) X(QLineEdit, Text5) X(QLabel, Label14)               \
    X(QLineEdit, Text9) X(QLabel, Label16) X(QLabel, Label15)                                                          \
    X(QCheckBox, Check1) X(QCheckBox, Check2) X(QCheckBox, Check3) X(QToolButton, Image6)                              \
    X(QPushButton, Command2) X(QPushButton, Command3) X(QPushButton, Command4) X(QPushButton, Command8)                \
    X(QPushButton, Command7) X(QPushButton, Command6) X(QPushButton, Command10) X(QPushButton, Command1)

class AccountsPayable : public shell::Screen {
    Q_OBJECT
public:
    explicit AccountsPayable(QWidget *parent = nullptr);

    // Every control with its frame, place (twips), caption, label, the AccountsPayable column a loaded row shows in
    // it, fixed list, input rules and design visibility.
    static const platform::FormSpec &controlTable();
    // The grid layout of the list: widths by column position, Amount in money form.
    static platform::GridLayout gridLayout();

    void Form_Load() override;
    void Form_Activate() override; // the payment methods, the expense types, the list

    void Command1_Click();  // Load: every payable
    void DataGrid1_RowColChange();
    void Command6_Click();  // Clear All Data
    void Command10_Click(); // Clear All Data, close the panel, empty the category

    void Combo3_Click(); // the payment category
    void Combo2_Click(); // the payee
    void Combo4_Click(); // the unit or company expense type
    void Combo6_Click(); // the expense type
    void Combo1_Click(); // the payment method

    void Command2_Click(); // Add
    void Command3_Click(); // Change
    void Command4_Click(); // Delete

    void Combo5_Click();   // a search item chosen
    void Command8_Click(); // Search over the date range
    void Command7_Click(); // Cancel the date range

    DOMIRA_DECLARE_CONTROLS(DOMIRA_PAYABLES_SCREEN_CONTROLS)

    platform::SkipGridRowChange SkipGridRowChange;

    // The payable loaded from the list (its TrackingID), none for a new one; Label11 shows it.
    std::optional<qint64> loadedPayable() const { return m_loadedPayable; }
    void setLoadedPayable(std::optional<qint64> key);

private:
    void bindControls();
    void connectHandlers();
    void applyLayout();
    // The user ticked or unticked "Paid" or "Check Cleared": refused while the method is "Hold Payment".
    void holdPaymentGuard(QCheckBox *box, const QString &refusal);
    // The account the payment-method text stands for: the row its list item carries, if the list has that text.
    std::optional<AccountRow> methodAccount() const;
    banking::AccountItem registerAccount() const;
    PayableEntry entry() const;
    // The report name of a payee of the list under the panel's prompt: the tenant's from the unit row, the vendor's
    // name; nothing when the payee is none of them.
    std::optional<QString> listedReportName(const QString &payee) const;
    void showBackDefaults(const PayableEntry &e);
    // Change and Delete ("change", "delete") with no payable loaded: the refusal; none once one is.
    std::optional<platform::Refusal> nothingLoaded(const QString &verb) const;
    // Runs one transaction of writes; a failure is reported, the grid shows what is stored again and the panel keeps
    // its fields. Returns whether it was kept.
    bool writeUnit(const QString &failure, const std::function<void()> &writes);
    // Makes the register follow a stored payable: one withdrawal for a bank payment, none otherwise.
    void mirrorInRegister(const PayableEntry &e, qint64 payableId, bool newPayable);
    // After a search: the panel closed and nothing loaded.
    void afterSearch();
    void closeDatePanel();
    bool refuseSearchDate(QLineEdit *box);
    // The chosen category's rules on the panel: its boxes enabled, its captions, its payee and unit (or expense) lists
    // refilled with their texts kept, an unit expense unticked where the category has none; the panel shown.
    void applyCategory();
    QString loadedPayableText() const;
    // The category applied to the panel since it was last cleared, if any; Frame1 shows its caption.
    void setPanelCategory(const CategorySetup *category);

    std::optional<qint64> m_loadedPayable;
    // The category whose payee prompt Label5 shows (the last one applied), if any.
    const CategorySetup *m_payeeCategory = nullptr;
    const CategorySetup *m_panelCategory = nullptr;
};

} // namespace payables
