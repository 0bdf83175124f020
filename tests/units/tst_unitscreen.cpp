// The unit screen driven through its widgets: what each view shows, the pick lists, the administrator view, the
// two loaders (a fully filled row, the next unit replacing it, the lease-end warnings), "Clear All Data", the view
// switches' question, and the input rules with real key, mouse and focus events.
#include "TestApp.h"
#include "platform/Controls.h"
#include "shell/Screens.h"
#include "shell/Session.h"
#include "units/AvailableUnitTenantAssignment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <memory>

using platform::Answer;
using units::AvailableUnitTenantAssignment;

namespace {

// Drives the unit screen through Qt Test the way a user would, and checks what its widgets show
// and which messages it raises. Before each test, init builds a fresh TestApp and logs employee
// "1" on. The test then seeds tables with m_app->insert and opens the screen with open(). It
// switches views by clicking the three view pictures and picks list entries with choose(), which
// also emits the user-only activated signal. Messages go to the fake platform, which records them
// and returns the answers queued with fake().answer(). After each test, cleanup closes every
// screen before dropping the app.
const QString Screen = QStringLiteral("AvailableUnitTenantAssignment");

// A unit row with every column the screen shows filled.
QVariantMap fullUnit(const QString &tenant)
{
    // Fills every column the screen binds, so one load touches every box. Tenant is a parameter so
    // the row can name a tenant entry built by tenantEntry(). The rental-kind flags are booleans
    // with only LeasePurchase set, and FirePlace holds the text "Yes".
    return {
        {"EmployeeName", "Administrator, System     1"}, {"AgentReportName", "System Administrator"},
        {"PropertyOwner", "Lakeside Holdings"}, {"ManagementCo", "Prime Management"}, {"Address", "12 Elm St"},
        {"City", "Mesa"}, {"County", "Maricopa"}, {"State", "AZ"}, {"Zipcode", "85201"},
        {"LegalDescription", "Lot 4, Block 2"}, {"Directions", "North on Main"}, {"BedRooms", "3"},
        {"Baths", "1.5"}, {"Garage", "Attached-2"}, {"Architecture", "Ranch"}, {"Exterior", "Brick"},
        {"Foundation", "Slab"}, {"Heat", "Forced"}, {"Cooling", "Central"}, {"LotSize", "0.25 acre"},
        {"SquareFeet", "1450"}, {"YearBuilt", "1978"}, {"FirePlace", "Yes"}, {"Pic", "elm.jpg"},
        {"MapQuest", "elm-map.png"}, {"UnitRentAmount", "1200"}, {"RentPaymentDay", "1st"},
        {"GracePeriodDays", "5"}, {"LateFeeAmount", "50"}, {"Terms", "No smoking"}, {"ParkingAssignment", "Lot B"},
        {"ExemptUtility", "Water"}, {"EscrowBank", "First Bank"}, {"MonthlyParkFee", "25"}, {"PetFee", "30"},
        {"ApplicationFee", "40"}, {"CoSignApplicationFee", "45"}, {"SecurityDeposit", "1000"},
        {"PetDeposit", "200"}, {"ParkingDeposit", "60"}, {"PurchasePrice", "150000"},
        {"ErnestMoneyDeposit", "5000"}, {"LPOptionFee", "1500"}, {"MonthlyLPDeductionAmount", "100"},
        {"LPClosingCredit", "750.5"}, {"Section8", false}, {"LandContract", false}, {"CoOp", false},
        {"LeasePurchase", true}, {"StraightRental", false}, {"Tenant", tenant}, {"TenantReportName", "Anna Smith"},
        {"Term", "1 Year"}, {"LeaseDate", "1/1/2024"}, {"LeaseEndDate", "12/31/2024"}, {"ProrateDate", "1/15/2024"},
        {"LeasePurchaseStartDate", "1/1/2024"}, {"LeasePurchaseEndDate", "12/31/2026"}, {"PetDate", "2/1/2024"},
        {"PetName", "Rex"}, {"PetType", "Dog"}, {"PetBreed", "Beagle"}, {"PetWeight", "30"},
        {"TenantNotes", "Pays early"}, {"NearLeaseEnd", false}, {"LeaseExpired", false}, {"MonthToMonth", false},
    };
}

// What every bound box shows for fullUnit() (the tenant-assignment view loads the prorate date too).
const QList<QPair<QString, QString>> FullUnitBoxes = {
    {"Combo20", "Administrator, System     1"}, {"Combo18", "Lakeside Holdings"}, {"Combo17", "Prime Management"},
    {"Text18", "12 Elm St"}, {"Text19", "Mesa"}, {"Text7", "Maricopa"}, {"Combo5", "AZ"}, {"Text21", "85201"},
    {"Text26", "Lot 4, Block 2"}, {"Text36", "North on Main"}, {"Combo16", "3"}, {"Combo15", "1.5"},
    {"Combo14", "Attached-2"}, {"Combo13", "Ranch"}, {"Combo12", "Brick"}, {"Combo11", "Slab"}, {"Combo9", "Forced"},
    {"Combo10", "Central"}, {"Text31", "0.25 acre"}, {"Text32", "1450"}, {"Text12", "1978"}, {"Check4", "1"},
    {"Text16", "elm.jpg"}, {"Text25", "elm-map.png"}, {"Text3", "$1,200.00"}, {"Combo2", "1st"}, {"Combo3", "5"},
    {"Text40", "$50.00"}, {"Text8", "No smoking"}, {"Text35", "Lot B"}, {"Text37", "Water"}, {"Combo4", "First Bank"},
    {"Text34", "$25.00"}, {"Text5", "$30.00"}, {"Text4", "$40.00"}, {"Text33", "$45.00"}, {"Text6", "$1,000.00"},
    {"Text38", "$200.00"}, {"Text39", "$60.00"}, {"Text9", "$150,000.00"}, {"Text10", "$5,000.00"},
    {"Text29", "$1,500.00"}, {"Text30", "$100.00"}, {"Text24", "$750.50"}, {"Check5", "0"}, {"Check6", "0"},
    {"Check8", "0"}, {"Check9", "1"}, {"Text41", "Anna Smith"}, {"Combo1", "1 Year"}, {"Text2", "1/1/2024"},
    {"Text1", "12/31/2024"}, {"Text11", "1/15/2024"}, {"Check2", "1"}, {"Text22", "1/1/2024"},
    {"Text23", "12/31/2026"}, {"Text13", "2/1/2024"}, {"Text14", "Rex"}, {"Text17", "Dog"}, {"Text43", "Beagle"},
    {"Text44", "30"}, {"Text27", "Pays early"},
};

// The views, reached as the user reaches them.
enum class View { Start, Unit, Assign, Terms };

} // namespace

