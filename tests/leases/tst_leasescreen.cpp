// The lease commands on the unit screen, driven through its widgets: assigning, changing, terminating, and the
// terminated leases.
#include "LeaseTestTexts.h"
#include "TestApp.h"
#include "data/DatabaseFile.h"
#include "platform/Formats.h"
#include "shell/Screens.h"
#include "shell/Session.h"
#include "units/AvailableUnitTenantAssignment.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using data::Money;
using platform::Answer;
using testing::TestApp;
using units::AvailableUnitTenantAssignment;

namespace {

// A unit screen in the tenant-assignment mode over a database with two vacant units, two renters and an agent.
struct Screen {
    explicit Screen(const QString &employee = QStringLiteral("1"), const QDate &today = QDate(2024, 6, 10))
        : app(today)
    {
        pat = app.insert("RenterInformation", {{"LastName", "O'Brien"}, {"FirstName", "Pat"},
                                               {"RenterSocial", "111-22-3333"}});
        kim = app.insert("RenterInformation", {{"LastName", "Lee"}, {"FirstName", "Kim"}});
        agent = app.insert("Employees", {{"LastName", "Agent"}, {"FirstName", "Ann"}, {"Social", "999-88-7777"}});
        elm = app.insert("PropertyAssessment", {{"Address", "12 Elm St"}, {"City", "Springfield"}, {"Tenant", "Open"}});
        oak = app.insert("PropertyAssessment", {{"Address", "9 Oak Ave"}, {"Tenant", "Open"}});
        app.exec("UPDATE Generic SET TerminationTypeCategories = NULL"); // the fixture's own types only
        for (const char *type : {"Eviction", "", "Lease Ended"})
            app.insert("Generic", {{"TerminationTypeCategories", QString::fromLatin1(type)}});
        shell::session().label3 = employee;
        w = shell::openScreen<AvailableUnitTenantAssignment>(QStringLiteral("AvailableUnitTenantAssignment"));
        QApplication::setActiveWindow(w);
        QTest::mouseClick(w->Image17, Qt::LeftButton);
        app.platform.clear();
    }
    ~Screen()
    {
        if (w)
            w->close();
        QApplication::processEvents();
    }

    QString patEntry() const { return platform::pickerText("O'Brien", "Pat", pat); }
    QString kimEntry() const { return platform::pickerText("Lee", "Kim", kim); }

