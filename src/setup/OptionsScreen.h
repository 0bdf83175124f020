#pragma once
// The options screen: the editor of seven lookup lists (upper group) and the outgoing e-mail settings (lower group).
// Only administrators reach it; the menus that open it carry the Admin gate.
#include "LookupLists.h"
#include "shell/Screen.h"

#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace setup {

// Every control of the screen: its class and its name (also its objectName and its row in the control table).
// The lookup-list group: the seven list labels, the editor panel Frame1 (its caption names the list it edits) with
// its list and the "Add Category", "Delete Category" and "Cancel" pictures. The e-mail group: the SMTP server (Text3),
// the sender address (Text4) and "Change". The buttons behind the pictures are never shown.
#define DOMIRA_OPTIONS_SCREEN_CONTROLS(X)                                                                              \
    X(QGroupBox, Frame2) X(QLabel, Label1) X(QLabel, Label3) X(QLabel, Label5) X(QLabel, Label2) X(QLabel, Label7)    \
    X(QLabel, Label6) X(QLabel, Label11) X(QGroupBox, Frame1) X(QComboBox, Combo1) X(QToolButton, Image6)             \
    X(QToolButton, Image7) X(QToolButton, Image3)                                                                      \
    X(QGroupBox, Frame4) X(QLabel, Label9) X(QLineEdit, Text3) X(QLabel, Label10) X(QLineEdit, Text4)                 \
    X(QToolButton, Image2)                                                                                             \
    X(QPushButton, Command1) X(QPushButton, Command3) X(QPushButton, Command4) X(QPushButton, Command5)

class OptionsScreen : public shell::Screen {
    Q_OBJECT
public:
    explicit OptionsScreen(QWidget *parent = nullptr);

    // Every control: name, kind, frame, place, caption and design visibility.
    static const platform::FormSpec &controlTable();

    void Form_Load() override; // the e-mail settings; the list panel hidden

    // The seven list labels: show one list in the editor panel.
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    void Label5_Click();
    void Label6_Click();
    void Label7_Click();
    void Label11_Click();
    void Command1_Click(); // "Add Category"
    void Command3_Click(); // "Delete Category"
    void Command4_Click(); // "Cancel"
    void Command5_Click(); // saves the e-mail settings
    void Image6_Click();
    void Image7_Click();
    void Image3_Click();
    void Image2_Click();

    DOMIRA_DECLARE_CONTROLS(DOMIRA_OPTIONS_SCREEN_CONTROLS)

private:
    void bindControls();
    void connectHandlers();
    void showList(QLabel *label);
    // A beep-less refusal of "Hold Payment"; true when the text was refused.
    bool refusedHoldPayment();
    // The empty-text refusal; true when the text was refused.
    bool refusedEmpty();
    // The list the editor panel edits (Frame1 shows its caption); none until a label is clicked.
    std::optional<LookupList> m_list;
};

} // namespace setup
