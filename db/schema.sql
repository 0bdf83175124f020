-- Schema of the Domira Property Management database. Built into DomiraPropertyManagement.db by domira-dbbuild.
-- Declared types carry meaning for the data layer: TEXT COLLATE NOCASE is text (dates typed as text included),
-- DATETIME is an ISO 8601 date, CURRENCY is money as a 64-bit count of ten-thousandths, YESNO is 0/1,
-- INTEGER is a whole number and DOUBLE a number with decimals. Rows of a table without a key keep rowid order.

-- one row per rental unit, with its current lease ("Open" tenant while vacant)
CREATE TABLE PropertyAssessment (
    TrackingID INTEGER PRIMARY KEY AUTOINCREMENT,
    EmployeeName TEXT COLLATE NOCASE,
    AgentReportName TEXT COLLATE NOCASE,
    AgentSocial TEXT COLLATE NOCASE,
    PropertyOwner TEXT COLLATE NOCASE,
    ManagementCo TEXT COLLATE NOCASE,
    EntryDate DATETIME,
    Address TEXT COLLATE NOCASE,
    City TEXT COLLATE NOCASE,
    County TEXT COLLATE NOCASE,
    State TEXT COLLATE NOCASE,
    Zipcode TEXT COLLATE NOCASE,
    LegalDescription TEXT COLLATE NOCASE,
    Directions TEXT COLLATE NOCASE,
    BedRooms TEXT COLLATE NOCASE,
    Baths TEXT COLLATE NOCASE,
    Garage TEXT COLLATE NOCASE,
    Architecture TEXT COLLATE NOCASE,
    Exterior TEXT COLLATE NOCASE,
    Foundation TEXT COLLATE NOCASE,
    Heat TEXT COLLATE NOCASE,
    Cooling TEXT COLLATE NOCASE,
    LotSize TEXT COLLATE NOCASE,
    SquareFeet TEXT COLLATE NOCASE,
    YearBuilt TEXT COLLATE NOCASE,
    FirePlace TEXT COLLATE NOCASE,
    Pic TEXT COLLATE NOCASE,
    MapQuest TEXT COLLATE NOCASE,
    UnitRentAmount CURRENCY,
    RentPaymentDay TEXT COLLATE NOCASE,
    GracePeriodDays TEXT COLLATE NOCASE,
    LateFeeAmount CURRENCY,
    Terms TEXT COLLATE NOCASE,
    ParkingAssignment TEXT COLLATE NOCASE,
    ExemptUtility TEXT COLLATE NOCASE,
    EscrowBank TEXT COLLATE NOCASE,
    MonthlyParkFee CURRENCY,
    PetFee CURRENCY,
    ApplicationFee CURRENCY,
    CoSignApplicationFee CURRENCY,
    SecurityDeposit CURRENCY,
    PetDeposit CURRENCY,
    ParkingDeposit CURRENCY,
    PurchasePrice CURRENCY,
    ErnestMoneyDeposit CURRENCY,
    LPOptionFee CURRENCY,
    MonthlyLPDeductionAmount CURRENCY,
    LPClosingCredit CURRENCY,
    Section8 YESNO,
    LandContract YESNO,
    CoOp YESNO,
    LeasePurchase YESNO,
    StraightRental YESNO,
    Tenant TEXT COLLATE NOCASE,
    TenantReportName TEXT COLLATE NOCASE,
    TenantSocial TEXT COLLATE NOCASE,
    CoTenant TEXT COLLATE NOCASE,
    CoTenantSocial TEXT COLLATE NOCASE,
    Term TEXT COLLATE NOCASE,
    LeaseDate TEXT COLLATE NOCASE,
    LeaseEndDate TEXT COLLATE NOCASE,
    ProrateDate TEXT COLLATE NOCASE,
    LeasePurchaseStartDate TEXT COLLATE NOCASE,
    LeasePurchaseEndDate TEXT COLLATE NOCASE,
    PetDate TEXT COLLATE NOCASE,
    PetName TEXT COLLATE NOCASE,
    PetType TEXT COLLATE NOCASE,
    PetBreed TEXT COLLATE NOCASE,
    PetWeight TEXT COLLATE NOCASE,
    TenantNotes TEXT COLLATE NOCASE,
    NearLeaseEnd YESNO,
    LeaseExpired YESNO,
    MonthToMonth YESNO,
    PetSecurityDeposit CURRENCY
);

