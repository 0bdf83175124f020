#pragma once
// What the menu items of the main menu and of every screen's "Go To" bar do: the Admin gate, the calculator, the
// help document, and showing a screen.
#include <QString>

namespace shell {

// The refusal most gated items give.
inline const QString AdminOnly = QStringLiteral("Admin access only.");

// Destinations that are not screens.
inline const QString CalculatorDestination = QStringLiteral("Calculator");
inline const QString HelpDestination = QStringLiteral("Help");
inline const QString MainMenuDestination = QStringLiteral("MainMenu");

// How an item reaches its destination.
enum class Gate {
    Open,            // shows its destination (the calculator item starts the calculator)
    Admin,           // only an administrator passes; anybody else hears a beep and reads the refusal
    QuietCalculator, // the calculator, whose failure message comes without the beep
};

// Whether the logged-on employee is an administrator, read afresh. When not (nobody logged on, the employee's row
// gone, or the row cannot be read): a beep and the refusal (OK, no icon, the application title); returns false.
bool AdminGate(const QString &refusal);

// Starts the calculator; when none can be started, shows "Unable to open calculator." (exclamation icon), after a
// beep unless told otherwise.
void OpenCalculator(bool beepFirst = true);

// Asks the desktop to open the help document (the manual); when it cannot be opened, the user is told which file and
// why (no program can show it, the file is missing), as the calculator's failure is told.
void OpenHelpDocument();

// Brings the main menu forward.
void showMainMenu();

// One item of a menu: the main menu's list or a screen's bar.
struct MenuItem {
    const char *holder;  // the window whose menu holds it
    const char *control; // the item's name
    const char *caption; // as the window shows it, blanks and spelling included
    QString destination; // a screen's class name, or one of the destinations above
    Gate gate;
    QString refusal;     // what the Admin gate says to anybody else
};

// Runs one menu item: its gate, then its destination.
void runMenuItem(const MenuItem &item);

} // namespace shell
