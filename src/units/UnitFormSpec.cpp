// The control table of the unit screen: every control with its frame, place (twips), caption, label, column,
// fixed list, input rules and design visibility. The screen, its loaders and its save walk all read this table.
#include "AvailableUnitTenantAssignment.h"

namespace units {

namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::FormSpec;

// Rows inside the frames: a box is 300 twips high, rows are 330 apart.
constexpr int RowHeight = platform::FormTable::RowHeight;
// Top of row r inside a frame, e.g. row(0) = 240 and row(5) = 240 + 5 × 330 = 1890.
int row(int r) { return 240 + r * 330; }

// Builds the 31 rent-day captions "1st" to "31st" from the last digit, e.g. 22 gives "22nd" and 31
// gives "31st".
QStringList rentDays()
{
    QStringList days;
    for (int d = 1; d <= 31; ++d) {
        const int last = d % 10;
        QString suffix = QStringLiteral("th");
        // Days 11 to 13 keep "th" although their last digit is 1 to 3, so 12 gives "12th".
        if (d < 11 || d > 13)
            suffix = last == 1 ? QStringLiteral("st") : last == 2 ? QStringLiteral("nd") : last == 3 ? QStringLiteral("rd") : suffix;
        days << QString::number(d) + suffix;
    }
    return days;
}

// Fills a FormTable in screen order and returns its rows. Each ControlSpec reference taken from
// t.control is filled in before the next control is added, and t.find looks up only labels already
// added.
FormSpec buildSpec()
{
    using K = ControlKind;
    using namespace platform;
    FormTable t;

    // Pictures of the top bar: the three views and "Clear Fields".
    t.picture(QStringLiteral("Image16"), QString(), 120, 120, 3240, 330, QStringLiteral("Add Change or Delete a Unit"));
    t.picture(QStringLiteral("Image17"), QString(), 3480, 120, 3240, 330, QStringLiteral("Assign a Tenant to a Unit"));
    t.picture(QStringLiteral("Image18"), QString(), 6840, 120, 3240, 330, QStringLiteral("View Terminated Leases"));
    // Clear Fields is the one top-bar picture added with false, unlike the three view pictures.
    t.picture(QStringLiteral("Image15"), QString(), 11280, 120, 1245, 330, QStringLiteral("Clear Fields"), false);

    // The rental kinds stand on the form, where the tenant picker's frame covers them when it is shown.
    for (const auto &[name, caption, column, l, top] :
         {std::tuple{QStringLiteral("Check5"), QStringLiteral("Section 8"), QStringLiteral("Section8"), 120, 1920},
          std::tuple{QStringLiteral("Check6"), QStringLiteral("Land Contract"), QStringLiteral("LandContract"), 120, 2160},
          std::tuple{QStringLiteral("Check8"), QStringLiteral("Co-Op"), QStringLiteral("CoOp"), 2040, 1920},
          std::tuple{QStringLiteral("Check9"), QStringLiteral("Lease Purchase"), QStringLiteral("LeasePurchase"), 2040, 2160}})
        t.control(K::CheckBox, name, QString(), l, top, 1815, 240, caption).column = column;

    // Command pictures and the mode label; shown to administrators only.
    t.frame(QStringLiteral("Frame11"), QString(), 120, 600, 3615, 1335, QString());
    // The mode label sits at the frame's top and is added with false.
    t.control(K::Label, QStringLiteral("Label52"), QStringLiteral("Frame11"), 120, 60, 3375, 240,
              NoModeCaption, false);
    const QString f11 = QStringLiteral("Frame11");
    // Each of the three rows (tops 120, 510 and 900) holds several pictures at one place; only the
    // unit command in each row is added without false, and the tenant and lease commands stack
    // hidden over it.
    t.picture(QStringLiteral("Image3"), f11, 120, 120, 3375, 360, QStringLiteral("Add Unit"));
    t.picture(QStringLiteral("Image7"), f11, 120, 120, 3375, 360, QStringLiteral("Assign a Tenant to a Unit"), false);
    t.picture(QStringLiteral("Image5"), f11, 120, 510, 3375, 360, QStringLiteral("Change Unit"));
    t.picture(QStringLiteral("Image13"), f11, 120, 510, 3375, 360, QStringLiteral("Change a Tenant Assignment"), false);
    t.picture(QStringLiteral("Image19"), f11, 120, 510, 3375, 360, QStringLiteral("Delete Terminated Lease Entry"), false);
    t.picture(QStringLiteral("Image6"), f11, 120, 900, 3375, 360, QStringLiteral("Delete Unit"));
    t.picture(QStringLiteral("Image14"), f11, 120, 900, 3375, 360, QStringLiteral("Delete a Tenant Assignment"), false);

    // The termination panel.
    const QString f9 = QStringLiteral("Frame9");
    // The termination panel is hidden at design and overlaps the top of the pickers' area at top
    // 480.
    t.frame(f9, QString(), 120, 480, 3855, 1455, QStringLiteral("Termination Information"), false);
    // Term Type has an empty column, so it is not bound to a stored value.
    t.combo(QStringLiteral("Combo6"), f9, QStringLiteral("Label36"), QStringLiteral("Term Type"), QString(), 120, 300,
            1000, 2550, {}, Rule::SelectOnly, QStringLiteral("You must select a term type."));
    t.field(K::TextBox, QStringLiteral("Text20"), f9, QStringLiteral("Label50"), QStringLiteral("Term Date"), QString(),
            120, 660, 1000, 1400, Rule::Date);
    t.picture(QStringLiteral("Image2"), f9, 120, 1020, 1700, 330, QStringLiteral("Terminate"));
    t.picture(QStringLiteral("Image4"), f9, 1950, 1020, 1700, 330, QStringLiteral("Cancel"));

    // The pickers.
    const QString f4 = QStringLiteral("Frame4"), f5 = QStringLiteral("Frame5"), f7 = QStringLiteral("Frame7"),
                  f12 = QStringLiteral("Frame12");
    // The three picker frames stand 720 twips apart at tops 1920, 2640 and 3360; the first starts
    // at the same top as the Section 8 check box it covers.
    t.frame(f4, QString(), 120, 1920, 3855, 735, QStringLiteral("Select an Existing Tenant"));
    // Combo7 and Combo8 have no column: they only choose the tenant or unit to load.
    ControlSpec &tenantPicker = t.control(K::ComboBox, QStringLiteral("Combo7"), f4, 120, 300, 3615, 315);
    tenantPicker.rules = Rule::SelectOnly | Rule::Sorted;
    tenantPicker.refusal = QStringLiteral("You must select a tenant.");
    t.frame(f5, QString(), 120, 2640, 3855, 735, QStringLiteral("Select an Existing Rental Unit"));
    ControlSpec &unitPicker = t.control(K::ComboBox, QStringLiteral("Combo8"), f5, 120, 300, 3615, 315);
    unitPicker.rules = Rule::SelectOnly | Rule::Sorted;
    unitPicker.refusal = QStringLiteral("You must select a unit.");
    t.frame(f7, QString(), 120, 3360, 3855, 735, QStringLiteral("Property Agent"));
    // Combo20's text is also what unitValuesToStore looks up for the agent's report name and
    // social.
    ControlSpec &agent = t.control(K::ComboBox, QStringLiteral("Combo20"), f7, 120, 300, 3615, 315);
    agent.column = QStringLiteral("EmployeeName");
    agent.rules = Rule::SelectOnly | Rule::Sorted;
    agent.refusal = QStringLiteral("You must select the property agent from the list.");

    // The command buttons, hidden: the pictures run their commands.
    const QString f1 = QStringLiteral("Frame1");
    // The whole button frame is added with false.
    t.frame(f1, QString(), 120, 4320, 5160, 3135, QStringLiteral("Frame1"), false);
    const QList<std::pair<QString, QString>> buttons = {
        {QStringLiteral("Command1"), QStringLiteral("Add a Unit")},
        {QStringLiteral("Command5"), QStringLiteral("Change Unit Entry")},
        {QStringLiteral("Command6"), QStringLiteral("Delete Unit")},
        {QStringLiteral("Command7"), QStringLiteral("Assign Tenant to a Unit")},
        {QStringLiteral("Command8"), QStringLiteral("Change Tenant Assignment")},
        {QStringLiteral("Command9"), QStringLiteral("Terminate Tenant From a Unit")},
        {QStringLiteral("Command12"), QStringLiteral("Delete Terminated Lease Entry")},
        {QStringLiteral("Command10"), QStringLiteral("Terminate")},
        {QStringLiteral("Command11"), QStringLiteral("Cancel")},
        {QStringLiteral("Command2"), QStringLiteral("Clear All Data")},
        {QStringLiteral("cmdPic"), QStringLiteral("Attach Picture ")},
        {QStringLiteral("cmdMap"), QStringLiteral("Add  Map")},
        {QStringLiteral("Command13"), QStringLiteral("Get MAPQUEST Directions")},
        {QStringLiteral("Command3"), QStringLiteral("Picture")},
        {QStringLiteral("Command4"), QStringLiteral("MapQuest")},
        {QStringLiteral("Command14"), QStringLiteral("Receivable Entry Button")},
    };
    // Buttons fill two columns: i % 2 picks left 120 or 2610 and i / 2 picks the row, e.g.
    // Command14 at i = 15 lands at left 2610, top 240 + 7 × 330 = 2550.
    for (int i = 0; i < buttons.size(); ++i) {
        // Command12 and Command14 are also added with false on their own; the others are added
        // without it inside the hidden frame.
        const bool ownHidden = buttons[i].first == QLatin1String("Command12") || buttons[i].first == QLatin1String("Command14");
        t.control(K::CommandButton, buttons[i].first, f1, 120 + (i % 2) * 2490, 240 + (i / 2) * 330, 2430, 300,
                  buttons[i].second, !ownHidden);
    }
    // Text41 sits at 2940, below the last button row (2550 + 300), and is bound to
    // TenantReportName.
    t.control(K::TextBox, QStringLiteral("Text41"), f1, 120, 2940, 3255, 150).column = QStringLiteral("TenantReportName");

    // The four-digit-year box.
    t.frame(QStringLiteral("Frame10"), QString(), 120, 5160, 5655, 1095,
            QStringLiteral("Check for four digit year date check. Uncheck for two digit year date check"), false);
    // The four-digit-year check box has no column.
    t.control(K::CheckBox, QStringLiteral("Check1"), QStringLiteral("Frame10"), 120, 360, 5400, 300);

    // Rent and lease.
    const QString f8 = QStringLiteral("Frame8");
    t.frame(f8, QString(), 4080, 480, 8415, 2895, QStringLiteral("Rental  Information"));
    // Columns start at 120, 2880 and 5640; a label and box (1335 + 1265 = 2600) leave 160 twips
    // before the next column.
    auto col = [](int c) { return 120 + c * 2760; };
    constexpr int lw = 1335, bw = 1265;
    // The term box takes the room its short label leaves, so "Month-to-Month" shows whole.
    t.combo(QStringLiteral("Combo1"), f8, QStringLiteral("Label62"), QStringLiteral(" Term"), QStringLiteral("Term"),
            col(0), row(0), 900, lw + bw - 900,
            {QStringLiteral("1 Year"), QStringLiteral("2 Year"), QStringLiteral("3 Year"), QStringLiteral("4 Year"),
             QStringLiteral("5 Year"), QStringLiteral("Month-to-Month")},
            Rule::SelectOnly, QStringLiteral("You must select a lease term."));
    t.field(K::TextBox, QStringLiteral("Text2"), f8, QStringLiteral("Label1"), QStringLiteral("Lease Start Date"),
            QStringLiteral("LeaseDate"), col(1), row(0), lw, bw, Rule::Date);
    // The lease end date box and its label are added disabled.
    t.field(K::TextBox, QStringLiteral("Text1"), f8, QStringLiteral("Label3"), QStringLiteral(" Lease End Date"),
            QStringLiteral("LeaseEndDate"), col(2), row(0), lw, bw)
        .enabled = false;
    t.find(QStringLiteral("Label3")).enabled = false;
    // The prorate check box and its date box share column 0 of row 1; the box starts at 120 + 1335
    // + 30 = 1485 and ends at 2750, before column 1.
    t.control(K::CheckBox, QStringLiteral("Check2"), f8, col(0), row(1), lw, RowHeight, QStringLiteral("Prorate Date"));
    // The prorate date box is hidden at design, bound to ProrateDate, and takes today's date on
    // double click.
    ControlSpec &prorate = t.control(K::TextBox, QStringLiteral("Text11"), f8, col(0) + lw + 30, row(1), bw, RowHeight,
                                     QString(), false);
    prorate.column = QStringLiteral("ProrateDate");
    prorate.rules = Rule::TodayOnDoubleClick;
    t.field(K::TextBox, QStringLiteral("Text3"), f8, QStringLiteral("Label2"), QStringLiteral("Rent"),
            QStringLiteral("UnitRentAmount"), col(1), row(1), lw, bw, platform::Rule::Money);
    // The rent day list comes from rentDays, and the box is hidden at design.
    t.combo(QStringLiteral("Combo2"), f8, QStringLiteral("Label7"), QStringLiteral("Set Rent Day"),
            QStringLiteral("RentPaymentDay"), col(2), row(1), lw, bw, rentDays(), Rule::SelectOnly,
            QStringLiteral("You must select Set Rent Day."), false);
    t.field(K::TextBox, QStringLiteral("Text5"), f8, QStringLiteral("Label5"), QStringLiteral(" Pet Rent"),
            QStringLiteral("PetFee"), col(0), row(2), lw, bw, platform::Rule::Money);
    t.field(K::TextBox, QStringLiteral("Text34"), f8, QStringLiteral("Label47"), QStringLiteral("Parking Rent"),
            QStringLiteral("MonthlyParkFee"), col(1), row(2), lw, bw, platform::Rule::Money);
    t.field(K::TextBox, QStringLiteral("Text35"), f8, QStringLiteral("Label45"), QStringLiteral("Parking Area"),
            QStringLiteral("ParkingAssignment"), col(2), row(2), lw, bw);
    // The five pet detail boxes (date, name, type, breed, weight) are all added with false.
    t.field(K::TextBox, QStringLiteral("Text13"), f8, QStringLiteral("Label12"), QStringLiteral("Pet Date"),
            QStringLiteral("PetDate"), col(0), row(3), lw, bw, Rule::TodayOnDoubleClick, false);
    t.field(K::TextBox, QStringLiteral("Text14"), f8, QStringLiteral("Label13"), QStringLiteral(" Pet Name"),
            QStringLiteral("PetName"), col(1), row(3), lw, bw, Rule::None, false);
    t.field(K::TextBox, QStringLiteral("Text17"), f8, QStringLiteral("Label14"), QStringLiteral("Pet Type"),
            QStringLiteral("PetType"), col(2), row(3), lw, bw, Rule::None, false);
    t.field(K::TextBox, QStringLiteral("Text43"), f8, QStringLiteral("Label15"), QStringLiteral("Pet Breed"),
            QStringLiteral("PetBreed"), col(0), row(4), lw, bw, Rule::None, false);
    t.field(K::TextBox, QStringLiteral("Text44"), f8, QStringLiteral("Label54"), QStringLiteral(" Pet Weight"),
            QStringLiteral("PetWeight"), col(1), row(4), lw, bw, Rule::None, false);
    // The escrow bank combo starts with an empty list and no rules.
    t.combo(QStringLiteral("Combo4"), f8, QStringLiteral("Label37"), QStringLiteral("Escrow Bank"),
            QStringLiteral("EscrowBank"), col(2), row(4), lw, bw, {});
    // The two text areas below the rows show two lines each.
    t.field(K::TextArea, QStringLiteral("Text37"), f8, QStringLiteral("Label43"), QStringLiteral("Exempt Utilities"),
            QStringLiteral("ExemptUtility"), col(0), row(5), lw, 6770, Rule::None, true, 480);
    // The rental terms area starts at row(5) + 510 = 2400, just below the exempt utilities area
    // that ends at 1890 + 480 = 2370; label 1335 plus box 6770 ends at 8225, inside the 8415-wide
    // frame.
    t.field(K::TextArea, QStringLiteral("Text8"), f8, QStringLiteral("Label9"), QStringLiteral("Rental Terms"),
            QStringLiteral("Terms"), col(0), row(5) + 510, lw, 6770, Rule::None, true, 480);

    // The owner.
    t.frame(f12, QString(), 4080, 3360, 4695, 735, QStringLiteral("Property Owner"));
    // Combo18 is one of the boxes requiredUnitBoxesGiven demands before a unit is added or
    // changed.
    ControlSpec &owner = t.control(K::ComboBox, QStringLiteral("Combo18"), f12, 120, 300, 4455, 315);
    owner.column = QStringLiteral("PropertyOwner");
    owner.rules = Rule::SelectOnly | Rule::Sorted;
    owner.refusal = QStringLiteral("You can only select from the Property Owner field.");

    // Lease notes.
    t.control(K::Label, QStringLiteral("Label30"), QString(), 4080, 3480, 570, 300, QStringLiteral("Notes"), false);
    // The notes area sits on the form, not in a frame, hidden at design, and control() takes no
    // label so Label30 is linked here.
    ControlSpec &notes = t.control(K::TextArea, QStringLiteral("Text27"), QString(), 4680, 3480, 7815, 495, QString(), false);
    notes.column = QStringLiteral("TenantNotes");
    notes.label = QStringLiteral("Label30");

    // The unit.
    const QString f2 = QStringLiteral("Frame2");
    t.frame(f2, QString(), 120, 4080, 8655, 5655, QStringLiteral("Unit Rental Information"));
    // Left column: label 960 and box 1090 end at 2170; right column starts at 2280 with label 810
    // and box 860, ending at 3950.
    constexpr int al = 120, aw = 960, abw = 1090; // left column: label, box
    constexpr int bl = 2280, blw = 810, bbw = 860; // right column
    // The address box is 2870 wide so it spans both columns and ends at 120 + 960 + 2870 = 3950,
    // the right column's edge.
    t.field(K::TextBox, QStringLiteral("Text18"), f2, QStringLiteral("Label35"), QStringLiteral(" Address"),
            QStringLiteral("Address"), al, row(0), aw, 2870);
    t.field(K::TextBox, QStringLiteral("Text19"), f2, QStringLiteral("Label34"), QStringLiteral("City"),
            QStringLiteral("City"), al, row(1), aw, abw);
    t.combo(QStringLiteral("Combo5"), f2, QStringLiteral("Label33"), QStringLiteral("State"), QStringLiteral("State"),
            bl, row(1), blw, bbw, platform::stateCodes(), Rule::SelectOnly | Rule::Sorted, QStringLiteral("You must select a state."));
    t.field(K::TextBox, QStringLiteral("Text21"), f2, QStringLiteral("Label32"), QStringLiteral("Zipcode"),
            QStringLiteral("Zipcode"), al, row(2), aw, abw);
    t.field(K::TextBox, QStringLiteral("Text7"), f2, QStringLiteral("Label8"), QStringLiteral(" County"),
            QStringLiteral("County"), bl, row(2), blw, bbw);
    t.combo(QStringLiteral("Combo16"), f2, QStringLiteral("Label28"), QStringLiteral("Bed Rooms"),
            QStringLiteral("BedRooms"), al, row(3), aw, abw, {});
    // The baths list splits into 12 entries, "1" through "6.5" in half steps.
    t.combo(QStringLiteral("Combo15"), f2, QStringLiteral("Label20"), QStringLiteral(" Baths"), QStringLiteral("Baths"),
            bl, row(3), blw, bbw,
            QStringLiteral("1 1.5 2 2.5 3 3.5 4 4.5 5 5.5 6 6.5").split(QLatin1Char(' ')));
    // The fireplace check box spans the left column's label and box width, 960 + 1090.
    t.control(K::CheckBox, QStringLiteral("Check4"), f2, al, row(4), aw + abw, RowHeight,
              QStringLiteral("   Fireplace")).column = QStringLiteral("FirePlace");
    t.combo(QStringLiteral("Combo14"), f2, QStringLiteral("Label23"), QStringLiteral("Garage"), QStringLiteral("Garage"),
            bl, row(4), blw, bbw,
            {QStringLiteral("Attached-1"), QStringLiteral("Attached-2"), QStringLiteral("Attached-3"),
             QStringLiteral("Attached-4"), QStringLiteral("Carport-1"), QStringLiteral("Carport-2"),
             QStringLiteral("Detached-1"), QStringLiteral("Detached-2")},
            Rule::Sorted);
    t.combo(QStringLiteral("Combo13"), f2, QStringLiteral("Label25"), QStringLiteral("Architecture"),
            QStringLiteral("Architecture"), al, row(5), aw, abw,
            {QStringLiteral("Bungalow"), QStringLiteral("Colonial"), QStringLiteral("Condo"), QStringLiteral("Duplex"),
             QStringLiteral("Other"), QStringLiteral("Quad plex"), QStringLiteral("Ranch")},
            Rule::Sorted);
    t.combo(QStringLiteral("Combo12"), f2, QStringLiteral("Label24"), QStringLiteral(" Exterior"),
            QStringLiteral("Exterior"), bl, row(5), blw, bbw,
            {QStringLiteral("Aluminum"), QStringLiteral("Brick"), QStringLiteral("Other"), QStringLiteral("Vinyl"),
             QStringLiteral("Wood")});
    t.combo(QStringLiteral("Combo11"), f2, QStringLiteral("Label26"), QStringLiteral(" Foundation"),
            QStringLiteral("Foundation"), al, row(6), aw, abw,
            {QStringLiteral("Basement"), QStringLiteral("Crawl"), QStringLiteral("Finished Basement"),
             QStringLiteral("Michigan"), QStringLiteral("Slab")},
            Rule::Sorted);
    t.field(K::TextBox, QStringLiteral("Text31"), f2, QStringLiteral("Label27"), QStringLiteral(" Lot Size"),
            QStringLiteral("LotSize"), bl, row(6), blw, bbw);
    t.field(K::TextBox, QStringLiteral("Text32"), f2, QStringLiteral("Label22"), QStringLiteral(" Sq Feet"),
            QStringLiteral("SquareFeet"), al, row(7), aw, abw);
    t.combo(QStringLiteral("Combo9"), f2, QStringLiteral("Label39"), QStringLiteral(" Heat"), QStringLiteral("Heat"),
            bl, row(7), blw, bbw, {QStringLiteral("Electric"), QStringLiteral("Forced"), QStringLiteral("Steam")},
            Rule::Sorted);
    t.combo(QStringLiteral("Combo10"), f2, QStringLiteral("Label40"), QStringLiteral("Cooling"),
            QStringLiteral("Cooling"), al, row(8), aw, abw, {QStringLiteral("Ceiling Fans"), QStringLiteral("Central")},
            Rule::Sorted);
    t.field(K::TextBox, QStringLiteral("Text12"), f2, QStringLiteral("Label51"), QStringLiteral(" Year Built"),
            QStringLiteral("YearBuilt"), bl, row(8), blw, bbw);
    // The legal description label sits at row(9) + 30 = 3240; its area starts at row(10) = 3540
    // and ends at 4140, before the management label fixed at 4200.
    t.control(K::Label, QStringLiteral("Label21"), f2, al, row(9) + 30, 3860, 240, QStringLiteral("Legal Desc."));
    ControlSpec &legal = t.control(K::TextArea, QStringLiteral("Text26"), f2, al, row(10), 3860, 600);
    legal.column = QStringLiteral("LegalDescription");
    legal.label = QStringLiteral("Label21");
    t.control(K::Label, QStringLiteral("Label57"), f2, al, 4200, 3860, 240,
              QStringLiteral("Assign to a Property Management Co."));
    // Combo17 is bound to ManagementCo and accepts only listed entries, with the refusal naming
    // the Vendors screen.
    ControlSpec &management = t.control(K::ComboBox, QStringLiteral("Combo17"), f2, al, 4440, 3860, 315);
    management.column = QStringLiteral("ManagementCo");
    management.label = QStringLiteral("Label57");
    management.rules = Rule::SelectOnly | Rule::Sorted;
    management.refusal = QStringLiteral("You must select the property management company from the list. Make sure "
                                        "youproperty management co. is listed as a vendor on the ''Vendors'' Screen.");
    // Right half: the file names with their attach pictures, the picture area and its pictures, the directions.
    t.field(K::TextBox, QStringLiteral("Text16"), f2, QStringLiteral("Label48"), QStringLiteral("Picture"),
            QStringLiteral("Pic"), 4080, row(0), 700, 2700);
    // The attach picture starts at 7560, 80 twips past the file box's end (4080 + 700 + 2700 =
    // 7480), and ends at 8535 inside the frame.
    t.picture(QStringLiteral("Image8"), f2, 7560, row(0), 975, RowHeight, QStringLiteral("Attach Pic1"));
    t.field(K::TextBox, QStringLiteral("Text25"), f2, QStringLiteral("Label49"), QStringLiteral(" Map"),
            QStringLiteral("MapQuest"), 4080, row(1), 700, 2700);
    t.picture(QStringLiteral("Image9"), f2, 7560, row(1), 975, RowHeight, QStringLiteral("Attach Pic2"));
    // Image1 is the picture area from top 960 to 3150, with the map and picture buttons just below
    // at 3210.
    t.control(K::Image, QStringLiteral("Image1"), f2, 4080, 960, 4455, 2190);
    t.picture(QStringLiteral("Image10"), f2, 4080, 3210, 1875, RowHeight, QStringLiteral("Go To MAPQUEST"));
    t.picture(QStringLiteral("Image11"), f2, 6015, 3210, 1230, RowHeight, QStringLiteral("Pic1"));
    t.picture(QStringLiteral("Image12"), f2, 7305, 3210, 1230, RowHeight, QStringLiteral("Pic2"));
    t.control(K::Label, QStringLiteral("Label38"), f2, 4080, 3600, 4455, 240, QStringLiteral("Directions"));
    // The directions area is bound to Directions and linked to Label38 by hand.
    ControlSpec &directions = t.control(K::TextArea, QStringLiteral("Text36"), f2, 4080, 3840, 4455, 1200);
    directions.column = QStringLiteral("Directions");
    directions.label = QStringLiteral("Label38");

    // Fees and deposits.
    const QString f6 = QStringLiteral("Frame6");
    t.frame(f6, QString(), 8880, 4080, 3615, 3015, QStringLiteral("Fees and Deposits "));
    // Fee rows are 360 apart, e.g. fee(2) = 960.
    auto fee = [](int r) { return 240 + r * 360; };
    // One box per row: box, label, caption, column, rules, shown at design.
    struct Row {
        const char *box, *label, *caption, *column;
        platform::Rule rules;
        bool visible;
    };
    // Adds one text box per Row at left 120 with a 1800 label and 1500 box, starting at row index
    // first and moving down one fee row per entry.
    auto rows = [&t, &fee](const QString &frame, std::initializer_list<Row> list, int first) {
        int r = first;
        for (const Row &x : list)
            t.field(ControlKind::TextBox, QString::fromLatin1(x.box), frame, QString::fromLatin1(x.label),
                    QString::fromLatin1(x.caption), QString::fromLatin1(x.column), 120, fee(r++), 1800, 1500, x.rules,
                    x.visible);
    };
    // The security deposit takes fee row 0 and the grace days combo row 1, so the other deposits
    // and fees start at row 2 and the guarantor fee ends at fee(6) = 2400.
    rows(f6, {{"Text6", "Label6", "Security Deposit", "SecurityDeposit", platform::Rule::Money, true}}, 0);
    t.combo(QStringLiteral("Combo3"), f6, QStringLiteral("Label42"), QStringLiteral("Grace Period Days"),
            QStringLiteral("GracePeriodDays"), 120, fee(1), 1800, 1500,
            {QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("30")}, Rule::SelectOnly,
            QStringLiteral("You must select a grace period days."));
    rows(f6,
         {{"Text38", "Label44", "Pet Deposit", "PetDeposit", platform::Rule::Money, true},
          {"Text39", "Label46", " Parking Deposit", "ParkingDeposit", platform::Rule::Money, true},
          {"Text40", "Label41", " Late Fee", "LateFeeAmount", platform::Rule::Money, true},
          {"Text4", "Label4", " Application Fee", "ApplicationFee", platform::Rule::Money, true},
          {"Text33", "Label31", "Guarantor Application Fee", "CoSignApplicationFee", platform::Rule::Money, true}},
         2);
    // With height 480 the guarantor label reaches 2880, still inside the 3015-high frame.
    t.find(QStringLiteral("Label31")).height = 480; // the guarantor fee's label takes two lines

    // Lease purchase.
    const QString f3 = QStringLiteral("Frame3");
    t.frame(f3, QString(), 8880, 7080, 3615, 2895, QStringLiteral("Lease Purchase Information"));
    // Seven lease purchase rows from fee(0) to fee(6); only the monthly deduction row is added
    // with false.
    rows(f3,
         {{"Text22", "Label16", "LP Start Date", "LeasePurchaseStartDate", Rule::Date, true},
          {"Text23", "Label17", " LP End Date", "LeasePurchaseEndDate", Rule::Date, true},
          {"Text9", "Label10", " Purchase Price", "PurchasePrice", platform::Rule::Money, true},
          {"Text10", "Label11", "Ernest Deposit", "ErnestMoneyDeposit", platform::Rule::Money, true},
          {"Text24", "Label18", "Closing Credit Cost", "LPClosingCredit", platform::Rule::Money, true},
          {"Text29", "Label19", " Option Fee", "LPOptionFee", platform::Rule::Money, true},
          {"Text30", "Label29", "Monthly Deduction", "MonthlyLPDeductionAmount", platform::Rule::Money, false}},
         0);

    // The lease-end warning and the hidden key boxes.
    t.control(K::CheckBox, QStringLiteral("Check3"), QString(), 120, 9720, 8655, 300, QStringLiteral("Check3"), false);
    // Each key label is 750 wide with its 450-wide box right after it, e.g. Text15 at 8880 + 750 =
    // 9630; Text15 holds the TrackingID the unit commands test, and Text28 has an empty column.
    for (const auto &[box, label, caption, column, l] :
         {std::tuple{QStringLiteral("Text15"), QStringLiteral("Label56"), QStringLiteral("Unit ID"),
                     QStringLiteral("TrackingID"), 8880},
          std::tuple{QStringLiteral("Text28"), QStringLiteral("Label55"), QStringLiteral("TenantID"), QString(), 10080},
          std::tuple{QStringLiteral("Text42"), QStringLiteral("Label53"), QStringLiteral("TermID"),
                     QStringLiteral("TermID"), 11280}}) {
        t.control(K::Label, label, QString(), l, 9720, 750, 300, caption, false);
        ControlSpec &key = t.control(K::TextBox, box, QString(), l + 750, 9720, 450, 300, QString(), false);
        key.column = column;
        key.label = label;
    }

    // The instruction panel, in front of the working area until a view is chosen.
    const QString f13 = QStringLiteral("Frame13");
    // The instruction panel spans 120 to 12495 across and 480 to 9975 down, covering the working
    // frames.
    t.frame(f13, QString(), 120, 480, 12375, 9495, QString());
    // Both instruction boxes are read-only.
    t.control(K::TextBox, QStringLiteral("Text46"), f13, 240, 240, 11895, 420).rules = Rule::ReadOnly;
    t.control(K::TextArea, QStringLiteral("Text45"), f13, 240, 780, 11895, 8520).rules = Rule::ReadOnly;
    return t.rows;
}

} // namespace

// The table is built once, on the first call, as a function-local static; every later call returns
// the same reference.
const platform::FormSpec &AvailableUnitTenantAssignment::formSpec()
{
    static const FormSpec table = buildSpec();
    return table;
}

} // namespace units
