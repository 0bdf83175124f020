#pragma once
// The one way a row meets a screen's boxes: the boxes of a control table bound to a column (ControlSpec::column)
// are loaded from a row and collected back into column values, in table order.
#include "FormBuilder.h"
#include "data/RowWriter.h"

#include <QHash>
#include <QVariant>
#include <functional>
#include <optional>

class QWidget;

namespace platform {

class DataControl;

// A stored value as a bound box shows it: Null as nothing; money in "Currency"; a date as its day in "Short Date",
// whatever time it holds (dateBoxText); anything else as the grids show it (defaultCellText).
QString boundText(const QVariant &value);
// Whether a bound check box shows a stored value ticked: a yes/no value as it is; a text when it is "Yes", or "1"
// or "true" (case ignored); Null never.
bool boundChecked(const QVariant &value);

// The value a row gives a bound box. std::nullopt: the row gives the box nothing, and it keeps what it shows.
using BoundValue = std::function<std::optional<QVariant>(const ControlSpec &box)>;
// Which bound boxes a load or a collection takes (unset: all of them).
using BoundFilter = std::function<bool(const ControlSpec &box)>;

// How a loaded list box takes its text: shown as its text, or as the entry of that exact text chosen (none when the
// list has no such entry) with the text shown.
enum class BoundList { ShowText, ChooseEntry };

// Every bound box of the table (that `only` takes) shows the row's value of its column, in table order: a check box
// ticked by boundChecked, any other box the boundText. A Null value empties the box.
void loadBound(const FormSpec &table, const QHash<QString, QWidget *> &controls, const BoundValue &row,
               const BoundFilter &only = {}, BoundList lists = BoundList::ShowText);
// Empties every bound box of the table that `only` takes (a check box is unticked).
void clearBound(const FormSpec &table, const QHash<QString, QWidget *> &controls, const BoundFilter &only = {});

// The text a box gives its column when collected (textOf by default: a check box as "1"/"0").
using BoundText = std::function<QString(const QWidget *box)>;
// The column values of the bound boxes `only` takes, in table order, ready for a data::RowWriter (which converts
// each text by the column's declared type). A column bound to two boxes is taken once, from the first.
data::ColumnValues collectBound(const FormSpec &table, const QHash<QString, QWidget *> &controls,
                                const BoundFilter &only = {}, const BoundText &text = {});

// The current row of a data control, by the box's column; a column the list does not hold reads as Null.
BoundValue currentRowOf(const DataControl *control);

} // namespace platform