    // Chooses an entry of a picker as the user does: opens its list and clicks the entry.
    void pick(QComboBox *box, const QString &text)
    {
        const int i = box->findText(text);
        QVERIFY2(i >= 0, qPrintable(box->objectName() + " lists no " + text));
        box->showPopup();
        QAbstractItemView *view = box->view();
        const QRect r = view->visualRect(view->model()->index(i, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(box->currentText(), text);
    }

    // Types into a box and leaves it with Tab.
    void type(QWidget *box, const QString &text)
    {
        box->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }

    void click(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton); }

    // Fills the assignment of Pat to 12 Elm St: 1 Year from 6/15/2024, rent $1,200.00, grace 10 days, the
    // security deposit and the application fee.
    void fillAssignment()
    {
        pick(w->Combo7, patEntry());
        pick(w->Combo8, "12 Elm St");
        pick(w->Combo1, "1 Year");
        pick(w->Combo2, "15th");
        type(w->Text2, "6/15/2024");
        type(w->Text3, "1200");
        pick(w->Combo3, "10");
        pick(w->Combo20, platform::pickerText("Agent", "Ann", agent));
        type(w->Text6, "1500");
        type(w->Text4, "35");
    }

    // Assigns Pat to 12 Elm St, accepting both charges.
    void assignPat()
    {
        fillAssignment();
        click(w->Image7);
        app.platform.clear();
    }

    // Lets Pat rent 12 Elm St, shows the unit and opens the termination panel with a type and a date.
    void terminationPanelForPat(const QString &termType, const QString &date)
    {
        assignPat();
        pick(w->Combo8, "12 Elm St");
        click(w->Image14);
        if (!termType.isEmpty())
            pick(w->Combo6, termType);
        type(w->Text20, date);
        app.platform.clear();
    }

    QStringList texts() const { return app.platform.messageTexts(); }

    qint64 count(const QString &sql) { return app.scalar(sql).toLongLong(); }

    TestApp app;
    qint64 pat = 0, kim = 0, agent = 0, elm = 0, oak = 0;
    AvailableUnitTenantAssignment *w = nullptr;
};

const QString AssignQuestion = QStringLiteral("Are you sure you want to assign this tenant to selected unit?");

} // namespace

class TestLeaseScreen : public QObject {
    Q_OBJECT
private slots:
    // The whole road: the end date is computed, the questions come in order, the lease and the accepted charges
    // are stored, and the lease dates are locked; no message reports success.
    void assignTenant()
    {
        Screen s;
        s.fillAssignment();
        // Typed last and not left: the picture takes no focus, so the amount is read as typed.
        s.w->Text34->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(s.w->Text34, "25");
        s.app.platform.answer(Answer::Yes); // the assignment
        s.app.platform.answer(Answer::Yes); // the security deposit
        s.app.platform.answer(Answer::No);  // the application fee
        s.click(s.w->Image7);

        QCOMPARE(s.texts(), QStringList({AssignQuestion,
                                         "Do you want to add an accounts receivable entry for the tenant security deposit?",
                                         "Do you want to add an accounts receivable entry for tenant application fee?"}));
        for (const auto &m : s.app.platform.messages) {
            QCOMPARE(m.title, QStringLiteral("CONFIRMATION!"));
            QVERIFY(m.beepBefore);
            QCOMPARE(m.buttons, platform::Buttons::YesNo);
        }
        QCOMPARE(s.w->Text1->text(), QStringLiteral("6/15/2025"));
        QCOMPARE(s.app.scalar("SELECT Tenant FROM PropertyAssessment WHERE TrackingID = ?", {s.elm}).toString(),
                 s.patEntry());
        QCOMPARE(s.app.scalar("SELECT LeaseEndDate FROM PropertyAssessment WHERE TrackingID = ?", {s.elm}).toString(),
                 QStringLiteral("6/15/2025"));
        QCOMPARE(s.app.scalar("SELECT group_concat(ChargeType || '=' || Amount, '|') FROM AccountsReceivable").toString(),
                 QStringLiteral("Security Deposit=15000000|Monthly Rent=12250000"));
        QCOMPARE(s.app.scalar("SELECT TenantReportName FROM AccountsReceivable LIMIT 1").toString(),
                 QStringLiteral("Pat O'Brien"));
        QCOMPARE(s.w->Text41->text(), QStringLiteral("Pat O'Brien")); // the renter lookup fills the hidden box
        for (QWidget *locked : {static_cast<QWidget *>(s.w->Combo1), static_cast<QWidget *>(s.w->Text1),
                                static_cast<QWidget *>(s.w->Text2), static_cast<QWidget *>(s.w->Text11),
                                static_cast<QWidget *>(s.w->Check2)})
            QVERIFY2(!locked->isEnabled(), qPrintable(locked->objectName()));
        QVERIFY(s.w->Text3->isEnabled());
        QCOMPARE(s.w->Text6->text(), QStringLiteral("$1,500.00"));
        QCOMPARE(s.w->Text34->text(), QStringLiteral("$25.00")); // the amounts are shown as currency afterwards
    }

    // Each lease term shows whole in the term box once chosen ("Month-to-Month", not "th-to-Month").
    void termBoxShowsEveryTerm()
    {
        Screen s;
        QLineEdit *edit = s.w->Combo1->lineEdit();
        const QFontMetrics fm(edit->font());
        for (int i = 0; i < s.w->Combo1->count(); ++i) {
            const QString term = s.w->Combo1->itemText(i);
            QVERIFY2(fm.horizontalAdvance(term) + 4 <= edit->width(),
                     qPrintable(QStringLiteral("%1 needs %2 px, has %3")
                                    .arg(term).arg(fm.horizontalAdvance(term) + 4).arg(edit->width())));
        }
    }

