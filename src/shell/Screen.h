#pragma once
// The base of every screen: a window that exists once, built from its control table, with the load and activate
// handlers the registry runs.
#include "platform/FormBuilder.h"
#include "platform/Guard.h"

#include <QFont>
#include <QHash>
#include <QMainWindow>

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
