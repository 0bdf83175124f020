#pragma once
#include "shell/Screen.h"

namespace units {

class AvailableUnitTenantAssignment : public shell::Screen {
    Q_OBJECT
public:
    explicit AvailableUnitTenantAssignment(QWidget *parent = nullptr);
};

} // namespace units
