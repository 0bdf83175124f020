#pragma once
// Who is logged on. The main menu's Label3 caption is the logged-on EmployeeID, "_" while nobody is.
#include <QString>

namespace shell {

struct Session {
    QString label3 = QStringLiteral("_");  // the caption of MainMenu's Label3
    QString loggedOnUserLine;                // PickerText of the last employee who logged on
    QString loggedOnEmployeeId;              // EmployeeID of the last employee who logged on
};

Session &session();

// The caption of the main menu's Label3: the logged-on EmployeeID, or "_".
QString label3Caption();
// Whether somebody is logged on.
bool isLoggedOn();
// Whether the logged-on employee is an administrator, read from Employees at every call. False when nobody is
// logged on, the employee's row is gone, or the row cannot be read.
bool loggedOnIsAdmin();

} // namespace shell
