// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "core/result_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace tempconv {
namespace {

// Below 10^15 every double's whole part is exact in 64-bit integers and has at
// most 15 digits; from there on a double has no more than 17 significant
// digits and the rest is padding.
constexpr double ExactDigitsLimit = 1e15;

// Appends the decimal digits of a whole, non-negative, finite double.
void AppendWholeDigits(std::u16string &line, double whole)
{
    char buffer[32];
    if (whole < ExactDigitsLimit) {
        const char *end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::uint64_t>(whole)).ptr;
        line.append(static_cast<const char *>(buffer), end);
        return;
    }
    // Scientific form "d.ddde+N": the shortest digits that read back as `whole`.
    const char *end = std::to_chars(buffer, buffer + sizeof buffer, whole, std::chars_format::scientific).ptr;
    const char *exponentMark = std::find(static_cast<const char *>(buffer), end, 'e');
    int exponent = 0;
    std::from_chars(exponentMark + (exponentMark[1] == '+' ? 2 : 1), end, exponent);
    const std::size_t firstDigit = line.size();
    for (const char *digit = buffer; digit != exponentMark; ++digit) {
        if (*digit != '.')
            line += static_cast<char16_t>(*digit);
    }
    line.resize(firstDigit + static_cast<std::size_t>(exponent) + 1, u'0');
}

// Halves away from zero, exactly: the fraction a double loses to trunc is
// itself a double. This is what std::round promises, but MinGW-w64's runtime
// rounds 0.49999999999999994, the double just below one half, up to 1. No
// operation here rounds (a value with a fraction is below 2^52, so adding 1
// to its whole part is exact too), so the digits are the same on every
// processor without a DoublePrecisionScope; the digits themselves come from
// std::to_chars, which works on the double's bits.
double RoundHalfAwayFromZero(double value)
{
    const double whole = std::trunc(value);
    if (whole == value) // whole already, or infinite: no inf - inf
        return whole;
    return std::fabs(value - whole) >= 0.5 ? whole + std::copysign(1.0, value) : whole;
}

void AppendRenderedValue(std::u16string &line, double value)
{
    if (std::isnan(value)) {
        line += u'?';
        return;
    }
    const double whole = RoundHalfAwayFromZero(value);
    if (whole < 0)
        line += u'-';
    if (std::isinf(whole))
        line += u'\u221E';
    else
        AppendWholeDigits(line, std::fabs(whole));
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
    const std::u16string_view afterDigits = ResultFormat.substr(1); // what follows the "#" placeholder
    std::u16string line;
    line.reserve(prefix.size() + 24 + afterDigits.size());
    line += prefix;
    AppendRenderedValue(line, value);
    line += afterDigits;
    return line;
}

} // namespace tempconv
