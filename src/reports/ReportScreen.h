#pragma once
// The report screen: the report list, the unit-report list, the report forms list, the parameter panel of the period
// and by-entity reports, and the document and company-letter panels of the printable documents.
//
// Every report of the two lists is one row of DOMIRA_REPORTS, keyed by its ReportId: a click on its label runs the
// row. A list report is produced at once; a period or by-entity report opens the parameter panel, remembers its id
// and shows its panel caption in Label47. "Create Report" (Command4_Click) then produces the period report, a choice
// in Combo1 (Combo1_Click) the by-entity one. The printable documents add their selector labels to Frame3 and their
// handlers for Frame4, Frame8 and Frame7.
#include "EntityReports.h"
#include "PeriodReports.h"
#include "ReportLists.h"
#include "ReportMail.h"
#include "shell/Screen.h"

#include <functional>
#include <memory>
#include <optional>
#include <variant>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace reports {

class ReportForms;

// The reports of the report lists, one row each: the labels of Frame1 from top to bottom, then the five of Frame5
// (from AvailableUnits on). A row: the report's id, its label, the label's caption, whether the Admin check runs
// first (Admin or Anyone), and, in parentheses, what a click does (the kinds below). The rows are expanded into
// ReportScreen::reportLabels() in ReportScreen.cpp, where the names they use are declared; the header takes the ids,
// the labels and their handlers (LabelN_Click) from them.
#define DOMIRA_REPORTS(X)                                                                                              \
    X(UnitReports, Label6, "Unit Reports", Anyone, (UnitReportList{}))                                                 \
    X(AccountsPayable, Label55, "Accounts Payable", Anyone,                                                            \
      (PeriodReport{"Accounts Payable Report", {{"Frame8", "Frame4"}, Shown, Hidden}, accountsPayable}))              \
    X(AccountsReceivable, Label56, "Account Receivable", Anyone,                                                       \
      (PeriodReport{"Accounts Receivable Report", {{"Frame8", "Frame4"}, Shown, Hidden}, accountsReceivable}))        \
    X(BankDeposit, Label41, "Banking Deposit", Admin,                                                                  \
      (PeriodReport{"Bank Deposit Report.", {{"Frame4", "Frame7", "Frame8"}, Shown, Shown}, bankDeposits}))           \
    X(BankWithdrawal, Label42, "Banking Withdrawal", Admin,                                                            \
      (PeriodReport{"Bank Withdrawal Report.", {{"Frame4", "Frame8", "Frame7"}, Shown, Shown}, bankWithdrawals}))     \
    X(Checking, Label1, "Checking", Admin,                                                                             \
      (PeriodReport{"Checking Report.", {{"Frame4", "Frame7", "Frame8"}, Shown, Kept}, checking}))                    \
    X(CompanyExpense, Label30, "(Total) Company Expense", Admin,                                                       \
      (PeriodReport{"(Total) Company Expense Report.", {{"Frame4", "Frame8"}, Shown, Kept}, totalCompanyExpenses}))   \
    X(CompanyExpenseByType, Label31, "Company Expense (By Category)", Admin,                                           \
      (EntityReport{"Company Expense by Company Expense Type.", {{"Frame8", "Frame4", "Frame7"}, Shown, Kept},        \
                    ExpenseCategories, companyExpensesByType, PeriodChecks::Run, PanelAfter::Nothing}))               \
    X(ExpiredLease, Label39, "Expired Lease", Anyone,                                                                  \
      (ListReport{"SELECT * FROM PropertyAssessment WHERE LeaseExpired = 1 ORDER BY rowid", "LeaseEnd", "Section4",   \
                  "Label1", "Expired Lease Report as of ", {}, {"Frame7", "Frame8"}}))                                 \
    X(LeaseEnding, Label34, "Lease Ending", Anyone,                                                                    \
      (ListReport{"SELECT * FROM PropertyAssessment WHERE NearLeaseEnd = 1 ORDER BY rowid", "LeaseEnd", "Section4",   \
                  "Label1", "Lease Ending Report as of ", {"Frame8", "Frame4", "Frame7"}, {}}))                        \
    X(MaintenanceTask, Label43, "Maintenance Task", Anyone,                                                            \
      (PeriodReport{"Maintenance Task Report.", {{"Frame8", "Frame4", "Frame7"}, Shown, Shown, EmployeeAddresses},    \
                    maintenanceTasks}))                                                                                \
    X(OutstandingBalance, Label26, "(Total) OutStanding Tenant Balance ", Anyone,                                      \
      (ShownReport{{"Frame8", "Frame4", "Frame7"}, totalOutstandingBalance}))                                          \
    X(OutstandingBalanceByTenant, Label13, "OutStanding Tenant Balance  (By Tenant)", Anyone,                          \
      (EntityReport{"Select Tenant for Oustanding Balance Report",                                                     \
                    {{"Frame8", "Frame4", "Frame7"}, Hidden, Hidden, TenantAddresses}, CurrentAndFormerTenants,        \
                    tenantBalanceByTenant, PeriodChecks::Skipped, PanelAfter::EmptyYear}))                             \
    X(TenantList, Label2, "Tenant List", Anyone,                                                                       \
      (ListReport{"SELECT * FROM PropertyAssessment WHERE Tenant <> 'Open' ORDER BY rowid", "TenantList", "Section4", \
                  "Label1", "Tenant List as of ", {"Frame8", "Frame4", "Frame7"}, {}}))                                \
    X(TenantNotes, Label14, "(Total) Tenant Notes", Anyone,                                                            \
      (ListReport{"SELECT * FROM PropertyAssessment WHERE TenantNotes <> '' ORDER BY rowid", "TenantNotes",           \
                  "Section4", "Label1", "Tenant Notes as of ", {"Frame8", "Frame4", "Frame7"}, {}, Shown}))            \
    X(TenantNotesByTenant, Label29, "Tenant Notes (By Tenant)", Anyone,                                                \
      (EntityReport{"Select Tenant for Tenant Notes Report", {{"Frame8", "Frame7", "Frame4"}, Hidden, Hidden},         \
                    CurrentTenants, tenantNotesByTenant, PeriodChecks::Skipped, PanelAfter::Nothing}))                 \
    X(TenantStatement, Label36, "Tenant Statement", Anyone,                                                            \
      (EntityReport{"Select Tenant For Tenant Statement", {{"Frame8", "Frame4"}, Shown, Hidden, TenantAddresses},     \
                    CurrentTenants, tenantStatement, PeriodChecks::Run, PanelAfter::RangeLayout}))                     \
    X(UnitCashFlow, Label32, "(Total ) Unit Cash Flow", Admin,                                                         \
      (PeriodReport{"Total Unit Cash Flow Report", {{"Frame8", "Frame4", "Frame7"}, Shown, Hidden},                   \
                    totalUnitCashFlow}))                                                                               \
    X(UnitCashFlowByUnit, Label33, "Unit Cash Flow (By Unit)", Admin,                                                  \
      (EntityReport{"Select Unit For Cash Flow Report", {{"Frame8", "Frame4", "Frame7"}, Shown, Hidden}, Units,       \
                    unitCashFlowByUnit, PeriodChecks::Run, PanelAfter::UnitCashFlow}))                                 \
    X(UnitExpense, Label3, "(Total) Unit Expense", Anyone,                                                             \
      (PeriodReport{"Total Unit Expens Report.", {{"Frame8", "Frame4", "Frame7"}, Shown, Shown}, totalUnitExpenses})) \
    X(UnitExpenseByUnit, Label40, "Unit Expense (By Unit)", Admin,                                                     \
      (EntityReport{"Select Unit for Unit Expense Report.", {{"Frame8", "Frame4"}, Shown, Shown}, Units,               \
                    unitExpensesByUnit, PeriodChecks::Run, PanelAfter::Nothing}))                                      \
    X(VendorList, Label4, "Vendor List", Anyone,                                                                       \
      (ListReport{"SELECT * FROM Vendors WHERE Vendor <> '' ORDER BY rowid", "VendorList", "rptHeader", "lblPerson",  \
                  "Vendor List for ", {"Frame8", "Frame4", "Frame7"}, {}}))                                            \
    X(VendorPayment, Label5, "(Total) Vendor Payment", Anyone,                                                         \
      (PeriodReport{"Total Vendor Payment Report", {{"Frame8", "Frame4", "Frame7"}, Shown, Kept, VendorAddressesTotal},\
                    totalVendorPayments}))                                                                             \
    X(VendorPaymentByVendor, Label7, "Vendor Payment (By Vendor)", Anyone,                                             \
      (EntityReport{"Select Vendor for Vendor Payment Report.",                                                        \
                    {{"Frame8", "Frame4", "Frame7"}, Shown, Kept, VendorAddressesByVendor}, Vendors,                   \
                    vendorPaymentsByVendor, PeriodChecks::Run, PanelAfter::Nothing}))                                  \
    X(AvailableUnits, Label54, "Available Units", Anyone,                                                              \
      (ListReport{"SELECT * FROM PropertyAssessment WHERE Tenant = 'Open' ORDER BY rowid", "AVailableUnits",          \
                  "rptHeader", "lblPerson", "Available Units Report as of ", {"Frame4"},                               \
                  {"Frame7", "Frame2", "Frame5"}}))                                                                    \
    X(CoopUnits, Label51, "Co-op Units", Anyone,                                                                       \
      (ListReport{"SELECT * FROM PropertyAssessment WHERE CoOp = 1 ORDER BY rowid", "LeaseCategory", "Section4",      \
                  "label11", "Co-op Units Report as of ", {"Frame4"}, {"Frame7", "Frame2", "Frame5"}}))                \
    X(LandContractUnits, Label52, "Land Contract Units", Anyone,                                                       \
      (ListReport{"SELECT * FROM PropertyAssessment WHERE LandContract = 1 ORDER BY rowid", "LeaseCategory",          \
                  "Section4", "label11", "Land Contract Units as of ", {"Frame4"}, {"Frame7", "Frame2", "Frame5"}}))   \
    X(LeasePurchaseUnits, Label50, "Lease Purchase Units", Anyone,                                                     \
      (ListReport{"SELECT * FROM PropertyAssessment WHERE LeasePurchase = 1 ORDER BY rowid", "LeaseCategory",         \
                  "Section4", "label11", "Lease Purchase Units as of ", {"Frame4"}, {"Frame7", "Frame2", "Frame5"}}))  \
    X(LeaseUnits, Label53, "Lease Units ", Anyone,                                                                     \
      (ListReport{"SELECT * FROM PropertyAssessment WHERE StraightRental = 1 ORDER BY rowid", "LeaseCategory",        \
                  "Section4", "label11", "Lease Units as of ", {"Frame4"}, {"Frame7", "Frame2", "Frame5"}}))

