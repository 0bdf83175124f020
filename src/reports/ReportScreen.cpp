/*
 * Builds the report screen from a control table and runs its reports. Each report label calls
 * runReport with its id, which dispatches on the label's action: the unit-report list opens Frame5
 * over the report list, and a list or shown report is produced at once. Period and by-entity
 * reports open the parameter panel Frame2 and record their id in m_panelReport. "Create Report"
 * and a choice in Combo1 then check the year or date range against ordered check tables and
 * produce the run through produceAndOffer. They reset the panel unless the user declined the mail.
 * The printable documents are left to ReportForms.
 */
#include "ReportScreen.h"

#include "ReportForms.h"
#include "ReportOffer.h"
#include "ReportTemplates.h"
#include "platform/Controls.h"
#include "platform/Formats.h"
#include "platform/Guard.h"
#include "platform/ReportPreview.h"
#include "shell/GoToMenu.h"
#include "shell/MenuActions.h"
#include "shell/SharedRoutines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace reports {

using platform::ControlKind;
using platform::ControlSpec;
using platform::Rule;

// Used both as Text7's caption in the table and by the constructor's setPlainText.
const QString ReportScreen::HintText =
    QStringLiteral("EMAIL: If you create a report/report form and want to email it, make sure to enter \n"
                   "or select an email address in the \"Email To\" field first. If the \"Email To\" field is \n"
                   "empty the email option will not trigger. ");

