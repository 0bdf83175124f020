// The builders of the unit handout, the company letter and the agreements made for one unit row.
#include "AgreementComposers.h"
#include "DocumentBuilders.h"
#include "DocumentComposers.h"
#include "data/Recordset.h"
#include "platform/Platform.h"

#include <QFileInfo>
#include <QImageReader>

namespace documents {

namespace {

// Section names that are passed with each control name when a caption, visibility or picture is
// placed.
const QString S1 = QStringLiteral("Section1");
const QString S2 = QStringLiteral("Section2");
const QString S4 = QStringLiteral("Section4");

// The first unit row of the pick, or nothing when there is none; the run repeats the detail for every such row.
std::optional<UnitValues> firstUnit(const DocumentInput &in, bool byAddress, DocumentRun &run,
                                    const QString &templateName)
{
    // The template, query and parameter are set before the row is read, so the run names the same
    // statement whose first row is returned. That query picks rows whose address or tenant equals
    // the pick, in rowid order.
    run.templateName = templateName;
    run.rowsSql = byAddress ? QStringLiteral("SELECT * FROM PropertyAssessment WHERE Address = ? ORDER BY rowid")
                            : QStringLiteral("SELECT * FROM PropertyAssessment WHERE Tenant = ? ORDER BY rowid");
    run.rowsParams = {in.pick};
    data::Recordset rs;
    rs.open(run.rowsSql, run.rowsParams);
    // With no matching row the caller refuses the document with noUnitMessage, and the run filled
    // so far is dropped with it.
    if (rs.eof())
        return std::nullopt;
    UnitValues row;
    // Every field of the first row is copied by name, so the composers read from this map and need
    // nothing from rs.
    for (const QString &f : rs.fieldNames())
        row.insert(f, rs.value(f));
    return row;
}

// A built result: the run paired with an empty string, as against BuildResult::refused, which
// carries a message.
BuildResult done(DocumentRun &run) { return BuildResult{run, QString()}; }

} // namespace

QString handoutPicture(const QString &appFolder, const QString &fileName)
{
    // A blank name or the literal NA means no picture. Each later check also falls back to "", so
    // callers only need to test for empty.
    if (fileName.trimmed().isEmpty() || fileName == QLatin1String("NA"))
        return QString();
    const QString path = platform::pictureFile(appFolder, fileName);
    // The resolved path must be an existing regular file in a format QImageReader can read;
    // otherwise the result is "" and no picture is placed.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return QString();
    QImageReader reader(path);
    return reader.canRead() ? path : QString();
}

BuildResult buildUnitHandout(const DocumentInput &in)
{
    DocumentRun run;
    // The handout picks its unit by address (true). Eight of the ten unit builders here pick by
    // tenant.
    const auto row = firstUnit(in, true, run, QStringLiteral("UnitHandout"));
    if (!row)
        return BuildResult::refused(noUnitMessage(in.pick, true));
    putLetterhead(run, in.letterhead,
                  {"Label1", "Label6", "Label7", "Label25", "Label26", "Label28", "Label29", "Label30", "Label31"});
    run.setCaption(S4, QStringLiteral("Label5"), in.letterhead.slogan);
    run.setCaption(S4, QStringLiteral("Label24"), in.documentDate);
    const QString pic = handoutPicture(in.appFolder, valueText(*row, QStringLiteral("Pic")));
    const QString map = handoutPicture(in.appFolder, valueText(*row, QStringLiteral("MapQuest")));
    // Both pictures are always added, empty paths included. Each note is shown exactly when its
    // picture is missing, and only files that exist are attached.
    run.pictures.append({Place{S1, QStringLiteral("Image1")}, pic});
    run.pictures.append({Place{S1, QStringLiteral("Image2")}, map});
    run.setVisible(S1, QStringLiteral("lblPicNote"), pic.isEmpty());
    run.setVisible(S1, QStringLiteral("lblMapNote"), map.isEmpty());
    for (const QString &file : {pic, map})
        if (!file.isEmpty())
            run.extraAttachments << file;
    return done(run);
}

BuildResult buildPetAgreement(const DocumentInput &in)
{
    DocumentRun run;
    // Picks by tenant. The pet paragraph joins the row's pet columns with the document date and
    // the company name.
    const auto row = firstUnit(in, false, run, QStringLiteral("PetAgreement"));
    if (!row)
        return BuildResult::refused(noUnitMessage(in.pick, false));
    putLetterhead(run, in.letterhead,
                  {"Label2", "Label21", "Label22", "Label23", "Label24", "Label25", "Label26", "Label27", "Label28"});
    run.setCaption(S2, QStringLiteral("Label3"), petParagraph(*row, in.documentDate, in.letterhead.companyName));
    return done(run);
}

BuildResult buildExtensionOfLeaseAgreement(const DocumentInput &in)
{
    DocumentRun run;
    // Picks by tenant. The company name goes in the header section, and the whole agreement body,
    // signature lines included, fills one caption.
    const auto row = firstUnit(in, false, run, QStringLiteral("ExtensionOfLeaseAgreement"));
    if (!row)
        return BuildResult::refused(noUnitMessage(in.pick, false));
    run.setCaption(S4, QStringLiteral("Label3"), in.letterhead.companyName);
    run.setCaption(S1, QStringLiteral("Label2"), extensionBlock(*row, in.documentDate));
    return done(run);
}

BuildResult buildBasicRentalAgreement(const DocumentInput &in)
{
    DocumentRun run;
    const auto row = firstUnit(in, false, run, QStringLiteral("BasicRentalAgreement"));
    if (!row)
        return BuildResult::refused(noUnitMessage(in.pick, false));
    // Each clause composer takes the row, plus the letterhead where the clause names the payee or
    // the notice address. The three signature blocks differ only in their heading and name column.
    const LetterheadBlock &lh = in.letterhead;
    const UnitValues &r = *row;
    run.setCaption(S4, QStringLiteral("Label5"), lh.companyName);
    run.setCaption(S1, QStringLiteral("Label2"), rentalOpening(r));
    run.setCaption(S1, QStringLiteral("Label3"), rentalClause1(r));
    run.setCaption(S1, QStringLiteral("Label4"), rentalClause2(r, lh));
    run.setCaption(S1, QStringLiteral("Label6"), rentalClause3(r));
    run.setCaption(S1, QStringLiteral("Label7"), rentalClause4(r));
    run.setCaption(S1, QStringLiteral("Label8"), rentalClause5(r));
    run.setCaption(S1, QStringLiteral("Label9"), rentalClause6(r));
    run.setCaption(S1, QStringLiteral("Label10"), rentalClause7(r));
    run.setCaption(S1, QStringLiteral("Label12"), rentalClause9(r));
    run.setCaption(S1, QStringLiteral("Label33"), rentalClause28(r));
    run.setCaption(S1, QStringLiteral("Label34"), rentalClause29(lh));
    run.setCaption(S1, QStringLiteral("Label42"),
                   signatureBlock(QStringLiteral("Tenant: ") + valueText(r, QStringLiteral("TenantReportName")),
                                  in.documentDate));
    run.setCaption(S1, QStringLiteral("Label43"),
                   signatureBlock(QStringLiteral("Tenant: ") + valueText(r, QStringLiteral("CoTenant")),
                                  in.documentDate));
    run.setCaption(S1, QStringLiteral("Label44"),
                   signatureBlock(QStringLiteral("Landlord/Agent: ") + valueText(r, QStringLiteral("PropertyOwner")),
                                  in.documentDate));
    return done(run);
}

BuildResult buildPropertyManagementAgreement(const DocumentInput &in)
{
    DocumentRun run;
    // Picks by address, and the picked address is also printed as the property identification in
    // Label5.
    const auto row = firstUnit(in, true, run, QStringLiteral("PropertyManagementAgreement"));
    if (!row)
        return BuildResult::refused(noUnitMessage(in.pick, true));
    run.setCaption(S1, QStringLiteral("Label2"), managementParties(*row, in.documentDate));
    run.setCaption(S1, QStringLiteral("Label5"), managementProperty(in.pick));
    run.setCaption(S1, QStringLiteral("Label6"), managementMailing(in.letterhead));
    run.setCaption(S1, QStringLiteral("Label7"), managementContact(*row, in.letterhead));
    run.setCaption(S1, QStringLiteral("Label40"), valueText(*row, QStringLiteral("AgentReportName")));
    run.setCaption(S1, QStringLiteral("Label41"), valueText(*row, QStringLiteral("ManagementCo")));
    run.setCaption(S1, QStringLiteral("Label44"), in.documentDate);
    run.setCaption(S1, QStringLiteral("Label45"), in.documentDate);
    return done(run);
}

DocumentRun buildCompanyLetter(const QString &letterText, const LetterheadBlock &company)
{
    DocumentRun run;
    // Unlike the unit builders, the letter reads no unit row and cannot be refused, so it returns
    // the bare run, with its query bound to no parameters.
    run.templateName = QStringLiteral("CompanyLetterhead");
    run.setCaption(S4, QStringLiteral("Label1"), company.companyName);
    run.setCaption(S4, QStringLiteral("Label2"), company.slogan);
    run.setCaption(S4, QStringLiteral("Label3"), company.address1);
    run.setCaption(S4, QStringLiteral("Label4"), company.cityLine1());
    run.setCaption(S4, QStringLiteral("Label5"), company.zip1);
    run.setCaption(S4, QStringLiteral("Label6"), company.phone1);
    run.setCaption(S4, QStringLiteral("Label7"), faxLine(company.fax));
    run.setCaption(S4, QStringLiteral("Label8"), company.email);
    run.setCaption(S1, QStringLiteral("Label9"), letterText);
    // Label10 is given an empty caption, which blanks that control.
    run.setCaption(S4, QStringLiteral("Label10"), QString());
    // The letter prints once, with or without a company row.
    run.rowsSql = QStringLiteral("SELECT 1 AS Letter");
    return run;
}

} // namespace documents

