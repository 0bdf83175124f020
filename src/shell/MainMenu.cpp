/*
 * Sets the main window's object name, title and 640 by 480 starting size.
 */
#include "MainMenu.h"

namespace shell {

MainMenu::MainMenu(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainMenu"));
    setWindowTitle(QStringLiteral("Domira Property Management - Main Menu"));
    resize(640, 480);
}

} // namespace shell
