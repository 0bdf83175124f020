#pragma once
#include "shell/Screen.h"

namespace people {

class EmployeeInformation : public shell::Screen {
    Q_OBJECT
public:
    explicit EmployeeInformation(QWidget *parent = nullptr);
};

} // namespace people
