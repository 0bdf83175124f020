#pragma once
// The input rules and small behaviours the screens share, attached to real widgets.
#include "Platform.h"

#include <QString>
#include <QStringList>
#include <QList>
#include <functional>

class QComboBox;
class QEvent;
class QObject;
class QLineEdit;
class QWidget;

namespace platform {

// A combo box that must be chosen from its list: any key but Tab and Shift+Tab (and the keys that open the list and
// move in it) beeps, shows `refusal` (OK, no icon, `title`), empties the text (the list stays) and keeps the focus in
// the box. A few lists refuse without the beep.
void makeSelectOnly(QComboBox *box, const QString &refusal, const QString &title = QStringLiteral("INFORMATION!"),
                    bool beepFirst = true);
// The same rule with its variations: lists that refuse the arrow keys too (chosen with the mouse only), that keep
// their text after the refusal, or that leave the focus where the message put it.
struct SelectOnlyOptions {
    bool beepFirst = true;
    bool refuseNavigation = false; // Up, Down and F4 are refused too
    bool emptyText = true;
    bool focusBack = true;
    std::function<bool()> applies; // when set, the rule holds only while it answers true
};
void makeSelectOnly(QComboBox *box, const QString &refusal, const QString &title, const SelectOnlyOptions &options);

// The same refusal, only while `applies` says so (a payee box that takes a typed payee for one category).
void makeSelectOnlyWhile(QComboBox *box, const QString &refusal, std::function<bool()> applies,
                         const QString &title = QStringLiteral("INFORMATION!"));

// At every key release a non-empty text that is not a number beeps, shows "Field only accepts numbers"
// (OK, no icon, "INPUT ERROR!"), empties the box, puts the focus back into it and resets the pointer.
void makeNumericOnly(QLineEdit *box);
// Two amount boxes of which one holds the amount: each has the numbers-only rule (which lets "-5" and "$5" be typed
// from their first sign), and at every key release (any key pressed in the box) that leaves its text empty or a
// number, the other box shows `zero`. A refused text leaves the other box as it is.
// The boxes take no NumericOnly rule of their own.
void makeAmountPair(QLineEdit *first, QLineEdit *second, const QString &zero = QStringLiteral("$00.00"));

enum class LostFocusFormat { Currency, ShortDate };
// When the focus really moves to another control (not when a message box or another window takes it), the text is
// rewritten in the format; empty text and text that is no date stay as they are. A money box (Currency) whose text
// is not an exact amount (platform::parseMoney: "12,50", "1,2345.6", an amount beyond Money's range) gets the
// numbers-only refusal instead: beep, "Field only accepts numbers", the box emptied and the focus back in it.
void formatOnLostFocus(QLineEdit *box, LostFocusFormat format);
// The same with a screen's own rewriting of the text.
void formatOnLostFocus(QLineEdit *box, std::function<QString(const QString &)> format);

// A double click puts today's date ("Short Date") into the box.
void todayOnDoubleClick(QLineEdit *box);

// Sorted lists keep their entries in alphabetical order without regard to case (data::compareCaseless).
void setSorted(QComboBox *box, bool sorted);
void addItem(QComboBox *box, const QString &text);
// Adds many entries at once, in the order adding each in turn would give (one sort for a sorted list).
void addItems(QComboBox *box, const QStringList &items);
// What a filled list shows in its box: the text it showed before, or nothing.
enum class ListText { Keep, Empty };
// The one filling of a list: replaces the whole list at once, as adding each entry in turn would leave it (a sorted
// box: without regard to case, equal entries in the given order); `data`, when given, goes with each entry. No entry
// is chosen afterwards, and the box shows `text`. A list that already holds exactly these entries is left alone
// (with its text and chosen entry) when the text is kept.
void setItems(QComboBox *box, const QStringList &items, const QVariantList &data = {},
              ListText text = ListText::Keep);

// A beep, then the Yes/No question without icon; true unless the answer is No.
bool confirmYesNo(const QString &text, const QString &title = QStringLiteral("CONFIRMATION!"));
// A beep (unless told otherwise), then an OK message without icon.
void inform(const QString &text, const QString &title = QStringLiteral("INFORMATION!"), bool beepFirst = true);

// Runs the handler when the widget is clicked with the left button (on the release). A double click runs it once, not
// twice; `onDoubleClick`, when given, runs after it for the double click.
void onClick(QWidget *w, std::function<void()> handler, std::function<void()> onDoubleClick = {});

// Text of any box the screens use (line edit, text area, combo box, label, check box as "1"/"0").
QString textOf(const QWidget *w);
void setTextOf(QWidget *w, const QString &text);
// Empties each box as setTextOf does (a list keeps its entries, a check box is unticked).
void emptyTexts(const QList<QWidget *> &boxes);
// Shows or hides each widget.
void setShown(const QList<QWidget *> &widgets, bool shown);
// Enables or disables each widget.
void setEnabledAll(const QList<QWidget *> &widgets, bool enabled);

// Lets `rule` see every event of `watched` first (a double click, a release in a list); true swallows the event.
// The rule lives as long as the object.
void watchEvents(QObject *watched, std::function<bool(QEvent *)> rule);

} // namespace platform
