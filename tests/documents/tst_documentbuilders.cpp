// The printable documents' own logic, straight on a fresh database: the lists the selectors fill, the rent
// receipt's dates and charge, the document date, the composed captions and totals, and what each builder sets.
#include "TestApp.h"
#include "documents/DocumentBuilders.h"
#include "documents/DocumentComposers.h"
#include "documents/DocumentLists.h"
#include "documents/FixedTexts.h"
#include "documents/ReceiptDates.h"
#include "platform/Formats.h"

#include <QTest>

using data::Money;
using documents::DocumentInput;
using documents::DocumentRun;
using testing::TestApp;

namespace {

// Used as a tenant name: it has an apostrophe, an ampersand, markup, a comma and a run of blanks
// before a number, and must come back exactly the same through queries and captions.
const QString Hostile = QStringLiteral("O'Brien & <b>Sons</b>, Pat     12");

// Returns the parsed Money; every literal passed here parses.
Money dollars(const char *text) { return *Money::parse(QString::fromLatin1(text)); }

// Stores a default unit row with the given fields overwritten and returns the new row's id.
qint64 addUnit(TestApp &app, const QVariantMap &values)
{
    QVariantMap row{{"Address", "12 Elm St"}, {"City", "Springfield"}, {"State", "IL"}, {"Zipcode", "62701"},
                    {"Tenant", "Smith, Anna     7"}, {"TenantReportName", "Anna Smith"},
                    {"AgentReportName", "Bob Agent"}, {"LeaseDate", "1/1/2024"}, {"LeaseEndDate", "12/31/2024"},
                    {"SecurityDeposit", dollars("500")}, {"CoTenant", "Carl Smith"}};
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        row[it.key()] = it.value();
    return app.insert("PropertyAssessment", row);
}

// The default charge is a fully paid May rent (Amount equals Paid, OverDue empty, DueDate
// 2024-05-01), which on its own is listed as a receipt date.
qint64 addCharge(TestApp &app, const QVariantMap &values)
{
    QVariantMap row{{"Tenant", "Smith, Anna     7"}, {"TenantReportName", "Anna Smith"},
                    {"ChargeType", "Monthly Rent"}, {"Amount", dollars("950")}, {"Paid", dollars("950")},
                    {"OverDue", ""}, {"DueDate", QDate(2024, 5, 1)}, {"EntryDate", QDate(2024, 5, 3)},
                    {"Period", "May"}, {"Outstanding", dollars("0")}, {"LateFee", dollars("0")}};
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        row[it.key()] = it.value();
    return app.insert("AccountsReceivable", row);
}

// Updates the CompanyInformation row already in the database rather than inserting one, so it has
// no effect once that row is deleted.
void fillCompany(TestApp &app)
{
    app.exec("UPDATE CompanyInformation SET CompanyName = ?, Address1 = ?, City1 = ?, State1 = ?, Zipcode1 = ?, "
             "Phone1 = ?, Fax1 = ?, EamilAddress1 = ?, Address2 = ?, City2 = ?, State2 = ?, Zipcode2 = ?, "
             "Phone2 = ?, CompanySlogan = ?",
             {"Domira & Co", "1 Main St", "Springfield", "IL", "62701", "555-0100", "555-0101", "office@domira.test",
              "2 Side St", "Shelbyville", "IN", "46176", "555-0200", "Homes that fit"});
}

// The picked tenant or address, a fixed document date, the letterhead and term day 30.
DocumentInput input(const QString &pick)
{
    DocumentInput in;
    in.pick = pick;
    in.documentDate = "6/15/2024";
    // The letterhead is read when input() is called, so fillCompany must run before it to show up.
    in.letterhead = documents::readLetterhead();
    in.termDay = "30";
    return in;
}

// <unset> tells a control whose caption was never set apart from one set to an empty string.
QString caption(const DocumentRun &run, const char *section, const char *control)
{
    return run.captionOf(section, control).value_or("<unset>");
}

} // namespace

