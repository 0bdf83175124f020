/*
 * Builds the vendor screen's state list and runs the checks that Add and Change need before a
 * vendor row is written.
 */
#include "VendorRules.h"

namespace payables {

const QStringList &vendorStates()
{
    // Built on the first call and kept after that. Each code gets a leading blank, so the list
    // reads " AL" to " WY", the same as stored rows.
    static const QStringList states = [] {
        QStringList codes = QStringLiteral("AL AK AS AZ AR CA CO CT DE DC FM FL GA GU HI ID IL IN IA KS KY LA ME MH MD "
                                           "MA MI MN MS MO MT NE NV NH NJ NM NY NC ND MP OH OK OR PW PA PR RI SC SD "
                                           "TN TX UT VT VI VA WA WV WI WY")
                                .split(QLatin1Char(' '));
        for (QString &c : codes)
            c.prepend(QLatin1Char(' '));
        return codes;
    }();
    return states;
}

// The checks run in order and the first one that fails stops: the re-add guard, which applies only
// when adding with a key loaded, then vendor, contact and phone 1. For example, adding with Text1
// empty, Text2 "Acme" and Text4 empty gives "Enter contact.", which names Text4.
std::optional<platform::Refusal> checkVendor(const VendorBoxes &boxes, bool adding)
{
    if (adding && !boxes.trackingId.isEmpty())
        return platform::Refusal{ReAddVendorText, QString(), QString()};
    if (boxes.vendor.isEmpty())
        return platform::Refusal{QStringLiteral("Enter vendor."), QString(), QStringLiteral("Text2")};
    if (boxes.contact.isEmpty())
        return platform::Refusal{QStringLiteral("Enter contact."), QString(), QStringLiteral("Text4")};
    if (boxes.phone1.isEmpty())
        return platform::Refusal{QStringLiteral("Enter phone 1."), QString(), QStringLiteral("Text9")};
    return std::nullopt;
}

} // namespace payables
