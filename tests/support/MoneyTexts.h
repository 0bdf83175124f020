#pragma once
// The texts the money boxes are tried with: slips a user may type ("12,50" with a decimal comma, separators out of
// place, a second point, an amount beyond the range of money) and the exact amounts that must keep working.
#include <QList>
#include <QString>
#include <QTest>

namespace testing {

struct MoneyText {
    const char *text;
    bool exact; // an amount the box stores as Money::parse reads it
};

inline const QList<MoneyText> &moneyTexts()
{
    static const QList<MoneyText> texts = {
        {"12,50", false}, {"1,25", false},     {"1,2345.6", false}, {"999999999999999", false}, {"1.2.5", false},
        {"1,200", true},  {"$1,200.50", true}, {"1200.5", true},    {"(5)", true},              {"-5", true},
    };
    return texts;
}

// The rows of a save test: Add and Change, each with every text (columns adding, amount, exact).
inline void addSaveRows()
{
    QTest::addColumn<bool>("adding");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("exact");
    for (const bool adding : {true, false})
        for (const MoneyText &t : moneyTexts())
            QTest::addRow("%s \"%s\"", adding ? "add" : "change", t.text)
                << adding << QString::fromLatin1(t.text) << t.exact;
}

} // namespace testing
