/*
 * Moves values between data rows and the bound controls of a form table, where a control counts as
 * bound when its row names a column. forBound picks out the bound controls that exist, and
 * loading, clearing and collecting all go through it in table order. show turns a value into a
 * check mark, a list choice or box text.
 */
#include "BoundControls.h"

#include "Controls.h"
#include "DataGrid.h"
#include "Formats.h"
#include "GridSource.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSet>

namespace platform {

QString boundText(const QVariant &value)
{
    // Invalid and Null values both show as an empty box; Money shows as currency, and dates show
    // in the date box form.
    if (!value.isValid() || value.isNull())
        return QString();
    if (value.metaType().id() == qMetaTypeId<data::Money>())
        return currency(value.value<data::Money>());
    if (value.metaType().id() == QMetaType::QDate || value.metaType().id() == QMetaType::QDateTime)
        return dateBoxText(value);
    return defaultCellText(value);
}

bool boundChecked(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return false;
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool();
    const QString text = value.toString();
    // Only an exact "Yes", an exact "1" or "true" in any case checks the box; "yes" and "0" leave
    // it clear.
    return text == QLatin1String("Yes") || text == QLatin1String("1")
           || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

namespace {

// The bound boxes of the table that `only` takes, with their widgets, in table order.
template <class Visit>
void forBound(const FormSpec &table, const QHash<QString, QWidget *> &controls, const BoundFilter &only, Visit visit)
{
    for (const ControlSpec &c : table) {
        if (c.column.isEmpty() || (only && !only(c)))
            continue;
        if (QWidget *w = controls.value(c.name))
            visit(c, w);
    }
}

void show(QWidget *w, const QVariant &value, BoundList lists)
{
    if (auto *check = qobject_cast<QCheckBox *>(w)) {
        check->setChecked(boundChecked(value));
        return;
    }
    const QString text = boundText(value);
    auto *list = qobject_cast<QComboBox *>(w);
    if (list && lists == BoundList::ChooseEntry) {
        // With no exact, case-sensitive match, findText gives -1, which clears the selection; the
        // edit text is still set to the value.
        list->setCurrentIndex(list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        list->setEditText(text);
        return;
    }
    setTextOf(w, text);
}

} // namespace

void loadBound(const FormSpec &table, const QHash<QString, QWidget *> &controls, const BoundValue &row,
               const BoundFilter &only, BoundList lists)
{
    forBound(table, controls, only, [&](const ControlSpec &c, QWidget *w) {
        // A row that gives nothing leaves the box as it was.
        if (const std::optional<QVariant> value = row(c))
            show(w, *value, lists);
    });
}

void clearBound(const FormSpec &table, const QHash<QString, QWidget *> &controls, const BoundFilter &only)
{
    forBound(table, controls, only, [](const ControlSpec &, QWidget *w) { setTextOf(w, QString()); });
}

data::ColumnValues collectBound(const FormSpec &table, const QHash<QString, QWidget *> &controls,
                                const BoundFilter &only, const BoundText &text)
{
    data::ColumnValues values;
    QSet<QString> taken;
    forBound(table, controls, only, [&](const ControlSpec &c, QWidget *w) {
        const QString key = c.column.toLower();
        // Columns are compared without regard to case and the first box in table order wins, so
        // City and city give one value.
        if (taken.contains(key))
            return;
        taken.insert(key);
        values.append({c.column, text ? text(w) : textOf(w)});
    });
    return values;
}

BoundValue currentRowOf(const DataControl *control)
{
    return [control](const ControlSpec &box) -> std::optional<QVariant> {
        // A missing field gives an invalid QVariant rather than nothing, so its box is cleared
        // instead of left alone. The captured control must outlive the returned function.
        if (!control->hasField(box.column))
            return QVariant();
        return control->value(box.column);
    };
}

} // namespace platform
