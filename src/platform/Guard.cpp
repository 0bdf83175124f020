/*
 * guarded runs a handler and turns any exception into a beep and an exclamation message box
 * through reportFailure, returning false. Both need plat() to be set.
 */
#include "Guard.h"

#include "Platform.h"

#include <exception>

namespace platform {

void reportFailure(const QString &what, const QString &why)
{
    QString text = what;
    // An empty reason shows the first part alone.
    if (!why.isEmpty())
        text += QStringLiteral("\n\n") + why;
    plat().beep();
    plat().messageBox(text, Buttons::Ok, Icon::Exclamation, QStringLiteral("INFORMATION!"));
}

bool guarded(const std::function<void()> &handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception &e) {
        reportFailure(QStringLiteral("The action could not be completed."), QString::fromUtf8(e.what()));
    } catch (...) {
        reportFailure(QStringLiteral("The action could not be completed."), QString());
    }
    return false;
}

} // namespace platform
