// The one reader of result rows: columns named as the statement names them (found without regard to case, a repeated
// name giving the first), typed by their declarations and traced to the table column they read; values as stored
// or as the program sees them.
#include "TestApp.h"
#include "data/RowReader.h"

#include <QTest>

using data::ColumnType;
using data::DbError;
using data::Money;
using data::RowReader;
using data::Statement;
using testing::TestApp;

class TestRowReader : public QObject {
    Q_OBJECT
private slots:
    void readsColumnsAndValues()
    {
        TestApp app;
        app.exec("INSERT INTO AccountsReceivable (Tenant, Amount, DueDate, Deposited) VALUES (?, ?, ?, ?)",
                 {"O'Brien", QVariant::fromValue(Money::fromCents(123450)), QDate(2024, 6, 5), true});
        Statement rows(app.db(),
                       "SELECT rowid, Tenant, Amount, DueDate, Deposited, Amount * 2 AS Twice, Tenant AS amount "
                       "FROM AccountsReceivable WHERE Tenant = ?",
                       {"o'brien"});
        const RowReader reader(rows, 1); // the rowid read apart
        QCOMPARE(reader.names(), QStringList({"Tenant", "Amount", "DueDate", "Deposited", "Twice", "amount"}));
        QCOMPARE(reader.indexOf("AMOUNT"), 1); // a repeated name gives the first
        QCOMPARE(reader.indexOf("Nothing"), -1);
        QCOMPARE(reader.type(1), ColumnType::Currency);
        QCOMPARE(reader.type(2), ColumnType::DateTime);
        QCOMPARE(reader.type(4), ColumnType::Unknown); // computed
        QCOMPARE(reader.sourceTable(0), QString("AccountsReceivable"));
        QCOMPARE(reader.sourceColumn(5), QString("Tenant"));
        QVERIFY(reader.sourceColumn(4).isEmpty());

        QVERIFY(rows.next());
        QVERIFY(rows.integer(0) > 0);
        QCOMPARE(reader.stored(1), QVariant(12345000LL));
        QCOMPARE(reader.value(1).value<Money>(), Money::fromCents(123450));
        QCOMPARE(reader.value(2), QVariant(QDate(2024, 6, 5)));
        QCOMPARE(reader.value(3), QVariant(true));
        QCOMPARE(reader.value(4), QVariant(24690000LL));
        QCOMPARE(reader.storedRow().size(), 6);
        const RowReader columns = reader.columnsOnly();
        QCOMPARE(columns.typed(1, QVariant(12345000LL)).value<Money>(), Money::fromCents(123450));
        QVERIFY_THROWS_EXCEPTION(DbError, columns.stored(0));
        QVERIFY(!rows.next());
    }
};

QTEST_GUILESS_MAIN(TestRowReader)
#include "tst_rowreader.moc"
