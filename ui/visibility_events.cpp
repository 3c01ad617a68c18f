// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "ui/visibility_events.h"

#include "ui/atspi_events.h"

#include <QAccessible>
#include <QEvent>
#include <QWidget>

namespace tempconv {

VisibilityEvents::VisibilityEvents(QWidget &widget) : QObject(&widget), m_widget(widget)
{
    widget.installEventFilter(this);
}

bool VisibilityEvents::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
        QAccessible::State changed;
        // Only the invisible flag is marked as changed; a screen reader then reads the widget's
        // current state.
        changed.invisible = true;
        QAccessibleStateChangeEvent change(&m_widget, changed);
        QAccessible::updateAccessibility(&change);
        // The same change goes out over AT-SPI: visible on Show, not visible on Hide.
        SendAtSpiVisibleChange(m_widget, event->type() == QEvent::Show);
    }
    // Never consumes the event, so the widget still gets its Show and Hide.
    return QObject::eventFilter(watched, event);
}

} // namespace tempconv
