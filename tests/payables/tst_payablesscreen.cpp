// The payables screen through its real widgets: the controls at opening, the list and its layout, loading stored
// entries into the panel, the two clears, the payment category with its lists, captions and enabled states, the
// payee and expense choices, the typing guards and the date and amount boxes.
#include "PayablesFixture.h"

using namespace testing;
using payables::AccountsPayable;
using platform::Answer;

// Qt Test runs each private slot below as a test function, with init before it and cleanup after
// it; a slot with a matching _data slot runs once per row that slot adds, reading the row through
// QFETCH or QTEST.
class TestPayablesScreen : public QObject, public PayablesFixture {
    Q_OBJECT

private slots:
    // Runs before every test function and before every data row, so each row starts from the state
    // setUp builds rather than from what the previous row left behind.
    void init() { setUp(); }
    // Paired with init, so tearDown runs once for every setUp.
    void cleanup() { tearDown(); }

    void opening()
    {
        open();
        QCOMPARE(s->windowTitle(), QStringLiteral("Domira Property Management - Accounts Payable"));
        // QVERIFY2 passes the control's name as the failure text, so a failing run reports which
        // of these controls was left visible.
        for (const char *hidden : {"Frame1", "Frame2", "Label17", "Label10", "Label11", "Text8", "Frame3", "Command2",
                                   "Command3", "Command4", "Command8", "Command7", "Command6", "Command10", "Command1"})
            QVERIFY2(!s->control(hidden)->isVisible(), hidden);
        QVERIFY(s->Check4->isChecked());
        // The expense list and its label both start disabled; the categories test expects a tenant
        // or vendor category to enable them and a company expense to leave them off.
        QVERIFY(!s->Combo6->isEnabled() && !s->Label12->isEnabled());
        QCOMPARE(items(s->Combo3), (QStringList{"Tenant", "Vendor", "Company Expense"}));
        // Compared exactly, so the trailing spaces in "Company Expense " and "Tenant " are part of
        // the item texts; the search tests choose the items with those same spaces.
        QCOMPARE(items(s->Combo5),
                 (QStringList{"All Categories", "Cash", "Certified Check", "Check", "Company Expense ", "Credit",
                              "Entry Date", "Hold Payment", "Money Order", "Other", "Payment Date", "Tenant ", "Vendor"}));
        // The search box opens with its list filled but no item chosen.
        QCOMPARE(s->Combo5->currentText(), QString());
        QCOMPARE(s->Check3->text(), QStringLiteral("List  as a Unit Expense"));
        // The payment methods: bank accounts, the card and the fixed four, in alphabetical order.
        QCOMPARE(items(s->Combo1),
                 (QStringList{"Cash", "Certified Check", "First Bank-100*Check", "First Bank-200*Save",
                              "Hold Payment", "Money Order", "NoDeposit Bank-400*Check", "Odd Bank-500*Money Market",
                              "Second-Bank-300*Special", "Visa-4111"}));
        // The expense types from the lookup list, sorted.
        QVERIFY(items(s->Combo6).contains("Property Management"));
        // A copy is sorted without regard to case and compared with the list as shown, so the
        // comparison fails if the screen orders its expense types any other way.
        QStringList sorted = items(s->Combo6);
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
        QCOMPARE(items(s->Combo6), sorted);
    }

    void gridLayout()
    {
        // payable() with no arguments stores one entry; its payment date and amount are what the
        // two cell checks at the end read.
        payable();
        open();
        // The names are compared by position, so ChargeAgainstUnit and TrackingID are each
        // expected at two column numbers.
        const QStringList headers = {"Payee", "EntryDate", "PaymentDate", "Unit", "ExpenseType", "PayeeCategory",
                                     "Amount", "Paid", "PaymentMethod", "CheckCreditCardNo", "TrackingID", "Reason",
                                     "Type", "ChargeAgainstUnit", "Cleared", "ChargeAgainstUnit", "TrackingID",
                                     "PaymentYear", "ReportName", "PayableID"};
        // One expected width per header, in the same order; each column's width is compared with
        // platform::twips of this number times 15.
        const QVector<int> widths = {1500, 900, 1100, 1500, 1500, 1500, 1000, 500, 1300, 1500,
                                     0,    0,   0,    0,    700,  1500, 0,    0,   0,    0};
        QCOMPARE(s->DataGrid1->model()->columnCount(), 20);
        for (int c = 0; c < 20; ++c) {
            QCOMPARE(s->DataGrid1->model()->headerData(c, Qt::Horizontal).toString(), headers.at(c));
            QCOMPARE(s->DataGrid1->columnWidthTwips(c), platform::twips(widths.at(c)) * 15);
        }
        // Column 6, Amount, is shown as currency with a thousands comma and two decimals, so
        // 1234.5 appears as $1,234.50; column 2, the payment date, is shown as month/day/year
        // without leading zeros.
        QCOMPARE(s->DataGrid1->model()->index(0, 6).data().toString(), QStringLiteral("$1,234.50"));
        QCOMPARE(s->DataGrid1->model()->index(0, 2).data().toString(), QStringLiteral("5/3/2024"));
        // Only the first cell's flags are checked, and they must not include ItemIsEditable.
        QVERIFY(!(s->DataGrid1->model()->flags(s->DataGrid1->model()->index(0, 0)) & Qt::ItemIsEditable));
    }

