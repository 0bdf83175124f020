// The company information screen through its widgets: loading one and several rows, Clear Fields, Default Co.
// Info., Change with its required fields, the phone masks and the state guards.
#include "TestApp.h"
#include "setup/CompanyInformation.h"
#include "setup/SetupStore.h"
#include "shell/Screens.h"
#include "shell/Session.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

using platform::Answer;
using setup::CompanyInformation;
using testing::TestApp;

namespace {

const QString ChangeQuestion = QStringLiteral("Are you sure you want to change company information?");
const QString RequiredRefusal =
    QStringLiteral("The entire ''Company Address 1'' section  must be entered before you can change an entry.");
const QString BareMask = QStringLiteral("(___) ___-____");

// Every column with its box and a value to store in it.
struct Field {
    QString column;
    QString box;
    QString value;
};

const QList<Field> &fields()
{
    static const QList<Field> list = {
        {"CompanyName", "Text1", "O'Brien's Rentals"}, {"Address1", "Text2", "12 Elm St"},
        {"City1", "Text3", "Springfield"},             {"State1", "Combo1", "IL"},
        {"Zipcode1", "Text5", "62701"},                {"Phone1", "MaskEdBox1", "(217) 555-0101"},
        {"EmergencyPhone1", "MaskEdBox2", "(217) 555-0102"}, {"Fax1", "MaskEdBox3", "(217) 555-0103"},
        {"EamilAddress1", "Text9", "office@obrien.example"}, {"CompanySlogan", "Text10", "Homes you'll love"},
        {"TaxID", "Text11", "12-3456789"},             {"RentalHandOutAddress", "Text12", "Dear applicant,\nwelcome."},
        {"Address2", "Text14", "9 Oak Ave"},           {"City2", "Text15", "Peoria"},
        {"State2", "Combo2", "PR"},                    {"Zipcode2", "Text17", "61602"},
        {"Phone2", "MaskEdBox4", "(309) 555-0201"},    {"EmergencyPhone2", "MaskEdBox5", "(309) 555-0202"},
        {"Fax2", "MaskEdBox6", "(309) 555-0203"},      {"EamilAddress2", "Text21", "north@obrien.example"},
    };
    return list;
}

const QStringList Phones = {"MaskEdBox1", "MaskEdBox2", "MaskEdBox3", "MaskEdBox4", "MaskEdBox5", "MaskEdBox6"};
// The boxes the loading empties first.
const QStringList LoadEmpties = {"Text1", "Text2", "Text3", "Combo1", "Text5", "Text9", "Text10", "Text11",
                                 "Text14", "Text15", "Text17", "Text21"};

} // namespace

class TestCompanyInformation : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> app;
    CompanyInformation *screen = nullptr;

    CompanyInformation *open()
    {
        screen = shell::openScreen<CompanyInformation>(QStringLiteral("CompanyInformation"));
        QApplication::setActiveWindow(screen);
        return screen;
    }
    void reopen()
    {
        screen->close();
        QApplication::processEvents();
        open();
    }
    QWidget *box(const QString &name) const { return screen->control(name); }
    QLineEdit *phone(const QString &name) const { return screen->control<QLineEdit>(name); }
    // What a box shows: a phone box its masked text, the others their text.
    QString shown(const QString &name) const
    {
        if (Phones.contains(name))
            return phone(name)->displayText();
        return platform::textOf(box(name));
    }
    void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }
    // Types into a box as the user does (a phone box from its first place).
    void type(const QString &name, const QString &text)
    {
        QWidget *w = box(name);
        w->setFocus(Qt::MouseFocusReason);
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            e->selectAll();
            QTest::keyClick(e, Qt::Key_Backspace);
            e->home(false);
        } else if (auto *p = qobject_cast<QPlainTextEdit *>(w)) {
            p->selectAll();
            QTest::keyClick(p, Qt::Key_Backspace);
        }
        if (auto *c = qobject_cast<QComboBox *>(w)) {
            pick(c, text);
            return;
        }
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(w, Qt::Key_Return);
            QTest::keyClicks(w, lines.at(i));
        }
    }
    // Picks a state as the user does: down the list with the arrow key.
    void pick(QComboBox *c, const QString &entry)
    {
        const int index = c->findText(entry);
        QVERIFY2(index >= 0, qPrintable(entry));
        c->setCurrentIndex(-1);
        c->setEditText(QString());
        for (int i = 0; i <= index; ++i)
            QTest::keyClick(c, Qt::Key_Down);
        QCOMPARE(c->currentText(), entry);
    }
    // Fills every box by typing (phones as their ten digits).
    void typeAll(const QString &suffix = QString())
    {
        for (const Field &f : fields()) {
            if (Phones.contains(f.box)) {
                QString digits = f.value;
                digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
                type(f.box, digits);
            } else if (f.box.startsWith(QLatin1String("Combo"))) {
                type(f.box, f.value);
            } else {
                type(f.box, f.value + suffix);
            }
        }
    }
    QString stored(const QString &column, int row = 0)
    {
        return setup::readCompanyRows(app->db()).at(row).value(column);
    }
    void setRow(const QVariantMap &values)
    {
        QStringList sets;
        QVariantList params;
        for (auto it = values.begin(); it != values.end(); ++it) {
            sets << it.key() + QStringLiteral(" = ?");
            params << it.value();
        }
        app->exec(QStringLiteral("UPDATE CompanyInformation SET ") + sets.join(QStringLiteral(", ")), params);
    }
    QStringList texts() const
    {
        return app->platform.messageTexts();
    }

