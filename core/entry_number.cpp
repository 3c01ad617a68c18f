// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "core/entry_number.h"

#include "core/arithmetic_fault.h"
#include "core/double_precision_scope.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace tempconv {
namespace {

// The entry's code units with blanks, tabs and line feeds left out.
class EntryCursor {
public:
    explicit EntryCursor(std::u16string_view text) : m_text(text) {}

    // Takes the next code unit that counts if it is one of `units`.
    bool Accept(std::u16string_view units)
    {
        const int unit = Peek();
        if (unit == End || units.find(static_cast<char16_t>(unit)) == units.npos)
            return false;
        ++m_position;
        return true;
    }

    // The value of the next code unit as a digit in `radix`, or -1 if it is
    // none; Advance() takes it.
    int Digit(int radix)
    {
        const int unit = Peek();
        int value = -1;
        if (unit >= u'0' && unit <= u'9')
            value = unit - u'0';
        else if (unit >= u'a' && unit <= u'f')
            value = unit - u'a' + 10;
        else if (unit >= u'A' && unit <= u'F')
            value = unit - u'A' + 10;
        return value < radix ? value : -1;
    }
    void Advance() { ++m_position; }

private:
    static constexpr int End = -1;

    int Peek()
    {
        while (m_position < m_text.size() && IsSkipped(m_text[m_position]))
            ++m_position;
        return m_position < m_text.size() ? m_text[m_position] : End;
    }
    static bool IsSkipped(char16_t unit) { return unit == u' ' || unit == u'\t' || unit == u'\n'; }

