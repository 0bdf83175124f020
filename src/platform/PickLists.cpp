#include "PickLists.h"

#include "Guard.h"

#include <QComboBox>
#include <algorithm>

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

void sortCaseless(QStringList &entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
}

void fillPickList(QComboBox *box, const QStringList &entries)
{
    box->clear();
    box->addItems(entries);
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}

} // namespace platform
