// The lease checks that read the database, and the rows a lease writes: the unit row, the receivable charges, the
// terminated-lease record and the stamp, each command all or nothing.
#include "LeaseTestTexts.h"
#include "TestApp.h"
#include "leases/LeaseChecks.h"
#include "leases/LeaseWriter.h"
#include "platform/Formats.h"

#include <QTest>

using data::DbError;
using data::Money;
using data::Recordset;
using namespace leases;
using testing::TestApp;

namespace {

using Expected = QList<QPair<QString, QVariant>>;

// Renders a value for the mismatch report. Null and invalid values print as Null, Money prints
// through its number text, and anything else prints in quotes, so an empty string shows as "" and
// is never mistaken for Null.
QString shown(const QVariant &v)
{
    // An invalid expected value and a null column print the same way. Both mean "no value" in the
    // Expected lists.
    if (!v.isValid() || v.isNull())
        return QStringLiteral("Null");
    // Money is found by comparing the variant's meta type id with Money's registered id, so Money
    // values reach the report as numbers and are not quoted.
    if (v.metaType().id() == qMetaTypeId<Money>())
        return v.value<Money>().toNumberText();
    return QLatin1Char('"') + v.toString() + QLatin1Char('"');
}

// Compares a column value with an expected one according to the expected value's type. For
// example, an expected "10" passes only if the column holds the text "10", and an expected Money
// passes only if the column holds Money.
bool same(const QVariant &got, const QVariant &want)
{
    // In the Expected lists, an invalid QVariant() stands for a null column, as County does in
    // unitRowAfterAssignment. Any other expected value needs a non-null column.
    if (!want.isValid())
        return got.isNull();
    // Past this point the expected value is set, so a null column always fails. This is how an
    // expected "" tells an empty text column apart from a null one.
    if (got.isNull())
        return false;
    // The column must itself hold Money. The same digits stored as text fail here, even though
    // they would print alike.
    if (want.metaType().id() == qMetaTypeId<Money>())
        return got.metaType().id() == qMetaTypeId<Money>() && got.value<Money>() == want.value<Money>();
    // Both sides go through toDate, so only the resulting dates are compared.
    if (want.metaType().id() == QMetaType::QDate)
        return got.toDate() == want.toDate();
    // Booleans compare after toBool, so a stored 1 or 0 matches true or false.
    if (want.metaType().id() == QMetaType::Bool)
        return got.toBool() == want.toBool();
    // Int and LongLong expectations both widen to qint64. For example, RentPaymentDay 15 matches a
    // stored 15 whatever its integer width.
    if (want.metaType().id() == QMetaType::LongLong || want.metaType().id() == QMetaType::Int)
        return got.toLongLong() == want.toLongLong();
    // The fallback needs a QString column with the same text, so a number stored where text is
    // expected fails.
    return got.metaType().id() == QMetaType::QString && got.toString() == want.toString();
}

// Compares the current row column by column, naming every column that differs.
bool rowIs(const Recordset &r, const Expected &expected)
{
    // Every mismatch is collected before anything is reported, so one failing row lists all of its
    // wrong columns at once.
    QStringList wrong;
    // Only the listed columns are checked. Columns left out of an Expected list may hold anything.
    for (const auto &[column, want] : expected) {
        // This reads the recordset's current row. The caller positions it: the first row right
        // after open, the later rows through moveNext.
        const QVariant got = r.value(column);
        if (!same(got, want))
            wrong << column + QStringLiteral(": ") + shown(got) + QStringLiteral(" instead of ") + shown(want);
    }
    // The details go to the test log, so the QVERIFY wrapped around the call only sees false while
    // the column list appears above it.
    if (!wrong.isEmpty())
        qWarning().noquote() << wrong.join(QLatin1Char('\n'));
    return wrong.isEmpty();
}

// A vacant unit, a renter with a co-renter, an agent, and the assignment screen filled for them.
struct Lease {
    // Each test builds a fresh fixture on a fixed today, 10 June 2024 by default. The screen dates
    // and the charge EntryDate expectations depend on that default. The unit starts with Tenant
    // "Open", which the checks read as vacant, and with its lease flags set so the tests can see
    // which of them survive.
    explicit Lease(const QDate &today = QDate(2024, 6, 10)) : app(today)
    {
        // The renter's row id serves as the account number on charges and as the number in the
        // "already assigned" messages.
        renter = app.insert("RenterInformation", {{"LastName", "O'Brien"}, {"FirstName", "Pat"},
                                                  {"RenterSocial", "111-22-3333"}, {"CoRenter", "Lee O'Brien"},
                                                  {"CoRenterSocial", "444-55-6666"}});
        // The agent row supplies AgentSocial, and AgentReportName comes out as the first name then
        // the last.
        agent = app.insert("Employees", {{"LastName", "Agent"}, {"FirstName", "Ann"}, {"Social", "999-88-7777"}});
        // The unit's starting rent of $1,100.00 is overwritten by the screen's $1,200.00.
        // NearLeaseEnd, LeaseExpired and Section8 survive an assignment, and a termination clears
        // the first two.
        unit = app.insert("PropertyAssessment",
                          {{"Address", "12 Elm St"}, {"City", "Springfield"}, {"Tenant", "Open"},
                           {"EntryDate", QDate(2020, 1, 1)}, {"PropertyOwner", "Elm Holdings     1"},
                           {"NearLeaseEnd", true}, {"LeaseExpired", true}, {"Section8", true},
                           {"UnitRentAmount", "$1,100.00"}});
        // This picker text for the renter is the value stored in every Tenant column and compared
        // against a unit's tenant by the checks.
        tenant = platform::pickerText("O'Brien", "Pat", renter);
    }

    // The assignment screen is filled in as text boxes keyed by control name. Text15 holds the
    // unit id, Combo7 the tenant picker text and Combo20 the agent picker text. The prorate box
    // Check2 starts unticked.
    ScreenTexts screen() const
    {
        ScreenTexts s{{"Combo8", "12 Elm St"}, {"Text15", QString::number(unit)}, {"Combo7", tenant},
                      {"Combo20", platform::pickerText("Agent", "Ann", agent)}, {"Combo1", "1 Year"},
                      {"Combo2", "15th"}, {"Text2", "6/15/2024"}, {"Text1", "6/15/2025"}, {"Text3", "$1,200.00"},
                      {"Combo3", "10"}, {"Text5", "$30.00"}, {"Text40", "$50.00"}, {"Text6", "$1,500.00"},
                      {"Text4", "$35.00"}, {"Text39", "$0.00"}, {"Text8", "No smoking"}, {"Text35", "Lot B"},
                      {"Text37", "Water"}, {"Combo4", "First Bank"}, {"Text27", "Quiet tenant"}, {"Check1", "1"},
                      {"Check2", "0"}, {"Text41", "Pat O'Brien"}};
        // Returns a fresh map each call; tests alter their own copy through `with`.
        return s;
    }

