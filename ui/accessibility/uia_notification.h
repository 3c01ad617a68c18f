// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
//
// What screen readers on Windows hear of a command's outcome. They read the
// program through UI Automation, which Qt's Windows bridge serves, and that
// bridge passes no change of an accessible description on: the outcome,
// which on Qt 6.4 screen readers on Linux hear as the entry's new
// description, would go unheard. It is handed to them as a notification of
// its own instead.
#pragma once

class QString;
class QWidget;

namespace tempconv {

// Tells UI Automation's clients that a command of `widget`'s window has
// completed with `text` as its outcome, e.g. "Fahrenheit=212 °, Celsius=100 °"
// or "Cleared". Does nothing where the system cannot tell them (Windows
// before 10 version 1709, Wine 8) and on systems without UI Automation,
// whose screen readers hear the outcome as described in
// result_announcement.h.
void RaiseUiaNotification(QWidget &widget, const QString &text);

} // namespace tempconv