    // The move-in date of "Prorate Date" prorates the first rent; a date left in the hidden box does nothing.
    void prorateOnlyWhileTicked_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<Money>("amount");
        QTest::addColumn<QString>("prorateDate");
        // 1,200 × 5 / 30 = 200 off
        QTest::newRow("ticked") << true << dollars("1000") << "6/20/2024";
        QTest::newRow("unticked again") << false << dollars("1200") << "";
    }
    void prorateOnlyWhileTicked()
    {
        QFETCH(bool, ticked);
        QFETCH(Money, amount);
        QFETCH(QString, prorateDate);
        Screen s;
        s.fillAssignment();
        s.click(s.w->Check2);
        QVERIFY(s.w->Text11->isVisible());
        s.type(s.w->Text11, "6/20/2024");
        if (!ticked) {
            s.click(s.w->Check2);
            QVERIFY(!s.w->Text11->isVisible());
        }
        s.app.platform.answer(Answer::Yes);
        s.app.platform.answer(Answer::No);
        s.app.platform.answer(Answer::No);
        s.click(s.w->Image7);
        data::Recordset r(s.app.db());
        r.open("SELECT * FROM AccountsReceivable WHERE ChargeType = 'Monthly Rent'");
        QCOMPARE(r.recordCount(), 1);
        QCOMPARE(r.money("Amount"), amount);
        QCOMPARE(r.text("ProrateDate"), prorateDate);
        QCOMPARE(s.app.scalar("SELECT ProrateDate FROM PropertyAssessment WHERE TrackingID = ?", {s.elm}).toString(),
                 prorateDate);
    }

    // Refusals on the screen: the message, its title and beep, and what becomes of the boxes.
    void refusalsOnTheScreen()
    {
        Screen s;
        s.fillAssignment();
        s.w->Combo3->setEditText(QString());
        s.click(s.w->Image7);
        QCOMPARE(s.app.platform.messages.size(), 1);
        QCOMPARE(s.app.platform.messages[0].text, QStringLiteral("Number of grace period days missing."));
        QCOMPARE(s.app.platform.messages[0].title, QStringLiteral("INFORMATION!"));
        QVERIFY(s.app.platform.messages[0].beepBefore);
        QCOMPARE(QApplication::focusWidget() == s.w->Combo3 || QApplication::focusWidget() == s.w->Combo3->lineEdit(),
                 true);

        s.pick(s.w->Combo3, "10");
        s.pick(s.w->Combo2, "1st");
        s.app.platform.clear();
        s.click(s.w->Image7);
        QCOMPARE(s.app.platform.lastText(),
                 QStringLiteral("You set the rent day to the 1st, therefore the lease start date must be on the 1st."));
        QCOMPARE(s.app.platform.messages.last().title, platform::AppTitle);
        QVERIFY(s.w->Text2->text().isEmpty());
        QCOMPARE(s.count("SELECT count(*) FROM AccountsReceivable"), 0);
    }

    // A second press finds the unit let: it is refused, charges nothing more, and the screen starts over.
    void secondPressChargesNothing()
    {
        Screen s;
        s.fillAssignment();
        s.click(s.w->Image7);
        QCOMPARE(s.count("SELECT count(*) FROM AccountsReceivable"), 3);
        s.app.platform.clear();
        s.click(s.w->Image7);
        QCOMPARE(s.app.platform.messages.size(), 1);
        QCOMPARE(s.app.platform.lastText(),
                 QStringLiteral("This unit has already been assigned to Pat O'Brien; It cannot be re-assign to the same "
                                "tenant, or to another person. Select an open unit."));
        QCOMPARE(s.count("SELECT count(*) FROM AccountsReceivable"), 3);
        QVERIFY(s.w->Combo7->currentText().isEmpty());
        QVERIFY(s.w->Combo8->currentText().isEmpty());
        QVERIFY(s.w->Text15->text().isEmpty());
        QVERIFY(s.w->Text3->text().isEmpty());
    }