    // Assigns the screen's lease with the deposits and fees offered all accepted.
    void assign(const ScreenTexts &s)
    {
        // The agent id is parsed back out of the Combo20 picker text, so the socials and report
        // names written come from the database rows rather than from the screen.
        const Parties p = lookUpParties(platform::pickerId(s.value("Combo20")), tenantIdOf(s), app.db());
        // Every offered charge is accepted here, and the write uses the fixture's today. Tests
        // that need a subset or a fault call writeAssignment themselves.
        writeAssignment(assignment(s, unitBoxes(), p, offeredCharges(s), app.platform.today()), app.db());
    }

    // The table name is pasted into the SQL and is only ever one of the fixed table names used
    // below.
    qint64 count(const QString &table) { return app.scalar("SELECT count(*) FROM " + table).toLongLong(); }

    // Each Lease builds its own TestApp, and the counts asserted below start from the rows this
    // fixture inserts.
    TestApp app;
    // These hold the ids returned by insert; the constructor sets them.
    qint64 renter = 0, agent = 0, unit = 0;
    QString tenant;
};

} // namespace

// Each private slot is a QtTest case, and each _data slot supplies the rows for the slot of the
// same name.
class TestLeaseWriter : public QObject {
    Q_OBJECT
private slots:
    // The checks before an assignment, with the rows they find.
    void assignmentRefusals_data()
    {
        // Names a setup branch in assignmentRefusals; an empty value leaves the unit vacant.
        QTest::addColumn<QString>("occupancy"); // who holds which unit before the check
        // A semicolon list of control=value edits applied with `with`. For example, "Combo8="
        // empties the unit box.
        QTest::addColumn<QString>("changes");
        QTest::addColumn<QString>("text");
        // The control the check sends the cursor to. It is empty whenever the refusal clears the
        // screen instead.
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("startOver");
        // %1 is the name already held on the unit, filled in per row below.
        const QString taken = "This unit has already been assigned to %1; It cannot be re-assign to the same tenant, "
                              "or to another person. Select an open unit.";
        // An empty unit name and an empty unit id give the same message and focus.
        QTest::newRow("no unit") << "" << "Combo8=" << "You must select a unit." << "Combo8" << false;
        QTest::newRow("no unit id") << "" << "Text15=" << "You must select a unit." << "Combo8" << false;
        QTest::newRow("no tenant") << "" << "Combo7=" << "You must select a tenant." << "Combo7" << false;
        QTest::newRow("tenant Open") << "" << "Combo7=Open" << "You must select a tenant." << "Combo7" << false;
        // Only this message keeps %1 in the row; the test fills it with the renter's id at compare
        // time.
        QTest::newRow("tenant on another unit")
            << "tenant elsewhere" << ""
            << "Pat O'Brien has already been assigned to a unit under account number %1. If you want to lease more "
               "than (1) unit to a tenant, re-add the tenant on the ''Tenant Information'' screen and a new account "
               "number will be assigned. This will allow you to track the tenant under the same name, but with "
               "separate account numbers."
            << "" << true;
        QTest::newRow("tenant already on this unit") << "tenant here" << "" << taken.arg("Pat O'Brien") << "" << true;
        QTest::newRow("unit let to another") << "other here" << "" << taken.arg("Kim Lee") << "" << true;
        // An id that matches no unit gives the unit message but clears the screen, unlike an empty
        // id.
        QTest::newRow("unit gone") << "" << "Text15=9999" << "You must select a unit." << "" << true;
        // With both an empty agent and an incomplete set of pet fields, the agent message wins.
        // The agent is therefore checked before the pet fields.
        QTest::newRow("no agent") << "" << "Combo20="
                                  << "You must select a representative before you can add a unit." << "Combo20" << false;
        QTest::newRow("no agent, pet fields incomplete too")
            << "" << "Combo20=;Text38=$200.00"
            << "You must select a representative before you can add a unit." << "Combo20" << false;
    }
    void assignmentRefusals()
    {
        QFETCH(QString, occupancy);
        QFETCH(QString, changes);
        QFETCH(QString, text);
        QFETCH(QString, focus);
        QFETCH(bool, startOver);
        Lease l;
        // A second unit at another address is held by this tenant.
        if (occupancy == "tenant elsewhere")
            l.app.insert("PropertyAssessment", {{"Address", "9 Oak Ave"}, {"Tenant", l.tenant},
                                                {"TenantReportName", "Pat O'Brien"}});
        // The fixture's own unit is already held by this tenant.
        if (occupancy == "tenant here")
            l.app.exec("UPDATE PropertyAssessment SET Tenant = ?, TenantReportName = ? WHERE TrackingID = ?",
                       {l.tenant, "Pat O'Brien", l.unit});
        // The unit is held by a tenant text that is not this renter's.
        if (occupancy == "other here")
            l.app.exec("UPDATE PropertyAssessment SET Tenant = ?, TenantReportName = ? WHERE TrackingID = ?",
                       {"Lee, Kim     77", "Kim Lee", l.unit});
        // The check gets the edited screen and the database and returns the first refusal it
        // meets.
        const Check c = checkAssignmentParties(with(l.screen(), changes), l.app.db());
        QVERIFY(c.has_value());
        // The "%1" rows need the renter id, while the "taken" rows were already filled in the
        // data.
        QCOMPARE(c->text, text.contains("%1") ? text.arg(l.renter) : text);
        QCOMPARE(c->title, QStringLiteral("INFORMATION!"));
        QCOMPARE(c->focus, focus);
        QCOMPARE(c->clearScreen, startOver);
        // Every party refusal in this table beeps, unlike the pet refusal in petFieldsIncomplete.
        QVERIFY(c->beep);
    }

