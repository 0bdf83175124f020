/*
 * Turns a screen's control table into Qt widgets and provides the helpers screens use to write
 * that table. FormTable's methods append ControlSpec rows in build order: a field's label goes
 * before its box, and each button of a row sits right of the previous one. buildForm then walks
 * the rows once, creating each widget under the root or under an already built frame, applying the
 * row's rules and converting twips to pixels. The returned name-to-widget map is what
 * refusedUnreadableAmount checks before a save, and columnBindings reads the same table to map
 * column names to control names.
 */
#include "FormBuilder.h"

#include "DataGrid.h"
#include "Formats.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>

#include <stdexcept>

namespace platform {

namespace {

// A picker whose open list is at least as wide as its widest entry, so a narrow box still shows every entry whole.
class PickerBox : public QComboBox {
public:
    using QComboBox::QComboBox;

    // Widens the open list just before it is shown, each time it opens, so entries added since the
    // last opening are measured too.
    void showPopup() override
    {
        QAbstractItemView *list = view();
        // A scroll bar appears only when there are more entries than maxVisibleItems (20 for the
        // pickers built here), so its width is added only then.
        const int scrollBar = count() > maxVisibleItems() ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
        // sizeHintForColumn(0) is the width in pixels of the widest entry; the frame is counted on
        // both sides.
        list->setMinimumWidth(list->sizeHintForColumn(0) + scrollBar + 2 * list->frameWidth());
        QComboBox::showPopup();
    }
};

} // namespace

// Copies only the fields every control has; the others keep ControlSpec's defaults (enabled, no
// rules, maxLength 0) until the caller sets them on the returned copy.
ControlSpec makeControl(ControlKind kind, const QString &name, const QString &parent, int left, int top, int width,
                        int height, const QString &caption, bool visible)
{
    ControlSpec c;
    c.name = name;
    c.kind = kind;
    c.parent = parent;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.caption = caption;
    c.visible = visible;
    return c;
}

const QStringList &stateCodes()
{
    // A function-local static, built on the first call and shared afterwards; splitting on single
    // blanks gives one entry per code, in the order written.
    static const QStringList codes = QStringLiteral(
        "AK AL AR AS AZ CA CO CT DC DE FL FM GA GU HI IA ID IL IN KS KY LA MA MD ME MH MI MN MO MP MS MT NC ND NE NH "
        "NJ NM NV NY OH OK OR PA PR PW RI SC SD TN TX UT VA VI VT WA WI WV WY").split(QLatin1Char(' '));
    return codes;
}

bool refusedUnreadableAmount(const FormSpec &table, const QHash<QString, QWidget *> &controls, const QString &title)
{
    // Rows are checked in table order and the loop stops at the first refusal, so one save shows
    // at most one message.
    for (const ControlSpec &c : table) {
        // A name missing from the map gives a null widget, and qobject_cast of null is null, so
        // rows without a built QLineEdit are skipped.
        auto *box = qobject_cast<QLineEdit *>(controls.value(c.name));
        // Only a box with the CurrencyOnLeave rule (Rule::Money includes it) and non-empty text
        // that parseMoney rejects is refused; "12.5x" is refused, while "" and "$1,200.00" pass.
        if (!box || !has(c.rules, Rule::CurrencyOnLeave) || box->text().isEmpty() || parseMoney(box->text()))
            continue;
        // When the row has no label, or the label was not built, the message names the box by its
        // control name instead.
        const QWidget *label = controls.value(c.label);
        inform(notAnAmountText(label ? textOf(label) : c.name, box->text()), title);
        // The focus moves to the refused box and its text is left as typed, so the user can
        // correct it before saving again.
        box->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

QHash<QString, QWidget *> buildForm(QWidget *root, const FormSpec &table)
{
    // A widget is inserted here only after it is built, so a frame or data control is found only
    // when its row comes earlier in the table.
    QHash<QString, QWidget *> made;
    for (const ControlSpec &c : table) {
        QWidget *parent = root;
        // An empty parent means the form itself, the root.
        if (!c.parent.isEmpty()) {
            parent = made.value(c.parent);
            if (!parent)
                throw std::logic_error((c.name + QStringLiteral(" needs its frame ") + c.parent +
                                        QStringLiteral(" earlier in the control table"))
                                           .toStdString());
        }
        QWidget *w = nullptr;
        switch (c.kind) {
        case ControlKind::Label: {
            // Labels show data (names, notes typed by users): their text is never read as markup.
            auto *l = new QLabel(parent);
            l->setTextFormat(Qt::PlainText);
            l->setText(c.caption);
            // Only labels taller than 300 twips (20 pixels) wrap, so the 270-twip label that
            // field() makes stays on one line.
            l->setWordWrap(c.height > 300);
            w = l;
            break;
        }
        case ControlKind::TextBox: {
            auto *e = new QLineEdit(parent);
            if (has(c.rules, Rule::ReadOnly))
                e->setReadOnly(true);
            if (has(c.rules, Rule::Password))
                e->setEchoMode(QLineEdit::Password);
            if (c.maxLength > 0)
                e->setMaxLength(c.maxLength);
            if (has(c.rules, Rule::NumericOnly))
                makeNumericOnly(e);
            if (has(c.rules, Rule::CurrencyOnLeave))
                formatOnLostFocus(e, LostFocusFormat::Currency);
            if (has(c.rules, Rule::DateOnLeave))
                formatOnLostFocus(e, LostFocusFormat::ShortDate);
            if (has(c.rules, Rule::TodayOnDoubleClick))
                todayOnDoubleClick(e);
            w = e;
            break;
        }
        case ControlKind::TextArea: {
            auto *t = new QPlainTextEdit(parent);
            // Tab moves the focus to the next control instead of inserting a tab character.
            t->setTabChangesFocus(true);
            t->setReadOnly(has(c.rules, Rule::ReadOnly));
            w = t;
            break;
        }
        case ControlKind::ComboBox: {
            auto *b = new PickerBox(parent);
            b->setEditable(true);
            // NoInsert keeps typed text out of the list, so the entries stay the fixed items and
            // whatever a screen adds.
            b->setInsertPolicy(QComboBox::NoInsert);
            b->setMaxVisibleItems(20);
            setSorted(b, has(c.rules, Rule::Sorted));
            for (const QString &item : c.items)
                addItem(b, item);
            // Starts with nothing chosen and empty edit text, so the box is blank until a screen
            // loads a value.
            b->setCurrentIndex(-1);
            b->setEditText(QString());
            if (has(c.rules, Rule::SelectOnly))
                makeSelectOnly(b, c.refusal);
            w = b;
            break;
        }
        case ControlKind::CommandButton:
            w = new QPushButton(c.caption, parent);
            break;
        case ControlKind::CheckBox:
            w = new QCheckBox(c.caption, parent);
            break;
        case ControlKind::Frame:
            w = new QGroupBox(c.caption, parent);
            break;
        case ControlKind::Image: {
            auto *l = new QLabel(parent);
            l->setTextFormat(Qt::PlainText);
            l->setScaledContents(true);
            w = l;
            break;
        }
        case ControlKind::PictureButton: {
            auto *b = new QToolButton(parent);
            b->setText(c.caption);
            // NoFocus leaves the keyboard focus where it was when the button is clicked.
            b->setFocusPolicy(Qt::NoFocus);
            b->setToolButtonStyle(Qt::ToolButtonTextOnly);
            b->setAutoRaise(false);
            w = b;
            break;
        }
        case ControlKind::ListBox: {
            auto *l = new QListWidget(parent);
            for (const QString &item : c.items)
                l->addItem(item);
            w = l;
            break;
        }
        case ControlKind::ListView: {
            auto *t = new QTreeWidget(parent);
            // A flat list: no expand decoration, column headers taken from the items, and rows
            // shown in the order they are added.
            t->setRootIsDecorated(false);
            t->setHeaderLabels(c.items);
            t->setSortingEnabled(false);
            w = t;
            break;
        }
        case ControlKind::MonthView: {
            auto *m = new QCalendarWidget(parent);
            m->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
            w = m;
            break;
        }
        case ControlKind::DataControl:
            w = new DataControl(parent);
            // The static_cast is valid because w was created as a DataControl on the line above.
            static_cast<DataControl *>(w)->setCaption(c.caption);
            break;
        case ControlKind::ProgressBar: {
            auto *p = new QProgressBar(parent);
            p->setRange(0, 100);
            p->setValue(0);
            w = p;
            break;
        }
        case ControlKind::DataGrid: {
            // qobject_cast returns null both when the named data control is not yet built and when
            // the name belongs to another kind of control, and both cases throw.
            auto *source = qobject_cast<DataControl *>(made.value(c.dataSource));
            if (!source)
                throw std::logic_error((c.name + QStringLiteral(" needs its data control ") + c.dataSource +
                                        QStringLiteral(" earlier in the control table"))
                                           .toStdString());
            auto *g = new DataGrid(parent);
            g->setDataControl(source);
            w = g;
            break;
        }
        }
        w->setObjectName(c.name);
        // twips divides by 15 and truncates, so left 1230 gives 82 pixels and a width of 10 twips
        // gives 0; std::max keeps every widget at least 1 pixel wide and high.
        w->setGeometry(twips(c.left), twips(c.top), std::max(1, twips(c.width)), std::max(1, twips(c.height)));
        w->setEnabled(c.enabled);
        // Rows marked visible are not shown here; they appear together with their parent.
        if (!c.visible)
            w->setVisible(false);
        // The bound column's name is kept on the widget as a dynamic property, as an empty string
        // when the control is unbound.
        w->setProperty("domiraColumn", c.column);
        made.insert(c.name, w);
    }
    return made;
}

// Keys are lower case so lookups ignore case; when two controls bind the same column, the first in
// table order wins ("LastName" and "lastname" both map to the earlier box).
QHash<QString, QString> columnBindings(const FormSpec &table)
{
    QHash<QString, QString> boxes;
    for (const ControlSpec &c : table)
        if (!c.column.isEmpty() && !boxes.contains(c.column.toLower()))
            boxes.insert(c.column.toLower(), c.name);
    return boxes;
}

ControlSpec &FormTable::control(ControlKind kind, const QString &name, const QString &parent, int left, int top,
                                int width, int height, const QString &caption, bool visible)
{
    // The returned reference points into rows, so it must be used before the next append, which
    // may move the vector's storage.
    rows << makeControl(kind, name, parent, left, top, width, height, caption, visible);
    return rows.last();
}

ControlSpec &FormTable::find(const QString &name)
{
    // A linear scan that returns the first row whose name matches exactly, case included.
    for (ControlSpec &c : rows)
        if (c.name == name)
            return c;
    throw std::logic_error((QStringLiteral("the control table has no control ") + name).toStdString());
}

ControlSpec &FormTable::frame(const QString &name, const QString &parent, int left, int top, int width, int height,
                              const QString &caption, bool visible)
{
    return control(ControlKind::Frame, name, parent, left, top, width, height, caption, visible);
}

ControlSpec &FormTable::label(const QString &name, const QString &parent, int left, int top, int width, int height,
                              const QString &caption, bool visible)
{
    return control(ControlKind::Label, name, parent, left, top, width, height, caption, visible);
}

ControlSpec &FormTable::picture(const QString &name, const QString &parent, int left, int top, int width, int height,
                                const QString &face, bool visible)
{
    return control(ControlKind::PictureButton, name, parent, left, top, width, height, face, visible);
}

ControlSpec &FormTable::field(ControlKind kind, const QString &box, const QString &parent, const QString &labelName,
                              const QString &labelCaption, const QString &column, int left, int top, int labelWidth,
                              int boxWidth, Rule rules, bool visible, int height)
{
    // The label is appended first, placed 30 twips below the box's top and 30 twips shorter than a
    // row; with top 600, the label spans 630 to 900.
    label(labelName, parent, left, top + 30, labelWidth, RowHeight - 30, labelCaption, visible);
    // The box starts 30 twips after the label's right edge and is bound to the column with the
    // given rules.
    ControlSpec &c = control(kind, box, parent, left + labelWidth + 30, top, boxWidth, height, QString(), visible);
    c.label = labelName;
    c.column = column;
    c.rules = rules;
    return c;
}

ControlSpec &FormTable::combo(const QString &box, const QString &parent, const QString &labelName,
                              const QString &labelCaption, const QString &column, int left, int top, int labelWidth,
                              int boxWidth, const QStringList &items, Rule rules, const QString &refusal, bool visible)
{
    // No height is passed, so the combo box takes RowHeight; field's returned reference is still
    // the last row when items and refusal are set.
    ControlSpec &c = field(ControlKind::ComboBox, box, parent, labelName, labelCaption, column, left, top, labelWidth,
                           boxWidth, rules, visible);
    c.items = items;
    c.refusal = refusal;
    return c;
}

void FormTable::buttonRow(const QList<Button> &buttons, const QString &parent, int left, int top, int height,
                          int gap, bool visible)
{
    for (const Button &b : buttons) {
        control(ControlKind::CommandButton, b.name, parent, left, top, b.width, height, b.caption, visible);
        // Each button starts where the previous one ended plus the gap: left 120, widths 1200 and
        // 1000 and a gap of 120 put the buttons at 120 and 1440.
        left += b.width + gap;
    }
}

} // namespace platform
