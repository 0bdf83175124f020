// The receivables screen driven through its real widgets: the lists of the activation, the list grid and the loading
// of a row, the clears, the pickers and their guards, Add's and Change's checks and the rows they store, Delete, the
// undoing of a deposit, and the search.
#include "MoneyTexts.h"
#include "TestApp.h"
#include "receivables/AccountsReceivable.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QApplication>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTest>
#include <QToolButton>

using data::Money;
using platform::Answer;
using receivables::AccountsReceivable;
using testing::TestApp;

namespace {

const QString OBrien = QStringLiteral("O'Brien, Pat     4");
const QString Adams = QStringLiteral("Adams, Ann     2");
const QString Young = QStringLiteral("Young, Yul     9");
const QString BobsGarage = QStringLiteral("Bob's Garage     40000");
const QString AppTitle = QStringLiteral("Domira Property Management");
const QString AddQuestion = QStringLiteral("Are you sure you want to add accounts receivable entry to database?");
const QString ChangeQuestion = QStringLiteral("Are you sure you want to change this accounts receivable entry.?");
const QString RemarksQuestion =
    QStringLiteral("Remarks section is missing receipt payment information. Do you want to add remarks.?");
const QString Redeposit = QStringLiteral(
    "THE PREVIOUS BANK DEPOSIT FOR THIS RECEIVABLE ENTRY HAS BEEN DELETED. DON'T FORGET TO RE-DEPOSIT IT.");

// Wraps a whole-dollar Money in a QVariant so the seeding inserts store it as the money type. The
// stored units run four places past the dollar: money(500) is stored as 5000000, and a $50
// outstanding reads back as 500000.
QVariant money(qint64 dollars) { return QVariant::fromValue(Money::fromDollars(dollars)); }

} // namespace

// Each test function gets a freshly seeded TestApp from init() and the screen opened on it. Every
// check drives real widgets or reads the database through app, so a test sees only what it or
// init() wrote.
class TestAccountsReceivable : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> app;
    // Set by open() and reset in cleanup(). Every helper below dereferences it without a null
    // check, so a test that closes the screens must call open() again before using them.
    AccountsReceivable *s = nullptr;
    // Keys returned by the seeding inserts in init(). Tests load, change and delete rows by these
    // keys, never by grid position, because searches and deletes reorder the grid.
    qint64 rentOBrien = 0, depositAdams = 0, feeAdams = 0;
    // registerOfDeposit carries ReceivableID 7, the same value as depositAdams's ReceivableID, so
    // undoing that deposit must remove exactly this row. registerOther carries 8 and must survive.
    qint64 registerOfDeposit = 0, registerOther = 0;

    AccountsReceivable *open()
    {
        // Opens the screen by its registered name through the shell. cleanup() closes it again
        // with closeAllScreens().
        s = shell::openScreen<AccountsReceivable>(QStringLiteral("AccountsReceivable"));
        return s;
    }
    // A real mouse click on the tool button, so its clicked handler runs as it would for a user.
    void click(QToolButton *picture) { QTest::mouseClick(picture, Qt::LeftButton); }
    // Loads a grid row the way a user does, by clicking the cell in the first column. The grid's
    // row-change handling then fills the entry fields.
    void clickRow(int row)
    {
        const QModelIndex at = s->DataGrid1->model()->index(row, 0);
        // Scrolls first, because visualRect is empty for a row outside the viewport and the click
        // would miss.
        s->DataGrid1->scrollTo(at);
        const QRect r = s->DataGrid1->visualRect(at);
        QVERIFY(r.isValid());
        QTest::mouseClick(s->DataGrid1->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Finds the grid position of a key by scanning the recordset's ReceivableTrackingID column.
    // Returns -1 when the current list, for example a search result, does not hold that key.
    int rowOf(qint64 key)
    {
        const int c = s->Adodc1->fieldIndex("ReceivableTrackingID");
        for (int r = 0; r < s->Adodc1->recordCount(); ++r)
            if (s->Adodc1->valueAt(r, c).toLongLong() == key)
                return r;
        return -1;
    }
    // Loads the row holding the key. It then checks that Label15 shows the key, which proves the
    // click really reached the row-change loader.
    void load(qint64 key)
    {
        const int r = rowOf(key);
        QVERIFY(r >= 0);
        clickRow(r);
        QCOMPARE(s->Label15->text(), QString::number(key));
    }
    // Picks an entry with the keyboard rather than by setting the index, so the screen's key and
    // selection handlers both run. The box is set one index short and Down moves onto the entry.
    // For the first entry, index 0, it is set to -1 and Down selects item 0.
    void choose(QComboBox *box, const QString &entry)
    {
        const int index = box->findText(entry);
        QVERIFY2(index >= 0, qPrintable(entry));
        box->setFocus();
        box->setCurrentIndex(index - 1);
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->currentText(), entry);
    }
    // Empties the box through platform::setTextOf, then types the value key by key. Every
    // keystroke therefore passes the screen's key filters, such as the numbers-only and
    // select-only guards.
    void type(QWidget *box, const QString &value)
    {
        platform::setTextOf(box, QString());
        box->setFocus();
        QTest::keyClicks(box, value);
    }
    // An amount typed and left: the box shows it in the currency form.
    void typeMoney(QLineEdit *box, const QString &value)
    {
        type(box, value);
        // Tab moves focus out, which is when the screen rewrites the amount in its currency form.
        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY(box->text().startsWith("$"));
    }
    QStringList items(QComboBox *box)
    {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }
    // Reads the grid model's display texts in recordset order. A test therefore sees formatted
    // values such as "$1,050.00" and "5/1/2024", not raw stored values.
    QStringList column(const QString &name)
    {
        QStringList out;
        const int c = s->Adodc1->fieldIndex(name);
        for (int r = 0; r < s->Adodc1->recordCount(); ++r)
            out << s->DataGrid1->model()->index(r, c).data().toString();
        return out;
    }
    // Reads one stored column of one entry straight from the table. The column name is quoted into
    // the SQL text and the key is bound.
    QVariant stored(qint64 key, const QString &col)
    {
        return app->scalar(QStringLiteral("SELECT \"%1\" FROM AccountsReceivable WHERE ReceivableTrackingID = ?").arg(col),
                           {key});
    }
    // Counts every entry in the table, whatever the grid currently shows. The seeding leaves 3, so
    // a refused save must leave 3 and a successful Add makes 4.
    qint64 entryCount() { return app->scalar("SELECT COUNT(*) FROM AccountsReceivable").toLongLong(); }
    // An empty name means no widget has focus.
    QString focusName() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }
    // A new tenant entry with every box filled, ready for Add.
    void fillTenantEntry()
    {
        choose(s->Combo10, "Tenant");
        choose(s->Combo2, OBrien);
        typeMoney(s->txtAmount, "1200");
        choose(s->Combo5, "Repair Charge");
        choose(s->Combo3, "Check");
        type(s->Combo4, "2231");
        typeMoney(s->Text1, "1200");
        type(s->Text7, "6/20/2024");
        type(s->Text10, "6/14/2024");
        app->platform.clear();
    }

