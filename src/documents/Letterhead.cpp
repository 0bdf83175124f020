#include "Letterhead.h"

#include "DocumentRun.h"
#include "data/Recordset.h"

namespace documents {

QString LetterheadBlock::cityLine1() const { return city1 + QStringLiteral(", ") + state1; }
QString LetterheadBlock::cityLine2() const { return city2 + QStringLiteral(", ") + state2; }

QStringList LetterheadBlock::full() const
{
    return {companyName, address1, cityLine1(), zip1, phone1, address2, cityLine2(), zip2, phone2};
}

LetterheadBlock readLetterhead()
{
    LetterheadBlock b;
    data::Recordset rs;
    rs.open(QStringLiteral("SELECT * FROM CompanyInformation ORDER BY rowid LIMIT 1"));
    if (rs.eof())
        return b;
    b.companyName = rs.text(QStringLiteral("CompanyName"));
    b.address1 = rs.text(QStringLiteral("Address1"));
    b.city1 = rs.text(QStringLiteral("City1"));
    b.state1 = rs.text(QStringLiteral("State1"));
    b.zip1 = rs.text(QStringLiteral("Zipcode1"));
    b.phone1 = rs.text(QStringLiteral("Phone1"));
    b.address2 = rs.text(QStringLiteral("Address2"));
    b.city2 = rs.text(QStringLiteral("City2"));
    b.state2 = rs.text(QStringLiteral("State2"));
    b.zip2 = rs.text(QStringLiteral("Zipcode2"));
    b.phone2 = rs.text(QStringLiteral("Phone2"));
    b.slogan = rs.text(QStringLiteral("CompanySlogan"));
    b.fax = rs.text(QStringLiteral("Fax1"));
    b.email = rs.text(QStringLiteral("EamilAddress1"));
    return b;
}

void putLetterhead(DocumentRun &run, const LetterheadBlock &block, const QStringList &nineLabels)
{
    const QStringList values = block.full();
    for (int i = 0; i < nineLabels.size() && i < values.size(); ++i)
        run.setCaption(QStringLiteral("Section4"), nineLabels[i], values[i]);
}

} // namespace documents
