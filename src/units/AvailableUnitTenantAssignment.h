#pragma once
// The unit screen: one rental unit with its current lease, chosen from the unit or the tenant picker, in one of four
// modes (unit information, tenant assignment, terminating a lease, terminated leases). The unit commands
// (UnitCommands.cpp) and the lease commands (UnitLeaseHandlers.cpp) work on the same controls and the same column
// bindings; the lease commands hand those bindings down to the lease records and rules of leases/.
#include "shell/Screen.h"

#include <QStringList>
#include <QVariantMap>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace units {

struct UnitRow;

// Every control of the screen: its class and its name (the name is also its objectName and its place in the
// control table of UnitFormSpec.cpp).
#define DOMIRA_UNIT_SCREEN_CONTROLS(X)                                                                                 \
    X(QGroupBox, Frame1) X(QGroupBox, Frame2) X(QGroupBox, Frame3) X(QGroupBox, Frame4) X(QGroupBox, Frame5)           \
    X(QGroupBox, Frame6) X(QGroupBox, Frame7) X(QGroupBox, Frame8) X(QGroupBox, Frame9) X(QGroupBox, Frame10)          \
    X(QGroupBox, Frame11) X(QGroupBox, Frame12) X(QGroupBox, Frame13)                                                  \
    X(QLabel, Label1) X(QLabel, Label2) X(QLabel, Label3) X(QLabel, Label4) X(QLabel, Label5) X(QLabel, Label6)        \
    X(QLabel, Label7) X(QLabel, Label8) X(QLabel, Label9) X(QLabel, Label10) X(QLabel, Label11) X(QLabel, Label12)     \
    X(QLabel, Label13) X(QLabel, Label14) X(QLabel, Label15) X(QLabel, Label16) X(QLabel, Label17)                     \
    X(QLabel, Label18) X(QLabel, Label19) X(QLabel, Label20) X(QLabel, Label21) X(QLabel, Label22)                     \
    X(QLabel, Label23) X(QLabel, Label24) X(QLabel, Label25) X(QLabel, Label26) X(QLabel, Label27)                     \
    X(QLabel, Label28) X(QLabel, Label29) X(QLabel, Label30) X(QLabel, Label31) X(QLabel, Label32)                     \
    X(QLabel, Label33) X(QLabel, Label34) X(QLabel, Label35) X(QLabel, Label36) X(QLabel, Label37)                     \
    X(QLabel, Label38) X(QLabel, Label39) X(QLabel, Label40) X(QLabel, Label41) X(QLabel, Label42)                     \
    X(QLabel, Label43) X(QLabel, Label44) X(QLabel, Label45) X(QLabel, Label46) X(QLabel, Label47)                     \
    X(QLabel, Label48) X(QLabel, Label49) X(QLabel, Label50) X(QLabel, Label51) X(QLabel, Label52)                     \
    X(QLabel, Label53) X(QLabel, Label54) X(QLabel, Label55) X(QLabel, Label56) X(QLabel, Label57)                     \
    X(QLabel, Label62)                                                                                                 \
    X(QLineEdit, Text1) X(QLineEdit, Text2) X(QLineEdit, Text3) X(QLineEdit, Text4) X(QLineEdit, Text5)                \
    X(QLineEdit, Text6) X(QLineEdit, Text7) X(QPlainTextEdit, Text8) X(QLineEdit, Text9) X(QLineEdit, Text10)          \
    X(QLineEdit, Text11) X(QLineEdit, Text12) X(QLineEdit, Text13) X(QLineEdit, Text14) X(QLineEdit, Text15)           \
    X(QLineEdit, Text16) X(QLineEdit, Text17) X(QLineEdit, Text18) X(QLineEdit, Text19) X(QLineEdit, Text20)           \
    X(QLineEdit, Text21) X(QLineEdit, Text22) X(QLineEdit, Text23) X(QLineEdit, Text24) X(QLineEdit, Text25)           \
    X(QPlainTextEdit, Text26) X(QPlainTextEdit, Text27) X(QLineEdit, Text28) X(QLineEdit, Text29)                      \
    X(QLineEdit, Text30) X(QLineEdit, Text31) X(QLineEdit, Text32) X(QLineEdit, Text33) X(QLineEdit, Text34)           \
    X(QLineEdit, Text35) X(QPlainTextEdit, Text36) X(QPlainTextEdit, Text37) X(QLineEdit, Text38)                      \
    X(QLineEdit, Text39) X(QLineEdit, Text40) X(QLineEdit, Text41) X(QLineEdit, Text42) X(QLineEdit, Text43)           \
    X(QLineEdit, Text44) X(QPlainTextEdit, Text45) X(QLineEdit, Text46)                                                \
    X(QComboBox, Combo1) X(QComboBox, Combo2) X(QComboBox, Combo3) X(QComboBox, Combo4) X(QComboBox, Combo5)           \
    X(QComboBox, Combo6) X(QComboBox, Combo7) X(QComboBox, Combo8) X(QComboBox, Combo9) X(QComboBox, Combo10)          \
    X(QComboBox, Combo11) X(QComboBox, Combo12) X(QComboBox, Combo13) X(QComboBox, Combo14)                            \
    X(QComboBox, Combo15) X(QComboBox, Combo16) X(QComboBox, Combo17) X(QComboBox, Combo18)                            \
    X(QComboBox, Combo20)                                                                                              \
    X(QCheckBox, Check1) X(QCheckBox, Check2) X(QCheckBox, Check3) X(QCheckBox, Check4) X(QCheckBox, Check5)           \
    X(QCheckBox, Check6) X(QCheckBox, Check8) X(QCheckBox, Check9)                                                     \
    X(QLabel, Image1) X(QToolButton, Image2) X(QToolButton, Image3) X(QToolButton, Image4) X(QToolButton, Image5)      \
    X(QToolButton, Image6) X(QToolButton, Image7) X(QToolButton, Image8) X(QToolButton, Image9)                        \
    X(QToolButton, Image10) X(QToolButton, Image11) X(QToolButton, Image12) X(QToolButton, Image13)                    \
    X(QToolButton, Image14) X(QToolButton, Image15) X(QToolButton, Image16) X(QToolButton, Image17)                    \
    X(QToolButton, Image18) X(QToolButton, Image19)                                                                    \
    X(QPushButton, Command1) X(QPushButton, Command2) X(QPushButton, Command3) X(QPushButton, Command4)                 \
    X(QPushButton, Command5) X(QPushButton, Command6) X(QPushButton, Command7) X(QPushButton, Command8)                 \
    X(QPushButton, Command9) X(QPushButton, Command10) X(QPushButton, Command11) X(QPushButton, Command12)              \
    X(QPushButton, Command13) X(QPushButton, Command14) X(QPushButton, cmdPic) X(QPushButton, cmdMap)

