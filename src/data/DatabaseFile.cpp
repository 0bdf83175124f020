/*
 * Reads the shipped SQL text and builds a new database beside its final path. The file is built
 * under a ".partial" name in one transaction and renamed into place only after it is committed and
 * closed, so a failed build leaves nothing at the final path.
 */
#include "DatabaseFile.h"

#include "Connection.h"

#include <QFile>
#include <QFileInfo>

namespace data {

QString readTextFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("Cannot read %1: %2").arg(path, f.errorString()));
    return QString::fromUtf8(f.readAll());
}

void buildDatabase(const QString &path, const QString &key, const QString &schemaSql, const QString &seedSql)
{
    if (QFileInfo::exists(path))
        throw DbError(QStringLiteral("%1 already exists; it is left as it is.").arg(path));
    const QString partial = path + QStringLiteral(".partial");
    // A partial file left by an interrupted build is cleared first.
    QFile::remove(partial);
    try {
        Connection c;
        c.create(partial, key);
        Transaction t(c, QStringLiteral("database build"));
        c.executeScript(schemaSql);
        c.executeScript(seedSql);
        t.commit();
        c.close();
    } catch (...) {
        QFile::remove(partial);
        throw;
    }
    // QFile::rename does not replace an existing file, so a file that appeared at the target
    // during the build is kept.
    if (QFileInfo::exists(path) || !QFile::rename(partial, path)) {
        QFile::remove(partial);
        throw DbError(QStringLiteral("%1 already exists; it is left as it is.").arg(path));
    }
}

} // namespace data
