#pragma once
#include "shell/Screen.h"

namespace setup {

class OptionsScreen : public shell::Screen {
    Q_OBJECT
public:
    explicit OptionsScreen(QWidget *parent = nullptr);
};

} // namespace setup
