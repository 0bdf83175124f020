#pragma once
// The company values a document prints in its heading, and the mail settings of a document run, read afresh for
// every run from the first company row and the first e-mail settings row. Without a row every value is empty.
#include <QString>
#include <QStringList>

namespace documents {

struct LetterheadBlock {
    QString companyName;
    QString address1, city1, state1, zip1, phone1;
    QString address2, city2, state2, zip2, phone2;
    QString slogan, fax, email;

    // "City, State" of the first and second address.
    QString cityLine1() const;
    QString cityLine2() const;
    // The full letterhead: company name, first address, first city line, first zip, first phone, second address,
    // second city line, second zip, second phone.
    QStringList full() const;
};

LetterheadBlock readLetterhead();

// A document's full letterhead put into nine labels of the report header, in the letterhead's order.
struct DocumentRun;
void putLetterhead(DocumentRun &run, const LetterheadBlock &block, const QStringList &nineLabels);

} // namespace documents
