#pragma once
// The large office's database of domira-bench: deterministic, realistic rows, made by the project's own builder.
#include <QDate>
#include <QString>

namespace bench {

// How many rows each table gets; scale() multiplies them (at least one of each).
struct Sizes {
    qint64 units = 10000;
    qint64 letUnits = 8000;
    qint64 tenants = 10000;
    qint64 employees = 2000;
    qint64 calendarEmployees = 200; // the employees the calendar events belong to
    qint64 staffPerSupervisor = 100;
    qint64 owners = 100;
    qint64 vendors = 10000;
    qint64 banks = 5;
    qint64 receivables = 100000;
    qint64 register_ = 100000;
    qint64 payables = 100000;
    qint64 calendarEvents = 50000;
    qint64 tasks = 100000;
    Sizes scaled(double factor) const;
};

// The day the bench runs on: the lease ends and due dates lie around it.
inline const QDate BenchToday(2025, 6, 16);
// Employee 1's password (the shipped administrator).
inline const QString AdminPassword = QStringLiteral("domira-adm");

// Builds the database file at `path` from the schema and seed files and fills it in one transaction.
void buildLargeDatabase(const QString &path, const QString &schemaFile, const QString &seedFile, const Sizes &sizes);

} // namespace bench