    // The rent charge fails after the unit row and the deposit were written: nothing stays, the user is told, and
    // the screen keeps what was typed.
    void failedAssignmentLeavesNothing()
    {
        Screen s;
        s.app.exec("CREATE TRIGGER refuse_rent BEFORE INSERT ON AccountsReceivable WHEN NEW.ChargeType = 'Monthly Rent' "
                   "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
        s.fillAssignment();
        s.click(s.w->Image7);
        const auto &last = s.app.platform.messages.last();
        QCOMPARE(last.title, QStringLiteral("INFORMATION!"));
        QVERIFY(last.text.contains(QStringLiteral("nothing was saved")));
        QVERIFY(last.text.contains(QStringLiteral("the disk is full")));
        QCOMPARE(s.count("SELECT count(*) FROM AccountsReceivable"), 0);
        QCOMPARE(s.app.scalar("SELECT Tenant FROM PropertyAssessment WHERE TrackingID = ?", {s.elm}).toString(),
                 QStringLiteral("Open"));
        QCOMPARE(s.w->Combo7->currentText(), s.patEntry());
        QCOMPARE(s.w->Text2->text(), QStringLiteral("6/15/2024"));
        QVERIFY(s.w->Text2->isEnabled());
    }

    // Another copy of the program reads the file while the assignment is saved and holds it past the wait: the
    // save fails whole and the user is told; once the other copy lets go, the same press saves the lease, and it is
    // there when the file is opened again.
    void assignmentWhileAnotherCopyReads()
    {
        Screen s;
        s.app.db().setBusyTimeout(20);
        data::Connection other;
        other.open(s.app.databasePath(), data::DatabaseKey);
        other.execute("BEGIN");
        other.scalar("SELECT count(*) FROM PropertyAssessment");
        s.fillAssignment();
        s.click(s.w->Image7);
        const auto &last = s.app.platform.messages.last();
        QCOMPARE(last.title, QStringLiteral("INFORMATION!"));
        QVERIFY(last.text.contains(QStringLiteral("nothing was saved")));
        QVERIFY(last.text.contains(QStringLiteral("database is locked")));
        QCOMPARE(s.count("SELECT count(*) FROM AccountsReceivable"), 0);
        QCOMPARE(s.app.scalar("SELECT Tenant FROM PropertyAssessment WHERE TrackingID = ?", {s.elm}).toString(),
                 QStringLiteral("Open"));
        QCOMPARE(s.w->Combo7->currentText(), s.patEntry());

        other.execute("COMMIT");
        s.app.platform.clear();
        s.click(s.w->Image7);
        QCOMPARE(s.count("SELECT count(*) FROM AccountsReceivable"), 3);
        other.close();
        data::Connection reopened;
        reopened.open(s.app.databasePath(), data::DatabaseKey);
        QCOMPARE(reopened.scalar("SELECT count(*) FROM AccountsReceivable").toInt(), 3);
        QCOMPARE(reopened.scalar("SELECT Tenant FROM PropertyAssessment WHERE TrackingID = ?", {s.elm}).toString(),
                 s.patEntry());
    }

    // A money box whose text is no amount (pasted, so no key passed the numbers-only rule and the box was not left)
    // refuses the assignment, its change and the termination before any question, naming the box; nothing is
    // written and the box keeps its text.
    void unreadableAmountRefusesTheLease_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::newRow("assign, rent") << "assign" << "Text3" << "12,50" << "Rent";
        QTest::newRow("assign, security deposit") << "assign" << "Text6" << "1,25" << "Security Deposit";
        QTest::newRow("assign, late fee") << "assign" << "Text40" << "999999999999999" << "Late Fee";
        QTest::newRow("change, rent") << "change" << "Text3" << "1,2345.6" << "Rent";
        QTest::newRow("terminate, purchase price") << "terminate" << "Text9" << "12,50" << "Purchase Price";
    }
    void unreadableAmountRefusesTheLease()
    {
        QFETCH(QString, command);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        Screen s;
        if (command == "assign") {
            s.fillAssignment();
        } else if (command == "change") {
            s.assignPat();
            s.pick(s.w->Combo8, "12 Elm St");
        } else {
            s.terminationPanelForPat("Lease Ended", "7/31/2024");
        }
        const qint64 charges = s.count("SELECT count(*) FROM AccountsReceivable");
        const QString tenant =
            s.app.scalar("SELECT Tenant FROM PropertyAssessment WHERE TrackingID = ?", {s.elm}).toString();
        const qint64 rent =
            s.app.scalar("SELECT UnitRentAmount FROM PropertyAssessment WHERE TrackingID = ?", {s.elm}).toLongLong();
        auto *e = s.w->control<QLineEdit>(box);
        e->setText(text);
        s.app.platform.clear();
        s.click(command == "assign" ? s.w->Image7 : command == "change" ? s.w->Image13 : s.w->Image2);
        QCOMPARE(s.texts(), QStringList{"The " + caption + " box holds \"" + text +
                                        "\", which is not an amount. Nothing was saved."});
        QCOMPARE(e->text(), text);
        QCOMPARE(s.count("SELECT count(*) FROM AccountsReceivable"), charges);
        QCOMPARE(s.count("SELECT count(*) FROM LeaseTerminations"), 0);
        QCOMPARE(s.app.scalar("SELECT Tenant FROM PropertyAssessment WHERE TrackingID = ?", {s.elm}).toString(), tenant);
        QCOMPARE(s.app.scalar("SELECT UnitRentAmount FROM PropertyAssessment WHERE TrackingID = ?", {s.elm}).toLongLong(),
                 rent);
    }

