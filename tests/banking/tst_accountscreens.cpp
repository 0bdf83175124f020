// The bank-account screen and its credit-card twin through their widgets: the checks in their order, the re-add
// guard, Add, Change and Delete stored and listed, the refusals while no row is loaded, the type box's refusal, a
// failed save reported with the fields kept, and what only the card screen does (EntryDate, the hidden Phone2).
#include "TestApp.h"
#include "banking/BankInformation.h"
#include "banking/CreditInformation.h"
#include "shell/Screens.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using banking::AccountScreen;
using platform::Answer;
using testing::TestApp;

namespace {

// One screen of the two, with the box of each column and the values a test types.
struct Twin {
    QString screen;
    QString table;
    QString tracking;                       // the hidden key box
    QList<std::pair<QString, QString>> boxes; // box, column, in tab order
    QStringList required;                   // boxes, in the order the checks refuse them
    QStringList refusals;
    QString reAdd;
    QString addQuestion;
    QString changeQuestion;
    QString typeRefusal;
    QString sortColumn;
};

const Twin &twin(const QString &screen)
{
    static const Twin bank{
        "BankInformation",
        "BankInformation",
        "Text4",
        {{"Text1", "Bank"}, {"Text2", "Contact"}, {"Text3", "AccountNo"}, {"Combo1", "AccountType"},
         {"Text5", "Address"}, {"Text6", "Phone1"}, {"Text7", "Phone2"}, {"Text8", "Fax"}, {"Text9", "Email"}},
        {"Text1", "Text3", "Combo1"},
        {"Bank is missing.", "Enter account No.", "Enter account type."},
        "Cannot RE-ADD THIS BANK it's already been entered. Click the ''Clear All Data'' button, and then add new "
        "bank.",
        "Are you sure you want to add this bank?",
        "Are you sure you want to change this bank information?",
        "You must select an account type.",
        "Bank",
    };
    static const Twin card{
        "CreditInformation",
        "CreditAccounts",
        "Text9",
        {{"Text1", "CreditCompany"}, {"Text2", "Contact"}, {"Text3", "Address"}, {"Text4", "Phone1"},
         {"Text5", "Phone2"}, {"Text6", "Fax"}, {"Text7", "Email"}, {"Combo1", "CreditType"}, {"Text8", "AccountNo"}},
        {"Text1", "Combo1", "Text8"},
        {"Enter credit card company.", "Enter credit card type.", "Enter account No."},
        "Cannot RE-ADD. This credit account has already been entered. Click the ''Clear All Data'' button, and then "
        "add new credit account.",
        "Are you sure you want to add add this credit card information?",
        "Are you sure you want to add change this credit card information?",
        "You must select a credit card type.",
        "CreditCompany",
    };
    return screen == bank.screen ? bank : card;
}

} // namespace

class TestAccountScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> app;
    AccountScreen *screen = nullptr;

    AccountScreen *open(const QString &name)
    {
        screen = shell::openScreen<AccountScreen>(name);
        QApplication::setActiveWindow(screen);
        return screen;
    }
    const Twin &t() const { return twin(screen->className()); }
    QString shown(const QString &box) const { return platform::textOf(screen->control(box)); }
    void type(const QString &box, const QString &text)
    {
        QWidget *w = screen->control(box);
        if (auto *c = qobject_cast<QComboBox *>(w)) {
            const int index = c->findText(text);
            QVERIFY2(index >= 0, qPrintable(text));
            c->setCurrentIndex(-1);
            c->setEditText(QString());
            c->setFocus();
            for (int i = 0; i <= index; ++i)
                QTest::keyClick(c, Qt::Key_Down);
            QCOMPARE(c->currentText(), text);
            return;
        }
        auto *e = qobject_cast<QLineEdit *>(w);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
    }
    // Types a value into every box: the column's name with the suffix, the first list type in the type box.
    void typeAll(const QString &suffix)
    {
        for (const auto &[box, column] : t().boxes)
            type(box, box == QLatin1String("Combo1") ? screen->Combo1->itemText(0) : column + suffix);
    }
    void clickRow(int row)
    {
        const QRect r = screen->DataGrid1->visualRect(screen->DataGrid1->model()->index(row, 0));
        QVERIFY(r.isValid());
        QTest::mouseClick(screen->DataGrid1->viewport(), Qt::LeftButton, {}, r.center());
    }
    void activate()
    {
        screen->Form_Activate();
    }
    qint64 count() { return app->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + t().table).toLongLong(); }
    QString stored(const QString &column, qint64 key)
    {
        return app->scalar(QStringLiteral("SELECT %1 FROM %2 WHERE TrackingID = ?").arg(column, t().table), {key})
            .toString();
    }
    qint64 addRow(const QString &name, const QString &number)
    {
        const Twin &w = t();
        return app->insert(w.table, {{w.boxes[0].second, name},
                                     {"AccountNo", number},
                                     {w.screen == QLatin1String("BankInformation") ? "AccountType" : "CreditType",
                                      screen->Combo1->itemText(0)},
                                     {"Phone2", "555-0" + number}});
    }

