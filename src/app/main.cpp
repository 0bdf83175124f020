#include "Startup.h"
#include "platform/QtPlatform.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(platform::AppTitle);
    // The desktop entry the windows belong to (its icon and name in the task bar).
    QApplication::setDesktopFileName(QStringLiteral("domira"));
    shell::setProgramLook();
    platform::QtPlatform desktop;
    platform::setPlatform(&desktop);
    return shell::runProgram();
}
