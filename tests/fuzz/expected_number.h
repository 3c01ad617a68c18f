// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace tempconv::fuzz {

// What the entry reader must make of an entry: either a number beyond the
// largest double, or the value.
struct ExpectedNumber {
    bool overflow = false;
    double value = 0.0;
};

// Works the expectation out apart from the reader: a scanner of its own cuts
// the number out of the entry, and the C library's strtod, a different
// implementation from the one the reader leans on, rounds it ("&H" and "&O"
// numbers as hexadecimal floating-point text). An entry without a number
// expects +0.
ExpectedNumber ExpectedEntryNumber(std::u16string_view entry);

} // namespace tempconv::fuzz
