#include "GoToMenu.h"

#include "MenuActions.h"
#include "Screen.h"
#include "platform/Guard.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace shell {

namespace {

// The destinations.
const QString AP = QStringLiteral("AccountsPayable");
const QString AR = QStringLiteral("AccountsReceivable");
const QString UN = QStringLiteral("AvailableUnitTenantAssignment");
const QString BD = QStringLiteral("CheckingDepositWithdraw");
const QString BI = QStringLiteral("BankInformation");
const QString CA = CalculatorDestination;
const QString CL = QStringLiteral("CalendarView");
const QString CI = QStringLiteral("CompanyInformation");
const QString CC = QStringLiteral("CreditInformation");
const QString EI = QStringLiteral("EmployeeInformation");
const QString FD = QStringLiteral("FormDocuments");
const QString HE = HelpDestination;
const QString MM = MainMenuDestination;
const QString TV = QStringLiteral("TaskView");
const QString OS = QStringLiteral("OptionsScreen");
const QString RS = QStringLiteral("ReportScreen");
const QString TI = QStringLiteral("TenantInformation");
const QString VS = QStringLiteral("VendorScreen");

// Every item of every bar, each bar's items in their order from top to bottom.
const QVector<MenuItem> &goToItems()
{
    static const QVector<MenuItem> items = {
    {"FormDocuments", "pay", "Accounts Payable     ", AP, Gate::Admin, AdminOnly},
    {"FormDocuments", "Receivable", "Accounts Receivable - Debit Entry", AR, Gate::Admin, AdminOnly},
    {"FormDocuments", "Rental", "Available Unit Tenant Assignment ", UN, Gate::Open, {}},
    {"FormDocuments", "Bank", "Bank Deposit/Withdrawal", BD, Gate::Admin, AdminOnly},
    {"FormDocuments", "BInfo", "Bank Information", BI, Gate::Admin, AdminOnly},
    {"FormDocuments", "Calculator", "Calculator", CA, Gate::Open, {}},
    {"FormDocuments", "Calendar", "Calendar", CL, Gate::Open, {}},
    {"FormDocuments", "CompanyInfo", "CompanyInformation", CI, Gate::Open, {}},
    {"FormDocuments", "Credit", "Credit Card Information", CC, Gate::Admin, AdminOnly},
    {"FormDocuments", "EmpInfo", "Employee - Property Owner Information", EI, Gate::Admin, AdminOnly},
    {"FormDocuments", "Help", "Help", HE, Gate::Open, {}},
    {"FormDocuments", "Main", "Main Menu", MM, Gate::Open, {}},
    {"FormDocuments", "Tasks", "Maintenance Task Management", TV, Gate::Open, {}},
    {"FormDocuments", "Options", "Options", OS, Gate::Admin, AdminOnly},
    {"FormDocuments", "Renter", "Tenant Information ", TI, Gate::Open, {}},
    {"FormDocuments", "Reports", "Reports", RS, Gate::Open, {}},
    {"FormDocuments", "Vendors", "Vendors", VS, Gate::Open, {}}, // as on the other bars

    {"TenantInformation", "Payable", "Accounts Payable     ", AP, Gate::Admin, AdminOnly},
    {"TenantInformation", "Receivable", "Accounts Receivable - Debit Entry", AR, Gate::Admin, AdminOnly},
    {"TenantInformation", "Assement", "Available Unit Tenant Assignment ", UN, Gate::Open, {}},
    {"TenantInformation", "Bank", "Bank Deposit/Withdrawal", BD, Gate::Admin, AdminOnly},
    {"TenantInformation", "BInfo", "Bank Information", BI, Gate::Open, {}},
    {"TenantInformation", "Calculator", "Calculator", CA, Gate::Open, {}},
    {"TenantInformation", "Calendar", "Calendar", CL, Gate::Open, {}},
    {"TenantInformation", "CompanyInfo", "Company Information", CI, Gate::Admin, AdminOnly},
    {"TenantInformation", "Credit", "Credit Card Information", CC, Gate::Admin, AdminOnly},
    {"TenantInformation", "EmpInfo", "Employee - Property Owner Information", EI, Gate::Admin, AdminOnly},
    {"TenantInformation", "Forms", "Forms", FD, Gate::Open, {}},
    {"TenantInformation", "Help", "Help", HE, Gate::Open, {}},
    {"TenantInformation", "Main", "Main Menu", MM, Gate::Open, {}},
    {"TenantInformation", "TaskManagement", "Maintenance Task Management", TV, Gate::Open, {}},
    {"TenantInformation", "Options", "Options", OS, Gate::Admin, AdminOnly},
    {"TenantInformation", "Reports", "Reports", RS, Gate::Open, {}},
    {"TenantInformation", "Vendors", "Vendors", VS, Gate::Open, {}},

    {"EmployeeInformation", "Payable", "Accounts Payable     ", AP, Gate::Admin, AdminOnly},
    {"EmployeeInformation", "Receivable", "Accounts Receivable - Debit Entry", AR, Gate::Admin, AdminOnly},
    {"EmployeeInformation", "Property", "Available Unit Tenant Assignment ", UN, Gate::Open, {}},
    {"EmployeeInformation", "Bank", "Bank Deposit/Withdrawal", BD, Gate::Open, {}},
    {"EmployeeInformation", "BInfo", "Bank Information", BI, Gate::Open, {}},
    {"EmployeeInformation", "Calculator", "Calculator", CA, Gate::Open, {}},
    {"EmployeeInformation", "Calendar", "Calendar", CL, Gate::Open, {}},
    {"EmployeeInformation", "CompanyInfo", "Company Information", CI, Gate::Admin, AdminOnly},
    {"EmployeeInformation", "Credit", "Credit Card Information", CC, Gate::Admin, AdminOnly},
    {"EmployeeInformation", "Options", "Options", OS, Gate::Admin, "Only Admin can access Accounts Options screen."},
    {"EmployeeInformation", "Forms", "Forms", FD, Gate::Open, {}},
    {"EmployeeInformation", "Help", "Help", HE, Gate::Open, {}},
    {"EmployeeInformation", "Main", "Main Menu", MM, Gate::Open, {}},
    {"EmployeeInformation", "TaskManagement", "Maintenance Task Management", TV, Gate::Open, {}},
    {"EmployeeInformation", "Renter", "Tenant Information ", TI, Gate::Open, {}},
    {"EmployeeInformation", "Reports", "Reports", RS, Gate::Open, {}},
    {"EmployeeInformation", "Vendors", "Vendors", VS, Gate::Open, {}},

    {"AccountsReceivable", "Payable", "Accounts Payable", AP, Gate::Admin, AdminOnly},
    {"AccountsReceivable", "Renter", "Available Unit Tenant Assignment", UN, Gate::Open, {}},
    {"AccountsReceivable", "BInfo", "Bank Information", BI, Gate::Admin, AdminOnly},
    {"AccountsReceivable", "Deposit", "Bank Deposit/Withdrawal", BD, Gate::Admin, AdminOnly},
    {"AccountsReceivable", "CreditInfo", "Credit Card Information", CC, Gate::Admin, AdminOnly},
    {"AccountsReceivable", "Calculator", "Calculator", CA, Gate::Open, {}},
    {"AccountsReceivable", "Calendar", "Calendar", CL, Gate::Open, {}},
    {"AccountsReceivable", "CompanyInfo", "Company Information", CI, Gate::Open, {}},
    {"AccountsReceivable", "EmpInfo", "Employee - Property Owner Information", EI, Gate::Admin, AdminOnly},
    {"AccountsReceivable", "Forms", "Forms", FD, Gate::Open, {}},
    {"AccountsReceivable", "Help", "Help", HE, Gate::Open, {}},
    {"AccountsReceivable", "Main", "Main Menu", MM, Gate::Open, {}},
    {"AccountsReceivable", "TaskManagement", "Maintenance Task Management", TV, Gate::Open, {}},
    {"AccountsReceivable", "Options", "Options", OS, Gate::Admin, AdminOnly},
    {"AccountsReceivable", "Reports", "Reports", RS, Gate::Open, {}},
    {"AccountsReceivable", "Application", "Tenant Information", TI, Gate::Open, {}},
    {"AccountsReceivable", "Vendors", "Vendors", VS, Gate::Open, {}},

    {"AvailableUnitTenantAssignment", "Payable", "Accounts Payable     ", AP, Gate::Admin, AdminOnly},
    {"AvailableUnitTenantAssignment", "Receivable", "Accounts Receivable - Debit Entry", AR, Gate::Admin, AdminOnly},
    {"AvailableUnitTenantAssignment", "Bank", "Bank Deposit/Withdrawal", BD, Gate::Admin, "Admin access Only."},
    {"AvailableUnitTenantAssignment", "BInfo", "Bank Information", BI, Gate::Admin, AdminOnly},
    {"AvailableUnitTenantAssignment", "Calculator", "Calculator", CA, Gate::QuietCalculator, {}},
    {"AvailableUnitTenantAssignment", "Calendar", "Calendar", CL, Gate::Open, {}},
    {"AvailableUnitTenantAssignment", "CompanyInfo", "Company Information", CI, Gate::Admin, AdminOnly},
    {"AvailableUnitTenantAssignment", "Credit", "Credit Card Information", CC, Gate::Admin, AdminOnly},
    {"AvailableUnitTenantAssignment", "EmplyeeInfo", "Employee - Property Owner Information", EI, Gate::Admin, AdminOnly},
    {"AvailableUnitTenantAssignment", "Forms", "Forms", FD, Gate::Open, {}},
    {"AvailableUnitTenantAssignment", "Help", "Help", HE, Gate::Open, {}},
    {"AvailableUnitTenantAssignment", "Main", "Main Menu", MM, Gate::Open, {}},
    {"AvailableUnitTenantAssignment", "TaskManagement", "Maintenance Task Management", TV, Gate::Open, {}},
    {"AvailableUnitTenantAssignment", "Options", "Options", OS, Gate::Admin, AdminOnly},
    {"AvailableUnitTenantAssignment", "Reports", "Reports", RS, Gate::Open, {}},
    {"AvailableUnitTenantAssignment", "Renter", "Tenant Information", TI, Gate::Open, {}},
    {"AvailableUnitTenantAssignment", "Vendors", "Vendors", VS, Gate::Open, {}},

    {"ReportScreen", "Payable", "Accounts  Payable", AP, Gate::Admin, AdminOnly},
    {"ReportScreen", "Receivable", "Accounts Receivable - Debit Entry", AR, Gate::Admin, AdminOnly},
    {"ReportScreen", "Assig", "Available Unit Tenant Assignment", UN, Gate::Open, {}},
    {"ReportScreen", "Bank", "Bank Deposit/Withdrawal", BD, Gate::Admin, AdminOnly},
    {"ReportScreen", "BInfo", "Bank Information", BI, Gate::Admin, AdminOnly},
    {"ReportScreen", "Calculator", "Calculator", CA, Gate::Open, {}},
    {"ReportScreen", "Calendar", "Calendar", CL, Gate::Open, {}},
    {"ReportScreen", "CompanyInfo", "Company Information", CI, Gate::Admin, AdminOnly},
    {"ReportScreen", "Credit", "Credit Card Information", CC, Gate::Admin, AdminOnly},
    {"ReportScreen", "Employee", "Employee - Property Owner Information", EI, Gate::Admin, AdminOnly},
    {"ReportScreen", "Forms", "Forms", FD, Gate::Open, {}},
    {"ReportScreen", "Help", "Help", HE, Gate::Open, {}},
    {"ReportScreen", "Main", "Main Menu", MM, Gate::Open, {}},
    {"ReportScreen", "TaskManagement", "Maintenance Task Management", TV, Gate::Open, {}},
    {"ReportScreen", "Options", "Options", OS, Gate::Admin, AdminOnly},
    {"ReportScreen", "Tenant", "Tenant Information", TI, Gate::Open, {}},
    {"ReportScreen", "Vendors", "Vendors", VS, Gate::Open, {}},

    {"VendorScreen", "Payable", "Accounts Payable     ", AP, Gate::Admin, AdminOnly},
    {"VendorScreen", "Receivable", "Accounts Receivable - Debit Entry", AR, Gate::Admin, AdminOnly},
    {"VendorScreen", "Assessment", "Available Unit Tenant Assignment", UN, Gate::Open, {}},
    {"VendorScreen", "Bank", "Bank Deposit/Withdrawal", BD, Gate::Admin, AdminOnly},
    {"VendorScreen", "BInfo", "Bank Information", BI, Gate::Open, {}},
    {"VendorScreen", "Calculator", "Calculator", CA, Gate::Open, {}},
    {"VendorScreen", "Calendar", "Calendar", CL, Gate::Open, {}},
    {"VendorScreen", "CompanyInfo", "Company Information", CI, Gate::Admin, AdminOnly},
    {"VendorScreen", "Credit", "Credit Card Information", CC, Gate::Admin, AdminOnly},
    {"VendorScreen", "Emoployee", "Employee - Property Owner Information ", EI, Gate::Admin, AdminOnly},
    {"VendorScreen", "Forms", "Forms", FD, Gate::Open, {}},
    {"VendorScreen", "Help", "Help", HE, Gate::Open, {}},
    {"VendorScreen", "Main", "Main Menu", MM, Gate::Open, {}},
    {"VendorScreen", "TaskManagement", "Maintenance Task Management", TV, Gate::Open, {}},
    {"VendorScreen", "Options", "Options", OS, Gate::Admin, AdminOnly},
    {"VendorScreen", "Application", "Tenant Information", TI, Gate::Open, {}},
    {"VendorScreen", "Reports", "Reports", RS, Gate::Open, {}},

    {"AccountsPayable", "Receivable", "Accounts Receivable - Debit Entry", AR, Gate::Admin, AdminOnly},
    {"AccountsPayable", "Assessmen", "Available Unit Tenant Assignment", UN, Gate::Open, {}},
    {"AccountsPayable", "Deposit", "Bank Deposit/Withdrawal", BD, Gate::Admin, AdminOnly},
    {"AccountsPayable", "BInfo", "Bank Information", BI, Gate::Admin, AdminOnly},
    {"AccountsPayable", "CreditInfo", "Credit Card Information", CC, Gate::Admin, AdminOnly},
    {"AccountsPayable", "Calculator", "Calculator", CA, Gate::Open, {}},
    {"AccountsPayable", "Calendar", "Calendar", CL, Gate::Open, {}},
    {"AccountsPayable", "CompanyInfo", "Company Information", CI, Gate::Open, {}},
    {"AccountsPayable", "Employee", "Employee - Property Owner Information ", EI, Gate::Admin, AdminOnly},
    {"AccountsPayable", "Forms", "Forms", FD, Gate::Open, {}},
    {"AccountsPayable", "Help", "Help", HE, Gate::Open, {}},
    {"AccountsPayable", "Main", "Main Menu", MM, Gate::Open, {}},
    {"AccountsPayable", "TaskManagement", "Maintenance Task Management", TV, Gate::Open, {}},
    {"AccountsPayable", "Options", "Options", OS, Gate::Admin, AdminOnly},
    {"AccountsPayable", "Reports", "Reports", RS, Gate::Open, {}},
    {"AccountsPayable", "Application", "Tenant Information", TI, Gate::Open, {}},
    {"AccountsPayable", "Vendors", "Vendors", VS, Gate::Open, {}},

    {"CalendarView", "Help", "Help", HE, Gate::Open, {}},

    {"CompanyInformation", "Payable", "Accouts Payable", AP, Gate::Admin, AdminOnly},
    {"CompanyInformation", "Receivalble", "Accounts Receivable - Debit Entry", AR, Gate::Admin, AdminOnly},
    {"CompanyInformation", "Assignment", "Available Unit Tenant Assignment", UN, Gate::Open, {}},
    {"CompanyInformation", "Bank", "Bank Deposit/Withdrawal", BD, Gate::Open, {}},
    {"CompanyInformation", "BInfo", "Bank Information", BI, Gate::Open, {}},
    {"CompanyInformation", "Calendar", "Calendar", CL, Gate::Open, {}},
    {"CompanyInformation", "Calculator", "Calculator", CA, Gate::QuietCalculator, {}},
    {"CompanyInformation", "Credit", "Credit Card Information", CC, Gate::Open, {}},
    {"CompanyInformation", "Employee", "Employee - Property Owner Information", EI, Gate::Admin, AdminOnly},
    {"CompanyInformation", "Options", "Options", OS, Gate::Admin, "Only Admin can access Accounts Options screen."},
    {"CompanyInformation", "Main", "Main Menu", MM, Gate::Open, {}},
    {"CompanyInformation", "TaskManagement", "Maintenance Task Management", TV, Gate::Open, {}},
    {"CompanyInformation", "Forms", "Forms", FD, Gate::Open, {}},
    {"CompanyInformation", "Help", "Help", HE, Gate::Open, {}},
    {"CompanyInformation", "Reports", "Reports", RS, Gate::Open, {}},
    {"CompanyInformation", "Tenant", "Tenant Information", TI, Gate::Open, {}},
    {"CompanyInformation", "Vendors", "Vendors", VS, Gate::Open, {}},

    {"TaskView", "Payable", "Accounts Payable", AP, Gate::Admin, AdminOnly},
    {"TaskView", "Receivable", "Accounts Receivable - Debit Entry", AR, Gate::Admin, AdminOnly},
    {"TaskView", "Assignment", "Available Unit Tenant Assignment", UN, Gate::Open, {}},
    {"TaskView", "Bank", "Bank Deposit/Withdrawal", BD, Gate::Admin, AdminOnly},
    {"TaskView", "BInfo", "Bank Information", BI, Gate::Open, {}},
    {"TaskView", "Calculator00", "Calculator", CA, Gate::Open, {}},
    {"TaskView", "Calculator", "Calendar", CL, Gate::Open, {}},
    {"TaskView", "CompanyInfo", "Company Information", CI, Gate::Admin, AdminOnly},
    {"TaskView", "Credit", "Credit Card Information", CC, Gate::Admin, AdminOnly},
    {"TaskView", "EmployeeInfo", "Employee - Property Owner Information", EI, Gate::Admin, AdminOnly},
    {"TaskView", "Forms", "Forms", FD, Gate::Open, {}},
    {"TaskView", "Help", "Help", HE, Gate::Open, {}},
    {"TaskView", "Main", "Main Menu", MM, Gate::Open, {}},
    {"TaskView", "Options", "Options", OS, Gate::Admin, "Only Admin can access Accounts Options screen."},
    {"TaskView", "Reports", "Reports", RS, Gate::Open, {}},
    {"TaskView", "Tenant", "Tenant Informaiton", TI, Gate::Open, {}},
    {"TaskView", "Vendors", "Vendors", VS, Gate::Open, {}},

    {"CreditInformation", "Payable", "Accounts Payable", AP, Gate::Admin, AdminOnly},
    {"CreditInformation", "AccRec", "Accounts Receivable - Debit Entry", AR, Gate::Admin, AdminOnly},
    {"CreditInformation", "TenantAssgn", "Available Unit Tenant Assignment", UN, Gate::Open, {}},
    {"CreditInformation", "BankDep", "Bank Deposit/Withdrawal", BD, Gate::Admin, AdminOnly},
    {"CreditInformation", "BankInfo", "Bank Information", BI, Gate::Admin, AdminOnly},
    {"CreditInformation", "Calculator", "Calculator", CA, Gate::Open, {}}, // as on the other bars
    {"CreditInformation", "Calendar", "Calendar", CL, Gate::Open, {}}, // as on the other bars
    {"CreditInformation", "CompInf", "Company Information", CI, Gate::Open, {}}, // as on the other bars
    {"CreditInformation", "EmpInfo", "Employee - Property Owner Information", EI, Gate::Admin, "Admin access only screen."},
    {"CreditInformation", "Forms", "Forms", FD, Gate::Open, {}},
    {"CreditInformation", "Help", "Help", HE, Gate::Open, {}},
    {"CreditInformation", "Main", "Main Menu", MM, Gate::Open, {}},
    {"CreditInformation", "Task", "Maintenance Task Management", TV, Gate::Open, {}},
    {"CreditInformation", "Options", "Options", OS, Gate::Admin, AdminOnly},
    {"CreditInformation", "TenantInfo", "Tenant Information", TI, Gate::Open, {}},
    {"CreditInformation", "Reports", "Reports", RS, Gate::Open, {}},
    {"CreditInformation", "Vendor", "Vendors", VS, Gate::Open, {}},

    {"BankInformation", "Payable", "Accounts Payable", AP, Gate::Admin, AdminOnly},
    {"BankInformation", "Receivable", "Accounts Receivable - Debit Entry", AR, Gate::Admin, AdminOnly},
    {"BankInformation", "AvailableUnit", "Available Unit Tenant Assignment", UN, Gate::Open, {}},
    {"BankInformation", "BankDep", "Bank Deposit/Withdrawal", BD, Gate::Admin, AdminOnly},
    {"BankInformation", "Calc", "Calculator", CA, Gate::QuietCalculator, {}},
    {"BankInformation", "Calendar", "Calendar", CL, Gate::Open, {}},
    {"BankInformation", "CompanyInfo", "Company Information", CI, Gate::Open, {}},
    {"BankInformation", "Credit", "Credit Card Inforamtion", CC, Gate::Admin, AdminOnly},
    {"BankInformation", "EmployInfo", "Employee - Property Owner Information", EI, Gate::Admin, "Admin access only screen."},
    {"BankInformation", "Forms", "Forms", FD, Gate::Open, {}},
    {"BankInformation", "Help", "Help", HE, Gate::Open, {}},
    {"BankInformation", "Main", "Main Menu", MM, Gate::Open, {}},
    {"BankInformation", "Maint", "Maintenance Taks Management", TV, Gate::Open, {}},
    {"BankInformation", "Options", "Options", OS, Gate::Admin, AdminOnly},
    {"BankInformation", "TenantInfo", "Tenant Information", TI, Gate::Open, {}},
    {"BankInformation", "Reports", "Reports", RS, Gate::Open, {}},
    {"BankInformation", "Vendors", "Vendors", VS, Gate::Open, {}},

    {"OptionsScreen", "Payable", "Accounts Payable", AP, Gate::Open, {}},
    {"OptionsScreen", "Receivable", "Accounts Receivable", AR, Gate::Open, {}},
    {"OptionsScreen", "Assignment", "Available Unit Tenant Assignment", UN, Gate::Open, {}},
    {"OptionsScreen", "Bank", "Bank Deposit/Withdrawal", BD, Gate::Open, {}},
    {"OptionsScreen", "BInfo", "Bank Information", BI, Gate::Open, {}},
    {"OptionsScreen", "Calaculator", "Calaculator", CA, Gate::Open, {}},
    {"OptionsScreen", "Calendar", "Calendar", CL, Gate::Open, {}},
    {"OptionsScreen", "CoInfo", "Company Information", CI, Gate::Open, {}},
    {"OptionsScreen", "Credit", "Credit Card Information", CC, Gate::Open, {}},
    {"OptionsScreen", "EmpInfo", "Employee Information", EI, Gate::Open, {}},
    {"OptionsScreen", "Forms", "Forms", FD, Gate::Open, {}},
    {"OptionsScreen", "Help", "Help", HE, Gate::Open, {}},
    {"OptionsScreen", "Main", "Main Menu", MM, Gate::Open, {}},
    {"OptionsScreen", "Task", "Maintenance Task Management", TV, Gate::Open, {}},
    {"OptionsScreen", "Tenant", "Tenant Information", TI, Gate::Open, {}},
    {"OptionsScreen", "Reports", "Reports", RS, Gate::Open, {}},
    {"OptionsScreen", "Vendors", "Vendors", VS, Gate::Open, {}},

    {"CheckingDepositWithdraw", "Payable", "Accounts Payable", AP, Gate::Admin, AdminOnly},
    {"CheckingDepositWithdraw", "Receivable", "Acccounts Receivable - Debit Entry", AR, Gate::Admin, AdminOnly},
    {"CheckingDepositWithdraw", "TenantAssgn", "Available Unit Tenant Assignment", UN, Gate::Open, {}},
    {"CheckingDepositWithdraw", "BankInfor", "Bank Information", BI, Gate::Admin, AdminOnly}, // as on the other bars
    {"CheckingDepositWithdraw", "Calculator", "Calculator", CA, Gate::Open, {}}, // as on the other bars
    {"CheckingDepositWithdraw", "Calendar", "Calendar", CL, Gate::Open, {}}, // as on the other bars
    {"CheckingDepositWithdraw", "CompanyInfo", "Company Informarion", CI, Gate::Open, {}},
    {"CheckingDepositWithdraw", "Credit", "Credit Card Information", CC, Gate::Admin, AdminOnly},
    {"CheckingDepositWithdraw", "EmployeeInfo", "Employee - Property Owner Information", EI, Gate::Admin, "Admin access only screen."},
    {"CheckingDepositWithdraw", "Forms", "Forms", FD, Gate::Open, {}},
    {"CheckingDepositWithdraw", "Help", "Help", HE, Gate::Open, {}},
    {"CheckingDepositWithdraw", "Main", "Main Menu", MM, Gate::Open, {}},
    {"CheckingDepositWithdraw", "Task", "Maintenance Task Management", TV, Gate::Open, {}},
    {"CheckingDepositWithdraw", "Options", "Options", OS, Gate::Admin, AdminOnly},
    {"CheckingDepositWithdraw", "TenantInfo", "Tenant Information", TI, Gate::Open, {}},
    {"CheckingDepositWithdraw", "Rports", "Rports", RS, Gate::Open, {}},
    {"CheckingDepositWithdraw", "Vendor", "Vendors", VS, Gate::Open, {}},
    };
    return items;
}

// The top menu that holds a screen's items: "GoTo" "Go To" unless named here. The calendar has none: its one item
// stands on the bar itself.
struct GoToTop {
    const char *holder;
    const char *control; // nullptr: the items stand on the bar
    const char *caption;
};

const GoToTop goToTops[] = {
    {"CreditInformation", "GoTo", "Go To "},
    {"CheckingDepositWithdraw", "Go", "Go To"},
    {"CalendarView", nullptr, nullptr},
};

// Menus of a screen's own on the same bar, hidden and disabled when they are only run from the screen's pictures.
// A menu that others name as their parent holds them; the rest are single commands.
struct ScreenMenu {
    const char *holder;
    const char *control;
    const char *caption;
    const char *parent; // nullptr: on the bar
    bool beforeGoTo;
    bool shown;
};

const ScreenMenu screenMenus[] = {
    {"AccountsReceivable", "Space2", "            ", nullptr, false, true},
    {"AccountsReceivable", "Post", "Post Monthly Rent for Tenants ", nullptr, false, false},
    {"AccountsReceivable", "All", "Post Rent for All Tenants", "Post", false, true},
    {"AccountsReceivable", "One", "Post Rent for One Tenant", "Post", false, true},
    {"AccountsReceivable", "Space", "         ", nullptr, false, true},
    {"AccountsReceivable", "GroupDeposit", "Make a Deposit Into a Bank Account", nullptr, false, false},
    {"AvailableUnitTenantAssignment", "Properties", "Unit Information", nullptr, true, false},
    {"AvailableUnitTenantAssignment", "Assign", "Tenant Assignment", nullptr, true, false},
    {"AvailableUnitTenantAssignment", "Terms", "Terminated Leases", nullptr, true, false},
    {"TaskView", "EmployeeMode", "Employee Tasks", nullptr, true, false},
    {"TaskView", "EntryMode", "Supervisor Task Entry", nullptr, true, false},
};

bool holdsItems(const QString &holder, const char *control)
{
    for (const ScreenMenu &m : screenMenus)
        if (m.parent && holder == QLatin1String(m.holder) && qstrcmp(m.parent, control) == 0)
            return true;
    return false;
}

void addScreenMenus(Screen *holder, bool beforeGoTo)
{
    const QString name = holder->className();
    QMenuBar *bar = holder->menuBar();
    QHash<QString, QMenu *> menus;
    for (const ScreenMenu &m : screenMenus) {
        if (name != QLatin1String(m.holder) || m.beforeGoTo != beforeGoTo)
            continue;
        const QString control = QString::fromLatin1(m.control);
        const QString caption = QString::fromLatin1(m.caption);
        QAction *action = nullptr;
        if (holdsItems(name, m.control)) {
            QMenu *menu = bar->addMenu(caption);
            menu->setObjectName(control);
            menus.insert(control, menu);
            action = menu->menuAction();
        } else if (m.parent) {
            action = menus.value(QString::fromLatin1(m.parent))->addAction(caption);
        } else {
            action = bar->addAction(caption);
        }
        action->setObjectName(control);
        action->setVisible(m.shown);
        action->setEnabled(m.shown);
    }
}

} // namespace

void installGoToMenu(Screen *holder)
{
    const QString name = holder->className();
    QString topControl = QStringLiteral("GoTo");
    QString topCaption = QStringLiteral("Go To");
    bool onBar = false;
    for (const GoToTop &t : goToTops) {
        if (name == QLatin1String(t.holder)) {
            onBar = !t.control;
            topControl = QString::fromLatin1(t.control);
            topCaption = QString::fromLatin1(t.caption);
        }
    }

    addScreenMenus(holder, true);
    QMenuBar *bar = holder->menuBar();
    QMenu *top = nullptr;
    if (!onBar) {
        top = bar->addMenu(topCaption);
        top->setObjectName(topControl);
        top->menuAction()->setObjectName(topControl);
    }
    for (const MenuItem &item : goToItems()) {
        if (name != QLatin1String(item.holder))
            continue;
        const QString caption = QString::fromLatin1(item.caption);
        QAction *action = top ? top->addAction(caption) : bar->addAction(caption);
        action->setObjectName(QString::fromLatin1(item.control));
        QObject::connect(action, &QAction::triggered, holder, holder->guard([&item] { runMenuItem(item); }));
    }
    addScreenMenus(holder, false);
}

} // namespace shell
