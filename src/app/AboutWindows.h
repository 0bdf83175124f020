#pragma once
// The About window and the licence window of the main menu's Help menu. Each exists once, is shown modeless and
// is destroyed when closed.
#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace shell {

class AboutDomira : public QWidget {
    Q_OBJECT
public:
    explicit AboutDomira(QWidget *parent = nullptr);
    void Form_Load();

    QLabel *Label1 = nullptr; // the application title
    QLabel *Label2 = nullptr; // copyright and licence
};

class Agreement : public QWidget {
    Q_OBJECT
public:
    explicit Agreement(QWidget *parent = nullptr);

    QPlainTextEdit *Text1 = nullptr; // the licence text, read only
};

// The program's licence (the MIT License), as it ships in LICENSE.
QString licenceText();

// Show the window, creating it when it does not exist.
AboutDomira *showAboutWindow();
Agreement *showAgreementWindow();
// Closes both (the program's end).
void closeAboutWindows();

} // namespace shell
