// The payables screen's writes and searches through its real widgets: the payment-method choice with its
// opening-deposit check and "Hold Payment" guards; Add with its number, its payable row and its register withdrawal;
// Change and Delete keeping the register in step; failures that leave nothing half-written; the searches.
#include "MoneyTexts.h"
#include "PayablesFixture.h"

#include "banking/CheckingDepositWithdraw.h"
#include "data/Recordset.h"

using namespace testing;
using platform::Answer;

namespace {

// The screen's messages are compared whole with these texts, so each must match the message to the
// character.
const QString DateFormatText = QStringLiteral("Incorrect date format. The correct date format is 00/00/0000 or 0/0/0000.");
const QString NoOpening = QStringLiteral("No opening balance for bank account selected. Got to the Bank Deposit/Witdraw "
                                         "screen and make an opening deposit for selected bank account.");

// Runs one query with positional parameters and returns the first row as a map of field name to
// value; an empty map means no row matched, and any rows after the first are ignored.
QVariantMap rowOf(data::Connection &db, const QString &sql, const QVariantList &params = {})
{
    data::Recordset rs(db);
    rs.open(sql, params);
    QVariantMap m;
    // Checking eof before reading keeps an empty result from reading the values of a row that is
    // not there.
    if (rs.eof())
        return m;
    for (const QString &f : rs.fieldNames())
        m.insert(f, rs.value(f));
    return m;
}

} // namespace

// The private helpers drive the same widgets a user would, so every write below passes the
// screen's own checks before reaching the database.
class TestPayableWrites : public QObject, public PayablesFixture {
    Q_OBJECT

    // Fills the panel for a new entry as a user does.
    void enter(const QString &category, const QString &payee, const QString &second, const QString &method,
               const QString &number, const QString &amount = "250", const QString &date = "7/4/2024",
               const QString &remarks = "June work")
    {
        // The category comes first because it fills the payee and second lists; the second choice
        // follows the payee, since a unit or expense type chosen before it is refused.
        choose(s->Combo3, category);
        // A payee found in the list is chosen and any other is typed; the typed "Ann's Cafe" is
        // stored as "Ann's Cafe     0".
        if (s->Combo2->findText(payee) >= 0)
            choose(s->Combo2, payee);
        else
            type(s->Combo2, payee);
        if (!second.isEmpty())
            choose(s->Combo4, second);
        // The method is chosen before a number is typed, because choosing a method can overwrite
        // Text4; an empty number leaves whatever the method put there.
        choose(s->Combo1, method);
        if (!number.isEmpty())
            type(s->Text4, number);
        // Typing into Text1 next takes the focus from the amount box, which formats it then.
        type(s->Text3, amount);
        type(s->Text1, date);
        type(s->Text2, remarks);
        s->Text2->setFocus(); // the date box formats as it loses the focus
    }
    QVariantMap payableRow(qint64 payableId)
    {
        // Looks the entry up by its number; the map is empty when no payable carries it.
        return rowOf(app->db(), "SELECT * FROM AccountsPayable WHERE PayableID = ?", {payableId});
    }
    QVariantMap registerRow(qint64 payableId)
    {
        // A withdrawal belongs to a payable through its PayableID column.
        return rowOf(app->db(), "SELECT * FROM BankDepostWithDraw WHERE PayableID = ?", {payableId});
    }
    qint64 registerRows(qint64 payableId)
    {
        // A count rather than a row, so tests can tell zero withdrawals from one or more.
        return app->scalar("SELECT COUNT(*) FROM BankDepostWithDraw WHERE PayableID = ?", {payableId}).toLongLong();
    }
    // A stored bank payment with its withdrawal, as Add leaves them.
    qint64 storedCheckPayment(qint64 payableId, const QString &payee = "Acme     2")
    {
        // The payable keeps payable()'s default method, First Bank-100*Check, its check number 501
        // and its $1,234.50, so this withdrawal matches it: account 100, check 501 and 123450
        // cents.
        const qint64 id = payable({{"PayableID", payableId}, {"Payee", payee}, {"PayeeCategory", "Vendor"},
                                   {"ReportName", "Acme"}});
        // The opening balance is 5,000 dollars; the entry date 5/4/2024 and the notes "old" mark a
        // withdrawal no change has touched, which changeTransitions checks.
        app->insert("BankDepostWithDraw", {{"TransactionDate", QDate(2024, 5, 3)}, {"EntryDate", QDate(2024, 5, 4)},
                                           {"Bank", "First Bank"}, {"AccountNo", "100"}, {"AccountType", "Check"},
                                           {"OpeningBalance", QVariant::fromValue(Money::fromDollars(5000))},
                                           {"WithdrawAmount", QVariant::fromValue(Money::fromCents(123450))},
                                           {"Notes", "old"}, {"CheckNo", "501"}, {"PayableID", payableId},
                                           {"EntryYear", "2024"}});
        return id;
    }
    // Loads the entry with this payee.
    void load(const QString &payee)
    {
        // Scans the listed rows for the payee in column 0 and loads the first match; a payee not
        // listed fails the test with its name.
        for (int r = 0; r < s->Adodc1->recordCount(); ++r)
            if (s->DataGrid1->model()->index(r, 0).data().toString() == payee) {
                clickRow(r);
                QCOMPARE(text("Combo2"), payee);
                return;
            }
        QFAIL(qPrintable("no row " + payee));
    }
    QStringList listedPayees()
    {
        QStringList p;
        // Reads column 0 of every listed row in grid order; the search tests compare these as
        // ordered lists.
        for (int r = 0; r < s->Adodc1->recordCount(); ++r)
            p << s->DataGrid1->model()->index(r, 0).data().toString();
        return p;
    }

private slots:
    // Each test function and each data row starts from a fresh setUp.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // ---- Payment method -------------------------------------------------------------------------------------------

