/*
 * Builds each screen's window from its control table and gives handlers one way to refuse a
 * command and one way to report a failed write. Window activation goes through
 * activateFromOtherWindow, which keeps a file-wide pointer to the last screen whose Form_Activate
 * ran. Because of that pointer, returning from a window that is no screen (a message box) runs
 * nothing again.
 */
#include "Screen.h"

#include "platform/Controls.h"
#include "platform/DataGrid.h"
#include "platform/Guard.h"

#include <QEvent>
#include <QPointer>

#include <stdexcept>

namespace shell {

namespace {
// The screen whose Form_Activate last ran; a QPointer, so it reads as null once that screen is
// destroyed.
QPointer<Screen> g_lastActive;
}

Screen::Screen(const QString &className, const QString &caption, QWidget *parent) : QMainWindow(parent)
{
    setObjectName(className);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    m_area = new QWidget(this);
    m_area->setObjectName(QStringLiteral("formArea"));
    setCentralWidget(m_area);
}

Screen::~Screen()
{
    if (g_lastActive == this)
        g_lastActive = nullptr;
}

QFont Screen::formFont()
{
    // A sans-serif face of fixed pixel size: the positions are in pixels, so the captions must not grow with the
    // desktop's font settings. Liberation Sans has the metrics of the face the screens were designed with.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

void Screen::buildControls(const platform::FormSpec &table, int widthTwips, int heightTwips)
{
    m_table = table;
    m_area->setFont(formFont());
    const auto made = platform::buildForm(m_area, table);
    // insert replaces an entry of the same name, so a name built twice keeps the later widget.
    for (auto it = made.begin(); it != made.end(); ++it)
        m_controls.insert(it.key(), it.value());
    for (const platform::ControlSpec &c : table) {
        // Only top-level controls widen the window, since a control with a parent lies inside it.
        // E.g. left 1000 and width 2000 with the 120 margin need 3120 twips, which raises a given
        // width of 3000.
        if (!c.parent.isEmpty())
            continue;
        widthTwips = std::max(widthTwips, c.left + c.width + EdgeMargin);
        heightTwips = std::max(heightTwips, c.top + c.height + EdgeMargin);
    }
    m_area->setMinimumSize(platform::twips(widthTwips), platform::twips(heightTwips));
    resize(platform::twips(widthTwips), platform::twips(heightTwips) + 24);
}

void Screen::missingControl(const QString &name) const
{
    throw std::logic_error(QStringLiteral("%1: the control table has no control %2 of the bound class")
                               .arg(objectName(), name)
                               .toStdString());
}

void Screen::refuse(const platform::Refusal &refusal)
{
    if (!refusal.text.isEmpty())
        platform::inform(refusal.text, refusal.title, refusal.beep);
    // A refusal with no focus name, or a name the table lacks, ends after the message.
    QWidget *box = refusal.focus.isEmpty() ? nullptr : control(refusal.focus);
    if (!box)
        return;
    if (refusal.emptyFocus)
        platform::setTextOf(box, QString());
    box->setFocus(Qt::OtherFocusReason);
}

bool Screen::refused(const std::optional<platform::Refusal> &refusal)
{
    if (!refusal)
        return false;
    refuse(*refusal);
    return true;
}

bool Screen::writeOrReport(const QString &failure, const std::function<void()> &write,
                           const std::function<void()> &beforeReport)
{
    try {
        write();
        return true;
    } catch (const std::exception &e) {
        // Only std::exception is caught; beforeReport runs before the failure is shown.
        if (beforeReport)
            beforeReport();
        platform::reportFailure(failure, QString::fromUtf8(e.what()));
    }
    return false;
}

bool Screen::writeOrReport(const QString &failure, const std::function<void()> &write,
                           platform::SkipGridRowChange &skip)
{
    return writeOrReport(failure, write, [&skip] { skip.absorb(); });
}

void Screen::activateFromOtherWindow()
{
    if (g_lastActive == this)
        return;
    // Set before Form_Activate runs, so an activation it causes for this same screen returns at
    // once instead of running it again.
    g_lastActive = this;
    platform::guarded([this] { Form_Activate(); });
}

bool Screen::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate)
        activateFromOtherWindow();
    return QMainWindow::event(e);
}

} // namespace shell
