/*
 * Keeps the registry of screen factories by class name and the single open instance of each. A
 * screen is created and loaded on first open and brought forward afterwards. The main menu's
 * hooks, kept file-wide, decide where a new screen is placed and how the log-on list is refilled.
 */
#include "Screens.h"

#include "data/DbError.h"
#include "platform/Guard.h"

#include <QApplication>
#include <QScreen>
#include <QHash>
#include <QPointer>
#include <functional>

namespace shell {

namespace {

// A list rather than a hash, so screenClassNames gives registration order.
QList<QPair<QString, ScreenFactory>> &factories()
{
    static QList<QPair<QString, ScreenFactory>> list;
    return list;
}

// QPointers: a screen deleted on close reads as null here, so findScreen reports it gone and
// openScreen builds it anew.
QHash<QString, QPointer<Screen>> &instances()
{
    static QHash<QString, QPointer<Screen>> open;
    return open;
}

struct MainMenuHooks {
    QPointer<Screen> menu;
    QPointer<QWidget> logOnPanel;
    std::function<void()> refillLogOnList;
};

MainMenuHooks &mainMenuHooks()
{
    static MainMenuHooks hooks;
    return hooks;
}

} // namespace

void registerScreen(const QString &className, ScreenFactory make)
{
    for (auto &f : factories()) {
        if (f.first == className) {
            f.second = std::move(make);
            return;
        }
    }
    factories().append({className, std::move(make)});
}

void registerMainMenu(Screen *menu, QWidget *logOnPanel, std::function<void()> refillLogOnList)
{
    mainMenuHooks() = {menu, logOnPanel, std::move(refillLogOnList)};
}

Screen *mainMenu()
{
    return mainMenuHooks().menu.data();
}

void refreshLogOnList()
{
    const MainMenuHooks &hooks = mainMenuHooks();
    // Only DbError is absorbed below; any other exception reaches the caller.
    if (!hooks.menu || !hooks.refillLogOnList)
        return;
    try {
        hooks.refillLogOnList();
    } catch (const data::DbError &) {
        // The list keeps what it shows; the write that asked for the refresh is done and is not reported as failed.
    }
}

void placeOnOpening(Screen *s)
{
    const Screen *menu = mainMenu();
    const QScreen *screen = menu ? menu->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    if (!s->testAttribute(Qt::WA_Resized))
        s->adjustSize(); // the size it will show at
    const QRect area = screen->availableGeometry();
    QPoint topLeft = area.center() - QPoint(s->width() / 2, s->height() / 2);
    // E.g. a 1920-pixel area starting at 0 centres an 800-wide screen at x 560; with the panel at
    // x 600 it moves to 640.
    if (const QWidget *logOnPanel = mainMenuHooks().logOnPanel.data(); menu && logOnPanel) {
        const QPoint panel = logOnPanel->mapToGlobal(QPoint(0, 0));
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
        // Registered before Form_Load, so a lookup made while it loads finds this instance instead
        // of creating a second.
        instances().insert(className, s);
        placeOnOpening(s);
        platform::guarded([s] { s->Form_Load(); });
    }
    s->show();
    s->raise();
    s->activateWindow();
    // Runs Form_Activate only when another screen was last active, so the activate event that may
    // follow does not run it twice.
    s->activateFromOtherWindow();
    return s;
}

void closeAllScreens()
{
    // Deleting a screen runs its destructor, which clears the last-active pointer when it names
    // that screen.
    for (const QPointer<Screen> &s : instances())
        if (s)
            delete s.data();
    instances().clear();
}

} // namespace shell
