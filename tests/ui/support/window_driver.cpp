// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "window_driver.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#ifdef TEMPCONV_WAYLAND_CLIENT
#include <wayland-client-core.h>
#endif

namespace tempconv::testing {

namespace {

// Notes the pointer's entering a window and a mouse button's being let go.
class PointerSeen : public QObject {
public:
    bool entered = false;
    bool released = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        entered = entered || event->type() == QEvent::Enter;
        released = released || event->type() == QEvent::MouseButtonRelease;
        return false;
    }
};

// Notes a key's release as it reaches a window. A window's own event filters
// come after the application's, among them the accessibility bridge's, which
// holds each key while a screen reader listens and delivers a copy once the
// screen reader has let it pass: a release seen here has got past the bridge.
class KeyReleaseSeen : public QObject {
public:
    KeyReleaseSeen(QWindow &window, int key) : m_key(key) { watch(window); }

    // Another window that the release may reach.
    void watch(QWindow &window) { window.installEventFilter(this); }

    bool seen = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        seen = seen || (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(event)->key() == m_key);
        return false;
    }

private:
    int m_key;
};

// Whether a box that holds the keyboard (the error report) has opened over
// the window, which then hears no key.
bool UnderABox(const QWindow &window)
{
    const QWindow *box = QGuiApplication::modalWindow();
    return box && box != &window;
}

// Presses and releases a key in a window as the keyboard does. Returns
// whether the bridge held it, once it has arrived.
bool ClickKey(QWindow &window, QKeyCombination key)
{
    // A key that closes the menu it was typed into (Escape in a context
    // menu, which deletes itself) takes that window away before its release,
    // and one that opens a report puts the report over it: the release then
    // goes where a keyboard's goes, to the focus window, if there is one yet.
    const QPointer<QWindow> target(&window);
    KeyReleaseSeen release(window, key.key());
    // As the keyboard reports Alt: held while it is pressed.
    const bool alt = key.key() == Qt::Key_Alt;
    QTest::keyPress(&window, key.key(), alt ? Qt::AltModifier : key.keyboardModifiers());
    // From Qt 6.8 on, Qt itself gives a key to the list that is open, as the
    // window system would, so the release of a key that opened one reaches
    // the list's window (Qt 6.4 hands it on later, past the window's filters).
    if (QWidget *list = QApplication::activePopupWidget(); list && list->windowHandle())
        release.watch(*list->windowHandle());
    if (QWindow *releasedIn = target && !UnderABox(*target) ? target.data() : QGuiApplication::focusWindow())
        QTest::keyRelease(releasedIn, key.key(), alt ? Qt::NoModifier : key.keyboardModifiers());
    const bool held = !release.seen;
    if (!QTest::qWaitFor([&] { return release.seen || !target || !target->isVisible() || UnderABox(*target); }))
        QTest::qFail("the key never reached the window", __FILE__, __LINE__);
    return held;
}

// Lets the window take in all that the window system has told it so far, as
// it has before a person's next key. A Wayland compositor may hand the
// keyboard to a list that opens (weston 14 does, as the desktops do; weston
// 10 keeps it on the window), and Qt acts on such a hand-over only once a
// round trip of its own to the compositor has come back, by comparing where
// the keyboard is then with the focus window it has at that moment. A key
// that closes the list while that round trip is out makes its return take
// the focus from the window, and the compositor's handing the keyboard back
// is then compared with a focus that Qt has not yet taken away: the window
// stays without the keyboard for good (the same in Qt 6.4 and 6.8; a person's
// next key comes long after the round trip). Two round trips: the first
// brings what the compositor has said, the second the answer to the round
// trip that Qt may have started on it. Qt 6.4 offers no handle on its
// connection; Debian 12's weston 10, which it runs on here, hands nothing
// over to wait for.
void TakeInTheWindowSystemsAnswers()
{
#if defined(TEMPCONV_WAYLAND_CLIENT) && QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    const auto *wayland = qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>();
    if (!wayland)
        return;
    for (int trip = 0; trip < 2; ++trip) {
        wl_display_roundtrip(wayland->display());
        QCoreApplication::processEvents();
    }
#endif
}

