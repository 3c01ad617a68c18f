// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

namespace tempconv {

// The three temperature scales, in the order the registers are kept.
enum class Scale { Fahrenheit, Celsius, Kelvin };

} // namespace tempconv
