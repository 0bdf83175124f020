/*
 * Checks a lease screen's texts before a lease command writes. Each public check hands
 * firstRefusal a fixed list of steps and returns the first refusal met. Steps that only read the
 * screen look up controls by name; the others query PropertyAssessment on the given connection.
 * The order matters: the fields a query uses are checked as given before that query runs.
 */
#include "LeaseChecks.h"

#include "LeaseDates.h"

#include "data/Money.h"
#include "data/Recordset.h"
#include "platform/Formats.h"

#include <functional>
#include <initializer_list>

namespace leases {

namespace {

using Step = std::function<Check()>;

// Steps run in list order and stop at the first refusal, so later steps, database queries
// included, never run once one fails. An empty list refuses nothing.
Check firstRefusal(std::initializer_list<Step> steps)
{
    for (const Step &step : steps)
        if (Check c = step())
            return c;
    return std::nullopt;
}

QString t(const ScreenTexts &s, const char *control)
{
    return s.value(QLatin1String(control));
}

Check needs(bool given, const char *text, const char *focus)
{
    // A given value passes; otherwise the refusal carries the text and names the control to focus.
    if (given)
        return std::nullopt;
    return refuse(QLatin1String(text), QLatin1String(focus));
}

Check unitChosen(const ScreenTexts &s)
{
    // A unit counts as chosen only when both the unit picker and the unit id box Text15 hold text.
    return needs(!t(s, "Combo8").isEmpty() && !t(s, "Text15").isEmpty(), "You must select a unit.", "Combo8");
}

Check tenantChosen(const ScreenTexts &s)
{
    const QString tenant = t(s, "Combo7");
    // The placeholder "Open" counts as no tenant.
    return needs(!tenant.isEmpty() && tenant != QLatin1String("Open"), "You must select a tenant.", "Combo7");
}

Check agentChosen(const ScreenTexts &s)
{
    return needs(!t(s, "Combo20").isEmpty(), "You must select a representative before you can add a unit.", "Combo20");
}

Check rentDaySet(const ScreenTexts &s)
{
    // The rent day must begin with a whole number of at least 1: "5th" passes as 5, while an empty
    // box or "0" is refused.
    return needs(leadingWholeNumber(t(s, "Combo2")) >= 1, "Set a rent payment day.", "Combo2");
}

Check rentGiven(const ScreenTexts &s)
{
    return needs(!t(s, "Text3").isEmpty(), "Rent amount missing.", "Text3");
}

Check graceGiven(const ScreenTexts &s)
{
    return needs(!t(s, "Combo3").isEmpty(), "Number of grace period days missing.", "Combo3");
}

// A refusal that empties both pickers and the screen, so the user picks tenant and unit again.
LeaseRefusal startOver(const QString &text)
{
    // No control is focused, since the screen is cleared for a fresh pick.
    LeaseRefusal r = refuse(text, QString());
    r.clearScreen = true;
    return r;
}

// The tenant may hold no unit but the chosen one.
Check tenantFree(const ScreenTexts &s, data::Connection &c)
{
    data::Recordset r(c);
    // Only the tenant's first row by TrackingID is looked at.
    r.open(QStringLiteral("SELECT Tenant, TenantReportName, Address FROM PropertyAssessment WHERE Tenant = ? "
                          "ORDER BY TrackingID"),
           {t(s, "Combo7")});
    // No row, or a first row whose Address equals the chosen unit's text, means the tenant holds
    // no other unit.
    if (r.eof() || r.text(QStringLiteral("Address")) == t(s, "Combo8"))
        return std::nullopt;
    return startOver(r.text(QStringLiteral("TenantReportName"))
                     + QStringLiteral(" has already been assigned to a unit under account number ")
                     + QString::number(tenantIdOf(s))
                     + QStringLiteral(". If you want to lease more than (1) unit to a tenant, re-add the tenant on the "
                                      "''Tenant Information'' screen and a new account number will be assigned. This "
                                      "will allow you to track the tenant under the same name, but with separate "
                                      "account numbers."));
}

// The chosen unit must be vacant.
Check unitVacant(const ScreenTexts &s, data::Connection &c)
{
    data::Recordset r(c);
    r.open(QStringLiteral("SELECT TrackingID, Tenant, TenantReportName FROM PropertyAssessment WHERE TrackingID = ?"),
           {unitIdOf(s)});
    // A unit id with no row sends the user back to choose a unit.
    if (r.eof())
        return startOver(QStringLiteral("You must select a unit."));
    // A null Tenant or "Open" marks the unit vacant; any other tenant, the chosen one included,
    // refuses.
    if (r.isNull(QStringLiteral("Tenant")) || r.text(QStringLiteral("Tenant")) == QLatin1String("Open"))
        return std::nullopt;
    return startOver(QStringLiteral("This unit has already been assigned to ") + r.text(QStringLiteral("TenantReportName"))
                     + QStringLiteral("; It cannot be re-assign to the same tenant, or to another person. Select an "
                                      "open unit."));
}

// A pet deposit asks for the pet's date, name, type, breed and weight.
Check petComplete(const ScreenTexts &s)
{
    const QString deposit = t(s, "Text38");
    if (deposit.isEmpty())
        return std::nullopt;
    // A deposit that parses to zero needs no pet fields. Text that does not parse is treated like
    // a deposit and still needs them.
    if (auto amount = data::Money::parse(deposit); amount && amount->isZero())
        return std::nullopt;
    // The first empty pet box refuses; all five must be filled.
    for (const char *box : {"Text13", "Text14", "Text17", "Text43", "Text44"}) {
        if (t(s, box).isEmpty()) {
            LeaseRefusal r;
            r.text = QStringLiteral("A pet deposit amount has been enterd, but all the pet information fields have "
                                    "not been completed. Either remove teh pet deposit amount or complete all the pet "
                                    "fields.");
            // This refusal is shown without a title and without a beep.
            r.title = QString();
            r.beep = false;
            return r;
        }
    }
    return std::nullopt;
}

// The unit must be held by the tenant chosen in the tenant picker.
Check unitHeldByTenant(const ScreenTexts &s, data::Connection &c, bool reload, const char *noUnit, const char *noUnitFocus)
{
    data::Recordset r(c);
    r.open(QStringLiteral("SELECT TrackingID, Tenant, TenantReportName FROM PropertyAssessment WHERE TrackingID = ?"),
           {unitIdOf(s)});
    if (r.eof())
        return refuse(QLatin1String(noUnit), QLatin1String(noUnitFocus));
    // A null Tenant never matches, and a non-null Tenant must equal the tenant picker's text
    // exactly.
    if (!r.isNull(QStringLiteral("Tenant")) && r.text(QStringLiteral("Tenant")) == t(s, "Combo7"))
        return std::nullopt;
    LeaseRefusal refusal =
        refuse(QStringLiteral("This unit is assigned to ") + r.text(QStringLiteral("TenantReportName"))
                   + QStringLiteral(" not the tenant you have selected."),
               reload ? QString() : QStringLiteral("Combo7"));
    refusal.reloadUnit = reload;
    return refusal;
}

} // namespace

qint64 unitIdOf(const ScreenTexts &s)
{
    // The id is read from Text15 through boxId, so a fractional text is rounded.
    return boxId(t(s, "Text15"));
}

qint64 tenantIdOf(const ScreenTexts &s)
{
    return platform::pickerId(t(s, "Combo7"));
}

Check checkAssignmentParties(const ScreenTexts &s, data::Connection &c)
{
    // unitChosen and tenantChosen come first so that tenantFree and unitVacant query with filled
    // boxes; the agent and pet checks follow the database checks.
    return firstRefusal({
        [&] { return unitChosen(s); },
        [&] { return tenantChosen(s); },
        [&] { return tenantFree(s, c); },
        [&] { return unitVacant(s, c); },
        [&] { return agentChosen(s); },
        [&] { return petComplete(s); },
    });
}

Check checkAssignmentTerms(const ScreenTexts &s)
{
    return firstRefusal({
        [&] { return needs(!t(s, "Combo1").isEmpty(), "You must select a lease term.", "Combo1"); },
        [&] { return rentDaySet(s); },
        [&] { return needs(!t(s, "Text2").isEmpty(), "Missing lease start date.", "Text2"); },
        [&] { return rentGiven(s); },
        [&] { return graceGiven(s); },
    });
}

Check checkChangeParties(const ScreenTexts &s, data::Connection &c)
{
    // Changing checks the tenant before the unit, the reverse of assigning, and a unit held by
    // someone else asks for the unit to be reloaded.
    return firstRefusal({
        [&] { return tenantChosen(s); },
        [&] { return unitChosen(s); },
        [&] { return unitHeldByTenant(s, c, true, "You must select a unit.", "Combo8"); },
        [&] { return agentChosen(s); },
    });
}

Check checkChangeTerms(const ScreenTexts &s)
{
    // The lease-purchase date check runs last, only after rent, rent day and grace days are all
    // given.
    return firstRefusal({
        [&] { return rentGiven(s); },
        [&] { return rentDaySet(s); },
        [&] { return graceGiven(s); },
        [&] { return checkLeasePurchaseDates(s); },
    });
}

Check checkTerminationPanel(const ScreenTexts &s, const QString &unitTenant)
{
    // An empty tenant and "Open" both mean vacant, for the unit's Tenant column and for the picker
    // alike.
    const auto vacant = [](const QString &tenant) { return tenant.isEmpty() || tenant == QLatin1String("Open"); };
    return needs(!vacant(unitTenant) && !vacant(t(s, "Combo7")),
                 "Select a property with a tenant. You cannot terminate an open Property.", "Combo8");
}

Check checkTermination(const ScreenTexts &s, data::Connection &c)
{
    // The term type and date are checked before the parties, and the database is queried only once
    // a tenant, a unit and its id are given.
    return firstRefusal({
        [&] { return needs(!t(s, "Combo6").isEmpty(), "You must select a term type.", "Combo6"); },
        [&] { return needs(!t(s, "Text20").isEmpty(), "You must select a term date.", "Text20"); },
        [&] { return tenantChosen(s); },
        [&] { return needs(!t(s, "Combo8").isEmpty() && !t(s, "Text15").isEmpty(), "You must select a property.",
                           "Combo8"); },
        [&] { return unitHeldByTenant(s, c, false, "You must select a property.", "Combo8"); },
    });
}

Check checkTerminatedLeaseDeletion(const ScreenTexts &s)
{
    return firstRefusal({
        [&] { return needs(!t(s, "Combo8").isEmpty() && !t(s, "Text15").isEmpty(), "You must select a property.",
                           "Combo8"); },
        [&] {
            // Deleting also needs Text28 filled, besides a tenant other than "Open".
            return needs(!t(s, "Combo7").isEmpty() && !t(s, "Text28").isEmpty() && t(s, "Combo7") != QLatin1String("Open"),
                         "You must select a Tenant.", "Combo7");
        },
    });
}

} // namespace leases
