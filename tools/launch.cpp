// domira-launch: what the desktop entry and scripts/run start. It makes the user's data folder private, builds the
// database there when the folder holds none (from the schema and shipped rows installed beside the programs, in
// ../share/domira/), and then becomes the program (domira, beside it) with the same arguments.
// A database never gets overwritten, and one an earlier version left in a build folder is left for the program to
// move, which tells the user. When something fails it says so on the standard error and starts the program anyway,
// which names the database it cannot open in a message a desktop user sees.
#include "data/DataFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

int main(int argc, char **argv)
{
    QString programFolder;
    {
        QCoreApplication app(argc, argv);
        programFolder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
        const QString failure = data::prepareDataFolder(data::dataFolder(), programFolder + data::SharedFilesFromProgram,
                                                        data::earlierDatabaseFolders(programFolder));
        if (!failure.isEmpty())
            std::fprintf(stderr, "domira-launch: %s\n", qPrintable(failure));
    }
    const QByteArray program = QFile::encodeName(programFolder + QStringLiteral("domira"));
    argv[0] = const_cast<char *>(program.constData());
    execv(program.constData(), argv);
    std::fprintf(stderr, "domira-launch: cannot start %s: %s\n", program.constData(), std::strerror(errno));
    return 127;
}
