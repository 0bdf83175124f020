#include "Controls.h"

#include "Formats.h"
#include "ModelChecks.h"
#include "data/Caseless.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <QSignalBlocker>
#include <QAbstractListModel>
#include <QTextEdit>

#include <algorithm>
#include <functional>
#include <numeric>

namespace platform {

namespace {

class SelectOnlyFilter : public QObject {
public:
    SelectOnlyFilter(QComboBox *box, QString refusal, QString title, const SelectOnlyOptions &options)
        : QObject(box), m_box(box), m_refusal(std::move(refusal)), m_title(std::move(title)), m_options(options) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::FocusOut)
            followText();
        if (e->type() != QEvent::KeyPress)
            return false;
        if (m_options.applies && !m_options.applies())
            return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Shift
            || k->key() == Qt::Key_Control || k->key() == Qt::Key_Alt)
            return false;
        if (!m_options.refuseNavigation &&
            (k->key() == Qt::Key_Down || k->key() == Qt::Key_Up || k->key() == Qt::Key_F4))
            return false; // opening the list and moving in it is choosing
        QPointer<QComboBox> box = m_box;
        if (m_options.beepFirst)
            plat().beep();
        plat().messageBox(m_refusal, Buttons::Ok, Icon::None, m_title);
        if (box && m_options.emptyText)
            box->setEditText(QString());
        if (box && m_options.focusBack)
            box->setFocus(Qt::OtherFocusReason);
        return true;
    }

    // Leaving an editable box whose text, set by code, names an entry other than the current one makes Qt choose that
    // entry (the choice handler runs). The current entry follows the text quietly first, so leaving chooses nothing;
    // a text the user typed is left to Qt.
    void followText()
    {
        const QString text = m_box->currentText();
        if (text.isEmpty() || !m_box->lineEdit() || m_box->lineEdit()->isModified() ||
            m_box->itemText(m_box->currentIndex()) == text)
            return;
        const int index = m_box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0)
            return;
        const QSignalBlocker quiet(m_box);
        m_box->setCurrentIndex(index);
    }

private:
    QComboBox *m_box;
    QString m_refusal;
    QString m_title;
    SelectOnlyOptions m_options;
};

// The numbers-only rule at one key release; returns whether the text was refused (and the box emptied). With
// `started`, a text that the next digit makes a number ("-", "$") is let through as an amount being typed.
// The refusal of a text that is no number: beep, "Field only accepts numbers", the box emptied with the focus back
// in it, the default pointer.
void refuseNotANumber(QLineEdit *box)
{
    QPointer<QLineEdit> guard = box;
    plat().beep();
    plat().messageBox(QStringLiteral("Field only accepts numbers"), Buttons::Ok, Icon::None,
                      QStringLiteral("INPUT ERROR!"));
    if (guard) {
        guard->clear();
        guard->setFocus(Qt::OtherFocusReason);
    }
    plat().setBusy(false);
}

bool refuseNonNumeric(QLineEdit *box, bool started = false)
{
    const QString t = box->text();
    if (t.isEmpty() || isNumericText(t) || (started && isNumericText(t + QLatin1Char('0'))))
        return false;
    refuseNotANumber(box);
    return true;
}

class EventRule : public QObject {
public:
    EventRule(QObject *watched, std::function<bool(QEvent *)> rule) : QObject(watched), m_rule(std::move(rule))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override { return m_rule(e); }

private:
    std::function<bool(QEvent *)> m_rule;
};

class ClickFilter : public QObject {
public:
    ClickFilter(QWidget *w, std::function<void()> click, std::function<void()> doubleClick)
        : QObject(w), m_click(std::move(click)), m_double(std::move(doubleClick)) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonDblClick && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
            m_afterDouble = true; // the release that ends the double click does not click again
            if (m_double)
                m_double();
            return false;
        }
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
            if (m_afterDouble) {
                m_afterDouble = false;
                return false;
            }
            m_click();
        }
        return false;
    }

private:
    std::function<void()> m_click;
    std::function<void()> m_double;
    bool m_afterDouble = false;
};

} // namespace

void watchEvents(QObject *watched, std::function<bool(QEvent *)> rule)
{
    new EventRule(watched, std::move(rule));
}

void onClick(QWidget *w, std::function<void()> handler, std::function<void()> onDoubleClick)
{
    w->installEventFilter(new ClickFilter(w, std::move(handler), std::move(onDoubleClick)));
}

void makeSelectOnly(QComboBox *box, const QString &refusal, const QString &title, bool beepFirst)
{
    SelectOnlyOptions options;
    options.beepFirst = beepFirst;
    makeSelectOnly(box, refusal, title, options);
}

void makeSelectOnly(QComboBox *box, const QString &refusal, const QString &title, const SelectOnlyOptions &options)
{
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    auto *f = new SelectOnlyFilter(box, refusal, title, options);
    box->installEventFilter(f);
    if (box->lineEdit())
        box->lineEdit()->installEventFilter(f);
}

