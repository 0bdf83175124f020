// The composed paragraphs of the agreements over tables of unit rows, the handout's pictures over the states a
// picture file can be in, and the company letter's captions.
#include "TestApp.h"
#include "documents/AgreementComposers.h"
#include "documents/DocumentBuilders.h"
#include "documents/ChecklistInventory.h"
#include "documents/DocumentTemplates.h"
#include "documents/FixedTexts.h"
#include "platform/Platform.h"

#include <QFile>
#include <QSet>
#include <QImage>
#include <QTest>

using data::Money;
using documents::UnitValues;
using testing::TestApp;

namespace {

// Parses the text with Money::parse and wraps the result in a QVariant; every literal passed here
// parses.
QVariant money(const char *text) { return QVariant::fromValue(*Money::parse(QString::fromLatin1(text))); }

// Returns a full unit row with every field the composers read; each entry in changes replaces or
// adds a field, so a test states only what it varies.
UnitValues unit(const UnitValues &changes = {})
{
    UnitValues row{{"PropertyOwner", "Pat O'Brien & Co"}, {"TenantReportName", "Anna Smith"},
                   {"CoTenant", "Carl Smith"}, {"Address", "12 Elm St"}, {"City", "Springfield"},
                   {"County", "Sangamon"}, {"State", "IL"}, {"Zipcode", "62701"}, {"LeaseDate", "1/1/2024"},
                   {"LeaseEndDate", "12/31/2024"}, {"Term", "1 Year"}, {"UnitRentAmount", money("1200")},
                   {"SecurityDeposit", money("950")}, {"Terms", "No smoking"}, {"RentPaymentDay", "1st"},
                   {"PetDate", "2/1/2024"}, {"PetName", "Rex"}, {"PetType", "Dog"}, {"PetBreed", "Beagle"},
                   {"PetWeight", "30"}, {"PetFee", money("25")}, {"PetDeposit", money("300")},
                   {"LateFeeAmount", money("50")}, {"GracePeriodDays", "5"}, {"ExemptUtility", "Water"},
                   {"ParkingAssignment", "B2"}, {"MonthlyParkFee", money("35.5")}, {"EscrowBank", "First Bank"},
                   {"ManagementCo", "Best Managers"}, {"AgentReportName", "Bob Agent"}};
    // A key from changes overwrites the default of the same name, and any new key is added.
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        row[it.key()] = it.value();
    return row;
}

// Fills only the first address block, the company name and the first phone of the letterhead;
// every other field keeps its default.
documents::LetterheadBlock company()
{
    documents::LetterheadBlock c;
    c.companyName = "Domira & Co";
    c.address1 = "1 Main St";
    c.city1 = "Springfield";
    c.state1 = "IL";
    c.zip1 = "62701";
    c.phone1 = "555-0100";
    return c;
}

// Empty pet text and NULL pet amounts, used to override the filled-in pet defaults of unit().
const UnitValues NoPet{{"PetName", ""}, {"PetType", ""}, {"PetBreed", ""}, {"PetWeight", ""}, {"PetDate", ""},
                       {"PetFee", QVariant()}, {"PetDeposit", QVariant()}};

} // namespace