// The compositor module takes Linux's input code of the left button
// (BTN_LEFT of <linux/input-event-codes.h>), spelled out here so that the
// window tests build where that header is not, as on Windows.
constexpr int LeftButtonCode = 0x110;

// Where the compositor can work the mouse for the test
// (tests/ui/support/weston_typing_seat.cpp), sends it one line of input; elsewhere
// there is no such compositor, and nothing is sent.
bool SendToCompositor(const QString &line)
{
    const QString inputPath = qEnvironmentVariable("TEMPCONV_WESTON_INPUT");
    if (inputPath.isEmpty())
        return true;
    QFile input(inputPath);
    const QByteArray bytes = (line + '\n').toLatin1();
    return input.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && input.write(bytes) == bytes.size();
}

bool OnCompositor() { return qEnvironmentVariableIsSet("TEMPCONV_WESTON_INPUT"); }

// Moves the compositor's pointer to a point of the window. The window's
// surface starts with the title bar that Qt draws itself.
bool PointOnCompositor(QWidget &window, QPoint point)
{
    const QMargins frame = window.windowHandle()->frameMargins();
    const QPoint onSurface = QPoint(frame.left(), frame.top()) + point;
    return SendToCompositor(QStringLiteral("point %1 %2").arg(onSurface.x()).arg(onSurface.y()));
}

// Qt on Wayland makes a menu a popup of its window only once input has come
// through the compositor, and asks for the popup's grab with the serial of
// the last press, which the compositor checks against its own; a test's own
// clicks and keys are made inside the process. Where the compositor can work
// the mouse for the test, the window is clicked there once, in the middle of
// its client area, where this window shows a picture that takes no clicks
// whatever the height of the menu bar above, and the pointer goes back out of
// the way.
bool ClickOnCompositor(QWidget &window)
{
    if (!OnCompositor())
        return true;
    const auto *mainWindow = qobject_cast<QMainWindow *>(&window);
    const QPoint middle = mainWindow && mainWindow->centralWidget() ? mainWindow->centralWidget()->geometry().center()
                                                                    : window.rect().center();
    PointerSeen pointer;
    qApp->installEventFilter(&pointer);
    // The compositor finds what is under the pointer among the windows it has
    // drawn, which a window just shown may not be among yet: the pointer is
    // moved there again until the window notices it.
    for (int attempt = 0; attempt < 50 && !pointer.entered; ++attempt) {
        if (!PointOnCompositor(window, middle))
            break;
        (void)QTest::qWaitFor([&] { return pointer.entered; }, 100);
    }
    const bool clicked = pointer.entered && SendToCompositor(QStringLiteral("press %1").arg(LeftButtonCode)) &&
                         SendToCompositor(QStringLiteral("release %1").arg(LeftButtonCode)) &&
                         QTest::qWaitFor([&] { return pointer.released; }) && SendToCompositor("move 0 0");
    qApp->removeEventFilter(&pointer);
    return clicked;
}

// A window manager or a compositor gives the activation back to the window
// once a list or a box has closed, on Wayland a moment later; the offscreen
// platform has none, so there the test asks for it. A box still open keeps
// it.
void GiveActivationBack(QWidget &window)
{
    if (QGuiApplication::platformName() == "offscreen" && !QApplication::activeModalWidget() &&
        QGuiApplication::focusWindow() != window.windowHandle())
        window.activateWindow();
}

