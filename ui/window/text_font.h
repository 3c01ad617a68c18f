// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

namespace tempconv {

// The font of the entry and both result lines: the text font where it is
// installed, else its stand-in, bold italic at the layout's pixel size. The
// stand-in is built into the program for machines that lack it, so that a
// result line fits its label whatever fonts the machine has.
QFont TextFont();

} // namespace tempconv
