/*
 * Builds each screen's menu bar from static tables. destination() holds each destination's default
 * name, caption and gate. goToBars() lists, for each screen class name, the destinations in bar
 * order and the exceptions that bar makes, and goToItems() merges the two into MenuItems with
 * their final gate and refusal. installGoToMenu() finds the screen's top menu in goToTops and
 * places the screen's own menus from screenMenus around it: those marked beforeGoTo first, then
 * the Go To items, then the rest. Each action runs runMenuItem on its own copy of the item,
 * through the holder's guard.
 */
#include "GoToMenu.h"

#include "MenuActions.h"
#include "Screen.h"
#include "platform/Guard.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <iterator>
#include <optional>
#include <vector>

namespace shell {

namespace {

// The destinations a bar can name.
enum To { AP, AR, UN, BD, BI, CA, CL, CI, CC, EI, FD, HE, MM, TV, OS, RS, TI, VS };

// A destination and what its item on a bar is unless the bar says otherwise: its name, its caption and its gate
// (the Admin gate refuses with AdminOnly).
struct Destination {
    // The screen class name that runMenuItem passes to openScreen, or one of the calculator, help
    // and main-menu destinations that runMenuItem handles itself.
    QString destination;
    // Becomes the action's objectName unless the bar's Own entry gives another.
    const char *name;
    // The action's text; a bar may replace it, blanks included.
    const char *caption;
    // Applies only on gated bars; an ungated bar starts every item at Gate::Open.
    Gate gate;
};

// Rows are indexed by the To value, so they must stay in the enum's order; a row out of place
// would give another destination's name, caption and gate.
const Destination &destination(To to)
{
    static const Destination destinations[] = {
        {QStringLiteral("AccountsPayable"), "Payable", "Accounts Payable", Gate::Admin},
        {QStringLiteral("AccountsReceivable"), "Receivable", "Accounts Receivable - Debit Entry", Gate::Admin},
        {QStringLiteral("AvailableUnitTenantAssignment"), "Assignment", "Available Unit Tenant Assignment", Gate::Open},
        {QStringLiteral("CheckingDepositWithdraw"), "Bank", "Bank Deposit/Withdrawal", Gate::Admin},
        {QStringLiteral("BankInformation"), "BInfo", "Bank Information", Gate::Admin},
        {CalculatorDestination, "Calculator", "Calculator", Gate::Open},
        {QStringLiteral("CalendarView"), "Calendar", "Calendar", Gate::Open},
        {QStringLiteral("CompanyInformation"), "CompanyInfo", "Company Information", Gate::Open},
        {QStringLiteral("CreditInformation"), "Credit", "Credit Card Information", Gate::Admin},
        {QStringLiteral("EmployeeInformation"), "EmpInfo", "Employee - Property Owner Information", Gate::Admin},
        {QStringLiteral("FormDocuments"), "Forms", "Forms", Gate::Open},
        {HelpDestination, "Help", "Help", Gate::Open},
        {MainMenuDestination, "Main", "Main Menu", Gate::Open},
        {QStringLiteral("TaskView"), "TaskManagement", "Maintenance Task Management", Gate::Open},
        {QStringLiteral("OptionsScreen"), "Options", "Options", Gate::Admin},
        {QStringLiteral("ReportScreen"), "Reports", "Reports", Gate::Open},
        {QStringLiteral("TenantInformation"), "Tenant", "Tenant Information", Gate::Open},
        {QStringLiteral("VendorScreen"), "Vendors", "Vendors", Gate::Open},
    };
    // Checks only that there is one row per enumerator, not that the rows are in order.
    static_assert(std::size(destinations) == VS + 1, "a row for every destination");
    return destinations[to];
}

// What one bar's item has of its own, where it is not its destination's (blanks and spelling included).
struct Own {
    // goToItems matches this against each destination in Bar::items; an entry naming a destination
    // the bar does not list changes nothing.
    To to;
    // nullptr keeps the destination's name.
    const char *name = nullptr;
    // nullptr keeps the destination's caption.
    const char *caption = nullptr;
    // Empty keeps the gate the bar gives; when set, it replaces that gate, even on an ungated bar.
    std::optional<Gate> gate = {};
    // Copied onto the item whatever its gate, but read only when the final gate is Admin.
    const char *refusal = nullptr; // the Admin gate's, when not AdminOnly
};

// A screen's bar: its destinations from top to bottom and what its items have of their own. An ungated bar lets
// everybody through to every destination.
struct Bar {
    // Compared with the screen's className(); a screen with no bar here gets no items.
    const char *holder;
    // Top-to-bottom order; a destination left out has no item on that bar, so the CalendarView bar
    // holds only Help.
    std::vector<To> items;
    std::vector<Own> own;
    // false sets every item's gate to Gate::Open before the Own entries apply; only the
    // OptionsScreen bar sets it.
    bool gated = true;
};

const std::vector<Bar> &goToBars()
{
    // Built once, on the first call.
    static const std::vector<Bar> bars = {
        {"FormDocuments",
         {AP, AR, UN, BD, BI, CA, CL, CI, CC, EI, HE, MM, TV, OS, TI, RS, VS},
         {{.to = AP, .name = "pay", .caption = "Accounts Payable     "},
          {.to = UN, .name = "Rental", .caption = "Available Unit Tenant Assignment "},
          {.to = CI, .caption = "CompanyInformation"},
          {.to = TV, .name = "Tasks"},
          {.to = TI, .name = "Renter", .caption = "Tenant Information "}}},
        {"TenantInformation",
         {AP, AR, UN, BD, BI, CA, CL, CI, CC, EI, FD, HE, MM, TV, OS, RS, VS},
         {{.to = AP, .caption = "Accounts Payable     "},
          {.to = UN, .name = "Assement", .caption = "Available Unit Tenant Assignment "},
          {.to = BI, .gate = Gate::Open},
          {.to = CI, .gate = Gate::Admin}}},
        {"EmployeeInformation",
         {AP, AR, UN, BD, BI, CA, CL, CI, CC, OS, FD, HE, MM, TV, TI, RS, VS},
         {{.to = AP, .caption = "Accounts Payable     "},
          {.to = UN, .name = "Property", .caption = "Available Unit Tenant Assignment "},
          {.to = BD, .gate = Gate::Open},
          {.to = BI, .gate = Gate::Open},
          {.to = CI, .gate = Gate::Admin},
          {.to = OS, .refusal = "Only Admin can access Accounts Options screen."},
          {.to = TI, .name = "Renter", .caption = "Tenant Information "}}},
        {"AccountsReceivable",
         {AP, UN, BI, BD, CC, CA, CL, CI, EI, FD, HE, MM, TV, OS, RS, TI, VS},
         {{.to = UN, .name = "Renter"},
          {.to = BD, .name = "Deposit"},
          {.to = CC, .name = "CreditInfo"},
          {.to = TI, .name = "Application"}}},
        {"AvailableUnitTenantAssignment",
         {AP, AR, BD, BI, CA, CL, CI, CC, EI, FD, HE, MM, TV, OS, RS, TI, VS},
         {{.to = AP, .caption = "Accounts Payable     "},
          {.to = BD, .refusal = "Admin access Only."},
          {.to = CA, .gate = Gate::QuietCalculator},
          {.to = CI, .gate = Gate::Admin},
          {.to = EI, .name = "EmplyeeInfo"},
          {.to = TI, .name = "Renter"}}},
        {"ReportScreen",
         {AP, AR, UN, BD, BI, CA, CL, CI, CC, EI, FD, HE, MM, TV, OS, TI, VS},
         {{.to = AP, .caption = "Accounts  Payable"},
          {.to = UN, .name = "Assig"},
          {.to = CI, .gate = Gate::Admin},
          {.to = EI, .name = "Employee"}}},
        {"VendorScreen",
         {AP, AR, UN, BD, BI, CA, CL, CI, CC, EI, FD, HE, MM, TV, OS, TI, RS},
         {{.to = AP, .caption = "Accounts Payable     "},
          {.to = UN, .name = "Assessment"},
          {.to = BI, .gate = Gate::Open},
          {.to = CI, .gate = Gate::Admin},
          {.to = EI, .name = "Emoployee", .caption = "Employee - Property Owner Information "},
          {.to = TI, .name = "Application"}}},
        {"AccountsPayable",
         {AR, UN, BD, BI, CC, CA, CL, CI, EI, FD, HE, MM, TV, OS, RS, TI, VS},
         {{.to = UN, .name = "Assessmen"},
          {.to = BD, .name = "Deposit"},
          {.to = CC, .name = "CreditInfo"},
          {.to = EI, .name = "Employee", .caption = "Employee - Property Owner Information "},
          {.to = TI, .name = "Application"}}},
        {"CalendarView",
         {HE},
         {}},
        {"CompanyInformation",
         {AP, AR, UN, BD, BI, CL, CA, CC, EI, OS, MM, TV, FD, HE, RS, TI, VS},
         {{.to = AP, .caption = "Accouts Payable"},
          {.to = AR, .name = "Receivalble"},
          {.to = BD, .gate = Gate::Open},
          {.to = BI, .gate = Gate::Open},
          {.to = CA, .gate = Gate::QuietCalculator},
          {.to = CC, .gate = Gate::Open},
          {.to = EI, .name = "Employee"},
          {.to = OS, .refusal = "Only Admin can access Accounts Options screen."}}},
        {"TaskView",
         {AP, AR, UN, BD, BI, CA, CL, CI, CC, EI, FD, HE, MM, OS, RS, TI, VS},
         {{.to = BI, .gate = Gate::Open},
          {.to = CA, .name = "Calculator00"},
          {.to = CL, .name = "Calculator"},
          {.to = CI, .gate = Gate::Admin},
          {.to = EI, .name = "EmployeeInfo"},
          {.to = OS, .refusal = "Only Admin can access Accounts Options screen."},
          {.to = TI, .caption = "Tenant Informaiton"}}},
        {"CreditInformation",
         {AP, AR, UN, BD, BI, CA, CL, CI, EI, FD, HE, MM, TV, OS, TI, RS, VS},
         {{.to = AR, .name = "AccRec"},
          {.to = UN, .name = "TenantAssgn"},
          {.to = BD, .name = "BankDep"},
          {.to = BI, .name = "BankInfo"},
          {.to = CI, .name = "CompInf"},
          {.to = EI, .refusal = "Admin access only screen."},
          {.to = TV, .name = "Task"},
          {.to = TI, .name = "TenantInfo"},
          {.to = VS, .name = "Vendor"}}},
        {"BankInformation",
         {AP, AR, UN, BD, CA, CL, CI, CC, EI, FD, HE, MM, TV, OS, TI, RS, VS},
         {{.to = UN, .name = "AvailableUnit"},
          {.to = BD, .name = "BankDep"},
          {.to = CA, .name = "Calc", .gate = Gate::QuietCalculator},
          {.to = CC, .caption = "Credit Card Inforamtion"},
          {.to = EI, .name = "EmployInfo", .refusal = "Admin access only screen."},
          {.to = TV, .name = "Maint", .caption = "Maintenance Taks Management"},
          {.to = TI, .name = "TenantInfo"}}},
        {"OptionsScreen",
         {AP, AR, UN, BD, BI, CA, CL, CI, CC, EI, FD, HE, MM, TV, TI, RS, VS},
         {{.to = AR, .caption = "Accounts Receivable"},
          {.to = CA, .name = "Calaculator", .caption = "Calaculator"},
          {.to = CI, .name = "CoInfo"},
          {.to = EI, .caption = "Employee Information"},
          {.to = TV, .name = "Task"}},
         false}, // no gate
        {"CheckingDepositWithdraw",
         {AP, AR, UN, BI, CA, CL, CI, CC, EI, FD, HE, MM, TV, OS, TI, RS, VS},
         {{.to = AR, .caption = "Acccounts Receivable - Debit Entry"},
          {.to = UN, .name = "TenantAssgn"},
          {.to = BI, .name = "BankInfor"},
          {.to = CI, .caption = "Company Informarion"},
          {.to = EI, .name = "EmployeeInfo", .refusal = "Admin access only screen."},
          {.to = TV, .name = "Task"},
          {.to = TI, .name = "TenantInfo"},
          {.to = RS, .name = "Rports", .caption = "Rports"},
          {.to = VS, .name = "Vendor"}}},
    };
    return bars;
}

// The items of the holder's bar, from top to bottom.
QVector<MenuItem> goToItems(const QString &holder)
{
    QVector<MenuItem> items;
    // Scans every bar for the holder's name; an unknown holder gets an empty list.
    for (const Bar &bar : goToBars()) {
        if (holder != QLatin1String(bar.holder))
            continue;
        for (const To to : bar.items) {
            const Destination &d = destination(to);
            // Starts from the destination's defaults; the refusal starts empty.
            MenuItem item{bar.holder, d.name, d.caption, d.destination, bar.gated ? d.gate : Gate::Open, {}};
            // Every Own entry for this destination is applied in table order, so a later entry
            // overrides an earlier one field by field.
            for (const Own &own : bar.own) {
                if (own.to != to)
                    continue;
                item.control = own.name ? own.name : item.control;
                item.caption = own.caption ? own.caption : item.caption;
                // An unset gate keeps whatever the bar gave, such as Gate::Open on the ungated
                // OptionsScreen bar.
                item.gate = own.gate.value_or(item.gate);
                if (own.refusal)
                    item.refusal = QString::fromLatin1(own.refusal);
            }
            // Example: on the TenantInformation bar, CI is Open by default, but its Own entry sets
            // Gate::Admin with no refusal, so the item refuses with AdminOnly. BI goes from Admin
            // to Open, and its empty refusal is never read.
            if (item.gate == Gate::Admin && item.refusal.isEmpty())
                item.refusal = AdminOnly;
            items << item;
        }
    }
    return items;
}

// The top menu that holds a screen's items: "GoTo" "Go To" unless named here. The calendar has none: its one item
// stands on the bar itself.
struct GoToTop {
    // Compared with the screen's className().
    const char *holder;
    // The objectName of both the top menu and its menu action.
    const char *control; // nullptr: the items stand on the bar
    // Shown as given, so CreditInformation's top menu keeps its trailing blank.
    const char *caption;
};

// A matching holder replaces both defaults, "GoTo" and "Go To".
const GoToTop goToTops[] = {
    {"CreditInformation", "GoTo", "Go To "},
    {"CheckingDepositWithdraw", "Go", "Go To"},
    {"CalendarView", nullptr, nullptr},
};

// Menus of a screen's own on the same bar, hidden and disabled when they are only run from the screen's pictures.
// A menu that others name as their parent holds them; the rest are single commands.
struct ScreenMenu {
    // The screen class name, compared with className().
    const char *holder;
    // The objectName of the action and, for a menu that holds items, of the QMenu; child rows find
    // their parent under this name.
    const char *control;
    const char *caption;
    // The parent must come earlier in screenMenus and have the same beforeGoTo value, because
    // addScreenMenus only finds menus it created in the same call.
    const char *parent; // nullptr: on the bar
    // true places the row ahead of the Go To menu; false places it after the Go To items.
    bool beforeGoTo;
    // Sets both the visibility and the enabled state of the action.
    bool shown;
};

// One holder's rows reach its bar in this order; for AvailableUnitTenantAssignment, Unit
// Information, Tenant Assignment and Terminated Leases come before Go To.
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

// Example: for AccountsReceivable, "Post" holds items because "All" and "One" name it as their
// parent, while "Space" does not.
bool holdsItems(const QString &holder, const char *control)
{
    for (const ScreenMenu &m : screenMenus)
        if (m.parent && holder == QLatin1String(m.holder) && qstrcmp(m.parent, control) == 0)
            return true;
    return false;
}

// Adds only the holder's rows whose beforeGoTo equals the argument, so installGoToMenu calls it
// twice to put rows on both sides of the Go To menu.
void addScreenMenus(Screen *holder, bool beforeGoTo)
{
    const QString name = holder->className();
    QMenuBar *bar = holder->menuBar();
    // Menus created in this call, keyed by control name, for the child rows that follow; the map
    // starts empty on each call.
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
            // The menu's action takes the objectName and shown state below, so hiding that action
            // hides the whole menu from the bar.
            action = menu->menuAction();
        } else if (m.parent) {
            // The parent was put into menus by an earlier row of this same call.
            action = menus.value(QString::fromLatin1(m.parent))->addAction(caption);
        } else {
            // A single command on the bar, with no submenu.
            action = bar->addAction(caption);
        }
        action->setObjectName(control);
        // A hidden row is also disabled; the AccountsReceivable "Post" menu is both, while its
        // "All" and "One" actions stay shown and enabled inside it.
        action->setVisible(m.shown);
        action->setEnabled(m.shown);
    }
}

} // namespace

