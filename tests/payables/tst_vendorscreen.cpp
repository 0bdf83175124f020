// The vendor screen through its real widgets: the list and its layout, loading a vendor into the boxes, Add, Change
// and Delete with their checks and questions, acting on the loaded vendor by its key, the pictures per user, the
// select-only lists, and a failed write.
#include "GridScreenDriver.h"
#include "data/DatabaseFile.h"
#include "payables/VendorRules.h"
#include "payables/VendorScreen.h"
#include "shell/Screens.h"
#include "shell/Session.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using payables::VendorScreen;
using platform::Answer;

namespace {

// The exact confirmation texts for Add and Change; the tests compare whole message lists, so any
// extra message around them fails too.
const QString AddQuestion = QStringLiteral("Are you sure you want to add a vendor entry to database?");
const QString ChangeQuestion = QStringLiteral("Are you sure you want to change this vendor entry?");

// Each stored box with its column and a value that needs binding.
const QList<QPair<QString, QString>> &boxes()
{
    // Twelve boxes, each named with the column it shows. Text1 is left out because it holds the
    // loaded vendor's TrackingID, not a typed column, as loadsEveryBox checks against the inserted
    // key.
    static const QList<QPair<QString, QString>> list = {
        {"Text2", "Vendor"},   {"Text3", "TaxID"},    {"Text4", "Contact"}, {"Text5", "Address"},
        {"Text6", "City"},     {"Combo2", "State"},   {"Text8", "Zipcode"}, {"Text9", "Phone1"},
        {"Text10", "Phone2"},  {"Text11", "Fax"},     {"Text12", "Email"},  {"Combo1", "VendorType"},
    };
    return list;
}

} // namespace

class TestVendorScreen : public QObject, public testing::GridScreenDriver<VendorScreen> {
    Q_OBJECT

    qint64 addVendor(const QString &name, const QVariantMap &more = {})
    {
        // Every vendor starts with the three values Add requires. Entries in more replace these,
        // because QVariantMap::insert overwrites equal keys, so {"Contact", QVariant()} stores a
        // Null contact. The returned key is what Text1 is compared with once the row is loaded.
        QVariantMap row = {{"Vendor", name}, {"Contact", "Cy"}, {"Phone1", "555"}};
        row.insert(more);
        return app->insert(QStringLiteral("Vendors"), row);
    }
    void open()
    {
        // The window must be exposed before visibility checks and mouse clicks mean anything.
        // Clearing the fake afterwards drops whatever opening produced, so each test sees only its
        // own messages.
        s = shell::openScreen<VendorScreen>(QStringLiteral("VendorScreen"));
        QVERIFY(s);
        QVERIFY(QTest::qWaitForWindowExposed(s));
        fake().clear();
    }
    // Back from another screen of ours: the activation runs again.
    void reactivate()
    {
        // Going to FormDocuments and coming back makes the vendor screen active again, which
        // rereads the user's pictures and the type list. The messages of that round trip are
        // dropped.
        shell::openScreen(QStringLiteral("FormDocuments"));
        s = shell::openScreen<VendorScreen>(QStringLiteral("VendorScreen"));
        fake().clear();
    }
    void type(const QString &name, const QString &value)
    {
        // Combo boxes get their edit text set directly, because key presses would run the
        // select-only guard that listsAndGuards shows refusing keys.
        QWidget *w = s->control(name);
        if (auto *c = qobject_cast<QComboBox *>(w)) {
            c->setEditText(value); // select-only lists: as a choice would leave them
            return;
        }
        // Other boxes are emptied first so the keys replace the old text instead of adding to it.
        // The text is then typed one key at a time so the box's key handlers run.
        platform::setTextOf(w, QString());
        QTest::keyClicks(w, value);
    }
    void fillRequired(const QString &vendor)
    {
        // Fills only vendor, contact and phone 1, the three boxes whose emptiness the refusals
        // rows check.
        type("Text2", vendor);
        type("Text4", "Bob");
        type("Text9", "555-1000");
    }
    // Read straight from the table, so it counts only what really reached the database.
    qint64 count() { return app->scalar("SELECT COUNT(*) FROM Vendors").toLongLong(); }

private slots:
    void init()
    {
        // A fresh TestApp per test keeps the rows of one test out of the next. label3 "1" logs on
        // employee 1, for whom picturesPerUser shows all four pictures.
        app = std::make_unique<testing::TestApp>();
        shell::session().label3 = QStringLiteral("1");
    }
    void cleanup()
    {
        // Screens are closed before the TestApp is reset, and s is emptied so that no later step
        // reaches a closed screen.
        shell::closeAllScreens();
        s = nullptr;
        app.reset();
    }

