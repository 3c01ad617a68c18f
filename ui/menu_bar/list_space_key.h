// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QMenu;

namespace tempconv {

// Space in an open drop-down list runs the highlighted item, as Return does.
// Qt's list takes Space as the start of an item's name to search for, finds
// none, and moves the highlight back to the first item: a keyboard user who
// presses Space, as on the lists and buttons of the desktops, would run the
// wrong conversion with the Return after it. Running the item is what Space
// does on a focused button or list item elsewhere, and what screen-reader and
// switch users expect of it; a conversion changes nothing that cannot be
// converted again. With no item highlighted, Space does nothing.
class ListSpaceKey : public QObject {
    Q_OBJECT

public:
    // Lives as long as the list, whose child it becomes.
    explicit ListSpaceKey(QMenu &list);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMenu &m_list;
};

} // namespace tempconv