    void methodChoice()
    {
        open();
        choose(s->Combo3, "Vendor");
        // The method text is bank, dash, account, star and type: First Bank-100*Check fills Text5
        // with Check and Text9 with 100, leaves Text4 empty for a check number, ticks Paid and
        // enables Check2 unticked.
        choose(s->Combo1, "First Bank-100*Check");
        QCOMPARE(text("Text5"), QStringLiteral("Check"));
        QCOMPARE(text("Text9"), QStringLiteral("100"));
        QCOMPARE(text("Text4"), QString());
        QVERIFY(s->Check1->isChecked() && s->Check2->isEnabled() && !s->Check2->isChecked());
        type(s->Text4, "777");
        // A Special account writes its account number 300 into Text4 over the typed 777, and both
        // unticks Paid and disables Check2.
        choose(s->Combo1, "Second-Bank-300*Special");
        QCOMPARE(text("Text5"), QStringLiteral("Special"));
        QCOMPARE(text("Text4"), QStringLiteral("300")); // the number typed for the check is replaced
        QCOMPARE(text("Text9"), QStringLiteral("300"));
        QVERIFY(!s->Check1->isChecked() && !s->Check2->isEnabled());
        // The Money Market account shows Credit as its type and everything after the dash,
        // "500*Money Market", in Text4.
        choose(s->Combo1, "Odd Bank-500*Money Market");
        QCOMPARE(text("Text5"), QStringLiteral("Credit"));
        QCOMPARE(text("Text4"), QStringLiteral("500*Money Market"));
        QVERIFY(fake().messages.isEmpty());

        // A bank account without its opening deposit: refused; the item stays, type and account are emptied, the
        // number and the ticks keep what they had.
        choose(s->Combo1, "Cash");
        // Cash is chosen and Paid unticked first, so the values the refusal must keep differ from
        // what a bank choice would set: Text4 stays "Cash" and Paid stays off.
        s->Check1->setChecked(false);
        choose(s->Combo1, "NoDeposit Bank-400*Check");
        QCOMPARE(texts(), QStringList{NoOpening});
        QCOMPARE(fake().messages.first().title, platform::AppTitle);
        QVERIFY(fake().messages.first().beepBefore);
        // The refused item stays in the box, while the type and account boxes are emptied.
        QCOMPARE(text("Combo1"), QStringLiteral("NoDeposit Bank-400*Check"));
        QCOMPARE(text("Text5"), QString());
        QCOMPARE(text("Text9"), QString());
        QCOMPARE(text("Text4"), QStringLiteral("Cash"));
        QVERIFY(!s->Check1->isChecked());
    }

    // "Hold Payment" excludes both ticks: the method is refused while "Paid" is ticked, and neither box takes a tick
    // while it is the method, by mouse or by keyboard.
    void holdPayment()
    {
        open();
        choose(s->Combo3, "Vendor");
        // Cash ticks Paid, the state in which Hold Payment is refused.
        choose(s->Combo1, "Cash");
        QVERIFY(s->Check1->isChecked());
        choose(s->Combo1, "Hold Payment", false);
        QCOMPARE(texts(), QStringList{"Cannot select ''Hold Payment'' and check the ''Paid'' check box."});
        // This refusal comes without a beep; the method box is emptied while Paid stays ticked.
        QVERIFY(!fake().messages.first().beepBefore);
        QCOMPARE(fake().messages.first().title, platform::AppTitle);
        QCOMPARE(text("Combo1"), QString());
        QCOMPARE(text("Text5"), QStringLiteral("Credit"));
        QVERIFY(s->Check1->isChecked());

        click(s->Check1); // untick "Paid" first
        // Messages from unticking Paid are dropped before the second try.
        fake().clear();
        choose(s->Combo1, "Hold Payment");
        QVERIFY(fake().messages.isEmpty());
        // Once accepted, Hold Payment writes its own name into both the type and the number box
        // and leaves Check2 off and disabled.
        QCOMPARE(text("Text5"), QStringLiteral("Hold Payment"));
        QCOMPARE(text("Text4"), QStringLiteral("Hold Payment"));
        QVERIFY(!s->Check1->isChecked() && !s->Check2->isChecked() && !s->Check2->isEnabled());

        click(s->Check1);
        QCOMPARE(texts(), QStringList{"Cannot check the ''Paid'' check box if ''Hold Payment'' is selected."});
        QVERIFY(!s->Check1->isChecked());
        fake().clear();
        s->Check1->setFocus();
        // Space on the focused box is the keyboard route to the tick, and it must be refused like
        // the mouse click.
        QTest::keyClick(s->Check1, Qt::Key_Space);
        QCOMPARE(texts(), QStringList{"Cannot check the ''Paid'' check box if ''Hold Payment'' is selected."});
        QVERIFY(!s->Check1->isChecked());
        fake().clear();
        s->Check2->setEnabled(true); // a loaded check entry changed to "Hold Payment" in the box
        s->Check2->setFocus();
        QTest::keyClick(s->Check2, Qt::Key_Space);
        QCOMPARE(texts(), QStringList{"Cannot check ''Check Cleared'' check box if 'Hold Payment'' is selected."});
        QVERIFY(!s->Check2->isChecked());
    }

    // ---- Add --------------------------------------------------------------------------------------------------------