#define DOMIRA_REPORT_ID(id, ...) id,
enum class ReportId { DOMIRA_REPORTS(DOMIRA_REPORT_ID) };
#undef DOMIRA_REPORT_ID
// The first report of the unit-report list (Frame5); the rows before it are Frame1's.
inline constexpr ReportId FirstUnitReport = ReportId::AvailableUnits;

// Every other control of the screen: its class and its name (also its objectName and its row in the control table).
#define DOMIRA_REPORT_SCREEN_CONTROLS(X)                                                                               \
    X(QGroupBox, Frame1) X(QGroupBox, Frame5) X(QToolButton, Image2)                                                   \
    X(QGroupBox, Frame3)                                                                                               \
    X(QGroupBox, Frame8) X(QComboBox, Combo4)                                                                          \
    X(QGroupBox, Frame4) X(QLabel, Label24) X(QComboBox, Combo2) X(QLabel, Label12) X(QComboBox, Combo3)              \
    X(QLabel, Label49) X(QLineEdit, Text8) X(QLabel, Label45) X(QComboBox, Combo6) X(QToolButton, Image1)             \
    X(QGroupBox, Frame7) X(QPlainTextEdit, Text6) X(QComboBox, Combo7) X(QToolButton, Image8) X(QToolButton, Image5)  \
    X(QPlainTextEdit, Text7)                                                                                           \
    X(QGroupBox, Frame2) X(QLabel, Label47) X(QLabel, Label44) X(QComboBox, Combo5) X(QComboBox, Combo1)              \
    X(QLabel, Label35) X(QLineEdit, Text2) X(QLabel, Label37) X(QLineEdit, Text3) X(QLabel, Label38)                  \
    X(QLineEdit, Text4) X(QToolButton, Image9) X(QToolButton, Image4)                                                  \
    X(QGroupBox, Frame9) X(QCheckBox, Check1)                                                                          \
    X(QPushButton, Command4) X(QPushButton, Command3) X(QPushButton, Command5) X(QPushButton, Command1)               \
    X(QPushButton, Command2)

