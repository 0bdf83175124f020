// The payables' own rules without widgets: the vendor checks and state list, the categories, the payment-method
// rules, the checks of Add and Change with their questions, the rows they write, and the search items and queries.
#include "payables/PayableRules.h"
#include "payables/VendorRules.h"

#include <QTest>

using namespace payables;
using data::Money;

// Registers the optional account row as a Qt metatype, so that methodRules_data can declare it as
// a column with QTest::addColumn and methodRules can read it back with QFETCH.
Q_DECLARE_METATYPE(std::optional<payables::AccountRow>)

namespace {

// Looks a column up in the written pairs by a linear scan. A column that is not written at all
// yields the text "<absent>", so a test can tell an omitted column from one written empty.
// withdrawalRow relies on this for EntryDate.
QVariant valueOf(const data::ColumnValues &v, const QString &column)
{
    // If a column appeared twice, the first pair would win.
    for (const auto &p : v)
        if (p.first == column)
            return p.second;
    // The marker is a plain string value, so toDate() or value<Money>() on it gives an invalid or
    // empty result rather than failing.
    return QVariant(QStringLiteral("<absent>"));
}

AccountRow bank(const QString &b, const QString &no, const QString &type)
{
    // Aggregate order is kind, bank name, account number, account type. methodRules_data builds
    // card rows the same way, with an empty type.
    return {AccountRow::Kind::Bank, b, no, type};
}

// A complete tenant payment by check that passes every check.
PayableEntry goodEntry()
{
    // Every field is filled so that checkEntry raises no complaint and asks only its final
    // confirmation. Each test then blanks or changes just the field it exercises.
    PayableEntry e;
    e.category = QStringLiteral("Tenant");
    // Category text and panel category are kept in step. The "unit/company" case changes both,
    // while "unit/nocategory" resets only the panel one to switch the unit check off.
    e.panelCategory = PaymentCategory::Tenant;
    // Payee in the stored form: the name, five blanks, then a number. storedPayees shows that this
    // form is kept as it is.
    e.payee = QStringLiteral("O'Brien, Pat     12");
    e.reportName = QStringLiteral("Pat O'Brien");
    e.unitOrExpense = QStringLiteral("12 Elm St");
    e.expenseType = QStringLiteral("Repairs");
    // Month/day/year with no leading zeros and a four-digit year. entryChecks shows that
    // "06/05/2024" and "6/5/24" are refused.
    e.paymentDate = QStringLiteral("6/5/2024");
    // Money text with a dollar sign and a thousands separator. payableRow expects it stored as
    // 123450 cents.
    e.amount = QStringLiteral("$1,234.50");
    // With no account row at hand, this text is split at the dash and the star: bank "First",
    // number "100", type "Check". The "stored text, split" row gives check account "100" for it.
    e.method = QStringLiteral("First-100*Check");
    e.type = QStringLiteral("Check");
    e.number = QStringLiteral("501");
    e.checkAccount = QStringLiteral("100");
    // Non-empty remarks keep the remarks question from being asked. entryQuestions clears them to
    // bring the question up.
    e.remarks = QStringLiteral("refund");
    e.paid = true;
    // With the unit-expense tick already set, the unit question is not asked. entryQuestions
    // clears it to bring that question up.
    e.unitExpense = true;
    return e;
}

} // namespace

// Runs without widgets: QTEST_APPLESS_MAIN creates no QApplication, so only the pure rule
// functions are exercised.
class TestPayableRules : public QObject {
    Q_OBJECT

private slots:
    void vendorStateList()
    {
        // The list is returned by const reference, so the checks read the shared list and not a
        // copy.
        const QStringList &s = vendorStates();
        // 59 entries, each a two-letter code behind a leading blank. Positions 0, 2, 39 and the
        // last are pinned to fix the order.
        QCOMPARE(s.size(), 59);
        QCOMPARE(s.first(), QStringLiteral(" AL"));
        QCOMPARE(s.at(2), QStringLiteral(" AS"));
        QCOMPARE(s.at(39), QStringLiteral(" MP"));
        QCOMPARE(s.last(), QStringLiteral(" WY"));
        // Building a set drops duplicates, so a repeated state would shrink the size below 59.
        QCOMPARE(QSet<QString>(s.begin(), s.end()).size(), 59);
    }

