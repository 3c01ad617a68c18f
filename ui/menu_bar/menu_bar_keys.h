// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QMainWindow;
class QMenuBar;

namespace tempconv {

// F10, the desktops' key for the menu bar. It puts the bar in the one
// keyboard mode that a lone Alt press puts it in, and opens the first list
// there, so that every key after F10 does what it does after Alt and Down:
// Left and Right move along the bar, Return runs what is highlighted, Escape
// steps back to the bar and then out of it. Pressed while the bar or one of
// its lists has the keyboard, F10 leaves, as Alt does.
//
// Qt offers no public call into its bar's keyboard mode, neither Qt 6.4 nor
// Qt 6.8, so on every Qt the bar is given the very input that a lone Alt
// press gives it.
class MenuBarKeys : public QObject {
    Q_OBJECT

public:
    // Lives as long as the window, whose child it becomes.
    explicit MenuBarKeys(QMainWindow &window);

protected:
    // F10 as it reaches the window from the entry or the bar, or an open
    // list, which has the keyboard then; Alt announced to the window; and
    // the bar's losing the keyboard.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onF10Pressed();
    void pressLoneAlt();
    void putBarAtRest();

    QMainWindow &m_window;
    QMenuBar &m_bar;
};

} // namespace tempconv
