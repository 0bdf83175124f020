/*
 * Reads who is logged on from the shared session and checks, with a fresh query at each call,
 * whether that employee is an administrator. A read failure is turned into a report rather than a
 * refusal.
 */
#include "Session.h"

#include "data/Connection.h"
#include "data/DbError.h"
#include "platform/Guard.h"
#include "platform/Platform.h"

namespace shell {

Session &session()
{
    static Session s;
    return s;
}

QString label3Caption()
{
    return session().label3;
}

bool isLoggedOn()
{
    return session().label3 != QLatin1String("_");
}

AdminCheck checkLoggedOnAdmin()
{
    bool ok = false;
    const qint64 id = session().label3.toLongLong(&ok);
    // A Label3 that is not a number, such as "_", gives the default NotAdmin with no error.
    if (!ok)
        return {};
    try {
        const QVariant admin =
            data::db().scalar(QStringLiteral("SELECT Admin FROM Employees WHERE EmployeeID = ?"), {id});
        // A null Admin value counts as not an administrator.
        return {!admin.isNull() && admin.toLongLong() != 0 ? AdminAnswer::Admin : AdminAnswer::NotAdmin, {}};
    } catch (const data::DbError &e) {
        return {AdminAnswer::Unreadable, e.message()};
    } catch (const std::exception &e) {
        return {AdminAnswer::Unreadable, QString::fromUtf8(e.what())};
    }
}

std::optional<bool> loggedOnAdmin()
{
    const AdminCheck check = checkLoggedOnAdmin();
    if (check.answer == AdminAnswer::Unreadable) {
        platform::reportFailure(AdminUnreadable, check.error);
        return std::nullopt;
    }
    return check.answer == AdminAnswer::Admin;
}

bool refuseUnlessAdmin(const std::function<void()> &refuseNonAdmin)
{
    const std::optional<bool> admin = loggedOnAdmin();
    // Unreadable was already reported by loggedOnAdmin, so the caller stops without its own
    // refusal.
    if (!admin)
        return true;
    if (*admin)
        return false;
    refuseNonAdmin();
    return true;
}

bool refuseUnlessAdmin(const QString &refusal)
{
    return refuseUnlessAdmin([&] {
        platform::plat().beep();
        platform::plat().messageBox(refusal, platform::Buttons::Ok, platform::Icon::None, QString());
    });
}

} // namespace shell
