#pragma once
// The printable documents: their table, keyed by DocumentId, and one builder per document.
// A builder reads what its document needs (with bound parameters), composes the captions and returns them with the
// query of the detail's rows; the report layer fills a fresh copy of the template, renders, exports and shows it.
#include "DocumentRun.h"
#include "Letterhead.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <optional>

namespace documents {

struct DocumentInput {
    QString pick;           // the tenant's PickerText, or the unit's address
    QString documentDate;   // the date the document bears
    QString termDay;        // "7" for the seven-day notice of termination, anything else thirty days
    QString receiptDate;    // the rent receipt's due date
    LetterheadBlock letterhead;
    QString appFolder;      // with a trailing "/"
};

using Builder = BuildResult (*)(const DocumentInput &);

// The printable documents, one row each, in the order their captions are compared (documentFor): the document's
// id, the caption the document panel (Frame4) shows while it is chosen, its template, what its pick names
// (ByTenant or ByAddress), whether the progress bar shows while it prepares (Quick or LongPreparation), and its
// builder. The rows are expanded into documentTable() in DocumentBuilders.cpp, where the names they use are
// declared.
#define DOMIRA_DOCUMENTS(X)                                                                                            \
    X(NoticeOfTermination, "Select Tenant for Termination", "NoticeOfTermination", ByTenant, Quick,                   \
      buildNoticeOfTermination)                                                                                        \
    X(UnitHandout, "Select Unit for Handout", "UnitHandout", ByAddress, Quick, buildUnitHandout)                       \
    X(NoticeOfOverdueRent, "Select Tenant for Notice of Overdue Rent", "NoticeOfOverdueRent", ByTenant,                \
      LongPreparation, buildNoticeOfOverdueRent)                                                                       \
    X(RentReceipt, "Tenant Rent Receipt", "RentReceipt", ByTenant, Quick, buildRentReceipt)                           \
    X(PetAgreement, "Select Tenant for Pet Agreement", "PetAgreement", ByTenant, Quick, buildPetAgreement)             \
    X(ExtensionOfLeaseAgreement, "Extension of Lease Agreement", "ExtensionOfLeaseAgreement", ByTenant, Quick,         \
      buildExtensionOfLeaseAgreement)                                                                                  \
    X(RealEstatePurchaseAgreement, "Real Estate Purchase Agreement", "RealEstatePurchaseAgreement", ByTenant, Quick,  \
      buildRealEstatePurchaseAgreement)                                                                                \
    X(LeaseToPurchaseOptionAgreement, "Lease to Purchase Option Agreement", "LeasetoPurchaseOptionAgreement",         \
      ByTenant, Quick, buildLeaseToPurchaseOptionAgreement)                                                            \
    X(InspectionChecklist, "Rental Property Inspection Checklist", "RentalPropertyInspectionChecklist", ByTenant,     \
      LongPreparation, buildInspectionChecklist)                                                                       \
    X(StatementOfSecurityDeposit, "Statement of Security Deposit", "StatementOfSecurityDeposit", ByTenant,             \
      LongPreparation, buildStatementOfSecurityDeposit)                                                                \
    X(ResidentialLeaseGuarantee, "Residential Lease Guarantee", "ResidentialLeaseGuarantee", ByTenant, Quick,          \
      buildResidentialLeaseGuarantee)                                                                                  \
    X(BasicRentalAgreement, "Basic Rental/Lease Agreement", "BasicRentalAgreement", ByTenant, Quick,                   \
      buildBasicRentalAgreement)                                                                                       \
    X(LeadBasedPaint, "Lead Based Paint Disclosure (Rental)", "LeadBasedPaint", ByTenant, Quick, buildLeadBasedPaint)  \
    X(PropertyManagementAgreement, "Property Management Agreement", "PropertyManagementAgreement", ByAddress, Quick,  \
      buildPropertyManagementAgreement)

#define DOMIRA_DOCUMENT_ID(id, ...) id,
enum class DocumentId { DOMIRA_DOCUMENTS(DOMIRA_DOCUMENT_ID) };
#undef DOMIRA_DOCUMENT_ID

// A row of DOMIRA_DOCUMENTS.
struct DocumentEntry {
    DocumentId id;
    QString caption;        // Frame4's caption while the document is chosen
    QString templateName;
    bool byAddress;         // the pick is a unit's address (else a tenant)
    bool longPreparation;   // the progress bar shows while it prepares
    Builder build;          // nullptr while the document is not made here
};

// The fourteen documents, in the order of their ids.
const QVector<DocumentEntry> &documentTable();
const DocumentEntry &document(DocumentId id);
// The document whose caption is exactly this one; nullptr for any other caption.
const DocumentEntry *documentFor(const QString &frameCaption);

// The date a document bears: the alternate date as typed when it passes the date check for the year length,
// today in "Short Date" when it is empty; nothing when the check refuses it.
std::optional<QString> documentDate(const QString &alternateDate, bool fourDigitYear, const QDate &today);

BuildResult buildNoticeOfTermination(const DocumentInput &in);
BuildResult buildNoticeOfOverdueRent(const DocumentInput &in);
BuildResult buildRentReceipt(const DocumentInput &in);
BuildResult buildStatementOfSecurityDeposit(const DocumentInput &in);

// The message when the tenant or address has no unit row any more.
QString noUnitMessage(const QString &pick, bool byAddress);
// The message when the rent receipt's charge is gone.
QString noReceiptChargeMessage(const QString &tenant, const QString &date);

} // namespace documents

namespace documents {

BuildResult buildUnitHandout(const DocumentInput &in);
BuildResult buildPetAgreement(const DocumentInput &in);
BuildResult buildExtensionOfLeaseAgreement(const DocumentInput &in);
BuildResult buildBasicRentalAgreement(const DocumentInput &in);
BuildResult buildPropertyManagementAgreement(const DocumentInput &in);

// The company letter: the letterhead and the typed letter, printed once.
DocumentRun buildCompanyLetter(const QString &letterText, const LetterheadBlock &company);

// The line that stands in place of a handout picture that cannot be shown.
inline const QString PictureMissing = QStringLiteral("The picture of this unit is not available.");
inline const QString MapMissing = QStringLiteral("The map of this unit is not available.");
// A picture file the handout can show: a readable picture in Pictures/ named by the column ("NA" names none).
QString handoutPicture(const QString &appFolder, const QString &fileName);

} // namespace documents

namespace documents {

BuildResult buildRealEstatePurchaseAgreement(const DocumentInput &in);
BuildResult buildLeaseToPurchaseOptionAgreement(const DocumentInput &in);
BuildResult buildInspectionChecklist(const DocumentInput &in);
BuildResult buildResidentialLeaseGuarantee(const DocumentInput &in);
BuildResult buildLeadBasedPaint(const DocumentInput &in);

} // namespace documents
