// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace tempconv {

// Reads the number at the start of an entry. Blanks, tabs and line feeds are
// skipped wherever they stand; then either "&H"/"&O" and hexadecimal/octal
// digits (a non-negative whole number), or an optional sign, digits with an
// optional "." fraction and an optional "E"/"e" exponent with its own sign.
// Reading stops at the first character that cannot continue the number; a text
// without a number at its start reads 0. The result is the nearest double
// (ties to even), whatever the locale. A number beyond the largest double
// raises ArithmeticFault (overflow); one too small reads 0 or a subnormal.
// Runs in time linear in the length of the text.
double ReadEntryNumber(std::u16string_view text);

} // namespace tempconv