// How an opener leaves a group of the panel's boxes.
enum class Show { Shown, Hidden, Kept };

// How a report sets up the parameter panel: the frames it hides first, the year boxes (Label35, Text2), the range
// boxes (Label37, Text3, Label38, Text4), and the "Email To" list it refills (Combo5), if any.
struct Panel {
    QStringList hides;
    Show year;
    Show range;
    std::optional<ReportList> addresses = {};
};

// What a click on a report's label does: one of these.
// Opens the unit-report list.
struct UnitReportList {};
// A one-click list report: its query, template and title label, the title (followed by today's date), the frames it
// hides before and after the run, and what it does to the year boxes (Label35, Text2) before the query.
struct ListReport {
    QString query;
    QString templateName;
    QString section, control;
    QString title;
    QStringList hideBefore;
    QStringList hideAfter;
    Show year = Show::Kept;
};
// A report produced at once and only shown: the frames it hides first, its run.
struct ShownReport {
    QStringList hides;
    ReportRun (*run)();
};
// A period report: its panel caption (shown in Label47) and panel; "Create Report" runs its branch. Its panel shows
// Image9 and hides Combo1.
struct PeriodReport {
    QString panelCaption;
    Panel panel;
    PeriodBranch run;
};
// A by-entity report: its panel caption and panel, the entity list it fills (Combo1); a choice there runs its
// branch, after the presence and year checks unless they are skipped, and leaves the panel as `after` says before
// the mail step. Its panel shows Combo1 and hides Image9.
enum class PeriodChecks { Run, Skipped };
struct EntityReport {
    QString panelCaption;
    Panel panel;
    ReportList entities;
    EntityBranch run;
    PeriodChecks checks;
    PanelAfter after;
};
using ReportAction = std::variant<UnitReportList, ListReport, ShownReport, PeriodReport, EntityReport>;