-- one tenant or renter applicant, with an optional co-tenant
CREATE TABLE RenterInformation (
    RenterID INTEGER PRIMARY KEY AUTOINCREMENT,
    LastName TEXT COLLATE NOCASE,
    FirstName TEXT COLLATE NOCASE,
    RenterSocial TEXT COLLATE NOCASE,
    RenterDOB TEXT COLLATE NOCASE,
    Address TEXT COLLATE NOCASE,
    City TEXT COLLATE NOCASE,
    State TEXT COLLATE NOCASE,
    ZipCode TEXT COLLATE NOCASE,
    Phone1 TEXT COLLATE NOCASE,
    Phone2 TEXT COLLATE NOCASE,
    Phone3 TEXT COLLATE NOCASE,
    Fax TEXT COLLATE NOCASE,
    Email TEXT COLLATE NOCASE,
    ApplicationDate TEXT COLLATE NOCASE,
    CoRenter TEXT COLLATE NOCASE,
    CoRenterSocial TEXT COLLATE NOCASE,
    CoRenterDOB TEXT COLLATE NOCASE,
    Notes TEXT COLLATE NOCASE,
    Pets TEXT COLLATE NOCASE,
    CallBack YESNO,
    CallBackDate TEXT COLLATE NOCASE,
    Representative TEXT COLLATE NOCASE
);

-- one work or interest category
CREATE TABLE JobCategory (
    JobCategory TEXT COLLATE NOCASE
);

-- one employee, who is also a log-on user
CREATE TABLE Employees (
    EmployeeID INTEGER PRIMARY KEY AUTOINCREMENT,
    LastName TEXT COLLATE NOCASE,
    FirstName TEXT COLLATE NOCASE,
    Middle TEXT COLLATE NOCASE,
    Address TEXT COLLATE NOCASE,
    EmployeePassWord TEXT COLLATE NOCASE,
    City TEXT COLLATE NOCASE,
    State TEXT COLLATE NOCASE,
    ZipCode TEXT COLLATE NOCASE,
    DOB TEXT COLLATE NOCASE,
    Phone1 TEXT COLLATE NOCASE,
    Phone2 TEXT COLLATE NOCASE,
    EmailAddress TEXT COLLATE NOCASE,
    Emergency TEXT COLLATE NOCASE,
    Relationship TEXT COLLATE NOCASE,
    Social TEXT COLLATE NOCASE,
    LicenseID TEXT COLLATE NOCASE,
    Sex TEXT COLLATE NOCASE,
    Supervisor TEXT COLLATE NOCASE,
    SupervisorID INTEGER,
    Admin YESNO,
    EmployeeCode TEXT COLLATE NOCASE,
    Notes TEXT COLLATE NOCASE
);

-- one legal owner of units, a person or a company
CREATE TABLE PropertyOwners (
    PropertyCoID INTEGER PRIMARY KEY AUTOINCREMENT,
    CompanyName TEXT COLLATE NOCASE,
    Contact TEXT COLLATE NOCASE,
    Address TEXT COLLATE NOCASE,
    City TEXT COLLATE NOCASE,
    State TEXT COLLATE NOCASE,
    ZipCode TEXT COLLATE NOCASE,
    Phone1 TEXT COLLATE NOCASE,
    Phone2 TEXT COLLATE NOCASE,
    Phone3 TEXT COLLATE NOCASE,
    Email TEXT COLLATE NOCASE,
    Notes TEXT COLLATE NOCASE
);

