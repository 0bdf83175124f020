#pragma once
// The report screen's printable documents: the "Report Forms" list and its selectors, the report-form panel and its
// document run (Combo2_Click), the rent receipt's two steps and the company letter. The screen's own handlers are
// thin and call these; the panel binds the screen's controls through the screen.
//
// The document the panel makes is kept in a member, by its id: a selector (or the receipt's tenant) chooses it and
// Frame4 shows its caption; the company letter's panel chooses none. The run decides by the member, never by what
// Frame4 shows.
#include "documents/DocumentBuilders.h"
#include "platform/FormBuilder.h"
#include "shell/Screen.h"

#include <QString>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;

namespace reports {

// The rows of the report screen's control table that the documents add: the seventeen labels of Frame3 and the
// hidden Text1 that carries the termination notice's term.
platform::FormSpec reportFormControls();

inline const QString InvalidDateText = QStringLiteral("Invalid date format. Use m/d/yyyy or mm/dd/yyyy only.");
inline const QString NoReceiptDateText = QStringLiteral("You must select a due date for the rent receipt.");
inline const QString TenantMissingText = QStringLiteral("Tennant missing.");
inline const QString DocumentQuestion = QStringLiteral("Do you want to email this report form?");
inline const QString LetterPanelCaption = QStringLiteral("Company Letterhead - Company Letter");

// The report screen's controls the documents use, bound through the screen: the documents' panels and boxes, and
// the report lists' frames and boxes they hide.
#define DOMIRA_REPORT_FORMS_CONTROLS(X)                                                                                \
    X(QGroupBox, Frame4) X(QGroupBox, Frame7) X(QGroupBox, Frame8) X(QComboBox, Combo2) X(QComboBox, Combo3)          \
    X(QComboBox, Combo4) X(QComboBox, Combo6) X(QComboBox, Combo7) X(QLabel, Label24) X(QLineEdit, Text1)             \
    X(QLineEdit, Text8) X(QPlainTextEdit, Text6) X(QProgressBar, ProgressBar1) X(QLabel, Label12) X(QLabel, Label45)  \
    X(QLabel, Label49) X(QGroupBox, Frame5) X(QGroupBox, Frame2) X(QLineEdit, Text2) X(QLineEdit, Text3)              \
    X(QLineEdit, Text4) X(QCheckBox, Check1)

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

    // The document the panel makes; none before the first selector and while the company letter's panel is open.
    std::optional<documents::DocumentId> document() const { return m_document; }
    void setDocument(std::optional<documents::DocumentId> id) { m_document = id; }

private:
    void bindControls();
    // The panel's controls are the screen's: DOMIRA_BIND_CONTROLS binds them through it.
    template <class T> void bind(T *&member, const QString &name) const { m_screen->bind(member, name); }
    // Chooses the document and shows its caption in Frame4.
    void chooseDocument(documents::DocumentId id);

    shell::Screen *m_screen;
    std::function<void()> m_resetPanel;
    DOMIRA_DECLARE_CONTROLS(DOMIRA_REPORT_FORMS_CONTROLS)
    std::optional<documents::DocumentId> m_document;
    bool m_letterRunning = false;
};

// Fills a sorted list with the items, as adding them one by one would place them.
void fillSorted(QComboBox *box, QStringList items);

} // namespace reports
