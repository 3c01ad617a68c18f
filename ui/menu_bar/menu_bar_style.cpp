// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "ui/menu_bar/menu_bar_style.h"

#include <QStyleOptionMenuItem>

namespace tempconv {

MenuBarStyle::MenuBarStyle(const QString &baseStyle) : QProxyStyle(baseStyle) {}

void MenuBarStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    // A selected bar item without the sunken state is drawn as one whose list is open.
    if (element == CE_MenuBarItem && item && (item->state & State_Selected) && !(item->state & State_Sunken)) {
        // The copy gains the sunken state, and the caller's option stays unchanged.
        QStyleOptionMenuItem highlighted = *item;
        highlighted.state |= State_Sunken;
        QProxyStyle::drawControl(element, &highlighted, painter, widget);
        return;
    }
    // Everything else goes to the base style as it came.
    QProxyStyle::drawControl(element, option, painter, widget);
}

} // namespace tempconv
