#pragma once
// What the vendor screen decides on its own: its state list and the checks of Add and Change.
#include "platform/Refusal.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace payables {

// The vendor screen's state list: one blank and the postal code of each state, district, territory and freely
// associated state, in the order of their full names (" AL" ... " WY"). Stored rows keep the leading blank.
const QStringList &vendorStates();

// The boxes the checks read.
struct VendorBoxes {
    QString trackingId; // Text1: the key of the vendor loaded from the list, "" for a new one
    QString vendor;     // Text2
    QString contact;    // Text4
    QString phone1;     // Text9
};

inline const QString ReAddVendorText =
    QStringLiteral("Cannot RE-ADD. This vendor has already been entered. Click the ''Clear All Data'' button, and then "
                   "add new vendor.");

// Add's checks (with the re-add guard) or Change's; only emptiness counts, a single blank is a value.
// A refusal is an OK message without icon under the application title, after a beep.
std::optional<platform::Refusal> checkVendor(const VendorBoxes &boxes, bool adding);

} // namespace payables
