#include "VendorRules.h"

namespace payables {

const QStringList &vendorStates()
{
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

std::optional<VendorRefusal> checkVendor(const VendorBoxes &boxes, bool adding)
{
    if (adding && !boxes.trackingId.isEmpty())
        return VendorRefusal{ReAddVendorText, QString()};
    if (boxes.vendor.isEmpty())
        return VendorRefusal{QStringLiteral("Enter vendor."), QStringLiteral("Text2")};
    if (boxes.contact.isEmpty())
        return VendorRefusal{QStringLiteral("Enter contact."), QStringLiteral("Text4")};
    if (boxes.phone1.isEmpty())
        return VendorRefusal{QStringLiteral("Enter phone 1."), QStringLiteral("Text9")};
    return std::nullopt;
}

} // namespace payables