    // Each screen here must pass both the party check and the term check.
    void assignmentPasses_data()
    {
        QTest::addColumn<QString>("changes");
        QTest::newRow("as filled") << "";
        // A null Tenant on the unit does not block the assignment, just as "Open" does not.
        QTest::newRow("unit with no tenant value") << "null tenant";
        // This tenant's other row has the same address as the unit being let, so it is not counted
        // as another unit, unlike the 9 Oak Ave row in the refusal table.
        QTest::newRow("tenant on another unit of the same address") << "same address";
        // A zero pet deposit asks for no pet fields.
        QTest::newRow("pet deposit of zero") << "Text38=$0.00";
        QTest::newRow("pet deposit with every pet field")
            << "Text38=$200.00;Text13=6/1/2024;Text14=Rex;Text17=Dog;Text43=Lab;Text44=60";
    }
    void assignmentPasses()
    {
        QFETCH(QString, changes);
        Lease l;
        ScreenTexts s = l.screen();
        // Some rows change the database before the check and the others edit the screen; only one
        // kind applies per row.
        if (changes == "null tenant")
            l.app.exec("UPDATE PropertyAssessment SET Tenant = NULL WHERE TrackingID = ?", {l.unit});
        else if (changes == "same address")
            l.app.insert("PropertyAssessment", {{"Address", "12 Elm St"}, {"Tenant", l.tenant}});
        else
            s = with(s, changes);
        const Check c = checkAssignmentParties(s, l.app.db());
        // On failure, the refusal text is printed with the verify.
        QVERIFY2(!c, qPrintable(c ? c->text : QString()));
        // The term check reads only the screen, never the database.
        QVERIFY(!checkAssignmentTerms(s));
    }

    // A pet deposit asks for all five pet fields; the refusal comes without beep or title.
    void petFieldsIncomplete()
    {
        Lease l;
        // Four of the five pet fields are given; Text44 is the one left out.
        const Check c = checkAssignmentParties(
            with(l.screen(), "Text38=$200.00;Text13=6/1/2024;Text14=Rex;Text17=Dog;Text43=Lab"), l.app.db());
        QVERIFY(c.has_value());
        QCOMPARE(c->text, QStringLiteral("A pet deposit amount has been enterd, but all the pet information fields have "
                                         "not been completed. Either remove teh pet deposit amount or complete all the "
                                         "pet fields."));
        // Unlike the other party refusals, this one has no title, no beep and no focus.
        QCOMPARE(c->title, QString());
        QVERIFY(!c->beep);
        QVERIFY(c->focus.isEmpty());
    }

    void termRefusals_data()
    {
        // The pair rows fix the check order: Combo1, then Combo2, then Text2, then Text3, then
        // Combo3. Only the first missing box is reported.
        QTest::addColumn<QString>("changes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focus");
        QTest::newRow("term") << "Combo1=" << "You must select a lease term." << "Combo1";
        QTest::newRow("rent day") << "Combo2=" << "Set a rent payment day." << "Combo2";
        QTest::newRow("start") << "Text2=" << "Missing lease start date." << "Text2";
        QTest::newRow("rent") << "Text3=" << "Rent amount missing." << "Text3";
        QTest::newRow("grace days") << "Combo3=" << "Number of grace period days missing." << "Combo3";
        QTest::newRow("term before rent") << "Text3=;Combo1=" << "You must select a lease term." << "Combo1";
        QTest::newRow("rent day before start") << "Text2=;Combo2=" << "Set a rent payment day." << "Combo2";
        QTest::newRow("start before rent") << "Text3=;Text2=" << "Missing lease start date." << "Text2";
        QTest::newRow("rent before grace days") << "Combo3=;Text3=" << "Rent amount missing." << "Text3";
    }
    void termRefusals()
    {
        QFETCH(QString, changes);
        QFETCH(QString, text);
        QFETCH(QString, focus);
        Lease l;
        // The term check needs no fixture rows; Lease is used only for its screen.
        const Check c = checkAssignmentTerms(with(l.screen(), changes));
        QVERIFY(c.has_value());
        QCOMPARE(c->text, text);
        QCOMPARE(c->focus, focus);
        // Every term refusal carries the INFORMATION! title.
        QCOMPARE(c->title, QStringLiteral("INFORMATION!"));
    }

    void parties()
    {
        Lease l;
        // The lookup goes by row ids alone, and the report names are the first name, a space, then
        // the last name.
        Parties p = lookUpParties(l.agent, l.renter, l.app.db());
        QCOMPARE(p.agentSocial, QStringLiteral("999-88-7777"));
        QCOMPARE(p.agentReportName, QStringLiteral("Ann Agent"));
        QCOMPARE(p.renterSocial, QStringLiteral("111-22-3333"));
        QCOMPARE(p.renterReportName, QStringLiteral("Pat O'Brien"));
        QCOMPARE(p.coTenant, QStringLiteral("Lee O'Brien"));
        QCOMPARE(p.coTenantSocial, QStringLiteral("444-55-6666"));

        // This renter has no socials and no co-renter.
        const qint64 alone = l.app.insert("RenterInformation", {{"LastName", "Solo"}, {"FirstName", "Sam"}});
        // Agent id 0 matches no employee, and the lookup returns empty agent fields instead of
        // failing.
        p = lookUpParties(0, alone, l.app.db());
        QVERIFY(p.agentSocial.isEmpty() && p.agentReportName.isEmpty());
        QCOMPARE(p.renterReportName, QStringLiteral("Sam Solo"));
        // A renter without a co-renter gives empty co-tenant fields.
        QVERIFY(p.coTenant.isEmpty() && p.coTenantSocial.isEmpty());
    }

    // The unit row after an assignment: every lease column from the screen, everything else as it was.
    void unitRowAfterAssignment()
    {
        Lease l;
        // The screen is assigned with every offered charge accepted.
        l.assign(l.screen());
        Recordset r(l.app.db());
        r.open("SELECT * FROM PropertyAssessment WHERE TrackingID = ?", {l.unit});
        // A default Money is the zero expected in amount columns that the screen leaves unfilled.
        const Money zero;
        // Text columns the screen doesn't fill are stored as "" and money columns as zero Money;
        // only County stays null, because the fixture never set it. UnitRentAmount is now the
        // screen's 1,200, and ProrateDate is "" because Check2 is 0.
        QVERIFY(rowIs(r, {
            {"GracePeriodDays", "10"}, {"Term", "1 Year"}, {"Tenant", l.tenant}, {"LeaseEndDate", "6/15/2025"},
            {"LeaseDate", "6/15/2024"}, {"EmployeeName", platform::pickerText("Agent", "Ann", l.agent)},
            {"RentPaymentDay", "15th"}, {"Terms", "No smoking"}, {"ManagementCo", ""}, {"AgentSocial", "999-88-7777"},
            {"AgentReportName", "Ann Agent"}, {"TenantSocial", "111-22-3333"}, {"CoTenant", "Lee O'Brien"},
            {"CoTenantSocial", "444-55-6666"}, {"TenantReportName", "Pat O'Brien"}, {"LeasePurchaseStartDate", ""},
            {"LeasePurchaseEndDate", ""}, {"ParkingAssignment", "Lot B"}, {"ExemptUtility", "Water"},
            {"PetDate", ""}, {"PetName", ""}, {"PetType", ""}, {"PetBreed", ""}, {"PetWeight", ""},
            {"LateFeeAmount", dollars("50")}, {"UnitRentAmount", dollars("1200")}, {"ApplicationFee", dollars("35")},
            {"PetFee", dollars("30")}, {"SecurityDeposit", dollars("1500")}, {"PurchasePrice", zero},
            {"ErnestMoneyDeposit", zero}, {"LPClosingCredit", zero}, {"CoSignApplicationFee", zero},
            {"MonthlyParkFee", zero}, {"PetDeposit", zero}, {"LPOptionFee", zero},
            {"MonthlyLPDeductionAmount", zero}, {"ParkingDeposit", zero}, {"EscrowBank", "First Bank"},
            {"TenantNotes", "Quiet tenant"}, {"ProrateDate", ""},
            // kept
            {"Address", "12 Elm St"}, {"City", "Springfield"}, {"EntryDate", QDate(2020, 1, 1)},
            {"PropertyOwner", "Elm Holdings     1"}, {"Section8", true}, {"NearLeaseEnd", true},
            {"LeaseExpired", true}, {"County", QVariant()}}));
    }