    void addStoresRows_data()
    {
        // second is the unit, or the expense type for a company expense; number is typed only when
        // not empty; stored adds or overrides fields beyond the expectations shared by every row.
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("payee");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QVariantMap>("withdrawal"); // empty: no register row
        // A tenant row has no second choice, since the unit 12 Elm St comes from the tenant; the
        // withdrawal's OpeningBalance is in whole dollars, 5000 for account 100.
        QTest::newRow("tenant by check")
            << "Tenant" << "O'Brien, Pat     7" << "" << "First Bank-100*Check" << "501"
            << QVariantMap{{"Payee", "O'Brien, Pat     7"}, {"ReportName", "Pat O'Brien"}, {"Unit", "12 Elm St"},
                           {"ExpenseType", ""}, {"Type", "Check"}, {"CheckCreditCardNo", "501"}, {"Paid", "Yes"},
                           {"ChargeAgainstUnit", "Yes"}, {"PayeeCategory", "Tenant"}}
            << QVariantMap{{"Bank", "First Bank"}, {"AccountNo", "100"}, {"AccountType", "Check"},
                           {"OpeningBalance", 5000}, {"CheckNo", "501"}};
        // A savings account stores Paid "No" and its account number as CheckCreditCardNo, and its
        // withdrawal has an empty CheckNo.
        QTest::newRow("vendor from savings")
            << "Vendor" << "Bob's Garage     1" << "3 Oak Ave" << "First Bank-200*Save" << ""
            << QVariantMap{{"Payee", "Bob's Garage     1"}, {"ReportName", "Bob's Garage"}, {"Unit", "3 Oak Ave"},
                           {"Type", "Save"}, {"CheckCreditCardNo", "200"}, {"Paid", "No"}}
            << QVariantMap{{"Bank", "First Bank"}, {"AccountNo", "200"}, {"AccountType", "Save"},
                           {"OpeningBalance", 1000}, {"CheckNo", ""}};
        // The typed payee is stored with five spaces and 0 appended and its report name as typed;
        // "Second-Bank" keeps its own dash as the bank name.
        QTest::newRow("typed payee, company expense, special account, bank name with dash")
            << "Company Expense" << "Ann's Cafe" << "Utilities" << "Second-Bank-300*Special" << ""
            << QVariantMap{{"Payee", "Ann's Cafe     0"}, {"ReportName", "Ann's Cafe"}, {"Unit", ""},
                           {"ExpenseType", "Utilities"}, {"Type", "Special"}, {"ChargeAgainstUnit", "No"}, {"Paid", "No"},
                           {"Reason", "June work"}, {"PayeeCategory", "Company Expense"}}
            << QVariantMap{{"Bank", "Second-Bank"}, {"AccountNo", "300"}, {"AccountType", "Special"},
                           {"OpeningBalance", 700}, {"CheckNo", ""}};
        // Cash, card, money order, certified check and hold each store no withdrawal, as the empty
        // map says.
        QTest::newRow("cash") << "Vendor" << "Acme     2" << "9 Vacant Rd" << "Cash" << ""
                              << QVariantMap{{"Type", "Cash"}, {"CheckCreditCardNo", "Cash"}, {"PaymentMethod", "Cash"}}
                              << QVariantMap{};
        QTest::newRow("card") << "Vendor" << "Acme     2" << "9 Vacant Rd" << "Visa-4111" << ""
                              << QVariantMap{{"Type", "Credit"}, {"CheckCreditCardNo", "4111"}} << QVariantMap{};
        QTest::newRow("money order") << "Tenant" << "Smith, Ann     8" << "" << "Money Order" << "MO-1"
                                     << QVariantMap{{"Type", "Money Order"}, {"CheckCreditCardNo", "MO-1"},
                                                    {"Unit", "3 Oak Ave"}, {"ReportName", "Ann Smith"}}
                                     << QVariantMap{};
        // The apostrophe in "C'7" must reach the stored number intact.
        QTest::newRow("certified check") << "Vendor" << "Acme     2" << "9 Vacant Rd" << "Certified Check" << "C'7"
                                         << QVariantMap{{"Type", "Certified Check"}, {"CheckCreditCardNo", "C'7"}}
                                         << QVariantMap{};
        // Hold Payment stores both Paid and Cleared as "No".
        QTest::newRow("held") << "Vendor" << "Acme     2" << "9 Vacant Rd" << "Hold Payment" << ""
                              << QVariantMap{{"Type", "Hold Payment"}, {"Paid", "No"}, {"Cleared", "No"}}
                              << QVariantMap{};
        // This account's type is stored as Credit, and like a card it gets no withdrawal.
        QTest::newRow("bank type ending in none") << "Vendor" << "Acme     2" << "9 Vacant Rd"
                                                  << "Odd Bank-500*Money Market" << ""
                                                  << QVariantMap{{"Type", "Credit"}} << QVariantMap{};
    }
    void addStoresRows()
    {
        QFETCH(QString, category);
        QFETCH(QString, payee);
        QFETCH(QString, second);
        QFETCH(QString, method);
        QFETCH(QString, number);
        QFETCH(QVariantMap, stored);
        QFETCH(QVariantMap, withdrawal);
        // One older entry numbered 41 and the counter set to 41, so the add must take number 42
        // and the list then holds two entries.
        payable({{"PayableID", 41}, {"Payee", "Zed     0"}}); // an older entry in the list
        app->exec("UPDATE DepositWithdrawID SET PayableToBankDepWithdrawID = 41");
        // Read before the add; for rows with no withdrawal the account is empty and this value is
        // never compared.
        const Money balanceBefore = banking::currentBalance(withdrawal.value("AccountNo").toString());
        open();
        // Paid is unticked first, since Hold Payment is refused while it is ticked.
        if (method == "Hold Payment")
            s->Check1->setChecked(false);
        // "1234.5" must be stored as 123450 cents, and the padded date must read 7/4/2024 once the
        // focus has left its box.
        enter(category, payee, second, method, number, "1234.5", "07/04/2024");
        QCOMPARE(text("Text1"), QStringLiteral("7/4/2024"));
        // No answers are queued and the add still completes; the confirmation question is the last
        // text shown.
        click(s->Image1);
        QCOMPARE(texts().last(), QStringLiteral("Are you sure you want to add accounts payable entry to database?"));
        QCOMPARE(counter(), 42);
        QCOMPARE(count("AccountsPayable"), 2);
        const QVariantMap row = payableRow(42);
        // Shared by every row: payment date and year from 7/4/2024, entry date 6/15/2024, Cleared
        // "No", Paid "Yes", and a unit charge except for a company expense; stored then overrides
        // any of them.
        QVariantMap expected = {{"PaymentDate", QDate(2024, 7, 4)}, {"PaymentYear", "2024"},
                                {"EntryDate", QDate(2024, 6, 15)}, {"Reason", "June work"},
                                {"PaymentMethod", method},          {"PayeeCategory", category},
                                {"Cleared", "No"},                  {"Paid", "Yes"},
                                {"ChargeAgainstUnit", category == "Company Expense" ? "No" : "Yes"}};
        for (auto it = stored.begin(); it != stored.end(); ++it)
            expected.insert(it.key(), it.value());
        // Compared as strings, so a stored number and an expected text still compare equal.
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(row.value(it.key()).toString(), it.value().toString());
        QCOMPARE(row.value("Amount").value<Money>(), Money::fromCents(123450));

        // One withdrawal for a bank payment, none for anything else.
        QCOMPARE(registerRows(42), withdrawal.isEmpty() ? 0 : 1);
        if (!withdrawal.isEmpty()) {
            const QVariantMap reg = registerRow(42);
            QCOMPARE(reg.value("TransactionDate").toDate(), QDate(2024, 7, 4));
            QCOMPARE(reg.value("EntryDate").toDate(), QDate(2024, 6, 15));
            QCOMPARE(reg.value("WithdrawAmount").value<Money>(), Money::fromCents(123450));
            QCOMPARE(reg.value("Notes").toString(), QStringLiteral("June work"));
            QCOMPARE(reg.value("EntryYear").toString(), QStringLiteral("2024"));
            QCOMPARE(reg.value("OpeningBalance").value<Money>(),
                     Money::fromDollars(withdrawal.value("OpeningBalance").toInt()));
            for (const char *c : {"Bank", "AccountNo", "AccountType", "CheckNo"})
                QCOMPARE(reg.value(c).toString(), withdrawal.value(c).toString());
            // The withdrawal carries no deposit amount.
            QVERIFY(!reg.value("DepositAmount").isValid());
            // The account's balance falls by exactly the payment; for account 100 that is 5,000.00
            // less 1,234.50.
            QCOMPARE(banking::currentBalance(withdrawal.value("AccountNo").toString()),
                     balanceBefore - Money::fromCents(123450));
        }
        // Silent success: the list reloaded, the panel emptied and closed.
        QCOMPARE(s->Adodc1->recordCount(), 2);
        QVERIFY(!s->Frame1->isVisible());
        QCOMPARE(text("Combo2"), QString());
        QCOMPARE(text("Combo3"), QString());
        QVERIFY(!s->SkipGridRowChange.isSet());
    }

