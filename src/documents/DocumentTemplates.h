#pragma once
// The report templates of the printable documents, declared as data for the report layer: sections, controls and
// their places in twips, fonts, bound columns and formats, and the fixed paragraphs from the documents' text files.
// Captions a builder sets start empty, so no design-time name ever prints.
#include "platform/ReportTemplate.h"

#include <QString>
#include <QStringList>

namespace documents {

// The template of that name ("NoticeOfTermination", ..., "CompanyLetterhead"); throws std::invalid_argument for a
// name that is none of them.
platform::ReportTemplate documentTemplate(const QString &name);

// The fourteen documents' templates and the company letter's.
QStringList documentTemplateNames();

} // namespace documents