// The screen's modes, and the captions Label52 shows them by. The design caption (one leading blank) is no mode.
enum class UnitMode { None, UnitInformation, TenantAssignment, TerminateLease, TerminatedLeases };
inline const QString NoModeCaption = QStringLiteral(" UNIT INFORMATION");
inline const QString UnitInformationMode = QStringLiteral("UNIT INFORMATION");
inline const QString TenantAssignmentMode = QStringLiteral("TENANT ASSIGNMENT");
inline const QString TerminateLeaseMode = QStringLiteral("TERMINATE TENANT LEASE");
inline const QString TerminatedLeasesMode = QStringLiteral("TERMINATED LEASES");

// The window captions.
inline const QString ScreenCaption = QStringLiteral("Domira Property Management Available Unit Tenant Assignment");
inline const QString UnitModeCaption = ScreenCaption + QStringLiteral(" (Add Change or Delete a Unit)");
inline const QString AssignModeCaption = ScreenCaption + QStringLiteral(" (Assign a Tenant to a Unit)");
inline const QString TermsModeCaption = ScreenCaption + QStringLiteral(" (View Terminated Leases)");

class AvailableUnitTenantAssignment : public shell::Screen {
    Q_OBJECT
public:
    explicit AvailableUnitTenantAssignment(QWidget *parent = nullptr);

    // The controls, by their names.
    DOMIRA_DECLARE_CONTROLS(DOMIRA_UNIT_SCREEN_CONTROLS)

    // The control table the screen is built from: kinds, frames, positions, captions, labels, the
    // PropertyAssessment column each box shows and stores, fixed lists, input rules, design visibility.
    static const platform::FormSpec &formSpec();

    // The mode, which Label52 shows by its caption (mode()).
    UnitMode currentMode() const { return m_mode; }
    QString mode() const;
    void setMode(UnitMode mode);

