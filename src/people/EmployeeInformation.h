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

class EmployeeInformation : public shell::Screen {
    Q_OBJECT
public:
    explicit EmployeeInformation(QWidget *parent = nullptr);

    // Every control of the screen: name, kind, frame, position, caption, label and the Employees column each box
    // shows and stores in employee mode.
    static const platform::FormSpec &controlTable();
    // The PropertyOwners column a box shows and stores in owner mode; "" for the boxes owner mode leaves empty.
    static QString ownerColumn(const QString &box);

    enum class Mode { Employee, Owner, Other };
    // The mode, as the selector frame's caption tells it.
    Mode mode() const;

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

    // On the form.
    QToolButton *Image5 = nullptr; // "Employee"
    QToolButton *Image9 = nullptr; // "Property Owner"
    QPlainTextEdit *Text7 = nullptr; // instructions
    QToolButton *Image1 = nullptr; // "Add"
    QToolButton *Image2 = nullptr; // "Change"
    QToolButton *Image3 = nullptr; // "Delete"
    QToolButton *Image4 = nullptr; // "Clear Fields"
    QPushButton *Command4 = nullptr; // the buttons behind the pictures, never shown
    QPushButton *Command5 = nullptr;
    QPushButton *Command6 = nullptr;
    QPushButton *Command7 = nullptr;
    QLineEdit *Text18 = nullptr; // key of the loaded record; never shown
    QGroupBox *Frame1 = nullptr; // the selector; its caption is the mode
    QComboBox *Combo1 = nullptr;
    QGroupBox *Frame2 = nullptr; // the boxes both kinds share
    QGroupBox *Frame4 = nullptr; // the employee-only boxes
    QGroupBox *Frame5 = nullptr; // the cover
    // Frame2.
    QLabel *Label2 = nullptr;
    QLineEdit *Text1 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *Text3 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *Text4 = nullptr;
    QLabel *Label6 = nullptr;
    QComboBox *Combo9 = nullptr;
    QLabel *Label7 = nullptr;
    QComboBox *Combo10 = nullptr;
    QLabel *Label8 = nullptr;
    QComboBox *Combo11 = nullptr;
    QLabel *Label10 = nullptr;
    QLineEdit *Text9 = nullptr;
    QLabel *Label11 = nullptr;
    QLineEdit *Text10 = nullptr;
    QLabel *Label12 = nullptr;
    QLineEdit *Text11 = nullptr;
    QLabel *Label27 = nullptr;
    QPlainTextEdit *Text6 = nullptr;
    QLabel *Label28 = nullptr; // "Admin" while the loaded employee is stored as an administrator; never shown
    // Frame4.
    QLabel *Label9 = nullptr;
    QLineEdit *Text8 = nullptr;
    QLabel *Label17 = nullptr;
    QComboBox *Combo2 = nullptr;
    QLabel *Label18 = nullptr;
    QComboBox *Combo3 = nullptr;
    QLabel *Label22 = nullptr;
    QComboBox *Combo7 = nullptr;
    QLabel *Label5 = nullptr;
    QLineEdit *Text5 = nullptr;
    QCheckBox *Check1 = nullptr;
    QLabel *Label13 = nullptr;
    QLineEdit *Text12 = nullptr;
    QLabel *Label14 = nullptr;
    QLineEdit *Text13 = nullptr;
    QLabel *Label15 = nullptr;
    QLineEdit *Text14 = nullptr;
    QLabel *Label16 = nullptr;
    QLineEdit *Text15 = nullptr;

private:
    void takeControls();
    void connectHandlers();
    // The cover and the commands: usable only by an administrator once a mode is chosen.
    void applyAccess();
    // Empties every box a load fills (all but the selector).
    void emptyRecordBoxes();
    static QString tableOf(Mode m);
    QString columnFor(Mode m, const QString &box) const;
    EntryProblem entryProblem(Mode m, OwnerCommand command) const;
    // Runs one write of the mode's table. A write that fails, or finds its row gone, is reported ("could not be
    // <done>") and the screen keeps what it shows; after a write that succeeded the screen starts afresh.
    bool store(Mode m, const QString &done, const std::function<bool()> &write);
    // What the boxes store in the mode's table, in the order of the control table.
    ColumnValues valuesToStore(Mode m) const;
    // Shows a refused entry and puts the focus back into its box.
    void refuse(const QString &text, const QString &box, const QString &title = QString());
    qint64 loadedId() const;

    bool m_admin = false;      // the logged-on employee is an administrator (read at the last activation)
    bool m_modeChosen = false; // a mode picture was clicked since the screen opened
};

} // namespace people