// Qt Test calls init before and cleanup after each private slot, so every test starts from an
// empty TestApp and a closed screen.
class TestUnitScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TestApp> m_app;
    // Set by open(). The helpers w, text and shown all dereference it, so each test calls open()
    // before using them.
    AvailableUnitTenantAssignment *s = nullptr;

    // Records every message the screen raises (text, title, buttons, icon, beep) and hands out
    // queued answers to its questions.
    testing::FakePlatform &fake() { return m_app->platform; }
    // Finds a control by its object name, which lets the data tables refer to boxes, labels and
    // frames by their names.
    QWidget *w(const QString &name) { return s->control(name); }
    // For check boxes this gives "1" or "0", which is why FullUnitBoxes lists ticked boxes as "1".
    QString text(const QString &name) { return platform::textOf(w(name)); }
    // isVisibleTo(s) asks whether the widget would show inside the screen, so the answer depends
    // only on the screen's own show and hide calls.
    bool shown(const QString &name) { return w(name)->isVisibleTo(s); }

    void open()
    {
        // Declaring the result as this screen type gives direct access to its members (Combo8,
        // Image16, and so on) and to test hooks such as unitKey().
        s = shell::openScreen<AvailableUnitTenantAssignment>(Screen);
        QVERIFY(s);
        // Waiting until the window is active lets later setFocus, key clicks and Tab presses reach
        // the screen's widgets.
        QVERIFY(QTest::qWaitForWindowActive(s));
    }
    void goTo(View v)
    {
        // Image16, Image17 and Image18 are the unit, tenant-assignment and terminated-leases
        // pictures. View::Start clicks nothing and leaves the screen as it was opened.
        if (v == View::Unit)
            QTest::mouseClick(s->Image16, Qt::LeftButton);
        else if (v == View::Assign)
            QTest::mouseClick(s->Image17, Qt::LeftButton);
        else if (v == View::Terms)
            QTest::mouseClick(s->Image18, Qt::LeftButton);
    }
    // The user chooses an entry of a list (the index-th entry with that text).
    void choose(QComboBox *combo, const QString &entry, int nth = 0)
    {
        // Stays -1 when the text is missing or occurs nth times or fewer, which makes QVERIFY2
        // fail with the entry's text.
        int i = -1;
        // nth is decremented only on a match, and the loop ends once it goes below zero. Example:
        // entries {"12 Elm St", "12 Elm St", "9 Oak Ave"} with nth 1. At k=0 the text matches and
        // nth goes from 1 to 0 without a hit. At k=1 it matches with nth 0, so i=1 and nth becomes
        // -1, which ends the loop.
        for (int k = 0; k < combo->count() && nth >= 0; ++k)
            if (combo->itemText(k) == entry && nth-- == 0)
                i = k;
        QVERIFY2(i >= 0, qPrintable(entry));
        // setCurrentIndex alone emits only currentIndexChanged. The screen's loaders are checked
        // through activated, the signal a user's pick raises, so the next line emits it by hand.
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }
    // A click on a check box's tick mark.
    void click(QCheckBox *box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }
    // Returns the entries in list order, so comparisons also check sorting and duplicates.
    QStringList items(const QComboBox *combo)
    {
        QStringList list;
        for (int i = 0; i < combo->count(); ++i)
            list << combo->itemText(i);
        return list;
    }
    qint64 addTenant(const QString &last, const QString &first)
    {
        // Returns the new row's key, which becomes the number at the end of the tenant's picker
        // entry.
        return m_app->insert("RenterInformation", {{"LastName", last}, {"FirstName", first}});
    }
    // Only the given columns are set, so a sparse map gives a unit whose other boxes should load
    // empty.
    qint64 addUnit(const QVariantMap &values) { return m_app->insert("PropertyAssessment", values); }
    QString tenantEntry(const QString &last, const QString &first, qint64 id)
    {
        // Example: ("Smith", "Anna", 3) gives "Smith, Anna     3", with five spaces before the
        // key, the same shape as the agent list's "Administrator, System     1".
        return last + ", " + first + "     " + QString::number(id);
    }

