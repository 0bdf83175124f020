/*
 * Builds the receivable rows a new lease writes. offeredCharges lists the positive deposits and
 * fees with the question asked for each, and feeChargeRow turns an accepted one into a row.
 * firstRentRow sums the three rent boxes, lets firstRent take off the days before move-in, and
 * fills the rent row. Both row builders start from the same shared columns. boxAmount throws on a
 * box that is no amount, so one bad box stops the whole list or row.
 */
#include "LeaseCharges.h"

#include "LeaseDates.h"

#include "data/DateText.h"
#include "platform/Formats.h"

namespace leases {

namespace {

// The columns every receivable row of a lease carries alike.
void addCommonColumns(RowValues &row, const ScreenTexts &s, const QDate &today)
{
    // The account number is the picker id read from the tenant picker's text, and the same text is
    // stored whole as Tenant. DueDateYear comes from today, not from the due date.
    row << ColumnValue{QStringLiteral("AccountNumber"), platform::pickerId(s.value(QStringLiteral("Combo7")))}
        << ColumnValue{QStringLiteral("Tenant"), s.value(QStringLiteral("Combo7"))}
        << ColumnValue{QStringLiteral("TenantReportName"), s.value(QStringLiteral("Text41"))}
        << ColumnValue{QStringLiteral("Unit"), s.value(QStringLiteral("Combo8"))}
        << ColumnValue{QStringLiteral("DueDateYear"), QString::number(today.year())}
        << ColumnValue{QStringLiteral("EntryDate"), today}
        << ColumnValue{QStringLiteral("PaymentMethod"), QStringLiteral("Non Payment")}
        << ColumnValue{QStringLiteral("PayNo"), QStringLiteral("Non Payment")}
        << ColumnValue{QStringLiteral("TerminationDate"), QStringLiteral("Open")}
        << ColumnValue{QStringLiteral("PayeeCategory"), QStringLiteral("Tenant")}
        << ColumnValue{QStringLiteral("LeaseDate"), s.value(QStringLiteral("Text2"))};
}

QString describe(const QString &beginning, const ScreenTexts &s)
{
    // For example, "Security Deposit for (" with report name "Ann Lee" and unit "12B" gives
    // "Security Deposit for (Ann Lee) 12B".
    return beginning + s.value(QStringLiteral("Text41")) + QStringLiteral(") ") + s.value(QStringLiteral("Combo8"));
}

} // namespace

Money boxAmount(const QString &text)
{
    if (text.isEmpty())
        return Money();
    // The parsed amount is rounded to whole cents, so every charge is built from cent amounts.
    if (auto m = platform::parseMoney(text))
        return m->roundedToCents();
    throw data::DbError(QStringLiteral("\"%1\" is not an amount.").arg(text));
}

FirstRent firstRent(const Money &monthly, const QDate &start, const std::optional<QDate> &moveIn)
{
    FirstRent r{monthly, Money()};
    if (!moveIn || !moveIn->isValid() || !start.isValid())
        return r;
    // Only day numbers are compared, so both dates are taken to lie in one month, as
    // checkLeaseDates requires. For example, rent 1000.00 starting on day 1 with move-in on day 11
    // of a 30-day month takes off 1000.00 × 10 / 30, about 333.33, leaving about 666.67.
    const Money prorated = monthly.mulDiv(moveIn->day() - start.day(), moveIn->daysInMonth());
    // A move-in on or before the start day gives zero or less, so the full rent is kept and
    // nothing is shown as prorated.
    if (prorated > Money()) {
        r.prorated = prorated;
        r.amount = monthly - prorated;
    }
    return r;
}

QString periodName(int month)
{
    static const QStringList names = {
        QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"), QStringLiteral("April"),
        QStringLiteral("May"), QStringLiteral("June "), QStringLiteral("July"), QStringLiteral("August"),
        QStringLiteral("September"), QStringLiteral("October"), QStringLiteral("November"),
        QStringLiteral("December")};
    // A month outside 1 to 12 gives an empty name.
    return month >= 1 && month <= 12 ? names.at(month - 1) : QString();
}

QVector<FeeCharge> offeredCharges(const ScreenTexts &s)
{
    struct Kind {
        const char *box;
        const char *type;
        const char *question;
    };
    static const Kind kinds[] = {
        {"Text6", "Security Deposit",
         "Do you want to add an accounts receivable entry for the tenant security deposit?"},
        {"Text38", "Pet Security Deposit",
         "Do you want to add an accounts receivable entry for tenant pet security seposit?"},
        {"Text39", "Parking Security Deposit",
         "Do you want to add an accounts receivable entry for tenant parking security seposit?"},
        {"Text4", "Application Fee", "Do you want to add an accounts receivable entry for tenant application fee?"},
        {"Text33", "Guarantor Application Fee",
         "Do you want to add an accounts receivable entry for tenant guarantor application fee?"},
    };
    QVector<FeeCharge> offered;
    for (const Kind &k : kinds) {
        // An empty box reads as 0 and is not offered; a box that is no amount throws here and no
        // list is returned.
        const Money amount = boxAmount(s.value(QLatin1String(k.box)));
        if (amount > Money())
            offered << FeeCharge{QLatin1String(k.box), QLatin1String(k.type), QLatin1String(k.question), amount};
    }
    return offered;
}

RowValues feeChargeRow(const ScreenTexts &s, const FeeCharge &charge, const QDate &today)
{
    RowValues row;
    addCommonColumns(row, s, today);
    row << ColumnValue{QStringLiteral("ChargeType"), charge.chargeType}
        << ColumnValue{QStringLiteral("Amount"), charge.amount}
        << ColumnValue{QStringLiteral("LateFeeAmount"), Money()}
        << ColumnValue{QStringLiteral("GracePeriod"), QStringLiteral("NA")}
        << ColumnValue{QStringLiteral("Period"), QStringLiteral("NA")}
        << ColumnValue{QStringLiteral("DueDate"), today}
        << ColumnValue{QStringLiteral("ChargeDescription"), describe(charge.chargeType + QStringLiteral(" for ("), s)};
    return row;
}

RowValues firstRentRow(const ScreenTexts &s, const QDate &today)
{
    const QString startText = s.value(QStringLiteral("Text2"));
    // An unreadable start date leaves an invalid date. The row then stores the raw text as DueDate
    // and gets no Period column.
    const QDate start = data::parseDateText(startText).value_or(QDate());
    const QString moveInText = s.value(QStringLiteral("Text11"));
    std::optional<QDate> moveIn;
    // An empty prorate box leaves no move-in date and so no proration. Text that does not parse
    // also leaves none, and the raw text is then stored as ProrateDate below.
    if (!moveInText.isEmpty())
        moveIn = data::parseDateText(moveInText);
    const Money monthly = boxAmount(s.value(QStringLiteral("Text3"))) + boxAmount(s.value(QStringLiteral("Text5")))
        + boxAmount(s.value(QStringLiteral("Text34")));
    const FirstRent rent = firstRent(monthly, start, moveIn);

    RowValues row;
    addCommonColumns(row, s, today);
    row << ColumnValue{QStringLiteral("Amount"), rent.amount};
    // ProRatedAmount is written only when firstRent took something off.
    if (rent.prorated > Money())
        row << ColumnValue{QStringLiteral("ProRatedAmount"), rent.prorated};
    const QString lateFee = s.value(QStringLiteral("Text40"));
    row << ColumnValue{QStringLiteral("ChargeType"), QStringLiteral("Monthly Rent")}
        << ColumnValue{QStringLiteral("LateFeeAmount"), lateFee.isEmpty() ? QVariant(Money()) : QVariant(lateFee)}
        << ColumnValue{QStringLiteral("GracePeriod"), s.value(QStringLiteral("Combo3"))}
        << ColumnValue{QStringLiteral("DueDate"), start.isValid() ? QVariant(start) : QVariant(startText)}
        << ColumnValue{QStringLiteral("ProrateDate"),
                       moveIn ? platform::shortDate(*moveIn) : platform::shortDateOnLostFocus(moveInText)};
    if (start.isValid())
        row << ColumnValue{QStringLiteral("Period"), periodName(start.month())};
    row << ColumnValue{QStringLiteral("ChargeDescription"), describe(QStringLiteral("Monthly Rent from ("), s)}
        << ColumnValue{QStringLiteral("RentPaymentDay"), leadingWholeNumber(s.value(QStringLiteral("Combo2")))};
    return row;
}

} // namespace leases
