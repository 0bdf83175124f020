/*
 * Reads numbers and dates from screen text and checks the lease's dates. leadingWholeNumber and
 * boxId turn box text into numbers without throwing, and leaseEndDate derives the end from the
 * term. checkLeaseDates checks, in order, the start date's format, the proration rules and the
 * rent day. It then returns the end date together with the refusal from checkLeasePurchaseDates.
 * Each date refusal empties and focuses the box it names.
 */
#include "LeaseDates.h"

#include "data/DateText.h"
#include "platform/Formats.h"

#include <QRegularExpression>

namespace leases {

namespace {

const QString DateFormatHint = QStringLiteral(" Use m/d/yyyy or mm/dd/yyyy only.");

// A date refusal: shown under the application title, the box emptied and focused.
LeaseRefusal dateRefusal(const QString &text, const QString &box)
{
    LeaseRefusal r;
    r.text = text;
    r.title = QString();
    r.focus = box;
    r.emptyFocus = true;
    return r;
}

QString textOf(const ScreenTexts &s, const QString &name)
{
    return s.value(name);
}

} // namespace

int leadingWholeNumber(const QString &text)
{
    // Optional leading blanks, an optional sign and at most nine digits are read, so toInt cannot
    // overflow. For example "12abc" gives 12, " -3" gives -3, "1234567890" gives 123456789, and
    // "abc" gives 0.
    static const QRegularExpression lead(QStringLiteral(R"(^\s*([+-]?\d{1,9}))"));
    const auto m = lead.match(text);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

qint64 boxId(const QString &text)
{
    // Reads up to 18 leading digits and an optional fraction. A sign or a text without leading
    // digits gives 0.
    static const QRegularExpression lead(QStringLiteral(R"(^\s*(\d{1,18})(?:\.(\d*))?)"));
    const auto m = lead.match(text);
    if (!m.hasMatch())
        return 0;
    qint64 whole = m.captured(1).toLongLong();
    const QString fraction = m.captured(2);
    if (!fraction.isEmpty()) {
        const int first = fraction.at(0).digitValue();
        // Above half means a first fraction digit over 5, or a 5 followed by any nonzero digit. An
        // exact half rounds to the even number: "7.5" gives 8, "6.5" gives 6, "6.51" gives 7 and
        // "6.4" gives 6.
        const bool moreThanHalf = first > 5 || (first == 5 && fraction.mid(1).contains(QRegularExpression(QStringLiteral("[1-9]"))));
        const bool exactlyHalf = first == 5 && !moreThanHalf;
        if (moreThanHalf || (exactlyHalf && whole % 2 == 1))
            ++whole;
    }
    return whole;
}

QStringList leaseTerms()
{
    return {QStringLiteral("1 Year"), QStringLiteral("2 Year"), QStringLiteral("3 Year"), QStringLiteral("4 Year"),
            QStringLiteral("5 Year"), QStringLiteral("Month-to-Month")};
}

std::optional<QDate> leaseEndDate(const QDate &start, const QString &term, int rentDay)
{
    if (!start.isValid())
        return std::nullopt;
    // An unknown term gives index -1 and so 0 years. "Month-to-Month" gives 6, which the range
    // test below excludes.
    const int years = leaseTerms().indexOf(term) + 1;
    if (years >= 1 && years <= 5)
        return data::addMonthsClamped(start, 12 * years);
    if (term == QLatin1String("Month-to-Month")) {
        const QDate firstOfNext = QDate(start.year(), start.month(), 1).addMonths(1);
        if (rentDay < 1)
            return std::nullopt;
        // A month-to-month lease ends on the rent day of the following month, cut to that month's
        // length. For example, a January start with rent day 31 ends on February's last day.
        return QDate(firstOfNext.year(), firstOfNext.month(), qMin(rentDay, firstOfNext.daysInMonth()));
    }
    return std::nullopt;
}

bool fourDigitYears(const ScreenTexts &s)
{
    // Only the text "0" turns four-digit years off; any other text, an empty one included, keeps
    // them on.
    return textOf(s, QStringLiteral("Check1")) != QLatin1String("0");
}

Check checkLeasePurchaseDates(const ScreenTexts &s)
{
    const bool four = fourDigitYears(s);
    const QString start = textOf(s, QStringLiteral("Text22"));
    const QString end = textOf(s, QStringLiteral("Text23"));
    // Both dates may be empty. A filled one must pass the format check, and one filled without the
    // other is refused without emptying its box.
    if (!start.isEmpty() && data::CheckDateText(start, four) < 0)
        return dateRefusal(QStringLiteral("Invalid lease purchase start date format.") + DateFormatHint,
                           QStringLiteral("Text22"));
    if (!end.isEmpty() && data::CheckDateText(end, four) < 0)
        return dateRefusal(QStringLiteral("Invalid lease purchase end date format.") + DateFormatHint,
                           QStringLiteral("Text23"));
    if (start.isEmpty() && !end.isEmpty())
        return refuse(QStringLiteral("Missing lease purchase start date."), QStringLiteral("Text22"));
    if (end.isEmpty() && !start.isEmpty())
        return refuse(QStringLiteral("Missing lease purchase end date."), QStringLiteral("Text23"));
    return std::nullopt;
}

DatesOutcome checkLeaseDates(const ScreenTexts &s)
{
    const bool four = fourDigitYears(s);
    const QString startText = textOf(s, QStringLiteral("Text2"));
    if (data::CheckDateText(startText, four) < 0)
        return {dateRefusal(QStringLiteral("Invalid lease date format.") + DateFormatHint, QStringLiteral("Text2")),
                std::nullopt};
    // Dereferences the parse result on the strength of CheckDateText having accepted the text.
    const QDate start = *data::parseDateText(startText);

    // The prorate rules apply only when Check2 holds "1".
    if (textOf(s, QStringLiteral("Check2")) == QLatin1String("1")) {
        const QString prorateText = textOf(s, QStringLiteral("Text11"));
        const QString box = QStringLiteral("Text11");
        const int format = data::CheckDateText(prorateText, four);
        // The code -1 gets its own message; any other negative code gets the second message.
        if (format == -1)
            return {dateRefusal(QStringLiteral("Invalid prorate date format.") + DateFormatHint, box), std::nullopt};
        if (format < 0)
            return {dateRefusal(QStringLiteral("Invalid lease prorate format.") + DateFormatHint, box), std::nullopt};
        const QDate prorate = *data::parseDateText(prorateText);
        if (prorate.month() != start.month() || prorate.year() != start.year())
            return {dateRefusal(QStringLiteral("Invalid date entry. Prorate date must = lease date month and year."), box),
                    std::nullopt};
        // The texts are compared first, so an identical text gets this message. The same date
        // written another way falls to the date comparison below.
        if (prorateText == startText)
            return {dateRefusal(QStringLiteral("Invalid date entry. Prorate date cannot equal lease start date."), box),
                    std::nullopt};
        // The move-in date must lie after the lease start: a proration on or before it would charge nothing less.
        if (prorate <= start)
            return {dateRefusal(QStringLiteral("Prorate date must be greater than lease start date."), box),
                    std::nullopt};
    }

    const QString rentDayText = textOf(s, QStringLiteral("Combo2"));
    const int rentDay = leadingWholeNumber(rentDayText);
    // The rent day must equal the start date's day. For example, rent day "15" with a start on the
    // 1st is refused, and the message repeats the rent day as typed.
    if (rentDay != start.day())
        return {dateRefusal(QStringLiteral("You set the rent day to the ") + rentDayText
                                + QStringLiteral(", therefore the lease start date must be on the ") + rentDayText
                                + QStringLiteral("."),
                            QStringLiteral("Text2")),
                std::nullopt};

    DatesOutcome out;
    if (auto end = leaseEndDate(start, textOf(s, QStringLiteral("Combo1")), rentDay))
        out.endDate = platform::shortDate(*end);
    else
        out.endDate = platform::shortDateOnLostFocus(textOf(s, QStringLiteral("Text1")));
    // The end date is filled even when the purchase dates are refused, so the caller gets both.
    out.refusal = checkLeasePurchaseDates(s);
    return out;
}

} // namespace leases