void makeSelectOnlyWhile(QComboBox *box, const QString &refusal, std::function<bool()> applies, const QString &title)
{
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    SelectOnlyOptions options;
    options.applies = std::move(applies);
    auto *f = new SelectOnlyFilter(box, refusal, title, options);
    box->installEventFilter(f);
    if (box->lineEdit())
        box->lineEdit()->installEventFilter(f);
}

void makeNumericOnly(QLineEdit *box)
{
    watchEvents(box, [box](QEvent *e) {
        if (e->type() == QEvent::KeyRelease)
            refuseNonNumeric(box);
        return false;
    });
}

namespace {
// One box of an amount pair: the numbers-only rule, then the other box shows the zero text.
void amountPairRule(QLineEdit *box, QLineEdit *other, const QString &zero)
{
    // A key counts where it was pressed: the release of the Tab (or Shift) that brought the focus here from the
    // other box belongs to that box, not to this one.
    watchEvents(box, [box, other = QPointer<QLineEdit>(other), zero, pressed = QSet<int>()](QEvent *e) mutable {
        if (e->type() == QEvent::FocusIn)
            pressed.clear();
        else if (e->type() == QEvent::KeyPress)
            pressed.insert(static_cast<QKeyEvent *>(e)->key());
        else if (e->type() == QEvent::KeyRelease && pressed.remove(static_cast<QKeyEvent *>(e)->key())
                 && !refuseNonNumeric(box, true) && other)
            other->setText(zero);
        return false;
    });
}
} // namespace

void makeAmountPair(QLineEdit *first, QLineEdit *second, const QString &zero)
{
    amountPairRule(first, second, zero);
    amountPairRule(second, first, zero);
}

namespace {
// The lost-focus rule: the box shows its text in the format; an amount box first refuses a text that is no amount.
void lostFocusRule(QLineEdit *box, std::function<QString(const QString &)> format, bool amount)
{
    watchEvents(box, [box, format, amount](QEvent *e) {
        if (e->type() != QEvent::FocusOut)
            return false;
        const auto r = static_cast<QFocusEvent *>(e)->reason();
        if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason)
            return false; // a message box or another window took the focus: the box keeps its text
        const QString t = box->text();
        if (amount && !t.isEmpty() && !parseMoney(t)) {
            // Typing lets every text on the way to an amount through ("1,2" on the way to "1,200"); leaving the box
            // refuses what did not become one.
            refuseNotANumber(box);
            return false;
        }
        const QString f = format(t);
        if (f != t)
            box->setText(f);
        return false;
    });
}
} // namespace

void formatOnLostFocus(QLineEdit *box, LostFocusFormat format)
{
    const bool amount = format == LostFocusFormat::Currency;
    lostFocusRule(box, amount ? currencyOnLostFocus : shortDateOnLostFocus, amount);
}

void formatOnLostFocus(QLineEdit *box, std::function<QString(const QString &)> format)
{
    lostFocusRule(box, std::move(format), false);
}

void todayOnDoubleClick(QLineEdit *box)
{
    watchEvents(box, [box](QEvent *e) {
        if (e->type() != QEvent::MouseButtonDblClick)
            return false;
        box->setText(shortDate(plat().today()));
        return true;
    });
}

void setSorted(QComboBox *box, bool sorted)
{
    box->setProperty("domiraSorted", sorted);
}

namespace {
bool isSorted(const QComboBox *box)
{
    return box->property("domiraSorted").toBool();
}

// A list box's entries: each entry's text and, only when some entry carries one, its value (Qt::UserRole). A list
// of 10,000 names holds the names (shared with the list they were read into) and no object per entry. Rows are
// inserted, removed and set as QComboBox's own calls do (addItem, insertItem, removeItem, setItemText, setItemData).
class PickListModel : public QAbstractListModel {
public:
    explicit PickListModel(QObject *parent) : QAbstractListModel(parent) { watchModel(this); }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_texts.size()); }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_texts.size())
            return {};
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return m_texts.at(index.row());
        if (role == Qt::UserRole && !m_values.isEmpty())
            return m_values.at(index.row());
        return {};
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (!index.isValid() || index.row() >= m_texts.size())
            return false;
        if (role == Qt::DisplayRole || role == Qt::EditRole) {
            m_texts[index.row()] = value.toString();
        } else if (role == Qt::UserRole) {
            if (m_values.isEmpty() && !value.isValid())
                return true;
            if (m_values.isEmpty())
                m_values.resize(m_texts.size());
            m_values[index.row()] = value;
        } else {
            return false;
        }
        emit dataChanged(index, index, { role });
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemNeverHasChildren
                               : Qt::NoItemFlags;
    }

    bool insertRows(int row, int count, const QModelIndex &parent = {}) override
    {
        if (parent.isValid() || row < 0 || row > m_texts.size() || count <= 0)
            return false;
        beginInsertRows({}, row, row + count - 1);
        m_texts.insert(row, count, QString());
        if (!m_values.isEmpty())
            m_values.insert(row, count, QVariant());
        endInsertRows();
        return true;
    }

    bool removeRows(int row, int count, const QModelIndex &parent = {}) override
    {
        if (parent.isValid() || row < 0 || count <= 0 || row + count > m_texts.size())
            return false;
        beginRemoveRows({}, row, row + count - 1);
        m_texts.remove(row, count);
        if (!m_values.isEmpty())
            m_values.remove(row, count);
        if (m_texts.isEmpty())
            m_values.clear();
        endRemoveRows();
        return true;
    }

    // Fills the emptied model in one step; `values` is empty (no entry carries one) or holds one per entry.
    void fill(const QStringList &texts, const QVariantList &values)
    {
        Q_ASSERT(m_texts.isEmpty() && (values.isEmpty() || values.size() == texts.size()));
        if (texts.isEmpty())
            return;
        beginInsertRows({}, 0, int(texts.size() - 1));
        m_texts = texts;
        m_values = values;
        endInsertRows();
    }

