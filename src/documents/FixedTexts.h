#pragma once
// The fixed paragraphs of the printable documents. They live as text files among the program's resources
// (src/documents/texts), one file per document; in it each paragraph follows a line "## <key>" and runs to the next
// such line (its last line feeds dropped), so their wording is kept apart from the code.
#include <QString>

namespace documents {

// The paragraph `key` of the document file `document` ("termination", "demand-7"). Throws std::runtime_error naming
// the paragraph when the program carries none of that name.
QString fixedText(const QString &document, const QString &key);

} // namespace documents
