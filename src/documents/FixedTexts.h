#pragma once
// The fixed paragraphs of the printable documents. They live as text files among the program's resources
// (src/documents/texts), one file per paragraph, so their wording is kept apart from the code.
#include <QString>

namespace documents {

// The paragraph of that name ("termination-demand-7"), without the file's final line feed. Throws std::runtime_error
// naming the paragraph when the program carries none of that name.
QString fixedText(const QString &name);

} // namespace documents
