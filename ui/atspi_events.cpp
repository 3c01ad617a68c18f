// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "ui/atspi_events.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QKeyEvent>
#include <QWidget>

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

// Keeps Alt, as typed, from the menu bar: the press announces itself as a
// possible shortcut to the window before anything else sees it, and that
// announcement is what the bar listens for. The same key delivered again by
// the bridge announces itself anew, and that announcement passes.
class AltAsTypedKeptFromBar : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride && event->spontaneous() && QAccessible::isActive() &&
            static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt)
            return true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void SendAtSpiDescriptionChange(QWidget &widget, const QString &description)
{
    SendObjectEvent(widget, "PropertyChange", QStringLiteral("accessible-description"), 0, description);
}

void SendAtSpiVisibleChange(QWidget &widget, bool visible)
{
    SendObjectEvent(widget, "StateChanged", QStringLiteral("visible"), visible ? 1 : 0, 0);
}

// The announcement is taken where it comes in, at the window system's
// window: on its way to the bar it no longer tells whether it was typed.
void HearAltOnceUnderScreenReader(QWidget &window)
{
    qApp->installEventFilter(new AltAsTypedKeptFromBar(&window));
}

} // namespace tempconv
