#pragma once
#include <stdexcept>
#include <QString>

namespace data {

// Every failure of the data layer: a statement SQLite refuses, a field that does not exist,
// a value a column cannot hold, reading an empty recordset. what() carries the reason.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

} // namespace data
