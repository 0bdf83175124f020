// The grid layer on a small table of its own: layouts by position, which moves signal a row change, writes shown
// and stored, position and count, fields by name in any case.
#include "TestApp.h"
#include "platform/DataGrid.h"
#include "platform/FormBuilder.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <sqlite3.h>

using data::Money;
using platform::DataControl;
using platform::DataGrid;
using platform::GridModel;
using platform::GridSource;

namespace {

const QString Source = QStringLiteral("SELECT Name, Price, Bought, Note, ItemID FROM Items ORDER BY Name");

// Counts the statements a connection runs while it lives.
class StatementCount {
public:
    explicit StatementCount(data::Connection &c) : m_db(c.handle())
    {
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &StatementCount::onStatement, this);
    }
    ~StatementCount() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    // The statements run since the last call.
    int taken() { return std::exchange(m_count, 0); }

private:
    static int onStatement(unsigned, void *self, void *, void *)
    {
        ++static_cast<StatementCount *>(self)->m_count;
        return 0;
    }
    sqlite3 *m_db;
    int m_count = 0;
};

// Debug builds watch every grid's model with Qt's model tester, which reads a cell of its own at every change of
// the rows; a test that counts the reads of the source itself takes the tester off first.
void unwatch(QAbstractItemModel *model)
{
    qDeleteAll(model->findChildren<QAbstractItemModelTester *>(Qt::FindDirectChildrenOnly));
}

} // namespace

class TestDataGrid : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TestApp> app;
    std::unique_ptr<QWidget> form;
    DataControl *control = nullptr;
    DataGrid *grid = nullptr;

    void clickRow(int row, int column = 0)
    {
        const QRect r = grid->visualRect(grid->model()->index(row, column));
        QVERIFY(r.isValid());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    }

