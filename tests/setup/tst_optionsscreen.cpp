// The options screen through its widgets: the lookup-list editor and the e-mail settings.
#include "TestApp.h"
#include "setup/LookupLists.h"
#include "setup/OptionsScreen.h"
#include "shell/Screens.h"
#include "shell/Session.h"
#include "units/AvailableUnitTenantAssignment.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using platform::Answer;
using setup::OptionsScreen;
using testing::TestApp;

namespace {

// Exact message texts the screen shows; the tests compare them with QCOMPARE, so they must match
// its wording character for character.
const QString AddQuestion = QStringLiteral("Are you sure you want to add this Category?");
const QString DeleteQuestion = QStringLiteral("Are you sure you want to delete this Category type?");
// The doubled single quotes are part of the text itself.
const QString HoldRefusal = QStringLiteral("Cannot add or delete ''Hold Payment'' category");
const QString EmptyRefusal = QStringLiteral("Enter or select a category type.");
const QString EmailQuestion = QStringLiteral("Are you sure you want to overwrite email setttings?");

} // namespace

// Each test function and each data row gets a fresh TestApp, and cleanup closes every screen, so
// database changes and queued answers do not carry over.
class TestOptionsScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> app;
    // Set by open() and replaced by reopen(); the helpers dereference it, so open() must run first
    // in each slot.
    OptionsScreen *screen = nullptr;

    OptionsScreen *open()
    {
        screen = shell::openScreen<OptionsScreen>(QStringLiteral("OptionsScreen"));
        QApplication::setActiveWindow(screen);
        return screen;
    }
    // processEvents lets the close finish so the shell no longer finds the screen; the new screen
    // then shows what the database holds, not what the old widgets held.
    void reopen()
    {
        screen->close();
        QApplication::processEvents();
        QVERIFY(!shell::findScreen(QStringLiteral("OptionsScreen")));
        open();
    }
    void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }
    // keyClicks adds to whatever the box already holds, which noAndReopen relies on ("smtp.old"
    // plus "x"), and which is why emailSaved clears the boxes first.
    void type(QWidget *box, const QString &text)
    {
        box->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(box, text);
    }
    QStringList texts() const
    {
        return app->platform.messageTexts();
    }
    // The combo's entries in the order shown, used to check the sorting and how many times a value
    // appears.
    QStringList items() const
    {
        QStringList l;
        for (int i = 0; i < screen->Combo1->count(); ++i)
            l << screen->Combo1->itemText(i);
        return l;
    }
    // One column of Generic in rowid order, with Null shown as "<null>", so an emptied cell ("")
    // can be told from one never filled.
    QStringList cells(const QString &column)
    {
        QStringList out;
        data::Recordset rs(app->db());
        rs.open(QStringLiteral("SELECT %1 FROM Generic ORDER BY rowid").arg(column));
        for (; !rs.eof(); rs.moveNext())
            out << (rs.isNull(column) ? QStringLiteral("<null>") : rs.text(column));
        return out;
    }
    qint64 rows() { return app->scalar(QStringLiteral("SELECT COUNT(*) FROM Generic")).toLongLong(); }
    // Finds the label by object name through the screen, so data rows can name labels as strings.
    QLabel *label(const QString &name) { return screen->control<QLabel>(name); }

    // The seven labels, the caption each gives the panel and the column it shows.
    void listTable()
    {
        QTest::addColumn<QString>("labelName");
        QTest::addColumn<QString>("labelCaption");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("column");
        QTest::newRow("Label1") << "Label1" << "Company Expense Category" << "Company Expense Category"
                                << "CompanyExpenseCategories";
        QTest::newRow("Label3") << "Label3" << "Charge Type Category" << "Charge Type Category"
                                << "ChargeTypeCategories";
        QTest::newRow("Label5") << "Label5" << "   Credit Card Type Category" << "Credit Card Type Category"
                                << "CreditCardTypeCategories";
        QTest::newRow("Label2") << "Label2" << "   Payment Method Category" << "Payment Method Category"
                                << "PaymentMethodCategories";
        QTest::newRow("Label7") << "Label7" << "  Termination Type Category" << "Termination Type Category"
                                << "TerminationTypeCategories";
        QTest::newRow("Label6") << "Label6" << "Vendor Type Category" << "Vendor Type Category"
                                << "VendorTypeCategories";
        QTest::newRow("Label11") << "Label11" << " Event Type Category" << "Event Type Category"
                                 << "EventTypeCategories";
    }

