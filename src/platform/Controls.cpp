#include "Controls.h"

#include "Formats.h"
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
#include <QStandardItemModel>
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
    QVector<int> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    const auto before = [&](int a, int b) { return data::lessCaseless(items.at(a), items.at(b)); };
    // Lists read from the database come sorted already; equal entries keep their order.
    if (isSorted(box) && !std::is_sorted(order.begin(), order.end(), before))
        std::stable_sort(order.begin(), order.end(), before);
    QStringList texts;
    QVariantList values;
    texts.reserve(items.size());
    values.reserve(items.size());
    for (int i : order) {
        texts << items.at(i);
        values << (i < data.size() ? data.at(i) : QVariant());
    }
    bool same = box->count() == texts.size();
    for (int i = 0; same && i < texts.size(); ++i)
        same = box->itemText(i) == texts.at(i) && box->itemData(i) == values.at(i);
    if (same && text == ListText::Keep)
        return;
    const QString shown = text == ListText::Keep ? box->currentText() : QString();
    const QSignalBlocker block(box);
    if (!same) {
        box->clear();
        // In one step: one model row per entry, added at once.
        if (auto *model = qobject_cast<QStandardItemModel *>(box->model())) {
            QList<QStandardItem *> rows;
            rows.reserve(texts.size());
            for (int i = 0; i < texts.size(); ++i) {
                auto *row = new QStandardItem(texts.at(i));
                if (values.at(i).isValid())
                    row->setData(values.at(i), Qt::UserRole);
                rows << row;
            }
            model->invisibleRootItem()->appendRows(rows);
        } else {
            box->addItems(texts);
            for (int i = 0; i < values.size(); ++i)
                if (values.at(i).isValid())
                    box->setItemData(i, values.at(i));
        }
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

} // namespace platform
