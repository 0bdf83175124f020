/*
 * Fills the letterhead from the first company row, taking each field from its named column. It
 * then copies the nine full-letterhead values, in order, into report-header labels of a document
 * run.
 */
#include "Letterhead.h"

#include "DocumentRun.h"
#include "setup/SetupStore.h"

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
    const QList<setup::CompanyValues> rows = setup::readCompanyRows();
    if (rows.isEmpty())
        return b;
    const setup::CompanyValues &c = rows.first();
    const auto v = [&c](const char *column) { return c.value(QString::fromLatin1(column)); };
    b.companyName = v("CompanyName");
    b.address1 = v("Address1");
    b.city1 = v("City1");
    b.state1 = v("State1");
    b.zip1 = v("Zipcode1");
    b.phone1 = v("Phone1");
    b.address2 = v("Address2");
    b.city2 = v("City2");
    b.state2 = v("State2");
    b.zip2 = v("Zipcode2");
    b.phone2 = v("Phone2");
    b.slogan = v("CompanySlogan");
    b.fax = v("Fax1");
    b.email = v("EamilAddress1");
    return b;
}

void putLetterhead(DocumentRun &run, const LetterheadBlock &block, const QStringList &nineLabels)
{
    const QStringList values = block.full();
    // Stops at the shorter list: fewer than nine labels leave the last values unused, and extra
    // labels are left untouched. Every label set is in section "Section4".
    for (int i = 0; i < nineLabels.size() && i < values.size(); ++i)
        run.setCaption(QStringLiteral("Section4"), nineLabels[i], values[i]);
}

} // namespace documents
