#include "Screens.h"

#include "units/AvailableUnitTenantAssignment.h"
#include "people/TenantInformation.h"
#include "people/EmployeeInformation.h"
#include "receivables/AccountsReceivable.h"
#include "banking/CreditInformation.h"
#include "banking/BankInformation.h"
#include "banking/CheckingDepositWithdraw.h"
#include "payables/VendorScreen.h"
#include "payables/AccountsPayable.h"
#include "setup/CompanyInformation.h"
#include "setup/OptionsScreen.h"
#include "setup/FormDocuments.h"
#include "reports/ReportScreen.h"
#include "calendar/CalendarView.h"
#include "calendar/TaskView.h"
#include "MainMenu.h"
#include "platform/Guard.h"

#include <QApplication>
#include <QGroupBox>
#include <QScreen>
#include <QHash>
#include <QPointer>
#include <functional>

namespace shell {

namespace {

using Factory = std::function<Screen *()>;

const QList<QPair<QString, Factory>> &factories()
{
    static const QList<QPair<QString, Factory>> list = {
        {QStringLiteral("AvailableUnitTenantAssignment"), [] { return static_cast<Screen *>(new units::AvailableUnitTenantAssignment); }},
        {QStringLiteral("TenantInformation"), [] { return static_cast<Screen *>(new people::TenantInformation); }},
        {QStringLiteral("EmployeeInformation"), [] { return static_cast<Screen *>(new people::EmployeeInformation); }},
        {QStringLiteral("AccountsReceivable"), [] { return static_cast<Screen *>(new receivables::AccountsReceivable); }},
        {QStringLiteral("CreditInformation"), [] { return static_cast<Screen *>(new banking::CreditInformation); }},
        {QStringLiteral("BankInformation"), [] { return static_cast<Screen *>(new banking::BankInformation); }},
        {QStringLiteral("CheckingDepositWithdraw"), [] { return static_cast<Screen *>(new banking::CheckingDepositWithdraw); }},
        {QStringLiteral("VendorScreen"), [] { return static_cast<Screen *>(new payables::VendorScreen); }},
        {QStringLiteral("AccountsPayable"), [] { return static_cast<Screen *>(new payables::AccountsPayable); }},
        {QStringLiteral("CompanyInformation"), [] { return static_cast<Screen *>(new setup::CompanyInformation); }},
        {QStringLiteral("OptionsScreen"), [] { return static_cast<Screen *>(new setup::OptionsScreen); }},
        {QStringLiteral("FormDocuments"), [] { return static_cast<Screen *>(new setup::FormDocuments); }},
        {QStringLiteral("ReportScreen"), [] { return static_cast<Screen *>(new reports::ReportScreen); }},
        {QStringLiteral("CalendarView"), [] { return static_cast<Screen *>(new calendar::CalendarView); }},
        {QStringLiteral("TaskView"), [] { return static_cast<Screen *>(new calendar::TaskView); }},
    };
    return list;
}

QHash<QString, QPointer<Screen>> &instances()
{
    static QHash<QString, QPointer<Screen>> open;
    return open;
}

} // namespace

void placeOnOpening(Screen *s)
{
    const MainMenu *menu = MainMenu::instance();
    const QScreen *screen = menu ? menu->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    if (!s->testAttribute(Qt::WA_Resized))
        s->adjustSize(); // the size it will show at
    const QRect area = screen->availableGeometry();
    QPoint topLeft = area.center() - QPoint(s->width() / 2, s->height() / 2);
    if (menu) {
        const QPoint panel = menu->Frame1->mapToGlobal(QPoint(0, 0));
        topLeft.setX(std::max(topLeft.x(), panel.x() + LogOnPanelInSight));
    }
    topLeft.setX(std::max(topLeft.x(), area.left()));
    topLeft.setY(std::max(topLeft.y(), area.top()));
    s->move(topLeft);
}

QStringList screenClassNames()
{
    QStringList names;
    for (const auto &f : factories())
        names << f.first;
    return names;
}

Screen *findScreen(const QString &className)
{
    return instances().value(className).data();
}

Screen *openScreen(const QString &className)
{
    Screen *s = findScreen(className);
    if (!s) {
        for (const auto &f : factories()) {
            if (f.first == className) {
                s = f.second();
                break;
            }
        }
        if (!s)
            return nullptr;
        instances().insert(className, s);
        placeOnOpening(s);
        platform::guarded([s] { s->Form_Load(); });
    }
    s->show();
    s->raise();
    s->activateWindow();
    s->activateFromOtherWindow();
    return s;
}

void closeAllScreens()
{
    for (const QPointer<Screen> &s : instances())
        if (s)
            delete s.data();
    instances().clear();
}

} // namespace shell