    void vendorChecks_data()
    {
        // Each row holds the four vendor fields, whether the vendor is being added, the expected
        // message and the control to focus. An empty message means the check passes.
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<bool>("adding");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focus");
        // Adding while an id is loaded gives the re-add text with no focus, even with every other
        // field empty. The id test therefore comes before the empty-field tests.
        QTest::newRow("re-add, all else empty") << "4" << "" << "" << "" << true << ReAddVendorText << "";
        QTest::newRow("change of a loaded vendor") << "4" << "A" << "B" << "C" << false << "" << "";
        QTest::newRow("all empty: vendor first") << "" << "" << "" << "" << true << "Enter vendor." << "Text2";
        // The same loaded id on Change falls through to the field checks, so the re-add refusal
        // applies only when adding.
        QTest::newRow("change, all empty") << "4" << "" << "" << "" << false << "Enter vendor." << "Text2";
        // Fields are tested in the order vendor, contact, phone, and only the first empty one is
        // reported. Here the vendor is set, so contact is named, with focus on Text4.
        QTest::newRow("contact") << "" << "Bob's Garage" << "" << "" << true << "Enter contact." << "Text4";
        QTest::newRow("phone") << "" << "Bob's Garage" << "Bob" << "" << true << "Enter phone 1." << "Text9";
        // A single blank counts as a value, so the empty test does not trim.
        QTest::newRow("a blank is a value") << "" << " " << " " << " " << true << "" << "";
    }
    void vendorChecks()
    {
        QFETCH(QString, id);
        QFETCH(QString, vendor);
        QFETCH(QString, contact);
        QFETCH(QString, phone);
        QFETCH(bool, adding);
        QFETCH(QString, text);
        QFETCH(QString, focus);
        // checkVendor takes the four fields in braces in the order id, vendor, contact, phone. It
        // returns an empty optional when nothing is wrong.
        const auto r = checkVendor({id, vendor, contact, phone}, adding);
        QCOMPARE(r.has_value(), !text.isEmpty());
        if (r) {
            QCOMPARE(r->text, text);
            QCOMPARE(r->focus, focus);
        }
    }

    void categoryTable()
    {
        // Exactly three categories. Lookups match the whole name with case, so "tenant" and the
        // empty string both give null.
        QCOMPARE(categories().size(), 3);
        const CategorySetup *t = categorySetup(QStringLiteral("Tenant"));
        const CategorySetup *v = categorySetup(QStringLiteral("Vendor"));
        const CategorySetup *c = categorySetup(QStringLiteral("Company Expense"));
        QVERIFY(t && v && c);
        QVERIFY(!categorySetup(QStringLiteral("tenant")));
        QVERIFY(!categorySetup(QString()));
        QCOMPARE(t->panelCaption, QStringLiteral("Tenant Payment."));
        QCOMPARE(t->payeePrompt, QStringLiteral("Select Tenant"));
        QCOMPARE(v->payeePrompt, QStringLiteral("Select or Enter Vendor Name"));
        QCOMPARE(c->payeePrompt, QStringLiteral("Select Vendor or Enter Payee"));
        QCOMPARE(c->unitPrompt, QStringLiteral("Select a Company Expense Type"));
        // The proposed remark is "<expense> for (<payee>)". The fixture's stored Reason "Repairs
        // for (O'Brien, Pat     7)" has the same shape.
        QCOMPARE(proposedRemarks(QStringLiteral("Plumbing"), QStringLiteral("Bob's Garage     4")),
                 QStringLiteral("Plumbing for (Bob's Garage     4)"));
    }

