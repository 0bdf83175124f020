#pragma once
#include "shell/Screen.h"

namespace receivables {

class AccountsReceivable : public shell::Screen {
    Q_OBJECT
public:
    explicit AccountsReceivable(QWidget *parent = nullptr);
};

} // namespace receivables
