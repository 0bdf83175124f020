/*
 * Matches a statement against one pattern: SELECT (not DISTINCT), a column list, FROM a bare
 * unquoted table name, then either nothing or a tail from WHERE or ORDER on. A tail holding GROUP
 * BY, UNION or JOIN, or a table the connection lacks, gives nothing.
 */
#include "SingleTableSelect.h"

#include "Connection.h"

#include <QRegularExpression>

namespace data {

std::optional<SingleTableSelect> singleTableSelect(Connection &connection, const QString &sql)
{
    static const QRegularExpression single(
        QStringLiteral(R"(^\s*SELECT\s+(?!DISTINCT\b)(.+?)\s+FROM\s+([A-Za-z_][A-Za-z0-9_]*)\s*((?:WHERE|ORDER)\b.*)?;?\s*$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression grouping(QStringLiteral(R"(\bGROUP\s+BY\b|\bUNION\b|\bJOIN\b)"),
                                             QRegularExpression::CaseInsensitiveOption);
    const auto m = single.match(sql.trimmed());
    if (!m.hasMatch() || grouping.match(m.captured(3)).hasMatch() || !connection.hasTable(m.captured(2)))
        return std::nullopt;
    // For "select a from items where x = 1;" this gives the schema's spelling of items, "a" and
    // "where x = 1;".
    return SingleTableSelect{connection.tableInfo(m.captured(2)).name, m.captured(1), m.captured(3)};
}

} // namespace data
