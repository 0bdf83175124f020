// The grid screens show a changed row at once: a row loaded by a click on the grid, one box retyped through its
// widget, Change clicked and its question answered Yes; the grid's current row then shows the new text, as stored.
#include "TestApp.h"
#include "platform/Controls.h"
#include "platform/DataGrid.h"
#include "shell/Screens.h"
#include "shell/Session.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

using data::Money;
using platform::DataGrid;
using testing::TestApp;

class TestGridAfterChange : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> app;

    // One row (or, for the register, two) for each screen to list, with what each needs to take a Change.
    void seed()
    {
        // Wraps a whole-dollar Money in a QVariant so it can go into a row beside plain text, date
        // and bool values.
        const auto money = [](qint64 dollars) { return QVariant::fromValue(Money::fromDollars(dollars)); };
        app->insert("Vendors", {{"Vendor", "Acme"}, {"Contact", "Cy"}, {"Phone1", "555"}});
        app->insert("BankInformation",
                    {{"Bank", "First Bank"}, {"AccountNo", "100"}, {"AccountType", "Check"}, {"Contact", "Dee"}});
        app->insert("CreditAccounts",
                    {{"CreditCompany", "Card Co"}, {"CreditType", "Visa"}, {"AccountNo", "4111"}, {"Contact", "Eve"}});
        app->insert("BankDepostWithDraw",
                    {{"Bank", "First Bank"}, {"AccountNo", "100"}, {"AccountType", "Check"},
                     {"TransactionDate", QDate(2024, 1, 2)}, {"EntryDate", QDate(2024, 1, 2)},
                     {"OpeningBalance", money(1000)}, {"DepositAmount", money(1000)},
                     {"FirstBankEntryOpenBal", true}, {"EntryYear", "2024"}});
        app->insert("BankDepostWithDraw",
                    {{"Bank", "First Bank"}, {"AccountNo", "100"}, {"AccountType", "Check"},
                     {"TransactionDate", QDate(2024, 2, 1)}, {"EntryDate", QDate(2024, 2, 1)},
                     {"OpeningBalance", money(1000)}, {"WithdrawAmount", money(100)},
                     {"FirstBankEntryOpenBal", false}, {"Notes", "old note"}, {"EntryYear", "2024"}});
        // The padded tenant text and the address come back exactly as the payable row's Payee and
        // Unit below, so the two rows name the same tenant and unit.
        app->insert("PropertyAssessment", {{"Address", "12 Elm St"}, {"Tenant", "O'Brien, Pat     7"},
                                           {"LeaseExpired", false}, {"TenantReportName", "Pat O'Brien"}});
        app->insert("AccountsPayable",
                    {{"PaymentDate", QDate(2024, 5, 3)}, {"PaymentYear", "2024"}, {"EntryDate", QDate(2024, 5, 4)},
                     {"Reason", "Repairs"}, {"Amount", money(120)}, {"CheckCreditCardNo", "Cash"},
                     {"PaymentMethod", "Cash"}, {"Type", "Cash"}, {"Payee", "O'Brien, Pat     7"},
                     {"ReportName", "Pat O'Brien"}, {"PayeeCategory", "Tenant"}, {"Unit", "12 Elm St"},
                     {"ExpenseType", "Repairs"}, {"Paid", "Yes"}, {"Cleared", "No"}, {"ChargeAgainstUnit", "Yes"},
                     {"PayableID", 1}});
    }

