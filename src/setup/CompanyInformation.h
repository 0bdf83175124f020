#pragma once
#include "shell/Screen.h"

namespace setup {

class CompanyInformation : public shell::Screen {
    Q_OBJECT
public:
    explicit CompanyInformation(QWidget *parent = nullptr);
};

} // namespace setup
