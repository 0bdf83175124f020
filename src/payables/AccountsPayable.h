#pragma once
#include "shell/Screen.h"

namespace payables {

class AccountsPayable : public shell::Screen {
    Q_OBJECT
public:
    explicit AccountsPayable(QWidget *parent = nullptr);
};

} // namespace payables
