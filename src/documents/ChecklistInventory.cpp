/*
 * Builds the inspection checklist's inventory groups A to R and its make-ready lines. The
 * twelve-item room list is the base: the bedroom list adds a window covering item after the latch
 * item, and the bath list keeps the bedroom list's head and adds bathroom fixtures. Small helpers
 * insert an item before a list's last entry or rename the light item. inventoryGroups() builds its
 * vector once, on first call, and returns a reference to that one static copy.
 */
#include "ChecklistInventory.h"

namespace documents {

namespace {

// The base list of twelve items. Every derived list starts from it, and its last entry, "Other",
// is where withBeforeOther inserts.
QStringList roomList()
{
    return {"Ceiling & Walls",   "Paint & Wallpaper", "Doors & Door Stops", "Door Locks & Knobs",
            "Flooring",          "Light Fixtures",    "Windows & Screens",  "Widow Latches",
            "Plugs & Switches",  "Closet Shelves & Rods", "Cabinets",       "Other"};
}

QStringList bedroomList()
{
    // "Widow Latches" sits at index 7, so the new item goes in at 8, after it, and the list grows
    // to thirteen items.
    QStringList l = roomList();
    l.insert(l.indexOf("Widow Latches") + 1, "Drapes/Blinds/Shutters");
    return l;
}

QStringList bathList()
{
    // mid(0, 10) keeps the bedroom list's first ten items, from "Ceiling & Walls" through "Plugs &
    // Switches", so the bath list drops the bedroom's closet and cabinet items and adds its own.
    return bedroomList().mid(0, 10) + QStringList{"Closet Shelves & Rods", "Cabinets & Handles", "Countertops",
                                                  "Sinks & Faucets",       "Tub/Shower & Faucets", "Toilet",
                                                  "Heaters/Exhaust Fans",  "Towel Fixtures",     "Other"};
}

// The list is taken by value, so the caller's list stays as it was. The insert at size() - 1 puts
// the item just before the last entry, which is "Other" in every list passed here, so the list
// must not be empty.
QStringList withBeforeOther(QStringList l, const QString &item)
{
    l.insert(l.size() - 1, item);
    return l;
}

// The list must hold "Light Fixtures": indexOf gives -1 otherwise, and replace needs a valid
// index.
QStringList withLightsAndFans(QStringList l)
{
    l.replace(l.indexOf("Light Fixtures"), "Lights & Ceiling Fans");
    return l;
}

// Every group starts with the same two comment headings. wide defaults to false, and only groups A
// and B pass true.
InventoryGroup group(const char *heading, const QStringList &items, bool wide = false)
{
    return InventoryGroup{QString::fromLatin1(heading), "Move-In Comments", "Move-Out Comments", wide, items};
}

} // namespace

const QVector<InventoryGroup> &inventoryGroups()
{
    // A function-local static, so the vector is built once, on first use, and every later call
    // returns the same object.
    static const QVector<InventoryGroup> groups = [] {
        QStringList withoutWindows = roomList();
        // removeAll drops every occurrence, which leaves the halls group with ten of the room
        // list's twelve items.
        withoutWindows.removeAll("Windows & Screens");
        withoutWindows.removeAll("Widow Latches");
        InventoryGroup keys = group("R. Other", {"Door keys", "Mailbox keys", "Security Cards", "Garage Door Openers",
                                                 "Laundry Room Keys", "Recreational Facilities Keys"});
        // Only the keys group overrides the two column headings, because its items are counted in
        // and out rather than described.
        keys.moveIn = "Received";
        keys.moveOut = "Returned";
        // The groups stand in heading order A to R. Kitchen takes the room list's first nine
        // items, through "Plugs & Switches". Family Room renames the light item and then inserts
        // "Fireplace" before "Other".
        return QVector<InventoryGroup>{
            group("A.   Exterior Items",
                  {"Mailbox", "Fences & Gates", "Pool/Spa & Equip.", "Lawn, Trees & Shrubs", "Roof & Gutters",
                   "Siding & Paint Drive", "Front Door", "Door Knob & Lock", "Weather-stripping", "Light/Bulb",
                   "Door Bell", "Back Door", "Door Knob & Lock", "Weather-stripping", "Door Light/Bulb", "Patio Door",
                   "Door Knob & Lock", "Weather-stripping", "Door Light/Bulb", ShutOffValve, "Other"},
                  true),
            group("B.  Garage",
                  {"Ceilings & Walls", "Floor", "Floor", "Safety Reversal", "Remotes", "Garage Doors",
                   "Exterior Doors & Stops", "Storage Room", "Other"},
                  true),
            group("C.   Entry", roomList()),
            group("D.   Living Room", withBeforeOther(roomList(), "FirePlace")),
            group("E.  Dining Room", roomList()),
            group("F.  Kitchen & Breakfast",
                  roomList().mid(0, 9) +
                      QStringList{"Pantry & Shelves", "Cabinets & Handles", "Drawers & Handles", "Countertops",
                                  "Range", "Oven", "Racks", "Knobs", "Broiler", "Vent Hood", "Light & Fan", "Filter",
                                  "Garbage Disposal", "Sink & Faucet", "Dishwasher", "Silver Basket",
                                  "Soap Dispenser", "Racks", "Refrigerator", "Ice Trays", "Shelves & Drawers",
                                  "Butter Tray", "Light & Bulb", "Other"}),
            group("G.  Halls", withoutWindows),
            group("H.  Family Room", withBeforeOther(withLightsAndFans(bedroomList()), "Fireplace")),
            group("I. Master Bedroom (1)", withLightsAndFans(bedroomList())),
            group("J. Master Bedroom (2)", bathList()),
            group("K. Bedroom (2)", bedroomList()),
            group("L. Bedroom (3)", bedroomList()),
            group("M. Bedroom (4)", bedroomList()),
            group("N. Bathroom (2)", bathList()),
            group("O. Bathroom (3)", bathList()),
            group("P. Utility Room",
                  {"Ceiling & Walls", "Paint & Wallpaper", "Doors & Door Stops", "Door Locks & Knobs", "Flooring",
                   "Light Fixtures", "Plugs & Switches", "Closet Shelves & Rods", "Cabinets & Handles",
                   "Countertops", "Sinks & Faucets", "Washer & Dryer", "W&D Connections", "Other"}),
            group("Q. Other",
                  {"Central A/C & Heat", "Filter", "Thermostat", "Window A/C Units", "Space or Wall Heaters",
                   "Water Heater", "Water Softener", "Smoke Detectors", "Security System", "Other"}),
            keys,
        };
    }();
    return groups;
}

QStringList workingConditionLines()
{
    QStringList lines;
    // Each line is the fixed prefix plus one entry. The final empty entry leaves a line that ends
    // after "of ", so the thing can be written in by hand.
    for (const char *thing : {"the STOVE.", "the OVEN.", "the REFRIGERATOR/FREEZER.", "the DISPOSAL.",
                              "the WASHER/DRYER.", "the AIR CONDITIONER.", "the HEATER.", "the HOT WATER HEATER.",
                              "all SINKS FOR LEAKS.", "the GARAGE DOOR OPENERS.", "all WINDOW AND DOOR LOCKS.", ""})
        lines << QStringLiteral("_____ Check the working condition of ") + QString::fromLatin1(thing);
    return lines;
}

} // namespace documents
