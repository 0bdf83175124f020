#include "FormDocuments.h"

#include "shell/GoToMenu.h"

namespace setup {

FormDocuments::FormDocuments(QWidget *parent)
    : shell::Screen(QStringLiteral("FormDocuments"), QStringLiteral("Domira Property Management - Forms"), parent)
{
    shell::installGoToMenu(this);
}

} // namespace setup
