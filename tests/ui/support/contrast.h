// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

namespace tempconv::testing {

// The relative luminance of an sRGB colour, as the Web Content Accessibility
// Guidelines define it: 0 for black, 1 for white.
inline double RelativeLuminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// Their contrast ratio, from 1 (the same luminance) to 21 (black on white).
inline double ContrastRatio(const QColor &one, const QColor &other)
{
    const double lighter = std::max(RelativeLuminance(one), RelativeLuminance(other));
    const double darker = std::min(RelativeLuminance(one), RelativeLuminance(other));
    return (lighter + 0.05) / (darker + 0.05);
}

} // namespace tempconv::testing
