#pragma once
// A report that is exported and offered by mail, the same steps for every such report (the report screen's period
// and by-entity reports, the calendar's event schedule): produce it (query, captions, rows, export, preview), then
// offer the export file with the mail step. Each caller keeps its own texts and its own way of telling a failure.
#include "PeriodReports.h"
#include "ReportMail.h"
#include "platform/ReportPreview.h"

#include <functional>
#include <optional>

namespace reports {

struct ReportOffer {
    platform::ReportRequest request; // exportFile false: the report is only shown, nothing is offered
    // The mail step: recipient, settings and texts. The run attaches its export file and tells whether it was
    // written; a file that was not written is never deleted (the earlier export stays as it was).
    MailRequest mail;
    // Runs between the preview and the mail offer (the report screen's panel changes of a branch).
    std::function<void()> afterShow;
    // Empty: a run that cannot be produced throws to the caller, whose handler tells it. Otherwise the template's
    // earlier preview is closed, so that nothing of an earlier run stays on show as if it were this one, the
    // failure is told as this text with its reason (platform::reportFailure), and nothing is offered.
    QString cannotMakeText;
    // Empty: after a failed export the mail step tells its own failure text. Otherwise it tells the export's reason
    // followed by this line.
    QString failedExportLine;
};

// A branch's run as a request for its template: the bound query, the title and captions, the sum over the rows
// shown, the export.
platform::ReportRequest requestFor(const ReportRun &run);

// Produces the report from `design` and offers its file. The mail step's outcome; nothing when the run exports no
// file or could not be produced.
std::optional<MailOutcome> produceAndOffer(const platform::ReportTemplate &design, const ReportOffer &offer);

} // namespace reports
