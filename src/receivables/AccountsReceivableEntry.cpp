// The entry side of the receivables screen: the category, payee, method and charge-type choices, Add, Change,
// Delete, and the search.
#include "AccountsReceivable.h"

#include "ReceivableStore.h"
#include "platform/Controls.h"
#include "platform/FormBuilder.h"
#include "platform/Formats.h"
#include "setup/LookupLists.h"
#include "shell/SharedRoutines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace receivables {

using data::Money;
using platform::plat;

namespace {

const QString NonPayment = QStringLiteral("Non Payment");
const QString WhileDepositing =
    QStringLiteral("You cannot add, change, or delete a receivable entry while making a bank deposit/withdrawal.\n"
                   "Click the Cancel button in the ''Select the payment/s you want to deposit from above''section.");
const QString NothingLoaded =
    QStringLiteral("No receivable entry is loaded. Click the entry in the list first.");
const QString RemarksQuestion =
    QStringLiteral("Remarks section is missing receipt payment information. Do you want to add remarks.?");
const QString InvalidDueDate = QStringLiteral("Invalid due date format. Use m/d/yyyy or mm/dd/yyyy only.");
const QString InvalidPaymentDate = QStringLiteral("Invalid payment date format. Use m/d/yyyy or mm/dd/yyyy only.");

// Only results from -4 to -1 of CheckDateText count as a bad date; any other result lets the text
// through, so callers that need a non-empty date test for emptiness themselves first.
bool badDate(const QString &text, bool fourDigitYear)
{
    const int r = shell::CheckDateText(text, fourDigitYear);
    return r >= -4 && r <= -1;
}

} // namespace

// Hands the message and the focus widget's object name (empty when no widget is given) to the
// screen's refusal. It clears the busy pointer only when resetPointer is true.
void AccountsReceivable::refuse(const QString &text, QWidget *focus, bool resetPointer)
{
    shell::Screen::refuse({text, QString(), focus ? focus->objectName() : QString()});
    if (resetPointer)
        plat().setBusy(false);
}

// The deposit panel (Frame5) being visible to the screen means a deposit is in progress. Add,
// Change and Delete each call this first and stop when it returns true.
bool AccountsReceivable::refusedWhileDepositing()
{
    if (!Frame5->isVisibleTo(this))
        return false;
    refuse(WhileDepositing);
    return true;
}

// Returns true only when the remarks are empty and the user answers Yes; the caller then stops so
// the user can type remarks. A No answer fills the remarks with "NA" and lets the write go on.
// Non-empty remarks pass without asking.
bool AccountsReceivable::remarksDeclined()
{
    if (!Text3->toPlainText().isEmpty())
        return false;
    plat().beep();
    if (plat().messageBox(RemarksQuestion, platform::Buttons::YesNo, platform::Icon::None,
                          QStringLiteral("CONFIRMATION!")) == platform::Answer::Yes) {
        Text3->setFocus(Qt::OtherFocusReason);
        return true;
    }
    Text3->setPlainText(QStringLiteral("NA"));
    return false;
}

// Checks the due date first and then the payment date, each for emptiness before format. Only the
// format refusals pass resetPointerOnForm on; Add passes false and Change passes true.
bool AccountsReceivable::refusedDates(bool resetPointerOnForm)
{
    const bool fourDigits = Check1->isChecked();
    if (Text7->text().isEmpty()) {
        refuse(QStringLiteral("Missing due date."), Text7);
        return true;
    }
    if (badDate(Text7->text(), fourDigits)) {
        refuse(InvalidDueDate, Text7, resetPointerOnForm);
        return true;
    }
    if (Text10->text().isEmpty()) {
        refuse(QStringLiteral("Missing payment date."), Text10);
        return true;
    }
    if (badDate(Text10->text(), fourDigits)) {
        refuse(InvalidPaymentDate, Text10, resetPointerOnForm);
        return true;
    }
    return false;
}

