// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include "core/scale.h"

#include <array>
#include <string_view>

namespace tempconv {

// One conversion command: the menu item that runs it, its caption, the scale
// read from the entry (line 1) and the scale computed (line 2), each line's
// prefix, and the picture slot shown at the end. The prefixes are stored, not
// derived, because "Fahrenheit to Kelvin" writes "Kevin=" on its second line.
struct ConversionRow {
    std::string_view menuItem;
    std::u16string_view caption;
    Scale source;
    Scale destination;
    std::u16string_view line1Prefix;
    std::u16string_view line2Prefix;
    int pictureSlot;
};

// The six conversions, in menu order (T1 to T6). Two captions end in a blank.
extern const std::array<ConversionRow, 6> ConversionTable;

} // namespace tempconv
