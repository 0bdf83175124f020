// Deposits of receipts: the selection items, the selection checks on the screen, Make Deposit's refusals, the
// counters, marks and register rows it writes, and a deposit that fails.
#include "TestApp.h"
#include "receivables/AccountsReceivable.h"
#include "receivables/ReceiptDeposit.h"
#include "shell/Screens.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

using data::Money;
using platform::Answer;
using receivables::AccountsReceivable;
using testing::TestApp;

namespace {

// Tests depositing paid receivables from the AccountsReceivable screen into a bank register.
// Before each test, init builds a TestApp dated 1/10/2024 with six entries and two bank accounts,
// of which only First Bank has a register row. It sets the counters to group 2 and receivable
// number 4, opens the screen and clicks Image7 to show the deposit panel. Tests then act as a user
// would: clickEntry clicks a grid row, which offers that entry to List1, chooseAccount picks an
// account in Combo9, Image8 is Make Deposit and Image9 is Cancel. app->platform records the
// messages shown and supplies answers, and results are read back from DepositWithdrawID,
// AccountsReceivable and BankDepostWithDraw. money() wraps whole dollars as a Money QVariant.
QVariant money(qint64 dollars) { return QVariant::fromValue(Money::fromDollars(dollars)); }
// The warning for an account with no BankDepostWithDraw row, compared character for character with
// the text the screen shows.
const QString NoRegisterRow = QStringLiteral(
    "Ther is no record of the bank acccount you want to deoposit into. Go to the ''Bank Deposit/Withdrawal'' screen "
    "and make an opening deposit.");

} // namespace

class TestReceiptDeposit : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> app;
    // The screen opened in init. closeAllScreens in cleanup closes it, so it is used only within
    // one test.
    AccountsReceivable *s = nullptr;
    // Tracking ids of the entries made in init: paidA is paid exactly, paidB has 350 paid on a 300
    // charge, and paidC is paid exactly with a January entry date. overdue is unpaid, deposited is
    // already marked as deposited, and partly is Monthly Rent with 200 of 1000 paid.
    qint64 paidA = 0, paidB = 0, paidC = 0, overdue = 0, deposited = 0, partly = 0;
    // BankInformation ids: bankFirst has an opening register row and bankEmpty has none.
    qint64 bankFirst = 0, bankEmpty = 0;

    // Inserts a Security Deposit entry paid by check, due 6/1/2024 and entered 12/28/2023, with
    // the amount and payment given in whole dollars. Any key in more replaces the matching
    // default, because QVariantMap::insert overwrites. Returns the new tracking id.
    qint64 entry(const QString &tenant, const QString &report, const QString &unit, qint64 amount, qint64 paid,
                 const QVariantMap &more = {})
    {
        QVariantMap v = {{"Tenant", tenant},
                         {"TenantReportName", report},
                         {"Unit", unit},
                         {"ChargeType", "Security Deposit"},
                         {"Amount", money(amount)},
                         {"Paid", money(paid)},
                         {"DueDate", QDate(2024, 6, 1)},
                         {"EntryDate", QDate(2023, 12, 28)},
                         {"ChargeDescription", "paid by " + report},
                         {"PaymentMethod", "Check"},
                         {"PayNo", "100"}};
        for (auto it = more.begin(); it != more.end(); ++it)
            v.insert(it.key(), it.value());
        return app->insert("AccountsReceivable", v);
    }
    // Finds the grid row whose ReceivableTrackingID equals key by scanning Adodc1 row by row. It
    // scrolls that row into view so its visualRect lies inside the viewport, then clicks the
    // centre of the row.
    void clickEntry(qint64 key)
    {
        const int c = s->Adodc1->fieldIndex("ReceivableTrackingID");
        for (int r = 0; r < s->Adodc1->recordCount(); ++r) {
            if (s->Adodc1->valueAt(r, c).toLongLong() != key)
                continue;
            const QModelIndex at = s->DataGrid1->model()->index(r, 0);
            s->DataGrid1->scrollTo(at);
            QTest::mouseClick(s->DataGrid1->viewport(), Qt::LeftButton, {}, s->DataGrid1->visualRect(at).center());
            return;
        }
        QFAIL("entry not listed");
    }
    // Selects the item just before the target and then presses Down, so the selection reaches the
    // target through a key press on the focused combo. For the first item, the index before it is
    // -1, meaning no selection.
    void chooseAccount(qint64 trackingId)
    {
        const int at = s->Combo9->findData(trackingId);
        QVERIFY(at >= 0);
        s->Combo9->setFocus();
        s->Combo9->setCurrentIndex(at - 1);
        QTest::keyClick(s->Combo9, Qt::Key_Down);
    }
    QStringList listed()
    {
        QStringList out;
        for (int i = 0; i < s->List1->count(); ++i)
            out << s->List1->item(i)->text();
        return out;
    }
    // Reads one column of DepositWithdrawID, the table holding the deposit counters. The column
    // name is pasted directly into the SQL text.
    qint64 counter(const char *column)
    {
        return app->scalar(QStringLiteral("SELECT %1 FROM DepositWithdrawID").arg(column)).toLongLong();
    }

