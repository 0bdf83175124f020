#include "FixedTexts.h"

#include <QFile>
#include <stdexcept>

namespace documents {

QString fixedText(const QString &name)
{
    QFile f(QStringLiteral(":/documents/") + name + QStringLiteral(".txt"));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(("The document text \"" + name + "\" is missing from the program.").toStdString());
    QString text = QString::fromUtf8(f.readAll());
    text.remove(QLatin1Char('\r'));
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

} // namespace documents
