// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace assetgen {

// The desktop theme's icon, `side` pixels square, painted anti-aliased in
// full colour for that size: the window icon's thermometer between the sun
// and a snowflake on a teal tile with a navy edge. Lines are at least a
// pixel wide and sit on whole pixels, and finer details (the snowflake's
// branches, more scale ticks) come in only where there are pixels enough to
// show them.
QImage PaintThemeIcon(int side);

} // namespace assetgen
