#pragma once
// What the lease tests share: amounts written as text, and screen texts changed by "name=text;name=text".
#include "data/Money.h"
#include "leases/LeaseTypes.h"
#include "units/AvailableUnitTenantAssignment.h"

#include <QStringList>

inline data::Money dollars(const char *text)
{
    return *data::Money::parse(QLatin1String(text));
}

inline leases::ScreenTexts with(leases::ScreenTexts s, const QString &changes)
{
    for (const QString &pair : changes.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int eq = pair.indexOf(QLatin1Char('='));
        s.insert(pair.left(eq), pair.mid(eq + 1));
    }
    return s;
}

// The unit screen's column bindings, as the screen gives them to the lease records.
inline const leases::ColumnBoxes &unitBoxes()
{
    return units::AvailableUnitTenantAssignment::columnBoxes();
}
