#pragma once
// The measures of domira-bench: each is the program's own path over the large database beside the raw SQLite
// statements that handle the same rows. To add one, append a row to the table in Measures.cpp.
#include "BenchData.h"

#include <QString>
#include <QVector>
#include <functional>

namespace bench {

// What a measure works on: the application folder holding the large database (open as the shared connection)
// and the sizes it was filled with.
struct Bench {
    QString folder;
    Sizes sizes;
};

struct Measure {
    QString name;
    // The target the measure is held to: a time in ms, and/or a ratio to the raw statements (0: none).
    double targetMs = 0;
    double targetRatio = 0;
    // Untimed, before each run of either side (may be empty): puts the database into the state the run needs.
    std::function<void(Bench &)> setUp;
    // The program's own path; returns the rows it handled.
    std::function<qint64(Bench &)> run;
    // The raw SQLite statement(s) handling the same rows; returns them too.
    std::function<qint64(Bench &)> raw;
    // Untimed, after each run of either side (may be empty): closes what the run opened.
    std::function<void(Bench &)> tearDown;
};

const QVector<Measure> &measures();
// The measures of the ledger, report and staff screens (ScreenMeasures.cpp), in the table after the first ones.
QVector<Measure> screenMeasures();

} // namespace bench