    void listOrderAndLayout()
    {
        // Inserted out of order, so the grid's sort shows in its rows: Alpha comes first and zeta
        // last.
        addVendor("zeta");
        addVendor("Alpha");
        addVendor("Bob's Garage");
        open();
        QCOMPARE(s->windowTitle(), QStringLiteral("Domira Property Management - Vendors"));
        QCOMPARE(s->Adodc1->recordCount(), 3);
        QCOMPARE(s->DataGrid1->model()->index(0, 0).data().toString(), QStringLiteral("Alpha"));
        QCOMPARE(s->DataGrid1->model()->index(2, 0).data().toString(), QStringLiteral("zeta"));
        const QStringList headers = {"Vendor", "VendorType", "Contact", "Address", "City", "State", "Zipcode",
                                     "Phone1", "Fax", "Email", "Phone2", "TaxID", "TrackingID"};
        for (int c = 0; c < headers.size(); ++c) {
            QCOMPARE(s->DataGrid1->model()->headerData(c, Qt::Horizontal).toString(), headers.at(c));
            // The width set in the grid is twips of the listed width times 15; for column 0 that
            // is twips(2000) * 15.
            QCOMPARE(s->DataGrid1->columnWidthTwips(c), platform::twips(VendorScreen::gridWidths().at(c)) * 15);
        }
        // The last three widths are 0, so Phone2, TaxID and TrackingID are in the model but have
        // no width in the grid.
        QCOMPARE(VendorScreen::gridWidths(),
                 (QVector<int>{2000, 1500, 1500, 1500, 1000, 1000, 1000, 1500, 1500, 2000, 0, 0, 0}));
        // Command1 to Command5 exist but are not shown; picturesPerUser still calls Command3
        // directly to reach its handler.
        for (const char *hidden : {"Command1", "Command2", "Command3", "Command4", "Command5"})
            QVERIFY(!s->control(hidden)->isVisible());
        // The state list: its own, with the leading blanks.
        QCOMPARE(s->Combo2->count(), 59);
        QCOMPARE(s->Combo2->itemText(0), QStringLiteral(" AL"));
        QCOMPARE(s->Combo2->itemText(58), QStringLiteral(" WY"));
    }

    // The screen opens with every box empty and no vendor loaded, also once the grid has the focus: a vendor typed
    // at once is added, and Change has nothing to overwrite.
    void opensWithNothingLoaded()
    {
        addVendor("First Vendor");
        open();
        // Giving the grid the focus must not load its current row; the empty boxes checked below
        // show that it did not.
        s->DataGrid1->setFocus(Qt::TabFocusReason);
        for (const auto &[box, column] : boxes())
            QCOMPARE(text(box), QString());
        QCOMPARE(text("Text1"), QString());
        // Change with nothing loaded must refuse instead of writing over a vendor.
        QTest::mouseClick(s->Image3, Qt::LeftButton);
        QCOMPARE(fake().lastText(), QStringLiteral("Choose the vendor to change from the list first."));
        fillRequired("New Vendor");
        fake().clear();
        // Add asks only the add question. Afterwards two rows exist, and First Vendor still has
        // contact "Cy", so nothing was overwritten.
        QTest::mouseClick(s->Image2, Qt::LeftButton);
        QCOMPARE(fake().messageTexts(), QStringList{AddQuestion});
        QCOMPARE(count(), 2);
        QCOMPARE(app->scalar("SELECT Contact FROM Vendors WHERE Vendor = 'First Vendor'").toString(),
                 QStringLiteral("Cy"));
    }