namespace {

const QString SelectOnlyText = QStringLiteral("You cannot enter data in this field; you can select only.");

platform::FormSpec buildTable()
{
    platform::FormTable t;
    const QString f1 = QStringLiteral("Frame1"), f5 = QStringLiteral("Frame5"), f3 = QStringLiteral("Frame3"),
                  f8 = QStringLiteral("Frame8"), f4 = QStringLiteral("Frame4"), f7 = QStringLiteral("Frame7"),
                  f2 = QStringLiteral("Frame2"), f9 = QStringLiteral("Frame9");

    // The report list, and the unit-report list over it.
    t.frame(f1, QString(), 120, 120, 4200, 6960, QStringLiteral("Reports"));
    const QList<ReportLabel> &labels = ReportScreen::reportLabels();
    // Labels before FirstUnitReport go into Frame1, 270 apart from 300, so the third sits at 840;
    // the rest go into Frame5, 330 apart from 900, so the second unit report sits at 1230.
    const qsizetype units = qsizetype(FirstUnitReport);
    for (qsizetype i = 0; i < units; ++i)
        t.label(labels.at(i).label, f1, 240, 300 + i * 270, 3840, 255, labels.at(i).caption);
    // Frame5 has Frame1's place and size and starts hidden; runReport shows it over Frame1 for the
    // unit-report list.
    t.frame(f5, QString(), 120, 120, 4200, 6960, QStringLiteral("Click a Unit Report to Run"), false);
    t.picture(QStringLiteral("Image2"), f5, 240, 330, 1000, 375, QStringLiteral("Close"));
    for (qsizetype i = units; i < labels.size(); ++i)
        t.label(labels.at(i).label, f5, 240, 900 + (i - units) * 330, 3840, 255, labels.at(i).caption);

    // The printable documents' lists and panels; the documents add their selector labels to Frame3.
    t.frame(f3, QString(), 4440, 120, 4440, 4980, QStringLiteral("Report Forms"));
    // These rows add Frame3's selector labels and the hidden Text1.
    t.rows += reportFormControls();
    // The documents' panels stand right of the report forms list, one in front of the other.
    t.frame(f8, QString(), 9000, 120, 5040, 2940, QStringLiteral("Load Rent Receipt Dates for Tenant"), false);
    t.control(ControlKind::ComboBox, QStringLiteral("Combo4"), f8, 240, 330, 3960, 315).rules = Rule::Sorted;
    // Frame4 has no title in the table; ReportForms sets the chosen document's caption there.
    t.frame(f4, QString(), 9000, 120, 5040, 2940, QString(), false);
    t.label(QStringLiteral("Label24"), f4, 240, 300, 3960, 255, QStringLiteral("Select Tenant"));
    t.control(ControlKind::ComboBox, QStringLiteral("Combo2"), f4, 240, 560, 3960, 315).rules = Rule::Sorted;
    // The receipt-date label and Combo3 start hidden, and Command5_Click hides them again.
    t.label(QStringLiteral("Label12"), f4, 240, 990, 1800, 255, QStringLiteral("Receipt Date"), false);
    ControlSpec &combo3 = t.control(ControlKind::ComboBox, QStringLiteral("Combo3"), f4, 240, 1250, 1800, 315);
    combo3.rules = Rule::Sorted;
    combo3.visible = false;
    t.label(QStringLiteral("Label49"), f4, 2160, 990, 2760, 255, QStringLiteral("Alternate Report Form Date"));
    t.control(ControlKind::TextBox, QStringLiteral("Text8"), f4, 2160, 1250, 1400, 300).rules =
        Rule::TodayOnDoubleClick;
    t.label(QStringLiteral("Label45"), f4, 240, 1680, 1200, 255, QStringLiteral("Email To"));
    t.control(ControlKind::ComboBox, QStringLiteral("Combo6"), f4, 240, 1940, 3960, 315).rules = Rule::Sorted;
    t.picture(QStringLiteral("Image1"), f4, 240, 2400, 1100, 375, QStringLiteral("Cancel"));
    t.control(ControlKind::ProgressBar, QStringLiteral("ProgressBar1"), f4, 1500, 2460, 3300, 255, QString(), false);
    t.frame(f7, QString(), 9000, 120, 7095, 3360,
            QStringLiteral("Create a Company Letter (Fill in Section Below and Click Create)"), false);
    t.control(ControlKind::TextArea, QStringLiteral("Text6"), f7, 240, 330, 6615, 2400);
    t.label(QStringLiteral("Label46"), f7, 240, 2880, 840, 255, QStringLiteral("Email To"));
    t.control(ControlKind::ComboBox, QStringLiteral("Combo7"), f7, 1080, 2850, 3255, 315).rules = Rule::Sorted;
    t.picture(QStringLiteral("Image8"), f7, 4440, 2820, 1170, 375, QStringLiteral("Create"));
    t.picture(QStringLiteral("Image5"), f7, 5700, 2820, 1170, 375, QStringLiteral("Cancel"));

    // The hint, and the parameter panel in the same place.
    t.control(ControlKind::TextArea, QStringLiteral("Text7"), QString(), 120, 7200, 8760, 1000,
              ReportScreen::HintText)
        .rules = Rule::ReadOnly;
    // Frame2, and Frame9 below, take the hint's place and start hidden.
    t.frame(f2, QString(), 120, 7200, 8760, 2600, QString(), false);
    t.label(QStringLiteral("Label47"), f2, 240, 300, 8280, 300, QStringLiteral("Label47"));
    t.label(QStringLiteral("Label44"), f2, 240, 700, 1200, 255, QStringLiteral("Email To"));
    t.control(ControlKind::ComboBox, QStringLiteral("Combo5"), f2, 240, 960, 4000, 315).rules = Rule::Sorted;
    t.control(ControlKind::ComboBox, QStringLiteral("Combo1"), f2, 4440, 960, 4080, 315).rules = Rule::Sorted;
    t.label(QStringLiteral("Label35"), f2, 240, 1400, 1000, 255, QStringLiteral("By Year"));
    t.control(ControlKind::TextBox, QStringLiteral("Text2"), f2, 240, 1660, 1000, 300);
    t.label(QStringLiteral("Label37"), f2, 1440, 1400, 1300, 255, QStringLiteral("Begin Date"));
    t.control(ControlKind::TextBox, QStringLiteral("Text3"), f2, 1440, 1660, 1300, 300).rules =
        Rule::TodayOnDoubleClick;
    t.label(QStringLiteral("Label38"), f2, 2940, 1400, 1300, 255, QStringLiteral("End Date"));
    t.control(ControlKind::TextBox, QStringLiteral("Text4"), f2, 2940, 1660, 1300, 300).rules =
        Rule::TodayOnDoubleClick;
    t.picture(QStringLiteral("Image9"), f2, 240, 2100, 1500, 375, QStringLiteral("Create Report"));
    t.picture(QStringLiteral("Image4"), f2, 1860, 2100, 1100, 375, QStringLiteral("Cancel"));

    t.frame(f9, QString(), 120, 7200, 8760, 900,
            QStringLiteral("Check for four digit year date check. Uncheck for two digit year date check"), false);
    t.control(ControlKind::CheckBox, QStringLiteral("Check1"), f9, 240, 360, 3000, 300, QStringLiteral("Check1"));

    // The buttons behind the pictures.
    const std::pair<const char *, const char *> buttons[] = {{"Command4", "Create Report"}, {"Command3", "Cancel"},
                                                             {"Command5", "Cancel"},        {"Command1", "Create"},
                                                             {"Command2", "Cancel"}};
    int x = 120;
    for (const auto &[name, caption] : buttons) {
        t.control(ControlKind::CommandButton, QString::fromLatin1(name), QString(), x, 9900, 1500, 360,
                  QString::fromLatin1(caption), false);
        x += 1620;
    }
    return t.rows;
}

} // namespace

