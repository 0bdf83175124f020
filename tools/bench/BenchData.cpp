/*
 * Builds a large, reproducible benchmark database: Sizes::scaled resizes the row counts, and
 * buildLargeDatabase creates the file from the schema and seed text, then fills table after table
 * through fill, one prepared insert per table. Every value comes from one seeded Random shared by
 * all the row lambdas, so the order of the fills and of the draws inside each row decides every
 * row. Reordering or adding a draw changes everything after it. Earlier fills record display texts
 * for employees, vendors, banks, tenants and units in lists that later fills index by position,
 * which fixes the order of the fills. Money is stored as integer ten-thousandths of a dollar.
 */
#include "BenchData.h"

#include "data/Connection.h"
#include "data/DatabaseFile.h"
#include "platform/Formats.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>

namespace bench {

// Multiplies each count by f, rounds to the nearest whole number and raises it to at least one,
// then clamps counts that depend on others. With f = 0.01 the defaults give 100 units, 80 let
// units, 20 employees, 2 calendar employees, a group size of 2 and 1 bank.
Sizes Sizes::scaled(double f) const
{
    // llround rounds halves away from zero. A product such as 0.05 rounds to 0 and is raised to 1,
    // so no table is empty and no later draw runs below(0).
    const auto s = [f](qint64 n) { return std::max<qint64>(1, qint64(std::llround(double(n) * f))); };
    Sizes r;
    r.units = s(units);
    // Let units can never outnumber units, and calendar employees can never outnumber employees,
    // whose text list the calendar fill indexes directly.
    r.letUnits = std::min(r.units, s(letUnits));
    r.tenants = s(tenants);
    r.employees = s(employees);
    r.calendarEmployees = std::min(r.employees, s(calendarEmployees));
    // A group is at least two people and at most every employee. With f = 0.01 the scaled 1
    // becomes 2, so each supervisor has one report.
    r.staffPerSupervisor = std::min(r.employees, std::max<qint64>(2, s(staffPerSupervisor)));
    r.owners = s(owners);
    r.vendors = s(vendors);
    // Banks only scale down: f = 2 keeps 5, and f = 0.1 gives 1.
    r.banks = std::min<qint64>(banks, s(banks));
    r.receivables = s(receivables);
    r.register_ = s(register_);
    r.payables = s(payables);
    r.calendarEvents = s(calendarEvents);
    r.tasks = s(tasks);
    return r;
}

namespace {

// A small deterministic generator (xorshift64*), so every run builds the same rows.
class Random {
public:
    explicit Random(quint64 seed)
        : m_s(seed)
    {
    }
    // Three shift-and-xor steps update the state. The multiply scrambles only the returned value,
    // not the stored state.
    quint64 next()
    {
        m_s ^= m_s >> 12;
        m_s ^= m_s << 25;
        m_s ^= m_s >> 27;
        return m_s * 2685821657736338717ULL;
    }
    // Reduces modulo n, so the result lies in [0, n). n must be above zero. Each call advances the
    // shared state.
    qint64 below(qint64 n) { return qint64(next() % quint64(n)); }
    // The list must not be empty. Each element is equally likely only up to the small bias of the
    // modulo.
    template <class T> const T& pick(const QList<T>& list) { return list[below(list.size())]; }
    // percent is out of 100, so chance(2) is true for 2 of the 100 possible results of below(100).
    bool chance(int percent) { return below(100) < percent; }

private:
    quint64 m_s;
};

// The lists contain apostrophes, embedded spaces, a lower-case duplicate and non-ASCII letters, so
// generated rows carry those cases.
const QStringList LastNames = { "Smith", "Johnson", "Williams", "Brown", "Jones", "Garcia", "Miller", "Davis",
    "Rodriguez", "Martinez", "Hernandez", "Lopez", "Gonzalez", "Wilson", "Anderson", "Thomas", "Taylor", "Moore",
    "Jackson", "Martin", "Lee", "Perez", "Thompson", "White", "Harris", "Sanchez", "Clark", "Ramirez", "Lewis",
    "Robinson", "Walker", "Young", "Allen", "King", "Wright", "Scott", "Torres", "Nguyen", "Hill", "Flores", "Green",
    "Adams", "Nelson", "Baker", "Hall", "Rivera", "Campbell", "Mitchell", "Carter", "Roberts", "O'Brien", "O'Hara",
    "D'Angelo", "van der Berg", "McDonald", "de la Cruz", "smith", "Ørsted", "Åberg", "Émile" };
const QStringList FirstNames = { "James", "Mary", "Robert", "Patricia", "John", "Jennifer", "Michael", "Linda", "David",
    "Elizabeth", "William", "Barbara", "Richard", "Susan", "Joseph", "Jessica", "Thomas", "Sarah", "Charles", "Karen",
    "Pat", "Ann", "Bo", "Chris", "Dana", "Eve", "Jo", "Kim", "Lee", "Sam", "" };
const QStringList Streets = { "Maple Ave", "Oak St", "Elm St", "Cedar Ln", "Pine Rd", "Lakeview Dr", "Main St",
    "Park Pl", "O'Connell Blvd", "Hill Ct", "River Rd", "Sunset Blvd", "Washington St", "Lincoln Way", "Church St",
    "Mill Rd", "Spring St", "Meadow Ln", "Forest Ave" };
const QStringList Cities = { "Mesa", "Tempe", "Phoenix", "Chandler", "Gilbert", "Scottsdale", "Glendale", "Peoria" };
const QStringList States = { "AZ", "CA", "NV", "NM", "TX", "UT" };
const QStringList ChargeTypes = { "Monthly Rent", "Late Fee", "Pet Fee", "Parking", "Utilities", "Repair", "Deposit" };
const QStringList Methods = { "Check", "Cash", "Money Order", "Credit Card" };
const QStringList Expenses = { "Repairs", "Utilities", "Insurance", "Taxes", "Supplies", "Landscaping" };
const QStringList Levels = { "Low", "Normal", "High", "Urgent" };
const QStringList Statuses = { "Not Started", "In Progress", "Completed", "Deferred" };

QString shortDate(const QDate& d)
{
    return platform::shortDate(d);
}

QString isoDate(const QDate& d)
{
    return d.toString(Qt::ISODate);
}

// Both bounds are inclusive whole dollars. For example, a whole part of 1234 and 56 cents give
// 12345600, which is $1234.56 in ten-thousandths.
qint64 dollars(Random& r, int low, int high)
{
    const qint64 whole = low + r.below(high - low + 1);
    const qint64 cents = r.below(100);
    return whole * 10000LL + cents * 100LL; // ten-thousandths
}

// Inserts `count` rows through one prepared statement; `row(i)` gives the values in column order.
void fill(data::Connection& db, const QString& table, const QStringList& columns, qint64 count,
    const std::function<QVariantList(qint64)>& row)
{
    // Column names are wrapped in double quotes, but the table name is inserted as given. For
    // columns A and B this yields INSERT INTO T ("A", "B") VALUES (?, ?).
    QStringList quoted, marks;
    for (const QString& c : columns) {
        quoted << QLatin1Char('"') + c + QLatin1Char('"');
        marks << QStringLiteral("?");
    }
    data::Statement insert(db,
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(table, quoted.join(QLatin1String(", ")), marks.join(QLatin1String(", "))));
    // row is called once per index, in ascending order, right before its insert. Lambdas that
    // append to lists therefore leave entry i describing row i. A count of zero inserts nothing.
    for (qint64 i = 0; i < count; ++i) {
        insert.bind(row(i));
        insert.run();
    }
}

} // namespace

void buildLargeDatabase(const QString& path, const QString& schemaFile, const QString& seedFile, const Sizes& n)
{
    // Creates the file from the schema and seed text, then reopens it with the same key for the
    // bulk fill.
    data::buildDatabase(path, data::DatabaseKey, data::readTextFile(schemaFile), data::readTextFile(seedFile));
    data::Connection db;
    db.open(path, data::DatabaseKey);
    // Every table below is written inside this one transaction, and nothing is committed until the
    // final step.
    data::Transaction tx(db, QStringLiteral("large database fill"));
    // The fixed seed makes every build draw the same sequence.
    Random r(20250616);
    // Uses the fixed bench day rather than the clock, so the generated dates stay the same between
    // runs.
    const QDate today = BenchToday;

    // Employees after the shipped two: the first of every staffPerSupervisor a supervisor ("01"); each reports to
    // the supervisor of his group.
    const qint64 firstEmployee = db.scalar(QStringLiteral("SELECT max(EmployeeID) FROM Employees")).toLongLong() + 1;
    // Entry e is employee firstEmployee + e. The tenant, unit, calendar and task fills look
    // employees up by this position.
    QStringList employeeText;
    fill(db, QStringLiteral("Employees"),
        { "EmployeeID", "LastName", "FirstName", "Middle", "Address", "EmployeePassWord", "City", "State", "ZipCode",
            "DOB", "Phone1", "Phone2", "EmailAddress", "Emergency", "Relationship", "Social", "LicenseID", "Sex",
            "Supervisor", "SupervisorID", "Admin", "EmployeeCode", "Notes" },
        n.employees, [&](qint64 i) {
            const qint64 id = firstEmployee + i;
            const QString last = r.pick(LastNames), first = r.pick(FirstNames);
            employeeText << platform::pickerText(last, first, id);
            // Example with staffPerSupervisor = 100 and firstEmployee = 3: row i = 250 reports to
            // 3 + 200 = 203, which is row 200, coded "01". Only i = 1 gets the Admin flag.
            const bool supervisor = i % n.staffPerSupervisor == 0;
            // A braced list evaluates its elements left to right, so the draws inside each row
            // always happen in the written order.
            return QVariantList { id, last, first, QStringLiteral("Q"),
                QStringLiteral("%1 %2").arg(100 + r.below(9000)).arg(r.pick(Streets)), QStringLiteral("pass%1").arg(id),
                r.pick(Cities), r.pick(States), QString::number(85000 + r.below(999)),
                shortDate(QDate{1960 + int(r.below(40)), 1 + int(r.below(12)), 1 + int(r.below(28))}),
                QStringLiteral("(480) 555-%1").arg(1000 + r.below(9000)), QString(),
                QStringLiteral("staff%1@example.com").arg(id), r.pick(FirstNames), QStringLiteral("Spouse"),
                QStringLiteral("%1-%2-%3").arg(100 + r.below(900)).arg(10 + r.below(90)).arg(1000 + r.below(9000)),
                QStringLiteral("D%1").arg(1000000 + r.below(9000000)),
                r.chance(50) ? QStringLiteral("F") : QStringLiteral("M"), QString(),
                firstEmployee + (i / n.staffPerSupervisor) * n.staffPerSupervisor,
                i == 1 ? 1 : 0, supervisor ? QStringLiteral("01") : QStringLiteral("02"), QStringLiteral("Hired") };
        });

    // PropertyOwner on the units is a separate numbered label, from 1 to owners, and is not taken
    // from these company names.
    fill(db, QStringLiteral("PropertyOwners"),
        { "CompanyName", "Contact", "Address", "City", "State", "ZipCode", "Phone1", "Email" }, n.owners,
        [&](qint64 i) {
            return QVariantList { QStringLiteral("%1 Holdings %2").arg(r.pick(LastNames)).arg(i + 1),
                QStringList { r.pick(FirstNames), r.pick(LastNames) }.join(QLatin1Char(' ')),
                QStringLiteral("%1 %2").arg(1 + r.below(9999)).arg(r.pick(Streets)), r.pick(Cities), r.pick(States),
                QString::number(85000 + r.below(999)), QStringLiteral("(602) 555-%1").arg(1000 + r.below(9000)),
                QStringLiteral("owner%1@example.com").arg(i + 1) };
        });
    // vendorNames[k] belongs to vendor k + 1. The payables fill turns its 1-based vendor number
    // back into this index.
    QStringList vendorNames;
    fill(db, QStringLiteral("Vendors"),
        { "Vendor", "TaxID", "Contact", "Address", "City", "State", "Phone1", "VendorType" }, n.vendors, [&](qint64 i) {
            vendorNames << QStringLiteral("%1 %2 Services").arg(r.pick(LastNames)).arg(i + 1);
            // Rows 0, 5, 10 and so on, one in five, are typed Property Management.
            return QVariantList { vendorNames.last(),
                QStringLiteral("%1-%2").arg(10 + r.below(90)).arg(1000000 + r.below(9000000)), r.pick(FirstNames),
                QStringLiteral("%1 %2").arg(1 + r.below(9999)).arg(r.pick(Streets)), r.pick(Cities), r.pick(States),
                QStringLiteral("(623) 555-%1").arg(1000 + r.below(9000)),
                i % 5 == 0 ? QStringLiteral("Property Management") : QStringLiteral("Repairs") };
        });
    // The bank name cycles through the eight cities, so any bank past the eighth repeats a name.
    // Account number 400000 + i is rebuilt the same way in the register fill.
    QStringList banks;
    fill(db, QStringLiteral("BankInformation"), { "Bank", "Contact", "AccountNo", "AccountType", "Address", "Phone1" },
        n.banks, [&](qint64 i) {
            banks << QStringLiteral("%1 National Bank").arg(Cities[i % Cities.size()]);
            return QVariantList { banks.last(), r.pick(FirstNames), QStringLiteral("%1").arg(400000 + i),
                QStringLiteral("Checking"), QStringLiteral("1 Bank Plaza"), QStringLiteral("(480) 555-0100") };
        });

    QStringList tenantText;
    // RenterID is i + 1, and tenantText[i] is that tenant's picker text. Representatives are drawn
    // from employeeText, which is why employees are filled first.
    fill(db, QStringLiteral("RenterInformation"),
        { "RenterID", "LastName", "FirstName", "RenterSocial", "RenterDOB", "Address", "City", "State", "ZipCode",
            "Phone1", "Phone2", "Phone3", "Fax", "Email", "ApplicationDate", "CoRenter", "CoRenterSocial",
            "CoRenterDOB", "Notes", "Pets", "CallBack", "CallBackDate", "Representative" },
        n.tenants, [&](qint64 i) {
            const QString last = r.pick(LastNames), first = r.pick(FirstNames);
            tenantText << platform::pickerText(last, first, i + 1);
            return QVariantList { i + 1, last, first,
                QStringLiteral("%1-%2-%3").arg(100 + r.below(900)).arg(10 + r.below(90)).arg(1000 + r.below(9000)),
                shortDate(QDate{1950 + int(r.below(50)), 1 + int(r.below(12)), 1 + int(r.below(28))}),
                QStringLiteral("%1 %2").arg(1 + r.below(9999)).arg(r.pick(Streets)), r.pick(Cities), r.pick(States),
                QString::number(85000 + r.below(999)), QStringLiteral("(480) 555-%1").arg(1000 + r.below(9000)),
                QString(), QString(), QString(), QStringLiteral("tenant%1@example.com").arg(i + 1),
                shortDate(today.addDays(-r.below(1500))), r.chance(20) ? r.pick(FirstNames) : QString(), QString(),
                QString(), QStringLiteral("Quiet, pays on time."), r.chance(30) ? QStringLiteral("Dog") : QString(),
                r.chance(10) ? 1 : 0, QString(), r.pick(employeeText) };
        });

    // Units: the first letUnits are let, with a lease ending between a year ago and two years ahead (some typed
    // as no date); the others are open.
    QStringList addresses;
    // Each unit appends its address, and receivables, payables, the calendar and tasks draw from
    // that list afterwards.
    fill(db, QStringLiteral("PropertyAssessment"),
        { "EmployeeName", "AgentReportName", "PropertyOwner", "ManagementCo", "EntryDate", "Address", "City", "County",
            "State", "Zipcode", "BedRooms", "Baths", "Garage", "Architecture", "Exterior", "Foundation", "Heat",
            "Cooling", "LotSize", "SquareFeet", "YearBuilt", "UnitRentAmount", "RentPaymentDay", "GracePeriodDays",
            "LateFeeAmount", "EscrowBank", "SecurityDeposit", "Section8", "StraightRental", "Tenant",
            "TenantReportName", "Term", "LeaseDate", "LeaseEndDate", "NearLeaseEnd", "LeaseExpired", "MonthToMonth" },
        n.units, [&](qint64 i) {
            // Unit i takes tenant i mod tenants. With 8000 let units and 10000 tenants, unit 0
            // gets tenant 1 and no tenant is let twice. A smaller tenant count would wrap around.
            const bool let = i < n.letUnits;
            addresses << QStringLiteral("%1 %2 Unit %3").arg(100 + r.below(9900)).arg(r.pick(Streets)).arg(1 + i % 40);
            // below(1095) - 365 spans from 365 days before today to 729 days after it.
            const QDate end = today.addDays(r.below(1095) - 365);
            // The TBD draw happens only for let units, so open units consume fewer random values.
            return QVariantList { r.pick(employeeText), QStringLiteral("Agent"),
                QStringLiteral("Owner %1").arg(1 + r.below(n.owners)), QString(),
                isoDate(today.addDays(-r.below(3000))), addresses.last(), r.pick(Cities), QStringLiteral("Maricopa"),
                r.pick(States), QString::number(85000 + r.below(999)), QString::number(1 + r.below(5)),
                QString::number(1 + r.below(3)), QStringLiteral("Attached-2"), QStringLiteral("Ranch"),
                QStringLiteral("Brick"), QStringLiteral("Slab"), QStringLiteral("Forced"), QStringLiteral("Central"),
                QStringLiteral("0.25 acre"), QString::number(800 + r.below(2000)), QString::number(1950 + r.below(70)),
                dollars(r, 700, 2500), QStringLiteral("1st"), QStringLiteral("5"), dollars(r, 25, 75), r.pick(banks),
                dollars(r, 500, 2000), 0, 1, let ? tenantText[i % tenantText.size()] : QStringLiteral("Open"),
                let ? QStringLiteral("Tenant") : QString(), let ? QStringLiteral("1 Year") : QString(),
                let ? shortDate(end.addYears(-1)) : QString(),
                let ? (r.chance(2) ? QStringLiteral("TBD") : shortDate(end)) : QString(), r.chance(50) ? 1 : 0,
                r.chance(50) ? 1 : 0, 0 };
        });

    // The first day of today's month.
    const QDate rentDay(today.year(), today.month(), 1);
    fill(db, QStringLiteral("AccountsReceivable"),
        { "Tenant", "AccountNumber", "Unit", "EntryDate", "DueDate", "ChargeType", "Amount", "Paid", "Outstanding",
            "PaymentMethod", "ChargeDescription", "TenantReportName", "Period", "Deposited", "ReceivableID",
            "DueDateYear", "PayeeCategory", "RentPaymentDay" },
        n.receivables, [&](qint64 i) {
            const qint64 tenant = r.below(n.tenants);
            // Due dates go back up to 1799 days. A date landing on rentDay is moved one day
            // earlier, so no row falls on the first of the current month.
            QDate due = today.addDays(-r.below(1800));
            if (due == rentDay)
                due = due.addDays(-1); // this month's rent is not posted yet
            // Paid and Outstanding split this amount all or nothing: a paid row has Outstanding 0,
            // and an unpaid row has Paid 0.
            const qint64 amount = dollars(r, 25, 2500);
            // Charges due more than 30 days before today are always paid. Newer charges are paid
            // on a coin flip.
            const bool paid = due < today.addDays(-30) || r.chance(50);
            const bool deposited = paid && !r.chance(2); // a few payments wait for their deposit
            // AccountNumber tenant + 1 matches that tenant's RenterID. ReceivableID i + 1 is the
            // range the register's deposits draw from.
            return QVariantList { tenantText[tenant], tenant + 1, r.pick(addresses), isoDate(due.addDays(-5)),
                isoDate(due), r.pick(ChargeTypes), amount, paid ? amount : 0, paid ? 0 : amount,
                paid ? r.pick(Methods) : QString(), QStringLiteral("Monthly charge"), QStringLiteral("Tenant"),
                QStringLiteral("Monthly"), deposited ? 1 : 0, i + 1, QString::number(due.year()), QStringLiteral("Tenant"),
                1 };
        });
    fill(db, QStringLiteral("AccountsPayable"),
        { "PaymentDate", "PaymentYear", "EntryDate", "Reason", "Amount", "CheckCreditCardNo", "PaymentMethod", "Payee",
            "ReportName", "PayeeCategory", "Type", "Unit", "ExpenseType", "Paid", "Cleared", "ChargeAgainstUnit",
            "PayableID" },
        n.payables, [&](qint64 i) {
            const QDate day = today.addDays(-r.below(1800));
            // One in ten pays a tenant back; the others pay a vendor, named as its picker entry.
            const bool tenant = i % 10 == 5;
            // The vendor is drawn even for tenant rows, so each row consumes the same number of
            // draws before the row values.
            const qint64 vendor = 1 + r.below(n.vendors);
            const QString category = tenant ? QStringLiteral("Tenant") : QStringLiteral("Vendor");
            const QString method = r.pick(Methods);
            // For vendor rows the Payee is the picker text built from the vendor's name and
            // number, and the ReportName is the bare name. PayableID i + 1 is the range the
            // register's withdrawals draw from.
            return QVariantList { isoDate(day), QString::number(day.year()), isoDate(day), r.pick(Expenses),
                dollars(r, 10, 5000), QString::number(1000 + i), method,
                tenant ? r.pick(tenantText) : platform::pickerText(vendorNames[vendor - 1], vendor),
                tenant ? QStringLiteral("Tenant") : vendorNames[vendor - 1], category, method, r.pick(addresses), r.pick(Expenses),
                QStringLiteral("Yes"), r.chance(80) ? QStringLiteral("Yes") : QStringLiteral("No"),
                r.chance(50) ? QStringLiteral("Yes") : QStringLiteral("No"), i + 1 };
        });
    // 100000 dollars times 10000 is 1,000,000,000 ten-thousandths. Every register row carries this
    // value as OpeningBalance.
    const qint64 Opening = 100000 * 10000LL; // every account opened with $100,000.00, copied onto its rows
    // A single running total over every row in insertion order, whatever the account. It starts at
    // zero, before the opening deposits are added.
    qint64 balance = 0;
    fill(db, QStringLiteral("BankDepostWithDraw"),
        { "TransactionDate", "EntryDate", "Bank", "AccountNo", "AccountType", "OpeningBalance", "DepositAmount",
            "WithdrawAmount", "CheckNo", "Balance", "ReceivableDepositGroupID", "Notes", "EntryYear",
            "FirstBankEntryOpenBal", "ReceivableID", "PayableID" },
        n.register_, [&](qint64 i) {
            // The first rows open each account; afterwards the first account holds most rows.
            const qint64 bank = i < n.banks ? i : (r.chance(60) ? 0 : r.below(n.banks));
            // Dates climb evenly across the 1800 days before today. With register_ = 100000, row 0
            // is 1800 days back and row 50000 is 900 days back.
            const QDate day = today.addDays(-1800 + i * 1800 / std::max<qint64>(1, n.register_));
            // Opening rows are always deposits of Opening. Later rows are deposits 60 times in 100
            // and otherwise withdrawals of $10 to $3000.
            const bool deposit = i < n.banks || r.chance(60);
            const qint64 amount = i < n.banks ? Opening : dollars(r, 10, 3000);
            balance += deposit ? amount : -amount;
            // CheckNo is set only on withdrawals. ReceivableDepositGroupID i / 10 groups ten
            // consecutive rows. A deposit links a receivable ID from 1 to receivables, and a
            // withdrawal links a payable ID from 1 to payables.
            return QVariantList { isoDate(day), isoDate(day), banks[bank], QString::number(400000 + bank),
                QStringLiteral("Checking"), Opening,
                deposit ? QVariant(amount) : QVariant(), deposit ? QVariant() : QVariant(amount),
                deposit ? QString() : QString::number(5000 + i), balance, i / 10, QStringLiteral("Register entry"),
                QString::number(day.year()), i < n.banks ? 1 : 0,
                deposit ? QVariant(1 + r.below(n.receivables)) : QVariant(),
                deposit ? QVariant() : QVariant(1 + r.below(n.payables)) };
        });
    fill(db, QStringLiteral("Calendar"), { "Date", "Time", "Event", "UserID", "Employee" }, n.calendarEvents,
        [&](qint64) {
            // Events belong only to the first calendarEmployees employees, and UserID and the
            // employee text refer to the same person e.
            const qint64 e = r.below(n.calendarEmployees);
            // Dates fall from 365 days before today to 364 days after it, and times look like
            // "7:30 PM".
            return QVariantList { isoDate(today.addDays(r.below(730) - 365)),
                QStringLiteral("%1:%2 %3")
                    .arg(1 + r.below(12))
                    .arg(r.chance(50) ? "00" : "30")
                    .arg(r.chance(50) ? "AM" : "PM"),
                QStringLiteral("Showing at %1").arg(r.pick(addresses)), firstEmployee + e, employeeText[e] };
        });
    fill(db, QStringLiteral("TaskManager"),
        { "SuperVisorID", "SuperVisorName", "EmployeeID", "EmployeeName", "EntryDate", "DueDate", "Level", "Status",
            "Unit", "Task", "EntryYear", "Percent", "Update", "CompletionDate" },
        n.tasks, [&](qint64) {
            const qint64 e = r.below(employeeText.size());
            // Rounds e down to the first member of its group, which is its supervisor. With
            // staffPerSupervisor = 100, e = 257 gives s = 200, matching that employee's
            // SupervisorID.
            const qint64 s = (e / n.staffPerSupervisor) * n.staffPerSupervisor;
            // EntryDate is written in ISO form, while DueDate, fourteen days later, uses the
            // platform's short date.
            const QDate entered = today.addDays(-r.below(1000));
            return QVariantList { firstEmployee + s, employeeText[s], firstEmployee + e, employeeText[e],
                isoDate(entered), shortDate(entered.addDays(14)), r.pick(Levels), r.pick(Statuses), r.pick(addresses),
                QStringLiteral("Fix the %1").arg(r.chance(50) ? "faucet" : "door"), QString::number(entered.year()),
                QStringLiteral("%1%").arg(r.below(101)), QString(), QString() };
        });
    // Commits every inserted row at once, as the last step of the build.
    tx.commit();
}

} // namespace bench