    // The register screen shows the account's current balance lowered by a bank payment.
    void registerScreenBalance()
    {
        open();
        // With the counter at its starting value the add takes number 1, whose withdrawal is
        // counted next.
        enter("Vendor", "Acme     2", "3 Oak Ave", "First Bank-100*Check", "88", "1234.5");
        click(s->Image1);
        QCOMPARE(registerRows(1), 1);
        // A second screen opened through the shell reads the same database the add wrote to.
        auto *reg = shell::openScreen<banking::CheckingDepositWithdraw>(QStringLiteral("CheckingDepositWithdraw"));
        QVERIFY(reg);
        choose(reg->Combo1, "First Bank-100*Check");
        // The 5,000.00 opening deposit less the 1,234.50 withdrawn leaves $3,765.50.
        QCOMPARE(reg->Text3->text(), QStringLiteral("$3,765.50"));
    }

    // Screen refusals: text, title, beep and focus; the defaults of the questions stay; nothing is written.
    void addRefusals()
    {
        payable();
        open();
        clickRow(0);
        // Add on a loaded entry is refused, and the focus goes to the category box.
        click(s->Image1);
        QCOMPARE(texts(), QStringList{"Once an accounts payable entry has been entered, you can only change or delete "
                                      "it.\nClick the Clear All Data button, and then add a new entry"});
        QCOMPARE(fake().messages.first().title, platform::AppTitle);
        QVERIFY(fake().messages.first().beepBefore);
        QCOMPARE(focused(), QStringLiteral("Combo3"));

        click(s->Image6);
        // A new entry with no amount, no check number and no remarks, so each check that follows
        // has something to stop on.
        enter("Vendor", "Acme     2", "3 Oak Ave", "First Bank-100*Check", "", "", "7/4/2024", "");
        fake().clear();
        // Check3 is unticked so the unit-expense question comes up later.
        s->Check3->setChecked(false);
        click(s->Image1); // $0.00? Yes; then the check number is missing
        // The $0.00 question is taken as Yes and fills the amount; the save then stops on the
        // missing check number and puts the focus in Text4.
        QCOMPARE(texts(), (QStringList{"Amount paid must be entered. Do you want me to enter $0.00?",
                                       "Check No. missing."}));
        QCOMPARE(fake().messages.first().title, QStringLiteral("CONFIRMATION!"));
        QCOMPARE(fake().messages.first().buttons, platform::Buttons::YesNo);
        QCOMPARE(text("Text3"), QStringLiteral("$0.00"));
        QCOMPARE(focused(), QStringLiteral("Text4"));

        type(s->Text4, "9");
        type(s->Text1, "07/04/2024");
        s->Text4->setFocus(Qt::OtherFocusReason); // reformatted as the focus leaves
        s->Text1->setText("07/04/2024");         // what a picture click finds: no reformat first
        fake().clear();
        click(s->Image1);
        // setText left the unformatted "07/04/2024" in the box without a focus change, and Add
        // refuses it with the date text, focusing Text1.
        QCOMPARE(texts(), QStringList{DateFormatText});
        QCOMPARE(fake().messages.first().title, QStringLiteral("INFORMATION!"));
        QCOMPARE(focused(), QStringLiteral("Text1"));

        type(s->Text1, "7/4/2024");
        fake().clear();
        fake().answer(Answer::Yes); // unit expense
        fake().answer(Answer::No);  // no remarks: "NA"
        fake().answer(Answer::No);  // not sure after all
        click(s->Image1);
        // The three questions in order: unit expense, remarks, then the final confirmation.
        QCOMPARE(texts(), (QStringList{"Do you want to enter this as a unit expense.?",
                                       "Remarks section is missing payment information. Do you want to add remarks.?",
                                       "Are you sure you want to add accounts payable entry to database?"}));
        // The Yes ticked Check3 and the No put "NA" in the remarks, yet the final No stored
        // nothing: only the loaded entry, the counter at 0 and the four register rows present at
        // the start.
        QVERIFY(s->Check3->isChecked());
        QCOMPARE(text("Text2"), QStringLiteral("NA"));
        QCOMPARE(count("AccountsPayable"), 1);
        QCOMPARE(counter(), 0);
        QCOMPARE(count("BankDepostWithDraw"), 4);
        QVERIFY(s->Frame1->isVisible());
    }

    // A bank account without its opening deposit, refused when chosen, is refused again by Add and Change: no
    // payment from it is stored without its withdrawal in the register.
    void bankWithoutOpeningDepositRefused_data()
    {
        QTest::addColumn<bool>("adding");
        QTest::newRow("add") << true;
        QTest::newRow("change") << false;
    }
    void bankWithoutOpeningDepositRefused()
    {
        QFETCH(bool, adding);
        // Entry 3 with its check withdrawal, which the change case loads.
        storedCheckPayment(3);
        open();
        if (adding) {
            enter("Vendor", "Acme     2", "3 Oak Ave", "NoDeposit Bank-400*Check", "", "250", "7/4/2024", "Roof");
        } else {
            load("Acme     2");
            choose(s->Combo1, "NoDeposit Bank-400*Check");
            type(s->Text3, "99.5");
        }
        QCOMPARE(texts(), QStringList{NoOpening});
        fake().clear();
        // Three Yes answers are queued so that no question can be what stops the save; only the
        // missing opening deposit may.
        fake().answer(Answer::Yes);
        fake().answer(Answer::Yes);
        fake().answer(Answer::Yes);
        click(adding ? s->Image1 : s->Image2);
        // The focus goes back to the method box, which still shows the refused account.
        QCOMPARE(texts(), QStringList{NoOpening});
        QCOMPARE(focused(), QStringLiteral("Combo1"));
        QCOMPARE(count("AccountsPayable"), 1);
        QCOMPARE(counter(), 0);
        // The stored entry keeps its method, its $1,234.50 and its one withdrawal.
        QCOMPARE(payableRow(3).value("PaymentMethod").toString(), QStringLiteral("First Bank-100*Check"));
        QCOMPARE(payableRow(3).value("Amount").value<Money>(), Money::fromCents(123450));
        QCOMPARE(registerRows(3), 1);
        QCOMPARE(text("Combo1"), QStringLiteral("NoDeposit Bank-400*Check"));
        QVERIFY(s->Frame1->isVisible());
    }

    // Consecutive numbers, none for a stopped add; no ceiling at 32767.
    void numbers()
    {
        // The next number after 32766 is 32767.
        app->exec("UPDATE DepositWithdrawID SET PayableToBankDepWithdrawID = 32766");
        open();
        for (const QString &p : {QStringLiteral("First"), QStringLiteral("Second")}) {
            // Cash with a typed payee, whose report name is the typed text that the queries below
            // look up.
            enter("Vendor", p, "3 Oak Ave", "Cash", "");
            click(s->Image1);
        }
        enter("Vendor", "Stopped", "3 Oak Ave", "Cash", "");
        // The Yes and then No stop this add before anything is stored.
        fake().answer(Answer::Yes);
        fake().answer(Answer::No);
        click(s->Image1);
        // The stopped add took no number: the counter ends at the second add's 32768.
        QCOMPARE(counter(), 32768);
        QCOMPARE(app->scalar("SELECT PayableID FROM AccountsPayable WHERE ReportName = 'First'").toLongLong(), 32767);
        QCOMPARE(app->scalar("SELECT PayableID FROM AccountsPayable WHERE ReportName = 'Second'").toLongLong(), 32768);
        QCOMPARE(count("AccountsPayable"), 2);
    }

