#pragma once
// Text without regard to case: the one order of the program's sorted lists, which the database's CASELESS
// collation follows too (letters beyond ASCII included).
#include <QString>
#include <QStringList>

namespace data {

// Less than, equal to or greater than 0 as `a` sorts before, with or after `b`.
int compareCaseless(const QString &a, const QString &b);

inline bool lessCaseless(const QString &a, const QString &b)
{
    return compareCaseless(a, b) < 0;
}

// Sorts texts in that order; equal texts keep their order.
void sortCaseless(QStringList &texts);

} // namespace data
