#pragma once
#include "shell/Screen.h"

namespace calendar {

class TaskView : public shell::Screen {
    Q_OBJECT
public:
    explicit TaskView(QWidget *parent = nullptr);
};

} // namespace calendar
