#pragma once
// What every measure of domira-bench shares: raw SQLite statements on the shared connection's handle, and opening
// and closing screens.
#include "Measures.h"

#include "data/Connection.h"
#include "data/Money.h"
#include "shell/Screens.h"

#include <QApplication>
#include <QDate>
#include <QVariant>
#include <sqlite3.h>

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

inline void processEvents()
{
    QApplication::processEvents();
}

// Opens (or brings forward) a screen, as the menu does; returns `rows`.
inline qint64 openScreen(const QString& name, qint64 rows)
{
    if (!shell::openScreen(name))
        throw data::DbError(QStringLiteral("no screen %1").arg(name));
    processEvents();
    return rows;
}

inline void closeScreens(Bench&)
{
    shell::closeAllScreens();
    processEvents();
}

// The open screen of that name and class, opened first when it is not.
template <class S> S* screen(const QString& name)
{
    auto* s = qobject_cast<S*>(shell::openScreen(name));
    if (!s)
        throw data::DbError(QStringLiteral("no screen %1").arg(name));
    processEvents();
    return s;
}

} // namespace bench
