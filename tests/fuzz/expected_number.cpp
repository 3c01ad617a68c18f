// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "expected_number.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace tempconv::fuzz {
namespace {

// The entry without blanks, tabs and line feeds, as ASCII; every other code
// unit becomes '?', which cannot continue any number.
std::string Cleaned(std::u16string_view entry)
{
    std::string text;
    for (char16_t unit : entry) {
        // Blanks, tabs and line feeds are dropped anywhere, not only at the ends, so "1 2" expects
        // 12; a carriage return is kept and ends the number.
        if (unit != u' ' && unit != u'\t' && unit != u'\n')
            text += unit < 0x80 ? static_cast<char>(unit) : '?';
    }
    return text;
}

bool IsDigit(char c, int radix)
{
    // For radix 8, '8' and '9' fail the c - '0' < radix test, and letters count only in radix 16.
    if (c >= '0' && c <= '9')
        return c - '0' < radix;
    return radix == 16 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
}

// The digits of `radix` that `text` starts with.
std::string LeadingDigits(std::string_view text, int radix)
{
    std::size_t count = 0;
    while (count < text.size() && IsDigit(text[count], radix))
        ++count;
    return std::string(text.substr(0, count));
}

// strtod's value; HUGE_VAL (infinity) stands for out of range upwards, while
// numbers too small come back as zero or a subnormal.
ExpectedNumber Rounded(const std::string &number)
{
    // The callers have already cut out exactly the number's text, so strtod's end pointer is not
    // needed.
    const double value = std::strtod(number.c_str(), nullptr);
    if (std::isinf(value))
        return {.overflow = true};
    return {.overflow = false, .value = value};
}

std::string HexFromOctal(const std::string &octal)
{
    std::string bits;
    for (char digit : octal) {
        const int value = digit - '0';
        // Each octal digit becomes three bits, most significant first: "17" gives 001 and 111, so
        // the bits are "001111".
        bits += {static_cast<char>('0' + (value >> 2)), static_cast<char>('0' + ((value >> 1) & 1)),
                 static_cast<char>('0' + (value & 1))};
    }
    // Left-pads to a multiple of four bits, adding none when it is one already; "001111" becomes
    // "00001111", which reads as hex "0F".
    bits.insert(0, (4 - bits.size() % 4) % 4, '0');
    std::string hex;
    for (std::size_t i = 0; i < bits.size(); i += 4)
        hex += "0123456789ABCDEF"[std::stoi(bits.substr(i, 4), nullptr, 2)];
    return hex;
}

// After '&', H or h takes hex digits and O or o takes octal; any other letter, or no digits, gives
// the default +0. The "p0" makes strtod read the digits as a hexadecimal integer with binary
// exponent 0: "&H1F" becomes "0x1Fp0", which is 31. Very long digit runs come back as infinity and
// so as overflow.
ExpectedNumber RadixNumber(std::string_view text)
{
    if (text.empty())
        return {};
    const char letter = text.front();
    std::string hex;
    if (letter == 'H' || letter == 'h')
        hex = LeadingDigits(text.substr(1), 16);
    else if (letter == 'O' || letter == 'o')
        hex = HexFromOctal(LeadingDigits(text.substr(1), 8));
    if (hex.empty())
        return {};
    return Rounded("0x" + hex + "p0");
}

ExpectedNumber DecimalNumber(std::string_view text)
{
    std::string number;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        number += text.front();
        text.remove_prefix(1);
    }
    std::string digits = LeadingDigits(text, 10);
    text.remove_prefix(digits.size());
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        const std::string fraction = LeadingDigits(text, 10);
        text.remove_prefix(fraction.size());
        digits += "." + fraction;
    }
    // A lone sign or "." has no digit and returns the default +0 without calling strtod, so "-"
    // expects +0, not -0.
    if (digits.find_first_of("0123456789") == std::string::npos)
        return {};
    number += digits;
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        std::string_view exponent = text.substr(1);
        std::string sign;
        if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+')) {
            sign = exponent.front();
            exponent.remove_prefix(1);
        }
        const std::string exponentDigits = LeadingDigits(exponent, 10);
        // An 'e' with no digits after it and its sign is left out, so "5e" and "5e+" both read as
        // 5.
        if (!exponentDigits.empty())
            number += "e" + sign + exponentDigits;
    }
    return Rounded(number);
}

} // namespace

ExpectedNumber ExpectedEntryNumber(std::u16string_view entry)
{
    const std::string text = Cleaned(entry);
    // The radix reader gets the text after the '&'.
    if (!text.empty() && text.front() == '&')
        return RadixNumber(std::string_view(text).substr(1));
    return DecimalNumber(text);
}

} // namespace tempconv::fuzz