    // Stored rows of each kind loaded: every box, tick, enabled state, Text9 and the overdue notice.
    void loadsStoredRows_data()
    {
        // row holds the fields that override the stored entry; fields it leaves out keep
        // payable()'s defaults, which the first row, overriding only Cleared, spells out in full.
        QTest::addColumn<QVariantMap>("row");
        QTest::addColumn<QVariantMap>("shown"); // control → text ("1"/"0" for ticks)
        // overdue is whether Label17 ends visible, and clearedEnabled whether Check2 ends enabled.
        QTest::addColumn<bool>("overdue");
        QTest::addColumn<bool>("clearedEnabled");
        // Only Cleared is overridden, so these are the texts the default entry loads as: Text9
        // shows 100, the account number from the method's text, while Text4 shows the stored check
        // number 501.
        QTest::newRow("tenant check paid") << QVariantMap{{"Cleared", "Yes"}}
                                           << QVariantMap{{"Combo2", "O'Brien, Pat     7"},
                                                          {"Combo4", "12 Elm St"},
                                                          {"Combo6", "Repairs"},
                                                          {"Text1", "5/3/2024"},
                                                          {"Text3", "$1,234.50"},
                                                          {"Combo1", "First Bank-100*Check"},
                                                          {"Text4", "501"},
                                                          {"Text5", "Check"},
                                                          {"Text9", "100"},
                                                          {"Text8", "Pat O'Brien"},
                                                          {"Text2", "Repairs for (O'Brien, Pat     7)"},
                                                          {"Combo3", "Tenant"},
                                                          {"Check1", "1"},
                                                          {"Check2", "1"},
                                                          {"Check3", "1"},
                                                          {"Label15", "1"}}
                                           << false << true;
        // Paid "No" brings up the overdue notice and leaves Check1 unticked; for cash the same
        // word appears in Text4, Text9 and Text5, and an empty expense type leaves Combo6 empty.
        QTest::newRow("vendor cash unpaid")
            << QVariantMap{{"Payee", "Bob's Garage     1"}, {"ReportName", "Bob's Garage"}, {"PayeeCategory", "Vendor"},
                           {"PaymentMethod", "Cash"}, {"Type", "Cash"}, {"CheckCreditCardNo", "Cash"}, {"Paid", "No"},
                           {"ExpenseType", ""}, {"ChargeAgainstUnit", "No"}}
            << QVariantMap{{"Combo2", "Bob's Garage     1"}, {"Combo4", "12 Elm St"}, {"Combo6", ""},
                           {"Text4", "Cash"}, {"Text9", "Cash"}, {"Text5", "Cash"}, {"Check1", "0"},
                           {"Check3", "0"}, {"Combo3", "Vendor"}}
            << true << false;
        // The lower-case "yes" loads as unpaid: Check1 stays unticked and the notice shows, so the
        // paid mark is matched with its case. For a company expense Combo4 shows the expense type,
        // not a unit, and a null Amount leaves Text3 empty.
        QTest::newRow("company expense, lower-case yes")
            << QVariantMap{{"Payee", "Ann's Cafe     0"}, {"ReportName", "Ann's Cafe"},
                           {"PayeeCategory", "Company Expense"}, {"Unit", ""}, {"ExpenseType", "Advertising"},
                           {"PaymentMethod", "Visa-4111"}, {"Type", "Credit"}, {"CheckCreditCardNo", "4111"},
                           {"Paid", "yes"}, {"ChargeAgainstUnit", "Yes"}, {"Amount", QVariant()}}
            << QVariantMap{{"Combo2", "Ann's Cafe     0"}, {"Combo4", "Advertising"}, {"Combo6", "Advertising"},
                           {"Text9", "4111"}, {"Check1", "0"}, {"Check3", "0"}, {"Text3", ""},
                           {"Combo3", "Company Expense"}}
            << true << false;
        // Cleared "Yes" still ticks Check2, yet it ends disabled; only the two rows that keep the
        // default checking account end with Check2 enabled.
        QTest::newRow("savings, held elsewhere")
            << QVariantMap{{"PaymentMethod", "First Bank-200*Save"}, {"Type", "Save"}, {"CheckCreditCardNo", "200"},
                           {"Paid", "No"}, {"Cleared", "Yes"}}
            << QVariantMap{{"Text9", "200"}, {"Text5", "Save"}, {"Check2", "1"}} << true << false;
        // With the default paid mark kept, neither this row nor the money order row shows the
        // overdue notice.
        QTest::newRow("certified check") << QVariantMap{{"PaymentMethod", "Certified Check"},
                                                        {"Type", "Certified Check"},
                                                        {"CheckCreditCardNo", "CC-9"}}
                                         << QVariantMap{{"Text9", "CC-9"}} << false << false;
        // The money order's number appears in both Text4 and Text9, and the method box shows
        // "Money Order" itself.
        QTest::newRow("money order") << QVariantMap{{"PaymentMethod", "Money Order"}, {"Type", "Money Order"},
                                                    {"CheckCreditCardNo", "MO-3"}}
                                     << QVariantMap{{"Text9", "MO-3"}, {"Text4", "MO-3"}, {"Combo1", "Money Order"}}
                                     << false << false;
        // The bank name contains its own dash, yet the expected account is 300 and the type
        // Special, so that dash must not cut the method's text.
        QTest::newRow("special, bank name with dash")
            << QVariantMap{{"PaymentMethod", "Second-Bank-300*Special"}, {"Type", "Special"},
                           {"CheckCreditCardNo", "300"}, {"Paid", "No"}}
            << QVariantMap{{"Text9", "300"}, {"Text5", "Special"}} << true << false;
        // A held, unpaid entry loads with both ticks off.
        QTest::newRow("held") << QVariantMap{{"PaymentMethod", "Hold Payment"}, {"Type", "Hold Payment"},
                                             {"CheckCreditCardNo", "Hold Payment"}, {"Paid", "No"}}
                              << QVariantMap{{"Text9", "Hold Payment"}, {"Check1", "0"}, {"Check2", "0"}} << true
                              << false;
        // A category outside the three loads as its own text with an empty Combo4, and the Label3
        // check below then expects the label disabled.
        QTest::newRow("no category") << QVariantMap{{"PayeeCategory", "Other"}, {"Unit", ""}}
                                     << QVariantMap{{"Combo3", "Other"}, {"Combo4", ""}} << false << true;
    }
    void loadsStoredRows()
    {
        QFETCH(QVariantMap, row);
        QFETCH(QVariantMap, shown);
        QFETCH(bool, overdue);
        QFETCH(bool, clearedEnabled);
        // payable returns the stored entry's PayableID, which the panel must show in Label11.
        const qint64 id = payable(row);
        open();
        // Something else shown first: nothing of it may survive.
        type(s->Text2, "left over");
        // Typed remarks and a ticked Check2 give the load something to overwrite; rows whose shown
        // map names Text2 or Check2 catch any such field the load leaves alone.
        s->Check2->setChecked(true);
        clickRow(0);
        QCOMPARE(text("Label11"), QString::number(id));
        // Each control named in shown is read through text(); ticks compare as the "1"/"0" strings
        // the map holds.
        for (auto it = shown.begin(); it != shown.end(); ++it)
            QCOMPARE(text(it.key()), it.value().toString());
        QCOMPARE(s->Label17->isVisible(), overdue);
        QCOMPARE(s->Check2->isEnabled(), clearedEnabled);
        QVERIFY(s->Frame1->isVisible());
        // The load disables the unit label; the category then enables it again for a vendor or a company expense.
        const QString category = text("Combo3");
        QCOMPARE(s->Label3->isEnabled(), category == "Vendor" || category == "Company Expense");
        // One stored entry, selected, gives the caption "1 of 1".
        QCOMPARE(s->Adodc1->caption(), QStringLiteral("1 of 1"));
        // Loading any of these rows must raise no message at all.
        QVERIFY(fake().messages.isEmpty());
    }