-- one week's hours entry of one employee
CREATE TABLE WorkHours (
    TrackingID INTEGER PRIMARY KEY AUTOINCREMENT,
    EmployeeID INTEGER,
    EmployeeName TEXT COLLATE NOCASE,
    SupervisorID INTEGER,
    EntryDate DATETIME,
    WeekEndDate TEXT COLLATE NOCASE,
    Hours TEXT COLLATE NOCASE,
    CustomerNo TEXT COLLATE NOCASE
);

-- one ended lease, copied from the unit screen when the lease was terminated
CREATE TABLE LeaseTerminations (
    TermID INTEGER PRIMARY KEY AUTOINCREMENT,
    TenantReportName TEXT COLLATE NOCASE,
    TrackingID INTEGER,
    TenantID INTEGER,
    EmployeeName TEXT COLLATE NOCASE,
    TerminationDate TEXT COLLATE NOCASE,
    ManagementCo TEXT COLLATE NOCASE,
    TerminationType TEXT COLLATE NOCASE,
    EntryDate DATETIME,
    Address TEXT COLLATE NOCASE,
    City TEXT COLLATE NOCASE,
    State TEXT COLLATE NOCASE,
    Zipcode TEXT COLLATE NOCASE,
    BedRooms TEXT COLLATE NOCASE,
    Baths TEXT COLLATE NOCASE,
    Garage TEXT COLLATE NOCASE,
    Architecture TEXT COLLATE NOCASE,
    Exterior TEXT COLLATE NOCASE,
    Foundation TEXT COLLATE NOCASE,
    LotSize TEXT COLLATE NOCASE,
    FirePlace YESNO,
    SquareFeet TEXT COLLATE NOCASE,
    Heat TEXT COLLATE NOCASE,
    Cooling TEXT COLLATE NOCASE,
    YearBuilt TEXT COLLATE NOCASE,
    LegalDescription TEXT COLLATE NOCASE,
    Directions TEXT COLLATE NOCASE,
    LeaseDate TEXT COLLATE NOCASE,
    Pic TEXT COLLATE NOCASE,
    MapQuest TEXT COLLATE NOCASE,
    Term TEXT COLLATE NOCASE,
    Tenant TEXT COLLATE NOCASE,
    LeaseEndDate TEXT COLLATE NOCASE,
    UnitRentAmount CURRENCY,
    ApplicationFee CURRENCY,
    PetFee CURRENCY,
    PetDate TEXT COLLATE NOCASE,
    PetName TEXT COLLATE NOCASE,
    PetType TEXT COLLATE NOCASE,
    PetBreed TEXT COLLATE NOCASE,
    PetWeight TEXT COLLATE NOCASE,
    SecurityDeposit CURRENCY,
    RentPaymentDay TEXT COLLATE NOCASE,
    County TEXT COLLATE NOCASE,
    Terms TEXT COLLATE NOCASE,
    PurchasePrice CURRENCY,
    ErnestMoneyDeposit CURRENCY,
    LeasePurchaseStartDate TEXT COLLATE NOCASE,
    LeasePurchaseEndDate TEXT COLLATE NOCASE,
    LPClosingCredit CURRENCY,
    GracePeriodDays TEXT COLLATE NOCASE,
    CoSignApplicationFee CURRENCY,
    MonthlyParkFee CURRENCY,
    ParkingAssignment TEXT COLLATE NOCASE,
    ExemptUtility TEXT COLLATE NOCASE,
    PetDeposit CURRENCY,
    LateFeeAmount CURRENCY,
    LPOptionFee CURRENCY,
    MonthlyLPDeductionAmount CURRENCY,
    ParkingDeposit CURRENCY,
    EscrowBank TEXT COLLATE NOCASE,
    TenantNotes TEXT COLLATE NOCASE,
    ProrateDate TEXT COLLATE NOCASE,
    PropertyOwner TEXT COLLATE NOCASE,
    MonthToMonth YESNO,
    Section8 YESNO,
    LandContract YESNO,
    CoOp YESNO,
    LeasePurchase YESNO
);