// Stops at the first failing check, in this order: amount empty, amount unreadable, charge type,
// pay number, payment method, then paid amount against method.
bool AccountsReceivable::refusedPayment()
{
    if (txtAmount->text().isEmpty()) {
        refuse(QStringLiteral("Enter amount."), txtAmount);
        return true;
    }
    if (platform::refusedUnreadableAmount(controlTable(), controls())) {
        plat().setBusy(false);
        return true;
    }
    if (Combo5->currentText().isEmpty()) {
        refuse(QStringLiteral("Select charge type."), Combo5);
        return true;
    }
    if (Combo4->currentText().isEmpty()) {
        refuse(QStringLiteral("Check/Money/Credit Card No missing"), Combo4);
        return true;
    }
    if (Combo3->currentText().isEmpty()) {
        refuse(QStringLiteral("Payment method missing"), Combo3);
        return true;
    }
    // The paid amount is checked as "#######0.00" shows it; a refusal leaves it so.
    Text1->setText(plainAmountText(Text1->text()));
    // The paid amount must agree with the method. For example, a paid amount of 25.00 with "Non
    // Payment" is refused, and 0.00 with "Cash" is refused. Only these two combinations are turned
    // away.
    const Money paid = boxAmount(Text1->text());
    const bool nonPayment = Combo3->currentText() == NonPayment;
    if (paid > Money() && nonPayment) {
        refuse(QStringLiteral("You enterd a paid amount, but selected ''Non Payment'' as a payment method."), Text1);
        return true;
    }
    if (paid == Money() && !nonPayment) {
        refuse(QStringLiteral("You selected a payment method, but did not enter amount paid."), Text1);
        return true;
    }
    // On success the paid box goes back to currency form; a refusal returns before this line.
    Text1->setText(platform::currencyOnLostFocus(Text1->text()));
    return false;
}

// Together with showAmountsPlain, this brackets every write. The boxes are made plain before
// fieldsOf reads them and are turned back to currency afterwards, on success or failure.
void AccountsReceivable::showAmountsAsCurrency()
{
    Text1->setText(platform::currencyOnLostFocus(Text1->text()));
    txtAmount->setText(platform::currencyOnLostFocus(txtAmount->text()));
}

void AccountsReceivable::showAmountsPlain()
{
    Text1->setText(plainAmountText(Text1->text()));
    txtAmount->setText(plainAmountText(txtAmount->text()));
}

// ---- Choices ----

void AccountsReceivable::Combo10_Click()
{
    // Choosing a category empties the entry fields and refills the payee list. Tenant fills only
    // the payee list, because the unit is set when a tenant is picked. Vendor and Other also fill
    // the unit list, and Other leaves the payee list empty so the payee is typed. An unknown
    // category returns after emptying the fields and enabling the payee box, and leaves Frame4 as
    // it was.
    const QString category = Combo10->currentText();
    emptyEntryFields(false);
    Label2->setEnabled(true);
    Combo2->setEnabled(true);
    QString caption, payeeCaption;
    if (category == QLatin1String("Tenant")) {
        platform::setItems(Combo2, currentTenants(), {}, platform::ListText::Empty);
        caption = QStringLiteral("You Are Making a Receivable Entry From a Tenant...");
        payeeCaption = QStringLiteral("Select Tenant");
    } else if (category == QLatin1String("Vendor")) {
        platform::setItems(Combo2, vendorEntries(), {}, platform::ListText::Empty);
        platform::setItems(Combo1, unitAddresses(), {}, platform::ListText::Empty);
        caption = QStringLiteral("You Are Making a Receivable Entry From a Vendor...");
        payeeCaption = QStringLiteral("Select Vendor");
    } else if (category == QLatin1String("Other")) {
        platform::setItems(Combo1, unitAddresses(), {}, platform::ListText::Empty);
        platform::setItems(Combo2, {}, {}, platform::ListText::Empty);
        caption = QStringLiteral("You Are Making a Receivable Entry Other Than a Tenant or Vendor...");
        payeeCaption = QStringLiteral("Enter Payee");
    } else {
        return;
    }
    Frame4->setTitle(caption);
    Frame4->show();
    Label2->setText(payeeCaption);
    Combo1->setEnabled(true);
    Label5->setEnabled(true);
    Label5->setText(QStringLiteral("Select Unit"));
}

void AccountsReceivable::Combo2_Click()
{
    // Picking a payee clears the remarks, Text2, the amount and the edit text of the pay number,
    // unit, method and charge type boxes, so nothing from the previous payee carries over.
    Text3->clear();
    Text2->clear();
    txtAmount->clear();
    for (QComboBox *c : {Combo4, Combo1, Combo3, Combo5})
        c->setEditText(QString());
    const QString payee = Combo2->currentText();
    if (Combo10->currentText() == QLatin1String("Tenant")) {
        // For a tenant, the tenant's unit fills the unit box and its report name fills Text8. For
        // a vendor, pickerId extracts the key from the picked text and the vendor name is looked
        // up by it. Other payees change nothing more.
        if (const auto unit = unitOfTenant(payee)) {
            Combo1->setEditText(unit->address);
            Text8->setText(unit->reportName);
        }
    } else if (Combo10->currentText() == QLatin1String("Vendor")) {
        if (const auto name = vendorName(platform::pickerId(payee)))
            Text8->setText(*name);
    }
}

