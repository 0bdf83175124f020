#include "TestApp.h"
#include "data/Recordset.h"

#include <QTest>

using data::DbError;
using data::Money;
using data::Recordset;
using testing::TestApp;

Q_DECLARE_METATYPE(QVariant)

class TestRecordset : public QObject {
    Q_OBJECT
private slots:
    // Every declared type takes a value and gives back what the program expects, Null and "" kept apart.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("in");
        QTest::addColumn<QVariant>("out");
        QTest::addColumn<QVariant>("stored");
        const QVariant null;
        QTest::newRow("text") << "T" << QVariant("O'Brien") << QVariant("O'Brien") << QVariant("O'Brien");
        QTest::newRow("text empty") << "T" << QVariant("") << QVariant("") << QVariant("");
        QTest::newRow("text null") << "T" << null << null << null;
        QTest::newRow("text keeps a typed date") << "T" << QVariant("06/05/24") << QVariant("06/05/24")
                                                  << QVariant("06/05/24");
        QTest::newRow("integer") << "I" << QVariant(9000000000LL) << QVariant(9000000000LL) << QVariant(9000000000LL);
        QTest::newRow("integer from text") << "I" << QVariant("42") << QVariant(42LL) << QVariant(42LL);
        QTest::newRow("integer null") << "I" << null << null << null;
        QTest::newRow("double") << "D" << QVariant(2.5) << QVariant(2.5) << QVariant(2.5);
        QTest::newRow("money formatted") << "C" << QVariant("$1,200.00") << QVariant::fromValue(Money::fromDollars(1200))
                                         << QVariant(12000000LL);
        QTest::newRow("money negative") << "C" << QVariant("($12.50)")
                                        << QVariant::fromValue(Money::fromCents(-1250)) << QVariant(-125000LL);
        QTest::newRow("money plain") << "C" << QVariant("1200.5") << QVariant::fromValue(Money::fromCents(120050))
                                     << QVariant(12005000LL);
        QTest::newRow("money value") << "C" << QVariant::fromValue(Money::fromUnits(1))
                                     << QVariant::fromValue(Money::fromUnits(1)) << QVariant(1LL);
        QTest::newRow("money whole number") << "C" << QVariant(3) << QVariant::fromValue(Money::fromDollars(3))
                                            << QVariant(30000LL);
        QTest::newRow("money null") << "C" << null << null << null;
        QTest::newRow("date") << "DT" << QVariant(QDate(2024, 6, 15)) << QVariant(QDate(2024, 6, 15))
                              << QVariant("2024-06-15");
        QTest::newRow("date from text") << "DT" << QVariant("2/29/2024") << QVariant(QDate(2024, 2, 29))
                                        << QVariant("2024-02-29");
        QTest::newRow("date and time") << "DT" << QVariant(QDateTime(QDate(2024, 6, 15), QTime(14, 30)))
                                       << QVariant(QDateTime(QDate(2024, 6, 15), QTime(14, 30)))
                                       << QVariant("2024-06-15 14:30:00");
        QTest::newRow("date null") << "DT" << null << null << null;
        QTest::newRow("yes") << "Y" << QVariant(true) << QVariant(true) << QVariant(1LL);
        QTest::newRow("no") << "Y" << QVariant(false) << QVariant(false) << QVariant(0LL);
        QTest::newRow("yes from text") << "Y" << QVariant("True") << QVariant(true) << QVariant(1LL);
        QTest::newRow("yes null") << "Y" << null << null << null;
    }
    void roundTrip()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, in);
        QFETCH(QVariant, out);
        QFETCH(QVariant, stored);
        TestApp app;
        app.exec("CREATE TABLE Scratch (ID INTEGER PRIMARY KEY AUTOINCREMENT, T TEXT COLLATE NOCASE, I INTEGER, "
                 "D DOUBLE, C CURRENCY, DT DATETIME, Y YESNO)");
        Recordset rs(app.db());
        rs.open("Scratch");
        rs.addNew();
        rs.setValue(column, in);
        rs.update();
        const qint64 id = rs.integer("ID");
        QVERIFY(id > 0);

        Recordset back(app.db());
        back.open("SELECT * FROM Scratch WHERE ID = ?", {id});
        QCOMPARE(back.recordCount(), 1);
        const QVariant v = back.value(column);
        QCOMPARE(v.isNull(), out.isNull());
        if (!out.isNull()) {
            QCOMPARE(v.metaType(), out.metaType());
            if (out.metaType().id() == qMetaTypeId<Money>())
                QCOMPARE(v.value<Money>(), out.value<Money>());
            else
                QCOMPARE(v, out);
        }
        const QVariant raw = app.scalar(QStringLiteral("SELECT %1 FROM Scratch WHERE ID = ?").arg(column), {id});
        QCOMPARE(raw.isNull(), stored.isNull());
        if (!stored.isNull())
            QCOMPARE(raw, stored);
    }

    void refusesWhatAColumnCannotHold_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("text");
        QTest::newRow("money word") << "C" << "ten dollars";
        QTest::newRow("money empty") << "C" << "";
        QTest::newRow("impossible date") << "DT" << "2/30/2024";
        QTest::newRow("date word") << "DT" << "tomorrow";
        QTest::newRow("yes/no word") << "Y" << "maybe";
        QTest::newRow("whole number") << "I" << "12b";
    }
    void refusesWhatAColumnCannotHold()
    {
        QFETCH(QString, column);
        QFETCH(QString, text);
        TestApp app;
        app.exec("CREATE TABLE Scratch (ID INTEGER PRIMARY KEY AUTOINCREMENT, I INTEGER, C CURRENCY, DT DATETIME, Y YESNO)");
        Recordset rs(app.db());
        rs.open("Scratch");
        rs.addNew();
        QVERIFY_THROWS_EXCEPTION(DbError, rs.setValue(column, text));
        rs.cancelUpdate();
        QCOMPARE(app.scalar("SELECT count(*) FROM Scratch").toLongLong(), 0);
    }

    void moneySumsStayExact()
    {
        TestApp app;
        for (int i = 0; i < 300; ++i)
            app.insert("AccountsReceivable", {{"Amount", "$0.10"}, {"Paid", "0.07"}});
        Recordset rs(app.db());
        rs.open("SELECT SUM(Amount) AS Due, SUM(Paid) AS Paid FROM AccountsReceivable");
        QCOMPARE(rs.money("Due"), Money::fromDollars(30));
        QCOMPARE(rs.money("paid"), Money::fromCents(2100));
        QCOMPARE((rs.money("Due") - rs.money("Paid")).toCurrencyText(), QStringLiteral("$9.00"));
    }

    // A name with an apostrophe is stored, found (in any case), changed and deleted.
    void apostropheNames()
    {
        TestApp app;
        const qint64 id = app.insert("RenterInformation", {{"LastName", "O'Brien"}, {"FirstName", "Pat"}});
        Recordset rs(app.db());
        rs.open("SELECT * FROM RenterInformation WHERE LastName = ?", {"o'brien"});
        QCOMPARE(rs.recordCount(), 1);
        QCOMPARE(rs.integer("RenterID"), id);
        QCOMPARE(rs.text("lastname"), QStringLiteral("O'Brien"));
        rs.setValue("FirstName", "Bob's");
        rs.update();
        QCOMPARE(app.scalar("SELECT FirstName FROM RenterInformation WHERE RenterID = ?", {id}).toString(),
                 QStringLiteral("Bob's"));
        rs.open("SELECT RenterID FROM RenterInformation WHERE FirstName = ? AND LastName = ?", {"Bob's", "O'Brien"});
        QCOMPARE(rs.recordCount(), 1);
        rs.deleteCurrent();
        QCOMPARE(app.scalar("SELECT count(*) FROM RenterInformation").toLongLong(), 0);
    }

    void tableOrderIsInsertionOrder()
    {
        TestApp app;
        app.exec("DELETE FROM Generic");
        for (const char *v : {"Water", "Electric", "Gas", "Alarm"})
            app.exec("INSERT INTO Generic (ChargeTypeCategories) VALUES (?)", {QString::fromLatin1(v)});
        // Explicit keys given out of order still come back in key order, the table's own order.
        app.exec("INSERT INTO Vendors (TrackingID, Vendor) VALUES (50, 'Zed')");
        app.exec("INSERT INTO Vendors (TrackingID, Vendor) VALUES (7, 'Acme')");
        Recordset rs(app.db());
        rs.open("Generic");
        QStringList seen;
        for (; !rs.eof(); rs.moveNext())
            seen << rs.text("ChargeTypeCategories");
        QCOMPARE(seen, QStringList({"Water", "Electric", "Gas", "Alarm"}));
        rs.open("Vendors");
        QCOMPARE(rs.text("Vendor"), QStringLiteral("Acme"));
    }

    void fieldNamesIgnoreCase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("as declared") << "FirstName";
        QTest::newRow("lower") << "firstname";
        QTest::newRow("upper") << "FIRSTNAME";
        QTest::newRow("mixed") << "fIrStNaMe";
    }
    void fieldNamesIgnoreCase()
    {
        QFETCH(QString, name);
        TestApp app;
        Recordset rs(app.db());
        rs.open("Employees");
        QCOMPARE(rs.text(name), QStringLiteral("System"));
        rs.setValue(name, "Sys");
        rs.update();
        QCOMPARE(app.scalar("SELECT FirstName FROM Employees WHERE EmployeeID = 1").toString(), QStringLiteral("Sys"));
    }

    void failuresAreObservable()
    {
        TestApp app;
        Recordset rs(app.db());
        rs.open("Employees");
        QVERIFY_THROWS_EXCEPTION(DbError, rs.value("NoSuchColumn"));
        QVERIFY_THROWS_EXCEPTION(DbError, rs.setValue("NoSuchColumn", 1));
        rs.open("SELECT * FROM Employees WHERE LastName = ?", {"Nobody"});
        QVERIFY(rs.eof());
        QCOMPARE(rs.recordCount(), 0);
        QVERIFY_THROWS_EXCEPTION(DbError, rs.value("LastName"));
        rs.close();
        QVERIFY(!rs.isOpen());
        QVERIFY_THROWS_EXCEPTION(DbError, rs.value("LastName"));
        QVERIFY_THROWS_EXCEPTION(DbError, rs.open("SELECT * FROM NoSuchTable"));
        QVERIFY_THROWS_EXCEPTION(DbError, rs.open("SELECT * FROM Employees WHERE EmployeeID = ?")); // value missing
        // A computed result cannot be edited.
        rs.open("SELECT DISTINCT LastName FROM Employees");
        QVERIFY_THROWS_EXCEPTION(DbError, rs.setValue("LastName", "x"));
    }

    void walkingAndEditing()
    {
        TestApp app;
        Recordset rs(app.db());
        rs.open("Vendors");
        QVERIFY(rs.eof() && rs.bof());
        for (const char *v : {"A", "B", "C"}) {
            rs.addNew();
            rs.setValue("Vendor", QString::fromLatin1(v));
            rs.update();
        }
        QCOMPARE(rs.recordCount(), 3);
        QCOMPARE(rs.absolutePosition(), 3); // the added row is current
        QCOMPARE(rs.text("Vendor"), QStringLiteral("C"));
        QVERIFY(rs.integer("TrackingID") > 0); // the new key is there after update
        rs.setAbsolutePosition(2);
        QCOMPARE(rs.text("Vendor"), QStringLiteral("B"));
        rs.deleteCurrent();
        QCOMPARE(rs.recordCount(), 2);
        rs.moveNext();
        QCOMPARE(rs.text("Vendor"), QStringLiteral("C"));
        QCOMPARE(rs.absolutePosition(), 2);
        rs.moveFirst();
        QCOMPARE(rs.text("Vendor"), QStringLiteral("A"));
        // The snapshot does not see rows written by others until requery.
        app.exec("INSERT INTO Vendors (Vendor) VALUES ('D')");
        QCOMPARE(rs.recordCount(), 2);
        rs.requery();
        QCOMPARE(rs.recordCount(), 3);
        // A SELECT of some columns of one table can be edited too.
        rs.open("SELECT TrackingID, Vendor FROM Vendors WHERE Vendor = ?", {"d"});
        rs.setValue("Vendor", "Delta");
        rs.update();
        QCOMPARE(app.scalar("SELECT count(*) FROM Vendors WHERE Vendor = 'Delta'").toLongLong(), 1);
    }

    // An amount the file holds is read exactly up to the ends of Money's range; beyond them (a damaged file) the
    // read is refused with a clear error instead of wrapping around or reading as zero.
    void storedAmountsAtTheBounds_data()
    {
        QTest::addColumn<QString>("stored"); // an SQL literal
        QTest::addColumn<bool>("readable");
        QTest::addColumn<qlonglong>("units");
        QTest::newRow("largest") << "9223372036854775807" << true << 9223372036854775807LL;
        QTest::newRow("smallest") << "-9223372036854775807" << true << -9223372036854775807LL;
        QTest::newRow("largest as currency text") << "'$922,337,203,685,477.58'" << true << 9223372036854775800LL;
        QTest::newRow("number with decimals") << "1200.5" << true << 12005000LL;
        QTest::newRow("blank text") << "''" << true << 0LL;
        QTest::newRow("one below the smallest") << "-9223372036854775808" << false << 0LL;
        QTest::newRow("huge number with decimals") << "1e300" << false << 0LL;
        QTest::newRow("beyond as decimals") << "930000000000000.5" << false << 0LL;
        QTest::newRow("beyond as currency text") << "'$922,337,203,685,477.59'" << false << 0LL;
        QTest::newRow("beyond as number text") << "'922337203685477.5808'" << false << 0LL;
        QTest::newRow("twenty digits as text") << "'99999999999999999999'" << false << 0LL;
        QTest::newRow("no amount") << "'ten dollars'" << false << 0LL;
    }
    void storedAmountsAtTheBounds()
    {
        QFETCH(QString, stored);
        QFETCH(bool, readable);
        QFETCH(qlonglong, units);
        TestApp app;
        app.exec(QStringLiteral("INSERT INTO AccountsReceivable (Unit, Amount) VALUES ('12 Elm St', %1)").arg(stored));
        Recordset rs(app.db());
        rs.open("SELECT Unit, Amount FROM AccountsReceivable");
        if (readable) {
            QCOMPARE(rs.money("Amount").units(), units);
            return;
        }
        try {
            rs.value("Amount");
            QFAIL("an amount beyond the range was read");
        } catch (const DbError &e) {
            QVERIFY2(e.message().contains(QLatin1String("where an amount belongs")), e.what());
        }
        QVERIFY_THROWS_EXCEPTION(DbError, rs.money("Amount"));
        QCOMPARE(rs.text("Unit"), QStringLiteral("12 Elm St")); // the rest of the row still reads
    }

    // A failed step inside a transaction leaves nothing of the transaction behind.
    void transactionAllOrNothing()
    {
        TestApp app;
        auto &db = app.db();
        try {
            data::Transaction t(db);
            Recordset rs(db);
            rs.open("PropertyAssessment");
            rs.addNew();
            rs.setValue("Address", "12 Elm St");
            rs.setValue("Tenant", "Open");
            rs.update();
            db.execute("INSERT INTO AccountsReceivable (Unit, Amount) VALUES (?, ?)", {"12 Elm St", Money::fromDollars(5)});
            db.execute("INSERT INTO NoSuchTable VALUES (1)"); // fails
            t.commit();
            QFAIL("the failing step did not fail");
        } catch (const DbError &) {
        }
        QCOMPARE(db.transactionDepth(), 0);
        QCOMPARE(app.scalar("SELECT count(*) FROM PropertyAssessment").toLongLong(), 0);
        QCOMPARE(app.scalar("SELECT count(*) FROM AccountsReceivable").toLongLong(), 0);

        // Nested: an inner failure undone alone when the outer goes on and commits.
        {
            data::Transaction outer(db);
            db.execute("INSERT INTO Vendors (Vendor) VALUES ('kept')");
            try {
                data::Transaction inner(db);
                db.execute("INSERT INTO Vendors (Vendor) VALUES ('dropped')");
                throw DbError("stop");
            } catch (const DbError &) {
            }
            outer.commit();
        }
        QCOMPARE(app.scalar("SELECT group_concat(Vendor) FROM Vendors").toString(), QStringLiteral("kept"));
    }
};

QTEST_GUILESS_MAIN(TestRecordset)
#include "tst_recordset.moc"
