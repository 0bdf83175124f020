#pragma once
// The composed paragraphs of the agreements and the handout: fixed fragments, the project's fixed passages and the
// unit row's values, joined in a fixed order. A row is the unit's columns by name; a missing or empty column prints
// as nothing.
#include "Letterhead.h"
#include "data/Money.h"

#include <QString>
#include <QVariantMap>

namespace documents {

using UnitValues = QVariantMap;

// A column as printed unformatted (money as its plain number), and money in "Currency" ("" when empty).
QString valueText(const UnitValues &row, const QString &column);
QString currencyText(const UnitValues &row, const QString &column);

QString petParagraph(const UnitValues &row, const QString &documentDate, const QString &companyName);
QString extensionBlock(const UnitValues &row, const QString &documentDate);

QString rentalOpening(const UnitValues &row);
QString rentalClause1(const UnitValues &row);
QString rentalClause2(const UnitValues &row, const LetterheadBlock &company);
QString rentalClause3(const UnitValues &row);
QString rentalClause4(const UnitValues &row);
QString rentalClause5(const UnitValues &row);
QString rentalClause6(const UnitValues &row);
QString rentalClause7(const UnitValues &row);
QString rentalClause9(const UnitValues &row);
QString rentalClause28(const UnitValues &row);
QString rentalClause29(const LetterheadBlock &company);
// A heading and name, two line feeds, the signature line, two line feeds, " Date: " and the date.
QString signatureBlock(const QString &headingAndName, const QString &documentDate);

QString managementParties(const UnitValues &row, const QString &documentDate);
QString managementProperty(const QString &address);
QString managementMailing(const LetterheadBlock &company);
QString managementContact(const UnitValues &row, const LetterheadBlock &company);

} // namespace documents

namespace documents {

// Real estate purchase agreement.
QString purchaseOpening(const UnitValues &row, const QString &companyName);
QString purchaseEarnestMoney(const UnitValues &row);
// 32 underscores, the party line, "Social Security Number:" and the number, "Dated: " and the date.
QString purchaseSignature(const QString &partyLine, const QString &socialNumber, const QString &documentDate);

// Lease to purchase option agreement.
QString optionHeading(const UnitValues &row);
QString optionRecitals(const UnitValues &row);
QString optionClause1(const UnitValues &row);
QString optionClause3(const UnitValues &row);
// The monthly deduction times the months of a "1 Year" to "5 Year" term (letter case counts); zero otherwise.
data::Money optionCredit(const QString &term, const QVariant &monthlyDeduction);
QString optionClause4(const UnitValues &row);
QString optionClause14(const UnitValues &row);
QString optionSignature(const QString &partyLine);

// Rental property inspection checklist.
QString checklistPropertyLine(const UnitValues &row);
QString checklistSignature(const UnitValues &row, bool moveIn);

// Residential lease guarantee.
QString guaranteeLeaseSummary(const UnitValues &row);
QString guaranteeClauseH(const UnitValues &row);

// Lead-based paint disclosure.
QString leadAddressLine(const UnitValues &row);

} // namespace documents
