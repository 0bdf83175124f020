#pragma once
#include <QString>
#include <memory>

namespace shell {

class MainMenu;

// Opens the database in the application folder as the program's shared connection, or explains why it cannot:
// the file's path and the reason. Returns "" on success.
QString openDatabase(const QString &appFolder);

// The start: makes the application folder private (0700), moves a database an earlier version left in a build
// folder into it (telling the user), makes Pictures/ and Reports/ (private too), opens the database and loads the main
// menu (the log-on list and the lease-end flags). When any of it fails, one message names the database file and the
// reason, nothing stays open, and nullptr comes back. A database that can be read but not written (the file, or the
// whole folder on a read-only file system) is told once, with its cause, and the program goes on.
std::unique_ptr<MainMenu> startProgram();

// The end: closes every window of the program and the database.
void stopProgram();

// The face and the icon every window of the program starts with, set once before the first window: the default font
// is Liberation Sans, which the package depends on, in the desktop's size (where only the package's fonts are
// installed, the desktop's sans-serif can be a monospaced face), and the icon is the program's own, built into it.
// The screens' controls keep their own face (Screen::formFont()).
void setProgramLook();

// The whole program: starts it, shows the main menu and runs until the program ends. Returns the exit code.
int runProgram();

} // namespace shell
