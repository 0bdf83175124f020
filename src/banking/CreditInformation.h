#pragma once
// The credit-card screen: keeps the company's credit-card accounts (CreditAccounts), the bank screen's twin.
#include "AccountScreen.h"

class QLabel;
class QLineEdit;

namespace banking {

// The controls of the credit-card screen beyond those every account screen has.
#define DOMIRA_CREDIT_SCREEN_CONTROLS(X)                                                                               \
    X(QLineEdit, Text1) X(QLineEdit, Text2) X(QLineEdit, Text3) X(QLineEdit, Text4) X(QLineEdit, Text5)               \
    X(QLineEdit, Text6) X(QLineEdit, Text7) X(QLineEdit, Text8) X(QLineEdit, Text9)                                   \
    X(QLabel, Label1) X(QLabel, Label2) X(QLabel, Label3) X(QLabel, Label4) X(QLabel, Label5) X(QLabel, Label6)        \
    X(QLabel, Label7) X(QLabel, Label8) X(QLabel, Label9) X(QLabel, Label10)

class CreditInformation : public AccountScreen {
    Q_OBJECT
public:
    explicit CreditInformation(QWidget *parent = nullptr);

    DOMIRA_DECLARE_CONTROLS(DOMIRA_CREDIT_SCREEN_CONTROLS)

    // The control table: kinds, places, captions, and the CreditAccounts column of each box.
    static const platform::FormSpec &controlTable();
    // What sets the screen apart from the bank screen.
    static const AccountScreenKind &kind();

private:
    void bindControls();
};

} // namespace banking