    // The charges, row by row: the accepted deposit and fee in their order, then the first month's rent.
    void chargesAfterAssignment()
    {
        // Assigns with every offered charge accepted, then reads the receivables in id order.
        Lease l;
        l.assign(l.screen());
        Recordset r(l.app.db());
        // Ordering by id gives the rows in the order they were written.
        r.open("SELECT * FROM AccountsReceivable ORDER BY ReceivableTrackingID");
        // The two accepted charges plus the first month's rent make three rows.
        QCOMPARE(r.recordCount(), 3);
        const QDate today(2024, 6, 10);
        // Columns shared by every charge. AccountNumber is the renter id, DueDateYear is the text
        // of today's year, and TerminationDate "Open" marks a live charge that a later termination
        // may stamp.
        const Expected common{
            {"AccountNumber", l.renter}, {"Tenant", l.tenant}, {"TenantReportName", "Pat O'Brien"},
            {"Unit", "12 Elm St"}, {"DueDateYear", "2024"}, {"EntryDate", today}, {"PaymentMethod", "Non Payment"},
            {"PayNo", "Non Payment"}, {"TerminationDate", "Open"}, {"PayeeCategory", "Tenant"},
            {"LeaseDate", "6/15/2024"}, {"Paid", Money()}, {"LateFee", Money()}, {"Outstanding", Money()},
            {"OverDue", QVariant()}, {"Deposited", false}, {"TerminationType", QVariant()}};
        // Fee rows have no grace period or period ("NA"), fall due today, and carry RentPaymentDay
        // 0.
        const Expected fee{{"LateFeeAmount", Money()}, {"GracePeriod", "NA"}, {"Period", "NA"}, {"DueDate", today},
                           {"ProrateDate", QVariant()}, {"ProRatedAmount", Money()}, {"RentPaymentDay", 0}};
        // The deposit comes first and the application fee second, in the order they were offered.
        QVERIFY(rowIs(r, common + fee + Expected{
            {"ChargeType", "Security Deposit"}, {"Amount", dollars("1500")},
            {"ChargeDescription", "Security Deposit for (Pat O'Brien) 12 Elm St"}}));
        r.moveNext();
        QVERIFY(rowIs(r, common + fee + Expected{
            {"ChargeType", "Application Fee"}, {"Amount", dollars("35")},
            {"ChargeDescription", "Application Fee for (Pat O'Brien) 12 Elm St"}}));
        r.moveNext();
        // Rent is 1,230, the 1,200 rent plus the 30 in Text5, and falls due on the 15th of the
        // start month. ProrateDate is "" here but null on the fee rows, and same() tells the two
        // apart.
        QVERIFY(rowIs(r, common + Expected{
            {"ChargeType", "Monthly Rent"}, {"Amount", dollars("1230")}, {"ProRatedAmount", Money()},
            {"LateFeeAmount", dollars("50")}, {"GracePeriod", "10"}, {"DueDate", QDate(2024, 6, 15)},
            {"ProrateDate", ""}, {"Period", "June "}, {"RentPaymentDay", 15},
            {"ChargeDescription", "Monthly Rent from (Pat O'Brien) 12 Elm St"}}));
    }

    // A declined deposit is not charged; the rent is always.
    void onlyAcceptedChargesWritten()
    {
        Lease l;
        const ScreenTexts s = l.screen();
        // Per chargesAfterAssignment, the offered list holds the security deposit then the
        // application fee, so at(1) is the fee.
        const QVector<FeeCharge> offered = offeredCharges(s);
        // Only the fee is passed as accepted. The rent charge is not in the accepted list, yet it
        // is still written.
        writeAssignment(assignment(s, unitBoxes(), lookUpParties(l.agent, l.renter, l.app.db()), {offered.at(1)}, QDate(2024, 6, 10)),
                        l.app.db());
        QCOMPARE(l.app.scalar("SELECT group_concat(ChargeType, '|') FROM AccountsReceivable").toString(),
                 QStringLiteral("Application Fee|Monthly Rent"));
    }

    // The prorate date counts only while "Prorate Date" is ticked.
    void proratedRent_data()
    {
        // Whether Check2 is ticked.
        QTest::addColumn<QString>("ticked");
        // The unit's ProrateDate keeps the text as typed, "06/20/2024".
        QTest::addColumn<QString>("unitProrate");
        // On the charge, the same date appears as 6/20/2024.
        QTest::addColumn<QString>("chargeProrate");
        QTest::addColumn<Money>("amount");
        QTest::addColumn<Money>("prorated");
        // 1,250 a month, June has 30 days, 5 days before the move-in: 1250 × 5 / 30 = 208.3333
        QTest::newRow("ticked") << "1" << "06/20/2024" << "6/20/2024" << dollars("1041.6667") << dollars("208.3333");
        // The date is typed but Check2 is 0, so both ProrateDate columns stay "" and the full
        // 1,250 is charged.
        QTest::newRow("left in the hidden box") << "0" << "" << "" << dollars("1250") << Money();
    }
    void proratedRent()
    {
        QFETCH(QString, ticked);
        QFETCH(QString, unitProrate);
        QFETCH(QString, chargeProrate);
        QFETCH(Money, amount);
        QFETCH(Money, prorated);
        Lease l;
        // Text34=20 brings the month to 1,250, which is 1,200 rent plus 30 plus 20. Unticked, that
        // sum is charged whole.
        l.assign(with(l.screen(), "Text34=20;Text11=06/20/2024;Check2=" + ticked));
        QCOMPARE(l.app.scalar("SELECT ProrateDate FROM PropertyAssessment WHERE TrackingID = ?", {l.unit}).toString(),
                 unitProrate);
        Recordset r(l.app.db());
        r.open("SELECT * FROM AccountsReceivable WHERE ChargeType = 'Monthly Rent'");
        // Only one rent row is written, prorated or not.
        QCOMPARE(r.recordCount(), 1);
        QCOMPARE(r.text("ProrateDate"), chargeProrate);
        QCOMPARE(r.money("Amount"), amount);
        QCOMPARE(r.money("ProRatedAmount"), prorated);
    }

