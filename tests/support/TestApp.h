#pragma once
// The fixture of every screen test: a temporary application folder holding a database freshly built from the
// real schema and shipped rows, the scripted platform installed with a fixed today, and the shared connection open.
#include "FakePlatform.h"
#include "data/Connection.h"
#include "data/Recordset.h"

#include <QTemporaryDir>
#include <memory>

namespace testing {

class TestApp {
public:
    explicit TestApp(const QDate &today = QDate(2024, 6, 15));
    ~TestApp();
    TestApp(const TestApp &) = delete;
    TestApp &operator=(const TestApp &) = delete;

    FakePlatform platform;
    data::Connection &db() { return *m_db; }
    // The application folder, with a trailing "/"; Pictures/ and Reports/ exist under it.
    QString folder() const { return m_folder; }
    QString databasePath() const;

    // Runs a statement on the database (rows a test adds); returns the id of the last row added.
    qint64 exec(const QString &sql, const QVariantList &params = {});
    // The first column of the first row of a query.
    QVariant scalar(const QString &sql, const QVariantList &params = {});
    // Adds a row to a table from column/value pairs; returns its key.
    qint64 insert(const QString &table, const QVariantMap &values);

private:
    QTemporaryDir m_dir;
    QString m_folder;
    std::unique_ptr<data::Connection> m_db;
};

// A database built once per test program from the real schema and seed, copied for each fixture.
QString builtDatabaseTemplate();

// A file's or folder's permission bits (0600), or -1 when it does not exist.
int modeOf(const QString &path);

} // namespace testing
