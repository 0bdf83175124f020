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

// The same check, telling a database that cannot be read (locked by another program, damaged) apart from an
// employee who is no administrator.
enum class AdminAnswer { Admin, NotAdmin, Unreadable };
struct AdminCheck {
    AdminAnswer answer = AdminAnswer::NotAdmin;
    QString error; // why the database could not be read
};
AdminCheck checkLoggedOnAdmin();

// What a refused administrator command says when the check could not read the database.
inline const QString AdminUnreadable =
    QStringLiteral("Administrator access could not be checked: the database could not be read. Try again in a moment.");

// Refuses an administrator command: true (after the message) unless the logged-on employee is an administrator.
// A non-administrator is shown `refusal` (a beep first, OK, no icon, the application title); a database that
// cannot be read is reported as such, never as a missing right.
bool refuseUnlessAdmin(const QString &refusal);

} // namespace shell
