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

class OptionsScreen : public shell::Screen {
    Q_OBJECT
public:
    explicit OptionsScreen(QWidget *parent = nullptr);

    // Every control: name, kind, frame, place, caption and design visibility.
    static const platform::FormSpec &controlTable();

    // The list a panel caption stands for (the seven captions the labels set); nothing for any other caption.
    static std::optional<LookupList> listOfCaption(const QString &panelCaption);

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

    // The lookup-list group.
    QGroupBox *Frame2 = nullptr;
    QLabel *Label1 = nullptr;  // "Company Expense Category"
    QLabel *Label3 = nullptr;  // "Charge Type Category"
    QLabel *Label5 = nullptr;  // "   Credit Card Type Category"
    QLabel *Label2 = nullptr;  // "   Payment Method Category"
    QLabel *Label7 = nullptr;  // "  Termination Type Category"
    QLabel *Label6 = nullptr;  // "Vendor Type Category"
    QLabel *Label11 = nullptr; // " Event Type Category"
    QGroupBox *Frame1 = nullptr; // the editor panel; its caption names the list shown
    QComboBox *Combo1 = nullptr;
    QToolButton *Image6 = nullptr; // "Add Category"
    QToolButton *Image7 = nullptr; // "Delete Category"
    QToolButton *Image3 = nullptr; // "Cancel"
    // The e-mail group.
    QGroupBox *Frame4 = nullptr;
    QLabel *Label9 = nullptr;
    QLineEdit *Text3 = nullptr; // SMTP server
    QLabel *Label10 = nullptr;
    QLineEdit *Text4 = nullptr; // sender address
    QToolButton *Image2 = nullptr; // "Change"
    // The buttons behind the pictures, never shown.
    QPushButton *Command1 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *Command5 = nullptr;

private:
    void bindControls();
    void connectHandlers();
    void showList(QLabel *label);
    // A beep-less refusal of "Hold Payment"; true when the text was refused.
    bool refusedHoldPayment();
    // The empty-text refusal; true when the text was refused.
    bool refusedEmpty();
};

} // namespace setup
