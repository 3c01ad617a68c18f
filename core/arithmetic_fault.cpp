// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "core/arithmetic_fault.h"

#include <cfenv>

namespace tempconv {
namespace {

// Names appear in a fixed order, joined by ", ". Overflow plus invalid operation gives "overflow,
// invalid operation", and no conditions give an empty string.
std::string DescribeConditions(const ArithmeticConditions &conditions)
{
    std::string text;
    const auto add = [&text](bool present, const char *name) {
        if (!present)
            return;
        if (!text.empty())
            text += ", ";
        text += name;
    };
    add(conditions.overflow, "overflow");
    add(conditions.divisionByZero, "division by zero");
    add(conditions.invalidOperation, "invalid operation");
    return text;
}

} // namespace

ArithmeticFault::ArithmeticFault(ArithmeticConditions conditions)
    : std::runtime_error(DescribeConditions(conditions)), m_conditions(conditions)
{
}

void ClearArithmeticStatus()
{
    // Underflow and inexact are cleared too, so a later test sees only what happened after this
    // call.
    std::feclearexcept(FE_ALL_EXCEPT);
}

void TestArithmeticStatus()
{
    // Underflow and inexact are not tested, so they never end a conversion.
    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    const ArithmeticConditions found{
        .invalidOperation = (raised & FE_INVALID) != 0,
        .divisionByZero = (raised & FE_DIVBYZERO) != 0,
        .overflow = (raised & FE_OVERFLOW) != 0,
    };
    if (found.Any())
        throw ArithmeticFault(found);
}

} // namespace tempconv
