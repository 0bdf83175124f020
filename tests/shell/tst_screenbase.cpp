// What the screen base does for every screen: a refusal shown one way (message, title, beep, focus), a write whose
// failure is told in the one failure message, and a click list connected through the guard.
#include "TestApp.h"
#include "data/DbError.h"
#include "platform/Controls.h"
#include "platform/DataGrid.h"
#include "shell/Screen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <stdexcept>

using platform::Refusal;
// Registers Refusal as a meta-type so that QTest::addColumn<Refusal> and QFETCH can carry it
// through the data table.
Q_DECLARE_METATYPE(platform::Refusal)

namespace {

// The title a refusal row expects when its Refusal leaves the title empty.
const QString AppTitle = QStringLiteral("Domira Property Management");

// One list of widget type and name pairs, handed both to the declaring macro in the class and to
// the binding macro in bindControls, so both read the same controls.
#define DOMIRA_PROBE_SCREEN_CONTROLS(X) X(QLineEdit, Text1) X(QLineEdit, Text2) X(QComboBox, Combo1) \
    X(QPushButton, Command1) X(QToolButton, Image1)

// A small screen built from a control table: two text boxes, a picker, a button and a picture
// button, both clicks running one handler that counts and throws on demand.
class ProbeScreen : public shell::Screen {
public:
    // The order matters: the table is filled, buildControls makes the widgets, bindControls sets
    // the member pointers, and only then can connectClicks read Command1 and Image1.
    ProbeScreen() : shell::Screen(QStringLiteral("ProbeScreen"), QStringLiteral("Probe"))
    {
        platform::FormTable t;
        t.control(platform::ControlKind::TextBox, QStringLiteral("Text1"), QString(), 120, 120, 1200, 285);
        t.control(platform::ControlKind::TextBox, QStringLiteral("Text2"), QString(), 120, 480, 1200, 285);
        t.control(platform::ControlKind::ComboBox, QStringLiteral("Combo1"), QString(), 120, 840, 1200, 315);
        // The last argument is the button's face text.
        t.control(platform::ControlKind::CommandButton, QStringLiteral("Command1"), QString(), 120, 1200, 1200, 375,
                  QStringLiteral("Add"));
        t.picture(QStringLiteral("Image1"), QString(), 1500, 1200, 375, 375, QStringLiteral("+"));
        buildControls(t.rows, 3000, 2000);
        bindControls();
        // Both buttons run the same Command1_Click, so clickListRunsThroughTheGuard counts clicks
        // of either in the one counter.
        connectClicks<ProbeScreen>({{Command1, &ProbeScreen::Command1_Click}, {Image1, &ProbeScreen::Command1_Click}});
    }
    // The count rises before the throw, so a failing click still counts: four clicks, one of them
    // failing, give four.
    void Command1_Click()
    {
        ++clicks;
        // The exception's text "no room" becomes the second part of the guard's message.
        if (failing)
            throw std::runtime_error("no room");
    }

    DOMIRA_DECLARE_CONTROLS(DOMIRA_PROBE_SCREEN_CONTROLS)
    int clicks = 0;
    bool failing = false;

private:
    void bindControls() { DOMIRA_BIND_CONTROLS(DOMIRA_PROBE_SCREEN_CONTROLS) }
};

} // namespace

