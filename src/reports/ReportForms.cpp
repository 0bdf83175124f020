/*
 * Drives the report screen's document panel. A selector label click shows the controls its
 * Selector asks for and fills the pick and mail lists. Combo2_Click validates the document date,
 * then builds and produces the document chosen through chooseDocument and mails it; unless the
 * mail is declined, it resets the panel through the constructor's callback. m_document is the
 * state these clicks share: the letterhead click clears it, and Command1_Click produces the
 * company letter instead.
 */
#include "ReportForms.h"

#include "documents/DocumentBuilders.h"
#include "documents/DocumentLists.h"
#include "documents/DocumentProduction.h"
#include "documents/ReceiptDates.h"
#include "platform/Controls.h"
#include "platform/Platform.h"
#include "receivables/OverdueCharges.h"
#include "ReportMail.h"
#include "shell/Screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <algorithm>

namespace reports {

using namespace documents;

using platform::ControlKind;
using platform::Rule;

// Seventeen document labels are stacked in Frame3, each 270 below the previous and starting at
// 300, so the third (index 2) sits at 840.
platform::FormSpec reportFormControls()
{
    platform::FormTable t;
    const QList<QPair<QString, QString>> labels = {
        {"Label18", "Basic Rental/Lease Agreement"},
        {"Label19", "Company Letterhead"},
        {"Label17", "Create a New Tenant Package"},
        {"Label20", "Extension of Lease Agreement"},
        {"Label22", "Lease to Purchase Option Agreement"},
        {"Label28", "Lead Based Paint Disclosure (Rental)"},
        {"Label8", "Notice Termination of Tenancy (7) Day"},
        {"Label10", "Notice Termination of Tenancy (30) Day"},
        {"Label11", "Notice of Overdue Rent"},
        {"Label16", "Pet Agreement"},
        {"Label48", "Property Management Agreement"},
        {"Label21", "Real Estate Purchase Agreement"},
        {"Label23", "Rental Property Inspection Checklist"},
        {"Label15", "Rent Receipt"},
        {"Label27", "Residential Lease Guarantee"},
        {"Label25", "Statement of Security Deposit"},
        {"Label9", "Unit Handout"},
    };
    for (int i = 0; i < labels.size(); ++i)
        t.label(labels[i].first, "Frame3", 240, 300 + i * 270, 3960, 255, labels[i].second);
    // Text1 starts with the prompt text; selectors that carry a term day overwrite it.
    t.control(ControlKind::TextBox, "Text1", "", 0, 0, 1800, 315, "Term day 7 or 30", false);
    return t.rows;
}

void fillSorted(QComboBox *box, QStringList items)
{
    // The sort is stable and case-insensitive, so entries that differ only in case keep their
    // given order.
    std::stable_sort(items.begin(), items.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}

ReportForms::ReportForms(shell::Screen *screen, std::function<void()> resetPanel)
    : m_screen(screen), m_resetPanel(std::move(resetPanel))
{
    bindControls();
    Text1->setText(QStringLiteral("Term day 7 or 30"));
}

void ReportForms::bindControls()
{
    DOMIRA_BIND_CONTROLS(DOMIRA_REPORT_FORMS_CONTROLS)
}

void ReportForms::chooseDocument(DocumentId id)
{
    m_document = id;
    Frame4->setTitle(documents::document(id).caption);
}

void ReportForms::selectorClick(const QString &label)
{
    const Selector *s = selectorFor(label);
    if (!s)
        return;
    // Both lists are read before anything changes, so a failed read leaves the panel as it was.
    const QStringList picks = pickList(s->pick);
    const QStringList mail = mailList(s->mail);
    platform::setShown({Text8, Label49}, s->dateShown);
    platform::setShown({Frame5, Frame2, Frame7}, false);
    // Only the 30-day termination notice label hides Text2 to Text4.
    if (label == QLatin1String("Label10"))
        platform::setShown({Text2, Text3, Text4}, false);
    if (!s->termDay.isEmpty())
        Text1->setText(s->termDay);
    Frame4->show();
    if (s->document)
        chooseDocument(*s->document);
    Frame8->setVisible(s->receipt);
    platform::setShown({Label12, Combo3}, s->receipt);
    if (s->receipt)
        Combo3->setEditText(QString());
    platform::setShown({Combo6, Label45}, true);
    Label24->setText(s->listHeading);
    fillSorted(Combo2, picks);
    // A receipt also fills Combo4 with the same picks, its tenant list for the receipt dates.
    if (s->receipt)
        fillSorted(Combo4, picks);
    fillSorted(Combo6, mail);
    if (s->receipt)
        Frame8->raise();
}

void ReportForms::Label17_Click()
{
    // Chooses no document, so m_document keeps whatever an earlier click set.
    platform::setShown({Frame5, Frame2, Frame7, Label12, Combo3}, false);
    platform::setShown({Combo6, Label45}, true);
}

void ReportForms::Label19_Click()
{
    // Vendors are read before the panel changes, as in selectorClick, so a failed read leaves the
    // panel as it was.
    const QStringList vendors = vendorMailList();
    platform::setShown({Frame5, Frame2, Frame7}, false);
    // With no document, Combo2_Click takes its nothing-to-mail branch; Command1_Click produces the
    // letter instead.
    m_document.reset();
    Frame4->setTitle(LetterPanelCaption);
    Frame7->show();
    Frame7->raise();
    platform::setShown({Label12, Combo3}, false);
    platform::setShown({Combo6, Label45}, true);
    platform::setShown({Text8, Label49}, false);
    fillSorted(Combo7, vendors);
}

void ReportForms::Combo4_Click()
{
    const QString tenant = Combo4->currentText();
    // The tenant's overdue charges are refreshed before its receipt dates are read.
    receivables::RefreshOverdueCharges(tenant);
    const QStringList dates = receiptDates(tenant);
    fillSorted(Combo3, dates);
    Frame4->show();
    chooseDocument(DocumentId::RentReceipt);
    Combo3->show();
    Label12->show();
    Frame8->hide();
    // Copies the tenant into Combo2, whose text Combo2_Click takes as the document's pick.
    Combo2->setEditText(tenant);
}

void ReportForms::Combo3_Click()
{
    // The receipt needs the tenant chosen in Combo4; without one, the user is told and sent back
    // there.
    if (Combo4->currentText().isEmpty()) {
        platform::inform(TenantMissingText);
        Combo4->setFocus();
        return;
    }
    Combo2_Click();
}

namespace {

// The mail step of a document: after every attempt the exported file is deleted (a failed export leaves the earlier
// file as it was); the handout's pictures are the unit's own files and stay.
MailOutcome mailDocument(MailRequest mail)
{
    // Keeps EmailReportFile from deleting files itself, so only the first attachment is removed
    // below and a declined mail keeps the file.
    mail.deleteFiles = false;
    const MailOutcome outcome = EmailReportFile(mail);
    if ((outcome == MailOutcome::Sent || outcome == MailOutcome::Failed) && mail.filesWritten &&
        !mail.attachments.isEmpty())
        QFile::remove(mail.attachments.first());
    return outcome;
}

// While a document with a long preparation prepares, the progress bar shows at 75; when the preparation is done
// (or fails) it reaches 100 and hides, before the document is bound and shown. The preparation holds the event loop,
// so the bar is painted at once.
class PreparationShown {
public:
    // Short preparations hold a null bar, so both the constructor and the destructor do nothing.
    PreparationShown(QProgressBar *bar, bool longPreparation) : m_bar(longPreparation ? bar : nullptr)
    {
        if (!m_bar)
            return;
        m_bar->show();
        m_bar->setValue(75);
        m_bar->repaint();
    }
    ~PreparationShown()
    {
        if (!m_bar)
            return;
        m_bar->setValue(100);
        m_bar->hide();
    }
    PreparationShown(const PreparationShown &) = delete;
    PreparationShown &operator=(const PreparationShown &) = delete;

private:
    QProgressBar *m_bar;
};

} // namespace

void ReportForms::Combo2_Click()
{
    // documentDate takes the typed text, Check1 and today; a null result rejects the date and
    // clears the box for a new entry.
    const auto date = documentDate(Text8->text(), Check1->isChecked(), platform::plat().today());
    if (!date) {
        platform::inform(InvalidDateText, platform::AppTitle);
        Text8->clear();
        Text8->setFocus();
        return;
    }
    MailRequest mail;
    mail.settings = readMailSettings();
    mail.recipient = Combo6->currentText();
    mail.question = DocumentQuestion;

    DocumentInput in;
    in.pick = Combo2->currentText();
    in.documentDate = *date;
    in.termDay = Text1->text();
    in.receiptDate = Combo3->currentText();
    in.letterhead = readLetterhead();
    in.appFolder = platform::plat().appFolder();

    const DocumentEntry *entry = m_document ? &documents::document(*m_document) : nullptr;
    const bool receipt = m_document == DocumentId::RentReceipt;
    // The receipt-date check applies only while Combo3 is visible, which selectorClick and
    // Combo4_Click arrange.
    if (receipt && Combo3->isVisible() && Combo3->currentText().isEmpty()) {
        platform::inform(NoReceiptDateText, platform::AppTitle);
        Combo3->setFocus();
        return;
    }
    if (entry && entry->build) {
        // The lambda scopes the bar, so it reaches 100 and hides as soon as build returns or
        // throws, before the result is checked or produced.
        const BuildResult result = [&] {
            const PreparationShown bar(ProgressBar1, entry->longPreparation);
            return entry->build(in);
        }();
        // A build with no run carries a refusal text, which is shown instead of producing
        // anything.
        if (!result.run) {
            platform::inform(result.refusal);
            return;
        }
        const ProducedDocument produced = produceDocument(*result.run);
        mail.attachments = produced.attachments;
        // filesWritten tells the mail step whether the export happened, so after a failed export
        // the earlier file is not deleted.
        mail.filesWritten = produced.outcome.exported;
    } else {
        // No document chosen: there is nothing to mail.
        mail.filesWritten = false;
    }
    // The receipt controls are hidden and cleared before mailing, whatever the mail outcome.
    if (receipt) {
        platform::setShown({Label12, Combo3, Frame4}, false);
        Combo3->setEditText(QString());
    }
    // A declined mail keeps the panel as it is; any other outcome resets it.
    if (mailDocument(mail) == MailOutcome::Declined)
        return;
    m_resetPanel();
}

void ReportForms::Command1_Click()
{
    // The letter waits for its mail; a second Create does not start meanwhile.
    if (m_letterRunning)
        return;
    m_letterRunning = true;
    // The guard clears m_letterRunning on every exit, whether by early return or by exception.
    struct Done {
        bool &flag;
        ~Done() { flag = false; }
    } done{m_letterRunning};

    Frame7->hide();
    MailRequest mail;
    mail.settings = readMailSettings();
    mail.recipient = Combo7->currentText();
    mail.question = DocumentQuestion;
    const ProducedDocument produced = produceDocument(buildCompanyLetter(Text6->toPlainText(), readLetterhead()));
    mail.attachments = produced.attachments;
    mail.filesWritten = produced.outcome.exported;
    if (mailDocument(mail) == MailOutcome::Declined)
        return;
    Frame4->hide();
}

void ReportForms::Command2_Click()
{
    // Cancels the letter: both panels close and the typed text is discarded.
    Frame7->hide();
    Frame4->hide();
    Text6->setPlainText(QString());
}

} // namespace reports
