// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "core/arithmetic_fault.h"
#include "core/double_precision_scope.h"
#include "core/entry_number.h"
#include "core/temperature_registers.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace tempconv {
namespace {

// 64777 / 10^9 lies a hair past the half-way point between two doubles:
// rounded once it is ...6f; rounded to 64 bits first and then to 53, ...6e.
TEST(DoublePrecisionScopeTest, RoundsEachOperationOnce)
{
    const DoublePrecisionScope precision;
    volatile double dividend = 64777;
    volatile double divisor = 1e9;
    volatile double quotient = dividend / divisor;
    EXPECT_EQ(quotient, 0x1.0fb1c62d98b6fp-14);
}

// True while long double arithmetic keeps more than a double's 53 bits, as
// the caller's x87 setting has it; a scope left behind would cut it to 53.
bool WiderThanDouble()
{
    volatile long double one = 1;
    volatile long double sum = one + 0x1p-60L;
    return sum != one;
}

// The core's operations put the caller's precision back, on their way out
// with a result and with a fault alike.
TEST(DoublePrecisionScopeTest, CallersPrecisionComesBack)
{
    if (!WiderThanDouble())
        GTEST_SKIP() << "long double arithmetic is no wider than a double's here, so nothing tells";
    { const DoublePrecisionScope precision; }
    EXPECT_TRUE(WiderThanDouble()) << "after a scope";
    EXPECT_EQ(ReadEntryNumber(u"98.6"), 98.6);
    EXPECT_TRUE(WiderThanDouble()) << "after reading a number";
    EXPECT_THROW(ReadEntryNumber(u"1e400"), ArithmeticFault);
    EXPECT_TRUE(WiderThanDouble()) << "after reading a number too large";
    TemperatureRegisters registers;
    ClearArithmeticStatus();
    registers.Convert(Scale::Fahrenheit, Scale::Celsius, 212);
    EXPECT_TRUE(WiderThanDouble()) << "after a conversion";
    EXPECT_THROW(registers.Convert(Scale::Celsius, Scale::Fahrenheit, DBL_MAX), ArithmeticFault);
    EXPECT_TRUE(WiderThanDouble()) << "after a conversion that overflowed";
}

} // namespace
} // namespace tempconv
