// The tenant rows on their own: the picker entries, the application date as stored, and what a change leaves alone.
#include "TestApp.h"
#include "people/TenantRecords.h"

#include <QTest>

using namespace people;

class TestTenantRecords : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the typed text, whether it is accepted and the text stored. Accepted dates
    // are stored as month/day/four-digit year with no leading zeros, so "01/05/2023" becomes
    // "1/5/2023", "1/5/23" becomes "1/5/2023" and "2024-06-05" becomes "6/5/2024". An empty box is
    // accepted and stores empty text. Blanks alone, a word, a day the month lacks (2/30) or a date
    // with words after it are refused.
    void applicationDate_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << "" << true << "";
        QTest::newRow("short date") << "6/15/2024" << true << "6/15/2024";
        QTest::newRow("leading zeros") << "01/05/2023" << true << "1/5/2023";
        QTest::newRow("two-digit year") << "1/5/23" << true << "1/5/2023";
        QTest::newRow("iso") << "2024-06-05" << true << "6/5/2024";
        QTest::newRow("word") << "soon" << false << "";
        QTest::newRow("impossible day") << "2/30/2024" << false << "";
        QTest::newRow("blanks") << "   " << false << "";
        QTest::newRow("date and word") << "6/15/2024 maybe" << false << "";
    }
    void applicationDate()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, stored);
        // A refused text gives an empty optional. The stored text is compared only when the text
        // is accepted, because the stored column of a refused row is never read.
        const auto result = applicationDateToStore(typed);
        QCOMPARE(result.has_value(), accepted);
        if (accepted)
            QCOMPARE(*result, stored);
    }

    // Each entry is "Last, First" then five blanks then the id. A missing first name leaves ", "
    // followed straight by the five blanks, so "O'Brien" shows six blanks before "3".
    void pickerEntriesInTableOrder()
    {
        testing::TestApp app;
        app.insert(QStringLiteral("RenterInformation"),
                   {{"RenterID", 12}, {"LastName", "Smith"}, {"FirstName", "Ann"}});
        app.insert(QStringLiteral("RenterInformation"), {{"RenterID", 3}, {"LastName", "O'Brien"}});
        app.insert(QStringLiteral("RenterInformation"),
                   {{"RenterID", 1234567}, {"LastName", "Long"}, {"FirstName", "Id"}});
        // Table order is the order of the key, and a missing first name adds nothing.
        QCOMPARE(tenantPickerEntries(), QStringList({"O'Brien,      3", "Smith, Ann     12", "Long, Id     1234567"}));
        // Ids of any length are read back whole.
        QCOMPARE(renterIdOfEntry("Long, Id     1234567"), qint64(1234567));
        QCOMPARE(findTenant(1234567)->value("LastName"), QStringLiteral("Long"));
        // An empty entry reads back as id 0, and no tenant has id 0.
        QCOMPARE(renterIdOfEntry(""), qint64(0));
        QVERIFY(!findTenant(0));
    }

    // changeTenant writes only the columns it is given, as given: blanks around a name stay, and
    // an empty QString stores empty text. CallBack, CallBackDate and Representative are not
    // passed, so they keep their inserted values.
    void storedExactlyAndUnshownColumnsKept()
    {
        testing::TestApp app;
        // insert returns the new row's RenterID, which the change and delete below use.
        const qint64 id = app.insert(QStringLiteral("RenterInformation"),
                                     {{"LastName", "Old"}, {"FirstName", "Name"}, {"CallBack", true},
                                      {"CallBackDate", "1/2/2020"}, {"Representative", "Rep"}, {"Notes", "old"}});
        QVERIFY(changeTenant(id, {{"LastName", " O'Brien "}, {"FirstName", "Pat"}, {"Notes", QString()}}));
        QCOMPARE(app.scalar("SELECT LastName FROM RenterInformation WHERE RenterID = ?", {id}).toString(),
                 QStringLiteral(" O'Brien "));
        // An empty box stores empty text, not Null.
        const QVariant notes = app.scalar("SELECT Notes FROM RenterInformation WHERE RenterID = ?", {id});
        QVERIFY(!notes.isNull());
        QCOMPARE(notes.toString(), QString());
        QCOMPARE(app.scalar("SELECT CallBack FROM RenterInformation WHERE RenterID = ?", {id}).toInt(), 1);
        QCOMPARE(app.scalar("SELECT CallBackDate FROM RenterInformation WHERE RenterID = ?", {id}).toString(),
                 QStringLiteral("1/2/2020"));
        QCOMPARE(app.scalar("SELECT Representative FROM RenterInformation WHERE RenterID = ?", {id}).toString(),
                 QStringLiteral("Rep"));

        // In a fresh table, id + 100 matches no row, so the change and the delete both return
        // false rather than succeeding on nothing.
        QVERIFY(!changeTenant(id + 100, {{"LastName", "Nobody"}}));
        QVERIFY(!deleteTenant(id + 100));
        QVERIFY(deleteTenant(id));
        QVERIFY(!findTenant(id));
    }
};

QTEST_MAIN(TestTenantRecords)
#include "tst_tenantrecords.moc"