    // Every box shows its column of the chosen row; a Null shows empty and nothing of the row before stays.
    void loadsEveryBox()
    {
        QVariantMap full;
        for (const auto &[box, column] : boxes())
            full.insert(column, column == "State" ? " NM" : column + " of O'Brien");
        full.insert("Vendor", "A's");
        // full's "A's" replaces the name "A", and it sorts before "B", so A's is row 0.
        const qint64 id = addVendor("A", full);
        // B has a Null contact and state, no TaxID at all, and a vendor type that Combo1 does not
        // list.
        addVendor("B", {{"Contact", QVariant()}, {"State", QVariant()}, {"VendorType", "Gone Type"}});
        open();
        clickRow(0);
        QCOMPARE(text("Text1"), QString::number(id));
        for (const auto &[box, column] : boxes())
            QCOMPARE(text(box), full.value(column).toString());
        QCOMPARE(s->Adodc1->caption(), QStringLiteral("1 of 2"));
        // Loading the second row must clear what A's put in, including TaxID (Text3), which B does
        // not have.
        clickRow(1);
        QCOMPARE(text("Text2"), QStringLiteral("B"));
        QCOMPARE(text("Text4"), QString());
        QCOMPARE(text("Combo2"), QString());
        QCOMPARE(text("Text3"), QString());
        // A stored type is shown even when no list entry matches it.
        QCOMPARE(text("Combo1"), QStringLiteral("Gone Type"));
        QCOMPARE(s->Adodc1->caption(), QStringLiteral("2 of 2"));
    }

    // A vendor with an apostrophe added, changed, deleted; every column stored as typed.
    void addChangeDelete()
    {
        open();
        // Every box gets its column name plus "'s", and State gets the list entry " AK". Text2 is
        // typed again so the vendor is "Bob's Garage".
        for (const auto &[box, column] : boxes())
            type(box, column == "State" ? " AK" : column + "'s");
        type("Text2", "Bob's Garage");
        QTest::mouseClick(s->Image2, Qt::LeftButton);
        QCOMPARE(texts(), QStringList{AddQuestion});
        // Add's question has its own title and a beep before it.
        QCOMPARE(fake().messages.first().title, QStringLiteral("CONFIRMATION!"));
        QVERIFY(fake().messages.first().beepBefore);
        QCOMPARE(count(), 1);
        // The single stored row is read back column by column; each value must equal what was
        // typed, apostrophes included.
        data::Recordset rs(app->db());
        rs.open("SELECT * FROM Vendors");
        for (const auto &[box, column] : boxes()) {
            const QString expected = column == "Vendor" ? "Bob's Garage" : column == "State" ? " AK" : column + "'s";
            QCOMPARE(rs.text(column), expected);
        }
        // The new row's key, used below to check that Change loads and writes this same row.
        const qint64 id = rs.integer("TrackingID");
        // The fields are empty; the new row stays last and the row change it caused loaded nothing.
        for (const auto &[box, column] : boxes())
            QCOMPARE(text(box), QString());
        // After Add the flag is clear again, so later grid clicks load rows as usual.
        QVERIFY(!s->SkipGridRowChange.isSet());

        clickRow(0);
        QCOMPARE(text("Text1"), QString::number(id));
        fake().clear();
        type("Text5", "1 O'Hare Way");
        QTest::mouseClick(s->Image3, Qt::LeftButton);
        QCOMPARE(texts(), QStringList{ChangeQuestion});
        QCOMPARE(app->scalar("SELECT Address FROM Vendors WHERE TrackingID = ?", {id}).toString(),
                 QStringLiteral("1 O'Hare Way"));
        QCOMPARE(app->scalar("SELECT Vendor FROM Vendors WHERE TrackingID = ?", {id}).toString(),
                 QStringLiteral("Bob's Garage"));
        // Once Change has written, nothing is loaded any more: Text1 is empty.
        QCOMPARE(text("Text1"), QString());

        clickRow(0);
        fake().clear();
        QTest::mouseClick(s->Image4, Qt::LeftButton);
        // The delete question with only this one row in the table.
        QCOMPARE(texts(), QStringList{"Delete record 1?"});
        const auto &m = fake().messages.first();
        QCOMPARE(m.title, QStringLiteral("Delete Record"));
        QCOMPARE(m.icon, platform::Icon::Question);
        QCOMPARE(m.buttons, platform::Buttons::YesNo);
        // Unlike Add and Change, the delete question comes without a beep.
        QVERIFY(!m.beepBefore);
        QCOMPARE(count(), 0);
        QCOMPARE(text("Text2"), QString());
    }

