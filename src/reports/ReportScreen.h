#pragma once
#include "shell/Screen.h"

#include <memory>

namespace documents {
class ReportForms;
}

namespace reports {

class ReportScreen : public shell::Screen {
    Q_OBJECT
public:
    explicit ReportScreen(QWidget *parent = nullptr);
    ~ReportScreen() override;

    // The printable documents (src/documents/ReportScreenDocuments.cpp).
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
    void Combo6_Click();
    void Combo7_Click();
    void Command1_Click();
    void Command2_Click();
    void Command5_Click();
    void Image1_Click();
    void Image5_Click();
    void Image8_Click();

private:
    void installDocuments();
    std::unique_ptr<documents::ReportForms> m_forms;
};

} // namespace reports
