// Subsystems depend downward only: the records and rules beside the screens, and the layers under them, never
// include a screen. Screens use records and rules, never the reverse.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

const QString SourceDir = QStringLiteral(DOMIRA_SOURCE_DIR "/src/");

// The headers that declare a screen (a class built on shell::Screen), by their include path ("units/X.h").
QStringList screenHeaders()
{
    QStringList headers;
    const QRegularExpression screenClass(QStringLiteral("class\\s+\\w+\\s*:\\s*public\\s+(shell::)?Screen\\b"));
    QDirIterator it(SourceDir, {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly) && screenClass.match(QString::fromUtf8(f.readAll())).hasMatch())
            headers << QDir(SourceDir).relativeFilePath(path);
    }
    return headers;
}

// Whether the file belongs to a layer under the screens: the data and platform layers, the lease records and
// rules, and every subsystem's records, rules, stores and lists.
bool underTheScreens(const QString &relativePath)
{
    static const QRegularExpression lower(
        QStringLiteral("^(data|platform|leases)/|(Records|Rules|Store|Lists|LeaseFlags|SharedRoutines|Session)\\.(h|cpp)$"));
    return lower.match(relativePath).hasMatch();
}

} // namespace

class TestLayering : public QObject {
    Q_OBJECT
private slots:
    void recordsAndRulesIncludeNoScreen()
    {
        const QStringList screens = screenHeaders();
        QVERIFY(screens.contains(QStringLiteral("units/AvailableUnitTenantAssignment.h")));
        QVERIFY(screens.contains(QStringLiteral("shell/MainMenu.h")));
        const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""),
                                         QRegularExpression::MultilineOption);
        QStringList wrong;
        int checked = 0;
        QDirIterator it(SourceDir, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = QDir(SourceDir).relativeFilePath(path);
            if (!underTheScreens(relative))
                continue;
            ++checked;
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(f.readAll());
            const QString folder = relative.section(QLatin1Char('/'), 0, 0) + QLatin1Char('/');
            for (auto m = include.globalMatch(text); m.hasNext();) {
                const QString included = m.next().captured(1);
                if (screens.contains(included) || screens.contains(folder + included))
                    wrong << relative + QStringLiteral(" includes ") + included;
            }
        }
        QVERIFY(checked > 20);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestLayering)
#include "tst_layering.moc"
