// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "core/arithmetic_fault.h"
#include "core/entry_number.h"
#include "locale_scope.h"
#include "test_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

namespace tempconv {
namespace {

// Builds the long runs of one UTF-16 unit that the leading-zero, long-fraction, overflow and
// mebibyte entries below are made of.
std::u16string Repeat(char16_t unit, std::size_t count) { return std::u16string(count, unit); }

// One entry and the double the reader must return for it; name doubles as the gtest parameter
// name, so it may hold only letters, digits and underscores.
struct ReadCase {
    std::string name;
    std::u16string entry;
    double expected;
};

// gtest prints a failing parameter through this overload, so a failure names the case instead of
// dumping the UTF-16 entry.
void PrintTo(const ReadCase &c, std::ostream *os) { *os << c.name; }

// Entries built with Repeat and concatenation are made here at run time; ValuesIn then takes the
// whole vector.
std::vector<ReadCase> ReadCases()
{
    // The reader takes the longest leading number and ignores the rest ("37,5" gives 37, "1.2.3"
    // gives 1.2). HexAboveTieRoundsUp worked out: &H20000000000001 is 2^53 + 1, a tie between 2^53
    // and 2^53 + 2. Forty-one more hex digits shift it by 164 bits, and the trailing 1 puts it
    // just above that tie, so it rounds up to (2^53 + 2) x 2^164.
    return {
        // What users type.
        {"Empty", u"", 0},
        {"Whole", u"212", 212},
        {"Negative", u"-40", -40},
        {"Fraction", u"98.6", 98.6},
        {"ScaleLetterEndsNumber", u"212 F", 212},
        {"BlanksBetweenDigits", u"1 000", 1000},
        {"TabsAndLineFeedsSkipped", u"\t-\n4 0", -40},
        {"CommaEndsNumber", u"37,5", 37},
        {"Letters", u"abc", 0},
        {"LeadingPlus", u"+5", 5},
        {"PointFirst", u".5", 0.5},
        {"NegativePointFirst", u"-.5", -0.5},
        {"PointLast", u"5.", 5},
        {"TenthIsNearestDouble", u"0.1", 0x1.999999999999ap-4},
        {"CarriageReturnEndsNumber", u"1\r2", 1},
        // Lone signs and points.
        {"LoneMinus", u"-", 0},
        {"LonePoint", u".", 0},
        {"PlusMinus", u"+-5", 0},
        {"DoubleMinus", u"--5", 0},
        {"SecondPointEndsNumber", u"1.2.3", 1.2},
        // Exponents.
        {"UpperExponent", u"1E308", 1e308},
        {"LowerExponent", u"2.5e3", 2500},
        {"NegativeExponent", u"1e-2", 0.01},
        {"ExponentWithPlus", u"1e+2", 100},
        {"ExponentWithoutDigits", u"1e", 1},
        {"ExponentSignWithoutDigits", u"1e-", 1},
        {"BlankInsideExponent", u"1 e 2", 100},
        {"ExponentWithoutMantissa", u"e5", 0},
        {"LargestDouble", u"1.7976931348623157e308", DBL_MAX},
        {"JustBelowOverflowRoundsDown", u"1.7976931348623158e308", DBL_MAX},
        // Hexadecimal and octal.
        {"Hex", u"&H64", 100},
        {"HexLowerCase", u"&hff", 255},
        {"Octal", u"&O144", 100},
        {"OctalLowerCase", u"&o17", 15},
        {"HexNoSixteenBitWrap", u"&HFFFF", 65535},
        {"HexSixtyFourBits", u"&HFFFFFFFFFFFFFFFF", 0x1p64},
        {"HexTieRoundsToEven", u"&H20000000000001", 0x1p53},
        {"HexAboveTieRoundsUp", u"&H20000000000001" + Repeat(u'0', 40) + u"1", 0x1.0000000000001p+53 * 0x1p164},
        {"HexBlanksInside", u"& H 6 4", 100},
        {"HexStopsAtNonDigit", u"&H1G", 1},
        {"OctalStopsAtEight", u"&O178", 15},
        {"HexWithoutDigits", u"&H", 0},
        {"AmpersandAlone", u"&", 0},
        {"AmpersandOtherLetter", u"&X1", 0},
        {"SignBeforeHex", u"-&H10", 0},
        {"HexLeadingZeros", Repeat(u' ', 3) + u"&H" + Repeat(u'0', 5000) + u"10", 16},
        // Text that is not ASCII.
        {"FullWidthDigits", u"\uFF11\uFF12", 0},
        {"ArabicIndicDigits", u"\u0661\u0662", 0},
        {"NulEndsNumber", std::u16string(u"1\0" u"2", 3), 1},
        {"LoneSurrogate", u"\xD800" u"5", 0},
        {"DegreeSignEndsNumber", u"37\u00B0", 37},
        // Long entries and correct rounding.
        {"TieRoundsToEven", u"9007199254740993", 0x1p53},
        // Whole numbers times or divided by a power of ten whose exact result
        // lies a hair past the half-way point between two doubles: rounded
        // first to a wider register's 64 bits, they would come out one bit off.
        {"QuotientJustPastHalfway", u"-64777E-9", -0x1.0fb1c62d98b6fp-14},
        {"ProductJustPastHalfway", u"546846684756596e12", 0x1.c4574a2e7576dp+88},
        {"ProductJustBeforeHalfway", u"7633506540e22", 0x1.e1bdf31413939p+105},
        {"ProductOfSixteenDigits", u"8353985907800129E12", 0x1.afe415381ec23p+92},
        {"DigitFarBeyondTieRoundsUp", u"9007199254740993." + Repeat(u'0', 1000) + u"1", 0x1.0000000000001p+53},
        {"ManyThrees", u"0." + Repeat(u'3', 600), 0x1.5555555555555p-2},
        {"LongZerosThenExponent", u"1" + Repeat(u'0', 1000) + u"e-1000", 1},
        {"LeadingZeros", Repeat(u'0', 100000) + u"42", 42},
        {"FractionLeadingZeros", u"0." + Repeat(u'0', 320) + u"1e320", 0.1},
        // Too small for a double: zero or the nearest subnormal, never an error.
        {"SmallestSubnormal", u"4.9406564584124654e-324", 0x0.0000000000001p-1022},
        {"HalfSmallestRoundsToZero", u"2.4703282292062327e-324", 0},
        {"FarUnderflow", u"1e-400", 0},
        {"NegativeUnderflow", u"-1e-400", -0.0},
        {"HugeNegativeExponent", u"5e-" + Repeat(u'9', 100), 0},
    };
}

class ReadEntryNumberTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadEntryNumberTest, ReadsNearestDouble)
{
    const ReadCase &c = GetParam();
    // Each case is checked once for every locale UnderEachPinnedLocale runs the callback under,
    // and it must read the same value in each.
    UnderEachPinnedLocale([&c] {
        const double read = ReadEntryNumber(c.entry);
        // EXPECT_EQ holds -0.0 equal to 0.0, so this check alone cannot tell the underflow cases
        // apart; the hexfloat message shows the exact value read.
        EXPECT_EQ(read, c.expected) << std::hexfloat << read;
        // The sign check separates "-1e-400", which must give -0.0, from "1e-400", which must give
        // +0.0.
        EXPECT_EQ(std::signbit(read), std::signbit(c.expected));
    });
}

INSTANTIATE_TEST_SUITE_P(Entries, ReadEntryNumberTest, testing::ValuesIn(ReadCases()),
                         [](const auto &info) { return info.param.name; });

// Has no expected value, because every entry here must end in an overflow fault.
struct OverflowCase {
    std::string name;
    std::u16string entry;
};

void PrintTo(const OverflowCase &c, std::ostream *os) { *os << c.name; }

class ReadOverflowTest : public testing::TestWithParam<OverflowCase> {};

// A number beyond the largest double is an overflow fault of the reading step.
TEST_P(ReadOverflowTest, RaisesOverflow)
{
    // try with FAIL is used instead of EXPECT_THROW, so the catch can also require the conditions
    // to be overflow alone.
    try {
        ReadEntryNumber(GetParam().entry);
        // Some entries run to hundreds of digits, so the message keeps only their first 60 bytes.
        FAIL() << "no ArithmeticFault for " << Utf8(GetParam().entry).substr(0, 60);
    } catch (const ArithmeticFault &fault) {
        EXPECT_EQ(fault.Conditions(), ArithmeticConditions{.overflow = true});
    }
}

// HexJustPast is 16^256 = 2^1024, one step past the double range. HexRoundsUpToPowerOfTwo is
// 2^1024 - 1, which rounds up to 2^1024 and so overflows too.
INSTANTIATE_TEST_SUITE_P(Entries, ReadOverflowTest, testing::Values(
    OverflowCase{"Exponent", u"1e400"},
    OverflowCase{"Negative", u"-1e400"},
    OverflowCase{"HalfUlpAboveLargest", u"1.7976931348623159e308"},
    OverflowCase{"ManyDigits", u"1" + Repeat(u'0', 400)},
    OverflowCase{"HugeExponent", u"1e" + Repeat(u'9', 100)},
    OverflowCase{"HexDigits", u"&H" + Repeat(u'F', 300)},
    OverflowCase{"HexJustPast", u"&H1" + Repeat(u'0', 256)},
    OverflowCase{"HexRoundsUpToPowerOfTwo", u"&H" + Repeat(u'F', 256)},
    OverflowCase{"OctalDigits", u"&O" + Repeat(u'7', 400)}),
    [](const auto &info) { return info.param.name; });

TEST(ReadEntryNumberLimits, LargestHexAndOctalStillRead)
{
    // (2^53 - 1) * 2^971: the largest double, written out in hexadecimal.
    EXPECT_EQ(ReadEntryNumber(u"&H" + Repeat(u'F', 13) + u"8" + Repeat(u'0', 242)), DBL_MAX);
    // 1 followed by 341 octal zeros is 8^341 = 2^1023, the largest power of two a double holds.
    EXPECT_EQ(ReadEntryNumber(u"&O1" + Repeat(u'0', 341)), 0x1p1023);
}

// A mebibyte of entry is read in one pass with bounded memory; this checks
// the values, the benchmark checks the time.
TEST(ReadEntryNumberLimits, MebibyteEntries)
{
    const std::size_t mebi = std::size_t{1} << 20;
    // A mebibyte of leading blanks is skipped before the single digit is read.
    EXPECT_EQ(ReadEntryNumber(Repeat(u' ', mebi) + u"7"), 7);
    // The fraction is 10^-(2^20 + 1), and the exponent 1048577 is exactly 2^20 + 1, so the two
    // cancel and the entry reads exactly 1.
    EXPECT_EQ(ReadEntryNumber(u"0." + Repeat(u'0', mebi) + u"1e" + std::u16string(u"1048577")), 1);
    // A mebibyte of nines is near 10^1048576, far past DBL_MAX, so reading it faults.
    EXPECT_THROW(ReadEntryNumber(Repeat(u'9', mebi)), ArithmeticFault);
    // Zero digits alone never overflow, however many there are.
    EXPECT_EQ(ReadEntryNumber(u"&H" + Repeat(u'0', mebi)), 0);
}

} // namespace
} // namespace tempconv
