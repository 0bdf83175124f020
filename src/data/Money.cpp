/*
 * Fixed-point money held as a signed count of units: whole amounts times Scale plus four decimal
 * digits. Parsing, scaling and text output all round half away from zero through the same
 * quotient-and-remainder test.
 */
#include "Money.h"

#include <QRegularExpression>

namespace data {

namespace {

std::int64_t roundDiv(std::int64_t num, std::int64_t den)
{
    // Division rounding half away from zero; den > 0.
    const std::int64_t q = num / den;
    const std::int64_t r = num % den;
    // For example, -150/100 gives q=-1 and r=-50; twice 50 reaches 100, so the result is -2.
    if (2 * (r < 0 ? -r : r) >= den)
        return q + (num < 0 ? -1 : 1);
    return q;
}

QString groupThousands(QString digits)
{
    // "1234567" gets a comma at index 4 and then at index 1, giving "1,234,567".
    for (int i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(','));
    return digits;
}

} // namespace

std::optional<Money> Money::parse(const QString &text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool negative = false;
    if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'))) {
        negative = true;
        t = t.mid(1, t.size() - 2).trimmed();
    }
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        // Parentheses combined with a sign, as in "(-5)", are refused.
        if (negative)
            return std::nullopt;
        negative = t.startsWith(QLatin1Char('-'));
        t = t.mid(1).trimmed();
    }
    if (t.startsWith(QLatin1Char('$')))
        t = t.mid(1).trimmed();
    if (!negative && (t.startsWith(QLatin1Char('-')))) { // "$-3.00"
        negative = true;
        t = t.mid(1);
    }
    static const QRegularExpression shape(QStringLiteral(
        R"(^(?:(\d{1,3}(?:,\d{3})+)|(\d*))(?:\.(\d*))?$)"));
    const auto m = shape.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    QString whole = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
    whole.remove(QLatin1Char(','));
    const QString frac = m.captured(3);
    if (whole.isEmpty() && frac.isEmpty())
        return std::nullopt;
    // Leading zeros are stripped first, so padding cannot push the length over 15.
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    if (whole.size() > 15) // beyond the range whatever the digits
        return std::nullopt;
    // Up to four decimals are exact; a fifth decides the rounding; the rest do not matter.
    QString f = frac.left(5);
    while (f.size() < 5)
        f.append(QLatin1Char('0'));
    std::int64_t units = 0;
    // For "1.23456", f is "23456": the first four digits 2345, plus 1 because the fifth digit is
    // at least 5.
    if ((!whole.isEmpty() && __builtin_mul_overflow(whole.toLongLong(), Scale, &units))
        || __builtin_add_overflow(units, f.left(4).toLongLong() + (f.at(4).digitValue() >= 5 ? 1 : 0), &units))
        return std::nullopt;
    Money m2;
    m2.m_units = negative ? -units : units;
    return m2;
}

Money Money::roundedToCents() const
{
    return fromUnits(roundDiv(m_units, 100) * 100);
}

Money Money::mulDiv(std::int64_t num, std::int64_t den) const
{
    if (den == 0)
        throw DbError(QStringLiteral("An amount cannot be divided by zero."));
    __int128 n = num;
    __int128 d = den;
    // The sign moves into the numerator so the rounding test can compare against a positive
    // divisor.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    // A 128-bit product cannot overflow before the division; only the rounded quotient is checked
    // against the range.
    const __int128 product = static_cast<__int128>(m_units) * n;
    __int128 q = product / d;
    const __int128 r = product % d;
    if (2 * (r < 0 ? -r : r) >= d)
        q += (product < 0 ? -1 : 1);
    if (q > MaxUnits || q < MinUnits)
        overflow();
    return fromUnits(static_cast<std::int64_t>(q));
}

QString Money::toCurrencyText() const
{
    // For example, -123456 cents is shown as "($1,234.56)".
    const std::int64_t cents = roundDiv(m_units, 100);
    const std::int64_t a = cents < 0 ? -cents : cents;
    const QString body = QStringLiteral("$") + groupThousands(QString::number(a / 100)) + QLatin1Char('.')
        + QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
    return cents < 0 ? QStringLiteral("(") + body + QStringLiteral(")") : body;
}

QString Money::toPlainText() const
{
    const std::int64_t cents = roundDiv(m_units, 100);
    const std::int64_t a = cents < 0 ? -cents : cents;
    return (cents < 0 ? QStringLiteral("-") : QString()) + QString::number(a / 100) + QLatin1Char('.')
        + QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
}

QString Money::toNumberText() const
{
    const std::int64_t a = m_units < 0 ? -m_units : m_units;
    QString s = QString::number(a / Scale);
    std::int64_t frac = a % Scale;
    if (frac) {
        QString f = QStringLiteral("%1").arg(frac, 4, 10, QLatin1Char('0'));
        // Trailing zeros are dropped, so the fraction digits 5000 print as ".5".
        while (f.endsWith(QLatin1Char('0')))
            f.chop(1);
        s += QLatin1Char('.') + f;
    }
    return m_units < 0 ? QStringLiteral("-") + s : s;
}

} // namespace data