void AccountsReceivable::Combo3_Click()
{
    // The pay number is cleared on every method change. Cash and Non Payment then fill it with
    // their own name.
    Combo4->setEditText(QString());
    const QString method = Combo3->currentText();
    if (method == QLatin1String("Cash")) {
        Combo4->setEditText(QStringLiteral("Cash"));
    } else if (method == NonPayment) {
        Combo4->setEditText(NonPayment);
        // Non Payment also sets the paid amount to zero in currency form, which is the only paid
        // value refusedPayment accepts with that method.
        Text1->setText(platform::currency(Money()));
    }
}

// With a payee chosen, the remarks are replaced by the charge type and payee, for example "Deposit
// from (Unit 4)". Without a payee, the charge type is cleared and focus moves to the payee box.
void AccountsReceivable::Combo5_Click()
{
    const QString payee = Combo2->currentText();
    if (!payee.isEmpty()) {
        Text3->setPlainText(Combo5->currentText() + QStringLiteral(" from (") + payee + QStringLiteral(")"));
        return;
    }
    platform::inform(QStringLiteral("You must select tenant, vendor or enter payee before selecting charge type."));
    Combo5->setEditText(QString());
    Combo2->setFocus(Qt::OtherFocusReason);
}

// ---- Add, Change, Delete ----

namespace {

// Copies the boxes' texts exactly as they are shown, which is why the callers switch the amounts
// to plain form before building it.
EntryFields fieldsOf(const AccountsReceivable &s)
{
    EntryFields e;
    e.payee = s.Combo2->currentText();
    e.unit = s.Combo1->currentText();
    e.amount = s.txtAmount->text();
    e.paid = s.Text1->text();
    e.chargeType = s.Combo5->currentText();
    e.method = s.Combo3->currentText();
    e.payNo = s.Combo4->currentText();
    e.remarks = s.Text3->toPlainText();
    e.dueDate = s.Text7->text();
    e.paymentDate = s.Text10->text();
    e.category = s.Combo10->currentText();
    return e;
}

} // namespace

void AccountsReceivable::Command3_Click()
{
    if (refusedWhileDepositing())
        return;
    // An entry loaded from the grid can only be changed or deleted, so Add refuses while one is
    // loaded.
    if (loadedEntry()) {
        refuse(QStringLiteral("Once an accounts receivable entry has been entered, you can only change or delete "
                              "it.\nClick the Clear All Data button, to add a new entry"));
        return;
    }
    if (refusedDates(false))
        return;
    if (Combo2->currentText().isEmpty())
        return refuse(QStringLiteral("Payee must be entered."), Combo2);
    if (Combo1->currentText().isEmpty())
        return refuse(QStringLiteral("Select unit."), Combo1);
    if (refusedPayment())
        return;
    if (remarksDeclined())
        return;
    // Declining here clears the busy pointer.
    if (!platform::confirmYesNo(QStringLiteral("Are you sure you want to add accounts receivable entry to database?"))) {
        plat().setBusy(false);
        return;
    }
    showAmountsPlain();
    const auto add = [&] {
        const EntryFields entry = fieldsOf(*this);
        QString reportName;
        // A report name is looked up only for charge types other than "Monthly Rent", and only
        // when the payee is a tenant with a unit; otherwise it stays empty.
        if (entry.chargeType != QLatin1String("Monthly Rent")) {
            if (const auto unit = unitOfTenant(entry.payee))
                reportName = unit->reportName;
        }
        // The flag is set just before the row is added; putBack calls absorb on it if the write
        // fails.
        skipGridRowChange.set();
        Adodc1->addRow(addedEntryColumns(entry, plat().today(), reportName));
    };
    // Whatever fails (the report-name lookup too), the boxes show their amounts as currency again.
    const auto putBack = [this] {
        skipGridRowChange.absorb();
        showAmountsAsCurrency();
    };
    // A failed write shows this message and runs putBack, and the screen stays as it was. On
    // success, Form_Load reloads the screen.
    if (!writeOrReport(QStringLiteral("The receivable entry could not be added; nothing was saved."), add, putBack))
        return;
    showAmountsAsCurrency();
    Form_Load();
}

