#include "ReportScreen.h"

#include "ReportForms.h"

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

const QString ReportScreen::HintText =
    QStringLiteral("EMAIL: If you create a report/report form and want to email it, make sure to enter \n"
                   "or select an email address in the \"Email To\" field first. If the \"Email To\" field is \n"
                   "empty the email option will not trigger. ");

namespace {

const QString SelectOnlyText = QStringLiteral("You cannot enter data in this field; you can select only.");

QStringList frames(std::initializer_list<const char *> names)
{
    QStringList out;
    for (const char *n : names)
        out << QString::fromLatin1(n);
    return out;
}

platform::FormSpec buildTable()
{
    platform::FormTable t;
    const QString f1 = QStringLiteral("Frame1"), f5 = QStringLiteral("Frame5"), f3 = QStringLiteral("Frame3"),
                  f8 = QStringLiteral("Frame8"), f4 = QStringLiteral("Frame4"), f7 = QStringLiteral("Frame7"),
                  f2 = QStringLiteral("Frame2"), f9 = QStringLiteral("Frame9");

    // The report list, and the unit-report list over it.
    t.frame(f1, QString(), 120, 120, 4200, 6960, QStringLiteral("Reports"));
    const QList<ReportLabel> &labels = ReportScreen::reportLabels();
    for (int i = 0; i < 24; ++i)
        t.label(labels.at(i).label, f1, 240, 300 + i * 270, 3840, 255, labels.at(i).caption);
    t.frame(f5, QString(), 120, 120, 4200, 6960, QStringLiteral("Click a Unit Report to Run"), false);
    t.picture(QStringLiteral("Image2"), f5, 240, 330, 1000, 375, QStringLiteral("Close"));
    for (int i = 24; i < labels.size(); ++i)
        t.label(labels.at(i).label, f5, 240, 900 + (i - 24) * 330, 3840, 255, labels.at(i).caption);

    // The printable documents' lists and panels; the documents add their selector labels to Frame3.
    t.frame(f3, QString(), 4440, 120, 4440, 4980, QStringLiteral("Report Forms"));
    t.rows += reportFormControls();
    // The documents' panels stand right of the report forms list, one in front of the other.
    t.frame(f8, QString(), 9000, 120, 5040, 2940, QStringLiteral("Load Rent Receipt Dates for Tenant"), false);
    t.control(ControlKind::ComboBox, QStringLiteral("Combo4"), f8, 240, 330, 3960, 315).rules = Rule::Sorted;
    t.frame(f4, QString(), 9000, 120, 5040, 2940, QString(), false);
    t.label(QStringLiteral("Label24"), f4, 240, 300, 3960, 255, QStringLiteral("Select Tenant"));
    t.control(ControlKind::ComboBox, QStringLiteral("Combo2"), f4, 240, 560, 3960, 315).rules = Rule::Sorted;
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
    static const platform::FormSpec table = buildTable();
    return table;
}

const QList<ReportLabel> &ReportScreen::reportLabels()
{
    static const QList<ReportLabel> labels = {
        {"Label6", "Unit Reports", false, ""},
        {"Label55", "Accounts Payable", false, "Accounts Payable Report"},
        {"Label56", "Account Receivable", false, "Accounts Receivable Report"},
        {"Label41", "Banking Deposit", true, "Bank Deposit Report."},
        {"Label42", "Banking Withdrawal", true, "Bank Withdrawal Report."},
        {"Label1", "Checking", true, "Checking Report."},
        {"Label30", "(Total) Company Expense", true, "(Total) Company Expense Report."},
        {"Label31", "Company Expense (By Category)", true, "Company Expense by Company Expense Type."},
        {"Label39", "Expired Lease", false, ""},
        {"Label34", "Lease Ending", false, ""},
        {"Label43", "Maintenance Task", false, "Maintenance Task Report."},
        {"Label26", "(Total) OutStanding Tenant Balance ", false, ""},
        {"Label13", "OutStanding Tenant Balance  (By Tenant)", false, "Select Tenant for Oustanding Balance Report"},
        {"Label2", "Tenant List", false, ""},
        {"Label14", "(Total) Tenant Notes", false, ""},
        {"Label29", "Tenant Notes (By Tenant)", false, "Select Tenant for Tenant Notes Report"},
        {"Label36", "Tenant Statement", false, "Select Tenant For Tenant Statement"},
        {"Label32", "(Total ) Unit Cash Flow", true, "Total Unit Cash Flow Report"},
        {"Label33", "Unit Cash Flow (By Unit)", true, "Select Unit For Cash Flow Report"},
        {"Label3", "(Total) Unit Expense", false, "Total Unit Expens Report."},
        {"Label40", "Unit Expense (By Unit)", true, "Select Unit for Unit Expense Report."},
        {"Label4", "Vendor List", false, ""},
        {"Label5", "(Total) Vendor Payment", false, "Total Vendor Payment Report"},
        {"Label7", "Vendor Payment (By Vendor)", false, "Select Vendor for Vendor Payment Report."},
        // Frame5
        {"Label54", "Available Units", false, ""},
        {"Label51", "Co-op Units", false, ""},
        {"Label52", "Land Contract Units", false, ""},
        {"Label50", "Lease Purchase Units", false, ""},
        {"Label53", "Lease Units ", false, ""},
    };
    return labels;
}

const QList<PanelOpener> &ReportScreen::panelOpeners()
{
    using L = ReportList;
    const Show S = Show::Shown, H = Show::Hidden, K = Show::Kept;
    static const QList<PanelOpener> openers = {
        {"Label55", frames({"Frame8", "Frame4"}), S, H, H, S, {}, {}},
        {"Label56", frames({"Frame8", "Frame4"}), S, H, H, S, {}, {}},
        {"Label41", frames({"Frame4", "Frame7", "Frame8"}), S, S, H, S, {}, {}},
        {"Label42", frames({"Frame4", "Frame8", "Frame7"}), S, S, H, S, {}, {}},
        {"Label1", frames({"Frame4", "Frame7", "Frame8"}), S, K, H, S, {}, {}},
        {"Label30", frames({"Frame4", "Frame8"}), S, K, H, S, {}, {}},
        {"Label31", frames({"Frame8", "Frame4", "Frame7"}), S, K, S, H, L::ExpenseCategories, {}},
        {"Label43", frames({"Frame8", "Frame4", "Frame7"}), S, S, H, S, {}, L::EmployeeAddresses},
        {"Label13", frames({"Frame8", "Frame4", "Frame7"}), H, H, S, H, L::CurrentAndFormerTenants,
         L::TenantAddresses},
        {"Label29", frames({"Frame8", "Frame7", "Frame4"}), H, H, S, H, L::CurrentTenants, {}},
        {"Label36", frames({"Frame8", "Frame4"}), S, H, S, H, L::CurrentTenants, L::TenantAddresses},
        {"Label32", frames({"Frame8", "Frame4", "Frame7"}), S, H, H, S, {}, {}},
        {"Label33", frames({"Frame8", "Frame4", "Frame7"}), S, H, S, H, L::Units, {}},
        {"Label3", frames({"Frame8", "Frame4", "Frame7"}), S, S, H, S, {}, {}},
        {"Label40", frames({"Frame8", "Frame4"}), S, S, S, H, L::Units, {}},
        {"Label5", frames({"Frame8", "Frame4", "Frame7"}), S, K, H, S, {}, L::VendorAddressesTotal},
        {"Label7", frames({"Frame8", "Frame4", "Frame7"}), S, K, S, H, L::Vendors, L::VendorAddressesByVendor},
    };
    return openers;
}

const QList<ListReport> &ReportScreen::listReports()
{
    const QStringList common = frames({"Frame8", "Frame4", "Frame7"});
    const QStringList unitsAfter = frames({"Frame7", "Frame2", "Frame5"});
    const QString pa = QStringLiteral("SELECT * FROM PropertyAssessment WHERE ");
    const QString order = QStringLiteral(" ORDER BY rowid");
    static const QList<ListReport> reports = {
        {"Label2", pa + "Tenant <> 'Open'" + order, "TenantList", "Section4", "Label1", "Tenant List as of ", common,
         {}, false},
        {"Label4", "SELECT * FROM Vendors WHERE Vendor <> ''" + order, "VendorList", "rptHeader", "lblPerson",
         "Vendor List for ", common, {}, false},
        {"Label14", pa + "TenantNotes <> ''" + order, "TenantNotes", "Section4", "Label1", "Tenant Notes as of ",
         common, {}, true},
        {"Label34", pa + "NearLeaseEnd = 1" + order, "LeaseEnd", "Section4", "Label1", "Lease Ending Report as of ",
         common, {}, false},
        {"Label39", pa + "LeaseExpired = 1" + order, "LeaseEnd", "Section4", "Label1", "Expired Lease Report as of ",
         {}, frames({"Frame7", "Frame8"}), false},
        {"Label54", pa + "Tenant = 'Open'" + order, "AVailableUnits", "rptHeader", "lblPerson",
         "Available Units Report as of ", frames({"Frame4"}), unitsAfter, false},
        {"Label50", pa + "LeasePurchase = 1" + order, "LeaseCategory", "Section4", "label11",
         "Lease Purchase Units as of ", frames({"Frame4"}), unitsAfter, false},
        {"Label51", pa + "CoOp = 1" + order, "LeaseCategory", "Section4", "label11", "Co-op Units Report as of ",
         frames({"Frame4"}), unitsAfter, false},
        {"Label52", pa + "LandContract = 1" + order, "LeaseCategory", "Section4", "label11",
         "Land Contract Units as of ", frames({"Frame4"}), unitsAfter, false},
        {"Label53", pa + "StraightRental = 1" + order, "LeaseCategory", "Section4", "label11", "Lease Units as of ",
         frames({"Frame4"}), unitsAfter, false},
    };
    return reports;
}

ReportScreen::ReportScreen(QWidget *parent)
    : shell::Screen(QStringLiteral("ReportScreen"), QStringLiteral("Domira Property Management - Reports"), parent)
{
    shell::installGoToMenu(this);
    buildControls(controlTable(), 16215, 9960);
    bindControls();
    Frame1->setToolTip(QStringLiteral("Doubl click on any report or report form to create it."));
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
    Label47->clear();
    platform::SelectOnlyOptions strict;
    strict.refuseNavigation = true;
    platform::makeSelectOnly(Combo1, SelectOnlyText, QStringLiteral("INFORMATION!"), strict);
    platform::makeSelectOnly(Combo2, SelectOnlyText, QStringLiteral("INFORMATION!"), strict);
    platform::SelectOnlyOptions combo3 = strict;
    combo3.focusBack = false;
    platform::makeSelectOnly(Combo3, QStringLiteral("Connot enter values in this field. You can only select."),
                             platform::AppTitle, combo3);
    platform::SelectOnlyOptions combo4 = strict;
    combo4.emptyText = false;
    platform::makeSelectOnly(Combo4, SelectOnlyText, QStringLiteral("INFORMATION!"), combo4);
    for (QComboBox *box : {Combo5, Combo6, Combo7}) {
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
    }
    connectHandlers();
}

ReportScreen::~ReportScreen() = default;

void ReportScreen::bindControls()
{
    DOMIRA_BIND_CONTROLS(DOMIRA_REPORT_SCREEN_CONTROLS)
    // The report forms bind theirs; their panel's Cancel is the screen's.
    m_forms = std::make_unique<ReportForms>(this, [this] { Command5_Click(); });
}

void ReportScreen::connectHandlers()
{
    for (const ReportLabel &l : reportLabels()) {
        const QString name = l.label;
        platform::onClick(control(name), guard([this, name] { clickReportLabel(name); }));
    }
    // Pictures run the buttons behind them.
    const QList<std::pair<QToolButton *, QPushButton *>> pictures = {
        {Image9, Command4}, {Image4, Command3}, {Image1, Command5}, {Image5, Command2}, {Image8, Command1}};
    for (const auto &[picture, button] : pictures)
        connect(picture, &QToolButton::clicked, button, &QPushButton::click);
    connect(Image2, &QToolButton::clicked, this, guard(&ReportScreen::Image2_Click));
    connect(Command3, &QPushButton::clicked, this, guard(&ReportScreen::Command3_Click));
    connect(Command4, &QPushButton::clicked, this, guard(&ReportScreen::Command4_Click));
    connect(Command5, &QPushButton::clicked, this, guard(&ReportScreen::Command5_Click));
    connect(Combo1, &QComboBox::activated, this, guard(&ReportScreen::Combo1_Click));
    connect(Combo5, &QComboBox::activated, this, guard(&ReportScreen::Combo5_Click));
    connect(Combo6, &QComboBox::activated, this, guard(&ReportScreen::Combo6_Click));
    connect(Combo7, &QComboBox::activated, this, guard(&ReportScreen::Combo7_Click));
    platform::onClick(Text2, guard(&ReportScreen::Text2_Click), guard(&ReportScreen::Text2_DblClick));
    platform::onClick(Text3, guard(&ReportScreen::Text3_Click));
    platform::onClick(Text4, guard(&ReportScreen::Text4_Click));
    // The report forms' selectors, lists and buttons.
    connectDocuments();
}

void ReportScreen::clickReportLabel(const QString &label)
{
    using Handler = void (ReportScreen::*)();
    static const QHash<QString, Handler> handlers = {
        {"Label6", &ReportScreen::Label6_Click},   {"Label55", &ReportScreen::Label55_Click},
        {"Label56", &ReportScreen::Label56_Click}, {"Label41", &ReportScreen::Label41_Click},
        {"Label42", &ReportScreen::Label42_Click}, {"Label1", &ReportScreen::Label1_Click},
        {"Label30", &ReportScreen::Label30_Click}, {"Label31", &ReportScreen::Label31_Click},
        {"Label39", &ReportScreen::Label39_Click}, {"Label34", &ReportScreen::Label34_Click},
        {"Label43", &ReportScreen::Label43_Click}, {"Label26", &ReportScreen::Label26_Click},
        {"Label13", &ReportScreen::Label13_Click}, {"Label2", &ReportScreen::Label2_Click},
        {"Label14", &ReportScreen::Label14_Click}, {"Label29", &ReportScreen::Label29_Click},
        {"Label36", &ReportScreen::Label36_Click}, {"Label32", &ReportScreen::Label32_Click},
        {"Label33", &ReportScreen::Label33_Click}, {"Label3", &ReportScreen::Label3_Click},
        {"Label40", &ReportScreen::Label40_Click}, {"Label4", &ReportScreen::Label4_Click},
        {"Label5", &ReportScreen::Label5_Click},   {"Label7", &ReportScreen::Label7_Click},
        {"Label54", &ReportScreen::Label54_Click}, {"Label51", &ReportScreen::Label51_Click},
        {"Label52", &ReportScreen::Label52_Click}, {"Label50", &ReportScreen::Label50_Click},
        {"Label53", &ReportScreen::Label53_Click},
    };
    if (const Handler h = handlers.value(label))
        (this->*h)();
}

// ---- Report labels ----

void ReportScreen::Label6_Click()
{
    Frame5->show();
    Frame5->raise();
    hideFrames(frames({"Frame7", "Frame2", "Frame4", "Frame8"}));
}

void ReportScreen::Label55_Click() { openPanel(QStringLiteral("Label55")); }
void ReportScreen::Label56_Click() { openPanel(QStringLiteral("Label56")); }
void ReportScreen::Label41_Click() { openPanel(QStringLiteral("Label41")); }
void ReportScreen::Label42_Click() { openPanel(QStringLiteral("Label42")); }
void ReportScreen::Label1_Click() { openPanel(QStringLiteral("Label1")); }
void ReportScreen::Label30_Click() { openPanel(QStringLiteral("Label30")); }
void ReportScreen::Label31_Click() { openPanel(QStringLiteral("Label31")); }
void ReportScreen::Label39_Click() { runListReport(QStringLiteral("Label39")); }
void ReportScreen::Label34_Click() { runListReport(QStringLiteral("Label34")); }
void ReportScreen::Label43_Click() { openPanel(QStringLiteral("Label43")); }
void ReportScreen::Label13_Click() { openPanel(QStringLiteral("Label13")); }
void ReportScreen::Label2_Click() { runListReport(QStringLiteral("Label2")); }
void ReportScreen::Label14_Click() { runListReport(QStringLiteral("Label14")); }
void ReportScreen::Label29_Click() { openPanel(QStringLiteral("Label29")); }
void ReportScreen::Label36_Click() { openPanel(QStringLiteral("Label36")); }
void ReportScreen::Label32_Click() { openPanel(QStringLiteral("Label32")); }
void ReportScreen::Label33_Click() { openPanel(QStringLiteral("Label33")); }
void ReportScreen::Label3_Click() { openPanel(QStringLiteral("Label3")); }
void ReportScreen::Label40_Click() { openPanel(QStringLiteral("Label40")); }
void ReportScreen::Label4_Click() { runListReport(QStringLiteral("Label4")); }
void ReportScreen::Label5_Click() { openPanel(QStringLiteral("Label5")); }
void ReportScreen::Label7_Click() { openPanel(QStringLiteral("Label7")); }
void ReportScreen::Label54_Click() { runListReport(QStringLiteral("Label54")); }
void ReportScreen::Label51_Click() { runListReport(QStringLiteral("Label51")); }
void ReportScreen::Label52_Click() { runListReport(QStringLiteral("Label52")); }
void ReportScreen::Label50_Click() { runListReport(QStringLiteral("Label50")); }
void ReportScreen::Label53_Click() { runListReport(QStringLiteral("Label53")); }

bool ReportScreen::passesAdminCheck(const QString &label)
{
    for (const ReportLabel &l : reportLabels())
        if (l.label == label && l.admin)
            return shell::AdminGate(QStringLiteral("Admin access only."));
    return true;
}

void ReportScreen::hideFrames(const QStringList &names)
{
    for (const QString &n : names)
        control(n)->hide();
}

void ReportScreen::openPanel(const QString &label)
{
    if (!passesAdminCheck(label))
        return;
    const PanelOpener *opener = nullptr;
    for (const PanelOpener &o : panelOpeners())
        if (o.label == label)
            opener = &o;
    QString dispatch;
    for (const ReportLabel &l : reportLabels())
        if (l.label == label)
            dispatch = l.dispatch;
    if (!opener)
        return;
    hideFrames(opener->hides);
    Frame2->show();
    Frame2->raise();
    Label47->setText(dispatch);
    auto apply = [](Show s, std::initializer_list<QWidget *> widgets) {
        if (s == Show::Kept)
            return;
        for (QWidget *w : widgets)
            w->setVisible(s == Show::Shown);
    };
    apply(opener->year, {Label35, Text2});
    apply(opener->range, {Label37, Text3, Label38, Text4});
    apply(opener->entity, {Combo1});
    apply(opener->create, {Image9});
    if (opener->entityList)
        fillList(Combo1, *opener->entityList);
    if (opener->addressList)
        fillList(Combo5, *opener->addressList);
}

void ReportScreen::fillList(QComboBox *box, ReportList list)
{
    box->clear();
    const QStringList items = reportListItems(list);
    for (const QString &item : items)
        platform::addItem(box, item);
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}

void ReportScreen::runListReport(const QString &label)
{
    const ListReport *report = nullptr;
    for (const ListReport &r : listReports())
        if (r.label == label)
            report = &r;
    if (!report)
        return;
    hideFrames(report->hideBefore);
    if (report->showYearBox) {
        Label35->show();
        Text2->show();
    }
    const QString title = report->title + platform::shortDate(platform::plat().today());
    platform::ReportRequest request;
    request.source = report->query;
    request.prepare = [report, title](platform::ReportTemplate &t) {
        t.setCaption(report->section, report->control, title);
    };
    platform::produceReport(reportTemplate(report->templateName), request);
    hideFrames(report->hideAfter);
}

// ---- Panels ----

void ReportScreen::Image2_Click()
{
    Frame5->hide();
}

void ReportScreen::Command3_Click()
{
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
    return {Text2->text(), Text3->text(), Text4->text()};
}

bool ReportScreen::datesPass(const QList<DateCheck> &table)
{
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

bool ReportScreen::produceAndOffer(const ReportRun &run, const MailSettings &mail, const QString &recipient,
                                   const std::function<void()> &afterShow)
{
    platform::ReportRequest request;
    request.source = run.sql;
    request.params = run.params;
    request.prepare = [run](platform::ReportTemplate &t) {
        t.setCaption(run.section, run.control, run.title);
        for (const RunCaption &c : run.captions)
            t.setCaption(c.section, c.control, c.text);
    };
    if (!run.sumField.isEmpty())
        request.prepareFromRows = [run](platform::ReportTemplate &t, const platform::ReportRows &rows) {
            t.setCaption(run.sumSection, run.sumControl, platform::currency(platform::sumColumn(rows, run.sumField)));
        };
    request.exportFile = run.exportFile;
    const platform::ReportOutcome outcome = platform::produceReport(reportTemplate(run.templateName), request);
    if (afterShow)
        afterShow();
    if (!run.exportFile)
        return true;
    MailRequest m;
    m.recipient = recipient;
    m.settings = mail;
    m.attachments = {outcome.exportPath};
    m.filesWritten = outcome.exported;
    m.deleteFiles = outcome.exported; // a failed export leaves the earlier file as it was
    return EmailReportFile(m) != MailOutcome::Declined;
}

void ReportScreen::resetPanel()
{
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
    const MailSettings mail = readMailSettings();
    const QString recipient = Combo5->currentText();
    const EntityDispatch *dispatch = entityDispatch(Label47->text());
    const Period period = panelPeriod();
    if ((!dispatch || dispatch->takesPeriod) && !checksPass(entityChecks(), period))
        return;
    if (!(period.begin.isEmpty() && period.end.isEmpty()) && !datesPass(entityDateChecks()))
        return;
    if (dispatch) {
        const ReportRun run = dispatch->branch(Combo1->currentText(), panelPeriod());
        const PanelAfter after = dispatch->after;
        if (!produceAndOffer(run, mail, recipient, [this, after] { applyPanelAfter(after); }))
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

void ReportScreen::Label26_Click()
{
    hideFrames(frames({"Frame8", "Frame4", "Frame7"}));
    produceAndOffer(totalOutstandingBalance(), MailSettings(), QString());
}

void ReportScreen::Command4_Click()
{
    const MailSettings mail = readMailSettings();
    const QString recipient = Combo5->currentText();
    const Period period = panelPeriod();
    if (!checksPass(periodChecks(), period))
        return;
    if (!Text3->isHidden() && !Text4->isHidden() && !(period.begin.isEmpty() && period.end.isEmpty()) &&
        !datesPass(periodDateChecks()))
        return;
    if (const PeriodBranch branch = periodBranch(Label47->text())) {
        if (!produceAndOffer(branch(panelPeriod()), mail, recipient))
            return;
    }
    resetPanel();
}

void ReportScreen::Command5_Click()
{
    Frame4->hide();
    Label12->hide();
    Combo3->hide();
    Text8->clear();
}


void ReportScreen::pickAddress(QComboBox *box)
{
    box->setEditText(addressOfItem(box->currentText()));
}

void ReportScreen::Combo5_Click() { pickAddress(Combo5); }
void ReportScreen::Combo6_Click() { pickAddress(Combo6); }
void ReportScreen::Combo7_Click() { pickAddress(Combo7); }

void ReportScreen::Text2_Click()
{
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
    Text2->setText(QString::number(date.right(4).toInt()));
}

} // namespace reports
