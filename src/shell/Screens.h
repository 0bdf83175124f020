#pragma once
// Every screen exists once: opened on first use (Form_Load), brought forward later, destroyed when closed. The
// screens are known here by class name only: the program's top registers every screen's factory at start-up, so the
// Go To menu and the screens open one another without including one another.
#include "Screen.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace shell {

using ScreenFactory = std::function<Screen *()>;

// Makes a screen known by its class name. A name registered again keeps its place and takes the new factory.
void registerScreen(const QString &className, ScreenFactory make);

// The class names of the registered screens, in the order they were registered.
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

// The main menu registers itself when it is made: the window "Main Menu" brings forward, the log-on panel a screen
// opening leaves in sight, and how its log-on list is read afresh.
void registerMainMenu(Screen *menu, QWidget *logOnPanel, std::function<void()> refillLogOnList);
// The main menu of the running program; nullptr when there is none.
Screen *mainMenu();

// Refills the running main menu's log-on list, so employees added, renamed or deleted count at once. A list that
// cannot be read keeps what it shows: the write that asked for the refresh is done and is not reported as failed.
void refreshLogOnList();

} // namespace shell