const platform::FormSpec &ReportScreen::controlTable()
{
    // Built once, on the first call, and shared from then on.
    static const platform::FormSpec table = buildTable();
    return table;
}

const QList<ReportLabel> &ReportScreen::reportLabels()
{
    // The names the rows use.
    constexpr bool Admin = true, Anyone = false;
    using enum Show;
    using enum ReportList;
// Each DOMIRA_REPORTS entry becomes one row with its label's name as text; the bare Admin, Anyone,
// Show and ReportList names in the entries resolve to the constants and enums brought in above.
#define DOMIRA_REPORT_ROW(id, label, caption, admin, action) {ReportId::id, #label, caption, admin, action},
    static const QList<ReportLabel> rows = {DOMIRA_REPORTS(DOMIRA_REPORT_ROW)};
#undef DOMIRA_REPORT_ROW
    return rows;
}

const ReportLabel &ReportScreen::report(ReportId id)
{
    // The rows stand in the order of their ids.
    return reportLabels().at(qsizetype(id));
}

ReportScreen::ReportScreen(QWidget *parent)
    : shell::Screen(QStringLiteral("ReportScreen"), QStringLiteral("Domira Property Management - Reports"), parent)
{
    shell::installGoToMenu(this);
    // Controls are built before bindControls looks them up by name, and the handlers are connected
    // last, once every control is set up.
    buildControls(controlTable(), 16215, 9960);
    bindControls();
    Frame1->setToolTip(QStringLiteral("Doubl click on any report or report form to create it."));
    // Frame9's caption ties this box to four-digit-year date checks; datesPass hands its state to
    // shell::CheckDateText.
    Check1->setChecked(true);
    Text7->setPlainText(HintText);
    // The panels lie over the lists and the hint: they hide what is under them.
    for (QGroupBox *panel : {Frame5, Frame2, Frame4, Frame8, Frame7})
        panel->setAutoFillBackground(true);
    Text7->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text7->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont bold = Label47->font();
    bold.setBold(true);
    Label47->setFont(bold);
    // Label47's table caption is its own name; the caption of each panel openPanel shows replaces
    // it.
    Label47->clear();
    platform::SelectOnlyOptions strict;
    strict.refuseNavigation = true;
    platform::makeSelectOnly(Combo1, SelectOnlyText, QStringLiteral("INFORMATION!"), strict);
    platform::makeSelectOnly(Combo2, SelectOnlyText, QStringLiteral("INFORMATION!"), strict);
    // Combo3 copies the strict options but turns focusBack off, and uses its own text and the
    // application title.
    platform::SelectOnlyOptions combo3 = strict;
    combo3.focusBack = false;
    platform::makeSelectOnly(Combo3, QStringLiteral("Connot enter values in this field. You can only select."),
                             platform::AppTitle, combo3);
    platform::SelectOnlyOptions combo4 = strict;
    combo4.emptyText = false;
    platform::makeSelectOnly(Combo4, SelectOnlyText, QStringLiteral("INFORMATION!"), combo4);
    // The three "Email To" boxes accept typed addresses but never add them to their lists.
    for (QComboBox *box : {Combo5, Combo6, Combo7}) {
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
    }
    connectHandlers();
}

