#pragma once
// The settings rows and the document list of the office setup screens: the e-mail row, the company row(s) and the
// registered documents. Every value is a bound parameter; every function throws data::DbError when the database
// refuses it.
#include "data/Connection.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace setup {

// ---- E-mail settings: the one row of Email ----

struct EmailSettings {
    QString hostName;      // EmailHostName: the outgoing SMTP server
    QString senderAddress; // CompanyEmailAddress: the sender of the program's mail
};

// The first row; nothing when the table holds no row. A column without a value reads as "".
std::optional<EmailSettings> readEmailSettings(data::Connection &connection = data::db());
// Overwrites the first row with the texts exactly as given; false (and nothing written) when there is no row.
bool writeEmailSettings(const EmailSettings &settings, data::Connection &connection = data::db());

// ---- Company information ----

// The twenty columns of CompanyInformation the program reads and writes, from CompanyName to EamilAddress2.
const QStringList &companyColumns();
using CompanyValues = QHash<QString, QString>; // column -> text (Null reads as "")
// Every row, in table order.
QList<CompanyValues> readCompanyRows(data::Connection &connection = data::db());
// Writes the twenty values into every row, all rows or none; returns the number of rows written (0: the table
// holds no row).
qint64 writeCompanyRows(const CompanyValues &values, data::Connection &connection = data::db());

// ---- The document repository (FormsRepository) ----

struct StoredForm {
    qint64 id = 0;   // FormID
    QString name;    // FormName
    QString path;    // Path as stored: the full path within double quotation marks
};

// Every registered document, in table order.
QList<StoredForm> readForms(data::Connection &connection = data::db());
// The document with this id, if any.
std::optional<StoredForm> findForm(qint64 id, data::Connection &connection = data::db());
// Registers a document; returns its new FormID.
qint64 addForm(const QString &name, const QString &storedPath, data::Connection &connection = data::db());
// Removes the entry (never the file); false when no row has the id.
bool deleteForm(qint64 id, data::Connection &connection = data::db());

// The stored path without the double quotation marks around it ("\"/a b/c.pdf\"" gives "/a b/c.pdf"); a path
// stored without them comes back unchanged.
QString unquotedPath(const QString &storedPath);

} // namespace setup
