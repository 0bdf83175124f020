-- Rows the Domira Property Management database ships with. Loaded after schema.sql by domira-dbbuild.

-- the administrator to log on with first; also the first supervisor (work code 01), supervising itself
INSERT INTO Employees (EmployeeID, LastName, FirstName, Middle, Address, EmployeePassWord, City, State, ZipCode, DOB,
    Phone1, Phone2, EmailAddress, Emergency, Relationship, Social, LicenseID, Sex, Supervisor, SupervisorID, Admin,
    EmployeeCode, Notes)
VALUES (1, 'Administrator', 'System', '', '', 'domira-adm', '', '', '', '',
    '', '', '', '', '', '', '', '', 'Administrator, System     1', 1, 1,
    '01', '');

-- the test entry: its supervisor text no picker can produce, so it cannot be changed; no password, so no log-on
INSERT INTO Employees (EmployeeID, LastName, FirstName, Middle, Address, EmployeePassWord, City, State, ZipCode, DOB,
    Phone1, Phone2, EmailAddress, Emergency, Relationship, Social, LicenseID, Sex, Supervisor, SupervisorID, Admin,
    EmployeeCode, Notes)
VALUES (2, 'Test', 'Test', '', '', '', '', '', '', '',
    '', '', '', '', '', '', '', '', 'Test, Test    0', 0, 0,
    '03', '');

-- the counters row: nothing issued yet, so each first number is 1
INSERT INTO DepositWithdrawID (DepositGropuID, ReceivableToBankDepDepositID, PayableToBankDepWithdrawID)
VALUES (0, 0, 0);

-- lookup lists: payment methods, bank account types (ending Check, Save, Special), the management vendor type and
-- the usual ways a lease ends; the options screen edits them
INSERT INTO Generic (PaymentMethodCategories, BankAccountTypeCategories, VendorTypeCategories, TerminationTypeCategories)
VALUES ('Hold Payment', 'Check', 'Property Management', 'Lease Expired');
INSERT INTO Generic (PaymentMethodCategories, BankAccountTypeCategories, TerminationTypeCategories)
VALUES ('Cash', 'Save', 'Moved Out Early');
INSERT INTO Generic (PaymentMethodCategories, BankAccountTypeCategories, TerminationTypeCategories)
VALUES ('Non Payment', 'Special', 'Eviction');
INSERT INTO Generic (TerminationTypeCategories) VALUES ('Mutual Agreement');
INSERT INTO Generic (TerminationTypeCategories) VALUES ('Abandoned');

-- the settings row: rent due day set per tenant at lease assignment, no favourite picture
INSERT INTO Options (RentDueDay, RentDueDayOptionOn, FavoritePicture) VALUES ('', 0, '');

-- the e-mail settings row, to be filled in on the options screen
INSERT INTO Email (EmailHostName, CompanyEmailAddress) VALUES ('', '');

-- the company row, to be filled in on the company information screen
INSERT INTO CompanyInformation (CompanyName, Address1, City1, State1, Zipcode1, Phone1, EmergencyPhone1, Fax1,
    EamilAddress1, CompanySlogan, TaxID, RentalHandOutAddress, Address2, City2, State2, Zipcode2, Phone2,
    EmergencyPhone2, Fax2, EamilAddress2)
VALUES ('', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '');

-- the usual charge types of receivable entries and the usual ways of paying them; the options screen edits them
INSERT INTO Generic (ChargeTypeCategories, PaymentMethodCategories) VALUES ('Monthly Rent', 'Check');
INSERT INTO Generic (ChargeTypeCategories, PaymentMethodCategories) VALUES ('Late Fee', 'Money Order');
INSERT INTO Generic (ChargeTypeCategories, PaymentMethodCategories) VALUES ('Repair Charge', 'Credit Card');
INSERT INTO Generic (ChargeTypeCategories) VALUES ('Utility Charge');

-- the usual credit-card types, so that the company's cards can be kept from the start
INSERT INTO Generic (CreditCardTypeCategories) VALUES ('Visa');
INSERT INTO Generic (CreditCardTypeCategories) VALUES ('MasterCard');
INSERT INTO Generic (CreditCardTypeCategories) VALUES ('American Express');
INSERT INTO Generic (CreditCardTypeCategories) VALUES ('Discover');
