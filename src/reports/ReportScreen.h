#pragma once
#include "shell/Screen.h"

namespace reports {

class ReportScreen : public shell::Screen {
    Q_OBJECT
public:
    explicit ReportScreen(QWidget *parent = nullptr);
};

} // namespace reports
