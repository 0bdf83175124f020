#pragma once
#include <QString>

namespace shell {

// Opens the database in the application folder, or explains why it cannot: the file's path and the reason.
// Returns "" on success.
QString openDatabase(const QString &appFolder);

// The whole program: opens the database and shows the main menu. Returns the exit code.
int runProgram();

} // namespace shell
