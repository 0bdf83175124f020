// The report screen's printable documents through the real widgets: the selectors, the document run with its date
// check and mail paths, the rent receipt's two steps, the company letter, and every document exported and read back.
#include "LocalSmtp.h"
#include "ReportHtml.h"
#include "TestApp.h"
#include "documents/DocumentBuilders.h"
#include "documents/DocumentLists.h"
#include "documents/DocumentProduction.h"
#include "documents/DocumentTemplates.h"
#include "reports/ReportForms.h"
#include "platform/ReportPreview.h"
#include "reports/ReportMail.h"
#include "reports/ReportScreen.h"
#include "shell/Screens.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>

using data::Money;
using platform::Answer;
using reports::ReportScreen;
using testing::TestApp;

namespace {

const QString Hostile = QStringLiteral("O'Brien & <b>Sons</b>, Pat     12");
const QString Smith = QStringLiteral("Smith, Anna     7");

// Builds a Money value from a literal and wraps it for the insert maps. The parse result is
// dereferenced directly, so callers pass only amounts that parse, such as "950" or "0".
QVariant money(const char *t) { return QVariant::fromValue(*Money::parse(QString::fromLatin1(t))); }

} // namespace

// Qt Test case that drives the report screen through its real widgets. Each test slot runs between
// init and cleanup, so every test gets a fresh TestApp and a freshly opened ReportScreen. The
// private helpers find controls by object name and insert rows directly into the tables the screen
// reads.
class TestReportForms : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> app;
    // Set by init and cleared in cleanup after the windows close. The w and click helpers look
    // controls up through it, so they must not be called outside a test slot.
    ReportScreen *screen = nullptr;
    // One local SMTP server shared by every test that reads sent mail back. Tests that need it
    // start it through startSmtp.
    testing::LocalSmtpServer smtp;
    // Becomes true only after a successful start, so a failed start is retried on the next
    // startSmtp call.
    bool smtpUp = false;
    bool startSmtp()
    {
        // The server is started at most once successfully and then reused by later tests.
        if (!smtpUp)
            smtpUp = smtp.start();
        // Empties mail received by earlier tests, so smtp.arrived() counts only this test's sends.
        smtp.clear();
        return smtpUp;
    }

    // Casts the named control to T. Assertions call methods on the result directly, so a wrong
    // name or type shows up as a test crash rather than a failed comparison.
    template <class T> T *w(const char *name) { return screen->control<T>(QString::fromLatin1(name)); }
    // Sends a real left click to the named control, so the screen's own click handling runs as it
    // would for a user.
    void click(const char *name) { QTest::mouseClick(screen->control(QString::fromLatin1(name)), Qt::LeftButton); }
    // Selects an exact entry, then emits activated by hand, because setCurrentIndex alone does not
    // emit activated. The screen's document run starts on that signal.
    void choose(QComboBox *combo, const QString &entry)
    {
        // MatchExactly keeps "A Street" from matching a longer entry. A missing entry fails with
        // the entry text as the message.
        const int i = combo->findText(entry, Qt::MatchExactly);
        QVERIFY2(i >= 0, qPrintable(entry));
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }
    // Returns every entry text in list order, so comparisons check ordering and duplicates as well
    // as content.
    QStringList items(QComboBox *c)
    {
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        return l;
    }
    // Path of a template's exported HTML in the app folder's Reports directory. For example,
    // "RentReceipt" gives the folder followed by "Reports/RentReceipt.htm".
    QString exported(const QString &templateName) { return app->folder() + "Reports/" + templateName + ".htm"; }
    // Inserts a PropertyAssessment row for Smith at 12 Elm St with a lease, rent and deposit. It
    // returns the inserted row's id, which unitGone later deletes by TrackingID.
    qint64 addUnit(const QVariantMap &changes = {})
    {
        QVariantMap row{{"Address", "12 Elm St"}, {"City", "Springfield"}, {"State", "IL"}, {"Zipcode", "62701"},
                        {"County", "Sangamon"}, {"Tenant", Smith}, {"TenantReportName", "Anna Smith"},
                        {"CoTenant", "Carl Smith"}, {"PropertyOwner", "Pat Owner"}, {"AgentReportName", "Bob Agent"},
                        {"ManagementCo", "Best Managers"}, {"LeaseDate", "1/1/2024"}, {"LeaseEndDate", "12/31/2024"},
                        {"Term", "1 Year"}, {"UnitRentAmount", money("950")}, {"SecurityDeposit", money("500")},
                        {"Pic", "NA"}, {"MapQuest", "NA"}};
        // Entries in changes replace the defaults of the same key or add new columns. For example,
        // {"Tenant", "Open"} makes the vacant unit the selector lists leave out of tenant picks.
        for (auto it = changes.cbegin(); it != changes.cend(); ++it)
            row[it.key()] = it.value();
        return app->insert("PropertyAssessment", row);
    }
    // Inserts a fully paid May rent charge for Smith and returns its id. The id is compared with
    // ReceivableTrackingID when reading the Overdue mark back.
    qint64 addRent(const QVariantMap &changes = {})
    {
        QVariantMap row{{"Tenant", Smith}, {"TenantReportName", "Anna Smith"}, {"ChargeType", "Monthly Rent"},
                        {"Amount", money("950")}, {"Paid", money("950")}, {"OverDue", ""},
                        {"DueDate", QDate(2024, 5, 1)}, {"EntryDate", QDate(2024, 5, 3)}, {"Period", "May"},
                        {"GracePeriod", "5"}, {"LateFeeAmount", money("25")}};
        // Same merge as addUnit, so a test changes only the fields it cares about, such as
        // DueDate, Paid or Tenant.
        for (auto it = changes.cbegin(); it != changes.cend(); ++it)
            row[it.key()] = it.value();
        return app->insert("AccountsReceivable", row);
    }
    void setMail(const QString &server)
    {
        // Neither update has a WHERE clause, so every row of Email and CompanyInformation gets
        // these values. Passing an empty server empties the host name.
        app->exec("UPDATE Email SET EmailHostName = ?, CompanyEmailAddress = ?", {server, "office@domira.test"});
        // The company name set here is what companyLetterMailed finds in the mail subject.
        app->exec("UPDATE CompanyInformation SET CompanyName = ?, CompanySlogan = ?", {"Domira & Co", "Homes"});
    }
    // The document of a selector for a pick, with an "Email To" address or none.
    void make(const char *selector, const QString &pick, const QString &recipient = QString())
    {
        // The address goes into Combo6 before the pick, because choosing the pick in Combo2 starts
        // the document run at once.
        click(selector);
        if (!recipient.isEmpty())
            w<QComboBox>("Combo6")->setEditText(recipient);
        // This is the step that exports the document and, with a recipient, asks whether to mail
        // it.
        choose(w<QComboBox>("Combo2"), pick);
    }

