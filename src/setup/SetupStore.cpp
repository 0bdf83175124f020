/*
 * Reads and writes the setup tables through data::Recordset and data::RowWriter: the Email row,
 * the CompanyInformation rows and the FormsRepository entries. Readers open a table or a
 * parameterised query and copy each row into plain values. Writers go through RowWriter, whose row
 * counts and new ids become the functions' results. companyColumns() fixes the twenty column names
 * that both company functions use, so the read and write sides always cover the same columns.
 */
#include "SetupStore.h"

#include "data/Recordset.h"
#include "data/RowWriter.h"

namespace setup {

std::optional<EmailSettings> readEmailSettings(data::Connection &connection)
{
    data::Recordset rs(connection);
    // Opens the whole table, but only its first row is read; any further rows are ignored.
    rs.open(QStringLiteral("Email"));
    if (rs.eof())
        return std::nullopt;
    return EmailSettings{rs.text(QStringLiteral("EmailHostName")), rs.text(QStringLiteral("CompanyEmailAddress"))};
}

bool writeEmailSettings(const EmailSettings &settings, data::Connection &connection)
{
    data::Recordset rs(connection);
    rs.open(QStringLiteral("Email"));
    // With no row there is nothing to change, so nothing is written and the caller gets false.
    if (rs.eof())
        return false;
    rs.setValue(QStringLiteral("EmailHostName"), settings.hostName);
    rs.setValue(QStringLiteral("CompanyEmailAddress"), settings.senderAddress);
    // The two values are set on the first row and take effect only through update().
    rs.update();
    return true;
}

const QStringList &companyColumns()
{
    // Built once on first use; its order is also the order of the values handed to RowWriter in
    // writeCompanyRows.
    static const QStringList columns = {
        QStringLiteral("CompanyName"),     QStringLiteral("Address1"),      QStringLiteral("City1"),
        QStringLiteral("State1"),          QStringLiteral("Zipcode1"),      QStringLiteral("Phone1"),
        QStringLiteral("EmergencyPhone1"), QStringLiteral("Fax1"),          QStringLiteral("EamilAddress1"),
        QStringLiteral("CompanySlogan"),   QStringLiteral("TaxID"),         QStringLiteral("RentalHandOutAddress"),
        QStringLiteral("Address2"),        QStringLiteral("City2"),         QStringLiteral("State2"),
        QStringLiteral("Zipcode2"),        QStringLiteral("Phone2"),        QStringLiteral("EmergencyPhone2"),
        QStringLiteral("Fax2"),            QStringLiteral("EamilAddress2"),
    };
    return columns;
}

QList<CompanyValues> readCompanyRows(data::Connection &connection)
{
    QList<CompanyValues> rows;
    data::Recordset rs(connection);
    rs.open(QStringLiteral("CompanyInformation"));
    for (; !rs.eof(); rs.moveNext()) {
        CompanyValues row;
        for (const QString &column : companyColumns())
            row.insert(column, rs.text(column));
        rows << row;
    }
    return rows;
}

qint64 writeCompanyRows(const CompanyValues &values, data::Connection &connection)
{
    data::ColumnValues row;
    for (const QString &column : companyColumns())
        row.append({column, values.value(column)});
    // One statement: every row takes the values, or none does.
    return data::RowWriter(connection, QStringLiteral("CompanyInformation")).updateAll(row);
}

QList<StoredForm> readForms(data::Connection &connection)
{
    QList<StoredForm> forms;
    data::Recordset rs(connection);
    rs.open(QStringLiteral("FormsRepository"));
    for (; !rs.eof(); rs.moveNext())
        forms << StoredForm{rs.integer(QStringLiteral("FormID")), rs.text(QStringLiteral("FormName")),
                            rs.text(QStringLiteral("Path"))};
    return forms;
}

std::optional<StoredForm> findForm(qint64 id, data::Connection &connection)
{
    data::Recordset rs(connection);
    // The id is bound to the placeholder rather than pasted into the query text.
    rs.open(QStringLiteral("SELECT FormID, FormName, Path FROM FormsRepository WHERE FormID = ?"), {id});
    if (rs.eof())
        return std::nullopt;
    return StoredForm{rs.integer(QStringLiteral("FormID")), rs.text(QStringLiteral("FormName")),
                      rs.text(QStringLiteral("Path"))};
}

qint64 addForm(const QString &name, const QString &storedPath, data::Connection &connection)
{
    // storedPath goes in exactly as given; adding the surrounding quotation marks is the caller's
    // job.
    return data::RowWriter(connection, QStringLiteral("FormsRepository"))
        .insert({{QStringLiteral("FormName"), name}, {QStringLiteral("Path"), storedPath}});
}

bool deleteForm(qint64 id, data::Connection &connection)
{
    // remove() returns how many rows it removed; zero means no row had the id.
    return data::RowWriter(connection, QStringLiteral("FormsRepository")).remove(QStringLiteral("FormID"), id) > 0;
}

QString unquotedPath(const QString &storedPath)
{
    const QChar quote = QLatin1Char('"');
    // The size check leaves a lone quotation mark unchanged, even though it both starts and ends
    // with one; "\"\"" gives an empty string and "\"a b\"" gives "a b".
    if (storedPath.size() >= 2 && storedPath.startsWith(quote) && storedPath.endsWith(quote))
        return storedPath.mid(1, storedPath.size() - 2);
    return storedPath;
}

} // namespace setup
