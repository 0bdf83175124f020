// The one loader and collector of a screen's bound boxes: each kind of box shows a stored value in its format, a
// Null empties a box while a value the row does not give leaves it alone, and collecting gives the column values in
// table order, each column once.
#include "data/Money.h"
#include "platform/BoundControls.h"
#include "platform/Controls.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QTest>
#include <QWidget>
#include <memory>

// Lets a QTest column carry std::optional<QVariant>. An empty optional means the row gives no
// value for the box, which is not the same as a QVariant() Null.
Q_DECLARE_METATYPE(std::optional<QVariant>)

namespace {

using platform::ControlKind;
using platform::ControlSpec;

// Builds one box of each kind, each bound by setting column on the spec that control() returns.
// Text5 has no column, so loading, clearing and collecting pass over it. Text6 binds "name", which
// is Name in another case, so it counts as a second box of the same column.
platform::FormSpec table()
{
    platform::FormTable t;
    t.control(ControlKind::TextBox, "Text1", QString(), 0, 0, 900, 300).column = "Name";
    t.control(ControlKind::TextBox, "Text2", QString(), 0, 300, 900, 300).column = "Amount";
    t.control(ControlKind::TextBox, "Text3", QString(), 0, 600, 900, 300).column = "DueDate";
    t.control(ControlKind::TextArea, "Text4", QString(), 0, 900, 900, 600).column = "Notes";
    // The list offers Cash and Check; loading a text outside them, such as "Money Order", still
    // shows that text.
    ControlSpec &kind = t.control(ControlKind::ComboBox, "Combo1", QString(), 0, 1500, 900, 300);
    kind.column = "Kind";
    kind.items = {"Cash", "Check"};
    t.control(ControlKind::CheckBox, "Check1", QString(), 0, 1800, 900, 300, "Paid").column = "Paid";
    t.control(ControlKind::Label, "Label1", QString(), 0, 2100, 900, 300).column = "EntryID";
    t.control(ControlKind::TextBox, "Text5", QString(), 0, 2400, 900, 300); // bound to no column
    t.control(ControlKind::TextBox, "Text6", QString(), 0, 2700, 900, 300).column = "name"; // Name again
    return t.rows;
}

// root is declared before controls, so it exists when buildForm parents the boxes to it. root also
// owns those boxes and deletes them with the Form.
struct Form {
    std::unique_ptr<QWidget> root = std::make_unique<QWidget>();
    QHash<QString, QWidget *> controls = platform::buildForm(root.get(), table());
    // An unknown name gives nullptr, as QHash::value does for a missing key.
    QWidget *box(const QString &name) const { return controls.value(name); }
};

} // namespace

class TestBoundControls : public QObject {
    Q_OBJECT

private slots:
    // Columns: the box under test, its text before the load, the value the row gives (or none),
    // and the text it shows after. Money shows 123450 cents as "$1,234.50" and a negative amount
    // in parentheses. A date shows as M/D/YYYY with any time dropped, while a date stored as text
    // is shown as stored. A check box reads as "1" or "0".
    void loadShowsEachKindOfBox_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("before");
        QTest::addColumn<std::optional<QVariant>>("value");
        QTest::addColumn<QString>("shown");

