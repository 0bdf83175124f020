#pragma once
// What the lease work passes around: the texts of the unit screen, column values of a row to write, and a refusal
// that the screen shows.
#include "platform/Refusal.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>
#include <optional>

namespace leases {

// The texts of the unit screen's controls by control name ("Text3", "Combo7"); a check box reads "1" or "0".
// A control that is not in the table reads as the empty text.
using ScreenTexts = QHash<QString, QString>;

// Which box of the unit screen shows each unit-row column: the column's name in lower case → the control's name.
// The screen gives its own bindings (platform::columnBindings of its control table).
using ColumnBoxes = QHash<QString, QString>;

// One column of a row to write, with the value the column receives.
struct ColumnValue {
    QString column;
    QVariant value;
};
using RowValues = QVector<ColumnValue>;

// The value of a column of a row (an invalid QVariant when the row does not carry the column).
QVariant valueOf(const RowValues &row, const QString &column);

// A refusal of a lease command: the screen shows it as any refusal, then does what the lease asks of it next.
struct LeaseRefusal : platform::Refusal {
    bool clearScreen = false; // both pickers emptied and "Clear All Data"
    bool reloadUnit = false;  // the unit chosen in the unit picker is loaded again, as stored
};
using Check = std::optional<LeaseRefusal>;

// A refusal titled "INFORMATION!" that puts the focus on a control.
LeaseRefusal refuse(const QString &text, const QString &focus);

} // namespace leases
