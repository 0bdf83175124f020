/*
 * Reads a document's fixed paragraphs from its resource text file the first time the document is
 * asked for. It parses them into a table from key to paragraph and keeps that table per document,
 * so later lookups are served from memory.
 */
#include "FixedTexts.h"

#include <QFile>
#include <QHash>
#include <stdexcept>

namespace documents {

namespace {

QHash<QString, QString> readFile(const QString &document)
{
    QHash<QString, QString> texts;
    QFile f(QStringLiteral(":/documents/") + document + QStringLiteral(".txt"));
    if (!f.open(QIODevice::ReadOnly))
        return texts;
    QString key;
    QStringList lines;
    // Stores the gathered lines under the current key after dropping trailing empty lines. Lines
    // before the first heading have no key and are never stored, and a repeated key keeps its last
    // paragraph.
    const auto flush = [&] {
        if (key.isEmpty())
            return;
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        texts.insert(key, lines.join(QLatin1Char('\n')));
    };
    for (QString line : QString::fromUtf8(f.readAll()).remove(QLatin1Char('\r')).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("## "))) {
            flush();
            key = line.mid(3).trimmed();
            lines.clear();
        } else if (!key.isEmpty()) {
            lines << line;
        }
    }
    flush();
    return texts;
}

} // namespace

QString fixedText(const QString &document, const QString &key)
{
    static QHash<QString, QHash<QString, QString>> cache;
    auto it = cache.find(document);
    if (it == cache.end())
        it = cache.insert(document, readFile(document));
    const auto text = it->find(key);
    if (text == it->end())
        throw std::runtime_error(
            ("The document text \"" + document + "/" + key + "\" is missing from the program.").toStdString());
    return *text;
}

} // namespace documents