    // The receivable's year is today's, the period the lease start's month.
    void firstRentOfAJanuaryLeaseAssignedInDecember()
    {
        // The rent row is built from the screen and the given today alone, without a database.
        const RowValues row = firstRentRow(
            {{"Text2", "1/1/2025"}, {"Text3", "900"}, {"Combo2", "1st"}, {"Text41", "A B"}, {"Combo8", "X"}},
            QDate(2024, 12, 20));
        // The year comes from today, 20 December 2024, not from the start date.
        QCOMPARE(valueOf(row, "DueDateYear").toString(), QStringLiteral("2024"));
        QCOMPARE(valueOf(row, "Period").toString(), QStringLiteral("January"));
        // The due date falls on the rent day, the 1st, of the start month.
        QCOMPARE(valueOf(row, "DueDate").toDate(), QDate(2025, 1, 1));
        QCOMPARE(valueOf(row, "RentPaymentDay").toInt(), 1);
        // With no Text40 on this screen, the late fee is zero Money.
        QCOMPARE(valueOf(row, "LateFeeAmount").value<Money>(), Money());
        // Without a prorate date the row carries no ProRatedAmount at all, rather than a zero.
        QVERIFY(!valueOf(row, "ProRatedAmount").isValid());
    }

    // A second press finds the unit let and charges nothing more.
    void secondAssignmentRefused()
    {
        Lease l;
        l.assign(l.screen());
        // The second write of the same screen throws DbError.
        QVERIFY_THROWS_EXCEPTION(DbError, l.assign(l.screen()));
        // Still three charges: the failed write added none.
        QCOMPARE(l.count("AccountsReceivable"), 3);
    }

    // A failure anywhere leaves neither the lease on the unit nor any charge.
    void failureLeavesNothing_data()
    {
        // Each row places a fault at a different point of the write.
        QTest::addColumn<QString>("fault");
        // The unit id is changed to one that matches no unit row.
        QTest::newRow("unit row gone") << "unit";
        // The late fee text "fifty" makes the unit row update fail.
        QTest::newRow("unit row refuses a value") << "late fee";
        // An extra charge with the Amount "lots" is added after the rent, so it fails last.
        QTest::newRow("last charge refused") << "charge";
    }
    void failureLeavesNothing()
    {
        QFETCH(QString, fault);
        Lease l;
        ScreenTexts s = l.screen();
        if (fault == "late fee")
            s = with(s, "Text40=fifty");
        // The assignment is built by hand so a fault can be put into it before writing.
        Assignment a = assignment(s, unitBoxes(), lookUpParties(l.agent, l.renter, l.app.db()), offeredCharges(s), QDate(2024, 6, 10));
        if (fault == "unit")
            a.unitId = 9999;
        if (fault == "charge")
            a.charges << RowValues{{"ChargeType", "Monthly Rent"}, {"Amount", "lots"}};
        QVERIFY_THROWS_EXCEPTION(DbError, writeAssignment(a, l.app.db()));
        QCOMPARE(l.count("AccountsReceivable"), 0);
        // The unit keeps its vacant Tenant and null Term.
        QCOMPARE(l.app.scalar("SELECT Tenant FROM PropertyAssessment WHERE TrackingID = ?", {l.unit}).toString(),
                 QStringLiteral("Open"));
        QVERIFY(l.app.scalar("SELECT Term FROM PropertyAssessment WHERE TrackingID = ?", {l.unit}).isNull());
        // Depth 0 shows the writer's transaction was closed even though it threw.
        QCOMPARE(l.app.db().transactionDepth(), 0);
    }