    // A change stores the lease as the screen shows it; another tenant in the picker is refused and the unit is
    // shown again as stored.
    void changeAssignment()
    {
        Screen s;
        s.assignPat();
        s.pick(s.w->Combo8, "12 Elm St");
        QCOMPARE(s.w->Combo7->currentText(), s.patEntry());
        s.w->Text3->clear();
        s.type(s.w->Text3, "1250");
        s.click(s.w->Image13);
        QCOMPARE(s.app.platform.lastText(), AssignQuestion);
        QCOMPARE(s.app.scalar("SELECT UnitRentAmount FROM PropertyAssessment WHERE TrackingID = ?", {s.elm}).toLongLong(),
                 12500000);
        QCOMPARE(s.count("SELECT count(*) FROM AccountsReceivable"), 3);

        s.pick(s.w->Combo7, s.kimEntry());
        s.app.platform.clear();
        s.click(s.w->Image13);
        QCOMPARE(s.app.platform.messages.size(), 1);
        QCOMPARE(s.app.platform.lastText(),
                 QStringLiteral("This unit is assigned to Pat O'Brien not the tenant you have selected."));
        QCOMPARE(s.w->Combo7->currentText(), s.patEntry());
        QCOMPARE(s.w->Text3->text(), QStringLiteral("$1,250.00"));
    }

    // The panel, then Terminate: the unit is vacant, the lease kept, the receivable stamped, and the screen returns
    // empty to the tenant-assignment mode.
    void terminateLease()
    {
        Screen s;
        s.assignPat();
        s.pick(s.w->Combo8, "12 Elm St");
        s.click(s.w->Image14);
        QVERIFY(s.w->Frame9->isVisible());
        QVERIFY(!s.w->Frame8->isVisible());
        QVERIFY(!s.w->Text27->isVisible() && !s.w->Label30->isVisible());
        QCOMPARE(s.w->Label52->text(), QStringLiteral("TERMINATE TENANT LEASE"));
        QStringList types;
        for (int i = 0; i < s.w->Combo6->count(); ++i)
            types << s.w->Combo6->itemText(i);
        QCOMPARE(types, QStringList({"Eviction", "Lease Ended"}));

        s.pick(s.w->Combo6, "Lease Ended");
        s.type(s.w->Text20, "07/31/2024");
        QCOMPARE(s.w->Text20->text(), QStringLiteral("7/31/2024"));
        s.app.platform.clear();
        s.click(s.w->Image2);
        QCOMPARE(s.texts(), QStringList({"Are you sure you want to terminate this tenant?"}));

        data::Recordset unit(s.app.db());
        unit.open("SELECT * FROM PropertyAssessment WHERE TrackingID = ?", {s.elm});
        QCOMPARE(unit.text("Tenant"), QStringLiteral("Open"));
        QCOMPARE(unit.text("LeaseDate"), QString());
        QCOMPARE(unit.money("UnitRentAmount"), dollars("1200"));
        data::Recordset ended(s.app.db());
        ended.open("LeaseTerminations");
        QCOMPARE(ended.recordCount(), 1);
        QCOMPARE(ended.text("Tenant"), s.patEntry());
        QCOMPARE(ended.text("Address"), QStringLiteral("12 Elm St"));
        QCOMPARE(ended.text("TerminationDate"), QStringLiteral("7/31/2024"));
        QCOMPARE(ended.text("TerminationType"), QStringLiteral("Lease Ended"));
        QCOMPARE(ended.integer("TenantID"), s.pat);
        QCOMPARE(ended.integer("TrackingID"), s.elm);
        QCOMPARE(ended.money("SecurityDeposit"), dollars("1500"));
        QCOMPARE(ended.date("EntryDate"), QDate(2024, 6, 10));
        QCOMPARE(s.count("SELECT count(*) FROM AccountsReceivable WHERE TerminationType = 'Lease Ended'"), 1);

        QCOMPARE(s.w->Label52->text(), QStringLiteral("TENANT ASSIGNMENT"));
        QVERIFY(!s.w->Frame9->isVisible());
        QVERIFY(s.w->Combo8->currentText().isEmpty());
        QVERIFY(s.w->Text15->text().isEmpty());
        QVERIFY(s.w->Text2->isEnabled());
    }

