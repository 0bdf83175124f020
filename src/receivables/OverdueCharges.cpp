/*
 * Recomputes the overdue state, late fee and outstanding amount of AccountsReceivable rows.
 * RefreshOverdueCharges reads the selected rows in rowid order and turns each into ChargeFacts.
 * Small column readers take fast paths for stored integers, ASCII text and "yyyy-mm-dd" dates.
 * overdueValues then picks a reference date and applies either the monthly rent rule or the rule
 * for other charges. Rows whose computed values differ from what is stored are collected first and
 * written only after the read statement is finalized, all inside one transaction that is committed
 * at the end.
 */
#include "OverdueCharges.h"

#include "data/DateText.h"
#include "platform/Platform.h"

#include <sqlite3.h>

namespace receivables {

using data::ColumnType;
using data::Money;

namespace {

const QString MonthlyRent = QStringLiteral("Monthly Rent");
const QString Overdue = QStringLiteral("Overdue");

// A money column of the current row; stored as a count of ten-thousandths.
std::optional<Money> moneyAt(sqlite3_stmt *st, int i)
{
    // An integer column is taken directly as units. Any other non-null storage goes through the
    // generic Currency conversion, and an invalid result counts as no amount.
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_NULL:
        return std::nullopt;
    case SQLITE_INTEGER:
        return Money::fromUnits(sqlite3_column_int64(st, i));
    default:
        break;
    }
    const QVariant v = data::fromStorage(data::readColumn(st, i), ColumnType::Currency);
    return v.isValid() ? std::optional<Money>(v.value<Money>()) : std::nullopt;
}

// Whether a column of the current row holds exactly this text (compared as stored, without making a QString; false
// also when the column holds something else than text or the text is not plain ASCII, which the caller then reads).
bool sameText(sqlite3_stmt *st, int i, const QString &text)
{
    if (sqlite3_column_type(st, i) != SQLITE_TEXT)
        return false;
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(st, i));
    const int n = sqlite3_column_bytes(st, i);
    // Byte count is compared with character count, so they match only when the text could be one
    // byte per character; the loop then checks each byte.
    if (n != text.size())
        return false;
    for (int k = 0; k < n; ++k)
        if (text.at(k).unicode() >= 0x80 || uchar(p[k]) != text.at(k).unicode())
            return false;
    return true;
}

// A date column of the current row: ISO text, read at once when it has the plain "yyyy-mm-dd" form.
QVariant dateAt(sqlite3_stmt *st, int i)
{
    if (sqlite3_column_type(st, i) == SQLITE_TEXT && sqlite3_column_bytes(st, i) == 10) {
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(st, i));
        // Reads n digits starting at `from`; any non-digit yields -1, which makes the QDate below
        // invalid.
        auto num = [p](int from, int n) {
            int v = 0;
            for (int k = from; k < from + n; ++k) {
                if (p[k] < '0' || p[k] > '9')
                    return -1;
                v = v * 10 + (p[k] - '0');
            }
            return v;
        };
        // Even with both dashes in place, a month of 13 or a day past the month's end gives an
        // invalid QDate, and the column falls through to the generic DateTime reading.
        if (p[4] == '-' && p[7] == '-') {
            const QDate d(num(0, 4), num(5, 2), num(8, 2));
            if (d.isValid())
                return d;
        }
    }
    return data::fromStorage(data::readColumn(st, i), ColumnType::DateTime);
}

// A non-empty prorate date wins, and its parsed text is the answer without consulting the due
// date. Otherwise the due date is accepted as a valid QDate, as the date part of a QDateTime, or
// as parsed text.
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

// Owns the prepared read statement and finalizes it when the scope ends, including when a step
// error throws.
struct Statement {
    sqlite3_stmt *s;
    ~Statement() { sqlite3_finalize(s); }
};

} // namespace

// Example traces: " 2.5 days" becomes "2.5days" and gives 2.5; "5." gives 5; "-.5" gives -0.5;
// "NA" and "." give 0.
double leadingNumber(const QString &text)
{
    // Digits with an optional sign and decimals at the start, blanks anywhere ignored.
    QString t;
    t.reserve(text.size());
    for (QChar c : text)
        if (c != QLatin1Char(' '))
            t += c;
    int i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        ++i;
    const int digitsFrom = i;
    while (i < t.size() && t[i].isDigit())
        ++i;
    int end = i;
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        ++i;
        while (i < t.size() && t[i].isDigit())
            ++i;
        // A point is taken into the number only when digits stand before or after it, so a lone
        // point adds nothing.
        if (i > end + 1 || end > digitsFrom)
            end = i;
    }
    if (end == digitsFrom || (end == digitsFrom + 1 && t[digitsFrom] == QLatin1Char('.')))
        return 0.0;
    return t.left(end).toDouble();
}

