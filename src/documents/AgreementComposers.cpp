/*
 * Composes the paragraphs of the unit agreements as plain strings from one unit row (values by
 * column name), the document date, the company letterhead, and fixed passages looked up by
 * document and key. Row values become text through valueText. Money columns go through
 * currencyText, which blanks anything that is neither a Money nor parseable as one. Sums and the
 * option credit use moneyOf, which reads such values as a default Money instead. Each composer
 * only concatenates, with LF breaks, and the builders decide which control each string fills.
 */
#include "AgreementComposers.h"

#include "DocumentComposers.h"
#include "FixedTexts.h"
#include "platform/Formats.h"

namespace documents {

namespace {

// The line break used between parts; two in a row leave a blank line.
const QChar LF = QLatin1Char('\n');

data::Money moneyOf(const UnitValues &row, const QString &column)
{
    // A value already held as Money is taken as is; anything else is parsed from its text. A null
    // or unparseable value gives a default-constructed Money, so sums and products never fail.
    const QVariant v = row.value(column);
    if (v.metaType().id() == qMetaTypeId<data::Money>())
        return v.value<data::Money>();
    return data::Money::parse(v.toString()).value_or(data::Money());
}

// Fixed passages of the rental agreement, looked up under the "rental" document.
QString rental(const QString &key) { return fixedText(QStringLiteral("rental"), key); }

} // namespace

// Each plain column read in this file ends here, so every composer prints a value the same way.
QString valueText(const UnitValues &row, const QString &column) { return generalText(row.value(column)); }

QString currencyText(const UnitValues &row, const QString &column)
{
    const QVariant v = row.value(column);
    // Unlike moneyOf, an invalid or null value, or one that is neither Money nor parseable text,
    // gives "" rather than a formatted default, so a blank column prints blank.
    if (!v.isValid() || v.isNull())
        return QString();
    if (v.metaType().id() != qMetaTypeId<data::Money>() && !data::Money::parse(v.toString()))
        return QString();
    return platform::currency(moneyOf(row, column));
}

QString petParagraph(const UnitValues &row, const QString &documentDate, const QString &companyName)
{
    const auto v = [&](const char *c) { return valueText(row, QString::fromLatin1(c)); };
    // The weight is followed by " lbs." and the deposit is formatted as currency, while the
    // monthly pet fee prints as its plain text.
    return QStringLiteral("This agreement is attached to and is part of the Rental Agreement dated: ") + documentDate +
           QStringLiteral(" between ") + companyName + QStringLiteral(", and ") + v("TenantReportName") +
           QStringLiteral(", effective date ") + v("PetDate") + QStringLiteral(".") +
           QStringLiteral(" Pet and description of pet: ") + v("PetName") + QStringLiteral(", ") + v("PetType") +
           QStringLiteral(", ") + v("PetBreed") + QStringLiteral(", ") + v("PetWeight") + QStringLiteral(" lbs. ") +
           QStringLiteral("Monthly Pet Fee: ") + v("PetFee") + QStringLiteral(". ") + QStringLiteral("Pet Deposit: ") +
           currencyText(row, QStringLiteral("PetDeposit")) + QStringLiteral(".");
}

QString extensionBlock(const UnitValues &row, const QString &documentDate)
{
    const auto v = [&](const char *c) { return valueText(row, QString::fromLatin1(c)); };
    const QString ext = QStringLiteral("extension");
    // The date columns and Term print as their stored text, and only the rent is formatted as
    // currency. The fixed continuation and binding passages sit between the terms and the
    // signature lines.
    return QStringLiteral("Extension of Lease Agreement made by and between: ") + v("PropertyOwner") +
           QStringLiteral(", Landlord and ") + v("TenantReportName") +
           QStringLiteral(", Tenant relative to a certain lease agreement for premises known as: ") + v("Address") +
           QStringLiteral(", ") + v("City") + QStringLiteral(", ") + v("County") + QStringLiteral(" County, ") +
           v("State") + QStringLiteral(", ") + v("Zipcode") + LF + LF +
           QStringLiteral("Dated: ") + v("LeaseDate") + QStringLiteral(" ") + v("TenantReportName") +
           QStringLiteral(" For good consideration, Landlord and Tenant each agree to extend the ") +
           QStringLiteral("term of said Lease for a period of ") + v("Term") + QStringLiteral(" ") +
           QStringLiteral("commencing on ") + v("LeaseDate") + QStringLiteral(" , terminating on ") +
           v("LeaseEndDate") +
           QStringLiteral(" with no further right of renewal or extension beyond said termination date.") + LF +
           QStringLiteral("During the extended term, Tenant shall pay Landlord rent of ") +
           currencyText(row, QStringLiteral("UnitRentAmount")) + QStringLiteral(" in advance.") +
           QStringLiteral(" Other terms are as follows: ") + v("Terms") + LF + LF +
           fixedText(ext, QStringLiteral("continuation")) + LF + LF + fixedText(ext, QStringLiteral("binding")) + LF +
           LF + LF + QStringLiteral("Signed this date: ") + documentDate + LF + LF + LF +
           QStringLiteral("Landlord ______________________________ Landlord ______________________________") + LF +
           LF + LF + QStringLiteral("Tenant ______________________________ Tenant ______________________________");
}

QString rentalOpening(const UnitValues &row)
{
    const auto v = [&](const char *c) { return valueText(row, QString::fromLatin1(c)); };
    // The fixed opening is split around the names: opening-a comes before the owner, and opening-b
    // comes between the tenant and the premises.
    return rental(QStringLiteral("opening-a")) + QStringLiteral(" Landlord/Lessor/Agent, ") + v("PropertyOwner") +
           QStringLiteral(" , shall be referred to as OWNER and Tenant (s) /Lessee, ") + v("TenantReportName") +
           rental(QStringLiteral("opening-b")) + QStringLiteral(" the premises located at ") + v("Address") +
           QStringLiteral("., in the city of ") + v("City") + QStringLiteral(", ") + v("State");
}

QString rentalClause1(const UnitValues &row)
{
    const auto v = [&](const char *c) { return valueText(row, QString::fromLatin1(c)); };
    const QString common = QStringLiteral("1. TERMS: RESIDENT agrees to pay in advance ") +
                           currencyText(row, QStringLiteral("UnitRentAmount")) + QStringLiteral(" per month on the ") +
                           v("RentPaymentDay") +
                           QStringLiteral("  day of each  month. This agreement shall commence on ") + v("LeaseDate") +
                           QStringLiteral("  and continue; until  ") + v("LeaseEndDate");
    // Only the exact text Month-to-Month, compared with case, picks the monthly wording. Any other
    // term, blank included, takes the leasehold wording, which then runs month to month.
    if (v("Term") == QLatin1String("Month-to-Month"))
        return common + QStringLiteral(" on a month-to-month tenancy until either party shall terminate ") +
               rental(QStringLiteral("term-monthly"));
    return common + QStringLiteral("  as a leasehold. Thereafter it shall become a month-to-month tenancy. ") +
           rental(QStringLiteral("term-leasehold"));
}

QString rentalClause2(const UnitValues &row, const LetterheadBlock &company)
{
    const auto v = [&](const char *c) { return valueText(row, QString::fromLatin1(c)); };
    // The total adds the two amounts as Money, not as their printed text: a rent of 1000 and a
    // deposit of 500 print a total of 1500 in currency form.
    const data::Money total =
        moneyOf(row, QStringLiteral("UnitRentAmount")) + moneyOf(row, QStringLiteral("SecurityDeposit"));
    return QStringLiteral("2. PAYMENTS: Rent and/or other charges are to be paid at such place or method designated "
                          "by the owner as follows: ") +
           v("Address") + QStringLiteral(" ") + v("City") + QStringLiteral(",  ") + v("State") + QStringLiteral(" ") +
           v("Zipcode") +
           QStringLiteral(". All payments are to be made by check or money order and cash shall be acceptable.") +
           QStringLiteral(" OWNER acknowledges receipt of the First Month's rent of ") +
           currencyText(row, QStringLiteral("UnitRentAmount")) + QStringLiteral(", and a Security Deposit of ") +
           currencyText(row, QStringLiteral("SecurityDeposit")) + QStringLiteral(", for a total payment of ") +
           platform::currency(total) + QStringLiteral(". All payments are to be made payable to, ") +
           company.companyName + QStringLiteral(": ") + company.address1 + QStringLiteral(", ") + company.city1 +
           QStringLiteral(", ") + company.state1 + QStringLiteral(" ") + company.zip1 + QStringLiteral(".");
}

QString rentalClause3(const UnitValues &row)
{
    // The fixed deposits passage comes first, then the escrow bank as stored text.
    return rental(QStringLiteral("deposits")) + QStringLiteral(" The Security Deposit is held at, ") +
           valueText(row, QStringLiteral("EscrowBank")) + QStringLiteral(", Bank in an escrow account.");
}

QString rentalClause4(const UnitValues &row)
{
    // The fee is formatted as currency, while the grace period prints as its stored text.
    return QStringLiteral("4. LATE CHARGE: A late fee of  ") + currencyText(row, QStringLiteral("LateFeeAmount")) +
           QStringLiteral(" , shall be added to any payment of rent made before the ") +
           valueText(row, QStringLiteral("GracePeriodDays")) +
           QStringLiteral(" day(s) after the due date or for which a deficient (bounced) check shall have been "
                          "given.");
}

QString rentalClause5(const UnitValues &row)
{
    return QStringLiteral("5. UTILITIES: RESIDENT agrees to pay all utilities and/or services based upon occupancy "
                          "of the premises except:  ") +
           valueText(row, QStringLiteral("ExemptUtility")) + QStringLiteral(".");
}

QString rentalClause6(const UnitValues &row)
{
    const auto v = [&](const char *c) { return valueText(row, QString::fromLatin1(c)); };
    // Lists the tenant, co-tenant and pet as allowed occupants. The separators are written whether
    // or not a column is blank.
    return rental(QStringLiteral("occupants")) +
           QStringLiteral(" the expressed written consent of OWNER obtained in advance: ") + v("TenantReportName") +
           QStringLiteral(", ") + v("CoTenant") + QStringLiteral(", ") + v("PetName") + QStringLiteral("/") +
           v("PetBreed") + QStringLiteral(".");
}

QString rentalClause7(const UnitValues &row)
{
    // Both pet amounts go through currencyText here, whereas the pet agreement prints the fee as
    // plain text.
    return rental(QStringLiteral("pets-a")) + QStringLiteral(" an additional deposit in the amount of  ") +
           currencyText(row, QStringLiteral("PetDeposit")) +
           QStringLiteral("  shall be required along with additional monthly rent of  ") +
           currencyText(row, QStringLiteral("PetFee")) + QStringLiteral(" ") + rental(QStringLiteral("pets-b"));
}

QString rentalClause9(const UnitValues &row)
{
    // The parking space prints as text and its fee as currency, between the two fixed parking
    // passages.
    return rental(QStringLiteral("parking-a")) + QStringLiteral(" the following area or space ") +
           valueText(row, QStringLiteral("ParkingAssignment")) + QStringLiteral(".") +
           QStringLiteral(" The parking fee for this space is ") + currencyText(row, QStringLiteral("MonthlyParkFee")) +
           QStringLiteral(" monthly. Said space shall not be used for the washing, painting, ") +
           rental(QStringLiteral("parking-b"));
}

QString rentalClause28(const UnitValues &row)
{
    return QStringLiteral("28. ADDITIONS AND/OR EXCEPTIONS: ") + valueText(row, QStringLiteral("Terms"));
}

QString rentalClause29(const LetterheadBlock &company)
{
    return QStringLiteral("29. NOTICES: All notices to RESIDENT shall be served at RESIDENT'S premises and all notices "
                          "to OWNER shall be served at ") +
           company.companyName + QStringLiteral(", ") + company.address1 + QStringLiteral(" ") + company.city1 +
           QStringLiteral(" ") + company.state1 + QStringLiteral(", ") + company.zip1;
}

QString signatureBlock(const QString &headingAndName, const QString &documentDate)
{
    // A heading line, a sign line and the date, with blank lines between them. The builders pass
    // the heading and the name already joined.
    return headingAndName + LF + LF + QStringLiteral(" Sign: _________________________________") + LF + LF +
           QStringLiteral(" Date: ") + documentDate;
}

QString managementParties(const UnitValues &row, const QString &documentDate)
{
    return QStringLiteral("This Agreement is made and entered") + QStringLiteral("  ") + documentDate +
           QStringLiteral(",  by and between ") + valueText(row, QStringLiteral("PropertyOwner")) +
           QStringLiteral(", (hereinafter referred to as ''Property Owner''), and ") +
           valueText(row, QStringLiteral("ManagementCo")) +
           QStringLiteral(" (hereinafter referred to as the ''Manager'').");
}

QString managementProperty(const QString &address)
{
    // The address is the text the caller passes in, not a row column; the unit handout and
    // management agreement pass their pick.
    return QStringLiteral("2.  IDENTIFICATION OF PROPERTY. ") + fixedText(QStringLiteral("management"), "2") +
           QStringLiteral(" is described as follows: ") + address;
}

QString managementMailing(const LetterheadBlock &company)
{
    return QStringLiteral("3. OWNER'S mailing address: ") + company.companyName + QStringLiteral("  ") +
           company.address1 + QStringLiteral("  ") + company.city1 + QStringLiteral("  ") + company.state1 +
           QStringLiteral(",  ") + company.zip1;
}

QString managementContact(const UnitValues &row, const LetterheadBlock &company)
{
    return QStringLiteral("Contact Name & Telephone number: ") + valueText(row, QStringLiteral("AgentReportName")) +
           QStringLiteral("  ") + company.phone1 + QStringLiteral(".");
}

} // namespace documents

