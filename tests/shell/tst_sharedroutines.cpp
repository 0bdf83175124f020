// The shared routines: the date-text check over year forms and bounds, the file routines and the open-file dialog.
#include "TestApp.h"
#include "shell/SharedRoutines.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Each slot is a Qt Test case, and each `_data` slot feeds its namesake one row at a time. Files
// are made under a fresh QTemporaryDir, so the checks do not depend on what the machine already
// holds.
class TestSharedRoutines : public QObject {
    Q_OBJECT

    static void touch(const QString &path)
    {
        QFile f(path);
        // A failed QVERIFY here returns only from touch. The failure is recorded, but the calling
        // test goes on with its next checks.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    }

private slots:
    void checkDateText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fourDigitYear");
        QTest::addColumn<QString>("minDate");
        QTest::addColumn<QString>("maxDate");
        // The expected codes, as the rows use them: 1 accepted, -1 not a date, -3 wrong form for a
        // four-digit year, -4 four-digit year where two digits are wanted, -5 before the lower
        // bound, -6 after the upper bound.
        QTest::addColumn<int>("expected");
        // Four-digit years, no bounds.
        QTest::newRow("m/d/yyyy") << "3/5/2004" << true << "" << "" << 1;
        QTest::newRow("mm/dd/yyyy") << "03/05/2004" << true << "" << "" << 1;
        // Counted from the end of "12/25/04" the characters are 4, 0, /, 5, 2, so the fifth is
        // "2", not "/", and the four-digit form rejects it.
        QTest::newRow("two-digit year, two-digit day") << "12/25/04" << true << "" << "" << -3;
        // The fifth character from the end is the first "/" of these: accepted.
        QTest::newRow("m/d/yy passes the four-digit form") << "3/5/04" << true << "" << "" << 1;
        QTest::newRow("mm/d/yy passes the four-digit form") << "12/5/04" << true << "" << "" << 1;
        QTest::newRow("no date") << "someday" << true << "" << "" << -1;
        QTest::newRow("empty") << "" << true << "" << "" << -1;
        // Not being a real date gives -1, even though the slash form would pass.
        QTest::newRow("impossible day") << "2/30/2004" << true << "" << "" << -1;
        // With the blank, the fifth character from the end is "2", so the form check gives -3.
        QTest::newRow("trailing blank counts") << "3/5/2004 " << true << "" << "" << -3;
        // The text reads as a date, but its fifth character from the end is "-", so it fails the
        // form check.
        QTest::newRow("dashes are a date but no slash") << "3-5-2004" << true << "" << "" << -3;
        // Two-digit years.
        QTest::newRow("yy: m/d/yy") << "3/5/04" << false << "" << "" << 1;
        QTest::newRow("yy: mm/dd/yy") << "12/25/04" << false << "" << "" << 1;
        QTest::newRow("yy: four-digit year") << "3/5/2004" << false << "" << "" << -4;
        // "5/5" has no year, so it is no date at all (-1), not a wrong year form.
        QTest::newRow("yy: no date") << "5/5" << false << "" << "" << -1;
        // Bounds, both inclusive; a bound that is no date is ignored.
        QTest::newRow("equal to both bounds") << "3/5/2004" << true << "3/5/2004" << "3/5/2004" << 1;
        QTest::newRow("before the lower bound") << "3/4/2004" << true << "3/5/2004" << "" << -5;
        QTest::newRow("after the upper bound") << "3/6/2004" << true << "" << "3/5/2004" << -6;
        QTest::newRow("inside the bounds") << "6/1/2004" << true << "1/1/2004" << "12/31/2004" << 1;
        QTest::newRow("bounds that are words") << "3/5/2004" << true << "soon" << "later" << 1;
        // The form check is decided before the bounds: the text is refused with -3 even though a
        // bound is also given.
        QTest::newRow("year form before bounds") << "12/25/04" << true << "1/1/2005" << "" << -3;
        // 3/4/2004 is both before the lower bound and after the upper bound; the lower bound is
        // checked first, so the result is -5.
        QTest::newRow("lower before upper") << "3/4/2004" << true << "3/5/2004" << "3/1/2004" << -5;
        // The two-digit year 04 must compare as later than 3/5/2004 for this row to give -6.
        QTest::newRow("yy: after the upper bound") << "3/6/04" << false << "" << "3/5/2004" << -6;
    }
    void checkDateText()
    {
        QFETCH(QString, text);
        QFETCH(bool, fourDigitYear);
        QFETCH(QString, minDate);
        QFETCH(QString, maxDate);
        QFETCH(int, expected);
        QCOMPARE(shell::CheckDateText(text, fourDigitYear, minDate, maxDate), expected);
    }

