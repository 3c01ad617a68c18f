// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QFontMetrics;

namespace tempconv {

// A result line's caption as its tooltip shows it: in lines no wider than
// `width` as `metrics` measure them, so that the tooltip of a number of
// hundreds of digits stays within the screen. A line is broken after the "="
// where that is enough, and else where it is full, for a number has no
// places of its own to break at. The " °" at the end becomes a no-break space
// and the sign, and stays on one line with the last digit before it.
QString WrappedToolTipText(const QString &caption, const QFontMetrics &metrics, int width);

} // namespace tempconv
