/*
 * Builds the forms screen from its control table and keeps its list in step with the stored
 * documents. Form_Load reads every stored form into List1 as name-and-id lines sorted without
 * regard to case; a chosen line fills the boxes, and a double click opens the file. Adding goes
 * through the open-file dialog and stores the name with the path wrapped in the quotation mark
 * held by Text5. Deleting uses the id in Text6. After each successful write the boxes are cleared
 * and Form_Load refills the list, so it shows the stored rows again.
 */
#include "FormDocuments.h"

#include "SetupStore.h"
#include "data/Caseless.h"
#include "platform/Controls.h"
#include "platform/Formats.h"
#include "shell/GoToMenu.h"
#include "shell/SharedRoutines.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace setup {

namespace {

using platform::ControlKind;

const QString UnableToOpen = QStringLiteral("Unable to open file.");

// Each row places one control; the four numbers after its frame are its place and size, in the
// same units as the screen size passed to buildControls.
platform::FormSpec buildTable()
{
    platform::FormTable t;
    using K = ControlKind;
    t.picture(QStringLiteral("Image1"), QString(), 120, 120, 1500, 375, QStringLiteral("Add Form"));
    t.picture(QStringLiteral("Image2"), QString(), 1740, 120, 1500, 375, QStringLiteral("Delete"));
    t.control(K::CommandButton, QStringLiteral("Command1"), QString(), 3480, 120, 1200, 375,
              QStringLiteral("Add Form"), false);
    t.control(K::CommandButton, QStringLiteral("Command4"), QString(), 4800, 120, 1200, 375,
              QStringLiteral("Delete Form"), false);
    t.label(QStringLiteral("Label1"), QString(), 5640, 165, 780, 270, QStringLiteral("Form ID"), false);
    t.control(K::TextBox, QStringLiteral("Text6"), QString(), 6480, 120, 1320, 315);
    t.control(K::TextBox, QStringLiteral("Text1"), QString(), 120, 615, 7680, 285);
    t.frame(QStringLiteral("Frame2"), QString(), 120, 960, 7680, 4335, QStringLiteral("Double Click on Form Name to Open"));
    t.control(K::ListBox, QStringLiteral("List1"), QStringLiteral("Frame2"), 120, 300, 7440, 3915);

    const QString f1 = QStringLiteral("Frame1");
    t.frame(f1, QString(), 120, 5400, 7680, 1095, QStringLiteral("Add a Form to the Domira Property Managenment Database"),
            false);
    t.field(K::TextBox, QStringLiteral("Text4"), f1, QStringLiteral("Label2"), QStringLiteral("Form Name"), QString(),
            120, 300, 1080, 6360);
    t.field(K::TextBox, QStringLiteral("Text3"), f1, QStringLiteral("Label3"), QStringLiteral("Form Path"), QString(),
            120, 660, 1080, 6360);
    t.control(K::TextBox, QStringLiteral("Text5"), QString(), 120, 6600, 600, 300, QString(), false);
    return t.rows;
}

} // namespace

const platform::FormSpec &FormDocuments::controlTable()
{
    // Built once, on the first call, and shared by every instance of the screen.
    static const platform::FormSpec table = buildTable();
    return table;
}

QString FormDocuments::listLine(const QString &formName, qint64 formId)
{
    // selectedId reads the id back from the line built here, so both sides must keep the same
    // picker format.
    return platform::pickerText(formName, formId);
}

FormDocuments::FormDocuments(QWidget *parent)
    : shell::Screen(QStringLiteral("FormDocuments"), QStringLiteral("Domira Property Management - Forms"), parent)
{
    shell::installGoToMenu(this);
    buildControls(controlTable(), 7920, 5415);
    bindControls();
    // Text1 serves as a fixed hint line: read-only, frameless, skipped by Tab and painted like the
    // window behind it.
    Text1->setText(QStringLiteral("To delete a form, click on the form name, and then click the Delete button above."));
    Text1->setFrame(false);
    Text1->setReadOnly(true);
    Text1->setFocusPolicy(Qt::NoFocus);
    Text1->setStyleSheet(QStringLiteral("QLineEdit { background: palette(window); }"));
    // Text5 holds the quotation mark that Command1_Click puts on both ends of the stored path.
    Text5->setText(QStringLiteral("\""));
    connectHandlers();
}

void FormDocuments::bindControls()
{
    DOMIRA_BIND_CONTROLS(DOMIRA_FORMS_SCREEN_CONTROLS)
}