// A row of DOMIRA_REPORTS.
struct ReportLabel {
    ReportId id;
    QString label;
    QString caption;
    bool admin; // the Admin check: beep and "Admin access only." for anyone else
    ReportAction action;
};

// A check of the period panel: when it fails, its message (title "INFORMATION!", beep, OK) and what it does to the
// boxes.
enum class AfterCheck {
    Nothing,
    EmptyAll,
    FocusEnd,
    FocusBegin,
    EmptyYearAndFocus,
    EmptyEntity,         // the by-entity checks also empty the entity just picked
    EmptyEntityFocusEnd,
    EmptyEntityFocusBegin,
};
struct PeriodCheck {
    bool (*fails)(const Period &);
    QString message;
    AfterCheck after;
};
// A date check: the box, CheckDateText's answer, the message (application title, beep, OK; the box emptied and
// focused).
struct DateCheck {
    QString box;
    int answer;
    QString message;
};

class ReportScreen : public shell::Screen {
    Q_OBJECT
public:
    explicit ReportScreen(QWidget *parent = nullptr);
    ~ReportScreen() override;

    static const platform::FormSpec &controlTable();
    // The rows of DOMIRA_REPORTS, in their order.
    static const QList<ReportLabel> &reportLabels();
    static const ReportLabel &report(ReportId id);
    static const QString HintText;
    static const QList<PeriodCheck> &periodChecks();
    static const QList<DateCheck> &periodDateChecks();
    static const QList<PeriodCheck> &entityChecks();
    static const QList<DateCheck> &entityDateChecks();

