#include "BankInformation.h"

#include "shell/GoToMenu.h"

namespace banking {

BankInformation::BankInformation(QWidget *parent)
    : shell::Screen(QStringLiteral("BankInformation"), QStringLiteral("Domira Property Management - Bank Information"), parent)
{
    shell::installGoToMenu(this);
}

} // namespace banking
