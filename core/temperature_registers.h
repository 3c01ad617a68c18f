// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include "core/scale.h"

namespace tempconv {

// Kelvin value minus Celsius value.
inline constexpr double KelvinOffset = 273.15;

// One double per scale, all 0 at first; only Convert writes them.
class TemperatureRegisters {
public:
    double F = 0.0;
    double C = 0.0;
    double K = 0.0;

    double Read(Scale scale) const;
    void Write(Scale scale, double value);

    // Stores `number` in the source register, converts the stored value step
    // by step (each step one rounded double operation, in the fixed order),
    // stores the result in the destination register, and only then tests the
    // floating-point flags: raises ArithmeticFault with what it finds. The
    // third register is not touched. `source` and `destination` differ.
    void Convert(Scale source, Scale destination, double number);
};

} // namespace tempconv
