// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
//
// What Qt's own bridge to AT-SPI (the accessibility bus of Linux desktops)
// gets wrong, each with the Qt versions it is known on. Events that it sends
// incompletely or not at all go out on the bridge's own connection, so that
// they come from the program's accessible objects, and only while a screen
// reader listens; elsewhere they do nothing. And a key that it delivers twice
// is heard once.
#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

namespace tempconv {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// The new accessible description of `widget`. Qt 6.4's event carries the
// object's path where the new text belongs, and a screen reader that speaks
// the text it receives (Orca) then says nothing. Qt 6.8's carries the text.
void SendAtSpiDescriptionChange(QWidget &widget, const QString &description);
#endif

// The widget's "visible" state. Qt announces only "showing" when a widget is
// shown or hidden, so a screen reader that remembered the widget as
// invisible goes on skipping it once it is shown. Sent on every Qt: Qt 6.4's
// bridge and Qt 6.8.2's send no "visible" state change of their own for
// these widgets.
void SendAtSpiVisibleChange(QWidget &widget, bool visible);

// While a screen reader listens, the bridge holds each key for it and
// delivers the key again once the screen reader lets it pass. The menu bar
// watches for a lone Alt press ahead of the bridge, though, and so would hear
// it twice, as typed and as delivered again: it would enter its keyboard mode
// and leave it at once, on Qt 6.4 and Qt 6.8 alike. For as long as `window`
// lives, its menu bar hears each Alt press once: the copy where the bridge
// delivers one, else the press as typed, whether or not accessibility is on.
void HearAltOnceUnderScreenReader(QWidget &window);

} // namespace tempconv