    // Change and Delete act on the vendor loaded into the fields, found by its key, whatever the grid holds.
    void actsOnTheLoadedVendor()
    {
        const qint64 a = addVendor("Alpha");
        const qint64 b = addVendor("Beta");
        open();
        clickRow(1);
        // Position 1 is the first row, Alpha, as the caption "1 of 2" shows for row 0 in
        // loadsEveryBox.
        s->Adodc1->setAbsolutePosition(1); // the grid moved without a row change
        type("Text4", "New Contact");
        QTest::mouseClick(s->Image3, Qt::LeftButton);
        // The change lands on Beta, the vendor loaded by its key, even though the data control now
        // points at Alpha.
        QCOMPARE(app->scalar("SELECT Contact FROM Vendors WHERE TrackingID = ?", {b}).toString(), "New Contact");
        QCOMPARE(app->scalar("SELECT Contact FROM Vendors WHERE TrackingID = ?", {a}).toString(), "Cy");
        clickRow(1);
        // The data control is moved again before Delete; only Beta goes and Alpha stays.
        s->Adodc1->setAbsolutePosition(1);
        QTest::mouseClick(s->Image4, Qt::LeftButton);
        QCOMPARE(app->scalar("SELECT COUNT(*) FROM Vendors WHERE TrackingID = ?", {b}).toLongLong(), 0);
        QCOMPARE(app->scalar("SELECT COUNT(*) FROM Vendors WHERE TrackingID = ?", {a}).toLongLong(), 1);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // Columns are: picture clicked, whether Alpha is loaded first, the values typed into
        // vendor, contact and phone 1, the expected message, and the box that must get the focus.
        // An empty focus means the focus stays where the test put it, on Text12. In the first row
        // Add refuses because a vendor is loaded, even with every required box filled.
        QTest::newRow("add: re-add") << "Image2" << true << "X" << "Y" << "Z" << payables::ReAddVendorText << "";
        QTest::newRow("add: all empty") << "Image2" << false << "" << "" << "" << "Enter vendor." << "Text2";
        QTest::newRow("add: contact") << "Image2" << false << "X" << "" << "" << "Enter contact." << "Text4";
        QTest::newRow("add: phone") << "Image2" << false << "X" << "Y" << "" << "Enter phone 1." << "Text9";
        // Change checks the same required boxes as Add, stopping at the first empty one.
        QTest::newRow("change: vendor") << "Image3" << true << "" << "" << "" << "Enter vendor." << "Text2";
        QTest::newRow("change: phone") << "Image3" << true << "X" << "Y" << "" << "Enter phone 1." << "Text9";
        QTest::newRow("change: nothing loaded") << "Image3" << false << "X" << "Y" << "Z"
                                                << "Choose the vendor to change from the list first." << "";
        QTest::newRow("delete: nothing loaded") << "Image4" << false << "X" << "Y" << "Z"
                                                << "Choose the vendor to delete from the list first." << "";
    }
    void refusals()
    {
        QFETCH(QString, picture);
        QFETCH(bool, loaded);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        addVendor("Alpha");
        open();
        QTest::mouseClick(s->Image1, Qt::LeftButton);
        if (loaded)
            clickRow(0);
        QFETCH(QString, vendor);
        QFETCH(QString, contact);
        QFETCH(QString, phone);
        type("Text2", vendor);
        type("Text4", contact);
        type("Text9", phone);
        // The focus is put on Text12 before the click, so a refusal that moves the focus shows in
        // focused().
        s->Text12->setFocus();
        fake().clear();
        // The picture is found by its name from the row.
        QTest::mouseClick(qobject_cast<QToolButton *>(s->control(picture)), Qt::LeftButton);
        QCOMPARE(texts(), QStringList{message});
        QCOMPARE(fake().messages.first().title, platform::AppTitle);
        QVERIFY(fake().messages.first().beepBefore);
        // Each refusal moves the focus to its box, or leaves it on Text12.
        QCOMPARE(focused(), focus.isEmpty() ? QStringLiteral("Text12") : focus);
        QCOMPARE(text("Text2"), vendor);
        // Whatever the row, Alpha stays the only vendor and keeps its name.
        QCOMPARE(count(), 1);
        QCOMPARE(app->scalar("SELECT Vendor FROM Vendors").toString(), QStringLiteral("Alpha"));
    }

