#include "PickLists.h"

#include "Guard.h"


namespace platform {

namespace {
int g_readings = 0;      // PickListReading scopes alive
bool g_reported = false; // a list of the outermost scope has been reported
} // namespace

PickListReading::PickListReading()
{
    if (g_readings++ == 0)
        g_reported = false;
}

PickListReading::~PickListReading()
{
    --g_readings;
}

void reportUnreadableList(const QString &what, const QString &why)
{
    if (g_readings > 0) {
        if (g_reported)
            return;
        g_reported = true;
    }
    reportFailure(QStringLiteral("The list of %1 could not be read.").arg(what), why);
}

} // namespace platform
