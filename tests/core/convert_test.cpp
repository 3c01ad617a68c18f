// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "core/arithmetic_fault.h"
#include "core/temperature_registers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace tempconv {
namespace {

constexpr double Untouched = 0x1.5p3; // what the third register holds before
constexpr double Infinity = std::numeric_limits<double>::infinity();

struct ConvertCase {
    const char *name;
    Scale source;
    Scale destination;
    double number;
    double expected;
};

void PrintTo(const ConvertCase &c, std::ostream *os) { *os << c.name; }

Scale ThirdScale(Scale a, Scale b)
{
    for (Scale s : {Scale::Fahrenheit, Scale::Celsius, Scale::Kelvin})
        if (s != a && s != b)
            return s;
    return a;
}

TemperatureRegisters Prefilled()
{
    TemperatureRegisters registers;
    registers.F = registers.C = registers.K = Untouched;
    return registers;
}

class ConvertTest : public testing::TestWithParam<ConvertCase> {};

// Stores the number in the source register and the exact expected double in
// the destination, leaves the third register alone and raises no fault.
TEST_P(ConvertTest, WritesSourceAndDestinationOnly)
{
    const ConvertCase &c = GetParam();
    TemperatureRegisters registers = Prefilled();
    ClearArithmeticStatus();
    ASSERT_NO_THROW(registers.Convert(c.source, c.destination, c.number));
    EXPECT_EQ(registers.Read(c.source), c.number);
    EXPECT_EQ(registers.Read(c.destination), c.expected)
        << std::hexfloat << registers.Read(c.destination) << " instead of " << c.expected;
    EXPECT_EQ(registers.Read(ThirdScale(c.source, c.destination)), Untouched);
}

constexpr Scale F = Scale::Fahrenheit;
constexpr Scale C = Scale::Celsius;
constexpr Scale K = Scale::Kelvin;

INSTANTIATE_TEST_SUITE_P(WorkedValues, ConvertTest, testing::Values(
    ConvertCase{"F212_C100", F, C, 212, 100},
    ConvertCase{"F32_C0", F, C, 32, 0},
    ConvertCase{"Fminus40_Cminus40", F, C, -40, -40},
    ConvertCase{"C100_F212", C, F, 100, 212},
    ConvertCase{"C0_F32", C, F, 0, 32},
    ConvertCase{"Cminus40_Fminus40", C, F, -40, -40},
    ConvertCase{"K373_15_C100", K, C, 373.15, 100},
    ConvertCase{"K273_15_C0", K, C, 273.15, 0},
    ConvertCase{"K0_Cminus273_15", K, C, 0, -273.15},
    ConvertCase{"C0_K273_15", C, K, 0, 273.15},
    ConvertCase{"C100_K373_15", C, K, 100, 373.15},
    ConvertCase{"K373_15_F212", K, F, 373.15, 212},
    ConvertCase{"K283_15_F50", K, F, 283.15, 50},
    ConvertCase{"F212_K373_15", F, K, 212, 373.15},
    ConvertCase{"F32_K273_15", F, K, 32, 273.15}),
    [](const auto &info) { return std::string(info.param.name); });

// Inexact results whose last bits differ from those of a reordered formula,
// (F - 32) * 5 / 9, C * 9 / 5 + 32, or a multiplication by a ready-made 5/9,
// 9/5 or 1.8: only the shift-scale-shift chain of double steps gives these.
INSTANTIATE_TEST_SUITE_P(ExactBits, ConvertTest, testing::Values(
    ConvertCase{"F0_C", F, C, 0, -0x1.1c71c71c71c72p+4},
    ConvertCase{"F142_3_C", F, C, 142.3, 0x1.ea38e38e38e38p+5},
    ConvertCase{"Cminus4_6_F", C, F, -4.6, 0x1.7b851eb851eb6p+4},
    ConvertCase{"K237_9_F", K, F, 237.9, -0x1.f733333333325p+4},
    ConvertCase{"F263_8_K", F, K, 263.8, 0x1.91ed82d82d82dp+8},
    ConvertCase{"K273_55_C", K, C, 273.55, 0x1.9999999999c00p-2}),
    [](const auto &info) { return std::string(info.param.name); });

// The first step's exact sum lies a hair past the half-way point between two
// doubles: rounded once, as a double operation rounds, it goes to the nearer
// one; rounded first to a wider register's 64 bits (the x87's), it lands on
// the half-way point and then goes to the even neighbour, one bit off.
INSTANTIATE_TEST_SUITE_P(SumJustPastHalfway, ConvertTest, testing::Values(
    ConvertCase{"F0_00189_C", F, C, 0x1.efb8aa59e4008p-10, -0x1.1c6d798213aa0p+4},
    ConvertCase{"C0_00189_F", C, F, 0x1.efb8aa59e4008p-10, 0x1.0006f898cbaa2p+5},
    ConvertCase{"Cminus1_2eminus7_K", C, K, -0x1.0522fbfff0c80p-23, 0x1.112666645c207p+8},
    ConvertCase{"K0_000154_C", K, C, 0x1.430b669affe68p-13, -0x1.11265c4e0b319p+8}),
    [](const auto &info) { return std::string(info.param.name); });

// Adding or subtracting the offset never overflows a finite number.
INSTANTIATE_TEST_SUITE_P(LargestDouble, ConvertTest, testing::Values(
    ConvertCase{"Kmax_C", K, C, DBL_MAX, DBL_MAX},
    ConvertCase{"Cmax_K", C, K, DBL_MAX, DBL_MAX},
    ConvertCase{"Kminusmax_C", K, C, -DBL_MAX, -DBL_MAX},
    ConvertCase{"Cminusmax_K", C, K, -DBL_MAX, -DBL_MAX}),
    [](const auto &info) { return std::string(info.param.name); });

class ConvertOverflowTest : public testing::TestWithParam<ConvertCase> {};

// The fault comes after both stores: the source holds the number, the
// destination the infinity that overflowed, the third register is unchanged.
TEST_P(ConvertOverflowTest, RaisesOverflowAfterBothStores)
{
    const ConvertCase &c = GetParam();
    TemperatureRegisters registers = Prefilled();
    ClearArithmeticStatus();
    try {
        registers.Convert(c.source, c.destination, c.number);
        FAIL() << "no ArithmeticFault";
    } catch (const ArithmeticFault &fault) {
        EXPECT_EQ(fault.Conditions(), ArithmeticConditions{.overflow = true});
        EXPECT_STREQ(fault.what(), "overflow");
    }
    EXPECT_EQ(registers.Read(c.source), c.number);
    EXPECT_EQ(registers.Read(c.destination), c.expected);
    EXPECT_EQ(registers.Read(ThirdScale(c.source, c.destination)), Untouched);
}

// Fahrenheit to Celsius of 1e308 faults too: (1e308 + 40) * 5 leaves the double
// range although the final result would fit, and every step is a double.
INSTANTIATE_TEST_SUITE_P(Overflow, ConvertOverflowTest, testing::Values(
    ConvertCase{"C1e308_F", C, F, 1e308, Infinity},
    ConvertCase{"Cminus1e308_F", C, F, -1e308, -Infinity},
    ConvertCase{"F1e308_C", F, C, 1e308, Infinity},
    ConvertCase{"F1e308_K", F, K, 1e308, Infinity},
    ConvertCase{"K1e308_F", K, F, 1e308, Infinity},
    ConvertCase{"Kminusmax_F", K, F, -DBL_MAX, -Infinity}),
    [](const auto &info) { return std::string(info.param.name); });

void RaiseOverflowFlag()
{
    volatile double big = DBL_MAX;
    volatile double doubled = big * 2;
    (void)doubled;
}

// The flag test sees everything since ClearArithmeticStatus (the reading of
// the number included) and nothing from before it.
TEST(ArithmeticStatusTest, CoversExactlyWhatFollowsTheClear)
{
    TemperatureRegisters registers;
    RaiseOverflowFlag();
    ClearArithmeticStatus();
    EXPECT_NO_THROW(registers.Convert(F, C, 212));

    ClearArithmeticStatus();
    RaiseOverflowFlag();
    EXPECT_THROW(registers.Convert(F, C, 212), ArithmeticFault);
    EXPECT_EQ(registers.C, 100) << "the fault is raised after the result is stored";
}

TEST(ArithmeticFaultTest, NamesEveryConditionFound)
{
    const ArithmeticFault all({.invalidOperation = true, .divisionByZero = true, .overflow = true});
    EXPECT_STREQ(all.what(), "overflow, division by zero, invalid operation");
    EXPECT_STREQ(ArithmeticFault({.invalidOperation = true}).what(), "invalid operation");
}

TEST(TemperatureRegistersTest, StartAtZero)
{
    const TemperatureRegisters registers;
    EXPECT_EQ(registers.F, 0.0);
    EXPECT_EQ(registers.C, 0.0);
    EXPECT_EQ(registers.K, 0.0);
}

} // namespace
} // namespace tempconv
