// The unit commands driven through the screen's pictures: Add's and Change's checks, the rows they store column by
// column, Delete and its refusals, failed writes that keep the screen, a unit named with apostrophes from add to
// delete, attaching and showing pictures and map images, and the directions request.
#include "TestApp.h"
#include "data/Money.h"
#include "platform/Controls.h"
#include "shell/Screens.h"
#include "shell/Session.h"
#include "units/AvailableUnitTenantAssignment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <memory>

using data::Money;
using platform::Answer;
using units::AvailableUnitTenantAssignment;

namespace {

// The expected message texts, compared character for character with the fake platform's last
// message, so the doubled quotes, spacing and line breaks must match what the screen shows.
const QString AddQuestion = QStringLiteral("Are you sure you want to add this unit?");
const QString ChangeQuestion = QStringLiteral("Are you sure you want to change this unit entry?");
const QString DeleteQuestion = QStringLiteral("Are you sure you want to delete this unit entry?");
const QString Representative = QStringLiteral("You must select a representative before you can add a unit.");
const QString Owner = QStringLiteral("Property owner missing. Go to ''Employee - Property Owner Information'' to add a "
                                     "property owner, and it will display in the ''Property Owner'' field.");
const QString Address = QStringLiteral("Missing unit address.");
const QString Place = QStringLiteral("City, county, state, or zipcode missing.");
const QString Rent = QStringLiteral("Rent amount missing.");
const QString Grace = QStringLiteral("Number of grace period days missing.");
const QString Occupied = QStringLiteral(
    "This unit is assigned to a tenant. First terminate tenant form unit, then you can delete unit\n"
    "Follow these steps:\n"
    "#1). click  ''Add/Change/Remove Tenant Assignment''  and terminate tenant from unit.\n"
    "#2). click ''Add/Change/Delete a Unit'' and delete the unit.");

// The columns of an occupied unit's lease, which Change never touches.
const QStringList LeaseColumns = {"Tenant", "TenantReportName", "TenantSocial", "CoTenant", "CoTenantSocial", "Term",
                                  "LeaseEndDate", "ProrateDate", "LeasePurchaseStartDate", "LeasePurchaseEndDate",
                                  "PetDate", "PetName", "PetType", "PetBreed", "PetWeight", "TenantNotes",
                                  "NearLeaseEnd", "LeaseExpired", "MonthToMonth"};

} // namespace

