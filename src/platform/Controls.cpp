#include "Controls.h"

#include "Formats.h"
#include "Guard.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace platform {

namespace {

class SelectOnlyFilter : public QObject {
public:
    SelectOnlyFilter(QComboBox *box, QString refusal, QString title, bool beepFirst)
        : QObject(box), m_box(box), m_refusal(std::move(refusal)), m_title(std::move(title)), m_beep(beepFirst) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Shift
            || k->key() == Qt::Key_Control || k->key() == Qt::Key_Alt)
            return false;
        if (k->key() == Qt::Key_Down || k->key() == Qt::Key_Up || k->key() == Qt::Key_F4)
            return false; // opening the list and moving in it is choosing
        QPointer<QComboBox> box = m_box;
        if (m_beep)
            plat().beep();
        plat().messageBox(m_refusal, Buttons::Ok, Icon::None, m_title);
        if (box) {
            box->setEditText(QString());
            box->setFocus(Qt::OtherFocusReason);
        }
        return true;
    }

private:
    QComboBox *m_box;
    QString m_refusal;
    QString m_title;
    bool m_beep;
};

class NumericOnlyFilter : public QObject {
public:
    explicit NumericOnlyFilter(QLineEdit *box) : QObject(box), m_box(box) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyRelease) {
            const QString t = m_box->text();
            if (!t.isEmpty() && !isNumericText(t)) {
                QPointer<QLineEdit> box = m_box;
                plat().beep();
                plat().messageBox(QStringLiteral("Field only accepts numbers"), Buttons::Ok, Icon::None,
                                  QStringLiteral("INPUT ERROR!"));
                if (box) {
                    box->clear();
                    box->setFocus(Qt::OtherFocusReason);
                }
                plat().setBusy(false);
            }
        }
        return false;
    }

private:
    QLineEdit *m_box;
};

class LostFocusFilter : public QObject {
public:
    LostFocusFilter(QLineEdit *box, LostFocusFormat f) : QObject(box), m_box(box), m_format(f) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::FocusOut) {
            const auto r = static_cast<QFocusEvent *>(e)->reason();
            if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason)
                return false; // a message box or another window took the focus: the box keeps its text
            const QString t = m_box->text();
            const QString f = m_format == LostFocusFormat::Currency ? currencyOnLostFocus(t) : shortDateOnLostFocus(t);
            if (f != t)
                m_box->setText(f);
        }
        return false;
    }

private:
    QLineEdit *m_box;
    LostFocusFormat m_format;
};

class DoubleClickFilter : public QObject {
public:
    explicit DoubleClickFilter(QLineEdit *box) : QObject(box), m_box(box) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonDblClick) {
            m_box->setText(shortDate(plat().today()));
            return true;
        }
        return false;
    }

private:
    QLineEdit *m_box;
};

} // namespace

void makeSelectOnly(QComboBox *box, const QString &refusal, const QString &title, bool beepFirst)
{
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    auto *f = new SelectOnlyFilter(box, refusal, title, beepFirst);
    box->installEventFilter(f);
    if (box->lineEdit())
        box->lineEdit()->installEventFilter(f);
}

void makeNumericOnly(QLineEdit *box)
{
    box->installEventFilter(new NumericOnlyFilter(box));
}

void formatOnLostFocus(QLineEdit *box, LostFocusFormat format)
{
    box->installEventFilter(new LostFocusFilter(box, format));
}

void todayOnDoubleClick(QLineEdit *box)
{
    box->installEventFilter(new DoubleClickFilter(box));
}

void setSorted(QComboBox *box, bool sorted)
{
    box->setProperty("domiraSorted", sorted);
}

void addItem(QComboBox *box, const QString &text)
{
    if (!box->property("domiraSorted").toBool()) {
        box->addItem(text);
        return;
    }
    int i = 0;
    while (i < box->count() && QString::compare(box->itemText(i), text, Qt::CaseInsensitive) <= 0)
        ++i;
    box->insertItem(i, text);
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

namespace platform {

namespace {

class ClickFilter : public QObject {
public:
    ClickFilter(QWidget *w, std::function<void()> handler) : QObject(w), m_handler(std::move(handler))
    {
        w->installEventFilter(this);
        w->setCursor(Qt::PointingHandCursor);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
            guarded(m_handler);
            return true;
        }
        return false;
    }

private:
    std::function<void()> m_handler;
};

} // namespace

void onClick(QWidget *w, std::function<void()> handler) { new ClickFilter(w, std::move(handler)); }

} // namespace platform
