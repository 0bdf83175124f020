/*
 * Stateless helpers the screens share: a file test, a converter from a "|"-separated filter to the
 * ";;" form the platform dialog takes, and thin forwards to the platform layer. ShowOpenDialog
 * runs its filter through dialogFilter before opening the dialog.
 */
#include "SharedRoutines.h"

#include "data/DateText.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace shell {

bool FileExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (p.endsWith(QLatin1Char('/')))
        return !QDir(p).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty();
    const QFileInfo info(p);
    return info.isFile() && !info.isHidden();
}

QString dialogFilter(const QString &filter)
{
    QStringList parts = filter.split(QLatin1Char('|'));
    // A trailing "|" leaves an empty last part, and dropping it keeps the parts in description and
    // pattern pairs.
    if (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();
    QStringList entries;
    for (int i = 0; i < parts.size(); i += 2) {
        QString description = parts.at(i).trimmed();
        // With an odd count of parts, the last description has no patterns and gets "*".
        QString patterns = i + 1 < parts.size() ? parts.at(i + 1) : QStringLiteral("*");
        QStringList list;
        for (const QString &pattern : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            list << (pattern.trimmed() == QLatin1String("*.*") ? QStringLiteral("*") : pattern.trimmed());
        if (list.isEmpty())
            list << QStringLiteral("*");
        // The desktop's dialog reads the patterns from the parentheses that end the description.
        if (description.endsWith(QLatin1Char(')')) && description.contains(QLatin1Char('(')))
            description = description.left(description.lastIndexOf(QLatin1Char('('))).trimmed();
        entries << QStringLiteral("%1 (%2)").arg(description, list.join(QLatin1Char(' ')));
    }
    return entries.join(QStringLiteral(";;"));
}

QString ShowOpenDialog(QWidget *owner, const QString &filter, const QString &title, const QString &initialDir)
{
    // The dialog's answer is trimmed before it is returned.
    return platform::plat().openFileDialog(owner, dialogFilter(filter), title, initialDir).trimmed();
}

QString FileNameFromPath(const QString &path)
{
    return platform::fileNameFromPath(path);
}

QString CopyPath(const QString &path)
{
    return path;
}

} // namespace shell