// Each test gets a new fixture and a newly opened screen from init(), and cleanup() tears both
// down. The helpers below reach controls either by name through the screen's control lookup or
// through the screen's members.
class TestUnitCommands : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TestApp> m_app;
    // Set by open() and never reset, so it is only meaningful between init() and cleanup().
    AvailableUnitTenantAssignment *s = nullptr;
    // Key of the employee inserted in init(). It becomes part of the representative picker's entry
    // text.
    qint64 m_agent = 0;

    testing::FakePlatform &fake() { return m_app->platform; }
    QWidget *w(const QString &name) { return s->control(name); }
    QString text(const QString &name) { return platform::textOf(w(name)); }
    void set(const QString &name, const QString &value) { platform::setTextOf(w(name), value); }
    // Counts every unit row. Tests expecting 0 rely on no unit rows existing once init() finishes.
    qint64 unitCount() { return m_app->scalar("SELECT COUNT(*) FROM PropertyAssessment").toLongLong(); }
    // Reads one column of the unit with that key and gives a null QVariant once the row is gone,
    // which deleteUnit uses to prove the delete.
    QVariant stored(qint64 id, const QString &column)
    {
        data::Recordset rs(m_app->db());
        rs.open("SELECT * FROM PropertyAssessment WHERE TrackingID = ?", {id});
        return rs.eof() ? QVariant() : rs.value(column);
    }
    // The picker entry format is last name, comma, first name, five spaces, then the key: key 7
    // gives "Lopez, Maria     7". The occupied unit below stores its representative in the same
    // shape.
    QString agentEntry() { return "Lopez, Maria     " + QString::number(m_agent); }

    void open()
    {
        // Waits for activation because several tests check which control has focus, and focus only
        // settles in an active window.
        s = shell::openScreen<AvailableUnitTenantAssignment>(QStringLiteral("AvailableUnitTenantAssignment"));
        QVERIFY(s);
        QVERIFY(QTest::qWaitForWindowActive(s));
    }
    void click(QToolButton *picture) { QTest::mouseClick(picture, Qt::LeftButton); }
    void choose(QComboBox *combo, const QString &entry)
    {
        // A missing entry fails the test with the entry text as the message.
        const int i = combo->findText(entry);
        QVERIFY2(i >= 0, qPrintable(entry));
        // setCurrentIndex alone does not emit activated, which Qt emits only for user choices, so
        // the signal is emitted by hand to run the screen's handlers.
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }
    // Clicks near the left edge, half way down, so the click lands inside the box whatever the
    // box's width.
    void tick(QCheckBox *box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }
    // Types into a box as the user does and leaves it with Tab.
    void type(QLineEdit *box, const QString &typed)
    {
        // Selecting all and pressing Delete clears the old text through key events. The final Tab
        // moves focus away so the screen's leave-the-box handling runs, as when "1350.5" becomes
        // "$1,350.50".
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Tab);
    }
    // The required boxes of a unit.
    void fillRequired(const QString &address = QStringLiteral("12 Elm St"))
    {
        // Pickers go through choose() so their handlers run, and text boxes go through setTextOf,
        // which sends no keys. These are the nine boxes that addChecks empties in its first row.
        choose(s->Combo20, agentEntry());
        choose(s->Combo18, "Lakeside Holdings");
        set("Text18", address);
        set("Text7", "Maricopa");
        set("Text19", "Mesa");
        choose(s->Combo5, "AZ");
        set("Text21", "85201");
        set("Text3", "1200");
        choose(s->Combo3, "5");
    }
    qint64 addOccupiedUnit()
    {
        // The unit's Tenant names the inserted renter, so the unit counts as occupied. Every lease
        // column gets a non-null value so that Change can be shown to leave them alone.
        const qint64 tenant = m_app->insert("RenterInformation", {{"LastName", "Smith"}, {"FirstName", "Anna"}});
        return m_app->insert("PropertyAssessment",
            {{"EmployeeName", "Administrator, System     1"}, {"PropertyOwner", "Lakeside Holdings"},
             {"Address", "12 Elm St"}, {"City", "Mesa"}, {"County", "Maricopa"}, {"State", "AZ"},
             {"Zipcode", "85201"}, {"UnitRentAmount", "1200"}, {"GracePeriodDays", "5"}, {"Pic", "elm.jpg"},
             {"MapQuest", "elm-map.png"}, {"LPClosingCredit", "750.5"}, {"FirePlace", "Yes"},
             {"Tenant", "Smith, Anna     " + QString::number(tenant)}, {"TenantReportName", "Anna Smith"},
             {"TenantSocial", "111-22-3333"}, {"CoTenant", "Bo Smith"}, {"CoTenantSocial", "444-55-6666"},
             {"Term", "1 Year"}, {"LeaseDate", "1/1/2024"}, {"LeaseEndDate", "12/31/2024"},
             {"ProrateDate", "1/15/2024"}, {"LeasePurchaseStartDate", "1/1/2024"},
             {"LeasePurchaseEndDate", "12/31/2026"}, {"PetDate", "2/1/2024"}, {"PetName", "Rex"},
             {"PetType", "Dog"}, {"PetBreed", "Beagle"}, {"PetWeight", "30"}, {"TenantNotes", "Pays early"},
             {"NearLeaseEnd", true}, {"LeaseExpired", false}, {"MonthToMonth", true}});
    }
    void writePicture(const QString &name, const QColor &colour)
    {
        // A small solid image, so sampling any pixel, such as shownColour's (5,5), gives the fill
        // colour.
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(colour);
        QVERIFY(image.save(m_app->folder() + "Pictures/" + name));
    }
    QColor shownColour() { return s->Image1->pixmap().toImage().pixelColor(5, 5); }

