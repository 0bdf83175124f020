#pragma once
// A screen is declared as a table of its controls; one builder makes the widgets from it.
// Positions and sizes are in twips, as the screens were designed (15 twips = 1 pixel).
#include "Controls.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;

namespace platform {

enum class ControlKind {
    Label,          // QLabel
    TextBox,        // QLineEdit
    TextArea,       // QPlainTextEdit (multi-line text box)
    ComboBox,       // editable QComboBox
    CommandButton,  // QPushButton
    CheckBox,       // QCheckBox
    Frame,          // QGroupBox; its caption is the frame's title
    Image,          // QLabel showing a picture
    PictureButton,  // QToolButton that never takes the focus; its face text is the caption
    ListBox,        // QListWidget
    ListView,       // QTreeWidget with columns
    DataControl,    // platform::DataControl: a record source and its rows, shown as a small bar with its caption
    DataGrid,       // platform::DataGrid: read-only grid of the data control named in `dataSource`
    MonthView,      // QCalendarWidget: a month of days to click
    ProgressBar,    // QProgressBar from 0 to 100
};

// Input rules of a control; they combine with |.
enum class Rule : unsigned {
    None = 0,
    NumericOnly = 1u << 0,        // "Field only accepts numbers" at every key release
    CurrencyOnLeave = 1u << 1,    // "Currency" format when the focus leaves
    DateOnLeave = 1u << 2,        // "Short Date" form when the focus leaves
    TodayOnDoubleClick = 1u << 3,
    SelectOnly = 1u << 4,         // must be chosen from the list; `refusal` is the message
    Sorted = 1u << 5,             // list kept in alphabetical order, case ignored
    ReadOnly = 1u << 6,
    Password = 1u << 7,
    Money = NumericOnly | CurrencyOnLeave,
    Date = DateOnLeave | TodayOnDoubleClick,
};

constexpr Rule operator|(Rule a, Rule b) { return Rule(unsigned(a) | unsigned(b)); }
constexpr Rule &operator|=(Rule &a, Rule b) { return a = a | b; }
// Whether every rule of `r` is in `set`.
constexpr bool has(Rule set, Rule r) { return (unsigned(set) & unsigned(r)) == unsigned(r); }

struct ControlSpec {
    QString name;
    ControlKind kind = ControlKind::Label;
    QString parent; // a Frame's name, or "" for the form
    int left = 0, top = 0, width = 0, height = 0; // twips
    QString caption;  // label text, button text, frame title, check box text
    QString label;    // the name of the label that goes with the box ("" when none)
    QString column;   // the database column the box shows and stores ("" when none)
    QStringList items; // fixed list of a combo or list box
    Rule rules = Rule::None;
    bool visible = true;
    bool enabled = true;
    QString refusal;   // the message of a SelectOnly list
    int maxLength = 0; // 0: no limit
    QString dataSource; // a DataGrid's data control (declared earlier in the table)
};

using FormSpec = QVector<ControlSpec>;

// One control of a table with the fields every control has; the rest are set on the result.
ControlSpec makeControl(ControlKind kind, const QString &name, const QString &parent, int left, int top, int width,
                        int height, const QString &caption = QString(), bool visible = true);

// The way every screen declares its controls: rows appended in the order they are built (frames before their
// children). Each call returns the row, so a screen sets any further field on it.
class FormTable {
public:
    static constexpr int RowHeight = 300; // twips of a box on a row of boxes

    FormSpec rows;

    ControlSpec &control(ControlKind kind, const QString &name, const QString &parent, int left, int top, int width,
                         int height, const QString &caption = QString(), bool visible = true);
    ControlSpec &frame(const QString &name, const QString &parent, int left, int top, int width, int height,
                       const QString &caption, bool visible = true);
    ControlSpec &label(const QString &name, const QString &parent, int left, int top, int width, int height,
                       const QString &caption, bool visible = true);
    ControlSpec &picture(const QString &name, const QString &parent, int left, int top, int width, int height,
                         const QString &face, bool visible = true);
    // A label and its box on one row: the label at (left, top), the box right of it, bound to `column`.
    ControlSpec &field(ControlKind kind, const QString &box, const QString &parent, const QString &labelName,
                       const QString &labelCaption, const QString &column, int left, int top, int labelWidth,
                       int boxWidth, Rule rules = Rule::None, bool visible = true, int height = RowHeight);
    // The row of the control of that name, to set a field after the row is made; throws std::logic_error when the
    // table has no such control.
    ControlSpec &find(const QString &name);
    // A combo box with its label, as field(), with its fixed list and the refusal of a select-only list.
    ControlSpec &combo(const QString &box, const QString &parent, const QString &labelName,
                       const QString &labelCaption, const QString &column, int left, int top, int labelWidth,
                       int boxWidth, const QStringList &items, Rule rules = Rule::None,
                       const QString &refusal = QString(), bool visible = true);
    // A row of command buttons from (left, top) to the right, each as wide as given, `gap` twips apart.
    struct Button {
        QString name, caption;
        int width;
    };
    void buttonRow(const QList<Button> &buttons, const QString &parent, int left, int top, int height, int gap,
                   bool visible = true);
};

inline int twips(int t) { return t / 15; }

// The 59 state and territory codes the address boxes offer, "AK" to "WY".
const QStringList &stateCodes();

// Which control of the table shows each database column: the column's name in lower case → the control's name.
QHash<QString, QString> columnBindings(const FormSpec &table);

// Before a save writes anything: the first money box of the table (the "Currency" rule, in table order) whose text
// is neither empty nor an amount (parseMoney) is refused with notAnAmountText, naming the box by its label's caption
// (beep, OK, no icon, `title`; "" gives the application title); the box keeps its text and takes the focus. Returns
// whether a box was refused.
bool refusedUnreadableAmount(const FormSpec &table, const QHash<QString, QWidget *> &controls,
                             const QString &title = QString());

// Makes every control of the table as a child of `root` (or of its frame), named by objectName, with its rules.
// Returns them by name. Frames must come before their children.
QHash<QString, QWidget *> buildForm(QWidget *root, const FormSpec &table);

} // namespace platform