        using V = std::optional<QVariant>;
        QTest::newRow("text") << "Text1" << "old" << V(QVariant("Smith")) << "Smith";
        QTest::newRow("Null empties") << "Text1" << "old" << V(QVariant()) << "";
        QTest::newRow("empty text empties") << "Text1" << "old" << V(QVariant(QString(""))) << "";
        QTest::newRow("not given keeps") << "Text1" << "old" << V() << "old";
        QTest::newRow("money") << "Text2" << "" << V(QVariant::fromValue(data::Money::fromCents(123450)))
                               << "$1,234.50";
        QTest::newRow("negative money") << "Text2" << "" << V(QVariant::fromValue(data::Money::fromDollars(-5)))
                                        << "($5.00)";
        QTest::newRow("date") << "Text3" << "" << V(QVariant(QDate(2024, 1, 15))) << "1/15/2024";
        QTest::newRow("date with time") << "Text3" << ""
                                        << V(QVariant(QDateTime(QDate(2024, 1, 15), QTime(13, 30))))
                                        << "1/15/2024";
        QTest::newRow("date stored as text") << "Text3" << "" << V(QVariant("01/15/24")) << "01/15/24";
        QTest::newRow("number in a label") << "Label1" << "" << V(QVariant(qlonglong(42))) << "42";
        QTest::newRow("text area") << "Text4" << "" << V(QVariant("two\nlines")) << "two\nlines";
        QTest::newRow("list shows its text") << "Combo1" << "Cash" << V(QVariant("Money Order")) << "Money Order";
        QTest::newRow("check: yes") << "Check1" << "0" << V(QVariant(true)) << "1";
        QTest::newRow("check: no") << "Check1" << "1" << V(QVariant(false)) << "0";
        QTest::newRow("check: Null") << "Check1" << "1" << V(QVariant()) << "0";
        // Only "Yes" with that exact case, "true" or "1" check the box; lower-case "yes" and "No"
        // leave it unchecked.
        QTest::newRow("check: text Yes") << "Check1" << "0" << V(QVariant("Yes")) << "1";
        QTest::newRow("check: text yes is no") << "Check1" << "0" << V(QVariant("yes")) << "0";
        QTest::newRow("check: text true") << "Check1" << "0" << V(QVariant("true")) << "1";
        QTest::newRow("check: text 1") << "Check1" << "0" << V(QVariant("1")) << "1";
        QTest::newRow("check: text No") << "Check1" << "1" << V(QVariant("No")) << "0";
        QTest::newRow("check: not given keeps") << "Check1" << "1" << V() << "1";
    }

    // The row gives a value only for the box under test and nullopt for every other bound box, so
    // the others are left as they were. Text5 is set to "unbound" to show that a box with no
    // column is never written.
    void loadShowsEachKindOfBox()
    {
        QFETCH(QString, box);
        QFETCH(QString, before);
        QFETCH(std::optional<QVariant>, value);
        QFETCH(QString, shown);
        Form f;
        platform::setTextOf(f.box(box), before);
        platform::setTextOf(f.box("Text5"), "unbound");
        platform::loadBound(table(), f.controls, [&](const ControlSpec &c) -> std::optional<QVariant> {
            return c.name == box ? value : std::nullopt;
        });
        QCOMPARE(platform::textOf(f.box(box)), shown);
        QCOMPARE(platform::textOf(f.box("Text5")), QString("unbound"));
    }

    // Every bound box (and no other) is asked for its value in table order; `only` narrows the boxes.
    void loadWalksTheBoundBoxesInTableOrder()
    {
        // The row answers with each box's column name, so the order of the asked names can be
        // checked and Text6 ends up showing "name".
        Form f;
        QStringList asked;
        const auto row = [&](const ControlSpec &c) -> std::optional<QVariant> {
            asked << c.name;
            return QVariant(c.column);
        };
        platform::loadBound(table(), f.controls, row);
        QCOMPARE(asked, (QStringList{"Text1", "Text2", "Text3", "Text4", "Combo1", "Check1", "Label1", "Text6"}));
        QCOMPARE(platform::textOf(f.box("Text6")), QString("name"));
        asked.clear();
        // The fourth argument chooses which boxes are loaded at all. Here it keeps the Text boxes
        // only, which leaves out Combo1, Check1 and Label1.
        platform::loadBound(table(), f.controls, row, [](const ControlSpec &c) { return c.name.startsWith("Text"); });
        QCOMPARE(asked, (QStringList{"Text1", "Text2", "Text3", "Text4", "Text6"}));
    }

    // A list shows the text and keeps its chosen entry, or chooses the entry of exactly that text (none without one).
    void loadIntoAList_data()
    {
        // lists holds a BoundList as an int. With ShowText the list shows the text and keeps entry
        // 0. With ChooseEntry it picks the entry whose text matches exactly, case included, or
        // index -1 when none matches.
        QTest::addColumn<int>("lists");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("chosen");
        QTest::newRow("shown, entry kept") << int(platform::BoundList::ShowText) << "Check" << 0;
        QTest::newRow("entry chosen") << int(platform::BoundList::ChooseEntry) << "Check" << 1;
        QTest::newRow("case counts") << int(platform::BoundList::ChooseEntry) << "check" << -1;
        QTest::newRow("no such entry") << int(platform::BoundList::ChooseEntry) << "Money Order" << -1;
    }

    void loadIntoAList()
    {
        QFETCH(int, lists);
        QFETCH(QString, text);
        QFETCH(int, chosen);
        Form f;
        auto *box = qobject_cast<QComboBox *>(f.box("Combo1"));
        // Starting at entry 0 is what makes "entry kept" (index 0) different from "entry chosen"
        // (index 1 for Check).
        box->setCurrentIndex(0);
        platform::loadBound(
            table(), f.controls, [&](const ControlSpec &) -> std::optional<QVariant> { return QVariant(text); },
            [](const ControlSpec &c) { return c.name == "Combo1"; }, platform::BoundList(lists));
        QCOMPARE(box->currentText(), text);
        QCOMPARE(box->currentIndex(), chosen);
    }

    // Every bound box is first given text, so that clearing can be seen. The check box clears to
    // "0" rather than to empty text, and the unbound Text5 keeps "x".
    void clearEmptiesOnlyTheBoundBoxes()
    {
        Form f;
        for (const char *name : {"Text1", "Text5", "Combo1", "Label1"})
            platform::setTextOf(f.box(name), "x");
        platform::setTextOf(f.box("Check1"), "1");
        platform::clearBound(table(), f.controls);
        for (const char *name : {"Text1", "Combo1", "Label1"})
            QCOMPARE(platform::textOf(f.box(name)), QString());
        QCOMPARE(platform::textOf(f.box("Check1")), QString("0"));
        QCOMPARE(platform::textOf(f.box("Text5")), QString("x"));
    }

    // What a save writes: each bound column once (the first box of a column bound twice), in table order, as the
    // boxes' texts, a check box as "1"/"0"; `only` and a text of the screen's own narrow and shape it.
    void collectGivesTheColumnValues()
    {
        // Boxes left untouched give "". Text5 has no column and Text6's "second" is dropped
        // because Name already came from Text1, so seven columns result.
        Form f;
        platform::setTextOf(f.box("Text1"), "Smith");
        platform::setTextOf(f.box("Text2"), "$1,234.50");
        platform::setTextOf(f.box("Combo1"), "Money Order");
        platform::setTextOf(f.box("Check1"), "1");
        platform::setTextOf(f.box("Text5"), "unbound");
        platform::setTextOf(f.box("Text6"), "second");
        const data::ColumnValues all = platform::collectBound(table(), f.controls);
        const data::ColumnValues expected = {{"Name", "Smith"}, {"Amount", "$1,234.50"}, {"DueDate", ""},
                                             {"Notes", ""},     {"Kind", "Money Order"},  {"Paid", "1"},
                                             {"EntryID", ""}};
        QCOMPARE(all, expected);

        // The third argument keeps Text1 and Check1 only. The fourth replaces how a box's text is
        // read, and the appended "!" on "1!" shows it is used for the check box too.
        const data::ColumnValues some = platform::collectBound(
            table(), f.controls, [](const ControlSpec &c) { return c.name == "Text1" || c.name == "Check1"; },
            [](const QWidget *box) { return platform::textOf(box) + "!"; });
        QCOMPARE(some, (data::ColumnValues{{"Name", "Smith!"}, {"Paid", "1!"}}));
    }
};

QTEST_MAIN(TestBoundControls)
#include "tst_boundcontrols.moc"
