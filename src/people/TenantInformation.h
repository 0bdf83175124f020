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

    // Frames.
    QGroupBox *Frame2 = nullptr;
    QGroupBox *Frame3 = nullptr;
    QGroupBox *Frame11 = nullptr;
    QGroupBox *Frame10 = nullptr;
    // The tenant picker and the boxes.
    QComboBox *Combo3 = nullptr;
    QLineEdit *Text33 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLineEdit *Text50 = nullptr;
    QLineEdit *Text7 = nullptr;
    QComboBox *Combo5 = nullptr;
    QComboBox *Combo2 = nullptr;
    QComboBox *Combo6 = nullptr;
    QLineEdit *Text17 = nullptr;
    QLineEdit *Text3 = nullptr;
    QLineEdit *Text16 = nullptr;
    QLineEdit *Text8 = nullptr;
    QLineEdit *Text9 = nullptr;
    QLineEdit *Text10 = nullptr;
    QLineEdit *Text11 = nullptr;
    QLineEdit *Text12 = nullptr;
    QLineEdit *Text13 = nullptr;
    QLineEdit *Text14 = nullptr;
    QLineEdit *Text15 = nullptr;
    QPlainTextEdit *Text57 = nullptr;
    QLineEdit *Text1 = nullptr; // RenterID of the loaded tenant; never shown
    // Picture buttons and the hidden command buttons they run.
    QToolButton *Image2 = nullptr;
    QToolButton *Image3 = nullptr;
    QToolButton *Image4 = nullptr;
    QToolButton *Image5 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;

private:
    void applyAdminView(bool admin);
    bool refuseNonAdmin();
    void clearBoxes();
    bool requiredBoxesFilled();
    // The values of the boxes, by column, as they are stored (application date in "Short Date" form);
    // nullopt after refusing an application date that is no date.
    std::optional<TenantValues> valuesToStore();
    qint64 loadedRenterId() const;
    // Refuses Change or Delete ("change", "delete") while no tenant is loaded.
    bool refuseNothingLoaded(const QString &verb);
    // Runs one write of the table; when it is done, rebuilds the picker and clears the screen. A write that fails,
    // or finds its tenant gone, is reported and the screen keeps what it shows.
    void write(const QString &failure, const std::function<bool()> &writeRow);
};

} // namespace people