// Change runs its checks in a different order from Add: payment, then remarks, then dates with the
// pointer reset. Declining the confirmation here leaves the busy pointer as it is.
void AccountsReceivable::Command4_Click()
{
    if (refusedWhileDepositing())
        return;
    if (!loadedEntry())
        return refuse(NothingLoaded);
    if (refusedPayment())
        return;
    if (remarksDeclined())
        return;
    if (refusedDates(true))
        return;
    if (!platform::confirmYesNo(QStringLiteral("Are you sure you want to change this accounts receivable entry.?")))
        return;

    showAmountsPlain();
    // The key is taken once, before any write, and both the change and the reload on failure use
    // it.
    const qint64 key = *loadedEntry();
    bool undone = false;
    const auto change = [&] {
        data::ColumnValues columns = changedEntryColumns(fieldsOf(*this));
        if (!Adodc1->hasField(QStringLiteral("PayeeCategory"))) // a search list: the stored category stays
            columns.removeIf([](const auto &c) { return c.first == QLatin1String("PayeeCategory"); });
        // The row change and any deposit undo share one transaction. A throw before commit, such
        // as the DbError below, leaves nothing saved.
        data::Transaction unit(data::db(), QStringLiteral("receivable entry change"));
        // A result of zero from changeRow means no row had this key.
        if (Adodc1->changeRow(key, columns) == 0)
            throw data::DbError(QStringLiteral("The entry is no longer in the database."));
        // A positive deposit id means the entry had been deposited. That deposit is undone, and
        // undone makes the warning below appear after a successful commit.
        const qint64 depositId = storedDepositId(key);
        if (depositId > 0) {
            undoDeposit(depositId, true);
            undone = true;
        }
        unit.commit();
    };
    // On failure, the row is reloaded from the database so the grid shows what is really stored.
    const auto showStored = [&] {
        Adodc1->reloadRow(key);
        showAmountsAsCurrency();
    };
    if (!writeOrReport(QStringLiteral("The receivable entry could not be changed; nothing was saved."), change,
                       showStored))
        return;
    showAmountsAsCurrency();
    // The warning sets no focus and leaves the busy pointer as it is.
    if (undone)
        refuse(QStringLiteral("THE PREVIOUS BANK DEPOSIT FOR THIS RECEIVABLE ENTRY HAS BEEN DELETED. DON'T FORGET TO "
                              "RE-DEPOSIT IT."),
               nullptr, false);
    Command2_Click();
    Form_Load();
}

void AccountsReceivable::Command5_Click()
{
    if (refusedWhileDepositing())
        return;
    if (!loadedEntry())
        return refuse(NothingLoaded);
    const qint64 key = *loadedEntry();
    // The question shows the grid position from absolutePosition, not the entry key.
    const QString question = QStringLiteral("Are you sure you want to delete entry No.") +
                             QString::number(Adodc1->absolutePosition()) + QStringLiteral("?");
    if (plat().messageBox(question, platform::Buttons::YesNo, platform::Icon::Question,
                          QStringLiteral("Delete Accounts Receivable Entry")) == platform::Answer::Yes) {
        // Set before the deletion; on failure showStored absorbs it and reruns Command1_Click
        // through guard.
        skipGridRowChange.set();
        const auto remove = [&] {
            data::Transaction unit(data::db(), QStringLiteral("receivable entry deletion"));
            // The deposit id is looked up by the entry key before deleteRow removes that entry,
            // all within one transaction.
            const qint64 depositId = storedDepositId(key);
            Adodc1->deleteRow(key);
            if (depositId > 0)
                undoDeposit(depositId, false);
            unit.commit();
        };
        const auto showStored = [this] {
            skipGridRowChange.absorb();
            guard(&AccountsReceivable::Command1_Click)();
        };
        if (!writeOrReport(QStringLiteral("The receivable entry could not be deleted; nothing was changed."), remove,
                           showStored))
            return;
    }
    // The screen reset runs after a No answer as well as after a successful deletion. Only a
    // failed deletion returns early.
    Form_Activate();
    Command1_Click();
    Command2_Click();
    Text8->clear();
    Label24->setEnabled(true);
    // With no entry loaded, Add is allowed again.
    setLoadedEntry(std::nullopt);
    Command10_Click();
}

// ---- Search ----

