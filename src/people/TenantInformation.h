#pragma once
// The tenant screen: browse tenants and renter applications, and (administrators only) add, change and delete them,
// each with an optional co-tenant and free notes.
#include "TenantRecords.h"
#include "shell/Screen.h"

#include <functional>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace people {

// Every control of the screen: its class and its name (also its objectName and its row in the control table).
// The frames, the tenant picker and the boxes (Text1 holds the RenterID of the loaded tenant and is never shown),
// the picture buttons and the hidden command buttons they run.
#define DOMIRA_TENANT_SCREEN_CONTROLS(X)                                                                               \
    X(QGroupBox, Frame2) X(QGroupBox, Frame3) X(QGroupBox, Frame11) X(QGroupBox, Frame10) X(QComboBox, Combo3)         \
    X(QLineEdit, Text33) X(QLineEdit, Text2) X(QLineEdit, Text50) X(QLineEdit, Text7) X(QComboBox, Combo5)             \
    X(QComboBox, Combo2) X(QComboBox, Combo6) X(QLineEdit, Text17) X(QLineEdit, Text3) X(QLineEdit, Text16)            \
    X(QLineEdit, Text8) X(QLineEdit, Text9) X(QLineEdit, Text10) X(QLineEdit, Text11) X(QLineEdit, Text12)             \
    X(QLineEdit, Text13) X(QLineEdit, Text14) X(QLineEdit, Text15) X(QPlainTextEdit, Text57) X(QLineEdit, Text1)       \
    X(QToolButton, Image2) X(QToolButton, Image3) X(QToolButton, Image4) X(QToolButton, Image5)                        \
    X(QPushButton, Command1) X(QPushButton, Command2) X(QPushButton, Command3) X(QPushButton, Command4)

class TenantInformation : public shell::Screen {
    Q_OBJECT
public:
    explicit TenantInformation(QWidget *parent = nullptr);

    // Every control of the screen: name, kind, frame, position, caption, label and the RenterInformation column it
    // shows and stores.
    static const platform::FormSpec &controlTable();

    void Form_Load() override;     // fills the tenant picker
    void Form_Activate() override; // the administrator view

    void Combo3_Click();   // loads the chosen tenant
    void Command1_Click(); // Clear All Data
    void Command2_Click(); // Add
    void Command3_Click(); // Change
    void Command4_Click(); // Delete
    void Image2_Click();
    void Image3_Click();
    void Image4_Click();
    void Image5_Click();

    DOMIRA_DECLARE_CONTROLS(DOMIRA_TENANT_SCREEN_CONTROLS)

private:
    void bindControls();
    void connectHandlers();
    void applyAdminView(bool admin);
    bool refuseNonAdmin();
    void clearBoxes();
    bool requiredBoxesFilled();
    // The values of the boxes, by column, as they are stored (application date in "Short Date" form);
    // nullopt after refusing an application date that is no date.
    std::optional<TenantValues> valuesToStore();
    qint64 loadedRenterId() const;
    // Change and Delete ("change", "delete") with no tenant loaded: the refusal; none once one is.
    std::optional<platform::Refusal> nothingLoaded(const QString &verb) const;
    // Runs one write of the table; when it is done, rebuilds the picker and clears the screen. A write that fails,
    // or finds its tenant gone, is reported and the screen keeps what it shows.
    void write(const QString &failure, const std::function<bool()> &writeRow);
};

} // namespace people
