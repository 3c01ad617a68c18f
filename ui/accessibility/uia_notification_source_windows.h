// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/accessibility/uia_functions_windows.h"

#include <QObject>

class QWidget;

namespace tempconv {

// The UI Automation element that the program's notifications come from: one
// of the program's own, served by a child window of its window, which
// answers UI Automation's request for its element (WM_GETOBJECT) and names
// itself as the element's host. The elements that Qt serves for its widgets
// would do as well, but Qt 6.4 keeps them to itself: neither its public nor
// its platform API hands one out. The child window is shown, one pixel in
// size, disabled and transparent to the pointer, and paints its pixel as the
// window beneath it shows it (see the .cpp for why each).
class UiaNotificationSource : public QObject {
    Q_OBJECT

public:
    // `window` is a top-level widget, whose child this becomes.
    explicit UiaNotificationSource(QWidget &window);
    ~UiaNotificationSource() override;

    // In the window's native window as it is now: made on first use, and
    // made again after Qt has replaced the native window, which takes its
    // child windows along. Null if the child window cannot be made.
    IRawElementProviderSimple *element();

    // The child window that serves the element, null before the element is
    // made.
    HWND hostWindow() const { return m_host; }

private:
    void release();

    QWidget &m_window;
    HWND m_host = nullptr;
    IRawElementProviderSimple *m_element = nullptr;
};

} // namespace tempconv