    // Terminate refuses unless the unit's tenant is the one in the picker.
    void terminateRefusesAnotherTenant()
    {
        Screen s;
        s.terminationPanelForPat("Eviction", "7/31/2024");
        s.pick(s.w->Combo7, s.kimEntry());
        s.click(s.w->Image2);
        QCOMPARE(s.texts(), QStringList({"This unit is assigned to Pat O'Brien not the tenant you have selected."}));
        QCOMPARE(s.app.scalar("SELECT Tenant FROM PropertyAssessment WHERE TrackingID = ?", {s.elm}).toString(),
                 s.patEntry());
        QCOMPARE(s.count("SELECT count(*) FROM LeaseTerminations"), 0);
        QVERIFY(s.w->Frame9->isVisible());
    }

    // No to the question writes nothing, leaves the panel for the assignment mode, and keeps the command frame hidden.
    void answerNoToTermination()
    {
        Screen s;
        s.terminationPanelForPat("Eviction", "7/31/2024");
        s.app.platform.answer(Answer::No);
        s.click(s.w->Image2);
        QCOMPARE(s.app.scalar("SELECT Tenant FROM PropertyAssessment WHERE TrackingID = ?", {s.elm}).toString(),
                 s.patEntry());
        QCOMPARE(s.count("SELECT count(*) FROM LeaseTerminations"), 0);
        QCOMPARE(s.w->Label52->text(), QStringLiteral("TENANT ASSIGNMENT"));
        QVERIFY(!s.w->Frame9->isVisible());
        QVERIFY(!s.w->Frame1->isVisible());
        QVERIFY(s.w->Combo8->currentText().isEmpty());
        QVERIFY(s.w->Image15->isVisible());
    }

    // On the assignment view a vacant unit (its tenant picker empty or holding a tenant being assigned) never opens
    // the termination panel.
    void terminationRefusedForAVacantUnit()
    {
        Screen s;
        s.pick(s.w->Combo8, "9 Oak Ave");
        for (bool tenantChosen : {false, true}) {
            if (tenantChosen)
                s.pick(s.w->Combo7, s.patEntry());
            s.app.platform.clear();
            s.click(s.w->Image14);
            QCOMPARE(s.texts(), QStringList{"Select a property with a tenant. You cannot terminate an open Property."});
            QVERIFY(!s.w->Frame9->isVisible());
            QVERIFY(s.w->Frame8->isVisible());
            QCOMPARE(s.w->Label52->text(), QStringLiteral("TENANT ASSIGNMENT"));
        }
    }

    // Cancel closes the panel; what was typed stays.
    void cancelTermination()
    {
        Screen s;
        s.terminationPanelForPat("Eviction", "7/31/2024");
        s.click(s.w->Image4);
        QVERIFY(!s.w->Frame9->isVisible());
        for (QWidget *f : {s.w->Frame2, s.w->Frame3, s.w->Frame6, s.w->Frame7, s.w->Frame8})
            QVERIFY2(f->isVisible(), qPrintable(f->objectName()));
        QCOMPARE(s.w->Label52->text(), QStringLiteral("TENANT ASSIGNMENT"));
        QCOMPARE(s.w->Text20->text(), QStringLiteral("7/31/2024"));
        QCOMPARE(s.w->Combo8->currentText(), QStringLiteral("12 Elm St"));
        QCOMPARE(s.count("SELECT count(*) FROM LeaseTerminations"), 0);
        // Opened again, the panel lists the types afresh (not twice) and the type must be chosen again.
        s.click(s.w->Image14);
        QVERIFY(s.w->Frame9->isVisible());
        QCOMPARE(s.w->Combo6->count(), 2);
        QCOMPARE(s.w->Combo6->currentText(), QString());
        QCOMPARE(s.w->Text20->text(), QStringLiteral("7/31/2024"));
    }

