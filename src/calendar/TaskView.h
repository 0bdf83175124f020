#pragma once
// The maintenance task screen: two views over one area. In the Task Entry View a supervisor sees his staff and the
// tasks he gave, gives a task, changes or deletes it; in the Employee Review/Update view an employee sees the tasks
// given to him and stores his reply. Only the supervisor himself may open or write his lists, and only the
// employee himself his own.
#include "TaskRules.h"
#include "shell/Screen.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;

namespace calendar {

// Every control of the screen: its class and its name (also its objectName and its row in the control table).
#define DOMIRA_TASK_SCREEN_CONTROLS(X)                                                                                 \
    X(QToolButton, Image4) X(QToolButton, Image6) X(QPlainTextEdit, Text17)                                            \
    X(QToolButton, Image5) X(QToolButton, Image1) X(QToolButton, Image2) X(QToolButton, Image3)                        \
    X(QToolButton, Image7)                                                                                             \
    X(QLabel, Label7) X(QLabel, Label27) X(QLineEdit, Text4)                                                           \
    X(QGroupBox, Frame1) X(QGroupBox, Frame2)                                                                          \
    X(QLabel, Label1) X(QComboBox, Combo1) X(QLabel, Label2) X(QComboBox, Combo2) X(QLabel, Label3)                    \
    X(QComboBox, Combo9) X(QLabel, Label4) X(QComboBox, Combo7) X(QLabel, Label5) X(QLineEdit, Text3)                  \
    X(QLabel, Label6) X(QLineEdit, Text2) X(QLabel, Label8) X(QLineEdit, Text11) X(QLabel, Label9)                     \
    X(QLineEdit, Text13) X(QLabel, Label10) X(QComboBox, Combo3) X(QLabel, Label11) X(QPlainTextEdit, Text1)           \
    X(QLabel, Label12) X(QPlainTextEdit, Text14) X(QLabel, Label14) X(QTreeWidget, ListView1)                          \
    X(QLabel, Label13) X(QComboBox, Combo4)                                                                            \
    X(QLabel, Label15) X(QComboBox, Combo5) X(QLabel, Label16) X(QLineEdit, Text12) X(QLabel, Label18)                 \
    X(QLineEdit, Text7) X(QLabel, Label19) X(QLineEdit, Text6) X(QLabel, Label20) X(QLineEdit, Text16)                 \
    X(QLabel, Label21) X(QComboBox, Combo6) X(QLabel, Label22) X(QComboBox, Combo8) X(QLabel, Label23)                 \
    X(QLineEdit, Text10) X(QLabel, Label24) X(QPlainTextEdit, Text15) X(QLabel, Label25) X(QPlainTextEdit, Text8)      \
    X(QLabel, Label26) X(QTreeWidget, ListView2)                                                                       \
    X(QLabel, Label17) X(QLineEdit, Text9) X(QLineEdit, Text5) X(QGroupBox, Frame4) X(QCheckBox, Check1)               \
    X(QPushButton, Command3) X(QPushButton, Command4) X(QPushButton, Command5) X(QPushButton, Command6)

// The captions Label7 shows the view by.
inline const QString SupervisorView = QStringLiteral("Supervisor Task Entry");
inline const QString EmployeeView = QStringLiteral("Employee Task Entry");

inline const QString EntryViewCaption =
    QStringLiteral("Domira Property Management - Maintenance Task Management (Task Entry View)");
inline const QString ReviewViewCaption =
    QStringLiteral("Domira Property Management - Maintenance Task Management (Employee Review/Update)");

class TaskView : public shell::Screen {
    Q_OBJECT
public:
    explicit TaskView(QWidget *parent = nullptr);

    // Every control of the screen with its frame, place (twips), caption, label, the TaskManager column a loader
    // fills it from, fixed list, input rules and design visibility.
    static const platform::FormSpec &controlTable();
    // The headers of the two task lists with their widths in twips.
    struct ListColumn {
        QString header;
        int width;
    };
    static const QVector<ListColumn> &supervisorListColumns();
    static const QVector<ListColumn> &employeeListColumns();

    void Form_Load() override; // fills the pickers of both views

    // The view switches (the hidden menu items EntryMode and EmployeeMode, and the pictures Image6 and Image4).
    void EntryMode_Click();
    void EmployeeMode_Click();

    void Combo1_Click();    // supervisor chosen: his staff and his tasks
    void ListView1_Click(); // a supervisor's task loaded into the Task Entry View
    void Combo5_Click();    // employee chosen: his tasks
    void ListView2_Click(); // a task loaded into the review fields

    void Command3_Click(); // Add
    void Command4_Click(); // Change, of the view the screen is in
    void Command5_Click(); // Delete
    void Command6_Click(); // Change
    void Image7_Click();   // Clear All Data

    // The view the screen is in, which Label7 shows by its caption: the Task Entry View (the supervisor's) or the
    // Employee Review/Update (the employee's), as the screen opens.
    enum class View { Employee, Supervisor };
    View view() const { return m_view; }
    // Whether the next choice of a supervisor heads the task list anew; Label27 shows it as "On" or "Off".
    bool headersDue() const { return m_headersDue; }
    void setHeadersDue(bool due);
    // The task loaded into each view from its list (its TaskTrackingID; 0 when none), shown in Label13 and Label17.
    qint64 entryTask() const { return m_entryTask; }
    void setEntryTask(qint64 task);
    qint64 reviewTask() const { return m_reviewTask; }
    void setReviewTask(qint64 task);

    DOMIRA_DECLARE_CONTROLS(DOMIRA_TASK_SCREEN_CONTROLS)

private:
    void bindControls();
    void connectHandlers();
    void employeeChange();
    void supervisorChange();
    // Shows a refusal and moves the focus as it says.
    // The access refusal of the lists and the writes: a beep and "Access Denied. ..." (OK, "INFORMATION!").
    void denyAccess();
    EntryBoxes entryBoxes() const;
    // Empties the boxes of the Task Entry View that Add, Delete and Clear All Data empty (not the loaded task).
    void emptyEntryBoxes();
    // Puts a loaded task's columns into the bound boxes of one frame.
    void showTask(const QString &frame, const QHash<QString, QString> &columns);
    void fillList(QTreeWidget *list, const QVector<QStringList> &rows);
    void setHeaders(QTreeWidget *list, const QVector<ListColumn> &columns);
    void setView(View view);

    View m_view = View::Employee;
    bool m_headersDue = true;
    qint64 m_entryTask = 0;
    qint64 m_reviewTask = 0;
};

} // namespace calendar
