#pragma once
// The company information screen: shows and changes the one company row (name, slogan, tax ID, the unit hand-out
// text and two addresses with their phone numbers). It adds and deletes no row.
#include "shell/Screen.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace setup {

// Every control of the screen: its class and its name.
#define DOMIRA_COMPANY_SCREEN_CONTROLS(X)                                                                              \
    X(QToolButton, Image2) X(QToolButton, Image4) X(QToolButton, Image5)                                               \
    X(QPushButton, Command4) X(QPushButton, Command1)                                                                  \
    X(QGroupBox, Frame1) X(QGroupBox, Frame2) X(QGroupBox, Frame3)                                                     \
    X(QLineEdit, Text1) X(QLineEdit, Text2) X(QLineEdit, Text3) X(QComboBox, Combo1) X(QLineEdit, Text5)               \
    X(QLineEdit, MaskEdBox1) X(QLineEdit, MaskEdBox2) X(QLineEdit, MaskEdBox3) X(QLineEdit, Text9)                     \
    X(QLineEdit, Text10) X(QLineEdit, Text11) X(QPlainTextEdit, Text12)                                                \
    X(QLineEdit, Text14) X(QLineEdit, Text15) X(QComboBox, Combo2) X(QLineEdit, Text17)                                \
    X(QLineEdit, MaskEdBox4) X(QLineEdit, MaskEdBox5) X(QLineEdit, MaskEdBox6) X(QLineEdit, Text21)                    \
    X(QLabel, Label1) X(QLabel, Label2) X(QLabel, Label3) X(QLabel, Label4) X(QLabel, Label5) X(QLabel, Label6)        \
    X(QLabel, Label7) X(QLabel, Label8) X(QLabel, Label9) X(QLabel, Label10) X(QLabel, Label11) X(QLabel, Label12)     \
    X(QLabel, Label13) X(QLabel, Label14) X(QLabel, Label15) X(QLabel, Label16) X(QLabel, Label17)                     \
    X(QLabel, Label18) X(QLabel, Label19) X(QLabel, Label20)

class CompanyInformation : public shell::Screen {
    Q_OBJECT
public:
    explicit CompanyInformation(QWidget *parent = nullptr);

    DOMIRA_DECLARE_CONTROLS(DOMIRA_COMPANY_SCREEN_CONTROLS)

    // The control table: kinds, frames, places, captions, and the CompanyInformation column of each box.
    static const platform::FormSpec &controlTable();
    // The input mask of the six phone boxes: "(###) ###-####" with "_" in the places not typed.
    static const QString PhoneMask;

    // What a phone box stores: its masked text with "_" in the places not typed, or "" when it holds no digit.
    static QString phoneText(const QLineEdit *box);

    void Form_Load() override; // shows the stored row over the boxes (also "Default Co. Info.")
    void Command4_Click();     // "Change"
    void Command1_Click();     // "Clear All Data"
    void Image2_Click();
    void Image4_Click();
    void Image5_Click();

private:
    void bindControls();
    void connectHandlers();
    bool isPhoneBox(const QWidget *box) const;
    // The text a bound box stores.
    QString storedText(const QWidget *box) const;
};

} // namespace setup