    std::u16string_view m_text;
    std::size_t m_position = 0;
};

[[noreturn]] void RaiseOverflow()
{
    throw ArithmeticFault(ArithmeticConditions{.overflow = true});
}

// "&H" and "&O" numbers: keeps the leading 64 significant bits, counts the
// rest and remembers whether any of them was set, then rounds to 53 bits.
double ReadRadixNumber(EntryCursor &cursor, int radix, int bitsPerDigit)
{
    std::uint64_t leading = 0;
    int leadingBits = 0;
    std::int64_t droppedBits = 0;
    bool droppedAnySet = false;
    for (int digit; (digit = cursor.Digit(radix)) >= 0; cursor.Advance()) {
        for (int bit = bitsPerDigit - 1; bit >= 0; --bit) {
            const bool set = (digit >> bit) & 1;
            if (leadingBits == 0 && !set)
                continue;
            if (leadingBits < 64) {
                leading = (leading << 1) | static_cast<std::uint64_t>(set);
                ++leadingBits;
            } else {
                ++droppedBits;
                droppedAnySet |= set;
            }
        }
    }
    if (leadingBits == 0)
        return 0.0;

    constexpr int MantissaBits = 53;
    std::int64_t scale = droppedBits;
    if (leadingBits > MantissaBits) {
        const int cut = leadingBits - MantissaBits;
        const std::uint64_t rest = leading & ((std::uint64_t{1} << cut) - 1);
        const std::uint64_t half = std::uint64_t{1} << (cut - 1);
        leading >>= cut;
        scale += cut;
        const bool roundUp = rest > half || (rest == half && (droppedAnySet || (leading & 1)));
        leading += roundUp ? 1 : 0;
    }
    // 2^1024 and beyond is no double; the exponent is checked before ldexp
    // so that an entry of any length cannot wrap it.
    if (scale + std::bit_width(leading) > 1024)
        RaiseOverflow();
    return std::ldexp(static_cast<double>(leading), static_cast<int>(scale));
}

// Up to 19 digits fit a 64-bit integer.
constexpr std::size_t FastDigits = 19;

// Where the digits are a whole number of at most 53 bits and the power of ten
// is exact too (10^22 is the largest exact one), one multiplication or
// division is already correctly rounded, provided it is rounded once (see
// DoublePrecisionScope); typical entries take this way.
std::optional<double> ExactQuotient(std::size_t digitCount, std::uint64_t digits, std::int64_t scale)
{
    constexpr double PowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr std::int64_t LargestExactPower = 22;
    if (digitCount > FastDigits || digits > (std::uint64_t{1} << 53) || scale < -LargestExactPower ||
        scale > LargestExactPower)
        return std::nullopt;
    const double whole = static_cast<double>(digits);
    return scale < 0 ? whole / PowersOfTen[-scale] : whole * PowersOfTen[scale];
}

// Decimal numbers: the significant digits and a decimal exponent are gathered
// in one pass; std::from_chars then does the correct rounding on a compact,
// locale-free copy.
double ReadDecimalNumber(EntryCursor &cursor)
{
    // Enough digits to decide the rounding of any double exactly; any further
    // non-zero digit only matters as a "something follows" marker.
    constexpr std::size_t KeptDigits = 800;
    std::array<char, KeptDigits + 32> buffer; // filled as far as `kept` and the exponent
    std::size_t kept = 0;
    std::uint64_t leadingValue = 0; // the first 19 kept digits as an integer
    bool sawDigit = false;
    bool droppedNonZero = false;
    std::int64_t pointShift = 0; // the digits read so far are 0.d1d2... x 10^pointShift
    bool negative = false;

    if (cursor.Accept(u"-"))
        negative = true;
    else
        cursor.Accept(u"+");

    const auto takeDigit = [&](int digit) {
        sawDigit = true;
        if (kept == 0 && digit == 0)
            return false;
        if (kept < FastDigits)
            leadingValue = leadingValue * 10 + static_cast<std::uint64_t>(digit);
        if (kept < KeptDigits)
            buffer[kept++] = static_cast<char>('0' + digit);
        else
            droppedNonZero |= digit != 0;
        return true;
    };
    for (int digit; (digit = cursor.Digit(10)) >= 0; cursor.Advance()) {
        if (takeDigit(digit))
            ++pointShift;
    }
    if (cursor.Accept(u".")) {
        for (int digit; (digit = cursor.Digit(10)) >= 0; cursor.Advance()) {
            if (!takeDigit(digit)) // a zero before the first significant digit
                --pointShift;
        }
    }
    // The exponent saturates: a million-digit exponent must neither wrap
    // nor cost more than reading it.
    std::int64_t exponent = 0;
    if (cursor.Accept(u"Ee")) {
        bool exponentNegative = false;
        if (cursor.Accept(u"-"))
            exponentNegative = true;
        else
            cursor.Accept(u"+");
        constexpr std::int64_t Saturation = 1'000'000'000;
        for (int digit; (digit = cursor.Digit(10)) >= 0; cursor.Advance())
            exponent = std::min(exponent * 10 + digit, Saturation);
        if (exponentNegative)
            exponent = -exponent;
    }
    // A lone sign is no number and reads a plain 0; "-0" is a negative zero.
    const double zero = negative && sawDigit ? -0.0 : 0.0;
    if (kept == 0)
        return zero;

    // The value is 0.d1d2d3... x 10^magnitude.
    const std::int64_t magnitude = pointShift + exponent;
    if (magnitude > 310)
        RaiseOverflow();
    if (magnitude < -330)
        return zero;

    std::int64_t scale = magnitude - static_cast<std::int64_t>(kept); // value = digits x 10^scale
    if (const auto exact = ExactQuotient(kept, leadingValue, scale))
        return negative ? -*exact : *exact;

    if (droppedNonZero) { // one more digit, one place further down
        buffer[kept++] = '1';
        --scale;
    }
    char *end = buffer.data() + kept;
    *end++ = 'e';
    end = std::to_chars(end, buffer.data() + buffer.size(), scale).ptr;

    double value = 0.0;
    const auto [ptr, error] = std::from_chars(buffer.data(), end, value);
    if (error == std::errc::result_out_of_range) {
        if (magnitude > 0)
            RaiseOverflow();
        return zero;
    }
    return negative ? -value : value;
}

} // namespace

double ReadEntryNumber(std::u16string_view text)
{
    const DoublePrecisionScope precision;
    EntryCursor cursor(text);
    if (cursor.Accept(u"&")) {
        if (cursor.Accept(u"Hh"))
            return ReadRadixNumber(cursor, 16, 4);
        if (cursor.Accept(u"Oo"))
            return ReadRadixNumber(cursor, 8, 3);
        return 0.0;
    }
    return ReadDecimalNumber(cursor);
}

} // namespace tempconv