    // No to Add or Change writes nothing and keeps the fields; No to Delete keeps the row and empties the fields.
    void answeredNo()
    {
        addVendor("Alpha");
        open();
        QTest::mouseClick(s->Image1, Qt::LeftButton);
        fillRequired("Bob's Garage");
        // Each answer set here applies to the next question asked.
        fake().answer(Answer::No);
        QTest::mouseClick(s->Image2, Qt::LeftButton);
        QCOMPARE(count(), 1);
        QCOMPARE(text("Text2"), QStringLiteral("Bob's Garage"));
        clickRow(0);
        type("Text2", "Changed");
        fake().answer(Answer::No);
        QTest::mouseClick(s->Image3, Qt::LeftButton);
        QCOMPARE(app->scalar("SELECT Vendor FROM Vendors").toString(), QStringLiteral("Alpha"));
        QCOMPARE(text("Text2"), QStringLiteral("Changed"));
        fake().answer(Answer::No);
        QTest::mouseClick(s->Image4, Qt::LeftButton);
        QCOMPARE(count(), 1);
        // No to Delete still empties the boxes and the key, while the row stays in the table.
        QCOMPARE(text("Text2"), QString());
        QCOMPARE(text("Text1"), QString());
    }

    // The pictures for an administrator, a non-administrator and nobody, read again at every activation; the
    // handlers refuse too when the user changed since.
    void picturesPerUser()
    {
        // An employee stored as no administrator.
        const qint64 clerk = app->insert("Employees", {{"LastName", "Clerk"}, {"Admin", false}});
        open();
        QVERIFY(s->Image1->isVisible() && s->Image2->isVisible() && s->Image3->isVisible() && s->Image4->isVisible());
        // The clerk's id as the logged-on user; the pictures change only at the next activation.
        shell::session().label3 = QString::number(clerk);
        reactivate();
        QVERIFY(s->Image1->isVisible());
        // Image1 stays visible for a non-administrator, while Add, Change and Delete go.
        QVERIFY(!s->Image2->isVisible() && !s->Image3->isVisible() && !s->Image4->isVisible());
        shell::session().label3 = QStringLiteral("1");
        reactivate();
        QVERIFY(s->Image2->isVisible() && s->Image3->isVisible() && s->Image4->isVisible());
        // "_" is the value for no one logged on; as for the clerk, the three pictures go.
        shell::session().label3 = QStringLiteral("_");
        reactivate();
        QVERIFY(!s->Image2->isVisible() && !s->Image3->isVisible() && !s->Image4->isVisible());
        // Logged off while the screen stayed active: the button's handler refuses and writes nothing.
        shell::session().label3 = QStringLiteral("1");
        reactivate();
        fillRequired("Sneaky");
        // The user is switched while the screen stays active, so the pictures are still shown; the
        // refusal has to come from the handler itself.
        shell::session().label3 = QString::number(clerk);
        s->Command3->click();
        QCOMPARE(texts(), QStringList{"Admin access only."});
        QCOMPARE(count(), 0);
        // The refused handler also hides Add.
        QVERIFY(!s->Image2->isVisible());
    }

    // While another copy of the program holds the file (an exclusive lock), Add is told that the database could not
    // be read, never "Admin access only."; Add, Change and Delete stay, nothing is written, and Add works once the
    // file is free.
    void adminCheckOnALockedDatabase()
    {
        open();
        // A short busy timeout, so the read against the locked file gives up quickly.
        app->db().setBusyTimeout(20);
        fillRequired("Locked Out");
        {
            data::Connection other;
            other.open(app->databasePath(), data::DatabaseKey);
            // The second connection locks the whole file until the rollback below.
            other.execute(QStringLiteral("BEGIN EXCLUSIVE"));
            QTest::mouseClick(s->Image2, Qt::LeftButton);
            // Exactly one message, the unreadable-database text; no add question is asked.
            QCOMPARE(texts().size(), 1);
            QVERIFY(texts().first().startsWith(shell::AdminUnreadable));
            // The pictures stay, so the administrator is not locked out by a passing lock.
            QVERIFY(s->Image2->isVisible() && s->Image3->isVisible() && s->Image4->isVisible());
            // Releases the lock before the connection goes out of scope.
            other.execute(QStringLiteral("ROLLBACK"));
        }
        // Nothing was written, and the typed vendor is still in the box for a second try.
        QCOMPARE(count(), 0);
        QCOMPARE(text("Text2"), QStringLiteral("Locked Out"));
        fake().clear();
        QTest::mouseClick(s->Image2, Qt::LeftButton);
        QCOMPARE(texts(), QStringList{AddQuestion});
        QCOMPARE(count(), 1);
    }

