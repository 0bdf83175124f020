#include "AccountsPayable.h"

#include "shell/GoToMenu.h"

namespace payables {

AccountsPayable::AccountsPayable(QWidget *parent)
    : shell::Screen(QStringLiteral("AccountsPayable"), QStringLiteral("Domira Property Management - Accounts Payable"), parent)
{
    shell::installGoToMenu(this);
}

} // namespace payables
