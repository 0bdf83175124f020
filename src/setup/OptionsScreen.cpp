#include "OptionsScreen.h"

#include "shell/GoToMenu.h"

namespace setup {

OptionsScreen::OptionsScreen(QWidget *parent)
    : shell::Screen(QStringLiteral("OptionsScreen"), QStringLiteral("Domira Property Management - Options"), parent)
{
    shell::installGoToMenu(this);
}

} // namespace setup