private slots:
    // Runs before every test, so each one starts with the same data and an open deposit panel.
    void init()
    {
        app = std::make_unique<TestApp>(QDate(2024, 1, 10));
        paidA = entry("Adams, Ann     2", "Ann Adams", "12-B Elm St", 500, 500);
        paidB = entry("Baker, Bo     3", "Bo Baker-Smith", "3 Oak Ave", 300, 350); // paid beyond the charge
        paidC = entry("Cole, Cy     4", "Cy * Cole", "4 Pine Rd", 80, 80, {{"EntryDate", QDate(2024, 1, 3)}});
        overdue = entry("Dunn, Di     5", "Di Dunn", "5 Ash Ct", 900, 0);
        // This entry already carries ReceivableID 4 and group 2, the values the counters hold once
        // the update below has run.
        deposited = entry("Eve, Em     6", "Em Eve", "6 Fir Ln", 50, 50,
                          {{"Deposited", true}, {"ReceivableID", 4}, {"ReceivableDepositGroupID", 2}});
        partly = entry("Ford, Fa     7", "Fa Ford", "7 Oak Ave", 1000, 200,
                       {{"ChargeType", "Monthly Rent"}, {"DueDate", QDate(2024, 1, 9)}, {"GracePeriod", "5"}});
        bankFirst = app->insert("BankInformation", {{"Bank", "First Bank"}, {"AccountNo", "111"},
                                                    {"AccountType", "Business Check"}});
        bankEmpty = app->insert("BankInformation", {{"Bank", "Second Bank"}, {"AccountNo", "222"},
                                                    {"AccountType", "Business Save"}});
        // The opening row that makes First Bank usable for deposits. Its OpeningBalance of 1000 is
        // copied into every deposit row.
        app->insert("BankDepostWithDraw", {{"Bank", "First Bank"}, {"AccountNo", "111"},
                                           {"OpeningBalance", money(1000)}, {"DepositAmount", money(1000)},
                                           {"FirstBankEntryOpenBal", true}});
        // The counters hold the last numbers used, so the next deposit is group 3 and its payments
        // take numbers 5, 6, 7 and so on.
        app->exec("UPDATE DepositWithdrawID SET DepositGropuID = 2, ReceivableToBankDepDepositID = 4");
        s = shell::openScreen<AccountsReceivable>("AccountsReceivable");
        QVERIFY(QTest::qWaitForWindowExposed(s));
        QTest::mouseClick(s->Image7, Qt::LeftButton);
        // Clears the messages raised while the screen opened, so each test counts only its own.
        app->platform.clear();
    }
    void cleanup()
    {
        shell::closeAllScreens();
        app.reset();
    }

    // A selection item joins the report name, unit, charge type and amount with five spaces, then
    // adds " - " and the tracking id. trackingIdOfSelection reads that id back, and gives 0 when
    // the text has none.
    void selectionItems()
    {
        const QString item = receivables::depositSelectionItem("Bo Baker-Smith", "12-B Elm St", "Late Fee", "$5.00", "41");
        QCOMPARE(item, QString("Bo Baker-Smith     12-B Elm St     Late Fee     $5.00 - 41"));
        QCOMPARE(receivables::trackingIdOfSelection(item), 41);
        QCOMPARE(receivables::trackingIdOfSelection("x - 40000"), 40000);
        QCOMPARE(receivables::trackingIdOfSelection("no id"), 0);
    }

    // Showing the panel shrinks the grid from 5535 to 3255 twips. Cancel hides the panel, restores
    // the height and empties List1.
    void panelOpens()
    {
        QVERIFY(s->Frame5->isVisible());
        QCOMPARE(s->DataGrid1->height(), platform::twips(3255));
        QCOMPARE(s->Combo9->count(), 2);
        // Combo items read Bank-AccountNo*AccountType, and no account is chosen at first.
        QCOMPARE(s->Combo9->itemText(0), QString("First Bank-111*Business Check"));
        QCOMPARE(s->Combo9->currentText(), QString());
        chooseAccount(bankEmpty);
        // The warning about a missing register row appears as soon as such an account is chosen,
        // and the choice stays selected.
        QCOMPARE(app->platform.lastText(), NoRegisterRow);
        QCOMPARE(s->Combo9->currentText(), QString("Second Bank-222*Business Save"));
        app->platform.clear();
        chooseAccount(bankFirst);
        QVERIFY(app->platform.messages.isEmpty());
        QTest::mouseClick(s->Image9, Qt::LeftButton); // Cancel
        QVERIFY(s->Frame5->isHidden());
        QCOMPARE(s->DataGrid1->height(), platform::twips(5535));
        QCOMPARE(s->List1->count(), 0);
    }

    // Each row names one of the entries from init and the refusal that clicking it gives, or ""
    // when the entry is listed.
    void selectionChecks_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("refusal"); // "" when listed
        QTest::newRow("overdue") << "overdue" << "You cannot deposit a receivable that has not been paid in full.";
        QTest::newRow("deposited") << "deposited" << "This receivable has already been deposited.";
        QTest::newRow("paid below the charge")
            << "partly" << "You canot deposit a receivable you have not collected, or has not been paid in full.";
        QTest::newRow("paid in full") << "paidA" << "";
        QTest::newRow("paid beyond the charge") << "paidB" << "";
    }
    void selectionChecks()
    {
        QFETCH(QString, which);
        QFETCH(QString, refusal);
        const QHash<QString, qint64> keys = {{"overdue", overdue}, {"deposited", deposited}, {"partly", partly},
                                            {"paidA", paidA},     {"paidB", paidB}};
        clickEntry(keys[which]);
        // Label15 shows the clicked entry's id even when the entry is refused.
        QCOMPARE(s->Label15->text(), QString::number(keys[which])); // loaded all the same
        if (refusal.isEmpty()) {
            QVERIFY(app->platform.messages.isEmpty());
            QCOMPARE(s->List1->count(), 1);
            QCOMPARE(receivables::trackingIdOfSelection(s->List1->item(0)->text()), keys[which]);
            // Clicking another row in between makes the second click a fresh move back to the
            // entry, rather than a click on the row already current. The refusal for overdue is
            // cleared before that second click.
            clickEntry(overdue);
            app->platform.clear();
            clickEntry(keys[which]); // twice
            QCOMPARE(app->platform.lastText(), QString("You have already selected this receivable for deposit."));
            QCOMPARE(s->List1->count(), 1);
        } else {
            // A refusal comes with the screen's title and a beep first, and nothing is listed.
            QCOMPARE(app->platform.lastText(), refusal);
            QCOMPARE(app->platform.messages.last().title, QString("Domira Property Management"));
            QVERIFY(app->platform.messages.last().beepBefore);
            QCOMPARE(s->List1->count(), 0);
        }
    }

    // Make Deposit checks, in this order: an empty list, then no account chosen (which moves focus
    // to Combo9), then an account with no register row, then the confirmation. Each refusal, and
    // an answer of No, leaves the counters, the register and the panel as they were.
    void makeDepositRefusals()
    {
        QTest::mouseClick(s->Image8, Qt::LeftButton);
        QCOMPARE(app->platform.lastText(), QString("You have not entered anything to deposit."));
        clickEntry(paidA);
        QTest::mouseClick(s->Image8, Qt::LeftButton);
        QCOMPARE(app->platform.lastText(), QString("Bank account missing."));
        QCOMPARE(QApplication::focusWidget(), s->Combo9);
        chooseAccount(bankEmpty);
        app->platform.clear();
        QTest::mouseClick(s->Image8, Qt::LeftButton);
        QCOMPARE(app->platform.lastText(), NoRegisterRow); // nothing written, the panel and list kept
        chooseAccount(bankFirst);
        app->platform.answer(Answer::No);
        QTest::mouseClick(s->Image8, Qt::LeftButton);
        QCOMPARE(app->platform.lastText(), QString("Are you sure you want to add deposit/s?"));
        // The counter is still 2 and the register still holds only the opening row, so answering
        // No writes nothing.
        QCOMPARE(counter("DepositGropuID"), 2);
        QCOMPARE(app->scalar("SELECT COUNT(*) FROM BankDepostWithDraw").toInt(), 1);
        QVERIFY(s->Frame5->isVisible());
        QCOMPARE(s->List1->count(), 1);
        // Removing a listed payment by a double click.
        const QRect r = s->List1->visualItemRect(s->List1->item(0));
        // A press and release come before the double click, the order a real double click
        // delivers; the double click removes the listed payment.
        QTest::mousePress(s->List1->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseRelease(s->List1->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(s->List1->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(s->List1->count(), 0);
    }

    // Three payments deposited together share group 3 and take receivable numbers 5, 6 and 7,
    // moving the counter from 4 to 7.
    void depositOfSeveralPayments()
    {
        clickEntry(paidA);
        clickEntry(paidB);
        clickEntry(paidC);
        QCOMPARE(s->List1->count(), 3);
        chooseAccount(bankFirst);
        app->platform.clear();
        QTest::mouseClick(s->Image8, Qt::LeftButton);
        // Only the confirmation is shown, and the deposit goes ahead.
        QCOMPARE(app->platform.messages.size(), 1);
        QCOMPARE(counter("DepositGropuID"), 3);
        QCOMPARE(counter("ReceivableToBankDepDepositID"), 7);
        const QList<qint64> entries = {paidA, paidB, paidC};
        const QList<qint64> paid = {500, 350, 80};
        const QList<QDate> dates = {QDate(2023, 12, 28), QDate(2023, 12, 28), QDate(2024, 1, 3)};
        for (int i = 0; i < 3; ++i) {
            data::Recordset e(app->db());
            e.open("SELECT * FROM AccountsReceivable WHERE ReceivableTrackingID = ?", {entries[i]});
            QVERIFY(e.yesNo("Deposited"));
            QCOMPARE(e.integer("ReceivableDepositGroupID"), 3);
            // Numbers follow the list order: paidA gets 5, paidB gets 6 and paidC gets 7.
            QCOMPARE(e.integer("ReceivableID"), 5 + i);
            data::Recordset g(app->db());
            g.open("SELECT * FROM BankDepostWithDraw WHERE ReceivableID = ?", {5 + i});
            QCOMPARE(g.recordCount(), 1);
            // Both register dates come from the receivable's EntryDate, not from the deposit date.
            QCOMPARE(g.date("TransactionDate"), dates[i]);
            QCOMPARE(g.date("EntryDate"), dates[i]);
            QCOMPARE(g.text("Bank"), QString("First Bank"));
            QCOMPARE(g.text("AccountNo"), QString("111"));
            QCOMPARE(g.text("AccountType"), QString("Business Check"));
            // The deposit amount is what was paid: 350 for paidB, not its 300 charge.
            QCOMPARE(g.money("DepositAmount"), Money::fromDollars(paid[i]));
            QCOMPARE(g.text("Notes"), e.text("ChargeDescription"));
            QCOMPARE(g.integer("ReceivableDepositGroupID"), 3);
            QCOMPARE(g.money("OpeningBalance"), Money::fromDollars(1000));
            QCOMPARE(g.text("EntryYear"), QString("2024")); // the deposit's year, also for December's payment
            QVERIFY(g.isNull("WithdrawAmount"));
        }
        QVERIFY(s->Frame5->isHidden());
        QCOMPARE(s->DataGrid1->height(), platform::twips(5535));
        QCOMPARE(s->List1->count(), 0);
        // A new deposit refuses them as deposited.
        QTest::mouseClick(s->Image7, Qt::LeftButton);
        app->platform.clear();
        clickEntry(paidC);
        QCOMPARE(app->platform.lastText(), QString("This receivable has already been deposited."));
    }

    // Make Deposit lists the entries again: the bar under the grid names the row the grid shows selected, the first,
    // not the one loaded before; nothing is loaded, and a click on that row loads it.
    void afterTheDepositTheCaptionNamesTheSelectedRow()
    {
        clickEntry(paidA);
        clickEntry(paidC);
        // absolutePosition counts from 1. A value above 1 means a row other than the first is
        // loaded, so the check made after the deposit can tell the two rows apart.
        const int loadedBefore = s->Adodc1->absolutePosition();
        QVERIFY(loadedBefore > 1);
        QCOMPARE(s->Adodc1->caption(), QString("%1 of 6").arg(loadedBefore));
        chooseAccount(bankFirst);
        app->platform.clear();
        QTest::mouseClick(s->Image8, Qt::LeftButton);
        QCOMPARE(app->platform.messages.size(), 1); // the question only
        QCOMPARE(counter("DepositGropuID"), 3);
        // After the deposit, the caption follows the grid's selection, row 1, not the row that was
        // loaded before.
        QCOMPARE(s->Adodc1->caption(), QString("1 of 6"));
        const QModelIndexList selected = s->DataGrid1->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().row(), 0);
        // An empty Label15 means no entry is loaded until the row is clicked.
        QVERIFY(s->Label15->text().isEmpty());
        const qint64 first =
            s->Adodc1->valueAt(0, s->Adodc1->fieldIndex("ReceivableTrackingID")).toLongLong();
        clickEntry(first);
        QCOMPARE(s->Label15->text(), QString::number(first));
        QCOMPARE(s->Adodc1->caption(), QString("1 of 6"));
    }

    // A deposit of three payments whose n-th register row fails is all or nothing: counters, deposit marks and
    // register rows stay as they were, the user is told, and the panel keeps the payments.
    void aFailedDepositWritesNothing_data()
    {
        QTest::addColumn<int>("failing");
        QTest::newRow("first row") << 1;
        QTest::newRow("second row") << 2;
        QTest::newRow("last row") << 3;
    }
    void aFailedDepositWritesNothing()
    {
        QFETCH(int, failing);
        clickEntry(paidA);
        clickEntry(paidB);
        clickEntry(paidC);
        chooseAccount(bankFirst);
        // state turns every row of the three tables into one string, so the tables before and
        // after the attempt can be compared as lists.
        const auto state = [this] {
            QStringList rows;
            for (const char *sql :
                 {"SELECT ReceivableTrackingID, Deposited, ReceivableID, ReceivableDepositGroupID FROM "
                  "AccountsReceivable ORDER BY 1",
                  "SELECT rowid, ReceivableID, DepositAmount, ReceivableDepositGroupID FROM BankDepostWithDraw ORDER BY 1",
                  "SELECT * FROM DepositWithdrawID"}) {
                data::Statement st(app->db(), QString::fromLatin1(sql));
                while (st.next()) {
                    QStringList values;
                    for (int i = 0; i < st.columnCount(); ++i)
                        values << st.value(i).toString();
                    rows << values.join('|');
                }
            }
            return rows;
        };
        const QStringList before = state();
        const qint64 registerRows = app->scalar("SELECT COUNT(*) FROM BankDepostWithDraw").toLongLong();
        // The trigger aborts any insert made while the register already holds registerRows +
        // failing − 1 rows, which is the failing-th row of this deposit. With 1 opening row and
        // failing set to 2, the first insert passes at a count of 1 and the second aborts at a
        // count of 2.
        app->exec(QString("CREATE TRIGGER refuse BEFORE INSERT ON BankDepostWithDraw "
                          "WHEN (SELECT COUNT(*) FROM BankDepostWithDraw) = %1 "
                          "BEGIN SELECT RAISE(ABORT, 'register full'); END")
                      .arg(registerRows + failing - 1));
        app->platform.clear();
        QTest::mouseClick(s->Image8, Qt::LeftButton);
        QCOMPARE(app->platform.messages.size(), 2); // the question, then the failure
        // The failure message begins with fixed text and includes the database error.
        QVERIFY(app->platform.lastText().startsWith("The deposit could not be made; nothing was saved."));
        QVERIFY(app->platform.lastText().contains("register full"));
        QCOMPARE(state(), before);
        // The counters are unchanged: group 2 and number 4.
        QCOMPARE(counter("DepositGropuID"), 2);
        QCOMPARE(counter("ReceivableToBankDepDepositID"), 4);
        QVERIFY(s->Frame5->isVisible());
        QCOMPARE(s->List1->count(), 3);
        // The failed deposit's transaction must be closed.
        QVERIFY(!app->db().inTransaction());
    }

    // Calls depositReceipts directly with a thousand ids and the deposit date 1/10/2024. The
    // result is a single group, 3, and consecutive numbers 5 through 1004, with one register row
    // for each payment.
    void aThousandPaymentsInOneDeposit()
    {
        QVector<qint64> ids;
        {
            // The thousand bare entries are inserted in one committed transaction.
            data::Transaction tx(app->db(), QStringLiteral("test unit"));
            for (int i = 0; i < 1000; ++i) {
                app->db().execute("INSERT INTO AccountsReceivable (Tenant, Amount, Paid) VALUES ('T', 1, 1)");
                ids << app->db().lastInsertId();
            }
            tx.commit();
        }
        // Looks up First Bank by its BankInformation id; the check below fails if no account is
        // found.
        const auto account = banking::bankAccount(bankFirst);
        QVERIFY(account);
        const auto numbers = receivables::depositReceipts(ids, *account, QDate(2024, 1, 10));
        QCOMPARE(numbers.group, 3);
        QCOMPARE(numbers.paymentNumbers.size(), 1000);
        QCOMPARE(numbers.paymentNumbers.first(), 5);
        QCOMPARE(numbers.paymentNumbers.last(), 1004);
        QCOMPARE(app->scalar("SELECT COUNT(*) FROM BankDepostWithDraw WHERE ReceivableDepositGroupID = 3").toInt(),
                 1000);
    }
};

QTEST_MAIN(TestReceiptDeposit)
#include "tst_receiptdeposit.moc"