private slots:
    void init()
    {
        // init and cleanup run around every data row, so each screen starts from a fresh TestApp
        // with only the seeded rows.
        app = std::make_unique<TestApp>();
        shell::session().label3 = QStringLiteral("1"); // an administrator: the vendor screen writes only for one
        seed();
    }
    void cleanup()
    {
        // Screens are closed before the TestApp goes, so no open screen outlives it; the session
        // is then reset so label3 does not carry into the next row.
        shell::closeAllScreens();
        app.reset();
        shell::session() = shell::Session();
    }

    // Each row names a screen, the box to retype, the new text, the column that box is stored in,
    // and the Change button.
    void changedRowShows_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("column"); // the grid's column the box is stored in (shown or hidden)
        QTest::addColumn<QString>("change"); // the Change button
        QTest::newRow("payables") << "AccountsPayable" << "Text2" << "Roof work" << "Reason" << "Image2";
        QTest::newRow("vendor") << "VendorScreen" << "Text4" << "New Contact" << "Contact" << "Image3";
        QTest::newRow("bank") << "BankInformation" << "Text2" << "New Contact" << "Contact" << "Image2";
        QTest::newRow("card") << "CreditInformation" << "Text2" << "New Contact" << "Contact" << "Image2";
        QTest::newRow("register") << "CheckingDepositWithdraw" << "Text5" << "new note" << "Notes" << "Image2";
    }
    void changedRowShows()
    {
        QFETCH(QString, screen);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, column);
        QFETCH(QString, change);
        shell::Screen *s = shell::openScreen(screen);
        QVERIFY(s);
        // The window is made active and exposed first, so the mouse click below lands on a shown
        // viewport.
        QApplication::setActiveWindow(s);
        QVERIFY(QTest::qWaitForWindowExposed(s));
        auto *grid = s->control<DataGrid>("DataGrid1");
        QVERIFY(grid);
        const platform::DataControl *source = grid->dataControl();
        // fieldIndex gives -1 for a column the data control does not have, which the next check
        // rejects.
        const int columnIndex = source->fieldIndex(column);
        QVERIFY(columnIndex >= 0);

        // The last row listed, loaded by a click on its first shown cell.
        const int row = source->recordCount() - 1;
        QVERIFY(row >= 0);
        // Skips hidden leading columns: with columns 0 and 1 hidden, shownColumn ends at 2, the
        // first cell a click can reach.
        int shownColumn = 0;
        while (grid->isColumnHidden(shownColumn))
            ++shownColumn;
        const QRect cell = grid->visualRect(grid->model()->index(row, shownColumn));
        QVERIFY(cell.isValid());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        // The click must have loaded the row: the box shows the same text as the grid's cell in
        // the box's column.
        QCOMPARE(platform::textOf(s->control(box)), grid->model()->index(row, columnIndex).data().toString());
        // The row's key is kept before the edit so the stored row can be found again afterwards.
        const QVariant key = source->currentKey();
        QVERIFY(key.isValid());

        QWidget *edit = s->control(box);
        // The box is emptied and then typed into key by key, so the widget gets the new text as
        // keystrokes and not only as a set value.
        platform::setTextOf(edit, QString());
        edit->setFocus();
        QTest::keyClicks(edit, text);
        // Earlier messages are dropped, so the first one recorded is the question that Change
        // raises.
        app->platform.clear();
        QTest::mouseClick(s->control<QAbstractButton>(change), Qt::LeftButton);
        QVERIFY(!app->platform.messages.isEmpty());
        QCOMPARE(app->platform.messages.first().buttons, platform::Buttons::YesNo); // the question, answered Yes
        // Reads the changed column straight from the table by the kept key: the stored value must
        // equal the typed text.
        QCOMPARE(app->scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                 .arg(column, source->table(), source->keyColumn()),
                             {key})
                     .toString(),
                 text);

        // After the change the grid stays on the same row and key, and that row's cell already
        // shows the new text.
        QCOMPARE(grid->currentIndex().row(), row);
        QCOMPARE(source->currentKey(), key);
        QCOMPARE(grid->model()->index(row, columnIndex).data().toString(), text);
    }
};

// QTEST_MAIN builds a QApplication, which the screens, the grid and the mouse clicks need.
QTEST_MAIN(TestGridAfterChange)
#include "tst_gridafterchange.moc"
