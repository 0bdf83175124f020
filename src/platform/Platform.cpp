#include "Platform.h"

#include <QUrl>
#include <stdexcept>

namespace platform {

namespace {
Platform *g_platform = nullptr;
}

Platform &plat()
{
    if (!g_platform)
        throw std::logic_error("no platform is set");
    return *g_platform;
}

void setPlatform(Platform *platform)
{
    g_platform = platform;
}

QString fileNameFromPath(const QString &path)
{
    const int slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(slash + 1);
}

bool isOpenableTarget(const QString &target)
{
    const QUrl url(target, QUrl::StrictMode);
    if (url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")))
        return !url.host().isEmpty();
    // Anything else with a scheme (file:, javascript:, ftp: ...) is refused; a plain path is a file.
    return !target.isEmpty() && url.scheme().isEmpty() && !target.contains(QLatin1String("://"));
}

} // namespace platform
