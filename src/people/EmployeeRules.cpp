/*
 * Decides, with no database or widget, whether an employee or owner entry may be saved and what a
 * few stored codes mean. Each check returns the first refusal it finds, or nothing. The work-code
 * helpers chain: workCodeOf cuts the code from a list item, leadingNumber reads its number, and
 * isSupervisorCode compares that number with 1.
 */
#include "EmployeeRules.h"

namespace people {

namespace {

// An entry refused with its message (under the application title) and the box to go back to.
platform::Refusal refusal(const QString &message, const QString &box)
{
    return {message, QString(), box};
}

} // namespace

std::optional<platform::Refusal> firstEmployeeProblem(const EmployeeEntry &entry)
{
    if (entry.lastName.isEmpty())
        return refusal(QStringLiteral("Last Name must be entered."), QStringLiteral("Text1"));
    if (entry.firstName.isEmpty())
        return refusal(QStringLiteral("First Name must be entered."), QStringLiteral("Text2"));
    // Length is checked first, so a long password is called too long; an empty one passes this
    // test and is caught by the next.
    if (entry.password.size() > MaxPasswordLength)
        return refusal(QStringLiteral("Employee password must be 10 characters or less."), QStringLiteral("Text5"));
    if (entry.password.isEmpty())
        return refusal(QStringLiteral("Employee password must be entered."), QStringLiteral("Text5"));
    if (entry.supervisor.isEmpty())
        return refusal(QStringLiteral("Supervisor must be entered."), QStringLiteral("Combo3"));
    if (entry.workCode.isEmpty())
        return refusal(QStringLiteral("Employee code must be entered."), QStringLiteral("Combo7"));
    return std::nullopt;
}

std::optional<platform::Refusal> firstOwnerProblem(const QString &company, const QString &contact, OwnerCommand command)
{
    if (company.isEmpty())
        return refusal(command == OwnerCommand::Add ? QStringLiteral("Property owner missing.")
                                                    : QStringLiteral("Missing property owner."),
                       QStringLiteral("Text1"));
    if (contact.isEmpty())
        return refusal(QStringLiteral("Contact must be entered."), QStringLiteral("Text2"));
    return std::nullopt;
}

QString workCodeOf(const QString &item)
{
    return item.left(2);
}

qint64 leadingNumber(const QString &text)
{
    int i = 0;
    // Only plain spaces are skipped; a tab or any other character that is not a digit ends the
    // scan, and the result is 0.
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    qint64 n = 0;
    bool any = false;
    // Digits stop being read once the value reaches 10^15, so the result cannot overflow qint64; "
    // 012ab" gives 12, and "01 - Supervisor " gives 1.
    for (; i < text.size() && text.at(i).isDigit() && n < 1000000000000000LL; ++i) {
        n = n * 10 + text.at(i).digitValue();
        any = true;
    }
    return any ? n : 0;
}

bool isSupervisorCode(const QString &code)
{
    return leadingNumber(code) == 1;
}

bool isTestEntry(const QString &supervisorText)
{
    return supervisorText == TestEntrySupervisor;
}

bool losesLastAdministrator(bool storedAdmin, bool staysAdmin, qint64 administrators)
{
    // If two administrators are stored, taking the flag from one of them gives false; if only one
    // is stored, it gives true.
    return storedAdmin && !staysAdmin && administrators <= 1;
}

} // namespace people
