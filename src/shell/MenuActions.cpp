/*
 * Carries out menu items: runMenuItem checks the Admin gate, then sends the item by its
 * destination to the calculator, the help document, the main menu or openScreen.
 */
#include "MenuActions.h"

#include "Screens.h"
#include "Session.h"
#include "platform/Platform.h"

#include <QDir>

namespace shell {

using namespace platform;

bool AdminGate(const QString &refusal)
{
    // Passes exactly when refuseUnlessAdmin returns false.
    return !refuseUnlessAdmin(refusal);
}

void OpenCalculator(bool beepFirst)
{
    // A calculator that starts needs no message and no beep.
    if (plat().startCalculator())
        return;
    if (beepFirst)
        plat().beep();
    plat().messageBox(QStringLiteral("Unable to open calculator."), Buttons::Ok, Icon::Exclamation, QString());
}

void OpenHelpDocument()
{
    const QString manual = plat().helpDocument();
    QString why;
    if (plat().openDocument(manual, &why))
        return;
    plat().beep();
    plat().messageBox(
        QStringLiteral("The manual %1 could not be opened: %2.").arg(QDir::toNativeSeparators(manual), why),
        Buttons::Ok, Icon::Exclamation, QString());
}

void showMainMenu()
{
    if (Screen *menu = mainMenu()) {
        menu->show();
        menu->raise();
        menu->activateWindow();
    }
}

void runMenuItem(const MenuItem &item)
{
    if (item.gate == Gate::Admin && !AdminGate(item.refusal))
        return;
    // Only the three fixed destinations are handled here; any other text is taken as a screen
    // class name.
    if (item.destination == CalculatorDestination)
        OpenCalculator(item.gate != Gate::QuietCalculator);
    else if (item.destination == HelpDestination)
        OpenHelpDocument();
    else if (item.destination == MainMenuDestination)
        showMainMenu();
    else
        openScreen(item.destination);
}

} // namespace shell