ReportScreen::~ReportScreen() = default;

void ReportScreen::bindControls()
{
    // The screen's own controls and every report label are bound before ReportForms is made,
    // because ReportForms binds its controls through this screen.
    DOMIRA_BIND_CONTROLS(DOMIRA_REPORT_SCREEN_CONTROLS)
#define DOMIRA_BIND_REPORT_LABEL(id, label, ...) bind(label, QStringLiteral(#label));
    DOMIRA_REPORTS(DOMIRA_BIND_REPORT_LABEL)
#undef DOMIRA_BIND_REPORT_LABEL
    // The report forms bind theirs; their panel's Cancel is the screen's.
    m_forms = std::make_unique<ReportForms>(this, [this] { Command5_Click(); });
}

void ReportScreen::connectHandlers()
{
// Each label's click runs its handler through guard.
#define DOMIRA_CONNECT_REPORT_LABEL(id, label, ...) platform::onClick(label, guard(&ReportScreen::label##_Click));
    DOMIRA_REPORTS(DOMIRA_CONNECT_REPORT_LABEL)
#undef DOMIRA_CONNECT_REPORT_LABEL
    // Pictures run the buttons behind them.
    const QList<std::pair<QToolButton *, QPushButton *>> pictures = {
        {Image9, Command4}, {Image4, Command3}, {Image1, Command5}, {Image5, Command2}, {Image8, Command1}};
    // A picture's click clicks the hidden button behind it, so both run the same handler.
    for (const auto &[picture, button] : pictures)
        connect(picture, &QToolButton::clicked, button, &QPushButton::click);
    connectClicks<ReportScreen>({
        {Image2, &ReportScreen::Image2_Click},
        {Command3, &ReportScreen::Command3_Click},
        {Command4, &ReportScreen::Command4_Click},
        {Command5, &ReportScreen::Command5_Click},
    });
    // activated is emitted only for a user's choice, so fillList's reset of the selection never
    // starts a run.
    connect(Combo1, &QComboBox::activated, this, guard(&ReportScreen::Combo1_Click));
    connect(Combo5, &QComboBox::activated, this, guard(&ReportScreen::Combo5_Click));
    connect(Combo6, &QComboBox::activated, this, guard(&ReportScreen::Combo6_Click));
    connect(Combo7, &QComboBox::activated, this, guard(&ReportScreen::Combo7_Click));
    // Text2 gets both a click handler and a double-click handler.
    platform::onClick(Text2, guard(&ReportScreen::Text2_Click), guard(&ReportScreen::Text2_DblClick));
    platform::onClick(Text3, guard(&ReportScreen::Text3_Click));
    platform::onClick(Text4, guard(&ReportScreen::Text4_Click));
    // The report forms' selectors, lists and buttons.
    connectDocuments();
}

// ---- Report labels ----

#define DOMIRA_DEFINE_REPORT_HANDLER(id, label, ...)                                                                   \
    void ReportScreen::label##_Click() { runReport(ReportId::id); }
// Every report label's handler is runReport with its own id.
DOMIRA_REPORTS(DOMIRA_DEFINE_REPORT_HANDLER)
#undef DOMIRA_DEFINE_REPORT_HANDLER

