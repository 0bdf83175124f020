/*
 * Implements the caseless order with Qt's case-insensitive comparison, and a stable sort that uses
 * it.
 */
#include "Caseless.h"

#include <algorithm>

namespace data {

int compareCaseless(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive);
}

void sortCaseless(QStringList &texts)
{
    std::stable_sort(texts.begin(), texts.end(), lessCaseless);
}

} // namespace data
