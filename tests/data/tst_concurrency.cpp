// Saves while another copy of the program has the same database file open: a commit the other copy blocks fails
// whole and is reported, the copies take turns instead of failing, and no save of either is lost.
#include "TestApp.h"
#include "data/DatabaseFile.h"
#include "data/RowWriter.h"

#include <QRegularExpression>
#include <QTest>

using data::Connection;
using data::DbError;
using data::RowWriter;
using data::Transaction;
using testing::TestApp;

namespace {

QStringList vendors(Connection &c)
{
    QStringList names;
    data::Recordset rs(c);
    rs.open(QStringLiteral("SELECT Vendor FROM Vendors ORDER BY TrackingID"));
    for (; !rs.eof(); rs.moveNext())
        names << rs.text(QStringLiteral("Vendor"));
    return names;
}

void addVendor(Connection &c, const QString &name)
{
    RowWriter(c, QStringLiteral("Vendors")).insert({{QStringLiteral("Vendor"), name}});
}

// The other copy starts reading and keeps its read transaction open.
void holdRead(Connection &other)
{
    other.execute(QStringLiteral("BEGIN"));
    other.scalar(QStringLiteral("SELECT count(*) FROM Vendors"));
    QVERIFY(other.inTransaction());
}

} // namespace

class TestConcurrency : public QObject {
    Q_OBJECT
private slots:
    // A reader that holds the file past the busy timeout makes the COMMIT fail: the save is reported failed,
    // nothing of it is kept, and the connection is sound again for the next save.
    void failedCommitUndoesTheWholeSave()
    {
        TestApp app;
        Connection &db = app.db();
        db.setBusyTimeout(20);
        Connection other;
        other.open(app.databasePath(), data::DatabaseKey);
        holdRead(other);

        {
            Transaction t(db, QStringLiteral("test unit"));
            addVendor(db, QStringLiteral("First"));
            addVendor(db, QStringLiteral("Second"));
            try {
                t.commit();
                QFAIL("the commit went through although another copy held the file");
            } catch (const DbError &e) {
                QVERIFY2(e.message().startsWith(QLatin1String("The changes were not saved")), e.what());
            }
        }
        QCOMPARE(db.transactionDepth(), 0);
        QVERIFY(!db.inTransaction());
        QCOMPARE(vendors(db), QStringList());

        other.execute(QStringLiteral("COMMIT")); // the reader lets go
        QCOMPARE(vendors(other), QStringList());

        // The next saves, a single row and a transaction, are stored and survive reopening the file.
        addVendor(db, QStringLiteral("Third"));
        {
            Transaction t(db, QStringLiteral("test unit"));
            addVendor(db, QStringLiteral("Fourth"));
            t.commit();
        }
        QVERIFY(!db.inTransaction());
        QCOMPARE(vendors(other), (QStringList{"Third", "Fourth"}));
        db.close();
        other.close();
        Connection reopened;
        reopened.open(app.databasePath(), data::DatabaseKey);
        QCOMPARE(vendors(reopened), (QStringList{"Third", "Fourth"}));
    }

    // A single-row save the reader blocks fails alone and leaves no transaction open behind it.
    void failedSingleRowSaveLeavesNothingOpen()
    {
        TestApp app;
        Connection &db = app.db();
        db.setBusyTimeout(0);
        Connection other;
        other.open(app.databasePath(), data::DatabaseKey);
        holdRead(other);
        QVERIFY_THROWS_EXCEPTION(DbError, addVendor(db, QStringLiteral("Blocked")));
        QVERIFY(!db.inTransaction());
        other.execute(QStringLiteral("COMMIT"));
        addVendor(db, QStringLiteral("Stored"));
        QCOMPARE(vendors(other), QStringList{"Stored"});
    }

    // Another copy saving past the wait keeps a save from beginning: it is reported and leaves nothing open.
    void saveThatCannotBegin()
    {
        TestApp app;
        Connection &db = app.db();
        db.setBusyTimeout(0);
        Connection other;
        other.open(app.databasePath(), data::DatabaseKey);
        other.begin();
        addVendor(other, QStringLiteral("Other"));
        try {
            Transaction t(db, QStringLiteral("test unit"));
            QFAIL("the save began while another copy was saving");
        } catch (const DbError &e) {
            QVERIFY2(e.message().startsWith(QLatin1String("The changes were not saved")), e.what());
        }
        QCOMPARE(db.transactionDepth(), 0);
        QVERIFY(!db.inTransaction());
        other.commit();
        Transaction t(db, QStringLiteral("test unit"));
        addVendor(db, QStringLiteral("Mine"));
        t.commit();
        QCOMPARE(vendors(other), (QStringList{"Other", "Mine"}));
    }

    // A database that drops the transaction on its own (as after an I/O error) fails the whole save: no later
    // statement of the unit slips out on its own, and the outer commit reports the failure.
    void transactionDroppedByTheDatabase()
    {
        TestApp app;
        Connection &db = app.db();
        {
            Transaction outer(db, QStringLiteral("test outer"));
            addVendor(db, QStringLiteral("Before"));
            db.execute(QStringLiteral("ROLLBACK")); // stands in for the database giving the transaction up
            QVERIFY_THROWS_EXCEPTION(DbError, addVendor(db, QStringLiteral("After")));
            QVERIFY_THROWS_EXCEPTION(DbError, Transaction inner(db, QStringLiteral("test inner")));
            QVERIFY_THROWS_EXCEPTION(DbError, outer.commit());
        }
        QCOMPARE(db.transactionDepth(), 0);
        QCOMPARE(vendors(db), QStringList());
        addVendor(db, QStringLiteral("Next"));
        QCOMPARE(vendors(db), QStringList{"Next"});
    }

