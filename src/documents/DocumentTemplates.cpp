/*
 * Builds each document's report template in code. One maker function per document places labels,
 * text boxes, lines, images and summing functions by section and position in twips, and
 * documentTemplate finds the maker by name and builds a fresh template on every call. The small
 * helpers fix the house style (font sizes, bold titles, the blue company name, the text-box
 * height), so the makers give only names, positions and captions. Body text comes from fixedText
 * by document and key; flow stacks growing paragraphs so that later positions follow from earlier
 * ones. Labels left without a caption here are the places the run's captions fill.
 */
#include "DocumentTemplates.h"

#include "ChecklistInventory.h"
#include "DocumentBuilders.h"
#include "FixedTexts.h"

#include <stdexcept>

namespace documents {

namespace {

using platform::ReportControl;
using platform::ReportControlType;
using platform::ReportPart;
using platform::ReportTemplate;

// Short aliases used by the makers; no control here is placed in the page footer, so that part has
// no alias.
constexpr ReportPart Header = ReportPart::ReportHeader;
constexpr ReportPart PageHeader = ReportPart::PageHeader;
constexpr ReportPart Detail = ReportPart::Detail;
constexpr ReportPart Footer = ReportPart::ReportFooter;
const QString Blue = QStringLiteral("#0000ff");

// A template with its section heights (report header, page header, detail, page footer, report footer).
ReportTemplate make(const QString &name, const QString &title, int width, std::initializer_list<int> heights)
{
    ReportTemplate t(name, title, width, false);
    // 1080 twips is three quarters of an inch; companyLetterhead overrides it with 1440.
    t.margin = 1080;
    int i = 0;
    // Heights fill sections from the first in list order; every maker here passes five values, one
    // per section.
    for (int h : heights)
        t.sections[i++].height = h;
    return t;
}

ReportControl &label(ReportTemplate &t, ReportPart p, const QString &name, int left, int top, int width, int height,
                     const QString &caption = QString(), double points = 9.75, bool bold = false)
{
    // Callers that give only a position get an empty caption at 9.75 points in regular weight.
    ReportControl &c = t.add(p, ReportControlType::Label, name, left, top, width, height);
    c.caption = caption;
    c.font.points = points;
    c.font.bold = bold;
    return c;
}

ReportControl &title(ReportTemplate &t, ReportPart p, const QString &name, int left, int top, int width,
                     const QString &caption = QString(), bool blue = false)
{
    // Titles are 375 twips high and 14.25 points bold; the blue option is used for company-name
    // lines.
    ReportControl &c = label(t, p, name, left, top, width, 375, caption, 14.25, true);
    if (blue)
        c.color = Blue;
    return c;
}

ReportControl &box(ReportTemplate &t, ReportPart p, const QString &name, int left, int top, int width,
                   const QString &field, const QString &format = QString(), double points = 9.75)
{
    // Text boxes are always 285 twips high and show a field of the detail row; format names a
    // display format such as platform::DollarFormat, and an empty format means none.
    ReportControl &c = t.add(p, ReportControlType::TextBox, name, left, top, width, 285);
    c.field = field;
    c.format = format;
    c.font.points = points;
    return c;
}

ReportControl &line(ReportTemplate &t, ReportPart p, const QString &name, int left, int top, int width)
{
    // A line is a control 15 twips tall, as wide as asked.
    return t.add(p, ReportControlType::Line, name, left, top, width, 15);
}

// Paragraphs one under the other from `top`, each as wide as `width`, growing with their text; returns the top after
// the last. Each item is a label name and its caption.
int flow(ReportTemplate &t, ReportPart p, int top, int left, int width, const QList<QPair<QString, QString>> &items,
         int height = 285, int gap = 144, double points = 9.75)
{
    // top advances by the nominal height plus gap, whatever the text grows to. With the defaults,
    // three items starting at 144 sit at 144, 573 and 1002, and 1431 is returned.
    for (const auto &item : items) {
        ReportControl &c = label(t, p, item.first, left, top, width, height, item.second, points);
        c.canGrow = true;
        top += height + gap;
    }
    return top;
}

// The full letterhead: the company name across the top and two columns of four lines.
void letterhead(ReportTemplate &t, const QString &name, const QStringList &left, const QStringList &right, int top = 0)
{
    // The company name sits at top. Each column's first line is 432 below it and the rest follow
    // 288 apart, the left column at 144 and the right at 4320; with four lines and top 0, the last
    // sits at 1296.
    title(t, Header, name, 144, top, 7200, QString(), true);
    for (int i = 0; i < left.size(); ++i)
        label(t, Header, left[i], 144, top + 432 + i * 288, 3600, 285, QString(), 9.75, true);
    for (int i = 0; i < right.size(); ++i)
        label(t, Header, right[i], 4320, top + 432 + i * 288, 3600, 285, QString(), 9.75, true);
}

// Turns the Latin-1 document key into a QString for fixedText.
QString txt(const char *document, const QString &key) { return fixedText(QString::fromLatin1(document), key); }

ReportTemplate noticeOfTermination()
{
    // No page footer or report footer: the whole notice sits in the header and detail.
    ReportTemplate t = make("NoticeOfTermination", "Notice of Termination", 9360, {1680, 480, 5400, 0, 0});
    letterhead(t, "Label17", {"Label9", "Label10", "Label11", "Label12"},
               {"Label13", "Label14", "Label15", "Label16"});
    title(t, PageHeader, "lblPerson", 144, 60, 7200, "Notice of Termination of Tenancy ");
    label(t, Detail, "Label2", 144, 144, 500, 285, "To:", 9.75, true);
    box(t, Detail, "txtFirstName", 720, 144, 5000, "TenantReportName");
    label(t, Detail, "Label3", 144, 576, 8640, 285,
          "AND TO ALL PERSONS IN POSSESSION OF THE PREMISES COMMONLY KNOWN AS", 9.75, true);
    box(t, Detail, "Text2", 144, 936, 3600, "Address");
    box(t, Detail, "Text1", 3816, 936, 2160, "City");
    box(t, Detail, "Text3", 6048, 936, 720, "State");
    box(t, Detail, "Text4", 6840, 936, 1440, "Zipcode");
    // Label4 gets no caption here and may grow with the text the run gives it.
    label(t, Detail, "Label4", 144, 1440, 8640, 855).canGrow = true;
    // Both further-notice paragraphs share one position and start hidden, so whichever one is
    // shown fills the same space without moving the controls below.
    ReportControl &further30 = label(t, Detail, "Label5", 144, 2448, 8640, 855, txt("termination", "further-30"));
    further30.canGrow = true;
    further30.visible = false;
    ReportControl &further7 = label(t, Detail, "Label8", 144, 2448, 8640, 855, txt("termination", "further-7"));
    further7.canGrow = true;
    further7.visible = false;
    label(t, Detail, "Label6", 144, 3600, 720, 285, "Dated:", 9.75, true);
    // Label1, beside "Dated:", is left empty for the date.
    label(t, Detail, "Label1", 936, 3600, 2880, 285);
    line(t, Detail, "Line1", 144, 4464, 4320);
    label(t, Detail, "Label7", 144, 4536, 2160, 285, "(Signature)");
    box(t, Detail, "Text5", 144, 4896, 4320, "AgentReportName");
    return t;
}

ReportTemplate unitHandout()
{
    // The header holds the title and contact lines; the 9000-high detail holds the features, fees
    // and two images.
    ReportTemplate t = make("UnitHandout", "Unit Handout", 9360, {2160, 0, 9000, 0, 0});
    title(t, Header, "Label1", 144, 0, 6480, QString(), true);
    label(t, Header, "Label5", 144, 432, 6480, 285, QString(), 9.75, true);
    const QStringList left = {"Label6", "Label7", "Label25", "Label26"};
    const QStringList right = {"Label28", "Label29", "Label30", "Label31"};
    // Two columns of four contact lines start at 864, 288 apart; Label24 sits to the right of the
    // first row.
    for (int i = 0; i < 4; ++i) {
        label(t, Header, left[i], 144, 864 + i * 288, 3600, 285);
        label(t, Header, right[i], 3888, 864 + i * 288, 3600, 285);
    }
    label(t, Header, "Label24", 7560, 864, 1728, 285);
    label(t, Detail, "Label4", 144, 144, 2000, 285, "Rental Features For:", 9.75, true);
    box(t, Detail, "Text18", 2160, 144, 3240, "Address");
    box(t, Detail, "Text26", 5472, 144, 1800, "City");
    box(t, Detail, "Text27", 7344, 144, 576, "State");
    box(t, Detail, "Text28", 7992, 144, 1200, "Zipcode");
    const QList<QPair<QString, QString>> leftFeatures = {
        {"Bed Rooms:", "BedRooms"}, {"Baths:", "Baths"},         {"Garage:", "Garage"},    {"Architecture:", "Architecture"},
        {"Exterior:", "Exterior"},  {"Foundation:", "Foundation"}, {"Lot Size:", "LotSize"}, {"Fireplace:", "FirePLace"}};
    const QList<QPair<QString, QString>> rightFeatures = {{"Square Feet:", "SquareFeet"}, {"Heat:", "Heat"},
                                                          {"Cooling:", "Cooling"},       {"Year Built:", "YearBuilt"},
                                                          {"Directions:", "Directions"}};
    // Feature controls are numbered from 40 in creation order, label then box. Rows 0 to 4 take
    // four names each and rows 5 to 7 take two, so the features use 26 names, Label40 to Text65,
    // and n reaches 66.
    int n = 40;
    for (int i = 0; i < leftFeatures.size(); ++i) {
        // Rows are 288 apart from 576; the eighth row sits at 2592, above the requirements heading
        // at 3024.
        const int top = 576 + i * 288;
        label(t, Detail, QStringLiteral("Label%1").arg(n++), 144, top, 1440, 285, leftFeatures[i].first, 9.75, true);
        box(t, Detail, QStringLiteral("Text%1").arg(n++), 1656, top, 2880, leftFeatures[i].second);
        // The right list has five items, so rows 5 to 7 have only a left pair.
        if (i < rightFeatures.size()) {
            label(t, Detail, QStringLiteral("Label%1").arg(n++), 4680, top, 1440, 285, rightFeatures[i].first, 9.75,
                  true);
            // Only the right-hand feature boxes may grow.
            box(t, Detail, QStringLiteral("Text%1").arg(n++), 6192, top, 3000, rightFeatures[i].second).canGrow =
                true;
        }
    }
    label(t, Detail, "Label2", 144, 3024, 3600, 285, "Rental Requirement/s:", 9.75, true);
    const QList<QPair<QString, QString>> fees = {{"Application Fee:", "ApplicationFee"},
                                                 {"Monthly Rent:", "UnitRentAmount"},
                                                 {"Security Deposit:", "SecurityDeposit"},
                                                 {"Pet Fee:", "PetFee"}};
    for (int i = 0; i < fees.size(); ++i) {
        // Fees continue the numbering as Label66 to Text73, at tops 3312 to 4176, in dollar
        // format.
        const int top = 3312 + i * 288;
        label(t, Detail, QStringLiteral("Label%1").arg(n++), 432, top, 1728, 285, fees[i].first);
        box(t, Detail, QStringLiteral("Text%1").arg(n++), 2232, top, 1800, fees[i].second, platform::DollarFormat);
    }
    label(t, Detail, "Label18", 144, 4608, 9000, 285,
          "All lease rates or fees listed on this rental quote are subject to change after (30) working days. ")
        .canGrow = true;
    // Two images side by side, each 4320 by 3240, below the rate note.
    t.add(Detail, ReportControlType::Image, "Image1", 144, 5040, 4320, 3240);
    t.add(Detail, ReportControlType::Image, "Image2", 4680, 5040, 4320, 3240);
    // The two notes sit just under the images and stay hidden unless the run shows them.
    label(t, Detail, "lblPicNote", 144, 8352, 4320, 285, PictureMissing).visible = false;
    label(t, Detail, "lblMapNote", 4680, 8352, 4320, 285, MapMissing).visible = false;
    return t;
}

ReportTemplate noticeOfOverdueRent()
{
    // The 3600-high report footer holds the totals and the remit-to block.
    ReportTemplate t = make("NoticeOfOverdueRent", "Notice of Overdue Rent", 9360, {2880, 330, 300, 0, 3600});
    title(t, Header, "Label2", 144, 0, 7200, QString(), true);
    title(t, Header, "Label1", 144, 432, 7200, "Notice of Over Due Rent");
    label(t, Header, "Label4", 144, 936, 8640, 285);
    label(t, Header, "Label5", 144, 1224, 8640, 285);
    label(t, Header, "Label6", 144, 1512, 8640, 285);
    label(t, Header, "Label7", 144, 1944, 8640, 570, txt("overdue", "request")).canGrow = true;
    // Each tuple holds the heading label, its caption, the detail field, left, width, and whether
    // the value is money. The heading goes in the page header, and a box Text1 to Text6 goes in
    // the detail at the same left and width, so each column lines up.
    const QList<std::tuple<const char *, const char *, const char *, int, int, bool>> columns = {
        {"Label11", "Due Date", "DueDate", 144, 1296, false},        {"Label12", "Period", "Period", 1512, 1152, false},
        {"Label13", "Charge Type", "ChargeType", 2736, 2016, false}, {"Label15", "Amount", "Amount", 4824, 1296, true},
        {"Label16", "Late Fee", "LateFee", 6192, 1296, true},        {"Label21", "Credit", "Paid", 7560, 1296, true}};
    int n = 1;
    for (const auto &[heading, caption, field, left, width, money] : columns) {
        label(t, PageHeader, heading, left, 0, width, 300, caption, 9.75, true);
        box(t, Detail, QStringLiteral("Text%1").arg(n++), left, 0, width, field,
            money ? platform::DollarFormat : QString());
    }
    label(t, Footer, "Label18", 2736, 144, 2880, 285, "Amount Owed Before Credit", 9.75, true);
    // Label19 and Label10 are left empty for the before-credit and owed figures, while the credit
    // total is the report's own sum of Paid over the rows.
    label(t, Footer, "Label19", 7560, 144, 1296, 285);
    label(t, Footer, "Label14", 2736, 432, 2880, 285, "Total Credit", 9.75, true);
    ReportControl &sum = t.add(Footer, ReportControlType::Function, "Function1", 7560, 432, 1296, 285);
    sum.field = "Paid";
    sum.format = platform::DollarFormat;
    sum.font.points = 9.75;
    label(t, Footer, "Label17", 2736, 720, 2880, 285, "Total Amount Owed", 9.75, true);
    label(t, Footer, "Label10", 7560, 720, 1296, 285, QString(), 9.75, true);
    label(t, Footer, "Label20", 144, 1296, 3600, 285, "Remitt Payment To", 9.75, true);
    int top = 1584;
    // Six remit-to lines below the heading, 288 apart, from 1584 to 3024.
    for (const char *name : {"Label22", "Label23", "Label24", "Label8", "Label9", "Label11"}) {
        label(t, Footer, name, 144, top, 4320, 285);
        top += 288;
    }
    return t;
}

ReportTemplate rentReceipt()
{
    ReportTemplate t = make("RentReceipt", "Rent Receipt", 9360, {2310, 705, 3150, 360, 360});
    letterhead(t, "Label6", {"Label8", "Label9", "Label10", "Label11"}, {"Label12", "Label13", "Label14", "Label15"});
    title(t, PageHeader, "Label1", 144, 144, 4320, "Rent Receipt");
    label(t, Detail, "Label2", 144, 144, 2880, 285, QString(), 9.75, true);
    label(t, Detail, "Label4", 144, 576, 500, 285, "To:", 9.75, true);
    box(t, Detail, "Text1", 720, 576, 3240, "TenantReportName");
    label(t, Detail, "Label7", 4032, 576, 900, 285, "Address:", 9.75, true);
    // Label16 (the address) and Label3 (the receipt sentence) are left empty and may grow; the
    // signature line stays fixed at 2304 inside the 3150-high detail.
    label(t, Detail, "Label16", 4968, 576, 4320, 285).canGrow = true;
    label(t, Detail, "Label3", 144, 1008, 9000, 570).canGrow = true;
    line(t, Detail, "Line1", 144, 2304, 4320);
    label(t, Detail, "Label5", 144, 2376, 4320, 285, "Landlord/Agent Signature", 9.75, true);
    return t;
}

ReportTemplate petAgreement()
{
    // The whole agreement sits in the 11685-high page header; the detail has height 0.
    ReportTemplate t = make("PetAgreement", "Pet Agreement", 9360, {2340, 11685, 0, 360, 360});
    letterhead(t, "Label2", {"Label21", "Label22", "Label23", "Label24"}, {"Label25", "Label26", "Label27", "Label28"});
    title(t, Header, "Label1", 144, 1800, 4320, "Pet Agreement");
    QList<QPair<QString, QString>> items = {{"Label3", QString()}, {"Label4", txt("pet", "intro")}};
    // The fourteen numbered clauses take keys "1" to "14" and names Label5 to Label18.
    for (int i = 1; i <= 14; ++i)
        items.append({QStringLiteral("Label%1").arg(i + 4), txt("pet", QString::number(i))});
    // A tighter 72-twip gap; the signature controls are placed from where this flow ends.
    const int top = flow(t, PageHeader, 144, 144, 9000, items, 285, 72);
    // Signature lines are 576 below the last paragraph's nominal end, with their captions just
    // under them at 648.
    line(t, PageHeader, "Line1", 144, top + 576, 3600);
    line(t, PageHeader, "Line2", 5040, top + 576, 3600);
    label(t, PageHeader, "Label19", 144, top + 648, 3600, 285, "(Landlord/Agent Signature)");
    label(t, PageHeader, "Label20", 5040, top + 648, 3600, 285, "(Tenant Signature)");
    return t;
}

ReportTemplate extensionOfLease()
{
    ReportTemplate t =
        make("ExtensionOfLeaseAgreement", "Extension of Lease Agreement", 9360, {750, 540, 3765, 360, 360});
    title(t, Header, "Label3", 144, 144, 7200, QString(), true);
    title(t, PageHeader, "Label1", 144, 72, 7200, "Extension of Lease Agreement");
    // One body label carries the whole extension text and may grow past its 3500 height.
    label(t, Detail, "Label2", 144, 144, 9000, 3500).canGrow = true;
    return t;
}

ReportTemplate purchaseAgreement()
{
    ReportTemplate t =
        make("RealEstatePurchaseAgreement", "Real Estate Purchase Agreement", 9360, {630, 84, 0, 360, 360});
    title(t, Header, "Label1", 144, 144, 7200, "Real Estate Purchase Agreement");
    // Label2 opens the detail empty; top then becomes 144 + 285 + 144 = 573.
    int top = flow(t, Detail, 144, 144, 9000, {{"Label2", QString()}});
    ReportControl &h = label(t, Detail, "Label3", 144, top, 9000, 285, "PURCHASE PRICE", 9.75, true);
    h.align = platform::ReportAlign::Center;
    top += 360;
    label(t, Detail, "Label6", 144, top, 2400, 285, "The purchase price is: ");
    box(t, Detail, "Text1", 2592, top, 2400, "PurchasePrice", platform::DollarFormat);
    top += 432;
    // Each tuple is the name of a centred bold heading label, its caption, and the name of the
    // paragraph label that follows 300 below it.
    const QList<std::tuple<const char *, const char *, const char *>> clauses = {
        {"Label4", "NEW MORTGAGE SALE", "Label5"},
        {"Label7", "EVIDENCE OF TITLE", "Label8"},
        {"Label9", "TITLE OBJECTIONS", "Label10"},
        {"Label11", "EARNEST MONEY DEPOSIT", "Label12"},
        {"Label13", "TAXES AND PRORATED ITEMS", "Label14"},
        {"Label15", "WATER ESCROW", "Label16"},
        {"Label17", "PERSONAL PROPERTY", "Label18"},
        {"Label19", "CLOSING", "Label20"},
        {"Label21", "PAYMENT OF FEES AND CLOSING COSTS", "Label23"},
        {"Label22", "POSSESSION", "Label24"},
        {"Label25", "SELLER'S DISCLOSURE STATEMENT", "Label26"},
        {"Label27", "INSPECTION CONTINGENCY", "Label28"},
        {"Label29", "LEAD BASED PAINT INSPECTION CONTINGENCY", "Label30"},
        {"Label31", "CONDITION OF PROPERTY", "Label32"},
        {"Label33", "LEGAL DESCRIPTION", "Label34"},
        {"Label35", "SELLER'S DEFAULT", "Label36"},
        {"Label37", "BINDING AGREEMENT", "Label38"},
        {"Label39", "TIME OF THE ESSENCE", "Label40"},
        {"Label41", "ENTIRE AGREEMENT", "Label42"},
        {"Label43", "ALL AGREEMENTS IN WRITING", "Label44"},
        {"Label45", "EFFECTIVE DATE", "Label46"}};
    for (const auto &[headingName, heading, paragraph] : clauses) {
        ReportControl &c = label(t, Detail, headingName, 144, top, 9000, 285, heading, 9.75, true);
        c.align = platform::ReportAlign::Center;
        const QString name = QString::fromLatin1(paragraph);
        // Paragraph text is looked up by the paragraph label's own name; Label12, under the
        // earnest money heading, gets none and stays empty here.
        top = flow(t, Detail, top + 300, 144, 9000,
                   {{name, name == QLatin1String("Label12") ? QString() : txt("purchase", name)}});
    }
    top = flow(t, Detail, top, 144, 9000,
               {{"Label47", "The Seller and Purchasers have executed this agreement on the date(s) written below."}});
    // Three signature blocks: two side by side 288 below the closing sentence, the third 2016
    // below it.
    label(t, Detail, "Label48", 144, top + 288, 4320, 1440).canGrow = true;
    label(t, Detail, "Label49", 4680, top + 288, 4320, 1440).canGrow = true;
    label(t, Detail, "Label50", 144, top + 2016, 4320, 1440).canGrow = true;
    // The clauses are placed by running total, so the detail height is set from the final top; the
    // third block ends at top + 2016 + 1440 = top + 3456, inside top + 3600.
    t.part(Detail).height = top + 3600;
    return t;
}

ReportTemplate optionAgreement()
{
    ReportTemplate t = make("LeasetoPurchaseOptionAgreement", "Lease to Purchase Option Agreement", 9360,
                            {1110, 90, 0, 30, 360});
    title(t, Header, "Label2", 144, 0, 7200, QString(), true);
    title(t, Header, "Label1", 144, 432, 7200, "Lease to Purchase Option Agreement");
    // Empty items are left for the run's captions; the others take fixedText under their own label
    // names, and the whole flow is at 9 points.
    QList<QPair<QString, QString>> items = {{"Label3", QString()}, {"Label4", QString()},
                                            {"Label5", txt("option", "Label5")}, {"Label6", QString()},
                                            {"Label7", txt("option", "Label7")}, {"Label8", QString()},
                                            {"Label9", QString()}};
    for (int i = 10; i <= 18; ++i)
        items.append({QStringLiteral("Label%1").arg(i), txt("option", QStringLiteral("Label%1").arg(i))});
    items.append({"Label19", QString()});
    items.append({"Label20", txt("option", "Label20")});
    items.append({"Label21", txt("option", "Label21")});
    const int top = flow(t, Detail, 144, 144, 9000, items, 285, 144, 9);
    // Four signature blocks in a two-by-two grid: i % 2 picks the column and i / 2 the row, 1584
    // apart, so Label22 and Label23 share the first row and Label24 and Label25 the second.
    for (int i = 0; i < 4; ++i) {
        ReportControl &c = label(t, Detail, QStringLiteral("Label%1").arg(22 + i), i % 2 ? 4680 : 144,
                                 top + 288 + (i / 2) * 1584, 4320, 1296, QString(), 9);
        c.canGrow = true;
    }
    // The second row ends at top + 288 + 1584 + 1296 = top + 3168, inside the height set here.
    t.part(Detail).height = top + 3600;
    return t;
}

// A group's heading: its letter and name, then the two column captions, moved over their columns with blanks
// (Arial 9 pt bold: about 50 twips a blank, 110 a letter).
QString inventoryHeading(const InventoryGroup &g)
{
    // The move-in and move-out columns start 144 further left in groups with wideColumns;
    // inspectionChecklist uses the same positions for its lines.
    const int in = g.wideColumns ? 2736 : 2880;
    const int out = g.wideColumns ? 5616 : 5760;
    // One blank per 50 twips of gap, never fewer than 2. A 7-letter heading ends near 770, so with
    // in = 2880 the pad is (2880 - 770) / 50 = 42 blanks.
    const auto pad = [](int from, int to) { return QString(std::max(2, (to - from) / 50), QLatin1Char(' ')); };
    const int afterName = int(g.heading.size()) * 110;
    // The second gap is measured from the estimated end of the move-in caption, not from the
    // column start.
    const int afterIn = in + int(g.moveIn.size()) * 110;
    return g.heading + pad(afterName, in) + g.moveIn + pad(afterIn, out) + g.moveOut;
}

ReportTemplate inspectionChecklist()
{
    // A wider page (10095) than the other documents; all of both sections sits in the detail.
    ReportTemplate t = make("RentalPropertyInspectionChecklist", "Rental Property Inspection Checklist", 10095,
                            {1050, 15, 0, 360, 360});
    title(t, Header, "Label1", 144, 0, 7200, QString(), true);
    title(t, Header, "Label2", 144, 432, 7200, "Rental Property Inspection Checklist (Section 1)");
    int top = 144;
    const QStringList working = workingConditionLines();
    // Labels 3 to 50 are 288 apart. Label3 is empty, Label4 to Label38 take fixedText keyed by
    // their number, and Label39 to Label50 take workingConditionLines() items 0 to 11, so that
    // list must hold at least twelve lines.
    for (int n = 3; n <= 50; ++n) {
        QString caption;
        if (n >= 39)
            caption = working.at(n - 39);
        else if (n > 3)
            caption = txt("checklist", QString::number(n));
        label(t, Detail, QStringLiteral("Label%1").arg(n), 144, top, 9800, 285, caption, 9);
        top += 288;
    }
    top += 576;
    title(t, Detail, "Label51", 144, top, 9000, "Rental Property Inventory and Condition Form (Section 2)");
    top += 504;
    label(t, Detail, "Label52", 144, top, 9000, 285, "INVENTORY AND CONDITION FORM CONCERNING THE PROPERTY AT:", 9.75,
          true);
    top += 288;
    // Label53 is left empty for the property's address.
    label(t, Detail, "Label53", 144, top, 9000, 285);
    top += 432;
    // The instructions paragraph starts 855 high, with a 288 gap after it.
    top = flow(t, Detail, top, 144, 9800, {{"Label54", txt("checklist", "instructions")}}, 855, 288, 9);
    // Group labels continue from Label55 and lines from Line1, so the generated names depend on
    // the groups' order and item counts.
    int n = 55, lines = 1;
    for (const InventoryGroup &g : inventoryGroups()) {
        const int in = g.wideColumns ? 2736 : 2880;
        const int out = g.wideColumns ? 5616 : 5760;
        top += 144;
        label(t, Detail, QStringLiteral("Label%1").arg(n++), 0, top, 9800, 285, inventoryHeading(g), 9, true);
        top += 288;
        for (const QString &item : g.items) {
            // Item labels start 288 in and end at the first column; the shut-off valve row ends at
            // 3744 to make room for its Yes/No pair.
            label(t, Detail, QStringLiteral("Label%1").arg(n++), 288, top, (item == ShutOffValve ? 3744 : in) - 288,
                  285, item, 9);
            // That row gets Yes at 3744 and No at 6480, each followed by a 1161-twip line, in
            // place of the two condition lines.
            if (item == ShutOffValve) {
                label(t, Detail, QStringLiteral("Label%1").arg(n++), 3744, top, 432, 285, "Yes", 9);
                line(t, Detail, QStringLiteral("Line%1").arg(lines++), 4176, top, 1161);
                label(t, Detail, QStringLiteral("Label%1").arg(n++), 6480, top, 432, 285, "No", 9);
                line(t, Detail, QStringLiteral("Line%1").arg(lines++), 6912, top, 1161);
            } else {
                // Every other item gets a 2745-twip line under each of the two columns.
                line(t, Detail, QStringLiteral("Line%1").arg(lines++), in, top, 2745);
                line(t, Detail, QStringLiteral("Line%1").arg(lines++), out, top, 2745);
            }
            top += 288;
        }
    }
    top = flow(t, Detail, top + 288, 144, 9800, {{"Label338", txt("checklist", "acknowledgement")}});
    // Four signature blocks: Label339 and Label340 on the left, Label341 and Label342 on the
    // right, with i % 2 choosing the row 1440 apart.
    for (int i = 0; i < 4; ++i) {
        ReportControl &c = label(t, Detail, QStringLiteral("Label%1").arg(339 + i), i < 2 ? 144 : 4896,
                                 top + 288 + (i % 2) * 1440, 3890, 1290);
        c.canGrow = true;
    }
    // The lower blocks end at top + 288 + 1440 + 1290 = top + 3018, inside the height set here.
    t.part(Detail).height = top + 3168;
    return t;
}

ReportTemplate depositStatement()
{
    ReportTemplate t =
        make("StatementOfSecurityDeposit", "Statement of Security Deposit", 10245, {3645, 330, 315, 45, 3450});
    title(t, Header, "Label1", 0, 0, 7200, QString(), true);
    title(t, Header, "Label2", 0, 432, 7200, "Statement of Security Deposit");
    label(t, Header, "Label3", 0, 936, 2800, 285);
    label(t, Header, "Label4", 2880, 936, 4320, 285);
    label(t, Header, "Label5", 0, 1224, 9000, 285);
    label(t, Header, "Label6", 0, 1512, 9000, 285);
    label(t, Header, "Label7", 0, 1800, 9000, 285);
    label(t, Header, "Label29", 0, 2232, 2700, 285, "Deposit Required or Received: ", 8.25, true);
    label(t, Header, "Label8", 2736, 2232, 2160, 285);
    label(t, Header, "Label9", 0, 2808, 4320, 285, "Security Deposit Deductions:", 9.75, true);
    // Each tuple is the heading name, its caption, the box name, the field, its left edge, and
    // whether the value is money.
    const QList<std::tuple<const char *, const char *, const char *, const char *, int, bool>> columns = {
        {"Label15", "Entry Date", "Text6", "EntryDate", 0, false},
        {"Label30", "Due Date", "Text7", "DueDate", 1008, false},
        {"Label10", "Period", "Text1", "Period", 2304, false},
        {"Label11", "Charge Type", "Text2", "ChargeType", 3744, false},
        {"Label12", "Amount", "Text3", "Amount", 5328, true},
        {"Label31", "Late Fee", "Text8", "LateFee", 6480, true},
        {"Label13", "Credit", "Text4", "Paid", 7632, true}};
    for (int i = 0; i < columns.size(); ++i) {
        const auto &[heading, caption, boxName, field, left, money] = columns[i];
        // Each column runs to 72 short of the next column's left, and the last runs to 8900: Entry
        // Date is 1008 - 0 - 72 = 936 wide, Credit 8900 - 7632 - 72 = 1196.
        const int width = (i + 1 < columns.size() ? std::get<4>(columns[i + 1]) : 8900) - left - 72;
        label(t, PageHeader, heading, left, 0, width, 300, caption, 8.25, true);
        box(t, Detail, boxName, left, 0, width, field, money ? platform::DollarFormat : QString(), 8.25);
    }
    // Values named Function… become report sums; the others (Label33, Label27, Label28) are empty
    // labels for the deposit and the two balances.
    const QList<std::tuple<const char *, const char *, const char *>> figures = {
        {"Label16", "Subtract From Deposit", "Function1"}, {"Label32", "Tenant Deposit", "Label33"},
        {"Label14", "Total Credit", "Function3"},          {"Label17", "Balance Due To Tenant", "Label27"},
        {"Label18", "Balance Due to Landlord", "Label28"}};
    int top = 144;
    for (const auto &[name, caption, value] : figures) {
        label(t, Footer, name, 0, top, 2800, 285, caption, 9.75, true);
        const QString v = QString::fromLatin1(value);
        if (v.startsWith(QLatin1String("Function"))) {
            ReportControl &f = t.add(Footer, ReportControlType::Function, v, 2880, top, 1800, 285);
            // Function1 sums Outstanding and Function3 sums Paid, both in dollar format.
            f.field = v == QLatin1String("Function1") ? QStringLiteral("Outstanding") : QStringLiteral("Paid");
            f.format = platform::DollarFormat;
            f.font.points = 9.75;
        } else {
            label(t, Footer, v, 2880, top, 1800, 285);
        }
        top += 288;
    }
    // The refund addresses start one blank row below the last figure.
    top += 288;
    label(t, Footer, "Label19", 0, top, 2880, 285, "Refund Address for Tenant", 9.75, true);
    label(t, Footer, "Label20", 3024, top, 2880, 285, "Refund Address for Landlord", 9.75, true);
    // Three address lines under each heading: Label21 to Label23 on the tenant side, Label24 to
    // Label26 on the landlord side.
    for (int i = 0; i < 3; ++i) {
        label(t, Footer, QStringLiteral("Label%1").arg(21 + i), 0, top + 288 * (i + 1), 2880, 285);
        label(t, Footer, QStringLiteral("Label%1").arg(24 + i), 3024, top + 288 * (i + 1), 2880, 285);
    }
    return t;
}

ReportTemplate leaseGuarantee()
{
    ReportTemplate t =
        make("ResidentialLeaseGuarantee", "Residential Lease Guarantee", 9360, {1200, 30, 0, 360, 360});
    title(t, Header, "Label4", 144, 0, 6180, QString(), true);
    title(t, Header, "Label2", 144, 432, 6180, "Residential Lease Guarantee");
    // Label3 and Label11 are left empty among paragraphs taken from fixedText under their label
    // names.
    QList<QPair<QString, QString>> items = {{"Label1", txt("guarantee", "Label1")}, {"Label3", QString()}};
    for (int i = 5; i <= 10; ++i)
        items.append({QStringLiteral("Label%1").arg(i), txt("guarantee", QStringLiteral("Label%1").arg(i))});
    items.append({"Label11", QString()});
    items.append({"Label12", txt("guarantee", "Label12")});
    int top = flow(t, Detail, 144, 144, 8640, items);
    const QString sign = QStringLiteral("Guarantor's Signature ______________________________");
    const QString printed = QStringLiteral("Printed Name ______________________________");
    const QString date = QStringLiteral("Date ______________");
    top = flow(t, Detail, top + 144, 144, 8640,
               {{"Label14", sign}, {"Label15", printed}, {"Label16", date}, {"Label17", sign}, {"Label18", printed},
                {"Label19", date}});
    // The company name is repeated inside the detail, shrunk to 12 points after title() set 14.25.
    ReportControl &company = title(t, Detail, "Label21", 144, top + 576, 6180, QString(), true);
    company.font.points = 12;
    top = flow(t, Detail, top + 1008, 144, 8640,
               {{"Label13", "Application for Guarantee of Residential Lease"}, {"Label20", QString()}});
    const QStringList application = {
        "Guarantor's Name (first, middle, last): ______________________________________________",
        "Address: _________________________________________________________________________",
        "E-mail: ________________________ Home Phone: ______________ Work Phone: ______________ Mobile/Pager: "
        "______________",
        "Soc. Sec. No.: ______________ Driver License No: ______________ (State) ____",
        "Date of Birth: __________ Height: ______ Weight: ______ Eye Color: ______ Hair Color: ______",
        "Marital Status: ______________ Citizenship: (Country) ______________",
        "Employer: ________________________________________________________________________",
        "Employer's Address: ______________________________________________________________",
        "Supervisor's Name: ________________________ Phone: ______________ Fax: ______________",
        "Start Date: __________ Gross Monthly Income: $____________ Position: ____________________",
        "______________________________________________________________________________________",
        "______________________________________________________________________________________"};
    QList<QPair<QString, QString>> lines;
    // Two application blocks, Label22 to Label33 and Label34 to Label45; the first line of each is
    // prefixed "(1) " or "(2) ".
    for (int g = 0; g < 2; ++g)
        for (int i = 0; i < 12; ++i)
            lines.append({QStringLiteral("Label%1").arg((g ? 34 : 22) + i),
                          i == 0 ? QStringLiteral("(%1) ").arg(g + 1) + application[0] : application[i]});
    top = flow(t, Detail, top + 144, 144, 8640, lines, 285, 72);
    top = flow(t, Detail, top + 144, 144, 8640,
               {{"Label46", txt("guarantee", "Label46")},
                {"Label47", txt("guarantee", "Label47")},
                {"Label48", sign + QStringLiteral("   ") + date},
                {"Label49", sign + QStringLiteral("   ") + date}});
    // The detail ends exactly where the last flow ends.
    t.part(Detail).height = top;
    return t;
}

ReportTemplate basicRental()
{
    ReportTemplate t = make("BasicRentalAgreement", "Basic Rental Agreement", 9360, {1320, 135, 0, 360, 360});
    title(t, Header, "Label5", 144, 0, 6336, QString(), true);
    title(t, Header, "Label1", 144, 576, 6336, "Basic Rental/Lease Agreement");
    const auto r = [](const char *key) { return fixedText("rental", QString::fromLatin1(key)); };
    // Label2 to Label12, without Label5, which is the header's company title; only Label11 has
    // fixed text here (key "8").
    QList<QPair<QString, QString>> items = {{"Label2", {}}, {"Label3", {}}, {"Label4", {}}, {"Label6", {}},
                                            {"Label7", {}}, {"Label8", {}}, {"Label9", {}}, {"Label10", {}},
                                            {"Label11", r("8")}, {"Label12", {}}};
    // Keys 10 to 27 go to Label13 to Label30, three above the key.
    for (int i = 10; i <= 27; ++i)
        items.append({QStringLiteral("Label%1").arg(i + 3), fixedText("rental", QString::number(i))});
    items += QList<QPair<QString, QString>>{{"Label31", "___X___  Lead Based Paint Disclosure Form"},
                                            {"Label32", "___X___  EPA Pamphlet "},
                                            {"Label33", {}},
                                            {"Label34", {}},
                                            {"Label35", r("30")},
                                            {"Label36", r("31")},
                                            {"Label37", "_______ Number of keys and purposes for keys: For accesses "
                                                        "to rental property"},
                                            {"Label38", "___X___ House Rules ___X___ Pet Agreement "},
                                            {"Label39", "___ Other ___________________________________________________"},
                                            {"Label40", r("32")},
                                            {"Label41", r("33")},
                                            {"Label42", {}},
                                            {"Label43", {}},
                                            {"Label44", {}}};
    // The detail height is the top that flow returns after the last item.
    t.part(Detail).height = flow(t, Detail, 144, 144, 8700, items);
    return t;
}

ReportTemplate leadBasedPaint()
{
    ReportTemplate t = make("LeadBasedPaint", "Lead Based Paint Disclosure ", 9360, {900, 0, 0, 360, 360});
    title(t, Header, "Label1", 144, 0, 6768, QString(), true);
    title(t, Header, "Label2", 144, 432, 6768, "Lead-Based Paint Disclosure (Rental)");
    const auto l = [](const char *key) { return fixedText("lead", QString::fromLatin1(key)); };
    int n = 3;
    QList<QPair<QString, QString>> items;
    // add names each item from the running counter n; the value set above is replaced when n is
    // reset to 30 below.
    const auto add = [&](const QString &text) { items.append({QStringLiteral("Label%1").arg(n++), text}); };
    // The names the form's own labels carry come first; the pamphlet's labels are numbered after them.
    items = {{"Label3", "WARNING! LEAD FROM PAINT, DUST, AND SOIL CAN BE DANGEROUS IF NOT MANAGED PROPERLY"},
             {"Label7", {}},
             {"Label4", "Disclosure of Information on Lead-Based Paint and/or Lead-Based Paint Hazards"},
             {"Label5", "Lead Warning Statement"},
             {"Label6", l("warning-statement")},
             {"Label8", "Landlord's Disclosure (initial)\n" + l("landlord")},
             {"Label16", "Tenant's Acknowledgment (initial)\n" + l("tenant")},
             {"Label25", "Agent's Acknowledgment (initial) \n" + l("agent")},
             {"Label27", l("initials")},
             {"Label28", "Certification of Accuracy"},
             {"Label29", l("certification")}};
    n = 30;
    // Three signature lines become Label30 to Label32, then Label33 is a blank spacer and Label34
    // and Label35 hold the pamphlet title and agencies.
    for (const char *who : {"Tenant Signature", "Landlord/Agent", "Landlord/Agent"})
        add(QStringLiteral("______________________________ %1     ______________________________ Printed Name     "
                           "____________ Date")
                .arg(QString::fromLatin1(who)));
    add(QString());
    add(l("title"));
    add(l("agencies"));
    const QList<std::pair<const char *, const char *>> sections = {
        {"Simple Steps To Protect Your Family From Lead Hazards", "simple-steps"},
        {"Are You Planning To Buy, Rent, or Renovate a Home Built Before 1978?", "planning"},
        {"IMPORTANT!", "important"},
        {"Lead From Paint, Dust, and Soil Can Be Dangerous If Not Managed Properly", "facts"},
        {"Lead Gets in the Body in Many Ways", "body"},
        {"Lead Effects", "effects"},
        {"Where Lead-Based Paint Is Found", "where"},
        {"Checking Your Family for Lead", "checking-family"},
        {"Identifying Lead Hazards", "identifying"},
        {"Checking Your Home for Lead", "checking-home"},
        {"What You Can Do Now To Protect Your Family", "now"},
        {"Reducing Lead Hazards In The Home", "reducing"},
        {"Remodeling or Renovating a Home With Lead-Based Paint", "renovating"},
        {"Other Sources of Lead", "other-sources"},
        {"For More Information", "more-information"}};
    // Each section adds a heading label and a text label, so the fifteen sections take Label36 to
    // Label65.
    for (const auto &[heading, key] : sections) {
        add(QString::fromLatin1(heading));
        add(l(key));
    }
    int top = 144;
    for (const auto &item : items) {
        // Only these four form headings are bold at this point; the pamphlet's are made bold after
        // placement.
        const bool heading = item.first == QLatin1String("Label3") || item.first == QLatin1String("Label4") ||
                             item.first == QLatin1String("Label5") || item.first == QLatin1String("Label28");
        // Label5 moves in to 576 and is 8568 wide, so its right edge stays at 9144 like the
        // others.
        const bool indented = item.first == QLatin1String("Label5");
        ReportControl &c = label(t, Detail, item.first, indented ? 576 : 144, top, indented ? 8568 : 9000, 285,
                                 item.second, 9.75, heading);
        c.canGrow = true;
        // A fixed 429-twip step, the same as flow's defaults, whatever each label grows to.
        top += 285 + 144;
    }
    // The pamphlet's title and headings stand out.
    for (ReportControl &c : t.part(Detail).controls)
        for (const auto &[heading, key] : sections)
            if (c.caption == QLatin1String(heading) || c.caption == l("title"))
                c.font.bold = true;
    // The bold pass matches by caption, so any label whose text equals a section heading or the
    // title is made bold.
    t.part(Detail).height = top;
    return t;
}

ReportTemplate managementAgreement()
{
    ReportTemplate t =
        make("PropertyManagementAgreement", "Property Management Agreement", 9360, {375, 360, 0, 75, 0});
    // A centred 12-point heading alone in the report header.
    label(t, Header, "Label1", 144, 0, 9000, 330, "PROPERTY MANAGEMENT AGREEMENT", 12, true).align =
        platform::ReportAlign::Center;
    const auto m = [](const QString &key) { return fixedText("management", key); };
    QList<QPair<QString, QString>> items = {{"Label2", {}},
                                            {"Label3", "WITNESSETH"},
                                            {"Label4", m("1")},
                                            {"Label5", {}},
                                            {"Label6", {}},
                                            {"Label7", {}},
                                            {"Label8", "4. MANAGEMENT SERVICES TO BE PROVIDED."}};
    int n = 9;
    // Clauses a to j become Label9 to Label18.
    for (const char *key : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"})
        items.append({QStringLiteral("Label%1").arg(n++), m(QString::fromLatin1(key))});
    items += QList<QPair<QString, QString>>{{"Label19", m("5")}, {"Label20", m("6")}, {"Label21", m("7")}};
    const QStringList owner = {"Label22", "Label23", "Label24", "Label25", "Label26",
                               "Label27", "Label28", "Label30", "Label29"};
    // Keys o-a to o-i follow the list order, and Label30 comes before Label29, so o-h goes to
    // Label30 and o-i to Label29.
    for (int i = 0; i < owner.size(); ++i)
        items.append({owner[i], m(QStringLiteral("o-") + QChar('a' + i))});
    items += QList<QPair<QString, QString>>{{"Label31", m("8")},  {"Label32", m("8-b")}, {"Label33", m("8-c")},
                                            {"Label34", m("9")},  {"Label35", m("9-b")}, {"Label36", m("10")},
                                            {"Label37", m("10-b")}, {"Label38", m("10-c")}, {"Label39", m("witness")}};
    int top = 144;
    for (const auto &item : items) {
        // Label7 is indented, as is any caption whose second and third characters are '.' and ')',
        // such as "a.) …". Indented labels start at 576 and are 8628 wide, so every label ends at
        // 9204.
        const bool indented = item.first == QLatin1String("Label7") ||
                              (item.second.size() > 2 && item.second.at(1) == QLatin1Char('.') &&
                               item.second.at(2) == QLatin1Char(')'));
        ReportControl &c = label(t, Detail, item.first, indented ? 576 : 144, top, indented ? 8628 : 9060, 285,
                                 item.second);
        c.canGrow = true;
        top += 285 + 144;
    }
    top += 432;
    label(t, Detail, "Label40", 144, top, 3165, 285);
    label(t, Detail, "Label42", 4320, top, 720, 285, "Date:");
    label(t, Detail, "Label44", 5112, top, 2160, 285);
    line(t, Detail, "Line1", 144, top + 300, 3165);
    top += 720;
    label(t, Detail, "Label41", 144, top, 3165, 285);
    label(t, Detail, "Label43", 4320, top, 720, 285, "Date");
    label(t, Detail, "Label45", 5112, top, 2160, 285);
    line(t, Detail, "Line2", 144, top + 300, 3165);
    // The detail ends 576 below the second row's top.
    t.part(Detail).height = top + 576;
    return t;
}

ReportTemplate companyLetterhead()
{
    // A narrower page (7635) with a one-inch margin of 1440 twips.
    ReportTemplate t = make("CompanyLetterhead", "Company Letterhead - Company Letter", 7635, {3615, 30, 6285, 360, 360});
    t.margin = 1440;
    ReportControl &name = label(t, Header, "Label1", 144, 288, 5475, 435, QString(), 14.25, true);
    name.color = Blue;
    label(t, Header, "Label2", 144, 720, 5475, 285, QString(), 8.25, true);
    const int tops[] = {1152, 1440, 1728, 2016, 2304, 2592};
    // Label3 to Label8 are 288 apart from 1152; Label10 is the last header line and Label9 is the
    // growing body in the detail.
    for (int i = 0; i < 6; ++i)
        label(t, Header, QStringLiteral("Label%1").arg(3 + i), 144, tops[i], 3885, 435);
    label(t, Header, "Label10", 144, 3168, 3885, 285);
    label(t, Detail, "Label9", 144, 0, 7485, 2880).canGrow = true;
    return t;
}

using Maker = ReportTemplate (*)();
const QList<QPair<QString, Maker>> &makers()
{
    // Each entry's key equals the name its maker passes to make, for all fifteen templates.
    static const QList<QPair<QString, Maker>> list = {
        {"NoticeOfTermination", noticeOfTermination},
        {"UnitHandout", unitHandout},
        {"NoticeOfOverdueRent", noticeOfOverdueRent},
        {"RentReceipt", rentReceipt},
        {"PetAgreement", petAgreement},
        {"ExtensionOfLeaseAgreement", extensionOfLease},
        {"RealEstatePurchaseAgreement", purchaseAgreement},
        {"LeasetoPurchaseOptionAgreement", optionAgreement},
        {"RentalPropertyInspectionChecklist", inspectionChecklist},
        {"StatementOfSecurityDeposit", depositStatement},
        {"ResidentialLeaseGuarantee", leaseGuarantee},
        {"BasicRentalAgreement", basicRental},
        {"LeadBasedPaint", leadBasedPaint},
        {"PropertyManagementAgreement", managementAgreement},
        {"CompanyLetterhead", companyLetterhead},
    };
    return list;
}

} // namespace

platform::ReportTemplate documentTemplate(const QString &name)
{
    // Exact, case-sensitive match. Each call runs the maker again, so every caller gets its own
    // template to change; an unknown name throws std::invalid_argument.
    for (const auto &m : makers())
        if (m.first == name)
            return m.second();
    throw std::invalid_argument(("No document template is named " + name).toStdString());
}

QStringList documentTemplateNames()
{
    QStringList names;
    // Names in the makers' list order.
    for (const auto &m : makers())
        names << m.first;
    return names;
}

} // namespace documents
