#pragma once
// The employee and property-owner screen: one set of boxes for two kinds of record. In employee mode it keeps the
// log-on users (password, Administrator flag, supervisor, work code); in owner mode the legal owners of the units.
// Only administrators can use it: for anyone else its commands stay covered and disabled.
#include "EmployeeRecords.h"
#include "EmployeeRules.h"
#include "shell/Screen.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace people {

// Every control of the screen: its class and its name (also its objectName and its row in the control table).
// On the form: the Employee and Property Owner pictures, the instructions (Text7), Add, Change, Delete, Clear Fields
// and the buttons behind them (never shown), the key of the loaded record (Text18, never shown), the selector
// (Frame1; its caption shows the mode), the shared boxes (Frame2), the employee-only boxes (Frame4) and the cover
// (Frame5). Label28 shows "Admin" while the loaded employee is stored as an administrator; it is never shown.
#define DOMIRA_EMPLOYEE_SCREEN_CONTROLS(X)                                                                             \
    X(QToolButton, Image5) X(QToolButton, Image9) X(QPlainTextEdit, Text7) X(QToolButton, Image1)                      \
    X(QToolButton, Image2) X(QToolButton, Image3) X(QToolButton, Image4) X(QPushButton, Command4)                      \
    X(QPushButton, Command5) X(QPushButton, Command6) X(QPushButton, Command7) X(QLineEdit, Text18)                    \
    X(QGroupBox, Frame1) X(QComboBox, Combo1) X(QGroupBox, Frame2) X(QGroupBox, Frame4) X(QGroupBox, Frame5)           \
    X(QLabel, Label2) X(QLineEdit, Text1) X(QLabel, Label3) X(QLineEdit, Text2) X(QLabel, Label4)                      \
    X(QLineEdit, Text3) X(QLabel, Label1) X(QLineEdit, Text4) X(QLabel, Label6) X(QComboBox, Combo9)                   \
    X(QLabel, Label7) X(QComboBox, Combo10) X(QLabel, Label8) X(QComboBox, Combo11) X(QLabel, Label10)                 \
    X(QLineEdit, Text9) X(QLabel, Label11) X(QLineEdit, Text10) X(QLabel, Label12) X(QLineEdit, Text11)                \
    X(QLabel, Label27) X(QPlainTextEdit, Text6) X(QLabel, Label28) X(QLabel, Label9) X(QLineEdit, Text8)               \
    X(QLabel, Label17) X(QComboBox, Combo2) X(QLabel, Label18) X(QComboBox, Combo3) X(QLabel, Label22)                 \
    X(QComboBox, Combo7) X(QLabel, Label5) X(QLineEdit, Text5) X(QCheckBox, Check1) X(QLabel, Label13)                 \
    X(QLineEdit, Text12) X(QLabel, Label14) X(QLineEdit, Text13) X(QLabel, Label15) X(QLineEdit, Text14)               \
    X(QLabel, Label16) X(QLineEdit, Text15)

class EmployeeInformation : public shell::Screen {
    Q_OBJECT
public:
    explicit EmployeeInformation(QWidget *parent = nullptr);

    // Every control of the screen: name, kind, frame, position, caption, label and the Employees column each box
    // shows and stores in employee mode.
    static const platform::FormSpec &controlTable();
    // The PropertyOwners column a box shows and stores in owner mode; "" for the boxes owner mode leaves empty.
    static QString ownerColumn(const QString &box);

    // Whose records the screen shows: employees (as it opens) or property owners; Frame1's caption shows it.
    enum class Mode { Employee, Owner };
    Mode mode() const { return m_mode; }

    void Form_Load() override;     // fills the supervisor list; the cover stays up until a mode is chosen
    void Form_Activate() override; // the administrator check

    void Combo1_Click();   // loads the chosen employee or owner
    void Image5_Click();   // employee mode
    void Image9_Click();   // owner mode
    void Command4_Click(); // Clear All Data
    void Command5_Click(); // Add
    void Command6_Click(); // Change
    void Command7_Click(); // Delete
    void Image1_Click();
    void Image2_Click();
    void Image3_Click();
    void Image4_Click();

    DOMIRA_DECLARE_CONTROLS(DOMIRA_EMPLOYEE_SCREEN_CONTROLS)

private:
    void bindControls();
    void connectHandlers();
    // The cover and the commands: usable only by an administrator once a mode is chosen.
    void applyAccess();
    // Empties every box a load fills (all but the selector).
    void emptyRecordBoxes();
    static QString tableOf(Mode m);
    // The control table with the boxes bound to the mode's columns (the owner's are ownerColumn's).
    static const platform::FormSpec &boundTable(Mode m);
    // Keeps the mode; Frame1's caption shows it.
    void setMode(Mode m);
    QString columnFor(Mode m, const QString &box) const;
    std::optional<platform::Refusal> entryRefusal(Mode m, OwnerCommand command) const;
    // Runs one write of the mode's table. A write that fails, or finds its row gone, is reported ("could not be
    // <done>") and the screen keeps what it shows; after a write that succeeded the screen starts afresh.
    bool store(Mode m, const QString &done, const std::function<bool()> &write);
    // What the boxes store in the mode's table, in the order of the control table.
    ColumnValues valuesToStore(Mode m) const;
    qint64 loadedId() const;

    // Whether the loaded employee is stored as an administrator; Label28 shows "Admin" then.
    void setLoadedAdmin(bool admin);

    Mode m_mode = Mode::Employee;
    bool m_admin = false;      // the logged-on employee is an administrator (read at the last activation)
    bool m_loadedAdmin = false;
    bool m_modeChosen = false; // a mode picture was clicked since the screen opened
};

} // namespace people
