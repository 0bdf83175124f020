#pragma once
// Every screen exists once: opened on first use (Form_Load), brought forward later, destroyed when closed.
#include "Screen.h"

#include <QString>
#include <QStringList>

namespace shell {

// The class names of the fifteen screens the menus open.
QStringList screenClassNames();

// Opens the screen: creates and loads it when it does not exist, shows it, brings it forward and activates it.
// Returns nullptr for an unknown name.
Screen *openScreen(const QString &className);
// The screen when it exists, else nullptr.
Screen *findScreen(const QString &className);

template <class T> T *openScreen(const QString &className) { return qobject_cast<T *>(openScreen(className)); }
template <class T> T *findScreen(const QString &className) { return qobject_cast<T *>(findScreen(className)); }

// Where a screen first opens, one rule for all: centred on the screen the main menu is on, but never further left
// than `LogOnPanelInSight` pixels into the main menu's log-on panel, so that panel is never hidden entirely; the
// title bar stays on the screen. Later the screen stays where the user puts it.
constexpr int LogOnPanelInSight = 40;
void placeOnOpening(Screen *s);

// Closes every open screen (the program's end).
void closeAllScreens();

} // namespace shell
