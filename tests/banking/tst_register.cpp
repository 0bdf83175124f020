// The checking register's shared rules: counters, balances, the opening balance and its tests, account items.
#include "TestApp.h"
#include "banking/Register.h"
#include "data/Connection.h"

#include <QTest>
#include <limits>

using banking::AccountItem;
using banking::Counter;
using data::Money;
using testing::TestApp;

// Registers Counter with Qt's meta-type system so it can be a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(Counter)

class TestRegister : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> app;

    // One register row; amounts as text ("" is Null).
    qint64 row(const QString &bank, const QString &accountNo, const QString &deposit, const QString &withdraw,
               const QString &opening = QString())
    {
        // Empty text becomes a Null QVariant so the column stores Null; any other text is parsed
        // as money and its value is stored.
        auto money = [](const QString &t) { return t.isEmpty() ? QVariant() : QVariant(*Money::parse(t)); };
        // Every row is a checking row ("Check"); the returned value is the new row's key from
        // app->insert.
        return app->insert(QStringLiteral("BankDepostWithDraw"),
                           {{"Bank", bank},
                            {"AccountNo", accountNo},
                            {"AccountType", "Check"},
                            {"DepositAmount", money(deposit)},
                            {"WithdrawAmount", money(withdraw)},
                            {"OpeningBalance", money(opening)}});
    }
    // Reads one counter column of DepositWithdrawID as an integer. The query has no WHERE, so it
    // relies on the table's single counter row, and a Null column reads as 0.
    qint64 stored(const QString &column)
    {
        return app->scalar(QStringLiteral("SELECT %1 FROM DepositWithdrawID").arg(column)).toLongLong();
    }

