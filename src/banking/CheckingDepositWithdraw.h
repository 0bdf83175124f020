#pragma once
#include "shell/Screen.h"

namespace banking {

class CheckingDepositWithdraw : public shell::Screen {
    Q_OBJECT
public:
    explicit CheckingDepositWithdraw(QWidget *parent = nullptr);
};

} // namespace banking
