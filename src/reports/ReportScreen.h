#pragma once
// The report screen: the report list, the unit-report list, the report forms list, the parameter panel of the period
// and by-entity reports, and the document and company-letter panels of the printable documents.
//
// A report label either produces its list report at once or opens the parameter panel with its dispatch caption in
// Label47; "Create Report" (Command4_Click) produces the period reports, a choice in Combo1 (Combo1_Click) the
// by-entity ones. The printable documents add their selector labels to Frame3 and their handlers for Frame4, Frame8
// and Frame7.
#include "EntityReports.h"
#include "PeriodReports.h"
#include "ReportLists.h"
#include "ReportMail.h"
#include "shell/Screen.h"

#include <functional>
#include <memory>
#include <optional>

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

// Every control of the screen: its class and its name (also its objectName and its row in the control table).
#define DOMIRA_REPORT_SCREEN_CONTROLS(X)                                                                               \
    X(QGroupBox, Frame1) X(QLabel, Label6) X(QLabel, Label55) X(QLabel, Label56) X(QLabel, Label41)                    \
    X(QLabel, Label42) X(QLabel, Label1) X(QLabel, Label30) X(QLabel, Label31) X(QLabel, Label39) X(QLabel, Label34)   \
    X(QLabel, Label43) X(QLabel, Label26) X(QLabel, Label13) X(QLabel, Label2) X(QLabel, Label14) X(QLabel, Label29)   \
    X(QLabel, Label36) X(QLabel, Label32) X(QLabel, Label33) X(QLabel, Label3) X(QLabel, Label40) X(QLabel, Label4)    \
    X(QLabel, Label5) X(QLabel, Label7)                                                                                \
    X(QGroupBox, Frame5) X(QToolButton, Image2) X(QLabel, Label54) X(QLabel, Label51) X(QLabel, Label52)              \
    X(QLabel, Label50) X(QLabel, Label53)                                                                              \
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

// A label of the report lists: its caption, whether it runs the Admin check, and the dispatch caption it writes
// into Label47 (empty for the one-click reports and the unit-report list).
struct ReportLabel {
    QString label;
    QString caption;
    bool admin = false;
    QString dispatch;
};

// How a label opens the parameter panel.
struct PanelOpener {
    QString label;
    QStringList hides;   // frames hidden first
    Show year;           // Label35, Text2
    Show range;          // Label37, Text3, Label38, Text4
    Show entity;         // Combo1
    Show create;         // Image9
    std::optional<ReportList> entityList;  // refills Combo1
    std::optional<ReportList> addressList; // refills Combo5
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

// A one-click list report.
struct ListReport {
    QString label;
    QString query;
    QString templateName;
    QString section, control; // the title label
    QString title;            // followed by today's date
    QStringList hideBefore;
    QStringList hideAfter;
    bool showYearBox = false; // makes Label35 and Text2 visible before the query
};

class ReportScreen : public shell::Screen {
    Q_OBJECT
public:
    explicit ReportScreen(QWidget *parent = nullptr);
    ~ReportScreen() override;

    static const platform::FormSpec &controlTable();
    // The labels of Frame1 from top to bottom, then the five of Frame5.
    static const QList<ReportLabel> &reportLabels();
    static const QList<PanelOpener> &panelOpeners();
    static const QList<ListReport> &listReports();
    static const QString HintText;
    static const QList<PeriodCheck> &periodChecks();
    static const QList<DateCheck> &periodDateChecks();
    static const QList<PeriodCheck> &entityChecks();
    static const QList<DateCheck> &entityDateChecks();

    DOMIRA_DECLARE_CONTROLS(DOMIRA_REPORT_SCREEN_CONTROLS)

    // Report labels.
    void Label6_Click();
    void Label55_Click();
    void Label56_Click();
    void Label41_Click();
    void Label42_Click();
    void Label1_Click();
    void Label30_Click();
    void Label31_Click();
    void Label39_Click();
    void Label34_Click();
    void Label43_Click();
    void Label26_Click();
    void Label13_Click();
    void Label2_Click();
    void Label14_Click();
    void Label29_Click();
    void Label36_Click();
    void Label32_Click();
    void Label33_Click();
    void Label3_Click();
    void Label40_Click();
    void Label4_Click();
    void Label5_Click();
    void Label7_Click();
    void Label54_Click();
    void Label51_Click();
    void Label52_Click();
    void Label50_Click();
    void Label53_Click();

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

    // Runs a report label's handler by its name (the label tables' key).
    void clickReportLabel(const QString &label);

protected:
    // The Admin check of the marked labels: beep and "Admin access only." for anyone else.
    bool passesAdminCheck(const QString &label);
    void openPanel(const QString &label);
    void runListReport(const QString &label);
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
    bool produceAndOffer(const ReportRun &run, const MailSettings &mail, const QString &recipient,
                         const std::function<void()> &afterShow = {});
    void applyPanelAfter(PanelAfter after);
    // The panel reset after a run.
    void resetPanel();

private:
    void bindControls();
    void connectHandlers();
    void connectDocuments();
    std::unique_ptr<ReportForms> m_forms;
};

} // namespace reports
