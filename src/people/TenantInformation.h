#pragma once
#include "shell/Screen.h"

namespace people {

class TenantInformation : public shell::Screen {
    Q_OBJECT
public:
    explicit TenantInformation(QWidget *parent = nullptr);
};

} // namespace people