void ReportScreen::runReport(ReportId id)
{
    const ReportLabel &r = report(id);
    // The admin gate runs before anything on the screen changes; a refusal leaves the screen as it
    // is.
    if (r.admin && !shell::AdminGate(QStringLiteral("Admin access only.")))
        return;
    // std::visit calls the operator() that matches the alternative the label's action holds.
    struct Run {
        ReportScreen *s;
        ReportId id;
        void operator()(const UnitReportList &) const
        {
            s->Frame5->show();
            s->Frame5->raise();
            s->hideFrames({"Frame7", "Frame2", "Frame4", "Frame8"});
        }
        void operator()(const ListReport &l) const { s->runListReport(l); }
        void operator()(const ShownReport &shown) const
        {
            s->hideFrames(shown.hides);
            // A shown report gets empty mail settings and no recipient, so the mail step returns
            // NoRecipient without asking and the file stays; produceRun's result is not used.
            s->produceRun(shown.run(), MailSettings(), QString());
        }
        // A period report opens the panel without an entity list, so Combo1 is hidden and "Create
        // Report" is shown.
        void operator()(const PeriodReport &p) const { s->openPanel(id, p.panelCaption, p.panel, std::nullopt); }
        void operator()(const EntityReport &e) const { s->openPanel(id, e.panelCaption, e.panel, e.entities); }
    };
    std::visit(Run{this, id}, r.action);
}

void ReportScreen::hideFrames(const QStringList &names)
{
    // Every name must be a control of this screen, since control() looks it up by name.
    for (const QString &n : names)
        control(n)->hide();
}

namespace {

// Shows or hides the widgets as `s` says; Kept leaves them as they are.
void apply(Show s, std::initializer_list<QWidget *> widgets)
{
    if (s == Show::Kept)
        return;
    for (QWidget *w : widgets)
        w->setVisible(s == Show::Shown);
}

} // namespace

void ReportScreen::openPanel(ReportId id, const QString &caption, const Panel &panel,
                             const std::optional<ReportList> &entities)
{
    hideFrames(panel.hides);
    Frame2->show();
    Frame2->raise();
    // Combo1_Click and Command4_Click read this back to find the report to run.
    m_panelReport = id;
    Label47->setText(caption);
    apply(panel.year, {Label35, Text2});
    apply(panel.range, {Label37, Text3, Label38, Text4});
    // A by-entity report runs on a choice in Combo1, a period report on "Create Report".
    Combo1->setVisible(entities.has_value());
    Image9->setVisible(!entities);
    if (entities)
        fillList(Combo1, *entities);
    // Combo5 is refilled only when the panel names an address list; otherwise it keeps its earlier
    // items.
    if (panel.addresses)
        fillList(Combo5, *panel.addresses);
}

void ReportScreen::fillList(QComboBox *box, ReportList list)
{
    // The box is cleared before the read, so a read that throws leaves it empty.
    box->clear();
    const QStringList items = reportListItems(list);
    for (const QString &item : items)
        platform::addItem(box, item);
    // No item is selected and the text is empty, so the user has to pick.
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}

void ReportScreen::runListReport(const ListReport &report)
{
    hideFrames(report.hideBefore);
    apply(report.year, {Label35, Text2});
    // The title ends in today's short date.
    const QString title = report.title + platform::shortDate(platform::plat().today());
    platform::ReportRequest request;
    request.source = report.query;
    // report refers to a row of the static reportLabels list, so the reference the lambda keeps
    // stays valid.
    request.prepare = [&report, title](platform::ReportTemplate &t) {
        t.setCaption(report.section, report.control, title);
    };
    platform::produceReport(reportTemplate(report.templateName), request);
    // If produceReport throws, these frames are not hidden.
    hideFrames(report.hideAfter);
}

// ---- Panels ----

void ReportScreen::Image2_Click()
{
    Frame5->hide();
}

