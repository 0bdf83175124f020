// The loaders of the unit screen (the unit picker and the tenant picker) and the save walk. Both go by the column
// bindings of the control table: a loader shows exactly the chosen row, the save walk reads the same boxes back.
#include "AvailableUnitTenantAssignment.h"

#include "UnitLists.h"
#include "UnitRules.h"
#include "UnitStore.h"
#include "data/Recordset.h"
#include "platform/BoundControls.h"
#include "platform/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <optional>

namespace units {

// One stored row, unit or ended lease, by column name (case ignored).
struct UnitRow {
    // Keys are lowercased column names and value() lowercases its argument, so "TrackingID" and
    // "trackingid" find the same value; a column the row lacks gives an invalid QVariant.
    QHash<QString, QVariant> values;

    QVariant value(const QString &column) const { return values.value(column.toLower()); }
    QString text(const QString &column) const
    {
        const QVariant v = value(column);
        // A Null value becomes an empty string rather than whatever toString would give.
        return v.isNull() ? QString() : v.toString();
    }
    // A missing column gives an invalid QVariant, whose toBool is false.
    bool yes(const QString &column) const { return value(column).toBool(); }

    // The first row of a query, or nothing.
    static std::optional<UnitRow> first(const QString &sql, const QVariantList &params)
    {
        data::Recordset rs;
        rs.open(sql, params);
        if (rs.eof())
            return std::nullopt;
        UnitRow row;
        // Field names are lowercased on insert to match the lookups of value(); only the first row
        // is read.
        for (const QString &field : rs.fieldNames())
            row.values.insert(field.toLower(), rs.value(field));
        return row;
    }
};

namespace {

// A stored picture or map name; "NA" stands for none.
bool isPictureColumn(const QString &column)
{
    return column.compare(QLatin1String("Pic"), Qt::CaseInsensitive) == 0
           || column.compare(QLatin1String("MapQuest"), Qt::CaseInsensitive) == 0;
}

} // namespace

void AvailableUnitTenantAssignment::showRow(const UnitRow &row)
{
    // A picture column (Pic or MapQuest) whose bound text is empty is shown as "NA"; every other
    // column passes its stored value unchanged.
    const auto value = [&row](const platform::ControlSpec &c) -> std::optional<QVariant> {
        const QVariant v = row.value(c.column);
        if (isPictureColumn(c.column) && platform::boundText(v).isEmpty())
            return QStringLiteral("NA");
        return v;
    };
    platform::loadBound(formSpec(), controls(), value, {}, platform::BoundList::ChooseEntry);
}

void AvailableUnitTenantAssignment::releaseTenantPicker()
{
    // The tenant picker is cleared only while it still shows the tenant the last load put there,
    // so a tenant the user picked by hand is kept; m_loadedTenant is emptied in every case.
    if (!m_loadedTenant.isEmpty() && Combo7->currentText() == m_loadedTenant) {
        Combo7->setCurrentIndex(-1);
        Combo7->setEditText(QString());
    }
    m_loadedTenant.clear();
}

void AvailableUnitTenantAssignment::forgetUnit()
{
    releaseTenantPicker();
    Check3->hide();
    Command2_Click();
    Text42->clear();
}

void AvailableUnitTenantAssignment::showWarning(const QString &warning)
{
    // An empty warning leaves Check3 as it is; showLoadedRow has already hidden it.
    if (warning.isEmpty())
        return;
    Check3->setText(warning);
    Check3->setChecked(true);
    Check3->show();
}

void AvailableUnitTenantAssignment::showPicture(const QString &fileName, bool emptyWhenMissing)
{
    // The name is resolved against the application folder, and the file is loaded only when the
    // path is not empty and names an existing file.
    const QString path = platform::pictureFile(platform::plat().appFolder(), fileName);
    QPixmap picture;
    if (!path.isEmpty() && QFileInfo(path).isFile() && picture.load(path))
        Image1->setPixmap(picture);
    else if (emptyWhenMissing)
        Image1->clear();
}

void AvailableUnitTenantAssignment::lockLeaseStart(qint64 trackingId)
{
    // unitTenant gives nothing for an unknown TrackingID; otherwise the six lease-start controls
    // are enabled for a vacant unit (Tenant "" or "Open") and disabled for an occupied one.
    const std::optional<QString> tenant = unitTenant(trackingId);
    if (!tenant)
        return; // no such unit: the lease-start controls stay as they are
    for (QWidget *w : std::initializer_list<QWidget *>{Combo1, Label62, Text2, Label1, Text11, Check2})
        w->setEnabled(isVacant(*tenant));
}

void AvailableUnitTenantAssignment::showLoadedRow(const UnitRow &row, const QString &warning)
{
    // Check3 is hidden first so that a warning from the previous row does not linger when this row
    // has none.
    Check3->hide();
    Command2_Click();
    showRow(row);
    const QString tenant = row.text(QStringLiteral("Tenant"));
    // The occupying tenant is remembered so that releaseTenantPicker can later tell it from a hand
    // pick; a vacant unit remembers none.
    m_loadedTenant = isVacant(tenant) ? QString() : tenant;
    Text28->setText(tenantIdText(tenant));
    // Check2 follows whether showRow put a date in Text11, and Check2_Click then applies that
    // state.
    Check2->setChecked(!Text11->text().isEmpty());
    Check2_Click();
    showWarning(warning);
    // Frame3 is hidden for a row that is not a lease purchase; a lease-purchase row shows it
    // except in TerminateLease mode, where the termination panel keeps the frames hidden.
    if (!row.yes(QStringLiteral("LeasePurchase")))
        Frame3->hide();
    else if (m_mode != UnitMode::TerminateLease)
        Frame3->show();
    Image1->show();
    showPicture(Text16->text(), true);
    lockLeaseStart(row.value(QStringLiteral("TrackingID")).toLongLong());
}

bool AvailableUnitTenantAssignment::loadUnit(qint64 trackingId)
{
    const auto row = UnitRow::first(QStringLiteral("SELECT * FROM PropertyAssessment WHERE TrackingID = ?"), {trackingId});
    // This runs before either picker is chosen, so the previous unit's tenant leaves the tenant
    // picker even when the new unit is vacant.
    releaseTenantPicker();
    if (!row) {
        forgetUnit();
        return false;
    }
    lists::choose(Combo8, row->text(QStringLiteral("Address")), trackingId);
    const QString tenant = row->text(QStringLiteral("Tenant"));
    // A vacant unit leaves the tenant picker empty; otherwise the tenant is chosen by its text and
    // the id at the end of that text.
    if (!isVacant(tenant))
        lists::choose(Combo7, tenant, idInEntry(tenant));
    // Lease-end warnings are shown only in TenantAssignment mode; other modes pass an empty
    // warning.
    const bool warns = m_mode == UnitMode::TenantAssignment;
    showLoadedRow(*row, warns ? leaseEndWarning(Picker::Unit, row->yes(QStringLiteral("NearLeaseEnd")),
                                                row->yes(QStringLiteral("LeaseExpired")))
                              : QString());
    if (m_mode == UnitMode::UnitInformation) {
        // The unit view does not show the prorate date.
        Text11->clear();
        Check2->setChecked(false);
    }
    return true;
}

void AvailableUnitTenantAssignment::loadTerminatedLease(const QVariant &termId)
{
    // A null key skips the query and is handled like a missing row.
    const auto row = termId.isNull()
                         ? std::nullopt
                         : UnitRow::first(QStringLiteral("SELECT * FROM LeaseTerminations WHERE TermID = ?"), {termId});
    if (!row) {
        forgetUnit();
        return;
    }
    // Both pickers are chosen with the TermID as key, the key endedLeases gives both of its lists.
    lists::choose(Combo7, row->text(QStringLiteral("Tenant")), termId);
    lists::choose(Combo8, row->text(QStringLiteral("Address")), termId);
    showLoadedRow(*row, QString());
    Text27->setPlainText(terminatedLeaseNotes(row->text(QStringLiteral("TerminationDate")),
                                              row->text(QStringLiteral("TerminationType")),
                                              row->text(QStringLiteral("TenantNotes"))));
}

void AvailableUnitTenantAssignment::Combo8_Click()
{
    const QVariant key = lists::chosenKey(Combo8);
    // In TerminatedLeases mode the picker's key is a TermID, otherwise a TrackingID.
    if (m_mode == UnitMode::TerminatedLeases) {
        loadTerminatedLease(key);
        return;
    }
    if (key.isNull()) {
        releaseTenantPicker();
        forgetUnit();
        return;
    }
    loadUnit(key.toLongLong());
}

void AvailableUnitTenantAssignment::Combo7_Click()
{
    if (m_mode == UnitMode::TerminatedLeases) {
        loadTerminatedLease(lists::chosenKey(Combo7));
        return;
    }
    const QString chosen = Combo7->currentText();
    // COLLATE BINARY makes the tenant match case-exact, and ORDER BY TrackingID loads the
    // lowest-numbered unit when a tenant is on more than one.
    const auto row = UnitRow::first(
        QStringLiteral("SELECT * FROM PropertyAssessment WHERE Tenant = ? COLLATE BINARY ORDER BY TrackingID"),
        {chosen});
    if (!row) {
        // A tenant who occupies no unit: the unit chosen in the unit picker stays on the screen for the assignment.
        Text28->setText(tenantIdText(chosen));
        return;
    }
    lists::choose(Combo8, row->text(QStringLiteral("Address")), row->value(QStringLiteral("TrackingID")));
    const bool warns = m_mode == UnitMode::TenantAssignment;
    showLoadedRow(*row, warns ? leaseEndWarning(Picker::Tenant, row->yes(QStringLiteral("NearLeaseEnd")),
                                                row->yes(QStringLiteral("LeaseExpired")))
                              : QString());
}

// ---- The save walk ----

const QHash<QString, QString> &AvailableUnitTenantAssignment::columnBoxes()
{
    // Built from formSpec on the first call and shared by every later call.
    static const QHash<QString, QString> boxes = platform::columnBindings(formSpec());
    return boxes;
}

QString AvailableUnitTenantAssignment::boxForColumn(const QString &column)
{
    // The column is lowercased before the lookup, so any casing of a column name finds its box.
    return columnBoxes().value(column.toLower());
}

QVariantMap AvailableUnitTenantAssignment::columnValues(const QStringList &columns) const
{
    const data::TableInfo &table = data::db().tableInfo(QStringLiteral("PropertyAssessment"));
    QVariantMap values;
    for (const QString &column : columns) {
        // StraightRental has no box of its own; it is derived from the four rental-kind checks,
        // true only when all four are unchecked.
        if (column.compare(QLatin1String("StraightRental"), Qt::CaseInsensitive) == 0) {
            values.insert(column, isStraightRental(Check5->isChecked(), Check6->isChecked(), Check8->isChecked(),
                                                   Check9->isChecked()));
            continue;
        }
        const QString name = boxForColumn(column);
        // A column with no bound box throws, so a save never stores a column with a made-up value.
        if (name.isEmpty())
            throw data::DbError(QStringLiteral("No box of the unit screen holds %1.").arg(column));
        const QWidget *box = control(name);
        const int i = table.indexOf(column);
        // A column missing from the table's info is handled as Text.
        const data::ColumnType type = i >= 0 ? table.columns[i].type : data::ColumnType::Text;
        if (const auto *check = qobject_cast<const QCheckBox *>(box)) {
            // A check box is stored as a boolean in a YesNo column and otherwise as "Yes" when
            // checked or Null when not.
            if (type == data::ColumnType::YesNo)
                values.insert(column, check->isChecked());
            else
                values.insert(column, check->isChecked() ? QVariant(QStringLiteral("Yes")) : QVariant());
            continue;
        }
        const QString text = platform::textOf(box);
        if (type != data::ColumnType::Currency) {
            values.insert(column, text);
            continue;
        }
        // An empty currency box is stored as a default Money, a readable one as its amount, and
        // unreadable text such as "12.5x" throws with the text of the box's label.
        if (text.isEmpty()) {
            values.insert(column, data::Money());
        } else if (const auto amount = data::Money::parse(text)) {
            values.insert(column, *amount);
        } else {
            QString label;
            for (const platform::ControlSpec &c : formSpec())
                if (c.name == name && !c.label.isEmpty())
                    label = platform::textOf(control(c.label)).trimmed();
            throw data::DbError(QStringLiteral("%1: \"%2\" is not an amount.").arg(label, text));
        }
    }
    return values;
}

} // namespace units
