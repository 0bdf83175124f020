#pragma once
// A document run through the report layer: a fresh copy of its template gets the run's captions, visibility and
// pictures, the rows of its query, the export to Reports/ and the preview.
#include "DocumentRun.h"
#include "platform/ReportPreview.h"

namespace documents {

struct ProducedDocument {
    platform::ReportOutcome outcome;
    QStringList attachments; // the export file, then the run's other files
};

// Throws data::DbError when the rows cannot be read: nothing is then shown or written.
ProducedDocument produceDocument(const DocumentRun &run);

// The template of the run with the run's values set on it, and the run's rows: what the preview shows.
platform::ReportTemplate preparedTemplate(const DocumentRun &run);

} // namespace documents
