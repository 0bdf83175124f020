// The layers of the program's code: every folder under src/ is one library, and a folder may include only the
// folders the allow-list below names. The build enforces the same list: a library sees only the headers of the
// libraries it links (src/CMakeLists.txt), and those links must give each folder exactly its allowed folders; no
// include climbs out of its folder ("../"), which would reach any folder whatever the links.
// Within the folders, the records and rules beside the screens, and the layers under them, never include a screen.
// Every screen is written in the one form of docs/ARCHITECTURE.md (controls X-macro, bindControls, connectHandlers,
// handlers through Screen::guard).
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

const QString SourceDir = QStringLiteral(DOMIRA_SOURCE_DIR "/src/");

using Graph = QHash<QString, QSet<QString>>;

// Which folder may include which. Above the data and platform layers, `shell` is the screens' support (the Screen
// base, who is logged on, the Go To menu, the screen registry, shared routines, mail); every part of the program
// stands on it; `app` is the program's top, the only folder that knows every screen. A folder reaches the folders
// its allowed folders' headers include (receivables' headers name banking's register, so whoever uses receivables
// sees banking).
const Graph &allowed()
{
    static const Graph g = [] {
        const QSet<QString> support{"data", "platform", "shell"};
        Graph a;
        a["data"] = {};
        a["platform"] = {"data"};
        a["shell"] = {"data", "platform"};
        a["setup"] = support;
        a["banking"] = support + QSet<QString>{"setup"};
        a["receivables"] = support + QSet<QString>{"setup", "banking"};
        a["payables"] = support + QSet<QString>{"setup", "banking", "receivables"};
        a["leases"] = {"data", "platform"};
        a["units"] = support + QSet<QString>{"leases"};
        a["people"] = support;
        a["documents"] = support + QSet<QString>{"setup", "banking", "receivables"};
        a["reports"] = support + QSet<QString>{"setup", "banking", "receivables", "documents"};
        a["calendar"] = support + QSet<QString>{"setup", "reports"};
        QSet<QString> everything;
        for (auto it = a.cbegin(); it != a.cend(); ++it)
            everything << it.key();
        a["app"] = everything;
        return a;
    }();
    return g;
}

QStringList sourceFolders()
{
    return QDir(SourceDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// An include in either form, "folder/File.h" or <folder/File.h> (both search the include roots); the path is the
// first capture.
const QRegularExpression &includeLine()
{
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*[\"<]([^\">]+)[\">]"),
                                            QRegularExpression::MultilineOption);
    return include;
}

// Every include of one folder's files into another: "units -> leases" with the file that does it.
QHash<QString, QStringList> includeEdges()
{
    const QStringList folders = sourceFolders();
    QHash<QString, QStringList> edges;
    QDirIterator it(SourceDir, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(SourceDir).relativeFilePath(path);
        const QString from = relative.section(QLatin1Char('/'), 0, 0);
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = includeLine().globalMatch(text); m.hasNext();) {
            const QString included = m.next().captured(1);
            const QString to = included.section(QLatin1Char('/'), 0, 0);
            if (included.contains(QLatin1Char('/')) && folders.contains(to) && to != from)
                edges[from + QStringLiteral(" -> ") + to] << relative;
        }
    }
    return edges;
}

