// The one row writer: names checked against the table's declared columns and quoted, values converted by each
// column's declared type and bound.
#include "TestApp.h"
#include "data/RowWriter.h"

#include <QTest>

using data::ColumnValues;
using data::DbError;
using data::Money;
using data::RowWriter;
using testing::TestApp;

// Each slot constructs its own TestApp and RowWriter, so no writer or row from one test is seen by
// another.
class TestRowWriter : public QObject {
    Q_OBJECT
private slots:
    // What reaches the file is the declared type's storage form, whatever form the program had the value in.
    void convertsByDeclaredType_data()
    {
        // The table and column names go to the writer as given; value is what the program hands
        // over and stored is what a plain SQL read gives back.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("stored");
        // Money is stored as an integer of ten-thousandths of a dollar: $1,200.50 reads back as
        // 12005000, Money::fromCents(-1250) (minus $12.50) as -125000, and the whole number 7 as
        // 70000.
        QTest::newRow("money as currency text") << "AccountsReceivable" << "Amount" << QVariant("$1,200.50")
                                                << QVariant(12005000LL);
        QTest::newRow("money as Money") << "AccountsReceivable" << "Amount" << QVariant(Money::fromCents(-1250))
                                        << QVariant(-125000LL);
        QTest::newRow("money as whole number") << "AccountsReceivable" << "Amount" << QVariant(7) << QVariant(70000LL);
        // A date typed as month/day/year, such as 6/5/2024, is stored as the text 2024-06-05, and
        // a QDate ends up in the same form.
        QTest::newRow("date column, typed date") << "AccountsReceivable" << "DueDate" << QVariant("6/5/2024")
                                                 << QVariant("2024-06-05");
        QTest::newRow("date column, QDate") << "PropertyAssessment" << "EntryDate" << QVariant(QDate(2024, 6, 15))
                                            << QVariant("2024-06-15");
        // Yes/no columns hold the integer 1 or 0, whether the value comes in as a bool or as the
        // text No.
        QTest::newRow("yes/no from bool") << "AccountsReceivable" << "Deposited" << QVariant(true) << QVariant(1LL);
        QTest::newRow("yes/no from text") << "PropertyAssessment" << "Section8" << QVariant("No") << QVariant(0LL);
        QTest::newRow("integer from text") << "AccountsReceivable" << "AccountNumber" << QVariant("42")
                                           << QVariant(42LL);
        // An empty string given to an integer column is stored as NULL rather than as 0 or a
        // refusal.
        QTest::newRow("blank integer is Null") << "Employees" << "SupervisorID" << QVariant("") << QVariant();
        // LeaseDate comes back exactly as typed, so a date-shaped value in a text column is not
        // reformatted.
        QTest::newRow("text kept as typed") << "PropertyAssessment" << "LeaseDate" << QVariant("06/05/24")
                                            << QVariant("06/05/24");
        // Single and double quotes come back untouched because the value is bound rather than
        // written into the SQL.
        QTest::newRow("apostrophe") << "Vendors" << "Vendor" << QVariant("O'Brien's \"Best\"")
                                    << QVariant("O'Brien's \"Best\"");
        QTest::newRow("Null stays Null") << "Vendors" << "Vendor" << QVariant() << QVariant();
    }
    // Each value goes through insert, then update clears it to NULL, then update writes it again,
    // so insert and update must convert the same way.
    void convertsByDeclaredType()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(QVariant, stored);
        TestApp app;
        RowWriter writer(app.db(), table);
        // insert returns the new row's id, and the reads below use that id as rowid.
        const qint64 id = writer.insert({{column, value}});
        // Only the table and column names from the data row are put into this read's SQL; the row
        // id is bound.
        const QString read = QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(column, table);
        QCOMPARE(app.scalar(read, {id}), stored);
        // Rewriting the row converts the same way.
        writer.update(QStringLiteral("rowid"), id, {{column, QVariant()}});
        QVERIFY(app.scalar(read, {id}).isNull());
        writer.update(QStringLiteral("rowid"), id, {{column, value}});
        QCOMPARE(app.scalar(read, {id}), stored);
    }

    // Names the table does not declare, or a value its column cannot hold, are refused before anything is written.
    void refusesBeforeWriting_data()
    {
        // values is a ColumnValues list of name/value pairs, and the same list is given to insert,
        // update and updateAll.
        QTest::addColumn<QString>("table");
        QTest::addColumn<ColumnValues>("values");
        // A valid pair comes before the unknown name, so the row must be refused as a whole rather
        // than written up to the bad name.
        QTest::newRow("unknown column") << "Vendors" << ColumnValues{{"Vendor", "A"}, {"NoSuchColumn", 1}};
        // A column name that carries a statement is simply not a declared column, so it is refused
        // like any other unknown name.
        QTest::newRow("SQL in a column name")
            << "Vendors" << ColumnValues{{"Vendor) VALUES ('x'); DELETE FROM Employees; --", "A"}};
        // Names match without regard to case, so Vendor and VENDOR name the same column twice and
        // the row is refused.
        QTest::newRow("a column twice") << "Vendors" << ColumnValues{{"Vendor", "A"}, {"VENDOR", "B"}};
        // Unit is valid in both rows, so the refusal comes from converting the value: ten is not
        // an amount and 2/30/2024 is not a calendar date.
        QTest::newRow("no amount") << "AccountsReceivable" << ColumnValues{{"Unit", "A"}, {"Amount", "ten"}};
        QTest::newRow("no date") << "AccountsReceivable" << ColumnValues{{"Unit", "A"}, {"DueDate", "2/30/2024"}};
        // The table name is checked as well; the throw may come from the constructor or from the
        // write, since both sit inside the checked expression.
        QTest::newRow("unknown table") << "Vendors; DELETE FROM Employees" << ColumnValues{{"Vendor", "A"}};
    }
    // One kept row is seeded in each of two tables, then insert, update on that kept row and
    // updateAll must each throw DbError; afterwards the tables must hold exactly what they held
    // before.
    void refusesBeforeWriting()
    {
        QFETCH(QString, table);
        QFETCH(ColumnValues, values);
        TestApp app;
        // The Employees row count is taken before any attempt, so the later comparison shows no
        // statement reached another table.
        const QVariant employees = app.scalar("SELECT count(*) FROM Employees");
        const qint64 vendor = app.exec("INSERT INTO Vendors (Vendor) VALUES ('Kept')");
        const qint64 charge = app.exec("INSERT INTO AccountsReceivable (Unit) VALUES ('Kept')");
        QVERIFY_THROWS_EXCEPTION(DbError, RowWriter(app.db(), table).insert(values));
        // The key is the kept row of the table being written, so update aims at a row that really
        // exists; for the unknown table it does not matter because the write is refused.
        const qint64 key = table == QLatin1String("Vendors") ? vendor : charge;
        QVERIFY_THROWS_EXCEPTION(DbError, RowWriter(app.db(), table).update(QStringLiteral("rowid"), key, values));
        // updateAll would rewrite every row, so refusing it is what keeps the seeded rows
        // unchanged.
        QVERIFY_THROWS_EXCEPTION(DbError, RowWriter(app.db(), table).updateAll(values));
        // group_concat over the whole table returns exactly Kept only if no row was added and the
        // kept row was not changed.
        QCOMPARE(app.scalar("SELECT group_concat(Vendor) FROM Vendors").toString(), QStringLiteral("Kept"));
        QCOMPARE(app.scalar("SELECT group_concat(Unit) FROM AccountsReceivable").toString(), QStringLiteral("Kept"));
        QCOMPARE(app.scalar("SELECT count(*) FROM Employees"), employees);
        // A key column the table does not declare makes remove throw too.
        QVERIFY_THROWS_EXCEPTION(DbError, RowWriter(app.db(), "Vendors").remove(QStringLiteral("NoSuchKey"), 1));
    }

    // Names are matched without regard to case and written as declared, quoted (a column named Update works);
    // update and delete tell how many rows they touched.
    void namesQuotedAndCounted()
    {
        TestApp app;
        // The table is named in lowercase, and table() reports the spelling the database declares.
        RowWriter tasks(app.db(), QStringLiteral("taskmanager"));
        QCOMPARE(tasks.table(), QStringLiteral("TaskManager"));
        // The lowercase name update matches the declared column Update, and quoting keeps that
        // keyword from breaking the statement.
        const qint64 id = tasks.insert({{QStringLiteral("update"), QStringLiteral("Call the plumber")}});
        QCOMPARE(app.scalar("SELECT \"Update\" FROM TaskManager WHERE TaskTrackingID = ?", {id}).toString(),
                 QStringLiteral("Call the plumber"));
        const ColumnValues done = {{QStringLiteral("Update"), QStringLiteral("Done")}};
        // The key column's name is matched without regard to case too, and update returns the
        // number of rows it changed, here 1.
        QCOMPARE(tasks.update(QStringLiteral("TASKTRACKINGID"), id, done), 1);
        // A key that matches no row gives 0 rather than an error.
        QCOMPARE(tasks.update(QStringLiteral("TaskTrackingID"), id + 1, done), 0);
        // An empty value list writes nothing and reports 0 rows.
        QCOMPARE(tasks.update(QStringLiteral("TaskTrackingID"), id, {}), 0);
        QCOMPARE(app.scalar("SELECT \"Update\" FROM TaskManager").toString(), QStringLiteral("Done"));
        // An insert with no values still adds a row, which gets the next key, id + 1.
        const qint64 empty = tasks.insert({});
        QCOMPARE(empty, id + 1);
        // Removing the same key twice gives 1 and then 0, and the row added with no values is the
        // one left.
        QCOMPARE(tasks.remove(QStringLiteral("TaskTrackingID"), id), 1);
        QCOMPARE(tasks.remove(QStringLiteral("TaskTrackingID"), id), 0);
        QCOMPARE(app.scalar("SELECT count(*) FROM TaskManager").toLongLong(), 1);
    }

    // One writer adding many rows: each row's values converted by its columns, names given in another order or
    // another set written where they are named, and a refused row between them writes nothing.
    void oneWriterManyRows()
    {
        TestApp app;
        // The same writer is reused for every insert below, including after a refused one.
        RowWriter writer(app.db(), QStringLiteral("AccountsReceivable"));
        // Amounts arrive as $1.50, the integer 2 and the text 3, and dates as text or as a QDate;
        // each is converted by its column's type.
        const qint64 a = writer.insert({{"Unit", "A"}, {"Amount", "$1.50"}, {"DueDate", "6/5/2024"}});
        const qint64 b = writer.insert({{"Unit", "B"}, {"Amount", 2}, {"DueDate", QDate(2024, 7, 1)}});
        // The pairs are listed in a different order, yet each value still lands in the column it
        // names.
        const qint64 c = writer.insert({{"DueDate", "8/1/2024"}, {"Unit", "C"}, {"Amount", "3"}});
        // Row D is refused because of ten, leaves no row behind, and the writer keeps working for
        // E and F.
        QVERIFY_THROWS_EXCEPTION(DbError, writer.insert({{"Unit", "D"}, {"Amount", "ten"}, {"DueDate", "1/1/2024"}}));
        // This row names a different set of columns, lowercase unit and Paid, with no Amount or
        // DueDate.
        const qint64 e = writer.insert({{"unit", "E"}, {"Paid", "$4.00"}});
        const qint64 f = writer.insert({{"Unit", "F"}, {"Amount", "$6"}, {"DueDate", "9/1/2024"}});
        // The four columns are joined with |, and ifnull turns a NULL into an empty part; per the
        // expected strings, an unwritten Amount or Paid reads back as 0 while row E's DueDate
        // stays NULL.
        const QString read = QStringLiteral("SELECT Unit || '|' || ifnull(Amount, '') || '|' || ifnull(Paid, '') || "
                                            "'|' || ifnull(DueDate, '') FROM AccountsReceivable WHERE rowid = ?");
        // Under the same scale, $1.50 becomes 15000 and the bare 2 becomes 20000.
        QCOMPARE(app.scalar(read, {a}).toString(), QStringLiteral("A|15000|0|2024-06-05"));
        QCOMPARE(app.scalar(read, {b}).toString(), QStringLiteral("B|20000|0|2024-07-01"));
        QCOMPARE(app.scalar(read, {c}).toString(), QStringLiteral("C|30000|0|2024-08-01"));
        QCOMPARE(app.scalar(read, {e}).toString(), QStringLiteral("E|0|40000|"));
        QCOMPARE(app.scalar(read, {f}).toString(), QStringLiteral("F|60000|0|2024-09-01"));
        // No row for unit D exists, so the refused insert left nothing partly written.
        QCOMPARE(app.scalar("SELECT count(*) FROM AccountsReceivable WHERE Unit = 'D'").toLongLong(), 0);
    }

    // The writes of a whole table: every row rewritten in one statement (values converted as for one row), every
    // row deleted, and rows copied from a SELECT with bound values into named columns (checked and quoted).
    void wholeTableWrites()
    {
        TestApp app;
        // CashFlow is emptied first, so the counts below cover only the three rows added here.
        app.exec("DELETE FROM CashFlow");
        RowWriter cashFlow(app.db(), QStringLiteral("cashflow"));
        for (const char *unit : {"A", "B", "C"})
            cashFlow.insert({{QStringLiteral("Unit"), QString::fromLatin1(unit)}});
        // amountpaid is given in lowercase; each value is converted exactly as it would be for a
        // single row.
        const ColumnValues paid = {{QStringLiteral("amountpaid"), "$1,200.50"},
                                   {QStringLiteral("PaymentDate"), "6/5/2024"}};
        // updateAll rewrites every row and returns how many it changed, here all 3.
        QCOMPARE(cashFlow.updateAll(paid), 3);
        QCOMPARE(app.scalar("SELECT count(*) FROM CashFlow WHERE AmountPaid = 12005000 AND PaymentDate = '2024-06-05'")
                     .toLongLong(),
                 3);
        // An empty value list writes nothing and returns 0.
        QCOMPARE(cashFlow.updateAll({}), 0);
        // removeAll returns the number of rows deleted: 3, then 0 once the table is empty.
        QCOMPARE(cashFlow.removeAll(), 3);
        QCOMPARE(cashFlow.removeAll(), 0);

        // Two throwaway writers add the source rows for the copy into CashFlow.
        RowWriter(app.db(), QStringLiteral("Vendors")).insert({{QStringLiteral("Vendor"), QStringLiteral("O'Brien")}});
        RowWriter(app.db(), QStringLiteral("Vendors")).insert({{QStringLiteral("Vendor"), QStringLiteral("Other")}});
        // The ? in the SELECT is bound from the list given to insertSelected, so only the first
        // vendor passes Vendor <> 'Other'.
        const QString select = QStringLiteral("SELECT Vendor, 'Expense' FROM Vendors WHERE Vendor <> ? ORDER BY rowid");
        // The target names are checked and matched without regard to case, then filled in order
        // from the SELECT's output columns; the call returns the number of rows copied, 1.
        QCOMPARE(cashFlow.insertSelected({QStringLiteral("TENANTPAYEE"), QStringLiteral("ExpenseIncome")}, select,
                                         {QStringLiteral("Other")}),
                 1);
        QCOMPARE(app.scalar("SELECT TenantPayee || '/' || ExpenseIncome FROM CashFlow").toString(),
                 QStringLiteral("O'Brien/Expense"));
        const QStringList unknown = {QStringLiteral("TenantPayee"), QStringLiteral("Nope")};
        // A target name CashFlow does not declare refuses the whole copy, and the count stays at
        // 1.
        QVERIFY_THROWS_EXCEPTION(DbError, cashFlow.insertSelected(unknown, select, {QStringLiteral("Other")}));
        QCOMPARE(app.scalar("SELECT count(*) FROM CashFlow").toLongLong(), 1);
    }
};

// A test main without a GUI application, which is enough for database-only checks.
QTEST_GUILESS_MAIN(TestRowWriter)
#include "tst_rowwriter.moc"
