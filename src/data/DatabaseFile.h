#pragma once
#include <QString>

namespace data {

// The program's database file in the application folder, and the key it is encrypted with.
inline const QString DatabaseFileName = QStringLiteral("DomiraPropertyManagement.db");
inline const QString DatabaseKey = QStringLiteral("Quillet");

// Makes a new database file at `path` from the schema and the shipped rows, encrypted with `key`.
// Refuses (DbError) when anything is already at `path`; on failure leaves no file behind. The file is made readable
// and writable by its owner only.
void buildDatabase(const QString &path, const QString &key, const QString &schemaSql, const QString &seedSql);

// Reads a whole text file; DbError when it cannot.
QString readTextFile(const QString &path);

} // namespace data