    // A termination that fails leaves the unit, the records and the receivables as they were, and says so.
    void failedTerminationLeavesNothing()
    {
        Screen s;
        s.app.exec("CREATE TRIGGER refuse_record BEFORE INSERT ON LeaseTerminations "
                   "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
        s.terminationPanelForPat("Eviction", "7/31/2024");
        s.click(s.w->Image2);
        QCOMPARE(s.app.platform.messages.size(), 2);
        QVERIFY(s.app.platform.lastText().contains(QStringLiteral("could not be terminated")));
        QCOMPARE(s.app.platform.messages.last().title, QStringLiteral("INFORMATION!"));
        QCOMPARE(s.app.scalar("SELECT Tenant FROM PropertyAssessment WHERE TrackingID = ?", {s.elm}).toString(),
                 s.patEntry());
        QCOMPARE(s.count("SELECT count(*) FROM AccountsReceivable WHERE TerminationDate <> 'Open'"), 0);
        QVERIFY(s.w->Frame9->isVisible());
        QCOMPARE(s.w->Text20->text(), QStringLiteral("7/31/2024"));
    }

    // The terminated leases view lists the records; picking one loads it, and the delete removes that row.
    void deleteTerminatedLease()
    {
        Screen s;
        const qint64 first = s.app.insert("LeaseTerminations", {{"Tenant", s.patEntry()}, {"Address", "12 Elm St"},
                                                                {"TrackingID", s.elm}, {"TenantID", s.pat},
                                                                {"TerminationDate", "7/31/2024"}});
        s.app.insert("LeaseTerminations", {{"Tenant", s.kimEntry()}, {"Address", "9 Oak Ave"}, {"TrackingID", s.oak},
                                           {"TenantID", s.kim}});
        s.click(s.w->Image18);
        QCOMPARE(s.w->Combo7->count(), 2);
        QCOMPARE(s.w->Combo8->count(), 2);
        s.pick(s.w->Combo7, s.patEntry());
        QCOMPARE(s.w->Text42->text(), QString::number(first));
        QCOMPARE(s.w->Combo8->currentText(), QStringLiteral("12 Elm St"));
        QVERIFY(s.w->Image19->isVisible());

        s.app.platform.clear();
        s.click(s.w->Image19);
        QCOMPARE(s.texts(), QStringList({"If you delete this terminated lease record it will no record of this tenant "
                                         "lease. Continue?"}));
        QCOMPARE(s.app.platform.beeps, 2);
        QCOMPARE(s.count("SELECT count(*) FROM LeaseTerminations"), 1);
        QCOMPARE(s.count("SELECT count(*) FROM LeaseTerminations WHERE TermID = " + QString::number(first)), 0);
        QCOMPARE(s.w->Combo7->count(), 1);
        QVERIFY(s.w->Combo7->currentText().isEmpty());
        QVERIFY(s.w->Text15->text().isEmpty());

        s.app.platform.clear();
        s.click(s.w->Image19);
        QCOMPARE(s.texts(), QStringList({"You must select a property."}));
    }

    // A record deleted behind the screen's back: the delete says so and leaves the screen as it was.
    void deleteWhatIsNoLongerThere()
    {
        Screen s;
        const qint64 id = s.app.insert("LeaseTerminations", {{"Tenant", s.patEntry()}, {"Address", "12 Elm St"},
                                                             {"TrackingID", s.elm}, {"TenantID", s.pat}});
        s.click(s.w->Image18);
        s.pick(s.w->Combo7, s.patEntry());
        s.app.exec("DELETE FROM LeaseTerminations WHERE TermID = ?", {id});
        s.app.platform.clear();
        s.click(s.w->Image19);
        QCOMPARE(s.app.platform.lastText(),
                 QStringLiteral("This terminated lease record is no longer there; nothing was deleted."));
        QCOMPARE(s.w->Combo7->currentText(), s.patEntry());
        QCOMPARE(s.w->Text42->text(), QString::number(id));
    }

    // Someone without the Admin flag sees none of the lease commands.
    void leaseCommandsForAdministratorsOnly()
    {
        Screen s(QStringLiteral("2"));
        s.w->Form_Activate();
        QVERIFY(!s.w->Image7->isVisible());
        QVERIFY(!s.w->Image13->isVisible());
        QVERIFY(!s.w->Image14->isVisible());
        QVERIFY(!s.w->Frame1->isVisible());
        s.click(s.w->Image18);
        QVERIFY(!s.w->Image19->isVisible());
    }
};

QTEST_MAIN(TestLeaseScreen)
#include "tst_leasescreen.moc"