    void positionCaption()
    {
        // Five entries whose payees sort from A to E.
        for (const char *p : {"A     0", "B     0", "C     0", "D     0", "E     0"})
            payable({{"Payee", p}});
        open();
        // clickRow counts from zero, so row 3 is the fourth entry: the caption counts from one,
        // giving "4 of 5", and the loaded payee is D.
        clickRow(3);
        QCOMPARE(s->Adodc1->caption(), QStringLiteral("4 of 5"));
        QCOMPARE(text("Combo2"), QStringLiteral("D     0"));
    }

    // "Clear All Data" keeps the panel open and the search choice; "Clear frame1  and firelds" also closes the
    // panel and empties the category.
    void clears()
    {
        // An unpaid entry, so the overdue notice is showing before the clear.
        payable({{"Paid", "No"}});
        open();
        clickRow(0);
        // setEditText writes "Vendor" straight into the search box; both clears must leave that
        // text in place.
        s->Combo5->setEditText("Vendor");
        QVERIFY(s->Label17->isVisible());
        click(s->Image6);
        // Every box of the panel, the id in Label11 and Label15 included, must come back empty.
        for (const char *box : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text8", "Text9", "Combo1", "Combo2",
                                "Combo3", "Combo4", "Combo6", "Label11", "Label15"})
            QCOMPARE(text(box), QString());
        QVERIFY(!s->Check1->isChecked() && !s->Check2->isChecked() && !s->Check3->isChecked());
        QVERIFY(s->Frame1->isVisible());
        QCOMPARE(s->Frame1->title(), QString());
        QVERIFY(!s->Label17->isVisible());
        // The default entry is a tenant's, whose load disables the unit label; after the clear the
        // unit label and both lists are enabled again.
        QVERIFY(s->Label3->isEnabled() && s->Combo4->isEnabled() && s->Combo2->isEnabled());
        QCOMPARE(text("Combo5"), QStringLiteral("Vendor"));
        // Three items are the tenant payee list from the load, with the tenant on two units listed
        // twice.
        QCOMPARE(s->Combo2->count(), 3); // the lists stay
        s->Command10->click();
        QVERIFY(!s->Frame1->isVisible());
        // The second clear, besides closing the panel, leaves Combo3 enabled and the search text
        // untouched.
        QVERIFY(s->Combo3->isEnabled());
        QCOMPARE(text("Combo5"), QStringLiteral("Vendor"));
    }

    // The lists, captions and enabled states each category sets up.
    void categories_data()
    {
        // Each row gives one category's expected lists, panel title and two prompts, and three
        // enabled states; unitExpenseOn covers both Check3's enabled state and its tick.
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("payees");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("payeePrompt");
        QTest::addColumn<QString>("unitPrompt");
        QTest::addColumn<bool>("unitOn");
        QTest::addColumn<bool>("expenseOn");
        QTest::addColumn<bool>("unitExpenseOn");
        // The five units and three vendors are compared as whole lists, in this order.
        const QStringList units = {"12 Elm St", "3 Oak Ave", "5 Old Ln", "77 Pine Ct", "9 Vacant Rd"};
        const QStringList vendors = {"Acme     2", "Bob's Garage     1", "Far Away Ltd     40000"};
        // A tenant's payee list holds one item per unit, so "Smith, Ann     8" appears twice; the
        // unit list is filled but disabled, since choosing the tenant fills the unit.
        QTest::newRow("tenant") << "Tenant" << QStringList{"O'Brien, Pat     7", "Smith, Ann     8", "Smith, Ann     8"}
                                << units << "Tenant Payment." << "Select Tenant" << "Select a Unit" << false << true
                                << true;
        QTest::newRow("vendor") << "Vendor" << vendors << units << "Vendor Payment." << "Select or Enter Vendor Name"
                                << "Select a Unit" << true << true << true;
        // For a company expense the second list holds the expense types, and both the expense list
        // and the unit-expense tick are switched off.
        QTest::newRow("company") << "Company Expense" << vendors
                                 << QStringList{"Advertising", "Insurance", "Legal and Professional Fees",
                                                "Office Supplies", "Taxes and Licenses", "Utilities"}
                                 << "Company Expense Payment." << "Select Vendor or Enter Payee"
                                 << "Select a Company Expense Type" << true << false << false;
    }
    void categories()
    {
        QFETCH(QString, category);
        open();
        // Check3 is ticked and remarks typed before the category is chosen: the remarks must
        // survive every category, and for a company expense the tick must be gone afterwards.
        s->Check3->setChecked(true);
        type(s->Text2, "kept remarks");
        choose(s->Combo3, category);
        QTEST(items(s->Combo2), "payees");
        QTEST(items(s->Combo4), "second");
        QTEST(s->Frame1->title(), "frame");
        QTEST(s->Label5->text(), "payeePrompt");
        QTEST(s->Label3->text(), "unitPrompt");
        QTEST(s->Combo4->isEnabled(), "unitOn");
        QTEST(s->Label3->isEnabled(), "unitOn");
        QTEST(s->Combo6->isEnabled(), "expenseOn");
        QTEST(s->Label12->isEnabled(), "expenseOn");
        QTEST(s->Check3->isEnabled(), "unitExpenseOn");
        QTEST(s->Check3->isChecked(), "unitExpenseOn");
        QVERIFY(s->Frame1->isVisible());
        QCOMPARE(text("Text2"), QStringLiteral("kept remarks"));
        // Whatever the category, the payee box starts empty.
        QCOMPARE(text("Combo2"), QString());
    }

    // Choosing a payee: a tenant's unit and report name (an apostrophe in the name), the first unit of a tenant on
    // two; a vendor's name, also past 32767; an expense type proposes remarks.
    void payeeAndExpense()
    {
        open();
        choose(s->Combo3, "Tenant");
        // A chosen tenant fills the unit and reorders "Last, First" before the spaces and number
        // into the report name: "O'Brien, Pat     7" gives "Pat O'Brien".
        choose(s->Combo2, "O'Brien, Pat     7");
        QCOMPARE(text("Combo4"), QStringLiteral("12 Elm St"));
        QCOMPARE(text("Text8"), QStringLiteral("Pat O'Brien"));
        choose(s->Combo2, "Smith, Ann     8");
        // Ann Smith rents two units, and the first of them, 3 Oak Ave, is taken.
        QCOMPARE(text("Combo4"), QStringLiteral("3 Oak Ave"));
        QCOMPARE(text("Text8"), QStringLiteral("Ann Smith"));
        choose(s->Combo6, "Plumbing");
        // The proposed remarks are the expense type, " for (", the payee as listed and ")".
        QCOMPARE(text("Text2"), QStringLiteral("Plumbing for (Smith, Ann     8)"));

        choose(s->Combo3, "Vendor");
        // For a vendor the report name is the text before the spaces and number, "Far Away Ltd
        // 40000" giving "Far Away Ltd", and the unit box is not filled.
        choose(s->Combo2, "Far Away Ltd     40000");
        QCOMPARE(text("Text8"), QStringLiteral("Far Away Ltd"));
        QCOMPARE(text("Combo4"), QString());
        choose(s->Combo4, "9 Vacant Rd");
        QCOMPARE(text("Text2"), QStringLiteral("Plumbing for (Smith, Ann     8)")); // a unit writes no remarks
        choose(s->Combo2, "Bob's Garage     1");
        QCOMPARE(text("Combo4"), QString()); // the unit is chosen after the payee
        QCOMPARE(text("Text8"), QStringLiteral("Bob's Garage"));

        choose(s->Combo3, "Company Expense");
        // Under a company expense the expense type is chosen in Combo4, and it writes the remarks
        // just as Combo6 does for the other categories.
        choose(s->Combo2, "Acme     2");
        choose(s->Combo4, "Insurance");
        QCOMPARE(text("Text2"), QStringLiteral("Insurance for (Acme     2)"));
        QCOMPARE(text("Text8"), QStringLiteral("Acme"));
        // A typed payee has no report name; keys that only move leave a chosen one alone.
        QTest::keyClick(s->Combo2, Qt::Key_End);
        // The End key only moves the cursor, so the report name chosen with Acme stays.
        QCOMPARE(text("Text8"), QStringLiteral("Acme"));
        type(s->Combo2, "Ann's Cafe");
        QCOMPARE(text("Text8"), QString());
        // None of these choices or keys raised a message.
        QVERIFY(fake().messages.isEmpty());
    }

    // A unit or an expense type chosen before the payee is refused.
    void choiceBeforePayee_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("message");
        // The vendor unit and the company expense type share this one text, compared exactly.
        const QString unitFirst =
            QStringLiteral("You must select vendor or enter payee before selecting a company expense expense type.");
        QTest::newRow("vendor unit") << "Vendor" << "Combo4" << "3 Oak Ave" << unitFirst;
        QTest::newRow("company type") << "Company Expense" << "Combo4" << "Utilities" << unitFirst;
        QTest::newRow("tenant expense")
            << "Tenant" << "Combo6" << "Plumbing"
            << "You must select tenant, vendor or enter payee before selecting expense type.";
    }
    void choiceBeforePayee()
    {
        QFETCH(QString, category);
        QFETCH(QString, box);
        QFETCH(QString, entry);
        open();
        choose(s->Combo3, category);
        // Messages from choosing the category are dropped, so only the refusal is counted.
        fake().clear();
        auto *combo = qobject_cast<QComboBox *>(s->control(box));
        choose(combo, entry, false);
        // Exactly one message, with its text, the INFORMATION! title and a beep before it; the
        // refused choice is undone and the focus moves to the payee box.
        QTEST(texts().value(0), "message");
        QCOMPARE(texts().size(), 1);
        QCOMPARE(fake().messages.first().title, QStringLiteral("INFORMATION!"));
        QVERIFY(fake().messages.first().beepBefore);
        QCOMPARE(combo->currentText(), QString());
        QCOMPARE(focused(), QStringLiteral("Combo2"));
    }

    // Every typing guard with its text; the payee box refuses only for a tenant, and empties the report name.
    void typingGuards_data()
    {
        // box names the combo that gets the key; an empty category leaves Combo3 unchosen, and an
        // empty message means the key must be accepted.
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("message");
        const QString connot = QStringLiteral("You connot enter data in this field; you can select only.");
        // With no category chosen, a key typed into Combo3 itself is refused.
        QTest::newRow("category") << "" << "Combo3" << "You must select a payment category.";
        QTest::newRow("unit") << "Vendor" << "Combo4" << "You cannot enter data in this field; you can select only.";
        QTest::newRow("expense") << "Vendor" << "Combo6" << connot;
        QTest::newRow("tenant payee") << "Tenant" << "Combo2" << connot;
        // A vendor's payee may be typed, so no message comes and the box ends holding "x".
        QTest::newRow("vendor payee typed") << "Vendor" << "Combo2" << "";
        QTest::newRow("method") << "Vendor" << "Combo1" << "You must select a payment method.";
        QTest::newRow("search") << "" << "Combo5" << "You must select a search category.";
    }
    void typingGuards()
    {
        QFETCH(QString, category);
        QFETCH(QString, box);
        QFETCH(QString, message);
        open();
        if (!category.isEmpty())
            choose(s->Combo3, category);
        // The tenant row chooses a payee first, so Text8 holds a report name that the refusal must
        // then empty.
        if (category == "Tenant")
            choose(s->Combo2, "O'Brien, Pat     7");
        fake().clear();
        auto *combo = qobject_cast<QComboBox *>(s->control(box));
        // Focus goes to the box first so the key reaches it as a user's keystroke would.
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_X);
        // The accepted case ends here: no message, and the lower-case "x" in the box.
        if (message.isEmpty()) {
            QVERIFY(fake().messages.isEmpty());
            QCOMPARE(combo->currentText(), QStringLiteral("x"));
            return;
        }
        // Each refusal is one message with the INFORMATION! title and a beep; the box is emptied
        // and keeps the focus.
        QCOMPARE(texts(), QStringList{message});
        QCOMPARE(fake().messages.first().title, QStringLiteral("INFORMATION!"));
        QVERIFY(fake().messages.first().beepBefore);
        QCOMPARE(combo->currentText(), QString());
        QCOMPARE(focused(), box);
        if (box == "Combo2")
            QCOMPARE(text("Text8"), QString());
    }

    void dateAndAmountBoxes()
    {
        open();
        // Choosing a category opens the panel, which holds the date and amount boxes.
        choose(s->Combo3, "Vendor");
        // A double-click on the empty date box fills in 6/15/2024, the same day that Add stores as
        // the entry date.
        QTest::mouseDClick(s->Text1, Qt::LeftButton);
        QCOMPARE(text("Text1"), QStringLiteral("6/15/2024"));
        // Typing into Text3 takes the focus from Text1, which is when "06/05/2024" becomes
        // "6/5/2024"; the amount becomes "$1,234.50" only once the focus moves on to Text4.
        type(s->Text1, "06/05/2024");
        type(s->Text3, "1234.5");
        QCOMPARE(text("Text1"), QStringLiteral("6/5/2024"));
        s->Text4->setFocus();
        QCOMPARE(text("Text3"), QStringLiteral("$1,234.50"));
        // A letter in the amount brings "Field only accepts numbers" and empties the box.
        type(s->Text3, "12a");
        QCOMPARE(texts(), QStringList{"Field only accepts numbers"});
        QCOMPARE(text("Text3"), QString());
        s->Combo5->setFocus();
        // The Payment Date search item brings up the two range boxes, which take the same
        // double-click fill.
        choose(s->Combo5, "Payment Date");
        QTest::mouseDClick(s->Text6, Qt::LeftButton);
        QTest::mouseDClick(s->Text7, Qt::LeftButton);
        QCOMPARE(text("Text6"), QStringLiteral("6/15/2024"));
        QCOMPARE(text("Text7"), QStringLiteral("6/15/2024"));
    }

    // Coming back to the screen: a new account is offered; a loaded entry keeps its method and expense type, a new
    // entry's two boxes are emptied.
    void activationKeepsTheLoadedEntryWhole()
    {
        // The default entry: First Bank-100*Check with the expense type Repairs.
        payable();
        open();
        clickRow(0);
        // An account added after the screen opened; once reactivated, the method list must include
        // it, written as bank, dash, account, star and type like the other items.
        bank("Third Bank", "900", "Check");
        reactivate();
        QVERIFY(items(s->Combo1).contains("Third Bank-900*Check"));
        QCOMPARE(text("Combo1"), QStringLiteral("First Bank-100*Check"));
        QCOMPARE(text("Combo6"), QStringLiteral("Repairs"));
        // Label11 still holds the loaded entry's id, so the entry still counts as loaded.
        QCOMPARE(text("Label11").isEmpty(), false);
        // Command10_Click is called directly, clearing and closing the panel before a new entry is
        // filled in.
        s->Command10_Click();
        choose(s->Combo3, "Vendor");
        choose(s->Combo2, "Acme     2");
        choose(s->Combo1, "Cash");
        choose(s->Combo6, "Plumbing");
        // Without a loaded entry, the chosen method and expense type do not survive reactivation.
        reactivate();
        QCOMPARE(text("Combo1"), QString());
        QCOMPARE(text("Combo6"), QString());
    }

    // Passing through the loaded entry's lists chooses nothing: the check number, the paid mark and the payee's
    // unit stay as loaded, and no message comes.
    void leavingLoadedListsChoosesNothing()
    {
        payable();
        open();
        clickRow(0);
        // The loaded values to compare against after the passes: the checking account and check
        // number 501.
        QCOMPARE(text("Combo1"), QStringLiteral("First Bank-100*Check"));
        QCOMPARE(text("Text4"), QStringLiteral("501"));
        // Each list box gets a click in its text and then a click in Text3, moving the focus in
        // and out without choosing anything.
        for (QComboBox *box : {s->Combo2, s->Combo4, s->Combo1}) {
            QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
            QTest::mouseClick(s->Text3, Qt::LeftButton);
        }
        // QVERIFY2 prints every message text joined, so a failure shows what was said.
        QVERIFY2(texts().isEmpty(), qPrintable(texts().join(" | ")));
        // Choosing a checking account empties Text4, so 501 here shows no method was chosen; the
        // type, the unit and the paid tick likewise stay as loaded.
        QCOMPARE(text("Text4"), QStringLiteral("501"));
        QCOMPARE(text("Text5"), QStringLiteral("Check"));
        QCOMPARE(text("Combo4"), QStringLiteral("12 Elm St"));
        QVERIFY(s->Check1->isChecked());
    }
};

// QTEST_MAIN supplies main(), creating the QApplication the widgets need and running every test
// slot of the class.
QTEST_MAIN(TestPayablesScreen)
#include "tst_payablesscreen.moc"
