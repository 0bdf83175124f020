#pragma once
#include "shell/Screen.h"

namespace calendar {

class CalendarView : public shell::Screen {
    Q_OBJECT
public:
    explicit CalendarView(QWidget *parent = nullptr);
};

} // namespace calendar
