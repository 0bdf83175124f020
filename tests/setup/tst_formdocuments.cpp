// The forms screen through its widgets, with the scripted open-file dialog and opener: adding, cancelling,
// choosing, deleting, the list's lines and order, and opening documents that exist and that do not.
#include "TestApp.h"
#include "setup/FormDocuments.h"
#include "setup/SetupStore.h"
#include "shell/Screens.h"
#include "shell/Session.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using platform::Answer;
using setup::FormDocuments;
using testing::TestApp;

namespace {

// Exact texts the screen passes to the scripted message box; the tests compare them with QCOMPARE,
// so they must match the screen's wording character for character.
const QString AddQuestion = QStringLiteral("Are you sure you want to add a form to the database?");
const QString DeleteQuestion = QStringLiteral("Are you sure you want to delete this form/Document?");
const QString ClickFirst = QStringLiteral("You must click on a form to delete.");
const QString Unable = QStringLiteral("Unable to open file.");
// Shown when the scripted dialog hands back no path, as after a cancel; the doubled single quotes
// are part of the text itself.
const QString NothingChosen = QStringLiteral("You must select a form to add.\n"
                                             "Click the ''Select a Form Using the Broswer Dialog Box'' button,\n"
                                             "locate the form you want, and then click the ''Open'' button.");

} // namespace

