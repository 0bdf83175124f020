// The one slot every screen connects its handlers through: a failing handler is shown in the "INFORMATION!" box and
// the screen goes on; the signal's argument reaches a handler that takes it.
#include "TestApp.h"
#include "shell/Screen.h"

#include <QCalendarWidget>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

namespace {

class GuardedScreen : public shell::Screen {
public:
    GuardedScreen() : shell::Screen(QStringLiteral("GuardedScreen"), QStringLiteral("Guarded"))
    {
        button = new QPushButton(formArea());
        calendar = new QCalendarWidget(formArea());
        named = new QPushButton(formArea());
        connect(button, &QPushButton::clicked, this, guard(&GuardedScreen::Command1_Click));
        connect(calendar, &QCalendarWidget::clicked, this, guard(&GuardedScreen::Calendar1_DateClick));
        const QString name = QStringLiteral("Label8");
        connect(named, &QPushButton::clicked, this, guard([this, name] { clickByName(name); }));
    }

    void Command1_Click()
    {
        ++runs;
        if (failing)
            throw std::runtime_error("disk full");
    }
    void Calendar1_DateClick(const QDate &day)
    {
        days << day;
        if (failing)
            throw std::runtime_error("no such day");
    }
    void clickByName(const QString &name)
    {
        names << name;
        if (failing)
            throw 7; // not a std::exception
    }

    QPushButton *button = nullptr;
    QCalendarWidget *calendar = nullptr;
    QPushButton *named = nullptr;
    bool failing = false;
    int runs = 0;
    QList<QDate> days;
    QStringList names;
};

} // namespace

class TestScreenGuard : public QObject {
    Q_OBJECT
private slots:
    // A handler connected through the guard runs on each signal, passes the argument on, and a failure is shown
    // with its reason while the screen stays usable for the next click.
    void handlersRunAndFailuresAreShown()
    {
        testing::TestApp app;
        GuardedScreen s;
        const QDate day(2024, 6, 3);

        QTest::mouseClick(s.button, Qt::LeftButton);
        emit s.calendar->clicked(day);
        QTest::mouseClick(s.named, Qt::LeftButton);
        QCOMPARE(s.runs, 1);
        QCOMPARE(s.days, QList<QDate>{day});
        QCOMPARE(s.names, QStringList{"Label8"});
        QVERIFY(app.platform.messages.isEmpty());

        s.failing = true;
        QTest::mouseClick(s.button, Qt::LeftButton);
        emit s.calendar->clicked(day.addDays(1));
        QTest::mouseClick(s.named, Qt::LeftButton);
        QCOMPARE(app.platform.messageTexts(),
                 QStringList({"The action could not be completed.\n\ndisk full",
                              "The action could not be completed.\n\nno such day",
                              "The action could not be completed."}));
        for (const auto &m : app.platform.messages) {
            QCOMPARE(m.title, QStringLiteral("INFORMATION!"));
            QVERIFY(m.beepBefore);
        }

        s.failing = false;
        QTest::mouseClick(s.button, Qt::LeftButton);
        QCOMPARE(s.runs, 3);
        QCOMPARE(s.days.last(), day.addDays(1));
        QCOMPARE(app.platform.messages.size(), 3);
    }
};

QTEST_MAIN(TestScreenGuard)
#include "tst_screenguard.moc"
