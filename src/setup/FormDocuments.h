#pragma once
#include "shell/Screen.h"

namespace setup {

class FormDocuments : public shell::Screen {
    Q_OBJECT
public:
    explicit FormDocuments(QWidget *parent = nullptr);
};

} // namespace setup