-- one charge owed by a tenant, vendor or other payee, with its payment (unset amounts and numbers read 0)
CREATE TABLE AccountsReceivable (
    ReceivableTrackingID INTEGER PRIMARY KEY AUTOINCREMENT,
    Tenant TEXT COLLATE NOCASE,
    AccountNumber INTEGER DEFAULT 0,
    Unit TEXT COLLATE NOCASE,
    EntryDate DATETIME,
    LeaseDate TEXT COLLATE NOCASE,
    DueDate DATETIME,
    ProrateDate TEXT COLLATE NOCASE,
    ChargeType TEXT COLLATE NOCASE,
    Amount CURRENCY DEFAULT 0,
    ProRatedAmount CURRENCY DEFAULT 0,
    Paid CURRENCY DEFAULT 0,
    OverDue TEXT COLLATE NOCASE,
    LateFee CURRENCY DEFAULT 0,
    Outstanding CURRENCY DEFAULT 0,
    PaymentMethod TEXT COLLATE NOCASE,
    PayNo TEXT COLLATE NOCASE,
    ChargeDescription TEXT COLLATE NOCASE,
    TenantReportName TEXT COLLATE NOCASE,
    TerminationDate TEXT COLLATE NOCASE,
    TerminationType TEXT COLLATE NOCASE,
    Period TEXT COLLATE NOCASE,
    GracePeriod TEXT COLLATE NOCASE,
    LateFeeAmount CURRENCY DEFAULT 0,
    Deposited YESNO DEFAULT 0,
    ReceivableDepositGroupID INTEGER DEFAULT 0,
    ReceivableID INTEGER DEFAULT 0,
    DueDateYear TEXT COLLATE NOCASE,
    PayeeCategory TEXT COLLATE NOCASE,
    RentPaymentDay INTEGER DEFAULT 0
);

-- one bank account of the company
CREATE TABLE BankInformation (
    TrackingID INTEGER PRIMARY KEY AUTOINCREMENT,
    Bank TEXT COLLATE NOCASE,
    Contact TEXT COLLATE NOCASE,
    AccountNo TEXT COLLATE NOCASE,
    AccountType TEXT COLLATE NOCASE,
    Address TEXT COLLATE NOCASE,
    Phone1 TEXT COLLATE NOCASE,
    Phone2 TEXT COLLATE NOCASE,
    Fax TEXT COLLATE NOCASE,
    Email TEXT COLLATE NOCASE
);

-- one credit-card account of the company
CREATE TABLE CreditAccounts (
    TrackingID INTEGER PRIMARY KEY AUTOINCREMENT,
    CreditCompany TEXT COLLATE NOCASE,
    Contact TEXT COLLATE NOCASE,
    Address TEXT COLLATE NOCASE,
    Phone1 TEXT COLLATE NOCASE,
    Phone2 TEXT COLLATE NOCASE,
    Fax TEXT COLLATE NOCASE,
    Email TEXT COLLATE NOCASE,
    CreditType TEXT COLLATE NOCASE,
    AccountNo TEXT COLLATE NOCASE,
    EntryDate DATETIME
);

-- one deposit into or withdrawal from a bank account (the checking register)
CREATE TABLE BankDepostWithDraw (
    TransactionID INTEGER PRIMARY KEY AUTOINCREMENT,
    TransactionDate DATETIME,
    EntryDate DATETIME,
    Bank TEXT COLLATE NOCASE,
    AccountNo TEXT COLLATE NOCASE,
    AccountType TEXT COLLATE NOCASE,
    OpeningBalance CURRENCY,
    DepositAmount CURRENCY,
    WithdrawAmount CURRENCY,
    CheckNo TEXT COLLATE NOCASE,
    Balance CURRENCY,
    ReceivableDepositGroupID INTEGER,
    Notes TEXT COLLATE NOCASE,
    EntryYear TEXT COLLATE NOCASE,
    FirstBankEntryOpenBal YESNO,
    ReceivableID INTEGER,
    PayableID INTEGER
);

