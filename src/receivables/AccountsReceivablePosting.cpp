// The rent-posting and deposit panels of the receivables screen.
#include "AccountsReceivable.h"

#include "OverdueCharges.h"
#include "ReceiptDeposit.h"
#include "ReceivableStore.h"
#include "RentPosting.h"
#include "banking/Register.h"
#include "data/Connection.h"
#include "platform/Controls.h"
#include "platform/Formats.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QToolButton>

namespace receivables {

using platform::plat;

namespace {

// Shown when the chosen bank account has no register row, both on choosing the account and on
// making the deposit.
const QString NoRegisterRow = QStringLiteral(
    "Ther is no record of the bank acccount you want to deoposit into. Go to the ''Bank Deposit/Withdrawal'' screen "
    "and make an opening deposit.");

// The rowid of the last receivable entry (0 when there is none, or when it cannot be read: then every entry's
// state is refreshed after a posting).
qint64 lastReceivableRowid()
{
    try {
        // max(rowid) is NULL on an empty table, so ifnull turns it into 0.
        return data::db().scalar(QStringLiteral("SELECT ifnull(max(rowid), 0) FROM AccountsReceivable")).toLongLong();
    } catch (const std::exception &) {
        return 0;
    }
}

using platform::setShown;

// Shared by both posting paths, and shown when the posting write fails.
const QString RentNotPosted = QStringLiteral("The rent could not be posted; nothing was saved.");

} // namespace

// ---- Rent posting ----

void AccountsReceivable::All_Click()
{
    // Hides the grid, the entry controls, the search and the deposit panel (Frame5) and shows
    // Image12. The tenant choice Combo8 stays hidden, because every tenant is posted.
    Frame3->show();
    Frame3->setTitle(QStringLiteral("Post Rent For All Tenants"));
    Image12->show();
    setShown({Frame4, DataGrid1, Adodc1, Combo8, Label10, Combo6, Label6, Combo10, Label24, Label14, Label15, Label23,
              Image1, Image2, Image3, Image7, Image10, Image11, Frame5},
             false);
}

void AccountsReceivable::One_Click()
{
    const QStringList tenants = currentTenants();
    // Combo8 and the payee box get the same tenant list.
    platform::setItems(Combo8, tenants, {}, platform::ListText::Empty); // in table order
    platform::setItems(Combo2, tenants, {}, platform::ListText::Empty);
    Frame3->show();
    Frame3->setTitle(QStringLiteral("Post Rent For One Tenant"));
    setShown({Combo8, Label10}, true);
    setShown({Image12, Combo6, Label6, Frame4, DataGrid1, Adodc1, Label14, Label15, Label23, Combo10, Label24, Image1,
              Image2, Image3, Image7, Image10, Image11, Frame5},
             false);
}

// lastRowid is read before posting. The overdue refresh is only reported if it fails: the screen
// is reactivated either way.
void AccountsReceivable::endPosting(qint64 lastRowid)
{
    Frame3->hide();
    setShown({DataGrid1, Frame4, Adodc1, Combo6, Label6, Label14, Label15, Label23}, true);
    Command9_Click();
    // The posting changed no entry but its own: the others' states were brought up to date when the screen loaded.
    writeOrReport(QStringLiteral("The overdue state of the receivable entries could not be brought up to date; the "
                                 "entries are shown as they were stored."),
                  [&] { RefreshOverdueCharges(data::db(), std::nullopt, plat().today(), lastRowid); });
    Form_Activate();
}

void AccountsReceivable::Combo8_Click()
{
    Label12->setText(QStringLiteral("Posting Rent for One Tenants"));
    if (!platform::confirmYesNo(QStringLiteral("Are you sure you want to post rent for one tenant?"))) {
        plat().setBusy(false);
        return;
    }
    const QString tenant = Combo8->currentText();
    // Read before posting, so the refresh in endPosting knows where the entries that existed
    // before the posting end.
    const qint64 lastRowid = lastReceivableRowid();
    OneTenantPosting result;
    if (!writeOrReport(RentNotPosted, [&] { result = postRentForTenant(tenant, plat().today()); }))
        return;
    // A tenant already posted or unusable ends with the panel closed through Command9_Click,
    // without the overdue refresh or Form_Activate.
    if (result.outcome == OneTenantPosting::AlreadyPosted) {
        refuse(QStringLiteral("Rent is posted for ") + result.reportName + QStringLiteral("."));
        Command9_Click();
        return;
    }
    if (result.outcome == OneTenantPosting::Unusable) {
        refuse(QStringLiteral("Rent cannot be posted for ") + tenant + QStringLiteral(": ") + result.reason +
               QStringLiteral("."));
        Command9_Click();
        return;
    }
    endPosting(lastRowid);
}

void AccountsReceivable::Command8_Click()
{
    Label12->show();
    ProgressBar1->show();
    // The progress bar is shown at 75 before the question and stays visible if the user declines.
    ProgressBar1->setValue(75);
    if (!platform::confirmYesNo(QStringLiteral("Are you sure you want to post rent for all tenants?"))) {
        plat().setBusy(false);
        return;
    }
    const qint64 lastRowid = lastReceivableRowid();
    AllTenantsPosting result;
    if (!writeOrReport(RentNotPosted, [&] { result = postRentForAllTenants(plat().today()); }))
        return;
    // Built only when some tenants were passed over, one tenant per line. It is shown both when
    // posting stops and when it completes.
    const QString passedOver =
        result.passedOver.isEmpty()
            ? QString()
            : QStringLiteral("Rent was not posted for these tenants, whose units have no rent payment day or no "
                             "usable lease end date:\n") +
                  result.passedOver.join(QLatin1Char('\n'));
    // Stopping at an already posted tenant ends like a declined one-tenant posting: no overdue
    // refresh and no reactivation.
    if (result.stoppedAtPostedTenant) {
        refuse(QStringLiteral("Domira cannot post rent for all tenants, because some tenants have already been "
                              "individually posted for the current month."));
        if (!passedOver.isEmpty())
            refuse(passedOver);
        Command9_Click();
        return;
    }
    Label12->setText(QStringLiteral("Posting Rent for All Tenants"));
    ProgressBar1->setValue(100);
    ProgressBar1->hide();
    if (!passedOver.isEmpty())
        refuse(passedOver);
    endPosting(lastRowid);
}

// Restores the grid and the entry and search controls, but not the deposit panel or the one-tenant
// list.
void AccountsReceivable::Command9_Click()
{
    Frame3->hide();
    setShown({DataGrid1, Frame4, Adodc1, Label14, Combo6, Label6, Combo10, Label24, Image1, Image2, Image3, Image7,
              Image10, Image11},
             true);
}

// ---- Deposit of receipts ----

void AccountsReceivable::GroupDeposit_Click()
{
    // The grid is shortened to 3255 twips while the deposit panel is open; endDepositMode gives it
    // back 5535.
    DataGrid1->resize(DataGrid1->width(), platform::twips(3255));
    Frame5->show();
    List1->clear();
    Combo9->clear();
    // Each item carries the account's tracking id as its data, which chosenAccount uses to find
    // the account again.
    for (const banking::AccountItem &account : banking::bankAccounts())
        Combo9->addItem(account.text(), account.trackingId);
    Combo9->setCurrentIndex(-1);
    Combo9->setEditText(QString());
}

namespace {

// The account chosen in the list: its BankInformation row, found by the key its item carries.
std::optional<banking::AccountItem> chosenAccount(const QComboBox *box)
{
    // Typed text that matches no item gives no account. If two items have the same text, the first
    // one's key is used.
    if (box->currentText().isEmpty())
        return std::nullopt;
    const int at = box->findText(box->currentText(), Qt::MatchExactly);
    if (at < 0)
        return std::nullopt;
    return banking::bankAccount(box->itemData(at).toLongLong());
}

} // namespace

void AccountsReceivable::Combo9_Click()
{
    const auto account = chosenAccount(Combo9);
    // Only warns; Command14_Click checks the register row again before depositing.
    if (account && !banking::hasRegisterRow(account->accountNo))
        refuse(NoRegisterRow, nullptr, false);
}

void AccountsReceivable::offerForDeposit()
{
    // Refuses an overdue entry, an entry already marked deposited, and an entry paid less than its
    // amount, for example 450.00 paid of 500.00.
    if (overdue())
        return refuse(QStringLiteral("You cannot deposit a receivable that has not been paid in full."));
    if (Check2->isChecked())
        return refuse(QStringLiteral("This receivable has already been deposited."));
    if (boxAmount(Text1->text()) < boxAmount(txtAmount->text()))
        return refuse(
            QStringLiteral("You canot deposit a receivable you have not collected, or has not been paid in full."));
    // The item text includes the loaded entry key (empty when none is loaded), and
    // trackingIdOfSelection later reads the key back from this text. An exact, case-sensitive
    // match refuses the same entry twice.
    const QString item =
        depositSelectionItem(Text8->text(), Combo1->currentText(), Combo5->currentText(), Text1->text(),
                             loadedEntry() ? QString::number(*loadedEntry()) : QString());
    if (!List1->findItems(item, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty())
        return refuse(QStringLiteral("You have already selected this receivable for deposit."));
    List1->addItem(item);
}

void AccountsReceivable::List1_DblClick()
{
    // takeItem detaches the item from the list, and delete frees it.
    if (List1->currentItem() && !List1->currentItem()->text().isEmpty())
        delete List1->takeItem(List1->currentRow());
}

void AccountsReceivable::endDepositMode()
{
    DataGrid1->resize(DataGrid1->width(), platform::twips(5535));
    Frame5->hide();
    List1->clear();
}

void AccountsReceivable::Command13_Click()
{
    endDepositMode();
}

void AccountsReceivable::Command14_Click()
{
    // The date is read once, before any question, and used for the whole deposit.
    const QDate today = plat().today();
    if (List1->count() == 0)
        return refuse(QStringLiteral("You have not entered anything to deposit."));
    const auto account = chosenAccount(Combo9);
    if (!account)
        return refuse(QStringLiteral("Bank account missing."), Combo9);
    if (!banking::hasRegisterRow(account->accountNo))
        return refuse(NoRegisterRow, nullptr, false);
    if (!platform::confirmYesNo(QStringLiteral("Are you sure you want to add deposit/s?")))
        return;
    QVector<qint64> ids;
    for (int i = 0; i < List1->count(); ++i)
        ids << trackingIdOfSelection(List1->item(i)->text());
    // On failure the selections stay in the list so the deposit can be tried again. Only success
    // closes deposit mode.
    if (!writeOrReport(QStringLiteral("The deposit could not be made; nothing was saved."),
                       [&] { depositReceipts(ids, *account, today); }))
        return;
    endDepositMode();
    Form_Activate();
}

} // namespace receivables
