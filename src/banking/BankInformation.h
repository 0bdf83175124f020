#pragma once
// The bank-account screen: keeps the company's bank accounts (BankInformation), one row per account.
#include "AccountScreen.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace banking {

// The controls of the bank screen beyond those every account screen has.
#define DOMIRA_BANK_SCREEN_CONTROLS(X)                                                                                 \
    X(QLineEdit, Text1) X(QLineEdit, Text2) X(QLineEdit, Text3) X(QLineEdit, Text4) X(QLineEdit, Text5)               \
    X(QLineEdit, Text6) X(QLineEdit, Text7) X(QLineEdit, Text8) X(QLineEdit, Text9) X(QPlainTextEdit, Text10)         \
    X(QLabel, Label1) X(QLabel, Label2) X(QLabel, Label3) X(QLabel, Label4) X(QLabel, Label5) X(QLabel, Label6)        \
    X(QLabel, Label7) X(QLabel, Label8) X(QLabel, Label9) X(QLabel, Label10)

class BankInformation : public AccountScreen {
    Q_OBJECT
public:
    explicit BankInformation(QWidget *parent = nullptr);

    DOMIRA_DECLARE_CONTROLS(DOMIRA_BANK_SCREEN_CONTROLS)

    // The control table: kinds, places, captions, and the BankInformation column of each box.
    static const platform::FormSpec &controlTable();
    // What sets the screen apart from its credit-card twin.
    static const AccountScreenKind &kind();

private:
    void bindControls();
};

} // namespace banking
