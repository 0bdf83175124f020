#include "OverdueCharges.h"

#include "data/DateText.h"
#include "data/RowWriter.h"
#include "platform/Platform.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace receivables {

using data::ColumnType;
using data::Money;

namespace {

const QString MonthlyRent = QStringLiteral("Monthly Rent");
const QString Overdue = QStringLiteral("Overdue");

std::optional<Money> moneyOf(const QVariant &stored)
{
    const QVariant v = data::fromStorage(stored, ColumnType::Currency);
    if (!v.isValid())
        return std::nullopt;
    return v.value<Money>();
}

std::optional<QDate> referenceDate(const ChargeFacts &c)
{
    if (!c.prorateDate.isNull() && !c.prorateDate.toString().isEmpty())
        return data::parseDateText(c.prorateDate.toString());
    if (c.dueDate.metaType().id() == QMetaType::QDate && c.dueDate.toDate().isValid())
        return c.dueDate.toDate();
    if (c.dueDate.metaType().id() == QMetaType::QDateTime)
        return c.dueDate.toDateTime().date();
    if (c.dueDate.metaType().id() == QMetaType::QString)
        return data::parseDateText(c.dueDate.toString());
    return std::nullopt;
}

struct Statement {
    sqlite3_stmt *s;
    ~Statement() { sqlite3_finalize(s); }
};

} // namespace

double leadingNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral(R"(^[+-]?(\d+(\.\d*)?|\.\d+))"));
    QString t = text;
    t.remove(QLatin1Char(' '));
    const auto m = number.match(t);
    return m.hasMatch() ? m.captured(0).toDouble() : 0.0;
}

std::optional<OverdueValues> overdueValues(const ChargeFacts &c, const QDate &today)
{
    const std::optional<QDate> reference = referenceDate(c);
    if (!reference)
        return std::nullopt;
    const bool owing = c.amount && c.paid && *c.paid < *c.amount;
    if (c.chargeType == MonthlyRent) {
        const qint64 days = reference->daysTo(today);
        const double threshold = leadingNumber(c.gracePeriod.toString()) + 1;
        if (double(days) > threshold && owing) {
            const Money fee = c.lateFeeAmount.value_or(Money());
            return OverdueValues{Overdue, fee, *c.amount + fee - *c.paid};
        }
        return OverdueValues{QString(), Money(), Money()};
    }
    if (!c.amount || !c.paid)
        return std::nullopt;
    if (owing)
        return OverdueValues{Overdue, std::nullopt, *c.amount - *c.paid};
    return OverdueValues{QString(), std::nullopt, Money()};
}

void RefreshOverdueCharges(const std::optional<QString> &tenant)
{
    RefreshOverdueCharges(data::db(), tenant, platform::plat().today());
}

void RefreshOverdueCharges(data::Connection &connection, const std::optional<QString> &tenant, const QDate &today)
{
    QString sql = QStringLiteral(
        "SELECT rowid, ChargeType, ProrateDate, DueDate, GracePeriod, Amount, Paid, LateFeeAmount, OverDue, LateFee, "
        "Outstanding FROM AccountsReceivable");
    QVariantList params;
    if (tenant) {
        // The first test finds the rows by the index; the second keeps only the exact text, case included.
        sql += QStringLiteral(" WHERE Tenant = ? AND Tenant = ? COLLATE BINARY");
        params << *tenant << *tenant;
    }
    sql += QStringLiteral(" ORDER BY rowid");

    data::Transaction unit(connection);
    data::RowWriter writer(connection, QStringLiteral("AccountsReceivable"));
    struct Change {
        qint64 rowid;
        OverdueValues values;
    };
    std::vector<Change> changes;
    {
        Statement st{connection.prepare(sql, params)};
        int rc;
        while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
            auto col = [&](int i) { return data::readColumn(st.s, i); };
            ChargeFacts c;
            c.chargeType = col(1).toString();
            c.prorateDate = col(2);
            c.dueDate = data::fromStorage(col(3), ColumnType::DateTime);
            c.gracePeriod = col(4);
            c.amount = moneyOf(col(5));
            c.paid = moneyOf(col(6));
            c.lateFeeAmount = moneyOf(col(7));
            const std::optional<OverdueValues> v = overdueValues(c, today);
            if (!v)
                continue;
            const QVariant overDue = col(8);
            const std::optional<Money> lateFee = moneyOf(col(9));
            const std::optional<Money> outstanding = moneyOf(col(10));
            const bool same = !overDue.isNull() && overDue.toString() == v->overDue &&
                              (!v->lateFee || lateFee == v->lateFee) && outstanding == v->outstanding;
            if (!same)
                changes.push_back({sqlite3_column_int64(st.s, 0), *v});
        }
        if (rc != SQLITE_DONE)
            throw data::DbError(connection.lastError());
    }
    for (const Change &ch : changes) {
        data::ColumnValues values{{QStringLiteral("OverDue"), ch.values.overDue}};
        if (ch.values.lateFee)
            values << qMakePair(QStringLiteral("LateFee"), QVariant(*ch.values.lateFee));
        values << qMakePair(QStringLiteral("Outstanding"), QVariant(ch.values.outstanding));
        writer.update(QStringLiteral("rowid"), ch.rowid, values);
    }
    unit.commit();
}

} // namespace receivables