private slots:
    // The session's label3 is "1" while this screen is open, and cleanup puts back "_".
    void init()
    {
        app = std::make_unique<TestApp>();
        shell::session().label3 = QStringLiteral("1");
    }
    void cleanup()
    {
        shell::closeAllScreens();
        screen = nullptr;
        app.reset();
        shell::session().label3 = QStringLiteral("_");
    }

    // The settings row gets a host and a Null address; the Null shows as an empty Text4, and
    // opening shows no message.
    void opens()
    {
        app->exec(QStringLiteral("UPDATE Email SET EmailHostName = ?, CompanyEmailAddress = NULL"), {"smtp.example.com"});
        open();
        QCOMPARE(screen->windowTitle(), QStringLiteral("Domira Property Management - Options"));
        QCOMPARE(screen->Frame2->title(), QStringLiteral("Click on any label below to add or delete a business category"));
        QCOMPARE(screen->Frame4->title(), QStringLiteral("Email Settings"));
        QCOMPARE(screen->Label9->text(), QStringLiteral(" SMTP Outgoing Server Name"));
        QCOMPARE(screen->Label10->text(), QStringLiteral(" Company Email Address"));
        QCOMPARE(screen->Image2->text(), QStringLiteral("Change"));
        QVERIFY(!screen->Frame1->isVisible());
        QVERIFY(screen->Frame1->title().isEmpty());
        for (QWidget *hidden : {screen->Command1, screen->Command3, screen->Command4, screen->Command5})
            QVERIFY(!hidden->isVisible());
        QCOMPARE(screen->Text3->text(), QStringLiteral("smtp.example.com"));
        QCOMPARE(screen->Text4->text(), QString());
        QVERIFY(app->platform.messages.isEmpty());
    }

    // ---- The lookup lists ----

    // A label shows its list, sorted, with an empty text; another label replaces caption, list and text.
    void showsList_data() { listTable(); }
    void showsList()
    {
        QFETCH(QString, labelName);
        QFETCH(QString, labelCaption);
        QFETCH(QString, panel);
        QFETCH(QString, column);
        // Empties the column in every existing row, then adds five rows, so the list consists of
        // exactly these values, one empty and one duplicate among them.
        app->exec(QStringLiteral("UPDATE Generic SET %1 = NULL").arg(column));
        for (const char *v : {"zeta", "", "Alpha", "beta", "Alpha"})
            app->insert(QStringLiteral("Generic"), {{column, QString::fromLatin1(v)}});
        open();
        QCOMPARE(label(labelName)->text(), labelCaption);
        // Another label is clicked first (Label1, or Label11 when the row under test is Label1)
        // and text is typed, so the check below shows the chosen label replacing caption, list and
        // text.
        click(label(QStringLiteral("Label11") == labelName ? QStringLiteral("Label1") : QStringLiteral("Label11")));
        type(screen->Combo1, QStringLiteral("typed"));
        click(label(labelName));
        QVERIFY(screen->Frame1->isVisible());
        QCOMPARE(screen->Frame1->title(), panel);
        // The empty value is skipped and the duplicate kept, e.g. zeta, "", Alpha, beta, Alpha
        // becomes Alpha, Alpha, beta, zeta.
        QCOMPARE(items(), QStringList({"Alpha", "Alpha", "beta", "zeta"}));
        QCOMPARE(screen->Combo1->currentText(), QString());
        QVERIFY(app->platform.messages.isEmpty());
    }

    // Add and Delete on every list, through the pictures, with a value typed and a value picked.
    void addAndDelete_data() { listTable(); }
    void addAndDelete()
    {
        QFETCH(QString, labelName);
        QFETCH(QString, column);
        open();
        // Row count and column contents before any change, so each write can be checked as growth
        // at the end of the table.
        const qint64 before = rows();
        const QStringList cellsBefore = cells(column);

        // A value with an apostrophe, typed, added twice: two new rows, the list shows it twice.
        for (int i = 0; i < 2; ++i) {
            click(label(labelName));
            type(screen->Combo1, QStringLiteral("O'Brien's"));
            // Image6 adds; after Yes the panel hides, which is why each pass clicks the label
            // again.
            click(screen->Image6);
            QVERIFY(!screen->Frame1->isVisible());
        }
        QCOMPARE(texts(), QStringList({AddQuestion, AddQuestion}));
        QVERIFY(app->platform.messages.first().beepBefore);
        QCOMPARE(app->platform.messages.first().title, QStringLiteral("CONFIRMATION!"));
        QCOMPARE(app->platform.messages.first().buttons, platform::Buttons::YesNo);
        QCOMPARE(rows(), before + 2);
        // Each add appends a new row with only this list's cell filled, so the column grows by two
        // cells at the end.
        QCOMPARE(cells(column), cellsBefore + QStringList({"O'Brien's", "O'Brien's"}));
        click(label(labelName));
        QCOMPARE(items().count(QStringLiteral("O'Brien's")), 2);

        // Picked from the list and deleted: only the first cell in table order is emptied, no row goes.
        const int index = screen->Combo1->findText(QStringLiteral("O'Brien's"));
        screen->Combo1->setFocus(Qt::MouseFocusReason);
        screen->Combo1->setCurrentIndex(-1);
        for (int i = 0; i <= index; ++i)
            QTest::keyClick(screen->Combo1, Qt::Key_Down);
        QCOMPARE(screen->Combo1->currentText(), QStringLiteral("O'Brien's"));
        app->platform.clear();
        click(screen->Image7);
        QCOMPARE(texts(), QStringList({DeleteQuestion}));
        QVERIFY(!screen->Frame1->isVisible());
        QCOMPARE(rows(), before + 2);
        // Only the first matching cell in rowid order becomes empty and no row is removed: the
        // last two cells change from O'Brien's, O'Brien's to "", O'Brien's.
        QCOMPARE(cells(column), cellsBefore + QStringList({"", "O'Brien's"}));
        click(label(labelName));
        QCOMPARE(items().count(QStringLiteral("O'Brien's")), 1);
        // Every other list is untouched.
        for (const QString &other : {"CompanyExpenseCategories", "BankAccountTypeCategories", "EventTypeCategories"})
            if (other != column)
                QCOMPARE(cells(other).mid(cellsBefore.size()), QStringList({"<null>", "<null>"}));
    }

    // Add writes to the list whose label was clicked, whatever Frame1 shows.
    void listChosenNotCaptioned_data()
    {
        QTest::addColumn<QString>("labelName");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("captionColumn"); // the list the caption names, untouched; "" for none
        QTest::newRow("another list's caption")
            << "Label3" << "Vendor Type Category" << "ChargeTypeCategories" << "VendorTypeCategories";
        QTest::newRow("no list's caption") << "Label6" << "" << "VendorTypeCategories" << "";
    }
    // The caption is overwritten after the label click, so the column written must follow the
    // clicked label and not Frame1's title.
    void listChosenNotCaptioned()
    {
        QFETCH(QString, labelName);
        QFETCH(QString, caption);
        QFETCH(QString, column);
        QFETCH(QString, captionColumn);
        open();
        const QStringList before = cells(column);
        const QStringList captionBefore = captionColumn.isEmpty() ? QStringList() : cells(captionColumn);
        click(label(labelName));
        screen->Frame1->setTitle(caption);
        type(screen->Combo1, QStringLiteral("Chosen"));
        click(screen->Image6);
        QCOMPARE(texts(), QStringList({AddQuestion}));
        QVERIFY(!screen->Frame1->isVisible());
        QCOMPARE(cells(column).mid(before.size()), QStringList({"Chosen"}));
        if (!captionColumn.isEmpty())
            QCOMPARE(cells(captionColumn), captionBefore + QStringList({"<null>"}));
    }

    // The refusals: "Hold Payment" (in any list, without a beep, the text emptied) and the empty text (with a beep);
    // the panel stays, nothing is asked, nothing is written.
    void refusals_data()
    {
        QTest::addColumn<QString>("labelName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("deleting");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("beep");
        QTest::addColumn<QString>("textAfter");
        // Hold Payment is refused in any list and in any case, without a beep, and the text is
        // emptied; an empty text is refused with a beep.
        QTest::newRow("add hold payment, payment methods") << "Label2" << "Hold Payment" << false << HoldRefusal << false << "";
        QTest::newRow("delete hold payment, payment methods") << "Label2" << "Hold Payment" << true << HoldRefusal << false << "";
        QTest::newRow("delete hold payment, any spelling") << "Label2" << "hold PAYMENT" << true << HoldRefusal << false << "";
        QTest::newRow("add hold payment, vendor types") << "Label6" << "Hold Payment" << false << HoldRefusal << false << "";
        QTest::newRow("delete hold payment, event types") << "Label11" << "Hold Payment" << true << HoldRefusal << false << "";
        QTest::newRow("add empty") << "Label3" << "" << false << EmptyRefusal << true << "";
        QTest::newRow("delete empty") << "Label7" << "" << true << EmptyRefusal << true << "";
    }
    void refusals()
    {
        QFETCH(QString, labelName);
        QFETCH(QString, text);
        QFETCH(bool, deleting);
        QFETCH(QString, message);
        QFETCH(bool, beep);
        QFETCH(QString, textAfter);
        open();
        // All cells of two columns over every row, joined with Null as '-', so any write to either
        // column changes the string.
        const QString before = app->scalar(QStringLiteral("SELECT group_concat(COALESCE(PaymentMethodCategories, '-')"
                                                          " || COALESCE(VendorTypeCategories, '-'), '|') FROM Generic"))
                                   .toString();
        const qint64 rowsBefore = rows();
        click(label(labelName));
        type(screen->Combo1, text);
        // Focus is moved away before the click, so the check at the end shows that the empty-text
        // refusal puts focus back on the combo.
        screen->Text3->setFocus(Qt::MouseFocusReason);
        click(deleting ? screen->Image7 : screen->Image6);
        QCOMPARE(texts(), QStringList({message}));
        const auto &m = app->platform.messages.first();
        QCOMPARE(m.title, platform::AppTitle);
        QCOMPARE(m.icon, platform::Icon::None);
        QCOMPARE(m.beepBefore, beep);
        QVERIFY(screen->Frame1->isVisible());
        QCOMPARE(screen->Combo1->currentText(), textAfter);
        QCOMPARE(rows(), rowsBefore);
        QCOMPARE(app->scalar(QStringLiteral("SELECT group_concat(COALESCE(PaymentMethodCategories, '-')"
                                            " || COALESCE(VendorTypeCategories, '-'), '|') FROM Generic"))
                     .toString(),
                 before);
        if (message == EmptyRefusal)
            QVERIFY(screen->focusWidget() == screen->Combo1 || screen->focusWidget() == screen->Combo1->lineEdit());
    }

    // No to either question writes nothing and leaves the panel open with its text.
    void noWritesNothing_data()
    {
        QTest::addColumn<bool>("deleting");
        QTest::newRow("add") << false;
        QTest::newRow("delete") << true;
    }
    void noWritesNothing()
    {
        QFETCH(bool, deleting);
        open();
        const QStringList before = cells(QStringLiteral("TerminationTypeCategories"));
        click(screen->Label7);
        type(screen->Combo1, QStringLiteral("Eviction"));
        // Queues No for the next confirmation; the panel stays open with the typed value.
        app->platform.answer(Answer::No);
        click(deleting ? screen->Image7 : screen->Image6);
        QCOMPARE(texts(), QStringList({deleting ? DeleteQuestion : AddQuestion}));
        QCOMPARE(cells(QStringLiteral("TerminationTypeCategories")), before);
        QVERIFY(screen->Frame1->isVisible());
        QCOMPARE(screen->Combo1->currentText(), QStringLiteral("Eviction"));
    }

    // Deleting a value the list lacks changes nothing and says nothing beyond the question; the panel closes.
    void deleteMissingIsSilent()
    {
        // Eviction is not in the payment methods, so the delete finds no cell: after the question
        // there is no message, nothing changes, and the panel still closes.
        open();
        const QStringList before = cells(QStringLiteral("PaymentMethodCategories"));
        click(screen->Label2);
        type(screen->Combo1, QStringLiteral("Eviction"));
        click(screen->Image7);
        QCOMPARE(texts(), QStringList({DeleteQuestion}));
        QCOMPARE(cells(QStringLiteral("PaymentMethodCategories")), before);
        QVERIFY(!screen->Frame1->isVisible());
    }

    // Image3 closes the panel and empties the text without asking or writing anything.
    void cancelClosesPanel()
    {
        open();
        click(screen->Label6);
        type(screen->Combo1, QStringLiteral("Roofer"));
        const qint64 before = rows();
        click(screen->Image3);
        QVERIFY(!screen->Frame1->isVisible());
        QCOMPARE(screen->Combo1->currentText(), QString());
        QCOMPARE(rows(), before);
        QVERIFY(app->platform.messages.isEmpty());
    }

    // A write the database refuses is reported; the panel stays with what was typed.
    void failedWriteReported_data()
    {
        QTest::addColumn<bool>("deleting");
        QTest::newRow("add") << false;
        QTest::newRow("delete") << true;
    }
    void failedWriteReported()
    {
        QFETCH(bool, deleting);
        // Triggers on both insert and update, because a delete only empties a cell through an
        // update, as addAndDelete shows; both abort with "disk is full".
        app->exec(QStringLiteral("CREATE TRIGGER refuse_add BEFORE INSERT ON Generic BEGIN SELECT RAISE(ABORT, 'disk "
                                 "is full'); END"));
        app->exec(QStringLiteral("CREATE TRIGGER refuse_change BEFORE UPDATE ON Generic BEGIN SELECT RAISE(ABORT, "
                                 "'disk is full'); END"));
        open();
        const QStringList before = cells(QStringLiteral("VendorTypeCategories"));
        click(screen->Label6);
        type(screen->Combo1, QStringLiteral("Property Management"));
        click(deleting ? screen->Image7 : screen->Image6);
        // The first message is the confirmation and the second is the INFORMATION! report naming
        // the failed add or delete.
        QCOMPARE(app->platform.messages.size(), 2);
        QCOMPARE(app->platform.messages.last().title, QStringLiteral("INFORMATION!"));
        QVERIFY(app->platform.lastText().contains(QStringLiteral("disk is full")));
        QVERIFY(app->platform.lastText().contains(deleting ? QStringLiteral("could not be deleted")
                                                           : QStringLiteral("could not be added")));
        QVERIFY(screen->Frame1->isVisible());
        QCOMPARE(screen->Combo1->currentText(), QStringLiteral("Property Management"));
        QCOMPARE(cells(QStringLiteral("VendorTypeCategories")), before);
    }

    // A termination type added here is offered by the unit screen's termination panel when it next opens; a deleted
    // one is gone from it.
    void reachesAnotherScreen()
    {
        // Adds "Arson" through the options screen with no answer queued, so it is written.
        open();
        click(screen->Label7);
        type(screen->Combo1, QStringLiteral("Arson"));
        click(screen->Image6);

        // A let unit, whose lease the panel would end.
        const qint64 renter = app->insert("RenterInformation", {{"LastName", "Lee"}, {"FirstName", "Kim"}});
        // The Tenant text is a name, five blanks and the renter id, tying the unit to the renter
        // row just inserted.
        app->insert("PropertyAssessment", {{"Address", "12 Elm St"}, {"Tenant", "Lee, Kim     " + QString::number(renter)}});
        auto *unit = shell::openScreen<units::AvailableUnitTenantAssignment>(QStringLiteral("AvailableUnitTenantAssignment"));
        QApplication::setActiveWindow(unit);
        click(unit->Image17);
        unit->Combo8->setCurrentIndex(unit->Combo8->findText(QStringLiteral("12 Elm St")));
        // setCurrentIndex does not emit activated, so the signal is emitted by hand, as a user's
        // choice would emit it.
        emit unit->Combo8->activated(unit->Combo8->currentIndex());
        click(unit->Image14);
        QVERIFY(unit->Frame9->isVisible());
        QStringList offered;
        for (int i = 0; i < unit->Combo6->count(); ++i)
            offered << unit->Combo6->itemText(i);
        // The termination panel lists the same values in the same order as the lookup list, with
        // the new value last because its row is the newest.
        QCOMPARE(offered, setup::readLookupList(setup::LookupList::TerminationType));
        QCOMPARE(offered.last(), QStringLiteral("Arson"));

        // Back on the options screen "Arson" is deleted, which empties its cell.
        QApplication::setActiveWindow(screen);
        click(screen->Label7);
        type(screen->Combo1, QStringLiteral("Arson"));
        click(screen->Image7);
        QApplication::setActiveWindow(unit);
        // Image4 and then Image14 are clicked on the unit screen, so the panel is filled again and
        // must no longer offer the deleted value.
        click(unit->Image4);
        click(unit->Image14);
        QVERIFY(unit->Combo6->findText(QStringLiteral("Arson")) < 0);
    }

    // ---- The e-mail settings ----

    // Saved exactly as typed: blanks kept, a server of blanks alone counts, an empty address is stored empty.
    void emailSaved_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("address");
        QTest::newRow("both") << "smtp.example.com" << "office@example.com";
        QTest::newRow("blanks kept") << "  mail.example.com " << " o'brien@example.com ";
        // A server name of three blanks counts as filled in and is saved as is, together with an
        // empty address.
        QTest::newRow("blank server") << "   " << "";
    }
    void emailSaved()
    {
        QFETCH(QString, host);
        QFETCH(QString, address);
        // Old values in both columns, so the checks prove that both are overwritten.
        app->exec(QStringLiteral("UPDATE Email SET EmailHostName = 'old', CompanyEmailAddress = 'old@example.com'"));
        open();
        // The boxes are cleared first because typing adds to the text loaded from the row.
        screen->Text3->clear();
        screen->Text4->clear();
        type(screen->Text3, host);
        type(screen->Text4, address);
        click(screen->Image2);
        QCOMPARE(texts(), QStringList({EmailQuestion}));
        QCOMPARE(app->platform.messages.first().title, QStringLiteral("CONFIRMATION!"));
        QVERIFY(app->platform.messages.first().beepBefore);
        QCOMPARE(app->scalar(QStringLiteral("SELECT EmailHostName FROM Email")).toString(), host);
        QCOMPARE(app->scalar(QStringLiteral("SELECT CompanyEmailAddress FROM Email")).toString(), address);
        // toString cannot tell Null from empty, so this checks that an empty address is stored as
        // an empty string.
        QVERIFY(!app->scalar(QStringLiteral("SELECT CompanyEmailAddress FROM Email")).isNull());
        QCOMPARE(screen->Text3->text(), host);
        QCOMPARE(screen->Text4->text(), address);
        // Reopening reads both values back from the table, not from the old widgets.
        reopen();
        QCOMPARE(screen->Text3->text(), host);
        QCOMPARE(screen->Text4->text(), address);
    }

    // An empty server name is refused even with an address; nothing is asked or written.
    void emptyHostRefused()
    {
        // Only the address is typed, so the host stays empty; the refusal moves focus to Text3 and
        // the address in the table stays empty.
        open();
        type(screen->Text4, QStringLiteral("office@example.com"));
        click(screen->Image2);
        QCOMPARE(texts(), QStringList({QStringLiteral("Enter an email host name.")}));
        QCOMPARE(app->platform.messages.first().title, platform::AppTitle);
        QVERIFY(app->platform.messages.first().beepBefore);
        QCOMPARE(screen->focusWidget(), screen->Text3);
        QCOMPARE(app->scalar(QStringLiteral("SELECT CompanyEmailAddress FROM Email")).toString(), QString());
    }

    // No keeps the row and the typing; closing without a save drops the typing.
    void noAndReopen()
    {
        // Known values in the row, so No can be shown to keep the row while the typed "x" stays in
        // the box.
        app->exec(QStringLiteral("UPDATE Email SET EmailHostName = 'smtp.old', CompanyEmailAddress = 'a@old'"));
        open();
        type(screen->Text3, QStringLiteral("x"));
        app->platform.answer(Answer::No);
        click(screen->Image2);
        QCOMPARE(app->scalar(QStringLiteral("SELECT EmailHostName FROM Email")).toString(), QStringLiteral("smtp.old"));
        QCOMPARE(screen->Text3->text(), QStringLiteral("smtp.oldx"));
        reopen();
        // After reopening, the unsaved typing is gone and the stored values show again.
        QCOMPARE(screen->Text3->text(), QStringLiteral("smtp.old"));
        QCOMPARE(screen->Text4->text(), QStringLiteral("a@old"));
    }

    // Without a settings row the screen opens empty and a save is reported, not passed over.
    void missingRowReported()
    {
        // Without the settings row the screen opens with empty boxes and shows no message, but a
        // confirmed save shows the failure report as a second message and adds no row.
        app->exec(QStringLiteral("DELETE FROM Email"));
        open();
        QVERIFY(app->platform.messages.isEmpty());
        QCOMPARE(screen->Text3->text(), QString());
        type(screen->Text3, QStringLiteral("smtp.example.com"));
        click(screen->Image2);
        QCOMPARE(app->platform.messages.size(), 2);
        QCOMPARE(app->platform.messages.last().title, QStringLiteral("INFORMATION!"));
        QVERIFY(app->platform.lastText().startsWith(QStringLiteral("The e-mail settings could not be saved.")));
        QCOMPARE(screen->Text3->text(), QStringLiteral("smtp.example.com"));
        QCOMPARE(app->scalar(QStringLiteral("SELECT COUNT(*) FROM Email")).toInt(), 0);
    }
};

// Builds the application and runs every private slot, calling init and cleanup around each one and
// around each data row.
QTEST_MAIN(TestOptionsScreen)
#include "tst_optionsscreen.moc"
