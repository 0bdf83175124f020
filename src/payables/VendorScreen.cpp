#include "VendorScreen.h"

#include "shell/GoToMenu.h"

namespace payables {

VendorScreen::VendorScreen(QWidget *parent)
    : shell::Screen(QStringLiteral("VendorScreen"), QStringLiteral("Domira Property Management - Vendors"), parent)
{
    shell::installGoToMenu(this);
}

} // namespace payables