namespace {

// name matches the text of the search category box; hint becomes Frame1's title; dates chooses the
// two date boxes instead of the value list.
struct PanelCategory {
    QString name;
    QString hint;
    bool dates;
};

const QList<PanelCategory> &panelCategories()
{
    static const QList<PanelCategory> c = {
        {QStringLiteral("Charge Type"), QStringLiteral("Select Charge Type and Click Search"), false},
        {QStringLiteral("Due Date"), QStringLiteral("Enter Due Date Start and End Date, and then Click Search."), true},
        {QStringLiteral("Entry Date"), QStringLiteral("Enter Entry Start and End Date, and then Click Search."), true},
        {QStringLiteral("Pay No"), QStringLiteral("Enter Pay No. and Click Search"), false},
        {QStringLiteral("Payment Method"), QStringLiteral("Select Payment Method and Click Search"), false},
        {QStringLiteral("Tenant"), QStringLiteral("Select Tenant and Click Search"), false},
        {QStringLiteral("Unit"), QStringLiteral("Select Unit and Click Search"), false},
    };
    return c;
}

} // namespace

// "Open Leases" only runs Command1_Click. A category from panelCategories opens the search panel,
// and a category not in that list is searched at once if immediateSearch gives a statement. In
// both of those cases the grid layout and the entry fields are reset afterwards.
void AccountsReceivable::Combo6_Click()
{
    const QString category = Combo6->currentText();
    if (category == QLatin1String("Open Leases")) {
        Command1_Click();
        return;
    }
    guard([&] {
        for (const PanelCategory &p : panelCategories()) {
            if (p.name != category)
                continue;
            Frame1->setTitle(p.hint);
            Frame1->show();
            Combo7->setVisible(!p.dates);
            Text5->setVisible(p.dates);
            Text6->setVisible(p.dates);
            QStringList values;
            // Due Date, Entry Date and Pay No do not refill the value list, so it keeps whatever
            // it held before.
            bool refillValues = true;
            if (category == QLatin1String("Charge Type")) {
                values = setup::readLookupList(setup::LookupList::ChargeType);
                // "Monthly Rent", the charge type Add treats specially, is added after the stored
                // charge types.
                values << QStringLiteral("Monthly Rent");
            } else if (category == QLatin1String("Payment Method")) {
                values = setup::readLookupList(setup::LookupList::PaymentMethod);
            } else if (category == QLatin1String("Tenant")) {
                values = occupyingTenants();
            } else if (category == QLatin1String("Unit")) {
                values = occupiedUnitAddresses();
            } else {
                refillValues = false;
            }
            if (refillValues)
                platform::setItems(Combo7, values, {}, platform::ListText::Empty);
            // Leaves the guarded lambda only, so the reset after it still runs.
            return;
        }
        if (const auto s = immediateSearch(category)) {
            Adodc1->setRecordSource(s->sql, s->params);
            Adodc1->refresh();
        }
    })();
    DataGrid1->applyLayout(searchLayout());
    Combo7->setEditText(QString());
    Text5->clear();
    Text6->clear();
    Label24->setEnabled(true);
    setLoadedEntry(std::nullopt);
    Command10_Click();
}

void AccountsReceivable::Command6_Click()
{
    const QString category = Combo6->currentText();
    // Only the date categories check both date boxes. The first bad one is refused with focus on
    // it, and no search runs.
    if (category == QLatin1String("Due Date") || category == QLatin1String("Entry Date")) {
        for (QLineEdit *box : {Text5, Text6}) {
            if (badDate(box->text(), Check1->isChecked())) {
                refuse(QStringLiteral("Invalid date format. Use m/d/yyyy or mm/dd/yyyy only."), box, false);
                return;
            }
        }
    }
    guard([&] {
        // A value search is tried first. Without one, a date search is built only when both dates
        // parse. With neither, the grid keeps its previous source, but the panel is still closed
        // and the loaded entry still cleared.
        std::optional<SearchStatement> s = valueSearch(category, Combo7->currentText());
        if (!s) {
            const auto start = platform::parseDate(Text5->text());
            const auto end = platform::parseDate(Text6->text());
            if (start && end)
                s = dateSearch(category, *start, *end);
        }
        if (s) {
            Adodc1->setRecordSource(s->sql, s->params);
            Adodc1->refresh();
        }
    })();
    DataGrid1->applyLayout(searchLayout());
    Frame1->hide();
    Combo6->setEditText(QString());
    Label24->setEnabled(true);
    setLoadedEntry(std::nullopt);
    Command10_Click();
}

void AccountsReceivable::Command7_Click()
{
    Frame1->hide();
    Combo6->setEditText(QString());
    // Cancel also empties the value list, unlike a search.
    Combo7->clear();
    Combo7->setEditText(QString());
}

// Choosing a value runs the search straight away.
void AccountsReceivable::Combo7_Click()
{
    Command6_Click();
}

} // namespace receivables