private slots:
    void init()
    {
        // Order matters: the fixture installs the connection and platform, then the rows the
        // pickers list are inserted, and only then is the screen opened, so its pickers load those
        // rows. The tests click Image16 again after inserting unit rows directly and before
        // choosing them in Combo8.
        m_app = std::make_unique<testing::TestApp>();
        shell::session().label3 = QStringLiteral("1");
        m_agent = m_app->insert("Employees", {{"LastName", "Lopez"}, {"FirstName", "Maria"}, {"Social", "123-45-6789"}});
        m_app->insert("PropertyOwners", {{"CompanyName", "Lakeside Holdings"}});
        m_app->insert("PropertyOwners", {{"CompanyName", "O'Neil & Sons"}});
        m_app->insert("Vendors", {{"Vendor", "Prime Management"}, {"VendorType", "Property Management"}});
        m_app->insert("BankInformation", {{"Bank", "First Bank"}});
        open();
        click(s->Image16);
    }
    void cleanup()
    {
        // Screens are closed while the connection and platform they opened with are still
        // installed.
        shell::closeAllScreens();
        m_app.reset();
    }

    // ---- Add ----

    void addChecks_data()
    {
        // Each row empties some required boxes and expects only the first failing check's message.
        // Row "owner" empties the owner and address but reports Owner with focus on Combo20. Row
        // "county" empties county and rent but reports Place, so place is checked before rent.
        // Only the rent refusal comes without a beep.
        QTest::addColumn<QStringList>("emptied");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("beep");
        QTest::addColumn<QString>("focus");
        QTest::newRow("everything empty") << QStringList{"Combo20", "Combo18", "Text18", "Text7", "Text19", "Combo5",
                                                         "Text21", "Text3", "Combo3"}
                                          << Representative << true << "Combo20";
        QTest::newRow("owner") << QStringList{"Combo18", "Text18"} << Owner << true << "Combo20";
        QTest::newRow("address") << QStringList{"Text18", "Text7"} << Address << true << "Text18";
        QTest::newRow("county") << QStringList{"Text7", "Text3"} << Place << true << "Text18";
        QTest::newRow("city") << QStringList{"Text19"} << Place << true << "Text18";
        QTest::newRow("state") << QStringList{"Combo5"} << Place << true << "Text18";
        QTest::newRow("zip code") << QStringList{"Text21"} << Place << true << "Text18";
        QTest::newRow("rent") << QStringList{"Text3", "Combo3"} << Rent << false << "Text3";
        QTest::newRow("grace days") << QStringList{"Combo3"} << Grace << true << "Combo3";
    }
    void addChecks()
    {
        QFETCH(QStringList, emptied);
        QFETCH(QString, message);
        QFETCH(bool, beep);
        QFETCH(QString, focus);
        fillRequired();
        for (const QString &box : emptied)
            set(box, QString());
        // Focus is parked on an unrelated box first, so the focus check proves the screen moved
        // it.
        s->Text36->setFocus();
        click(s->Image3);
        // Exactly one message means a refusal stops before any confirmation is asked.
        QCOMPARE(fake().messages.size(), 1);
        QCOMPARE(fake().lastText(), message);
        QCOMPARE(fake().messages.last().title, QStringLiteral("INFORMATION!"));
        QCOMPARE(fake().messages.last().beepBefore, beep);
        QVERIFY(w(focus)->hasFocus());
        QCOMPARE(unitCount(), 0);
        // A refused Add leaves the other boxes filled: only an emptied Text19 is blank.
        QCOMPARE(text("Text19"), emptied.contains("Text19") ? QString() : QStringLiteral("Mesa"));
    }

    void addRefusesALoadedUnit()
    {
        // The row is loaded into the screen before Add, and Add refuses a unit that was loaded.
        // The count stays at the one inserted row.
        m_app->insert("PropertyAssessment", {{"Address", "9 Oak Ave"}, {"Tenant", "Open"}});
        click(s->Image16);
        choose(s->Combo8, "9 Oak Ave");
        fillRequired("9 Oak Ave");
        click(s->Image3);
        QCOMPARE(fake().lastText(), QStringLiteral("Cannot RE-ADD. This unit has already been entered."));
        QVERIFY(fake().messages.last().beepBefore);
        QCOMPARE(unitCount(), 1);
    }

    void addStoresTheScreen()
    {
        fillRequired();
        s->Text3->setFocus();
        // Click() on a picture does not take focus, so Text3 is never left and keeps the raw
        // "1200.5". The expected amounts use ten thousand units per dollar: 1200.5 gives 12005000,
        // 750.25 gives 7502500, "(40)" gives -40 dollars and "$1,000.00" gives 1000 dollars.
        QTest::keyClicks(s->Text3, ".5"); // "1200.5" as typed: the picture leaves the focus where it is
        set("Text6", "$1,000.00");
        set("Text4", "(40)");
        set("Text24", "750.25");
        set("Text31", "  ");             // blanks are stored as they are
        // In the expected rows, Combo17 is ManagementCo, Combo4 is EscrowBank, Combo15 is Baths
        // and Combo16 is BedRooms. Ticking Check4 stores FirePlace "Yes", and ticking Check8
        // stores CoOp true.
        choose(s->Combo17, "Prime Management");
        choose(s->Combo4, "First Bank");
        choose(s->Combo15, "1.5");
        set("Combo16", "3");
        set("Text26", "Lot 4");
        tick(s->Check4);
        tick(s->Check8);
        click(s->Image3);
        // No answer is scripted here, and the row is still stored.
        QCOMPARE(fake().lastText(), AddQuestion);
        QCOMPARE(fake().messages.last().title, QStringLiteral("CONFIRMATION!"));
        QCOMPARE(fake().messages.last().buttons, platform::Buttons::YesNo);
        QVERIFY(fake().messages.last().beepBefore);
        QCOMPARE(unitCount(), 1);
        // Only one unit exists, so the unfiltered SELECT yields its key.
        const qint64 id = m_app->scalar("SELECT TrackingID FROM PropertyAssessment").toLongLong();

        // EntryDate is the fixture's default today. Pic, MapQuest and LeaseDate are stored as
        // empty strings rather than nulls, and the untouched pet deposit and monthly deduction are
        // stored as zero Money.
        const QList<QPair<QString, QVariant>> expected = {
            {"EmployeeName", agentEntry()}, {"AgentReportName", "Maria Lopez"}, {"AgentSocial", "123-45-6789"},
            {"EntryDate", QDate(2024, 6, 15)}, {"PropertyOwner", "Lakeside Holdings"}, {"Tenant", "Open"},
            {"Address", "12 Elm St"}, {"City", "Mesa"}, {"County", "Maricopa"}, {"State", "AZ"},
            {"Zipcode", "85201"}, {"BedRooms", "3"}, {"Baths", "1.5"}, {"LotSize", "  "}, {"FirePlace", "Yes"},
            {"LegalDescription", "Lot 4"}, {"ManagementCo", "Prime Management"}, {"EscrowBank", "First Bank"},
            {"GracePeriodDays", "5"}, {"Pic", ""}, {"MapQuest", ""}, {"LeaseDate", ""},
            {"UnitRentAmount", QVariant::fromValue(Money::fromUnits(12005000))},
            {"SecurityDeposit", QVariant::fromValue(Money::fromDollars(1000))},
            {"ApplicationFee", QVariant::fromValue(Money::fromDollars(-40))},
            {"LPClosingCredit", QVariant::fromValue(Money::fromUnits(7502500))},
            {"PetDeposit", QVariant::fromValue(Money())}, {"MonthlyLPDeductionAmount", QVariant::fromValue(Money())},
            {"Section8", false}, {"LandContract", false}, {"CoOp", true}, {"LeasePurchase", false},
            {"StraightRental", false},
        };
        for (const auto &[column, value] : expected)
            QVERIFY2(stored(id, column) == value, qPrintable(column + ": " + stored(id, column).toString()));
        // mid(1) skips Tenant, which Add stores as "Open". Every other lease column must stay
        // null.
        for (const QString &column : LeaseColumns.mid(1))
            QVERIFY2(stored(id, column).isNull(), qPrintable(column));

        // Listed at once, the screen emptied.
        QCOMPARE(s->Combo8->findText("12 Elm St"), 0);
        QCOMPARE(text("Combo8"), QString());
        QCOMPARE(text("Text18"), QString());
        QCOMPARE(text("Combo20"), QString());
        QCOMPARE(s->mode(), QStringLiteral("UNIT INFORMATION"));
    }

    // With no kind ticked, StraightRental is stored true and the other kinds false. With no
    // fireplace ticked, FirePlace stays null, and loading the unit shows the box unticked.
    void addWithoutKindOrFireplace()
    {
        fillRequired();
        click(s->Image3);
        const qint64 id = m_app->scalar("SELECT TrackingID FROM PropertyAssessment").toLongLong();
        QVERIFY(stored(id, "FirePlace").isNull());
        QCOMPARE(stored(id, "StraightRental"), QVariant(true));
        QCOMPARE(stored(id, "Section8"), QVariant(false));
        // Loading it shows the fireplace unticked.
        choose(s->Combo8, "12 Elm St");
        QVERIFY(!s->Check4->isChecked());
    }

    // A No answer stores nothing and keeps what was typed.
    void addAnsweredNo()
    {
        fillRequired();
        fake().answer(Answer::No);
        click(s->Image3);
        QCOMPARE(unitCount(), 0);
        QCOMPARE(text("Text18"), QStringLiteral("12 Elm St"));
    }

    // With nothing loaded, Add does not refuse a second unit at the same address, unlike
    // addRefusesALoadedUnit. The picker lists both.
    void addSameAddressTwice()
    {
        fillRequired();
        click(s->Image3);
        fillRequired();
        click(s->Image3);
        QCOMPARE(unitCount(), 2);
        QCOMPARE(s->Combo8->count(), 2);
    }

    // ---- Change ----

    void changeChecks_data()
    {
        // Change checks in a different order from Add: with owner and representative both empty it
        // reports Owner, where Add's first row reports Representative. The last row empties the
        // unit key Text15 and sends focus to the unit picker.
        QTest::addColumn<QStringList>("emptied");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("owner and representative") << QStringList{"Combo18", "Combo20"} << Owner << "Combo20";
        QTest::newRow("representative") << QStringList{"Combo20", "Text18"} << Representative << "Combo20";
        QTest::newRow("address") << QStringList{"Text18"} << Address << "Text18";
        QTest::newRow("zip code") << QStringList{"Text21", "Text3"} << Place << "Text18";
        QTest::newRow("rent") << QStringList{"Text3"} << Rent << "Text3";
        QTest::newRow("grace days") << QStringList{"Combo3"} << Grace << "Combo3";
        QTest::newRow("no unit on the screen") << QStringList{"Text15", "Combo18"} << "You must select a unit."
                                               << "Combo8";
    }
    void changeChecks()
    {
        QFETCH(QStringList, emptied);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        // The unit is inserted directly, so EntryDate starts null. Change sets it (see
        // changeStoresTheScreenAndKeepsTheLease), so a still-null EntryDate proves nothing was
        // written.
        const qint64 id = addOccupiedUnit();
        click(s->Image16);
        choose(s->Combo8, "12 Elm St");
        for (const QString &box : emptied)
            set(box, QString());
        click(s->Image5);
        QCOMPARE(fake().messages.size(), 1);
        QCOMPARE(fake().lastText(), message);
        QCOMPARE(fake().messages.last().title, QStringLiteral("INFORMATION!"));
        // Every Change refusal beeps except the rent one, as in Add.
        QCOMPARE(fake().messages.last().beepBefore, message != Rent);
        QVERIFY(w(focus)->hasFocus());
        QCOMPARE(stored(id, "EntryDate"), QVariant());
    }

    void changeStoresTheScreenAndKeepsTheLease()
    {
        const qint64 id = addOccupiedUnit();
        // LeaseDate and LPClosingCredit join the lease columns in the snapshot, since Change must
        // leave them as they were too.
        QVariantMap before;
        for (const QString &column : LeaseColumns + QStringList{"LeaseDate", "LPClosingCredit"})
            before.insert(column, stored(id, column));
        click(s->Image16);
        choose(s->Combo8, "12 Elm St");
        choose(s->Combo20, agentEntry());
        set("Text16", "");           // no picture: stored as "NA"
        type(s->Text3, "1350.5");     // shown as $1,350.50 and stored from that text
        QCOMPARE(s->Text3->text(), QStringLiteral("$1,350.50"));
        set("Text19", "Tempe");
        // Ticking Check9 stores LeasePurchase true and StraightRental false. Check4 was loaded
        // ticked from "Yes", so the click unticks it and FirePlace is stored null.
        tick(s->Check9);
        tick(s->Check4);            // clears the fireplace
        click(s->Image5);
        QCOMPARE(fake().lastText(), ChangeQuestion);
        QCOMPARE(fake().messages.last().title, QStringLiteral("CONFIRMATION!"));

        QCOMPARE(stored(id, "City"), QVariant("Tempe"));
        // 1350.5 dollars at ten thousand units per dollar is 13505000.
        QCOMPARE(stored(id, "UnitRentAmount"), QVariant::fromValue(Money::fromUnits(13505000)));
        QCOMPARE(stored(id, "Pic"), QVariant("NA"));
        QCOMPARE(stored(id, "MapQuest"), QVariant("elm-map.png"));
        QCOMPARE(stored(id, "EmployeeName"), QVariant(agentEntry()));
        QCOMPARE(stored(id, "AgentReportName"), QVariant("Maria Lopez"));
        QCOMPARE(stored(id, "AgentSocial"), QVariant("123-45-6789"));
        QCOMPARE(stored(id, "EntryDate"), QVariant(QDate(2024, 6, 15)));
        QCOMPARE(stored(id, "LeasePurchase"), QVariant(true));
        QCOMPARE(stored(id, "StraightRental"), QVariant(false));
        QVERIFY(stored(id, "FirePlace").isNull());
        // Each snapshotted column must equal its value from before the change.
        for (auto it = before.begin(); it != before.end(); ++it)
            QVERIFY2(stored(id, it.key()) == it.value(), qPrintable(it.key()));

        // The screen is emptied; the view stays.
        QCOMPARE(text("Text18"), QString());
        QCOMPARE(text("Combo8"), QString());
        QCOMPARE(s->mode(), QStringLiteral("UNIT INFORMATION"));
    }

    void changeAnsweredNoKeepsTheScreen()
    {
        const qint64 id = addOccupiedUnit();
        click(s->Image16);
        choose(s->Combo8, "12 Elm St");
        set("Text19", "Tempe");
        // After No, the row keeps "Mesa" while the box still shows "Tempe".
        fake().answer(Answer::No);
        click(s->Image5);
        QCOMPARE(stored(id, "City"), QVariant("Mesa"));
        QCOMPARE(text("Text19"), QStringLiteral("Tempe"));
    }

    // ---- Failed writes keep the screen ----

    void failedWritesAreReported_data()
    {
        // The "gone" rows delete the unit after it is loaded, so Change or Delete finds no row at
        // all.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("failure");
        QTest::newRow("add") << "add" << "The unit could not be added.";
        QTest::newRow("change") << "change" << "The unit could not be changed.";
        QTest::newRow("delete") << "delete" << "The unit could not be deleted.";
        QTest::newRow("change of a unit deleted meanwhile") << "change gone" << "The unit could not be changed.";
        QTest::newRow("delete of a unit deleted meanwhile") << "delete gone" << "The unit could not be deleted.";
    }
    void failedWritesAreReported()
    {
        QFETCH(QString, command);
        QFETCH(QString, failure);
        const qint64 id = m_app->insert("PropertyAssessment", {{"Address", "9 Oak Ave"}, {"Tenant", "Open"}});
        click(s->Image16);
        if (command != "add")
            choose(s->Combo8, "9 Oak Ave");
        fillRequired("9 Oak Ave");
        // Each trigger aborts every insert, update or delete on units, so whichever command is
        // clicked fails inside the database.
        m_app->exec("CREATE TRIGGER refuse_insert BEFORE INSERT ON PropertyAssessment BEGIN "
                    "SELECT RAISE(ABORT, 'the disk is full'); END");
        m_app->exec("CREATE TRIGGER refuse_update BEFORE UPDATE ON PropertyAssessment BEGIN "
                    "SELECT RAISE(ABORT, 'the disk is full'); END");
        m_app->exec("CREATE TRIGGER refuse_delete BEFORE DELETE ON PropertyAssessment BEGIN "
                    "SELECT RAISE(ABORT, 'the disk is full'); END");
        // The delete trigger is dropped so the unit can be removed. A row trigger never fires on a
        // missing row, so in these rows the failure the test expects comes from the write finding
        // nothing to change.
        if (command.endsWith("gone")) {
            m_app->exec("DROP TRIGGER refuse_delete");
            m_app->exec("DELETE FROM PropertyAssessment WHERE TrackingID = ?", {id});
        }
        set("Text19", "Tempe");
        // Image3 is Add, Image5 is Change and Image6 is Delete.
        click(command.startsWith("add") ? s->Image3 : command.startsWith("change") ? s->Image5 : s->Image6);
        // startsWith, because the report may carry more text after the fixed sentence.
        QVERIFY(fake().lastText().startsWith(failure));
        QCOMPARE(fake().messages.last().title, QStringLiteral("INFORMATION!"));
        // A failed write keeps every box, including the unsaved "Tempe" edit and the
        // representative.
        QCOMPARE(text("Text18"), QStringLiteral("9 Oak Ave"));
        QCOMPARE(text("Text19"), QStringLiteral("Tempe"));
        QCOMPARE(text("Combo20"), agentEntry());
    }

    void unreadableAmountIsReported()
    {
        fillRequired();
        // Messages from earlier steps are cleared so that the check below sees only this click's
        // messages. The amount is reported before any confirmation is asked, and nothing is
        // stored.
        s->Text38->setText("lots"); // set by code: no key passed the numbers-only rule
        fake().clear();
        click(s->Image3);
        QCOMPARE(fake().messageTexts(),
                 QStringList{"The Pet Deposit box holds \"lots\", which is not an amount. Nothing was saved."});
        QCOMPARE(text("Text38"), QStringLiteral("lots"));
        QCOMPARE(unitCount(), 0);
        QCOMPARE(text("Text18"), QStringLiteral("12 Elm St"));
    }

    // ---- Delete ----

    void deleteUnit()
    {
        // The first Delete is answered No and keeps both the row and the boxes. The second uses no
        // scripted answer and removes the row, empties the picker and clears the screen.
        const qint64 id = m_app->insert("PropertyAssessment", {{"Address", "9 Oak Ave"}, {"Tenant", "Open"}});
        click(s->Image16);
        choose(s->Combo8, "9 Oak Ave");
        fake().answer(Answer::No);
        click(s->Image6);
        QCOMPARE(fake().lastText(), DeleteQuestion);
        QCOMPARE(fake().messages.last().title, QStringLiteral("CONFIRMATION!"));
        QCOMPARE(unitCount(), 1);
        QCOMPARE(text("Text18"), QStringLiteral("9 Oak Ave"));
        click(s->Image6);
        QCOMPARE(unitCount(), 0);
        QVERIFY(stored(id, "Address").isNull());
        QCOMPARE(s->Combo8->count(), 0);
        QCOMPARE(text("Text18"), QString());
    }

    void deleteRefusals_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("message");
        QTest::newRow("occupied unit") << "occupied" << Occupied;
        QTest::newRow("no unit key") << "no key" << "You must select a unit.";
        QTest::newRow("unit picker emptied") << "no picker" << "You must select a unit.";
    }
    // All three situations give exactly one beeping message and keep the unit. The "no key" row
    // clears Text15, and the "no picker" row clears only the picker's text while the unit stays
    // loaded.
    void deleteRefusals()
    {
        QFETCH(QString, situation);
        QFETCH(QString, message);
        addOccupiedUnit();
        click(s->Image16);
        choose(s->Combo8, "12 Elm St");
        if (situation == "no key")
            s->Text15->clear();
        if (situation == "no picker")
            s->Combo8->setEditText(QString());
        // An occupied unit is refused by its stored tenant, whatever the tenant box holds.
        s->Text28->clear();
        click(s->Image6);
        QCOMPARE(fake().messages.size(), 1);
        QCOMPARE(fake().lastText(), message);
        QCOMPARE(fake().messages.last().title, QStringLiteral("INFORMATION!"));
        QVERIFY(fake().messages.last().beepBefore);
        QCOMPARE(unitCount(), 1);
    }

    void apostrophesFromAddToDelete()
    {
        // Apostrophes and an ampersand go through Add, loading, Change and Delete. The check query
        // binds the address as a parameter.
        fillRequired("1 O'Brien's Way");
        choose(s->Combo18, "O'Neil & Sons");
        click(s->Image3);
        QCOMPARE(unitCount(), 1);
        choose(s->Combo8, "1 O'Brien's Way");
        QCOMPARE(text("Combo18"), QStringLiteral("O'Neil & Sons"));
        set("Text19", "St. John's");
        click(s->Image5);
        QCOMPARE(m_app->scalar("SELECT City FROM PropertyAssessment WHERE Address = ?", {"1 O'Brien's Way"}),
                 QVariant("St. John's"));
        choose(s->Combo8, "1 O'Brien's Way");
        QCOMPARE(text("Text19"), QStringLiteral("St. John's"));
        click(s->Image6);
        QCOMPARE(unitCount(), 0);
    }

    // ---- Pictures, map images, directions ----

    void attachRefusals_data()
    {
        // Image8 attaches a picture and Image9 a map image. A unit only typed in, not stored, gets
        // the "unitl after ... updated" text as the screen words it. A loaded unit whose picker
        // text was emptied gets "You forgot to select a unit."
        QTest::addColumn<bool>("map");
        QTest::addColumn<bool>("unitLoaded");
        QTest::addColumn<QString>("message");
        QTest::newRow("picture, nothing on the screen")
            << false << false
            << "You cannot add a picture unitl after the unit information is updated to the database.";
        QTest::newRow("map, nothing on the screen")
            << true << false << "You cannot add a picture map unitl after the unit information is updated to the database.";
        QTest::newRow("picture, unit picker emptied") << false << true << "You forgot to select a unit.";
        QTest::newRow("map, unit picker emptied") << true << true << "You forgot to select a unit.";
    }
    void attachRefusals()
    {
        QFETCH(bool, map);
        QFETCH(bool, unitLoaded);
        QFETCH(QString, message);
        m_app->insert("PropertyAssessment", {{"Address", "9 Oak Ave"}, {"Tenant", "Open"}});
        click(s->Image16);
        if (unitLoaded) {
            choose(s->Combo8, "9 Oak Ave");
            s->Combo8->setEditText(QString());
        } else {
            fillRequired("9 Oak Ave"); // typed, not stored
        }
        click(map ? s->Image9 : s->Image8);
        QCOMPARE(fake().messages.size(), 1);
        QCOMPARE(fake().lastText(), message);
        QCOMPARE(fake().messages.last().title, QStringLiteral("INFORMATION!"));
        QVERIFY(fake().messages.last().beepBefore);
        // Each refusal moves focus to the unit picker and opens no file dialog.
        QVERIFY(s->Combo8->hasFocus());
        QVERIFY(fake().dialogTitles.isEmpty());
    }

    void attachPictureAndMap()
    {
        const qint64 id = m_app->insert("PropertyAssessment",
            {{"Address", "9 Oak Ave"}, {"Tenant", "Open"}, {"EmployeeName", "Administrator, System     1"},
             {"PropertyOwner", "Lakeside Holdings"}, {"City", "Mesa"}, {"County", "Maricopa"}, {"State", "AZ"},
             {"Zipcode", "85201"}, {"UnitRentAmount", "900"}, {"GracePeriodDays", "5"}});
        click(s->Image16);
        choose(s->Combo8, "9 Oak Ave");
        // Scripts the file the dialog returns. Only the part after the last separator is stored,
        // so "/home/me/photos/oak front.jpg" gives "oak front.jpg" and, further down,
        // "C:\\maps\\oak.png" gives "oak.png".
        fake().chooseFile("/home/me/photos/oak front.jpg");
        click(s->Image8);
        QCOMPARE(fake().dialogTitles, QStringList{"Open Picture File"});
        QCOMPARE(fake().dialogFilters, QStringList{"All Files (*)"});
        QCOMPARE(fake().dialogFolders, QStringList{m_app->folder() + "Pictures"});
        // Attaching goes through Change's confirmation. MapQuest is stored "NA" because its box
        // was empty, as Text16 was in the Change test.
        QCOMPARE(fake().lastText(), ChangeQuestion);
        QCOMPARE(stored(id, "Pic"), QVariant("oak front.jpg"));
        QCOMPARE(stored(id, "MapQuest"), QVariant("NA"));
        QVERIFY(!QFile::exists(m_app->folder() + "Pictures/oak front.jpg")); // only the name is stored

        // A cancelled dialog still asks; No leaves the chosen name unsaved in its box.
        choose(s->Combo8, "9 Oak Ave");
        click(s->Image9);
        QCOMPARE(fake().lastText(), ChangeQuestion);
        choose(s->Combo8, "9 Oak Ave");
        fake().chooseFile("C:\\maps\\oak.png");
        fake().answer(Answer::No);
        click(s->Image9);
        QCOMPARE(text("Text25"), QStringLiteral("oak.png"));
        QCOMPARE(stored(id, "MapQuest"), QVariant("NA"));
        // A cancelled dialog leaves the name in the box as it was.
        fake().answer(Answer::No);
        click(s->Image9);
        QCOMPARE(fake().lastText(), ChangeQuestion);
        QCOMPARE(text("Text25"), QStringLiteral("oak.png"));
    }

    void showPictureAndMap()
    {
        // front.png is solid red and map.png solid blue. notes.png has an image name but holds
        // text.
        writePicture("front.png", Qt::red);
        writePicture("map.png", Qt::blue);
        QFile notAnImage(m_app->folder() + "Pictures/notes.png");
        QVERIFY(notAnImage.open(QIODevice::WriteOnly));
        notAnImage.write("plain text");
        notAnImage.close();
        m_app->insert("PropertyAssessment",
                      {{"Address", "9 Oak Ave"}, {"Tenant", "Open"}, {"Pic", "front.png"}, {"MapQuest", "map.png"}});
        m_app->insert("PropertyAssessment", {{"Address", "3 Ash Ln"}, {"Tenant", "Open"}});
        click(s->Image16);
        choose(s->Combo8, "9 Oak Ave");
        // Loading a unit with a stored picture shows it at once. Image12 switches to the map image
        // and Image11 back to the picture.
        QVERIFY(s->Image1->isVisibleTo(s));
        QCOMPARE(shownColour(), QColor(Qt::red));
        click(s->Image12);
        QCOMPARE(shownColour(), QColor(Qt::blue));
        click(s->Image11);
        QCOMPARE(shownColour(), QColor(Qt::red));
        // "NA", an empty box and a file that is no picture leave the picture as it is.
        for (const QString &name : {QStringLiteral("NA"), QString(), QStringLiteral("notes.png")}) {
            set("Text25", name);
            click(s->Image12);
            QCOMPARE(shownColour(), QColor(Qt::red));
        }
        // A stored name is only a file name in Pictures/: a path reaching elsewhere shows nothing from there.
        QImage outside(40, 30, QImage::Format_RGB32);
        outside.fill(Qt::green);
        QVERIFY(outside.save(m_app->folder() + "secret.png"));
        for (const QString &name : {QStringLiteral("../secret.png"), m_app->folder() + "secret.png",
                                    QStringLiteral("..\\secret.png"), QStringLiteral(".."), QStringLiteral("../")}) {
            set("Text25", name);
            click(s->Image12);
            QCOMPARE(shownColour(), QColor(Qt::red));
        }
        // The directory part is dropped and only the file name is looked up in Pictures/, so both
        // names show the blue map.
        for (const QString &name : {QStringLiteral("../map.png"), QStringLiteral("/etc/map.png")}) {
            click(s->Image11);
            set("Text25", name);
            click(s->Image12);
            QCOMPARE(shownColour(), QColor(Qt::blue));
        }
        // None of the failed displays above raised a message.
        QVERIFY(fake().messages.isEmpty());
        // A unit without a picture shows none.
        choose(s->Combo8, "3 Ash Ln");
        // A unit with no stored picture shows no pixmap, and its picture box reads "NA".
        QVERIFY(s->Image1->pixmap().isNull());
        QCOMPARE(text("Text16"), QStringLiteral("NA"));
    }

    // The destination is address, city, state and zip joined as "address, city, state zip" and
    // form-encoded: a space becomes +, & becomes %26, # becomes %23 and a comma becomes %2C. The
    // from part is left empty.
    void directions()
    {
        set("Text18", "12 Elm St & Oak #4");
        set("Text19", "Salt Lake City");
        choose(s->Combo5, "UT");
        set("Text21", "84101");
        click(s->Image10);
        QCOMPARE(fake().opened, QStringList{"https://www.openstreetmap.org/directions?from=&to="
                                            "12+Elm+St+%26+Oak+%234%2C+Salt+Lake+City%2C+UT+84101"});
        // The zip code is encoded as well.
        set("Text21", "84101 #2&x");
        click(s->Image10);
        QCOMPARE(fake().opened.last(), QStringLiteral("https://www.openstreetmap.org/directions?from=&to="
                                                      "12+Elm+St+%26+Oak+%234%2C+Salt+Lake+City%2C+UT+84101+%232%26x"));
        // Nothing typed: the request is still opened.
        click(s->Image15);
        click(s->Image10);
        QCOMPARE(fake().opened.last(), QStringLiteral("https://www.openstreetmap.org/directions?from=&to=%2C+%2C++"));
    }
};

QTEST_MAIN(TestUnitCommands)
#include "tst_unitcommands.moc"
