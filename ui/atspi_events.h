// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
//
// AT-SPI events (the accessibility bus of Linux desktops) that Qt 6.4's own
// bridge sends incompletely or not at all. They go out on the bridge's own
// connection, so that they come from the program's accessible objects, and
// only while a screen reader listens; elsewhere they do nothing.
#pragma once

#include <QString>

class QWidget;

namespace tempconv {

// The new accessible description of `widget`. Qt's event carries the
// object's path where the new text belongs, and a screen reader that speaks
// the text it receives (Orca) then says nothing.
void SendAtSpiDescriptionChange(QWidget &widget, const QString &description);

// The widget's "visible" state. Qt announces only "showing" when a widget is
// shown or hidden, so a screen reader that remembered the widget as
// invisible goes on skipping it once it is shown.
void SendAtSpiVisibleChange(QWidget &widget, bool visible);

} // namespace tempconv
