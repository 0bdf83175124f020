#pragma once
// What the register screen's grid lists: the full list, the eleven search categories with their statements, and the
// grid's two column layouts. Every value a user types or picks is bound.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <optional>

namespace banking {

struct Statement {
    QString sql;
    QVariantList params;
};

// The full list: fifteen columns, in transaction-date and bank order.
Statement fullRegisterList();

// The categories of the search box, in the order it lists them.
const QStringList &searchCategories();

// What choosing a category does before anything is searched.
struct SearchCategory {
    QString name;
    QString frameCaption; // the criteria frame's caption; "" for the categories without a frame
    bool dates = false;   // the two date boxes instead of the value box
    enum class Values { None, AccountNumbers, AccountTypes, Banks } values = Values::None; // the value box's list
};
// The category of that name; nothing for an unknown name, "All Categories" and the two immediate lists.
std::optional<SearchCategory> searchCategory(const QString &name);

// The immediate lists of "Deposit" and "Withdrawal": the rows with an amount of that kind, earliest first.
std::optional<Statement> immediateList(const QString &category);

// The statement of a search: `value` for the value categories (as typed, nothing trimmed), `start` and `end` for the
// two date categories (already checked). Nothing for a category that searches nothing.
std::optional<Statement> searchStatement(const QString &category, const QString &value, const QDate &start = {},
                                         const QDate &end = {});

// The transaction number a text asks for: the number the text begins with, blanks ignored (0 when it begins with
// none), brought to the nearest whole number with a half going to the even neighbour; any size.
qint64 transactionNumber(const QString &text);

// The grid's column widths in twips, by position (0 hides). The full list's fifteen; the search layout's thirteen.
const QVector<int> &fullListWidths();
const QVector<int> &searchWidths();
// The positions shown as money ("$###,###,##0.00") in both layouts.
const QVector<int> &moneyPositions();

} // namespace banking
