/*
 * Shared formatting and parsing helpers for screens: dates written as "M/d/yyyy", money read and
 * written through data::Money, a permissive numeric check used while typing, and picker entries
 * built from names and read back by their trailing id. Money and date parsing is handed on to
 * data::Money::parse and data::parseDateText, and the lost-focus helpers return the text unchanged
 * whenever that parsing fails.
 */
#include "Formats.h"

#include <QRegularExpression>

namespace platform {

using data::Money;

QString shortDate(const QDate &date)
{
    // An invalid date (including a default-constructed QDate) gives the empty string.
    return date.isValid() ? date.toString(QStringLiteral("M/d/yyyy")) : QString();
}

QString currency(const data::Money &amount)
{
    return amount.toCurrencyText();
}

std::optional<data::Money> parseMoney(const QString &text)
{
    return Money::parse(text);
}

QString notAnAmountText(const QString &boxCaption, const QString &text)
{
    // The caption is trimmed, so a label caption with trailing blanks or a colon spacing still
    // reads cleanly in the sentence.
    return QStringLiteral("The %1 box holds \"%2\", which is not an amount. Nothing was saved.")
        .arg(boxCaption.trimmed(), text);
}

std::optional<QDate> parseDate(const QString &text)
{
    return data::parseDateText(text);
}

bool isNumericText(const QString &text)
{
    // A sign or parentheses, the currency sign, digits with thousands separators, one decimal point. The
    // separators are not checked for their places, so every text typed on the way to "1,200" passes.
    static const QString body = QStringLiteral(R"((?:\d[\d,]*)?(?:\.\d*)?)");
    // Three shapes are accepted: the number in parentheses, an optional sign then an optional "$",
    // or "$" then a sign. Because body may be empty, "$", "-" and "()" match here and are turned
    // down only by the digit check below; "$-1,2" passes.
    static const QRegularExpression number(QStringLiteral(R"(^\s*(?:\(\s*\$?\s*%1\s*\)|[-+]?\s*\$?\s*%1|\$\s*[-+]\s*%1)\s*$)")
                                               .arg(body));
    if (!number.match(text).hasMatch())
        return false;
    for (const QChar c : text)
        if (c.isDigit())
            return true;
    return false;
}

QString currencyOnLostFocus(const QString &text)
{
    // Text that Money::parse rejects comes back as typed.
    if (auto m = Money::parse(text))
        return m->toCurrencyText();
    return text;
}

QString dateBoxText(const QVariant &value)
{
    // An invalid or Null value gives an empty box.
    if (!value.isValid() || value.isNull())
        return QString();
    // A date-time column keeps only its date, so any time part is dropped.
    if (value.metaType().id() == QMetaType::QDateTime)
        return shortDate(value.toDateTime().date());
    if (value.metaType().id() == QMetaType::QDate)
        return shortDate(value.toDate());
    return value.toString();
}

QString shortDateOnLostFocus(const QString &text)
{
    if (auto d = data::parseDateText(text))
        return shortDate(*d);
    return text;
}

QString pickerText(const QString &lastName, const QString &firstName, qint64 id)
{
    return lastName + QStringLiteral(", ") + firstName + QStringLiteral("     ") + QString::number(id);
}

QString pickerText(const QString &name, qint64 id)
{
    return name + QStringLiteral("     ") + QString::number(id);
}

QString pickerTextSql(const QString &lastColumn, const QString &firstColumn, const QString &idColumn)
{
    // ifnull turns a Null name into empty text, so the expression matches pickerText for that row;
    // the id column is concatenated as it is.
    return QStringLiteral("ifnull(%1, '') || ', ' || ifnull(%2, '') || '     ' || %3")
        .arg(lastColumn, firstColumn, idColumn);
}

qint64 pickerId(const QString &entry)
{
    const QString t = entry.trimmed();
    int i = t.size();
    // Scans back over trailing digits: "Smith, Anna     7" leaves "7", which gives 7.
    while (i > 0 && t.at(i - 1).isDigit())
        --i;
    const QString digits = t.mid(i);
    if (digits.isEmpty())
        return 0;
    bool ok = false;
    const qint64 id = digits.toLongLong(&ok);
    // toLongLong fails on a run of digits too long for qint64, and that case also gives 0.
    return ok ? id : 0;
}

} // namespace platform
