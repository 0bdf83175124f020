#pragma once
// Event handlers run inside guarded(): no failure escapes to the event loop or ends the program.
#include <QString>
#include <functional>

namespace platform {

// Runs the handler; a failure it lets through is shown in a message box titled "INFORMATION!" and the
// program goes on. Returns whether the handler finished.
bool guarded(const std::function<void()> &handler);

// The message shown for a failed write: what could not be saved, and why.
void reportFailure(const QString &what, const QString &why);

} // namespace platform
