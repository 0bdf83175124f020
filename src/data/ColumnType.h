#pragma once
// The declared types of the schema, and the conversion of values between the program and storage.
#include <QString>
#include <QVariant>

struct sqlite3_stmt;

namespace data {

enum class ColumnType { Unknown, Text, Integer, Double, Currency, DateTime, YesNo };

// The type a column declared as `decl` in schema.sql holds ("TEXT COLLATE NOCASE", "CURRENCY", ...).
ColumnType columnTypeFromDecl(const QString &decl);

// A program value as it is stored in a column of the given type. Null stays Null (QVariant()).
// Throws DbError when the value cannot be held (text that is no amount in a money column, no date in a date column).
QVariant toStorage(const QVariant &value, ColumnType type, const QString &columnName);

// A stored value as the program sees it: CURRENCY → data::Money, DATETIME → QDate (QDateTime when it has a time),
// YESNO → bool, INTEGER → qlonglong, DOUBLE → double, TEXT → QString. Null → QVariant(). Throws DbError for a
// money value no Money can hold (a damaged file).
QVariant fromStorage(const QVariant &stored, ColumnType type);

// Binds one parameter for a statement: Money → its ten-thousandths, QDate/QDateTime → ISO text, bool → 0/1.
void bindValue(sqlite3_stmt *stmt, int index, const QVariant &value);

// Reads one column of the current result row as a raw storage value.
QVariant readColumn(sqlite3_stmt *stmt, int index);

} // namespace data
