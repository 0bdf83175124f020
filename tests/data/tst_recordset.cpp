/*
 * Exercises Recordset, Statement, Transaction and singleTableSelect against a database that each
 * test builds afresh through its own TestApp, so no test sees another's rows. Values are written
 * through a Recordset or Statement and then checked two ways: as the program reads them back, and
 * as raw values taken straight from the file with app.scalar. The data-driven slots pair a *_data
 * table with a slot that QFETCHes each row, and each row runs once against a new database. Other
 * slots walk and edit rows to pin down position, count, eof and bof, snapshot and requery
 * behaviour, and which failures raise DbError.
 */
#include "TestApp.h"
#include "data/Recordset.h"
#include "data/SingleTableSelect.h"

#include <QTest>

using data::DbError;
using data::Money;
using data::Recordset;
using testing::TestApp;

// Lets the data tables below declare QVariant columns with QTest::addColumn.
Q_DECLARE_METATYPE(QVariant)

class TestRecordset : public QObject {
    Q_OBJECT
private slots:
    // Every declared type takes a value and gives back what the program expects, Null and "" kept apart.
    void roundTrip_data()
    {
        // The column of the Scratch table each row writes to; its declared type picks the
        // conversion.
        QTest::addColumn<QString>("column");
        // The value handed to setValue, as text or as an already typed value.
        QTest::addColumn<QVariant>("in");
        // What Recordset::value gives back, compared by type as well as by value.
        QTest::addColumn<QVariant>("out");
        // What the file holds, read past the Recordset, showing the storage form of each type.
        QTest::addColumn<QVariant>("stored");
        // A default QVariant is null; the null rows check that Null survives and is never turned
        // into "" or 0.
        const QVariant null;
        QTest::newRow("text") << "T" << QVariant("O'Brien") << QVariant("O'Brien") << QVariant("O'Brien");
        QTest::newRow("text empty") << "T" << QVariant("") << QVariant("") << QVariant("");
        QTest::newRow("text null") << "T" << null << null << null;
        // A TEXT column does no conversion, so date-like text comes back unchanged as text.
        QTest::newRow("text keeps a typed date") << "T" << QVariant("06/05/24") << QVariant("06/05/24")
                                                  << QVariant("06/05/24");
        QTest::newRow("integer") << "I" << QVariant(9000000000LL) << QVariant(9000000000LL) << QVariant(9000000000LL);
        // Text into an INTEGER column is converted on write and reads back as qlonglong 42, not as
        // the string.
        QTest::newRow("integer from text") << "I" << QVariant("42") << QVariant(42LL) << QVariant(42LL);
        QTest::newRow("integer null") << "I" << null << null << null;
        QTest::newRow("double") << "D" << QVariant(2.5) << QVariant(2.5) << QVariant(2.5);
        // Currency is stored as whole units at 10000 per dollar, so "$1,200.00" is 1200 × 10000 =
        // 12000000; commas and the sign are parsed away.
        QTest::newRow("money formatted") << "C" << QVariant("$1,200.00") << QVariant::fromValue(Money::fromDollars(1200))
                                         << QVariant(12000000LL);
        // Parentheses mark a negative amount: -1250 cents × 100 units per cent = -125000.
        QTest::newRow("money negative") << "C" << QVariant("($12.50)")
                                        << QVariant::fromValue(Money::fromCents(-1250)) << QVariant(-125000LL);
        QTest::newRow("money plain") << "C" << QVariant("1200.5") << QVariant::fromValue(Money::fromCents(120050))
                                     << QVariant(12005000LL);
        // A single unit, the smallest step Money holds, is kept exactly.
        QTest::newRow("money value") << "C" << QVariant::fromValue(Money::fromUnits(1))
                                     << QVariant::fromValue(Money::fromUnits(1)) << QVariant(1LL);
        // A plain int is taken as whole dollars: 3 × 10000 = 30000.
        QTest::newRow("money whole number") << "C" << QVariant(3) << QVariant::fromValue(Money::fromDollars(3))
                                            << QVariant(30000LL);
        QTest::newRow("money null") << "C" << null << null << null;
        // Dates are stored as ISO text, which also sorts correctly as text.
        QTest::newRow("date") << "DT" << QVariant(QDate(2024, 6, 15)) << QVariant(QDate(2024, 6, 15))
                              << QVariant("2024-06-15");
        // Text dates are read month first; the leap day of 2024 is accepted.
        QTest::newRow("date from text") << "DT" << QVariant("2/29/2024") << QVariant(QDate(2024, 2, 29))
                                        << QVariant("2024-02-29");
        // A date-time is stored with seconds, as "yyyy-MM-dd HH:mm:ss".
        QTest::newRow("date and time") << "DT" << QVariant(QDateTime(QDate(2024, 6, 15), QTime(14, 30)))
                                       << QVariant(QDateTime(QDate(2024, 6, 15), QTime(14, 30)))
                                       << QVariant("2024-06-15 14:30:00");
        QTest::newRow("date null") << "DT" << null << null << null;
        // Yes/no is stored as the integers 1 and 0 but reads back as bool.
        QTest::newRow("yes") << "Y" << QVariant(true) << QVariant(true) << QVariant(1LL);
        QTest::newRow("no") << "Y" << QVariant(false) << QVariant(false) << QVariant(0LL);
        // Yes/no also accepts the text "True".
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
        // Each declared type name here (CURRENCY, DATETIME, YESNO) is what decides the conversion
        // that setValue and value apply.
        app.exec("CREATE TABLE Scratch (ID INTEGER PRIMARY KEY AUTOINCREMENT, T TEXT COLLATE NOCASE, I INTEGER, "
                 "D DOUBLE, C CURRENCY, DT DATETIME, Y YESNO)");
        Recordset rs(app.db());
        rs.open("Scratch");
        // addNew, setValue and update together insert one row; nothing reaches the file before
        // update.
        rs.addNew();
        rs.setValue(column, in);
        rs.update();
        // The key is read from the same recordset, so update must leave the new row current with
        // its assigned ID.
        const qint64 id = rs.integer("ID");
        QVERIFY(id > 0);

        Recordset back(app.db());
        // A second recordset with a bound key reads the row as it is in the file, not from the
        // first recordset's copy.
        back.open("SELECT * FROM Scratch WHERE ID = ?", {id});
        QCOMPARE(back.recordCount(), 1);
        const QVariant v = back.value(column);
        // Null-ness is compared first so that a null result never meets the type and value checks.
        QCOMPARE(v.isNull(), out.isNull());
        if (!out.isNull()) {
            // The meta type must match too; "42" read back as a QString would otherwise pass a
            // loose comparison.
            QCOMPARE(v.metaType(), out.metaType());
            // Money is compared as Money values, unwrapped from the QVariant.
            if (out.metaType().id() == qMetaTypeId<Money>())
                QCOMPARE(v.value<Money>(), out.value<Money>());
            else
                QCOMPARE(v, out);
        }
        // The column name is spliced into the SQL text because an identifier cannot be a bound
        // parameter.
        const QVariant raw = app.scalar(QStringLiteral("SELECT %1 FROM Scratch WHERE ID = ?").arg(column), {id});
        QCOMPARE(raw.isNull(), stored.isNull());
        if (!stored.isNull())
            QCOMPARE(raw, stored);
    }