void ReportScreen::Command3_Click()
{
    // Cancel of Frame2: its title and year are reset and every period box is emptied, while Combo1
    // and Combo5 keep their text.
    Frame2->hide();
    Frame2->setTitle(QString());
    Label35->hide();
    Text2->hide();
    Text2->clear();
    Text3->clear();
    Text4->clear();
}

const QList<PeriodCheck> &ReportScreen::periodChecks()
{
    // checksPass stops at the first check that fails, in table order. Year "23" with no dates
    // fails only #04, which empties the year and focuses it. Year "2023" with a begin date fails
    // #01 first, which empties all three boxes.
    static const QList<PeriodCheck> checks = {
        {[](const Period &p) { return p.year.isEmpty() && p.begin.isEmpty() && p.end.isEmpty(); },
         "#00 You forgot to enter a begin and end date, or a year to search by.", AfterCheck::Nothing},
        {[](const Period &p) { return !p.year.isEmpty() && (!p.begin.isEmpty() || !p.end.isEmpty()); },
         "#01 You cannot search by year and search from begin date to end date at the same time.",
         AfterCheck::EmptyAll},
        {[](const Period &p) { return !p.begin.isEmpty() && p.end.isEmpty(); },
         "#02 You forgot to enter an end date to search by.", AfterCheck::FocusEnd},
        {[](const Period &p) { return !p.end.isEmpty() && p.begin.isEmpty(); },
         "#03.1 You forgot to enter a begin date to search by.", AfterCheck::FocusBegin},
        {[](const Period &p) { return !p.year.isEmpty() && p.year.size() != 4; },
         "#04 You can only enter a 4 digit search year.", AfterCheck::EmptyYearAndFocus},
    };
    return checks;
}

const QList<DateCheck> &ReportScreen::periodDateChecks()
{
    // Only the listed answers from shell::CheckDateText stop the run, each tied to one box; any
    // other answer passes.
    static const QList<DateCheck> checks = {
        {"Text3", -1, "#05 Missing date, or invalid date format. Use m/d/yyyy or mm/dd/yyyy only."},
        {"Text3", -3, "#07 Invalid date format. Use m/d/yyyy or mm/dd/yyyy only."},
        {"Text3", -4, "#08 Invalid date format. Use m/d/yyyy or mm/dd/yyyy only."},
        {"Text4", -1, "#09 Invalid date format. Use m/d/yyyy or mm/dd/yyyy only."},
        {"Text4", -3, "#11 Invalid date format. Use m/d/yyyy or mm/dd/yyyy only."},
        {"Text4", -4, "#12 Invalid date format. Use m/d/yyyy or mm/dd/yyyy only."},
    };
    return checks;
}

Period ReportScreen::panelPeriod() const
{
    // Year, begin and end are read as typed from Text2, Text3 and Text4.
    return {Text2->text(), Text3->text(), Text4->text()};
}

bool ReportScreen::datesPass(const QList<DateCheck> &table)
{
    // Text3 is checked before Text4. The first box whose answer matches a row gets a beep and the
    // row's message with no title, and is then emptied and focused.
    for (QLineEdit *box : {Text3, Text4}) {
        const int answer = shell::CheckDateText(box->text(), Check1->isChecked());
        for (const DateCheck &c : table)
            if (c.box == box->objectName() && c.answer == answer) {
                platform::plat().beep();
                platform::plat().messageBox(c.message, platform::Buttons::Ok, platform::Icon::None, QString());
                box->clear();
                box->setFocus();
                return false;
            }
    }
    return true;
}

void ReportScreen::applyPanelAfter(PanelAfter after)
{
    switch (after) {
    case PanelAfter::Nothing: break;
    // RangeLayout sets the panel up for a date range: Combo1 is shown and the year is hidden and
    // emptied.
    case PanelAfter::RangeLayout:
        Frame2->setTitle(QString());
        Label35->hide();
        Text2->hide();
        Text2->clear();
        for (QWidget *w : std::initializer_list<QWidget *>{Combo1, Label37, Text3, Label38, Text4})
            w->show();
        break;
    case PanelAfter::UnitCashFlow:
        Label35->hide();
        Text2->hide();
        Text2->clear();
        Combo1->show();
        break;
    case PanelAfter::EmptyYear: Text2->clear(); break;
    }
}