void FormDocuments::connectHandlers()
{
    connectClicks<FormDocuments>({
        {Image1, &FormDocuments::Image1_Click},
        {Image2, &FormDocuments::Image2_Click},
        {Command1, &FormDocuments::Command1_Click},
        {Command4, &FormDocuments::Command4_Click},
    });
    // A line chosen with the mouse or the arrow keys; a click on the line already chosen chooses it again. The
    // focus coming into the list chooses nothing.
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] {
        // m_filling is true while Form_Load clears and refills the list, so those selection
        // changes do not run List1_Click.
        if (!m_filling && !List1->selectedItems().isEmpty())
            guard(&FormDocuments::List1_Click)();
    });
    connect(List1, &QListWidget::itemClicked, this, guard(&FormDocuments::List1_Click));
    connect(List1, &QListWidget::itemDoubleClicked, this, guard(&FormDocuments::List1_DblClick));
}

void FormDocuments::Form_Load()
{
    QList<StoredForm> forms = readForms();
    QStringList lines;
    for (const StoredForm &f : forms)
        lines << listLine(f.name, f.id);
    // The list keeps its lines in alphabetical order, without regard to case.
    data::sortCaseless(lines);
    // The flag covers only clear() and addItems(); after them a selection change is the user's
    // again.
    m_filling = true;
    List1->clear();
    List1->addItems(lines);
    m_filling = false;
}

qint64 FormDocuments::selectedId() const
{
    const QList<QListWidgetItem *> chosen = List1->selectedItems();
    return chosen.isEmpty() ? 0 : platform::pickerId(chosen.first()->text());
}

void FormDocuments::List1_Click()
{
    // The path and name boxes are emptied first, so a line whose row is gone leaves them blank;
    // Text6 changes only when the row is found.
    Text3->clear();
    Text4->clear();
    const qint64 id = selectedId();
    if (id <= 0)
        return;
    if (const auto form = findForm(id)) {
        Text3->setText(form->path);
        Text4->setText(form->name);
        Text6->setText(QString::number(form->id));
    }
}

void FormDocuments::List1_DblClick()
{
    // The stored path keeps its quotation marks; the file is opened without them, and only an existing file.
    std::optional<StoredForm> form;
    if (const qint64 id = selectedId(); id > 0)
        form = findForm(id);
    const QString path = form ? unquotedPath(form->path) : QString();
    // Each failure gives the same message: no chosen row, no existing file at the path, or the
    // platform not opening it.
    if (path.isEmpty() || !QFileInfo(path).isFile() || !platform::plat().openDocument(path))
        platform::inform(UnableToOpen, QString());
}

void FormDocuments::Command1_Click()
{
    // Clearing Text6 drops the chosen id, so Delete needs a new choice after any add attempt.
    Text6->clear();
    Text3->clear();
    Text4->clear();
    const QString path = shell::ShowOpenDialog(this, QStringLiteral("All Files (*.*)|*.*"),
                                               QStringLiteral("Select a Form/Document to Add"), QDir::homePath());
    if (!path.isEmpty()) {
        Text4->setText(shell::FileNameFromPath(path));
        Text3->setText(shell::CopyPath(path));
    }
    // A cancelled dialog leaves Text3 empty and ends here with the hint; nothing is stored.
    if (Text3->text().isEmpty()) {
        platform::inform(QStringLiteral("You must select a form to add.\n"
                                        "Click the ''Select a Form Using the Broswer Dialog Box'' button,\n"
                                        "locate the form you want, and then click the ''Open'' button."),
                         QString());
        return;
    }
    if (!platform::confirmYesNo(QStringLiteral("Are you sure you want to add a form to the database?")))
        return;
    // The stored path is Text3 with a quotation mark on each end: when Text3 shows
    // C:\Forms\Lease.doc, the row gets "C:\Forms\Lease.doc".
    const auto add = [&] { addForm(Text4->text(), Text5->text() + Text3->text() + Text5->text()); };
    // On a false return the boxes keep their text and the list is not reloaded.
    if (!writeOrReport(QStringLiteral("The form could not be added; nothing was saved."), add))
        return;
    Text3->clear();
    Text4->clear();
    Form_Load();
}

void FormDocuments::Command4_Click()
{
    // Text6 is filled by List1_Click or typed by hand; an empty box means no form was chosen.
    if (Text6->text().isEmpty()) {
        platform::inform(QStringLiteral("You must click on a form to delete."), QString());
        return;
    }
    if (!platform::confirmYesNo(QStringLiteral("Are you sure you want to delete this form/Document?")))
        return;
    bool isNumber = false;
    // Text6 can be typed into, so its text is parsed; text that is no number, such as "abc",
    // deletes nothing, yet the boxes still clear and the list reloads.
    const qint64 id = Text6->text().trimmed().toLongLong(&isNumber);
    const auto remove = [&] {
        if (isNumber)
            deleteForm(id); // an id no row has deletes nothing
    };
    if (!writeOrReport(QStringLiteral("The form could not be deleted; nothing was changed."), remove))
        return;
    Text3->clear();
    Text4->clear();
    Text6->clear();
    Form_Load();
}

// The picture buttons run the same handlers as the command buttons.
void FormDocuments::Image1_Click() { Command1_Click(); }
void FormDocuments::Image2_Click() { Command4_Click(); }

} // namespace setup