private slots:
    void init() { app = std::make_unique<TestApp>(); }
    void cleanup()
    {
        shell::closeAllScreens();
        app.reset();
    }

    void screens_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("bank") << "BankInformation";
        QTest::newRow("card") << "CreditInformation";
    }

    // The screen opens with its boxes empty and no row loaded, also once the grid has the focus: a new account typed
    // at once is added.
    void opensWithNothingLoaded()
    {
        QFETCH(QString, name);
        open(name);
        addRow("Loaded Bank", "1");
        shell::closeAllScreens();
        open(name);
        QVERIFY(QTest::qWaitForWindowExposed(screen));
        screen->DataGrid1->setFocus(Qt::TabFocusReason);
        for (const auto &[box, column] : t().boxes)
            QCOMPARE(shown(box), QString());
        QCOMPARE(shown(t().tracking), QString());
        typeAll(QStringLiteral(" new"));
        app->platform.clear();
        QTest::mouseClick(screen->Image1, Qt::LeftButton);
        QCOMPARE(app->platform.messageTexts(), QStringList{t().addQuestion});
        QCOMPARE(count(), 2);
    }
    void opensWithNothingLoaded_data() { screens_data(); }

    // Add and Change refuse an empty required box in the screen's order, with its text and focus; nothing written.
    void checksInOrder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("filled"); // how many of the required boxes hold a value
        for (const QString name : {"BankInformation", "CreditInformation"})
            for (int filled = 0; filled < 3; ++filled)
                QTest::addRow("%s, %d filled", qPrintable(name), filled) << name << filled;
    }
    void checksInOrder()
    {
        QFETCH(QString, name);
        QFETCH(int, filled);
        open(name);
        addRow("Loaded Bank", "1");
        activate();
        for (const bool change : {false, true}) {
            if (change) {
                clickRow(0);
                QVERIFY(!shown(t().tracking).isEmpty());
            }
            for (const QString &box : t().required)
                platform::setTextOf(screen->control(box), QString());
            for (int i = 0; i < filled; ++i)
                type(t().required[i], t().required[i] == QLatin1String("Combo1") ? screen->Combo1->itemText(0)
                                                                                   : QStringLiteral(" "));
            app->platform.clear();
            QTest::mouseClick(change ? screen->Image2 : screen->Image1, Qt::LeftButton);
            QCOMPARE(app->platform.messages.size(), 1);
            const testing::Message m = app->platform.messages.first();
            QCOMPARE(m.text, t().refusals[filled]);
            QCOMPARE(m.title, platform::AppTitle);
            QVERIFY(m.beepBefore);
            QCOMPARE(QApplication::focusWidget(), screen->control(t().required[filled]));
            QCOMPARE(count(), 1);
            QCOMPARE(stored(t().boxes[0].second, 1), QStringLiteral("Loaded Bank"));
        }
    }

    // Add stores every box as typed (blanks and apostrophes kept), shows the row last and clears the fields; the
    // row change the add makes is absorbed; the row loads on a pick, then Add is refused while it is loaded; Change
    // rewrites that row; Delete asks with its position and removes it.
    void addChangeDelete()
    {
        QFETCH(QString, name);
        open(name);
        addRow("Zed's", "9");
        activate();
        QCOMPARE(screen->Adodc1->recordCount(), 1);

        typeAll(" O'Brien ");
        app->platform.clear();
        QTest::mouseClick(screen->Image1, Qt::LeftButton);
        QCOMPARE(app->platform.messages.size(), 1);
        QCOMPARE(app->platform.messages[0].text, t().addQuestion);
        QCOMPARE(app->platform.messages[0].title, QStringLiteral("CONFIRMATION!"));
        QVERIFY(app->platform.messages[0].beepBefore);
        QCOMPARE(count(), 2);
        const qint64 key = app->scalar(QStringLiteral("SELECT MAX(TrackingID) FROM ") + t().table).toLongLong();
        for (const auto &[box, column] : t().boxes)
            QCOMPARE(stored(column, key),
                     box == QLatin1String("Combo1") ? screen->Combo1->itemText(0) : column + " O'Brien ");
        for (const auto &[box, column] : t().boxes)
            QVERIFY2(shown(box).isEmpty(), qPrintable(box));
        // Shown last, out of order, until the next activation.
        QCOMPARE(screen->Adodc1->recordCount(), 2);
        QCOMPARE(screen->DataGrid1->model()->index(1, 0).data().toString(), t().boxes[0].second + " O'Brien ");
        QCOMPARE(screen->SkipGridRowChange.isSet(), false);

        // The new row is current already; the user picks another and comes back.
        clickRow(0);
        QCOMPARE(shown(t().boxes[0].first), QStringLiteral("Zed's"));
        clickRow(1);
        QCOMPARE(shown(t().tracking), QString::number(key));
        QCOMPARE(shown(t().boxes[0].first), t().boxes[0].second + " O'Brien ");
        QCOMPARE(screen->Adodc1->caption(), QStringLiteral("2 of 2"));

        // The re-add guard: refused even with every box edited; the focus stays.
        typeAll("x");
        QWidget *focus = QApplication::focusWidget();
        app->platform.clear();
        QTest::mouseClick(screen->Image1, Qt::LeftButton);
        QCOMPARE(app->platform.lastText(), t().reAdd);
        QCOMPARE(app->platform.messages.last().title, platform::AppTitle);
        QCOMPARE(QApplication::focusWidget(), focus);
        QCOMPARE(count(), 2);

        // Change writes the loaded row.
        app->platform.clear();
        QTest::mouseClick(screen->Image2, Qt::LeftButton);
        QCOMPARE(app->platform.messages[0].text, t().changeQuestion);
        QCOMPARE(stored(t().boxes[0].second, key), t().boxes[0].second + "x");
        QCOMPARE(stored(t().boxes[0].second, 1), QStringLiteral("Zed's"));
        QVERIFY(shown(t().tracking).isEmpty());

        // Delete: the activation sorts the list; the loaded row is asked for by its position.
        activate();
        clickRow(1);
        clickRow(0);
        QCOMPARE(shown(t().tracking), QString::number(key));
        app->platform.clear();
        app->platform.answer(Answer::No);
        QTest::mouseClick(screen->Image3, Qt::LeftButton);
        QCOMPARE(app->platform.messages[0].text, QStringLiteral("Delete record 1?"));
        QCOMPARE(app->platform.messages[0].title, QStringLiteral("Delete Record"));
        QCOMPARE(app->platform.messages[0].icon, platform::Icon::Question);
        QVERIFY(!app->platform.messages[0].beepBefore);
        QCOMPARE(count(), 2);
        QVERIFY(shown(t().tracking).isEmpty()); // No still clears the fields
        clickRow(1);
        clickRow(0);
        app->platform.answer(Answer::Yes);
        QTest::mouseClick(screen->Image3, Qt::LeftButton);
        QCOMPARE(count(), 1);
        QCOMPARE(stored(t().boxes[0].second, 1), QStringLiteral("Zed's"));
        QCOMPARE(screen->Adodc1->recordCount(), 1);
        QVERIFY(shown(t().tracking).isEmpty());
        // The delete's own row change was absorbed: the next pick loads.
        QVERIFY(!screen->SkipGridRowChange.isSet());
    }
    void addChangeDelete_data() { screens_data(); }

    // No to a question writes nothing and keeps the fields.
    void noKeepsTheFields()
    {
        QFETCH(QString, name);
        open(name);
        activate();
        typeAll("1");
        app->platform.answer(Answer::No);
        QTest::mouseClick(screen->Image1, Qt::LeftButton);
        QCOMPARE(count(), 0);
        QCOMPARE(shown(t().boxes[1].first), t().boxes[1].second + "1");
    }
    void noKeepsTheFields_data() { screens_data(); }

    // Change and Delete refuse while no row is loaded, whatever the grid's current row; nothing is written.
    void nothingLoadedIsRefused()
    {
        QFETCH(QString, name);
        open(name);
        addRow("First", "1");
        activate();
        typeAll("typed");
        app->platform.clear();
        QTest::mouseClick(screen->Image2, Qt::LeftButton);
        QCOMPARE(app->platform.messages.size(), 1);
        QVERIFY(app->platform.lastText().startsWith(QLatin1String("You must select a")));
        QVERIFY(app->platform.lastText().endsWith(QLatin1String("before changing it.")));
        QTest::mouseClick(screen->Image3, Qt::LeftButton);
        QCOMPARE(app->platform.messages.size(), 2);
        QVERIFY(app->platform.lastText().endsWith(QLatin1String("before deleting it.")));
        QCOMPARE(count(), 1);
        QCOMPARE(stored(t().boxes[0].second, 1), QStringLiteral("First"));
        QCOMPARE(shown(t().boxes[1].first), t().boxes[1].second + "typed");
    }
    void nothingLoadedIsRefused_data() { screens_data(); }

    // A key in the type box is refused with the screen's text; the box is emptied and keeps the focus.
    void typeBoxRefusesKeys()
    {
        QFETCH(QString, name);
        open(name);
        activate();
        type("Combo1", screen->Combo1->itemText(1));
        app->platform.clear();
        QTest::keyClick(screen->Combo1, Qt::Key_V);
        QCOMPARE(app->platform.lastText(), t().typeRefusal);
        QCOMPARE(app->platform.messages.last().title, QStringLiteral("INFORMATION!"));
        QVERIFY(app->platform.messages.last().beepBefore);
        QVERIFY(screen->Combo1->currentText().isEmpty());
        QCOMPARE(QApplication::focusWidget(), screen->Combo1);
    }
    void typeBoxRefusesKeys_data() { screens_data(); }

    // A save the database refuses is reported; the fields stay and the next pick still loads.
    void failedSaveIsReported()
    {
        QFETCH(QString, name);
        open(name);
        addRow("First", "1");
        activate();
        app->exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'disk full'); "
                                 "END")
                      .arg(t().table));
        typeAll("kept");
        app->platform.clear();
        QTest::mouseClick(screen->Image1, Qt::LeftButton);
        QCOMPARE(app->platform.messages.size(), 2);
        QCOMPARE(app->platform.messages[1].title, QStringLiteral("INFORMATION!"));
        QVERIFY(app->platform.messages[1].text.contains(QLatin1String("disk full")));
        QCOMPARE(count(), 1);
        QCOMPARE(shown(t().boxes[1].first), t().boxes[1].second + "kept");
        clickRow(0);
        QCOMPARE(shown(t().boxes[0].first), QStringLiteral("First"));
    }
    void failedSaveIsReported_data() { screens_data(); }

    // The card screen: EntryDate is today on every Add and Change; Phone2 loads though its column is hidden.
    void cardEntryDateAndPhone2()
    {
        open(QStringLiteral("CreditInformation"));
        QVERIFY(screen->Combo1->count() >= 4); // the shipped card types
        const qint64 key = addRow("Visa Bank", "4111");
        app->exec(QStringLiteral("UPDATE CreditAccounts SET EntryDate = '2020-01-01'"));
        activate();
        QCOMPARE(screen->DataGrid1->columnWidthTwips(9), 0);
        clickRow(0);
        QCOMPARE(shown("Text5"), QStringLiteral("555-04111"));
        app->platform.setToday(QDate(2024, 7, 4));
        type("Text4", "555-1234");
        QTest::mouseClick(screen->Image2, Qt::LeftButton);
        QCOMPARE(stored("EntryDate", key), QStringLiteral("2024-07-04"));
        QCOMPARE(stored("Phone1", key), QStringLiteral("555-1234"));
        typeAll("new");
        app->platform.setToday(QDate(2024, 7, 5));
        QTest::mouseClick(screen->Image1, Qt::LeftButton);
        QCOMPARE(app->scalar("SELECT EntryDate FROM CreditAccounts WHERE TrackingID <> ?", {key}).toString(),
                 QStringLiteral("2024-07-05"));
    }

    // The grids: the columns of the list in order, sorted, widths by position with the key hidden.
    void gridLayout()
    {
        QFETCH(QString, name);
        open(name);
        addRow("b", "2");
        addRow("A", "1");
        activate();
        QCOMPARE(screen->Adodc1->fieldNames().first(), t().sortColumn);
        QCOMPARE(screen->DataGrid1->model()->index(0, 0).data().toString(), QStringLiteral("A"));
        const QVector<int> widths = name == QLatin1String("BankInformation") ? banking::BankInformation::kind().widths
                                                                              : banking::CreditInformation::kind().widths;
        for (int i = 0; i < widths.size(); ++i)
            QCOMPARE(screen->DataGrid1->columnWidthTwips(i) == 0, widths[i] == 0);
        QCOMPARE(screen->Adodc1->fieldNames().at(screen->Adodc1->fieldIndex("TrackingID")), QStringLiteral("TrackingID"));
        QCOMPARE(screen->DataGrid1->columnWidthTwips(screen->Adodc1->fieldIndex("TrackingID")), 0);
    }
    void gridLayout_data() { screens_data(); }
};

QTEST_MAIN(TestAccountScreens)
#include "tst_accountscreens.moc"