private:
    QStringList m_texts;
    QVariantList m_values;
};
} // namespace

void addItem(QComboBox *box, const QString &text)
{
    if (!isSorted(box)) {
        box->addItem(text);
        return;
    }
    int i = 0;
    while (i < box->count() && !data::lessCaseless(text, box->itemText(i)))
        ++i;
    box->insertItem(i, text);
}

void addItems(QComboBox *box, const QStringList &items)
{
    QStringList all;
    QVariantList values;
    all.reserve(box->count() + items.size());
    for (int i = 0; i < box->count(); ++i) {
        all << box->itemText(i);
        values << box->itemData(i);
    }
    all << items;
    setItems(box, all, values);
}

void setItems(QComboBox *box, const QStringList &items, const QVariantList &data, ListText text)
{
    const bool anyValue = std::any_of(data.begin(), data.end(), [](const QVariant &v) { return v.isValid(); });
    const auto before = [&](int a, int b) { return data::lessCaseless(items.at(a), items.at(b)); };
    // Lists read from the database come sorted already (equal entries keep their order) and are taken as they are.
    QStringList texts = items;
    QVariantList values;
    if (anyValue) {
        values = data;
        values.resize(items.size());
    }
    if (isSorted(box)) {
        QVector<int> order(items.size());
        std::iota(order.begin(), order.end(), 0);
        if (!std::is_sorted(order.begin(), order.end(), before)) {
            std::stable_sort(order.begin(), order.end(), before);
            texts.clear();
            values.clear();
            texts.reserve(items.size());
            for (int i : order) {
                texts << items.at(i);
                if (anyValue)
                    values << data.value(i);
            }
        }
    }
    bool same = box->count() == texts.size();
    for (int i = 0; same && i < texts.size(); ++i)
        same = box->itemText(i) == texts.at(i) && box->itemData(i) == (anyValue ? values.at(i) : QVariant());
    if (same && text == ListText::Keep)
        return;
    const QString shown = text == ListText::Keep ? box->currentText() : QString();
    const QSignalBlocker block(box);
    if (!same) {
        box->clear();
        // In one step, into the box's light model (put in place of the box's own at its first filling).
        auto *model = dynamic_cast<PickListModel *>(box->model());
        if (!model) {
            model = new PickListModel(box);
            box->setModel(model);
        }
        model->fill(texts, values);
    }
    box->setCurrentIndex(-1);
    box->setEditText(shown);
}

bool confirmYesNo(const QString &text, const QString &title)
{
    plat().beep();
    return plat().messageBox(text, Buttons::YesNo, Icon::None, title) != Answer::No;
}

void inform(const QString &text, const QString &title, bool beepFirst)
{
    if (beepFirst)
        plat().beep();
    plat().messageBox(text, Buttons::Ok, Icon::None, title);
}

QString textOf(const QWidget *w)
{
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<const QComboBox *>(w))
        return c->isEditable() ? c->currentText() : c->currentText();
    if (auto *p = qobject_cast<const QPlainTextEdit *>(w))
        return p->toPlainText();
    if (auto *t = qobject_cast<const QTextEdit *>(w))
        return t->toPlainText();
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (auto *b = qobject_cast<const QCheckBox *>(w))
        return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return QString();
}

void setTextOf(QWidget *w, const QString &text)
{
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        e->setText(text);
    } else if (auto *c = qobject_cast<QComboBox *>(w)) {
        if (c->isEditable()) {
            c->setEditText(text);
        } else {
            const int i = c->findText(text);
            c->setCurrentIndex(i);
        }
    } else if (auto *p = qobject_cast<QPlainTextEdit *>(w)) {
        p->setPlainText(text);
    } else if (auto *t = qobject_cast<QTextEdit *>(w)) {
        t->setPlainText(text);
    } else if (auto *l = qobject_cast<QLabel *>(w)) {
        l->setText(text);
    } else if (auto *b = qobject_cast<QCheckBox *>(w)) {
        b->setChecked(text == QLatin1String("1") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
    }
}

void emptyTexts(const QList<QWidget *> &boxes)
{
    for (QWidget *w : boxes)
        setTextOf(w, QString());
}

void setShown(const QList<QWidget *> &widgets, bool shown)
{
    for (QWidget *w : widgets)
        w->setVisible(shown);
}

void setEnabledAll(const QList<QWidget *> &widgets, bool enabled)
{
    for (QWidget *w : widgets)
        w->setEnabled(enabled);
}

} // namespace platform
