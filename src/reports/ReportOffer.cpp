/*
 * Turns a report run into a template request, then produces the report and hands its export file
 * to the mail step. Before the hand-off, the mail request is adjusted to what the export actually
 * wrote.
 */
#include "ReportOffer.h"

#include "platform/Formats.h"
#include "platform/Guard.h"

#include <exception>

namespace reports {

platform::ReportRequest requestFor(const ReportRun &run)
{
    platform::ReportRequest request;
    request.source = run.sql;
    request.params = run.params;
    // The lambdas copy the run, so the request stays usable after the run it came from is gone.
    request.prepare = [run](platform::ReportTemplate &t) {
        t.setCaption(run.section, run.control, run.title);
        for (const RunCaption &c : run.captions)
            t.setCaption(c.section, c.control, c.text);
    };
    // The sum caption comes from the rows the report shows, as the currency text of run.sumField's
    // total; without a sumField no sum is set.
    if (!run.sumField.isEmpty())
        request.prepareFromRows = [run](platform::ReportTemplate &t, const platform::ReportRows &rows) {
            t.setCaption(run.sumSection, run.sumControl, platform::currency(platform::sumColumn(rows, run.sumField)));
        };
    request.exportFile = run.exportFile;
    return request;
}

std::optional<MailOutcome> produceAndOffer(const platform::ReportTemplate &design, const ReportOffer &offer)
{
    platform::ReportOutcome made;
    try {
        made = platform::produceReport(design, offer.request);
    } catch (const std::exception &e) {
        // With no failure text, the exception goes on to the caller unchanged.
        if (offer.cannotMakeText.isEmpty())
            throw;
        if (platform::ReportPreview *earlier = platform::ReportPreview::window(design.name))
            earlier->close();
        platform::reportFailure(offer.cannotMakeText, QString::fromUtf8(e.what()));
        return std::nullopt;
    }
    if (offer.afterShow)
        offer.afterShow();
    // afterShow has already run even when nothing is exported.
    if (!offer.request.exportFile)
        return std::nullopt;
    MailRequest mail = offer.mail;
    mail.attachments = {made.exportPath};
    mail.filesWritten = made.exported;
    // A file that was not written is kept, so an earlier export under the same path is not
    // deleted.
    mail.deleteFiles = mail.deleteFiles && made.exported;
    if (!made.exported && !offer.failedExportLine.isEmpty())
        mail.failedText = made.exportError + QLatin1Char('\n') + offer.failedExportLine;
    return EmailReportFile(mail);
}

} // namespace reports
