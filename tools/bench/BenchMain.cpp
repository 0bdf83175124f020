// domira-bench: builds a large office's database and times the program's own paths over it beside the raw SQLite
// statements that handle the same rows.
//   domira-bench [--scale F] [--runs N] [--only TEXT] [--keep FOLDER] [--cpu] [--growth] [--schema FILE] [--seed FILE]
// --scale multiplies every table's size (1 = 10,000 units, 100,000 receivables, ...); --runs is how often each
// measure runs (the median is shown); --only runs the measures whose name contains TEXT (several texts separated by
// "|"); --keep builds (or reuses) the database in FOLDER instead of a temporary one; --cpu times the processor time
// of the run instead of the elapsed time (which leaves out commits and disk waits; elapsed time is the default).
// --growth runs the chosen measures at half, once and twice the scale (a database for each, kept under
// FOLDER/growth-S with --keep) and prints each one's growth exponent: how its time grows with the rows (1 = in proportion).
//
// Every screen measure runs from the command until the window is painted and no event is pending. Start-up is timed
// as a new process (this program in its start-up mode, on the platform QT_QPA_PLATFORM names, offscreen by default)
// from its launch until the main menu has painted itself.
#include "BenchData.h"
#include "Measures.h"

#include "app/MainMenu.h"
#include "app/ProgramScreens.h"
#include "app/Startup.h"
#include "data/Connection.h"
#include "data/DatabaseFile.h"
#include "data/Recordset.h"
#include "platform/Formats.h"
#include "platform/QtPlatform.h"
#include "shell/Screens.h"
#include "shell/Session.h"
#include "BenchSql.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cmath>
#include <ctime>

