/*
 * Builds the fixed report templates for the report screen and hands them out by name. Each builder
 * fills a ListTemplateSpec: page shape and title come from listShape and title, and the columns
 * are either placed one by one with col or divided by shares with spread. makeListTemplate then
 * turns the spec into a ReportTemplate, which some builders extend with footer labels or a sum.
 * templates() runs every builder in makers() once, on first use, and keeps the results in a static
 * hash keyed by template name for reportTemplate. reportTemplateNames instead reruns every builder
 * on each call.
 */
#include "ReportTemplates.h"

#include <QHash>
#include <stdexcept>

namespace reports {

using platform::ReportColumn;
using platform::ReportTemplate;
using platform::ListTemplateSpec;

namespace {

// General is the format a column gets when it needs nothing special. Dollar is the money format
// used by the money columns and every footer sum; spread compares against it to decide alignment.
const QString General;
const QString Dollar = platform::DollarFormat;

// A column whose heading and box have the same width.
ReportColumn col(int left, int width, const char *heading, const char *caption, const char *box, const char *field,
                 const QString &format = General, bool grows = false, int boxWidth = 0)
{
    // heading is the control name of the heading label and caption is its text; box is the control
    // name of the detail box and field is the data column it shows. boxWidth stays 0 unless a
    // caller passes it, as every vendor list column does.
    ReportColumn c;
    c.left = left;
    c.width = width;
    c.headingName = QString::fromLatin1(heading);
    c.heading = QString::fromLatin1(caption);
    c.boxName = QString::fromLatin1(box);
    c.field = QString::fromLatin1(field);
    c.format = format;
    c.grows = grows;
    c.boxWidth = boxWidth;
    return c;
}

ListTemplateSpec listShape(const char *name, const char *title, int width, bool landscape, const char *header,
                      int headerHeight, platform::ReportTitle label, int pageHeader, double headingPoints, int detail,
                      double detailPoints)
{
    // Only the heading and detail font sizes are set here, so every other font setting keeps the
    // ListTemplateSpec default.
    ListTemplateSpec s;
    s.name = QString::fromLatin1(name);
    s.title = QString::fromLatin1(title);
    s.width = width;
    s.landscape = landscape;
    s.headerSection = QString::fromLatin1(header);
    s.headerHeight = headerHeight;
    s.titleLabel = label;
    s.pageHeaderHeight = pageHeader;
    s.headingFont.points = headingPoints;
    s.detailHeight = detail;
    s.detailFont.points = detailPoints;
    return s;
}

platform::ReportTitle title(const char *name, int left, int top, int width, int height, const char *caption)
{
    // Brace initialisation fills ReportTitle in member order, so the arguments must stay in the
    // order name, left, top, width, height, caption.
    return {QString::fromLatin1(name), left, top, width, height, QString::fromLatin1(caption)};
}

// ---- The one-click lists ----

ReportTemplate tenantList()
{
    // A portrait list 11673 units wide. Only the Unit column grows, and Rent is the only column in
    // Dollar format.
    ListTemplateSpec s = listShape("TenantList", "Tenant List", 11673, false, "Section4", 450,
                              title("Label1", 144, 0, 4176, 390, "Tenant List"), 300, 8.25, 330, 8.25);
    s.columns = {
        col(144, 1728, "Label2", "Tenant", "txtTenant", "TenantReportName"),
        col(2016, 2016, "Label3", "Unit", "txtAddress", "Address", General, true),
        col(4176, 1296, "Label4", "City", "txtCity", "City"),
        col(5616, 570, "Label5", "State", "txtState", "State"),
        col(6336, 870, "Label6", "Zipcode", "txtZipcode", "Zipcode"),
        col(7344, 1005, "Label7", "Lease Date", "txtLeaseDate", "LeaseDate"),
        col(8496, 1005, "Label8", "Lease End", "Text1", "LeaseEndDate"),
        col(9648, 720, "Label9", "Rent ", "Text2", "UnitRentAmount", Dollar),
    };
    return makeListTemplate(s);
}

ReportTemplate vendorList()
{
    ListTemplateSpec s = listShape("VendorList", "Vendor List", 14415, true, "rptHeader", 495,
                              title("lblPerson", 144, 0, 4320, 390, "Vendor List"), 285, 9, 315, 8.25);
    s.columns = {
        col(144, 2016, "Label1", "Vendor", "txtVendor", "Vendor", General, true, 2592),
        col(2880, 1152, "Label2", "Contact", "txtContact", "Contact", General, true, 1572),
        col(4608, 1020, "Label3", "Address", "txtAddress", "Address", General, true, 1728),
        col(6480, 420, "Label4", "City", "txtCity", "City", General, false, 1584),
        col(8208, 570, "Label5", "State", "txtState", "State", General, false, 585),
        col(8928, 720, "Label6", "Zipcode", "txtZipcode", "Zipcode", General, false, 720),
        col(9792, 855, "Label7", "Pnone", "txtPhone1", "Phone1", General, false, 1140),
        col(11088, 1725, "Label9", "Email", "txtEmail", "Email", General, false, 1725),
        col(12960, 1290, "Label10", "Vendor Type", "Text4", "VendorType", General, true, 1290),
    };
    // Indices 6 to 8 are the Pnone, Email and Vendor Type columns, which get 8.25-point headings.
    // Inserting a column before them means changing this range.
    for (int i = 6; i < 9; ++i)
        s.columns[i].headingPoints = 8.25;
    return makeListTemplate(s);
}

ReportTemplate availableUnits()
{
    // The name given here becomes the hash key, so reportTemplate finds this list only as
    // "AVailableUnits", spelt exactly that way. Rent uses its own "#0.00" format instead of
    // Dollar.
    ListTemplateSpec s = listShape("AVailableUnits", "Available Units", 11565, false, "rptHeader", 765,
                              title("lblPerson", 144, 144, 7344, 435, ""), 288, 8.25, 342, 8.25);
    s.columns = {
        col(144, 1728, "Label2", "Unit", "txtAddress", "Address", General, true),
        col(2016, 1140, "Label3", "City", "txtCity", "City"),
        col(3312, 576, "Label4", "State", "txtState", "State"),
        col(4032, 864, "Label5", "Zipcode", "txtZipcode", "Zipcode"),
        col(5040, 720, "Label1", "County", "Text1", "County"),
        col(5904, 720, "Label6", "Bed", "Text3", "Bedrooms"),
        col(6768, 1152, "Label7", "Garage", "Text4", "Garage"),
        col(8064, 720, "Label9", "Bath", "Text5", "Baths", General, false, 585),
        col(8784, 1152, "Label10", "Exterior", "Text6", "Exterior"),
        col(10080, 720, "Label8", "Rent", "Text2", "UnitRentAmount", QStringLiteral("#0.00")),
    };
    return makeListTemplate(s);
}

ReportTemplate leaseEnd()
{
    ListTemplateSpec s = listShape("LeaseEnd", "Lease End Report", 9855, false, "Section4", 570,
                              title("Label1", 144, 0, 4170, 390, "Label1"), 435, 9, 360, 9);
    s.columns = {
        col(144, 2304, "Label2", "Tenant", "Text1", "TenantReportName"),
        col(2592, 2592, "Label3", "Unit", "Text2", "Address", General, true),
        col(5328, 1584, "Label4", "Lease Start Date", "Text3", "LeaseDate", General, false, 1440),
        col(7056, 1440, "Label5", "Lease End Date", "Text4", "LeaseEndDate"),
    };
    return makeListTemplate(s);
}

ReportTemplate leaseCategory()
{
    ListTemplateSpec s = listShape("LeaseCategory", "Lease Category", 11460, false, "Section4", 765,
                              title("Label11", 144, 144, 6768, 420, "Label11"), 432, 8.25, 333, 8.25);
    s.columns = {
        col(144, 1728, "Label2", "Unit", "txtAddress", "Address", General, true),
        col(2016, 1296, "Label3", "City", "txtCity", "City"),
        col(3456, 585, "Label4", "State", "txtState", "State"),
        col(4176, 870, "Label5", "Zipcode", "txtZipcode", "Zipcode"),
        col(5184, 1155, "Label1", "County", "Text1", "County"),
    };
    return makeListTemplate(s);
}

ReportTemplate tenantNotes()
{
    // A detail height of 1440, well above the 300 to 360 of the other lists, leaves room for the
    // growing Notes box, which is 5322 wide.
    ListTemplateSpec s = listShape("TenantNotes", "Tenant Notes", 10680, false, "Section4", 420,
                              title("Label1", 0, 0, 6768, 390, "Tenant Notes"), 429, 9, 1440, 8.25);
    s.columns = {
        col(0, 2160, "Label2", "Tenant", "Text1", "TenantReportName"),
        col(2304, 2880, "Label4", "UNit", "Text3", "Address"),
        col(5328, 1440, "Label3", "Notes", "Text2", "TenantNotes", General, true, 5322),
    };
    return makeListTemplate(s);
}


// ---- The period and by-entity templates: columns spread over the width in the given shares ----

struct Share {
    // Heading caption text shown above the column.
    const char *heading;
    const char *field;
    // Columns divide the usable width in proportion to this value against the sum over all shares,
    // so only the ratios matter.
    int share;             // relative width
    bool grows = false;
    QString format = General;
    // Passed on as the column's heading size.
    double headingPoints = 0;
};

// Headings Label2, Label3, ... over boxes Text1, Text2, ..., from 144 twips to the report's width.
QVector<ReportColumn> spread(int width, std::initializer_list<Share> shares)
{
    // Columns are laid out from a 144 margin on each side. Each width is truncated, so any units
    // lost to rounding are left at the right edge. Example for checking: width 14403 gives 14115
    // usable, and the shares sum to 108. Date gets 14115 * 11 / 108 = 1437, so its box is 1377
    // wide, and the next column starts at 1581. The shares must sum to more than zero.
    int total = 0;
    for (const Share &sh : shares)
        total += sh.share;
    const int usable = width - 144 - 144;
    QVector<ReportColumn> out;
    int left = 144, i = 0;
    for (const Share &sh : shares) {
        const int w = usable * sh.share / total;
        // The box is 60 narrower than its slot, and left advances by the full slot, which keeps a
        // 60 gap before the next column. The empty names passed here are replaced just below.
        ReportColumn c = col(left, w - 60, "", sh.heading, "", sh.field, sh.format, sh.grows);
        // The numbering is fixed by position: nine columns get headings Label2 to Label10 and
        // boxes Text1 to Text9.
        c.headingName = QStringLiteral("Label%1").arg(i + 2);
        c.boxName = QStringLiteral("Text%1").arg(i + 1);
        c.headingPoints = sh.headingPoints;
        // The test compares the format string, so only a column given exactly Dollar is
        // right-aligned.
        if (sh.format == Dollar)
            c.align = platform::ReportAlign::Right;
        out << c;
        left += w;
        ++i;
    }
    return out;
}

// The report footer: a bold caption left of the last column and the sum of `field` under it.
void addTotal(ReportTemplate &t, const char *caption, const char *field, double points = 8.25)
{
    // The detail part must already hold at least one box, because last() is read from it. Only
    // that box's left edge is used below.
    const ReportColumn last = [&] {
        const auto &boxes = t.part(platform::ReportPart::Detail).controls;
        ReportColumn c;
        c.left = boxes.last().left;
        c.width = boxes.last().width;
        return c;
    }();
    auto &footer = t.part(platform::ReportPart::ReportFooter);
    // Any footer height set before this call is replaced by 360.
    footer.height = 360;
    // The label is named Label followed by the page-header control count plus two. The caption
    // ends 100 before the last column: for checking that column starts at 12948, so the label runs
    // from 10748 and is 2100 wide.
    platform::ReportControl &label = t.add(platform::ReportPart::ReportFooter, platform::ReportControlType::Label,
                                           QStringLiteral("Label%1").arg(t.part(platform::ReportPart::PageHeader)
                                                                             .controls.size() + 2),
                                           last.left - 2200, 60, 2100, 300);
    label.caption = QString::fromLatin1(caption);
    label.font.bold = true;
    label.font.points = points;
    label.align = platform::ReportAlign::Right;
    // The sum runs from the last column's left edge to the template width and is named Function1,
    // so a template can take only one total from this helper.
    platform::ReportControl &sum = t.add(platform::ReportPart::ReportFooter, platform::ReportControlType::Function,
                                         QStringLiteral("Function1"), last.left, 60, t.width - last.left, 300);
    sum.field = QString::fromLatin1(field);
    sum.format = Dollar;
    sum.font.bold = true;
    sum.font.points = points;
    sum.align = platform::ReportAlign::Right;
}

ReportTemplate checking()
{
    ListTemplateSpec s = listShape("Checking", "Checking Report", 14403, true, "Section4", 570,
                              title("Label1", 144, 0, 8000, 390, "Checking Report"), 300, 8.25, 300, 8.25);
    s.columns = spread(14403, {{"Date", "PaymentDate", 11},
                               {"Payee", "ReportName", 17},
                               {"Category", "PayeeCategory", 11},
                               {"Unit/Expese", "ExpenseType", 15, true},
                               {"Bank/Account  No", "PaymentMethod", 15},
                               {"Charge Type", "Reason", 15, true},
                               {"Check No", "CheckCreditCardNo", 9},
                               {"Clear", "Cleared", 5},
                               {"Amount", "Amount", 10, false, Dollar}});
    ReportTemplate t = makeListTemplate(s);
    // The footer sums the Amount column, the last of the nine.
    addTotal(t, "Checking Total", "Amount");
    return t;
}

ReportTemplate accountPayable()
{
    ListTemplateSpec s = listShape("AccountPayable", "Accounts Payable Report", 14490, true, "rptHeader", 570,
                              title("lblPerson", 144, 0, 8000, 390, "lblPerson"), 300, 9, 300, 9);
    s.columns = spread(14490, {{"Date", "PaymentDate", 11},
                               {"Vendor/Payee", "ReportName", 20},
                               {"Unit", "Unit", 18, true, General, 8.25},
                               {"Description", "Reason", 20, true},
                               {"Pay Type", "PaymentMethod", 13},
                               {"Credit/Check No.", "CheckCreditCardNo", 10},
                               {"Amount", "Amount", 10, false, Dollar}});
    ReportTemplate t = makeListTemplate(s);
    // The nine-point caption and sum match the nine-point page fonts of this report.
    addTotal(t, "Total Payments", "Amount", 9);
    return t;
}

ReportTemplate unitExpense()
{
    ListTemplateSpec s = listShape("UnitExpense", "Unit Exspense Report", 13980, true, "rptHeader", 570,
                              title("lblPerson", 144, 0, 8000, 390, "Unit Exspense"), 300, 8.25, 300, 8.25);
    s.columns = spread(13980, {{"Pay Date", "PaymentDate", 10},
                               {"Unit", "Unit", 15, true},
                               {"Payee", "ReportName", 15},
                               {"ExpenseType", "ExpenseType", 12},
                               {"Description", "Reason", 16, true},
                               {"Payment Method", "PaymentMethod", 13, true},
                               {"Check/Credit No.", "CheckCreditCardNo", 10},
                               {"Amount", "Amount", 9, false, Dollar}});
    ReportTemplate t = makeListTemplate(s);
    addTotal(t, "Total Expenses", "Amount");
    return t;
}

ReportTemplate depositWithdraw()
{
    ListTemplateSpec s = listShape("DepositWithdraw", "Deposit Withdrawal", 14205, true, "Section4", 570,
                              title("Label8", 144, 0, 8000, 390, "Label8"), 300, 8.25, 300, 8.25);
    s.columns = spread(14205, {{"Trans Date", "TransactionDate", 11},
                               {"Bank", "Bank", 15},
                               {"Account No", "AccountNo", 12},
                               {"Account Type", "AccountType", 11},
                               {"Notes", "Notes", 25, true},
                               {"Deposit", "DepositAmount", 10, false, Dollar},
                               {"Withdraw", "WithdrawAmount", 10, false, Dollar}});
    // Neither money column gets a footer total, although both are right-aligned as Dollar columns.
    return makeListTemplate(s);
}

ReportTemplate accntReceivables()
{
    ListTemplateSpec s = listShape("AccntReceivables", "Accounts Receivable", 14460, true, "Section4", 570,
                              title("lblPerson", 144, 0, 8000, 390, ""), 300, 9, 300, 9);
    s.columns = spread(14460, {{"Date", "DueDate", 10},
                               {"Vendor/Payee", "Tenant", 20, true},
                               {"Unit", "Unit", 16, true, General, 8.25},
                               {"Description", "ChargeDescription", 20, true},
                               {"Pay Type", "PaymentMethod", 11},
                               {"Credit/Check No.", "PayNo", 12},
                               {"Amount", "Amount", 10, false, Dollar}});
    ReportTemplate t = makeListTemplate(s);
    addTotal(t, "Total Received", "Amount", 9);
    return t;
}

ReportTemplate taskMaintenance()
{
    ListTemplateSpec s = listShape("TaskMaintenance", "Maintenance Task", 14535, true, "Section4", 570,
                              title("Label1", 144, 0, 8000, 390, "Maintenance Task"), 300, 8.25, 300, 8.25);
    s.columns = spread(14535, {{"Supervisor", "SupervisorName", 14},
                               {"Entry Date", "EntryDate", 9},
                               {"DueDate", "DueDate", 9},
                               {"Employee", "EmployeeName", 14},
                               {"Unit", "Unit", 13, true},
                               {"Task", "Task", 27, true},
                               {"Level", "Level", 5},
                               {"Status", "Status", 9}});
    // This list has no Dollar column and no total.
    return makeListTemplate(s);
}

// A label of a footer or header at its place.
platform::ReportControl &label(ReportTemplate &t, platform::ReportPart part, const char *name, int left, int top,
                               int width, const char *caption, double points, bool bold)
{
    // Every label made here is 285 high. The control is returned for adjusting, but every caller
    // shown ignores it.
    platform::ReportControl &c =
        t.add(part, platform::ReportControlType::Label, QString::fromLatin1(name), left, top, width, 285);
    c.caption = QString::fromLatin1(caption);
    c.font.points = points;
    c.font.bold = bold;
    return c;
}

ReportTemplate unitCashFlow()
{
    ListTemplateSpec s = listShape("UnitCashFlow", "Unit Cash Flow", 14415, true, "Section4", 510,
                              title("Label1", 144, 0, 6336, 285, "Unit Cash Flow"), 540, 9.75, 330, 9);
    s.columns = {
        col(144, 2304, "Label3", "Unit", "Text1", "Unit", General, true),
        col(2592, 1575, "Label4", "Expense/Income", "Text3", "ExpenseIncome"),
        col(4320, 1005, "Label8", "Date", "Text6", "PaymentDate"),
        col(5472, 2736, "Label6", "Tenant/Payee", "Text2", "TenantPayee"),
        col(8352, 4464, "Label7", "Description", "Text5", "ChargeDescription", General, true),
        col(12960, 1305, "Label5", "Amount", "Text4", "AmountPaid", Dollar),
    };
    // Indices 2 and 3 are the Date and Tenant/Payee columns.
    s.columns[2].headingPoints = 9;
    s.columns[3].headingPoints = 9;
    ReportTemplate t = makeListTemplate(s);
    // This runs after makeListTemplate, so it moves every page-header control that call created,
    // whatever it is, to a top of 144 inside the 540-high page header.
    for (auto &c : t.part(platform::ReportPart::PageHeader).controls)
        c.top = 144;
    t.part(platform::ReportPart::PageFooter).height = 120;
    // The 1440-high footer holds three rows, 432 apart at tops 144, 576 and 1008. The right-hand
    // labels of each row start at 12960, the same left edge as the Amount column.
    t.part(platform::ReportPart::ReportFooter).height = 1440;
    using platform::ReportPart;
    label(t, ReportPart::ReportFooter, "Label11", 11520, 144, 1290, "Total Income", 9, true);
    label(t, ReportPart::ReportFooter, "Label2", 12960, 144, 1290, "Label2", 9, false);
    label(t, ReportPart::ReportFooter, "Label12", 11376, 576, 1440, "Total Expenses", 9, true);
    label(t, ReportPart::ReportFooter, "Label9", 12960, 576, 1290, "Label9", 9, false);
    label(t, ReportPart::ReportFooter, "Label13", 11376, 1008, 1440, "Cash Flow/Profit", 9, true);
    label(t, ReportPart::ReportFooter, "Label10", 12960, 1008, 1290, "Label10", 9, false);
    return t;
}

ReportTemplate tenantStatement()
{
    ListTemplateSpec s = listShape("TenantStatement", "TenantStatement", 14415, true, "Section4", 570,
                              title("Label1", 144, 0, 7056, 288, "Tenant Statement"), 435, 8.25, 435, 8.25);
    s.columns = {
        col(144, 2160, "Label3", "Tenant", "Text1", "TenantReportName"),
        col(2448, 2592, "Label4", "Unit", "Text2", "Unit", General, true),
        col(5184, 3165, "Label6", "Charge Type", "Text4", "ChargeType", General, true),
        col(8496, 1305, "Label9", "Entry Date", "Text6", "EntryDate", General, false, 1296),
        col(9936, 1290, "Label5", "DueDate", "Text3", "DueDate"),
        col(11376, 1440, "Label7", "Amount", "Text7", "Amount", Dollar),
        col(12960, 1305, "Label2", "Amount Paid", "Text5", "Paid", Dollar),
    };
    ReportTemplate t = makeListTemplate(s);
    // The footer sum below starts at 12960, the left edge of the Amount Paid column, and adds up
    // Paid. Unlike an addTotal sum, it is not set to bold.
    t.margin = 500;
    t.part(platform::ReportPart::PageFooter).height = 420;
    t.part(platform::ReportPart::ReportFooter).height = 855;
    label(t, platform::ReportPart::ReportFooter, "Label8", 11808, 0, 1005, "Total Paid", 8.25, true);
    platform::ReportControl &sum = t.add(platform::ReportPart::ReportFooter, platform::ReportControlType::Function,
                                         QStringLiteral("Function1"), 12960, 0, 1440, 285);
    sum.field = QStringLiteral("Paid");
    sum.format = Dollar;
    return t;
}

ReportTemplate outstandingBalance()
{
    ListTemplateSpec s = listShape("OutStandingTenantBalance", "OutStanding Tenant Balance", 10695, false, "Section4", 780,
                              title("Label1", 0, 0, 8640, 288, "Label1"), 300, 8.25, 288, 8.25);
    s.columns = {
        col(144, 855, "Label12", "Due Date", "Text9", "DueDate", General, false, 864),
        col(1152, 720, "Label11", "Period", "Text8", "Period"),
        col(2016, 1440, "Label2", "Tenant", "Text1", "TenantReportName"),
        col(3600, 1584, "Label8", "Unit", "Text6", "Unit", General, true),
        col(5328, 1020, "Label3", "Charge", "Text2", "ChargeType"),
        col(6480, 870, "Label4", "Amount", "Text3", "Amount", Dollar, false, 864),
        col(7488, 870, "Label9", "Late Fee", "Text7", "LateFee", Dollar),
        col(8496, 855, "Label5", "Credit", "Text4", "Paid", Dollar),
        col(9504, 1005, "Label6", "Balance Due", "Text5", "Outstanding", Dollar, false, 1014),
    };
    ReportTemplate t = makeListTemplate(s);
    t.part(platform::ReportPart::PageFooter).height = 180;
    t.part(platform::ReportPart::ReportFooter).height = 720;
    // The right-hand label starts at 9504, the left edge of the Balance Due column, so it sits
    // under that column.
    label(t, platform::ReportPart::ReportFooter, "Label7", 6912, 288, 2460, "Total Tenant Balances Owed:", 8.25,
          true);
    label(t, platform::ReportPart::ReportFooter, "Label10", 9504, 288, 1155, "Label10", 8.25, true);
    return t;
}

using Maker = ReportTemplate (*)();

const QList<Maker> &makers()
{
    // These are the 15 builders. Their order is the order reportTemplateNames returns, and a new
    // report is served only once its builder is listed here.
    static const QList<Maker> list = {tenantList,     vendorList,      availableUnits,   leaseEnd,       leaseCategory,
                                             tenantNotes,    checking,        accountPayable,   unitExpense,
                                             depositWithdraw, accntReceivables, taskMaintenance, unitCashFlow,
                                             tenantStatement, outstandingBalance};
    return list;
}

const QHash<QString, ReportTemplate> &templates()
{
    // The lambda runs once, at the first call. Each template is keyed by its own name, so a
    // builder whose name repeated an earlier one would replace it in the hash; the 15 names used
    // now are all different.
    static const QHash<QString, ReportTemplate> all = [] {
        QHash<QString, ReportTemplate> h;
        for (Maker m : makers()) {
            ReportTemplate t = m();
            h.insert(t.name, t);
        }
        return h;
    }();
    return all;
}

} // namespace

const ReportTemplate &reportTemplate(const QString &name)
{
    // Lookup is exact and case-sensitive. The returned reference points into a static hash that is
    // never changed, so it stays valid for the rest of the program.
    const auto it = templates().constFind(name);
    if (it == templates().constEnd())
        throw std::invalid_argument(QStringLiteral("There is no report %1.").arg(name).toStdString());
    return *it;
}

QStringList reportTemplateNames()
{
    QStringList names;
    // Every template is built again on each call rather than read from the cached hash, and each
    // one is then discarded once its name is taken.
    for (Maker m : makers())
        names << m().name;
    return names;
}

} // namespace reports
