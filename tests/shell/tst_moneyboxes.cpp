// Every money box of every screen, found in the screens' control tables (the "Currency" rule), typed into and left:
// an exact amount takes the currency form of that very amount; any other text ("12,50", "1,2345.6", an amount
// beyond the range of money) gets the box's refusal and is emptied, never shown as another amount.
#include "MoneyTexts.h"
#include "TestApp.h"
#include "app/MainMenu.h"
#include "shell/Screens.h"
#include "shell/Session.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using data::Money;
using platform::ControlSpec;

namespace {

struct MoneyBox {
    QString screen;
    QString box;
    QString label;
    QString column;
};

} // namespace

class TestMoneyBoxes : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TestApp> m_app;
    std::unique_ptr<shell::MainMenu> m_menu;

    static QList<MoneyBox> moneyBoxes(const QList<shell::Screen *> &screens)
    {
        QList<MoneyBox> out;
        for (shell::Screen *s : screens)
            for (const ControlSpec &c : s->builtTable())
                if (has(c.rules, platform::Rule::CurrencyOnLeave) && qobject_cast<QLineEdit *>(s->control(c.name)))
                    out << MoneyBox{s->objectName(), c.name, c.label.isEmpty() ? QString() : platform::textOf(s->control(c.label)),
                                    c.column};
        return out;
    }
    static QList<shell::Screen *> everyScreen()
    {
        QList<shell::Screen *> out;
        for (const QString &name : shell::screenClassNames())
            out << shell::openScreen(name);
        return out;
    }

private slots:
    void initTestCase()
    {
        m_app = std::make_unique<testing::TestApp>();
        shell::session().label3 = QStringLiteral("1");
        m_menu = std::make_unique<shell::MainMenu>();
    }
    void cleanupTestCase()
    {
        shell::closeAllScreens();
        m_menu.reset();
        m_app.reset();
        shell::session() = shell::Session();
    }

    // The table covers the money boxes of the units, receivables, register and payables screens (the bank, card,
    // vendor and other screens hold none); a money box added later joins it by its rule.
    void theTableFindsEveryMoneyBox()
    {
        QStringList found;
        for (const MoneyBox &b : moneyBoxes(everyScreen())) {
            found << b.screen + QLatin1Char('.') + b.box;
            qInfo().noquote() << b.screen << b.box << b.label.trimmed() << b.column;
        }
        QCOMPARE(found.size(), 19);
        for (const char *box : {"AvailableUnitTenantAssignment.Text3", "AvailableUnitTenantAssignment.Text40",
                                "AccountsReceivable.txtAmount", "AccountsReceivable.Text1",
                                "CheckingDepositWithdraw.Text1", "CheckingDepositWithdraw.Text2", "AccountsPayable.Text3"})
            QVERIFY2(found.contains(QLatin1String(box)), box);
    }

    void leavingAMoneyBox_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("exact");
        for (const MoneyBox &b : moneyBoxes(everyScreen()))
            for (const testing::MoneyText &t : testing::moneyTexts())
                QTest::addRow("%s %s \"%s\"", qPrintable(b.screen), qPrintable(b.box), t.text)
                    << b.screen << b.box << QString::fromLatin1(t.text) << t.exact;
    }
    void leavingAMoneyBox()
    {
        QFETCH(QString, screen);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(bool, exact);
        shell::closeAllScreens(); // the screen alone, so its window has the focus
        shell::Screen *s = shell::openScreen(screen);
        QVERIFY(s);
        auto *e = s->control<QLineEdit>(box);
        for (QWidget *w = e; w; w = w->parentWidget()) { // a frame a mode hides, a box shown for one case
            w->setEnabled(true);
            w->show();
        }
        QVERIFY(QTest::qWaitForWindowExposed(s));
        s->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s));
        e->clear();
        e->setFocus();
        QCOMPARE(QApplication::focusWidget(), e);
        m_app->platform.clear();
        // Typed key by key where the numbers-only rule lets each key through; a text it refuses while typed (a
        // leading sign or "$", a second point) arrives as pasted.
        QTest::keyClicks(e, text);
        if (!m_app->platform.messages.isEmpty()) {
            m_app->platform.clear();
            e->setText(text);
        }
        QCOMPARE(e->text(), text);
        QTest::keyClick(e, Qt::Key_Tab);
        if (exact) {
            QVERIFY2(m_app->platform.messages.isEmpty(), qPrintable(m_app->platform.lastText()));
            QCOMPARE(e->text(), Money::parse(text)->toCurrencyText());
            QVERIFY(QApplication::focusWidget() != e);
            return;
        }
        QCOMPARE(m_app->platform.messageTexts(), QStringList{QStringLiteral("Field only accepts numbers")});
        QCOMPARE(m_app->platform.messages.last().title, QStringLiteral("INPUT ERROR!"));
        QVERIFY(m_app->platform.messages.last().beepBefore);
        QCOMPARE(e->text(), QString());
        QCOMPARE(QApplication::focusWidget(), e);
    }
};

QTEST_MAIN(TestMoneyBoxes)
#include "tst_moneyboxes.moc"
