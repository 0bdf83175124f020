// The report screen driven through its real widgets: the panel each report label opens (with what "kept" keeps),
// the Admin labels, the lists the openers fill, the select-only guards, the "Email To" pickers, the year and date
// boxes, and the ten one-click list reports.
#include "ComboPick.h"
#include "ReportHtml.h"
#include "TestApp.h"
#include "platform/Controls.h"
#include "platform/ReportPreview.h"
#include "reports/ReportScreen.h"
#include "shell/Screens.h"
#include "shell/Session.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

using platform::ReportPreview;
using reports::ReportScreen;
using testing::TestApp;

namespace {

constexpr qint64 Admin = 1; // the shipped administrator
constexpr qint64 Clerk = 2; // the shipped test employee, no administrator
const QString Today = QStringLiteral("6/15/2024");

} // namespace

// Each test gets a new TestApp with the administrator logged on and a newly opened ReportScreen;
// cleanup closes every top-level window, previews included, before the app is released.
class TestReportScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> app;
    // Set in init by open() and reset in cleanup once the closed windows have been deleted.
    ReportScreen *s = nullptr;

    // The logged-on employee id is stored as text in session label3; zero stores "_" instead of
    // "0", and the "nobody" row of adminLabels runs with that value.
    void logOn(qint64 id) { shell::session().label3 = id ? QString::number(id) : QStringLiteral("_"); }
    void open() { s = shell::openScreen<ReportScreen>(QStringLiteral("ReportScreen")); }
    // A real mouse click on the named control, so the screen's own event handlers run rather than
    // being called directly.
    void click(const QString &label) { QTest::mouseClick(s->control(label), Qt::LeftButton); }
    // Uses isHidden, not isVisible, so the result reflects the widget's own show or hide state
    // even while the screen window or a parent frame is not visible.
    bool shown(const QString &name) const { return !s->control(name)->isHidden(); }
    // Reads every entry in list order, independent of the edit text, so sorting and duplicates can
    // be compared exactly.
    QStringList items(QComboBox *box) const
    {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }
    // Chooses an entry with the mouse, from the opened list.
    void pick(QComboBox *box, const QString &entry) { QVERIFY2(testing::pickWithMouse(box, entry), qPrintable(entry)); }
    ReportPreview *preview(const QString &name) { return ReportPreview::window(name); }
    // A double click as the window system gives it: press, release, press, double click, release.
    void doubleClick(QWidget *w)
    {
        // The screen must be shown and exposed, because the double click is sent to its window
        // handle at the widget centre mapped into the screen's coordinates.
        s->show();
        QVERIFY(QTest::qWaitForWindowExposed(s));
        QTest::mouseDClick(s->windowHandle(), Qt::LeftButton, {}, w->mapTo(s, w->rect().center()));
    }

    // Inserts one row into PropertyAssessment with the given column values.
    void addUnit(const QVariantMap &values) { app->insert(QStringLiteral("PropertyAssessment"), values); }