// Brings the pointer onto an item of an open list as a person's pointer
// comes: from elsewhere in the list onto the item, moving on over it until
// the list has made the item its current one. Qt 6.8's lists run on a click
// only the item that the pointer has made current, and a list ignores the
// first small moves after it opens (the pointer that opened it may still be
// settling), so one move may not be enough. Returns whether the item became
// current.
bool PointAtListItem(QMenu &list, QAction &item)
{
    const QRect place = list.actionGeometry(&item);
    QWindow *window = list.windowHandle();
    // Where the pointer comes from: the list's item next to this one, or its
    // margin when there is none.
    const QPoint outside = place.top() > list.contentsRect().top() + 1 ? QPoint(place.center().x(), place.top() - 2)
                                                                       : QPoint(place.center().x(), place.bottom() + 2);
    for (int step = 0; step < 20 && list.activeAction() != &item && list.isVisible(); ++step) {
        QTest::mouseMove(window, step == 0 ? outside : place.center() + QPoint(step % 2, 0));
        (void)QTest::qWaitFor([&] { return list.activeAction() == &item; }, 100);
    }
    return list.activeAction() == &item;
}

// Opens a list with a click on its title in the bar, as a person opens it,
// and returns whether it is shown.
// The window system may still have the list's activation to deliver, which
// would otherwise arrive with the next input, after the list has closed: so
// the list is waited for until it is on screen. A compositor, though, may
// not show at all a list that the test's own click opens right after a
// dialog (the click is not its input); the click on the item reaches the
// list all the same.
// Under Wine, the window manager hands the focus back to the window a moment
// after a box has closed, and Wine passes that on as the window losing the
// focus and getting it back: a list open at that moment closes before it is
// shown. A person's click comes long after the box closed; the test's may
// come before the window manager's answer, more often on a busy machine. A
// list closed that way is opened again once the focus is back.
bool OpenListFromTheBar(QMainWindow &window, QMenu &list)
{
    QMenuBar *bar = window.menuBar();
    for (int attempt = 0; attempt < 3; ++attempt) {
        bool focusLeft = false;
        const QMetaObject::Connection watch =
            QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [&](QWindow *focus) {
                focusLeft = focusLeft || (focus != list.windowHandle() && focus != window.windowHandle());
            });
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(list.menuAction()).center());
        const bool onScreenOrClosed = QTest::qWaitFor([&] { return list.isVisible(); }) &&
                                      QTest::qWaitFor([&] {
                                          return !list.isVisible() || QGuiApplication::platformName() == "wayland" ||
                                                 list.windowHandle()->isExposed();
                                      });
        const bool shown = onScreenOrClosed && list.isVisible();
        QObject::disconnect(watch);
        if (shown)
            return true;
        if (list.isVisible() || !focusLeft ||
            !QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window.windowHandle(); }))
            return false;
        qInfo("the window lost the focus while its list opened; opening it again");
    }
    return false;
}

} // namespace

bool WaitForWindowActive(QWidget &window)
{
    // Not QWidget::isActiveWindow: it already holds when the platform window
    // has heard of its activation, before the application has.
    return QTest::qWaitForWindowExposed(&window) &&
           QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }) && ClickOnCompositor(window);
}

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
        QVERIFY2(OpenListFromTheBar(window, *list), qPrintable("the list of " + itemName + " did not show"));
        // A list that the compositor did not show takes no pointer moves.
        if (list->windowHandle()->isExposed() && !PointAtListItem(*list, *item)) {
            list->close();
            QFAIL(qPrintable(itemName + " never became the list's current item under the pointer"));
        }
        QTest::mouseClick(list, Qt::LeftButton, {}, list->actionGeometry(item).center());
        GiveActivationBack(window);
        // What the window left for the event loop once the choice is handled
        // is done before the next input, as it is before a person's.
        QCoreApplication::processEvents();
        return;
    }
    QFAIL(qPrintable(itemName + " is on no menu"));
}

void MovePointer(QWidget &window, QPoint point)
{
    if (!OnCompositor()) {
        QTest::mouseMove(window.windowHandle(), point);
        return;
    }
    // The compositor's own pointer would otherwise leave the window again
    // from wherever it rests, and take the hover away. It comes onto the
    // point as a person's pointer does, moving, its last step from beside
    // the point: a compositor tells a window that the pointer entered it,
    // and where, and weston 10 then told the same point again as a motion,
    // but weston 14 does not, and a menu bar highlights the item under the
    // pointer only on a motion. So the pointer first enters the window beside
    // the point, and once the window knows it is there, moves onto the point.
    QVERIFY(PointOnCompositor(window, point - QPoint(1, 0)));
    QVERIFY2(QTest::qWaitFor([&] { return window.underMouse(); }), "the pointer never entered the window");
    QVERIFY(PointOnCompositor(window, point));
}

