#pragma once
#include "shell/Screen.h"

namespace payables {

class VendorScreen : public shell::Screen {
    Q_OBJECT
public:
    explicit VendorScreen(QWidget *parent = nullptr);
};

} // namespace payables
