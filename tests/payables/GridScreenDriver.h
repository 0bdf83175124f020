#pragma once
// What the grid screens' tests do as a user does and read back: the messages shown, the focused control, a box's
// text, a click on a grid row.
#include "TestApp.h"
#include "platform/Controls.h"
#include "platform/DataGrid.h"

#include <QApplication>
#include <QTest>
#include <memory>

namespace testing {

template <class Screen> class GridScreenDriver {
public:
    std::unique_ptr<TestApp> app;
    Screen *s = nullptr;

    FakePlatform &fake() { return app->platform; }
    QString text(const QString &name) { return platform::textOf(s->control(name)); }
    QStringList texts()
    {
        QStringList t;
        for (const auto &m : fake().messages)
            t << m.text;
        return t;
    }
    // The named control that holds the keyboard focus.
    QString focused()
    {
        for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (s->controls().contains(w->objectName()))
                return w->objectName();
        return QString();
    }
    // A click on a row, on another column than the current one so that it is a move even on the current row.
    void clickRow(int row)
    {
        const int column = s->DataGrid1->currentIndex().column() == 0 ? 1 : 0;
        const QRect r = s->DataGrid1->visualRect(s->DataGrid1->model()->index(row, column));
        QVERIFY(r.isValid());
        QTest::mouseClick(s->DataGrid1->viewport(), Qt::LeftButton, {}, r.center());
    }
};

} // namespace testing