class TestScreenBase : public QObject {
    Q_OBJECT
private slots:
    // Each refusal is shown as it asks and the focus goes where it says; the other boxes keep their text.
    void refusalIsShownAndMovesTheFocus_data()
    {
        // Each row gives the Refusal, then what should show, whether a beep is heard, the name of
        // the focused box and Text2's text afterwards.
        QTest::addColumn<Refusal>("refusal");
        QTest::addColumn<QStringList>("shown"); // text, title as shown; empty when no message
        QTest::addColumn<bool>("beep");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("text2");
        // With an empty title the message shows under AppTitle, and the beep is expected when the
        // Refusal gives no beep field.
        QTest::newRow("message under the application title, focus on the box")
            << Refusal{"Enter vendor.", QString(), "Text2"} << QStringList{"Enter vendor.", AppTitle} << true
            << "Text2" << "typed";
        // The fifth field false turns the beep off; the fourth false leaves Text2's text as typed.
        QTest::newRow("its own title, no beep")
            << Refusal{"Missing pet details.", "INFORMATION!", "Text2", false, false}
            << QStringList{"Missing pet details.", "INFORMATION!"} << false << "Text2" << "typed";
        // The fourth field true empties the box the focus goes to, so Text2 ends as "".
        QTest::newRow("the box emptied first")
            << Refusal{"Invalid date.", QString(), "Text2", true} << QStringList{"Invalid date.", AppTitle} << true
            << "Text2" << "";
        // With no text neither a message nor a beep is expected, yet Text2 still gets the focus.
        QTest::newRow("no text: no message, the focus still moves")
            << Refusal{QString(), QString(), "Text2"} << QStringList{} << false << "Text2" << "typed";
        // The emptying flag is set, but with no box named nothing is emptied and the focus stays
        // on Text1.
        QTest::newRow("no focus: it stays where it was")
            << Refusal{"Cannot RE-ADD.", QString(), QString(), true} << QStringList{"Cannot RE-ADD.", AppTitle}
            << true << "Text1" << "typed";
        // The message still shows; an unknown name moves no focus and empties nothing.
        QTest::newRow("a name the screen lacks: it stays too")
            << Refusal{"Select unit.", QString(), "Combo9", true} << QStringList{"Select unit.", AppTitle} << true
            << "Text1" << "typed";
    }
    void refusalIsShownAndMovesTheFocus()
    {
        QFETCH(Refusal, refusal);
        QFETCH(QStringList, shown);
        QFETCH(bool, beep);
        QFETCH(QString, focused);
        QFETCH(QString, text2);
        // A fresh TestApp for each row, so messages and beeps start at zero.
        testing::TestApp app;
        ProbeScreen s;
        // The screen is shown so that setFocus takes effect and focusWidget reports it.
        s.show();
        s.Text1->setText(QStringLiteral("kept"));
        s.Text2->setText(QStringLiteral("typed"));
        // The focus starts on Text1, so rows that move nothing can show that it stayed there.
        s.Text1->setFocus(Qt::OtherFocusReason);

        // refused answers true for any Refusal, so the caller stops its command.
        QVERIFY(s.refused(refusal));
        if (shown.isEmpty()) {
            QVERIFY(app.platform.messages.isEmpty());
        } else {
            QCOMPARE(app.platform.messages.size(), 1);
            QCOMPARE(app.platform.messages[0].text, shown[0]);
            QCOMPARE(app.platform.messages[0].title, shown[1]);
            // A refusal is a plain box: no icon and an Ok button only.
            QCOMPARE(app.platform.messages[0].icon, platform::Icon::None);
            QCOMPARE(app.platform.messages[0].buttons, platform::Buttons::Ok);
            QCOMPARE(app.platform.messages[0].beepBefore, beep);
        }
        // Beeps are counted apart from messages: exactly one when the row expects it, none
        // otherwise.
        QCOMPARE(app.platform.beeps, beep ? 1 : 0);
        QCOMPARE(s.focusWidget()->objectName(), focused);
        QCOMPARE(s.Text1->text(), QStringLiteral("kept"));
        QCOMPARE(s.Text2->text(), text2);
    }

    // With no Refusal, refused answers false and shows and sounds nothing.
    void noRefusalLetsTheCommandGoOn()
    {
        testing::TestApp app;
        ProbeScreen s;
        QVERIFY(!s.refused(std::nullopt));
        QVERIFY(app.platform.messages.isEmpty());
        QCOMPARE(app.platform.beeps, 0);
    }