    // A scope that ends without commit() rolls back. When that rollback fails (here the unit's savepoint is gone),
    // the destructor cannot throw: one line on standard error names the unit and the reason, and the outer unit
    // still rolls back whole. A rollback that works says nothing.
    void failedRollbackNamesTheUnit_data()
    {
        QTest::addColumn<bool>("savepointGone");
        QTest::newRow("rollback fails") << true;
        QTest::newRow("rollback works") << false;
    }
    void failedRollbackNamesTheUnit()
    {
        QFETCH(bool, savepointGone);
        TestApp app;
        Connection &db = app.db();
        if (savepointGone)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^The deposit was not rolled back: .*s1")));
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        {
            Transaction outer(db, QStringLiteral("rent posting"));
            addVendor(db, QStringLiteral("Outer"));
            {
                Transaction inner(db, QStringLiteral("deposit"));
                addVendor(db, QStringLiteral("Inner"));
                if (savepointGone)
                    db.execute(QStringLiteral("RELEASE s1"));
            }
            QCOMPARE(db.transactionDepth(), 1);
        }
        QCOMPARE(db.transactionDepth(), 0);
        QVERIFY(!db.inTransaction());
        QCOMPARE(vendors(db), QStringList());
    }

    // A transaction the database holds that no scope owns (begun by a bare BEGIN) is not taken over by the next
    // save: its rows go, the save's rows stay.
    void transactionNobodyOwns()
    {
        TestApp app;
        Connection &db = app.db();
        db.execute(QStringLiteral("BEGIN"));
        addVendor(db, QStringLiteral("Stray"));
        {
            Transaction t(db, QStringLiteral("test unit"));
            addVendor(db, QStringLiteral("Saved"));
            t.commit();
        }
        QVERIFY(!db.inTransaction());
        Connection other;
        other.open(app.databasePath(), data::DatabaseKey);
        QCOMPARE(vendors(other), QStringList{"Saved"});
    }

    // Two copies write and read in turn, and each waits for the other's short read or write instead of failing.
    void twoCopiesTakeTurns_data()
    {
        QTest::addColumn<QString>("otherHolds");
        QTest::addColumn<bool>("transaction");
        QTest::newRow("nothing, single rows") << "nothing" << false;
        QTest::newRow("nothing, transactions") << "nothing" << true;
        QTest::newRow("a read, single rows") << "read" << false;
        QTest::newRow("a read, transactions") << "read" << true;
        QTest::newRow("a write, single rows") << "write" << false;
        QTest::newRow("a write, transactions") << "write" << true;
    }
    void twoCopiesTakeTurns()
    {
        QFETCH(QString, otherHolds);
        QFETCH(bool, transaction);
        TestApp app;
        Connection &first = app.db();
        Connection second;
        second.open(app.databasePath(), data::DatabaseKey);
        QStringList expected;
        for (int round = 0; round < 3; ++round) {
            for (Connection *writer : {&first, &second}) {
                Connection &reader = writer == &first ? second : first;
                const QString name = QStringLiteral("%1 %2").arg(writer == &first ? "first" : "second").arg(round);
                int waits = 0;
                if (otherHolds == QLatin1String("read")) {
                    holdRead(reader);
                } else if (otherHolds == QLatin1String("write")) {
                    reader.begin();
                    addVendor(reader, name + QStringLiteral(" (other)"));
                    expected << name + QStringLiteral(" (other)");
                }
                // The other copy finishes what it holds while this one waits for it.
                writer->setBusyObserver([&](int) {
                    ++waits;
                    if (otherHolds == QLatin1String("write"))
                        reader.commit();
                    else if (reader.inTransaction())
                        reader.execute(QStringLiteral("COMMIT"));
                });
                if (transaction) {
                    Transaction t(*writer, QStringLiteral("test unit"));
                    addVendor(*writer, name);
                    addVendor(*writer, name + QStringLiteral(" b"));
                    t.commit();
                    expected << name << name + QStringLiteral(" b");
                } else {
                    addVendor(*writer, name);
                    expected << name;
                }
                writer->setBusyObserver({});
                QCOMPARE(waits > 0, otherHolds != QLatin1String("nothing"));
                QVERIFY(!reader.inTransaction());
                QVERIFY(!writer->inTransaction());
                QCOMPARE(vendors(reader), expected);
            }
        }
        first.close();
        second.close();
        Connection reopened;
        reopened.open(app.databasePath(), data::DatabaseKey);
        QCOMPARE(vendors(reopened), expected);
    }

    // Edits through a recordset of one copy and a row writer of the other: each sees the other's saved rows.
    void recordsetEditsSeenByTheOtherCopy()
    {
        TestApp app;
        Connection &first = app.db();
        Connection second;
        second.open(app.databasePath(), data::DatabaseKey);
        addVendor(second, QStringLiteral("O'Brien Supply"));
        data::Recordset rs(first);
        rs.open(QStringLiteral("Vendors"));
        QCOMPARE(rs.text(QStringLiteral("Vendor")), QStringLiteral("O'Brien Supply"));
        rs.setValue(QStringLiteral("Vendor"), QStringLiteral("O'Brien Supply Co"));
        rs.update();
        rs.addNew();
        rs.setValue(QStringLiteral("Vendor"), QStringLiteral("Delta"));
        rs.update();
        QCOMPARE(vendors(second), (QStringList{"O'Brien Supply Co", "Delta"}));
        RowWriter(second, QStringLiteral("Vendors")).remove(QStringLiteral("Vendor"), QStringLiteral("Delta"));
        rs.requery();
        QCOMPARE(rs.recordCount(), 1);
    }
};

QTEST_GUILESS_MAIN(TestConcurrency)
#include "tst_concurrency.moc"