private slots:
    void init()
    {
        app = std::make_unique<TestApp>();
        logOn(Admin);
        open();
    }
    void cleanup()
    {
        // REPORT_SHOTS=<folder/>: every window left open is saved as a picture, to look at.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qEnvironmentVariableIsSet("REPORT_SHOTS") && w->isVisible() && !w->objectName().isEmpty())
                w->grab().save(qEnvironmentVariable("REPORT_SHOTS") + w->objectName() + "-" +
                               QString(QTest::currentTestFunction()) + "-" + QTest::currentDataTag() + ".png");
        // Every top-level window is closed, so screens and previews from one test cannot be found
        // by the next one.
        for (QWidget *w : QApplication::topLevelWidgets())
            w->close();
        // Deferred deletes are flushed so widgets scheduled for deletion on close are gone before
        // s is dropped and the app is released.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        s = nullptr;
        // Logging off before the app is released leaves the session holding no id when the next
        // init logs on again.
        logOn(0);
        app.reset();
    }

    void loadState()
    {
        // Texts are compared exactly as the screen shows them, including their spelling and
        // trailing blanks.
        QCOMPARE(s->windowTitle(), QStringLiteral("Domira Property Management - Reports"));
        for (const char *name : {"Frame1", "Frame3", "Text7"})
            QVERIFY2(shown(name), name);
        for (const char *name : {"Frame5", "Frame2", "Frame4", "Frame8", "Frame7", "Frame9"})
            QVERIFY2(!shown(name), name);
        QVERIFY(s->Check1->isChecked());
        for (const char *name : {"Combo1", "Combo2", "Combo3", "Combo4", "Combo5", "Combo6", "Combo7"})
            QVERIFY2(s->control(name)->property("domiraSorted").toBool(), name);
        QCOMPARE(s->Label47->text(), QString());
        QCOMPARE(s->Frame1->toolTip(), QStringLiteral("Doubl click on any report or report form to create it."));
        QCOMPARE(s->Text7->toPlainText(), ReportScreen::HintText);
        QCOMPARE(s->Label53->text(), QStringLiteral("Lease Units "));
        QCOMPARE(s->Label26->text(), QStringLiteral("(Total) OutStanding Tenant Balance "));
        if (qEnvironmentVariableIsSet("REPORT_SHOTS"))
            s->grab().save(qEnvironmentVariable("REPORT_SHOTS") + "screen-load.png");
    }

    // Each opener after one that shows every box and after one that hides them: "K" keeps the earlier state.
    void openers_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("entity");
        QTest::addColumn<QString>("create");
        QTest::addColumn<QString>("before");
        // Each row gives the label and its caption, then rules for the year box, the date range,
        // the entity list and the create button: S shown, H hidden, K as it was before.
        const QList<QStringList> table = {
            {"Label55", "Accounts Payable Report", "S", "H", "H", "S"},
            {"Label56", "Accounts Receivable Report", "S", "H", "H", "S"},
            {"Label41", "Bank Deposit Report.", "S", "S", "H", "S"},
            {"Label42", "Bank Withdrawal Report.", "S", "S", "H", "S"},
            {"Label1", "Checking Report.", "S", "K", "H", "S"},
            {"Label30", "(Total) Company Expense Report.", "S", "K", "H", "S"},
            {"Label31", "Company Expense by Company Expense Type.", "S", "K", "S", "H"},
            {"Label43", "Maintenance Task Report.", "S", "S", "H", "S"},
            {"Label13", "Select Tenant for Oustanding Balance Report", "H", "H", "S", "H"},
            {"Label29", "Select Tenant for Tenant Notes Report", "H", "H", "S", "H"},
            {"Label36", "Select Tenant For Tenant Statement", "S", "H", "S", "H"},
            {"Label32", "Total Unit Cash Flow Report", "S", "H", "H", "S"},
            {"Label33", "Select Unit For Cash Flow Report", "S", "H", "S", "H"},
            {"Label3", "Total Unit Expens Report.", "S", "S", "H", "S"},
            {"Label40", "Select Unit for Unit Expense Report.", "S", "S", "S", "H"},
            {"Label5", "Total Vendor Payment Report", "S", "K", "H", "S"},
            {"Label7", "Select Vendor for Vendor Payment Report.", "S", "K", "S", "H"},
        };
        // Each of the 17 labels runs twice, after Label41 and after Label29, which by their own
        // rows leave the range shown and hidden respectively; that gives 34 rows named "label
        // after before".
        for (const QStringList &r : table)
            for (const QString before : {"Label41", "Label29"}) // everything shown; year and range hidden
                QTest::newRow(qPrintable(r[0] + " after " + before))
                    << r[0] << r[1] << r[2] << r[3] << r[4] << r[5] << QString(before);
    }
    void openers()
    {
        QFETCH(QString, label);
        QFETCH(QString, caption);
        QFETCH(QString, year);
        QFETCH(QString, range);
        QFETCH(QString, entity);
        QFETCH(QString, create);
        QFETCH(QString, before);
        click(before);
        // The range state is read right after the earlier opener, because K rows are checked
        // against it.
        const bool rangeBefore = shown("Text3");
        // Frame4 and Frame8 are shown by hand so that every opener is checked to hide them.
        s->Frame4->show();
        s->Frame8->show();
        click(label);
        QVERIFY(shown("Frame2"));
        QCOMPARE(s->Label47->text(), caption);
        QVERIFY(!shown("Frame4"));
        QVERIFY(!shown("Frame8"));
        // K returns the earlier state, S true and H false. Only the range column uses K, so the
        // other columns pass false as earlier. Example: Label1 after Label41 expects the range
        // shown, because rangeBefore is true.
        auto expect = [&](const QString &rule, bool earlier) { return rule == "K" ? earlier : rule == "S"; };
        QCOMPARE(shown("Label35"), expect(year, false));
        QCOMPARE(shown("Text2"), expect(year, false));
        for (const char *name : {"Label37", "Text3", "Label38", "Text4"})
            QCOMPARE(shown(name), expect(range, rangeBefore));
        QCOMPARE(shown("Combo1"), expect(entity, false));
        QCOMPARE(shown("Image9"), expect(create, false));
        QVERIFY(app->platform.messages.isEmpty());
    }

    void adminLabels_data()
    {
        QTest::addColumn<qint64>("employee");
        QTest::newRow("nobody") << qint64(0);
        QTest::newRow("employee") << Clerk;
        QTest::newRow("administrator") << Admin;
    }
    void adminLabels()
    {
        QFETCH(qint64, employee);
        logOn(employee);
        // The eight labels that need an administrator; the loop below checks that reportLabels
        // marks exactly these, and no others, as admin.
        const QStringList adminLabels = {"Label41", "Label42", "Label1", "Label30",
                                         "Label31", "Label32", "Label33", "Label40"};
        for (const reports::ReportLabel &l : ReportScreen::reportLabels())
            QCOMPARE(l.admin, adminLabels.contains(l.label));
        for (const QString &label : adminLabels) {
            // Command3, an emptied Label47 and a cleared platform record give each label the same
            // starting point.
            s->Command3->click();
            s->Label47->clear();
            app->platform.clear();
            click(label);
            // An administrator gets the panel and no message. Anyone else, including nobody logged
            // on, gets no panel, an empty caption and one "Admin access only." message with a
            // beep.
            if (employee == Admin) {
                QVERIFY(shown("Frame2"));
                QVERIFY(app->platform.messages.isEmpty());
            } else {
                QVERIFY2(!shown("Frame2"), qPrintable(label));
                QCOMPARE(s->Label47->text(), QString());
                QCOMPARE(app->platform.messages.size(), 1);
                const testing::Message &m = app->platform.messages.first();
                QCOMPARE(m.text, QStringLiteral("Admin access only."));
                QCOMPARE(m.title, platform::AppTitle);
                QCOMPARE(m.icon, platform::Icon::None);
                QVERIFY(m.beepBefore);
            }
        }
        // A double click acts once.
        app->platform.clear();
        s->Command3->click();
        // A double click arrives as press, release, press, double click, release; the count of at
        // most one message shows that the label does not act on both the click and the double
        // click.
        doubleClick(s->control("Label31"));
        QCOMPARE(app->platform.messages.size(), employee == Admin ? 0 : 1);
    }

    // The lists: table order in, sorted without regard to case out; duplicates and apostrophes kept.
    void lists()
    {
        addUnit({{"Tenant", "O'Brien, Pat     3"}, {"Address", "12 Elm St"}});
        addUnit({{"Tenant", "Open"}, {"Address", "4 Elm Ct"}});
        addUnit({{"Tenant", "adams, Zed     9"}, {"Address", "4 Elm Ct Apt 2"}});
        addUnit({{"Tenant", "Brown, Al     4"}, {"Address", ""}});
        app->insert("LeaseTerminations", {{"Tenant", "O'Brien, Pat     3"}});
        app->insert("LeaseTerminations", {{"Tenant", "Old, Former     1"}});
        app->insert("LeaseTerminations", {{"Tenant", "old, former     1"}});
        app->insert("RenterInformation", {{"LastName", "O'Brien"}, {"FirstName", "Pat"}, {"Email", "pat@x.example"}});
        app->insert("RenterInformation", {{"LastName", "adams"}, {"FirstName", "Zed"}, {"Email", "zed@x.example"}});
        app->insert("RenterInformation", {{"LastName", "NoMail"}, {"FirstName", "N"}, {"Email", ""}});
        app->insert("Vendors", {{"Vendor", "Bob's Garage"}, {"Email", "bob@garage.example"}});
        app->insert("Vendors", {{"Vendor", "<b>Acme</b>"}, {"Email", ""}});
        app->exec("UPDATE Employees SET EmailAddress = 'admin@domira.example' WHERE EmployeeID = 1");
        app->insert("Generic", {{"CompanyExpenseCategories", "utilities"}});
        app->insert("Generic", {{"CompanyExpenseCategories", "Office"}});

        // Label36 fills Combo1 with current tenants, leaving out the unit marked Open, and fills
        // Combo5 only with renters who have an address, as "Last,First address". The
        // case-insensitive sort puts a lowercase name ahead of capitalised ones.
        click("Label36"); // current tenants, tenant addresses
        QCOMPARE(items(s->Combo1), QStringList({"adams, Zed     9", "Brown, Al     4", "O'Brien, Pat     3"}));
        QCOMPARE(items(s->Combo5), QStringList({"adams,Zed zed@x.example", "O'Brien,Pat pat@x.example"}));
        QCOMPARE(s->Combo1->currentText(), QString());
        QCOMPARE(s->Combo5->currentText(), QString());
        // Label13 adds tenants from LeaseTerminations. A tenant found in both tables appears
        // twice, while the two termination rows that differ only in case give a single entry.
        click("Label13"); // current and former tenants: a tenant with an ended lease twice
        QCOMPARE(items(s->Combo1), QStringList({"adams, Zed     9", "Brown, Al     4", "O'Brien, Pat     3",
                                                "O'Brien, Pat     3", "Old, Former     1"}));
        // The unit list leaves out the unit with an empty address.
        click("Label40");
        QCOMPARE(items(s->Combo1), QStringList({"12 Elm St", "4 Elm Ct", "4 Elm Ct Apt 2"}));
        click("Label7");
        // Vendor entries end with the tracking id after five blanks, so the ids are read back to
        // build the expected text. The markup-like name is kept as plain text and sorts first.
        const qint64 bob = app->scalar("SELECT TrackingID FROM Vendors WHERE Vendor = ?", {"Bob's Garage"}).toLongLong();
        const qint64 acme = app->scalar("SELECT TrackingID FROM Vendors WHERE Vendor = ?", {"<b>Acme</b>"}).toLongLong();
        QCOMPARE(items(s->Combo1), QStringList({QStringLiteral("<b>Acme</b>     %1").arg(acme),
                                                QStringLiteral("Bob's Garage     %1").arg(bob)}));
        // Only vendors with an address are offered in Combo5. Label7 separates name and address
        // with a blank, Label5 with ", ".
        QCOMPARE(items(s->Combo5), QStringList({"Bob's Garage bob@garage.example"}));
        click("Label5");
        QCOMPARE(items(s->Combo5), QStringList({"Bob's Garage, bob@garage.example"}));
        click("Label43");
        QCOMPARE(items(s->Combo5), QStringList({"Administrator,System admin@domira.example"}));
        click("Label31");
        QCOMPARE(items(s->Combo1), QStringList({"Office", "utilities"}));
        // The "Email To" text survives an opener that does not refill it, and a refill empties it.
        pick(s->Combo5, "Administrator,System admin@domira.example");
        QCOMPARE(s->Combo5->currentText(), QStringLiteral("admin@domira.example"));
        // Label1 does not refill Combo5, so the picked address stays; Label36 refills it and
        // empties the text.
        click("Label1");
        QCOMPARE(s->Combo5->currentText(), QStringLiteral("admin@domira.example"));
        click("Label36");
        QCOMPARE(s->Combo5->currentText(), QString());
        pick(s->Combo5, "O'Brien,Pat pat@x.example");
        QCOMPARE(s->Combo5->currentText(), QStringLiteral("pat@x.example"));
        // Typing an address is allowed in the "Email To" boxes.
        s->Combo5->setEditText(QString());
        QTest::keyClicks(s->Combo5, "typed@x.example");
        QCOMPARE(s->Combo5->currentText(), QStringLiteral("typed@x.example"));
        QVERIFY(app->platform.messages.isEmpty());
        QCOMPARE(reports::addressOfItem("NoBlank"), QStringLiteral("NoBlank"));
    }

    void guards_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("emptied");
        QTest::addColumn<bool>("focusBack");
        // Combo1, Combo2 and Combo4 use this text with the INFORMATION! title; Combo3 uses its own
        // text with the app title. Each box is tried with a letter and with Down, giving eight
        // rows.
        const QString select = "You cannot enter data in this field; you can select only.";
        const QString info = "INFORMATION!";
        for (const auto &[name, key] : {std::pair{"letter", int(Qt::Key_A)}, std::pair{"down arrow", int(Qt::Key_Down)}}) {
            QTest::newRow(qPrintable(QString("Combo1 ") + name)) << "Combo1" << key << select << info << true << true;
            QTest::newRow(qPrintable(QString("Combo2 ") + name)) << "Combo2" << key << select << info << true << true;
            QTest::newRow(qPrintable(QString("Combo3 ") + name))
                << "Combo3" << key << "Connot enter values in this field. You can only select." << platform::AppTitle
                << true << false;
            // Combo4 warns but keeps its text, unlike the others, which empty it.
            QTest::newRow(qPrintable(QString("Combo4 ") + name)) << "Combo4" << key << select << info << false << true;
        }
    }
    void guards()
    {
        QFETCH(QString, box);
        QFETCH(int, key);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(bool, emptied);
        QFETCH(bool, focusBack);
        s->show();
        // The frames and the combo are shown, items added, the text set and the window made active
        // with focus on the combo, so the key event reaches the guard.
        for (const char *f : {"Frame2", "Frame4", "Frame8"})
            s->control(f)->show();
        auto *combo = s->control<QComboBox>(box);
        combo->show();
        combo->addItems({"Smith, Ann     7", "Jones, Bo     8"});
        combo->setEditText(QStringLiteral("Smith, Ann     7"));
        QApplication::setActiveWindow(s);
        combo->setFocus();
        s->Text2->show();
        // Focus moves to Text2 while the message is shown; focusBack then tells whether the guard
        // gives focus back to the combo afterwards.
        app->platform.onMessage = [&](const testing::Message &) { s->Text2->setFocus(); };
        QTest::keyClick(combo, Qt::Key(key));
        QCOMPARE(app->platform.messages.size(), 1);
        QCOMPARE(app->platform.lastText(), message);
        QCOMPARE(app->platform.messages.first().title, title);
        QVERIFY(app->platform.messages.first().beepBefore);
        QCOMPARE(combo->currentText(), emptied ? QString() : QStringLiteral("Smith, Ann     7"));
        QCOMPARE(combo->hasFocus(), focusBack);
        // Neither key adds or removes entries, even Down, which would otherwise move through the
        // list.
        QCOMPARE(combo->count(), 2);
    }

    void yearAndDateBoxes()
    {
        s->show();
        // Label41 shows both the year box and the date range, according to its openers row.
        click("Label41");
        s->Text3->setText("1/1/2024");
        s->Text4->setText("2/1/2024");
        // A click in the year box empties both date boxes, and a click in a date box empties the
        // year box, so only one way of choosing the period holds values.
        QTest::mouseClick(s->Text2, Qt::LeftButton);
        QCOMPARE(s->Text3->text(), QString());
        QCOMPARE(s->Text4->text(), QString());
        // A double click fills the year box with the year and a date box with the date held in
        // Today.
        doubleClick(s->Text2);
        QCOMPARE(s->Text2->text(), QStringLiteral("2024"));
        QTest::mouseClick(s->Text3, Qt::LeftButton);
        QCOMPARE(s->Text2->text(), QString());
        doubleClick(s->Text3);
        QCOMPARE(s->Text3->text(), Today);
        s->Text2->setText("2023");
        doubleClick(s->Text4);
        QCOMPARE(s->Text4->text(), Today);
        QCOMPARE(s->Text2->text(), QString());
        s->Frame4->show();
        // Text8 in the document panel also takes the date on a double click.
        doubleClick(s->Text8);
        QCOMPARE(s->Text8->text(), Today);
        // Cancel hides the panel and the year box and empties the three boxes; the lists and Label47 stay.
        s->Text2->setText("2023");
        s->Combo5->setEditText("a@b.example");
        // Image4 is the Cancel of the report panel.
        QTest::mouseClick(s->Image4, Qt::LeftButton);
        QVERIFY(!shown("Frame2"));
        QVERIFY(!shown("Text2"));
        QVERIFY(!shown("Label35"));
        QCOMPARE(s->Text2->text() + s->Text3->text() + s->Text4->text(), QString());
        QCOMPARE(s->Label47->text(), QStringLiteral("Bank Deposit Report."));
        QCOMPARE(s->Combo5->currentText(), QStringLiteral("a@b.example"));
        // The document panel's Cancel.
        s->Frame4->show();
        s->Label12->show();
        s->Combo3->show();
        // Image1 is the Cancel of the document panel; it hides the frame, Label12 and Combo3, and
        // empties Text8.
        QTest::mouseClick(s->Image1, Qt::LeftButton);
        QVERIFY(!shown("Frame4") && !shown("Label12") && !shown("Combo3"));
        QCOMPARE(s->Text8->text(), QString());
        // The unit-report list.
        click("Label41");
        s->Frame7->show();
        // Label6 opens the unit report list in Frame5 and hides Frame2 and Frame7; Image2 closes
        // it again.
        click("Label6");
        QVERIFY(shown("Frame5"));
        QVERIFY(!shown("Frame2") && !shown("Frame7"));
        QTest::mouseClick(s->Image2, Qt::LeftButton);
        QVERIFY(!shown("Frame5"));
    }

    // The ten one-click lists: their rows in table order, titles, formats, panels; no file, no question.
    void listReports_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("templ");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("rows");
        // Each row gives the label, the name of the preview window, the section and control
        // holding the title, the column that holds the rows, and the expected rows.
        QTest::newRow("tenant list") << "Label2" << "TenantList" << "Section4" << "Label1"
                                     << "Tenant List as of 6/15/2024" << "txtTenant"
                                     << QStringList({"Pat O'Brien", "<b>Zed</b> Adams", "Ann Lee"});
        QTest::newRow("vendor list") << "Label4" << "VendorList" << "rptHeader" << "lblPerson"
                                     << "Vendor List for 6/15/2024" << "txtVendor"
                                     << QStringList({"Bob's Garage", "No Address"});
        QTest::newRow("tenant notes") << "Label14" << "TenantNotes" << "Section4" << "Label1"
                                      << "Tenant Notes as of 6/15/2024" << "Text2"
                                      << QStringList({"Pays late\nCall first"});
        QTest::newRow("lease ending") << "Label34" << "LeaseEnd" << "Section4" << "Label1"
                                      << "Lease Ending Report as of 6/15/2024" << "Text1"
                                      << QStringList({"Pat O'Brien"});
        QTest::newRow("expired lease") << "Label39" << "LeaseEnd" << "Section4" << "Label1"
                                       << "Expired Lease Report as of 6/15/2024" << "Text1"
                                       << QStringList({"<b>Zed</b> Adams"});
        QTest::newRow("available units") << "Label54" << "AVailableUnits" << "rptHeader" << "lblPerson"
                                         << "Available Units Report as of 6/15/2024" << "txtAddress"
                                         << QStringList({"4 Elm Ct"});
        QTest::newRow("co-op") << "Label51" << "LeaseCategory" << "Section4" << "Label11"
                               << "Co-op Units Report as of 6/15/2024" << "txtAddress" << QStringList({"2 Oak"});
        QTest::newRow("land contract") << "Label52" << "LeaseCategory" << "Section4" << "Label11"
                                       << "Land Contract Units as of 6/15/2024" << "txtAddress"
                                       << QStringList({"3 Pine"});
        QTest::newRow("lease purchase") << "Label50" << "LeaseCategory" << "Section4" << "Label11"
                                        << "Lease Purchase Units as of 6/15/2024" << "txtAddress"
                                        << QStringList({"12 Elm St"});
        QTest::newRow("lease units") << "Label53" << "LeaseCategory" << "Section4" << "Label11"
                                     << "Lease Units as of 6/15/2024" << "txtAddress" << QStringList({"4 Elm Ct"});
    }
    void listReports()
    {
        QFETCH(QString, label);
        QFETCH(QString, templ);
        QFETCH(QString, section);
        QFETCH(QString, control);
        QFETCH(QString, title);
        QFETCH(QString, box);
        QFETCH(QStringList, rows);
        // 234550 cents is 2,345.50, which TenantList shows as "$2,345.50" and AVailableUnits as
        // "2345.50".
        const data::Money rent = data::Money::fromCents(234550);
        // Each unit carries the flag for exactly one of the category or lease lists, so every
        // list's expected rows are known.
        addUnit({{"Tenant", "O'Brien, Pat     3"}, {"TenantReportName", "Pat O'Brien"}, {"Address", "12 Elm St"},
                 {"UnitRentAmount", rent}, {"NearLeaseEnd", true}, {"LeasePurchase", true},
                 {"TenantNotes", "Pays late\nCall first"}, {"LeaseDate", "06/01/2024"}});
        addUnit({{"Tenant", "Open"}, {"Address", "4 Elm Ct"}, {"UnitRentAmount", rent}, {"StraightRental", true},
                 {"TenantNotes", ""}});
        addUnit({{"Tenant", "Adams, Zed     9"}, {"TenantReportName", "<b>Zed</b> Adams"}, {"Address", "2 Oak"},
                 {"LeaseExpired", true}, {"CoOp", true}});
        addUnit({{"Tenant", "Lee, Ann     5"}, {"TenantReportName", "Ann Lee"}, {"Address", "3 Pine"},
                 {"LandContract", true}});
        app->insert("Vendors", {{"Vendor", "Bob's Garage"}, {"Address", "1 Main"}});
        // A vendor with an empty name and one with no address: the expected vendor rows include
        // only the named vendors, and the one without an address is listed as well.
        app->insert("Vendors", {{"Vendor", ""}, {"Address", "nameless"}});
        app->insert("Vendors", {{"Vendor", "No Address"}});
        click("Label36"); // a panel open with an address: not read by the lists
        s->Combo5->setEditText("pat@x.example");
        // Labels starting with Label5, the unit category reports, are reached from the list that
        // Label6 opens.
        if (label.startsWith("Label5"))
            click("Label6");
        // Frame4 is shown so that the check below sees which report leaves it.
        s->Frame4->show();
        click(label);
        // The preview is found by its template name; its HTML must be well formed before the title
        // and the columns are read.
        ReportPreview *w = preview(templ);
        QVERIFY(w);
        const testing::ReportHtml r = testing::readReportHtml(w->shownHtml());
        QVERIFY(r.wellFormed);
        QCOMPARE(r.text(section, control), title);
        QCOMPARE(r.column(box), rows);
        // The window title matches the report title, and only the vendor list is landscape.
        QCOMPARE(w->windowTitle(), w->report().title);
        QCOMPARE(w->report().landscape, templ == "VendorList");
        if (templ == "TenantList") {
            QCOMPARE(r.column("Text2").first(), QStringLiteral("$2,345.50"));
            QCOMPARE(r.column("txtLeaseDate").first(), QStringLiteral("06/01/2024")); // as typed
            QCOMPARE(r.text("Section2", "Label9"), QStringLiteral("Rent "));
        }
        if (templ == "AVailableUnits")
            QCOMPARE(r.column("Text2").first(), QStringLiteral("2345.50"));
        QCOMPARE(shown("Frame4"), label == "Label39"); // the expired-lease report leaves it
        // The five unit reports hide Frame2, the other lists leave it, and Frame5 ends hidden in
        // every case.
        const bool unit = QStringList({"Label54", "Label51", "Label52", "Label50", "Label53"}).contains(label);
        QCOMPARE(shown("Frame2"), !unit);
        QCOMPARE(shown("Frame5"), false);
        QVERIFY(app->platform.messages.isEmpty());
        // The list reports only show a preview: nothing is written to the Reports folder.
        QVERIFY(QDir(app->folder() + "Reports").entryList(QDir::Files).isEmpty());
        if (qEnvironmentVariableIsSet("REPORT_SHOTS"))
            w->grab().save(qEnvironmentVariable("REPORT_SHOTS") + templ + ".png");
    }

    // A failing list query is told and shows nothing.
    void failedListQuery()
    {
        // Dropping Vendors makes the vendor list query fail, so one INFORMATION! message is shown
        // and no preview window is opened.
        app->exec("DROP TABLE Vendors");
        click("Label4");
        QCOMPARE(app->platform.messages.size(), 1);
        QCOMPARE(app->platform.messages.first().title, QStringLiteral("INFORMATION!"));
        QVERIFY(!preview("VendorList"));
    }
};

QTEST_MAIN(TestReportScreen)
#include "tst_reportscreen.moc"
