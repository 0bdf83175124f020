// Every screen as a user first sees it: each caption of its control table shows whole, the controls keep a margin
// to the window's edge, and every screen opens at one place that leaves the main menu's log-on panel in sight.
#include "TestApp.h"
#include "app/MainMenu.h"
#include "shell/Screens.h"
#include "shell/Session.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QAbstractItemView>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTest>

using platform::ControlKind;
using platform::ControlSpec;

namespace {

// The room a caption needs beyond its text, in pixels.
constexpr int LabelSlack = 3;   // a label's text ends this far before the label does
constexpr int ButtonSlack = 8;  // a button's face text keeps this much room to its border
constexpr int FrameSlack = 16;  // a frame's title with its indent

// What is wrong with one control's caption ("" when it shows whole).
QString captionProblem(const ControlSpec &c, QWidget *w)
{
    const QString caption = c.caption;
    if (caption.trimmed().isEmpty() || !w)
        return QString();
    const QFontMetrics fm(w->font());
    const int text = fm.horizontalAdvance(caption);
    auto tooWide = [&](int need) {
        return QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(c.name, caption).arg(need).arg(w->width());
    };
    switch (c.kind) {
    case ControlKind::Label: {
        const auto *label = qobject_cast<QLabel *>(w);
        if (label->wordWrap()) {
            const QRect r = fm.boundingRect(QRect(0, 0, w->width() - LabelSlack, 10000), Qt::TextWordWrap, caption);
            if (r.height() > w->height())
                return QStringLiteral("%1 \"%2\" needs %3 px of height, has %4")
                    .arg(c.name, caption).arg(r.height()).arg(w->height());
            for (const QString &word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                if (fm.horizontalAdvance(word) + LabelSlack > w->width())
                    return tooWide(fm.horizontalAdvance(word) + LabelSlack);
            return QString();
        }
        if (text + LabelSlack > w->width())
            return tooWide(text + LabelSlack);
        if (fm.height() > w->height() + 2)
            return QStringLiteral("%1 \"%2\" needs %3 px of height, has %4")
                .arg(c.name, caption).arg(fm.height()).arg(w->height());
        return QString();
    }
    case ControlKind::CheckBox: {
        const int need = w->sizeHint().width();
        return need > w->width() ? tooWide(need) : QString();
    }
    case ControlKind::CommandButton:
    case ControlKind::PictureButton:
        return text + ButtonSlack > w->width() ? tooWide(text + ButtonSlack) : QString();
    case ControlKind::Frame:
        return text + FrameSlack > w->width() ? tooWide(text + FrameSlack) : QString();
    default:
        return QString();
    }
}

QStringList captionProblems(const shell::Screen &s)
{
    QStringList problems;
    for (const ControlSpec &c : s.builtTable()) {
        const QString p = captionProblem(c, s.control(c.name));
        if (!p.isEmpty())
            problems << s.objectName() + QStringLiteral(": ") + p;
    }
    return problems;
}

// The global rectangle of a widget.
QRect globalRect(const QWidget *w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

} // namespace

class TestScreenLayout : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TestApp> m_app;
    std::unique_ptr<shell::MainMenu> m_menu;

private slots:
    void init()
    {
        m_app = std::make_unique<testing::TestApp>();
        shell::session().label3 = QStringLiteral("1");
        m_menu = std::make_unique<shell::MainMenu>();
        m_menu->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_menu.get()));
    }
    void cleanup()
    {
        shell::closeAllScreens();
        m_menu.reset();
        m_app.reset();
        shell::session() = shell::Session();
    }

    void everyScreen_data()
    {
        QTest::addColumn<QString>("screen");
        for (const QString &name : shell::screenClassNames())
            QTest::newRow(qPrintable(name)) << name;
    }

    // Every caption of the control table shows whole in its control, hidden ones included (a mode shows them).
    void everyScreen()
    {
        QFETCH(QString, screen);
        shell::Screen *s = shell::openScreen(screen);
        QVERIFY(s);
        const QStringList problems = captionProblems(*s);
        for (const QString &p : problems)
            qWarning().noquote() << p;
        QVERIFY2(problems.isEmpty(), qPrintable(QString::number(problems.size()) + " captions do not fit"));
    }

    void mainMenuCaptions()
    {
        const QStringList problems = captionProblems(*m_menu);
        for (const QString &p : problems)
            qWarning().noquote() << p;
        QVERIFY2(problems.isEmpty(), qPrintable(QString::number(problems.size()) + " captions do not fit"));
    }

    // Every entry of a picker's open list shows whole, however narrow the picker ("Month-to-Month" in the term
    // picker, not "Month...Month").
    void pickerListsShowWhole_data() { everyScreen_data(); }
    void pickerListsShowWhole()
    {
        QFETCH(QString, screen);
        shell::Screen *s = shell::openScreen(screen);
        QVERIFY(s);
        s->show();
        QVERIFY(QTest::qWaitForWindowExposed(s));
        QStringList problems;
        for (const ControlSpec &c : s->builtTable()) {
            auto *box = qobject_cast<QComboBox *>(s->control(c.name));
            if (!box || box->count() == 0)
                continue;
            box->showPopup();
            QAbstractItemView *list = box->view();
            const int need = list->sizeHintForColumn(0);
            if (need > list->viewport()->width())
                problems << QStringLiteral("%1: %2 needs %3 px, has %4")
                                .arg(screen, c.name).arg(need).arg(list->viewport()->width());
            box->hidePopup();
        }
        for (const QString &p : problems)
            qWarning().noquote() << p;
        QVERIFY2(problems.isEmpty(), qPrintable(QString::number(problems.size()) + " lists cut their entries"));
    }

    // Every screen fits an office display of 1280 by 1024 pixels, the controls it keeps hidden included.
    void screensFitAnOfficeDisplay()
    {
        for (const QString &name : shell::screenClassNames()) {
            shell::Screen *s = shell::openScreen(name);
            QVERIFY(s);
            QVERIFY2(s->width() <= 1280 && s->height() <= 1024,
                     qPrintable(QStringLiteral("%1 is %2 by %3").arg(name).arg(s->width()).arg(s->height())));
            s->close();
        }
    }

    // The outermost controls keep a margin to the window's right and bottom edges.
    void controlsKeepAMargin()
    {
        for (const QString &name : shell::screenClassNames()) {
            shell::Screen *s = shell::openScreen(name);
            QVERIFY(s);
            const int margin = platform::twips(shell::Screen::EdgeMargin);
            for (const ControlSpec &c : s->builtTable()) {
                if (!c.parent.isEmpty())
                    continue;
                const QWidget *w = s->control(c.name);
                QVERIFY2(w->geometry().right() + margin < s->formArea()->width(), qPrintable(name + " " + c.name));
                QVERIFY2(w->geometry().bottom() + margin < s->formArea()->height(), qPrintable(name + " " + c.name));
            }
        }
    }

    // Every screen opens at one place: centred on the main menu's screen, but never so far left that it hides the
    // main menu's log-on panel; the window's top stays on the screen.
    void screensOpenByOneRule()
    {
        const QRect panel = globalRect(m_menu->Frame1);
        const QRect area = m_menu->screen()->availableGeometry();
        for (const QString &name : shell::screenClassNames()) {
            shell::Screen *s = shell::openScreen(name);
            QVERIFY(s);
            const QRect r = s->geometry();
            QVERIFY2(r.left() >= panel.left() + shell::LogOnPanelInSight, qPrintable(name));
            QVERIFY2(!r.contains(panel), qPrintable(name));
            QVERIFY2(r.top() >= area.top(), qPrintable(name));
            const int centredLeft = area.center().x() - r.width() / 2;
            if (centredLeft > panel.left() + shell::LogOnPanelInSight)
                QVERIFY2(std::abs(r.center().x() - area.center().x()) <= 1, qPrintable(name));
            s->close();
        }
    }
};

QTEST_MAIN(TestScreenLayout)
#include "tst_screenlayout.moc"