std::optional<OverdueValues> overdueValues(const ChargeFacts &c, const QDate &today)
{
    const std::optional<QDate> reference = referenceDate(c);
    if (!reference)
        return std::nullopt;
    // Owing needs both amounts present and paid strictly below amount; paying in full or more
    // clears it.
    const bool owing = c.amount && c.paid && *c.paid < *c.amount;
    if (c.chargeType == MonthlyRent) {
        const qint64 days = reference->daysTo(today);
        // Overdue only when more than one day past the grace period. Grace "5" gives a threshold
        // of 6, so 7 days after the reference date is overdue and 6 is not; "NA" gives a threshold
        // of 1.
        const double threshold = leadingNumber(c.gracePeriod.toString()) + 1;
        if (double(days) > threshold && owing) {
            const Money fee = c.lateFeeAmount.value_or(Money());
            // Example: amount 1000, paid 400 and late fee 50 give outstanding 650. A missing late
            // fee amount counts as 0.
            return OverdueValues{Overdue, fee, *c.amount + fee - *c.paid};
        }
        // Rent that is not overdue is reset to an empty state, zero fee and zero outstanding, even
        // while something is still owed inside the grace period.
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
    // Uses the shared connection and the platform's date; an empty tenant refreshes every row.
    RefreshOverdueCharges(data::db(), tenant, platform::plat().today());
}

void RefreshOverdueCharges(data::Connection &connection, const std::optional<QString> &tenant, const QDate &today,
                           qint64 afterRowid)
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
    // The rowid filter joins the tenant test with AND, or opens the WHERE clause when there is no
    // tenant.
    if (afterRowid > 0) {
        sql += tenant ? QStringLiteral(" AND rowid > ?") : QStringLiteral(" WHERE rowid > ?");
        params << afterRowid;
    }
    sql += QStringLiteral(" ORDER BY rowid");

    // Opened before the read so the read and all writes form one unit; a throw before commit
    // leaves it uncommitted.
    data::Transaction unit(connection, QStringLiteral("overdue charges"));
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
            // When the stored bytes match, the shared MonthlyRent string is reused, so no QString
            // is built for the common case.
            c.chargeType = sameText(st.s, 1, MonthlyRent) ? MonthlyRent : col(1).toString();
            c.prorateDate = col(2);
            c.dueDate = dateAt(st.s, 3);
            c.gracePeriod = col(4);
            c.amount = moneyAt(st.s, 5);
            c.paid = moneyAt(st.s, 6);
            c.lateFeeAmount = moneyAt(st.s, 7);
            const std::optional<OverdueValues> v = overdueValues(c, today);
            // Rows to be left as stored are neither compared nor written.
            if (!v)
                continue;
            const std::optional<Money> lateFee = moneyAt(st.s, 9);
            const std::optional<Money> outstanding = moneyAt(st.s, 10);
            // A stored NULL OverDue always counts as a change, even when the computed state is
            // empty. LateFee is compared only when a value will be written. A NULL Outstanding
            // never equals the computed Money.
            const bool same = sqlite3_column_type(st.s, 8) != SQLITE_NULL &&
                              (sameText(st.s, 8, v->overDue) || col(8).toString() == v->overDue) &&
                              (!v->lateFee || lateFee == v->lateFee) && outstanding == v->outstanding;
            if (!same)
                changes.push_back({sqlite3_column_int64(st.s, 0), *v});
        }
        // Any step result other than DONE ends the pass with the connection's error.
        if (rc != SQLITE_DONE)
            throw data::DbError(connection.lastError());
    }
    // Only the rows whose values change are written, each through one of two statements (a charge other than rent
    // keeps its late fee), all in the pass's one transaction. Each statement is compiled once for the whole pass.
    data::Statement withFee(connection, QStringLiteral("UPDATE AccountsReceivable SET OverDue = ?, LateFee = ?, "
                                                       "Outstanding = ? WHERE rowid = ?"));
    data::Statement keepingFee(connection,
                               QStringLiteral("UPDATE AccountsReceivable SET OverDue = ?, Outstanding = ? WHERE rowid = ?"));
    for (const Change &ch : changes) {
        if (ch.values.lateFee) {
            withFee.bind({ch.values.overDue, *ch.values.lateFee, ch.values.outstanding, ch.rowid});
            withFee.run();
        } else {
            keepingFee.bind({ch.values.overDue, ch.values.outstanding, ch.rowid});
            keepingFee.run();
        }
    }
    unit.commit();
}

} // namespace receivables