    DOMIRA_DECLARE_CONTROLS(DOMIRA_REPORT_SCREEN_CONTROLS)

    // The report labels and their handlers: each runs its report's row (runReport).
#define DOMIRA_DECLARE_REPORT_LABEL(id, label, ...)                                                                    \
    QLabel *label = nullptr;                                                                                           \
    void label##_Click();
    DOMIRA_REPORTS(DOMIRA_DECLARE_REPORT_LABEL)
#undef DOMIRA_DECLARE_REPORT_LABEL

    void Image2_Click();
    void Command3_Click(); // "Cancel" of the parameter panel
    void Command4_Click(); // "Create Report": the period reports
    void Command5_Click(); // "Cancel" of the document panel
    void Combo1_Click();   // an entity chosen: the by-entity reports
    void Combo5_Click();
    void Combo6_Click();
    void Combo7_Click();
    void Text2_Click();
    void Text3_Click();
    void Text4_Click();
    void Text2_DblClick();

    // The printable documents (ReportScreenDocuments.cpp): the selectors of Frame3, the document run,
    // the rent receipt's two steps and the company letter's Create and Cancel.
    void Label8_Click();
    void Label9_Click();
    void Label10_Click();
    void Label11_Click();
    void Label15_Click();
    void Label16_Click();
    void Label17_Click();
    void Label18_Click();
    void Label19_Click();
    void Label20_Click();
    void Label21_Click();
    void Label22_Click();
    void Label23_Click();
    void Label25_Click();
    void Label27_Click();
    void Label28_Click();
    void Label48_Click();
    void Combo2_Click();
    void Combo3_Click();
    void Combo4_Click();
    void Command1_Click();
    void Command2_Click();

    // Runs a report's row: the Admin check when it has one, then what its kind does.
    void runReport(ReportId id);

    // The printable documents' part of the screen.
    ReportForms &forms() const { return *m_forms; }

protected:
    // Opens the parameter panel for a report: with an entity list for a by-entity report, else for "Create Report".
    void openPanel(ReportId id, const QString &caption, const Panel &panel, const std::optional<ReportList> &entities);
    void runListReport(const ListReport &report);
    // The panel's report of kind T: none when no panel was opened or its report is of another kind.
    template <typename T>
    const T *panelReport() const
    {
        return m_panelReport ? std::get_if<T>(&report(*m_panelReport).action) : nullptr;
    }
    void fillList(QComboBox *box, ReportList list);
    void hideFrames(const QStringList &frames);
    void pickAddress(QComboBox *box);
    Period panelPeriod() const;
    // Runs the date checks of `table` on the boxes Text3 and Text4 (the begin date first); false after a refusal.
    bool datesPass(const QList<DateCheck> &table);
    // Runs a check table; false after a refusal (its message shown and its boxes handled).
    bool checksPass(const QList<PeriodCheck> &table, const Period &period);
    // Produces a branch's report (exported), then offers the mail; false when the user declined it, so the caller
    // keeps its panel as it is.
    // `afterShow` runs between the preview and the mail offer (a branch's own panel changes).
    bool produceRun(const ReportRun &run, const MailSettings &mail, const QString &recipient,
                    const std::function<void()> &afterShow = {});
    void applyPanelAfter(PanelAfter after);
    // The panel reset after a run.
    void resetPanel();

private:
    void bindControls();
    void connectHandlers();
    void connectDocuments();
    std::unique_ptr<ReportForms> m_forms;
    // The report whose panel was opened last (Label47 shows its panel caption); none before the first.
    std::optional<ReportId> m_panelReport;
};

} // namespace reports