bool ReportScreen::produceRun(const ReportRun &run, const MailSettings &mail, const QString &recipient,
                              const std::function<void()> &afterShow)
{
    ReportOffer offer;
    offer.request = requestFor(run);
    offer.mail.recipient = recipient;
    offer.mail.settings = mail;
    offer.afterShow = afterShow;
    // This is false only when the user declined the mail, and the callers then leave the panel as
    // it is. The offer has no failure text, so a report that cannot be made throws to the caller.
    return reports::produceAndOffer(reportTemplate(run.templateName), offer) != MailOutcome::Declined;
}

void ReportScreen::resetPanel()
{
    // Image9 is shown again because a by-entity panel hides it.
    Image9->show();
    Text2->clear();
    Text3->clear();
    Text4->clear();
    Frame4->hide();
    Frame7->hide();
    Frame2->hide();
}

bool ReportScreen::checksPass(const QList<PeriodCheck> &table, const Period &period)
{
    for (const PeriodCheck &c : table) {
        if (!c.fails(period))
            continue;
        // Only the first failing check is told and acted on.
        platform::inform(c.message);
        switch (c.after) {
        case AfterCheck::Nothing: break;
        case AfterCheck::EmptyAll:
            Text2->clear();
            Text3->clear();
            Text4->clear();
            break;
        case AfterCheck::FocusEnd: Text4->setFocus(); break;
        case AfterCheck::FocusBegin: Text3->setFocus(); break;
        case AfterCheck::EmptyYearAndFocus:
            Text2->clear();
            Text2->setFocus();
            break;
        case AfterCheck::EmptyEntity: Combo1->setEditText(QString()); break;
        case AfterCheck::EmptyEntityFocusEnd:
            Combo1->setEditText(QString());
            Text4->setFocus();
            break;
        case AfterCheck::EmptyEntityFocusBegin:
            Combo1->setEditText(QString());
            Text3->setFocus();
            break;
        }
        return false;
    }
    return true;
}

const QList<PeriodCheck> &ReportScreen::entityChecks()
{
    // The by-entity table tests a year given together with a range before the empty case. Its
    // empty-field rows also clear Combo1's text, the choice that started the run.
    static const QList<PeriodCheck> checks = {
        {[](const Period &p) { return !p.year.isEmpty() && (!p.begin.isEmpty() || !p.end.isEmpty()); },
         "#00 You cannot search by year and search from begin date to end date at the same time.",
         AfterCheck::EmptyAll},
        {[](const Period &p) { return p.year.isEmpty() && p.begin.isEmpty() && p.end.isEmpty(); },
         "#01 You forgot to enter a begin and end date, or a year to search by.", AfterCheck::EmptyEntity},
        {[](const Period &p) { return !p.begin.isEmpty() && p.end.isEmpty(); },
         "#02 You forgot to enter an end date to search by.", AfterCheck::EmptyEntityFocusEnd},
        {[](const Period &p) { return !p.end.isEmpty() && p.begin.isEmpty(); },
         "#03 You forgot to enter a begin date to search by.", AfterCheck::EmptyEntityFocusBegin},
        {[](const Period &p) { return !p.year.isEmpty() && p.year.size() != 4; },
         "#04 You can only enter a 4 digit search year.", AfterCheck::EmptyYearAndFocus},
    };
    return checks;
}