    // A failure after the counter step: counter, payables and register stay as they were; the user is told and the
    // panel keeps what was typed.
    void addFailureLeavesNothing()
    {
        open();
        // The trigger aborts any insert into the register; the checks below expect the counter and
        // the payables table to end as they began.
        app->exec("CREATE TRIGGER refuse_withdrawal BEFORE INSERT ON BankDepostWithDraw "
                  "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        // The check number "O'12" carries an apostrophe and must be stored intact once the save
        // succeeds.
        enter("Vendor", "Bob's Garage     1", "3 Oak Ave", "First Bank-100*Check", "O'12");
        click(s->Image1);
        QVERIFY(texts().last().startsWith("The accounts payable entry could not be saved."));
        QCOMPARE(fake().messages.last().title, QStringLiteral("INFORMATION!"));
        QCOMPARE(counter(), 0);
        QCOMPARE(count("AccountsPayable"), 0);
        QCOMPARE(count("BankDepostWithDraw"), 4);
        // The grid still lists nothing after the failure.
        QCOMPARE(s->Adodc1->recordCount(), 0);
        QCOMPARE(text("Combo2"), QStringLiteral("Bob's Garage     1"));
        QCOMPARE(text("Text4"), QStringLiteral("O'12"));
        QVERIFY(s->Frame1->isVisible());
        QVERIFY(!s->SkipGridRowChange.isSet());
        // Once the cause is gone the same panel is stored, with the first number.
        app->exec("DROP TRIGGER refuse_withdrawal");
        fake().clear();
        // The same filled panel is saved again; the counter reading 1 shows the failed try used no
        // number.
        click(s->Image1);
        QCOMPARE(counter(), 1);
        QCOMPARE(registerRow(1).value("CheckNo").toString(), QStringLiteral("O'12"));
    }

    // ---- Change -------------------------------------------------------------------------------------------------------

    // The register follows every change of method: one withdrawal for a bank payment, with the entry's new values
    // and year; none for any other.
    void changeTransitions_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QVariantMap>("withdrawal"); // empty: none
        // Keeping the account rewrites its withdrawal with the new check number; moving to another
        // account gives that account's bank, type and opening balance.
        QTest::newRow("same account") << "First Bank-100*Check" << "601"
                                      << QVariantMap{{"Bank", "First Bank"}, {"AccountNo", "100"},
                                                     {"AccountType", "Check"}, {"OpeningBalance", 5000},
                                                     {"CheckNo", "601"}};
        QTest::newRow("another account") << "Second-Bank-300*Special" << ""
                                         << QVariantMap{{"Bank", "Second-Bank"}, {"AccountNo", "300"},
                                                        {"AccountType", "Special"}, {"OpeningBalance", 700},
                                                        {"CheckNo", ""}};
        // Any method that is not a bank account leaves the entry with no withdrawal.
        QTest::newRow("to cash") << "Cash" << "" << QVariantMap{};
        QTest::newRow("to card") << "Visa-4111" << "" << QVariantMap{};
        QTest::newRow("to money order") << "Money Order" << "M1" << QVariantMap{};
        QTest::newRow("to certified check") << "Certified Check" << "C1" << QVariantMap{};
        QTest::newRow("to hold") << "Hold Payment" << "" << QVariantMap{};
    }
    void changeTransitions()
    {
        QFETCH(QString, method);
        QFETCH(QString, number);
        QFETCH(QVariantMap, withdrawal);
        // Entry 3 is changed; entry 4 has its own withdrawal, which must stay as stored.
        const qint64 id = storedCheckPayment(3);
        storedCheckPayment(4, "Other     0"); // another entry's withdrawal stays as it is
        open();
        load("Acme     2");
        // Paid loads ticked; clicking it off lets Hold Payment be chosen.
        if (method == "Hold Payment")
            click(s->Check1);
        choose(s->Combo1, method);
        if (!number.isEmpty())
            type(s->Text4, number);
        // New amount, date and remarks: 99.5 is 9950 cents, and 1/2/2025 moves the payment year to
        // 2025.
        type(s->Text3, "99.5");
        type(s->Text1, "1/2/2025");
        type(s->Text2, "O'Hare job");
        click(s->Image2);
        QCOMPARE(texts().last(), QStringLiteral("Are you sure you want to change this accounts payable entry?"));
        const QVariantMap row = payableRow(3);
        // TrackingID carries the id that payable returned.
        QCOMPARE(row.value("TrackingID").toLongLong(), id);
        QCOMPARE(row.value("PaymentMethod").toString(), method);
        QCOMPARE(row.value("PaymentDate").toDate(), QDate(2025, 1, 2));
        QCOMPARE(row.value("PaymentYear").toString(), QStringLiteral("2025"));
        QCOMPARE(row.value("EntryDate").toDate(), QDate(2024, 6, 15));
        QCOMPARE(row.value("Amount").value<Money>(), Money::fromCents(9950));
        QCOMPARE(row.value("Reason").toString(), QStringLiteral("O'Hare job"));
        QCOMPARE(row.value("PayableID").toLongLong(), 3);
        QCOMPARE(registerRows(3), withdrawal.isEmpty() ? 0 : 1);
        if (!withdrawal.isEmpty()) {
            const QVariantMap reg = registerRow(3);
            QCOMPARE(reg.value("TransactionDate").toDate(), QDate(2025, 1, 2));
            QCOMPARE(reg.value("EntryYear").toString(), QStringLiteral("2025"));
            QCOMPARE(reg.value("EntryDate").toDate(), QDate(2024, 5, 4)); // kept
            QCOMPARE(reg.value("WithdrawAmount").value<Money>(), Money::fromCents(9950));
            QCOMPARE(reg.value("Notes").toString(), QStringLiteral("O'Hare job"));
            QCOMPARE(reg.value("OpeningBalance").value<Money>(),
                     Money::fromDollars(withdrawal.value("OpeningBalance").toInt()));
            for (const char *c : {"Bank", "AccountNo", "AccountType", "CheckNo"})
                QCOMPARE(reg.value(c).toString(), withdrawal.value(c).toString());
        }
        // The other entry's withdrawal still reads "old".
        QCOMPARE(registerRow(4).value("Notes").toString(), QStringLiteral("old"));
        QVERIFY(!s->Frame1->isVisible());
        QCOMPARE(text("Label11"), QString());
    }