// init builds a new TestApp before each slot and cleanup drops it afterwards, so every slot starts
// from the same starting data.
class TestDocumentBuilders : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> app;

private slots:
    void init() { app = std::make_unique<TestApp>(); }
    void cleanup() { app.reset(); }

    // Only the exact "Open" is vacant; a unit without a tenant value is left out; two units of one tenant list twice.
    void tenantAndUnitLists()
    {
        // Per the expected lists, only the exact Open is left out of tenants, while open in
        // lowercase and the empty string stay in.
        addUnit(*app, {{"Tenant", "Open"}, {"Address", "1 Open Rd"}});
        addUnit(*app, {{"Tenant", "open"}, {"Address", "2 Lower Rd"}});
        addUnit(*app, {{"Tenant", ""}, {"Address", "3 Empty Rd"}});
        // A NULL tenant is left out of the tenant list, but its address still appears among units
        // and properties.
        addUnit(*app, {{"Tenant", QVariant()}, {"Address", "4 Null Rd"}});
        addUnit(*app, {{"Tenant", Hostile}, {"Address", "5 Twin Rd"}});
        addUnit(*app, {{"Tenant", Hostile}, {"Address", "5 Twin Rd"}});
        // An Open unit with a NULL address appears in none of the lists.
        addUnit(*app, {{"Tenant", "Open"}, {"Address", QVariant()}});
        QCOMPARE(documents::tenantList(), QStringList({"open", "", Hostile, Hostile}));
        // unitList keeps every non-NULL address, vacant units included, with duplicates kept in
        // table order.
        QCOMPARE(documents::unitList(),
                 QStringList({"1 Open Rd", "2 Lower Rd", "3 Empty Rd", "4 Null Rd", "5 Twin Rd", "5 Twin Rd"}));
        // propertyList has the same addresses with the duplicate removed.
        QCOMPARE(documents::propertyList(),
                 QStringList({"1 Open Rd", "2 Lower Rd", "3 Empty Rd", "4 Null Rd", "5 Twin Rd"}));
    }

    void mailLists()
    {
        app->insert("RenterInformation", {{"LastName", "O'Brien"}, {"FirstName", "Pat"}, {"Email", "pat@x.test"}});
        app->insert("RenterInformation", {{"LastName", "NoMail"}, {"FirstName", "Ned"}, {"Email", ""}});
        app->insert("RenterInformation", {{"LastName", "NullMail"}, {"FirstName", "Nia"}});
        app->insert("Vendors", {{"Vendor", "Best Managers"}, {"VendorType", "Property Management"},
                                {"Email", "boss@best.test"}});
        app->insert("Vendors", {{"Vendor", "Silent Managers"}, {"VendorType", "Property Management"}});
        app->insert("Vendors", {{"Vendor", "Lower Case"}, {"VendorType", "property management"},
                                {"Email", "low@x.test"}});
        app->insert("Vendors", {{"Vendor", "Plumber Joe"}, {"VendorType", "Plumbing"}, {"Email", "joe@x.test"}});
        // Only renters with a non-empty email are listed, each as Last,First followed by the
        // address.
        QCOMPARE(documents::renterMailList(), QStringList({"O'Brien,Pat pat@x.test"}));
        // Only VendorType spelled exactly Property Management counts, and a manager without an
        // email still appears with a trailing blank.
        QCOMPARE(documents::managementMailList(), QStringList({"Best Managers boss@best.test", "Silent Managers "}));
        // The vendor list takes vendors of any type that have an email.
        QCOMPARE(documents::vendorMailList(),
                 QStringList({"Best Managers boss@best.test", "Lower Case low@x.test", "Plumber Joe joe@x.test"}));
        // addressOfMailItem returns the address part of an item, or an empty string when the item
        // ends in a blank.
        QCOMPARE(documents::addressOfMailItem("O'Brien,Pat pat@x.test"), QString("pat@x.test"));
        QCOMPARE(documents::addressOfMailItem("Silent Managers "), QString());
    }

    void receiptDates_data()
    {
        // Each row changes one field of the default paid May rent and says whether 5/1/2024 should
        // be listed for the tenant.
        QTest::addColumn<QVariantMap>("charge");
        QTest::addColumn<bool>("listed");
        QTest::newRow("paid in full") << QVariantMap{} << true;
        // Paying more than the amount still lists the date, while 949.99 against 950 does not.
        QTest::newRow("overpaid") << QVariantMap{{"Paid", dollars("1000")}} << true;
        QTest::newRow("partly paid") << QVariantMap{{"Paid", dollars("949.99")}} << false;
        // OverDue must be empty text: both Overdue and NULL remove the charge from the list.
        QTest::newRow("marked overdue") << QVariantMap{{"OverDue", "Overdue"}} << false;
        QTest::newRow("overdue mark never set") << QVariantMap{{"OverDue", QVariant()}} << false;
        QTest::newRow("deposit") << QVariantMap{{"ChargeType", "Security Deposit"}} << false;
        // Charge type and tenant are matched exactly, case included.
        QTest::newRow("rent in other case") << QVariantMap{{"ChargeType", "monthly rent"}} << false;
        QTest::newRow("no due date") << QVariantMap{{"DueDate", QVariant()}} << false;
        QTest::newRow("other tenant") << QVariantMap{{"Tenant", "Jones, Bo     8"}} << false;
        QTest::newRow("tenant in other case") << QVariantMap{{"Tenant", "smith, anna     7"}} << false;
        QTest::newRow("apostrophe tenant") << QVariantMap{{"Tenant", Hostile}} << false;
    }
    void receiptDates()
    {
        QFETCH(QVariantMap, charge);
        QFETCH(bool, listed);
        addCharge(*app, charge);
        // Dates are listed as m/d/yyyy without leading zeros, and receiptCharge finds a charge
        // exactly when the date is listed.
        QCOMPARE(documents::receiptDates("Smith, Anna     7"), listed ? QStringList{"5/1/2024"} : QStringList{});
        QCOMPARE(documents::receiptCharge("Smith, Anna     7", "5/1/2024").has_value(), listed);
    }

    // Table order, duplicates kept; the charge is the first paid rent of that date, never a deposit due the same day.
    void receiptChargeIsTheRent()
    {
        // A paid deposit due on the same date is added first, and the rent must still be chosen
        // over it.
        addCharge(*app, {{"ChargeType", "Security Deposit"}, {"Amount", dollars("500")}, {"Paid", dollars("500")}});
        const qint64 rent = addCharge(*app, {});
        addCharge(*app, {{"DueDate", QDate(2024, 10, 1)}});
        // A second, overpaid rent on 5/1 is also listed, so dates follow table order with
        // duplicates kept.
        addCharge(*app, {{"DueDate", QDate(2024, 5, 1)}, {"Paid", dollars("960")}});
        addCharge(*app, {{"Tenant", Hostile}, {"DueDate", QDate(2024, 2, 1)}});
        QCOMPARE(documents::receiptDates("Smith, Anna     7"), QStringList({"5/1/2024", "10/1/2024", "5/1/2024"}));
        // 05/01/2024 with leading zeros still finds the 5/1/2024 rent, and the id returned is that
        // of the first rent row.
        QCOMPARE(documents::receiptCharge("Smith, Anna     7", "05/01/2024"), std::optional<qint64>(rent));
        QCOMPARE(documents::receiptDates(Hostile), QStringList({"2/1/2024"}));
        // A date that is not listed, or text that is no date, gives no charge.
        QVERIFY(!documents::receiptCharge("Smith, Anna     7", "6/1/2024"));
        QVERIFY(!documents::receiptCharge("Smith, Anna     7", "no date"));
    }

    void documentDate_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("fourDigits");
        QTest::addColumn<QString>("date"); // "<refused>" when refused
        // Empty input gives today, here the QDate passed in (2024-06-15), written as 6/15/2024.
        QTest::newRow("empty: today") << "" << true << "6/15/2024";
        QTest::newRow("four digits") << "12/25/2009" << true << "12/25/2009";
        // An accepted date is returned exactly as typed, leading zeros included.
        QTest::newRow("leading zeros kept as typed") << "01/05/2027" << true << "01/05/2027";
        // fourDigits chooses which year width is accepted, and a date typed with the other width
        // is refused.
        QTest::newRow("two digits refused with four") << "12/25/09" << true << "<refused>";
        QTest::newRow("two digits") << "12/25/09" << false << "12/25/09";
        QTest::newRow("four digits refused with two") << "12/25/2009" << false << "<refused>";
        QTest::newRow("no date") << "soon" << true << "<refused>";
        // 2/30/2024 has the right shape but is no calendar date.
        QTest::newRow("impossible") << "2/30/2024" << true << "<refused>";
    }
    void documentDate()
    {
        QFETCH(QString, typed);
        QFETCH(bool, fourDigits);
        QFETCH(QString, date);
        // Today is passed in explicitly, so the result does not depend on the clock.
        QCOMPARE(documents::documentDate(typed, fourDigits, QDate(2024, 6, 15)).value_or("<refused>"), date);
    }

    void dispatchTable()
    {
        // The table holds 14 documents, looked up by exact title: case and a trailing blank
        // matter, and titles that are not in it give null.
        QCOMPARE(documents::documentTable().size(), 14);
        QCOMPARE(documents::documentFor("Tenant Rent Receipt")->templateName, QString("RentReceipt"));
        QVERIFY(!documents::documentFor("tenant rent receipt"));
        QVERIFY(!documents::documentFor("Select Tenant for Termination "));
        QVERIFY(!documents::documentFor("Company Letterhead - Company Letter"));
        // The management agreement is marked byAddress.
        QVERIFY(documents::documentFor("Property Management Agreement")->byAddress);
    }

    void composers_data()
    {
        QTest::addColumn<QString>("composed");
        QTest::addColumn<QString>("expected");
        // The period June with its trailing blank gives the double blank before the date.
        QTest::newRow("receipt sentence, June with its blank")
            << documents::receiptSentence("Anna Smith", "6/3/2024", dollars("950"), "June ", "6/1/2024")
            << "Received from Anna Smith on 6/3/2024 the sum of $950.00 which is rent for the period of June  "
               "6/1/2024, for the premises described above.";
        QTest::newRow("receipt address")
            << documents::receiptAddressLine("12 Elm St", "Springfield", "IL", "62701")
            << "12 Elm St Springfield, IL 62701";
        QTest::newRow("tenant address") << documents::tenantAddressLine("12 Elm St", "Springfield", "IL", "62701")
                                        << "Tenant Address: 12 Elm St Springfield IL, 62701";
        QTest::newRow("lease term") << documents::leaseTermLine("1/1/2024", "12/31/2024")
                                    << "Lease Term: 1/1/2024 To 12/31/2024";
        QTest::newRow("no co-tenant") << documents::coTenantLine("") << "Co-tenant: ";
        QTest::newRow("remit city") << documents::remitCityLine("Springfield", "IL", "62701")
                                    << "Springfield,IL 62701";
        QTest::newRow("fax") << documents::faxLine("555-0101") << "555-0101 (Fax)";
        // generalText writes money as a plain number without a sign or trailing zero, dates as
        // m/d/yyyy, times with seconds and AM/PM, and NULL as empty text.
        QTest::newRow("money plain") << documents::generalText(QVariant::fromValue(dollars("1234.5"))) << "1234.5";
        QTest::newRow("date") << documents::generalText(QDate(2024, 6, 1)) << "6/1/2024";
        QTest::newRow("date and time") << documents::generalText(QDateTime(QDate(2024, 6, 1), QTime(14, 5)))
                                       << "6/1/2024 2:05:00 PM";
        QTest::newRow("null") << documents::generalText(QVariant()) << "";
    }
    void composers()
    {
        QFETCH(QString, composed);
        QFETCH(QString, expected);
        QCOMPARE(composed, expected);
    }

    void depositBalance_data()
    {
        QTest::addColumn<QString>("deposit");
        QTest::addColumn<QString>("deduction");
        QTest::addColumn<QString>("toTenant");
        QTest::addColumn<QString>("toLandlord");
        // In these rows one side is always $0.00: a deduction below the deposit refunds the
        // difference, and anything above it is owed to the landlord.
        QTest::newRow("nothing owed") << "500" << "0" << "$500.00" << "$0.00";
        QTest::newRow("below the deposit") << "500" << "60" << "$440.00" << "$0.00";
        QTest::newRow("at the deposit") << "500" << "500" << "$0.00" << "$0.00";
        // 500.01 against 500 leaves one cent owed to the landlord and nothing to the tenant.
        QTest::newRow("above the deposit") << "500" << "500.01" << "$0.00" << "$0.01";
    }
    void depositBalance()
    {
        QFETCH(QString, deposit);
        QFETCH(QString, deduction);
        QFETCH(QString, toTenant);
        QFETCH(QString, toLandlord);
        const auto b = documents::depositBalance(*Money::parse(deposit), *Money::parse(deduction));
        QCOMPARE(platform::currency(b.dueToTenant), toTenant);
        QCOMPARE(platform::currency(b.dueToLandlord), toLandlord);
    }

    void terminationNotice_data()
    {
        // Only the exact text 7 selects the seven-day wording; 30, the design text and 7 followed
        // by a blank all give thirty days.
        QTest::addColumn<QString>("termDay");
        QTest::addColumn<bool>("seven");
        QTest::newRow("7") << "7" << true;
        QTest::newRow("30") << "30" << false;
        QTest::newRow("design text") << "Term day 7 or 30" << false;
        QTest::newRow("7 with a blank") << "7 " << false;
    }
    void terminationNotice()
    {
        QFETCH(QString, termDay);
        QFETCH(bool, seven);
        fillCompany(*app);
        // The unit belongs to Hostile, and the notice is picked by that tenant name.
        addUnit(*app, {{"Tenant", Hostile}});
        DocumentInput in = input(Hostile);
        in.termDay = termDay;
        const auto result = documents::buildNoticeOfTermination(in);
        QVERIFY(result.run);
        const DocumentRun &run = *result.run;
        // Label8 goes with seven days and Label5 with thirty, and only one of them is visible.
        QCOMPARE(run.visibleOf("Section1", "Label8"), std::optional<bool>(seven));
        QCOMPARE(run.visibleOf("Section1", "Label5"), std::optional<bool>(!seven));
        QVERIFY(caption(run, "Section1", "Label4").contains(seven ? "seven (7) days" : "thirty (30) days"));
        QCOMPARE(caption(run, "Section1", "Label1"), QString("6/15/2024"));
        QCOMPARE(caption(run, "Section4", "Label17"), QString("Domira & Co"));
        // Section4 takes city and state from both company address blocks and the second block's
        // phone.
        QCOMPARE(caption(run, "Section4", "Label10"), QString("Springfield, IL"));
        QCOMPARE(caption(run, "Section4", "Label14"), QString("Shelbyville, IN"));
        QCOMPARE(caption(run, "Section4", "Label16"), QString("555-0200"));
        // The tenant reaches the rows query as one bound parameter, unchanged.
        QCOMPARE(run.rowsParams, QVariantList{Hostile});
        // The day wording also sits in the fixed passages keyed further-7 and further-30.
        QVERIFY(documents::fixedText("termination", "further-7").contains("seven (7) days"));
        QVERIFY(documents::fixedText("termination", "further-30").contains("thirty (30) days"));
    }

    // Without a company row the letterhead is empty, never a design-time name.
    void noCompanyRow()
    {
        app->exec("DELETE FROM CompanyInformation");
        addUnit(*app, {});
        const auto result = documents::buildNoticeOfTermination(input("Smith, Anna     7"));
        // With no company row the name is empty, and the city line keeps only its ", " separator.
        QCOMPARE(caption(*result.run, "Section4", "Label17"), QString());
        QCOMPARE(caption(*result.run, "Section4", "Label10"), QString(", "));
    }

    // Totals over the listed rows: exactly the tenant's overdue charges (whole text), money exact.
    void overdueNotice()
    {
        fillCompany(*app);
        addUnit(*app, {{"Tenant", Hostile}});
        // Two overdue charges of the tenant with outstanding 60 and 1000.10; the first already has
        // 40 paid.
        addCharge(*app, {{"Tenant", Hostile}, {"OverDue", "Overdue"}, {"Amount", dollars("100")},
                         {"Paid", dollars("40")}, {"Outstanding", dollars("60")}, {"ChargeType", "Repair"}});
        addCharge(*app, {{"Tenant", Hostile}, {"OverDue", "Overdue"}, {"Amount", dollars("950.10")},
                         {"Paid", dollars("0")}, {"LateFee", dollars("50")}, {"LateFeeAmount", dollars("50")},
                         {"Outstanding", dollars("1000.10")}});
        addCharge(*app, {{"Tenant", Hostile}});                                          // paid: not listed
        // Another tenant's overdue charge must not be counted.
        addCharge(*app, {{"Tenant", "Smith, Anna     7"}, {"OverDue", "Overdue"}, {"Outstanding", dollars("7")}});
        // Unpaid rent past its grace period: the refresh marks it and adds the lease's late fee.
        const qint64 late = addCharge(*app, {{"Tenant", Hostile}, {"Paid", dollars("0")}, {"GracePeriod", "5"},
                                             {"LateFeeAmount", dollars("25")}, {"DueDate", QDate(2024, 6, 1)}});
        // Building the notice marks the unpaid June rent Overdue (checked just below), so it joins
        // the listed rows along with its 25 late fee.
        const auto result = documents::buildNoticeOfOverdueRent(input(Hostile));
        QVERIFY(result.run);
        const DocumentRun &run = *result.run;
        QCOMPARE(app->scalar("SELECT OverDue FROM AccountsReceivable WHERE ReceivableTrackingID = ?", {late}),
                 QVariant("Overdue"));
        // The figures match Amount plus LateFee over the three listed rows, 100 + 950.10 + 950 +
        // 50 + 25 = 2,075.10, and that total less the 40 paid, 2,035.10, the sum still
        // outstanding.
        QCOMPARE(caption(run, "Section5", "Label19"), QString("$2,075.10"));
        QCOMPARE(caption(run, "Section5", "Label10"), QString("$2,035.10"));
        QCOMPARE(caption(run, "Section4", "Label4"), QString("Tenant: Anna Smith"));
        QCOMPARE(caption(run, "Section4", "Label5"), QString("Tenant Address: 12 Elm St Springfield IL, 62701"));
        QCOMPARE(caption(run, "Section5", "Label24"), QString("Springfield,IL 62701"));
        QCOMPARE(caption(run, "Section5", "Label9"), QString("555-0101 (Fax)"));
        // Three rows are listed: the two marked overdue and the one the build marked.
        data::Recordset rows;
        rows.open(run.rowsSql, run.rowsParams);
        QCOMPARE(rows.recordCount(), qint64(3));
    }

    void overdueNoticeWithNothingOwed()
    {
        addUnit(*app, {});
        const auto result = documents::buildNoticeOfOverdueRent(input("Smith, Anna     7"));
        // With no charges both totals read $0.00 rather than being left empty.
        QCOMPARE(caption(*result.run, "Section5", "Label19"), QString("$0.00"));
        QCOMPARE(caption(*result.run, "Section5", "Label10"), QString("$0.00"));
    }

    // The deposit is the row's own amount; the net deduction is what is still outstanding.
    void depositStatement()
    {
        fillCompany(*app);
        addUnit(*app, {{"Tenant", Hostile}, {"SecurityDeposit", dollars("500")}, {"CoTenant", ""}});
        addCharge(*app, {{"Tenant", Hostile}, {"OverDue", "Overdue"}, {"Amount", dollars("100")},
                         {"Paid", dollars("40")}, {"Outstanding", dollars("60")}, {"ChargeType", "Repair"}});
        const auto result = documents::buildStatementOfSecurityDeposit(input(Hostile));
        QVERIFY(result.run);
        const DocumentRun &run = *result.run;
        // Deposit 500 less 60 outstanding gives $440.00 to the tenant and $0.00 to the landlord,
        // as in depositBalance.
        QCOMPARE(caption(run, "Section5", "Label27"), QString("$440.00"));
        QCOMPARE(caption(run, "Section5", "Label28"), QString("$0.00"));
        // The row's SecurityDeposit appears in both Label8 and Label33.
        QCOMPARE(caption(run, "Section4", "Label8"), QString("$500.00"));
        QCOMPARE(caption(run, "Section5", "Label33"), QString("$500.00"));
        // An empty CoTenant still produces the label.
        QCOMPARE(caption(run, "Section4", "Label4"), QString("Co-tenant: "));
        // The deposit received date is the unit's LeaseDate.
        QCOMPARE(caption(run, "Section4", "Label7"), QString("Deposit Received Date: 1/1/2024"));
        QCOMPARE(caption(run, "Section5", "Label22"), QString("Springfield, IL"));
        QCOMPARE(caption(run, "Section5", "Label25"), QString("Springfield, IL"));
    }

    void rentReceipt()
    {
        fillCompany(*app);
        addUnit(*app, {{"Tenant", Hostile}});
        // The paid deposit has a different due date and stays out of the receipt.
        addCharge(*app, {{"Tenant", Hostile}, {"ChargeType", "Security Deposit"}, {"Paid", dollars("500")},
                         {"Amount", dollars("500")}});
        addCharge(*app, {{"Tenant", Hostile}, {"Period", "June "}, {"DueDate", QDate(2024, 6, 1)},
                         {"EntryDate", QDate(2024, 6, 3)}});
        DocumentInput in = input(Hostile);
        // receiptDate picks the rent by its due date, and the sentence then uses that row's
        // EntryDate 6/3/2024 and its Period.
        in.receiptDate = "6/1/2024";
        const auto result = documents::buildRentReceipt(in);
        QVERIFY(result.run);
        QCOMPARE(caption(*result.run, "Section1", "Label3"),
                 QString("Received from Anna Smith on 6/3/2024 the sum of $950.00 which is rent for the period of "
                         "June  6/1/2024, for the premises described above."));
        QCOMPARE(caption(*result.run, "Section1", "Label16"), QString("12 Elm St Springfield, IL 62701"));
        // Label2 holds the document date, not the receipt's date.
        QCOMPARE(caption(*result.run, "Section1", "Label2"), QString("6/15/2024"));
        QCOMPARE(caption(*result.run, "Section4", "Label6"), QString("Domira & Co"));
    }

    // A unit or a charge gone since the lists were filled makes no document; the message names what is missing.
    void refusals()
    {
        // No unit or charge has been added for Hostile.
        DocumentInput in = input(Hostile);
        in.receiptDate = "6/1/2024";
        for (auto build : {documents::buildNoticeOfTermination, documents::buildNoticeOfOverdueRent,
                           documents::buildStatementOfSecurityDeposit}) {
            const auto result = build(in);
            QVERIFY(!result.run);
            // Each unit-based builder refuses with the message for a missing unit.
            QCOMPARE(result.refusal, documents::noUnitMessage(Hostile, false));
        }
        const auto receipt = documents::buildRentReceipt(in);
        QVERIFY(!receipt.run);
        // With neither unit nor charge, the receipt names the missing charge; once the charge
        // exists it names the missing unit, so the charge is checked first.
        QCOMPARE(receipt.refusal, documents::noReceiptChargeMessage(Hostile, "6/1/2024"));
        addCharge(*app, {{"Tenant", Hostile}, {"DueDate", QDate(2024, 6, 1)}});
        QCOMPARE(documents::buildRentReceipt(in).refusal, documents::noUnitMessage(Hostile, false));
    }
};

// The standard test main, which creates an application object before the slots run.
QTEST_MAIN(TestDocumentBuilders)
#include "tst_documentbuilders.moc"
