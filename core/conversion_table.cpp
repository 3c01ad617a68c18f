// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "core/conversion_table.h"

#include "core/result_line.h"

namespace tempconv {

const std::array<ConversionRow, 6> ConversionTable{{
    {"T1", u"Fahrenheit to Celsius ", Scale::Fahrenheit, Scale::Celsius, FahrenheitPrefix, CelsiusPrefix, 1},
    {"T2", u"Celsius to Fahrenheit", Scale::Celsius, Scale::Fahrenheit, CelsiusPrefix, FahrenheitPrefix, 2},
    {"T3", u"Kelvin to Celsius", Scale::Kelvin, Scale::Celsius, KelvinPrefix, CelsiusPrefix, 3},
    {"T4", u"Celsius to Kelvin ", Scale::Celsius, Scale::Kelvin, CelsiusPrefix, KelvinPrefix, 4},
    {"T5", u"Kelvin to Fahrenheit", Scale::Kelvin, Scale::Fahrenheit, KelvinPrefix, FahrenheitPrefix, 5},
    {"T6", u"Fahrenheit to Kelvin", Scale::Fahrenheit, Scale::Kelvin, FahrenheitPrefix, KevinPrefix, 6},
}};

} // namespace tempconv