    // What a save reads from the amount box: an exact amount is stored as that amount, in the payable and in its
    // register withdrawal; any other text refuses the save, naming the box, and nothing is written or changed.
    void amountTextsAtSave_data() { testing::addSaveRows(); }
    // Each row from addSaveRows gives adding, the amount text and exact, whether the text is an
    // exact amount; Money::parse of that text is the value expected in both tables.
    void amountTextsAtSave()
    {
        QFETCH(bool, adding);
        QFETCH(QString, amount);
        QFETCH(bool, exact);
        const Money stored = Money::fromCents(123450);
        if (adding) {
            // Counter at 3, so the added entry takes number 4, the id read below.
            app->exec("UPDATE DepositWithdrawID SET PayableToBankDepWithdrawID = 3");
            open();
            enter("Vendor", "Acme     2", "9 Vacant Rd", "First Bank-100*Check", "501");
        } else {
            storedCheckPayment(3);
            open();
            load("Acme     2");
        }
        s->Text3->setText(amount); // as pasted: the box keeps the focus it had
        app->platform.clear();
        click(adding ? s->Image1 : s->Image2);
        // An add takes number 4 from the counter; a change keeps entry 3.
        const qint64 id = adding ? 4 : 3;
        if (exact) {
            QCOMPARE(payableRow(id).value("Amount").value<Money>(), *Money::parse(amount));
            QCOMPARE(registerRow(id).value("WithdrawAmount").value<Money>(), *Money::parse(amount));
            return;
        }
        // The message quotes the box's text and says nothing was saved; the focus goes to the
        // amount box and the text stays as pasted.
        QCOMPARE(texts(), QStringList{"The Amount box holds \"" + amount + "\", which is not an amount. Nothing was saved."});
        QCOMPARE(QApplication::focusWidget(), s->Text3);
        QCOMPARE(text("Text3"), amount);
        QCOMPARE(count("AccountsPayable"), adding ? 0 : 1);
        if (!adding) {
            // For a change, both tables keep the stored $1,234.50.
            QCOMPARE(payableRow(3).value("Amount").value<Money>(), stored);
            QCOMPARE(registerRow(3).value("WithdrawAmount").value<Money>(), stored);
        }
    }

    // A cash entry changed to a checking account gains its withdrawal.
    void changeToBankGainsWithdrawal()
    {
        // A cash entry numbered 8, with no withdrawal.
        payable({{"PayableID", 8}, {"PaymentMethod", "Cash"}, {"Type", "Cash"}, {"CheckCreditCardNo", "Cash"}});
        open();
        clickRow(0);
        choose(s->Combo1, "First Bank-100*Check");
        type(s->Text4, "702");
        click(s->Image2);
        QCOMPARE(registerRows(8), 1);
        const QVariantMap reg = registerRow(8);
        QCOMPARE(reg.value("AccountNo").toString(), QStringLiteral("100"));
        QCOMPARE(reg.value("CheckNo").toString(), QStringLiteral("702"));
        // The new withdrawal takes 6/15/2024 as its entry date and the entry's unchanged $1,234.50
        // as its amount.
        QCOMPARE(reg.value("EntryDate").toDate(), QDate(2024, 6, 15));
        QCOMPARE(reg.value("WithdrawAmount").value<Money>(), Money::fromCents(123450));
        // An entry without a number never touches the register.
        app->exec("UPDATE AccountsPayable SET PayableID = NULL");
        app->exec("DELETE FROM BankDepostWithDraw WHERE PayableID = 8");
        reactivate();
        clickRow(0);
        click(s->Image2);
        // The register keeps its four starting rows: no withdrawal is written for the numberless
        // entry.
        QCOMPARE(count("BankDepostWithDraw"), 4);
    }

    // A payee retyped to the same entry of the list keeps the payee's report name: reports never print the id.
    void retypedPayeeKeepsItsReportName()
    {
        payable({{"PayableID", 5}, {"Payee", "Acme     2"}, {"PayeeCategory", "Vendor"}, {"ReportName", "Acme"},
                 {"PaymentMethod", "Cash"}, {"Type", "Cash"}, {"CheckCreditCardNo", "Cash"}});
        open();
        choose(s->Combo3, "Vendor");
        load("Acme     2");
        type(s->Combo2, "Acme     2");
        QCOMPARE(text("Text8"), QString()); // typing leaves no report name in the box
        click(s->Image2);
        QCOMPARE(payableRow(5).value("Payee").toString(), QStringLiteral("Acme     2"));
        // The stored report name stays "Acme" although the box was empty when Change ran.
        QCOMPARE(payableRow(5).value("ReportName").toString(), QStringLiteral("Acme"));
    }

    // A payment date stored with a time loads as a short date, and Change takes it.
    void dateWithTimeLoadsAsShortDate()
    {
        payable({{"PayableID", 6}, {"PaymentMethod", "Cash"}, {"Type", "Cash"}, {"CheckCreditCardNo", "Cash"}});
        // The stored payment date carries a time part.
        app->exec("UPDATE AccountsPayable SET PaymentDate = '2024-01-15 00:00:00'");
        open();
        clickRow(0);
        QCOMPARE(text("Text1"), QStringLiteral("1/15/2024"));
        click(s->Image2);
        // Change accepts the loaded short date: no date refusal, and the date and its year are
        // stored.
        QVERIFY(!texts().contains(DateFormatText));
        QCOMPARE(payableRow(6).value("PaymentDate").toDate(), QDate(2024, 1, 15));
        QCOMPARE(payableRow(6).value("PaymentYear").toString(), QStringLiteral("2024"));
    }

    // Change and Delete with nothing loaded refuse; nothing is written or deleted.
    void nothingLoadedRefused()
    {
        storedCheckPayment(3);
        open();
        clickRow(0);
        click(s->Image6); // Clear All Data: the grid still stands on the row
        enter("Vendor", "Acme     2", "3 Oak Ave", "Cash", "");
        fake().clear();
        // Change and Delete are both refused although the grid's row is selected and the panel
        // filled.
        click(s->Image2);
        QCOMPARE(texts(), QStringList{"Choose the accounts payable entry to change from the list first."});
        click(s->Image3);
        QCOMPARE(texts().last(), QStringLiteral("Choose the accounts payable entry to delete from the list first."));
        QCOMPARE(payableRow(3).value("PaymentMethod").toString(), QStringLiteral("First Bank-100*Check"));
        QCOMPARE(registerRows(3), 1);
        // After a search nothing is loaded either.
        clickRow(0);
        // Loading the entry and then choosing a search item reloads the list, after which Delete
        // is refused too.
        choose(s->Combo5, "Vendor");
        fake().clear();
        click(s->Image3);
        QCOMPARE(texts(), QStringList{"Choose the accounts payable entry to delete from the list first."});
        // The entry is still stored.
        QCOMPARE(count("AccountsPayable"), 1);
    }

