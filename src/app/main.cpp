#include "Startup.h"
#include "platform/QtPlatform.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(platform::AppTitle);
    platform::QtPlatform desktop;
    platform::setPlatform(&desktop);
    return shell::runProgram();
}
