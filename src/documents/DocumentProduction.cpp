/*
 * Fills a document's template with a run's captions, visibility and pictures, and hands it to the
 * report layer. apply sets each list in the run's own order, so a control set twice ends with the
 * later value; captions go before visibility, and visibility before pictures.
 */
#include "DocumentProduction.h"

#include "DocumentTemplates.h"

namespace documents {

namespace {

void apply(const DocumentRun &run, platform::ReportTemplate &t)
{
    for (const auto &c : run.captions)
        t.setCaption(c.first.section, c.first.control, c.second);
    for (const auto &v : run.visibility)
        t.setVisible(v.first.section, v.first.control, v.second);
    for (const auto &p : run.pictures)
        t.setPictureFile(p.first.section, p.first.control, p.second);
}

} // namespace

platform::ReportTemplate preparedTemplate(const DocumentRun &run)
{
    platform::ReportTemplate t = documentTemplate(run.templateName);
    apply(run, t);
    return t;
}

ProducedDocument produceDocument(const DocumentRun &run)
{
    platform::ReportRequest request;
    request.source = run.rowsSql;
    request.params = run.rowsParams;
    // The settings reach the template through the request's prepare hook, not by changing it
    // beforehand; the hook refers to run, which stays alive for the duration of this call.
    request.prepare = [&run](platform::ReportTemplate &t) { apply(run, t); };
    request.exportFile = true;
    ProducedDocument produced;
    produced.outcome = platform::produceReport(documentTemplate(run.templateName), request);
    // The export path is always added first, then the run's extra files.
    produced.attachments << produced.outcome.exportPath;
    produced.attachments += run.extraAttachments;
    return produced;
}

} // namespace documents