    void changeRefusals_data()
    {
        // Change checks run against a unit that was already assigned in changeRefusals.
        QTest::addColumn<QString>("changes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("reload");
        // The tenant is checked before the unit.
        QTest::newRow("tenant Open before the unit") << "Combo7=Open;Combo8=" << "You must select a tenant." << "Combo7" << false;
        QTest::newRow("no unit") << "Combo8=" << "You must select a unit." << "Combo8" << false;
        // This tenant text does not hold the unit. The refusal names the unit's holder, gives no
        // focus and sets reloadUnit.
        QTest::newRow("unit of another tenant")
            << "Combo7=Lee, Kim     77" << "This unit is assigned to Pat O'Brien not the tenant you have selected."
            << "" << true;
        QTest::newRow("no agent") << "Combo20=" << "You must select a representative before you can add a unit."
                                  << "Combo20" << false;
        QTest::newRow("no rent") << "Text3=" << "Rent amount missing." << "Text3" << false;
        // A rent-day text with no number in it is refused like an empty one.
        QTest::newRow("rent day without a number") << "Combo2=day" << "Set a rent payment day." << "Combo2" << false;
        QTest::newRow("no grace days") << "Combo3=" << "Number of grace period days missing." << "Combo3" << false;
        // A purchase start without an end sends focus to the end box, Text23.
        QTest::newRow("purchase start only") << "Text22=7/1/2024" << "Missing lease purchase end date." << "Text23"
                                             << false;
        // These pairs fix the term order: rent, then rent day, then grace days, then purchase
        // dates.
        QTest::newRow("rent before rent day") << "Combo2=;Text3=" << "Rent amount missing." << "Text3" << false;
        QTest::newRow("rent day before grace days") << "Combo3=;Combo2=" << "Set a rent payment day." << "Combo2" << false;
        QTest::newRow("grace days before purchase dates")
            << "Text22=7/1/2024;Combo3=" << "Number of grace period days missing." << "Combo3" << false;
    }
    void changeRefusals()
    {
        QFETCH(QString, changes);
        QFETCH(QString, text);
        QFETCH(QString, focus);
        QFETCH(bool, reload);
        Lease l;
        l.assign(l.screen());
        const ScreenTexts s = with(l.screen(), changes);
        // The party check goes first, and the term check runs only when the parties pass.
        Check c = checkChangeParties(s, l.app.db());
        if (!c)
            c = checkChangeTerms(s);
        QVERIFY(c.has_value());
        QCOMPARE(c->text, text);
        QCOMPARE(c->focus, focus);
        QCOMPARE(c->reloadUnit, reload);
    }

    void vacantUnitRefusedForChange()
    {
        Lease l;
        // The unit was never assigned.
        const Check c = checkChangeParties(l.screen(), l.app.db());
        QVERIFY(c.has_value());
        // Its TenantReportName was never set, so the message names nobody.
        QCOMPARE(c->text, QStringLiteral("This unit is assigned to  not the tenant you have selected."));
        // The reloadUnit flag is set.
        QVERIFY(c->reloadUnit);
    }

    // A change rewrites the lease as shown, charges nothing, and only for the tenant who holds the unit.
    void changeRewritesTheLease()
    {
        Lease l;
        l.assign(l.screen());
        // The end box Text1 stays 6/15/2025, so LeaseEndDate keeps it even though the term becomes
        // 2 Year. Emptying Text40 zeroes the late fee.
        const ScreenTexts s = with(l.screen(), "Text3=$1,250.00;Combo1=2 Year;Text40=;Text11=6/20/2024");
        QVERIFY(!checkChangeParties(s, l.app.db()));
        QVERIFY(!checkChangeTerms(s));
        // The change is keyed by unit id and tenant text and writes only the unit's lease columns.
        writeChange(unitIdOf(s), l.tenant, unitLeaseColumns(s, unitBoxes(), lookUpParties(l.agent, l.renter, l.app.db())),
                    l.app.db());
        Recordset r(l.app.db());
        r.open("SELECT * FROM PropertyAssessment WHERE TrackingID = ?", {l.unit});
        QVERIFY(rowIs(r, {{"UnitRentAmount", dollars("1250")}, {"Term", "2 Year"}, {"LeaseEndDate", "6/15/2025"},
                          {"LateFeeAmount", Money()}, {"ProrateDate", "6/20/2024"}, {"Tenant", l.tenant}}));
        // A change writes no charge.
        QCOMPARE(l.count("AccountsReceivable"), 3);

        // A tenant text that doesn't hold the unit makes writeChange throw, and the unit keeps its
        // tenant.
        QVERIFY_THROWS_EXCEPTION(DbError, writeChange(l.unit, "Lee, Kim     77", unitLeaseColumns(s, unitBoxes(), {}), l.app.db()));
        QCOMPARE(l.app.scalar("SELECT Tenant FROM PropertyAssessment WHERE TrackingID = ?", {l.unit}).toString(), l.tenant);
    }

    void terminationRefusals_data()
    {
        QTest::addColumn<QString>("changes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focus");
        // The term type is checked before the date, the tenant and the property.
        QTest::newRow("nothing chosen") << "Combo6=;Text20=;Combo7=;Combo8="
                                        << "You must select a term type." << "Combo6";
        QTest::newRow("no date") << "Text20=" << "You must select a term date." << "Text20";
        QTest::newRow("tenant Open") << "Combo7=Open" << "You must select a tenant." << "Combo7";
        QTest::newRow("no property") << "Combo8=" << "You must select a property." << "Combo8";
        // A missing unit id and an unmatched one both give the property message with focus on
        // Combo8.
        QTest::newRow("no unit id") << "Text15=" << "You must select a property." << "Combo8";
        QTest::newRow("unit gone") << "Text15=9999" << "You must select a property." << "Combo8";
        // Unlike the change check, this refusal focuses Combo7 and does not set reloadUnit.
        QTest::newRow("another tenant chosen")
            << "Combo7=Lee, Kim     77" << "This unit is assigned to Pat O'Brien not the tenant you have selected."
            << "Combo7";
    }
    void terminationRefusals()
    {
        QFETCH(QString, changes);
        QFETCH(QString, text);
        QFETCH(QString, focus);
        Lease l;
        l.assign(l.screen());
        // The row's edits are applied after the base type and date, so "Combo6=" in a row empties
        // the type.
        const Check c = checkTermination(with(l.screen(), "Combo6=Eviction;Text20=7/31/2024;" + changes), l.app.db());
        QVERIFY(c.has_value());
        QCOMPARE(c->text, text);
        QCOMPARE(c->focus, focus);
        QCOMPARE(c->title, QStringLiteral("INFORMATION!"));
        // No termination refusal here sets reloadUnit.
        QVERIFY(!c->reloadUnit);
    }

    // The panel opens only for a loaded unit with a tenant: the unit's own tenant (Text28) decides, not the picker.
    void panelRefusedForAVacantUnit_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("unitTenant");
        QTest::addColumn<bool>("refused");
        // The picker text used in the rows below.
        const QString pat = QStringLiteral("O'Brien, Pat     3");
        // Only this row passes: the unit has a tenant and the picker holds one.
        QTest::newRow("unit with its tenant") << "Combo7=" + pat << pat << false;
        // A unit holding "Open" is refused even though a tenant is chosen.
        QTest::newRow("vacant unit, tenant chosen") << "Combo7=" + pat << "Open" << true;
        QTest::newRow("vacant unit, picker empty") << "Combo7=" << "Open" << true;
        // The picker holding "Open" is refused even when the unit has a tenant.
        QTest::newRow("picker says Open") << "Combo7=Open" << pat << true;
        QTest::newRow("picker emptied") << "Combo7=" << pat << true;
        // An empty unit tenant, meaning no unit is loaded, is refused.
        QTest::newRow("no unit shown") << "Combo7=" + pat << "" << true;
    }
    void panelRefusedForAVacantUnit()
    {
        QFETCH(QString, screen);
        QFETCH(QString, unitTenant);
        QFETCH(bool, refused);
        // The screen is built from an empty map. The check reads no database; the unit's tenant
        // comes in as an argument.
        const Check c = checkTerminationPanel(with({}, screen), unitTenant);
        QCOMPARE(c.has_value(), refused);
        if (c) {
            QCOMPARE(c->text, QStringLiteral("Select a property with a tenant. You cannot terminate an open Property."));
            QCOMPARE(c->focus, QStringLiteral("Combo8"));
        }
    }

