// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QString>

#include <functional>
#include <memory>

class QMainWindow;
class QWidget;

namespace tempconv::testing {

// Waits until the window is shown and the window system has made it the
// active window, so that it has the keyboard focus. Qt's Wayland platform
// cannot ask the compositor for activation and so does not claim the
// capability, and QTest::qWaitForWindowActive then returns at the first
// expose; the compositor activates the window a moment later. On a
// compositor that works the mouse for the test, the window is then clicked
// once in its middle through the compositor, so that its menus open as
// popups, as they do after a person's first click or key.
bool WaitForWindowActive(QWidget &window);

// Chooses a menu item as a user does: clicks its title on the menu bar and,
// for an item inside a drop-down list, then moves the pointer onto the item
// until the list has made it current, and clicks it there.
void ChooseMenuItem(QMainWindow &window, const QString &itemName);

// Moves the mouse over a point of the window (in the window's coordinates)
// as a user does: through the compositor where it works the mouse for the
// test, else as the window system would report it.
void MovePointer(QWidget &window, QPoint point);

// Presses keys as the keyboard does, through the window that has the focus,
// so that the window's shortcuts, an open menu and a modal box each take what
// they would take from a real keyboard. `keys` are separated by blanks, each
// as QKeySequence spells it ("F10", "Ctrl+C", "Down"); "Alt" alone is a press
// and release of the Alt key with nothing in between. Where Qt's
// accessibility bridge holds keys for a screen reader, each key is waited for
// until the bridge has delivered it, as a person waits for the screen reader.
void PressKeys(QMainWindow &window, const QString &keys);

// The state of accessibility that the window's keys meet: "off" (Qt's
// accessibility is not active), "on" (it is active, and the bridge passes
// keys straight on, as it does while no screen reader listens) or "keys held"
// (the bridge holds each key until a screen reader has let it pass). Learnt
// by pressing Shift, which the window ignores, and waiting for it to arrive.
QString AccessibilityStateOfKeys(QWidget &window);

// What a message box showed before the test dismissed it.
struct ReportSeen {
    bool shown = false;
    QString title;
    QString text;
    QString informativeText;
};

// Runs `action`; the modal message box that it opens (the report returns
// with its box open) is read, handed to `whileOpen` if given, and dismissed
// as a person dismisses it, with a click on OK. Returns once the box is gone;
// with nothing shown if no box opened within a few seconds.
ReportSeen DismissReportDuring(const std::function<void()> &action,
                               const std::function<void()> &whileOpen = {});

// Notes a message box that opens where no DismissReportDuring expects one,
// for the test to fail on, and closes it so that the test goes on.
class UnexpectedReportGuard {
public:
    UnexpectedReportGuard();
    ~UnexpectedReportGuard();
    UnexpectedReportGuard(const UnexpectedReportGuard &) = delete;
    UnexpectedReportGuard &operator=(const UnexpectedReportGuard &) = delete;

    // The title of the last box that was not expected, empty if none was.
    QString unexpectedTitle() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace tempconv::testing