void PressKeys(QMainWindow &mainWindow, const QString &keys)
{
    for (const QString &key : keys.split(' ', Qt::SkipEmptyParts)) {
        // With no list or box open the next key is the main window's.
        if (!QApplication::activePopupWidget() && !QApplication::activeModalWidget()) {
            GiveActivationBack(mainWindow);
            QVERIFY2(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == mainWindow.windowHandle(); }),
                     qPrintable("the focus is not back in the window before " + key));
        }
        QWindow *window = QGuiApplication::focusWindow() ? QGuiApplication::focusWindow() : mainWindow.windowHandle();
        const QKeyCombination combination =
            key == "Alt" ? QKeyCombination(Qt::Key_Alt) : QKeySequence::fromString(key)[0];
        QVERIFY2(combination.key() != Qt::Key_unknown, qPrintable("no key " + key));
        ClickKey(*window, combination);
        if (QTest::currentTestFailed())
            return;
        // A list that the key opened is on screen, and has the keyboard where
        // the window system gives it one, before the next key, as a person
        // sees it before pressing on.
        if (QWidget *list = QApplication::activePopupWidget()) {
            QVERIFY2(QTest::qWaitForWindowExposed(list), qPrintable("the list is not shown after " + key));
            TakeInTheWindowSystemsAnswers();
        }
    }
}

QString AccessibilityStateOfKeys(QWidget &window)
{
    if (!QAccessible::isActive())
        return "off";
    return ClickKey(*window.windowHandle(), QKeyCombination(Qt::Key_Shift)) ? "keys held" : "on";
}

namespace {

bool expectingReport = false;

// Notes each message box that shows while none is expected, and closes it
// once the code that showed it has gone on.
class UnexpectedReportWatch : public QObject {
public:
    QString unexpectedTitle;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QMessageBox *>(watched);
        if (event->type() != QEvent::Show || !box || expectingReport)
            return false;
        unexpectedTitle = box->windowTitle() + ": " + box->text() + " " + box->informativeText();
        QTimer::singleShot(0, box, [box] { box->done(QMessageBox::Ok); });
        return false;
    }
};

} // namespace

struct UnexpectedReportGuard::State {
    UnexpectedReportWatch watch;
};

UnexpectedReportGuard::UnexpectedReportGuard() : m_state(std::make_unique<State>())
{
    qApp->installEventFilter(&m_state->watch);
}

UnexpectedReportGuard::~UnexpectedReportGuard() = default;

QString UnexpectedReportGuard::unexpectedTitle() const { return m_state->watch.unexpectedTitle; }

ReportSeen DismissReportDuring(const std::function<void()> &action, const std::function<void()> &whileOpen)
{
    expectingReport = true;
    action();
    ReportSeen seen;
    QPointer<QMessageBox> box;
    // The box is there once the action has returned, or a moment later where
    // the action's input is held for a screen reader.
    if (QTest::qWaitFor([&] { return (box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())); })) {
        seen = {true, box->windowTitle(), box->text(), box->informativeText()};
        if (whileOpen)
            whileOpen();
        if (box && box->isVisible()) {
            QAbstractButton *ok = box->button(QMessageBox::Ok);
            QWidget *window = box->parentWidget() ? box->parentWidget()->window() : nullptr;
            QTest::mouseClick(ok, Qt::LeftButton);
            if (!QTest::qWaitFor([&] { return !box; }))
                QTest::qFail("the report did not close on OK", __FILE__, __LINE__);
            if (window)
                GiveActivationBack(*window);
        }
    }
    expectingReport = false;
    return seen;
}

} // namespace tempconv::testing