namespace documents {

BuildResult buildRealEstatePurchaseAgreement(const DocumentInput &in)
{
    DocumentRun run;
    const auto row = firstUnit(in, false, run, QStringLiteral("RealEstatePurchaseAgreement"));
    if (!row)
        return BuildResult::refused(noUnitMessage(in.pick, false));
    const UnitValues &r = *row;
    // Puts a column's text after a role: party("Seller", "PropertyOwner") with owner X gives
    // "Seller (X)".
    const auto party = [&](const char *who, const char *column) {
        return QString::fromLatin1(who) + QStringLiteral(" (") + valueText(r, QString::fromLatin1(column)) +
               QStringLiteral(")");
    };
    run.setCaption(S1, QStringLiteral("Label2"), purchaseOpening(r, in.letterhead.companyName));
    run.setCaption(S1, QStringLiteral("Label12"), purchaseEarnestMoney(r));
    // Each signature pairs a party line with a social-number column: the seller with AgentSocial,
    // and each purchaser with their own.
    run.setCaption(S1, QStringLiteral("Label48"),
                   purchaseSignature(party("Seller", "PropertyOwner"), valueText(r, QStringLiteral("AgentSocial")),
                                     in.documentDate));
    run.setCaption(S1, QStringLiteral("Label49"),
                   purchaseSignature(party("Purchaser", "TenantReportName"),
                                     valueText(r, QStringLiteral("TenantSocial")), in.documentDate));
    run.setCaption(S1, QStringLiteral("Label50"),
                   purchaseSignature(party("Purchaser", "CoTenant"), valueText(r, QStringLiteral("CoTenantSocial")),
                                     in.documentDate));
    return done(run);
}

BuildResult buildLeaseToPurchaseOptionAgreement(const DocumentInput &in)
{
    DocumentRun run;
    const auto row = firstUnit(in, false, run, QStringLiteral("LeasetoPurchaseOptionAgreement"));
    if (!row)
        return BuildResult::refused(noUnitMessage(in.pick, false));
    const UnitValues &r = *row;
    const QString seller = QStringLiteral("Seller/Landlord: ") + valueText(r, QStringLiteral("PropertyOwner"));
    // The seller line is built once and used for both seller signatures (Label22 and Label23). The
    // buyer lines use the tenant and co-tenant columns.
    run.setCaption(S4, QStringLiteral("Label2"), in.letterhead.companyName);
    run.setCaption(S1, QStringLiteral("Label3"), optionHeading(r));
    run.setCaption(S1, QStringLiteral("Label4"), optionRecitals(r));
    run.setCaption(S1, QStringLiteral("Label6"), optionClause1(r));
    run.setCaption(S1, QStringLiteral("Label8"), optionClause3(r));
    run.setCaption(S1, QStringLiteral("Label9"), optionClause4(r));
    run.setCaption(S1, QStringLiteral("Label19"), optionClause14(r));
    run.setCaption(S1, QStringLiteral("Label22"), optionSignature(seller));
    run.setCaption(S1, QStringLiteral("Label23"), optionSignature(seller));
    run.setCaption(S1, QStringLiteral("Label24"),
                   optionSignature(QStringLiteral("Buyer/Tenant: ") + valueText(r, QStringLiteral("TenantReportName"))));
    run.setCaption(S1, QStringLiteral("Label25"),
                   optionSignature(QStringLiteral("Buyer/Tenant: ") + valueText(r, QStringLiteral("CoTenant"))));
    return done(run);
}

BuildResult buildInspectionChecklist(const DocumentInput &in)
{
    DocumentRun run;
    const auto row = firstUnit(in, false, run, QStringLiteral("RentalPropertyInspectionChecklist"));
    if (!row)
        return BuildResult::refused(noUnitMessage(in.pick, false));
    run.setCaption(S4, QStringLiteral("Label1"), in.letterhead.companyName);
    // This caption is a fixed line, the same for every unit.
    run.setCaption(S1, QStringLiteral("Label3"),
                   QStringLiteral("_____ Unit must be completely free of trash and all dust including closets, "
                                  "baseboards and cabinets."));
    run.setCaption(S1, QStringLiteral("Label53"), checklistPropertyLine(*row));
    // Two blocks carry the move-in date and two the move-out date, each under the tenant's name.
    run.setCaption(S1, QStringLiteral("Label339"), checklistSignature(*row, true));
    run.setCaption(S1, QStringLiteral("Label340"), checklistSignature(*row, true));
    run.setCaption(S1, QStringLiteral("Label341"), checklistSignature(*row, false));
    run.setCaption(S1, QStringLiteral("Label342"), checklistSignature(*row, false));
    return done(run);
}

BuildResult buildResidentialLeaseGuarantee(const DocumentInput &in)
{
    DocumentRun run;
    const auto row = firstUnit(in, false, run, QStringLiteral("ResidentialLeaseGuarantee"));
    if (!row)
        return BuildResult::refused(noUnitMessage(in.pick, false));
    run.setCaption(S4, QStringLiteral("Label4"), in.letterhead.companyName);
    run.setCaption(S1, QStringLiteral("Label21"), in.letterhead.companyName);
    // The lease summary is placed twice, and the company name goes in both the header section and
    // the body.
    run.setCaption(S1, QStringLiteral("Label3"), guaranteeLeaseSummary(*row));
    run.setCaption(S1, QStringLiteral("Label20"), guaranteeLeaseSummary(*row));
    run.setCaption(S1, QStringLiteral("Label11"), guaranteeClauseH(*row));
    return done(run);
}

BuildResult buildLeadBasedPaint(const DocumentInput &in)
{
    DocumentRun run;
    const auto row = firstUnit(in, false, run, QStringLiteral("LeadBasedPaint"));
    if (!row)
        return BuildResult::refused(noUnitMessage(in.pick, false));
    run.setCaption(S4, QStringLiteral("Label1"), in.letterhead.companyName);
    // Only the company name and the street-address line are filled from data.
    run.setCaption(S1, QStringLiteral("Label7"), leadAddressLine(*row));
    return done(run);
}

} // namespace documents
