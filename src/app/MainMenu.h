#pragma once
// The main menu: the program's first and last window. It carries the log-on panel and the menu that opens every
// other screen behind the log-on and Admin gates.
#include "shell/Screens.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

namespace shell {

// Every control of the main menu: its class and its name (also its objectName and its row in the control table).
#define DOMIRA_MAIN_MENU_CONTROLS(X)                                                                                   \
    X(QGroupBox, Frame1) X(QLabel, Label1) X(QComboBox, Combo1) X(QLabel, Label2) X(QLineEdit, Text1)                 \
    X(QToolButton, Image3) X(QPushButton, Command1) X(QLabel, Label3) X(QLabel, Label4) X(QLineEdit, Text3)           \
    X(QLabel, Label14)

// The menu: Options, its two submenus and the items outside the "Domira Property Management" submenu, whose items
// are made and connected from its table.
#define DOMIRA_MAIN_MENU_MENUS(X)                                                                                      \
    X(QMenu, Opts) X(QMenu, Vemo) X(QMenu, Help) X(QAction, About) X(QAction, LicenseAgreement) X(QAction, Manual)    \
    X(QAction, Logon)

class MainMenu : public Screen {
    Q_OBJECT
public:
    explicit MainMenu(QWidget *parent = nullptr);
    ~MainMenu() override;

    // The main menu of the running program; nullptr when there is none.
    static MainMenu *instance();

    // The address the link label shows and opens.
    static const QString WebAddress;

    // Start-up: fills the log-on list with every employee's PickerText and recomputes the lease-end flags of the
    // unit rows. Throws data::DbError when the employees or the units cannot be read.
    void Form_Load() override;

    // Log-on.
    void Command1_Click();  // Log-on
    void Image3_Click();    // the log-on picture: logs on as the button does
    void Combo1_Click();    // an employee chosen from the list: on to the password
    void Logon_Click();     // "Log-on as Different User"
    // Main menu items that are not screens.
    void Calculator_Click();
    void About_Click();
    void LicenseAgreement_Click();
    void Manual_Click();
    void Label14_Click();

    // Whether somebody is logged on; when not, a beep, "You must log on before using Domira." and the focus goes to
    // the user list.
    bool LogOnGate();

    // Reads the log-on list afresh from Employees (after an employee is added, changed or deleted); what is typed in
    // the user box stays.
    void fillLogOnList();

    // The number of wrong passwords typed since the program started.
    int failedAttempts() const;

    // The log-on panel; hidden state: who is logged on (Label3, "_" for nobody) and the wrong-password count (Text3);
    // the greeting after a log-on (Label4) and the web link (Label14).
    DOMIRA_DECLARE_CONTROLS(DOMIRA_MAIN_MENU_CONTROLS)
    // The menu.
    DOMIRA_DECLARE_CONTROLS(DOMIRA_MAIN_MENU_MENUS)

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void buildMenu();
    void bindControls(); // the controls, and the menus buildMenu made
    void connectHandlers();
    void setLoggedOn(const QString &employeeId);
    void showLogOnPanel(bool shown);
};

} // namespace shell
