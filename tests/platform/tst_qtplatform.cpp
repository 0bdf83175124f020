// The desktop as the program uses it: message boxes show their text as typed, opening a document never starts a
// program, and a document that cannot be opened says why.
#include "platform/Platform.h"
#include "platform/QtPlatform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace platform;

namespace {

void write(const QString &path, const QByteArray &content, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    if (executable)
        QVERIFY(f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeUser));
}

} // namespace

class TestQtPlatform : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString app() const { return m_dir.path() + QStringLiteral("/app/"); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        write(app() + "docs/lease.pdf", "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<<>>\nendobj\ntrailer\n<<>>\n%%EOF\n");
        write(app() + "notes.txt", "Pay by the fifth.\n");
        write(m_dir.path() + "/outside.txt", "A letter.\n");
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(app() + "front.png"));
        // A picture copied from a shared folder keeps the execute bit; it is still a picture.
        QVERIFY(QFile::copy(app() + "front.png", app() + "shared.png"));
        QVERIFY(QFile::setPermissions(app() + "shared.png", QFile::permissions(app() + "shared.png") | QFile::ExeOwner));
        write(app() + "script.sh", "#!/bin/sh\necho hi\n", true);
        write(app() + "script-no-suffix", "#!/bin/sh\necho hi\n", true);
        write(app() + "tool.py", "print('hi')\n");
        write(app() + "launcher.desktop", "[Desktop Entry]\nType=Application\nExec=xterm\nName=x\n");
        write(app() + "setup.exe", "MZ\x90\x00\x03\x00\x00\x00");
        write(app() + "run.bat", "echo hi\r\n");
        QFile program(QStringLiteral("/bin/true"));
        QVERIFY(program.exists());
        QVERIFY(QFile::copy(QStringLiteral("/bin/true"), app() + "program"));
        QVERIFY(QFile::copy(QStringLiteral("/bin/true"), app() + "program.pdf"));
    }

    void documentToOpen_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("opened"); // "" for refused; "@" stands for the application folder

        QTest::newRow("https address") << "https://example.org/a?b=1" << "https://example.org/a?b=1";
        QTest::newRow("http address") << "http://example.org/" << "http://example.org/";
        QTest::newRow("file address") << "file:///etc/hosts" << "";
        QTest::newRow("other scheme") << "javascript:alert(1)" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("relative document") << "docs/lease.pdf" << "@docs/lease.pdf";
        QTest::newRow("relative text") << "notes.txt" << "@notes.txt";
        QTest::newRow("absolute document") << "@docs/lease.pdf" << "@docs/lease.pdf";
        QTest::newRow("relative reaching up") << "../outside.txt" << "@../outside.txt";
        QTest::newRow("picture with execute bit") << "shared.png" << "@shared.png";
        QTest::newRow("missing file") << "missing.pdf" << "";
        QTest::newRow("folder") << "docs" << "";
        QTest::newRow("shell script") << "script.sh" << "";
        QTest::newRow("executable script without suffix") << "script-no-suffix" << "";
        QTest::newRow("python script") << "tool.py" << "";
        QTest::newRow("desktop launcher") << "launcher.desktop" << "";
        QTest::newRow("windows program") << "setup.exe" << "";
        QTest::newRow("batch file") << "run.bat" << "";
        QTest::newRow("program") << "program" << "";
        QTest::newRow("program named as a document") << "program.pdf" << "";
    }
    void documentToOpen()
    {
        QFETCH(QString, target);
        QFETCH(QString, opened);
        target.replace(QLatin1Char('@'), app());
        const QString expected =
            opened.startsWith(QLatin1Char('@')) ? QFileInfo(app() + opened.mid(1)).absoluteFilePath() : opened;
        QCOMPARE(platform::documentToOpen(target, app()), expected);
    }

    // A document that cannot be opened says why: no program can be started for it (no xdg-open on the path, as on a
    // machine without a desktop's tools), the file is missing, or it is no document. Nothing is started.
    void openingTellsWhy_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("why");
        QTest::newRow("no program can open it")
            << "@docs/lease.pdf"
            << "no program on this computer can open it (xdg-open, which starts the program for each kind of file, "
               "is not installed). Install xdg-utils and a program for this kind of file, then try again";
        QTest::newRow("missing file") << "@missing.pdf" << "the file does not exist";
        QTest::newRow("a program") << "@script.sh" << "it is not a document or a web address that may be opened";
    }
    void openingTellsWhy()
    {
        QFETCH(QString, target);
        QFETCH(QString, why);
        target.replace(QLatin1Char('@'), app());
        QTemporaryDir emptyPath;
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(emptyPath.path()));
        QString told;
        const bool opened = QtPlatform().openDocument(target, &told);
        qputenv("PATH", path);
        QVERIFY(!opened);
        QCOMPARE(told, why);
    }

    // A message carrying a tenant's name shows it as typed: no bold text, no picture fetched from a file.
    void messageBoxShowsMarkupLiterally()
    {
        const QString text = QStringLiteral("Delete Pat <b>O'Brien</b><img src=\"/etc/hosts\">?");
        QtPlatform desktop;
        Qt::TextFormat format = Qt::RichText;
        Qt::TextFormat labelFormat = Qt::RichText;
        QString shown;
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            format = box->textFormat();
            const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label);
            labelFormat = label->textFormat();
            shown = label->text();
            box->button(QMessageBox::No)->click();
        });
        QCOMPARE(desktop.messageBox(text, Buttons::YesNo, Icon::Question, QStringLiteral("CONFIRMATION!")), Answer::No);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(labelFormat, Qt::PlainText);
        QCOMPARE(shown, text);
    }

    // The wait with Cancel is a modal dialog showing its text: it closes by itself when the work ends, and a click
    // on Cancel ends it at once, the work unfinished.
    void waitWithCancel_data()
    {
        QTest::addColumn<bool>("clickCancel");
        QTest::newRow("work ends") << false;
        QTest::newRow("cancelled") << true;
    }
    void waitWithCancel()
    {
        QFETCH(bool, clickCancel);
        QtPlatform desktop;
        QString shown;
        bool modal = false;
        QElapsedTimer clicked;
        QElapsedTimer started;
        started.start();
        QTimer::singleShot(200, this, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            modal = dialog->isModal();
            for (const QLabel *label : dialog->findChildren<QLabel *>())
                shown += label->text();
            if (clickCancel) {
                auto *buttons = dialog->findChild<QDialogButtonBox *>();
                QVERIFY(buttons && buttons->button(QDialogButtonBox::Cancel));
                clicked.start();
                QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
            }
        });
        // Without Cancel the work ends after 600 ms; with it, the work would go on for a minute.
        const int workMs = clickCancel ? 60000 : 600;
        const bool finished =
            desktop.waitWithCancel(QStringLiteral("Sending mail..."), [&] { return started.elapsed() >= workMs; });
        QCOMPARE(finished, !clickCancel);
        QVERIFY(modal);
        QCOMPARE(shown, QStringLiteral("Sending mail..."));
        if (clickCancel)
            QVERIFY(clicked.elapsed() < 1000);
        else
            QVERIFY(started.elapsed() < 2000);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The help document: beside a program run from its build folder, else where it is installed.
    void helpDocumentBesideOrInstalled()
    {
        const QString installed = m_dir.path() + QStringLiteral("/usr/share/domira/AboutDomiraManagement.pdf");
        QCOMPARE(helpDocumentFor(m_dir.path() + QStringLiteral("/usr/bin/")), installed);
        QCOMPARE(helpDocumentFor(m_dir.path() + QStringLiteral("/usr/bin")), installed);
        write(m_dir.path() + QStringLiteral("/build/bin/AboutDomiraManagement.pdf"), "%PDF");
        QCOMPARE(helpDocumentFor(m_dir.path() + QStringLiteral("/build/bin/")),
                 m_dir.path() + QStringLiteral("/build/bin/AboutDomiraManagement.pdf"));
    }
};

QTEST_MAIN(TestQtPlatform)
#include "tst_qtplatform.moc"
