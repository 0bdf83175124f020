#pragma once
// The rules of the employee and property-owner records that stand on their own: the entry checks of an employee
// and an owner, the password length, the work code, the supervisor code, the test entry and the last administrator.
#include "platform/Refusal.h"

#include <QString>
#include <optional>

namespace people {

// The longest password an employee may have.
inline constexpr int MaxPasswordLength = 10;

// The supervisor text of the shipped test entry; no supervisor picker can produce it.
inline const QString TestEntrySupervisor = QStringLiteral("Test, Test    0");

// What an employee entry must have, as typed.
struct EmployeeEntry {
    QString lastName;   // Text1
    QString firstName;  // Text2
    QString password;   // Text5
    QString supervisor; // Combo3
    QString workCode;   // Combo7
};

// The first thing an employee entry lacks, in the order the screen asks for it; the password is checked for its
// length before it is checked for being empty. Texts are compared as typed: blanks count as text. The refusal names
// the box to go back to; nothing when the entry passes.
std::optional<platform::Refusal> firstEmployeeProblem(const EmployeeEntry &entry);

// What an owner entry lacks. Adding and changing name a missing owner differently.
enum class OwnerCommand { Add, Change };
std::optional<platform::Refusal> firstOwnerProblem(const QString &company, const QString &contact, OwnerCommand command);

// The stored work code of a Work Code list item ("01 - Supervisor " gives "01"): its first two characters.
QString workCodeOf(const QString &item);

// The number a text begins with, blanks before it skipped; 0 when it begins with none.
qint64 leadingNumber(const QString &text);

// Whether a stored work code marks a supervisor: its number is 1 ("01").
bool isSupervisorCode(const QString &code);

// Whether the supervisor box holds the test entry's text, which may not be changed.
bool isTestEntry(const QString &supervisorText);

// Whether saving would take the Admin flag (or the row) from the only administrator: the loaded employee was
// stored as an administrator, will not stay one, and no other administrator is left.
bool losesLastAdministrator(bool storedAdmin, bool staysAdmin, qint64 administrators);

} // namespace people
