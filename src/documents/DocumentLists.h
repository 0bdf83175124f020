#pragma once
// The "Report Forms" selectors as one table, and the lists they fill: the tenants, units or properties a document can
// be made for, and the recipients it can be mailed to. Every list is read in table order; the screen's sorted lists
// put them in alphabetical order.
#include "DocumentBuilders.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace documents {

enum class PickList { Tenants, Units, Properties };
enum class MailList { Renters, ManagementCompanies };

struct Selector {
    QString label;                        // the label of Frame3 that is clicked
    QString labelCaption;                 // its caption
    std::optional<DocumentId> document;   // the document it chooses, whose caption Frame4 shows; nothing leaves
                                          // both as they were
    QString listHeading;                  // Label24
    PickList pick;
    MailList mail;
    bool dateShown;                       // Text8 and Label49
    QString termDay;                      // what Text1 gets ("" leaves it)
    bool receipt;                         // the rent receipt's two-step panel
};

// The sixteen document selectors ("Create a New Tenant Package" and the company letter are handled apart).
const QVector<Selector> &selectors();
const Selector *selectorFor(const QString &label);

// One item per PropertyAssessment row whose Tenant is present and not exactly "Open".
QStringList tenantList();
// The Address of every PropertyAssessment row that has one, vacant or let.
QStringList unitList();
// Each address once.
QStringList propertyList();
// LastName "," FirstName " " Email of every renter with an e-mail address.
QStringList renterMailList();
// Vendor " " Email of every vendor whose type is exactly "Property Management", with or without an address.
QStringList managementMailList();
// Vendor " " Email of every vendor with an e-mail address (the company letter's list).
QStringList vendorMailList();

QStringList pickList(PickList list);
QStringList mailList(MailList list);

// The address of an "Email To" item: the text after its last blank, trimmed.
QString addressOfMailItem(const QString &item);

} // namespace documents
