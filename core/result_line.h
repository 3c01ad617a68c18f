// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include "core/scale.h"

#include <string>
#include <string_view>

namespace tempconv {

inline constexpr std::u16string_view FahrenheitPrefix = u"Fahrenheit=";
inline constexpr std::u16string_view CelsiusPrefix = u"Celsius=";
inline constexpr std::u16string_view KelvinPrefix = u"Kelvin=";
// The second line of "Fahrenheit to Kelvin" has always read this way.
inline constexpr std::u16string_view KevinPrefix = u"Kevin=";

// Every result line: the whole number in place of "#", then a blank and the
// degree sign.
inline constexpr std::u16string_view ResultFormat = u"# \u00B0";

// The prefix of a scale's result line ("Kelvin=" for Kelvin).
std::u16string_view ScalePrefix(Scale scale);

// `prefix` followed by `value` rounded to a whole number (halves away from
// zero) in ResultFormat: "Celsius=-18 °". A value that rounds to zero shows
// "0" without a sign; values of 16 and more digits show their shortest
// round-trip digits padded with zeros, never an exponent. Infinities, which
// no complete conversion leaves behind, show as "∞" with their sign, and
// a NaN, which none produces, as "?".
std::u16string ResultLine(std::u16string_view prefix, double value);

} // namespace tempconv
