#include "Session.h"

#include "data/Connection.h"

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

bool loggedOnIsAdmin()
{
    bool ok = false;
    const qint64 id = session().label3.toLongLong(&ok);
    if (!ok)
        return false;
    try {
        const QVariant admin =
            data::db().scalar(QStringLiteral("SELECT Admin FROM Employees WHERE EmployeeID = ?"), {id});
        return !admin.isNull() && admin.toLongLong() != 0;
    } catch (...) {
        return false;
    }
}

} // namespace shell