    void fileExists()
    {
        QTemporaryDir dir;
        // The trailing "/" lets every path below be built by plain concatenation.
        const QString root = dir.path() + "/";
        QDir(root).mkpath("Pictures");
        QDir(root).mkpath("Empty");
        QDir(root).mkpath("OnlyHidden");
        touch(root + "Pictures/unit1.jpg");
        touch(root + "Pictures/O'Brien house.jpg");
        touch(root + ".hidden.jpg");
        touch(root + "OnlyHidden/.secret");
        QVERIFY(shell::FileExists(root + "Pictures/unit1.jpg"));
        QVERIFY(shell::FileExists(root + "Pictures/O'Brien house.jpg"));
        // On this file system a backslash is still taken as a separator, so the file is found.
        QVERIFY(shell::FileExists(root + "Pictures\\unit1.jpg"));
        QVERIFY(!shell::FileExists(root + "Pictures/unit2.jpg"));
        // A name starting with "." does not count as an existing file.
        QVERIFY(!shell::FileExists(root + ".hidden.jpg"));
        // Without a trailing separator, a folder is not a file, so the answer is false.
        QVERIFY(!shell::FileExists(root + "Pictures"));
        QVERIFY(!shell::FileExists(QString()));
        // A folder path asks whether the folder holds an ordinary file.
        QVERIFY(shell::FileExists(root + "Pictures/"));
        QVERIFY(shell::FileExists(root + "Pictures\\"));
        QVERIFY(!shell::FileExists(root + "Empty/"));
        // A folder holding only a hidden file counts as empty.
        QVERIFY(!shell::FileExists(root + "OnlyHidden/"));
        QVERIFY(!shell::FileExists(root + "Missing/"));
    }

    void fileNameFromPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("windows path") << "C:\\x\\Pictures\\unit1.jpg" << "unit1.jpg";
        QTest::newRow("linux path") << "/home/pat/Pictures/unit1.jpg" << "unit1.jpg";
        QTest::newRow("bare name") << "unit1.jpg" << "unit1.jpg";
        // A path ending in a separator has an empty name.
        QTest::newRow("ends in a separator") << "C:\\x\\" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("blanks kept") << "/tmp/ my file .txt" << " my file .txt";
    }
    void fileNameFromPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(shell::FileNameFromPath(path), name);
        // CopyPath gives back every path of the table unchanged.
        QCOMPARE(shell::CopyPath(path), path);
    }

    void dialogFilter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("expected");
        // "|" splits description from patterns, and "*.*" becomes "*".
        QTest::newRow("all files") << "All Files (*.*)|*.*" << "All Files (*)";
        QTest::newRow("ends in a bar") << "All Files (*.*)|*.*|" << "All Files (*)";
        // Pairs are joined by ";;", and ";" between patterns becomes a blank, in the description
        // too.
        QTest::newRow("two pairs") << "Pictures (*.jpg;*.bmp)|*.jpg;*.bmp|All Files (*.*)|*.*"
                                   << "Pictures (*.jpg *.bmp);;All Files (*)";
        // A description with no parenthesised patterns gets its patterns appended.
        QTest::newRow("description without patterns") << "Documents|*.pdf" << "Documents (*.pdf)";
    }
    void dialogFilter()
    {
        QFETCH(QString, filter);
        QFETCH(QString, expected);
        QCOMPARE(shell::dialogFilter(filter), expected);
    }

    void showOpenDialog()
    {
        testing::TestApp app;
        // The chosen path comes back with its outer blanks trimmed and its inner blank kept.
        app.platform.chooseFile("  /home/pat/Pictures/unit 1.jpg  ");
        QCOMPARE(shell::ShowOpenDialog(nullptr, "All Files (*.*)|*.*", "Open Picture File", app.folder() + "Pictures"),
                 QString("/home/pat/Pictures/unit 1.jpg"));
        QCOMPARE(app.platform.dialogTitles, QStringList("Open Picture File"));
        QCOMPARE(app.platform.dialogFolders, QStringList(app.folder() + "Pictures"));
        // The dialog receives the filter already converted, as in dialogFilter.
        QCOMPARE(app.platform.dialogFilters, QStringList("All Files (*)"));
        // Cancel gives the empty text.
        QCOMPARE(shell::ShowOpenDialog(nullptr, "All Files (*.*)|*.*", "Select a Form/Document to Add", "/"),
                 QString());
        // Neither the choice nor the cancel shows a message.
        QVERIFY(app.platform.messages.isEmpty());
    }
};

QTEST_MAIN(TestSharedRoutines)
#include "tst_sharedroutines.moc"