-- the one row of counters: the last deposit group, receivable deposit and payable number issued
CREATE TABLE DepositWithdrawID (
    DepositGropuID INTEGER,
    ReceivableToBankDepDepositID INTEGER,
    PayableToBankDepWithdrawID INTEGER
);

-- one payment, made or due, to a tenant, a vendor or for a company expense
CREATE TABLE AccountsPayable (
    TrackingID INTEGER PRIMARY KEY AUTOINCREMENT,
    PaymentDate DATETIME,
    PaymentYear TEXT COLLATE NOCASE,
    EntryDate DATETIME,
    Reason TEXT COLLATE NOCASE,
    Amount CURRENCY,
    CheckCreditCardNo TEXT COLLATE NOCASE,
    PaymentMethod TEXT COLLATE NOCASE,
    Payee TEXT COLLATE NOCASE,
    ReportName TEXT COLLATE NOCASE,
    PayeeCategory TEXT COLLATE NOCASE,
    Type TEXT COLLATE NOCASE,
    Unit TEXT COLLATE NOCASE,
    ExpenseType TEXT COLLATE NOCASE,
    Paid TEXT COLLATE NOCASE,
    Cleared TEXT COLLATE NOCASE,
    ChargeAgainstUnit TEXT COLLATE NOCASE,
    PayableID INTEGER
);

-- one vendor: a payee of payables, or a unit's management company
CREATE TABLE Vendors (
    TrackingID INTEGER PRIMARY KEY AUTOINCREMENT,
    Vendor TEXT COLLATE NOCASE,
    TaxID TEXT COLLATE NOCASE,
    Contact TEXT COLLATE NOCASE,
    Address TEXT COLLATE NOCASE,
    City TEXT COLLATE NOCASE,
    State TEXT COLLATE NOCASE,
    Zipcode TEXT COLLATE NOCASE,
    Phone1 TEXT COLLATE NOCASE,
    Phone2 TEXT COLLATE NOCASE,
    Fax TEXT COLLATE NOCASE,
    Email TEXT COLLATE NOCASE,
    VendorType TEXT COLLATE NOCASE
);

-- a place for up to one value of each lookup list; a list's values are spread over the rows
CREATE TABLE Generic (
    CompanyExpenseCategories TEXT COLLATE NOCASE,
    BankAccountTypeCategories TEXT COLLATE NOCASE,
    ChargeTypeCategories TEXT COLLATE NOCASE,
    CreditCardTypeCategories TEXT COLLATE NOCASE,
    PaymentMethodCategories TEXT COLLATE NOCASE,
    TerminationTypeCategories TEXT COLLATE NOCASE,
    VendorTypeCategories TEXT COLLATE NOCASE,
    EventTypeCategories TEXT COLLATE NOCASE
);

-- the one settings row: rent due day and the calendar's favourite picture
CREATE TABLE Options (
    RentDueDay TEXT COLLATE NOCASE,
    RentDueDayOptionOn YESNO,
    FavoritePicture TEXT COLLATE NOCASE
);

-- the one e-mail settings row: outgoing server and sender address
CREATE TABLE Email (
    EmailHostName TEXT COLLATE NOCASE,
    CompanyEmailAddress TEXT COLLATE NOCASE
);

-- the one company row: name, slogan, tax id, hand-out text and two addresses
CREATE TABLE CompanyInformation (
    CompanyName TEXT COLLATE NOCASE,
    Address1 TEXT COLLATE NOCASE,
    City1 TEXT COLLATE NOCASE,
    State1 TEXT COLLATE NOCASE,
    Zipcode1 TEXT COLLATE NOCASE,
    Phone1 TEXT COLLATE NOCASE,
    EmergencyPhone1 TEXT COLLATE NOCASE,
    Fax1 TEXT COLLATE NOCASE,
    EamilAddress1 TEXT COLLATE NOCASE,
    CompanySlogan TEXT COLLATE NOCASE,
    TaxID TEXT COLLATE NOCASE,
    RentalHandOutAddress TEXT COLLATE NOCASE,
    Address2 TEXT COLLATE NOCASE,
    City2 TEXT COLLATE NOCASE,
    State2 TEXT COLLATE NOCASE,
    Zipcode2 TEXT COLLATE NOCASE,
    Phone2 TEXT COLLATE NOCASE,
    EmergencyPhone2 TEXT COLLATE NOCASE,
    Fax2 TEXT COLLATE NOCASE,
    EamilAddress2 TEXT COLLATE NOCASE
);

