#pragma once
// Choosing an entry of a combo box the way a user does with the mouse: the list opened, the entry clicked.
#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

namespace testing {

// Returns false when the box has no such entry.
inline bool pickWithMouse(QComboBox *box, const QString &entry)
{
    const int index = box->findText(entry);
    if (index < 0)
        return false;
    box->showPopup();
    QAbstractItemView *view = box->view();
    const QRect r = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    return QTest::qWaitFor([view] { return !view->isVisible(); });
}

} // namespace testing
