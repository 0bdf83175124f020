#include "EmployeeInformation.h"

#include "shell/GoToMenu.h"

namespace people {

EmployeeInformation::EmployeeInformation(QWidget *parent)
    : shell::Screen(QStringLiteral("EmployeeInformation"), QStringLiteral("Domira Property Management Employee - Property Owner Information "), parent)
{
    shell::installGoToMenu(this);
}

} // namespace people
