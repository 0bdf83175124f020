// The one reading rule of the lookup lists and the two writes of the editor, on the table itself.
#include "TestApp.h"
#include "setup/LookupLists.h"

#include <QTest>

using setup::LookupList;
using testing::TestApp;

class TestLookupLists : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> app;

    // The cells of one column in table order, Null shown as "<null>".
    QStringList cells(const QString &column)
    {
        QStringList out;
        data::Recordset rs(app->db());
        rs.open(QStringLiteral("SELECT %1 FROM Generic ORDER BY rowid").arg(column));
        for (; !rs.eof(); rs.moveNext())
            out << (rs.isNull(column) ? QStringLiteral("<null>") : rs.text(column));
        return out;
    }
    qint64 rows() { return app->scalar(QStringLiteral("SELECT COUNT(*) FROM Generic")).toLongLong(); }

private slots:
    void init() { app = std::make_unique<TestApp>(); }
    void cleanup() { app.reset(); }

    // Null and empty cells are skipped; duplicates, blanks and case stay; table order; other columns untouched.
    void readingRule()
    {
        app->exec(QStringLiteral("DELETE FROM Generic"));
        const QList<QVariantMap> fixture = {
            {{"ChargeTypeCategories", "Late Fee"}, {"VendorTypeCategories", "Plumber"}},
            {{"ChargeTypeCategories", QVariant()}},
            {{"ChargeTypeCategories", ""}},
            {{"ChargeTypeCategories", " Pet Fee "}},
            {{"ChargeTypeCategories", "late fee"}},
            {{"ChargeTypeCategories", "Late Fee"}},
            {{"VendorTypeCategories", "Electrician"}},
            {{"ChargeTypeCategories", "O'Brien's Fee"}},
        };
        for (const QVariantMap &row : fixture)
            app->insert(QStringLiteral("Generic"), row);
        QCOMPARE(setup::readLookupList(LookupList::ChargeType),
                 QStringList({"Late Fee", " Pet Fee ", "late fee", "Late Fee", "O'Brien's Fee"}));
        QCOMPARE(setup::readLookupList(LookupList::VendorType), QStringList({"Plumber", "Electrician"}));
        QCOMPARE(setup::readLookupList(LookupList::EventType), QStringList());
    }

    // The shipped lists: "Hold Payment" among the payment methods, bank account types the payables can tell apart.
    void shippedLists()
    {
        QVERIFY(setup::readLookupList(LookupList::PaymentMethod).contains(QStringLiteral("Hold Payment")));
        for (const QString &type : setup::readLookupList(LookupList::BankAccountType))
            QVERIFY2(type.endsWith(QLatin1String("Check")) || type.endsWith(QLatin1String("Save"))
                         || type.endsWith(QLatin1String("Special")),
                     qPrintable(type));
    }

    // Adding appends a row with only the list's cell filled; deleting empties the first matching cell only and
    // never removes a row; the next value goes into a new row, not into the emptied cell.
    void addAndDelete_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "Roofer";
        QTest::newRow("apostrophe") << "Bob's Garage";
        QTest::newRow("blanks kept") << "  Roofer  ";
        QTest::newRow("quote and percent") << "50% \"special\"";
    }
    void addAndDelete()
    {
        QFETCH(QString, value);
        const QString column = setup::lookupColumn(LookupList::VendorType);
        const qint64 before = rows();
        setup::addLookupValue(LookupList::VendorType, value);
        setup::addLookupValue(LookupList::VendorType, value);
        QCOMPARE(rows(), before + 2);
        QCOMPARE(app->scalar(QStringLiteral("SELECT COUNT(*) FROM Generic WHERE rowid > (SELECT MAX(rowid) - 2 FROM "
                                            "Generic) AND COALESCE(CompanyExpenseCategories, BankAccountTypeCategories,"
                                            " ChargeTypeCategories, CreditCardTypeCategories, PaymentMethodCategories,"
                                            " TerminationTypeCategories, EventTypeCategories) IS NULL"))
                     .toInt(),
                 2);
        QCOMPARE(setup::readLookupList(LookupList::VendorType).count(value), 2);

        QVERIFY(setup::deleteLookupValue(LookupList::VendorType, value));
        QStringList expected = cells(column);
        QCOMPARE(expected.mid(expected.size() - 2), QStringList({QString(), value}));
        QCOMPARE(rows(), before + 2);
        QCOMPARE(setup::readLookupList(LookupList::VendorType).count(value), 1);

        setup::addLookupValue(LookupList::VendorType, QStringLiteral("Painter"));
        QCOMPARE(rows(), before + 3);
        QCOMPARE(cells(column).last(), QStringLiteral("Painter"));
    }

    // A value the list lacks (another list holds it) changes nothing.
    void deleteMissingValue()
    {
        const QStringList before = cells(QStringLiteral("PaymentMethodCategories"));
        QVERIFY(!setup::deleteLookupValue(LookupList::PaymentMethod, QStringLiteral("Eviction")));
        QVERIFY(!setup::deleteLookupValue(LookupList::PaymentMethod, QStringLiteral("Nobody's")));
        QCOMPARE(cells(QStringLiteral("PaymentMethodCategories")), before);
        QVERIFY(setup::readLookupList(LookupList::TerminationType).contains(QStringLiteral("Eviction")));
    }
};

QTEST_MAIN(TestLookupLists)
#include "tst_lookuplists.moc"