-- one registered document file: its name and its quoted full path
CREATE TABLE FormsRepository (
    FormID INTEGER PRIMARY KEY AUTOINCREMENT,
    FormName TEXT COLLATE NOCASE,
    Path TEXT COLLATE NOCASE
);

-- one entry of the general document list
CREATE TABLE DocumentRepository (
    FormID INTEGER PRIMARY KEY AUTOINCREMENT,
    FormName TEXT COLLATE NOCASE
);

-- one entry of the employee forms list
CREATE TABLE EmployeeFormsRepository (
    FormID INTEGER PRIMARY KEY AUTOINCREMENT,
    FormName TEXT COLLATE NOCASE
);

-- one income or expense line of the last unit cash-flow report run
CREATE TABLE CashFlow (
    Unit TEXT COLLATE NOCASE,
    PaymentDate DATETIME,
    TenantPayee TEXT COLLATE NOCASE,
    ChargeDescription TEXT COLLATE NOCASE,
    AmountPaid CURRENCY,
    ExpenseIncome TEXT COLLATE NOCASE
);

-- one staff event of one employee (or of all employees) on one day
CREATE TABLE Calendar (
    CalendarTrackingID INTEGER PRIMARY KEY AUTOINCREMENT,
    Date DATETIME,
    Time TEXT COLLATE NOCASE,
    Event TEXT COLLATE NOCASE,
    UserID INTEGER,
    Employee TEXT COLLATE NOCASE
);

-- one maintenance task a supervisor gives an employee, with the employee's reply
CREATE TABLE TaskManager (
    TaskTrackingID INTEGER PRIMARY KEY AUTOINCREMENT,
    SuperVisorID INTEGER,
    SuperVisorName TEXT COLLATE NOCASE,
    EmployeeID INTEGER,
    EmployeeName TEXT COLLATE NOCASE,
    EntryDate DATETIME,
    DueDate TEXT COLLATE NOCASE,
    Level TEXT COLLATE NOCASE,
    Status TEXT COLLATE NOCASE,
    Unit TEXT COLLATE NOCASE,
    Task TEXT COLLATE NOCASE,
    EntryYear TEXT COLLATE NOCASE,
    Percent TEXT COLLATE NOCASE,
    "Update" TEXT COLLATE NOCASE,
    CompletionDate TEXT COLLATE NOCASE
);

-- the task screen's lists: a supervisor's tasks, and an employee's
CREATE INDEX TaskManagerSupervisor ON TaskManager (SuperVisorID);
CREATE INDEX TaskManagerEmployee ON TaskManager (EmployeeID, SuperVisorID);

-- the receivables list (by tenant, then due date), one tenant's refresh and the rent-posted test
CREATE INDEX AccountsReceivableTenantDue ON AccountsReceivable (Tenant, DueDate);

-- the checking register: an account's rows and balances by account number, the full list in date and bank order,
-- and the rows of a deposited receivable or of a payable by their link number
CREATE INDEX BankDepostWithDrawAccount ON BankDepostWithDraw (AccountNo);
CREATE INDEX BankDepostWithDrawDateBank ON BankDepostWithDraw (TransactionDate, Bank);
CREATE INDEX BankDepostWithDrawReceivable ON BankDepostWithDraw (ReceivableID);
CREATE INDEX BankDepostWithDrawPayable ON BankDepostWithDraw (PayableID);
