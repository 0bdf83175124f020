#pragma once
// The forms screen: a repository of document files. The user registers a file through the open-file dialog, opens
// one with its associated program by a double click on its line, and removes entries; only the name and the path
// are stored, the files stay where they are.
#include "shell/Screen.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace setup {

#define DOMIRA_FORMS_SCREEN_CONTROLS(X)                                                                                \
    X(QToolButton, Image1) X(QToolButton, Image2) X(QPushButton, Command1) X(QPushButton, Command4)                    \
    X(QLineEdit, Text1) X(QGroupBox, Frame2) X(QListWidget, List1) X(QLabel, Label1) X(QLineEdit, Text6)               \
    X(QGroupBox, Frame1) X(QLabel, Label2) X(QLineEdit, Text4) X(QLabel, Label3) X(QLineEdit, Text3)                   \
    X(QLineEdit, Text5)

class FormDocuments : public shell::Screen {
    Q_OBJECT
public:
    explicit FormDocuments(QWidget *parent = nullptr);

    DOMIRA_DECLARE_CONTROLS(DOMIRA_FORMS_SCREEN_CONTROLS)

    static const platform::FormSpec &controlTable();

    // A line of the list: the name, five blanks and the id.
    static QString listLine(const QString &formName, qint64 formId);

    void Form_Load() override; // lists every registered document
    void Command1_Click();     // "Add Form"
    void Command4_Click();     // "Delete Form"
    void List1_Click();        // the chosen document into the boxes
    void List1_DblClick();     // opens the chosen document
    void Image1_Click();
    void Image2_Click();

private:
    void bindControls();
    void connectHandlers();
    // The FormID at the end of the chosen (selected) line; 0 when no line is chosen.
    qint64 selectedId() const;

    bool m_filling = false; // the list is being refilled: its selection changes are no user's choice
};

} // namespace setup
