#pragma once
// The lists the report screen's openers fill: entities for the by-entity reports and "Email To" addresses.
#include <QStringList>

namespace reports {

enum class ReportList {
    CurrentTenants,          // PropertyAssessment.Tenant of every unit not "Open"
    CurrentAndFormerTenants, // the current tenants, then every distinct LeaseTerminations.Tenant
    Units,                   // PropertyAssessment.Address when not empty
    ExpenseCategories,       // the company expense categories
    Vendors,                 // Vendor, five blanks, TrackingID
    TenantAddresses,         // LastName,FirstName Email of tenants with an address
    EmployeeAddresses,       // LastName,FirstName EmailAddress of employees with an address
    VendorAddressesTotal,    // Vendor, Email
    VendorAddressesByVendor, // Vendor Email
};

// The items of a list in the order the rows come from their table (the lists show them sorted). Throws
// data::DbError when a table cannot be read.
QStringList reportListItems(ReportList list);

// What an "Email To" pick leaves in the box: the text after the item's last blank, trimmed; an item without a
// blank stays whole.
QString addressOfItem(const QString &item);

} // namespace reports