private slots:
    void init()
    {
        app = std::make_unique<testing::TestApp>();
        app->exec(QStringLiteral("CREATE TABLE Items (ItemID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT COLLATE "
                                 "NOCASE, Price CURRENCY, Bought DATETIME, Note TEXT COLLATE NOCASE)"));
        app->exec(QStringLiteral("CREATE TABLE Coded (Code TEXT PRIMARY KEY, Label TEXT)"));
        app->insert(QStringLiteral("Items"), {{"Name", "Pear"}, {"Price", QVariant::fromValue(Money::fromCents(125000))},
                                              {"Bought", QDate(2024, 3, 5)}, {"Note", "2024-06-07"}});
        app->insert(QStringLiteral("Items"), {{"Name", "apple"}, {"Price", QVariant::fromValue(Money())},
                                              {"Bought", QVariant()}, {"Note", "O'Brien"}});
        app->insert(QStringLiteral("Items"), {{"Name", "Fig"}, {"Price", QVariant::fromValue(Money::fromCents(-1250))},
                                              {"Bought", QDate(2023, 12, 31)}, {"Note", QVariant()}});
        form = std::make_unique<QWidget>();
        form->resize(900, 500);
        platform::FormTable t;
        t.control(platform::ControlKind::DataControl, "Adodc1", "", 0, 5000, 4000, 330, "Adodc1");
        t.control(platform::ControlKind::DataGrid, "DataGrid1", "", 0, 0, 12000, 4900).dataSource = "Adodc1";
        const auto made = platform::buildForm(form.get(), t.rows);
        control = qobject_cast<DataControl *>(made.value("Adodc1"));
        grid = qobject_cast<DataGrid *>(made.value("DataGrid1"));
        QVERIFY(control && grid);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        control->setRecordSource(Source);
        control->refresh();
    }
    void cleanup()
    {
        form.reset();
        app.reset();
    }

    void rowsInStatementOrderHeadedByNames()
    {
        QCOMPARE(control->fieldNames(), QStringList({"Name", "Price", "Bought", "Note", "ItemID"}));
        QCOMPARE(grid->model()->headerData(3, Qt::Horizontal).toString(), QString("Note"));
        QCOMPARE(control->recordCount(), 3);
        QCOMPARE(control->absolutePosition(), 1); // a refresh makes the first row current
        QCOMPARE(grid->model()->index(0, 0).data().toString(), QString("apple"));
        QCOMPARE(grid->model()->index(2, 0).data().toString(), QString("Pear"));
        QVERIFY(!(grid->model()->flags(grid->model()->index(0, 0)) & Qt::ItemIsEditable));
        QVERIFY(control->canWrite());
        QCOMPARE(control->keyColumn(), QString("ItemID"));
    }

    void layoutByPosition_data()
    {
        QTest::addColumn<int>("layoutColumns");
        QTest::newRow("fewer than the grid") << 3;
        QTest::newRow("as many as the grid") << 5;
        QTest::newRow("more than the grid") << 8;
    }
    void layoutByPosition()
    {
        QFETCH(int, layoutColumns);
        platform::GridLayout layout;
        const QVector<int> widths{1500, 1200, 1000, 0, 900, 800, 0, 700};
        for (int i = 0; i < layoutColumns; ++i)
            layout << platform::GridColumn{widths[i], {}};
        layout[1].format = platform::moneyCellFormat();
        layout[2].format = platform::shortDateCellFormat();
        if (layoutColumns > 3)
            layout[3].format = platform::shortDateCellFormat();
        grid->applyLayout(layout);
        QCOMPARE(grid->columnWidthTwips(0), 1500);
        QCOMPARE(grid->columnWidthTwips(1), 1200);
        QCOMPARE(grid->isColumnHidden(3), layoutColumns > 3);
        QVERIFY(!grid->isColumnHidden(4));
        auto cell = [&](int r, int c) { return grid->model()->index(r, c).data().toString(); };
        QCOMPARE(cell(0, 1), QString("$0.00"));
        QCOMPARE(cell(1, 1), QString("-$12.50"));
        QCOMPARE(cell(2, 1), QString("$1,250.00"));
        QCOMPARE(cell(2, 2), QString("3/5/2024"));
        QCOMPARE(cell(0, 2), QString()); // Null shows nothing
        QCOMPARE(cell(2, 3), layoutColumns > 3 ? QString("6/7/2024") : QString("2024-06-07"));
        QCOMPARE(cell(0, 3), QString("O'Brien"));
        // The layout survives a refresh.
        control->refresh();
        QCOMPARE(grid->columnWidthTwips(0), 1500);
        QCOMPARE(grid->isColumnHidden(3), layoutColumns > 3);
        QCOMPARE(cell(1, 1), QString("-$12.50"));
    }

    void defaultCellTexts()
    {
        QCOMPARE(platform::defaultCellText(QDate(2024, 6, 5)), QString("6/5/2024"));
        QCOMPARE(platform::defaultCellText(QVariant::fromValue(Money::fromCents(120050))), QString("1200.5"));
        QCOMPARE(platform::defaultCellText(true), QString("True"));
        QCOMPARE(platform::defaultCellText(QVariant()), QString());
        QCOMPARE(platform::moneyCellFormat()(QVariant()), QString());
    }

    void fieldsByNameInAnyCase()
    {
        control->setAbsolutePosition(3);
        QCOMPARE(control->value("NAME").toString(), QString("Pear"));
        QCOMPARE(control->value("price").value<Money>(), Money::fromCents(125000));
        QCOMPARE(control->value("Bought").toDate(), QDate(2024, 3, 5));
        QCOMPARE(control->fieldText("bought"), QString("3/5/2024"));
        QVERIFY(!control->hasField("Missing"));
        QCOMPARE(control->fieldIndex("itemid"), 4);
        QVERIFY_THROWS_EXCEPTION(data::DbError, control->value("Missing"));
        // A repeated name gives the first.
        control->setRecordSource("SELECT Name, Note AS name FROM Items ORDER BY ItemID");
        control->refresh();
        QCOMPARE(control->value("NAME").toString(), QString("Pear"));
        // Bound parameters; a statement that finds nothing gives an empty grid.
        control->setRecordSource("SELECT Name FROM Items WHERE Note = ?", {"O'Brien"});
        control->refresh();
        QCOMPARE(control->recordCount(), 1);
        QCOMPARE(control->value("Name").toString(), QString("apple"));
        control->setRecordSource("SELECT Name FROM Items WHERE Note = ?", {"nobody"});
        control->refresh();
        QCOMPARE(control->recordCount(), 0);
        QCOMPARE(control->absolutePosition(), 0);
        QVERIFY_THROWS_EXCEPTION(data::DbError, control->value("Name"));
    }

    void userMovesSignalRowChanges()
    {
        QSignalSpy changes(control, &DataControl::rowChanged);
        clickRow(1);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(control->absolutePosition(), 2);
        QCOMPARE(control->value("Name").toString(), QString("Fig"));
        clickRow(1, 2); // another column of the same row
        QCOMPARE(changes.count(), 2);
        clickRow(1, 2); // the same cell again: no move
        QCOMPARE(changes.count(), 2);
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(changes.count(), 3);
        QCOMPARE(control->value("Name").toString(), QString("Pear"));
        control->refresh(); // a refresh moves nothing a screen should load
        QCOMPARE(changes.count(), 3);
        QCOMPARE(control->absolutePosition(), 1);
        platform::recordPositionCaption(control);
        QCOMPARE(control->caption(), QString("1 of 3"));
    }

    // After a refresh the grid shows the control's current row (the first) selected without a move; a caption that
    // shows the position names that row, a designed caption stays. A click on the selected row still loads it.
    void refreshShowsTheCurrentRowAndItsPosition_data()
    {
        QTest::addColumn<bool>("positionShown"); // a row was loaded and its position written before the refresh
        QTest::addColumn<QString>("note");       // the rows listed: Note = ?, or every row when empty
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("selectedRow"); // -1: none
        QTest::newRow("position, every row") << true << "" << "1 of 3" << 0;
        QTest::newRow("position, one row") << true << "O'Brien" << "1 of 1" << 0;
        QTest::newRow("position, no row") << true << "nobody" << "0 of 0" << -1;
        QTest::newRow("designed caption, every row") << false << "" << "Adodc1" << 0;
        QTest::newRow("designed caption, no row") << false << "nobody" << "Adodc1" << -1;
    }
    void refreshShowsTheCurrentRowAndItsPosition()
    {
        QFETCH(bool, positionShown);
        QFETCH(QString, note);
        QFETCH(QString, caption);
        QFETCH(int, selectedRow);
        clickRow(2);
        if (positionShown) {
            platform::recordPositionCaption(control);
            QCOMPARE(control->caption(), QString("3 of 3"));
        }
        if (!note.isEmpty())
            control->setRecordSource("SELECT Name, Price, Bought, Note, ItemID FROM Items WHERE Note = ?", {note});
        QSignalSpy changes(control, &DataControl::rowChanged);
        control->refresh();
        QCOMPARE(changes.count(), 0);
        QCOMPARE(control->caption(), caption);
        QCOMPARE(control->absolutePosition(), selectedRow + 1);
        const QModelIndexList selected = grid->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), selectedRow < 0 ? 0 : 1);
        if (selectedRow < 0)
            return;
        QCOMPARE(selected.first().row(), selectedRow);
        clickRow(selectedRow);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(control->absolutePosition(), selectedRow + 1);
    }

    // Coming into the grid (Tab, a screen opening) moves nothing: no cell becomes current and no row change is
    // signalled; a click on the selected row still loads it.
    void focusComingInIsNoMove()
    {
        QSignalSpy changes(control, &DataControl::rowChanged);
        QFocusEvent comingIn(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(grid, &comingIn);
        QCOMPARE(changes.count(), 0);
        QVERIFY(!grid->currentIndex().isValid());
        QCOMPARE(grid->selectionModel()->selectedRows().size(), 1);
        clickRow(0);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(grid->currentIndex().row(), 0);
    }

    // The cells and headers have a face of a fixed pixel size: on a display of 144 dots per inch a text is as wide
    // as on one of 96, so the column widths, given in pixels, hold the same texts on both.
    void faceIsIndependentOfTheDisplay_data()
    {
        QTest::addColumn<bool>("header");
        QTest::newRow("cells") << false;
        QTest::newRow("headers") << true;
    }
    void faceIsIndependentOfTheDisplay()
    {
        QFETCH(bool, header);
        const QFont face = header ? grid->horizontalHeader()->font() : grid->font();
        QVERIFY(face.pixelSize() > 0);
        QCOMPARE(face.pixelSize(), DataGrid::gridFont().pixelSize());
        auto display = [](int dpi) {
            QImage image(1, 1, QImage::Format_RGB32);
            image.setDotsPerMeterX(qRound(dpi / 0.0254));
            image.setDotsPerMeterY(qRound(dpi / 0.0254));
            return image;
        };
        const QImage at96 = display(96), at144 = display(144);
        QCOMPARE(at144.logicalDpiY(), 144);
        for (const QString &text : {QStringLiteral("12/15/2024"), QStringLiteral("$12,345.00"),
                                    QStringLiteral("ProRatedAmount")}) {
            QCOMPARE(QFontMetrics(face, &at144).horizontalAdvance(text), QFontMetrics(face, &at96).horizontalAdvance(text));
            QCOMPARE(QFontMetrics(face, &at144).height(), QFontMetrics(face, &at96).height());
        }
    }

    void addShowsRowLastAndSignalsOnce_data()
    {
        QTest::addColumn<bool>("clickedFirst");
        QTest::newRow("after a row was clicked") << true;
        QTest::newRow("straight after the refresh") << false;
    }
    void addShowsRowLastAndSignalsOnce()
    {
        QFETCH(bool, clickedFirst);
        if (clickedFirst)
            clickRow(0);
        QSignalSpy changes(control, &DataControl::rowChanged);
        const QVariant key = control->addRow({{"Name", "Banana"}, {"Price", "$2.50"}, {"Bought", QDate(2024, 1, 2)}});
        QCOMPARE(changes.count(), 1);
        QCOMPARE(control->recordCount(), 4);
        QCOMPARE(control->absolutePosition(), 4); // last until the next refresh, although sorted before "Fig"
        QCOMPARE(control->value("ItemID"), key);
        QCOMPARE(grid->model()->index(3, 0).data().toString(), QString("Banana"));
        QCOMPARE(grid->currentIndex().row(), 3);
        QCOMPARE(app->scalar("SELECT Price FROM Items WHERE ItemID = ?", {key}).toLongLong(), 25000LL);
        control->refresh();
        QCOMPARE(grid->model()->index(1, 0).data().toString(), QString("Banana"));
        QCOMPARE(changes.count(), 1);
    }

    void changeFindsItsRowByKey()
    {
        control->setAbsolutePosition(1); // "apple" current; change "Pear" (third row) by its key
        const qint64 pear = app->scalar("SELECT ItemID FROM Items WHERE Name = 'Pear'").toLongLong();
        QSignalSpy changes(control, &DataControl::rowChanged);
        QCOMPARE(control->changeRow(pear, {{"Note", "Bob's"}, {"Price", "12.5"}}), 1);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(grid->model()->index(2, 3).data().toString(), QString("Bob's"));
        QCOMPARE(control->value("Name").toString(), QString("apple"));
        QCOMPARE(app->scalar("SELECT Note FROM Items WHERE ItemID = ?", {pear}).toString(), QString("Bob's"));
        // A row written elsewhere shows once read again.
        app->exec("UPDATE Items SET Note = 'elsewhere' WHERE ItemID = ?", {pear});
        control->reloadRow(pear);
        QCOMPARE(grid->model()->index(2, 3).data().toString(), QString("elsewhere"));
    }

    void deleteMovesAndSignalsOnce_data()
    {
        QTest::addColumn<int>("currentRow");   // 1-based
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<int>("positionAfter");
        QTest::addColumn<QString>("currentAfter");
        QTest::newRow("current row, next one comes up") << 2 << "Fig" << 2 << "Pear";
        QTest::newRow("last row, the one before comes up") << 3 << "Pear" << 2 << "Fig";
        QTest::newRow("a row before the current one") << 3 << "apple" << 2 << "Pear";
        QTest::newRow("a row after the current one") << 1 << "Pear" << 1 << "apple";
    }
    void deleteMovesAndSignalsOnce()
    {
        QFETCH(int, currentRow);
        QFETCH(QString, deleted);
        QFETCH(int, positionAfter);
        QFETCH(QString, currentAfter);
        clickRow(currentRow - 1);
        const qint64 key = app->scalar("SELECT ItemID FROM Items WHERE Name = ?", {deleted}).toLongLong();
        QSignalSpy changes(control, &DataControl::rowChanged);
        QCOMPARE(control->deleteRow(key), 1);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(control->recordCount(), 2);
        QCOMPARE(control->absolutePosition(), positionAfter);
        QCOMPARE(control->value("Name").toString(), currentAfter);
        QCOMPARE(grid->currentIndex().row(), positionAfter - 1);
        QCOMPARE(app->scalar("SELECT COUNT(*) FROM Items WHERE ItemID = ?", {key}).toInt(), 0);
    }

    void deletingTheOnlyRowLeavesNoCurrentRow()
    {
        control->setRecordSource("SELECT * FROM Items WHERE Name = ?", {"fig"});
        control->refresh();
        QCOMPARE(control->recordCount(), 1);
        QSignalSpy changes(control, &DataControl::rowChanged);
        control->deleteRow(control->currentKey());
        QCOMPARE(changes.count(), 1);
        QCOMPARE(control->recordCount(), 0);
        QVERIFY(!control->hasCurrentRow());
    }

    void tableWithTextKey()
    {
        app->insert("Coded", {{"Code", "B"}, {"Label", "bee"}});
        app->insert("Coded", {{"Code", "A"}, {"Label", "ay"}});
        control->setRecordSource("SELECT Label, Code FROM Coded ORDER BY Code");
        control->refresh();
        QCOMPARE(control->keyColumn(), QString("Code"));
        QCOMPARE(control->currentKey().toString(), QString("A"));
        control->changeRow("B", {{"Label", "b2"}});
        QCOMPARE(grid->model()->index(1, 0).data().toString(), QString("b2"));
        control->deleteRow("A");
        QCOMPARE(control->value("Label").toString(), QString("b2"));
    }

    void statementsThatCannotBeWritten()
    {
        control->setRecordSource("SELECT Note, COUNT(*) AS N FROM Items GROUP BY Note ORDER BY Note");
        control->refresh();
        QVERIFY(!control->canWrite());
        QCOMPARE(control->recordCount(), 3);
        QVERIFY_THROWS_EXCEPTION(data::DbError, control->addRow({{"Name", "x"}}));
        // A statement that fails leaves the control empty and says why.
        control->setRecordSource("SELECT Nothing FROM Items");
        QVERIFY_THROWS_EXCEPTION(data::DbError, control->refresh());
        QCOMPARE(control->recordCount(), 0);
        QCOMPARE(grid->model()->columnCount(), 0);
    }

    // A change reads its row back as the table holds it (here a trigger rewrites another column of it) and tells
    // the views of that row alone; the other rows are not read again.
    void changeReloadsItsRowAndSignalsIt()
    {
        app->exec("CREATE TRIGGER Repriced AFTER UPDATE OF Price ON Items BEGIN "
                  "UPDATE Items SET Note = 'repriced' WHERE ItemID = NEW.ItemID; END");
        const qint64 fig = app->scalar("SELECT ItemID FROM Items WHERE Name = 'Fig'").toLongLong();
        QCOMPARE(grid->model()->index(1, 3).data().toString(), QString());
        QSignalSpy changed(control->model(), &QAbstractItemModel::dataChanged);
        StatementCount statements(app->db());
        QCOMPARE(control->changeRow(fig, {{"Price", "12.5"}}), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex(), control->model()->index(1, 0));
        QCOMPARE(changed.first().at(1).toModelIndex(), control->model()->index(1, 4));
        statements.taken();
        QCOMPARE(grid->model()->index(1, 3).data().toString(), QString("repriced"));
        QCOMPARE(control->valueAt(1, 1).value<Money>(), Money::fromCents(1250));
        QCOMPARE(grid->model()->index(0, 0).data().toString(), QString("apple"));
        QCOMPARE(statements.taken(), 0); // the changed row was read by the change, the others are still held
    }

    // The rows of a one-table SELECT are read when first needed, 128 at a time: a refresh reads the keys alone,
    // the first value read reads its block, any other value of that block reads nothing more.
    void rowsAreReadLazilyInBlocks()
    {
        {
            data::Transaction tx(app->db(), QStringLiteral("test unit"));
            for (int i = 0; i < 1000; ++i)
                app->exec("INSERT INTO Items (Name, Price) VALUES (?, ?)",
                          {QString("n%1").arg(i, 4, 10, QChar('0')), i});
            tx.commit();
        }
        GridSource source;
        unwatch(source.model());
        source.setConnection(&app->db());
        source.setRecordSource("SELECT Name, Price FROM Items WHERE Name LIKE 'n%' ORDER BY Name DESC");
        StatementCount statements(app->db());
        source.refresh();
        QCOMPARE(source.recordCount(), 1000);
        QCOMPARE(statements.taken(), 2); // the table looked up, and the keys in the statement's order: no row
        const struct {
            int row;
            int statements;
        } reads[] = {{0, 1}, {127, 0}, {5, 0}, {128, 1}, {255, 0}, {999, 1}, {896, 0}, {895, 1}, {768, 0}, {0, 0}};
        for (const auto &read : reads) {
            QCOMPARE(source.valueAt(read.row, 0).toString(), QString("n%1").arg(999 - read.row, 4, 10, QChar('0')));
            QCOMPARE(statements.taken(), read.statements);
        }
        // Seen through a grid: showing the first rows reads their block, whatever the count.
        control->setRecordSource(source.recordSource());
        control->refresh();
        QTest::qWait(50);
        QVERIFY(statements.taken() <= 3);
        QCOMPARE(grid->model()->index(999, 0).data().toString(), QString("n0000"));
        QCOMPARE(statements.taken(), 1);
    }

    // The grid's model keeps Qt's model rules through every change of its rows, on its own and behind a proxy that
    // sorts by its typed sort role (a failure of the tester fails the test). A refresh is one reset: it signals no
    // change of cells besides.
    void modelKeepsTheRules_data()
    {
        QTest::addColumn<bool>("behindProxy");
        QTest::newRow("alone") << false;
        QTest::newRow("behind a sorting proxy") << true;
    }
    void modelKeepsTheRules()
    {
        QFETCH(bool, behindProxy);
        platform::GridLayout layout(5, platform::GridColumn{1000, {}});
        layout[1].format = platform::moneyCellFormat();
        grid->applyLayout(layout);
        QAbstractItemModel *model = control->model();
        QSortFilterProxyModel proxy;
        if (behindProxy) {
            proxy.setSourceModel(model);
            proxy.setSortRole(GridModel::SortRole);
            proxy.sort(1); // by amount
            model = &proxy;
        }
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        auto names = [&] {
            QStringList shown;
            for (int r = 0; r < model->rowCount(); ++r)
                shown << model->index(r, 0).data().toString();
            return shown;
        };
        QSignalSpy cellsChanged(control->model(), &QAbstractItemModel::dataChanged);
        control->refresh();
        QCOMPARE(cellsChanged.count(), 0);
        QCOMPARE(names(), behindProxy ? QStringList({"Fig", "apple", "Pear"}) : QStringList({"apple", "Fig", "Pear"}));
        const QVariant key = control->addRow({{"Name", "Banana"}, {"Price", "$2.50"}});
        QCOMPARE(names(), behindProxy ? QStringList({"Fig", "apple", "Banana", "Pear"})
                                      : QStringList({"apple", "Fig", "Pear", "Banana"}));
        control->changeRow(key, {{"Price", "($20.00)"}, {"Note", "changed"}});
        QCOMPARE(names().first(), behindProxy ? QString("Banana") : QString("apple"));
        QCOMPARE(control->deleteRow(key), 1);
        QCOMPARE(names(), behindProxy ? QStringList({"Fig", "apple", "Pear"}) : QStringList({"apple", "Fig", "Pear"}));
        control->setRecordSource("SELECT Nothing FROM Items");
        QVERIFY_THROWS_EXCEPTION(data::DbError, control->refresh());
        QCOMPARE(model->rowCount(), 0);
        QCOMPARE(model->columnCount(), 0);
        control->setRecordSource(Source);
        control->refresh();
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(cellsChanged.count(), 1); // the change's row alone
    }

    // Amounts are right-aligned, other cells keep the view's alignment; the sort role orders money exactly and
    // dates as dates (Null last), and the cells' texts follow the layout's formats without a refresh.
    void moneyAlignedAndTypedSortRole()
    {
        GridModel *model = control->model();
        const QVariant right = QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(model->index(0, 1).data(Qt::TextAlignmentRole), right);
        QVERIFY(!model->index(0, 0).data(Qt::TextAlignmentRole).isValid());
        QVERIFY(!model->index(0, 2).data(Qt::TextAlignmentRole).isValid());
        QCOMPARE(model->index(1, 1).data(GridModel::SortRole), QVariant(-125000LL));
        QCOMPARE(model->index(2, 2).data(GridModel::SortRole), QVariant(QDate(2024, 3, 5)));
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(model);
        proxy.setSortRole(GridModel::SortRole);
        proxy.sort(2);
        QCOMPARE(proxy.index(0, 0).data().toString(), QString("Fig"));
        QCOMPARE(proxy.index(1, 0).data().toString(), QString("Pear"));
        QCOMPARE(proxy.index(2, 0).data().toString(), QString("apple")); // no date
        QCOMPARE(proxy.index(0, 1).data().toString(), QString("-12.5"));
        platform::GridLayout layout(2);
        layout[1].format = platform::moneyCellFormat();
        grid->applyLayout(layout);
        QCOMPARE(proxy.index(0, 1).data().toString(), QString("-$12.50"));
    }

    void manyRowsAreReadInBlocks()
    {
        data::Transaction tx(app->db(), QStringLiteral("test unit"));
        for (int i = 0; i < 1000; ++i)
            app->exec("INSERT INTO Items (Name, Price) VALUES (?, ?)", {QString("n%1").arg(i, 4, 10, QChar('0')), i});
        tx.commit();
        control->setRecordSource("SELECT Name, Price FROM Items WHERE Name LIKE 'n%' ORDER BY Name DESC");
        control->refresh();
        QCOMPARE(control->recordCount(), 1000);
        QCOMPARE(grid->model()->index(0, 0).data().toString(), QString("n0999"));
        QCOMPARE(grid->model()->index(999, 0).data().toString(), QString("n0000"));
        QCOMPARE(grid->model()->index(500, 0).data().toString(), QString("n0499"));
    }
};

QTEST_MAIN(TestDataGrid)
#include "tst_datagrid.moc"