    // A failure inside Change or Delete leaves both tables as they were; the panel keeps what it showed.
    void failuresInsideChangeAndDelete()
    {
        storedCheckPayment(3);
        open();
        load("Acme     2");
        // The trigger aborts any update of a register row; the payable must keep its stored amount
        // and reason, and the withdrawal its notes.
        app->exec("CREATE TRIGGER refuse_register_change BEFORE UPDATE ON BankDepostWithDraw "
                  "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        type(s->Text3, "10");
        type(s->Text2, "changed");
        click(s->Image2);
        QVERIFY(texts().last().startsWith("The accounts payable entry could not be changed."));
        QCOMPARE(payableRow(3).value("Amount").value<Money>(), Money::fromCents(123450));
        QCOMPARE(payableRow(3).value("Reason").toString(), QStringLiteral("Repairs for (O'Brien, Pat     7)"));
        QCOMPARE(registerRow(3).value("Notes").toString(), QStringLiteral("old"));
        QCOMPARE(text("Text2"), QStringLiteral("changed"));
        // The grid still shows the stored amount, not the typed 10.
        QCOMPARE(s->DataGrid1->model()->index(0, 6).data().toString(), QStringLiteral("$1,234.50"));
        QVERIFY(s->Frame1->isVisible());

        // A second trigger stops the payable's delete; the entry and its withdrawal are both
        // expected to remain.
        app->exec("CREATE TRIGGER refuse_payable_delete BEFORE DELETE ON AccountsPayable "
                  "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        fake().clear();
        click(s->Image3);
        QVERIFY(texts().last().startsWith("The accounts payable entry could not be deleted."));
        QCOMPARE(count("AccountsPayable"), 1);
        QCOMPARE(registerRows(3), 1);
        QCOMPARE(s->Adodc1->recordCount(), 1);
        QCOMPARE(text("Text2"), QStringLiteral("changed"));
        QVERIFY(!s->SkipGridRowChange.isSet());
    }

    // ---- Delete -------------------------------------------------------------------------------------------------------

    void deleteQuestionAndRows()
    {
        storedCheckPayment(3);
        // A cash entry for Zed, with no withdrawal.
        payable({{"PayableID", 5}, {"Payee", "Zed     0"}, {"PaymentMethod", "Cash"}, {"Type", "Cash"}});
        open();
        load("Acme     2");
        // The first Delete is answered No.
        fake().answer(Answer::No);
        click(s->Image3);
        // The question names entry No.1 here and again for Zed below, though their PayableIDs are
        // 3 and 5.
        QCOMPARE(texts(), QStringList{"Are you sure you want to delete entry No.1?"});
        const auto &m = fake().messages.first();
        QCOMPARE(m.title, QStringLiteral("Delete Accounts Payable Entry"));
        QCOMPARE(m.icon, platform::Icon::Question);
        QCOMPARE(m.buttons, platform::Buttons::YesNo);
        QVERIFY(!m.beepBefore);
        QCOMPARE(count("AccountsPayable"), 2);
        QCOMPARE(registerRows(3), 1);
        QCOMPARE(text("Combo2"), QStringLiteral("Acme     2")); // the fields stay

        fake().clear();
        // With no answer queued the second Delete goes ahead, removing the payable and its
        // withdrawal; the register returns to its four starting rows.
        click(s->Image3);
        QCOMPARE(count("AccountsPayable"), 1);
        QCOMPARE(registerRows(3), 0);
        QCOMPARE(count("BankDepostWithDraw"), 4);
        QCOMPARE(s->Adodc1->recordCount(), 1);
        QVERIFY(!s->Frame1->isVisible());
        QCOMPARE(text("Label11"), QString());

        load("Zed     0");
        fake().clear();
        click(s->Image3);
        QCOMPARE(texts(), QStringList{"Are you sure you want to delete entry No.1?"});
        // Deleting the cash entry leaves the register's rows as they were.
        QCOMPARE(count("AccountsPayable"), 0);
        QCOMPARE(count("BankDepostWithDraw"), 4);

        // An entry numbered 0 leaves the register alone, even a row that carries 0.
        payable({{"PayableID", 0}, {"Payee", "Nil     0"}});
        app->insert("BankDepostWithDraw", {{"AccountNo", "100"}, {"PayableID", 0}});
        reactivate();
        load("Nil     0");
        click(s->Image3);
        QCOMPARE(count("AccountsPayable"), 0);
        // Five register rows: the four starting ones and the row carrying 0.
        QCOMPARE(count("BankDepostWithDraw"), 5);
    }

    // ---- Search -------------------------------------------------------------------------------------------------------

    void searchItems_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("payees");
        // The ten entries from searchItems' table, listed in payee order.
        QTest::newRow("all") << "All Categories"
                             << QStringList{"Ann     0", "Bea     0", "Cy     0", "Dee     0", "Eve     0", "Fay     0",
                                            "Gus     0", "Hal     0", "Ida     0", "Jo     0"};
        QTest::newRow("cash") << "Cash" << QStringList{"Ann     0"};
        QTest::newRow("certified") << "Certified Check" << QStringList{"Bea     0"};
        // "Check" matches the type Check only, so the Save and Special entries stay out.
        QTest::newRow("check, not save or special") << "Check" << QStringList{"Cy     0", "Jo     0"};
        QTest::newRow("credit") << "Credit" << QStringList{"Dee     0"};
        QTest::newRow("hold") << "Hold Payment" << QStringList{"Eve     0"};
        QTest::newRow("money order") << "Money Order" << QStringList{"Fay     0"};
        // The item's trailing space still finds entries in the Company Expense category.
        QTest::newRow("company expense") << "Company Expense " << QStringList{"Cy     0", "Gus     0"};
        QTest::newRow("tenant") << "Tenant " << QStringList{"Ann     0", "Hal     0", "Jo     0"};
        QTest::newRow("vendor") << "Vendor"
                                << QStringList{"Bea     0", "Dee     0", "Eve     0", "Fay     0", "Ida     0"};
        // "Other" matches no stored entry and leaves the grid empty.
        QTest::newRow("other") << "Other" << QStringList{};
    }
    void searchItems()
    {
        QFETCH(QString, item);
        const QList<QStringList> rows = {
            {"Ann     0", "Cash", "Tenant"},  {"Bea     0", "Certified Check", "Vendor"},
            {"Cy     0", "Check", "Company Expense"}, {"Dee     0", "Credit", "Vendor"},
            {"Eve     0", "Hold Payment", "Vendor"}, {"Fay     0", "Money Order", "Vendor"},
            {"Gus     0", "Save", "Company Expense"}, {"Hal     0", "Special", "Tenant"},
            {"Ida     0", "Special", "Vendor"}, {"Jo     0", "Check", "Tenant"}};
        // Stored in reverse, so the expected order must come from sorting by payee, not from
        // insertion.
        for (int i = rows.size() - 1; i >= 0; --i)
            payable({{"Payee", rows[i][0]}, {"Type", rows[i][1]}, {"PayeeCategory", rows[i][2]}});
        open();
        // An entry is loaded and a Check search made first, so each item must also close the
        // panel, empty Label11 and replace an earlier search.
        clickRow(0);
        choose(s->Combo5, "Check");
        choose(s->Combo5, item);
        QTEST(listedPayees(), "payees");
        // Column 10 keeps width 0 after the grid is refilled.
        QCOMPARE(s->DataGrid1->columnWidthTwips(10), 0);
        // The first amount cell is empty exactly when the search lists nothing.
        QCOMPARE(s->DataGrid1->model()->index(0, 6).data().toString().isEmpty(), listedPayees().isEmpty());
        QVERIFY(!s->Frame1->isVisible());
        QVERIFY(!s->Frame2->isVisible());
        QCOMPARE(text("Label11"), QString());
        QVERIFY(fake().messages.isEmpty());
    }

    // The date ranges: both end days whole, a day outside each left out, ordered by payee then payment date; by
    // entry date the same order.
    void dateRanges()
    {
        payable({{"Payee", "B     0"}, {"PaymentDate", QDate(2024, 1, 31)}, {"EntryDate", QDate(2023, 12, 31)}});
        payable({{"Payee", "B     0"}, {"PaymentDate", QDate(2024, 1, 1)}, {"EntryDate", QDate(2024, 2, 1)}});
        // For 1/1/2024 to 1/31/2024: A's payment at 14:30 on the last day is inside; C on
        // 12/31/2023 and D on 2/1/2024 are outside.
        payable({{"Payee", "A     0"}, {"PaymentDate", "2024-01-31 14:30:00"}, {"EntryDate", QDate(2024, 1, 15)}});
        payable({{"Payee", "C     0"}, {"PaymentDate", QDate(2023, 12, 31)}, {"EntryDate", QDate(2024, 1, 1)}});
        payable({{"Payee", "D     0"}, {"PaymentDate", QDate(2024, 2, 1)}, {"EntryDate", QDate(2024, 1, 31)}});
        open();
        choose(s->Combo5, "Payment Date");
        QVERIFY(s->Frame2->isVisible());
        QCOMPARE(s->Frame2->title(), QStringLiteral("Enter Payment Start and End Date, and then Click Search."));
        // Choosing a date item only opens Frame2 and sets its title; the list changes on Search.
        QCOMPARE(s->Adodc1->recordCount(), 5); // nothing changes yet
        type(s->Text6, "1/1/2024");
        type(s->Text7, "1/31/2024");
        click(s->Image4);
        // By payee and then payment date, B's 1/1 payment comes before its 1/31 one.
        QCOMPARE(listedPayees(), (QStringList{"A     0", "B     0", "B     0"}));
        QCOMPARE(s->DataGrid1->model()->index(1, 2).data().toString(), QStringLiteral("1/1/2024"));
        QVERIFY(!s->Frame2->isVisible());
        // A search empties both date boxes and closes Frame2.
        QCOMPARE(text("Text6"), QString());
        QCOMPARE(text("Text7"), QString());

        choose(s->Combo5, "Entry Date");
        QCOMPARE(s->Frame2->title(), QStringLiteral("Enter Entry Start and End Date, and then Click Search."));
        // By entry date, A (1/15), C (1/1) and D (1/31) are inside, and the B entries of
        // 12/31/2023 and 2/1/2024 are out; the leading zeros of the start date are accepted.
        type(s->Text6, "01/01/2024");
        type(s->Text7, "1/31/2024");
        click(s->Image4);
        QCOMPARE(listedPayees(), (QStringList{"A     0", "C     0", "D     0"}));
    }

    void searchRefusalsAndCancel_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("refused"); // the box emptied and focused
        // A two-digit year, an empty box or a text that is no date is refused; the other box keeps
        // its text.
        QTest::newRow("two-digit start year") << "01/01/24" << "1/31/2024" << "Text6";
        QTest::newRow("empty start") << "" << "1/31/2024" << "Text6";
        QTest::newRow("no date end") << "1/1/2024" << "soon" << "Text7";
        QTest::newRow("empty end") << "1/1/2024" << "" << "Text7";
        QTest::newRow("two-digit end year") << "1/1/2024" << "1/31/24x" << "Text7";
    }
    void searchRefusalsAndCancel()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, refused);
        payable();
        open();
        choose(s->Combo5, "Payment Date");
        type(s->Text6, start);
        type(s->Text7, end);
        fake().clear();
        click(s->Image4);
        // The same one message for either box, with the application title and a beep.
        QCOMPARE(texts(), QStringList{"Invalid date format. Use m/d/yyyy or mm/dd/yyyy only."});
        QCOMPARE(fake().messages.first().title, platform::AppTitle);
        QVERIFY(fake().messages.first().beepBefore);
        QCOMPARE(text(refused), QString());
        QCOMPARE(text(refused == "Text6" ? "Text7" : "Text6"), refused == "Text6" ? end : start);
        QCOMPARE(focused(), refused);
        QVERIFY(s->Frame2->isVisible());
        // The list is left as it was.
        QCOMPARE(s->Adodc1->recordCount(), 1);

        // Image5 cancels the date search: the frame closes and the search item and both dates are
        // emptied, with the list unchanged.
        click(s->Image5);
        QVERIFY(!s->Frame2->isVisible());
        QCOMPARE(text("Combo5"), QString());
        QCOMPARE(text("Text6"), QString());
        QCOMPARE(text("Text7"), QString());
        QCOMPARE(s->Adodc1->recordCount(), 1);
    }

    // "All Categories" lists everything again and empties Label11 without clearing the fields; a key in the search
    // box after a date item leaves the date item's category query, which finds nothing.
    void allCategoriesAndStrayKey()
    {
        payable({{"Payee", "A     0"}, {"Type", "Cash"}});
        payable({{"Payee", "B     0"}});
        open();
        // The Cash search lists only A, which is then loaded.
        choose(s->Combo5, "Cash");
        QCOMPARE(s->Adodc1->recordCount(), 1);
        clickRow(0);
        choose(s->Combo5, "All Categories");
        QCOMPARE(s->Adodc1->recordCount(), 2);
        QCOMPARE(text("Label11"), QString());
        // The panel keeps A's payee, though Label11 is emptied and Frame1 hidden.
        QCOMPARE(text("Combo2"), QStringLiteral("A     0"));
        QVERIFY(!s->Frame1->isVisible());

        choose(s->Combo5, "Entry Date");
        QTest::keyClick(s->Combo5, Qt::Key_X);
        QCOMPARE(texts().last(), QStringLiteral("You must select a search category."));
        QVERIFY(s->Frame2->isVisible());
        click(s->Image4);
        // The Search runs with both date boxes empty yet raises no date refusal; it lists nothing
        // and closes Frame2.
        QCOMPARE(s->Adodc1->recordCount(), 0);
        QVERIFY(!s->Frame2->isVisible());
    }
};

// Supplies main() for this test class, as QTEST_MAIN does in the screen tests.
QTEST_MAIN(TestPayableWrites)
#include "tst_payablewrites.moc"