private slots:
    void init()
    {
        // A new TestApp per test keeps rows inserted by one test out of the next.
        m_app = std::make_unique<testing::TestApp>();
        // Employee "1" is the administrator, as administratorView's data shows, so every test
        // starts with the administrator view unless it changes label3.
        shell::session().label3 = QStringLiteral("1");
    }
    void cleanup()
    {
        // Screens are closed before the app is reset, so none outlives the TestApp it was opened
        // on.
        shell::closeAllScreens();
        m_app.reset();
    }

    // ---- Layout and views ----

    void visibilityByView_data()
    {
        QTest::addColumn<int>("view");
        // The three rows that start from Terms or Assign check that a later switch also undoes
        // what the earlier view showed or hid.
        QTest::addColumn<int>("from"); // the view the user was in before
        // Start to Start clicks nothing, so this row checks the layout right after opening.
        QTest::newRow("after opening") << int(View::Start) << int(View::Start);
        QTest::newRow("unit view") << int(View::Unit) << int(View::Start);
        QTest::newRow("tenant-assignment view") << int(View::Assign) << int(View::Start);
        QTest::newRow("terminated-leases view") << int(View::Terms) << int(View::Start);
        QTest::newRow("tenant-assignment view after terminated leases") << int(View::Assign) << int(View::Terms);
        QTest::newRow("unit view after terminated leases") << int(View::Unit) << int(View::Terms);
        QTest::newRow("terminated-leases view after tenant assignment") << int(View::Terms) << int(View::Assign);
    }
    void visibilityByView()
    {
        QFETCH(int, view);
        QFETCH(int, from);
        open();
        // From View::Start this is a no-op, so most rows click only one picture.
        goTo(View(from));
        goTo(View(view));
        // Box, its label, then whether both show after opening, in the unit view, the assignment view and the
        // terminated-leases view.
        struct Row {
            // Object name of the box whose visibility is checked.
            const char *box;
            // The box's caption. A nullptr means the box has none, or its label is not checked.
            const char *label;
            // Whether box and label show after opening, in the unit view, in the tenant-assignment
            // view and in the terminated-leases view, read as 1 or 0.
            bool start, unit, assign, terms;
        };
        // Example row: {"Text5", "Label5", 1, 0, 1, 1} says the pet fee shows after opening, hides
        // in the unit view, and shows again in the assignment and terminated-leases views.
        const Row rows[] = {
            // Unit panel.
            {"Text18", "Label35", 1, 1, 1, 1}, {"Text19", "Label34", 1, 1, 1, 1}, {"Combo5", "Label33", 1, 1, 1, 1},
            {"Text21", "Label32", 1, 1, 1, 1}, {"Text7", "Label8", 1, 1, 1, 1}, {"Combo16", "Label28", 1, 1, 1, 1},
            {"Combo15", "Label20", 1, 1, 1, 1}, {"Check4", nullptr, 1, 1, 1, 1}, {"Combo14", "Label23", 1, 1, 1, 1},
            {"Combo13", "Label25", 1, 1, 1, 1}, {"Combo12", "Label24", 1, 1, 1, 1}, {"Combo11", "Label26", 1, 1, 1, 1},
            {"Text31", "Label27", 1, 1, 1, 1}, {"Text32", "Label22", 1, 1, 1, 1}, {"Combo9", "Label39", 1, 1, 1, 1},
            {"Combo10", "Label40", 1, 1, 1, 1}, {"Text12", "Label51", 1, 1, 1, 1}, {"Text26", "Label21", 1, 1, 1, 1},
            {"Image1", nullptr, 1, 0, 0, 0}, {"Text36", "Label38", 1, 1, 1, 1}, {"Text16", "Label48", 1, 1, 1, 1},
            {"Text25", "Label49", 1, 1, 1, 1}, {"Combo17", "Label57", 1, 1, 1, 1},
            // Rent and lease.
            {"Combo1", "Label62", 0, 0, 1, 1}, {"Text2", "Label1", 0, 0, 1, 1}, {"Check2", nullptr, 0, 0, 1, 1},
            {"Text11", nullptr, 0, 0, 0, 0}, {"Text1", "Label3", 0, 0, 1, 1}, {"Text3", "Label2", 1, 1, 1, 1},
            {"Text37", "Label43", 1, 1, 1, 1}, {"Text8", "Label9", 1, 1, 1, 1}, {"Text5", "Label5", 1, 0, 1, 1},
            {"Text13", "Label12", 0, 0, 1, 1}, {"Text14", "Label13", 0, 0, 1, 1}, {"Text17", "Label14", 0, 0, 1, 1},
            {"Text43", "Label15", 0, 0, 1, 1}, {"Text44", "Label54", 0, 0, 1, 1}, {"Text34", "Label47", 1, 0, 1, 1},
            {"Text35", "Label45", 1, 1, 1, 1}, {"Combo2", "Label7", 0, 0, 1, 1}, {"Combo4", "Label37", 1, 1, 1, 1},
            // Fees and deposits.
            {"Text6", "Label6", 1, 1, 1, 1}, {"Combo3", "Label42", 1, 1, 1, 1}, {"Text38", "Label44", 1, 0, 1, 1},
            {"Text39", "Label46", 1, 0, 1, 1}, {"Text40", "Label41", 1, 0, 1, 1}, {"Text4", "Label4", 1, 0, 1, 1},
            {"Text33", "Label31", 1, 0, 1, 1},
            // Lease purchase.
            {"Text22", "Label16", 0, 0, 1, 1}, {"Text23", "Label17", 0, 0, 1, 1}, {"Text9", "Label10", 1, 1, 1, 1},
            {"Text10", "Label11", 1, 1, 1, 1}, {"Text24", "Label18", 1, 0, 1, 1}, {"Text29", "Label19", 1, 1, 1, 1},
            {"Text30", "Label29", 0, 0, 1, 1},
            // Pickers and notes.
            {"Combo8", nullptr, 1, 1, 1, 1}, {"Combo7", nullptr, 0, 0, 1, 1}, {"Combo20", nullptr, 1, 1, 1, 1},
            {"Combo18", nullptr, 1, 1, 0, 0}, {"Text27", "Label30", 0, 0, 1, 1},
            // Panels, pictures, the warning and the key boxes.
            {"Frame13", nullptr, 1, 0, 0, 0}, {"Frame9", nullptr, 0, 0, 0, 0}, {"Frame1", nullptr, 0, 0, 0, 0},
            {"Frame10", nullptr, 0, 0, 0, 0}, {"Image16", nullptr, 1, 1, 1, 1}, {"Image17", nullptr, 1, 1, 1, 1},
            {"Image18", nullptr, 1, 1, 1, 1}, {"Image15", nullptr, 0, 1, 1, 1}, {"Image3", nullptr, 1, 1, 0, 0},
            {"Image5", nullptr, 1, 1, 0, 0}, {"Image6", nullptr, 1, 1, 0, 0}, {"Image7", nullptr, 0, 0, 1, 0},
            {"Image13", nullptr, 0, 0, 1, 0}, {"Image14", nullptr, 0, 0, 1, 0}, {"Image19", nullptr, 0, 0, 0, 1},
            {"Image8", nullptr, 1, 1, 1, 1}, {"Image9", nullptr, 1, 1, 1, 1}, {"Image10", nullptr, 1, 1, 1, 1},
            {"Check3", nullptr, 0, 0, 0, 0}, {"Text15", "Label56", 0, 0, 0, 0}, {"Text28", "Label55", 0, 0, 0, 0},
            {"Text42", "Label53", 0, 0, 0, 0}, {"Label52", nullptr, 0, 0, 0, 0},
        };
        for (const Row &r : rows) {
            // The nested conditional picks the column for the current view, with terms as the
            // fall-through.
            const bool expected = view == int(View::Start) ? r.start
                                  : view == int(View::Unit) ? r.unit
                                  : view == int(View::Assign) ? r.assign
                                                              : r.terms;
            // The box name is the failure text, so a failing row points at its widget.
            QVERIFY2(shown(r.box) == expected, r.box);
            // A label must follow its box in every view.
            if (r.label)
                QVERIFY2(shown(r.label) == expected, r.label);
        }

        // Which panels take input.
        struct Panel {
            // Named like a frame, but also holds a text box and a label: anything w() can find by
            // name.
            const char *frame;
            bool start, unit, assign, terms;
        };
        // These check isEnabled, not visibility: a panel can show in a view and still refuse
        // input.
        const Panel panels[] = {{"Frame2", 1, 1, 0, 0}, {"Frame5", 1, 1, 1, 0}, {"Frame8", 1, 1, 1, 0},
                                {"Frame6", 1, 1, 1, 0}, {"Frame3", 1, 1, 1, 0}, {"Frame7", 1, 1, 1, 0},
                                {"Frame4", 1, 0, 1, 1}, {"Text27", 0, 0, 1, 0}, {"Label30", 0, 0, 1, 1}};
        for (const Panel &p : panels) {
            const bool expected = view == int(View::Start) ? p.start
                                  : view == int(View::Unit) ? p.unit
                                  : view == int(View::Assign) ? p.assign
                                                              : p.terms;
            // A disabled panel also disables its children, so this decides whether the fields
            // inside it take input.
            QVERIFY2(w(p.frame)->isEnabled() == expected, p.frame);
        }
        QVERIFY(!s->Text1->isEnabled()); // the lease end date is a display
    }

    void modesAndCaptions()
    {
        open();
        // Right after opening, the mode text starts with a space. After any view switch it does
        // not.
        QCOMPARE(s->mode(), QStringLiteral(" UNIT INFORMATION"));
        QCOMPARE(s->windowTitle(), QStringLiteral("Domira Property Management Available Unit Tenant Assignment"));
        // The list ends by returning to the unit view after Terms, so the caption is checked when
        // going back as well as going forward.
        const QList<std::tuple<View, QString, QString>> views = {
            {View::Unit, "UNIT INFORMATION", " (Add Change or Delete a Unit)"},
            {View::Assign, "TENANT ASSIGNMENT", " (Assign a Tenant to a Unit)"},
            {View::Terms, "TERMINATED LEASES", " (View Terminated Leases)"},
            {View::Unit, "UNIT INFORMATION", " (Add Change or Delete a Unit)"},
        };
        // Each switch must set the mode label and add its own suffix to the fixed window title.
        for (const auto &[view, label, suffix] : views) {
            goTo(view);
            QCOMPARE(s->mode(), label);
            QCOMPARE(s->windowTitle(), "Domira Property Management Available Unit Tenant Assignment" + suffix);
        }
        QVERIFY(fake().messages.isEmpty()); // nothing on the screen: no question
        // Loading the screen again keeps the mode.
        s->Form_Load();
        // The last switch above was to the unit view, so this shows Form_Load keeps that mode and
        // does not bring back the opening text with its space.
        QCOMPARE(s->mode(), QStringLiteral("UNIT INFORMATION"));
    }

    void pickLists()
    {
        // Rows are inserted out of order so the pickers must sort them. "apple Ct" and "adams"
        // check how case affects that order.
        addUnit({{"Address", "9 Oak Ave"}, {"Tenant", "Open"}});
        const qint64 first = addUnit({{"Address", "12 Elm St"}, {"Tenant", "Open"}, {"City", "Mesa"}});
        const qint64 second = addUnit({{"Address", "12 Elm St"}, {"Tenant", "Open"}, {"City", "Tempe"}});
        addUnit({{"Address", "apple Ct"}, {"Tenant", "Open"}});
        const qint64 zoe = addTenant("Zimmer", "Zoe");
        const qint64 bob = addTenant("adams", "Bob");
        // "First Bank" is inserted twice to check that the bank list drops duplicates and keeps
        // first-seen order.
        m_app->insert("BankInformation", {{"Bank", "First Bank"}});
        m_app->insert("BankInformation", {{"Bank", "Credit Union"}});
        m_app->insert("BankInformation", {{"Bank", "First Bank"}});
        // Only an exact "Property Management" type qualifies: the lower-case and trailing-space
        // variants are expected to stay out of Combo17.
        m_app->insert("Vendors", {{"Vendor", "Prime Management"}, {"VendorType", "Property Management"}});
        m_app->insert("Vendors", {{"Vendor", "Acme Plumbing"}, {"VendorType", "Plumbing"}});
        m_app->insert("Vendors", {{"Vendor", "Lowercase Mgmt"}, {"VendorType", "property management"}});
        m_app->insert("Vendors", {{"Vendor", "Trailing Mgmt"}, {"VendorType", "Property Management "}});
        m_app->insert("PropertyOwners", {{"CompanyName", "Lakeside Holdings"}});
        m_app->insert("PropertyOwners", {{"CompanyName", "Acme Owners"}});
        open();

        QCOMPARE(items(s->Combo8), QStringList({"12 Elm St", "12 Elm St", "9 Oak Ave", "apple Ct"}));
        // "adams" comes before "Zimmer", so the tenant list sorts without regard to case. "Open"
        // is not listed before a view is chosen.
        QCOMPARE(items(s->Combo7), QStringList({tenantEntry("adams", "Bob", bob), tenantEntry("Zimmer", "Zoe", zoe)}));
        // Banks keep insertion order with the second "First Bank" gone, instead of being sorted.
        QCOMPARE(items(s->Combo4), QStringList({"First Bank", "Credit Union"}));
        QCOMPARE(items(s->Combo17), QStringList({"Prime Management"}));
        QCOMPARE(items(s->Combo18), QStringList({"Acme Owners", "Lakeside Holdings"}));
        // "Test, Test     2" is not inserted by this test, so it comes from the employees the
        // TestApp starts with.
        QCOMPARE(items(s->Combo20), QStringList({"Administrator, System     1", "Test, Test     2"}));
        QCOMPARE(items(s->Combo5).size(), 59);
        QCOMPARE(items(s->Combo5).first(), QStringLiteral("AK"));
        QCOMPARE(items(s->Combo5).last(), QStringLiteral("WY"));
        // The rent-day list holds 31 ordinals, with 11th to 13th taking "th" while 21st to 23rd
        // take st, nd and rd.
        QCOMPARE(items(s->Combo2).size(), 31);
        QCOMPARE(items(s->Combo2).mid(0, 4), QStringList({"1st", "2nd", "3rd", "4th"}));
        QCOMPARE(items(s->Combo2).mid(10, 4), QStringList({"11th", "12th", "13th", "14th"}));
        QCOMPARE(items(s->Combo2).mid(20, 4), QStringList({"21st", "22nd", "23rd", "24th"}));
        QCOMPARE(items(s->Combo2).last(), QStringLiteral("31st"));

        // The unit view lists "Open" in its alphabetical place among the tenants.
        goTo(View::Unit);
        QCOMPARE(items(s->Combo7), QStringList({tenantEntry("adams", "Bob", bob), "Open", tenantEntry("Zimmer", "Zoe", zoe)}));

        // Two units with one address are both reachable.
        choose(s->Combo8, "12 Elm St", 1);
        QCOMPARE(s->unitKey(), second);
        QCOMPARE(text("Text19"), QStringLiteral("Tempe"));
        choose(s->Combo8, "12 Elm St", 0);
        QCOMPARE(s->unitKey(), first);
        QCOMPARE(text("Text19"), QStringLiteral("Mesa"));
    }

    void administratorView_data()
    {
        // The value put in the session as the logged-on employee before opening.
        QTest::addColumn<QString>("label3");
        QTest::addColumn<bool>("admin");
        QTest::newRow("administrator") << "1" << true;
        QTest::newRow("employee without the flag") << "2" << false;
        // "_" means no one is logged on, and "99" names an employee with no row. Both must fall
        // back to the non-administrator view.
        QTest::newRow("nobody logged on") << "_" << false;
        // Employee "2" exists but lacks the flag, so only "1" gives the administrator view.
        QTest::newRow("employee row gone") << "99" << false;
    }
    void administratorView()
    {
        QFETCH(QString, label3);
        QFETCH(bool, admin);
        shell::session().label3 = label3;
        open();
        QCOMPARE(shown("Frame11"), admin);
        QCOMPARE(shown("Image8"), admin);
        QCOMPARE(shown("Image9"), admin);
        // Every activation reads the flag again.
        shell::session().label3 = admin ? QStringLiteral("2") : QStringLiteral("1");
        // Called directly to stand for the window being activated again, without reopening it.
        s->Form_Activate();
        QCOMPARE(shown("Frame11"), !admin);
        QCOMPARE(shown("Image8"), !admin);
    }

    // ---- Loading ----

    void loadFullRowThenAnother()
    {
        const qint64 tenant = addTenant("Smith", "Anna");
        const QString entry = tenantEntry("Smith", "Anna", tenant);
        QVariantMap full = fullUnit(entry);
        // MonthToMonth set true here goes beyond fullUnit's default.
        full["MonthToMonth"] = true;
        const qint64 unit = addUnit(full);
        // Only "Yes" ticks the fireplace box.
        const qint64 bare = addUnit({{"Address", "9 Oak Ave"}, {"Tenant", "Open"}, {"FirePlace", "No"}});
        open();
        // Check1 is cleared before the load to prove the unit loader never touches it.
        s->Check1->setChecked(false);
        goTo(View::Assign);
        choose(s->Combo8, "12 Elm St");

        // Example: UnitRentAmount "1200" shows in Text3 as "$1,200.00", and LPClosingCredit
        // "750.5" shows as "$750.50".
        for (const auto &[box, expected] : FullUnitBoxes)
            QVERIFY2(text(box) == expected, qPrintable(box + ": " + text(box)));
        // Text15 holds the unit's key and Text28 the tenant's key, the values the screen's later
        // commands work from.
        QCOMPARE(text("Text15"), QString::number(unit));
        QCOMPARE(text("Text28"), QString::number(tenant));
        QCOMPARE(text("Combo7"), entry);
        QVERIFY(!s->Check1->isChecked()); // the four-digit-year box is not the lease's
        QVERIFY(shown("Image1"));
        QVERIFY(shown("Frame3"));      // a lease-purchase unit
        QVERIFY(shown("Text11"));      // its prorate date
        // These three are checked again after the vacant unit loads, where they must be enabled.
        QVERIFY(!s->Combo1->isEnabled()); // an occupied unit's lease start is locked
        QVERIFY(!s->Text2->isEnabled());
        QVERIFY(!s->Check2->isEnabled());

        // The next unit shows only what its own row holds.
        choose(s->Combo8, "9 Oak Ave");
        // Every box is checked again: a loader that kept values from the unit shown before would
        // fail here.
        for (const auto &[box, before] : FullUnitBoxes) {
            const QString expected = box == "Text18" ? QStringLiteral("9 Oak Ave")
                                     : (box == "Text16" || box == "Text25") ? QStringLiteral("NA")
                                     : box.startsWith("Check")             ? QStringLiteral("0")
                                                                           : QString();
            QVERIFY2(text(box) == expected, qPrintable(box + ": " + text(box)));
        }
        QCOMPARE(s->unitKey(), bare);
        QCOMPARE(text("Text28"), QString());
        QCOMPARE(text("Combo7"), QString()); // the tenant of the unit shown before is gone
        QVERIFY(!shown("Frame3"));
        QVERIFY(!shown("Text11"));
        // With no tenant on the unit, the lease start fields take input again.
        QVERIFY(s->Combo1->isEnabled() && s->Text2->isEnabled() && s->Check2->isEnabled());
    }

    void vacantUnitKeepsTheTenantChosenForAssignment()
    {
        const qint64 newcomer = addTenant("Jones", "Kim");
        addUnit({{"Address", "9 Oak Ave"}, {"Tenant", "Open"}, {"UnitRentAmount", "900"}});
        open();
        goTo(View::Assign);
        // With no unit chosen, the tenant pick only records the tenant's key in Text28 and loads
        // no unit.
        choose(s->Combo7, tenantEntry("Jones", "Kim", newcomer)); // no unit yet: nothing loads
        QCOMPARE(text("Text28"), QString::number(newcomer));
        QCOMPARE(text("Text15"), QString());
        choose(s->Combo8, "9 Oak Ave");
        // The unit's Tenant is "Open", so loading it keeps the tenant already chosen instead of
        // clearing the picker.
        QCOMPARE(text("Combo7"), tenantEntry("Jones", "Kim", newcomer));
        QCOMPARE(text("Text3"), QStringLiteral("$900.00"));
        // Choosing the tenant after the unit keeps the unit for the assignment.
        choose(s->Combo7, tenantEntry("Jones", "Kim", newcomer));
        QCOMPARE(text("Text18"), QStringLiteral("9 Oak Ave"));
    }

    void prorateDateByLoaderAndView()
    {
        const qint64 tenant = addTenant("Smith", "Anna");
        addUnit(fullUnit(tenantEntry("Smith", "Anna", tenant)));
        open();
        // Before a view is chosen the unit picker loads the prorate date too.
        choose(s->Combo8, "12 Elm St");
        // Loading the prorate date also ticks Check2, the box that shows Text11.
        QCOMPARE(text("Text11"), QStringLiteral("1/15/2024"));
        QVERIFY(s->Check2->isChecked());
        // The unit view does not.
        goTo(View::Unit);
        choose(s->Combo8, "12 Elm St");
        // The same unit chosen in the unit view leaves the prorate date empty and Check2 clear.
        QCOMPARE(text("Text11"), QString());
        QVERIFY(!s->Check2->isChecked());
        // The tenant picker loads it in every view, and shows the tenant's unit in the unit picker.
        s->Combo8->setCurrentIndex(-1);
        s->Combo8->setEditText(QString());
        choose(s->Combo7, tenantEntry("Smith", "Anna", tenant));
        QCOMPARE(text("Text11"), QStringLiteral("1/15/2024"));
        QVERIFY(s->Check2->isChecked());
        QCOMPARE(text("Combo8"), QStringLiteral("12 Elm St"));
    }

    void leaseEndWarnings_data()
    {
        QTest::addColumn<bool>("tenantPicker");
        QTest::addColumn<int>("view");
        QTest::addColumn<bool>("nearEnd");
        QTest::addColumn<bool>("expired");
        // The expected Check3 caption. The two pickers use different wording for the same state.
        QTest::addColumn<QString>("warning"); // "" = the box stays hidden
        const int assign = int(View::Assign), unit = int(View::Unit), start = int(View::Start);
        // When both flags are set, the expired wording wins in either picker. The warning shows
        // only in the tenant-assignment view.
        QTest::newRow("unit picker, assignment, ends soon") << false << assign << true << false << "Expiration Within 60 Days!";
        QTest::newRow("unit picker, assignment, expired") << false << assign << false << true << "Lease Expired!";
        QTest::newRow("unit picker, assignment, both") << false << assign << true << true << "Lease Expired!";
        QTest::newRow("unit picker, assignment, neither") << false << assign << false << false << "";
        QTest::newRow("unit picker, unit view") << false << unit << true << true << "";
        QTest::newRow("unit picker, no view yet") << false << start << true << false << "";
        QTest::newRow("tenant picker, assignment, ends soon") << true << assign << true << false << "Lease Expiration Within 60 Days!";
        QTest::newRow("tenant picker, assignment, expired") << true << assign << false << true << "Expired Lease!";
        QTest::newRow("tenant picker, assignment, both") << true << assign << true << true << "Expired Lease!";
        QTest::newRow("tenant picker, unit view") << true << unit << false << true << "";
    }
    void leaseEndWarnings()
    {
        QFETCH(bool, tenantPicker);
        QFETCH(int, view);
        QFETCH(bool, nearEnd);
        QFETCH(bool, expired);
        QFETCH(QString, warning);
        const qint64 tenant = addTenant("Smith", "Anna");
        QVariantMap row = fullUnit(tenantEntry("Smith", "Anna", tenant));
        row["NearLeaseEnd"] = nearEnd;
        row["LeaseExpired"] = expired;
        addUnit(row);
        // A second, unflagged unit to switch to afterwards.
        addUnit({{"Address", "9 Oak Ave"}, {"Tenant", "Open"}});
        open();
        goTo(View(view));
        if (tenantPicker)
            choose(s->Combo7, tenantEntry("Smith", "Anna", tenant));
        else
            choose(s->Combo8, "12 Elm St");
        // The warning is a check box shown only when there is a message, and it is ticked when
        // shown.
        QCOMPARE(shown("Check3"), !warning.isEmpty());
        if (!warning.isEmpty()) {
            QCOMPARE(s->Check3->text(), warning);
            QVERIFY(s->Check3->isChecked());
        }
        // The next unit hides it again.
        choose(s->Combo8, "9 Oak Ave");
        QVERIFY(!shown("Check3"));
    }

    void terminatedLeases()
    {
        const qint64 tenant = addTenant("Smith", "Anna");
        const QString entry = tenantEntry("Smith", "Anna", tenant);
        // The first termination's TrackingID points at this unit. The second one's TrackingID of
        // 999 matches no unit row.
        const qint64 unit = addUnit({{"Address", "12 Elm St"}, {"Tenant", "Open"}});
        const qint64 firstLease = m_app->insert("LeaseTerminations",
            {{"Tenant", entry}, {"Address", "12 Elm St"}, {"TrackingID", unit}, {"TerminationDate", "3/1/2023"},
             {"TerminationType", "Eviction"}, {"TenantNotes", "Late"}, {"FirePlace", true}, {"UnitRentAmount", "800"}});
        const qint64 secondLease = m_app->insert("LeaseTerminations",
            {{"Tenant", entry}, {"Address", "40 Pine Rd"}, {"TrackingID", 999}, {"TerminationDate", "5/1/2024"},
             {"TerminationType", "Moved"}, {"UnitRentAmount", "950"}});
        open();
        goTo(View::Terms);
        // In this view both pickers list ended leases, not units or tenants, so the same tenant
        // appears once per lease.
        QCOMPARE(items(s->Combo7), QStringList({entry, entry}));
        QCOMPARE(items(s->Combo8), QStringList({"12 Elm St", "40 Pine Rd"}));

        // A tenant listed twice: each entry loads its own ended lease.
        choose(s->Combo7, entry, 1);
        QCOMPARE(text("Text42"), QString::number(secondLease));
        QCOMPARE(text("Text3"), QStringLiteral("$950.00"));
        QCOMPARE(text("Combo8"), QStringLiteral("40 Pine Rd"));
        // Text27 is built as "Termination Date: D Termination Type: T", then 40 spaces, then the
        // lease's notes. The second lease has no notes, so it ends with the spaces.
        QCOMPARE(text("Text27"), "Termination Date: 5/1/2024 Termination Type: Moved" + QString(40, ' '));
        choose(s->Combo7, entry, 0);
        QCOMPARE(text("Text42"), QString::number(firstLease));
        QCOMPARE(text("Text3"), QStringLiteral("$800.00"));
        QCOMPARE(text("Text27"), "Termination Date: 3/1/2023 Termination Type: Eviction" + QString(40, ' ') + "Late");
        // Here FirePlace is stored as a boolean, and true ticks Check4.
        QVERIFY(s->Check4->isChecked());
        // The lease's TrackingID is loaded as the unit key.
        QCOMPARE(text("Text15"), QString::number(unit));
        QVERIFY(!shown("Check3"));
    }

    void unitGoneSinceTheListWasFilled()
    {
        const qint64 tenant = addTenant("Smith", "Anna");
        addUnit(fullUnit(tenantEntry("Smith", "Anna", tenant)));
        const qint64 gone = addUnit({{"Address", "9 Oak Ave"}, {"Tenant", "Open"}});
        open();
        goTo(View::Assign);
        choose(s->Combo8, "12 Elm St");
        // The row is removed after the picker was filled, so its address is still listed but no
        // longer loads anything.
        m_app->exec("DELETE FROM PropertyAssessment WHERE TrackingID = ?", {gone});
        choose(s->Combo8, "9 Oak Ave");
        // No later command may act on the unit shown before.
        QCOMPARE(text("Text15"), QString());
        QCOMPARE(text("Text28"), QString());
        QCOMPARE(text("Text41"), QString());
        QCOMPARE(text("Text18"), QString());
        QCOMPARE(text("Combo7"), QString());
    }

    void apostropheInAddressAndTenant()
    {
        const qint64 tenant = addTenant("O'Brien", "Pat");
        const QString entry = tenantEntry("O'Brien", "Pat", tenant);
        // Apostrophes in both the address and the tenant entry check that both pickers' lookups
        // take quoted values.
        addUnit({{"Address", "1 Bob's Way"}, {"Tenant", entry}, {"City", "Mesa"}});
        open();
        goTo(View::Assign);
        choose(s->Combo8, "1 Bob's Way");
        QCOMPARE(text("Text19"), QStringLiteral("Mesa"));
        QCOMPARE(text("Combo7"), entry);
        // The unit is reached from the tenant picker as well, so both lookups are exercised with
        // an apostrophe.
        goTo(View::Assign);
        choose(s->Combo7, entry);
        QCOMPARE(text("Text18"), QStringLiteral("1 Bob's Way"));
    }

    // ---- Clear All Data and the view switches ----

    void clearAllData()
    {
        const qint64 tenant = addTenant("Smith", "Anna");
        addUnit(fullUnit(tenantEntry("Smith", "Anna", tenant)));
        open();
        goTo(View::Assign);
        choose(s->Combo8, "12 Elm St");
        // Text42 and Check1 are set by hand to show which fields Clear All Data leaves alone.
        s->Text42->setText("5");
        s->Check1->setChecked(false);
        const QStringList unitsBefore = items(s->Combo8);
        // Image15 is the Clear All Data picture. It is visible in every view except the opening
        // one.
        QTest::mouseClick(s->Image15, Qt::LeftButton);
        for (const auto &[box, before] : FullUnitBoxes)
            QVERIFY2(text(box) == (box.startsWith("Check") ? "0" : ""), qPrintable(box));
        QCOMPARE(text("Text15"), QString());
        QCOMPARE(text("Text28"), QString());
        QCOMPARE(text("Text41"), QString());
        QVERIFY(!shown("Image1"));
        // What it leaves.
        QCOMPARE(text("Combo8"), QStringLiteral("12 Elm St"));
        QCOMPARE(text("Combo7"), tenantEntry("Smith", "Anna", tenant));
        QCOMPARE(text("Text42"), QStringLiteral("5"));
        QVERIFY(!s->Check1->isChecked());
        QCOMPARE(items(s->Combo8), unitsBefore);
        QCOMPARE(s->mode(), QStringLiteral("TENANT ASSIGNMENT"));
    }

    void viewSwitchQuestion()
    {
        addUnit({{"Address", "9 Oak Ave"}, {"Tenant", "Open"}});
        open();
        goTo(View::Unit);
        // A switch from a freshly opened, empty screen asks nothing.
        QVERIFY(fake().messages.isEmpty());
        choose(s->Combo8, "9 Oak Ave");

        const QString question = QStringLiteral("You're about to go to (Assign a Tenant to a Unit) view. The information "
                                                "on this screen will not be saved. Continue?");
        // The fake gives No to the next question. Nothing else is queued.
        fake().answer(Answer::No);
        goTo(View::Assign);
        // Exactly one message: the question is asked once per click.
        QCOMPARE(fake().messages.size(), 1);
        QCOMPARE(fake().lastText(), question);
        QCOMPARE(fake().messages.last().title, QStringLiteral("CONFIRMATION!"));
        QCOMPARE(fake().messages.last().buttons, platform::Buttons::YesNo);
        QVERIFY(fake().messages.last().beepBefore);
        // With No, the view and the loaded unit both stay as they were.
        QCOMPARE(s->mode(), QStringLiteral("UNIT INFORMATION"));
        QCOMPARE(text("Text18"), QStringLiteral("9 Oak Ave"));

        // Nothing is queued now, and the existing comment marks this second click as answered Yes,
        // which switches the view and empties the unit.
        goTo(View::Assign); // Yes
        QCOMPARE(s->mode(), QStringLiteral("TENANT ASSIGNMENT"));
        QCOMPARE(text("Text18"), QString());
        QCOMPARE(text("Text15"), QString());

        // Only an address typed: every view picture asks.
        fake().clear();
        // Only an address typed, with no unit loaded, is already enough to trigger the question.
        s->Text18->setText("1 New St");
        fake().answer(Answer::No);
        // Each view picture asks with its own view's name in the text.
        goTo(View::Terms);
        QCOMPARE(fake().lastText(), QStringLiteral("You're about to go to (View Terminated Leases) view. The information "
                                                   "on this screen will not be saved. Continue?"));
        fake().answer(Answer::No);
        goTo(View::Unit);
        QCOMPARE(fake().lastText(), QStringLiteral("You're about to go to (Add Change or Delete a Unit) view. The "
                                                   "information on this screen will not be saved. Continue?"));
        // Both questions were answered No, so the screen is still in the tenant-assignment view.
        QCOMPARE(s->mode(), QStringLiteral("TENANT ASSIGNMENT"));
    }

    void unitViewTwiceRebuildsPickers()
    {
        addUnit({{"Address", "9 Oak Ave"}, {"Tenant", "Open"}});
        open();
        goTo(View::Unit);
        // The unit and tenant are added after the first switch, so only a rebuild on the second
        // click can list them.
        addUnit({{"Address", "3 Ash Ln"}, {"Tenant", "Open"}});
        addTenant("Lee", "Ann");
        goTo(View::Unit);
        QCOMPARE(items(s->Combo8), QStringList({"3 Ash Ln", "9 Oak Ave"}));
        // Two entries: "Open" plus the newly added tenant, the only tenant row here.
        QCOMPARE(items(s->Combo7).size(), 2);
        // The rebuild also clears the picker's text.
        QCOMPARE(text("Combo8"), QString());
    }

    // ---- Input rules ----

    void selectOnlyGuards_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<bool>("beep");
        // The escrow bank alone refuses without a beep.
        QTest::newRow("unit") << "Combo8" << "You must select a unit." << true;
        QTest::newRow("tenant") << "Combo7" << "You must select a tenant." << true;
        QTest::newRow("owner") << "Combo18" << "You can only select from the Property Owner field." << true;
        QTest::newRow("agent") << "Combo20" << "You must select the property agent from the list." << true;
        QTest::newRow("management") << "Combo17"
                                    << "You must select the property management company from the list. Make sure "
                                       "youproperty management co. is listed as a vendor on the ''Vendors'' Screen."
                                    << true;
        QTest::newRow("state") << "Combo5" << "You must select a state." << true;
        QTest::newRow("term") << "Combo1" << "You must select a lease term." << true;
        QTest::newRow("rent day") << "Combo2" << "You must select Set Rent Day." << true;
        QTest::newRow("escrow bank") << "Combo4" << "You must select an escrow bank." << false;
        QTest::newRow("grace days") << "Combo3" << "You must select a grace period days." << true;
        QTest::newRow("term type") << "Combo6" << "You must select a term type." << true;
    }
    void selectOnlyGuards()
    {
        QFETCH(QString, box);
        QFETCH(QString, refusal);
        QFETCH(bool, beep);
        open();
        // Each data row names a combo box. The cast fails the test if the name is anything else.
        auto *combo = qobject_cast<QComboBox *>(w(box));
        QVERIFY(combo);
        // Each ancestor up to, but not including, formArea() is shown, so the list is visible no
        // matter which view normally shows it.
        for (QWidget *p = combo; p != s->formArea(); p = p->parentWidget())
            p->show(); // whatever view shows it
        // Pre-filled text proves the refusal empties the box rather than just blocking the new
        // key.
        combo->setEditText("5");
        combo->setFocus();
        // One letter in a pick-only list must raise exactly one refusal, empty the text and keep
        // the focus in the list.
        QTest::keyClick(combo, Qt::Key_A);
        QCOMPARE(fake().messages.size(), 1);
        QCOMPARE(fake().lastText(), refusal);
        QCOMPARE(fake().messages.last().title, QStringLiteral("INFORMATION!"));
        QCOMPARE(fake().messages.last().buttons, platform::Buttons::Ok);
        QCOMPARE(fake().messages.last().icon, platform::Icon::None);
        QCOMPARE(fake().messages.last().beepBefore, beep);
        QCOMPARE(combo->currentText(), QString());
        QVERIFY(combo->hasFocus());
    }

    void featureListsTakeTyping()
    {
        open();
        // The eight feature lists accept free text: typing keeps the word and raises no message.
        for (QComboBox *c : {s->Combo9, s->Combo10, s->Combo11, s->Combo12, s->Combo13, s->Combo14, s->Combo15,
                             s->Combo16}) {
            c->setFocus();
            QTest::keyClicks(c, "Tile");
            QCOMPARE(c->currentText(), QStringLiteral("Tile"));
        }
        QVERIFY(fake().messages.isEmpty());
    }

    void keyInUnitPickerKeepsTheUnit()
    {
        addUnit({{"Address", "9 Oak Ave"}, {"Tenant", "Open"}, {"City", "Mesa"}});
        open();
        choose(s->Combo8, "9 Oak Ave");
        s->Combo8->setFocus();
        // Backspace empties the picker's text, but the loaded unit, its city and its key stay.
        QTest::keyClick(s->Combo8, Qt::Key_Backspace);
        QCOMPARE(s->Combo8->currentText(), QString());
        QCOMPARE(text("Text19"), QStringLiteral("Mesa"));
        QVERIFY(!text("Text15").isEmpty());
    }

    void rentalKindsExcludeOneAnother()
    {
        open();
        // Check5, Check6, Check8 and Check9 exclude each other under a left click: ticking one
        // clears the rest.
        click(s->Check5);
        click(s->Check8);
        QVERIFY(!s->Check5->isChecked() && s->Check8->isChecked());
        click(s->Check9);
        QVERIFY(!s->Check8->isChecked() && s->Check9->isChecked());
        // Clicking the ticked box clears it, leaving all four clear.
        click(s->Check9); // the ticked one again: a straight rental
        QVERIFY(!s->Check5->isChecked() && !s->Check6->isChecked() && !s->Check8->isChecked()
                && !s->Check9->isChecked());
        // A press with another button still clears the others; the pressed box keeps its state.
        click(s->Check6);
        // A right-button press and release leave the pressed box's own state as it was, but still
        // clear the others: both Check6 and Check5 end clear.
        QTest::mousePress(s->Check5, Qt::RightButton, {}, QPoint(8, 8));
        QTest::mouseRelease(s->Check5, Qt::RightButton, {}, QPoint(8, 8));
        QVERIFY(!s->Check6->isChecked() && !s->Check5->isChecked());
        // The keyboard ticks without clearing.
        click(s->Check6);
        s->Check8->setFocus();
        // Space toggles Check8 without the mouse handler, so Check6 stays ticked beside it.
        QTest::keyClick(s->Check8, Qt::Key_Space);
        QVERIFY(s->Check6->isChecked() && s->Check8->isChecked());
    }

    void prorateBoxFollowsItsCheckBox()
    {
        open();
        goTo(View::Assign);
        QVERIFY(!shown("Text11"));
        // Check2 shows or hides the prorate box. Hiding it keeps what was typed.
        click(s->Check2);
        QVERIFY(shown("Text11"));
        s->Text11->setText("6/20/2024");
        click(s->Check2);
        QVERIFY(!shown("Text11"));
        QCOMPARE(text("Text11"), QStringLiteral("6/20/2024"));
    }

    void moneyBoxesRefuseNonNumbers_data()
    {
        QTest::addColumn<QString>("box");
        // The fourteen money boxes. Each row runs the whole check on one of them.
        for (const char *b : {"Text3", "Text4", "Text5", "Text6", "Text9", "Text10", "Text24", "Text29", "Text30",
                              "Text33", "Text34", "Text38", "Text39", "Text40"})
            QTest::newRow(b) << QString::fromLatin1(b);
    }
    void moneyBoxesRefuseNonNumbers()
    {
        QFETCH(QString, box);
        open();
        goTo(View::Assign);
        auto *e = qobject_cast<QLineEdit *>(w(box));
        e->setFocus();
        // "1" and "2" pass, and "a" triggers the message and empties the whole box, "12" included:
        // one message in all.
        QTest::keyClicks(e, "12a");
        QCOMPARE(fake().messages.size(), 1);
        QCOMPARE(fake().lastText(), QStringLiteral("Field only accepts numbers"));
        QCOMPARE(fake().messages.last().title, QStringLiteral("INPUT ERROR!"));
        QVERIFY(fake().messages.last().beepBefore);
        QCOMPARE(e->text(), QString());
        QVERIFY(e->hasFocus());
        // A number is shown as currency when the focus leaves.
        QTest::keyClicks(e, "1200");
        // Leaving the box formats the number as currency: "1200" becomes "$1,200.00".
        QTest::keyClick(e, Qt::Key_Tab);
        QCOMPARE(e->text(), QStringLiteral("$1,200.00"));
        QCOMPARE(fake().messages.size(), 1);
        // Thousands separators are numbers too, at every key on the way.
        for (const char *typed : {"1,200", "12,345.5"}) {
            e->setFocus();
            e->clear();
            QTest::keyClicks(e, typed);
            QCOMPARE(e->text(), QString::fromLatin1(typed));
            QTest::keyClick(e, Qt::Key_Tab);
            QCOMPARE(fake().messages.size(), 1);
        }
        QCOMPARE(e->text(), QStringLiteral("$12,345.50"));
    }

    void moneyBoxEdgeCases()
    {
        open();
        goTo(View::Assign);
        s->Text3->setFocus();
        QTest::keyClicks(s->Text3, "1200");
        QTest::keyClick(s->Text3, Qt::Key_Tab);
        QCOMPARE(s->Text3->text(), QStringLiteral("$1,200.00"));
        s->Text3->setFocus();
        // A key that adds no text re-checks the formatted "$1,200.00" and accepts it.
        QTest::keyClick(s->Text3, Qt::Key_Left); // the formatted amount passes
        QVERIFY(fake().messages.isEmpty());
        QTest::keyClick(s->Text3, Qt::Key_End);
        QTest::keyClick(s->Text3, Qt::Key_X); // a letter after the amount empties the whole box
        QCOMPARE(fake().lastText(), QStringLiteral("Field only accepts numbers"));
        QCOMPARE(s->Text3->text(), QString());
        fake().clear();
        // A lone minus sign, point or dollar sign is refused one at a time, each leaving the box
        // empty.
        for (const char *lone : {"-", ".", "$"}) {
            QTest::keyClicks(s->Text3, lone);
            QCOMPARE(fake().messages.size(), 1);
            QCOMPARE(s->Text3->text(), QString());
            fake().clear();
        }
        QTest::keyClicks(s->Text3, "7");
        // Backspace leaves the box empty, and that raises no message.
        QTest::keyClick(s->Text3, Qt::Key_Backspace); // emptied by the user: no message
        QVERIFY(fake().messages.isEmpty());
    }

    void dateRules()
    {
        open();
        goTo(View::Assign);
        // The lease term comes first.
        s->Text2->setFocus();
        // A digit in the lease start before a term is chosen is refused, the box stays empty, and
        // the focus goes to the term list.
        QTest::keyClick(s->Text2, Qt::Key_1);
        QCOMPARE(fake().lastText(), QStringLiteral("Select Lease Term before you enter Lease Start Date."));
        QCOMPARE(fake().messages.last().title, QStringLiteral("Domira Property Management"));
        QVERIFY(fake().messages.last().beepBefore);
        QCOMPARE(s->Text2->text(), QString());
        QVERIFY(s->Combo1->hasFocus());
        // A double click puts today in even without a term.
        QTest::mouseDClick(s->Text2, Qt::LeftButton);
        QCOMPARE(s->Text2->text(), QStringLiteral("6/15/2024"));
        // Tab only moves on: no term refusal, and the date stays.
        fake().clear();
        s->Text2->setFocus();
        QTest::keyClick(s->Text2, Qt::Key_Tab);
        QVERIFY(fake().messages.isEmpty());
        QVERIFY(!s->Text2->hasFocus());
        QCOMPARE(s->Text2->text(), QStringLiteral("6/15/2024"));
        // Choosing a term empties both lease dates.
        s->Text1->setText("6/14/2025");
        // Picking a term clears the lease start and the lease end date.
        choose(s->Combo1, "1 Year");
        QCOMPARE(s->Text1->text(), QString());
        QCOMPARE(s->Text2->text(), QString());
        fake().clear();
        s->Text2->setFocus();
        // "7-1-24" becomes "7/1/2024" on leaving: dashes turn to slashes and the two-digit year
        // becomes four digits.
        QTest::keyClicks(s->Text2, "7-1-24");
        QTest::keyClick(s->Text2, Qt::Key_Tab);
        QCOMPARE(s->Text2->text(), QStringLiteral("7/1/2024"));
        QVERIFY(fake().messages.isEmpty());

        // The lease-purchase and termination dates: reformatted when left, kept when they are no date.
        for (QLineEdit *e : {s->Text22, s->Text23}) {
            e->setFocus();
            // "12-05-2026" becomes "12/5/2026", with the leading zero of the day dropped. Text
            // that is no date is left as typed.
            QTest::keyClicks(e, "12-05-2026");
            QTest::keyClick(e, Qt::Key_Tab);
            QCOMPARE(e->text(), QStringLiteral("12/5/2026"));
            e->clear();
            e->setFocus();
            QTest::keyClicks(e, "soon");
            QTest::keyClick(e, Qt::Key_Tab);
            QCOMPARE(e->text(), QStringLiteral("soon"));
        }
        QTest::mouseDClick(s->Text20, Qt::LeftButton);
        QCOMPARE(s->Text20->text(), QStringLiteral("6/15/2024"));
        // Prorate and pet dates: today on a double click, never reformatted.
        click(s->Check2);
        for (QLineEdit *e : {s->Text11, s->Text13}) {
            QTest::mouseDClick(e, Qt::LeftButton);
            QCOMPARE(e->text(), QStringLiteral("6/15/2024"));
            e->setText("2024-07-01");
            // Leaving these boxes keeps "2024-07-01" as typed: no date format is applied.
            e->setFocus();
            QTest::keyClick(e, Qt::Key_Tab);
            QCOMPARE(e->text(), QStringLiteral("2024-07-01"));
        }
        QVERIFY(fake().messages.isEmpty());
    }

    void pictureTakesNoFocus()
    {
        open();
        goTo(View::Unit);
        s->Text3->setFocus();
        QTest::keyClicks(s->Text3, "1200");
        // The picture takes no focus, so Text3 keeps the focus and its text is not yet formatted
        // as currency.
        QTest::mouseClick(s->Image11, Qt::LeftButton);
        QVERIFY(s->Text3->hasFocus());
        QCOMPARE(s->Text3->text(), QStringLiteral("1200"));
        // columnValues still reads the unformatted "1200" as an amount of 1200 dollars.
        QCOMPARE(s->columnValues({"UnitRentAmount"}).value("UnitRentAmount").value<data::Money>(),
                 data::Money::fromDollars(1200));
    }
};

// QTEST_MAIN creates the QApplication and runs every private slot. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestUnitScreen)
#include "tst_unitscreen.moc"