private slots:
    // A fresh TestApp for each test means every counter and table starts from the shipped state.
    void init() { app = std::make_unique<TestApp>(); }
    void cleanup() { app.reset(); }

    // Each counter issues 1, 2, 3 from the shipped row, on its own; a block is consecutive.
    void countersAreConsecutive_data()
    {
        // Each row pairs a counter with the column that counterColumn must name for it, spelled as
        // in the schema.
        QTest::addColumn<Counter>("counter");
        QTest::addColumn<QString>("column");
        QTest::newRow("deposit group") << Counter::DepositGroup << "DepositGropuID";
        QTest::newRow("receivable") << Counter::ReceivableDeposit << "ReceivableToBankDepDepositID";
        QTest::newRow("payable") << Counter::PayableWithdraw << "PayableToBankDepWithdrawID";
    }
    void countersAreConsecutive()
    {
        QFETCH(Counter, counter);
        QFETCH(QString, column);
        QCOMPARE(banking::counterColumn(counter), column);
        // Worked trace: 1 and 2 are issued one at a time. reserveNumbers(counter, 3) returns 3,
        // the first of the block 3, 4, 5. The next single number is therefore 6, and the column
        // holds 6, the last number issued.
        QCOMPARE(banking::nextNumber(counter), 1);
        QCOMPARE(banking::nextNumber(counter), 2);
        QCOMPARE(banking::reserveNumbers(counter, 3), 3);
        QCOMPARE(banking::nextNumber(counter), 6);
        QCOMPARE(stored(column), 6);
        // The other two columns stay 0, so issuing from one counter never moves another.
        const QStringList all = {"DepositGropuID", "ReceivableToBankDepDepositID", "PayableToBankDepWithdrawID"};
        for (const QString &other : all)
            if (other != column)
                QCOMPARE(stored(other), 0);
    }

    // Numbers go past 32767; a counter holding nothing or less than 0 gives 1; the last 64-bit number is refused
    // and leaves the counter as it was.
    void counterRange_data()
    {
        QTest::addColumn<QVariant>("initial");
        QTest::addColumn<qint64>("next");
        QTest::newRow("16-bit limit") << QVariant(32767) << qint64(32768);
        QTest::newRow("beyond 32 bits") << QVariant(qint64(5000000000)) << qint64(5000000001);
        QTest::newRow("null") << QVariant() << qint64(1);
        QTest::newRow("negative") << QVariant(-4) << qint64(1);
        // The expected next value 0 marks the refusal case, since every accepted start yields at
        // least 1.
        QTest::newRow("full") << QVariant(std::numeric_limits<qint64>::max()) << qint64(0);
    }
    void counterRange()
    {
        QFETCH(QVariant, initial);
        QFETCH(qint64, next);
        // Seeds the payable counter straight through SQL, bound as a parameter so Null and 64-bit
        // values go in unchanged.
        app->exec(QStringLiteral("UPDATE DepositWithdrawID SET PayableToBankDepWithdrawID = ?"), {initial});
        if (next == 0) {
            // At the 64-bit maximum, nextNumber throws instead of wrapping, and the stored counter
            // keeps the maximum.
            QVERIFY_THROWS_EXCEPTION(data::DbError, banking::nextNumber(Counter::PayableWithdraw));
            QCOMPARE(stored("PayableToBankDepWithdrawID"), std::numeric_limits<qint64>::max());
            return;
        }
        // For example, 32767 gives 32768, showing the counter is not held to 16 bits.
        QCOMPARE(banking::nextNumber(Counter::PayableWithdraw), next);
        QCOMPARE(stored("PayableToBankDepWithdrawID"), next);
    }

    // Numbers issued in a unit that fails go back with its rows: the counters and the register are as they were,
    // and the next unit is given the same numbers, none of them held by a stored row.
    void failedUnitLeavesCountersAsTheyWere()
    {
        {
            // The transaction is destroyed without commit, and the checks below show that its
            // counter updates and its inserted row are undone together.
            data::Transaction unit(app->db(), QStringLiteral("test unit"));
            QCOMPARE(banking::nextNumber(Counter::DepositGroup), 1);
            QCOMPARE(banking::nextNumber(Counter::ReceivableDeposit), 1);
            QCOMPARE(banking::nextNumber(Counter::ReceivableDeposit), 2);
            row("First", "100", "10", "");
            // no commit: the deposit failed
        }
        QCOMPARE(stored("DepositGropuID"), 0);
        QCOMPARE(stored("ReceivableToBankDepDepositID"), 0);
        QCOMPARE(app->scalar(QStringLiteral("SELECT COUNT(*) FROM BankDepostWithDraw")).toLongLong(), 0);
        data::Transaction unit(app->db(), QStringLiteral("test unit"));
        // After the rollback the same number 1 is issued again. Only the commit makes it stick in
        // the counter row.
        QCOMPARE(banking::nextNumber(Counter::DepositGroup), 1);
        unit.commit();
        QCOMPARE(stored("DepositGropuID"), 1);
    }

    void missingCounterRowIsRefused()
    {
        // With the counter row gone, nextNumber throws rather than creating a row, so the table
        // stays empty.
        app->exec(QStringLiteral("DELETE FROM DepositWithdrawID"));
        QVERIFY_THROWS_EXCEPTION(data::DbError, banking::nextNumber(Counter::DepositGroup));
        QCOMPARE(app->scalar(QStringLiteral("SELECT COUNT(*) FROM DepositWithdrawID")).toLongLong(), 0);
    }

    // Sums are exact, Null counts as 0, the account is its number alone (other banks' rows with it count).
    void balances_data()
    {
        // Each entry is "bank;account;deposit;withdrawal", and an empty field stores Null.
        QTest::addColumn<QStringList>("rows"); // "bank;account;deposit;withdrawal", "" is Null
        QTest::addColumn<QString>("deposits");
        QTest::addColumn<QString>("withdrawals");
        QTest::addColumn<QString>("balance");
        QTest::newRow("no rows") << QStringList() << "0" << "0" << "0";
        QTest::newRow("withdrawals only") << QStringList({"First;77-1;;70.25", "First;77-1;0;5.25"}) << "0"
                                          << "75.5" << "-75.5";
        // Worked numbers: deposits 1000 + 0.10 (Second bank) + 0.20 = 1000.3; withdrawals 0.10 +
        // 250 = 250.1; balance 1000.3 − 250.1 = 750.2. The 77-2 row and the Null-only row add
        // nothing.
        QTest::newRow("nulls, cents and other banks")
            << QStringList({"First;77-1;1000;", "Second;77-1;0.10;0.10", "First;77-1;0.20;", "First;77-1;;250",
                            "First;77-2;999;1", "First;77-1;;"})
            << "1000.3" << "250.1" << "750.2";
    }
    void balances()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, deposits);
        QFETCH(QString, withdrawals);
        QFETCH(QString, balance);
        // Fields 2 and 3 may be empty, which row() turns into Null amounts.
        for (const QString &r : rows) {
            const QStringList f = r.split(QLatin1Char(';'));
            row(f[0], f[1], f[2], f[3]);
        }
        // A row of the same bank under another account number must not enter the 77-1 totals.
        row("First", "other", "5", "3");
        const banking::AccountTotals t = banking::accountTotals(QStringLiteral("77-1"));
        // Expected values are parsed with Money so the comparison is exact, not floating point.
        QCOMPARE(t.deposits, *Money::parse(deposits));
        QCOMPARE(t.withdrawals, *Money::parse(withdrawals));
        QCOMPARE(banking::currentBalance(QStringLiteral("77-1")), *Money::parse(balance));
    }

    // The opening balance is the first row's; the three tests tell apart no rows, a first row of 0 or Null, and a
    // later row that holds one.
    void openingBalanceTests_data()
    {
        // Each text becomes one A-1 row's OpeningBalance, inserted in this order.
        QTest::addColumn<QStringList>("openings"); // the account's rows in table order; "" is Null
        QTest::addColumn<QString>("opening");       // "none" when no row
        QTest::addColumn<bool>("openingEntry");
        QTest::addColumn<bool>("anyRow");
        QTest::addColumn<bool>("nonZero");
        QTest::newRow("no rows") << QStringList() << "none" << false << false << false;
        QTest::newRow("first row null") << QStringList({""}) << "0" << false << true << false;
        // The first row holds 0, so the opening balance is 0 and there is no opening entry. The
        // later 500 still makes hasNonZeroOpeningBalance true.
        QTest::newRow("first row 0, later 500") << QStringList({"0", "500"}) << "0" << false << true << true;
        QTest::newRow("opening entry") << QStringList({"500", "500"}) << "500" << true << true << true;
        // A first row of −20 is expected to give no opening entry though the balance is nonzero,
        // so hasOpeningEntry is not simply "first row is nonzero".
        QTest::newRow("negative") << QStringList({"-20"}) << "-20" << false << true << true;
    }
    void openingBalanceTests()
    {
        QFETCH(QStringList, openings);
        QFETCH(QString, opening);
        QFETCH(bool, openingEntry);
        QFETCH(bool, anyRow);
        QFETCH(bool, nonZero);
        // The B-1 row has its own opening balance, so every A-1 result must ignore other accounts.
        // In the "no rows" case the table is not empty, only the account is.
        row("Other", "B-1", "900", "", "900"); // another account with an opening balance
        for (const QString &o : openings)
            row("First", "A-1", "10", "", o);
        const std::optional<Money> got = banking::openingBalance(QStringLiteral("A-1"));
        // "none" expects an empty optional; otherwise the optional from Money::parse is compared
        // whole.
        if (opening == QLatin1String("none"))
            QVERIFY(!got);
        else
            QCOMPARE(got, Money::parse(opening));
        QCOMPARE(banking::hasOpeningEntry(QStringLiteral("A-1")), openingEntry);
        QCOMPARE(banking::hasRegisterRow(QStringLiteral("A-1")), anyRow);
        QCOMPARE(banking::hasNonZeroOpeningBalance(QStringLiteral("A-1")), nonZero);
    }

    // The reset rewrites every row of the number, whatever the bank, and no other.
    void resetRewritesEveryRowOfTheNumber()
    {
        // Three rows share number 100 across two banks, one name holding an apostrophe. Number
        // 1000 starts with "100" and must not match.
        row("First", "100", "500", "", "500");
        row("O'Brien Bank", "100", "20", "", "500");
        row("First", "100", "", "30", "");
        row("First", "1000", "5", "", "5");
        {
            data::Transaction unit(app->db(), QStringLiteral("test unit"));
            // The return value is the count of rows rewritten: the three rows numbered 100,
            // whatever their bank or prior value.
            QCOMPARE(banking::resetOpeningBalance(QStringLiteral("100"), *Money::parse("650.5")), 3);
            unit.commit();
        }
        QCOMPARE(app->scalar(QStringLiteral("SELECT COUNT(*) FROM BankDepostWithDraw WHERE OpeningBalance = ?"),
                             {*Money::parse("650.5")})
                     .toLongLong(),
                 3);
        QCOMPARE(banking::openingBalance(QStringLiteral("1000")), Money::parse("5"));
    }

    // Item texts split at the first "-" and the first "*" after it.
    void splitItems_data()
    {
        // Worked trace: in "Bank-12-34*Check" the first "-" ends the bank "Bank". The first "*"
        // after it splits "12-34" from "Check". A "*" before the dash stays in the bank, and with
        // no "*" the type is empty.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("bank");
        QTest::addColumn<QString>("accountNo");
        QTest::addColumn<QString>("accountType");
        QTest::newRow("bank account") << "First National-12345*Check" << "First National" << "12345" << "Check";
        QTest::newRow("type with star") << "Bank-1*Save*x" << "Bank" << "1" << "Save*x";
        QTest::newRow("number with dash") << "Bank-12-34*Check" << "Bank" << "12-34" << "Check";
        QTest::newRow("card") << "Visa-4111" << "Visa" << "4111" << "";
        QTest::newRow("star before dash") << "A*B-1*Check" << "A*B" << "1" << "Check";
        QTest::newRow("no dash") << "Hold Payment" << "Hold Payment" << "" << "";
        QTest::newRow("empty") << "" << "" << "" << "";
        QTest::newRow("empty pieces") << "-*" << "" << "" << "";
    }
    void splitItems()
    {
        QFETCH(QString, text);
        QFETCH(QString, bank);
        QFETCH(QString, accountNo);
        QFETCH(QString, accountType);
        const AccountItem item = banking::splitAccountItem(text);
        QCOMPARE(item.bank, bank);
        QCOMPARE(item.accountNo, accountNo);
        QCOMPARE(item.accountType, accountType);
        // Split text carries no key, so every split item has trackingId 0.
        QCOMPARE(item.trackingId, 0);
    }

    // The accounts in table order with their keys; a bank holding "-" keeps its pieces whole.
    void bankAccountsCarryTheirKeys()
    {
        // Row c sets only Bank; its missing AccountNo and AccountType come back as empty strings.
        const qint64 a = app->insert(QStringLiteral("BankInformation"),
                                     {{"Bank", "Zeta Bank"}, {"AccountNo", "9"}, {"AccountType", "Save"}});
        const qint64 b = app->insert(QStringLiteral("BankInformation"),
                                     {{"Bank", "Smith-Jones Bank"}, {"AccountNo", "7*7"}, {"AccountType", "Check"}});
        const qint64 c = app->insert(QStringLiteral("BankInformation"), {{"Bank", "O'Brien Savings"}});
        // Items come in table order (Zeta first, not alphabetical), each with its row key.
        const QVector<AccountItem> items = banking::bankAccounts();
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0], (AccountItem{"Zeta Bank", "9", "Save", a}));
        QCOMPARE(items[1], (AccountItem{"Smith-Jones Bank", "7*7", "Check", b}));
        // text() joins the pieces with "-" and "*". Splitting this text again by the rule above
        // would give bank "Smith", so the item keeps its pieces and key instead.
        QCOMPARE(items[1].text(), QStringLiteral("Smith-Jones Bank-7*7*Check"));
        QCOMPARE(items[2], (AccountItem{"O'Brien Savings", "", "", c}));
        // bankAccount looks an item up by key; a key no row holds gives an empty optional.
        QCOMPARE(banking::bankAccount(b), std::optional<AccountItem>(items[1]));
        QVERIFY(!banking::bankAccount(b + 100));
    }
};

// No widgets are used, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(TestRegister)
#include "tst_register.moc"