private slots:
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

    // The table binds the twenty columns, each once; the captions and the hidden buttons are as designed.
    void layout()
    {
        open();
        QStringList bound;
        for (const auto &c : CompanyInformation::controlTable())
            if (!c.column.isEmpty())
                bound << c.column;
        QCOMPARE(bound.size(), 20);
        for (const Field &f : fields()) {
            QCOMPARE(bound.count(f.column), 1);
            QCOMPARE(box(f.box)->property("domiraColumn").toString(), f.column);
        }
        QCOMPARE(screen->windowTitle(), QStringLiteral("Domira Property Management - Company Information"));
        QCOMPARE(screen->Frame1->title(), QStringLiteral("Enter Company Information"));
        QCOMPARE(screen->Frame2->title(), QStringLiteral("Company Address 1"));
        QCOMPARE(screen->Frame3->title(), QStringLiteral("Company Address 2"));
        QCOMPARE(screen->Image2->text(), QStringLiteral("Change"));
        QCOMPARE(screen->Image4->text(), QStringLiteral("Clear Fields"));
        QCOMPARE(screen->Image5->text(), QStringLiteral("Default Co. Info."));
        QVERIFY(!screen->Command4->isVisible());
        QVERIFY(!screen->Command1->isVisible());
        QCOMPARE(screen->Text12->toolTip(),
                 QStringLiteral("Use the \"Unit Hand-out Information\" text box to address potential tenants."));
        for (QComboBox *state : {screen->Combo1, screen->Combo2}) {
            QCOMPARE(state->count(), 59);
            QCOMPARE(state->itemText(0), QStringLiteral("AK"));
            QCOMPARE(state->itemText(58), QStringLiteral("WY"));
        }
        for (const QString &p : Phones) {
            QCOMPARE(phone(p)->displayText(), BareMask);
            QCOMPARE(phone(p)->maxLength(), 14);
        }
        QCOMPARE(app->platform.busyDepth(), 0);
    }

    // One stored row fills every box; Null and empty columns leave their boxes empty.
    void loadsOneRow()
    {
        QVariantMap row;
        for (const Field &f : fields())
            row.insert(f.column, f.value);
        row.insert(QStringLiteral("TaxID"), QVariant());
        row.insert(QStringLiteral("RentalHandOutAddress"), QString());
        row.insert(QStringLiteral("Fax2"), BareMask);
        setRow(row);
        open();
        for (const Field &f : fields()) {
            QString expected = f.value;
            if (f.column == QLatin1String("TaxID") || f.column == QLatin1String("RentalHandOutAddress"))
                expected.clear();
            if (f.column == QLatin1String("Fax2"))
                expected = BareMask;
            QCOMPARE(shown(f.box), expected);
        }
        QCOMPARE(CompanyInformation::phoneText(screen->MaskEdBox6), QString());
        QVERIFY(app->platform.messages.isEmpty());
    }

    // With two rows each box shows its column's last value that is not empty.
    void loadsTwoRows()
    {
        setRow({{"CompanyName", "First Co"}, {"City1", "Alton"}, {"Phone1", "(111) 111-1111"}, {"State2", "AK"}});
        app->insert(QStringLiteral("CompanyInformation"),
                    {{"CompanyName", "Second Co"}, {"City1", ""}, {"Phone1", BareMask}, {"State2", QVariant()},
                     {"Address1", "2 Second St"}});
        open();
        QCOMPARE(shown("Text1"), QStringLiteral("Second Co"));
        QCOMPARE(shown("Text3"), QStringLiteral("Alton"));
        QCOMPARE(shown("Text2"), QStringLiteral("2 Second St"));
        QCOMPARE(shown("MaskEdBox1"), QStringLiteral("(111) 111-1111"));
        QCOMPARE(shown("Combo2"), QStringLiteral("AK"));
    }

    // Clear Fields empties thirteen boxes and keeps the phones and the second state; a change right after is refused.
    void clearFields()
    {
        QVariantMap row;
        for (const Field &f : fields())
            row.insert(f.column, f.value);
        setRow(row);
        open();
        click(screen->Image4);
        for (const Field &f : fields()) {
            const bool kept = Phones.contains(f.box) || f.box == QLatin1String("Combo2");
            QCOMPARE(shown(f.box), kept ? f.value : QString());
        }
        click(screen->Image2);
        QCOMPARE(texts(), QStringList({RequiredRefusal}));
    }

    // Default Co. Info. reloads the stored row over what was typed: the boxes the loading empties take the stored
    // value or become empty; a phone, the second state and the hand-out text keep the typing where the stored
    // column is empty.
    void defaultCompanyInformation()
    {
        setRow({{"CompanyName", "Stored Co"}, {"Phone1", "(222) 222-2222"}, {"Phone2", BareMask},
                {"RentalHandOutAddress", ""}, {"State2", ""}});
        open();
        typeAll(QStringLiteral("!"));
        click(screen->Image5);
        QCOMPARE(shown("Text1"), QStringLiteral("Stored Co"));
        for (const QString &b : LoadEmpties)
            if (b != QLatin1String("Text1"))
                QCOMPARE(shown(b), QString());
        QCOMPARE(shown("MaskEdBox1"), QStringLiteral("(222) 222-2222"));
        QCOMPARE(shown("MaskEdBox4"), QStringLiteral("(309) 555-0201"));
        QCOMPARE(shown("MaskEdBox2"), QStringLiteral("(217) 555-0102"));
        QCOMPARE(shown("Combo2"), QStringLiteral("PR"));
        QCOMPARE(shown("Text12"), QStringLiteral("Dear applicant,\nwelcome.!"));
        QCOMPARE(app->platform.busyDepth(), 0);
    }

    // Change writes the twenty boxes into every row, exactly as typed, and shows the stored row again.
    void changeWritesEveryRow()
    {
        app->insert(QStringLiteral("CompanyInformation"), {{"CompanyName", "Second Co"}, {"Fax2", "(999) 999-9999"}});
        open();
        typeAll();
        type("Text14", QString()); // the second address may stay empty
        click(screen->Image2);
        QCOMPARE(texts(), QStringList({ChangeQuestion}));
        QCOMPARE(app->platform.messages.first().title, QStringLiteral("CONFIRMATION!"));
        QVERIFY(app->platform.messages.first().beepBefore);
        const auto rows = setup::readCompanyRows(app->db());
        QCOMPARE(rows.size(), 2);
        for (const Field &f : fields()) {
            const QString expected = f.column == QLatin1String("Address2") ? QString() : f.value;
            QCOMPARE(rows.at(0).value(f.column), expected);
            QCOMPARE(rows.at(1).value(f.column), expected);
        }
        QVERIFY(!app->scalar(QStringLiteral("SELECT Address2 FROM CompanyInformation")).isNull());
        for (const Field &f : fields())
            QCOMPARE(shown(f.box), f.column == QLatin1String("Address2") ? QString() : f.value);
    }

    // Each of the nine required boxes, empty, refuses the change before anything is asked or written.
    void changeNeedsFirstSection_data()
    {
        QTest::addColumn<QString>("emptyBox");
        for (const char *b : {"Text1", "Text2", "Text3", "Combo1", "Text5", "Text9", "Text10", "Text11", "Text12"})
            QTest::newRow(b) << QString::fromLatin1(b);
    }
    void changeNeedsFirstSection()
    {
        QFETCH(QString, emptyBox);
        open();
        typeAll();
        platform::setTextOf(box(emptyBox), QString());
        screen->Text10->setFocus(Qt::MouseFocusReason);
        click(screen->Image2);
        QCOMPARE(texts(), QStringList({RequiredRefusal}));
        QCOMPARE(app->platform.messages.first().title, platform::AppTitle);
        QVERIFY(app->platform.messages.first().beepBefore);
        QCOMPARE(screen->focusWidget(), screen->Text1);
        QCOMPARE(stored(QStringLiteral("CompanyName")), QString());
        QCOMPARE(stored(QStringLiteral("City2")), QString());
    }

    // Phone boxes: untouched stores the empty text, partly typed its masked text with "_", fully typed the number;
    // each comes back the same after the screen is opened again.
    void phones_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("storedText");
        QTest::addColumn<QString>("shownAgain");
        QTest::newRow("untouched") << "" << "" << BareMask;
        QTest::newRow("partly typed") << "2175" << "(217) 5__-____" << "(217) 5__-____";
        QTest::newRow("fully typed") << "2175550199" << "(217) 555-0199" << "(217) 555-0199";
        QTest::newRow("letters refused") << "21a7" << "(217) ___-____" << "(217) ___-____";
    }
    void phones()
    {
        QFETCH(QString, keys);
        QFETCH(QString, storedText);
        QFETCH(QString, shownAgain);
        setRow({{"Phone1", BareMask}, {"Fax2", BareMask}});
        open();
        typeAll();
        for (const QString &p : Phones)
            type(p, keys);
        click(screen->Image2);
        for (const QString &column : {"Phone1", "EmergencyPhone1", "Fax1", "Phone2", "EmergencyPhone2", "Fax2"})
            QCOMPARE(stored(column), storedText);
        reopen();
        for (const QString &p : Phones)
            QCOMPARE(phone(p)->displayText(), shownAgain);
    }

    // A click anywhere in a phone box puts the typing at its first untyped place, so the digits typed after the
    // click fill the number instead of being dropped at the end of the mask.
    void phoneClickedAnywhere_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<double>("clickAt"); // share of the box's width
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty, right end") << "" << 0.95 << "2175550199" << "(217) 555-0199";
        QTest::newRow("empty, middle") << "" << 0.5 << "2175550199" << "(217) 555-0199";
        QTest::newRow("partly typed, right end") << "217" << 0.95 << "5550199" << "(217) 555-0199";
        QTest::newRow("full, keeps the click place") << "2175550199" << 0.0 << "" << "(217) 555-0199";
    }
    void phoneClickedAnywhere()
    {
        QFETCH(QString, before);
        QFETCH(double, clickAt);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        open();
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen));
        QLineEdit *p = phone(QStringLiteral("MaskEdBox1"));
        if (!before.isEmpty())
            type(QStringLiteral("MaskEdBox1"), before);
        screen->Text1->setFocus(Qt::OtherFocusReason);
        QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(int(p->width() * clickAt) + 2, p->height() / 2));
        QTest::keyClicks(p, keys);
        QCOMPARE(p->displayText(), shown);
    }

    void noWritesNothing()
    {
        open();
        typeAll();
        app->platform.answer(Answer::No);
        click(screen->Image2);
        QCOMPARE(texts(), QStringList({ChangeQuestion}));
        QCOMPARE(stored(QStringLiteral("CompanyName")), QString());
        QCOMPARE(shown("Text1"), QStringLiteral("O'Brien's Rentals"));
    }

    // A change the database refuses, or one with no company row to write, is reported and keeps the typing.
    void failedChangeReported_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no row") << "DELETE FROM CompanyInformation" << "no company information row";
        QTest::newRow("refused") << "CREATE TRIGGER refuse BEFORE UPDATE ON CompanyInformation BEGIN "
                                    "SELECT RAISE(ABORT, 'disk is full'); END"
                                 << "disk is full";
    }
    void failedChangeReported()
    {
        QFETCH(QString, setup);
        QFETCH(QString, reason);
        app->insert(QStringLiteral("CompanyInformation"), {{"CompanyName", "Second Co"}});
        app->exec(setup);
        open();
        typeAll();
        click(screen->Image2);
        QCOMPARE(app->platform.messages.size(), 2);
        QCOMPARE(app->platform.messages.last().title, QStringLiteral("INFORMATION!"));
        QVERIFY(app->platform.lastText().startsWith(QStringLiteral("The company information could not be saved.")));
        QVERIFY(app->platform.lastText().contains(reason));
        for (const Field &f : fields())
            QCOMPARE(shown(f.box), f.value);
        if (reason == QLatin1String("disk is full"))
            QCOMPARE(setup::readCompanyRows(app->db()).at(1).value(QStringLiteral("CompanyName")),
                     QStringLiteral("Second Co"));
    }

    // Any key in a state box beeps, refuses and empties the box; the list still serves.
    void stateGuards_data()
    {
        QTest::addColumn<QString>("stateBox");
        QTest::addColumn<int>("key");
        QTest::newRow("Combo1 letter") << "Combo1" << int(Qt::Key_I);
        QTest::newRow("Combo2 letter") << "Combo2" << int(Qt::Key_P);
        QTest::newRow("Combo1 delete") << "Combo1" << int(Qt::Key_Backspace);
    }
    void stateGuards()
    {
        QFETCH(QString, stateBox);
        QFETCH(int, key);
        open();
        auto *c = screen->control<QComboBox>(stateBox);
        pick(c, QStringLiteral("IL"));
        QTest::keyClick(c, Qt::Key(key));
        QCOMPARE(texts(), QStringList({QStringLiteral("You must select a state.")}));
        QCOMPARE(app->platform.messages.first().title, QStringLiteral("INFORMATION!"));
        QVERIFY(app->platform.messages.first().beepBefore);
        QCOMPARE(c->currentText(), QString());
        QCOMPARE(c->count(), 59);
    }
};

QTEST_MAIN(TestCompanyInformation)
#include "tst_companyinformation.moc"