class TestAgreementComposers : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs one composer's output with the exact text expected, compared character by
    // character, so doubled blanks and stray separators are part of what is pinned.
    void composed_data()
    {
        using namespace documents;
        QTest::addColumn<QString>("composed");
        QTest::addColumn<QString>("expected");
        // The opening that clause 1 shares for both kinds of term, with its doubled blanks and the
        // semicolon before until.
        const QString rental1 = "1. TERMS: RESIDENT agrees to pay in advance $1,200.00 per month on the 1st  day of "
                                "each  month. This agreement shall commence on 1/1/2024  and continue; until  "
                                "12/31/2024";
        // Per the expected text, the fee appears in plain form (25) while the deposit appears in
        // currency form ($300.00).
        QTest::newRow("pet paragraph")
            << petParagraph(unit(), "6/15/2024", "Domira & Co")
            << "This agreement is attached to and is part of the Rental Agreement dated: 6/15/2024 between Domira & "
               "Co, and Anna Smith, effective date 2/1/2024. Pet and description of pet: Rex, Dog, Beagle, 30 lbs. "
               "Monthly Pet Fee: 25. Pet Deposit: $300.00.";
        // With blank pet fields the separators still appear, giving ", , ,  lbs." and empty fee
        // and deposit slots.
        QTest::newRow("pet paragraph without pet data")
            << petParagraph(unit(NoPet), "6/15/2024", "Domira & Co")
            << "This agreement is attached to and is part of the Rental Agreement dated: 6/15/2024 between Domira & "
               "Co, and Anna Smith, effective date . Pet and description of pet: , , ,  lbs. Monthly Pet Fee: . Pet "
               "Deposit: .";
        // Only the first rental1.size() + 71 characters are compared, which is the shared opening
        // plus the leasehold sentence; the rest of the clause is not pinned.
        QTest::newRow("clause 1, term lease")
            << rentalClause1(unit()).left(rental1.size() + 71)
            << rental1 + "  as a leasehold. Thereafter it shall become a month-to-month tenancy. ";
        // A Term of Month-to-Month replaces the leasehold sentence with the tenancy wording,
        // compared over rental1.size() + 64 characters.
        QTest::newRow("clause 1, month to month")
            << rentalClause1(unit({{"Term", "Month-to-Month"}})).left(rental1.size() + 64)
            << rental1 + " on a month-to-month tenancy until either party shall terminate ";
        // Rent and deposit of $950 each give the $1,900.00 total, their sum; the remit line comes
        // from the letterhead.
        QTest::newRow("clause 2")
            << rentalClause2(unit({{"SecurityDeposit", money("950")}, {"UnitRentAmount", money("950")}}), company())
            << "2. PAYMENTS: Rent and/or other charges are to be paid at such place or method designated by the "
               "owner as follows: 12 Elm St Springfield,  IL 62701. All payments are to be made by check or money "
               "order and cash shall be acceptable. OWNER acknowledges receipt of the First Month's rent of $950.00, "
               "and a Security Deposit of $950.00, for a total payment of $1,900.00. All payments are to be made "
               "payable to, Domira & Co: 1 Main St, Springfield, IL 62701.";
        // The fee and the number of days come from LateFeeAmount and GracePeriodDays.
        QTest::newRow("clause 4")
            << rentalClause4(unit())
            << "4. LATE CHARGE: A late fee of  $50.00 , shall be added to any payment of rent made before the 5 "
               "day(s) after the due date or for which a deficient (bounced) check shall have been given.";
        // section keeps the text after the first "advance: "; with empty co-tenant and pet fields,
        // only separators follow the tenant's name.
        QTest::newRow("clause 6, no co-tenant, no pet")
            << rentalClause6(unit({{"CoTenant", ""}, {"PetName", ""}, {"PetBreed", ""}})).section("advance: ", 1)
            << "Anna Smith, , /.";
        // The text after " the following area", capped at 120 characters, holds ParkingAssignment
        // and MonthlyParkFee 35.5 shown as $35.50.
        QTest::newRow("clause 9")
            << rentalClause9(unit()).section(" the following area", 1).left(120)
            << " or space B2. The parking fee for this space is $35.50 monthly. Said space shall not be used for the "
               "washing, painting, ";
        // An empty Terms leaves only the heading and its trailing blank.
        QTest::newRow("clause 28, nothing added") << rentalClause28(unit({{"Terms", ""}}))
                                                  << "28. ADDITIONS AND/OR EXCEPTIONS: ";
        QTest::newRow("clause 29")
            << rentalClause29(company())
            << "29. NOTICES: All notices to RESIDENT shall be served at RESIDENT'S premises and all notices to OWNER "
               "shall be served at Domira & Co, 1 Main St Springfield IL, 62701";
        // signatureBlock is given just the label and the date, and lays them out with blank lines
        // and a signing rule.
        QTest::newRow("signature block, no co-tenant")
            << signatureBlock("Tenant: ", "6/15/2024")
            << "Tenant: \n\n Sign: _________________________________\n\n Date: 6/15/2024";
        // A NULL ManagementCo leaves an empty slot where the manager's name would be.
        QTest::newRow("management parties, no manager")
            << managementParties(unit({{"ManagementCo", QVariant()}}), "6/15/2024")
            << "This Agreement is made and entered  6/15/2024,  by and between Pat O'Brien & Co, (hereinafter "
               "referred to as ''Property Owner''), and  (hereinafter referred to as the ''Manager'').";
        QTest::newRow("management property") << managementProperty("12 Elm St").section(" is described", 1)
                                             << " as follows: 12 Elm St";
        // The mailing line separates name, street, city and state with double blanks, and puts a
        // comma plus double blank before the ZIP.
        QTest::newRow("management mailing") << managementMailing(company())
                                            << "3. OWNER'S mailing address: Domira & Co  1 Main St  Springfield  "
                                               "IL,  62701";
        // The contact line joins the unit's AgentReportName with the letterhead's first phone.
        QTest::newRow("management contact") << managementContact(unit(), company())
                                            << "Contact Name & Telephone number: Bob Agent  555-0100.";
    }
    void composed()
    {
        QFETCH(QString, composed);
        QFETCH(QString, expected);
        QCOMPARE(composed, expected);
    }

    // Each row gives a Terms value and the terms line the block must contain; an empty Terms still
    // produces the label.
    void extensionBlock_data()
    {
        QTest::addColumn<QString>("terms");
        QTest::addColumn<QString>("termsLine");
        QTest::newRow("terms") << "No smoking" << "Other terms are as follows: No smoking\n\n";
        QTest::newRow("no terms") << "" << "Other terms are as follows: \n\n";
    }
    void extensionBlock()
    {
        QFETCH(QString, terms);
        QFETCH(QString, termsLine);
        // The block is composed from the default unit with only Terms replaced.
        const QString block = documents::extensionBlock(unit({{"Terms", terms}}), "6/15/2024");
        // The opening checks owner, tenant, premises with county, lease dates, term and rent in
        // their fixed order.
        QVERIFY(block.startsWith("Extension of Lease Agreement made by and between: Pat O'Brien & Co, Landlord and "
                                 "Anna Smith, Tenant relative to a certain lease agreement for premises known as: 12 "
                                 "Elm St, Springfield, Sangamon County, IL, 62701\n\nDated: 1/1/2024 Anna Smith For "
                                 "good consideration, Landlord and Tenant each agree to extend the term of said Lease "
                                 "for a period of 1 Year commencing on 1/1/2024 , terminating on 12/31/2024 with no "
                                 "further right of renewal or extension beyond said termination date.\nDuring the "
                                 "extended term, Tenant shall pay Landlord rent of $1,200.00 in advance. "));
        // The terms line is followed by the two fixed passages, each set off by a blank line, and
        // then the signing date with the landlord's rule.
        QVERIFY(block.contains(termsLine + documents::fixedText("extension", "continuation") + "\n\n" +
                               documents::fixedText("extension", "binding") +
                               "\n\n\nSigned this date: 6/15/2024\n\n\nLandlord ______"));
        QVERIFY(block.endsWith("\n\n\nTenant ______________________________ Tenant ______________________________"));
        // Line breaks in the block are only \n, never \r.
        QVERIFY(!block.contains('\r'));
    }

    // The fixed passages keep the headings the agreements quote, typos included.
    void fixedHeadings_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("heading");
        QTest::newRow("rental 8") << "rental" << "8" << "8. LIQUID FILLED FURNISHINGS:";
        QTest::newRow("rental 14") << "rental" << "14" << "14: PROPERTY MAINTENANCE:";
        QTest::newRow("rental 26") << "rental" << "26" << "26. REPORT TO CREDIT/TENANT AGENCIES:";
        QTest::newRow("rental 31") << "rental" << "31" << "31. KEYS AND ADDDENDUMS:";
        QTest::newRow("management 1") << "management" << "1" << "1. PARITES AND PURPOSES.";
        QTest::newRow("management 6") << "management" << "6" << "6.\tTENANT OBLIGATION.";
        QTest::newRow("management 9") << "management" << "9" << "9.\tTERM OF AGREEMENT.";
        QTest::newRow("management witness") << "management" << "witness" << "IN WITNESS WHEROF,";
        QTest::newRow("pet 14") << "pet" << "14" << "14) ";
    }
    // QVERIFY2 prints the key on failure, so a changed passage can be found.
    void fixedHeadings()
    {
        QFETCH(QString, document);
        QFETCH(QString, key);
        QFETCH(QString, heading);
        QVERIFY2(documents::fixedText(document, key).startsWith(heading), qPrintable(key));
    }

    // pic and map are the values stored in the unit's Pic and MapQuest fields; picShown and
    // mapShown say whether each should reach the handout.
    void handoutPictures_data()
    {
        QTest::addColumn<QString>("pic");
        QTest::addColumn<QString>("map");
        QTest::addColumn<bool>("picShown");
        QTest::addColumn<bool>("mapShown");
        QTest::newRow("both") << "house.png" << "map.png" << true << true;
        // The stored text NA shows neither picture.
        QTest::newRow("NA") << "NA" << "NA" << false << false;
        QTest::newRow("empty") << "" << "map.png" << false << true;
        // The name points to no file in Pictures/, so that slot stays empty.
        QTest::newRow("named but missing") << "gone.png" << "map.png" << false << true;
        // notes.png exists but holds text, so a .png name alone is not enough; the map slot uses
        // house.png and is shown.
        QTest::newRow("not a picture") << "notes.png" << "house.png" << false << true;
        // A stored name is only a file name in Pictures/: climbing out, absolute and Windows names reach nothing
        // else; their last part is looked up in Pictures/.
        QTest::newRow("climbs out") << "../outside.png" << "../../map.png" << false << true;
        // <folder> is replaced with the test folder, making pic an absolute path to a real picture
        // outside Pictures/, and it is still not shown; passwd, the last part of the map path, is
        // not in Pictures/.
        QTest::newRow("absolute") << "<folder>outside.png" << "/etc/passwd" << false << false;
        // The last part after a backslash is what gets looked up: map.png is found in Pictures/,
        // while outside.png is not there.
        QTest::newRow("Windows names") << "..\\outside.png" << "C:\\maps\\map.png" << false << true;
    }
    // Saves two real pictures in Pictures/, one outside it and a text file named .png, then builds
    // the handout and checks both slots, both note labels and the attachment list.
    void handoutPictures()
    {
        QFETCH(QString, pic);
        QFETCH(QString, map);
        QFETCH(bool, picShown);
        QFETCH(bool, mapShown);
        TestApp app;
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(app.folder() + "Pictures/house.png"));
        QVERIFY(image.save(app.folder() + "Pictures/map.png"));
        // outside.png is a valid picture in the folder root, so only the path handling keeps it
        // out of the handout.
        QVERIFY(image.save(app.folder() + "outside.png"));
        pic.replace("<folder>", app.folder());
        QFile notes(app.folder() + "Pictures/notes.png");
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("these are words, not a picture");
        notes.close();
        // The unit is stored with Tenant Open, and the builder picks it by Address.
        app.insert("PropertyAssessment", {{"Address", "12 Elm St"}, {"Tenant", "Open"}, {"Pic", pic},
                                          {"MapQuest", map}});
        documents::DocumentInput in;
        in.pick = "12 Elm St";
        in.appFolder = app.folder();
        // The builder reads the unit named by in.pick and looks for its pictures under
        // in.appFolder.
        const auto result = documents::buildUnitHandout(in);
        QVERIFY(result.run);
        const auto &run = *result.run;
        // There are always two slots, picture first and map second, each holding the resolved path
        // or an empty string when nothing is shown.
        QCOMPARE(run.pictures.size(), 2);
        QCOMPARE(run.pictures[0].second,
                 picShown ? app.folder() + "Pictures/" + platform::fileNameFromPath(pic) : QString());
        QCOMPARE(run.pictures[1].second,
                 mapShown ? app.folder() + "Pictures/" + platform::fileNameFromPath(map) : QString());
        // Each note label is visible exactly when its picture is not shown.
        QCOMPARE(run.visibleOf("Section1", "lblPicNote"), std::optional<bool>(!picShown));
        QCOMPARE(run.visibleOf("Section1", "lblMapNote"), std::optional<bool>(!mapShown));
        // extraAttachments lists the non-empty slot paths in slot order.
        QStringList attached;
        for (const auto &p : run.pictures)
            if (!p.second.isEmpty())
                attached << p.second;
        QCOMPARE(run.extraAttachments, attached);
    }

    // Every template: each control name once per section, so a caption set by name reaches the one control meant.
    void templatesNameEachControlOnce()
    {
        // For every template: its name matches the one asked for, and within each section control
        // names are compared in lowercase, so names that differ only in case count as duplicates.
        for (const QString &name : documents::documentTemplateNames()) {
            const platform::ReportTemplate t = documents::documentTemplate(name);
            QCOMPARE(t.name, name);
            for (const auto &section : t.sections) {
                QSet<QString> seen;
                for (const auto &c : section.controls) {
                    // A failure names the template, the section and the repeated control.
                    QVERIFY2(!seen.contains(c.name.toLower()), qPrintable(name + " " + section.name + " " + c.name));
                    seen.insert(c.name.toLower());
                }
            }
        }
    }

    // The checklist's structure comes from its data: 48 make-ready lines, eighteen groups, 263 items.
    void checklistStructure()
    {
        // caption reads a control's caption from the template's Section1.
        const platform::ReportTemplate t = documents::documentTemplate("RentalPropertyInspectionChecklist");
        const auto caption = [&t](const QString &control) { return t.control("Section1", control).caption; };
        // Every caption from Label4 through Label50 begins with a blank to tick off.
        for (int n = 4; n <= 50; ++n)
            QVERIFY2(caption(QStringLiteral("Label%1").arg(n)).startsWith("_____ "), qPrintable(QString::number(n)));
        QCOMPARE(caption("Label39"), QString("_____ Check the working condition of the STOVE."));
        QCOMPARE(caption("Label49"), QString("_____ Check the working condition of all WINDOW AND DOOR LOCKS."));
        // Label50's caption stops after "condition of " with nothing following it.
        QCOMPARE(caption("Label50"), QString("_____ Check the working condition of "));
        QCOMPARE(caption("Label51"), QString("Rental Property Inventory and Condition Form (Section 2)"));
        // The inventory has 18 groups whose item counts, in order, add up to 263.
        const auto &groups = documents::inventoryGroups();
        QCOMPARE(groups.size(), 18);
        const QList<int> counts = {21, 9, 12, 13, 12, 33, 10, 14, 13, 19, 13, 13, 13, 19, 19, 14, 10, 6};
        int total = 0;
        for (int i = 0; i < groups.size(); ++i) {
            QCOMPARE(groups[i].items.size(), counts[i]);
            total += counts[i];
        }
        QCOMPARE(total, 263);
        // The two spellings FirePlace and Fireplace are each pinned as stored in their group.
        QCOMPARE(groups[3].items.at(11), QString("FirePlace"));
        QCOMPARE(groups[7].items.at(12), QString("Fireplace"));
        QCOMPARE(groups[9].heading, QString("J. Master Bedroom (2)"));
        QCOMPARE(groups[9].items.at(13), QString("Sinks & Faucets"));
        // The last group's move-in column reads Received.
        QCOMPARE(groups[17].moveIn, QString("Received"));
        QVERIFY(caption("Label55").startsWith("A.   Exterior Items"));
        QVERIFY(caption("Label55").contains("Move-In Comments"));
        QCOMPARE(caption("Label337"), QString("Recreational Facilities Keys"));
        QVERIFY(caption("Label338").startsWith("We agree that the above is an accurate assessment"));
        // Label342 is allowed to grow to fit its text.
        QVERIFY(t.control("Section1", "Label342").canGrow);
    }

    // Without a company row the letter's header lines are empty and Label10 is blank; the letter prints once.
    void companyLetter()
    {
        TestApp app;
        app.exec("DELETE FROM CompanyInformation");
        // readLetterhead runs against the emptied table and so returns an empty letterhead.
        const auto run = documents::buildCompanyLetter("Dear tenant,\nthe office moves.", documents::readLetterhead());
        QCOMPARE(run.captionOf("Section4", "Label1"), std::optional<QString>(""));
        // Label4 joins city and state with ", ", so two empty parts still leave ", ".
        QCOMPARE(run.captionOf("Section4", "Label4"), std::optional<QString>(", "));
        QCOMPARE(run.captionOf("Section4", "Label10"), std::optional<QString>(""));
        // The body text becomes Label9's caption unchanged, newline included.
        QCOMPARE(run.captionOf("Section1", "Label9"), std::optional<QString>("Dear tenant,\nthe office moves."));
        // Opening the run's rowsSql with its rowsParams returns one record, so the letter prints
        // exactly once.
        data::Recordset rows;
        rows.open(run.rowsSql, run.rowsParams);
        QCOMPARE(rows.recordCount(), qint64(1));
    }
};

// The standard test main, which creates an application object before the slots run.
QTEST_MAIN(TestAgreementComposers)
#include "tst_agreementcomposers.moc"
