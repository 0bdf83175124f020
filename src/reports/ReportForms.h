#pragma once
// The report screen's printable documents: the "Report Forms" list and its selectors, the report-form panel and its
// document run (Combo2_Click), the rent receipt's two steps and the company letter. The screen's own handlers are
// thin and call these; the panel finds the screen's controls by name.
#include "platform/FormBuilder.h"

#include <QString>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QWidget;

namespace shell {
class Screen;
}

namespace reports {

// The rows of the report screen's control table that the documents add: the seventeen labels of Frame3 and the
// hidden Text1 that carries the termination notice's term.
platform::FormSpec reportFormControls();

inline const QString InvalidDateText = QStringLiteral("Invalid date format. Use m/d/yyyy or mm/dd/yyyy only.");
inline const QString NoReceiptDateText = QStringLiteral("You must select a due date for the rent receipt.");
inline const QString TenantMissingText = QStringLiteral("Tennant missing.");
inline const QString DocumentQuestion = QStringLiteral("Do you want to email this report form?");
inline const QString LetterPanelCaption = QStringLiteral("Company Letterhead - Company Letter");

// The report screen's controls the documents use, found on the screen by name.
#define DOMIRA_REPORT_FORMS_CONTROLS(X)                                                                                \
    X(QGroupBox, Frame4) X(QGroupBox, Frame7) X(QGroupBox, Frame8) X(QComboBox, Combo2) X(QComboBox, Combo3)          \
    X(QComboBox, Combo4) X(QComboBox, Combo6) X(QComboBox, Combo7) X(QLabel, Label24) X(QLineEdit, Text1)             \
    X(QLineEdit, Text8) X(QPlainTextEdit, Text6) X(QProgressBar, ProgressBar1)

class ReportForms {
public:
    // `resetPanel` is the panel's Cancel (Command5_Click), run when a document is done.
    ReportForms(shell::Screen *screen, std::function<void()> resetPanel);

    void selectorClick(const QString &label); // the sixteen document selectors but Label17
    void Label17_Click();
    void Label19_Click();
    void Combo2_Click();
    void Combo3_Click();
    void Combo4_Click();
    void Command1_Click();
    void Command2_Click();

private:
    void bindControls();
    QWidget *widget(const QString &name) const;
    void hide(const QStringList &names);
    void show(const QStringList &names, bool visible = true);
    bool fourDigitYears() const;

    shell::Screen *m_screen;
    std::function<void()> m_resetPanel;
#define DOMIRA_DECLARE_CONTROL(Type, name) Type *name = nullptr;
    DOMIRA_REPORT_FORMS_CONTROLS(DOMIRA_DECLARE_CONTROL)
#undef DOMIRA_DECLARE_CONTROL
    bool m_letterRunning = false;
};

// Fills a sorted list with the items, as adding them one by one would place them.
void fillSorted(QComboBox *box, QStringList items);

} // namespace reports