    // Start and administrator view.
    void Form_Load() override;
    void Form_Activate() override;

    // Mode switches (the hidden menu items "Unit Information", "Tenant Assignment", "Terminated Leases").
    void Properties_Click();
    void Assign_Click();
    void Terms_Click();
    // The view pictures at the top: a question when the screen holds data, then the mode switch.
    void Image16_Click();
    void Image17_Click();
    void Image18_Click();

    // "Clear All Data".
    void Command2_Click();

    // Loaders: the unit picker and the tenant picker.
    void Combo8_Click();
    void Combo7_Click();
    // Loads the unit with this key as if chosen in the unit picker; false when it cannot be loaded (the key
    // boxes are then empty).
    bool loadUnit(qint64 trackingId);

    // Unit commands.
    void Command1_Click();  // "Add a Unit"
    void Command5_Click();  // "Change Unit Entry"
    void Command6_Click();  // "Delete Unit"
    void cmdPic_Click();    // "Attach Picture "
    void cmdMap_Click();    // "Add  Map"
    void Command3_Click();  // "Picture"
    void Command4_Click();  // "MapQuest"
    void Command13_Click(); // "Get MAPQUEST Directions"

    // Lease commands (defined in leases/).
    void Command7_Click();  // "Assign Tenant to a Unit"
    void Command8_Click();  // "Change Tenant Assignment"
    void Command9_Click();  // "Terminate Tenant From a Unit"
    void Command10_Click(); // "Terminate"
    void Command11_Click(); // "Cancel"
    void Command12_Click(); // "Delete Terminated Lease Entry"
    void Command14_Click(); // "Receivable Entry Button"

    // Input rules that are handlers of their own.
    void Check2_Click(); // the prorate date box follows "Prorate Date"
    void Combo1_Click(); // choosing a term empties the lease dates
    void Combo2_Click(); // choosing a rent day: nothing

    // The save walk: the value each named PropertyAssessment column takes from the box bound to it in the
    // control table (text as typed; money as an amount, 0 for an empty box; "Yes" or Null for the fireplace;
    // True/False for the rental kinds), plus StraightRental, derived from the four rental kinds. Throws
    // data::DbError naming the box when a money box holds no amount or a column has no box.
    QVariantMap columnValues(const QStringList &columns) const;
    // The name of the box bound to a column ("" when none).
    static QString boxForColumn(const QString &column);
    // Every column binding of the control table: the column's name in lower case → the box's name.
    static const QHash<QString, QString> &columnBoxes();

    // The unit key on the screen (Text15), 0 when none.
    qint64 unitKey() const;

private:
    UnitMode m_mode = UnitMode::None;
    void bindControls();
    void connectHandlers();
    void installInputRules();

    // Shows a row (PropertyAssessment or LeaseTerminations) in every bound box: exactly that row.
    void showRow(const UnitRow &row);
    // Clears the screen, shows the row, its keys, prorate date, warning, lease-purchase frame and picture, and locks
    // the lease start of an occupied unit.
    void showLoadedRow(const UnitRow &row, const QString &warning);
    void loadTerminatedLease(const QVariant &termId);
    void showWarning(const QString &warning);
    void lockLeaseStart(qint64 trackingId);
    void showPicture(const QString &fileName, bool emptyWhenMissing);
    // The tenant picker keeps a tenant chosen for an assignment, never the tenant of the unit shown before.
    void releaseTenantPicker();
    void forgetUnit();
    void fillUnitPicker();
    void fillTenantPicker(bool withOpen);
    void viewSwitch(const QString &question, void (AvailableUnitTenantAssignment::*modeSwitch)());
    void setLeaseControlsVisible(bool visible);
    void attachImage(QLineEdit *target, const QString &refusal);
    bool refuseWhenMissing(const QWidget *box, const QString &message, QWidget *focus, bool beep = true);
    bool requiredUnitBoxesGiven(bool ownerFirst);
    // What Add and Change store: the boxes' columns, the agent's details and today; nothing (after telling the
    // user) when a box cannot be stored.
    std::optional<QVariantMap> unitValuesToStore(const QString &failure) const;
    void reloadAndClear();

    QString m_loadedTenant; // the Tenant of the row last shown ("" when none or vacant)
};

} // namespace units
