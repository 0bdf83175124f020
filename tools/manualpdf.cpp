// domira-manualpdf: renders the user manual to the help document the program opens.
//   domira-manualpdf <output.pdf> <chapter.md>...
// The chapters are Markdown files, taken in the order given; each one starts on a new page.
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: domira-manualpdf <output.pdf> <chapter.md>...\n");
        return 2;
    }

    QString markdown;
    for (int i = 2; i < args.size(); ++i) {
        QFile chapter(args.at(i));
        if (!chapter.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "domira-manualpdf: cannot read %s: %s\n", qPrintable(args.at(i)),
                         qPrintable(chapter.errorString()));
            return 1;
        }
        markdown += QString::fromUtf8(chapter.readAll()) + QStringLiteral("\n\n");
    }

    // The faces are named, not left to the machine's generic families (where only the build's fonts are installed,
    // sans-serif can be a monospaced face): the text in Liberation Sans, code in Liberation Mono.
    QTextDocument document;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(11);
    document.setDefaultFont(font);
    document.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    // Code, inline or a block, comes in the desktop's fixed face (flagged fixed-pitch only inline).
    const QStringList desktopFixed = QFontDatabase::systemFont(QFontDatabase::FixedFont).families();
    QList<QTextFragment> code;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.fontFixedPitch() || format.fontFamilies().toStringList() == desktopFixed)
                code << it.fragment();
        }
    }
    QTextCharFormat mono;
    mono.setFontFamilies({QStringLiteral("Liberation Mono")});
    for (const QTextFragment &fragment : code) {
        QTextCursor cursor(&document);
        cursor.setPosition(fragment.position());
        cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(mono);
    }

    // Every chapter (a first-level heading) but the first starts a page.
    bool first = true;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != 1)
            continue;
        if (!first) {
            QTextCursor cursor(block);
            QTextBlockFormat format = block.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.setBlockFormat(format);
        }
        first = false;
    }

    QPdfWriter pdf(args.at(1));
    pdf.setTitle(QStringLiteral("Domira Property Management Help"));
    pdf.setCreator(QStringLiteral("Domira Property Management"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                  QPageLayout::Millimeter));
    document.print(&pdf);
    if (!QFile::exists(args.at(1))) {
        std::fprintf(stderr, "domira-manualpdf: %s was not written\n", qPrintable(args.at(1)));
        return 1;
    }
    return 0;
}
