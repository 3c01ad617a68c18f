// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

namespace tempconv {

// For its lifetime, every +, -, * and / of the calling thread rounds once, to
// a double, as the core's promise of the same digits everywhere needs; the
// thread's own setting comes back at its end, also when an exception leaves.
//
// Only the x87 unit needs it. There (32-bit x86 without SSE2 arithmetic, as
// Debian's i386 baseline, the i686, has it) an operation is computed with a
// 64-bit significand and rounded again when the value is stored as a double.
// A result just past the half-way point between two doubles then lands on
// the half-way point first and goes to the even neighbour second, which can
// be the wrong one: the reader's short path (a whole number times or divided
// by a power of ten) and the conversions' additions of 40 and 273.15 meet such
// results. The x87's precision control set to a double's 53 bits rounds each
// operation once. The exponent keeps its wider range, which changes nothing
// here:
// - Overflow: a result beyond the largest double stays finite in a register,
//   but the conversions store every step as a double (temperature_registers.cpp),
//   and the store turns it into infinity and raises the overflow flag. Rounded
//   to 53 bits first, a value reaches 2^1024 exactly where the correctly
//   rounded result overflows, so the same results overflow as elsewhere. The
//   reader's short path stays below 2^127; its other paths check the range
//   themselves.
// - Subnormals: a result below the smallest normal double would be rounded a
//   second time, to fewer bits, by the store. No step here makes one. Every
//   conversion starts by adding or subtracting 40 or 273.15, whose sum with a
//   double is 0 or at least 2^-48 in size (a double that can cancel them is a
//   multiple of 2^-48); multiplying by 5 or 9 and dividing by 9 or 5 keeps
//   such a value above 2^-49, and a later shift by 40 or 273.15 again gives 0
//   or at least 2^-48. The reader's short path divides a whole number of 1 or
//   more by at most 10^22, and its other paths round with integer arithmetic.
// Everywhere else (amd64, arm64, ppc64el, s390x, x86 with SSE2 arithmetic)
// each operation already rounds once, and the scope does nothing.
#if (defined(__i386__) || defined(__x86_64__)) && !defined(__SSE2_MATH__)
class DoublePrecisionScope {
public:
    DoublePrecisionScope()
    {
        __asm__ volatile("fnstcw %0" : "=m"(m_callers));
        const auto doublePrecision = static_cast<unsigned short>((m_callers & ~PrecisionControl) | DoubleSignificand);
        __asm__ volatile("fldcw %0" : : "m"(doublePrecision) : "memory");
    }
    ~DoublePrecisionScope() { __asm__ volatile("fldcw %0" : : "m"(m_callers) : "memory"); }
    DoublePrecisionScope(const DoublePrecisionScope &) = delete;
    DoublePrecisionScope &operator=(const DoublePrecisionScope &) = delete;

private:
    // Bits 8 and 9 of the x87 control word: the significand every operation
    // rounds to (00: 24 bits, 10: 53 bits, 11: 64 bits, the default).
    static constexpr unsigned short PrecisionControl = 0x0300;
    static constexpr unsigned short DoubleSignificand = 0x0200;
    unsigned short m_callers;
};
#else
class DoublePrecisionScope {
public:
    DoublePrecisionScope() {}
    DoublePrecisionScope(const DoublePrecisionScope &) = delete;
    DoublePrecisionScope &operator=(const DoublePrecisionScope &) = delete;
};
#endif

} // namespace tempconv