namespace {

// The desktop as the bench sees it: no windows of its own, every question answered Yes, a fixed today.
class BenchPlatform : public platform::QtPlatform {
public:
    explicit BenchPlatform(QString folder)
        : m_folder(std::move(folder))
    {
    }
    platform::Answer messageBox(const QString& text, platform::Buttons, platform::Icon, const QString&) override
    {
        lastMessage = text;
        ++messages;
        return platform::Answer::Yes;
    }
    void beep() override { }
    bool openDocument(const QString&, QString*) override { return false; }
    QString openFileDialog(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    bool startCalculator() override { return false; }
    QDate today() override { return bench::BenchToday; }
    QDateTime now() override { return QDateTime(bench::BenchToday, QTime(9, 0)); }
    QString appFolder() override { return m_folder; }
    QStringList earlierDatabaseFolders() override { return {}; }
    QString helpDocument() override { return m_folder + platform::HelpDocumentName; }
    void setBusy(bool) override { }
    void endProgram() override { }

    QString lastMessage;
    int messages = 0;

private:
    QString m_folder;
};

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    const int n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

QString option(const QStringList& args, const QString& name, const QString& otherwise = {})
{
    const int i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : otherwise;
}

// Peak memory (VmHWM, in MB) of this process.
double peakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Processor time this thread has used, in ms.
double cpuMs()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Resident memory of this process now.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toLongLong() * 4096;
}

// SQL summing the stored size of every column of a row (text and blob bytes, 8 for a number).
QString rowBytesSql(data::Connection& db, const QString& table)
{
    QStringList parts;
    for (const data::TableColumn& c : db.tableInfo(table).columns)
        parts << QStringLiteral("(CASE typeof(\"%1\") WHEN 'text' THEN length(CAST(\"%1\" AS BLOB)) "
                                "WHEN 'blob' THEN length(\"%1\") WHEN 'null' THEN 0 ELSE 8 END)")
                     .arg(c.name);
    return parts.join(QLatin1String(" + "));
}

// Child modes: the program's start until the main menu is painted, then "shown" and the process's peak memory on
// stdout (the parent times the start from the launch to that line); with `everyScreen`, the administrator logged
// on and every screen opened (each painted) before the peak memory is told.
int startupChild(const QString& folder, bool everyScreen)
{
    BenchPlatform plat(folder);
    platform::setPlatform(&plat);
    std::unique_ptr<shell::MainMenu> menu = shell::startProgram();
    if (!menu)
        return 1;
    menu->show();
    bench::untilPainted(menu.get());
    if (everyScreen) {
        shell::session().label3 = QStringLiteral("1");
        shell::session().loggedOnEmployeeId = QStringLiteral("1");
        shell::session().loggedOnUserLine
            = platform::pickerText(QStringLiteral("Administrator"), QStringLiteral("System"), 1);
        for (const QString& name : shell::screenClassNames()) {
            QWidget* screen = shell::openScreen(name);
            bench::untilPainted(screen);
            // DOMIRA_BENCH_SCREEN_MEMORY: what each screen adds, beside the size of its window's backing store.
            if (qEnvironmentVariableIsSet("DOMIRA_BENCH_SCREEN_MEMORY"))
                std::fprintf(stderr, "%-32s %6.1f MB resident; window %dx%d (%.1f MB of pixels)\n",
                    qPrintable(name), residentBytes() / 1048576.0, screen->width(), screen->height(),
                    screen->width() * screen->height() * 4 / 1048576.0);
        }
    }
    std::printf("shown %.1f\n", peakMegabytes());
    std::fflush(stdout);
    shell::closeAllScreens();
    menu.reset();
    shell::stopProgram();
    return 0;
}

// The medians of one run of this program at a scale, by measure name (from its --tsv lines).
QHash<QString, QPair<double, double>> runAtScale(const QStringList& args, double scale, const QString& folder)
{
    QStringList childArgs { QStringLiteral("--scale"), QString::number(scale), QStringLiteral("--keep"), folder,
        QStringLiteral("--tsv") };
    for (const QString& o : { QStringLiteral("--only"), QStringLiteral("--runs"), QStringLiteral("--schema"),
             QStringLiteral("--seed") })
        if (const int i = args.indexOf(o); i >= 0 && i + 1 < args.size())
            childArgs << o << args[i + 1];
    if (args.contains(QStringLiteral("--cpu")))
        childArgs << QStringLiteral("--cpu");
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), childArgs);
    child.waitForFinished(-1);
    QHash<QString, QPair<double, double>> medians;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.split('\t');
        if (f.size() == 4 && f[0] == "TSV")
            medians.insert(QString::fromUtf8(f[1]), { f[2].toDouble(), f[3].toDouble() });
    }
    return medians;
}