void installGoToMenu(Screen *holder)
{
    // The class name selects the bar, the top menu and the screen menus.
    const QString name = holder->className();
    QString topControl = QStringLiteral("GoTo");
    QString topCaption = QStringLiteral("Go To");
    bool onBar = false;
    // A matching row replaces both defaults; CalendarView's nullptr control sets onBar, so no top
    // menu is made for it.
    for (const GoToTop &t : goToTops) {
        if (name == QLatin1String(t.holder)) {
            onBar = !t.control;
            topControl = QString::fromLatin1(t.control);
            topCaption = QString::fromLatin1(t.caption);
        }
    }

    // Screen menus marked beforeGoTo go on the bar first, so they stand ahead of the Go To menu.
    addScreenMenus(holder, true);
    QMenuBar *bar = holder->menuBar();
    QMenu *top = nullptr;
    if (!onBar) {
        top = bar->addMenu(topCaption);
        top->setObjectName(topControl);
        // The menu and its action both carry the name, so a lookup by objectName finds either one.
        top->menuAction()->setObjectName(topControl);
    }
    for (const MenuItem &item : goToItems(name)) {
        const QString caption = QString::fromLatin1(item.caption);
        // Without a top menu, as on CalendarView, the item becomes an action on the bar itself.
        QAction *action = top ? top->addAction(caption) : bar->addAction(caption);
        action->setObjectName(QString::fromLatin1(item.control));
        // The lambda holds its own copy of the item, whose char pointers point into static tables,
        // so it stays valid after the loop; runMenuItem applies the gate again on each trigger.
        QObject::connect(action, &QAction::triggered, holder, holder->guard([item] { runMenuItem(item); }));
    }
    // The remaining screen menus come after the Go To menu.
    addScreenMenus(holder, false);
}

} // namespace shell