    // After a termination the unit row is emptied of the lease and keeps the unit's own values.
    void unitRowAfterTermination()
    {
        Lease l;
        // Pet, purchase and prorate values are assigned first so the termination has something to
        // empty.
        l.assign(with(l.screen(), "Text13=6/1/2024;Text14=Rex;Text17=Dog;Text43=Lab;Text44=60;Text22=7/1/2024;"
                                   "Text23=7/1/2025;Check2=1;Text11=6/20/2024"));
        // Text28 carries the renter id.
        const ScreenTexts s = with(l.screen(), "Combo6=Eviction;Text20=7/31/2024;Text28=" + QString::number(l.renter));
        QVERIFY(!checkTermination(s, l.app.db()));
        // The termination is stamped 1 July 2024.
        writeTermination(termination(s, unitBoxes(), QDate(2024, 7, 1)), l.app.db());
        Recordset r(l.app.db());
        r.open("SELECT * FROM PropertyAssessment WHERE TrackingID = ?", {l.unit});
        // Emptied lease columns become "" rather than null, and the flags become false. Tenant
        // goes back to "Open", the value the assignment checks read as vacant. Amounts, agent,
        // terms and the unit's own columns are kept.
        QVERIFY(rowIs(r, {
            // emptied
            {"Term", ""}, {"Tenant", "Open"}, {"TenantReportName", ""}, {"LeaseEndDate", ""}, {"LeaseDate", ""},
            {"LeaseExpired", false}, {"NearLeaseEnd", false}, {"TenantSocial", ""}, {"CoTenant", ""},
            {"CoTenantSocial", ""}, {"LeasePurchaseStartDate", ""}, {"LeasePurchaseEndDate", ""}, {"PetType", ""},
            {"PetBreed", ""}, {"PetName", ""}, {"PetWeight", ""}, {"PetDate", ""}, {"TenantNotes", ""},
            {"ProrateDate", ""},
            // kept
            {"EmployeeName", platform::pickerText("Agent", "Ann", l.agent)}, {"AgentReportName", "Ann Agent"},
            {"AgentSocial", "999-88-7777"}, {"PropertyOwner", "Elm Holdings     1"}, {"UnitRentAmount", dollars("1200")},
            {"PetFee", dollars("30")}, {"SecurityDeposit", dollars("1500")}, {"ApplicationFee", dollars("35")},
            {"LateFeeAmount", dollars("50")}, {"RentPaymentDay", "15th"}, {"GracePeriodDays", "10"},
            {"Terms", "No smoking"}, {"ParkingAssignment", "Lot B"}, {"ExemptUtility", "Water"},
            {"EscrowBank", "First Bank"}, {"Section8", true}, {"Address", "12 Elm St"}, {"City", "Springfield"},
            {"EntryDate", QDate(2020, 1, 1)}}));
    }

    // The terminated-lease record is the screen as it stood, by the copy rule.
    void terminatedRecordCopiesTheScreen()
    {
        Lease l;
        l.assign(l.screen());
        // Text36 of three spaces is copied as typed, and Check4 ticked becomes FirePlace true.
        // Text30 becomes MonthlyLPDeductionAmount and Combo17 becomes ManagementCo. Text11 is
        // copied as typed even though Check2 is 0.
        const ScreenTexts s = with(l.screen(),
                                   "Combo6=Eviction;Text20=7/31/2024;Text28=" + QString::number(l.renter)
                                       + ";Text18=12 Elm St;Text19=Springfield;Combo5=IL;Combo16=3;Combo15=2;"
                                         "Text36=   ;Check4=1;Text11=06/20/2024;Text30=$75.00;Combo17=Acme Mgmt     4");
        writeTermination(termination(s, unitBoxes(), QDate(2024, 7, 1)), l.app.db());
        Recordset r(l.app.db());
        // The recordset is opened on the table name.
        r.open("LeaseTerminations");
        QCOMPARE(r.recordCount(), 1);
        // A null expectation, used for the record's columns that this screen leaves empty.
        const QVariant none;
        // TrackingID comes from Text15 and TenantID from Text28, and EntryDate is the date passed
        // to termination.
        QVERIFY(rowIs(r, {
            {"TenantReportName", "Pat O'Brien"}, {"TrackingID", l.unit}, {"TenantID", l.renter},
            {"EmployeeName", platform::pickerText("Agent", "Ann", l.agent)}, {"TerminationDate", "7/31/2024"},
            {"ManagementCo", "Acme Mgmt     4"}, {"TerminationType", "Eviction"}, {"EntryDate", QDate(2024, 7, 1)},
            {"Address", "12 Elm St"}, {"City", "Springfield"}, {"State", "IL"}, {"Zipcode", none},
            {"BedRooms", "3"}, {"Baths", "2"}, {"Garage", none}, {"LotSize", none}, {"FirePlace", true},
            {"Directions", "   "}, {"LeaseDate", "6/15/2024"}, {"Pic", none}, {"Term", "1 Year"},
            {"Tenant", l.tenant}, {"LeaseEndDate", "6/15/2025"}, {"UnitRentAmount", dollars("1200")},
            {"ApplicationFee", dollars("35")}, {"PetFee", dollars("30")}, {"PetName", none},
            {"SecurityDeposit", dollars("1500")}, {"RentPaymentDay", "15th"}, {"County", none},
            {"Terms", "No smoking"}, {"PurchasePrice", none}, {"GracePeriodDays", "10"},
            {"CoSignApplicationFee", none}, {"MonthlyParkFee", none}, {"ParkingAssignment", "Lot B"},
            {"ExemptUtility", "Water"}, {"PetDeposit", none}, {"LateFeeAmount", dollars("50")},
            {"ParkingDeposit", Money()}, {"MonthlyLPDeductionAmount", dollars("75")}, {"EscrowBank", "First Bank"},
            {"TenantNotes", "Quiet tenant"}, {"ProrateDate", "06/20/2024"}, {"PropertyOwner", none},
            {"MonthToMonth", none}, {"Section8", none}, {"LeasePurchase", none}}));
    }

    void terminatedRecordRules()
    {
        // The screen holds no term, an unticked Check4 and an empty rent.
        const RowValues row = terminatedLeaseColumns({{"Combo7", "X"}, {"Check4", "0"}, {"Text3", ""}}, unitBoxes(), QDate(2024, 7, 1));
        // An empty term is recorded as "NA".
        QCOMPARE(valueOf(row, "Term").toString(), QStringLiteral("NA"));
        QCOMPARE(valueOf(row, "FirePlace").toBool(), false);
        // An unticked box is still written, as false.
        QVERIFY(valueOf(row, "FirePlace").isValid());
        // An empty rent is left out of the record entirely.
        QVERIFY(!valueOf(row, "UnitRentAmount").isValid());
        QCOMPARE(valueOf(row, "EntryDate").toDate(), QDate(2024, 7, 1));
    }

