#pragma once
// The fixture of the menu tests: the test database with one more employee, O'Brien, Pat (3, password "pw" unless
// told otherwise, no administrator), and the main menu loaded from it.
#include "TestApp.h"
#include "app/MainMenu.h"
#include "shell/Screens.h"
#include "shell/Session.h"

#include <QTest>
#include <memory>

struct MainMenuFixture {
    std::unique_ptr<testing::TestApp> app;
    std::unique_ptr<shell::MainMenu> menu;

    // Starts with nobody logged on; `shown` shows the main menu and waits until it is the active window.
    void start(bool shown, const QString &password = QStringLiteral("pw"))
    {
        shell::session() = shell::Session();
        app = std::make_unique<testing::TestApp>();
        app->insert("Employees", {{"EmployeeID", 3}, {"LastName", "O'Brien"}, {"FirstName", "Pat"},
                                  {"EmployeePassWord", password}, {"Admin", false}});
        menu = std::make_unique<shell::MainMenu>();
        menu->Form_Load();
        if (shown) {
            menu->show();
            QVERIFY(QTest::qWaitForWindowActive(menu.get()));
        }
        app->platform.clear();
    }
    void stop()
    {
        shell::closeAllScreens();
        menu.reset();
        app.reset();
        shell::session() = shell::Session();
    }
};