    // The vendor types: the lookup list, sorted, duplicates kept, read at every activation; both lists select-only.
    void listsAndGuards()
    {
        // The table is emptied so the list holds only the rows inserted here.
        app->exec("DELETE FROM Generic");
        for (const char *t : {"roofing", "Alarm", "Roofing", "", "Alarm"})
            app->insert("Generic", {{"VendorTypeCategories", t}});
        // A Null category next to the empty one; neither may show in the list.
        app->insert("Generic", {{"VendorTypeCategories", QVariant()}});
        open();
        QStringList items;
        for (int i = 0; i < s->Combo1->count(); ++i)
            items << s->Combo1->itemText(i);
        // The empty and Null categories are dropped and the duplicate Alarm is kept. "roofing"
        // comes before "Roofing".
        QCOMPARE(items, (QStringList{"Alarm", "Alarm", "roofing", "Roofing"}));
        app->insert("Generic", {{"VendorTypeCategories", "Masonry"}});
        reactivate();
        // The reactivation rereads the table, so Masonry makes five entries.
        QCOMPARE(s->Combo1->count(), 5);

        for (const auto &[box, message] : QList<QPair<QString, QString>>{{"Combo1", "You must select a vendor type."},
                                                                         {"Combo2", "You must select a state."}}) {
            auto *combo = qobject_cast<QComboBox *>(s->control(box));
            // The edit text is set to a value that is not a choice, and then any key press is
            // refused.
            combo->setEditText(" AZ");
            combo->setFocus();
            fake().clear();
            QTest::keyClick(combo, Qt::Key_A);
            QCOMPARE(texts(), QStringList{message});
            QCOMPARE(fake().messages.first().title, QStringLiteral("INFORMATION!"));
            QVERIFY(fake().messages.first().beepBefore);
            // The refusal empties the box and leaves the focus on it.
            QCOMPARE(combo->currentText(), QString());
            QCOMPARE(focused(), box);
        }
    }

    // A write the database refuses is reported; nothing is stored and the fields stay.
    void failedWriteKeepsFields()
    {
        addVendor("Alpha");
        open();
        QTest::mouseClick(s->Image1, Qt::LeftButton);
        // Both triggers abort every insert and update on Vendors, so the screen's writes fail in
        // the database itself.
        app->exec("CREATE TRIGGER refuse_vendor BEFORE INSERT ON Vendors BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        app->exec("CREATE TRIGGER refuse_change BEFORE UPDATE ON Vendors BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        fillRequired("Bob's Garage");
        QTest::mouseClick(s->Image2, Qt::LeftButton);
        // Two messages: the add question, then the failure report.
        QCOMPARE(texts().size(), 2);
        QVERIFY(texts().last().startsWith("The vendor could not be added."));
        QCOMPARE(count(), 1);
        QCOMPARE(text("Text2"), QStringLiteral("Bob's Garage"));
        // A failed Add must not leave the flag set, or the next row click would load nothing.
        QVERIFY(!s->SkipGridRowChange.isSet());
        clickRow(0);
        // The row still loads after the failure.
        QCOMPARE(text("Text2"), QStringLiteral("Alpha")); // row changes load again
        type("Text2", "Renamed");
        fake().clear();
        QTest::mouseClick(s->Image3, Qt::LeftButton);
        // The failed Change is reported, the stored name stays "Alpha", and the typed "Renamed" is
        // kept.
        QVERIFY(texts().last().startsWith("The vendor could not be changed."));
        QCOMPARE(app->scalar("SELECT Vendor FROM Vendors").toString(), QStringLiteral("Alpha"));
        QCOMPARE(text("Text2"), QStringLiteral("Renamed"));
    }
};

QTEST_MAIN(TestVendorScreen)
#include "tst_vendorscreen.moc"
