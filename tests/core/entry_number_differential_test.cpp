// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "core/arithmetic_fault.h"
#include "core/entry_number.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// The reader against std::from_chars: random decimal entries, with blanks,
// tabs and line feeds strewn in, must read bit for bit what from_chars makes
// of the same text without them. The generators are seeded, so a failure
// repeats; the first failing entry is printed.
namespace tempconv {
namespace {

struct Expectation {
    bool overflow = false;
    double value = 0.0;
};

// What the reader must do with `text`, a complete decimal number without
// blanks. GCC 12's from_chars takes no "+", and answers result_out_of_range,
// leaving the value alone, both above the largest double and where the
// number rounds to zero; strtod (in the C locale the tests run in) tells the
// two apart, with HUGE_VAL above and a value near zero below. (from_chars
// into a long double cannot: MinGW's libstdc++ reads long double through
// double.)
Expectation Expected(const std::string &text)
{
    const bool negative = text.front() == '-';
    const char *first = text.data() + (text.front() == '+' ? 1 : 0);
    const char *last = text.data() + text.size();
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, last, value);
    EXPECT_EQ(end, last) << "from_chars stopped early in " << text;
    if (error != std::errc::result_out_of_range)
        return {.overflow = false, .value = value};
    if (std::isinf(std::strtod(text.c_str(), nullptr)))
        return {.overflow = true};
    return {.overflow = false, .value = negative ? -0.0 : 0.0};
}

std::string Visible(std::u16string_view entry)
{
    std::string out;
    for (char16_t unit : entry)
        out += unit == u'\t' ? "\\t" : unit == u'\n' ? "\\n" : std::string(1, static_cast<char>(unit));
    return out;
}

// Empty when the reader agrees with the expectation, else what went wrong.
std::string Mismatch(const std::string &text, std::u16string_view entry)
{
    const Expectation expected = Expected(text);
    char message[160];
    try {
        const double read = ReadEntryNumber(entry);
        if (!expected.overflow && std::bit_cast<std::uint64_t>(read) == std::bit_cast<std::uint64_t>(expected.value))
            return {};
        if (expected.overflow)
            std::snprintf(message, sizeof message, "read %a instead of an overflow fault", read);
        else
            std::snprintf(message, sizeof message, "read %a instead of %a", read, expected.value);
    } catch (const ArithmeticFault &fault) {
        if (expected.overflow && fault.Conditions() == ArithmeticConditions{.overflow = true})
            return {};
        std::snprintf(message, sizeof message, "fault \"%s\" instead of %a%s", fault.what(), expected.value,
                      expected.overflow ? " (an overflow fault)" : "");
    }
    return std::string(message) + " for entry \"" + Visible(entry) + "\"";
}

// odd x 2^exponent written out exactly as printf's "%.800e" writes it, every
// digit of a half-way point between doubles fitting in 800 places. Worked out
// on whole numbers in base 10^9: no floating-point type is wide enough
// everywhere, as IBM's double-double long double (ppc64el) holds neither the
// half-way points below the smallest normal double nor the one above the
// largest.
std::string ExactExpansion(std::uint64_t odd, int exponent)
{
    constexpr std::uint32_t Base = 1'000'000'000;
    std::vector<std::uint32_t> limbs; // least significant first
    for (; odd != 0; odd /= Base)
        limbs.push_back(static_cast<std::uint32_t>(odd % Base));
    const auto multiply = [&limbs](std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t &limb : limbs) {
            carry += std::uint64_t{limb} * factor;
            limb = static_cast<std::uint32_t>(carry % Base);
            carry /= Base;
        }
        for (; carry != 0; carry /= Base)
            limbs.push_back(static_cast<std::uint32_t>(carry % Base));
    };
    // 2^-n is 5^n / 10^n: the digits of odd x 5^n, the point n places from the right.
    for (int left = exponent; left > 0; left -= 29)
        multiply(std::uint32_t{1} << std::min(left, 29));
    for (int left = -exponent; left > 0; left -= 12) {
        std::uint32_t power = 1;
        for (int i = 0; i < std::min(left, 12); ++i)
            power *= 5;
        multiply(power);
    }
    std::string digits = std::to_string(limbs.back());
    for (auto limb = limbs.rbegin() + 1; limb != limbs.rend(); ++limb) {
        const std::string part = std::to_string(*limb);
        digits.append(9 - part.size(), '0').append(part);
    }
    const int decimalExponent = static_cast<int>(digits.size()) - 1 - std::max(0, -exponent);
    std::string text = digits.substr(0, 1) + "." + digits.substr(1);
    text.append(802 - text.size(), '0');
    // Room for any int, which the compiler cannot see is within a double's
    // range of exponents.
    char exponentText[16];
    std::snprintf(exponentText, sizeof exponentText, "e%+03d", decimalExponent);
    return text + exponentText;
}

