// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "core/result_line.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace tempconv {
namespace {

// Below 10^15 every double's whole part is exact in 64-bit integers and has at
// most 15 digits; from there on a double has no more than 17 significant
// digits and the rest is padding.
constexpr double ExactDigitsLimit = 1e15;

// The decimal digits of a whole, non-negative double.
std::u16string WholeDigits(double whole)
{
    char buffer[32];
    if (whole < ExactDigitsLimit) {
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::uint64_t>(whole)).ptr;
        return std::u16string(buffer, end);
    }
    // Scientific form "d.ddde+N": shortest digits that read back as `whole`.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, whole, std::chars_format::scientific).ptr;
    std::u16string digits;
    const char *exponentMark = buffer;
    for (; *exponentMark != 'e'; ++exponentMark) {
        if (*exponentMark != '.')
            digits += static_cast<char16_t>(*exponentMark);
    }
    int exponent = 0;
    std::from_chars(exponentMark + (exponentMark[1] == '+' ? 2 : 1), end, exponent);
    digits.resize(static_cast<std::size_t>(exponent) + 1, u'0');
    return digits;
}

std::u16string RenderedValue(double value)
{
    if (std::isnan(value))
        return u"?";
    const double whole = std::round(value); // halves away from zero, exact
    std::u16string text = (whole < 0) ? u"-" : u"";
    if (std::isinf(whole))
        return text + u"\u221E";
    return text + WholeDigits(std::fabs(whole));
}

} // namespace

std::u16string_view ScalePrefix(Scale scale)
{
    switch (scale) {
    case Scale::Fahrenheit: return FahrenheitPrefix;
    case Scale::Celsius: return CelsiusPrefix;
    case Scale::Kelvin: return KelvinPrefix;
    }
    return {};
}

std::u16string ResultLine(std::u16string_view prefix, double value)
{
    std::u16string line(prefix);
    line += RenderedValue(value);
    line += ResultFormat.substr(1); // what follows the "#" placeholder
    return line;
}

} // namespace tempconv
