#pragma once
// Recognising a SELECT that reads one table: such a statement's rows can be read again by rowid and written through.
#include <QString>
#include <optional>

namespace data {

class Connection;

struct SingleTableSelect {
    QString table;   // as the schema spells it
    QString columns; // what the SELECT names, as written
    QString rest;    // what follows the table: "" or from WHERE or ORDER on (a trailing ";" included)
};

// The parts of `sql` when it is a SELECT (not DISTINCT) from one table of the connection, with no join, grouping
// or UNION; nothing otherwise.
std::optional<SingleTableSelect> singleTableSelect(Connection &connection, const QString &sql);

} // namespace data