// Each test function and each data row gets a fresh TestApp in init, and cleanup closes every
// screen, so no rows, answers or windows carry over between them.
class TestFormDocuments : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> app;
    // Set by open(); the helpers below dereference it, so a slot must call open() before using
    // them, and cleanup sets it back to null.
    FormDocuments *screen = nullptr;
    // Made once for the test object, not per slot, so makeFile reuses the same folder across rows;
    // QTemporaryDir removes it when the object is destroyed.
    QTemporaryDir files;

    // Opens the screen through the shell by its registered name and makes it the active window, so
    // focus changes and key presses go to it.
    FormDocuments *open()
    {
        screen = shell::openScreen<FormDocuments>(QStringLiteral("FormDocuments"));
        QApplication::setActiveWindow(screen);
        return screen;
    }
    void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }
    // The item texts of List1 in the order shown, which is how the ordering checks read the list.
    QStringList lines() const
    {
        QStringList l;
        for (int i = 0; i < screen->List1->count(); ++i)
            l << screen->List1->item(i)->text();
        return l;
    }
    // Returns the visual rectangle of the first item whose text matches exactly, or an invalid
    // QRect when none matches, which the click helpers turn into a failure naming the line.
    QRect lineRect(const QString &line) const
    {
        const auto found = screen->List1->findItems(line, Qt::MatchExactly);
        if (found.isEmpty())
            return QRect();
        return screen->List1->visualItemRect(found.first());
    }
    // A click on a line of the list.
    void clickLine(const QString &line)
    {
        const QRect r = lineRect(line);
        // A failing QVERIFY2 returns only from this helper, but the failure is still recorded
        // against the running test.
        QVERIFY2(r.isValid(), qPrintable(line));
        // Mouse events for an item view go to its viewport, so the click is sent there, at the
        // centre of the item's rectangle.
        QTest::mouseClick(screen->List1->viewport(), Qt::LeftButton, {}, r.center());
    }
    // A double click on a line: its presses and releases, then the double click, as the desktop delivers them.
    void doubleClickLine(const QString &line)
    {
        const QRect r = lineRect(line);
        QVERIFY2(r.isValid(), qPrintable(line));
        QWidget *vp = screen->List1->viewport();
        QTest::mouseClick(vp, Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(vp, Qt::LeftButton, {}, r.center());
    }
    // A real file in a folder with blanks in its name.
    QString makeFile(const QString &name)
    {
        // mkpath also succeeds when the folder already exists, so repeated calls across data rows
        // are harmless.
        QDir(files.path()).mkpath(QStringLiteral("Office Forms"));
        const QString path = files.path() + QStringLiteral("/Office Forms/") + name;
        QFile f(path);
        // qFatal stops the whole run rather than one slot, because none of the checks that follow
        // can work without the file.
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write the test file");
        // The content does not matter; the file only has to exist for the opener and for the
        // QFile::exists check after a delete.
        f.write("form");
        return path;
    }
    // Inserts a row straight into FormsRepository without going through the screen; storedPath is
    // written as given, so callers wrap it in double quotes the way the screen stores paths, and
    // the returned id is used to build list lines.
    qint64 form(const QString &name, const QString &storedPath)
    {
        return app->insert(QStringLiteral("FormsRepository"), {{"FormName", name}, {"Path", storedPath}});
    }
    // Counts the rows in the table itself, independent of what the list shows.
    qint64 count() { return app->scalar(QStringLiteral("SELECT COUNT(*) FROM FormsRepository")).toLongLong(); }
    // The recorded message texts in the order they were shown; app->platform.clear() empties them
    // between steps.
    QStringList texts() const
    {
        return app->platform.messageTexts();
    }

private slots:
    // The session's label3 is "2" while these screens are open, and cleanup puts back "_".
    void init()
    {
        app = std::make_unique<TestApp>();
        shell::session().label3 = QStringLiteral("2");
    }
    // Screens close before the TestApp is reset, so no screen is left running against a database
    // and platform that are gone.
    void cleanup()
    {
        shell::closeAllScreens();
        screen = nullptr;
        app.reset();
        shell::session().label3 = QStringLiteral("_");
    }

    // Runs with an empty repository: the captions, the hidden add panel and its boxes, the visible
    // Text6, a single double quote in Text5, and an empty list.
    void layout()
    {
        open();
        QCOMPARE(screen->windowTitle(), QStringLiteral("Domira Property Management - Forms"));
        QCOMPARE(screen->Image1->text(), QStringLiteral("Add Form"));
        QCOMPARE(screen->Image2->text(), QStringLiteral("Delete"));
        QCOMPARE(screen->Frame2->title(), QStringLiteral("Double Click on Form Name to Open"));
        QCOMPARE(screen->Text1->text(),
                 QStringLiteral("To delete a form, click on the form name, and then click the Delete button above."));
        QCOMPARE(screen->Frame1->title(), QStringLiteral("Add a Form to the Domira Property Managenment Database"));
        // Each member is a different widget type, so they are cast to QWidget* to give the braced
        // list a single element type.
        for (QWidget *hidden : {(QWidget *)screen->Frame1, (QWidget *)screen->Command1, (QWidget *)screen->Command4,
                                (QWidget *)screen->Text5, (QWidget *)screen->Label1})
            QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
        QVERIFY(screen->Text6->isVisible());
        QCOMPARE(screen->Text5->text(), QStringLiteral("\""));
        QCOMPARE(lines(), QStringList());
    }

    // Lines are the name, five blanks and the id, in alphabetical order without regard to case; names ending in
    // digits and ids of any size keep apart.
    void listLinesAndOrder()
    {
        // The stored paths are quoted like the screen's own, but only the names and ids show up in
        // the lines.
        const qint64 beta = form(QStringLiteral("beta.doc"), QStringLiteral("\"/x/beta.doc\""));
        const qint64 alpha = form(QStringLiteral("Alpha 2024"), QStringLiteral("\"/x/Alpha 2024\""));
        // Raw SQL sets an explicit FormID above 2^32, which form() cannot do because there the
        // table chooses the id.
        app->exec(QStringLiteral("INSERT INTO FormsRepository (FormID, FormName, Path) VALUES (5000000000, 'alpha', "
                                 "'\"/x/alpha\"')"));
        open();
        // Each line is name, five blanks, id; "alpha" sorts before "Alpha 2024" because the order
        // ignores case and it is a prefix, and "beta.doc" comes last.
        QCOMPARE(lines(), QStringList({QStringLiteral("alpha     5000000000"),
                                       QStringLiteral("Alpha 2024     %1").arg(alpha),
                                       QStringLiteral("beta.doc     %1").arg(beta)}));
    }

    // Add: the dialog (the filter, the title, the home folder) gives a path; after Yes the name and the quoted path
    // are stored and listed; the hidden boxes are emptied. The same file twice gives two lines.
    void add_data()
    {
        // path is what the scripted dialog returns; name is the part after the last slash or
        // backslash, which the screen should store.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("blanks") << "/home/office/Lease Forms/Move In Checklist.pdf" << "Move In Checklist.pdf";
        QTest::newRow("apostrophe") << "/srv/docs/O'Brien's letter.odt" << "O'Brien's letter.odt";
        QTest::newRow("digits at the end") << "/srv/docs/notice 12345" << "notice 12345";
        // With Windows separators the name still comes after the last backslash, so "C:\Forms\W9
        // form.pdf" gives "W9 form.pdf".
        QTest::newRow("backslashes") << "C:\\Forms\\W9 form.pdf" << "W9 form.pdf";
    }
    void add()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        open();
        // Each pass queues the same path and clicks Add; no answer is queued, and the two rows
        // stored below show that the confirmation then goes ahead.
        for (int i = 0; i < 2; ++i) {
            app->platform.chooseFile(path);
            click(screen->Image1);
        }
        // One title is recorded for each dialog shown, so two clicks give two; the filter and the
        // start folder are checked on the first dialog only.
        QCOMPARE(app->platform.dialogTitles, QStringList({"Select a Form/Document to Add", "Select a Form/Document to Add"}));
        QCOMPARE(app->platform.dialogFilters.first(), QStringLiteral("All Files (*)"));
        QCOMPARE(app->platform.dialogFolders.first(), QDir::homePath());
        QCOMPARE(texts(), QStringList({AddQuestion, AddQuestion}));
        QCOMPARE(app->platform.messages.first().title, QStringLiteral("CONFIRMATION!"));
        QVERIFY(app->platform.messages.first().beepBefore);
        // Both rows share a name and a path and differ only by id, so the expected lines are built
        // in readForms order from those ids.
        const auto stored = setup::readForms(app->db());
        QCOMPARE(stored.size(), 2);
        for (const auto &f : stored) {
            QCOMPARE(f.name, name);
            // The stored path is the chosen one in double quotes, e.g. /srv/docs/notice 12345
            // becomes "/srv/docs/notice 12345" including the quotes.
            QCOMPARE(f.path, QLatin1Char('"') + path + QLatin1Char('"'));
        }
        QVERIFY(stored.at(0).id != stored.at(1).id);
        QCOMPARE(lines(), QStringList({FormDocuments::listLine(name, stored.at(0).id),
                                       FormDocuments::listLine(name, stored.at(1).id)}));
        // After a successful add both hidden boxes are empty, which is also why no line counts as
        // chosen for the Delete that follows.
        QCOMPARE(screen->Text3->text(), QString());
        QCOMPARE(screen->Text4->text(), QString());
        // The next Delete asks for a click first.
        app->platform.clear();
        click(screen->Image2);
        QCOMPARE(texts(), QStringList({ClickFirst}));
        QCOMPARE(count(), 2);
    }

    // A cancelled dialog is told and writes nothing; No writes nothing and keeps the name and path.
    void addCancelledOrNo()
    {
        // In a fresh database this first row is expected to get id 1, which is why the line text
        // below is written out as "kept.pdf     1".
        form(QStringLiteral("kept.pdf"), QStringLiteral("\"/x/kept.pdf\""));
        open();
        // Clicking a line puts its id in Text6; the cancelled add below must then empty it again.
        clickLine(QStringLiteral("kept.pdf     1"));
        QCOMPARE(screen->Text6->text(), QStringLiteral("1"));
        // No file is queued, so the dialog returns nothing; the screen reports NothingChosen with
        // a beep under the application title and writes nothing.
        click(screen->Image1);
        QCOMPARE(texts(), QStringList({NothingChosen}));
        QCOMPARE(app->platform.messages.first().title, platform::AppTitle);
        QVERIFY(app->platform.messages.first().beepBefore);
        QCOMPARE(screen->Text6->text(), QString());
        QCOMPARE(count(), 1);

        app->platform.clear();
        app->platform.chooseFile(QStringLiteral("/srv/docs/new form.pdf"));
        // The queued No answers the next confirmation; the chosen path and its name stay in the
        // boxes, with the path unquoted.
        app->platform.answer(Answer::No);
        click(screen->Image1);
        QCOMPARE(texts(), QStringList({AddQuestion}));
        QCOMPARE(count(), 1);
        QCOMPARE(screen->Text4->text(), QStringLiteral("new form.pdf"));
        QCOMPARE(screen->Text3->text(), QStringLiteral("/srv/docs/new form.pdf"));
        // The next click in the list replaces them.
        clickLine(QStringLiteral("kept.pdf     1"));
        QCOMPARE(screen->Text4->text(), QStringLiteral("kept.pdf"));
        QCOMPARE(screen->Text3->text(), QStringLiteral("\"/x/kept.pdf\""));
    }

    // Choosing a line fills the boxes; Delete removes exactly that row (any id size), never the file, and empties
    // the boxes; a second Delete asks for a click first; No deletes nothing.
    void chooseAndDelete_data()
    {
        // Zero lets the table choose both ids; a nonzero value puts the row to be deleted at that
        // explicit id, beyond 32 bits.
        QTest::addColumn<qint64>("bigId");
        QTest::newRow("small ids") << qint64(0);
        QTest::newRow("id beyond 32 bits") << qint64(9000000000LL);
    }
    void chooseAndDelete()
    {
        QFETCH(qint64, bigId);
        const QString file = makeFile(QStringLiteral("Pet Addendum.pdf"));
        // The kept row and the deleted row share a name and a path, so only the id can tell the
        // delete which row to remove.
        const qint64 keep = form(QStringLiteral("Pet Addendum.pdf"), QStringLiteral("\"") + file + QStringLiteral("\""));
        qint64 gone = 0;
        if (bigId)
            app->exec(QStringLiteral("INSERT INTO FormsRepository (FormID, FormName, Path) VALUES (?, ?, ?)"),
                      {bigId, QStringLiteral("Pet Addendum.pdf"), QStringLiteral("\"") + file + QStringLiteral("\"")});
        // gone is the explicit big id or the id of the second form() row, e.g. 9000000000 in the
        // second data row.
        gone = bigId ? bigId : form(QStringLiteral("Pet Addendum.pdf"), QStringLiteral("\"") + file + QStringLiteral("\""));
        open();
        // listLine builds the expected text, so the click finds the line in whatever form the
        // screen uses.
        const QString line = FormDocuments::listLine(QStringLiteral("Pet Addendum.pdf"), gone);
        clickLine(line);
        QCOMPARE(screen->Text6->text(), QString::number(gone));
        QCOMPARE(screen->Text4->text(), QStringLiteral("Pet Addendum.pdf"));
        QCOMPARE(screen->Text3->text(), QStringLiteral("\"") + file + QStringLiteral("\""));

        // The first Delete is answered No: the question is asked, both rows stay, and Text6 still
        // holds the chosen id.
        app->platform.answer(Answer::No);
        click(screen->Image2);
        QCOMPARE(texts(), QStringList({DeleteQuestion}));
        QCOMPARE(count(), 2);
        QCOMPARE(screen->Text6->text(), QString::number(gone));

        // With no answer queued the second Delete goes ahead: only the gone row is removed, and
        // the file on disk stays.
        app->platform.clear();
        click(screen->Image2);
        QCOMPARE(texts(), QStringList({DeleteQuestion}));
        QCOMPARE(count(), 1);
        QVERIFY(setup::findForm(keep, app->db()));
        QVERIFY(!setup::findForm(gone, app->db()));
        QVERIFY(QFile::exists(file));
        QCOMPARE(lines(), QStringList({FormDocuments::listLine(QStringLiteral("Pet Addendum.pdf"), keep)}));
        for (QLineEdit *b : {screen->Text3, screen->Text4, screen->Text6})
            QCOMPARE(b->text(), QString());

        // After the delete Text6 is empty, so a third Delete asks for a click again instead of
        // asking the question.
        app->platform.clear();
        click(screen->Image2);
        QCOMPARE(texts(), QStringList({ClickFirst}));
        QCOMPARE(app->platform.messages.first().title, platform::AppTitle);
        QVERIFY(app->platform.messages.first().beepBefore);
        QCOMPARE(count(), 1);
    }

    // The focus coming into the list chooses nothing, so Delete still asks for a click; the arrow keys choose.
    void keyboardChoosing()
    {
        const qint64 a = form(QStringLiteral("a.pdf"), QStringLiteral("\"/x/a.pdf\""));
        const qint64 b = form(QStringLiteral("b.pdf"), QStringLiteral("\"/x/b.pdf\""));
        open();
        // TabFocusReason imitates tabbing into the list; Text6 must stay empty, so focus alone
        // chooses no form.
        screen->List1->setFocus(Qt::TabFocusReason);
        QCOMPARE(screen->Text6->text(), QString());
        click(screen->Image2);
        QCOMPARE(texts(), QStringList({ClickFirst}));
        QCOMPARE(count(), 2);
        QTest::keyClick(screen->List1, Qt::Key_Down);
        // Which row Down lands on depends on whether the focus already made a row current, so the
        // expected id is taken from currentRow rather than fixed.
        const qint64 chosen = screen->List1->currentRow() == 0 ? a : b;
        QCOMPARE(screen->Text6->text(), QString::number(chosen));
        QCOMPARE(screen->Text4->text(), chosen == a ? QStringLiteral("a.pdf") : QStringLiteral("b.pdf"));
    }

    // A double click opens the file without its quotation marks; a file moved away, a program that cannot open it
    // and a line whose row is gone are told "Unable to open file." and the entry stays.
    void openDocument_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("opens");
        // what selects how the stored entry is spoiled before the double click; opens says whether
        // the opener should receive the file.
        QTest::newRow("existing file with blanks") << "exists" << true;
        QTest::newRow("file moved away") << "moved" << false;
        QTest::newRow("opener fails") << "opener" << false;
        QTest::newRow("row gone") << "gone" << false;
        QTest::newRow("web address stored") << "address" << false;
    }
    void openDocument()
    {
        QFETCH(QString, what);
        QFETCH(bool, opens);
        const QString file = makeFile(QStringLiteral("House Rules 2024.odt"));
        const qint64 id = form(QStringLiteral("House Rules 2024.odt"), QStringLiteral("\"") + file + QStringLiteral("\""));
        // Renaming the file leaves the stored path pointing at nothing, and nothing may be opened
        // under the new name either.
        if (what == QLatin1String("moved"))
            QVERIFY(QFile::rename(file, file + QStringLiteral(".old")));
        if (what == QLatin1String("opener"))
            app->platform.documentsOpen = false;
        if (what == QLatin1String("address"))
            app->exec(QStringLiteral("UPDATE FormsRepository SET Path = '\"https://example.com/rules.odt\"'"));
        open();
        // The row is deleted after the screen has filled its list, so the line is still shown but
        // its row is gone.
        if (what == QLatin1String("gone"))
            app->exec(QStringLiteral("DELETE FROM FormsRepository"));
        doubleClickLine(FormDocuments::listLine(QStringLiteral("House Rules 2024.odt"), id));
        if (opens) {
            // The opener gets the path without the quotes the row stores it with.
            QCOMPARE(app->platform.opened, QStringList({file}));
            QVERIFY(app->platform.messages.isEmpty());
        } else {
            QCOMPARE(texts(), QStringList({Unable}));
            QCOMPARE(app->platform.messages.first().title, platform::AppTitle);
            QVERIFY(app->platform.messages.first().beepBefore);
            QVERIFY(!app->platform.opened.contains(file + QStringLiteral(".old")));
            QVERIFY(!app->platform.opened.contains(QStringLiteral("https://example.com/rules.odt")));
        }
        // In the "gone" case the table is empty, so only the list is checked, and it still has its
        // one line in every case.
        if (what != QLatin1String("gone"))
            QCOMPARE(count(), 1);
        QCOMPARE(lines().size(), 1);
    }

    // An add or a delete the database refuses is reported; the name and path stay in their boxes.
    void failedWritesReported_data()
    {
        QTest::addColumn<bool>("deleting");
        QTest::newRow("add") << false;
        QTest::newRow("delete") << true;
    }
    void failedWritesReported()
    {
        QFETCH(bool, deleting);
        const qint64 id = form(QStringLiteral("w9.pdf"), QStringLiteral("\"/x/w9.pdf\""));
        // Created after the fixture row is inserted, so that row gets in; from then on every
        // insert or delete on the table aborts with "disk is full", which the report must contain.
        app->exec(QStringLiteral("CREATE TRIGGER refuse_add BEFORE INSERT ON FormsRepository BEGIN "
                                 "SELECT RAISE(ABORT, 'disk is full'); END"));
        app->exec(QStringLiteral("CREATE TRIGGER refuse_delete BEFORE DELETE ON FormsRepository BEGIN "
                                 "SELECT RAISE(ABORT, 'disk is full'); END"));
        open();
        if (deleting) {
            clickLine(FormDocuments::listLine(QStringLiteral("w9.pdf"), id));
            click(screen->Image2);
        } else {
            app->platform.chooseFile(QStringLiteral("/srv/docs/lease.pdf"));
            click(screen->Image1);
        }
        // The first message is the confirmation and the second is the INFORMATION! report of the
        // failed write.
        QCOMPARE(app->platform.messages.size(), 2);
        QCOMPARE(app->platform.messages.last().title, QStringLiteral("INFORMATION!"));
        QVERIFY(app->platform.lastText().contains(QStringLiteral("disk is full")));
        QCOMPARE(count(), 1);
        // Text4 keeps the name: the clicked line's name when deleting, the chosen file's name when
        // adding.
        QCOMPARE(screen->Text4->text(), deleting ? QStringLiteral("w9.pdf") : QStringLiteral("lease.pdf"));
        if (deleting)
            QCOMPARE(screen->Text6->text(), QString::number(id));
    }
};

// Builds the application and runs every private slot, calling init and cleanup around each one and
// around each data row.
QTEST_MAIN(TestFormDocuments)
#include "tst_formdocuments.moc"
