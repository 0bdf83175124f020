#pragma once
// Who is logged on. The main menu's Label3 caption is the logged-on EmployeeID, "_" while nobody is.
#include <QString>
#include <functional>
#include <optional>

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

// The administrator check of every screen and gate: whether the logged-on employee is an administrator, read from
// Employees at every call (false when nobody is logged on or the employee's row is gone). When the database cannot
// be read the user is told so (AdminUnreadable) and nothing is returned: the caller keeps the view it has and
// writes nothing.
std::optional<bool> loggedOnAdmin();

// Refuses an administrator command: true (after the message) unless the logged-on employee is an administrator.
// A non-administrator gets `refuseNonAdmin` (the screen's own refusal); a database that cannot be read is reported
// as such, never as a missing right.
bool refuseUnlessAdmin(const std::function<void()> &refuseNonAdmin);
// The same, a non-administrator shown `refusal` (a beep first, OK, no icon, the application title).
bool refuseUnlessAdmin(const QString &refusal);

} // namespace shell
