/*
 * Holds the process-wide Platform behind plat() and the path helpers that decide which stored
 * names, files and addresses may be opened. documentToOpen chains isOpenableTarget, resolution
 * against the application folder and isProgram. pictureFile keeps only a name's last part, so the
 * result always sits in Pictures.
 */
#include "Platform.h"

#include "data/DataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>
#include <stdexcept>

namespace platform {

namespace {
Platform *g_platform = nullptr;
}

Platform &plat()
{
    // Calling plat() before setPlatform throws std::logic_error.
    if (!g_platform)
        throw std::logic_error("no platform is set");
    return *g_platform;
}

void setPlatform(Platform *platform)
{
    // Only the pointer is stored; nothing here deletes it.
    g_platform = platform;
}

QString fileNameFromPath(const QString &path)
{
    // Both separators count, and lastIndexOf gives -1 when there is none, so the whole path comes
    // back. "C:\maps\lot.png" gives "lot.png"; "dir/" gives "".
    const int slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(slash + 1);
}

QString pictureFile(const QString &appFolder, const QString &storedName)
{
    const QString name = fileNameFromPath(storedName);
    // "." and ".." are refused so the result cannot name the Pictures folder or its parent.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    return appFolder + QStringLiteral("Pictures/") + name;
}

bool isOpenableTarget(const QString &target)
{
    const QUrl url(target, QUrl::StrictMode);
    if (url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")))
        return !url.host().isEmpty();
    // Anything else with a scheme (file:, javascript:, ftp: ...) is refused; a plain path is a file.
    return !target.isEmpty() && url.scheme().isEmpty() && !target.contains(QLatin1String("://"));
}

namespace {

// Whether the file is something the desktop would run rather than show.
bool isProgram(const QFileInfo &file)
{
    static const QStringList programSuffixes = {
        QStringLiteral("desktop"), QStringLiteral("sh"),  QStringLiteral("bash"), QStringLiteral("zsh"),
        QStringLiteral("csh"),     QStringLiteral("py"),  QStringLiteral("pl"),   QStringLiteral("rb"),
        QStringLiteral("run"),     QStringLiteral("bin"), QStringLiteral("appimage"), QStringLiteral("exe"),
        QStringLiteral("com"),     QStringLiteral("bat"), QStringLiteral("cmd"),  QStringLiteral("msi"),
        QStringLiteral("ps1"),     QStringLiteral("vbs"), QStringLiteral("jar"),  QStringLiteral("so"),
        QStringLiteral("lnk"),     QStringLiteral("scr"),
    };
    // Suffixes compare without case, so "Run.SH" counts as a program.
    if (programSuffixes.contains(file.suffix(), Qt::CaseInsensitive))
        return true;
    static const char *const programTypes[] = {
        "application/x-executable",   "application/x-pie-executable", "application/x-sharedlib",
        "application/x-shellscript",  "application/x-desktop",        "application/x-ms-dos-executable",
        "application/x-msdownload",   "application/x-msi",            "application/x-perl",
        "application/x-ruby",         "text/x-python",                "text/x-python3",
        "application/x-java-archive", "application/x-executable-script",
    };
    const QMimeDatabase mimes;
    // Both the content-sniffed and the extension-based MIME types are checked, and inherits()
    // makes subtypes count as well.
    for (const QMimeType &type : {mimes.mimeTypeForFile(file, QMimeDatabase::MatchContent),
                                  mimes.mimeTypeForFile(file, QMimeDatabase::MatchExtension)})
        for (const char *program : programTypes)
            if (type.inherits(QLatin1String(program)))
                return true;
    // An executable file is refused unless its content is a known document type (files on a shared folder often
    // carry the execute bit).
    if (file.isExecutable()) {
        // An executable file passes only when its content is a recognised type other than plain
        // text or text/x-*; unknown content counts as a program.
        const QMimeType content = mimes.mimeTypeForFile(file, QMimeDatabase::MatchContent);
        return content.isDefault() || content.name() == QLatin1String("text/plain") ||
               content.name().startsWith(QLatin1String("text/x-"));
    }
    return false;
}

} // namespace

QString documentToOpen(const QString &target, const QString &appFolder)
{
    if (!isOpenableTarget(target))
        return QString();
    const QUrl url(target, QUrl::StrictMode);
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        return target;
    // A relative target is taken from appFolder; an absolute one stays as it is. Only an existing
    // regular file passes.
    const QFileInfo file(QDir(appFolder).absoluteFilePath(target));
    if (!file.isFile() || isProgram(file))
        return QString();
    return file.absoluteFilePath();
}

QString helpDocumentFor(const QString &programFolder)
{
    const QDir folder(programFolder);
    const QString beside = folder.filePath(HelpDocumentName);
    // The copy beside the program wins; otherwise the path to the shared files is cleaned of its
    // "..".
    if (QFileInfo::exists(beside))
        return beside;
    return QDir::cleanPath(folder.filePath(data::SharedFilesFromProgram + HelpDocumentName));
}

} // namespace platform