const QList<DateCheck> &ReportScreen::entityDateChecks()
{
    static const QList<DateCheck> checks = {
        {"Text3", -1, "#05 Invalid date format. Use m/d/yyyy or mm/dd/yyyy only."},
        {"Text3", -3, "#07 Invalid date format. Use m/d/yyyy or mm/dd/yyyy only."},
        {"Text3", -4, "#08 Invalid date format. Use m/d/yyyy or mm/dd/yyyy only."},
        {"Text4", -1, "#09 Invalid date format. Use m/d/yyyy or mm/dd/yyyy only."},
        {"Text4", -3, "#11 Invalid date format. Use m/d/yyyy or mm/dd/yyyy only."},
        {"Text4", -4, "#12 Invalid date format. Use m/d/yyyy or mm/dd/yyyy only."},
    };
    return checks;
}

void ReportScreen::Combo1_Click()
{
    // The mail settings and the recipient are read at the start of the run, before any check.
    const MailSettings mail = readMailSettings();
    const QString recipient = Combo5->currentText();
    const EntityReport *report = panelReport<EntityReport>();
    const Period period = panelPeriod();
    // With no entity report recorded for the panel, the checks still run and the panel then closes
    // without producing anything. A report whose checks are not Run skips the period checks.
    if ((!report || report->checks == PeriodChecks::Run) && !checksPass(entityChecks(), period))
        return;
    // Dates are checked only when a begin or end date is given.
    if (!(period.begin.isEmpty() && period.end.isEmpty()) && !datesPass(entityDateChecks()))
        return;
    if (report) {
        const ReportRun run = report->run(Combo1->currentText(), panelPeriod());
        const PanelAfter after = report->after;
        // If the mail is declined, the panel stays as it is; otherwise the choice and period are
        // cleared and the panels close.
        if (!produceRun(run, mail, recipient, [this, after] { applyPanelAfter(after); }))
            return;
    }
    Combo1->setEditText(QString());
    Text2->clear();
    Text3->clear();
    Text4->clear();
    Frame2->hide();
    Frame4->hide();
    Frame7->hide();
}

void ReportScreen::Command4_Click()
{
    const MailSettings mail = readMailSettings();
    const QString recipient = Combo5->currentText();
    const Period period = panelPeriod();
    if (!checksPass(periodChecks(), period))
        return;
    // isHidden is each box's own flag, so the date check is skipped whenever the panel has hidden
    // either range box.
    if (!Text3->isHidden() && !Text4->isHidden() && !(period.begin.isEmpty() && period.end.isEmpty()) &&
        !datesPass(periodDateChecks()))
        return;
    if (const PeriodReport *report = panelReport<PeriodReport>()) {
        if (!produceRun(report->run(panelPeriod()), mail, recipient))
            return;
    }
    resetPanel();
}

void ReportScreen::Command5_Click()
{
    // Cancel of Frame4: the receipt-date controls are hidden and the alternate date is emptied;
    // ReportForms calls this when a document is done.
    Frame4->hide();
    Label12->hide();
    Combo3->hide();
    Text8->clear();
}


void ReportScreen::pickAddress(QComboBox *box)
{
    // The pick is replaced by its address: "Smith,John E" leaves "E" in the box.
    box->setEditText(addressOfItem(box->currentText()));
}

void ReportScreen::Combo5_Click() { pickAddress(Combo5); }
void ReportScreen::Combo6_Click() { pickAddress(Combo6); }
void ReportScreen::Combo7_Click() { pickAddress(Combo7); }

void ReportScreen::Text2_Click()
{
    // A year and a range exclude each other: clicking the year empties the range, and clicking a
    // range box empties the year.
    Text3->clear();
    Text4->clear();
}

void ReportScreen::Text3_Click()
{
    Text2->clear();
}

void ReportScreen::Text4_Click()
{
    Text2->clear();
}

void ReportScreen::Text2_DblClick()
{
    const QString date = platform::plat().today().toString(QStringLiteral("MM/dd/yyyy"));
    // The last four characters of the MM/dd/yyyy text are today's year, which goes into Text2 as a
    // number.
    Text2->setText(QString::number(date.right(4).toInt()));
}

} // namespace reports
