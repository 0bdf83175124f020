/*
 * Converts values between the program's Qt types and what the SQLite file stores, and chooses each
 * conversion from a column's declared type. columnTypeFromDecl() reads the declaration.
 * toStorage() turns a program value into its stored form before a write, and fromStorage() turns a
 * raw read value back. bindValue() and readColumn() move values into and out of SQLite statements.
 * Amounts are stored as whole counts of ten-thousandths, yes/no as 1 or 0, and dates as ISO text,
 * with the time only when it is not midnight; a value that cannot be held is refused with a
 * DbError that names the column.
 */
#include "ColumnType.h"

#include "DateText.h"
#include "DbError.h"
#include "Money.h"

#include <QDate>
#include <QDateTime>
#include <cmath>
#include <sqlite3.h>

namespace data {

ColumnType columnTypeFromDecl(const QString &decl)
{
    // Only the first word counts, upper-cased: "varchar(40) not null" gives "VARCHAR(40)", which
    // the prefix test below takes as Text.
    const QString d = decl.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
    if (d == QLatin1String("TEXT") || d == QLatin1String("MEMO") || d.startsWith(QLatin1String("VARCHAR")))
        return ColumnType::Text;
    if (d == QLatin1String("INTEGER") || d == QLatin1String("INT") || d == QLatin1String("LONG"))
        return ColumnType::Integer;
    if (d == QLatin1String("DOUBLE") || d == QLatin1String("REAL"))
        return ColumnType::Double;
    if (d == QLatin1String("CURRENCY"))
        return ColumnType::Currency;
    if (d == QLatin1String("DATETIME"))
        return ColumnType::DateTime;
    if (d == QLatin1String("YESNO"))
        return ColumnType::YesNo;
    // An empty or unrecognised declaration is Unknown; toStorage() and fromStorage() then handle
    // its values by their own kind alone.
    return ColumnType::Unknown;
}

namespace {

QString isoText(const QDateTime &dt)
{
    // A time of exactly midnight is written as the date alone, which fromStorage() reads back as a
    // QDate; so a QDateTime at midnight comes back as a QDate.
    if (dt.time() == QTime(0, 0))
        return dt.date().toString(Qt::ISODate);
    return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Never returns, so the switch cases below that end in it need no return or break.
[[noreturn]] void refuse(const QVariant &value, const QString &column, const char *what)
{
    throw DbError(QStringLiteral("The value \"%1\" cannot be stored in %2: it is not %3.")
                      .arg(value.toString(), column, QLatin1String(what)));
}

// What a money column holds as an amount. Hand-written rows may hold text or a number with decimals; blank text
// reads as zero. A value no Money can hold (a damaged file) is refused instead of wrapping around.
Money storedMoney(const QVariant &stored)
{
    const int id = stored.metaType().id();
    // An integer is the count of ten-thousandths itself; a count below Money::MinUnits is refused.
    if (id == QMetaType::LongLong || id == QMetaType::Int) {
        const qlonglong units = stored.toLongLong();
        if (units >= Money::MinUnits)
            return Money::fromUnits(units);
    } else if (id == QMetaType::QString) {
        const QString text = stored.toString();
        if (text.trimmed().isEmpty())
            return Money();
        if (auto m = Money::parse(text))
            return *m;
    } else if (id == QMetaType::Double) {
        const double d = stored.toDouble();
        // The value is bounded before it is formatted. Four decimals give text that Money::parse
        // reads without binary rounding: 12.5 becomes "12.5000".
        if (std::isfinite(d) && std::fabs(d) < 1e15)
            if (auto m = Money::parse(QString::number(d, 'f', 4)))
                return *m;
    }
    QString shown = stored.toString();
    if (id == QMetaType::LongLong || id == QMetaType::Int)
        shown += QStringLiteral(" ten-thousandths");
    throw DbError(QStringLiteral("The database holds \"%1\" where an amount belongs; it is not an amount between "
                                 "%2 and %3. The file may be damaged.")
                      .arg(shown, Money::min().toCurrencyText(), Money::max().toCurrencyText()));
}

} // namespace

QVariant toStorage(const QVariant &value, ColumnType type, const QString &column)
{
    // Invalid and null values stay null for every column type, so no case below ever sees them.
    if (!value.isValid() || value.isNull())
        return QVariant();
    const int id = value.metaType().id();
    switch (type) {
    case ColumnType::Text:
        // In a Text column, dates are written as month/day/year, amounts as plain number text and
        // yes/no as True or False; anything else is written as its own text.
        if (id == QMetaType::QDate)
            return value.toDate().toString(QStringLiteral("M/d/yyyy"));
        if (id == qMetaTypeId<Money>())
            return value.value<Money>().toNumberText();
        if (id == QMetaType::Bool)
            return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        return value.toString();
    case ColumnType::Currency: {
        if (id == qMetaTypeId<Money>())
            return QVariant::fromValue<qlonglong>(value.value<Money>().units());
        // A plain whole number is taken as dollars, not ten-thousandths: 5 is stored as the units
        // of five dollars.
        if (id == QMetaType::Int || id == QMetaType::LongLong || id == QMetaType::UInt
            || id == QMetaType::ULongLong)
            return QVariant::fromValue<qlonglong>(Money::fromDollars(value.toLongLong()).units());
        if (id == QMetaType::Double) // Only ever arrives from code that rounds; goes through text to stay exact.
            if (auto m = Money::parse(QString::number(value.toDouble(), 'f', 4)))
                return QVariant::fromValue<qlonglong>(m->units());
        if (id == QMetaType::QString)
            if (auto m = Money::parse(value.toString()))
                return QVariant::fromValue<qlonglong>(m->units());
        // Any other kind, or text that is no amount, is refused here.
        refuse(value, column, "an amount");
    }
    case ColumnType::DateTime:
        if (id == QMetaType::QDate)
            return value.toDate().toString(Qt::ISODate);
        if (id == QMetaType::QDateTime)
            return isoText(value.toDateTime());
        if (id == QMetaType::QString) {
            const QString s = value.toString().trimmed();
            // Dates in the forms parseDateText() knows are tried before ISO date-times; either one
            // is written back in ISO form.
            if (auto d = parseDateText(s))
                return d->toString(Qt::ISODate);
            const QDateTime dt = QDateTime::fromString(s, Qt::ISODate);
            if (dt.isValid())
                return isoText(dt);
        }
        refuse(value, column, "a date");
    case ColumnType::YesNo:
        // Any non-zero number counts as yes and is stored as 1.
        if (id == QMetaType::Bool || id == QMetaType::Int || id == QMetaType::LongLong)
            return QVariant::fromValue<qlonglong>(value.toLongLong() != 0 ? 1 : 0);
        if (id == QMetaType::QString) {
            const QString s = value.toString().trimmed().toLower();
            // Text is matched after trimming and lower-casing, so " YES " counts as yes; any other
            // text, empty text included, is refused.
            if (s == QLatin1String("true") || s == QLatin1String("yes") || s == QLatin1String("1")
                || s == QLatin1String("-1"))
                return QVariant::fromValue<qlonglong>(1);
            if (s == QLatin1String("false") || s == QLatin1String("no") || s == QLatin1String("0"))
                return QVariant::fromValue<qlonglong>(0);
        }
        refuse(value, column, "Yes or No");
    case ColumnType::Integer: {
        if (id == QMetaType::QString) {
            const QString s = value.toString().trimmed();
            // Blank text in a whole-number column stores null instead of being refused.
            if (s.isEmpty())
                return QVariant();
            bool ok = false;
            const qlonglong n = s.toLongLong(&ok);
            if (!ok)
                refuse(value, column, "a whole number");
            return n;
        }
        if (id == QMetaType::Bool)
            return QVariant::fromValue<qlonglong>(value.toBool() ? 1 : 0);
        // Other kinds go through QVariant's own conversion; a value it cannot convert is refused.
        bool ok = false;
        const qlonglong n = value.toLongLong(&ok);
        if (!ok)
            refuse(value, column, "a whole number");
        return n;
    }
    case ColumnType::Double: {
        // An amount put in a Double column is stored in dollars: its units divided by
        // Money::Scale.
        if (id == qMetaTypeId<Money>())
            return value.value<Money>().units() / double(Money::Scale);
        // Blank text stores null, as it does for whole numbers.
        if (id == QMetaType::QString && value.toString().trimmed().isEmpty())
            return QVariant();
        bool ok = false;
        const double d = value.toDouble(&ok);
        if (!ok)
            refuse(value, column, "a number");
        return d;
    }
    case ColumnType::Unknown:
        break;
    }
    // An Unknown column gets the forms bindValue() would give: amounts as units, dates as ISO text
    // and yes/no as 1 or 0; everything else passes unchanged.
    if (id == qMetaTypeId<Money>())
        return QVariant::fromValue<qlonglong>(value.value<Money>().units());
    if (id == QMetaType::QDate)
        return value.toDate().toString(Qt::ISODate);
    if (id == QMetaType::QDateTime)
        return isoText(value.toDateTime());
    if (id == QMetaType::Bool)
        return QVariant::fromValue<qlonglong>(value.toBool() ? 1 : 0);
    return value;
}

QVariant fromStorage(const QVariant &stored, ColumnType type)
{
    // Null stays null for every type.
    if (!stored.isValid() || stored.isNull())
        return QVariant();
    switch (type) {
    case ColumnType::Text:
        return stored.toString();
    case ColumnType::Currency:
        // Throws DbError when a stored amount is out of Money's range.
        return QVariant::fromValue(storedMoney(stored));
    case ColumnType::DateTime: {
        const QString s = stored.toString();
        // Text of ten characters or fewer is tried as a plain ISO date first.
        if (s.size() <= 10) {
            const QDate d = QDate::fromString(s, Qt::ISODate);
            if (d.isValid())
                return d;
        }
        // Next it is tried in the form isoText() writes a time in, then as ISO with the T
        // separator.
        QDateTime dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!dt.isValid())
            dt = QDateTime::fromString(s, Qt::ISODate);
        if (dt.isValid())
            return dt;
        // Text that reads as neither is handed back unchanged rather than dropped.
        return stored.toString();
    }
    case ColumnType::YesNo:
        return stored.toLongLong() != 0;
    case ColumnType::Integer:
        if (stored.metaType().id() == QMetaType::QString) {
            bool ok = false;
            const qlonglong n = stored.toString().trimmed().toLongLong(&ok);
            // Text that is not a whole number is returned as it was stored.
            return ok ? QVariant(n) : stored;
        }
        return QVariant::fromValue<qlonglong>(stored.toLongLong());
    case ColumnType::Double:
        return stored.toDouble();
    case ColumnType::Unknown:
        break;
    }
    return stored;
}

void bindValue(sqlite3_stmt *stmt, int index, const QVariant &value)
{
    // Invalid and null values both bind SQL NULL.
    if (!value.isValid() || value.isNull()) {
        sqlite3_bind_null(stmt, index);
        return;
    }
    const int id = value.metaType().id();
    // Money is tested first because its stored form is its count of units, not text.
    if (id == qMetaTypeId<Money>()) {
        sqlite3_bind_int64(stmt, index, value.value<Money>().units());
    } else if (id == QMetaType::Bool) {
        sqlite3_bind_int64(stmt, index, value.toBool() ? 1 : 0);
    } else if (id == QMetaType::Int || id == QMetaType::LongLong || id == QMetaType::UInt
               || id == QMetaType::ULongLong || id == QMetaType::Long || id == QMetaType::Short) {
        sqlite3_bind_int64(stmt, index, value.toLongLong());
    } else if (id == QMetaType::Double || id == QMetaType::Float) {
        sqlite3_bind_double(stmt, index, value.toDouble());
    } else if (id == QMetaType::QDate) {
        const QByteArray b = value.toDate().toString(Qt::ISODate).toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes; b is destroyed at the end of this block,
        // before the statement runs.
        sqlite3_bind_text(stmt, index, b.constData(), b.size(), SQLITE_TRANSIENT);
    } else if (id == QMetaType::QDateTime) {
        const QByteArray b = isoText(value.toDateTime()).toUtf8();
        sqlite3_bind_text(stmt, index, b.constData(), b.size(), SQLITE_TRANSIENT);
    } else if (id == QMetaType::QByteArray) {
        const QByteArray b = value.toByteArray();
        sqlite3_bind_blob(stmt, index, b.constData(), b.size(), SQLITE_TRANSIENT);
    } else {
        // Any other kind is bound as its text form, in UTF-8.
        const QByteArray b = value.toString().toUtf8();
        sqlite3_bind_text(stmt, index, b.constData(), b.size(), SQLITE_TRANSIENT);
    }
}

QVariant readColumn(sqlite3_stmt *stmt, int index)
{
    // The returned kind follows the storage class of this row's value, not the column's
    // declaration; fromStorage() applies the declaration afterwards.
    switch (sqlite3_column_type(stmt, index)) {
    case SQLITE_INTEGER:
        return QVariant::fromValue<qlonglong>(sqlite3_column_int64(stmt, index));
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt, index);
    case SQLITE_TEXT:
        // The byte count is passed as the length, so the text is not cut short at a zero byte.
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, index)),
                                 sqlite3_column_bytes(stmt, index));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, index)),
                          sqlite3_column_bytes(stmt, index));
    default:
        // SQL NULL gives an invalid QVariant, which the conversions above treat as null.
        return QVariant();
    }
}

} // namespace data
