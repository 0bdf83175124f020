#pragma once
#include <QMainWindow>

namespace shell {

// The main menu: the program's first and last window.
class MainMenu : public QMainWindow {
    Q_OBJECT
public:
    explicit MainMenu(QWidget *parent = nullptr);
};

} // namespace shell
