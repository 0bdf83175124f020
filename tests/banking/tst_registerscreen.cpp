// The register screen through its widgets: choosing an account, loading a row, Add and Change stored column by
// column, the refusals, the opening-balance reset, the amount boxes under real keys, the full list and the search.
#include "TestApp.h"
#include "banking/BankInformation.h"
#include "banking/CheckingDepositWithdraw.h"
#include "banking/RegisterList.h"
#include "data/DateText.h"
#include "platform/Formats.h"
#include "shell/Screens.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

using banking::CheckingDepositWithdraw;
using data::Money;
using platform::Answer;
using testing::TestApp;

namespace {

// These texts are compared exactly with the recorded message boxes, so they must match the
// screen's wording character for character.
const QString FirstEntry =
    QStringLiteral("This is the first entry for this account No. Domira will designate it as an opening balance entry.");
const QString Question = QStringLiteral("Are you sure you want to add add a deposit or withdrawal entry?");
const QString DateRefusal = QStringLiteral("Invalid date format. Use m/d/yyyy or mm/dd/yyyy only.");

// Turns a test amount into its stored form. Empty text gives a null QVariant, so the column is
// stored as Null. Any other text is dereferenced straight from Money::parse, so it must be
// readable.
QVariant money(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(*Money::parse(text));
}

} // namespace