private slots:
    // Caps the mail wait at 300 ms, so cases pointed at a port with no listener end quickly with
    // the failure message.
    void initTestCase() { reports::setMailWaitLimitMs(300); }
    // Runs before each test slot. Each test gets its own TestApp folder and database, so files
    // exported by one test never reach another.
    void init()
    {
        app = std::make_unique<TestApp>();
        screen = shell::openScreen<ReportScreen>(QStringLiteral("ReportScreen"));
        // Makes the screen the active window, so focus moves caused by clicks behave as for a
        // user; receiptDateReachedFromTheTenantBox checks hasFocus.
        QApplication::setActiveWindow(screen);
    }
    // Runs after each test slot, and its order matters.
    void cleanup()
    {
        // Closes every top-level window, including document previews opened during the test, so
        // ReportPreview::window finds none in the next test.
        for (QWidget *top : QApplication::topLevelWidgets())
            top->close();
        // Lets the close events run before the screen pointer is dropped and the app destroyed.
        QApplication::processEvents();
        screen = nullptr;
        app.reset();
    }

    // Every selector: the panel's caption, heading, date box and receipt panel, Text1, and both lists.
    void selectors_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption"); // "<kept>": left as it was
        QTest::addColumn<QString>("heading");
        QTest::addColumn<bool>("dateShown");
        QTest::addColumn<QString>("text1");
        QTest::addColumn<bool>("receipt");
        QTest::addColumn<bool>("byAddress");
        // Default arguments describe the common case: Text1 shows "Term day 7 or 30", the heading
        // reads "Select Tenant", and there is no receipt panel or address list. Only the two
        // termination rows put "7" or "30" in Text1.
        const auto row = [](const char *label, const char *caption, bool date, const char *text1 = "Term day 7 or 30",
                            const char *heading = "Select Tenant", bool receipt = false, bool address = false) {
            QTest::newRow(label) << label << caption << heading << date << text1 << receipt << address;
        };
        row("Label18", "Basic Rental/Lease Agreement", true);
        row("Label20", "Extension of Lease Agreement", true);
        row("Label22", "Lease to Purchase Option Agreement", false);
        row("Label28", "Lead Based Paint Disclosure (Rental)", false);
        row("Label8", "Select Tenant for Termination", true, "7");
        row("Label10", "Select Tenant for Termination", true, "30");
        row("Label11", "Select Tenant for Notice of Overdue Rent", false);
        row("Label16", "Select Tenant for Pet Agreement", true);
        // The management agreement lists properties and differs from the handout: its address list
        // has each address once, and its mail list shows vendors instead of renters.
        row("Label48", "Property Management Agreement", true, "Term day 7 or 30", "Select Property", false, true);
        row("Label21", "Real Estate Purchase Agreement", true);
        row("Label23", "Rental Property Inspection Checklist", false);
        // The receipt selector leaves Frame4's caption as it was (the "earlier" written by the
        // test) and shows the receipt panel with its tenant and date lists.
        row("Label15", "<kept>", false, "Term day 7 or 30", "Select Tenant", true);
        row("Label27", "Residential Lease Guarantee", true);
        row("Label25", "Statement of Security Deposit", false);
        row("Label9", "Select Unit for Handout", false, "Term day 7 or 30", "Select Property", false, true);
    }
    void selectors()
    {
        QFETCH(QString, label);
        QFETCH(QString, caption);
        QFETCH(QString, heading);
        QFETCH(bool, dateShown);
        QFETCH(QString, text1);
        QFETCH(bool, receipt);
        QFETCH(bool, byAddress);
        // Four units: a vacant one marked "Open", the hostile tenant at "b Lane", and two Smith
        // units sharing "A Street", giving a duplicate address and a duplicate tenant.
        addUnit({{"Tenant", "Open"}, {"Address", "1 Vacant Rd"}});
        addUnit({{"Tenant", Hostile}, {"Address", "b Lane"}});
        addUnit({{"Address", "A Street"}});
        addUnit({{"Address", "A Street"}});
        // One renter and one property-management vendor fill Combo6. Each entry is shown as name
        // and address in one line.
        app->insert("RenterInformation", {{"LastName", "Zed"}, {"FirstName", "Ann"}, {"Email", "ann@x.test"}});
        app->insert("Vendors", {{"Vendor", "Best Managers"}, {"VendorType", "Property Management"},
                                {"Email", "boss@best.test"}});
        // A known caption and date are written first, so the checks below show which of them each
        // selector overwrites.
        w<QGroupBox>("Frame4")->setTitle("earlier");
        w<QLineEdit>("Text8")->setText("1/2/2024");
        click(qPrintable(label));
        // With four units, the expected tenant list is {Hostile, Smith, Smith}: the vacant unit is
        // left out and Smith's two units both stay.
        QCOMPARE(w<QGroupBox>("Frame4")->title(), caption == "<kept>" ? QString("earlier") : caption);
        QVERIFY(w<QGroupBox>("Frame4")->isVisible());
        QCOMPARE(w<QLabel>("Label24")->text(), heading);
        QCOMPARE(w<QLineEdit>("Text8")->isVisibleTo(screen), dateShown);
        QCOMPARE(w<QLineEdit>("Text8")->text(), QString("1/2/2024")); // no selector empties it
        QCOMPARE(w<QLineEdit>("Text1")->text(), text1);
        QCOMPARE(w<QGroupBox>("Frame8")->isVisible(), receipt);
        QCOMPARE(w<QComboBox>("Combo3")->isVisibleTo(screen), receipt);
        QVERIFY(!w<QGroupBox>("Frame7")->isVisible());
        // Label9 lists all four addresses, duplicate included. Label48 lists the three distinct
        // ones. Tenant selectors list the three occupied units.
        const QStringList picks = label == "Label48" ? QStringList{"1 Vacant Rd", "A Street", "b Lane"}
                                  : byAddress       ? QStringList{"1 Vacant Rd", "A Street", "A Street", "b Lane"}
                                                    : QStringList{Hostile, Smith, Smith};
        QCOMPARE(items(w<QComboBox>("Combo2")), picks);
        QCOMPARE(items(w<QComboBox>("Combo4")), receipt ? picks : QStringList{});
        QCOMPARE(items(w<QComboBox>("Combo6")), label == "Label48" ? QStringList{"Best Managers boss@best.test"}
                                                                    : QStringList{"Zed,Ann ann@x.test"});
        // Combo2 starts with no current text, so the test's later choose is what starts a run.
        QCOMPARE(w<QComboBox>("Combo2")->currentText(), QString());
    }

    // The documents with a long preparation show the progress bar at 75 while they prepare (painted before the
    // document is shown), then 100 and hidden; the others never show it.
    void progressBarWhileLongDocumentsPrepare_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<bool>("longPreparation");
        QTest::newRow("overdue notice") << "Label11" << "NoticeOfOverdueRent" << true;
        QTest::newRow("inspection checklist") << "Label23" << "RentalPropertyInspectionChecklist" << true;
        QTest::newRow("deposit statement") << "Label25" << "StatementOfSecurityDeposit" << true;
        QTest::newRow("termination notice") << "Label8" << "NoticeOfTermination" << false;
    }
    void progressBarWhileLongDocumentsPrepare()
    {
        QFETCH(QString, label);
        QFETCH(QString, templateName);
        QFETCH(bool, longPreparation);
        addUnit();
        // An unpaid charge gives the overdue notice an amount owed.
        addRent({{"Paid", money("0")}, {"DueDate", QDate(2024, 5, 1)}});
        // Paint events reach the bar only once the window is exposed. Without this wait, the empty
        // painted list could not tell a hidden bar from an unpainted one.
        QVERIFY(QTest::qWaitForWindowExposed(screen));
        auto *bar = w<QProgressBar>("ProgressBar1");
        QVERIFY(bar->isHidden());
        // Event filter that records the bar's value at each paint, and whether the template's
        // preview window already existed when that paint happened.
        struct Watch : QObject {
            QString templateName;
            QList<int> painted;       // the bar's value at each paint
            bool shownBefore = true;  // every paint came before the document's preview opened
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (e->type() == QEvent::Paint) {
                    painted << static_cast<QProgressBar *>(o)->value();
                    shownBefore = shownBefore && !platform::ReportPreview::window(templateName);
                }
                // Returning false lets the paint go through, so the bar still draws while being
                // watched.
                return false;
            }
        } watch;
        watch.templateName = templateName;
        // Installed only around make, so only paints caused by the document run are recorded.
        bar->installEventFilter(&watch);
        make(qPrintable(label), Smith);
        bar->removeEventFilter(&watch);
        QVERIFY(platform::ReportPreview::window(templateName));
        if (longPreparation) {
            QVERIFY(!watch.painted.isEmpty());
            // The first paint must already show 75, the value set before preparation starts.
            QCOMPARE(watch.painted.first(), 75);
            QVERIFY(watch.shownBefore);
            QCOMPARE(bar->value(), 100);
        } else {
            QVERIFY(watch.painted.isEmpty());
            // For a short document, the bar is never painted and its value is never touched.
            QCOMPARE(bar->value(), 0);
        }
        QVERIFY(bar->isHidden());
    }

    // "Create a New Tenant Package" makes nothing and keeps the open panel.
    void tenantPackage()
    {
        addUnit();
        click("Label25");
        // Label17 is the tenant-package selector. It leaves Label25's panel, caption and tenant
        // list exactly as they were.
        click("Label17");
        QCOMPARE(w<QGroupBox>("Frame4")->title(), QString("Statement of Security Deposit"));
        QVERIFY(w<QGroupBox>("Frame4")->isVisible());
        QCOMPARE(items(w<QComboBox>("Combo2")), QStringList{Smith});
    }

    // The document run: the date check, then one document exported, shown and the panel reset.
    void documentDateCheck()
    {
        addUnit();
        click("Label8");
        // A two-digit year is rejected: the InvalidDateText message with a beep, the date box
        // emptied, the panel kept and nothing exported.
        w<QLineEdit>("Text8")->setText("12/25/09");
        choose(w<QComboBox>("Combo2"), Smith);
        QCOMPARE(app->platform.lastText(), reports::InvalidDateText);
        QVERIFY(app->platform.messages.last().beepBefore);
        QCOMPARE(w<QLineEdit>("Text8")->text(), QString());
        QVERIFY(w<QGroupBox>("Frame4")->isVisible());
        QVERIFY(!QFile::exists(exported("NoticeOfTermination")));

        // The same date with a four-digit year passes the check and the run goes on to export.
        w<QLineEdit>("Text8")->setText("12/25/2009");
        choose(w<QComboBox>("Combo2"), Smith);
        const auto html = testing::readReportFile(exported("NoticeOfTermination"));
        QVERIFY(html.wellFormed);
        QCOMPARE(html.text("Section1", "Label1", 0), QString("12/25/2009"));
        // Label8 is the seven-day termination selector, so both notice paragraphs name seven days,
        // and the Label5 cell is not in the file at all.
        QVERIFY(html.text("Section1", "Label4", 0).contains("seven (7) days"));
        QVERIFY(html.text("Section1", "Label8", 0).contains("seven (7) days"));
        QVERIFY(!html.has("Section1", "Label5"));
        // After a successful run the panel is hidden and the date box emptied, ready for the next
        // document.
        QVERIFY(!w<QGroupBox>("Frame4")->isVisible());
        QCOMPARE(w<QLineEdit>("Text8")->text(), QString());
        QVERIFY(platform::ReportPreview::window("NoticeOfTermination"));
    }

    // The mail paths: none, No, Yes sent (read back from the server), Yes refused.
    void mailPaths_data()
    {
        QTest::addColumn<QString>("recipient");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("serverUp");
        QTest::addColumn<bool>("fileStays");
        QTest::addColumn<bool>("panelStays");
        QTest::addColumn<QString>("outcome");
        // No recipient means no mail question. The export stays and the panel closes, as in a
        // plain run.
        QTest::newRow("no address") << "" << int(Answer::Yes) << true << true << false << "";
        // Answering No keeps both the exported file and the open panel.
        QTest::newRow("No") << "ann@x.test" << int(Answer::No) << true << true << true << "";
        // A successful send ends with ReportSentText, and the export is deleted after mailing.
        QTest::newRow("Yes, sent") << "ann@x.test" << int(Answer::Yes) << true << false << false
                                   << reports::ReportSentText;
        // The refused case points at a free port with no listener. The failure is reported with
        // ReportFailedText and the export is removed.
        QTest::newRow("Yes, refused") << "ann@x.test" << int(Answer::Yes) << false << false << false
                                      << reports::ReportFailedText;
    }
    void mailPaths()
    {
        QFETCH(QString, recipient);
        QFETCH(int, answer);
        QFETCH(bool, serverUp);
        QFETCH(bool, fileStays);
        QFETCH(bool, panelStays);
        QFETCH(QString, outcome);
        // The server is started only for the case that really sends.
        if (serverUp && !recipient.isEmpty()) {
            QVERIFY(startSmtp());
        }
        // Without a running server, the mail settings point at a free local port, so the
        // connection is refused.
        setMail(serverUp ? smtp.address() : QStringLiteral("127.0.0.1:%1").arg(testing::freePort()));
        addUnit({{"Tenant", Hostile}});
        // Sets in advance the answer the test platform gives to the mail question.
        app->platform.answer(Answer(answer));
        make("Label11", Hostile, recipient);
        QCOMPARE(QFile::exists(exported("NoticeOfOverdueRent")), fileStays);
        QCOMPARE(w<QGroupBox>("Frame4")->isVisible(), panelStays);
        // Whenever there is a recipient, the mail question is asked, whatever the answer turns out
        // to be.
        if (!recipient.isEmpty())
            QVERIFY(std::any_of(app->platform.messages.cbegin(), app->platform.messages.cend(),
                                [](const testing::Message &m) { return m.text == reports::DocumentQuestion; }));
        if (!outcome.isEmpty())
            QCOMPARE(app->platform.lastText(), outcome);
        if (outcome == reports::ReportSentText) {
            // QTRY_COMPARE polls, because the mail can reach the local server after the screen
            // reports it sent.
            QTRY_COMPARE(smtp.arrived().size(), 1);
            const auto mail = smtp.arrived().first();
            QCOMPARE(mail.attachments().size(), 1);
            QCOMPARE(testing::attachmentName(mail.attachments().first()), QString("NoticeOfOverdueRent.htm"));
            // The attachment is the exported HTML itself, found by the notice's heading text.
            QVERIFY(mail.attachments().first().content.contains("Notice of Over Due Rent"));
        }
    }

    // No document chosen makes none; the mail finds no file and says so at once.
    void captionMatchingNothing()
    {
        addUnit();
        click("Label8");
        // Clears the chosen document after the selector has set it, so the run has no template to
        // export.
        screen->forms().setDocument(std::nullopt);
        w<QComboBox>("Combo6")->setEditText("ann@x.test");
        choose(w<QComboBox>("Combo2"), Smith);
        // No document at all is written into Reports.
        QVERIFY(QDir(app->folder() + "Reports").entryList(QDir::Files).isEmpty());
        // With a recipient typed, the mail step finds no file and reports failure.
        QCOMPARE(app->platform.lastText(), reports::ReportFailedText);
        QVERIFY(!w<QGroupBox>("Frame4")->isVisible());
    }

    // The document made is the one the selectors chose, whatever Frame4 shows; the receipt's selector keeps the
    // document chosen before it until its tenant is chosen.
    void documentChosenNotCaptioned_data()
    {
        QTest::addColumn<QStringList>("selectors");
        QTest::addColumn<QString>("caption"); // written into Frame4 after the selectors; "" writes none
        QTest::addColumn<QString>("templateName");
        QTest::newRow("under the letter's caption")
            << QStringList{"Label8"} << "Company Letterhead - Company Letter" << "NoticeOfTermination";
        QTest::newRow("under another document's caption")
            << QStringList{"Label27"} << "Select Tenant for Termination" << "ResidentialLeaseGuarantee";
        // Label15 after Label8 does not change the chosen document, so choosing a tenant in Combo2
        // still makes the termination notice.
        QTest::newRow("receipt selector after a notice") << QStringList{"Label8", "Label15"} << ""
                                                         << "NoticeOfTermination";
    }
    void documentChosenNotCaptioned()
    {
        QFETCH(QStringList, selectors);
        QFETCH(QString, caption);
        QFETCH(QString, templateName);
        addUnit();
        for (const QString &selector : selectors)
            click(qPrintable(selector));
        if (!caption.isEmpty())
            w<QGroupBox>("Frame4")->setTitle(caption);
        choose(w<QComboBox>("Combo2"), Smith);
        const QStringList made = QDir(app->folder() + "Reports").entryList(QDir::Files);
        // Exactly one file is exported, and its name comes from the chosen template.
        QCOMPARE(made, QStringList{templateName + ".htm"});
        QVERIFY(platform::ReportPreview::window(templateName));
    }

    // A unit gone since the list was filled: a message, no document, the panel stays.
    void unitGone()
    {
        const qint64 id = addUnit();
        click("Label27");
        // Deletes the unit after the selector has filled Combo2, so the pick still lists a tenant
        // whose unit no longer exists.
        app->exec("DELETE FROM PropertyAssessment WHERE TrackingID = ?", {id});
        choose(w<QComboBox>("Combo2"), Smith);
        // The message comes from documents::noUnitMessage for that pick. Nothing is exported and
        // the panel stays open for another pick.
        QCOMPARE(app->platform.lastText(), documents::noUnitMessage(Smith, false));
        QVERIFY(!QFile::exists(exported("ResidentialLeaseGuarantee")));
        QVERIFY(w<QGroupBox>("Frame4")->isVisible());
    }

    // The receipt in two steps: the refresh runs for the tenant, the dates list in text order, a date makes it.
    void rentReceipt()
    {
        addUnit();
        // Smith's charges are February and October (paid, October entered 10/2), March (paid but
        // marked Overdue) and April (unpaid). Jones has one unpaid charge.
        addRent({{"DueDate", QDate(2024, 2, 1)}, {"Period", "February"}});
        addRent({{"DueDate", QDate(2024, 10, 1)}, {"Period", "October"}, {"EntryDate", QDate(2024, 10, 2)}});
        const qint64 marked = addRent({{"DueDate", QDate(2024, 3, 1)}, {"OverDue", "Overdue"}}); // paid in full
        const qint64 unpaid = addRent({{"DueDate", QDate(2024, 4, 1)}, {"Paid", money("0")}});
        const qint64 other = addRent({{"Tenant", "Jones, Bo     8"}, {"Paid", money("0")}});
        click("Label15");
        QVERIFY(w<QGroupBox>("Frame8")->isVisible());
        choose(w<QComboBox>("Combo4"), Smith);
        // Dates are sorted as text, so "10/1/2024" comes before "2/1/2024". The unpaid April
        // charge is not listed.
        QCOMPARE(items(w<QComboBox>("Combo3")), QStringList({"10/1/2024", "2/1/2024", "3/1/2024"}));
        // The refresh clears the Overdue mark on the paid March charge.
        QCOMPARE(app->scalar("SELECT OverDue FROM AccountsReceivable WHERE ReceivableTrackingID = ?", {marked}),
                 QVariant(""));
        // It marks the unpaid April charge as Overdue.
        QCOMPARE(app->scalar("SELECT OverDue FROM AccountsReceivable WHERE ReceivableTrackingID = ?", {unpaid}),
                 QVariant("Overdue"));
        // Jones's unpaid charge keeps its empty mark, showing that the refresh ran only for the
        // chosen tenant.
        QCOMPARE(app->scalar("SELECT OverDue FROM AccountsReceivable WHERE ReceivableTrackingID = ?", {other}),
                 QVariant(""));
        // After the first step, the receipt panel is gone, Combo2 holds the tenant and the caption
        // names the receipt. Nothing is exported until a date is chosen.
        QCOMPARE(w<QGroupBox>("Frame4")->title(), QString("Tenant Rent Receipt"));
        QVERIFY(!w<QGroupBox>("Frame8")->isVisible());
        QCOMPARE(w<QComboBox>("Combo2")->currentText(), Smith);
        QVERIFY(!QFile::exists(exported("RentReceipt")));

        choose(w<QComboBox>("Combo3"), "10/1/2024");
        const auto html = testing::readReportFile(exported("RentReceipt"));
        // The sentence is built from TenantReportName, the October charge's entry date 10/2/2024,
        // its $950.00 amount, and its period and due date.
        QCOMPARE(html.text("Section1", "Label3", 0),
                 QString("Received from Anna Smith on 10/2/2024 the sum of $950.00 which is rent for the period of "
                         "October 10/1/2024, for the premises described above."));
        QCOMPARE(html.text("Section1", "Label2", 0), QString("6/15/2024"));
        // Once the receipt is made, the panel closes and the date list is hidden and emptied.
        QVERIFY(!w<QGroupBox>("Frame4")->isVisible());
        QVERIFY(!w<QComboBox>("Combo3")->isVisibleTo(screen));
        QCOMPARE(w<QComboBox>("Combo3")->currentText(), QString());
    }

    // After the tenant is chosen the cursor stands in the tenant box; going on to the date list makes nothing and
    // says nothing until a date is chosen.
    void receiptDateReachedFromTheTenantBox()
    {
        addUnit();
        addRent({{"DueDate", QDate(2024, 2, 1)}, {"Period", "February"}});
        click("Label15");
        choose(w<QComboBox>("Combo4"), Smith);
        // Clears earlier messages, so only messages caused by the focus moves below are counted.
        app->platform.clear();
        // Clicking Combo2's line edit puts the cursor in the tenant box, where the first step left
        // the tenant.
        QTest::mouseClick(w<QComboBox>("Combo2")->lineEdit(), Qt::LeftButton);
        QVERIFY(w<QComboBox>("Combo2")->hasFocus());
        // Moving from the tenant box to the date list raises no message and exports nothing. The
        // date list stays visible for a choice.
        QTest::mouseClick(w<QComboBox>("Combo3")->lineEdit(), Qt::LeftButton);
        QVERIFY(app->platform.messages.isEmpty());
        QVERIFY(!QFile::exists(exported("RentReceipt")));
        QVERIFY(w<QComboBox>("Combo3")->isVisible());
        choose(w<QComboBox>("Combo3"), "2/1/2024");
        QVERIFY(QFile::exists(exported("RentReceipt")));
    }

    void receiptGuards()
    {
        addUnit();
        click("Label15");
        // Choosing the tenant again in Combo2 before any date is chosen gives NoReceiptDateText
        // and not a receipt.
        choose(w<QComboBox>("Combo4"), Smith);
        // Choosing the tenant again in Combo2 with no date chosen.
        choose(w<QComboBox>("Combo2"), Smith);
        QCOMPARE(app->platform.lastText(), reports::NoReceiptDateText);
        addRent();
        choose(w<QComboBox>("Combo4"), Smith);
        click("Label15"); // empties Combo4's text? No: it refills Combo4, and its text is empty
        // The date is added by hand, because Combo4 now has no tenant whose charges could fill
        // Combo3.
        w<QComboBox>("Combo3")->addItem("5/1/2024");
        choose(w<QComboBox>("Combo3"), "5/1/2024");
        // A date with no tenant chosen in Combo4 is refused with TenantMissingText under the
        // "INFORMATION!" title, and nothing is exported.
        QCOMPARE(app->platform.lastText(), reports::TenantMissingText);
        QCOMPARE(app->platform.messages.last().title, QString("INFORMATION!"));
        QVERIFY(!QFile::exists(exported("RentReceipt")));
    }

    // Every document through the screen for a tenant or address holding markup and an apostrophe: exported, the
    // name printed literally, no design-time name and no empty template.
    void everyDocumentWithHostileName_data()
    {
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("templateName");
        // Each row's headings must all be found in the file's cell texts, in the order listed.
        QTest::addColumn<QStringList>("headings"); // fixed texts that stand in order in the file
        QTest::newRow("termination 30") << "Label10" << "NoticeOfTermination"
                                        << QStringList{"Notice of Termination of Tenancy", "To:", "AND TO ALL",
                                                       "Dated:", "(Signature)"};
        QTest::newRow("overdue") << "Label11" << "NoticeOfOverdueRent"
                                 << QStringList{"Notice of Over Due Rent", "Due Date", "Credit",
                                                "Amount Owed Before Credit", "Total Credit", "Total Amount Owed",
                                                "Remitt Payment To"};
        QTest::newRow("deposit") << "Label25" << "StatementOfSecurityDeposit"
                                 << QStringList{"Statement of Security Deposit", "Deposit Required or Received:",
                                                "Security Deposit Deductions:", "Entry Date", "Subtract From Deposit",
                                                "Tenant Deposit", "Balance Due To Tenant", "Balance Due to Landlord",
                                                "Refund Address for Tenant"};
        QTest::newRow("handout") << "Label9" << "UnitHandout"
                                 << QStringList{"Rental Features For:", "Bed Rooms:", "Square Feet:",
                                                "Rental Requirement/s:", "Pet Fee:", "All lease rates"};
        QTest::newRow("pet") << "Label16" << "PetAgreement"
                             << QStringList{"Pet Agreement", "This agreement is attached", "1)", "14)",
                                            "(Landlord/Agent Signature)", "(Tenant Signature)"};
        QTest::newRow("extension") << "Label20" << "ExtensionOfLeaseAgreement"
                                   << QStringList{"Extension of Lease Agreement", "Dated: ", "Signed this date: "};
        QTest::newRow("rental") << "Label18" << "BasicRentalAgreement"
                                << QStringList{"Basic Rental/Lease Agreement", "1. TERMS:", "2. PAYMENTS:",
                                               "8. LIQUID FILLED FURNISHINGS:", "14: PROPERTY MAINTENANCE:",
                                               "27. LEAD NOTIFICATION", "28. ADDITIONS", "29. NOTICES:",
                                               "31. KEYS AND ADDDENDUMS:", "33. RECEIPT OF AGREEMENT:",
                                               "Landlord/Agent: "};
        QTest::newRow("management") << "Label48" << "PropertyManagementAgreement"
                                    << QStringList{"PROPERTY MANAGEMENT AGREEMENT", "This Agreement is made",
                                                   "WITNESSETH", "1. PARITES AND PURPOSES.",
                                                   "2.  IDENTIFICATION OF PROPERTY.", "3. OWNER'S mailing address:",
                                                   "4. MANAGEMENT SERVICES", "10. COMPENSATION",
                                                   "IN WITNESS WHEROF,"};
        QTest::newRow("purchase") << "Label21" << "RealEstatePurchaseAgreement"
                                  << QStringList{"Real Estate Purchase Agreement", "PURCHASE PRICE",
                                                 "NEW MORTGAGE SALE", "EARNEST MONEY DEPOSIT", "LEGAL DESCRIPTION",
                                                 "SELLER'S DEFAULT", "EFFECTIVE DATE",
                                                 "Social Security Number:"};
        QTest::newRow("option") << "Label22" << "LeasetoPurchaseOptionAgreement"
                                << QStringList{"Lease to Purchase Option Agreement",
                                               "(option to Purchase Agreement?)", "1. OPTION TERM.",
                                               "3. OPTION CONSIDERATION.", "4. PURCHASE PRICE.",
                                               "14. GOVERNING LAW AND VENUE.", "Seller/Landlord: "};
        QTest::newRow("checklist") << "Label23" << "RentalPropertyInspectionChecklist"
                                   << QStringList{"Rental Property Inspection Checklist (Section 1)",
                                                  "_____ Unit must be completely free",
                                                  "_____ Check the working condition of the STOVE.",
                                                  "Rental Property Inventory and Condition Form (Section 2)",
                                                  "A.   Exterior Items", "Water Shut-Off Valve Located?",
                                                  "R. Other", "Lease Move In Date: "};
        QTest::newRow("guarantee") << "Label27" << "ResidentialLeaseGuarantee"
                                   << QStringList{"Residential Lease Guarantee", "A. Lease Description.",
                                                  "Landlord/Agent:  ", "G. Application", "H Special Provisions/Terms: ",
                                                  "Application for Guarantee of Residential Lease",
                                                  "(1) Guarantor's Name", "(2) Guarantor's Name"};
        QTest::newRow("lead") << "Label28" << "LeadBasedPaint"
                              << QStringList{"Lead-Based Paint Disclosure (Rental)", "WARNING! LEAD",
                                             "Street Address: ", "Lead Warning Statement",
                                             "Landlord's Disclosure (initial)", "Certification of Accuracy",
                                             "Protect Your Family from Lead in Your Home", "IMPORTANT!",
                                             "For More Information", "Health and Environmental Agencies"};
    }
    void everyDocumentWithHostileName()
    {
        QFETCH(QString, selector);
        QFETCH(QString, templateName);
        QFETCH(QStringList, headings);
        // Empties the mail host. No recipient is typed, so the run only exports and shows.
        setMail("");
        // Both the report name and the address hold markup, an apostrophe and an ampersand, so
        // whichever one a document prints is checked.
        addUnit({{"Tenant", Hostile}, {"TenantReportName", "Pat <b>O'Brien</b> & Sons"},
                 {"Address", "7 O'Hara & <i>Main</i>"}});
        // The handout and management selectors list addresses, so their pick is the hostile
        // address and not the tenant.
        const bool byAddress = selector == "Label9" || selector == "Label48";
        make(qPrintable(selector), byAddress ? QString("7 O'Hara & <i>Main</i>") : Hostile);
        const QString path = exported(templateName);
        // If nothing was exported, the last message the screen showed becomes the failure text.
        QVERIFY2(QFile::exists(path), qPrintable(app->platform.lastText()));
        const auto html = testing::readReportFile(path);
        QVERIFY2(html.wellFormed, qPrintable(html.error));
        QString all;
        for (const auto &cell : html.cells) {
            all += cell.text + "\n";
            // A cell whose whole text is a control name such as "Label12" or "Text3" marks a field
            // the template left unfilled.
            static const QRegularExpression designName("^(Label|Text|Function|Image|Line)\\d+$");
            QVERIFY2(!designName.match(cell.text.trimmed()).hasMatch(), qPrintable(cell.control));
        }
        // The name or the address (each document prints one of them at least) shows as typed, escaped in the file.
        QVERIFY(all.contains("Pat <b>O'Brien</b> & Sons") || all.contains("7 O'Hara & <i>Main</i>"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray raw = file.readAll();
        // The tags must not appear as raw markup in the file, which shows they were escaped and
        // not written as HTML.
        QVERIFY(!raw.contains("<b>O'Brien</b>") && !raw.contains("<i>Main</i>"));
        // Each search starts just after the previous match. For example, "To:" must appear after
        // "Notice of Termination of Tenancy" ends.
        int at = 0;
        for (const QString &h : headings) {
            const int found = all.indexOf(h, at);
            QVERIFY2(found >= 0, qPrintable(h));
            at = found + h.size();
        }
    }

    // A long document flows over pages, printed offscreen to PDF.
    void longDocumentPrintsOverPages()
    {
        addUnit();
        // The checklist is built directly from a DocumentInput for Smith, without the screen.
        documents::DocumentInput in;
        in.pick = Smith;
        const auto result = documents::buildInspectionChecklist(in);
        // run is set when the builder could prepare the document. Its SQL and parameters supply
        // the rows printed below.
        QVERIFY(result.run);
        const platform::ReportTemplate t = documents::preparedTemplate(*result.run);
        const QString pdf = app->folder() + "checklist.pdf";
        QVERIFY(platform::writeReportPdf(pdf, t, platform::readReportRows(result.run->rowsSql, result.run->rowsParams)));
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // The page-object entry is counted in each spacing a PDF writer may use. More than one
        // page object means the checklist flowed onto further pages.
        QVERIFY(bytes.count("/Type /Page\n") + bytes.count("/Type /Page ") + bytes.count("/Type /Page>") > 1 ||
                bytes.count("/Type/Page") > 1 || bytes.count("/Page ") > 1);
    }

    // The handout shows the pictures that exist and mails them beside the export, which alone is deleted.
    void handoutMailedWithPictures()
    {
        QVERIFY(startSmtp());
        setMail(smtp.address());
        // A 16x16 picture exists for the unit's Pic, while its map entry names a file that does
        // not exist.
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(app->folder() + "Pictures/house.png"));
        addUnit({{"Pic", "house.png"}, {"MapQuest", "gone.png"}});
        app->platform.answer(Answer::Yes);
        click("Label9");
        w<QComboBox>("Combo6")->setEditText("ann@x.test");
        const QString exportPath = exported("UnitHandout");
        // Read the export while the mail step runs: the question comes after the export.
        QString shown;
        // Reads the export when the mail question is shown. The export is deleted after sending,
        // so this is when its content can still be seen.
        app->platform.onMessage = [&](const testing::Message &m) {
            if (m.text == reports::DocumentQuestion) {
                QFile f(exportPath);
                if (f.open(QIODevice::ReadOnly))
                    shown = QString::fromUtf8(f.readAll());
            }
        };
        // The handout's list is by address, so the pick is the unit's address.
        choose(w<QComboBox>("Combo2"), "12 Elm St");
        QCOMPARE(app->platform.lastText(), reports::ReportSentText);
        const auto html = testing::readReportHtml(shown);
        // The existing picture is embedded in the export as base64 PNG data and gets no note. The
        // missing map is replaced by the MapMissing note.
        QVERIFY(shown.contains("data:image/png;base64,"));
        QVERIFY(!html.has("Section1", "lblPicNote"));
        QCOMPARE(html.text("Section1", "lblMapNote", 0), documents::MapMissing);
        QTRY_COMPARE(smtp.arrived().size(), 1);
        QStringList names;
        for (const auto &p : smtp.arrived().first().attachments())
            names << testing::attachmentName(p);
        // The export is attached first and the existing picture beside it. The missing map adds no
        // attachment.
        QCOMPARE(names, QStringList({"UnitHandout.htm", "house.png"}));
        // Only the export is removed after mailing; the picture stays in Pictures.
        QVERIFY(!QFile::exists(exportPath));
        QVERIFY(QFile::exists(app->folder() + "Pictures/house.png"));
    }

    // The company letter: the Vendors list, Create without an address, No, Cancel and reopen.
    void companyLetter()
    {
        app->insert("Vendors", {{"Vendor", "zeta Plumbing"}, {"Email", "z@x.test"}});
        app->insert("Vendors", {{"Vendor", "Alpha Paint"}, {"Email", "a@x.test"}});
        // A vendor with an empty email does not appear in Combo7.
        app->insert("Vendors", {{"Vendor", "No Mail"}, {"Email", ""}});
        app->exec("UPDATE CompanyInformation SET CompanyName = ?, City1 = ?, State1 = ?, Fax1 = ?",
                  {"Domira & Co", "Springfield", "IL", "555-0101"});
        click("Label19");
        QVERIFY(w<QGroupBox>("Frame7")->isVisible());
        QCOMPARE(w<QGroupBox>("Frame4")->title(), reports::LetterPanelCaption);
        // Vendors are listed by name as "name email". "Alpha Paint" comes before "zeta Plumbing",
        // and "No Mail" is left out.
        QCOMPARE(items(w<QComboBox>("Combo7")), QStringList({"Alpha Paint a@x.test", "zeta Plumbing z@x.test"}));
        choose(w<QComboBox>("Combo7"), "Alpha Paint a@x.test");
        // Choosing a vendor leaves only its address in the combo's text.
        QCOMPARE(w<QComboBox>("Combo7")->currentText(), QString("a@x.test"));
        // With the address cleared, Create makes the letter without asking to mail it, so no
        // message appears.
        w<QComboBox>("Combo7")->setEditText(QString());
        QTest::keyClicks(w<QPlainTextEdit>("Text6"), "Dear tenant,");
        // The Return key becomes the "\n" found in Label9 of the export, and the markup typed
        // after it prints literally.
        QTest::keyClick(w<QPlainTextEdit>("Text6"), Qt::Key_Return);
        QTest::keyClicks(w<QPlainTextEdit>("Text6"), "the office <moves> & grows.");
        click("Image8");
        const auto html = testing::readReportFile(exported("CompanyLetterhead"));
        QCOMPARE(html.text("Section1", "Label9", 0), QString("Dear tenant,\nthe office <moves> & grows."));
        // The footer section shows the company name, "City, State" built from City1 and State1,
        // and the fax with "(Fax)" appended.
        QCOMPARE(html.text("Section4", "Label1"), QString("Domira & Co"));
        QCOMPARE(html.text("Section4", "Label4"), QString("Springfield, IL"));
        QCOMPARE(html.text("Section4", "Label7"), QString("555-0101 (Fax)"));
        QCOMPARE(html.text("Section4", "Label10"), QString());
        QVERIFY(!w<QGroupBox>("Frame7")->isVisible());
        QVERIFY(!w<QGroupBox>("Frame4")->isVisible());
        QVERIFY(app->platform.messages.isEmpty());

        // Reopened after Create the letter is still there; No keeps the file and the panel state.
        click("Label19");
        // The typed letter is kept after Create and shows again when the panel is reopened.
        QCOMPARE(w<QPlainTextEdit>("Text6")->toPlainText(), QString("Dear tenant,\nthe office <moves> & grows."));
        w<QComboBox>("Combo7")->setEditText("a@x.test");
        // With an address, Create asks the mail question. Answering No keeps the exported file.
        app->platform.answer(Answer::No);
        click("Image8");
        QCOMPARE(app->platform.lastText(), reports::DocumentQuestion);
        QVERIFY(QFile::exists(exported("CompanyLetterhead")));

        // Cancel empties the letter.
        click("Label19");
        // Image5 cancels: it hides the letter panel and empties the letter, as the next open
        // shows.
        click("Image5");
        QVERIFY(!w<QGroupBox>("Frame7")->isVisible());
        click("Label19");
        QCOMPARE(w<QPlainTextEdit>("Text6")->toPlainText(), QString());
    }

    // A refused send and a failed export: both told, no mail, the panel closed, no file left.
    void companyLetterFailures_data()
    {
        QTest::addColumn<bool>("exportFails");
        QTest::newRow("server refuses") << false;
        QTest::newRow("export fails") << true;
    }
    void companyLetterFailures()
    {
        QFETCH(bool, exportFails);
        // The mail host is a free port with no listener, so any send is refused.
        setMail(QStringLiteral("127.0.0.1:%1").arg(testing::freePort()));
        if (exportFails)
            QVERIFY(QDir().mkpath(exported("CompanyLetterhead"))); // a folder where the file must go
        click("Label19");
        QTest::keyClicks(w<QPlainTextEdit>("Text6"), "Hello");
        w<QComboBox>("Combo7")->setEditText("a@x.test");
        app->platform.answer(Answer::Yes);
        click("Image8");
        QCOMPARE(app->platform.lastText(), reports::ReportFailedText);
        QCOMPARE(app->platform.messages.last().icon, platform::Icon::Exclamation);
        // isFile and not exists, because in the export-fail case the folder still stands at that
        // path.
        QVERIFY(!QFileInfo(exported("CompanyLetterhead")).isFile());
        QVERIFY(!w<QGroupBox>("Frame4")->isVisible());
        QVERIFY(!w<QGroupBox>("Frame7")->isVisible());
        if (exportFails)
            QVERIFY(app->platform.messages.size() >= 3); // the export's failure, the question, the outcome
    }

    void companyLetterMailed()
    {
        QVERIFY(startSmtp());
        setMail(smtp.address());
        click("Label19");
        QTest::keyClicks(w<QPlainTextEdit>("Text6"), "Hello");
        w<QComboBox>("Combo7")->setEditText("a@x.test");
        app->platform.answer(Answer::Yes);
        click("Image8");
        // ReportSentText comes back from the screen before the server's copy is checked.
        QCOMPARE(app->platform.lastText(), reports::ReportSentText);
        QTRY_COMPARE(smtp.arrived().size(), 1);
        const auto mail = smtp.arrived().first();
        QCOMPARE(testing::attachmentName(mail.attachments().first()), QString("CompanyLetterhead.htm"));
        // The subject carries the company name written by setMail.
        QVERIFY(mail.top.headers.value("subject").contains("Domira"));
        // The export is deleted after a successful send.
        QVERIFY(!QFile::exists(exported("CompanyLetterhead")));
    }
};

// Builds the QApplication the widgets need and runs each private slot between init and cleanup. A
// slot with a matching _data slot runs once per data row.
QTEST_MAIN(TestReportForms)
#include "tst_reportforms.moc"