// The libraries src/CMakeLists.txt builds: each folder's PUBLIC and PRIVATE links to other folders' libraries.
struct Links {
    QSet<QString> publicLinks, privateLinks;
};
QHash<QString, Links> libraryLinks()
{
    QFile f(SourceDir + QStringLiteral("CMakeLists.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(f.readAll());
    text.remove(QRegularExpression(QStringLiteral("#[^\n]*")));
    QHash<QString, Links> links;
    static const QRegularExpression call(QStringLiteral("domira_library\\((\\w+)([^)]*)\\)"));
    for (auto m = call.globalMatch(text); m.hasNext();) {
        const auto match = m.next();
        Links &l = links[match.captured(1)];
        bool isPublic = true;
        for (const QString &word : match.captured(2).split(QRegularExpression(QStringLiteral("\\s+")),
                                                           Qt::SkipEmptyParts)) {
            if (word == QLatin1String("PUBLIC") || word == QLatin1String("PRIVATE"))
                isPublic = word == QLatin1String("PUBLIC");
            else if (word.startsWith(QLatin1String("domira_")))
                (isPublic ? l.publicLinks : l.privateLinks) << word.mid(7);
        }
    }
    return links;
}

// The folders whose headers a library's files find: the libraries it links, and what those pass on publicly.
QSet<QString> visibleTo(const QString &folder, const QHash<QString, Links> &links)
{
    QSet<QString> seen;
    QStringList queue = (links[folder].publicLinks + links[folder].privateLinks).values();
    while (!queue.isEmpty()) {
        const QString next = queue.takeFirst();
        if (seen.contains(next))
            continue;
        seen << next;
        queue << links[next].publicLinks.values();
    }
    return seen;
}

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


// The text of every source file matching the patterns, by its path under src/ ("units/X.h").
QHash<QString, QString> sourceTexts(const QStringList &patterns)
{
    QHash<QString, QString> texts;
    QDirIterator it(SourceDir, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            texts[QDir(SourceDir).relativeFilePath(path)] = QString::fromUtf8(f.readAll());
    }
    return texts;
}

// Every screen class (built on shell::Screen, or on another screen class) and the header that declares it.
QHash<QString, QString> screenClasses(const QHash<QString, QString> &sources)
{
    QHash<QString, QString> headerText;
    for (auto it = sources.cbegin(); it != sources.cend(); ++it)
        if (it.key().endsWith(QLatin1String(".h")))
            headerText.insert(it.key(), it.value());
    static const QRegularExpression derived(QStringLiteral("class\\s+(\\w+)\\s*:\\s*public\\s+(?:\\w+::)?(\\w+)\\b"));
    QHash<QString, QString> classes{{QStringLiteral("Screen"), QStringLiteral("shell/Screen.h")}};
    for (bool grew = true; grew;) {
        grew = false;
        for (auto h = headerText.cbegin(); h != headerText.cend(); ++h)
            for (auto m = derived.globalMatch(h.value()); m.hasNext();) {
                const auto match = m.next();
                if (classes.contains(match.captured(2)) && !classes.contains(match.captured(1))) {
                    classes[match.captured(1)] = h.key();
                    grew = true;
                }
            }
    }
    classes.remove(QStringLiteral("Screen"));
    return classes;
}

QString withoutLineComments(QString text)
{
    static const QRegularExpression comment(QStringLiteral("//[^\\n]*"));
    return text.remove(comment);
}

// The body of the loop whose header ends at `from`: the braces' contents, or the one statement.
QString loopBody(const QString &text, int from)
{
    int i = from;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    if (i < text.size() && text.at(i) == QLatin1Char('{')) {
        int depth = 0;
        for (int j = i; j < text.size(); ++j) {
            if (text.at(j) == QLatin1Char('{'))
                ++depth;
            else if (text.at(j) == QLatin1Char('}') && --depth == 0)
                return text.mid(i, j - i + 1);
        }
        return text.mid(i);
    }
    const int end = text.indexOf(QLatin1Char(';'), i);
    return text.mid(i, end < 0 ? -1 : end - i + 1);
}

// The lines of the walks over a control table whose body moves a value between a box and its bound column
// (ControlSpec::column beside a read or a write of a box or a row).
QList<int> walksMovingValues(const QString &text)
{
    static const QRegularExpression walk(
        QStringLiteral("for\\s*\\(\\s*const\\s+(?:platform::)?ControlSpec\\s*&\\s*(\\w+)\\s*:"
                       "[^()]*(?:\\([^()]*\\)[^()]*)*\\)"));
    static const QRegularExpression movesValues(QStringLiteral(
        "\\b(setTextOf|textOf|setText|setPlainText|setEditText|setChecked|fieldText|value|insert|append)\\s*\\("));
    QList<int> lines;
    for (auto m = walk.globalMatch(text); m.hasNext();) {
        const auto match = m.next();
        const QString body = loopBody(text, int(match.capturedEnd()));
        const QRegularExpression column(QStringLiteral("\\b%1\\.column\\b").arg(match.captured(1)));
        if (column.match(body).hasMatch() && movesValues.match(body).hasMatch())
            lines << int(text.left(match.capturedStart()).count(QLatin1Char('\n'))) + 1;
    }
    return lines;
}

} // namespace

class TestLayering : public QObject {
    Q_OBJECT
private slots:
    // Every folder is in the allow-list, and the list itself has no cycle: a folder never reaches itself.
    void allowListCoversEveryFolderWithoutCycles()
    {
        const QStringList folders = sourceFolders();
        QVERIFY(folders.size() >= 14);
        for (const QString &folder : folders)
            QVERIFY2(allowed().contains(folder),
                     qPrintable(folder + QStringLiteral(" is missing from the allow-list")));
        for (auto it = allowed().cbegin(); it != allowed().cend(); ++it) {
            QSet<QString> reached;
            QStringList queue = it.value().values();
            while (!queue.isEmpty()) {
                const QString next = queue.takeFirst();
                QVERIFY2(next != it.key(), qPrintable(it.key() + QStringLiteral(" reaches itself")));
                if (!reached.contains(next)) {
                    reached << next;
                    queue << allowed().value(next).values();
                }
            }
        }
    }

    // Every include from one folder into another is an allowed edge.
    void includesFollowTheAllowList()
    {
        const QHash<QString, QStringList> edges = includeEdges();
        QVERIFY(edges.contains(QStringLiteral("units -> leases")));
        QStringList wrong;
        for (auto it = edges.cbegin(); it != edges.cend(); ++it) {
            const QString from = it.key().section(QLatin1Char(' '), 0, 0);
            const QString to = it.key().section(QLatin1Char(' '), 2, 2);
            if (!allowed().value(from).contains(to))
                wrong << it.key() + QStringLiteral(" (") + it.value().join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // Every include names its file from the include root ("shell/Screen.h") or beside the including file, never
    // by a path that climbs out of the file's folder ("../shell/Screen.h") or starts at the file system's root:
    // such an include reaches any folder, whatever the links, and the checks above would not see it.
    void includesStayUnderTheIncludeRoot()
    {
        const QHash<QString, QString> sources = sourceTexts({QStringLiteral("*.h"), QStringLiteral("*.cpp")});
        QVERIFY(sources.size() > 100);
        QStringList wrong;
        for (auto file = sources.cbegin(); file != sources.cend(); ++file)
            for (auto m = includeLine().globalMatch(file.value()); m.hasNext();) {
                const QString included = m.next().captured(1);
                const bool climbs = included.split(QLatin1Char('/')).contains(QStringLiteral(".."));
                if (climbs || included.startsWith(QLatin1Char('/')))
                    wrong << file.key() + QStringLiteral(" includes ") + included;
            }
        wrong.sort();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // The build's links give every folder exactly the folders the allow-list names, so an include of any other
    // folder does not compile.
    void buildLinksMatchTheAllowList()
    {
        const QHash<QString, Links> links = libraryLinks();
        for (const QString &folder : sourceFolders()) {
            QVERIFY2(links.contains(folder), qPrintable(folder + QStringLiteral(" is no library of its own")));
            const QSet<QString> visible = visibleTo(folder, links);
            const QSet<QString> want = allowed().value(folder);
            QVERIFY2(visible == want, qPrintable(QStringLiteral("%1 sees %2, the allow-list says %3")
                                                     .arg(folder, QStringList(visible.values()).join(QLatin1Char(' ')),
                                                          QStringList(want.values()).join(QLatin1Char(' ')))));
        }
    }

    void recordsAndRulesIncludeNoScreen()
    {
        const QStringList screens = screenHeaders();
        QVERIFY(screens.contains(QStringLiteral("units/AvailableUnitTenantAssignment.h")));
        QVERIFY(screens.contains(QStringLiteral("app/MainMenu.h")));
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
            for (auto m = includeLine().globalMatch(text); m.hasNext();) {
                const QString included = m.next().captured(1);
                if (screens.contains(included) || screens.contains(folder + included))
                    wrong << relative + QStringLiteral(" includes ") + included;
            }
        }
        QVERIFY(checked > 20);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // Every screen is written in one form: its header lists its controls in a DOMIRA_<SCREEN>_CONTROLS X-macro and
    // declares bindControls(); the handlers of every screen are connected in its connect functions (connectHandlers
    // and the ones it calls), and nothing outside the screen base and the registry calls platform::guarded itself:
    // a handler runs through Screen::guard.
    void screensKeepOneForm()
    {
        const QHash<QString, QString> sources = sourceTexts({QStringLiteral("*.h"), QStringLiteral("*.cpp")});
        QVERIFY(sources.size() > 100);
        const QHash<QString, QString> classes = screenClasses(sources);
        QVERIFY(classes.contains(QStringLiteral("MainMenu")));
        QVERIFY(classes.contains(QStringLiteral("BankInformation"))); // built on another screen
        QVERIFY(classes.size() >= 17);
        QStringList wrong;
        for (auto it = classes.cbegin(); it != classes.cend(); ++it) {
            const QString text = sources.value(it.value());
            static const QRegularExpression xmacro(QStringLiteral("#define\\s+DOMIRA_\\w+_CONTROLS\\(X\\)"));
            if (!xmacro.match(text).hasMatch())
                wrong << it.key() + QStringLiteral(": no DOMIRA_..._CONTROLS(X) in ") + it.value();
            if (!text.contains(QLatin1String("void bindControls();")))
                wrong << it.key() + QStringLiteral(": no bindControls() in ") + it.value();
            if (!text.contains(QLatin1String("DOMIRA_DECLARE_CONTROLS(")))
                wrong << it.key() + QStringLiteral(": controls not declared with DOMIRA_DECLARE_CONTROLS in ")
                             + it.value();
        }

        // The framework that runs the handlers: the guard itself, the screen base and the screen registry.
        const QStringList guardHolders = {QStringLiteral("shell/Screen.h"), QStringLiteral("shell/Screen.cpp"),
                                          QStringLiteral("shell/Screens.cpp")};
        static const QRegularExpression guardedCall(QStringLiteral("\\bguarded\\s*\\("));
        static const QRegularExpression connectCall(QStringLiteral("\\b(connect|onClick)\\s*\\("));
        static const QRegularExpression functionName(QStringLiteral("^[A-Za-z][^(;]*?(~?\\w+)\\s*\\("));
        int screenFiles = 0;
        for (auto file = sources.cbegin(); file != sources.cend(); ++file) {
            const QString &relative = file.key();
            if (relative.startsWith(QLatin1String("platform/")) || guardHolders.contains(relative))
                continue;
            const QStringList lines = withoutLineComments(file.value()).split(QLatin1Char('\n'));
            const bool wiredHere = !relative.startsWith(QLatin1String("data/")) &&
                                   !relative.startsWith(QLatin1String("shell/"));
            screenFiles += wiredHere;
            QString function;
            for (int i = 0; i < lines.size(); ++i) {
                const QString at = relative + QLatin1Char(':') + QString::number(i + 1);
                if (const auto m = functionName.match(lines[i]); m.hasMatch())
                    function = m.captured(1);
                if (guardedCall.match(lines[i]).hasMatch())
                    wrong << at + QStringLiteral(": calls platform::guarded; run the handler through guard()");
                if (wiredHere && connectCall.match(lines[i]).hasMatch() && !function.startsWith(QLatin1String("connect")))
                    wrong << at + QStringLiteral(": connects a handler in ") + function +
                                 QStringLiteral("(), not in connectHandlers()");
            }
        }
        QVERIFY(screenFiles > 50);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }
    // A screen decides nothing by what a label or a frame shows: its state is kept in members and the captions only
    // show it, so a caption can change without changing what the screen does. No file reads a label's text or a
    // frame's title back.
    void screensReadNoCaptionToDecide()
    {
        static const QRegularExpression captionRead(
            QStringLiteral("\\b(?:(Label\\d+)\\s*->\\s*text|(Frame\\d+)\\s*->\\s*title)\\s*\\(\\s*\\)"));
        const QHash<QString, QString> sources = sourceTexts({QStringLiteral("*.h"), QStringLiteral("*.cpp")});
        QStringList wrong;
        for (auto file = sources.cbegin(); file != sources.cend(); ++file) {
            const QStringList lines = withoutLineComments(file.value()).split(QLatin1Char('\n'));
            for (int i = 0; i < lines.size(); ++i)
                for (auto m = captionRead.globalMatch(lines[i]); m.hasNext();) {
                    const QRegularExpressionMatch read = m.next();
                    const bool label = !read.captured(1).isEmpty();
                    wrong << file.key() + QLatin1Char(':') + QString::number(i + 1) + QStringLiteral(": reads ") +
                                 (label ? read.captured(1) + QStringLiteral("'s text")
                                        : read.captured(2) + QStringLiteral("'s title"));
                }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // A row meets a screen's boxes only through the platform's bound loader and collector (platform/BoundControls):
    // no screen walks its control table to move values between the boxes and the columns they are bound to.
    void screensHaveNoLoaderOfTheirOwn()
    {
        // The check itself: it finds a walk that loads the boxes, and lets a lookup of one box's column pass.
        QCOMPARE(walksMovingValues(QStringLiteral(
                     "void S::load()\n{\n    for (const platform::ControlSpec &c : controlTable())\n"
                     "        if (!c.column.isEmpty())\n"
                     "            platform::setTextOf(control(c.name), Adodc1->fieldText(c.column));\n"
                     "    for (const ControlSpec &c : formSpec()) {\n        if (c.column.isEmpty())\n"
                     "            continue;\n        values.insert(c.column, textOf(control(c.name)));\n    }\n}\n")),
                 (QList<int>{3, 6}));
        QCOMPARE(walksMovingValues(QStringLiteral("    for (const ControlSpec &c : table) {\n"
                                                  "        if (c.name == box)\n            return c.column;\n    }\n")),
                 QList<int>{});

        const QHash<QString, QString> sources = sourceTexts({QStringLiteral("*.h"), QStringLiteral("*.cpp")});
        QStringList wrong;
        for (auto file = sources.cbegin(); file != sources.cend(); ++file) {
            if (file.key().startsWith(QLatin1String("platform/")))
                continue;
            for (int line : walksMovingValues(withoutLineComments(file.value())))
                wrong << file.key() + QLatin1Char(':') + QString::number(line) +
                             QStringLiteral(": moves values between boxes and columns itself");
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // A refusal has one type, platform::Refusal, which every rule returns and the screen base shows; a part may add
    // what its screen does next by deriving from it, never declare a refusal of its own.
    void screensShareOneRefusal()
    {
        const QHash<QString, QString> sources = sourceTexts({QStringLiteral("*.h"), QStringLiteral("*.cpp")});
        static const QRegularExpression ownRefusal(
            QStringLiteral("\\bstruct\\s+(\\w*Refusal)\\b(?!\\s*:\\s*(public\\s+)?platform::Refusal\\b)\\s*[:{]"));
        QStringList wrong;
        for (auto file = sources.cbegin(); file != sources.cend(); ++file) {
            if (file.key() == QLatin1String("platform/Refusal.h"))
                continue;
            for (auto m = ownRefusal.globalMatch(withoutLineComments(file.value())); m.hasNext();)
                wrong << file.key() + QStringLiteral(": declares its own ") + m.next().captured(1);
        }
        QVERIFY(sources.value(QStringLiteral("platform/Refusal.h")).contains(QLatin1String("struct Refusal {")));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestLayering)
#include "tst_layering.moc"
