// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "window_driver.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace tempconv::testing {

bool WaitForWindowActive(QWidget &window)
{
    // Not QWidget::isActiveWindow: it already holds when the platform window
    // has heard of its activation, before the application has.
    return QTest::qWaitForWindowExposed(&window) &&
           QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; });
}

// Looks the item up by object name. An item on the bar itself takes one click on its place there.
// Otherwise the list that holds it is opened from its title on the bar and then clicked. QVERIFY2
// and QFAIL return from this function and fail the running test.
void ChooseMenuItem(QMainWindow &window, const QString &itemName)
{
    QMenuBar *bar = window.menuBar();
    auto *item = window.findChild<QAction *>(itemName);
    QVERIFY2(item, qPrintable("no menu item " + itemName));
    if (bar->actions().contains(item)) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(item).center());
        return;
    }
    for (QMenu *list : window.findChildren<QMenu *>()) {
        if (!list->actions().contains(item))
            continue;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(list->menuAction()).center());
        // The list pops up asynchronously, so its item has no usable geometry until it is visible.
        QTRY_VERIFY(list->isVisible());
        QTest::mouseClick(list, Qt::LeftButton, {}, list->actionGeometry(item).center());
        return;
    }
    QFAIL(qPrintable(itemName + " is on no menu"));
}

// Keys are separated by spaces, each a QKeySequence string such as "Ctrl+Q" or "Down". Only the
// first combination of each is sent.
void PressKeys(QMainWindow &mainWindow, const QString &keys)
{
    for (const QString &key : keys.split(' ', Qt::SkipEmptyParts)) {
        // Chosen anew for each key, because an earlier key may have opened a list whose window now
        // has the focus.
        QWindow *window = QGuiApplication::focusWindow() ? QGuiApplication::focusWindow() : mainWindow.windowHandle();
        // A lone Alt is sent as its own press, carrying AltModifier, and a release without it.
        if (key == "Alt") {
            QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(window, Qt::Key_Alt);
            continue;
        }
        const QKeyCombination combination = QKeySequence::fromString(key)[0];
        QVERIFY2(combination.key() != Qt::Key_unknown, qPrintable("no key " + key));
        QTest::keyClick(window, combination.key(), combination.keyboardModifiers());
    }
}

namespace {
// Shared by every UnexpectedReportGuard and DismissReportDuring: true only while
// DismissReportDuring runs its action, so that a guard leaves that box alone.
bool expectingReport = false;
}

// Owned through a unique_ptr, so the pointer the timer's lambda captures stays valid as long as
// the guard. The timer dies with it, which ends the polling.
struct UnexpectedReportGuard::State {
    QTimer poll;
    QString unexpectedTitle;
};

// Every 10 ms of a running event loop, any modal message box not expected is recorded and closed
// with Ok. A later one overwrites the earlier record.
UnexpectedReportGuard::UnexpectedReportGuard() : m_state(std::make_unique<State>())
{
    m_state->poll.setInterval(10);
    QObject::connect(&m_state->poll, &QTimer::timeout, [state = m_state.get()] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || expectingReport)
            return;
        state->unexpectedTitle = box->windowTitle() + ": " + box->text() + " " + box->informativeText();
        box->done(QMessageBox::Ok);
    });
    m_state->poll.start();
}

UnexpectedReportGuard::~UnexpectedReportGuard() = default;

QString UnexpectedReportGuard::unexpectedTitle() const { return m_state->unexpectedTitle; }

// The poll fires inside the nested event loop that the action's modal box runs. It takes the first
// box, runs whileOpen while the box is still up, then closes it with Ok. If no box opens, seen
// keeps its default value.
ReportSeen DismissReportDuring(const std::function<void()> &action, const std::function<void()> &whileOpen)
{
    expectingReport = true;
    ReportSeen seen;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = {true, box->windowTitle(), box->text(), box->informativeText()};
        // Stopped before whileOpen, so events it processes cannot fire the poll again on the same
        // box.
        poll.stop();
        if (whileOpen)
            whileOpen();
        box->done(QMessageBox::Ok);
    });
    poll.start();
    action();
    expectingReport = false;
    return seen;
}

} // namespace tempconv::testing
