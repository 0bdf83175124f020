// Pick lists: sorted by the database exactly as the sorted lists order text, and one policy for a list that cannot
// be read (told once, the screen goes on with the list empty).
#include "TestApp.h"
#include "data/Caseless.h"
#include "platform/Controls.h"
#include "platform/PickLists.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QTest>

namespace {

// Collects the item texts in display order, so a whole list is checked in one comparison.
QStringList listed(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

QComboBox *combo(QWidget *screen, const QString &name)
{
    // qFatal stops the whole run when the screen is missing or lacks the named box, instead of
    // letting a null pointer be dereferenced later.
    auto *box = screen ? screen->findChild<QComboBox *>(name) : nullptr;
    if (!box)
        qFatal("no combo box %s", qPrintable(name));
    return box;
}

QStringList fails(const QString &why)
{
    // This always throws data::DbError carrying the given text. Its QStringList return type lets a
    // lambda returning it take the place of a reader that succeeds.
    throw data::DbError(why);
}

} // namespace

class TestPickLists : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test function, so each openScreen starts with no screen left open.
    void cleanup() { shell::closeAllScreens(); }

    // People pickers: the whole entry compared without regard to case, also beyond ASCII ("Smith Jr" before
    // "Smith, Ann": a blank sorts before the comma), apostrophes as they are.
    void peoplePickersSortedWithoutRegardToCase_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("box");
        QTest::newRow("tenant screen") << "TenantInformation" << "Combo3";
        QTest::newRow("unit screen's tenants") << "AvailableUnitTenantAssignment" << "Combo7";
    }
    void peoplePickersSortedWithoutRegardToCase()
    {
        QFETCH(QString, screen);
        QFETCH(QString, box);
        testing::TestApp app;
        // A null QVariant first name stands for a missing value. The expected "Eve,      17" shows
        // it is written the same as an empty first name.
        const QList<QPair<QString, QVariant>> people = {
            {"o'Brien", "Pat"}, {"O'Brien", "Pat"}, {"OBrien", "Al"}, {"émile", ""},
            {"Émile", ""},      {"Smith Jr", "Bo"}, {"Smith", "Ann"}, {"Eve", QVariant()},
        };
        // Ids 10 through 17 follow insertion order, so each expected entry shows which row it came
        // from. For example, "o'Brien" (10) stays ahead of "O'Brien" (11) because the two are
        // equal without case.
        int id = 10;
        for (const auto &[last, first] : people)
            app.insert("RenterInformation", {{"RenterID", id++}, {"LastName", last}, {"FirstName", first}});
        QWidget *s = shell::openScreen(screen);
        // In the expected order the apostrophe names come before "OBrien", "Smith Jr" comes before
        // "Smith, Ann" because a blank precedes the comma, and both accented names follow every
        // ASCII name in table order.
        QCOMPARE(listed(combo(s, box)),
                 QStringList({"Eve,      17", "o'Brien, Pat     10", "O'Brien, Pat     11", "OBrien, Al     12",
                              "Smith Jr, Bo     15", "Smith, Ann     16", "émile,      13", "Émile,      14"}));
        // No message is expected because every list was read.
        QVERIFY(app.platform.messages.isEmpty());
    }

    // The database orders by the CASELESS collation exactly as the lists sort: without regard to case, letters
    // beyond ASCII included, equal texts in table order.
    void collationAgreesWithTheLists()
    {
        testing::TestApp app;
        // The texts cover the empty text, a leading blank, punctuation, accented letters in both
        // cases, ß against SS, and a non-Latin script. Any pair the two orders disagree on fails
        // the comparison.
        const QStringList texts = {"Zebra", "_under", "émile", "abcé", "Émile", "abc", "ABC", "ÅBERG", "åberg",
                                   "Ørsted", "o'brien", "O'Brien", "", " lead", "ß", "SS", "straße", "STRASSE",
                                   "Strasse", "a", "A", "a b", "a,b", "Zoë", "zoe", "ZOË", "日本", "abc\u00e9d"};
        // The column is declared NOCASE, but the query names CASELESS explicitly, so the column's
        // own collation does not decide the order.
        app.exec("CREATE TABLE Scratch (T TEXT COLLATE NOCASE)");
        for (const QString &t : texts)
            app.exec("INSERT INTO Scratch (T) VALUES (?)", {t});
        // rowid breaks ties, putting equal texts in insertion order. sortCaseless must keep equal
        // texts in their given order for the two lists to match.
        data::Statement sorted(app.db(), "SELECT T FROM Scratch ORDER BY T COLLATE CASELESS, rowid");
        QStringList byDatabase;
        while (sorted.next())
            byDatabase << sorted.value(0).toString();
        QStringList byList = texts;
        data::sortCaseless(byList);
        QCOMPARE(byDatabase, byList);
    }

    // Entries of equal text (the same address typed twice, in any case) stay, in table order, each with its row.
    void duplicatesKeepTableOrder()
    {
        testing::TestApp app;
        const QStringList addresses = {"12 elm st", "O'Hara Ave", "émile ct", "12 Elm St", "", "Abbey Rd",
                                       "o'hara ave", "Émile Ct"};
        // The ids returned by insert are kept in insertion order, so each combo entry's data can
        // be matched to the row it came from.
        QList<qint64> ids;
        for (const QString &a : addresses)
            ids << app.insert("PropertyAssessment", {{"Address", a}});
        QWidget *s = shell::openScreen("AvailableUnitTenantAssignment");
        const QComboBox *units = combo(s, "Combo8");
        QCOMPARE(listed(units), QStringList({"12 elm st", "12 Elm St", "Abbey Rd", "O'Hara Ave", "o'hara ave",
                                             "émile ct", "Émile Ct"}));
        // Each value is an index into addresses for that list position. Position 1, "12 Elm St",
        // is addresses[3]. The empty address, addresses[4], never appears, so eight rows give
        // seven entries.
        const QList<int> rows = {0, 3, 5, 1, 6, 2, 7};
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(units->itemData(i).toLongLong(), ids[rows[i]]);
    }

    // A list whose table cannot be read: one message naming the first such list, the list empty, and the screen
    // goes on with everything else it fills.
    void unreadableListToldOnceAndScreenGoesOn_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QStringList>("empty");
        QTest::addColumn<QString>("filled");
        // Each row names the table to make unreadable, the message expected, the boxes that must
        // be left empty, and one box that must still be filled from PropertyAssessment. An empty
        // name means there is no such box to check.
        QTest::newRow("tenant screen") << "TenantInformation" << "RenterInformation"
                                       << "The list of tenants could not be read." << QStringList{"Combo3"} << "";
        QTest::newRow("unit screen, two lists") << "AvailableUnitTenantAssignment" << "Employees"
                                                << "The list of agents could not be read."
                                                << QStringList{"Combo20"} << "Combo8";
        QTest::newRow("unit screen, tenants") << "AvailableUnitTenantAssignment" << "RenterInformation"
                                              << "The list of tenants could not be read."
                                              << QStringList{"Combo7"} << "Combo8";
        // All three employee boxes fail, but only one message is expected: only the first failing
        // list within a reading is told.
        QTest::newRow("task screen") << "TaskView" << "Employees" << "The list of employees could not be read."
                                     << QStringList{"Combo1", "Combo2", "Combo5"} << "Combo9";
    }
    void unreadableListToldOnceAndScreenGoesOn()
    {
        QFETCH(QString, screen);
        QFETCH(QString, table);
        QFETCH(QString, told);
        QFETCH(QStringList, empty);
        QFETCH(QString, filled);
        testing::TestApp app;
        app.insert("PropertyAssessment", {{"Address", "1 Elm St"}});
        // A renter is inserted so that a tenants box would hold an entry if its read succeeded. An
        // empty box then proves the failure emptied it.
        app.insert("RenterInformation", {{"LastName", "Smith"}});
        // Renaming the table keeps its rows but makes the reader's queries against the old name
        // fail.
        app.exec(QStringLiteral("ALTER TABLE %1 RENAME TO Elsewhere").arg(table));
        QWidget *s = shell::openScreen(screen);
        QVERIFY(s && s->isVisible());
        QCOMPARE(app.platform.messages.size(), 1);
        // startsWith is used because the message goes on with the database error text after a
        // blank line, as toldOncePerReading checks in full.
        QVERIFY2(app.platform.messages.first().text.startsWith(told), qPrintable(app.platform.messages.first().text));
        for (const QString &name : empty)
            QCOMPARE(combo(s, name)->count(), 0);
        if (!filled.isEmpty())
            QVERIFY(combo(s, filled)->findText("1 Elm St") >= 0);
    }

    // The policy itself: within one reading only the first failure is told; outside one, each is.
    void toldOncePerReading()
    {
        testing::TestApp app;
        {
            // While this object lives, only the first failing read produces a message. It is
            // destroyed at the closing brace below.
            platform::PickListReading reading;
            // A failing reader yields an empty list instead of letting the exception escape.
            QVERIFY(platform::readPickList("units", [] { return fails("gone"); }).isEmpty());
            // A reader that succeeds inside the same reading passes its list through unchanged.
            QCOMPARE(platform::readPickList("banks", [] { return QStringList{"First Bank"}; }),
                     QStringList{"First Bank"});
            QVERIFY(platform::readPickList("owners", [] { return fails("gone too"); }).isEmpty());
        }
        QCOMPARE(app.platform.messages.size(), 1);
        // The message is "The list of <name> could not be read.", then a blank line, then the
        // exception's text.
        QCOMPARE(app.platform.messages[0].text, QString("The list of units could not be read.\n\ngone"));
        // Outside any reading, each failure is told on its own.
        platform::readPickList("owners", [] { return fails("still gone"); });
        QCOMPARE(app.platform.messages.size(), 2);
        QVERIFY(app.platform.messages[1].text.startsWith("The list of owners could not be read."));
    }
    // The one filling of a list, as every screen calls it: sorted or not, its text kept or emptied, a list that
    // already holds the entries, and adding to what a list holds.
    void fillingOneList_data()
    {
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QVariantList>("keys");
        QTest::addColumn<bool>("keepText");
        QTest::addColumn<bool>("adding");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QVariantList>("afterKeys");
        QTest::addColumn<int>("afterChosen");
        QTest::addColumn<QString>("afterText");
        // No keys are passed in these rows, so every entry is expected to carry an invalid
        // QVariant.
        const QVariantList none;
        QTest::newRow("unsorted: the order given, the text kept")
            << false << QStringList{"x"} << 0 << QStringList{"b", "A", "a"} << none << true << false
            << QStringList{"b", "A", "a"} << QVariantList{{}, {}, {}} << -1 << "x";
        QTest::newRow("unsorted: the text emptied")
            << false << QStringList{"x"} << 0 << QStringList{"b", "A"} << none << false << false
            << QStringList{"b", "A"} << QVariantList{{}, {}} << -1 << "";
        // Trace of the sort: A(3) and a(5) compare equal and keep their given order, then b(1) and
        // B(6), then e(4) and É(2). Each key moves with its entry.
        QTest::newRow("sorted: case ignored, equal texts in the order given, keys with their entries")
            << true << QStringList{} << -1 << QStringList{"b", "É", "A", "e", "a", "B"}
            << QVariantList{1, 2, 3, 4, 5, 6} << false << false << QStringList{"A", "a", "b", "B", "e", "É"}
            << QVariantList{3, 5, 1, 6, 4, 2} << -1 << "";
        // Sorted, {"b", "a"} becomes exactly the list the box already holds, so the box is left
        // alone and entry 1, "b", stays chosen.
        QTest::newRow("the same list, text kept: left alone with its chosen entry")
            << true << QStringList{"a", "b"} << 1 << QStringList{"b", "a"} << none << true << false
            << QStringList{"a", "b"} << QVariantList{{}, {}} << 1 << "b";
        QTest::newRow("the same list, text emptied: nothing chosen")
            << true << QStringList{"a", "b"} << 1 << QStringList{"a", "b"} << none << false << false
            << QStringList{"a", "b"} << QVariantList{{}, {}} << -1 << "";
        // Each added entry goes to its sorted place, and "B" lands after the "b" already held. The
        // text "d" is kept, but the chosen index is cleared to -1.
        QTest::newRow("adding to a sorted list: each in its place, the text kept")
            << true << QStringList{"b", "d"} << 1 << QStringList{"C", "a", "B"} << none << true << true
            << QStringList{"a", "b", "B", "C", "d"} << QVariantList{{}, {}, {}, {}, {}} << -1 << "d";
        QTest::newRow("adding to an unsorted list: after what it holds")
            << false << QStringList{"b", "d"} << 0 << QStringList{"C", "a"} << none << true << true
            << QStringList{"b", "d", "C", "a"} << QVariantList{{}, {}, {}, {}} << -1 << "b";
    }
    void fillingOneList()
    {
        QFETCH(bool, sorted);
        QFETCH(QStringList, before);
        QFETCH(int, chosen);
        QFETCH(QStringList, items);
        QFETCH(QVariantList, keys);
        QFETCH(bool, keepText);
        QFETCH(bool, adding);
        QComboBox box;
        // The box is made editable so its current text can hold a value that matches no entry,
        // such as "x".
        box.setEditable(true);
        platform::setSorted(&box, sorted);
        // The box's own addItems is used here, so the starting contents do not depend on the
        // platform helpers under test.
        box.addItems(before);
        box.setCurrentIndex(chosen);
        if (adding)
            platform::addItems(&box, items);
        else
            platform::setItems(&box, items, keys, keepText ? platform::ListText::Keep : platform::ListText::Empty);
        QVariantList afterKeys;
        for (int i = 0; i < box.count(); ++i)
            afterKeys << box.itemData(i);
        // QTEST compares against the column of the current row named by the string.
        QTEST(listed(&box), "after");
        QTEST(afterKeys, "afterKeys");
        QTEST(box.currentIndex(), "afterChosen");
        QTEST(box.currentText(), "afterText");
    }
    // After a filling the box's own calls still work on the list as before: adding in place, with or without a key,
    // changing, finding and removing entries, and a refill with keys after one without.
    void listAfterFillingTakesTheBoxsOwnCalls()
    {
        QComboBox box;
        box.setEditable(true);
        platform::setSorted(&box, true);
        platform::setItems(&box, {"d", "b"});
        platform::addItem(&box, "C");
        // The box's own addItem and insertItem put "z" last and "a" first, the places the sorted
        // order would give them. The check then shows that the texts and keys stay aligned.
        box.addItem("z", 26);
        box.insertItem(0, "a", 1);
        QCOMPARE(listed(&box), (QStringList{"a", "b", "C", "d", "z"}));
        QCOMPARE(box.itemData(0), QVariant(1));
        QCOMPARE(box.itemData(4), QVariant(26));
        QCOMPARE(box.itemData(1), QVariant());
        box.setItemText(1, "B");
        box.setItemData(2, 3);
        QCOMPARE(box.findText("B"), 1);
        // findText matches case exactly, so after the rename "b" is no longer found.
        QCOMPARE(box.findText("b"), -1);
        QCOMPARE(box.findData(3), 2);
        // Removing the first entry shifts the keys along with their entries, so z's 26 is now at
        // index 3.
        box.removeItem(0);
        QCOMPARE(listed(&box), (QStringList{"B", "C", "d", "z"}));
        QCOMPARE(box.itemData(3), QVariant(26));
        box.setCurrentIndex(2);
        QCOMPARE(box.currentText(), QString("d"));
        // Refilling with keys after a fill without keys sorts the pairs to x(24), y(25).
        // ListText::Empty clears the choice.
        platform::setItems(&box, {"y", "x"}, {25, 24}, platform::ListText::Empty);
        QCOMPARE(listed(&box), (QStringList{"x", "y"}));
        QCOMPARE(box.itemData(0), QVariant(24));
        QCOMPARE(box.currentIndex(), -1);
        box.clear();
        QCOMPARE(box.count(), 0);
        box.addItem("w");
        // After clear, an entry added without a key has no key left over from the earlier fills.
        QCOMPARE(box.itemData(0), QVariant());
    }
};

// QTEST_MAIN creates an application object, which the screens and combo boxes need.
QTEST_MAIN(TestPickLists)
#include "tst_picklists.moc"