    // Text that each typed column must refuse at setValue; each row runs against an empty Scratch
    // table.
    void refusesWhatAColumnCannotHold_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("text");
        QTest::newRow("money word") << "C" << "ten dollars";
        // Empty text is refused when written to a currency column, while an empty value already in
        // the file reads as zero (see storedAmountsAtTheBounds).
        QTest::newRow("money empty") << "C" << "";
        // February 30 is refused even though each part is in range.
        QTest::newRow("impossible date") << "DT" << "2/30/2024";
        QTest::newRow("date word") << "DT" << "tomorrow";
        QTest::newRow("yes/no word") << "Y" << "maybe";
        // A number followed by other characters is refused whole, not read as 12.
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
        // The refusal happens in setValue itself, before any update.
        QVERIFY_THROWS_EXCEPTION(DbError, rs.setValue(column, text));
        // cancelUpdate drops the pending new row, so the count below proves no partial row was
        // written.
        rs.cancelUpdate();
        QCOMPARE(app.scalar("SELECT count(*) FROM Scratch").toLongLong(), 0);
    }

    void moneySumsStayExact()
    {
        TestApp app;
        // 300 rows of $0.10 and 0.07; summed as binary doubles these would drift off the exact
        // total.
        for (int i = 0; i < 300; ++i)
            app.insert("AccountsReceivable", {{"Amount", "$0.10"}, {"Paid", "0.07"}});
        Recordset rs(app.db());
        // SUM runs over the stored integer units, so the totals are exact: 300 × 1000 = 300000
        // units, which is $30.
        rs.open("SELECT SUM(Amount) AS Due, SUM(Paid) AS Paid FROM AccountsReceivable");
        QCOMPARE(rs.money("Due"), Money::fromDollars(30));
        // The lower-case "paid" finds the Paid column because field names ignore case; 300 × 700
        // units = 2100 cents.
        QCOMPARE(rs.money("paid"), Money::fromCents(2100));
        // $30.00 − $21.00 = $9.00, formatted with a dollar sign and two decimals.
        QCOMPARE((rs.money("Due") - rs.money("Paid")).toCurrencyText(), QStringLiteral("$9.00"));
    }

    // A name with an apostrophe is stored, found (in any case), changed and deleted.
    void apostropheNames()
    {
        TestApp app;
        // insert returns the new row's key, which is checked against the row found below.
        const qint64 id = app.insert("RenterInformation", {{"LastName", "O'Brien"}, {"FirstName", "Pat"}});
        Recordset rs(app.db());
        // The apostrophe travels as a bound value, and the match ignores case: "o'brien" finds
        // "O'Brien".
        rs.open("SELECT * FROM RenterInformation WHERE LastName = ?", {"o'brien"});
        QCOMPARE(rs.recordCount(), 1);
        QCOMPARE(rs.integer("RenterID"), id);
        // The text comes back as stored, in its original case, even though the column name is
        // asked for in lower case.
        QCOMPARE(rs.text("lastname"), QStringLiteral("O'Brien"));
        // A SELECT * of one table is editable; update writes the change back to the row it came
        // from.
        rs.setValue("FirstName", "Bob's");
        rs.update();
        QCOMPARE(app.scalar("SELECT FirstName FROM RenterInformation WHERE RenterID = ?", {id}).toString(),
                 QStringLiteral("Bob's"));
        // Reopening replaces the current rows with the new query's result; both bound values hold
        // apostrophes.
        rs.open("SELECT RenterID FROM RenterInformation WHERE FirstName = ? AND LastName = ?", {"Bob's", "O'Brien"});
        QCOMPARE(rs.recordCount(), 1);
        // deleteCurrent removes the row from the table itself, not only from the recordset.
        rs.deleteCurrent();
        QCOMPARE(app.scalar("SELECT count(*) FROM RenterInformation").toLongLong(), 0);
    }

    void tableOrderIsInsertionOrder()
    {
        TestApp app;
        // Generic is emptied first so that only the four rows inserted here are walked.
        app.exec("DELETE FROM Generic");
        for (const char *v : {"Water", "Electric", "Gas", "Alarm"})
            app.exec("INSERT INTO Generic (ChargeTypeCategories) VALUES (?)", {QString::fromLatin1(v)});
        // Explicit keys given out of order still come back in key order, the table's own order.
        app.exec("INSERT INTO Vendors (TrackingID, Vendor) VALUES (50, 'Zed')");
        // Acme has the smaller key but is inserted second; opening the table must still put it
        // first.
        app.exec("INSERT INTO Vendors (TrackingID, Vendor) VALUES (7, 'Acme')");
        Recordset rs(app.db());
        // A bare table name opens the whole table in key order.
        rs.open("Generic");
        QStringList seen;
        // eof turns true once moveNext steps past the last row.
        for (; !rs.eof(); rs.moveNext())
            seen << rs.text("ChargeTypeCategories");
        QCOMPARE(seen, QStringList({"Water", "Electric", "Gas", "Alarm"}));
        rs.open("Vendors");
        // The first row of Vendors is Acme, key 7, ahead of Zed, key 50.
        QCOMPARE(rs.text("Vendor"), QStringLiteral("Acme"));
    }

    void fieldNamesIgnoreCase_data()
    {
        // Spellings of the same field name that differ only in case.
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
        // The seeded Employees row that opens first has FirstName "System".
        QCOMPARE(rs.text(name), QStringLiteral("System"));
        // setValue finds the column in any case, just as text does.
        rs.setValue(name, "Sys");
        rs.update();
        // The row edited is EmployeeID 1, the first row the table opened on.
        QCOMPARE(app.scalar("SELECT FirstName FROM Employees WHERE EmployeeID = 1").toString(), QStringLiteral("Sys"));
    }

    void failuresAreObservable()
    {
        TestApp app;
        Recordset rs(app.db());
        rs.open("Employees");
        // An unknown column raises DbError instead of returning a null value.
        QVERIFY_THROWS_EXCEPTION(DbError, rs.value("NoSuchColumn"));
        QVERIFY_THROWS_EXCEPTION(DbError, rs.setValue("NoSuchColumn", 1));
        // A query with no match opens to an empty result rather than failing.
        rs.open("SELECT * FROM Employees WHERE LastName = ?", {"Nobody"});
        QVERIFY(rs.eof());
        QCOMPARE(rs.recordCount(), 0);
        // With no current row, reading any field, even a real one, raises DbError.
        QVERIFY_THROWS_EXCEPTION(DbError, rs.value("LastName"));
        rs.close();
        QVERIFY(!rs.isOpen());
        // After close, reading raises DbError as well.
        QVERIFY_THROWS_EXCEPTION(DbError, rs.value("LastName"));
        // A missing table raises DbError from open itself.
        QVERIFY_THROWS_EXCEPTION(DbError, rs.open("SELECT * FROM NoSuchTable"));
        // A placeholder with no value is refused at open instead of running as Null.
        QVERIFY_THROWS_EXCEPTION(DbError, rs.open("SELECT * FROM Employees WHERE EmployeeID = ?")); // value missing
        // A computed result cannot be edited.
        rs.open("SELECT DISTINCT LastName FROM Employees");
        // DISTINCT is not a plain select from one table (see singleTableSelect), so its rows
        // cannot be edited.
        QVERIFY_THROWS_EXCEPTION(DbError, rs.setValue("LastName", "x"));
    }

    void walkingAndEditing()
    {
        TestApp app;
        Recordset rs(app.db());
        rs.open("Vendors");
        // An empty result is at eof and bof at once.
        QVERIFY(rs.eof() && rs.bof());
        for (const char *v : {"A", "B", "C"}) {
            rs.addNew();
            rs.setValue("Vendor", QString::fromLatin1(v));
            rs.update();
        }
        QCOMPARE(rs.recordCount(), 3);
        // Positions count from 1; after update the added row stays current.
        QCOMPARE(rs.absolutePosition(), 3); // the added row is current
        QCOMPARE(rs.text("Vendor"), QStringLiteral("C"));
        QVERIFY(rs.integer("TrackingID") > 0); // the new key is there after update
        // setAbsolutePosition uses the same 1-based numbering.
        rs.setAbsolutePosition(2);
        QCOMPARE(rs.text("Vendor"), QStringLiteral("B"));
        // After the delete the count drops at once, and no row is current until the next move.
        rs.deleteCurrent();
        QCOMPARE(rs.recordCount(), 2);
        // moveNext from a deleted row lands on the row that followed it, C, which has moved up to
        // position 2.
        rs.moveNext();
        QCOMPARE(rs.text("Vendor"), QStringLiteral("C"));
        QCOMPARE(rs.absolutePosition(), 2);
        rs.moveFirst();
        QCOMPARE(rs.text("Vendor"), QStringLiteral("A"));
        // The snapshot does not see rows written by others until requery.
        app.exec("INSERT INTO Vendors (Vendor) VALUES ('D')");
        // The recordset is a snapshot taken at open, so its count stays 2 until requery runs the
        // query again.
        QCOMPARE(rs.recordCount(), 2);
        rs.requery();
        QCOMPARE(rs.recordCount(), 3);
        // A SELECT of some columns of one table can be edited too.
        rs.open("SELECT TrackingID, Vendor FROM Vendors WHERE Vendor = ?", {"d"});
        // A SELECT of some columns from one table is still editable.
        rs.setValue("Vendor", "Delta");
        rs.update();
        QCOMPARE(app.scalar("SELECT count(*) FROM Vendors WHERE Vendor = 'Delta'").toLongLong(), 1);
    }

    // Position, count and end of rows while rows are deleted and added in the middle of a walk. Each step is
    // followed by what the recordset shows: the current Vendor ("-" when there is none or it was deleted),
    // "@position/count", and "eof"/"bof" when they hold. The walk starts on A of A B C D E.
    void positionsDuringAWalk_data()
    {
        // Commands to run in order: next, prev, first, last, delete, goto:N or add:Name.
        QTest::addColumn<QStringList>("steps");
        // The state expected after each command, in the notation described above.
        QTest::addColumn<QStringList>("shown");
        // Trace: next → B@2/5; delete → -@0/4; next lands on C, now 2nd of 4; prev → A@1/4; last →
        // E@4/4.
        QTest::newRow("delete in the middle")
            << QStringList{"next", "delete", "next", "prev", "last"}
            << QStringList{"B@2/5", "-@0/4", "C@2/4", "A@1/4", "E@4/4"};
        // An added row is appended at the end and made current: F@6/6; prev then steps back to E
        // at 5.
        QTest::newRow("add while walking")
            << QStringList{"next", "next", "add:F", "prev", "goto:3", "next"}
            << QStringList{"B@2/5", "C@3/5", "F@6/6", "E@5/6", "C@3/6", "D@4/6"};
        // After the last row is deleted, next finds nothing and sets eof; prev goes back to D, now
        // the last row.
        QTest::newRow("delete the last, then past it")
            << QStringList{"last", "delete", "next", "prev", "prev"}
            << QStringList{"E@5/5", "-@0/4", "-@0/4 eof", "D@4/4", "C@3/4"};
        // Deleting the first row and then stepping back sets bof; next lands on B, which is now
        // first.
        QTest::newRow("delete the first, then before it")
            << QStringList{"delete", "prev", "next", "next"}
            << QStringList{"-@0/4", "-@0/4 bof", "B@1/4", "C@2/4"};
        // Adding after a delete gives a count of 5 again, with F last at position 5.
        QTest::newRow("delete, then add")
            << QStringList{"next", "delete", "add:F", "first", "goto:2", "last"}
            << QStringList{"B@2/5", "-@0/4", "F@5/5", "A@1/5", "C@2/5", "F@5/5"};
        // goto:3 after deleting C reaches D, which has moved up to position 3.
        QTest::newRow("delete, then go to a row")
            << QStringList{"next", "next", "delete", "goto:3", "first", "next", "next"}
            << QStringList{"B@2/5", "C@3/5", "-@0/4", "D@3/4", "A@1/4", "B@2/4", "D@3/4"};
        // Each delete leaves no current row, and next lands on the following row at position 1;
        // the final delete empties the set, leaving 0/0 with both eof and bof.
        QTest::newRow("delete every row")
            << QStringList{"delete", "next", "delete", "next", "delete", "next", "delete", "next", "delete"}
            << QStringList{"-@0/4", "B@1/4", "-@0/3", "C@1/3", "-@0/2", "D@1/2", "-@0/1", "E@1/1",
                           "-@0/0 eof bof"};
    }
    void positionsDuringAWalk()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, shown);
        TestApp app;
        for (const char *v : {"A", "B", "C", "D", "E"})
            app.exec("INSERT INTO Vendors (Vendor) VALUES (?)", {QString::fromLatin1(v)});
        Recordset rs(app.db());
        rs.open("Vendors");
        // Renders the recordset's state as a single string so a whole walk is compared at once.
        const auto state = [&rs] {
            QString vendor = QStringLiteral("-");
            // text throws when no row is current, such as just after a delete, and that is shown
            // as "-".
            try {
                vendor = rs.text("Vendor");
            } catch (const DbError &) {
            }
            // The vendor, the 1-based position (0 when none) and the count.
            QString s = QStringLiteral("%1@%2/%3").arg(vendor).arg(rs.absolutePosition()).arg(rs.recordCount());
            if (rs.eof())
                s += QStringLiteral(" eof");
            if (rs.bof())
                s += QStringLiteral(" bof");
            return s;
        };
        QStringList seen;
        for (const QString &step : steps) {
            if (step == "next")
                rs.moveNext();
            else if (step == "prev")
                rs.movePrevious();
            else if (step == "first")
                rs.moveFirst();
            else if (step == "last")
                rs.moveLast();
            else if (step == "delete")
                rs.deleteCurrent();
            else if (step.startsWith("goto:"))
                rs.setAbsolutePosition(step.mid(5).toLongLong());
            else if (step.startsWith("add:")) {
                rs.addNew();
                // The new vendor's name is the text after "add:".
                rs.setValue("Vendor", step.mid(4));
                rs.update();
            }
            // The state is recorded after every step, so a wrong position anywhere shows up in the
            // comparison.
            seen << state();
        }
        QCOMPARE(seen, shown);
        // What the snapshot holds is what the table holds.
        rs.moveFirst();
        QStringList walked;
        for (; !rs.eof(); rs.moveNext())
            walked << rs.text("Vendor");
        // group_concat joins the table's vendors with commas in rowid order, the same form as the
        // joined walk.
        QCOMPARE(walked.join(','), app.scalar("SELECT group_concat(Vendor) FROM (SELECT Vendor FROM Vendors "
                                              "ORDER BY rowid)").toString());
    }

    // After a write the row shows what the table holds, also where that is not what was written: a trigger that
    // changes the row, a computed field, the key and defaults of a new row, a value the column converts.
    void rowAfterWriteIsWhatTheTableHolds()
    {
        TestApp app;
        // Kind has a default that a new row must show after update without being set.
        app.exec("CREATE TABLE Scratch (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT COLLATE NOCASE, "
                 "Kind TEXT COLLATE NOCASE DEFAULT 'plain', N INTEGER, D DOUBLE)");
        // In SQL text an apostrophe is written twice.
        app.exec("INSERT INTO Scratch (Name, N, D) VALUES ('o''brien', 1, 1.5)");
        Recordset rs(app.db());
        // Shout is computed, yet the select of one table stays editable.
        rs.open("SELECT ID, Name, Kind, N, D, upper(Name) AS Shout FROM Scratch");
        rs.setValue("Name", "smith");
        rs.update();
        // After update the row is re-read from the table, so the computed Shout reflects the new
        // Name.
        QCOMPARE(rs.text("Shout"), QStringLiteral("SMITH"));
        rs.addNew();
        rs.setValue("Name", "new");
        rs.update();
        // The new row shows the column default and the key the table assigned.
        QCOMPARE(rs.text("Kind"), QStringLiteral("plain"));
        QVERIFY(rs.integer("ID") > 1);

        // Reopening on the table makes its first row current again.
        rs.open("Scratch");
        // The whole number 2 written to a DOUBLE column reads back as 2.0, a double.
        rs.setValue("D", 2); // a whole number into a column of decimals
        // Text "7" written to an INTEGER column reads back as qlonglong 7.
        rs.setValue("N", "7");
        rs.update();
        QCOMPARE(rs.value("D"), QVariant(2.0));
        QCOMPARE(rs.value("N"), QVariant(qlonglong(7)));
        // The trigger rewrites Kind after each change to Name, a write the recordset does not make
        // itself.
        app.exec("CREATE TRIGGER tidy AFTER UPDATE OF Name ON Scratch BEGIN "
                 "UPDATE Scratch SET Kind = 'renamed' WHERE ID = NEW.ID; END");
        rs.setValue("Name", "O'Brien");
        rs.update();
        // The re-read after update picks up the trigger's change as well.
        QCOMPARE(rs.text("Kind"), QStringLiteral("renamed"));
        QCOMPARE(rs.text("Name"), QStringLiteral("O'Brien"));
        // A walk sees every row as it now is.
        rs.moveFirst();
        QCOMPARE(rs.text("Name"), QStringLiteral("O'Brien"));
        rs.moveNext();
        QCOMPARE(rs.text("Name"), QStringLiteral("new"));
    }

    // A kept statement run again inside its own run (the same text, nested) gets a statement of its own.
    void statementsReusedAndNested()
    {
        TestApp app;
        auto &db = app.db();
        for (const char *v : {"A", "B", "C"})
            db.execute("INSERT INTO Vendors (Vendor) VALUES (?)", {QString::fromLatin1(v)});
        // The same SQL text is used for both loops, so the inner statement must not share the
        // outer one's state.
        const QString sql = QStringLiteral("SELECT Vendor FROM Vendors WHERE Vendor >= ? ORDER BY rowid");
        QStringList pairs;
        // The statement is prepared with its bound value and runs on the first next.
        data::Statement outer(db, sql, {"A"});
        while (outer.next()) {
            // Opened while the outer statement is partway through its rows; the outer run must
            // continue unchanged.
            data::Statement inner(db, sql, {outer.value(0)});
            while (inner.next())
                pairs << outer.value(0).toString() + inner.value(0).toString();
        }
        // Trace: A pairs with A, B and C; B with B and C; C with C alone.
        QCOMPARE(pairs, QStringList({"AA", "AB", "AC", "BB", "BC", "CC"}));
        // Run again with new values, and a statement given too few values is refused.
        outer.bind({"C"});
        QVERIFY(outer.next());
        QCOMPARE(outer.value(0).toString(), QStringLiteral("C"));
        QVERIFY(!outer.next());
        // A statement whose placeholder was given no value raises DbError.
        QVERIFY_THROWS_EXCEPTION(DbError, data::Statement(db, sql).next());
        // execute with an empty value list is refused in the same way.
        QVERIFY_THROWS_EXCEPTION(DbError, db.execute(sql, {}));
        // SQL naming a missing table raises DbError.
        QVERIFY_THROWS_EXCEPTION(DbError, db.execute("SELECT nothing FROM nowhere"));
    }

    // An amount the file holds is read exactly up to the ends of Money's range; beyond them (a damaged file) the
    // read is refused with a clear error instead of wrapping around or reading as zero.
    void storedAmountsAtTheBounds_data()
    {
        QTest::addColumn<QString>("stored"); // an SQL literal
        // Whether the stored value can be read as an amount at all.
        QTest::addColumn<bool>("readable");
        // The expected Money units, at 10000 per dollar; used only when the value is readable.
        QTest::addColumn<qlonglong>("units");
        // The largest qint64 reads unchanged.
        QTest::newRow("largest") << "9223372036854775807" << true << 9223372036854775807LL;
        // The smallest accepted value is the negative of the largest, not the qint64 minimum,
        // which is refused below.
        QTest::newRow("smallest") << "-9223372036854775807" << true << -9223372036854775807LL;
        // 922337203685477.58 dollars × 10000 = 9223372036854775800 units, just under the maximum.
        QTest::newRow("largest as currency text") << "'$922,337,203,685,477.58'" << true << 9223372036854775800LL;
        // 1200.5 dollars × 10000 = 12005000 units.
        QTest::newRow("number with decimals") << "1200.5" << true << 12005000LL;
        // Stored blank text reads as zero.
        QTest::newRow("blank text") << "''" << true << 0LL;
        QTest::newRow("one below the smallest") << "-9223372036854775808" << false << 0LL;
        QTest::newRow("huge number with decimals") << "1e300" << false << 0LL;
        // 930000000000000.5 × 10000 is about 9.3e18, beyond the 9.22e18 maximum.
        QTest::newRow("beyond as decimals") << "930000000000000.5" << false << 0LL;
        // One cent more than the largest row above: 9223372036854775900 exceeds the maximum.
        QTest::newRow("beyond as currency text") << "'$922,337,203,685,477.59'" << false << 0LL;
        // 922337203685477.5808 × 10000 = 9223372036854775808, one past the maximum.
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
        // The literal is spliced in directly, so the file holds exactly what the row gives,
        // without setValue's checks.
        app.exec(QStringLiteral("INSERT INTO AccountsReceivable (Unit, Amount) VALUES ('12 Elm St', %1)").arg(stored));
        Recordset rs(app.db());
        rs.open("SELECT Unit, Amount FROM AccountsReceivable");
        if (readable) {
            QCOMPARE(rs.money("Amount").units(), units);
            return;
        }
        // A read beyond the range must throw; reaching QFAIL means the value was read.
        try {
            rs.value("Amount");
            QFAIL("an amount beyond the range was read");
        } catch (const DbError &e) {
            // The message must name the problem; e.what() is printed if the check fails.
            QVERIFY2(e.message().contains(QLatin1String("where an amount belongs")), e.what());
        }
        // money refuses the value just as value does.
        QVERIFY_THROWS_EXCEPTION(DbError, rs.money("Amount"));
        // One bad field does not stop the other fields of the row from being read.
        QCOMPARE(rs.text("Unit"), QStringLiteral("12 Elm St")); // the rest of the row still reads
    }

    // A failed step inside a transaction leaves nothing of the transaction behind.
    void transactionAllOrNothing()
    {
        TestApp app;
        auto &db = app.db();
        try {
            // The transaction lasts for this scope; leaving it without commit undoes everything
            // done since it began.
            data::Transaction t(db, QStringLiteral("test unit"));
            Recordset rs(db);
            rs.open("PropertyAssessment");
            rs.addNew();
            rs.setValue("Address", "12 Elm St");
            rs.setValue("Tenant", "Open");
            // An update through a Recordset is part of the same transaction as direct execute
            // calls.
            rs.update();
            db.execute("INSERT INTO AccountsReceivable (Unit, Amount) VALUES (?, ?)", {"12 Elm St", Money::fromDollars(5)});
            // This throws, so commit is skipped and the transaction is undone as the exception
            // leaves the try block.
            db.execute("INSERT INTO NoSuchTable VALUES (1)"); // fails
            t.commit();
            QFAIL("the failing step did not fail");
        } catch (const DbError &) {
        }
        // The depth is back to zero, so no transaction is left open after the failure.
        QCOMPARE(db.transactionDepth(), 0);
        // Both the Recordset insert and the direct insert are gone.
        QCOMPARE(app.scalar("SELECT count(*) FROM PropertyAssessment").toLongLong(), 0);
        QCOMPARE(app.scalar("SELECT count(*) FROM AccountsReceivable").toLongLong(), 0);

        // Nested: an inner failure undone alone when the outer goes on and commits.
        {
            data::Transaction outer(db, QStringLiteral("test outer"));
            db.execute("INSERT INTO Vendors (Vendor) VALUES ('kept')");
            try {
                // An inner transaction nested inside the outer one.
                data::Transaction inner(db, QStringLiteral("test inner"));
                db.execute("INSERT INTO Vendors (Vendor) VALUES ('dropped')");
                // Leaving the inner scope by an exception undoes only the inner insert.
                throw DbError("stop");
            } catch (const DbError &) {
            }
            // The outer commit keeps the work done outside the inner block.
            outer.commit();
        }
        // Only 'kept' remains; 'dropped' was undone with the inner transaction.
        QCOMPARE(app.scalar("SELECT group_concat(Vendor) FROM Vendors").toString(), QStringLiteral("kept"));
    }
    // The one recognition of a SELECT from one table, which the recordset and the grid's data control both use.
    void singleTableSelect_data()
    {
        QTest::addColumn<QString>("sql");
        // Whether the text is recognised as a select from one table; when false the other columns
        // are not checked.
        QTest::addColumn<bool>("single");
        QTest::addColumn<QString>("table");
        // The column list as written, between SELECT and FROM.
        QTest::addColumn<QString>("columns");
        // Everything after the table name, trimmed; it keeps its original case.
        QTest::addColumn<QString>("rest");
        QTest::newRow("all columns") << "SELECT * FROM Vendors" << true << "Vendors" << "*" << "";
        // The table name is returned as the schema spells it, keywords may be in any case, and the
        // whole text is trimmed.
        QTest::newRow("table as the schema spells it, case of keywords")
            << "  select Vendor, City from vendors where City = ? order by Vendor  " << true << "Vendors"
            << "Vendor, City" << "where City = ? order by Vendor";
        // Line breaks count as spaces, and a trailing semicolon stays in rest.
        QTest::newRow("order alone, over lines") << "SELECT Vendor\nFROM Vendors\nORDER BY Vendor;" << true
                                                 << "Vendors" << "Vendor" << "ORDER BY Vendor;";
        QTest::newRow("a limit stays in what follows") << "SELECT * FROM Vendors ORDER BY Vendor LIMIT 3" << true
                                                       << "Vendors" << "*" << "ORDER BY Vendor LIMIT 3";
        QTest::newRow("distinct") << "SELECT DISTINCT City FROM Vendors" << false << "" << "" << "";
        // A JOIN anywhere makes the select no longer one of a single table.
        QTest::newRow("join") << "SELECT * FROM Vendors WHERE 1 JOIN Bank" << false << "" << "" << "";
        QTest::newRow("two tables") << "SELECT * FROM Vendors, BankInformation" << false << "" << "" << "";
        QTest::newRow("grouping") << "SELECT City FROM Vendors WHERE 1 GROUP BY City" << false << "" << "" << "";
        QTest::newRow("union") << "SELECT City FROM Vendors WHERE 1 UNION SELECT City FROM Vendors" << false << ""
                               << "" << "";
        // The table must exist in the schema; a well-formed select of a missing table is not
        // recognised.
        QTest::newRow("no such table") << "SELECT * FROM Nowhere" << false << "" << "" << "";
        // A bare table name is not a select, even though Recordset::open accepts one.
        QTest::newRow("a table name alone") << "Vendors" << false << "" << "" << "";
    }
    void singleTableSelect()
    {
        QFETCH(QString, sql);
        QFETCH(bool, single);
        TestApp app;
        // Returns an optional that is empty when the text is not a plain select of one table.
        const auto select = data::singleTableSelect(app.db(), sql);
        QCOMPARE(select.has_value(), single);
        if (!select)
            return;
        // QTEST compares against the data column named in the string.
        QTEST(select->table, "table");
        QTEST(select->columns, "columns");
        QTEST(select->rest, "rest");
    }
};

// Provides main without a GUI application, running every private slot in order.
QTEST_GUILESS_MAIN(TestRecordset)
#include "tst_recordset.moc"