    // Only the tenant's first receivable entry is stamped.
    void receivableStamp()
    {
        Lease l;
        // Another account's open row is inserted first, so it has the lowest id and must stay
        // untouched.
        const qint64 other = l.app.insert("AccountsReceivable", {{"AccountNumber", l.renter + 1}, {"TerminationDate", "Open"}});
        l.assign(l.screen());
        writeTermination(termination(with(l.screen(), "Combo6=Lease Ended;Text20=7/31/2024;Text28="
                                                          + QString::number(l.renter)),
                                     unitBoxes(), QDate(2024, 7, 1)),
                         l.app.db());
        Recordset r(l.app.db());
        r.open("SELECT ReceivableTrackingID, TerminationDate, TerminationType FROM AccountsReceivable "
               "ORDER BY ReceivableTrackingID");
        // One foreign row plus the three charges from the assignment.
        QCOMPARE(r.recordCount(), 4);
        QVERIFY(rowIs(r, {{"ReceivableTrackingID", other}, {"TerminationDate", "Open"}, {"TerminationType", QVariant()}}));
        r.moveNext();
        // The renter's first charge by id, the security deposit, takes the termination date and
        // type.
        QVERIFY(rowIs(r, {{"TerminationDate", "7/31/2024"}, {"TerminationType", "Lease Ended"}}));
        // The renter's remaining charges stay "Open" with no type.
        for (r.moveNext(); !r.eof(); r.moveNext())
            QVERIFY(rowIs(r, {{"TerminationDate", "Open"}, {"TerminationType", QVariant()}}));
    }

    // A termination that fails, or that finds another tenant on the unit, leaves all three tables as they were.
    void terminationAllOrNothing_data()
    {
        QTest::addColumn<QString>("changes");
        // The record's rent "lots" makes the record insert fail.
        QTest::newRow("record refuses a value") << "Text3=lots";
        // This tenant text does not hold the unit.
        QTest::newRow("another tenant") << "Combo7=Lee, Kim     77";
        // The unit id matches no unit row.
        QTest::newRow("unit gone") << "Text15=9999";
    }
    void terminationAllOrNothing()
    {
        QFETCH(QString, changes);
        Lease l;
        l.assign(l.screen());
        const ScreenTexts s = with(l.screen(), "Combo6=Eviction;Text20=7/31/2024;Text28=" + QString::number(l.renter)
                                                   + ";" + changes);
        QVERIFY_THROWS_EXCEPTION(DbError, writeTermination(termination(s, unitBoxes(), QDate(2024, 7, 1)), l.app.db()));
        // The unit keeps its tenant and term.
        QCOMPARE(l.app.scalar("SELECT Tenant FROM PropertyAssessment WHERE TrackingID = ?", {l.unit}).toString(), l.tenant);
        QCOMPARE(l.app.scalar("SELECT Term FROM PropertyAssessment WHERE TrackingID = ?", {l.unit}).toString(),
                 QStringLiteral("1 Year"));
        // No record is left, and no charge is stamped.
        QCOMPARE(l.count("LeaseTerminations"), 0);
        QCOMPARE(l.app.scalar("SELECT count(*) FROM AccountsReceivable WHERE TerminationDate <> 'Open'").toLongLong(), 0);
    }

    void secondTerminationRefused()
    {
        Lease l;
        l.assign(l.screen());
        // This screen carries no Text28.
        const Termination t = termination(with(l.screen(), "Combo6=Eviction;Text20=7/31/2024"), unitBoxes(),
                                          QDate(2024, 7, 1));
        writeTermination(t, l.app.db());
        // Writing the same termination again throws and adds no second record.
        QVERIFY_THROWS_EXCEPTION(DbError, writeTermination(t, l.app.db()));
        QCOMPARE(l.count("LeaseTerminations"), 1);
    }

    void terminationTypesListed()
    {
        Lease l;
        // The column is cleared rather than the rows deleted, so the rows already there become
        // nulls that the list skips.
        l.app.exec("UPDATE Generic SET TerminationTypeCategories = NULL"); // only the rows added here
        // An empty string and a null are mixed in with a repeated type.
        for (const QVariant &v : {QVariant("Eviction"), QVariant(""), QVariant(), QVariant("Lease Ended"), QVariant("Eviction")})
            l.app.insert("Generic", {{"TerminationTypeCategories", v}});
        // Empty and null values are skipped, while repeats and insertion order are kept.
        QCOMPARE(terminationTypes(l.app.db()), QStringList({"Eviction", "Lease Ended", "Eviction"}));
    }

    void deleteByTermId()
    {
        Lease l;
        // Each insert returns the row's TermID.
        const qint64 first = l.app.insert("LeaseTerminations", {{"Tenant", l.tenant}, {"Address", "12 Elm St"}});
        const qint64 second = l.app.insert("LeaseTerminations", {{"Tenant", l.tenant}, {"Address", "9 Oak Ave"}});
        // Deletion goes by TermID and returns true when a row was removed.
        QVERIFY(deleteTerminatedLease(first, l.app.db()));
        // Only the second record remains.
        QCOMPARE(l.app.scalar("SELECT group_concat(TermID) FROM LeaseTerminations").toLongLong(), second);
        // Deleting an id that is already gone returns false.
        QVERIFY(!deleteTerminatedLease(first, l.app.db()));
        // Id 0 matches nothing and also returns false.
        QVERIFY(!deleteTerminatedLease(0, l.app.db()));
        QCOMPARE(l.count("LeaseTerminations"), 1);
    }

    void deletionRefusals_data()
    {
        QTest::addColumn<QString>("changes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focus");
        // The property is checked before the tenant.
        QTest::newRow("nothing loaded") << "Combo8=;Text15=;Combo7=;Text28=" << "You must select a property." << "Combo8";
        // A missing unit id alone gives the property message.
        QTest::newRow("no unit id") << "Text15=" << "You must select a property." << "Combo8";
        // A missing tenant id gives the tenant message with focus on Combo7.
        QTest::newRow("no tenant id") << "Text28=" << "You must select a Tenant." << "Combo7";
        QTest::newRow("tenant Open") << "Combo7=Open" << "You must select a Tenant." << "Combo7";
    }
    void deletionRefusals()
    {
        QFETCH(QString, changes);
        QFETCH(QString, text);
        QFETCH(QString, focus);
        // A fully loaded screen is edited per row; this check reads no database.
        const Check c = checkTerminatedLeaseDeletion(
            with({{"Combo8", "12 Elm St"}, {"Text15", "3"}, {"Combo7", "O'Brien, Pat     5"}, {"Text28", "5"}}, changes));
        QVERIFY(c.has_value());
        QCOMPARE(c->text, text);
        QCOMPARE(c->focus, focus);
    }
};

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(TestLeaseWriter)
#include "tst_leasewriter.moc"
