#pragma once
// What a check that stops a command hands the screen: the message, how it is shown and where the focus goes.
// Rules return it (they know the boxes by name only); shell::Screen::refuse shows it.
#include <QString>

namespace platform {

struct Refusal {
    QString text;  // the message; "" shows none (the user has already answered a question that said why)
    QString title; // "" shows the application title
    QString focus; // the control that takes the focus, by name; "" leaves the focus where it is
    bool emptyFocus = false; // that control is emptied first
    bool beep = true;        // a beep comes before the message
};

} // namespace platform