namespace documents {

namespace {

// Looks up a fixed passage by document and key, both given as Latin-1 literals.
QString fixed(const char *document, const char *key)
{
    return fixedText(QString::fromLatin1(document), QString::fromLatin1(key));
}

// Reads a column's text by literal name, for the composers in this block.
QString v(const UnitValues &row, const char *column) { return valueText(row, QString::fromLatin1(column)); }

} // namespace

QString purchaseOpening(const UnitValues &row, const QString &companyName)
{
    return QStringLiteral("By signing this Real Estate Purchase Agreement, ") + companyName + QStringLiteral(", ") +
           QStringLiteral("the Seller, and ") + v(row, "TenantReportName") +
           QStringLiteral(", Purchasers, agree to sell and purchase the real estate located at ") + v(row, "Address") +
           QStringLiteral("  ") + v(row, "City") + QStringLiteral(" ") + v(row, "State") + QStringLiteral(", ") +
           v(row, "Zipcode") + QStringLiteral(",  legally described as follows: ") + v(row, "LegalDescription") +
           QStringLiteral(".  ") + fixed("purchase", "opening-close");
}

QString purchaseEarnestMoney(const UnitValues &row)
{
    return QStringLiteral("     ") + fixed("purchase", "earnest-open") + QStringLiteral(" in the amount of: ") +
           currencyText(row, QStringLiteral("ErnestMoneyDeposit")) +
           QStringLiteral(", which shall be held by the ") + fixed("purchase", "earnest-close");
}

QString purchaseSignature(const QString &partyLine, const QString &socialNumber, const QString &documentDate)
{
    // The party line sits under a signature rule, followed by the social number right after its
    // label, then the date.
    return QStringLiteral("________________________________") + LF + partyLine + LF + LF +
           QStringLiteral("Social Security Number:") + socialNumber + LF + LF + QStringLiteral("Dated: ") +
           documentDate;
}

QString optionHeading(const UnitValues &row)
{
    return QStringLiteral("This Lease to Purchase Option Agreement (option to Purchase Agreement?) is made on ") +
           v(row, "LeasePurchaseStartDate") + QStringLiteral(" between ") + v(row, "PropertyOwner") +
           QStringLiteral(" and  ") + v(row, "TenantReportName") + QStringLiteral(".");
}

QString optionRecitals(const UnitValues &row)
{
    return fixed("option", "recital-1") + QStringLiteral(" ") + v(row, "County") + QStringLiteral(" County, ") +
           v(row, "State") + QStringLiteral(",  such real property having a street address of ") + v(row, "Address") +
           QStringLiteral(",  ") + v(row, "City") + QStringLiteral(",  ") + v(row, "Zipcode") + QStringLiteral(".") +
           LF + LF + fixed("option", "recital-2");
}

QString optionClause1(const UnitValues &row)
{
    return QStringLiteral("1. OPTION TERM. The option to purchase period commences on ") +
           v(row, "LeasePurchaseStartDate") + QStringLiteral(" and expires at 11:59 PM ") +
           v(row, "LeasePurchaseEndDate") + QStringLiteral(".");
}

QString optionClause3(const UnitValues &row)
{
    return fixed("option", "3-open") + QStringLiteral(" ") + currencyText(row, QStringLiteral("LPOptionFee")) +
           fixed("option", "3-close");
}

data::Money optionCredit(const QString &term, const QVariant &monthlyDeduction)
{
    static const QStringList terms = {"1 Year", "2 Year", "3 Year", "4 Year", "5 Year"};
    // The term's position in the list gives the years: "3 Year" is index 2, so 3 years. A term not
    // in the list, such as Month-to-Month, gives -1 + 1 = 0 and so no credit.
    const int years = terms.indexOf(term) + 1;
    if (years == 0 || !monthlyDeduction.isValid() || monthlyDeduction.isNull())
        return data::Money();
    // A deduction held as Money is used as is; otherwise its text is parsed, falling back to a
    // default Money, as moneyOf does.
    const data::Money monthly = monthlyDeduction.metaType().id() == qMetaTypeId<data::Money>()
                                    ? monthlyDeduction.value<data::Money>()
                                    : data::Money::parse(monthlyDeduction.toString()).value_or(data::Money());
    // The credit is the monthly deduction over the whole term: 50 a month on "2 Year" gives 50 ×
    // 24 = 1200.
    return monthly * (12 * years);
}

QString optionClause4(const UnitValues &row)
{
    // Term is read as text to match the year list, while the deduction stays a QVariant so
    // optionCredit can tell Money from text.
    const data::Money credit = optionCredit(v(row, "Term"), row.value(QStringLiteral("MonthlyLPDeductionAmount")));
    // The purchase price blanks when it is unparseable, but the credit always prints, as a
    // formatted default Money when no credit applies.
    return QStringLiteral("4. PURCHASE PRICE. The total purchase price for the Property is ") +
           currencyText(row, QStringLiteral("PurchasePrice")) + QStringLiteral(" Provided") +
           fixed("option", "4-middle") + QStringLiteral("  ") + platform::currency(credit) + QStringLiteral("  ") +
           fixed("option", "4-close");
}

QString optionClause14(const UnitValues &row)
{
    return fixed("option", "14-open") + QStringLiteral("  ") + v(row, "State") + QStringLiteral(". ") +
           fixed("option", "14-venue") + QStringLiteral(" ") + v(row, "County") + QStringLiteral(" County, ") +
           v(row, "State") + QStringLiteral(".");
}

QString optionSignature(const QString &partyLine)
{
    // Like signatureBlock, but with a print line in place of the date.
    return partyLine + LF + LF + QStringLiteral(" Sign: _________________________________") + LF + LF +
           QStringLiteral(" Print: _________________________________");
}

QString checklistPropertyLine(const UnitValues &row)
{
    return v(row, "Address") + QStringLiteral(" ") + v(row, "City") + QStringLiteral(", ") + v(row, "State") +
           QStringLiteral(" ") + v(row, "Zipcode") + QStringLiteral("  in the county of ") + QStringLiteral(" ") +
           v(row, "County");
}

QString checklistSignature(const UnitValues &row, bool moveIn)
{
    // moveIn selects the lease start column and its label; otherwise the lease end column and its
    // label are used.
    return QStringLiteral("Tenant: ") + v(row, "TenantReportName") + LF + LF +
           QStringLiteral(" Sign: _________________________________") + LF + LF +
           (moveIn ? QStringLiteral(" Lease Move In Date: ") + v(row, "LeaseDate")
                   : QStringLiteral(" Lease Move-out Date: ") + v(row, "LeaseEndDate"));
}

QString guaranteeLeaseSummary(const UnitValues &row)
{
    // Two line breaks separate each part of the summary.
    const QString gap = QString(LF) + LF;
    return QStringLiteral("Landlord/Agent:  ") + v(row, "PropertyOwner") + gap + QStringLiteral("Tenant/s: ") +
           v(row, "TenantReportName") + QStringLiteral(" ") + v(row, "CoTenant") + gap +
           QStringLiteral("Property Address: ") + v(row, "Address") + QStringLiteral(" ") + v(row, "City") +
           QStringLiteral(", ") + v(row, "State") + QStringLiteral(" ") + v(row, "Zipcode") + gap +
           QStringLiteral("Commencement Date: ") + v(row, "LeaseDate") + QStringLiteral(" Expiration Date: ") +
           v(row, "LeaseEndDate") + gap + QStringLiteral("Monthly Rent: ") +
           currencyText(row, QStringLiteral("UnitRentAmount"));
}

QString guaranteeClauseH(const UnitValues &row)
{
    // The row's Terms column as stored text, after the fixed heading.
    return QStringLiteral("H Special Provisions/Terms: ") + v(row, "Terms") + QStringLiteral(".");
}

QString leadAddressLine(const UnitValues &row)
{
    return QStringLiteral("Street Address: ") + v(row, "Address") + QStringLiteral(" ") + v(row, "City") +
           QStringLiteral(" ") + v(row, "State") + QStringLiteral(", ") + v(row, "Zipcode");
}

} // namespace documents
