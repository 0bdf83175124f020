#pragma once
// The vendor screen: every vendor in a read-only grid, the chosen one loaded into the fields below it. Everyone may
// browse and clear the fields; administrators alone see the pictures that add, change and delete vendors.
#include "platform/DataGrid.h"
#include "shell/Screen.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace payables {

#define DOMIRA_VENDOR_SCREEN_CONTROLS(X)                                                                               \
    X(QToolButton, Image1) X(QToolButton, Image2) X(QToolButton, Image3) X(QToolButton, Image4)                        \
    X(platform::DataControl, Adodc1) X(platform::DataGrid, DataGrid1)                                                  \
    X(QLineEdit, Text1) X(QLineEdit, Text2) X(QLineEdit, Text3) X(QLineEdit, Text4) X(QLineEdit, Text5)                \
    X(QLineEdit, Text6) X(QComboBox, Combo2) X(QLineEdit, Text8) X(QLineEdit, Text9) X(QLineEdit, Text10)              \
    X(QLineEdit, Text11) X(QLineEdit, Text12) X(QComboBox, Combo1)                                                     \
    X(QPushButton, Command1) X(QPushButton, Command2) X(QPushButton, Command3) X(QPushButton, Command4)                \
    X(QPushButton, Command5)

class VendorScreen : public shell::Screen {
    Q_OBJECT
public:
    explicit VendorScreen(QWidget *parent = nullptr);

    // Every control with its place (twips), caption, label and the Vendors column it shows.
    static const platform::FormSpec &controlTable();
    // The vendor list's statement and the width of each of its columns in twips (0 hides it).
    static QString listQuery();
    static const QVector<int> &gridWidths();

    void Form_Load() override;
    void Form_Activate() override; // the pictures for an administrator, the vendor types, the list

    void Command1_Click(); // Load
    void Command2_Click(); // Clear All Data
    void Command3_Click(); // Add
    void Command4_Click(); // Change
    void Command5_Click(); // Delete
    void DataGrid1_RowColChange();

    DOMIRA_DECLARE_CONTROLS(DOMIRA_VENDOR_SCREEN_CONTROLS)

    platform::SkipGridRowChange SkipGridRowChange;

private:
    void bindControls();
    void connectHandlers();
    void applyAdminView(bool admin);
    bool refuseNonAdmin();
    // Change and Delete ("change", "delete") with no vendor loaded: the refusal; none once one is.
    std::optional<platform::Refusal> nothingLoaded(const QString &verb) const;
    bool refuseByChecks(bool adding);
    data::ColumnValues fieldValues() const;
};

} // namespace payables
