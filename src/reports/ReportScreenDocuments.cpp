// The report screen's handlers of the printable documents: thin, each runs its part of ReportForms.
#include "ReportForms.h"
#include "platform/Controls.h"
#include "ReportScreen.h"
#include "platform/Guard.h"

#include <QComboBox>
#include <QPushButton>

namespace reports {

// Attaches every printable-document control on the screen: seventeen labels found by name, three
// combos and two command buttons, each handler wrapped by guard before it is connected. The
// handlers below only forward to m_forms, so the document logic lives in ReportForms.
void ReportScreen::connectDocuments()
{
    using Handler = void (ReportScreen::*)();
    // Each row pairs the name that control() looks the label up by with the member to call. A new
    // document label needs both its handler and a row here.
    const QList<QPair<QString, Handler>> labels = {
        {"Label8", &ReportScreen::Label8_Click},   {"Label9", &ReportScreen::Label9_Click},
        {"Label10", &ReportScreen::Label10_Click}, {"Label11", &ReportScreen::Label11_Click},
        {"Label15", &ReportScreen::Label15_Click}, {"Label16", &ReportScreen::Label16_Click},
        {"Label17", &ReportScreen::Label17_Click}, {"Label18", &ReportScreen::Label18_Click},
        {"Label19", &ReportScreen::Label19_Click}, {"Label20", &ReportScreen::Label20_Click},
        {"Label21", &ReportScreen::Label21_Click}, {"Label22", &ReportScreen::Label22_Click},
        {"Label23", &ReportScreen::Label23_Click}, {"Label25", &ReportScreen::Label25_Click},
        {"Label27", &ReportScreen::Label27_Click}, {"Label28", &ReportScreen::Label28_Click},
        {"Label48", &ReportScreen::Label48_Click},
    };
    for (const auto &l : labels)
        platform::onClick(control(l.first), guard(l.second));
    // activated fires when the user picks an item, even the current one, but not when code changes
    // the index. Filling a list therefore does not run these handlers.
    connect(Combo2, &QComboBox::activated, this, guard(&ReportScreen::Combo2_Click));
    connect(Combo3, &QComboBox::activated, this, guard(&ReportScreen::Combo3_Click));
    connect(Combo4, &QComboBox::activated, this, guard(&ReportScreen::Combo4_Click));
    connectClicks<ReportScreen>({{Command1, &ReportScreen::Command1_Click}, {Command2, &ReportScreen::Command2_Click}});
}

// Most labels pass their own name to selectorClick, so ReportForms tells them apart by that
// string. It must stay equal to the name in the table above.
void ReportScreen::Label8_Click() { m_forms->selectorClick("Label8"); }
void ReportScreen::Label9_Click() { m_forms->selectorClick("Label9"); }
void ReportScreen::Label10_Click() { m_forms->selectorClick("Label10"); }
void ReportScreen::Label11_Click() { m_forms->selectorClick("Label11"); }
void ReportScreen::Label15_Click() { m_forms->selectorClick("Label15"); }
void ReportScreen::Label16_Click() { m_forms->selectorClick("Label16"); }
// Label17 and Label19 are the only labels with a handler of their own in ReportForms instead of
// going through selectorClick.
void ReportScreen::Label17_Click() { m_forms->Label17_Click(); }
void ReportScreen::Label18_Click() { m_forms->selectorClick("Label18"); }
void ReportScreen::Label19_Click() { m_forms->Label19_Click(); }
void ReportScreen::Label20_Click() { m_forms->selectorClick("Label20"); }
void ReportScreen::Label21_Click() { m_forms->selectorClick("Label21"); }
void ReportScreen::Label22_Click() { m_forms->selectorClick("Label22"); }
void ReportScreen::Label23_Click() { m_forms->selectorClick("Label23"); }
void ReportScreen::Label25_Click() { m_forms->selectorClick("Label25"); }
void ReportScreen::Label27_Click() { m_forms->selectorClick("Label27"); }
void ReportScreen::Label28_Click() { m_forms->selectorClick("Label28"); }
void ReportScreen::Label48_Click() { m_forms->selectorClick("Label48"); }
void ReportScreen::Combo2_Click() { m_forms->Combo2_Click(); }
void ReportScreen::Combo3_Click() { m_forms->Combo3_Click(); }
void ReportScreen::Combo4_Click() { m_forms->Combo4_Click(); }
void ReportScreen::Command1_Click() { m_forms->Command1_Click(); }
void ReportScreen::Command2_Click() { m_forms->Command2_Click(); }

} // namespace reports
