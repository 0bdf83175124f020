// domira-dbbuild: makes the program's encrypted database file from the schema and the shipped rows.
//   domira-dbbuild <database file> <schema.sql> <seed.sql>
// It never overwrites: when the database file exists it says so and exits with 1. The file it makes is readable and
// writable by its owner only (it holds social-security numbers and passwords).
#include "data/DatabaseFile.h"
#include "data/DbError.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: domira-dbbuild <database file> <schema.sql> <seed.sql>\n");
        return 2;
    }
    try {
        data::buildDatabase(args[1], data::DatabaseKey, data::readTextFile(args[2]), data::readTextFile(args[3]));
    } catch (const data::DbError &e) {
        std::fprintf(stderr, "domira-dbbuild: %s\n", e.what());
        return 1;
    }
    std::printf("Built %s\n", qPrintable(args[1]));
    return 0;
}
