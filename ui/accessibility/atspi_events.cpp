// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "ui/accessibility/atspi_events.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace tempconv {
namespace {

// The name under which Qt's bridge opens its connection to the accessibility
// bus, and the object paths it gives the accessible objects.
constexpr char BridgeConnection[] = "a11y";
constexpr char ObjectPathPrefix[] = "/org/a11y/atspi/accessible/";
constexpr char ApplicationPath[] = "/org/a11y/atspi/accessible/root";

// An object event of AT-SPI: its kind and detail ("PropertyChange",
// "accessible-description"), two numbers and a value.
void SendObjectEvent(QWidget &widget, const char *kind, const QString &detail, int number, const QVariant &value)
{
    if (!QAccessible::isActive())
        return;
    const QDBusConnection bus(QString::fromLatin1(BridgeConnection));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&widget);
    if (!bus.isConnected() || !accessible)
        return;
    const QString path = ObjectPathPrefix + QString::number(QAccessible::uniqueId(accessible));
    // The application that sends the event, as (bus name, object path).
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(QString::fromLatin1(ApplicationPath));
    application.endStructure();
    QDBusMessage event = QDBusMessage::createSignal(path, "org.a11y.atspi.Event.Object", QString::fromLatin1(kind));
    event << detail << number << 0 << QVariant::fromValue(QDBusVariant(value)) << QVariant::fromValue(application);
    bus.send(event);
}

bool IsTypedAlt(const QEvent *event)
{
    return event->spontaneous() && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
           static_cast<const QKeyEvent *>(event)->key() == Qt::Key_Alt;
}

// The menu bar listens for Alt's press announcing itself to the window as a
// possible shortcut, which Qt does before anything else sees the press, the
// accessibility bridge included. While a screen reader listens, the bridge
// holds the press and delivers a copy once the screen reader has let it
// pass, which announces itself anew: the bar would hear Alt twice. While
// none listens (accessibility on for another reason, or no one registered
// for events yet), the bridge passes the press straight on, with no copy.
//
// Whether the bridge will hold a key is the bridge's own decision, taken
// when the key reaches it, from listeners registered over D-Bus at a moment
// of their own. So nothing here guesses it: the announcement of Alt as typed
// is kept back, and made again from the press itself once that has got past
// the bridge, which sits among the application's event filters, all of which
// come before the window's own. A press the bridge holds never gets here as
// typed; its copy announces itself, not typed, and passes.
class AltAnnouncedPastTheBridge : public QObject {
public:
    explicit AltAnnouncedPastTheBridge(QWidget &window) : QObject(&window), m_window(window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_window) {
            // The window system's window comes with the first showing.
            if (event->type() == QEvent::Show && m_window.windowHandle() != m_systemWindow) {
                m_systemWindow = m_window.windowHandle();
                m_systemWindow->installEventFilter(this);
            }
            return false;
        }
        if (watched != m_systemWindow || !IsTypedAlt(event))
            return false;
        if (event->type() == QEvent::ShortcutOverride)
            return true;
        // The modifiers as they came: QKeyEvent::modifiers() reports Alt's
        // own press with Alt flipped, and would flip it again when read back.
        const auto *press = static_cast<const QKeyEvent *>(event);
        QKeyEvent announced(QEvent::ShortcutOverride, press->key(), press->QInputEvent::modifiers(),
                            press->nativeScanCode(), press->nativeVirtualKey(), press->nativeModifiers(),
                            press->text(), press->isAutoRepeat(), press->count());
        // Where the press itself goes: an open list takes it where the window
        // system gives the key to the window (Wayland), and the bar does not
        // listen there.
        QWidget *target = QApplication::activePopupWidget();
        if (!target)
            target = m_window.focusWidget() ? m_window.focusWidget() : &m_window;
        QApplication::sendEvent(target, &announced);
        return false;
    }

private:
    QWidget &m_window;
    QPointer<QWindow> m_systemWindow;
};

} // namespace

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
void SendAtSpiDescriptionChange(QWidget &widget, const QString &description)
{
    SendObjectEvent(widget, "PropertyChange", QStringLiteral("accessible-description"), 0, description);
}
#endif

void SendAtSpiVisibleChange(QWidget &widget, bool visible)
{
    SendObjectEvent(widget, "StateChanged", QStringLiteral("visible"), visible ? 1 : 0, 0);
}

void HearAltOnceUnderScreenReader(QWidget &window)
{
    new AltAnnouncedPastTheBridge(window);
}

} // namespace tempconv