private slots:
    // Seeds four units: two with current tenants, one vacant with the tenant "Open", and one with
    // an expired lease. It adds two vendors, three receivable entries and three register rows,
    // then opens the screen.
    void init()
    {
        app = std::make_unique<TestApp>();
        // Adds one PropertyAssessment row. The unit, payee and report-name pickers and lookups
        // read these rows.
        auto unit = [&](const QString &address, const QString &tenant, const QString &report, bool expired) {
            app->insert("PropertyAssessment", {{"Address", address}, {"Tenant", tenant},
                                               {"TenantReportName", report}, {"LeaseExpired", expired}});
        };
        unit("12 Elm St", OBrien, "Pat O'Brien", false);
        unit("3 Oak Ave", Adams, "Ann Adams", false);
        unit("9 Pine Rd", "Open", "", false);
        unit("7 Ash Ct", Young, "Yul Young", true);
        // Vendor tracking IDs become the number after the five spaces in the vendor picker
        // entries, and the account number Add stores.
        app->exec("INSERT INTO Vendors (TrackingID, Vendor) VALUES (5, 'Acme Repairs'), (40000, 'Bob''s Garage')");
        // Monthly rent due 6/1/2024 with a grace period of 5 days, nothing paid and a $50 late
        // fee. The refresh at activation marks it overdue with $1,050 outstanding.
        rentOBrien = app->insert(
            "AccountsReceivable",
            {{"Tenant", OBrien}, {"AccountNumber", 4}, {"Unit", "12 Elm St"}, {"EntryDate", QDate(2024, 6, 1)},
             {"LeaseDate", "1/1/2024"}, {"DueDate", QDate(2024, 6, 1)}, {"ChargeType", "Monthly Rent"},
             {"Amount", money(1000)}, {"Paid", money(0)}, {"GracePeriod", "5"}, {"LateFeeAmount", money(50)},
             {"PaymentMethod", "Non Payment"}, {"PayNo", "Non Payment"}, {"ChargeDescription", "Monthly Rent"},
             {"TenantReportName", "Pat O'Brien"}, {"TerminationDate", "Open"}, {"Period", "June "},
             {"DueDateYear", "2024"}});
        // A paid security deposit already banked: Deposited is set, it belongs to deposit group 3,
        // and ReceivableID 7 ties it to registerOfDeposit.
        depositAdams = app->insert(
            "AccountsReceivable",
            {{"Tenant", Adams}, {"AccountNumber", 2}, {"Unit", "3 Oak Ave"}, {"EntryDate", QDate(2024, 5, 2)},
             {"DueDate", QDate(2024, 5, 1)}, {"ChargeType", "Security Deposit"}, {"Amount", money(500)},
             {"ProRatedAmount", money(0)}, {"Paid", money(500)}, {"PaymentMethod", "Check"}, {"PayNo", "1001"},
             {"ChargeDescription", "deposit paid"}, {"TenantReportName", "Ann Adams"}, {"TerminationDate", "Open"},
             {"GracePeriod", "NA"}, {"Period", "NA"}, {"Deposited", true}, {"ReceivableDepositGroupID", 3},
             {"ReceivableID", 7}, {"DueDateYear", "2024"}, {"PayeeCategory", "Tenant"}});
        // A paid late fee on a lease with a TerminationDate and an Eviction TerminationType, which
        // makes it the only hit of the terminated-leases search. It has no TenantReportName.
        feeAdams = app->insert(
            "AccountsReceivable",
            {{"Tenant", Adams}, {"AccountNumber", 2}, {"Unit", "3 Oak Ave"}, {"EntryDate", QDate(2024, 6, 3)},
             {"DueDate", QDate(2024, 6, 1)}, {"ChargeType", "Late Fee"}, {"Amount", money(25)}, {"Paid", money(25)},
             {"PaymentMethod", "Cash"}, {"PayNo", "Cash"}, {"ChargeDescription", "late"},
             {"TerminationDate", "3/1/2024"}, {"TerminationType", "Eviction"}, {"PayeeCategory", "Tenant"}});
        // Two deposit rows in the register: one tied to the seeded deposit by ReceivableID 7, and
        // one tied to an entry that does not exist.
        registerOfDeposit = app->insert("BankDepostWithDraw", {{"Bank", "First"}, {"AccountNo", "11"},
                                                               {"DepositAmount", money(500)}, {"ReceivableID", 7}});
        registerOther = app->insert("BankDepostWithDraw", {{"Bank", "First"}, {"AccountNo", "11"},
                                                           {"DepositAmount", money(80)}, {"ReceivableID", 8}});
        // A withdrawal tied to a payable rather than a receivable. It keeps the register count at
        // 3, so every expected count below includes it.
        app->insert("BankDepostWithDraw", {{"Bank", "First"}, {"AccountNo", "11"}, {"WithdrawAmount", money(30)},
                                           {"PayableID", 1}});
        open();
        QVERIFY(s);
        // Mouse clicks only reach widgets once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(s));
        // Drops whatever messages the opening raised, so each test starts counting from zero.
        app->platform.clear();
    }
    void cleanup()
    {
        // Closing the screens before resetting app keeps the screen from outliving the database it
        // reads.
        shell::closeAllScreens();
        s = nullptr;
        app.reset();
    }

    // ---- Part 1: the list and the loaded row ----

    void activationFillsListsAndGrid()
    {
        // The entry frame stays hidden until a row is loaded or a payee category is chosen.
        QVERIFY(s->Frame4->isHidden());
        QVERIFY(s->Frame1->isHidden() && s->Frame3->isHidden() && s->Frame5->isHidden() && s->Frame2->isHidden());
        // The unit with the expired lease still appears here, so the activation list leaves out
        // only the vacant unit.
        QCOMPARE(items(s->Combo1), QStringList({"12 Elm St", "3 Oak Ave", "7 Ash Ct"})); // not the vacant unit
        // Both lists come back in alphabetical order.
        QCOMPARE(items(s->Combo3), QStringList({"Cash", "Check", "Credit Card", "Money Order", "Non Payment"}));
        QCOMPARE(items(s->Combo5), QStringList({"Late Fee", "Monthly Rent", "Repair Charge", "Utility Charge"}));
        // All three seeded entries are listed, regardless of paid or deposit state.
        QCOMPARE(s->Adodc1->recordCount(), 3);
        QCOMPARE(column("Tenant"), QStringList({Adams, Adams, OBrien})); // by tenant, then due date
        QCOMPARE(column("ChargeType"), QStringList({"Security Deposit", "Late Fee", "Monthly Rent"}));
        // 29 columns, including PayeeCategory. Every search result drops that column and has 28.
        QCOMPARE(s->Adodc1->columnCount(), 29);
        QCOMPARE(s->DataGrid1->model()->headerData(11, Qt::Horizontal).toString(), QString("OverDue"));
        QCOMPARE(s->DataGrid1->model()->headerData(15, Qt::Horizontal).toString(), QString("PayNo"));
        // Widths are checked in twips. A width of 0 hides a column, as with columns 1 and 28 here.
        QCOMPARE(s->DataGrid1->columnWidthTwips(0), 1500);
        QCOMPARE(s->DataGrid1->columnWidthTwips(1), 0);
        QCOMPARE(s->DataGrid1->columnWidthTwips(18), 1500);
        QCOMPARE(s->DataGrid1->columnWidthTwips(28), 0);
        // The load's refresh: the rent is 14 days late with a grace of 5.
        QCOMPARE(column("OverDue"), QStringList({"", "", "Overdue"}));
        // For the rent, $1,000 charged, minus $0 paid, plus the $50 late fee gives $1,050.00. The
        // two paid Adams rows come out at $0.00.
        QCOMPARE(column("Outstanding"), QStringList({"$0.00", "$0.00", "$1,050.00"}));
        // Dates display as m/d/yyyy without leading zeros.
        QCOMPARE(column("DueDate"), QStringList({"5/1/2024", "6/1/2024", "6/1/2024"}));
        QVERIFY(s->menuBar()->findChild<QAction *>("GroupDeposit"));
    }

    // Each row names a control by object name and gives the text expected after loading the
    // deposited security deposit and after loading the overdue rent.
    void rowLoadsEveryField_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("adams");  // the deposited security deposit
        QTest::addColumn<QString>("obrien"); // the overdue rent
        QTest::newRow("payee") << "Combo2" << Adams << OBrien;
        QTest::newRow("unit") << "Combo1" << "3 Oak Ave" << "12 Elm St";
        QTest::newRow("amount") << "txtAmount" << "$500.00" << "$1,000.00";
        QTest::newRow("paid") << "Text1" << "$500.00" << "$0.00";
        QTest::newRow("prorated") << "Text4" << "$0.00" << "$0.00";
        QTest::newRow("late fee") << "Text2" << "$0.00" << "$50.00";
        QTest::newRow("charge type") << "Combo5" << "Security Deposit" << "Monthly Rent";
        QTest::newRow("method") << "Combo3" << "Check" << "Non Payment";
        QTest::newRow("pay no") << "Combo4" << "1001" << "Non Payment";
        QTest::newRow("remarks") << "Text3" << "deposit paid" << "Monthly Rent";
        QTest::newRow("due date") << "Text7" << "5/1/2024" << "6/1/2024";
        QTest::newRow("payment date") << "Text10" << "5/2/2024" << "6/1/2024";
        QTest::newRow("category") << "Combo10" << "Tenant" << "";
        // textOf renders the check box as "1" or "0".
        QTest::newRow("deposited") << "Check2" << "1" << "0";
        QTest::newRow("group") << "Label25" << "3" << "0";
        QTest::newRow("deposit id") << "Label22" << "7" << "0";
        QTest::newRow("report name") << "Text8" << "Ann Adams" << "Pat O'Brien";
        QTest::newRow("overdue mark") << "Label23" << "" << "PAYMENT OVERDUE";
    }
    // Loads the rent first, then the deposit, then the rent again. Each field must therefore be
    // overwritten by the new row, not merely filled once from blank. The caption gives the row's
    // place in the tenant-then-due-date order: the deposit is first, the rent third.
    void rowLoadsEveryField()
    {
        QFETCH(QString, control);
        QFETCH(QString, adams);
        QFETCH(QString, obrien);
        load(rentOBrien);
        load(depositAdams);
        QVERIFY(s->Frame4->isVisible());
        // The screen looks up the child widget by the object name in the data row.
        QCOMPARE(platform::textOf(s->control(control)), adams);
        QCOMPARE(s->Adodc1->caption(), QString("1 of 3"));
        load(rentOBrien);
        QCOMPARE(platform::textOf(s->control(control)), obrien);
        QCOMPARE(s->Adodc1->caption(), QString("3 of 3"));
    }

    // The usual texts of the narrow columns show whole at their designed widths: a whole date, an amount in the
    // tens of thousands, the longest charge type, and the long headers.
    void narrowColumnsHoldTheirTexts_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("header");
        QTest::newRow("due date") << "DueDate" << "12/15/2024" << false;
        QTest::newRow("entry date") << "EntryDate" << "12/28/2023" << false;
        QTest::newRow("amount") << "Amount" << "$12,345.00" << false;
        QTest::newRow("paid") << "Paid" << "$12,345.00" << false;
        QTest::newRow("late fee") << "LateFee" << "$100.00" << false;
        QTest::newRow("charge type") << "ChargeType" << "Security Deposit" << false;
        QTest::newRow("prorated header") << "ProRatedAmount" << "ProRatedAmount" << true;
        QTest::newRow("method header") << "PaymentMethod" << "PaymentMethod" << true;
        QTest::newRow("outstanding header") << "Outstanding" << "Outstanding" << true;
    }
    void narrowColumnsHoldTheirTexts()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, header);
        // An extra entry holding the widest usual values: two-digit month and day, $12,345.00, and
        // the longest charge type. Form_Activate reloads the grid so that entry is in the model.
        app->insert("AccountsReceivable",
                    {{"Tenant", OBrien}, {"Unit", "12 Elm St"}, {"EntryDate", QDate(2023, 12, 28)},
                     {"DueDate", QDate(2024, 12, 15)}, {"ChargeType", "Security Deposit"}, {"Amount", money(12345)},
                     {"Paid", money(12345)}, {"LateFee", money(100)}, {"PaymentMethod", "Check"}});
        s->Form_Activate();
        const int c = s->Adodc1->fieldIndex(field);
        QVERIFY(c >= 0);
        QHeaderView *headers = s->DataGrid1->horizontalHeader();
        if (header) {
            QCOMPARE(s->DataGrid1->model()->headerData(c, Qt::Horizontal).toString(), text);
            // The room for a header label is what the style reserves inside a section of the
            // column's current size, so sort indicators and padding are taken out.
            QStyleOptionHeader option;
            option.initFrom(headers);
            option.rect = QRect(0, 0, headers->sectionSize(c), headers->height());
            option.section = c;
            option.text = text;
            const int room = headers->style()->subElementRect(QStyle::SE_HeaderLabel, &option, headers).width();
            const int needs = QFontMetrics(headers->font()).horizontalAdvance(text);
            QVERIFY2(needs <= room, qPrintable(QString("\"%1\" needs %2 px, has %3").arg(text).arg(needs).arg(room)));
            return;
        }
        // Finds the row of the extra entry by its display text. On failure the message lists the
        // whole column to show what was displayed.
        const int row = int(column(field).indexOf(text));
        QVERIFY2(row >= 0, qPrintable(column(field).join(", ")));
        const QModelIndex cell = s->DataGrid1->model()->index(row, c);
        // Leaves the focus-frame margin plus one pixel free on each side of the cell. If the style
        // reports 2, the margin is 3 and a 100 px cell leaves 94 px for the text.
        const int margin = s->DataGrid1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, s->DataGrid1) + 1;
        const int room = s->DataGrid1->visualRect(cell).width() - 2 * margin;
        const int needs = QFontMetrics(s->DataGrid1->font()).horizontalAdvance(text);
        QVERIFY2(needs <= room, qPrintable(QString("\"%1\" needs %2 px, has %3").arg(text).arg(needs).arg(room)));
    }

    // Reopens the screen on an empty receivables table. The unit picker still lists the 3 tenanted
    // units, since those come from PropertyAssessment, and no error message is raised.
    void emptyTable()
    {
        shell::closeAllScreens();
        app->exec("DELETE FROM AccountsReceivable");
        open();
        QCOMPARE(s->Adodc1->recordCount(), 0);
        QVERIFY(s->Frame4->isHidden());
        QCOMPARE(s->Combo2->currentText(), QString());
        QCOMPARE(s->Combo1->count(), 3);
        QVERIFY(app->platform.messages.isEmpty());
    }

    // Image6 empties every field and label of the loaded entry except the payment date, and the
    // entry frame stays open for a new entry.
    void clearAllDataKeepsThePaymentDate()
    {
        load(depositAdams);
        click(s->Image6);
        for (const char *name : {"Combo2", "Combo1", "txtAmount", "Text1", "Text2", "Text4", "Combo5", "Combo3", "Combo4",
                                 "Text7", "Text3", "Combo10", "Label15", "Label25", "Label22", "Label23", "Text8"})
            QVERIFY2(platform::textOf(s->control(name)).isEmpty(), name);
        QVERIFY(!s->Check2->isChecked());
        QCOMPARE(s->Text10->text(), QString("5/2/2024"));
        QVERIFY(s->Frame4->isVisible());
    }

    // The Paid search narrows the list to the 2 paid rows. Activating again restores the full
    // 3-row, 29-column list and throws away the category and payee typed meanwhile.
    void comingBackDiscardsWhatWasTyped()
    {
        choose(s->Combo6, "Paid");
        QCOMPARE(s->Adodc1->recordCount(), 2);
        choose(s->Combo10, "Other");
        type(s->Combo2, "Walk-in");
        s->Form_Activate();
        QCOMPARE(s->Adodc1->recordCount(), 3);
        QCOMPARE(s->Adodc1->columnCount(), 29);
        QVERIFY(s->Frame4->isHidden());
        QCOMPARE(s->Combo2->currentText(), QString());
        QCOMPARE(s->Combo10->currentText(), QString());
    }

    // OverDue is nulled first so the display shows whether the refresh wrote anything. The trigger
    // then makes the refresh's update fail.
    void aFailedRefreshIsReportedAndTheScreenOpens()
    {
        shell::closeAllScreens();
        app->exec("UPDATE AccountsReceivable SET OverDue = NULL");
        app->exec("CREATE TRIGGER refuse BEFORE UPDATE OF OverDue ON AccountsReceivable BEGIN "
                  "SELECT RAISE(ABORT, 'disk trouble'); END");
        app->platform.clear();
        open();
        // The failure is reported once with the database's text. The screen still opens with all 3
        // rows and blank OverDue cells.
        QCOMPARE(app->platform.messages.size(), 1);
        QVERIFY(app->platform.messages.first().text.contains("disk trouble"));
        QCOMPARE(s->Adodc1->recordCount(), 3);
        QCOMPARE(column("OverDue"), QStringList({"", "", ""}));
    }

    // ---- Part 2: the pickers ----

    void categoryFillsThePickers_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("payees");
        QTest::addColumn<QStringList>("units");
        QTest::addColumn<QString>("frameCaption");
        QTest::addColumn<QString>("payeeCaption");
        QTest::newRow("tenant") << "Tenant" << QStringList({Adams, OBrien})
                                << QStringList({"12 Elm St", "3 Oak Ave", "7 Ash Ct"})
                                << "You Are Making a Receivable Entry From a Tenant..." << "Select Tenant";
        QTest::newRow("vendor") << "Vendor" << QStringList({"Acme Repairs     5", BobsGarage})
                                << QStringList({"12 Elm St", "3 Oak Ave", "7 Ash Ct", "9 Pine Rd"})
                                << "You Are Making a Receivable Entry From a Vendor..." << "Select Vendor";
        QTest::newRow("other") << "Other" << QStringList()
                               << QStringList({"12 Elm St", "3 Oak Ave", "7 Ash Ct", "9 Pine Rd"})
                               << "You Are Making a Receivable Entry Other Than a Tenant or Vendor..." << "Enter Payee";
    }
    // Loading the deposit and setting the overdue mark first lets the test see what a category
    // choice keeps: only the payment date and the overdue mark survive.
    void categoryFillsThePickers()
    {
        QFETCH(QString, category);
        QFETCH(QStringList, payees);
        QFETCH(QStringList, units);
        QFETCH(QString, frameCaption);
        QFETCH(QString, payeeCaption);
        load(depositAdams);
        s->setOverdue(true);
        choose(s->Combo10, category);
        QCOMPARE(items(s->Combo2), payees);
        QCOMPARE(items(s->Combo1), units);
        QCOMPARE(s->Frame4->title(), frameCaption);
        QVERIFY(s->Frame4->isVisible());
        QCOMPARE(s->Label2->text(), payeeCaption);
        QCOMPARE(s->Label5->text(), QString("Select Unit"));
        // The entry starts afresh but for the payment date and the overdue mark.
        QCOMPARE(s->Label15->text(), QString());
        QCOMPARE(s->txtAmount->text(), QString());
        QVERIFY(!s->Check2->isChecked());
        QCOMPARE(s->Text10->text(), QString("5/2/2024"));
        QCOMPARE(s->Label23->text(), QString("PAYMENT OVERDUE"));
    }

    // A tenant choice fills the unit and report name from PropertyAssessment and empties the
    // amount typed before it. A vendor choice uses the vendor name without its number as the
    // report name and leaves the unit empty.
    void payeeChoiceFillsUnitAndReportName()
    {
        choose(s->Combo10, "Tenant");
        type(s->txtAmount, "5");
        choose(s->Combo2, OBrien);
        QCOMPARE(s->Combo1->currentText(), QString("12 Elm St"));
        QCOMPARE(s->Text8->text(), QString("Pat O'Brien"));
        QCOMPARE(s->txtAmount->text(), QString());
        choose(s->Combo10, "Vendor");
        choose(s->Combo2, BobsGarage);
        QCOMPARE(s->Text8->text(), QString("Bob's Garage"));
        QCOMPARE(s->Combo1->currentText(), QString());
    }

    // With no payee yet, Down on the charge type is refused with a message, the selection is
    // undone and focus goes to the payee box.
    void methodAndChargeTypeChoices()
    {
        choose(s->Combo10, "Tenant");
        s->Combo5->setCurrentIndex(-1);
        s->Combo5->setFocus();
        QTest::keyClick(s->Combo5, Qt::Key_Down); // a charge type before a payee
        QCOMPARE(app->platform.lastText(),
                 QString("You must select tenant, vendor or enter payee before selecting charge type."));
        QCOMPARE(app->platform.messages.last().title, QString("INFORMATION!"));
        QCOMPARE(s->Combo5->currentText(), QString());
        QCOMPARE(focusName(), QString("Combo2"));
        choose(s->Combo2, OBrien);
        choose(s->Combo5, "Late Fee");
        // A charge type choice writes the remarks as the charge type followed by "from (payee)".
        QCOMPARE(s->Text3->toPlainText(), QString("Late Fee from (") + OBrien + ")");
        // Non Payment fills the pay number with the same words and sets the paid amount to $0.00,
        // and Cash fills it with "Cash". Check empties it for the check number to be typed, and
        // the paid amount stays $0.00.
        choose(s->Combo3, "Non Payment");
        QCOMPARE(s->Combo4->currentText(), QString("Non Payment"));
        QCOMPARE(s->Text1->text(), QString("$0.00"));
        choose(s->Combo3, "Cash");
        QCOMPARE(s->Combo4->currentText(), QString("Cash"));
        choose(s->Combo3, "Check");
        QCOMPARE(s->Combo4->currentText(), QString());
        QCOMPARE(s->Text1->text(), QString("$0.00"));
    }

    // For each combo box, the category chosen first and the refusal expected when letters are
    // typed into it. Other's payee box and the pay number box take typing.
    void selectOnlyGuards_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("refusal"); // "" when typing is taken
        QTest::newRow("category") << "Combo10" << "" << "You must select a tenant or vendor.";
        QTest::newRow("payee, tenant") << "Combo2" << "Tenant" << "You must select a tenant.";
        QTest::newRow("payee, vendor") << "Combo2" << "Vendor" << "You must select a tenant.";
        QTest::newRow("payee, other") << "Combo2" << "Other" << "";
        QTest::newRow("unit, other") << "Combo1" << "Other" << "You must select a unit.";
        QTest::newRow("method") << "Combo3" << "Tenant" << "You must select a payment method.";
        QTest::newRow("charge type") << "Combo5" << "Tenant" << "You must select a charge type.";
        QTest::newRow("search category") << "Combo6" << "" << "You must select a search category.";
        QTest::newRow("pay no") << "Combo4" << "Tenant" << "";
    }
    // Types three letters. A refused box raises one beeped message per key, hence 3 messages,
    // keeps nothing of what was typed and keeps the focus.
    void selectOnlyGuards()
    {
        QFETCH(QString, box);
        QFETCH(QString, category);
        QFETCH(QString, refusal);
        if (!category.isEmpty())
            choose(s->Combo10, category);
        app->platform.clear();
        auto *c = s->control<QComboBox>(box);
        c->setFocus();
        QTest::keyClicks(c, "Zed");
        if (refusal.isEmpty()) {
            QVERIFY(app->platform.messages.isEmpty());
            QCOMPARE(c->currentText(), QString("Zed"));
            return;
        }
        QCOMPARE(app->platform.messages.size(), 3);
        QCOMPARE(app->platform.lastText(), refusal);
        QCOMPARE(app->platform.messages.last().title, QString("INFORMATION!"));
        QVERIFY(app->platform.messages.last().beepBefore);
        QCOMPARE(c->currentText(), QString());
        QCOMPARE(focusName(), box);
    }

    // The same numbers-only rule holds for Amount Charged and Amount Paid. "12a" is refused at the
    // letter and empties the box, and "1234.5" becomes "$1,234.50" once the box is left.
    void moneyBoxesTakeNumbersOnly()
    {
        choose(s->Combo10, "Tenant");
        for (QLineEdit *box : {s->txtAmount, s->Text1}) {
            app->platform.clear();
            type(box, "12a");
            QCOMPARE(app->platform.lastText(), QString("Field only accepts numbers"));
            QCOMPARE(app->platform.messages.last().title, QString("INPUT ERROR!"));
            QCOMPARE(box->text(), QString());
            type(box, "1234.5");
            QTest::keyClick(box, Qt::Key_Tab);
            QCOMPARE(box->text(), QString("$1,234.50"));
        }
        // A double click on the due date fills it with "6/15/2024", 14 days after the rent's 6/1
        // due date, the same lateness the activation refresh reports.
        QTest::mouseDClick(s->Text7, Qt::LeftButton);
        QCOMPARE(s->Text7->text(), QString("6/15/2024"));
    }

    // ---- Add ----

    void addRefusals_data()
    {
        QTest::addColumn<int>("step"); // the field spoiled
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("1 depositing") << 1
                                      << "You cannot add, change, or delete a receivable entry while making a bank "
                                         "deposit/withdrawal.\nClick the Cancel button in the ''Select the payment/s "
                                         "you want to deposit from above''section."
                                      << "";
        QTest::newRow("2 loaded") << 2
                                  << "Once an accounts receivable entry has been entered, you can only change or "
                                     "delete it.\nClick the Clear All Data button, to add a new entry"
                                  << "";
        QTest::newRow("3 no due date") << 3 << "Missing due date." << "Text7";
        QTest::newRow("4 bad due date") << 4 << "Invalid due date format. Use m/d/yyyy or mm/dd/yyyy only." << "Text7";
        QTest::newRow("5 no payment date") << 5 << "Missing payment date." << "Text10";
        QTest::newRow("6 bad payment date") << 6 << "Invalid payment date format. Use m/d/yyyy or mm/dd/yyyy only."
                                            << "Text10";
        QTest::newRow("7 no payee") << 7 << "Payee must be entered." << "Combo2";
        QTest::newRow("8 no unit") << 8 << "Select unit." << "Combo1";
        QTest::newRow("9 no amount") << 9 << "Enter amount." << "txtAmount";
        QTest::newRow("10 no charge type") << 10 << "Select charge type." << "Combo5";
        QTest::newRow("11 no pay no") << 11 << "Check/Money/Credit Card No missing" << "Combo4";
        QTest::newRow("12 no method") << 12 << "Payment method missing" << "Combo3";
        QTest::newRow("13 paid with non payment")
            << 13 << "You enterd a paid amount, but selected ''Non Payment'' as a payment method." << "Text1";
        QTest::newRow("14 method without paid")
            << 14 << "You selected a payment method, but did not enter amount paid." << "Text1";
    }
    // Starts from a complete, valid tenant entry and spoils the field of this step only. Step 1
    // shows the deposit frame, as during a bank deposit, and step 2 marks an entry as already
    // loaded.
    void addRefusals()
    {
        QFETCH(int, step);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        fillTenantEntry();
        switch (step) {
        case 1: s->Frame5->show(); break;
        case 2: s->setLoadedEntry(3); break;
        case 3: s->Text7->clear(); break;
        case 4: s->Text7->setText("6/20/24"); break;
        case 5: s->Text10->clear(); break;
        case 6: s->Text10->setText("June 1"); break;
        case 7: s->Combo2->setEditText(""); break;
        case 8: s->Combo1->setEditText(""); break;
        case 9: s->txtAmount->clear(); break;
        case 10: s->Combo5->setEditText(""); break;
        case 11: s->Combo4->setEditText(""); break;
        case 12: s->Combo3->setEditText(""); break;
        case 13: s->Combo3->setEditText("Non Payment"); break;
        case 14: s->Text1->setText("$0.00"); break;
        }
        // Every later field spoiled too: the first refusal wins.
        if (step < 3) s->Text7->clear();
        if (step < 9) s->txtAmount->clear();
        // Focus is parked on Image3 first, so a matching focus afterwards shows the refusal itself
        // moved it to the field.
        s->Image3->setFocus();
        app->platform.clear();
        click(s->Image1);
        QCOMPARE(app->platform.messages.size(), 1);
        QCOMPARE(app->platform.lastText(), message);
        QCOMPARE(app->platform.messages.last().title, AppTitle);
        QVERIFY(app->platform.messages.last().beepBefore);
        if (!focus.isEmpty())
            QCOMPARE(focusName(), focus);
        QCOMPARE(entryCount(), 3);
        // At the two paid-amount checks the amounts have already been read in their plain form,
        // and the paid box is left showing "1200.00" or "0.00".
        if (step >= 13)
            QCOMPARE(s->Text1->text(), step == 13 ? QString("1200.00") : QString("0.00"));
    }

    // A null reportName or grace means the column is left NULL: a tenant's monthly rent stores
    // neither the grace period, the period nor the report name. Vendor and Other entries store an
    // empty report name, and the Other category stores account number 0.
    void addStoresTheEntry_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("payee");
        QTest::addColumn<QString>("chargeType");
        QTest::addColumn<qint64>("accountNumber");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QVariant>("reportName");
        QTest::addColumn<QVariant>("grace");
        QTest::newRow("tenant") << "Tenant" << OBrien << "Repair Charge" << qint64(4) << "12 Elm St"
                                << QVariant("Pat O'Brien") << QVariant("NA");
        QTest::newRow("tenant, monthly rent") << "Tenant" << OBrien << "Monthly Rent" << qint64(4) << "12 Elm St"
                                              << QVariant() << QVariant();
        QTest::newRow("vendor above 32767") << "Vendor" << BobsGarage << "Repair Charge" << qint64(40000)
                                            << "9 Pine Rd" << QVariant("") << QVariant("NA");
        QTest::newRow("other, typed payee") << "Other" << "Walk-in O'Hara" << "Utility Charge" << qint64(0)
                                            << "3 Oak Ave" << QVariant("") << QVariant("NA");
    }
    // A tenant's unit comes from the payee choice, so only vendors and Other pick one. The amount
    // "1200.5" must be stored as 120050 cents.
    void addStoresTheEntry()
    {
        QFETCH(QString, category);
        QFETCH(QString, payee);
        QFETCH(QString, chargeType);
        QFETCH(qint64, accountNumber);
        QFETCH(QString, unit);
        QFETCH(QVariant, reportName);
        QFETCH(QVariant, grace);
        choose(s->Combo10, category);
        if (category == "Other")
            type(s->Combo2, payee);
        else
            choose(s->Combo2, payee);
        if (category != "Tenant")
            choose(s->Combo1, unit);
        typeMoney(s->txtAmount, "1200.5");
        choose(s->Combo5, chargeType);
        choose(s->Combo3, "Check");
        type(s->Combo4, "2231");
        typeMoney(s->Text1, "1000");
        type(s->Text7, "1/20/2025");
        type(s->Text10, "6/14/2024");
        app->platform.clear();
        // With no answer queued, the confirmation is answered Yes, so the row is written after
        // exactly one message.
        click(s->Image1);
        QCOMPARE(app->platform.messages.size(), 1);
        QCOMPARE(app->platform.lastText(), AddQuestion);
        QCOMPARE(app->platform.messages.last().title, QString("CONFIRMATION!"));
        QCOMPARE(entryCount(), 4);
        // The new row is taken as the highest key, which the three seeded rows cannot exceed.
        const qint64 id = app->scalar("SELECT MAX(ReceivableTrackingID) FROM AccountsReceivable").toLongLong();
        data::Recordset r(app->db());
        r.open("SELECT * FROM AccountsReceivable WHERE ReceivableTrackingID = ?", {id});
        QCOMPARE(r.text("Tenant"), payee);
        QCOMPARE(r.integer("AccountNumber"), accountNumber);
        QCOMPARE(r.text("Unit"), unit);
        QCOMPARE(r.money("Amount"), Money::fromCents(120050));
        QCOMPARE(r.money("Paid"), Money::fromDollars(1000));
        QCOMPARE(r.text("TerminationDate"), QString("Open"));
        QCOMPARE(r.date("EntryDate"), QDate(2024, 6, 14));
        QCOMPARE(r.date("DueDate"), QDate(2025, 1, 20));
        QCOMPARE(r.text("PaymentMethod"), QString("Check"));
        QCOMPARE(r.text("PayNo"), QString("2231"));
        QCOMPARE(r.text("ChargeType"), chargeType);
        QCOMPARE(r.text("ChargeDescription"), chargeType + " from (" + payee + ")");
        QCOMPARE(r.text("DueDateYear"), QString("2024")); // today's year, not the due date's
        QCOMPARE(r.text("PayeeCategory"), category);
        QCOMPARE(r.value("GracePeriod"), grace);
        QCOMPARE(r.value("Period"), grace);
        QCOMPARE(r.value("TenantReportName"), reportName);
        QVERIFY(!r.yesNo("Deposited"));
        // The load ran again: refreshed, reloaded, cleared; the add's row change loaded nothing.
        // Rent due next year is not overdue yet; any other charge is overdue at once.
        QCOMPARE(r.money("Outstanding"), chargeType == "Monthly Rent" ? Money() : Money::fromCents(20050));
        QCOMPARE(s->Adodc1->recordCount(), 4);
        QVERIFY(s->Frame4->isHidden());
        QCOMPARE(s->Label15->text(), QString());
        // The flag that keeps Add's own grid row change from loading an entry must be cleared
        // afterwards. The following click proves that a row loads again.
        QVERIFY(!s->skipGridRowChange.isSet());
        clickRow(0);
        QVERIFY(!s->Label15->text().isEmpty());
    }

    // Empty remarks make Add ask first. A Yes sends focus to the remarks and writes nothing.
    void addQuestions()
    {
        fillTenantEntry();
        s->Text3->clear();
        app->platform.answer(Answer::Yes); // add remarks
        click(s->Image1);
        QCOMPARE(app->platform.lastText(), RemarksQuestion);
        QCOMPARE(focusName(), QString("Text3"));
        QCOMPARE(entryCount(), 3);
        app->platform.clear();
        // No to the remarks question writes "NA" into the remarks; No to the add question then
        // writes nothing. The paid box is back in the currency form.
        app->platform.answer(Answer::No); // no remarks
        app->platform.answer(Answer::No); // do not add
        click(s->Image1);
        QCOMPARE(app->platform.messages.size(), 2);
        QCOMPARE(app->platform.lastText(), AddQuestion);
        QCOMPARE(s->Text3->toPlainText(), QString("NA"));
        QCOMPARE(entryCount(), 3);
        QCOMPARE(s->Text1->text(), QString("$1,200.00"));
        app->platform.clear();
        // With both questions answered Yes by default, the row is written with "NA" as its
        // description. Ordering by rowid descending reads the newest row.
        click(s->Image1); // both answered Yes
        QCOMPARE(entryCount(), 4);
        QCOMPARE(app->scalar("SELECT ChargeDescription FROM AccountsReceivable ORDER BY rowid DESC").toString(),
                 QString("NA"));
    }

    // The trigger makes the insert fail after all checks pass. The database text is shown under
    // INFORMATION!, and every field stays, with both amounts back in the currency form.
    void aFailedAddKeepsTheFields()
    {
        fillTenantEntry();
        app->exec("CREATE TRIGGER refuse BEFORE INSERT ON AccountsReceivable BEGIN "
                  "SELECT RAISE(ABORT, 'disk full'); END");
        click(s->Image1);
        QCOMPARE(entryCount(), 3);
        QVERIFY(app->platform.lastText().contains("disk full"));
        QCOMPARE(app->platform.messages.last().title, QString("INFORMATION!"));
        QCOMPARE(s->Combo2->currentText(), OBrien);
        QCOMPARE(s->Text1->text(), QString("$1,200.00"));
        QCOMPARE(s->txtAmount->text(), QString("$1,200.00"));
        QVERIFY(s->Frame4->isVisible());
        QVERIFY(!s->skipGridRowChange.isSet());
    }

    // A failure before the row is written (the report name cannot be read) leaves both amounts in the currency form
    // too, not in the plain form they are read in.
    void aFailedLookupKeepsTheCurrencyForm()
    {
        fillTenantEntry();
        s->txtAmount->setText("5");
        app->exec("ALTER TABLE PropertyAssessment RENAME TO Gone");
        click(s->Image1);
        QCOMPARE(entryCount(), 3);
        QCOMPARE(app->platform.messages.last().title, QString("INFORMATION!"));
        QCOMPARE(s->txtAmount->text(), QString("$5.00"));
        QCOMPARE(s->Text1->text(), QString("$1,200.00"));
    }

    // What Add and Change read from Amount Charged: an exact amount is stored as that amount; any other text refuses
    // the save, naming the box, before the question, and nothing is written or changed.
    void amountChargedAtSave_data() { testing::addSaveRows(); }
    // The amount is set directly rather than typed, so it reaches Add or Change without passing
    // the box's numbers-only key filter.
    void amountChargedAtSave()
    {
        QFETCH(bool, adding);
        QFETCH(QString, amount);
        QFETCH(bool, exact);
        if (adding)
            fillTenantEntry();
        else
            load(rentOBrien);
        s->txtAmount->setText(amount); // as pasted: the box keeps the focus it had
        s->Image3->setFocus();
        app->platform.clear();
        click(adding ? s->Image1 : s->Image2);
        // For a failed save the id is not used except to compare counts; the checks read the rent
        // by its own key.
        const qint64 id = adding ? app->scalar("SELECT MAX(ReceivableTrackingID) FROM AccountsReceivable").toLongLong()
                                 : rentOBrien;
        if (exact) {
            QCOMPARE(entryCount(), adding ? 4 : 3);
            QCOMPARE(stored(id, "Amount").toLongLong(), Money::parse(amount)->units());
            return;
        }
        // One message naming the exact text, focus on Amount Charged and the text left as pasted.
        // The rent still holds the units of $1,000.
        QCOMPARE(app->platform.messageTexts(),
                 QStringList{"The Amount Charged box holds \"" + amount + "\", which is not an amount. Nothing was saved."});
        QCOMPARE(app->platform.messages.last().title, AppTitle);
        QCOMPARE(focusName(), QString("txtAmount"));
        QCOMPARE(s->txtAmount->text(), amount);
        QCOMPARE(entryCount(), 3);
        QCOMPARE(stored(rentOBrien, "Amount").toLongLong(), Money::fromDollars(1000).units());
    }

    // ---- Change and Delete ----

    void changeRefusals_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("nothing loaded") << 2 << "No receivable entry is loaded. Click the entry in the list first."
                                        << "";
        QTest::newRow("no amount") << 3 << "Enter amount." << "txtAmount";
        QTest::newRow("no charge type") << 4 << "Select charge type." << "Combo5";
        QTest::newRow("no pay no") << 5 << "Check/Money/Credit Card No missing" << "Combo4";
        QTest::newRow("no method") << 6 << "Payment method missing" << "Combo3";
        QTest::newRow("paid with non payment")
            << 8 << "You enterd a paid amount, but selected ''Non Payment'' as a payment method." << "Text1";
        QTest::newRow("method without paid") << 9 << "You selected a payment method, but did not enter amount paid."
                                             << "Text1";
        QTest::newRow("no due date (after the remarks)") << 12 << "Missing due date." << "Text7";
        QTest::newRow("bad due date") << 13 << "Invalid due date format. Use m/d/yyyy or mm/dd/yyyy only." << "Text7";
        QTest::newRow("no payment date") << 14 << "Missing payment date." << "Text10";
        QTest::newRow("bad payment date") << 15 << "Invalid payment date format. Use m/d/yyyy or mm/dd/yyyy only."
                                          << "Text10";
    }
    // Every refusal leaves the deposit's ReceivableID at 7 and all 3 register rows. Undoing the
    // deposit therefore starts only after every check has passed.
    void changeRefusals()
    {
        QFETCH(int, step);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        load(depositAdams);
        switch (step) {
        case 2: s->setLoadedEntry(std::nullopt); break;
        case 3: s->txtAmount->clear(); break;
        case 4: s->Combo5->setEditText(""); break;
        case 5: s->Combo4->setEditText(""); break;
        case 6: s->Combo3->setEditText(""); break;
        case 8: s->Combo3->setEditText("Non Payment"); break;
        case 9: s->Text1->setText("0"); break;
        case 12: s->Text7->clear(); break;
        case 13: s->Text7->setText("12/10/24"); break;
        case 14: s->Text10->clear(); break;
        case 15: s->Text10->setText("5-2-2024x"); break;
        }
        app->platform.clear();
        click(s->Image2);
        QCOMPARE(app->platform.lastText(), message);
        QCOMPARE(app->platform.messages.last().title, AppTitle);
        if (!focus.isEmpty())
            QCOMPARE(focusName(), focus);
        QCOMPARE(stored(depositAdams, "ReceivableID").toLongLong(), 7LL);
        QCOMPARE(app->scalar("SELECT COUNT(*) FROM BankDepostWithDraw").toInt(), 3);
    }

    // Changing a banked entry shows the change question and then the re-deposit notice. The stored
    // amounts follow the typed ones: 600 becomes 6000000 units and 550 becomes 5500000.
    void changeOfADepositedEntryUndoesItsDeposit()
    {
        load(depositAdams);
        type(s->txtAmount, "600");
        type(s->Text1, "550");
        type(s->Combo4, "1002");
        app->platform.clear();
        click(s->Image2);
        QCOMPARE(app->platform.messages.size(), 2);
        QCOMPARE(app->platform.messages[0].text, ChangeQuestion);
        QCOMPARE(app->platform.messages[1].text, Redeposit);
        QCOMPARE(stored(depositAdams, "Amount").toLongLong(), 6000000LL);
        QCOMPARE(stored(depositAdams, "Paid").toLongLong(), 5500000LL);
        QCOMPARE(stored(depositAdams, "PayNo").toString(), QString("1002"));
        // $600 charged minus $550 paid leaves the $50 outstanding written by the refresh.
        QCOMPARE(stored(depositAdams, "Outstanding").toLongLong(), 500000LL); // the refresh's: overdue by 50
        // The deposit flag, group and ReceivableID are all reset to 0, so the entry can be
        // deposited again.
        QCOMPARE(stored(depositAdams, "Deposited").toInt(), 0);
        QCOMPARE(stored(depositAdams, "ReceivableDepositGroupID").toInt(), 0);
        QCOMPARE(stored(depositAdams, "ReceivableID").toInt(), 0);
        QCOMPARE(stored(depositAdams, "DueDateYear").toString(), QString("2024"));
        // Only the register row with ReceivableID 7 goes. registerOther and the withdrawal remain,
        // leaving 2 rows.
        QCOMPARE(app->scalar("SELECT COUNT(*) FROM BankDepostWithDraw WHERE TransactionID = ?", {registerOfDeposit})
                     .toInt(),
                 0);
        QCOMPARE(app->scalar("SELECT COUNT(*) FROM BankDepostWithDraw").toInt(), 2);
        QVERIFY(s->Frame4->isHidden());
        // An entry never deposited: no register change, no message.
        load(feeAdams);
        app->platform.clear();
        click(s->Image2);
        QCOMPARE(app->platform.messages.size(), 1);
        QCOMPARE(app->scalar("SELECT COUNT(*) FROM BankDepostWithDraw").toInt(), 2);
    }

    // Moving the recordset to the rent after loading the fee shows that Change writes to the
    // loaded key, not to the grid's current row.
    void changeActsOnTheLoadedEntry()
    {
        load(feeAdams);
        s->Adodc1->setAbsolutePosition(3); // the grid's current row is another tenant's
        type(s->Combo4, "77");
        click(s->Image2);
        QCOMPARE(stored(feeAdams, "PayNo").toString(), QString("77"));
        QCOMPARE(stored(rentOBrien, "PayNo").toString(), QString("Non Payment"));
    }

    // The trigger makes the register delete fail. The entry's own update is not kept either: the
    // stored pay number and ReceivableID are unchanged, the register keeps 3 rows, and the grid
    // still shows 1001 while the box keeps 1002.
    void aFailedChangeLeavesEntryAndRegister()
    {
        load(depositAdams);
        type(s->Combo4, "1002");
        app->exec("CREATE TRIGGER refuse BEFORE DELETE ON BankDepostWithDraw BEGIN "
                  "SELECT RAISE(ABORT, 'register locked'); END");
        app->platform.clear();
        click(s->Image2);
        QVERIFY(app->platform.lastText().contains("register locked"));
        QCOMPARE(stored(depositAdams, "PayNo").toString(), QString("1001"));
        QCOMPARE(stored(depositAdams, "ReceivableID").toInt(), 7);
        QCOMPARE(app->scalar("SELECT COUNT(*) FROM BankDepostWithDraw").toInt(), 3);
        QCOMPARE(s->Combo4->currentText(), QString("1002")); // the fields stay
        QCOMPARE(column("PayNo").at(rowOf(depositAdams)), QString("1001"));
    }

    // The Paid search list has no PayeeCategory column, so loading leaves the category box blank.
    // Change still keeps the stored "Tenant".
    void changeFromASearchListKeepsTheCategory()
    {
        choose(s->Combo6, "Paid");
        load(depositAdams);
        QCOMPARE(s->Combo10->currentText(), QString());
        click(s->Image2);
        QCOMPARE(stored(depositAdams, "PayeeCategory").toString(), QString("Tenant"));
    }

    // The deposit is first in the list, as its "1 of 3" caption showed, and the question names it
    // No.1. The question carries the Question icon and no beep.
    void deleteRemovesTheEntryAndItsRegisterRow()
    {
        load(depositAdams);
        app->platform.clear();
        click(s->Image3);
        QCOMPARE(app->platform.messages.size(), 1);
        QCOMPARE(app->platform.lastText(), QString("Are you sure you want to delete entry No.1?"));
        QCOMPARE(app->platform.messages.last().title, QString("Delete Accounts Receivable Entry"));
        QCOMPARE(app->platform.messages.last().icon, platform::Icon::Question);
        QVERIFY(!app->platform.messages.last().beepBefore);
        // Deleting the entry also removes its register row; registerOther remains. In the reloaded
        // list the rent moves to position 1, behind the remaining fee.
        QCOMPARE(entryCount(), 2);
        QCOMPARE(app->scalar("SELECT COUNT(*) FROM BankDepostWithDraw").toInt(), 2);
        QCOMPARE(app->scalar("SELECT COUNT(*) FROM BankDepostWithDraw WHERE TransactionID = ?", {registerOther}).toInt(),
                 1);
        QVERIFY(s->Frame4->isHidden());
        QVERIFY(!s->skipGridRowChange.isSet());
        clickRow(1);
        QCOMPARE(s->Label15->text(), QString::number(rentOBrien));
    }

    // Answering No keeps the entry but unloads it. A second Delete with nothing loaded is refused,
    // and a failing register delete leaves both tables and the list at 3 rows.
    void deleteAnsweredNoOrFailing()
    {
        load(feeAdams);
        app->platform.answer(Answer::No);
        click(s->Image3);
        QCOMPARE(entryCount(), 3);
        QVERIFY(s->Frame4->isHidden());
        QCOMPARE(s->Label15->text(), QString());
        app->platform.clear();
        click(s->Image3); // nothing loaded now
        QCOMPARE(app->platform.lastText(), QString("No receivable entry is loaded. Click the entry in the list first."));
        QCOMPARE(entryCount(), 3);
        load(depositAdams);
        app->exec("CREATE TRIGGER refuse BEFORE DELETE ON BankDepostWithDraw BEGIN "
                  "SELECT RAISE(ABORT, 'register locked'); END");
        click(s->Image3);
        QVERIFY(app->platform.lastText().contains("register locked"));
        QCOMPARE(entryCount(), 3);
        QCOMPARE(app->scalar("SELECT COUNT(*) FROM BankDepostWithDraw").toInt(), 3);
        QCOMPARE(s->Adodc1->recordCount(), 3);
        QVERIFY(!s->skipGridRowChange.isSet());
    }

    // ---- Search ----

    void search_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("chargeTypes"); // the rows found, in order
        QTest::newRow("all, table order") << "All Categoires" << "" << QStringList({"Monthly Rent", "Security Deposit", "Late Fee"});
        QTest::newRow("monthly rent") << "Monthly Rent" << "" << QStringList({"Monthly Rent"});
        QTest::newRow("overdue") << "Overdue" << "" << QStringList({"Monthly Rent"});
        QTest::newRow("paid") << "Paid" << "" << QStringList({"Security Deposit", "Late Fee"});
        QTest::newRow("terminated") << "Terminated Leases" << "" << QStringList({"Late Fee"});
        QTest::newRow("charge type") << "Charge Type" << "Late Fee" << QStringList({"Late Fee"});
        QTest::newRow("payment method") << "Payment Method" << "Check" << QStringList({"Security Deposit"});
        QTest::newRow("pay no") << "Pay No" << "1001" << QStringList({"Security Deposit"});
        QTest::newRow("tenant with an apostrophe") << "Tenant" << OBrien << QStringList({"Monthly Rent"});
        QTest::newRow("unit") << "Unit" << "3 Oak Ave" << QStringList({"Security Deposit", "Late Fee"});
        QTest::newRow("nothing found") << "Pay No" << "none" << QStringList();
    }
    // A row is loaded first to show that any search hides the entry frame and unloads the entry.
    void search()
    {
        QFETCH(QString, category);
        QFETCH(QString, value);
        QFETCH(QStringList, chargeTypes);
        load(depositAdams);
        choose(s->Combo6, category);
        QVERIFY(s->Frame4->isHidden());
        QCOMPARE(s->Label15->text(), QString());
        // Categories that need a value open Frame1 with Combo7. Pay No is typed, while the others
        // set the edit text. Searching with Image4 closes the frame and empties the category box;
        // categories without a value search on the pick and keep it.
        if (!value.isEmpty()) {
            QVERIFY(s->Frame1->isVisible());
            QVERIFY(s->Combo7->isVisible());
            if (category == "Pay No")
                type(s->Combo7, value);
            else
                s->Combo7->setEditText(value);
            click(s->Image4);
            QVERIFY(s->Frame1->isHidden());
            QCOMPARE(s->Combo6->currentText(), QString());
        } else {
            QVERIFY(s->Frame1->isHidden());
            QCOMPARE(s->Combo6->currentText(), category);
        }
        QCOMPARE(column("ChargeType"), chargeTypes);
        // Every search result has 28 columns, without PayeeCategory, and hides columns 18 and 19.
        QCOMPARE(s->Adodc1->columnCount(), 28);
        QVERIFY(!s->Adodc1->hasField("PayeeCategory"));
        QCOMPARE(s->DataGrid1->columnWidthTwips(18), 0);
        QCOMPARE(s->DataGrid1->columnWidthTwips(19), 0);
        QCOMPARE(s->DataGrid1->columnWidthTwips(0), 1500);
        if (!chargeTypes.isEmpty())
            QVERIFY(column("Amount").first().startsWith("$"));
    }

    // Each category fills Combo7 with its own values. The Payment Method list also offers "Hold
    // Payment", which the entry's method box does not list.
    void searchValueLists()
    {
        choose(s->Combo6, "Charge Type");
        QCOMPARE(s->Frame1->title(), QString("Select Charge Type and Click Search"));
        QCOMPARE(items(s->Combo7),
                 QStringList({"Late Fee", "Monthly Rent", "Monthly Rent", "Repair Charge", "Utility Charge"}));
        choose(s->Combo6, "Payment Method");
        QVERIFY(items(s->Combo7).contains("Hold Payment"));
        choose(s->Combo6, "Tenant");
        QCOMPARE(items(s->Combo7), QStringList({Adams, OBrien, Young}));
        // Pay No keeps the previous tenant list. Picking a name from it searches pay numbers for
        // that name at once and finds nothing.
        choose(s->Combo6, "Pay No"); // the list is kept
        QCOMPARE(items(s->Combo7), QStringList({Adams, OBrien, Young}));
        choose(s->Combo7, OBrien); // a pick searches at once
        QCOMPARE(s->Adodc1->recordCount(), 0);
        QVERIFY(s->Frame1->isHidden());
        choose(s->Combo6, "Unit");
        QCOMPARE(items(s->Combo7), QStringList({"12 Elm St", "3 Oak Ave", "7 Ash Ct"}));
        // Image5 cancels: it closes the frame, empties the value list and resets the category.
        // Open Leases then restores the 29-column shape.
        click(s->Image5); // Cancel
        QVERIFY(s->Frame1->isHidden());
        QCOMPARE(s->Combo7->count(), 0);
        QCOMPARE(s->Combo6->currentText(), QString());
        choose(s->Combo6, "Open Leases");
        QCOMPARE(s->Adodc1->columnCount(), 29);
        QCOMPARE(s->DataGrid1->columnWidthTwips(18), 1500);
    }

    // The date categories show two date boxes instead of Combo7. A two-digit year is refused with
    // focus back on the start date, and an empty end date sends focus to the end date.
    void dateSearch()
    {
        choose(s->Combo6, "Due Date");
        QCOMPARE(s->Frame1->title(), QString("Enter Due Date Start and End Date, and then Click Search."));
        QVERIFY(s->Text5->isVisible() && s->Text6->isVisible() && !s->Combo7->isVisible());
        type(s->Text5, "12/15/24");
        app->platform.clear();
        click(s->Image4);
        QCOMPARE(app->platform.lastText(), QString("Invalid date format. Use m/d/yyyy or mm/dd/yyyy only."));
        QCOMPARE(focusName(), QString("Text5"));
        QVERIFY(s->Frame1->isVisible());
        type(s->Text5, "5/1/2024");
        s->Text6->clear();
        click(s->Image4);
        QCOMPARE(focusName(), QString("Text6"));
        type(s->Text6, "5/31/2024");
        click(s->Image4);
        // Only the deposit falls due within 5/1 to 5/31/2024.
        QCOMPARE(column("ChargeType"), QStringList({"Security Deposit"}));
        choose(s->Combo6, "Entry Date");
        type(s->Text5, "6/1/2024");
        type(s->Text6, "12/31/2024"); // compared as dates, not as texts
        // The fee entered 6/3 and the rent entered 6/1 both fall between 6/1 and 12/31/2024.
        click(s->Image4);
        QCOMPARE(column("ChargeType"), QStringList({"Late Fee", "Monthly Rent"}));
    }
};

// QTEST_MAIN creates the QApplication the widgets need and runs every private slot as a test. The
// moc include is needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestAccountsReceivable)
#include "tst_accountsreceivable.moc"