// The slope of log(time) over log(scale), least squares.
double exponent(const QVector<double>& scales, const QVector<double>& times)
{
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    const int n = scales.size();
    for (int i = 0; i < n; ++i) {
        const double x = std::log(scales[i]), y = std::log(std::max(1e-3, times[i]));
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

// The chosen measures at half, once and twice the scale (1 unless --scale is given).
int growth(const QStringList& args, const QString& base, double scale)
{
    const QVector<double> scales { 0.5 * scale, scale, 2 * scale };
    QVector<QHash<QString, QPair<double, double>>> results;
    for (double s : scales) {
        std::printf("running at scale %g...\n", s);
        std::fflush(stdout);
        results << runAtScale(args, s, base + QStringLiteral("growth-%1").arg(s));
        if (results.last().isEmpty()) {
            std::fprintf(stderr, "domira-bench: no measure ran at scale %g\n", s);
            return 1;
        }
    }
    std::printf("\n%-52s %9s %9s %9s %9s %9s  %s\n", "measure (ms at scale)", qPrintable(QString::number(scales[0])),
        qPrintable(QString::number(scales[1])), qPrintable(QString::number(scales[2])), "exponent", "raw exp", "target");
    for (const bench::Measure& m : bench::measures()) {
        if (!results[0].contains(m.name))
            continue;
        QVector<double> own, raw;
        for (const auto& r : results) {
            own << r.value(m.name).first;
            raw << r.value(m.name).second;
        }
        const double e = exponent(scales, own), re = exponent(scales, raw);
        const bool met = e <= 1.1;
        std::printf("%-52s %9.1f %9.1f %9.1f %9.2f %9.2f  %s\n", qPrintable(m.name), own[0], own[1], own[2], e, re,
            met ? "<= 1.1: met" : "<= 1.1: over");
    }
    return 0;
}

// Whether a measure is chosen by --only: its name contains one of the "|"-separated texts.
bool chosen(const QString& name, const QString& only)
{
    if (only.isEmpty())
        return true;
    for (const QString& part : only.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        if (name.contains(part, Qt::CaseInsensitive))
            return true;
    return false;
}

// The offscreen platform's notes on every window shown would bury the table.
void quietWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || type == QtWarningMsg || type == QtInfoMsg)
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(quietWarnings);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    shell::registerProgramScreens();
    const QStringList args = app.arguments();
    if (args.contains(QStringLiteral("--startup-child")))
        return startupChild(option(args, QStringLiteral("--startup-child")), false);
    if (args.contains(QStringLiteral("--screens-peak")))
        return startupChild(option(args, QStringLiteral("--screens-peak")), true);
    if (args.contains(QStringLiteral("--help"))) {
        std::printf("usage: domira-bench [--scale F] [--runs N] [--only TEXT[|TEXT...]] [--keep FOLDER] [--cpu] "
                    "[--growth] [--schema FILE] [--seed FILE]\n");
        return 0;
    }
    const bool tsv = args.contains(QStringLiteral("--tsv"));
    const double scale = option(args, QStringLiteral("--scale"), QStringLiteral("1")).toDouble();
    const int runs = std::max(1, option(args, QStringLiteral("--runs"), QStringLiteral("5")).toInt());
    const QString only = option(args, QStringLiteral("--only"));
    // Processor time instead of elapsed time: steadier on a machine other work keeps busy (waits are not counted).
    const bool cpuTime = args.contains(QStringLiteral("--cpu"));
    const QString schema = option(args, QStringLiteral("--schema"), QStringLiteral(DOMIRA_SCHEMA_FILE));
    const QString seed = option(args, QStringLiteral("--seed"), QStringLiteral(DOMIRA_SEED_FILE));
    QTemporaryDir temp;
    QString folder = option(args, QStringLiteral("--keep"), temp.path());
    QDir().mkpath(folder);
    folder = QDir(folder).absolutePath() + QLatin1Char('/');
    const bench::Sizes sizes = bench::Sizes().scaled(scale);

    if (args.contains(QStringLiteral("--growth")))
        return growth(args, folder, scale);

    const QString path = folder + data::DatabaseFileName;
    try {
        if (!QFile::exists(path)) {
            QElapsedTimer t;
            t.start();
            bench::buildLargeDatabase(path, schema, seed, sizes);
            std::printf("Built %s in %.1f s (%lld units, %lld tenants, %lld receivables, %lld register rows, "
                        "%lld payables, %lld events, %lld tasks)\n",
                qPrintable(path), t.elapsed() / 1000.0, sizes.units, sizes.tenants, sizes.receivables, sizes.register_,
                sizes.payables, sizes.calendarEvents, sizes.tasks);
        }
    } catch (const data::DbError& e) {
        std::fprintf(stderr, "domira-bench: cannot build the database: %s\n", e.what());
        return 1;
    }

    BenchPlatform plat(folder);
    platform::setPlatform(&plat);
    data::Connection db;
    db.open(path, data::DatabaseKey);
    data::Connection::setShared(&db);
    bench::Bench b { folder, sizes };

    std::printf("\n%-52s %9s %10s %10s %7s  %s\n", "measure", "rows", "median ms", "raw ms", "ratio", "target");
    int failures = 0;
    for (const bench::Measure& m : bench::measures()) {
        if (!chosen(m.name, only))
            continue;
        const auto timed = [&](const std::function<qint64(bench::Bench&)>& f, qint64& rows) {
            if (m.setUp)
                m.setUp(b);
            QElapsedTimer t;
            t.start();
            const double cpuBefore = cpuMs();
            rows = f(b);
            const double ms = cpuTime ? cpuMs() - cpuBefore : t.nsecsElapsed() / 1e6;
            if (m.tearDown)
                m.tearDown(b);
            return ms;
        };
        QVector<double> own, raw;
        qint64 rows = 0, rawRows = 0;
        try {
            timed(m.run, rows); // warm-up: first use of screens and statements
            timed(m.raw, rawRows);
            for (int i = 0; i < runs; ++i) {
                own << timed(m.run, rows);
                raw << timed(m.raw, rawRows);
            }
        } catch (const std::exception& e) {
            std::printf("%-48s failed: %s\n", qPrintable(m.name), e.what());
            ++failures;
            continue;
        }
        const double ms = median(own), rawMs = median(raw);
        const double ratio = rawMs > 0 ? ms / rawMs : 0;
        QString target;
        if (m.targetMs > 0)
            target = ms <= m.targetMs
                ? QStringLiteral("< %1 ms: met").arg(m.targetMs)
                : QStringLiteral("< %1 ms: %2 ms over").arg(m.targetMs).arg(ms - m.targetMs, 0, 'f', 1);
        if (m.targetRatio > 0)
            target = ratio <= m.targetRatio
                ? QStringLiteral("%1x raw: met").arg(m.targetRatio)
                : QStringLiteral("%1x raw: %2x over").arg(m.targetRatio).arg(ratio / m.targetRatio, 0, 'f', 2);
        std::printf(
            "%-52s %9lld %10.1f %10.1f %7.2f  %s\n", qPrintable(m.name), rows, ms, rawMs, ratio, qPrintable(target));
        if (tsv)
            std::printf("TSV\t%s\t%.3f\t%.3f\n", qPrintable(m.name), ms, rawMs);
        std::fflush(stdout);
    }

    if (!tsv && chosen(QStringLiteral("snapshot bytes per receivable row"), only)) {
        // What a snapshot of every receivable holds beyond the stored bytes: resident memory it adds, per row,
        // against the bytes SQLite reports for the same rows' values.
        const qint64 before = residentBytes();
        qint64 rows = 0;
        {
            data::Recordset rs;
            rs.open(QStringLiteral("AccountsReceivable"));
            rows = std::max<qint64>(1, rs.recordCount());
            const qint64 added = residentBytes() - before;
            const qint64 stored = db.scalar(QStringLiteral("SELECT sum(%1) FROM AccountsReceivable")
                                                .arg(rowBytesSql(db, QStringLiteral("AccountsReceivable"))))
                                      .toLongLong();
            std::printf("%-52s %9lld %10.0f %10.0f %7.2f  %s\n", "snapshot bytes per receivable row", rows,
                double(added) / rows, double(stored) / rows, double(added) / std::max<qint64>(1, stored),
                "(median ms: bytes held; raw ms: bytes of the values)");
        }
    }

    if (!tsv && chosen(QStringLiteral("peak memory"), only)) {
        // Peak memory of a fresh process that only starts the program on this database, and of one that opens
        // every screen.
        data::Connection::setShared(nullptr);
        db.close();
        const auto peak = [&](const char* mode, const char* name, double limit) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(mode), folder });
            child.waitForFinished(300000);
            const double mb = child.readAllStandardOutput().trimmed().split(' ').last().toDouble();
            std::printf("%-52s %9s %10s %10s %7s  %s\n", name, "", qPrintable(QString::number(mb, 'f', 1)), "", "",
                qPrintable(mb > 0 && mb <= limit
                        ? QStringLiteral("<= %1 MB: met").arg(limit)
                        : QStringLiteral("<= %1 MB: %2 MB over").arg(limit).arg(mb - limit, 0, 'f', 1)));
            if (mb <= 0)
                ++failures;
        };
        peak("--startup-child", "peak memory at start-up (MB)", 60);
        peak("--screens-peak", "peak memory, every screen open (MB)", 70);
    }
    return failures ? 1 : 0;
}
