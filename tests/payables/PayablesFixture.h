#pragma once
// The payables screen's test fixture: a database with units, vendors, bank and card accounts with their opening
// deposits, the screen opened by an administrator, and the user's moves (clicks on rows, choices from lists, keys).
#include "GridScreenDriver.h"
#include "banking/Register.h"
#include "payables/AccountsPayable.h"
#include "shell/Screens.h"
#include "shell/Session.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace testing {

using data::Money;
using payables::AccountsPayable;

class PayablesFixture : public GridScreenDriver<AccountsPayable> {
public:
    qint64 bigVendor = 0; // a vendor key past 32767

    // Units: two occupied (one by O'Brien), a vacant one, an expired lease, and Smith on two units.
    void setUp()
    {
        app = std::make_unique<TestApp>();
        shell::session().label3 = QStringLiteral("1");
        unit("12 Elm St", "O'Brien, Pat     7", false, "Pat O'Brien");
        unit("3 Oak Ave", "Smith, Ann     8", false, "Ann Smith");
        unit("9 Vacant Rd", "Open", false, "");
        unit("5 Old Ln", "Gone, Tom     9", true, "Tom Gone");
        unit("77 Pine Ct", "Smith, Ann     8", false, "Ann Smith Second");
        app->insert("Vendors", {{"Vendor", "Bob's Garage"}, {"Contact", "Bob"}, {"Phone1", "1"}});
        app->insert("Vendors", {{"Vendor", "Acme"}, {"Contact", "A"}, {"Phone1", "2"}});
        bigVendor = app->insert("Vendors", {{"TrackingID", 40000}, {"Vendor", "Far Away Ltd"}, {"Contact", "F"},
                                            {"Phone1", "3"}});
        bank("First Bank", "100", "Check");
        bank("First Bank", "200", "Save");
        bank("Second-Bank", "300", "Special");
        bank("NoDeposit Bank", "400", "Check");
        bank("Odd Bank", "500", "Money Market");
        openingDeposit("First Bank", "100", Money::fromDollars(5000));
        openingDeposit("First Bank", "200", Money::fromDollars(1000));
        openingDeposit("Second-Bank", "300", Money::fromDollars(700));
        // The account without an opening deposit has a row all the same, with no opening balance.
        app->insert("BankDepostWithDraw", {{"Bank", "NoDeposit Bank"}, {"AccountNo", "400"},
                                           {"OpeningBalance", QVariant::fromValue(Money())},
                                           {"DepositAmount", QVariant::fromValue(Money::fromDollars(10))}});
        app->insert("CreditAccounts", {{"CreditType", "Visa"}, {"AccountNo", "4111"}});
    }
    void tearDown()
    {
        shell::closeAllScreens();
        s = nullptr;
        app.reset();
    }

    void unit(const QString &address, const QString &tenant, bool expired, const QString &reportName)
    {
        app->insert("PropertyAssessment", {{"Address", address}, {"Tenant", tenant}, {"LeaseExpired", expired},
                                           {"TenantReportName", reportName}});
    }
    void bank(const QString &name, const QString &no, const QString &type)
    {
        app->insert("BankInformation", {{"Bank", name}, {"AccountNo", no}, {"AccountType", type}});
    }
    void openingDeposit(const QString &name, const QString &no, const Money &amount)
    {
        app->insert("BankDepostWithDraw", {{"Bank", name}, {"AccountNo", no}, {"TransactionDate", QDate(2024, 1, 2)},
                                           {"OpeningBalance", QVariant::fromValue(amount)},
                                           {"DepositAmount", QVariant::fromValue(amount)},
                                           {"FirstBankEntryOpenBal", true}, {"EntryYear", "2024"}});
    }
    // A stored payable; `more` overrides the defaults of a paid tenant check.
    qint64 payable(const QVariantMap &more = {})
    {
        QVariantMap row = {{"PaymentDate", QDate(2024, 5, 3)},
                           {"PaymentYear", "2024"},
                           {"EntryDate", QDate(2024, 5, 4)},
                           {"Reason", "Repairs for (O'Brien, Pat     7)"},
                           {"Amount", QVariant::fromValue(Money::fromCents(123450))},
                           {"CheckCreditCardNo", "501"},
                           {"PaymentMethod", "First Bank-100*Check"},
                           {"Payee", "O'Brien, Pat     7"},
                           {"ReportName", "Pat O'Brien"},
                           {"PayeeCategory", "Tenant"},
                           {"Type", "Check"},
                           {"Unit", "12 Elm St"},
                           {"ExpenseType", "Repairs"},
                           {"Paid", "Yes"},
                           {"Cleared", "No"},
                           {"ChargeAgainstUnit", "Yes"},
                           {"PayableID", 1}};
        for (auto it = more.begin(); it != more.end(); ++it)
            row.insert(it.key(), it.value());
        return app->insert("AccountsPayable", row);
    }

    void open()
    {
        s = shell::openScreen<AccountsPayable>(QStringLiteral("AccountsPayable"));
        QVERIFY(s);
        QVERIFY(QTest::qWaitForWindowExposed(s));
        // A new entry to start from, whatever the grid's focus loaded.
        s->Command10_Click();
        fake().clear();
    }
    void reactivate()
    {
        shell::openScreen(QStringLiteral("FormDocuments"));
        s = shell::openScreen<AccountsPayable>(QStringLiteral("AccountsPayable"));
    }

    QStringList items(QComboBox *box)
    {
        QStringList l;
        for (int i = 0; i < box->count(); ++i)
            l << box->itemText(i);
        return l;
    }
    // Chooses an entry the way a user does: one arrow key onto it, so its handler runs once. `kept`: the choice is
    // expected to stay in the box (not refused).
    void choose(QComboBox *box, const QString &entry, bool kept = true)
    {
        const int index = box->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
        QVERIFY2(index >= 0, qPrintable(entry));
        box->setFocus();
        if (index == 0) {
            box->setCurrentIndex(1);
            QTest::keyClick(box, Qt::Key_Up);
        } else {
            box->setCurrentIndex(index - 1);
            QTest::keyClick(box, Qt::Key_Down);
        }
        if (kept)
            QCOMPARE(box->currentText(), entry);
    }
    void type(QWidget *box, const QString &value)
    {
        platform::setTextOf(box, QString());
        box->setFocus();
        QTest::keyClicks(box, value);
    }
    // A click on a button, or on a check box's tick.
    void click(QAbstractButton *b)
    {
        if (qobject_cast<QCheckBox *>(b))
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        else
            QTest::mouseClick(b, Qt::LeftButton);
    }

    qint64 count(const QString &table) { return app->scalar("SELECT COUNT(*) FROM " + table).toLongLong(); }
    qint64 counter()
    {
        return app->scalar("SELECT PayableToBankDepWithdrawID FROM DepositWithdrawID").toLongLong();
    }
};

} // namespace testing