// Every test gets a fresh TestApp from init() whose today is 2024-06-15. That is why EntryDate and
// every double-clicked date box compare against that day.
class TestRegisterScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> app;
    // Null until open() runs. cleanup() closes every screen, so each test opens its own screen and
    // never reuses this pointer.
    CheckingDepositWithdraw *s = nullptr;

    void open()
    {
        s = shell::openScreen<CheckingDepositWithdraw>(QStringLiteral("CheckingDepositWithdraw"));
        // Makes the register the active window so key clicks and focus checks land on it.
        // balanceAfterComingBack later relies on switching away and back.
        QApplication::setActiveWindow(s);
    }
    // Inserts an account. The type defaults to "Check", which is where the "*Check" ending of
    // account box items such as "First-100*Check" comes from.
    qint64 bank(const QString &name, const QString &number, const QString &type = QStringLiteral("Check"))
    {
        return app->insert(QStringLiteral("BankInformation"),
                           {{"Bank", name}, {"AccountNo", number}, {"AccountType", type}});
    }
    // A register row; amounts as text ("" is Null).
    qint64 reg(const QString &bankName, const QString &number, const QDate &date, const QString &deposit,
               const QString &withdraw, const QString &opening, const QVariant &first = QVariant(),
               const QVariantMap &more = {})
    {
        // Every row gets type "Check" and an EntryDate equal to its TransactionDate unless `more`
        // overrides them. search() overrides AccountType with "Save".
        QVariantMap row = {{"Bank", bankName},
                           {"AccountNo", number},
                           {"AccountType", "Check"},
                           {"TransactionDate", date},
                           {"EntryDate", date},
                           {"DepositAmount", money(deposit)},
                           {"WithdrawAmount", money(withdraw)},
                           {"OpeningBalance", money(opening)},
                           {"FirstBankEntryOpenBal", first}};
        // QVariantMap::insert replaces an existing key, so entries in `more` win over the defaults
        // above.
        for (auto it = more.begin(); it != more.end(); ++it)
            row.insert(it.key(), it.value());
        return app->insert(QStringLiteral("BankDepostWithDraw"), row);
    }
    // Chooses an entry with the arrow key, as the user can.
    void choose(QComboBox *box, const QString &text)
    {
        // QVERIFY2 returns from this helper only. A missing item records the failure, and the
        // caller's later checks then fail on an unchanged box.
        const int index = box->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        box->setFocus();
        // Selects the entry above the wanted one and presses Down, so the change arrives through
        // the keyboard as a user's would. For the first item this starts from index -1.
        box->setCurrentIndex(index - 1);
        QTest::keyClick(box, Qt::Key_Down);
    }
    void typeInto(QLineEdit *box, const QString &text)
    {
        box->setFocus();
        // Clears first, then types key by key, so the box's own key handling runs for every
        // character.
        box->clear();
        QTest::keyClicks(box, text);
    }
    void clickRow(int row)
    {
        // Clicks the centre of the row's first cell. An invalid rectangle means the row is not
        // laid out, for example when it is beyond the record count.
        const QRect r = s->DataGrid1->visualRect(s->DataGrid1->model()->index(row, 0));
        QVERIFY(r.isValid());
        QTest::mouseClick(s->DataGrid1->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Loads a row as the user does: another row first when it is current already.
    void load(int row)
    {
        // The data control's position is 1-based, so row r is current when the position is r + 1.
        // Clicking the current row again may not count as a new pick, so another row is clicked
        // first. For row 0 that other row is row 1, so the grid then needs at least two rows.
        if (s->Adodc1->absolutePosition() == row + 1)
            clickRow(row == 0 ? 1 : 0);
        clickRow(row);
    }
    QVariant stored(const QString &column, qint64 id)
    {
        // The column name is formatted into the SQL because a column cannot be bound; the id is
        // bound. A deleted row yields a null QVariant, which changeAndDelete relies on.
        return app->scalar(QStringLiteral("SELECT %1 FROM BankDepostWithDraw WHERE TransactionID = ?").arg(column),
                           {id});
    }
    qint64 rows() { return app->scalar(QStringLiteral("SELECT COUNT(*) FROM BankDepostWithDraw")).toLongLong(); }
    QStringList shownIds()
    {
        QStringList ids;
        // Reads the TransactionID text of every record in the order the screen lists them, so
        // comparisons check order as well as membership.
        for (int r = 0; r < s->Adodc1->recordCount(); ++r)
            ids << s->Adodc1->model()->cellText(r, s->Adodc1->fieldIndex(QStringLiteral("TransactionID")));
        return ids;
    }

private slots:
    void init()
    {
        app = std::make_unique<TestApp>(QDate(2024, 6, 15));
    }
    void cleanup()
    {
        // Screens are closed first, while the TestApp they were opened against still exists, and
        // only then is the app destroyed.
        shell::closeAllScreens();
        app.reset();
    }

    // Choosing an account: its opening and current balance, or the first-entry designation.
    void chooseAccount_data()
    {
        QTest::addColumn<QString>("bankName");
        QTest::addColumn<QString>("number");
        // Each entry is split on ';' into bank, number, deposit, withdrawal and opening; an empty
        // field stores Null. None of these rows carries the opening-entry flag.
        QTest::addColumn<QStringList>("registerRows"); // "bank;number;deposit;withdrawal;opening"
        QTest::addColumn<bool>("firstEntry");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("balance");
        // No rows at all: the account is designated for its first entry and both balance boxes
        // stay empty.
        QTest::newRow("no rows") << "First" << "100" << QStringList() << true << "" << "";
        // The first row's opening balance is 0, so the account is still designated even though it
        // already has rows.
        QTest::newRow("first row opening 0") << "First" << "100" << QStringList({"First;100;50;;0", "First;100;9;;9"})
                                             << true << "" << "";
        // Balance traced: the Other Bank row shares number 100 and counts, while the First;1000
        // row does not. The result is 500 − 120.50 = 379.50.
        QTest::newRow("opening entry, other bank sharing the number")
            << "First" << "100" << QStringList({"First;100;500;;500", "Other;100;;120.5;500", "First;1000;7;;7"})
            << false << "$500.00" << "$379.50";
        // The item reads "Smith-Jones-200*Check", so the bank must be separated from the number
        // without breaking at the bank's own dash.
        QTest::newRow("bank holding a dash") << "Smith-Jones" << "200" << QStringList({"Smith-Jones;200;80;;80"})
                                             << false << "$80.00" << "$80.00";
        // A negative balance is shown in parentheses: 10 − 25.25 gives ($15.25).
        QTest::newRow("withdrawals beyond deposits")
            << "First" << "100" << QStringList({"First;100;10;;10", "First;100;;25.25;10"}) << false << "$10.00"
            << "($15.25)";
    }
    void chooseAccount()
    {
        QFETCH(QString, bankName);
        QFETCH(QString, number);
        QFETCH(QStringList, registerRows);
        QFETCH(bool, firstEntry);
        QFETCH(QString, opening);
        QFETCH(QString, balance);
        // An extra account keeps the list holding another entry besides the one chosen.
        bank(QStringLiteral("Decoy"), QStringLiteral("1"));
        bank(bankName, number);
        for (const QString &r : registerRows) {
            const QStringList f = r.split(QLatin1Char(';'));
            reg(f[0], f[1], QDate(2024, 1, 1), f[2], f[3], f[4]);
        }
        open();
        // What a new account choice clears.
        typeInto(s->Text1, QStringLiteral("5"));
        s->setLoadedEntry(77);
        app->platform.clear();
        // Account box items take the form bank-number*type.
        const QString item = bankName + "-" + number + "*Check";
        choose(s->Combo1, item);
        QCOMPARE(s->account().bank, bankName);
        QCOMPARE(s->Text8->text(), number);
        QVERIFY(s->Label11->text().isEmpty());
        QVERIFY(s->Text1->text().isEmpty());
        QVERIFY(s->Text2->text().isEmpty());
        QCOMPARE(s->Text6->text(), opening);
        QCOMPARE(s->Text3->text(), balance);
        if (firstEntry) {
            // A designation shows exactly one information box without a beep, prefills the notes
            // and sets Label14 to "True".
            QCOMPARE(app->platform.messages.size(), 1);
            QCOMPARE(app->platform.lastText(), FirstEntry);
            QCOMPARE(app->platform.messages[0].title, QStringLiteral("INFORMATION!"));
            QVERIFY(!app->platform.messages[0].beepBefore);
            QCOMPARE(s->Text5->toPlainText(), "Opening balance for: " + item);
            QCOMPARE(s->Label14->text(), QStringLiteral("True"));
        } else {
            QVERIFY(app->platform.messages.isEmpty());
            QVERIFY(s->Text5->toPlainText().isEmpty());
            QVERIFY(s->Label14->text().isEmpty());
        }
    }

    // Loading rows: an opening entry, a deposit panel's row (no mark, no notes), and a row of a search list.
    void rowLoad()
    {
        bank(QStringLiteral("Smith-Jones"), QStringLiteral("200"));
        // The opening entry is flagged, the deposit row leaves the flag Null and carries
        // receivable links, and the withdrawal row has the flag false. That gives three different
        // Label14 states to load.
        const qint64 opening = reg("Smith-Jones", "200", QDate(2024, 1, 5), "800", "", "800", true,
                                   {{"Notes", "Opening balance for: Smith-Jones-200*Check"}});
        const qint64 deposit = reg("Smith-Jones", "200", QDate(2024, 2, 5), "125.5", "", "800", QVariant(),
                                   {{"ReceivableID", 3}, {"ReceivableDepositGroupID", 2}});
        reg("Smith-Jones", "200", QDate(2024, 3, 5), "", "300", "800", false, {{"Notes", "Roof"}});
        open();
        // Rows are numbered from 1 in insert order and listed here in that order.
        QCOMPARE(shownIds(), QStringList({"1", "2", "3"}));

        load(0);
        QCOMPARE(s->Combo1->currentText(), QStringLiteral("Smith-Jones-200*Check"));
        QCOMPARE(s->account().accountNo, QStringLiteral("200"));
        QCOMPARE(s->Label14->text(), QStringLiteral("True"));
        QCOMPARE(s->Text1->text(), QStringLiteral("$800.00"));
        QCOMPARE(s->Text4->text(), QStringLiteral("1/5/2024"));
        QCOMPARE(s->Text6->text(), QStringLiteral("$800.00"));
        QCOMPARE(s->Label11->text(), QString::number(opening));
        // Balance traced: 800 + 125.50 − 300 = 625.50. This is the account's balance, not the
        // balance at the loaded row.
        QCOMPARE(s->Text3->text(), QStringLiteral("$625.50")); // the whole account's balance
        // The caption shows the 1-based position of the loaded row out of the record count.
        QCOMPARE(s->Adodc1->caption(), QStringLiteral("1 of 3"));

        load(1);
        // A Null flag loads as "False", an empty withdrawal box and empty notes.
        QCOMPARE(s->Label14->text(), QStringLiteral("False"));
        QCOMPARE(s->Text1->text(), QStringLiteral("$125.50"));
        QVERIFY(s->Text2->text().isEmpty());
        QVERIFY(s->Text5->toPlainText().isEmpty());
        QCOMPARE(s->Label11->text(), QString::number(deposit));

        // A search list has no opening-entry mark: the flag stays empty and a Change writes no reset.
        choose(s->Combo2, QStringLiteral("Deposit"));
        QCOMPARE(shownIds(), QStringList({"1", "2"}));
        load(0);
        QCOMPARE(s->Label11->text(), QString::number(opening));
        QVERIFY(s->Label14->text().isEmpty());
        app->platform.clear();
        typeInto(s->Text1, QStringLiteral("900"));
        QTest::mouseClick(s->Image2, Qt::LeftButton);
        // Only the confirmation appears, with no reset boxes. Row 2's stored OpeningBalance stays
        // 800, showing no reset was written.
        QCOMPARE(app->platform.messages.size(), 1); // the question only, no reset boxes
        // Money units are 10,000 per dollar, as the rows of addStored_data show.
        QCOMPARE(stored("DepositAmount", opening).toLongLong(), Money::fromDollars(900).units());
        QCOMPARE(stored("OpeningBalance", deposit).toLongLong(), Money::fromDollars(800).units());
    }

    // Add stores the entry column by column.
    void addStored_data()
    {
        QTest::addColumn<bool>("openingEntry");
        QTest::addColumn<QString>("deposit");  // typed ("" none)
        QTest::addColumn<QString>("withdraw"); // typed
        QTest::addColumn<QString>("date");
        // Stored units at 10,000 per dollar: 1250 becomes 12,500,000 and 99.99 becomes 999,900.
        QTest::addColumn<qint64>("depositUnits");
        QTest::addColumn<qint64>("withdrawUnits");
        // With no earlier rows, this Add is the account's designated opening entry.
        QTest::newRow("opening entry") << true << "1250" << "" << "1/2/2024" << qint64(12500000) << qint64(0);
        QTest::newRow("opening entry, withdrawal only") << true << "" << "40" << "1/2/2024" << qint64(0)
                                                        << qint64(400000);
        // The dollar sign typed by the user is accepted and dropped.
        QTest::newRow("deposit typed with its sign") << false << "$1250.55" << "" << "12/31/2023" << qint64(12505500)
                                                     << qint64(0);
        // A negative withdrawal is stored as typed: -5 becomes -50,000 units.
        QTest::newRow("negative withdrawal") << false << "" << "-5" << "12/31/2023" << qint64(0) << qint64(-50000);
        // 2/29/2024 is a real leap day, so it must be taken.
        QTest::newRow("withdrawal only") << false << "" << "99.99" << "2/29/2024" << qint64(0) << qint64(999900);
    }
    void addStored()
    {
        QFETCH(bool, openingEntry);
        QFETCH(QString, deposit);
        QFETCH(QString, withdraw);
        QFETCH(QString, date);
        QFETCH(qint64, depositUnits);
        QFETCH(qint64, withdrawUnits);
        // An apostrophe in the bank name and the "Save" type test quoting and the type ending of
        // the account item.
        bank(QStringLiteral("O'Brien Bank"), QStringLiteral("300"), QStringLiteral("Save"));
        // An ordinary entry needs an earlier opening entry. This one and a withdrawal of 200 leave
        // a shown balance of 800.
        if (!openingEntry) {
            reg("O'Brien Bank", "300", QDate(2023, 1, 1), "1000", "", "1000", true);
            reg("O'Brien Bank", "300", QDate(2023, 2, 1), "", "200", "1000", false);
        }
        open();
        choose(s->Combo1, QStringLiteral("O'Brien Bank-300*Save"));
        s->Text4->setFocus();
        QTest::keyClicks(s->Text4, date);
        if (!deposit.isEmpty())
            typeInto(s->Text1, deposit);
        if (!withdraw.isEmpty())
            typeInto(s->Text2, withdraw);
        // Moving the focus out of the amount box turns its text into currency form.
        s->Text5->setFocus(); // leaving the amount box shows it in currency form
        if (!deposit.isEmpty())
            QCOMPARE(s->Text1->text(), platform::currency(*Money::parse(deposit)));
        // Only ordinary entries get typed notes; an opening entry's notes were prefilled when the
        // account was chosen.
        if (!openingEntry)
            QTest::keyClicks(s->Text5, QStringLiteral("Smith's check"));
        app->platform.clear();
        QTest::mouseClick(s->Image1, Qt::LeftButton);
        QCOMPARE(app->platform.messages.size(), 1);
        QCOMPARE(app->platform.messages[0].text, Question);
        QCOMPARE(app->platform.messages[0].title, QStringLiteral("CONFIRMATION!"));
        // The new row is the one with the highest TransactionID.
        const qint64 id = app->scalar(QStringLiteral("SELECT MAX(TransactionID) FROM BankDepostWithDraw")).toLongLong();
        QCOMPARE(stored("Bank", id).toString(), QStringLiteral("O'Brien Bank"));
        QCOMPARE(stored("AccountNo", id).toString(), QStringLiteral("300"));
        QCOMPARE(stored("AccountType", id).toString(), QStringLiteral("Save"));
        QCOMPARE(stored("DepositAmount", id).toLongLong(), depositUnits);
        QCOMPARE(stored("WithdrawAmount", id).toLongLong(), withdrawUnits);
        const QDate d = *data::parseDateText(date);
        // TransactionDate is stored as ISO text, while EntryDate is the app's fixed today.
        QCOMPARE(stored("TransactionDate", id).toString(), d.toString(Qt::ISODate));
        QCOMPARE(stored("EntryDate", id).toString(), QStringLiteral("2024-06-15"));
        // EntryYear comes from the transaction date, so 12/31/2023 stores "2023".
        QCOMPARE(stored("EntryYear", id).toString(), QString::number(d.year()));
        QCOMPARE(stored("FirstBankEntryOpenBal", id).toInt(), openingEntry ? 1 : 0);
        if (openingEntry) {
            // An opening entry stores its deposit as its opening balance and a balance of 0.
            QCOMPARE(stored("OpeningBalance", id).toLongLong(), depositUnits);
            QCOMPARE(stored("Balance", id).toLongLong(), 0);
            QCOMPARE(stored("Notes", id).toString(), QStringLiteral("Opening balance for: O'Brien Bank-300*Save"));
        } else {
            QCOMPARE(stored("OpeningBalance", id).toLongLong(), Money::fromDollars(1000).units());
            // An ordinary entry stores the account's opening balance of 1000 and the balance shown
            // before it, 1000 − 200 = 800.
            QCOMPARE(stored("Balance", id).toLongLong(), Money::fromDollars(800).units()); // shown before the entry
            QCOMPARE(stored("Notes", id).toString(), QStringLiteral("Smith's check"));
        }
        QVERIFY(stored("ReceivableID", id).isNull());
        QVERIFY(stored("PayableID", id).isNull());
        // The list and the account list are rebuilt; the fields are cleared.
        QCOMPARE(s->Adodc1->recordCount(), int(rows()));
        QVERIFY(s->Combo1->currentText().isEmpty());
        QVERIFY(s->Text1->text().isEmpty());
        QVERIFY(s->Label14->text().isEmpty());
        // Add clears the visible fields but leaves the hidden account number box as it was.
        QCOMPARE(s->Text8->text(), QStringLiteral("300")); // the hidden account number stays
    }

    // The opening entry is the row flagged as such, whatever its amount: an opening entry of 0 is not designated
    // again, and an account never gets a second one, not even when one was written after the designation.
    void oneOpeningEntryWhateverItsAmount()
    {
        bank(QStringLiteral("First"), QStringLiteral("100"));
        open();
        // Types a date and a withdrawal, empties the recorded messages and presses Add.
        auto enter = [this](const QString &withdrawal) {
            typeInto(s->Text4, QStringLiteral("1/2/2024"));
            typeInto(s->Text2, withdrawal);
            app->platform.clear();
            QTest::mouseClick(s->Image1, Qt::LeftButton);
        };
        auto flagged = [this] {
            // Counts every flagged row, whatever its account.
            return app->scalar("SELECT COUNT(*) FROM BankDepostWithDraw WHERE FirstBankEntryOpenBal <> 0").toLongLong();
        };
        app->platform.clear();
        choose(s->Combo1, QStringLiteral("First-100*Check"));
        QCOMPARE(app->platform.messageTexts(), QStringList{FirstEntry});
        enter(QStringLiteral("40"));
        // A withdrawal-only first entry is still flagged, with an opening balance of 0 because the
        // deposit box was empty.
        QCOMPARE(flagged(), 1);
        QCOMPARE(app->scalar("SELECT OpeningBalance FROM BankDepostWithDraw").toLongLong(), 0);
        app->platform.clear();
        choose(s->Combo1, QStringLiteral("First-100*Check"));
        // Choosing the account again gives no designation, because a flagged row exists even
        // though its opening balance is 0.
        QVERIFY(app->platform.messages.isEmpty());
        QVERIFY(s->Label14->text().isEmpty());
        enter(QStringLiteral("5"));
        QCOMPARE(rows(), 2);
        // The second entry is stored unflagged, so the flagged count stays 1.
        QCOMPARE(flagged(), 1);

        // Designated, then an opening entry is written elsewhere: Add refuses to write a second one.
        bank(QStringLiteral("Second"), QStringLiteral("200"));
        // Form_Activate reloads the account list so the newly inserted bank can be chosen.
        s->Form_Activate();
        choose(s->Combo1, QStringLiteral("Second-200*Check"));
        QCOMPARE(s->Label14->text(), QStringLiteral("True"));
        // This flagged row is written behind the screen's back, after the designation was shown.
        reg("Second", "200", QDate(2024, 1, 1), "0", "", "0", true);
        enter(QStringLiteral("7"));
        QCOMPARE(app->platform.messageTexts(),
                 QStringList{"This account already has its opening balance entry. Choose the account again, then add "
                             "the entry."});
        // Three rows means Add wrote nothing: the first account's two plus the one inserted
        // directly. Two flagged rows are that account's opening entry and the inserted one.
        QCOMPARE(rows(), 3);
        QCOMPARE(flagged(), 2);
    }

    // A two-digit year is judged alike whether the date box was left before Add or not; a date stored with a time
    // loads as a short date.
    void dateBoxOneRule()
    {
        bank(QStringLiteral("First"), QStringLiteral("100"));
        const qint64 id = reg("First", "100", QDate(2024, 1, 1), "100", "", "100", true);
        reg("First", "100", QDate(2024, 1, 2), "", "1", "100", false);
        // A stored time part must not show in the date box.
        app->exec("UPDATE BankDepostWithDraw SET TransactionDate = '2024-01-15 00:00:00' WHERE TransactionID = ?", {id});
        open();
        // Loads the row by its position in the shown list rather than by assuming an index.
        load(int(shownIds().indexOf(QString::number(id))));
        QCOMPARE(s->Label11->text(), QString::number(id));
        QCOMPARE(s->Text4->text(), QStringLiteral("1/15/2024"));
        s->Command5_Click();
        choose(s->Combo1, QStringLiteral("First-100*Check"));
        // The same refusal must come whether or not the focus left the date box before Add.
        // Leaving does not reformat a two-digit year, and the row count stays 2.
        for (const bool leaveFirst : {false, true}) {
            typeInto(s->Text1, QStringLiteral("5"));
            typeInto(s->Text4, QStringLiteral("12/31/23"));
            if (leaveFirst)
                s->Text5->setFocus();
            QCOMPARE(s->Text4->text(), QStringLiteral("12/31/23"));
            app->platform.clear();
            QTest::mouseClick(s->Image1, Qt::LeftButton);
            QCOMPARE(app->platform.messageTexts(), QStringList{DateRefusal});
            QCOMPARE(rows(), 2);
        }
        // A four-digit date still takes the short form on leaving, and is taken by Add left or not.
        typeInto(s->Text4, QStringLiteral("01/05/2024"));
        s->Text5->setFocus();
        // Leaving the box drops the leading zeros of a four-digit date.
        QCOMPARE(s->Text4->text(), QStringLiteral("1/5/2024"));
        typeInto(s->Text1, QStringLiteral("5"));
        // An ISO date typed without leaving the box is still taken by Add.
        typeInto(s->Text4, QStringLiteral("2024-03-07"));
        app->platform.clear();
        QTest::mouseClick(s->Image1, Qt::LeftButton);
        QCOMPARE(app->platform.messageTexts(), QStringList{Question});
        QCOMPARE(rows(), 3);
        QCOMPARE(app->scalar("SELECT TransactionDate FROM BankDepostWithDraw ORDER BY TransactionID DESC LIMIT 1")
                     .toString(),
                 QStringLiteral("2024-03-07"));
        // The loaded row's deposit is untouched, showing that the Adds wrote new rows.
        QCOMPARE(stored("DepositAmount", id).toLongLong(), Money::fromDollars(100).units());
    }

    // Each refusal with its text, focus and what it empties; nothing written.
    void refusals_data()
    {
        QTest::addColumn<QString>("button"); // Image1 Add, Image2 Change, Image3 Delete
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("deposit");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus"); // "" unchanged
        QTest::addColumn<QString>("dateAfter");
        const QString item = QStringLiteral("First-100*Check");
        // The doubled single quotes are part of the message text and are compared as they are.
        const QString reAdd = QStringLiteral("You cannot re-add an existing entry. Click the ''Clear Fields'' button, "
                                             "and then add a new entry.");
        // The re-add refusal needs a loaded entry. Focus goes to the account box and the date is
        // kept.
        QTest::newRow("re-add") << "Image1" << true << item << "5" << "1/1/2024" << reAdd << "Combo1" << "1/1/2024";
        // The same refusals are generated for Add and Change. For Change a row is loaded, so the
        // check that an entry is selected passes.
        for (const QString b : {"Image1", "Image2"}) {
            const bool change = b == QLatin1String("Image2");
            QTest::addRow("%s no account", qPrintable(b)) << b << change << "" << "5" << "1/1/2024" << "Enter bank."
                                                          << "Combo1" << "1/1/2024";
            QTest::addRow("%s no amount", qPrintable(b))
                << b << change << item << "" << "1/1/2024" << "Enter either a deposit or withdrawal amount." << ""
                << "1/1/2024";
            // Date refusals empty the date box and put the focus in it.
            QTest::addRow("%s no date", qPrintable(b)) << b << change << item << "5" << "" << "Enter transaction date."
                                                       << "Text4" << "";
            QTest::addRow("%s two-digit year", qPrintable(b))
                << b << change << item << "5" << "12/31/23" << DateRefusal << "Text4" << "";
            // 2/30/2024 has the right form but no such day, and gets the same refusal as a
            // two-digit year.
            QTest::addRow("%s no date at all", qPrintable(b))
                << b << change << item << "5" << "2/30/2024" << DateRefusal << "Text4" << "";
        }
        // With nothing loaded, Change and Delete are refused whatever the other fields hold.
        QTest::newRow("change nothing loaded") << "Image2" << false << item << "5" << "1/1/2024"
                                               << "You must select an entry from the list before changing it." << ""
                                               << "1/1/2024";
        QTest::newRow("delete nothing loaded") << "Image3" << false << item << "5" << "1/1/2024"
                                               << "You must select an entry from the list before deleting it." << ""
                                               << "1/1/2024";
    }
    void refusals()
    {
        QFETCH(QString, button);
        QFETCH(bool, loaded);
        QFETCH(QString, account);
        QFETCH(QString, deposit);
        QFETCH(QString, date);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QFETCH(QString, dateAfter);
        bank(QStringLiteral("First"), QStringLiteral("100"));
        const qint64 id = reg("First", "100", QDate(2023, 1, 1), "1000", "", "1000", true);
        reg("First", "100", QDate(2023, 2, 1), "", "1", "1000", false);
        open();
        if (loaded)
            load(0);
        // The account is set directly rather than by key. An empty account matches no item, so the
        // index becomes -1.
        s->Combo1->setCurrentIndex(s->Combo1->findText(account));
        s->Combo1->setEditText(account);
        // setText bypasses the amount box's key handling, so the deposit keeps its raw text and
        // never becomes "$00.00".
        s->Text1->setText(deposit);
        s->Text2->clear();
        s->Text4->setText(date);
        // The focus is parked on the notes box so refusals that move no focus can be recognised.
        s->Text5->setFocus();
        QWidget *before = QApplication::focusWidget();
        app->platform.clear();
        // The button is found by its object name, as given in the row.
        QTest::mouseClick(s->findChild<QToolButton *>(button), Qt::LeftButton);
        QCOMPARE(app->platform.messages.size(), 1);
        QCOMPARE(app->platform.messages[0].text, message);
        // Refusals carry the application title and a beep before the box.
        QCOMPARE(app->platform.messages[0].title, platform::AppTitle);
        QVERIFY(app->platform.messages[0].beepBefore);
        QCOMPARE(QApplication::focusWidget(), focus.isEmpty() ? before : s->control(focus));
        QCOMPARE(s->Text4->text(), dateAfter);
        QCOMPARE(s->Text1->text(), deposit); // no "$0.00" before the question
        // Nothing is written: still two rows, and the loaded row's deposit is still 1000.
        QCOMPARE(rows(), 2);
        QCOMPARE(stored("DepositAmount", id).toLongLong(), Money::fromDollars(1000).units());
    }

    // An amount the program cannot read is refused before the question; nothing is written and the box keeps it.
    void unreadableAmountIsRefused()
    {
        bank(QStringLiteral("First"), QStringLiteral("100"));
        reg("First", "100", QDate(2024, 1, 1), "1000", "", "1000", true);
        open();
        choose(s->Combo1, QStringLiteral("First-100*Check"));
        typeInto(s->Text4, QStringLiteral("6/1/2024"));
        // "-" is let through as the start of a negative number, and typing into the withdrawal box
        // zeroes the deposit box.
        typeInto(s->Text2, QStringLiteral("-")); // let through as the start of "-5"
        QCOMPARE(s->Text1->text(), QStringLiteral("$00.00"));
        app->platform.clear();
        QTest::mouseClick(s->Image1, Qt::LeftButton);
        QCOMPARE(app->platform.messages.size(), 1);
        // The message quotes the offending text exactly as the box holds it.
        QCOMPARE(app->platform.lastText(),
                 QStringLiteral("The Withdrawal Ammount box holds \"-\", which is not an amount. Nothing was saved."));
        QCOMPARE(QApplication::focusWidget(), s->Text2);
        QCOMPARE(s->Text2->text(), QStringLiteral("-"));
        QCOMPARE(rows(), 1);
    }

    // Changing the opening entry rewrites the opening balance of every row of the number, whatever its bank, after
    // 4 + n boxes; the fields keep the entry; a second Change still writes the loaded entry.
    void openingBalanceReset()
    {
        bank(QStringLiteral("First"), QStringLiteral("100"));
        const qint64 first = reg("First", "100", QDate(2024, 1, 1), "1000", "", "1000", true);
        // This row has another bank but the same number, so the reset must reach it.
        const qint64 other = reg("Other Bank", "100", QDate(2024, 1, 2), "50", "", "1000", false);
        reg("First", "100", QDate(2024, 1, 3), "", "75", "1000", QVariant(), {{"PayableID", 4}});
        // The same bank with another number, and flagged. The reset must leave it alone.
        const qint64 foreign = reg("First", "1000", QDate(2024, 1, 4), "5", "", "5", true);
        open();
        load(0);
        QCOMPARE(s->Label11->text(), QString::number(first));
        typeInto(s->Text1, QStringLiteral("1200"));
        app->platform.clear();
        QTest::mouseClick(s->Image2, Qt::LeftButton);
        QStringList texts;
        for (const testing::Message &m : app->platform.messages)
            texts << m.text;
        // After the confirmation come 4 fixed boxes and one "=Account no" box per row of number
        // 100. There are n = 3 such rows, giving 7.
        QCOMPARE(texts, QStringList({Question, "100", "= True", "100", "True", "=Account no", "=Account no",
                                     "=Account no"}));
        for (int i = 1; i < texts.size(); ++i) {
            QCOMPARE(app->platform.messages[i].title, platform::AppTitle);
            QVERIFY(!app->platform.messages[i].beepBefore);
        }
        const qint64 units = Money::fromDollars(1200).units();
        // Exactly three rows now hold 1200 dollars: the three rows of number 100.
        QCOMPARE(app->scalar("SELECT COUNT(*) FROM BankDepostWithDraw WHERE OpeningBalance = ?", {units}).toInt(), 3);
        QCOMPARE(stored("DepositAmount", first).toLongLong(), units);
        // Changing the opening entry keeps its flag set.
        QCOMPARE(stored("FirstBankEntryOpenBal", first).toInt(), 1);
        QCOMPARE(stored("OpeningBalance", other).toLongLong(), units);
        QCOMPARE(stored("OpeningBalance", foreign).toLongLong(), Money::fromDollars(5).units());
        // The fields keep the changed entry; the grid was rebuilt.
        QCOMPARE(s->Label11->text(), QString::number(first));
        // After the Change the deposit box keeps the raw "1200" rather than a currency form.
        QCOMPARE(s->Text1->text(), QStringLiteral("1200"));
        QCOMPARE(s->Combo1->currentText(), QStringLiteral("First-100*Check"));
        // A second Change writes the loaded entry, whatever row the rebuilt grid holds current.
        s->Adodc1->setAbsolutePosition(3);
        typeInto(s->Text1, QStringLiteral("1300"));
        QTest::mouseClick(s->Image2, Qt::LeftButton);
        QCOMPARE(stored("DepositAmount", first).toLongLong(), Money::fromDollars(1300).units());
        QCOMPARE(stored("OpeningBalance", other).toLongLong(), Money::fromDollars(1300).units());
        // The other number's flagged row is untouched by both Changes.
        QCOMPARE(stored("DepositAmount", foreign).toLongLong(), Money::fromDollars(5).units());
    }

    // A reset the database refuses part-way leaves every row as it was and is reported; the fields stay.
    void failedResetKeepsEveryRow()
    {
        bank(QStringLiteral("First"), QStringLiteral("100"));
        const qint64 first = reg("First", "100", QDate(2024, 1, 1), "1000", "", "1000", true);
        const qint64 last = reg("First", "100", QDate(2024, 1, 2), "50", "", "1000", false);
        // This SQLite trigger aborts any OpeningBalance update on the second row, so the reset
        // fails after it has started.
        app->exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF OpeningBalance ON BankDepostWithDraw "
                                 "WHEN old.TransactionID = %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                      .arg(last));
        open();
        load(0);
        typeInto(s->Text1, QStringLiteral("1200"));
        app->platform.clear();
        QTest::mouseClick(s->Image2, Qt::LeftButton);
        QCOMPARE(app->platform.messages.last().title, QStringLiteral("INFORMATION!"));
        QVERIFY(app->platform.lastText().contains(QLatin1String("disk full")));
        // Both the first row's deposit and its opening balance are unchanged, so the Change and
        // its reset were undone together.
        QCOMPARE(stored("DepositAmount", first).toLongLong(), Money::fromDollars(1000).units());
        QCOMPARE(stored("OpeningBalance", first).toLongLong(), Money::fromDollars(1000).units());
        QCOMPARE(s->Text1->text(), QStringLiteral("1200"));
        // The grid still shows the old amount, with a thousands separator, in column 6 of the
        // first row.
        QCOMPARE(s->Adodc1->model()->cellText(0, 6), QStringLiteral("$1,000.00"));
    }

    // An ordinary Change: today's EntryDate, the shown balance, the flag and opening balance kept; the next pick
    // is absorbed. Delete asks with the position and removes the loaded row only.
    void changeAndDelete()
    {
        bank(QStringLiteral("First"), QStringLiteral("100"));
        reg("First", "100", QDate(2024, 1, 1), "1000", "", "1000", true);
        const qint64 id = reg("First", "100", QDate(2024, 2, 1), "", "100", "1000", false,
                              {{"ReceivableID", 9}, {"CheckNo", "77"}});
        open();
        load(1);
        // Shown balance traced: 1000 − 100 = 900.
        QCOMPARE(s->Text3->text(), QStringLiteral("$900.00"));
        typeInto(s->Text2, QStringLiteral("150"));
        // Typing a withdrawal writes "$00.00" into the deposit box, and that is stored as 0 units.
        QCOMPARE(s->Text1->text(), QStringLiteral("$00.00"));
        QTest::mouseClick(s->Image2, Qt::LeftButton);
        QCOMPARE(stored("WithdrawAmount", id).toLongLong(), Money::fromDollars(150).units());
        QCOMPARE(stored("DepositAmount", id).toLongLong(), 0);
        // Balance keeps the 900 shown when the row was loaded; it is not recomputed with the new
        // 150.
        QCOMPARE(stored("Balance", id).toLongLong(), Money::fromDollars(900).units());
        QCOMPARE(stored("EntryDate", id).toString(), QStringLiteral("2024-06-15"));
        QCOMPARE(stored("FirstBankEntryOpenBal", id).toInt(), 0);
        QCOMPARE(stored("OpeningBalance", id).toLongLong(), Money::fromDollars(1000).units());
        // Columns the screen does not edit, such as the receivable link and check number, survive
        // the Change.
        QCOMPARE(stored("ReceivableID", id).toInt(), 9);
        QCOMPARE(stored("CheckNo", id).toString(), QStringLiteral("77"));
        QVERIFY(s->Label11->text().isEmpty());
        // After a Change the next pick is absorbed; the one after loads.
        clickRow(0);
        QVERIFY(s->Label11->text().isEmpty());
        clickRow(1);
        QCOMPARE(s->Label11->text(), QString::number(id));

        app->platform.clear();
        // Answers Yes to the delete question.
        app->platform.answer(Answer::Yes);
        QTest::mouseClick(s->Image3, Qt::LeftButton);
        // The question names the 1-based position of the loaded row, not its TransactionID.
        QCOMPARE(app->platform.messages[0].text, QStringLiteral("Delete record 2?"));
        QCOMPARE(app->platform.messages[0].icon, platform::Icon::Question);
        QCOMPARE(rows(), 1);
        QVERIFY(stored("TransactionID", id).isNull());
        QVERIFY(s->Label11->text().isEmpty());
        // After the delete, no pending grid pick is left to be swallowed.
        QVERIFY(!s->SkipGridRowChange.isSet());
    }

    // Coming back from another window where the account's register changed (a payable paid from it) shows the
    // account's balance as it is now, and an entry added then stores that balance.
    void balanceAfterComingBack()
    {
        bank(QStringLiteral("First"), QStringLiteral("100"));
        reg("First", "100", QDate(2024, 1, 1), "1000", "", "1000", true);
        open();
        choose(s->Combo1, QStringLiteral("First-100*Check"));
        QCOMPARE(s->Text3->text(), QStringLiteral("$1,000.00"));

        // Activating another screen and then the register again makes the register refresh on
        // activation.
        auto *other = shell::openScreen<banking::BankInformation>(QStringLiteral("BankInformation"));
        QApplication::setActiveWindow(other);
        // A payable withdrawal written while the register is inactive.
        reg("First", "100", QDate(2024, 2, 10), "", "250.75", "1000", QVariant(), {{"PayableID", 1}});
        QApplication::setActiveWindow(s);
        QCOMPARE(s->Combo1->currentText(), QStringLiteral("First-100*Check"));
        QCOMPARE(s->Text6->text(), QStringLiteral("$1,000.00"));
        // The opening balance stays 1000 while the balance becomes 1000 − 250.75 = 749.25.
        QCOMPARE(s->Text3->text(), QStringLiteral("$749.25"));

        typeInto(s->Text4, QStringLiteral("3/1/2024"));
        typeInto(s->Text1, QStringLiteral("20"));
        app->platform.answer(Answer::Yes);
        QTest::mouseClick(s->Image1, Qt::LeftButton);
        QCOMPARE(rows(), 3);
        // The third row, id 3, stores the refreshed balance 749.25 as it stood before the new
        // deposit.
        QCOMPARE(stored("Balance", 3).toLongLong(), Money::parse(QStringLiteral("749.25"))->units());
    }

    // The amount boxes under real keys.
    void amountBoxes()
    {
        bank(QStringLiteral("First"), QStringLiteral("100"));
        reg("First", "100", QDate(2024, 1, 1), "1000", "", "1000", true);
        reg("First", "100", QDate(2024, 2, 1), "0", "100", "1000", false);
        open();
        // A letter after digits: the digits already zeroed the other box; the letter empties this one.
        s->Text1->setFocus();
        QTest::keyClicks(s->Text1, QStringLiteral("12"));
        QCOMPARE(s->Text2->text(), QStringLiteral("$00.00"));
        // Plants text to show that the refused letter does not zero the other box.
        s->Text2->setText(QStringLiteral("kept"));
        app->platform.clear();
        QTest::keyClick(s->Text1, Qt::Key_A);
        QCOMPARE(app->platform.lastText(), QStringLiteral("Field only accepts numbers"));
        QCOMPARE(app->platform.messages.last().title, QStringLiteral("INPUT ERROR!"));
        QVERIFY(s->Text1->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), s->Text1);
        QCOMPARE(s->Text2->text(), QStringLiteral("kept"));
        // Backspace down to nothing still zeroes the other box.
        QTest::keyClicks(s->Text1, QStringLiteral("7"));
        s->Text2->setText(QStringLiteral("9"));
        // Deleting the last digit still zeroes the other box.
        QTest::keyClick(s->Text1, Qt::Key_Backspace);
        QVERIFY(s->Text1->text().isEmpty());
        QCOMPARE(s->Text2->text(), QStringLiteral("$00.00"));
        // Tab from one box into the other leaves the amount typed.
        QTest::keyClicks(s->Text1, QStringLiteral("250"));
        // Tab moves straight to the withdrawal box and formats the deposit as "$250.00".
        QTest::keyClick(s->Text1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), s->Text2);
        QCOMPARE(s->Text1->text(), QStringLiteral("$250.00"));
        // A loaded withdrawal: an arrow key in the deposit box replaces it.
        load(1);
        // A loaded zero shows as "$0.00", while the zeroing done by key handling writes "$00.00".
        QCOMPARE(s->Text1->text(), QStringLiteral("$0.00"));
        QCOMPARE(s->Text2->text(), QStringLiteral("$100.00"));
        s->Text1->setFocus();
        // Even a non-printing arrow key counts as editing the deposit, so the loaded withdrawal is
        // replaced by "$00.00".
        QTest::keyClick(s->Text1, Qt::Key_Left);
        QCOMPARE(s->Text2->text(), QStringLiteral("$00.00"));
        // The date box: today on a double click, short date on leaving, other text as typed.
        QTest::mouseDClick(s->Text4, Qt::LeftButton);
        QCOMPARE(s->Text4->text(), QStringLiteral("6/15/2024"));
        typeInto(s->Text4, QStringLiteral("2024-03-07"));
        s->Text5->setFocus();
        // An ISO date is turned into m/d/yyyy on leaving the box.
        QCOMPARE(s->Text4->text(), QStringLiteral("3/7/2024"));
    }

    // Each category: the rows listed in their order, the layout, the frame and the boxes emptied.
    void search_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("value"); // chosen from the list when it holds it, else typed then Search
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QStringList>("ids");
        // Rows inserted in search(): 1 is First 100, 1/1, the opening entry; 2 is First 100, 3/1,
        // a deposit of 50 in group 7; 3 is First 100, 2/1, a withdrawal of 20 in group 7 with
        // check 101; 4 is O'Brien Savings 200, 1/20, Save.
        QTest::newRow("check no") << "Check No." << "101" << "" << "" << QStringList({"3"});
        // February to March gives row 3 (2/1) before row 2 (3/1): these rows come in date order,
        // not id order.
        QTest::newRow("transaction date") << "Transaction Date" << "" << "2/1/2024" << "3/31/2024"
                                          << QStringList({"3", "2"});
        // EntryDate equals TransactionDate in these rows, so January gives rows 1 (1/1) and 4
        // (1/20).
        QTest::newRow("entry date") << "Entry Date" << "" << "1/1/2024" << "1/31/2024" << QStringList({"1", "4"});
        QTest::newRow("transaction id with decimals") << "Transaction ID" << "1.7" << "" << "" << QStringList({"2"});
        // The typed id is rounded as transactionNumber does: 1.7 and 2.5 both give 2.
        QTest::newRow("transaction id half to even") << "Transaction ID" << "2.5" << "" << "" << QStringList({"2"});
        // A leading blank does not stop the group from being found.
        QTest::newRow("group id") << "Group ID" << " 7" << "" << "" << QStringList({"2", "3"});
        QTest::newRow("account no") << "Account No" << "100" << "" << "" << QStringList({"1", "2", "3"});
        QTest::newRow("account type") << "Account Type" << "Save" << "" << "" << QStringList({"4"});
        QTest::newRow("bank with apostrophe") << "Bank" << "O'Brien Savings" << "" << "" << QStringList({"4"});
        // Rows with a deposit, in transaction-date order: 1/1, 1/20, then 3/1.
        QTest::newRow("deposit") << "Deposit" << "" << "" << "" << QStringList({"1", "4", "2"});
        QTest::newRow("withdrawal") << "Withdrawal" << "" << "" << "" << QStringList({"3"});
        QTest::newRow("nothing found") << "Check No." << "999" << "" << "" << QStringList();
    }
    void search()
    {
        QFETCH(QString, category);
        QFETCH(QString, value);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QStringList, ids);
        bank(QStringLiteral("First"), QStringLiteral("100"));
        // The same account inserted twice, so the number 100 appears twice in the value list.
        bank(QStringLiteral("First"), QStringLiteral("100")); // a number held twice
        bank(QStringLiteral("O'Brien Savings"), QStringLiteral("200"), QStringLiteral("Save"));
        reg("First", "100", QDate(2024, 1, 1), "1000", "", "1000", true);
        reg("First", "100", QDate(2024, 3, 1), "50", "", "1000", false, {{"ReceivableDepositGroupID", 7}});
        reg("First", "100", QDate(2024, 2, 1), "", "20", "1000", false,
            {{"ReceivableDepositGroupID", 7}, {"CheckNo", "101"}});
        reg("O'Brien Savings", "200", QDate(2024, 1, 20), "5", "", "5", true, {{"AccountType", "Save"}});
        open();
        choose(s->Combo2, category);
        // When searchCategory gives nothing for a category, choosing it alone must produce the
        // list, and this block is skipped.
        const auto c = banking::searchCategory(category);
        if (c) {
            QVERIFY(s->Frame2->isVisible());
            QCOMPARE(s->Frame2->title(), c->frameCaption);
            QCOMPARE(s->Combo3->isVisible(), !c->dates);
            QCOMPARE(s->Text9->isVisible(), c->dates);
            // The search layout at once, before anything is searched.
            QCOMPARE(s->DataGrid1->columnWidthTwips(5), 0);
            QVERIFY(s->DataGrid1->columnWidthTwips(10) > 0);
            if (c->dates) {
                s->Text9->setText(start);
                s->Text10->setText(end);
                QTest::mouseClick(s->Image5, Qt::LeftButton);
            } else if (s->Combo3->findText(value) >= 0) {
                // Picking a value in the list starts the search without pressing Search.
                choose(s->Combo3, value); // a pick searches at once
            } else {
                s->Combo3->setEditText(value);
                QTest::mouseClick(s->Image5, Qt::LeftButton);
            }
        }
        QCOMPARE(shownIds(), ids);
        // Every finished search leaves 13 columns, hides the frame and empties the boxes.
        QCOMPARE(s->Adodc1->columnCount(), 13);
        QVERIFY(!s->Frame2->isVisible());
        QVERIFY(s->Combo2->currentText().isEmpty());
        QVERIFY(s->Combo3->currentText().isEmpty());
        QVERIFY(s->Text9->text().isEmpty());
        const QVector<int> widths = banking::searchWidths();
        // Each column is hidden exactly where searchWidths gives 0.
        for (int i = 0; i < widths.size(); ++i)
            QCOMPARE(s->DataGrid1->columnWidthTwips(i) == 0, widths[i] == 0);
        if (!ids.isEmpty()) // the amounts in money form
            QVERIFY((s->DataGrid1->model()->index(0, 6).data().toString()
                     + s->DataGrid1->model()->index(0, 7).data().toString())
                        .startsWith(QLatin1Char('$')));
    }

    // The value lists: every account number (duplicates kept), the distinct types and banks.
    void valueLists()
    {
        bank(QStringLiteral("First"), QStringLiteral("100"));
        bank(QStringLiteral("First"), QStringLiteral("100"));
        bank(QStringLiteral("O'Brien"), QStringLiteral("200"), QStringLiteral("Save"));
        open();
        const QList<std::pair<QString, QStringList>> lists = {
            {"Account No", {"100", "100", "200"}}, {"Account Type", {"Check", "Save"}}, {"Bank", {"First", "O'Brien"}}};
        for (const auto &[category, values] : lists) {
            choose(s->Combo2, category);
            QStringList got;
            for (int i = 0; i < s->Combo3->count(); ++i)
                got << s->Combo3->itemText(i);
            QCOMPARE(got, values);
            // Image6 cancels the search frame before the next category is chosen.
            QTest::mouseClick(s->Image6, Qt::LeftButton);
        }
    }

    // Date refusals stop the search with their focus; Cancel keeps the category and the grid.
    void searchRefusalsAndCancel()
    {
        bank(QStringLiteral("First"), QStringLiteral("100"));
        reg("First", "100", QDate(2024, 1, 1), "1000", "", "1000", true);
        open();
        // The first pair has a bad start (two-digit year) and the second a bad end; the focus must
        // go to the box holding the bad date.
        const QList<std::pair<QString, QString>> dates = {{"12/31/23", "1/1/2024"}, {"1/1/2024", "June"}};
        for (const auto &[start, end] : dates) {
            choose(s->Combo2, QStringLiteral("Transaction Date"));
            s->Text9->setText(start);
            s->Text10->setText(end);
            app->platform.clear();
            QTest::mouseClick(s->Image5, Qt::LeftButton);
            QCOMPARE(app->platform.lastText(), DateRefusal);
            QVERIFY(app->platform.messages.last().beepBefore);
            QCOMPARE(QApplication::focusWidget(), start == "12/31/23" ? s->Text9 : s->Text10);
            QVERIFY(s->Frame2->isVisible());
            // A refused search keeps both the typed date and the chosen category.
            QCOMPARE(s->Text9->text(), start);
            QCOMPARE(s->Combo2->currentText(), QStringLiteral("Transaction Date"));
        }
        QTest::mouseDClick(s->Text10, Qt::LeftButton);
        QCOMPARE(s->Text10->text(), QStringLiteral("6/15/2024"));
        // Cancel hides the frame and empties the date boxes but keeps the category and the grid's
        // record.
        QTest::mouseClick(s->Image6, Qt::LeftButton);
        QVERIFY(!s->Frame2->isVisible());
        QCOMPARE(s->Combo2->currentText(), QStringLiteral("Transaction Date"));
        QVERIFY(s->Text9->text().isEmpty());
        QVERIFY(s->Text10->text().isEmpty());
        QCOMPARE(s->Adodc1->recordCount(), 1);
        // A key in the category box is refused and empties it.
        app->platform.clear();
        // Typing in the category box is refused and empties it.
        QTest::keyClick(s->Combo2, Qt::Key_X);
        QCOMPARE(app->platform.lastText(), QStringLiteral("You must select a search category."));
        QCOMPARE(app->platform.messages.last().title, QStringLiteral("INFORMATION!"));
        QVERIFY(s->Combo2->currentText().isEmpty());
        // "All Categories": the full list in transaction-date and bank order, full layout, frame hidden.
        choose(s->Combo2, QStringLiteral("Check No."));
        choose(s->Combo2, QStringLiteral("All Categories"));
        QVERIFY(!s->Frame2->isVisible());
        QCOMPARE(s->Combo2->currentText(), QStringLiteral("All Categories"));
        // The full list has 15 columns. Column 5 is shown and columns 10 and 14 are hidden, the
        // opposite of the search layout for 5 and 10.
        QCOMPARE(s->Adodc1->columnCount(), 15);
        QVERIFY(s->DataGrid1->columnWidthTwips(5) > 0);
        QCOMPARE(s->DataGrid1->columnWidthTwips(10), 0);
        QCOMPARE(s->DataGrid1->columnWidthTwips(14), 0);
    }

    // The account box refuses keys; the hidden account number and the balances stay.
    void accountBoxRefusesKeys()
    {
        bank(QStringLiteral("First"), QStringLiteral("100"));
        reg("First", "100", QDate(2024, 1, 1), "1000", "", "1000", true);
        open();
        choose(s->Combo1, QStringLiteral("First-100*Check"));
        app->platform.clear();
        // A key in the account box empties its text but leaves the hidden number and the shown
        // balance as they were.
        QTest::keyClick(s->Combo1, Qt::Key_Q);
        QCOMPARE(app->platform.lastText(), QStringLiteral("You must select a bank and checking account No."));
        QCOMPARE(app->platform.messages.last().title, QStringLiteral("INFORMATION!"));
        QVERIFY(s->Combo1->currentText().isEmpty());
        QCOMPARE(s->Text8->text(), QStringLiteral("100"));
        QCOMPARE(s->Text3->text(), QStringLiteral("$1,000.00"));
        QVERIFY(s->Check1->isChecked());
    }
};

// QTEST_MAIN builds a full QApplication, which these widget tests need, unlike the GUI-less list
// test.
QTEST_MAIN(TestRegisterScreen)
#include "tst_registerscreen.moc"