class EntryGenerator {
public:
    explicit EntryGenerator(std::uint64_t seed) : m_random(seed) {}

    // Optional sign, digits with an optional fraction, optional exponent of
    // one to three digits; now and then hundreds of digits.
    std::string DecimalNumber()
    {
        std::string text = Pick({"", "-", "+"});
        const bool fraction = Chance(50);
        const std::string whole = Digits(WholeDigitCount(fraction));
        text += whole;
        if (fraction) {
            text += '.';
            text += Digits(std::max(RunLength(), whole.empty() ? 1 : 0));
        }
        if (Chance(50)) {
            text += Pick({"e", "E"});
            text += Pick({"", "-", "+"});
            text += Digits(Uniform(1, 3));
        }
        return text;
    }

    // The exact decimal expansion of the point halfway between a random
    // double and the next one up, as is (a tie), with a 1 far beyond it (just
    // above the tie), or cut short; the full expansions run past the 800
    // digits the reader keeps.
    std::string NearHalfway()
    {
        double lower = 0.0;
        do
            lower = std::fabs(std::bit_cast<double>(m_random()));
        while (!std::isfinite(lower));
        // lower = whole x 2^unit, the next double up (whole + 1) x 2^unit.
        int binaryExponent = 0;
        std::frexp(lower, &binaryExponent);
        const int unit = lower < DBL_MIN ? DBL_MIN_EXP - DBL_MANT_DIG : binaryExponent - DBL_MANT_DIG;
        const auto whole = static_cast<std::uint64_t>(std::ldexp(lower, -unit));
        const std::string expansion = ExactExpansion(2 * whole + 1, unit - 1);

        const std::string_view exponent = std::string_view(expansion).substr(expansion.find('e'));
        std::string text = Pick({"", "-", "+"});
        const std::string_view mantissa = std::string_view(expansion).substr(0, expansion.size() - exponent.size());
        switch (Uniform(0, 2)) {
        case 0: text += mantissa; break;
        case 1: text.append(mantissa).append("1"); break;
        default: text += mantissa.substr(0, mantissa.find('.') + static_cast<std::size_t>(Uniform(16, 40)));
        }
        return text.append(exponent);
    }

    // `text` with blanks, tabs and line feeds inserted at random places.
    std::u16string WithBlanks(const std::string &text)
    {
        std::u16string entry;
        for (std::size_t i = 0; i <= text.size(); ++i) {
            while (Chance(8))
                entry += Pick({u' ', u'\t', u'\n'});
            if (i < text.size())
                entry += static_cast<char16_t>(text[i]);
        }
        return entry;
    }

private:
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool Chance(int percent) { return Uniform(1, 100) <= percent; }
    template <typename T>
    T Pick(std::initializer_list<T> choices)
    {
        return choices.begin()[Uniform(0, static_cast<int>(choices.size()) - 1)];
    }

    int RunLength() { return Chance(2) ? Uniform(100, 800) : Uniform(1, 40); }
    int WholeDigitCount(bool fraction) { return fraction && Chance(20) ? 0 : RunLength(); }

    // Mostly random digits; also leading zeros, runs of nines and zeros that
    // sit right at rounding and range boundaries.
    std::string Digits(int count)
    {
        const int style = Uniform(1, 10);
        std::string digits;
        for (int i = 0; i < count; ++i) {
            if (style == 1)
                digits += '9';
            else if (style == 2 && i + 1 < count)
                digits += '0';
            else
                digits += static_cast<char>('0' + Uniform(0, 9));
        }
        if (style == 3)
            digits.insert(0, static_cast<std::size_t>(Uniform(1, 30)), '0');
        return digits;
    }

    std::mt19937_64 m_random;
};

// Reads `count` entries that `make` writes, each with blanks strewn in, and
// stops at the first the reader gets wrong.
void ExpectReaderAgrees(std::uint64_t seed, int count, std::string (EntryGenerator::*make)())
{
    EntryGenerator generator(seed);
    for (int i = 0; i < count; ++i) {
        const std::string text = (generator.*make)();
        const std::string mismatch = Mismatch(text, generator.WithBlanks(text));
        ASSERT_EQ(mismatch, "") << "entry #" << i;
    }
}

TEST(ReadEntryNumberDifferential, RandomDecimalEntries)
{
    ExpectReaderAgrees(20240611, 200'000, &EntryGenerator::DecimalNumber);
}

TEST(ReadEntryNumberDifferential, NearlyHalfwayBetweenDoubles)
{
    ExpectReaderAgrees(1075, 30'000, &EntryGenerator::NearHalfway);
}

} // namespace
} // namespace tempconv
