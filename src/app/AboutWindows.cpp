/*
 * Builds the two Help-menu windows, the About box and the licence viewer, and keeps at most one of
 * each alive through file-scope QPointer guards. showOnce makes a window only when its guard is
 * null, then brings it to the front. Because both windows delete themselves on close, the guard
 * goes back to null and the next request builds a fresh window. closeAboutWindows deletes
 * whichever windows still exist when the program ends.
 */
#include "AboutWindows.h"

#include "platform/Platform.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace shell {

namespace {

// Each QPointer turns null by itself once its window is deleted on close, which is how showOnce
// knows to build a new one.
QPointer<AboutDomira> g_about;
QPointer<Agreement> g_agreement;

template <class W> W *showOnce(QPointer<W> &instance)
{
    // A window that is still open is reused, so a second menu click only raises it.
    if (!instance)
        instance = new W;
    instance->show();
    instance->raise();
    instance->activateWindow();
    return instance.data();
}

} // namespace

AboutDomira::AboutDomira(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("AboutDomira"));
    setWindowTitle(QStringLiteral("About Domira Property Management"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont big = Label1->font();
    // The title is four points larger than the label's default, so a 9-point default becomes 13.
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    Label1->setFont(big);
    Label2 = new QLabel(QStringLiteral("Copyright (c) Domira Property Management developers.\n"
                                       "Released under the MIT License."),
                        this);
    Label2->setObjectName(QStringLiteral("Label2"));
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    resize(420, 160);
    // The title text is filled only after Label1 exists, so this call must stay after the labels
    // are built.
    Form_Load();
}

void AboutDomira::Form_Load()
{
    Label1->setText(platform::AppTitle);
}

Agreement::Agreement(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Agreement"));
    setWindowTitle(QStringLiteral("Domira Property Mangement License Agreement"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setPlainText(licenceText());
    layout->addWidget(Text1);
    resize(600, 420);
}

QString licenceText()
{
    // The text comes from the Qt resource ":/LICENSE", read as UTF-8.
    QFile file(QStringLiteral(":/LICENSE"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

AboutDomira *showAboutWindow()
{
    return showOnce(g_about);
}

Agreement *showAgreementWindow()
{
    return showOnce(g_agreement);
}

void closeAboutWindows()
{
    // Deleting through a null guard deletes nullptr, which does nothing, so it does not matter
    // which windows were ever opened.
    delete g_about.data();
    delete g_agreement.data();
}

} // namespace shell
