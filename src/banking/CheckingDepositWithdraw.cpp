#include "CheckingDepositWithdraw.h"

#include "shell/GoToMenu.h"

namespace banking {

CheckingDepositWithdraw::CheckingDepositWithdraw(QWidget *parent)
    : shell::Screen(QStringLiteral("CheckingDepositWithdraw"), QStringLiteral("Domira Property Management - Bank Deposit/Withdrawal"), parent)
{
    shell::installGoToMenu(this);
}

} // namespace banking