    void methodRules_data()
    {
        // Each row gives the method text, the account row it was built from (if any), the rule
        // number chosen and the fields that rule sets.
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<AccountRow>>("row");
        QTest::addColumn<int>("rule");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("checkAccount");
        QTest::addColumn<bool>("paid");
        QTest::addColumn<bool>("clearedEnabled");
        const std::optional<AccountRow> none;
        // Cash is rule 1: the number box gets "Cash" itself, the entry is paid, and clearing is
        // disabled.
        QTest::newRow("cash") << "Cash" << none << 1 << "Cash" << "Cash" << "" << true << false;
        QTest::newRow("money order") << "Money Order" << none << 2 << "Money Order" << "" << "" << true << false;
        QTest::newRow("certified check") << "Certified Check" << none << 3 << "Certified Check" << "" << "" << true
                                         << false;
        // Checking is rule 4. With a row given, its fields are used instead of splitting the text,
        // so the dash inside "100-2" survives into the check account. The number stays empty, and
        // clearing is enabled.
        QTest::newRow("checking") << "First Bank-100-2*Check" << std::optional(bank("First Bank", "100-2", "Check"))
                                  << 4 << "Check" << "" << "100-2" << true << true;
        // Savings is rule 5: both number and check account take the account number, and the entry
        // is not paid. Special (rule 6) behaves the same.
        QTest::newRow("savings") << "First-200*Save" << std::optional(bank("First", "200", "Save")) << 5 << "Save"
                                 << "200" << "200" << false << false;
        QTest::newRow("special") << "First-300*Special" << std::optional(bank("First", "300", "Special")) << 6
                                 << "Special" << "300" << "300" << false << false;
        // Hold is rule 7: the number becomes "Hold Payment" and the entry is unpaid.
        QTest::newRow("hold") << "Hold Payment" << none << 7 << "Hold Payment" << "Hold Payment" << "" << false
                              << false;
        QTest::newRow("card") << "Visa-4111" << std::optional(AccountRow{AccountRow::Kind::Card, "Visa", "4111", ""})
                              << 8 << "Credit" << "4111" << "" << true << false;
        QTest::newRow("card type with dash") << "Master-Card-55"
                                             << std::optional(AccountRow{AccountRow::Kind::Card, "Master-Card", "55", ""})
                                             << 8 << "Credit" << "55" << "" << true << false;
        // A card row keeps rule 8 even though its text ends in "*Check". The row's kind decides,
        // not the text's shape.
        QTest::newRow("card number ending Check") << "Visa-12*Check"
                                                  << std::optional(AccountRow{AccountRow::Kind::Card, "Visa", "12*Check", ""})
                                                  << 8 << "Credit" << "12*Check" << "" << true << false;
        QTest::newRow("bank name with dash") << "A-B Bank-77*Check" << std::optional(bank("A-B Bank", "77", "Check"))
                                             << 4 << "Check" << "" << "77" << true << true;
        QTest::newRow("bank with star in name") << "A*B-88*Save" << std::optional(bank("A*B", "88", "Save")) << 5
                                                << "Save" << "88" << "88" << false << false;
        // Without a row, the text is split. "First-100*Check" yields check account "100", as it
        // does for the stored goodEntry method.
        QTest::newRow("stored text, split") << "First-100*Check" << none << 4 << "Check" << "" << "100" << true
                                            << true;
        // Without a row, the split happens at the first dash. So "A-B-9*Save" gives number "B-9":
        // a dashed bank name cannot be recovered from the text alone.
        QTest::newRow("stored, name with dash splits early") << "A-B-9*Save" << none << 5 << "Save" << "B-9" << "B-9"
                                                             << false << false;
        // "Money Market" is not Check, Save or Special, so the bank row falls to rule 8 as Credit.
        // The number is everything after the first dash: "400*Money Market".
        QTest::newRow("type ending in none") << "First-400*Money Market"
                                             << std::optional(bank("First", "400", "Money Market")) << 8 << "Credit"
                                             << "400*Money Market" << "" << true << false;
        // Every text not matched above ends in rule 8. The number is the text after the first
        // dash, or the whole text if there is no dash ("PettyCheck", the empty text).
        QTest::newRow("no star after dash") << "Visa-5Check" << none << 8 << "Credit" << "5Check" << "" << true
                                            << false;
        QTest::newRow("no dash") << "PettyCheck" << none << 8 << "Credit" << "PettyCheck" << "" << true << false;
        QTest::newRow("empty text") << "" << none << 8 << "Credit" << "" << "" << true << false;
        // The fixed names are compared with case, so "cash" is not Cash.
        QTest::newRow("case counts") << "cash" << none << 8 << "Credit" << "cash" << "" << true << false;
    }
    void methodRules()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<AccountRow>, row);
        QFETCH(int, rule);
        QFETCH(QString, type);
        QFETCH(QString, number);
        QFETCH(QString, checkAccount);
        QFETCH(bool, paid);
        QFETCH(bool, clearedEnabled);
        // When a row is given, its item text must rebuild exactly the row's method text, so text
        // and row describe the same account: "bank-number*type" for banks, "type-number" for
        // cards.
        if (row)
            QCOMPARE(methodItemText(*row), text);
        const MethodOutcome o = paymentMethodRules(text, row);
        QCOMPARE(o.rule, rule);
        QCOMPARE(o.type, type);
        QCOMPARE(o.number, number);
        QCOMPARE(o.checkAccount, checkAccount);
        QCOMPARE(o.paid, paid);
        QCOMPARE(o.clearedEnabled, clearedEnabled);
        // bankItem() and isBankType() are both true exactly for the bank rules 4 to 6. Credit,
        // Cash, Hold and the other types are not bank types.
        QCOMPARE(o.bankItem(), rule >= 4 && rule <= 6);
        QCOMPARE(isBankType(type), rule >= 4 && rule <= 6);
    }

    void entryChecks_data()
    {
        QTest::addColumn<int>("action"); // 0 Add, 1 Change
        // Names the PayableEntry member to set. An optional "/arg" after it sets the category, the
        // method or the category case for the unit check.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");
        // Adding an entry that was loaded from the grid is refused, with focus back on the
        // category box Combo3. Change accepts the same loaded id.
        const QString reAdd = QStringLiteral("Once an accounts payable entry has been entered, you can only change or "
                                             "delete it.\nClick the Clear All Data button, and then add a new entry");
        const QString badDate = QStringLiteral("Incorrect date format. The correct date format is 00/00/0000 or 0/0/0000.");
        const QString info = QStringLiteral("INFORMATION!");
        QTest::newRow("add: loaded") << 0 << "loadedId" << "5" << reAdd << "" << "Combo3";
        QTest::newRow("change: loaded is fine") << 1 << "loadedId" << "5" << "" << "" << "";
        QTest::newRow("no category") << 0 << "category" << "" << "Select a payment category." << "" << "Combo3";
        QTest::newRow("no tenant") << 0 << "payee" << "" << "Tenant missing." << "" << "";
        // The missing-payee message follows the category: Tenant, Vendor, or "Vendor or payee" for
        // Company Expense.
        QTest::newRow("no vendor") << 1 << "payee/Vendor" << "" << "Vendor missing." << "" << "";
        QTest::newRow("no payee, company") << 0 << "payee/Company Expense" << "" << "Vendor or payee missing." << ""
                                           << "";
        // Add and Change word the unit message differently. On Change a company expense with no
        // expense type passes, and with no panel category the unit check is skipped.
        QTest::newRow("add: no unit") << 0 << "unit" << "" << "Unit or expense must be entered." << "" << "Combo4";
        QTest::newRow("change: no unit") << 1 << "unit" << "" << "Unit must be entered." << "" << "Combo4";
        QTest::newRow("add: no expense, company") << 0 << "unit/company" << "" << "Unit or expense must be entered."
                                                  << "" << "Combo4";
        QTest::newRow("change: no expense, company passes") << 1 << "unit/company" << "" << "" << "" << "";
        QTest::newRow("add: no category on the panel passes") << 0 << "unit/nocategory" << "" << "" << "" << "";
        QTest::newRow("no date") << 0 << "date" << "" << "Payment date must be entered." << "" << "Text1";
        // Every bad date gives the same text under the title INFORMATION!, with focus on Text1. An
        // empty date gets its own untitled message. "2/30/2024" fails because it is not a real
        // date.
        QTest::newRow("leading zeros") << 0 << "date" << "06/05/2024" << badDate << info << "Text1";
        QTest::newRow("change: leading zeros") << 1 << "date" << "03/05/2008" << badDate << info << "Text1";
        QTest::newRow("two-digit year") << 0 << "date" << "6/5/24" << badDate << info << "Text1";
        QTest::newRow("no date at all") << 1 << "date" << "soon" << badDate << info << "Text1";
        QTest::newRow("impossible date") << 0 << "date" << "2/30/2024" << badDate << info << "Text1";
        QTest::newRow("no method") << 0 << "method" << "" << "Payment method missing." << "" << "Combo1";
        QTest::newRow("money order") << 0 << "method/Money Order" << "" << "Money order No. missing." << ""
                                     << "Text4";
        QTest::newRow("certified") << 1 << "method/Certified Check" << "" << "Certified check No. missing." << ""
                                   << "Text4";
        QTest::newRow("check no") << 0 << "number" << "" << "Check No. missing." << "" << "Text4";
        // Cash needs no number, unlike money orders, certified checks and checks, which each name
        // their own missing number.
        QTest::newRow("cash without number passes") << 0 << "method/Cash" << "" << "" << "" << "";
    }
    void entryChecks()
    {
        QFETCH(int, action);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        PayableEntry e = goodEntry();
        // section(…, 1) takes the text after the first slash, or empty if there is none. For
        // example, "payee/Vendor" gives arg "Vendor" and field "payee".
        const QString arg = field.section(QLatin1Char('/'), 1);
        field = field.section(QLatin1Char('/'), 0, 0);
        if (field == QLatin1String("loadedId"))
            e.loadedId = value;
        else if (field == QLatin1String("category"))
            e.category = value;
        else if (field == QLatin1String("payee")) {
            e.payee = value;
            if (!arg.isEmpty())
                e.category = arg;
        } else if (field == QLatin1String("unit")) {
            e.unitOrExpense = value;
            if (arg == QLatin1String("company")) {
                e.category = CompanyExpense;
                e.panelCategory = PaymentCategory::CompanyExpense;
            } else if (arg == QLatin1String("nocategory"))
                e.panelCategory.reset();
        } else if (field == QLatin1String("date"))
            e.paymentDate = value;
        else if (field == QLatin1String("method")) {
            // The method case sets both method and type to the arg, and the row's value becomes
            // the number, so an empty value tests the missing-number message for that method.
            e.method = arg;
            e.type = arg;
            e.number = value;
        } else if (field == QLatin1String("number"))
            e.number = value;
        QStringList asked;
        // The callback records every question and answers Yes. Action 1 maps to Change and 0 to
        // Add.
        const auto r = checkEntry(e, action ? EntryAction::Change : EntryAction::Add, [&](const QString &q) {
            asked << q;
            return true;
        });
        QCOMPARE(r.has_value(), !text.isEmpty());
        if (r) {
            QCOMPARE(r->text, text);
            QCOMPARE(r->title, title);
            QCOMPARE(r->focus, focus);
            // Every refusal here comes before any question. goodEntry's filled amount, unit tick
            // and remarks keep the earlier questions away.
            QVERIFY(asked.isEmpty());
        } else {
            // On a pass, the last question is the final confirmation, whose wording depends on Add
            // or Change.
            QCOMPARE(asked.last(), action ? QStringLiteral("Are you sure you want to change this accounts payable entry?")
                                          : QStringLiteral("Are you sure you want to add accounts payable entry to database?"));
        }
    }

    // The questions: what each answer does, and that a default stays when a later check stops.
    void entryQuestions()
    {
        // checkEntry asks only the questions whose conditions the entry meets. The texts are kept
        // here to compare against what the callback records.
        const QString amountQ = QStringLiteral("Amount paid must be entered. Do you want me to enter $0.00?");
        const QString unitQ = QStringLiteral("Do you want to enter this as a unit expense.?");
        const QString remarksQ =
            QStringLiteral("Remarks section is missing payment information. Do you want to add remarks.?");

        PayableEntry e = goodEntry();
        e.amount.clear();
        // The callback answers No to everything. No to the amount question stops with an empty
        // message and focus on the amount box Text3, leaving the amount empty.
        auto r = checkEntry(e, EntryAction::Add, [](const QString &) { return false; });
        // A result with empty text means stop without a message: only the focus is to be set.
        QVERIFY(r && r->text.isEmpty());
        QCOMPARE(r->focus, QStringLiteral("Text3"));
        QVERIFY(e.amount.isEmpty());

        // $0.00 accepted, unit expense yes, then the check number missing: both defaults stay.
        e = goodEntry();
        e.amount.clear();
        e.unitExpense = false;
        e.number.clear();
        QStringList asked;
        // e is changed in place. Yes to the amount question writes "$0.00" into e.amount, and the
        // later "Check No. missing." refusal does not undo it.
        r = checkEntry(e, EntryAction::Add, [&](const QString &q) {
            asked << q;
            return true;
        });
        QCOMPARE(r->text, QStringLiteral("Check No. missing."));
        QCOMPARE(e.amount, QStringLiteral("$0.00"));
        // Only the amount question was asked, so the check-number test runs before the unit
        // question would have been reached.
        QCOMPARE(asked, QStringList{amountQ});

        // Unit-expense question: Yes ticks, No goes on; remarks No puts "NA"; remarks Yes stops at the remarks box.
        e = goodEntry();
        e.unitExpense = false;
        e.remarks.clear();
        asked.clear();
        // Three answers for three questions: No to the unit question leaves the tick off, No to
        // remarks writes "NA", and Yes to the final confirmation lets the entry pass.
        QList<bool> answers = {false, false, true};
        r = checkEntry(e, EntryAction::Change, [&](const QString &q) {
            asked << q;
            // takeFirst on an emptied list would fail, so asking more questions than expected
            // would show up here.
            return answers.takeFirst();
        });
        QVERIFY(!r);
        QCOMPARE(asked.mid(0, 2), (QStringList{unitQ, remarksQ}));
        QVERIFY(!e.unitExpense);
        QCOMPARE(e.remarks, QStringLiteral("NA"));

        e = goodEntry();
        e.unitExpense = false;
        e.remarks.clear();
        // Yes to the unit question sets the tick. Yes to remarks stops with an empty message and
        // focus on the remarks box Text2, leaving the remarks empty for the user to type.
        answers = {true, true};
        r = checkEntry(e, EntryAction::Add, [&](const QString &) { return answers.takeFirst(); });
        QVERIFY(r && r->text.isEmpty());
        QCOMPARE(r->focus, QStringLiteral("Text2"));
        QVERIFY(e.unitExpense);
        QVERIFY(e.remarks.isEmpty());

        // A company expense is never asked about the unit; the final No stops with nothing to show.
        e = goodEntry();
        e.category = CompanyExpense;
        e.panelCategory = PaymentCategory::CompanyExpense;
        e.unitExpense = false;
        asked.clear();
        // A company expense skips the unit question even with the tick off, and its remarks are
        // filled. So the one question is the final confirmation, and No to it ends with no message
        // and no focus.
        r = checkEntry(e, EntryAction::Add, [&](const QString &q) {
            asked << q;
            return false;
        });
        QCOMPARE(asked.size(), 1);
        QVERIFY(r && r->text.isEmpty() && r->focus.isEmpty());
    }

    void storedPayees_data()
    {
        // The stored payee pairs a name with five blanks and a number. A typed name without a
        // report name gets the number 0.
        QTest::addColumn<QString>("payee");
        QTest::addColumn<QString>("reportName");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("report");
        QTest::newRow("picked") << "Bob's Garage     4" << "Bob's Garage" << "Bob's Garage     4" << "Bob's Garage";
        // A typed payee gets "     0" appended, and its report name is the typed text.
        QTest::newRow("typed") << "Ann's Cafe" << "" << "Ann's Cafe     0" << "Ann's Cafe";
        // Text already in the stored form is kept as it is, not suffixed again. The report name is
        // taken from the part before the blanks.
        QTest::newRow("typed, stored form already") << "Ann's Cafe     0" << "" << "Ann's Cafe     0"
                                                    << "Ann's Cafe";
        // A list entry with no report name still yields the bare name as its report name, whatever
        // the size of the number.
        QTest::newRow("list entry without report name") << "Bob's Garage     40000" << "" << "Bob's Garage     40000"
                                                        << "Bob's Garage";
        // "Suite 12" ends in digits but has one blank, not five, so it is not taken as the stored
        // form and gets "     0".
        QTest::newRow("ends in digits, fewer blanks") << "Suite 12" << "" << "Suite 12     0" << "Suite 12";
    }
    void storedPayees()
    {
        QFETCH(QString, payee);
        QFETCH(QString, reportName);
        PayableEntry e;
        e.payee = payee;
        e.reportName = reportName;
        // QTEST compares against the named column of the current data row.
        QTEST(storedPayee(e), "stored");
        QTEST(storedReportName(e), "report");
    }

    void payableRow_data()
    {
        // A company expense writes nothing to Unit and moves the unit box's text into ExpenseType.
        // ChargeAgainstUnit is "No" on Add, but on Change it follows the unit-expense tick.
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("expense");
        QTest::addColumn<QString>("chargeAgainstUnit");
        QTest::newRow("add tenant") << 0 << "Tenant" << "12 Elm St" << "Repairs" << "Yes";
        QTest::newRow("add company") << 0 << "Company Expense" << "" << "12 Elm St" << "No";
        QTest::newRow("change company keeps the tick") << 1 << "Company Expense" << "" << "12 Elm St" << "Yes";
    }
    void payableRow()
    {
        QFETCH(int, action);
        QFETCH(QString, category);
        PayableEntry e = goodEntry();
        e.category = category;
        // The entry date is passed in rather than taken from the clock, so the written EntryDate
        // is fixed at June 15, 2024.
        const auto v = payableColumns(e, action ? EntryAction::Change : EntryAction::Add, QDate(2024, 6, 15));
        // Exactly 16 columns are written for a payable.
        QCOMPARE(v.size(), 16);
        // "6/5/2024" is read month first: June 5, 2024. PaymentYear is the year as text.
        QCOMPARE(valueOf(v, "PaymentDate").toDate(), QDate(2024, 6, 5));
        QCOMPARE(valueOf(v, "PaymentYear").toString(), QStringLiteral("2024"));
        QCOMPARE(valueOf(v, "EntryDate").toDate(), QDate(2024, 6, 15));
        QCOMPARE(valueOf(v, "Reason").toString(), QStringLiteral("refund"));
        // "$1,234.50" is stored as Money: 123450 cents.
        QCOMPARE(valueOf(v, "Amount").value<Money>(), Money::fromCents(123450));
        QCOMPARE(valueOf(v, "CheckCreditCardNo").toString(), QStringLiteral("501"));
        QCOMPARE(valueOf(v, "PaymentMethod").toString(), QStringLiteral("First-100*Check"));
        QCOMPARE(valueOf(v, "Payee").toString(), QStringLiteral("O'Brien, Pat     12"));
        QCOMPARE(valueOf(v, "ReportName").toString(), QStringLiteral("Pat O'Brien"));
        QCOMPARE(valueOf(v, "PayeeCategory").toString(), category);
        QCOMPARE(valueOf(v, "Type").toString(), QStringLiteral("Check"));
        QTEST(valueOf(v, "Unit").toString(), "unit");
        QTEST(valueOf(v, "ExpenseType").toString(), "expense");
        QCOMPARE(valueOf(v, "Paid").toString(), QStringLiteral("Yes"));
        QCOMPARE(valueOf(v, "Cleared").toString(), QStringLiteral("No"));
        QTEST(valueOf(v, "ChargeAgainstUnit").toString(), "chargeAgainstUnit");

        // A held payment is stored neither paid nor cleared, whatever the ticks say.
        e.method = e.type = QStringLiteral("Hold Payment");
        e.cleared = true;
        const auto held = payableColumns(e, EntryAction::Change, QDate(2024, 6, 15));
        QCOMPARE(valueOf(held, "Paid").toString(), QStringLiteral("No"));
        QCOMPARE(valueOf(held, "Cleared").toString(), QStringLiteral("No"));
    }

    void withdrawalRow()
    {
        PayableEntry e = goodEntry();
        e.paymentDate = QStringLiteral("1/2/2025");
        const banking::AccountItem a{QStringLiteral("A-B Bank"), QStringLiteral("77"), QStringLiteral("Check")};
        // The Money argument becomes OpeningBalance, and the integer becomes PayableID. The final
        // true includes the entry date; the second call passes false and leaves it out.
        auto v = withdrawalColumns(e, a, Money::fromDollars(500), 9, QDate(2024, 6, 15), true);
        // TransactionDate and EntryYear both come from the payment date "1/2/2025", not from the
        // entry date passed in.
        QCOMPARE(valueOf(v, "TransactionDate").toDate(), QDate(2025, 1, 2));
        QCOMPARE(valueOf(v, "EntryDate").toDate(), QDate(2024, 6, 15));
        QCOMPARE(valueOf(v, "Bank").toString(), QStringLiteral("A-B Bank"));
        QCOMPARE(valueOf(v, "AccountNo").toString(), QStringLiteral("77"));
        QCOMPARE(valueOf(v, "AccountType").toString(), QStringLiteral("Check"));
        QCOMPARE(valueOf(v, "OpeningBalance").value<Money>(), Money::fromDollars(500));
        // The withdrawal is the entry's own amount, $1,234.50, independent of the balance
        // argument.
        QCOMPARE(valueOf(v, "WithdrawAmount").value<Money>(), Money::fromCents(123450));
        QCOMPARE(valueOf(v, "Notes").toString(), QStringLiteral("refund"));
        QCOMPARE(valueOf(v, "CheckNo").toString(), QStringLiteral("501"));
        QCOMPARE(valueOf(v, "PayableID").toLongLong(), 9);
        QCOMPARE(valueOf(v, "EntryYear").toString(), QStringLiteral("2025"));
        // A savings payment has no check number; a rewritten row keeps its entry date.
        e.type = QStringLiteral("Save");
        v = withdrawalColumns(e, a, Money(), 9, QDate(2024, 6, 15), false);
        // A savings type writes an empty CheckNo instead of the entry's number "501".
        QCOMPARE(valueOf(v, "CheckNo").toString(), QString());
        // Without the entry-date flag, the column is not written at all, so valueOf returns its
        // marker.
        QCOMPARE(valueOf(v, "EntryDate").toString(), QStringLiteral("<absent>"));
    }

    void searchTable()
    {
        const QVector<SearchItem> &items = searchItems();
        // 13 search items. Their texts must already be in case-insensitive order, checked by
        // comparing them with a sorted copy.
        QCOMPARE(items.size(), 13);
        QStringList texts;
        for (const SearchItem &i : items)
            texts << i.text;
        QStringList sorted = texts;
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
        QCOMPARE(texts, sorted);
        QVERIFY(texts.contains(QStringLiteral("Tenant ")));
        QVERIFY(texts.contains(QStringLiteral("Company Expense ")));
        // A display text may carry a trailing blank, as in "Tenant ", while its value does not.
        QCOMPARE(searchItem(QStringLiteral("Tenant "))->value, QStringLiteral("Tenant"));
        // A type item filters by Type with its value bound as the single parameter. A category
        // item such as "Vendor" filters by PayeeCategory instead.
        QCOMPARE(searchQuery(*searchItem(QStringLiteral("Check"))).params, QVariantList{QStringLiteral("Check")});
        QVERIFY(searchQuery(*searchItem(QStringLiteral("Check"))).sql.contains(QStringLiteral("WHERE Type = ?")));
        QVERIFY(searchQuery(*searchItem(QStringLiteral("Vendor"))).sql.contains(QStringLiteral("PayeeCategory = ?")));
        // The "Payment Date" item binds its own text as the parameter.
        QCOMPARE(searchQuery(*searchItem(QStringLiteral("Payment Date"))).params,
                 QVariantList{QStringLiteral("Payment Date")});
        // The range is half-open. The end date is moved one day on and compared with <, so January
        // 31 becomes "2024-02-01". Dates are bound as ISO text, and rows are ordered by payee,
        // then payment date.
        const ListQuery range = dateRangeQuery(QStringLiteral("EntryDate"), QDate(2024, 1, 1), QDate(2024, 1, 31));
        QVERIFY(range.sql.contains(QStringLiteral("EntryDate >= ? AND EntryDate < ?")));
        QVERIFY(range.sql.endsWith(QStringLiteral("ORDER BY Payee, PaymentDate")));
        QCOMPARE(range.params, (QVariantList{QStringLiteral("2024-01-01"), QStringLiteral("2024-02-01")}));
        // The payables grid has 20 column widths.
        QCOMPARE(payablesGridWidths().size(), 20);
    }
};

// No QApplication is created. The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_APPLESS_MAIN(TestPayableRules)
#include "tst_payablerules.moc"
