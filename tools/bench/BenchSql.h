#pragma once
// What every measure of domira-bench shares: raw SQLite statements on the shared connection's handle, and opening
// and closing screens.
#include "Measures.h"

#include "data/Connection.h"
#include "data/Money.h"
#include "data/SingleTableSelect.h"
#include "shell/Screens.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <sqlite3.h>
#include <vector>

namespace bench {

// A statement prepared, stepped and finalized here, on the shared connection's handle.
struct Raw {
    sqlite3_stmt* s = nullptr;
    explicit Raw(const char* sql) { prepare(QByteArray(sql)); }
    explicit Raw(const QString& sql) { prepare(sql.toUtf8()); }
    Raw(const Raw&) = delete;
    Raw& operator=(const Raw&) = delete;
    ~Raw() { sqlite3_finalize(s); }
    void prepare(const QByteArray& sql)
    {
        if (sqlite3_prepare_v2(data::db().handle(), sql.constData(), -1, &s, nullptr) != SQLITE_OK)
            throw data::DbError(data::db().lastError());
    }
    bool step()
    {
        const int rc = sqlite3_step(s);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            throw data::DbError(data::db().lastError());
        return rc == SQLITE_ROW;
    }
    // Binds the values as the program stores them: dates as ISO text, money in ten-thousandths.
    void bind(const QVariantList& values)
    {
        sqlite3_reset(s);
        for (int i = 0; i < values.size(); ++i) {
            const QVariant& v = values[i];
            if (v.isNull())
                sqlite3_bind_null(s, i + 1);
            else if (v.typeId() == QMetaType::QDate)
                bindText(i + 1, v.toDate().toString(Qt::ISODate));
            else if (v.typeId() == qMetaTypeId<data::Money>())
                sqlite3_bind_int64(s, i + 1, v.value<data::Money>().units());
            else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Bool)
                sqlite3_bind_int64(s, i + 1, v.toLongLong());
            else if (v.typeId() == QMetaType::Double)
                sqlite3_bind_double(s, i + 1, v.toDouble());
            else
                bindText(i + 1, v.toString());
        }
    }
    void bindText(int i, const QString& text)
    {
        const QByteArray b = text.toUtf8();
        sqlite3_bind_text(s, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    QString text(int i) const
    {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)), sqlite3_column_bytes(s, i));
    }
    // Steps every row, taking each column as text; returns the rows.
    qint64 readAll()
    {
        qint64 rows = 0;
        const int n = sqlite3_column_count(s);
        while (step()) {
            for (int i = 0; i < n; ++i)
                text(i);
            ++rows;
        }
        return rows;
    }
};

// Reads every row of a query, taking each column as text; returns the rows.
inline qint64 rawRows(const QString& sql, const QVariantList& params = {})
{
    Raw q(sql);
    q.bind(params);
    return q.readAll();
}

inline void rawExec(const char* sql)
{
    Raw q(sql);
    while (q.step()) { }
}

// What a grid reads for its first screen, done raw: for a SELECT from one table, the keys of its rows in the
// statement's order, then the first block of rows by key (the grid's 128); any other statement read whole.
// Returns the rows the grid holds (every key).
inline qint64 rawGrid(const QString& sql, const QVariantList& params = {})
{
    const auto select = data::singleTableSelect(data::db(), sql.trimmed());
    if (!select || select->rest.contains(QLatin1String("LIMIT"), Qt::CaseInsensitive))
        return rawRows(sql, params);
    Raw keys(QStringLiteral("SELECT rowid FROM \"%1\" %2").arg(select->table, select->rest));
    keys.bind(params);
    std::vector<qint64> order;
    while (keys.step())
        order.push_back(sqlite3_column_int64(keys.s, 0));
    const int block = int(std::min<size_t>(128, order.size()));
    if (block == 0)
        return 0;
    QString marks = QStringLiteral("?");
    marks += QStringLiteral(",?").repeated(block - 1);
    Raw rows(QStringLiteral("SELECT rowid, %1 FROM \"%2\" WHERE rowid IN (%3)").arg(select->columns, select->table, marks));
    for (int i = 0; i < block; ++i)
        sqlite3_bind_int64(rows.s, i + 1, order[size_t(i)]);
    rows.readAll();
    return qint64(order.size());
}

// Events processed until none is pending (deferred deletes included).
inline void processEvents()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents(QEventLoop::AllEvents);
    }
}

// Waits (processing events) until the window has painted itself, then until idle: what the user sees is there.
// A window that is not shown is painted at once; gives up after five seconds.
inline void untilPainted(QWidget* window)
{
    if (!window)
        return;
    struct Painted : QObject {
        bool seen = false;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                seen = true;
            return false;
        }
    } painted;
    QPointer<QWidget> w(window);
    w->installEventFilter(&painted);
    w->update();
    QElapsedTimer t;
    t.start();
    while (w && !painted.seen && t.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    if (w)
        w->removeEventFilter(&painted);
    processEvents();
}

// Opens (or brings forward) a screen, as the menu does, until it is painted; returns `rows`.
inline qint64 openScreen(const QString& name, qint64 rows)
{
    QWidget* s = shell::openScreen(name);
    if (!s)
        throw data::DbError(QStringLiteral("no screen %1").arg(name));
    untilPainted(s);
    return rows;
}

inline void closeScreens(Bench&)
{
    shell::closeAllScreens();
    processEvents();
}

// The open screen of that name and class, opened first when it is not.
// A screen it opens is waited for until painted.
template <class S> S* screen(const QString& name)
{
    const bool opening = !shell::findScreen(name);
    auto* s = qobject_cast<S*>(shell::openScreen(name));
    if (!s)
        throw data::DbError(QStringLiteral("no screen %1").arg(name));
    if (opening)
        untilPainted(s);
    else
        processEvents();
    return s;
}

} // namespace bench
