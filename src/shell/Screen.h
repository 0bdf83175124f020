#pragma once
// The base of every screen: a window that exists once, built from its control table, with the load and activate
// handlers the registry runs.
#include "platform/FormBuilder.h"
#include "platform/Guard.h"
#include "platform/Refusal.h"

#include <QAbstractButton>
#include <QFont>
#include <QHash>
#include <QMainWindow>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

namespace platform {
class SkipGridRowChange;
}

// A screen's header declares a member for every control of its X-macro list:
//     DOMIRA_DECLARE_CONTROLS(DOMIRA_VENDOR_SCREEN_CONTROLS)
// and its bindControls() points them at the built controls: DOMIRA_BIND_CONTROLS(DOMIRA_VENDOR_SCREEN_CONTROLS).
#define DOMIRA_SCREEN_DECLARE_CONTROL(Type, name) Type *name = nullptr;
#define DOMIRA_DECLARE_CONTROLS(LIST) LIST(DOMIRA_SCREEN_DECLARE_CONTROL)
#define DOMIRA_SCREEN_BIND_CONTROL(Type, name) bind(name, QStringLiteral(#name));
#define DOMIRA_BIND_CONTROLS(LIST) LIST(DOMIRA_SCREEN_BIND_CONTROL)

namespace shell {

class Screen : public QMainWindow {
    Q_OBJECT
public:
    Screen(const QString &className, const QString &caption, QWidget *parent = nullptr);
    ~Screen() override;

    QString className() const { return objectName(); }

    // Runs once, when the registry creates the screen, before it is first shown.
    virtual void Form_Load() {}
    // Runs when the user comes to the screen from another window of the program (not when a message box of ours
    // closes over it), and when it is first shown.
    virtual void Form_Activate() {}

    // A control of the screen by its name; nullptr when there is none.
    QWidget *control(const QString &name) const { return m_controls.value(name); }
    template <class T> T *control(const QString &name) const { return qobject_cast<T *>(m_controls.value(name)); }
    const QHash<QString, QWidget *> &controls() const { return m_controls; }
    // Points a member at the control of that name; throws std::logic_error naming the control when the table has
    // none of that name and class, in every build.
    template <class T> void bind(T *&member, const QString &name) const
    {
        member = qobject_cast<T *>(m_controls.value(name));
        if (!member)
            missingControl(name);
    }

    // The slot every handler of a screen is connected through: it runs the screen's member handler inside
    // platform::guarded, so a failure it lets through is shown and the screen goes on. A handler may take the
    // signal's arguments (a date); one that takes none ignores them. A callable instead of a member handler runs the
    // same way (a handler with an argument of its own).
    template <class S, class... Args> auto guard(void (S::*handler)(Args...))
    {
        S *screen = static_cast<S *>(this);
        return [screen, handler](Args... args) { platform::guarded([&] { (screen->*handler)(args...); }); };
    }
    template <class F> auto guard(F handler)
    {
        return [handler] { platform::guarded(handler); };
    }
    // Connects each button's click to its member handler through guard():
    //     connectClicks<VendorScreen>({{Image1, &VendorScreen::Command2_Click}, {Command1, ...}});
    template <class S> using Clicks = std::initializer_list<std::pair<QAbstractButton *, void (S::*)()>>;
    template <class S> void connectClicks(Clicks<S> clicks)
    {
        for (const auto &[button, handler] : clicks)
            connect(button, &QAbstractButton::clicked, this, guard(handler));
    }

    // The one way a screen refuses a command: the beep (unless the refusal has none), the message (OK, no icon,
    // the refusal's title; none when its text is empty), then the focus goes to the refusal's control, emptied
    // first when it asks.
    void refuse(const platform::Refusal &refusal);
    // Refuses when a check gave a refusal; true when it did, so the handler stops.
    bool refused(const std::optional<platform::Refusal> &refusal);

    // The one way a screen writes and reports: runs `write`; when it throws, runs `beforeReport` (what the screen
    // puts back: a grid's skipped row change, a row shown again) and tells the user `failure` (what could not be
    // done) and why, in the one failure message (platform::reportFailure). True when the write went through.
    // A write that finds its row gone throws data::DbError with the reason the user reads.
    static bool writeOrReport(const QString &failure, const std::function<void()> &write,
                              const std::function<void()> &beforeReport = {});
    // The same for a write through the screen's data control: a failure clears the skipped row change first.
    static bool writeOrReport(const QString &failure, const std::function<void()> &write,
                              platform::SkipGridRowChange &skip);

    // The area the controls are laid on.
    QWidget *formArea() const { return m_area; }
    // Builds the controls of the table onto the form area in the screens' font and sizes the window around them:
    // at least the given size, and wide and high enough that every control keeps a margin to the window's edge.
    void buildControls(const platform::FormSpec &table, int widthTwips, int heightTwips);
    // The control table the screen was built from (empty for a screen without one).
    const platform::FormSpec &builtTable() const { return m_table; }

    // The font every screen is laid out in; the captions of the control tables are sized for it.
    static QFont formFont();
    // The margin between the outermost controls and the window's edge, in twips.
    static constexpr int EdgeMargin = 120;

    // Runs Form_Activate when the screen was not the last of ours to be active.
    void activateFromOtherWindow();

protected:
    bool event(QEvent *e) override;

    QHash<QString, QWidget *> m_controls;

private:
    [[noreturn]] void missingControl(const QString &name) const;
    QWidget *m_area;
    platform::FormSpec m_table;
};

} // namespace shell
