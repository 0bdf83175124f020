/*
 * Registers each program screen with the shell registry under its class name, paired with a
 * factory that builds a new instance as a Screen. The names must match the destination strings in
 * the menu table exactly, since that is how a menu item finds what to build.
 */
#include "ProgramScreens.h"

#include "banking/BankInformation.h"
#include "banking/CheckingDepositWithdraw.h"
#include "banking/CreditInformation.h"
#include "calendar/CalendarView.h"
#include "calendar/TaskView.h"
#include "payables/AccountsPayable.h"
#include "payables/VendorScreen.h"
#include "people/EmployeeInformation.h"
#include "people/TenantInformation.h"
#include "receivables/AccountsReceivable.h"
#include "reports/ReportScreen.h"
#include "setup/CompanyInformation.h"
#include "setup/FormDocuments.h"
#include "setup/OptionsScreen.h"
#include "shell/Screens.h"
#include "units/AvailableUnitTenantAssignment.h"

namespace shell {

namespace {

// The string is registered, not T's own type name, so a misspelt string leaves that screen
// unreachable from any menu.
template <class T> void add(const char *className)
{
    // Each call of the factory builds a fresh screen; the factory does not share or reuse one.
    registerScreen(QString::fromLatin1(className), [] { return static_cast<Screen *>(new T); });
}

} // namespace

void registerProgramScreens()
{
    // The registration order follows the menus. The lookup itself is by name only.
    add<units::AvailableUnitTenantAssignment>("AvailableUnitTenantAssignment");
    add<people::TenantInformation>("TenantInformation");
    add<people::EmployeeInformation>("EmployeeInformation");
    add<receivables::AccountsReceivable>("AccountsReceivable");
    add<banking::CreditInformation>("CreditInformation");
    add<banking::BankInformation>("BankInformation");
    add<banking::CheckingDepositWithdraw>("CheckingDepositWithdraw");
    add<payables::VendorScreen>("VendorScreen");
    add<payables::AccountsPayable>("AccountsPayable");
    add<setup::CompanyInformation>("CompanyInformation");
    add<setup::OptionsScreen>("OptionsScreen");
    add<setup::FormDocuments>("FormDocuments");
    add<reports::ReportScreen>("ReportScreen");
    add<calendar::CalendarView>("CalendarView");
    add<calendar::TaskView>("TaskView");
}

} // namespace shell
