#pragma once
// Pick lists: the entries of a list box read from the database (platform::setItems fills the box).
//
// One policy for a list that cannot be read: the user is told once, in a message naming the list, and the screen
// goes on with the list empty. A screen that reads several lists at once holds a PickListReading, so that a
// database that fails them all is reported in one message.
#include "data/DbError.h"

#include <QString>
#include <QStringList>

namespace platform {

// While one lives, only the first list that cannot be read is reported.
class PickListReading {
public:
    PickListReading();
    ~PickListReading();
    PickListReading(const PickListReading &) = delete;
    PickListReading &operator=(const PickListReading &) = delete;
};

// Tells the user that the list (`what`: "tenants", "units", ...) could not be read, and why.
void reportUnreadableList(const QString &what, const QString &why);

// The entries `read` returns, or an empty list (reported) when the database cannot give them.
template <class Read>
auto readPickList(const QString &what, Read read) -> decltype(read())
{
    try {
        return read();
    } catch (const data::DbError &e) {
        reportUnreadableList(what, e.message());
        return {};
    }
}

} // namespace platform
