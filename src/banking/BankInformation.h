#pragma once
#include "shell/Screen.h"

namespace banking {

class BankInformation : public shell::Screen {
    Q_OBJECT
public:
    explicit BankInformation(QWidget *parent = nullptr);
};

} // namespace banking
