// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

namespace tempconv {

// The floating-point conditions that end a conversion. Underflow and inexact
// are deliberately absent: nearly every division by 9 is inexact.
struct ArithmeticConditions {
    bool invalidOperation = false;
    bool divisionByZero = false;
    bool overflow = false;

    bool Any() const { return invalidOperation || divisionByZero || overflow; }
    bool operator==(const ArithmeticConditions &) const = default;
};

// Raised when a conversion (or the reading of its number) met one of the
// conditions above; what() names them, e.g. "overflow".
class ArithmeticFault : public std::runtime_error {
public:
    explicit ArithmeticFault(ArithmeticConditions conditions);
    const ArithmeticConditions &Conditions() const { return m_conditions; }

private:
    ArithmeticConditions m_conditions;
};

// Clears every floating-point exception flag of the calling thread.
void ClearArithmeticStatus();

// Raises ArithmeticFault if invalid operation, division by zero or overflow
// has been flagged since the last ClearArithmeticStatus().
void TestArithmeticStatus();

} // namespace tempconv
