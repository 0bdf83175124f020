#include "AccountsReceivable.h"

#include "shell/GoToMenu.h"

namespace receivables {

AccountsReceivable::AccountsReceivable(QWidget *parent)
    : shell::Screen(QStringLiteral("AccountsReceivable"), QStringLiteral("Domira Property Management - Accounts Receivable - Debit Entry"), parent)
{
    shell::installGoToMenu(this);
}

} // namespace receivables
