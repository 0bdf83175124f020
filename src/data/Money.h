#pragma once
// Exact money: a 64-bit count of ten-thousandths of a dollar. No binary floating point anywhere.
// It holds -922,337,203,685,477.5807 to 922,337,203,685,477.5807; a result outside that range throws DbError
// instead of wrapping.
#include "DbError.h"

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <compare>
#include <cstdint>
#include <optional>

namespace data {

class Money {
public:
    static constexpr std::int64_t Scale = 10000;
    static constexpr std::int64_t MaxUnits = INT64_MAX;
    static constexpr std::int64_t MinUnits = -INT64_MAX;

    constexpr Money() = default;
    static constexpr Money fromUnits(std::int64_t tenThousandths)
    {
        if (tenThousandths < MinUnits)
            overflow();
        Money m;
        m.m_units = tenThousandths;
        return m;
    }
    static constexpr Money fromCents(std::int64_t cents) { return fromUnits(checkedMul(cents, 100)); }
    static constexpr Money fromDollars(std::int64_t dollars) { return fromUnits(checkedMul(dollars, Scale)); }
    static constexpr Money max() { return fromUnits(MaxUnits); }
    static constexpr Money min() { return fromUnits(MinUnits); }

    // Reads every text the "Currency" format writes ("$1,200.00", "($1,200.00)") and plain numbers
    // ("1200.5", "-3", "+2", ".25"). Blanks around the text are ignored. More than four decimals are
    // rounded half away from zero. Anything else, the empty text and amounts beyond the range included, gives nothing.
    static std::optional<Money> parse(const QString &text);

    constexpr std::int64_t units() const { return m_units; }
    constexpr bool isZero() const { return m_units == 0; }
    constexpr bool isNegative() const { return m_units < 0; }

    // "$#,##0.00" with negatives in parentheses: "$1,234.50", "($12.50)".
    QString toCurrencyText() const;
    // Plain number with two decimals, no symbol or separators: "1234.50", "-12.50".
    QString toPlainText() const;
    // Plain number with exactly as many decimals as needed (up to four): "1234.5", "-12", "0.0125".
    QString toNumberText() const;

    // Rounded to whole cents, half away from zero.
    Money roundedToCents() const;

    // Sums, differences and products beyond the range throw DbError.
    constexpr Money operator+(Money o) const { return fromUnits(checkedAdd(m_units, o.m_units)); }
    constexpr Money operator-(Money o) const { return fromUnits(checkedSub(m_units, o.m_units)); }
    constexpr Money operator-() const { return fromUnits(-m_units); }
    Money &operator+=(Money o) { return *this = *this + o; }
    Money &operator-=(Money o) { return *this = *this - o; }
    constexpr Money operator*(std::int64_t n) const { return fromUnits(checkedMul(m_units, n)); }
    // Multiplies by num/den and rounds the result to ten-thousandths, half away from zero.
    Money mulDiv(std::int64_t num, std::int64_t den) const;

    constexpr auto operator<=>(const Money &) const = default;

    // So an amount goes straight into a parameter list or a field: {"12 Elm St", amount}.
    operator QVariant() const;

private:
    [[noreturn]] static void overflow()
    {
        throw DbError(QStringLiteral("The amount is beyond the largest amount the program can hold."));
    }
    static constexpr std::int64_t checkedAdd(std::int64_t a, std::int64_t b)
    {
        std::int64_t r = 0;
        if (__builtin_add_overflow(a, b, &r))
            overflow();
        return r;
    }
    static constexpr std::int64_t checkedSub(std::int64_t a, std::int64_t b)
    {
        std::int64_t r = 0;
        if (__builtin_sub_overflow(a, b, &r))
            overflow();
        return r;
    }
    static constexpr std::int64_t checkedMul(std::int64_t a, std::int64_t b)
    {
        std::int64_t r = 0;
        if (__builtin_mul_overflow(a, b, &r))
            overflow();
        return r;
    }

    std::int64_t m_units = 0;
};

} // namespace data

Q_DECLARE_METATYPE(data::Money)

inline data::Money::operator QVariant() const { return QVariant::fromValue(*this); }
