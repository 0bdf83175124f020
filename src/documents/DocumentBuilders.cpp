/*
 * Fills the document table from the DOMIRA_DOCUMENTS rows, looks entries up by id or by panel
 * caption, settles the date a document bears, and builds four of the documents. Each of these
 * builders opens the pick's unit rows and refuses with a message when there are none. It then
 * fills a DocumentRun with captions keyed by section and label name, plus the query of its detail
 * rows. The overdue notice and the deposit statement refresh the tenant's receivables first, then
 * sum and list the overdue rows with the same query, so the printed totals match the printed rows.
 */
#include "DocumentBuilders.h"

#include "DocumentComposers.h"
#include "FixedTexts.h"
#include "ReceiptDates.h"
#include "data/Recordset.h"
#include "platform/Formats.h"
#include "receivables/OverdueCharges.h"
#include "shell/SharedRoutines.h"

namespace documents {

namespace {

// The template sections the captions are placed in.
const QString S1 = QStringLiteral("Section1");
const QString S4 = QStringLiteral("Section4");
const QString S5 = QStringLiteral("Section5");

// Ordering by rowid gives the unit rows a fixed order.
const QString ByTenant = QStringLiteral("SELECT * FROM PropertyAssessment WHERE Tenant = ? ORDER BY rowid");
const QString ByAddress = QStringLiteral("SELECT * FROM PropertyAssessment WHERE Address = ? ORDER BY rowid");

// The tenant's overdue receivables, oldest entry first. The tenant is the whole text, letter case included: the
// rows the refresh has just brought up to date. The case-blind test first lets the tenant index find them.
const QString OverdueRows = QStringLiteral(
    "SELECT * FROM AccountsReceivable WHERE Tenant = ?1 AND Tenant = ?1 COLLATE BINARY "
    "AND Outstanding IS NOT NULL AND OverDue = 'Overdue' ORDER BY EntryDate, rowid");

// Opens the unit rows of the pick; false when there is none.
bool openUnit(data::Recordset &rs, const DocumentInput &in, bool byAddress)
{
    // The pick is bound as a parameter. The result tells whether at least one unit row exists.
    rs.open(byAddress ? ByAddress : ByTenant, {in.pick});
    return !rs.eof();
}

DocumentRun startRun(const QString &templateName, const DocumentInput &in, bool byAddress)
{
    // Sets only the template and the unit-row query. The builder fills in the captions afterwards.
    DocumentRun run;
    run.templateName = templateName;
    run.rowsSql = byAddress ? ByAddress : ByTenant;
    run.rowsParams = {in.pick};
    return run;
}

// The tenant's receivables brought up to date (overdue mark, late fee, outstanding) before they are read.
void refresh(const DocumentInput &in) { receivables::RefreshOverdueCharges(in.pick); }

struct OverdueSums {
    data::Money outstanding;
    data::Money paid;
};

// Adds up Outstanding and Paid over every overdue row of the tenant. With no such rows, both sums
// stay default-constructed.
OverdueSums sumOverdue(const QString &tenant)
{
    OverdueSums sums;
    data::Recordset rs;
    rs.open(OverdueRows, {tenant});
    for (; !rs.eof(); rs.moveNext()) {
        sums.outstanding += rs.money(QStringLiteral("Outstanding"));
        sums.paid += rs.money(QStringLiteral("Paid"));
    }
    return sums;
}

} // namespace

const QVector<DocumentEntry> &documentTable()
{
    // The names the rows use.
    constexpr bool ByTenant = false, ByAddress = true, Quick = false, LongPreparation = true;
#define DOMIRA_DOCUMENT_ROW(id, caption, templateName, byAddress, longPreparation, build)                             \
    {DocumentId::id, caption, templateName, byAddress, longPreparation, build},
    static const QVector<DocumentEntry> table = {DOMIRA_DOCUMENTS(DOMIRA_DOCUMENT_ROW)};
#undef DOMIRA_DOCUMENT_ROW
    return table;
}

const DocumentEntry &document(DocumentId id)
{
    // The rows stand in the order of their ids.
    return documentTable().at(qsizetype(id));
}

const DocumentEntry *documentFor(const QString &frameCaption)
{
    // An exact, case-sensitive comparison. The first entry whose caption matches is returned.
    for (const DocumentEntry &e : documentTable())
        if (e.caption == frameCaption)
            return &e;
    return nullptr;
}

std::optional<QString> documentDate(const QString &alternateDate, bool fourDigitYear, const QDate &today)
{
    // With no alternate date, the document bears today's date in the short date format.
    if (alternateDate.isEmpty())
        return platform::shortDate(today);
    // Only a check result of exactly 1 accepts the date. A date that passes is returned as typed,
    // not reformatted.
    if (shell::CheckDateText(alternateDate, fourDigitYear) != 1)
        return std::nullopt;
    return alternateDate;
}

QString noUnitMessage(const QString &pick, bool byAddress)
{
    return byAddress ? QStringLiteral("No unit is on file at ") + pick +
                           QStringLiteral(" any more. No document was made.")
                     : QStringLiteral("No unit is on file for the tenant ") + pick +
                           QStringLiteral(" any more. No document was made.");
}

QString noReceiptChargeMessage(const QString &tenant, const QString &date)
{
    return QStringLiteral("The paid rent charge due ") + date + QStringLiteral(" of ") + tenant +
           QStringLiteral(" is no longer on file. No receipt was made.");
}

BuildResult buildNoticeOfTermination(const DocumentInput &in)
{
    data::Recordset unit;
    if (!openUnit(unit, in, false))
        return BuildResult::refused(noUnitMessage(in.pick, false));
    // Only the exact text "7" picks the seven-day notice. The two labels show opposite texts, and
    // Label4 takes the matching demand fragment.
    const bool seven = in.termDay == QLatin1String("7");
    DocumentRun run = startRun(QStringLiteral("NoticeOfTermination"), in, false);
    run.setVisible(S1, QStringLiteral("Label8"), seven);
    run.setVisible(S1, QStringLiteral("Label5"), !seven);
    run.setCaption(S1, QStringLiteral("Label4"),
                   fixedText(QStringLiteral("termination"), seven ? QStringLiteral("demand-7") : QStringLiteral("demand-30")));
    putLetterhead(run, in.letterhead,
                  {"Label17", "Label9", "Label10", "Label11", "Label12", "Label13", "Label14", "Label15", "Label16"});
    run.setCaption(S1, QStringLiteral("Label1"), in.documentDate);
    return BuildResult{run, QString()};
}

BuildResult buildNoticeOfOverdueRent(const DocumentInput &in)
{
    // The refresh comes before any read, so the overdue marks, late fees and outstanding amounts
    // that are summed below are current.
    refresh(in);
    data::Recordset unit;
    if (!openUnit(unit, in, false))
        return BuildResult::refused(noUnitMessage(in.pick, false));
    const LetterheadBlock &lh = in.letterhead;
    // startRun is not used because the detail rows here are the overdue receivables, not the unit
    // rows.
    DocumentRun run;
    run.templateName = QStringLiteral("NoticeOfOverdueRent");
    run.setCaption(S4, QStringLiteral("Label2"), lh.companyName);
    run.setCaption(S4, QStringLiteral("Label4"), tenantLine(unit.text(QStringLiteral("TenantReportName"))));
    run.setCaption(S5, QStringLiteral("Label22"), lh.companyName);
    run.setCaption(S5, QStringLiteral("Label23"), lh.address1);
    run.setCaption(S5, QStringLiteral("Label24"), remitCityLine(lh.city1, lh.state1, lh.zip1));
    run.setCaption(S5, QStringLiteral("Label8"), lh.phone1);
    run.setCaption(S5, QStringLiteral("Label9"), faxLine(lh.fax));
    run.setCaption(S5, QStringLiteral("Label11"), lh.email);
    run.setCaption(S4, QStringLiteral("Label5"),
                   tenantAddressLine(unit.text(QStringLiteral("Address")), unit.text(QStringLiteral("City")),
                                     unit.text(QStringLiteral("State")), unit.text(QStringLiteral("Zipcode"))));
    run.setCaption(S4, QStringLiteral("Label6"),
                   leaseTermLine(unit.text(QStringLiteral("LeaseDate")), unit.text(QStringLiteral("LeaseEndDate"))));
    const OverdueSums sums = sumOverdue(in.pick);
    // overdueTotals turns the two sums into the amount before credit and the amount owed, and both
    // are printed as currency.
    const OverdueTotals totals = overdueTotals(sums.outstanding, sums.paid);
    run.setCaption(S5, QStringLiteral("Label19"), platform::currency(totals.beforeCredit));
    run.setCaption(S5, QStringLiteral("Label10"), platform::currency(totals.owed));
    run.rowsSql = OverdueRows;
    run.rowsParams = {in.pick};
    return BuildResult{run, QString()};
}

BuildResult buildRentReceipt(const DocumentInput &in)
{
    // Finds the tracking id of the paid charge due on the receipt date. The second refusal covers
    // a charge that is gone by the time its row is opened.
    const auto charge = receiptCharge(in.pick, in.receiptDate);
    if (!charge)
        return BuildResult::refused(noReceiptChargeMessage(in.pick, in.receiptDate));
    data::Recordset row;
    row.open(QStringLiteral("SELECT * FROM AccountsReceivable WHERE ReceivableTrackingID = ?"), {*charge});
    if (row.eof())
        return BuildResult::refused(noReceiptChargeMessage(in.pick, in.receiptDate));
    // The sentence is composed from the receivable row before the unit is opened, so a missing
    // unit still refuses the receipt.
    const QString sentence = receiptSentence(
        row.text(QStringLiteral("TenantReportName")), generalText(row.value(QStringLiteral("EntryDate"))),
        row.money(QStringLiteral("Paid")), row.text(QStringLiteral("Period")),
        generalText(row.value(QStringLiteral("DueDate"))));

    data::Recordset unit;
    if (!openUnit(unit, in, false))
        return BuildResult::refused(noUnitMessage(in.pick, false));
    DocumentRun run = startRun(QStringLiteral("RentReceipt"), in, false);
    run.setCaption(S1, QStringLiteral("Label3"), sentence);
    putLetterhead(run, in.letterhead,
                  {"Label6", "Label8", "Label9", "Label10", "Label11", "Label12", "Label13", "Label14", "Label15"});
    run.setCaption(S1, QStringLiteral("Label16"),
                   receiptAddressLine(unit.text(QStringLiteral("Address")), unit.text(QStringLiteral("City")),
                                      unit.text(QStringLiteral("State")), unit.text(QStringLiteral("Zipcode"))));
    run.setCaption(S1, QStringLiteral("Label2"), in.documentDate);
    return BuildResult{run, QString()};
}

BuildResult buildStatementOfSecurityDeposit(const DocumentInput &in)
{
    // Refreshes first for the same reason as the overdue notice, because the deposit balance
    // depends on the outstanding overdue sum.
    refresh(in);
    data::Recordset unit;
    if (!openUnit(unit, in, false))
        return BuildResult::refused(noUnitMessage(in.pick, false));
    const LetterheadBlock &lh = in.letterhead;
    const QString address = unit.text(QStringLiteral("Address"));
    const QString city = unit.text(QStringLiteral("City"));
    const QString state = unit.text(QStringLiteral("State"));
    const QString zip = unit.text(QStringLiteral("Zipcode"));
    const QString leaseDate = unit.text(QStringLiteral("LeaseDate"));
    const data::Money deposit = unit.money(QStringLiteral("SecurityDeposit"));

    DocumentRun run;
    run.templateName = QStringLiteral("StatementOfSecurityDeposit");
    run.setCaption(S4, QStringLiteral("Label1"), lh.companyName);
    run.setCaption(S4, QStringLiteral("Label3"), tenantLine(unit.text(QStringLiteral("TenantReportName"))));
    run.setCaption(S4, QStringLiteral("Label4"), coTenantLine(unit.text(QStringLiteral("CoTenant"))));
    run.setCaption(S4, QStringLiteral("Label5"), tenantAddressLine(address, city, state, zip));
    run.setCaption(S5, QStringLiteral("Label21"), address);
    run.setCaption(S5, QStringLiteral("Label22"), city + QStringLiteral(", ") + state);
    run.setCaption(S5, QStringLiteral("Label23"), zip);
    run.setCaption(S5, QStringLiteral("Label24"), lh.address1);
    run.setCaption(S5, QStringLiteral("Label25"), lh.cityLine1());
    run.setCaption(S5, QStringLiteral("Label26"), lh.zip1);
    run.setCaption(S4, QStringLiteral("Label6"), leaseTermLine(leaseDate, unit.text(QStringLiteral("LeaseEndDate"))));
    run.setCaption(S4, QStringLiteral("Label7"), depositDateLine(leaseDate));

    const OverdueSums sums = sumOverdue(in.pick);
    // depositBalance sets the deposit against the overdue outstanding sum and gives what is due to
    // each side. The deposit itself is printed in both sections.
    const DepositBalance balance = depositBalance(deposit, sums.outstanding);
    run.setCaption(S5, QStringLiteral("Label27"), platform::currency(balance.dueToTenant));
    run.setCaption(S5, QStringLiteral("Label28"), platform::currency(balance.dueToLandlord));
    run.setCaption(S4, QStringLiteral("Label8"), platform::currency(deposit));
    run.setCaption(S5, QStringLiteral("Label33"), platform::currency(deposit));
    run.rowsSql = OverdueRows;
    run.rowsParams = {in.pick};
    return BuildResult{run, QString()};
}

} // namespace documents
