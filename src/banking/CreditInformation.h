#pragma once
#include "shell/Screen.h"

namespace banking {

class CreditInformation : public shell::Screen {
    Q_OBJECT
public:
    explicit CreditInformation(QWidget *parent = nullptr);
};

} // namespace banking
