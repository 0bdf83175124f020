#include "CreditInformation.h"

#include "shell/GoToMenu.h"

namespace banking {

CreditInformation::CreditInformation(QWidget *parent)
    : shell::Screen(QStringLiteral("CreditInformation"), QStringLiteral("Domira Property Management - Credit Card Information"), parent)
{
    shell::installGoToMenu(this);
}

} // namespace banking