    // A write that goes through says nothing; one that throws is told in the one failure message, after what the
    // screen puts back, and answers false.
    void writeOrReport_data()
    {
        QTest::addColumn<QString>("thrown"); // "" for a write that goes through
        QTest::addColumn<QString>("shown");
        // An empty thrown value means the write returns normally.
        QTest::newRow("written") << "" << "";
        // The "db:" prefix makes the write throw DbError with the rest as its text; the message is
        // the fixed lead, a blank line, then that text.
        QTest::newRow("a database failure")
            << "db:The disk is full." << "The vendor could not be added.\n\nThe disk is full.";
        QTest::newRow("the row is gone")
            << "db:It is no longer in the calendar."
            << "The vendor could not be added.\n\nIt is no longer in the calendar.";
        // A non-database exception is told the same way, with its what() text.
        QTest::newRow("any other failure") << "other:bad value" << "The vendor could not be added.\n\nbad value";
    }
    void writeOrReport()
    {
        QFETCH(QString, thrown);
        QFETCH(QString, shown);
        testing::TestApp app;
        QStringList steps;
        // Records when the message appears, relative to the write and the put-back step.
        app.platform.onMessage = [&steps](const testing::Message &) { steps << QStringLiteral("message"); };
        const bool written = shell::Screen::writeOrReport(
            QStringLiteral("The vendor could not be added."),
            [&] {
                steps << QStringLiteral("write");
                // mid(3) drops "db:", so "db:The disk is full." throws "The disk is full.".
                if (thrown.startsWith(QLatin1String("db:")))
                    throw data::DbError(thrown.mid(3));
                if (thrown.startsWith(QLatin1String("other:")))
                    throw std::invalid_argument(thrown.mid(6).toStdString());
            },
            [&] { steps << QStringLiteral("put back"); });
        // writeOrReport answers true exactly when the write did not throw.
        QCOMPARE(written, thrown.isEmpty());
        if (thrown.isEmpty()) {
            QCOMPARE(steps, QStringList{"write"});
            QVERIFY(app.platform.messages.isEmpty());
            return;
        }
        // The put-back step runs before the message, so the screen is already restored while the
        // user reads it.
        QCOMPARE(steps, QStringList({"write", "put back", "message"}));
        QCOMPARE(app.platform.messageTexts(), QStringList{shown});
        // Unlike a refusal, a failed write shows under "INFORMATION!" with the exclamation icon
        // and a beep.
        QCOMPARE(app.platform.messages[0].title, QStringLiteral("INFORMATION!"));
        QCOMPARE(app.platform.messages[0].icon, platform::Icon::Exclamation);
        QVERIFY(app.platform.messages[0].beepBefore);
    }

    // Through the data control: a failed write leaves no skipped row change behind, so the next row choice loads.
    void failedWriteClearsTheSkippedRowChange()
    {
        testing::TestApp app;
        // The skip flag is passed where the put-back step goes.
        platform::SkipGridRowChange skip;
        bool setWhenTold = false;
        // Notes whether the flag was still set at the moment the failure message appeared.
        app.platform.onMessage = [&](const testing::Message &) { setWhenTold = skip.isSet(); };
        QVERIFY(shell::Screen::writeOrReport(QStringLiteral("The entry could not be added."), [&] { skip.set(); },
                                             skip));
        QVERIFY(skip.isSet()); // a write that went through leaves it for its own row change
        // Consumes the flag the successful write left, so the failing write starts without it.
        skip.absorb();
        QVERIFY(!shell::Screen::writeOrReport(
            QStringLiteral("The entry could not be added."),
            [&] {
                skip.set();
                throw data::DbError(QStringLiteral("The disk is full."));
            },
            skip));
        // The flag was already cleared when the message appeared, not only afterwards.
        QVERIFY(!setWhenTold);
        QVERIFY(!skip.isSet());
        QCOMPARE(app.platform.messageTexts(), QStringList{"The entry could not be added.\n\nThe disk is full."});
    }

    // The click list: every button runs its handler, a failing one through the guard, and the screen goes on.
    void clickListRunsThroughTheGuard()
    {
        testing::TestApp app;
        ProbeScreen s;
        // A click on each button, the button and the picture, runs the handler once.
        QTest::mouseClick(s.Command1, Qt::LeftButton);
        QTest::mouseClick(s.Image1, Qt::LeftButton);
        QCOMPARE(s.clicks, 2);
        QVERIFY(app.platform.messages.isEmpty());
        s.failing = true;
        QTest::mouseClick(s.Image1, Qt::LeftButton);
        // The guard's message is its fixed lead plus the handler's exception text; no other
        // message appears.
        QCOMPARE(app.platform.messageTexts(), QStringList{"The action could not be completed.\n\nno room"});
        s.failing = false;
        // The screen still answers after the failure; the count is four, because the failing click
        // counted too.
        QTest::mouseClick(s.Command1, Qt::LeftButton);
        QCOMPARE(s.clicks, 4);
    }
};

QTEST_MAIN(TestScreenBase)
#include "tst_screenbase.moc"
