#!/usr/bin/env python3
# Zorvin's Temp Conversion for Orvelle
# SPDX-License-Identifier: MIT
"""Writes the entries of the differential across architectures, one a line.

Usage: make_entries.py OUTPUT

The same file every time (a fixed seed; Python's generator gives the same
numbers on every machine). Python's floats are IEEE doubles rounded once, so
the entries that sit on the edges of the core's arithmetic are found here
with exact integer arithmetic, apart from the core:

- decimal numbers of every length from 1 to 40 digits (and some of hundreds)
  at every decimal exponent from -345 to 325, in every written form;
- the exact half-way points between neighbouring doubles, and numbers a hair
  above and below them, for the reader's rounding;
- whole numbers times or divided by a power of ten, and the first step of each
  conversion, whose exact result lies so near the half-way point between two
  doubles that rounding it twice (to 64 bits, then to 53, as the x87 unit
  does) gives another double than rounding it once;
- numbers whose conversion lies next to a half, where the result line rounds;
- "&H" and "&O" numbers of every length, ties at 53 bits, and up to 2^1024;
- numbers on either side of where each conversion, and the reader, overflow.
"""
import math
import random
import struct
import sys
from decimal import Decimal, getcontext
from fractions import Fraction

getcontext().prec = 1200  # every double and half-way point has an exact expansion shorter than this
rng = random.Random(26_2024)

DOUBLE_MAX = sys.float_info.max
SHIFT = 40.0
KELVIN_OFFSET = 273.15


def conversions():
    """The six conversions in menu order, each as its steps of one rounded
    double operation (the core's shift-scale-shift chain)."""
    f_to_c = [("+", SHIFT), ("*", 5.0), ("/", 9.0), ("-", SHIFT)]
    c_to_f = [("+", SHIFT), ("*", 9.0), ("/", 5.0), ("-", SHIFT)]
    return [
        f_to_c,
        c_to_f,
        [("-", KELVIN_OFFSET)],
        [("+", KELVIN_OFFSET)],
        [("-", KELVIN_OFFSET)] + c_to_f,
        f_to_c + [("+", KELVIN_OFFSET)],
    ]


def apply(value, steps):
    for operation, operand in steps:
        if operation == "+":
            value += operand
        elif operation == "-":
            value -= operand
        elif operation == "*":
            value *= operand
        else:
            value /= operand
    return value


def any_double():
    """A finite non-negative double, uniform over the bit patterns, so every
    exponent (subnormals included) is as likely."""
    while True:
        value = struct.unpack("<d", struct.pack("<Q", rng.getrandbits(63)))[0]
        if math.isfinite(value):
            return value


def sign():
    return rng.choice(["", "-", "+"])


def digits(count):
    return str(rng.randint(1, 9)) + "".join(rng.choice("0123456789") for _ in range(count - 1))


def exponent_text(exponent):
    mark = rng.choice("eE")
    if exponent >= 0 and rng.random() < 0.3:
        return f"{mark}+{exponent}"
    if rng.random() < 0.1:
        return f"{mark}{'-' if exponent < 0 else ''}{abs(exponent):04d}"
    return f"{mark}{exponent}"


def every_length_and_exponent(count):
    """0.d1d2...dn x 10^m for n = 1..40 (now and then hundreds) and every m
    from -345 to 325, written with the point in each place."""
    entries = []
    for i in range(count):
        length = 1 + i % 40
        if i % 97 == 0:
            length = rng.choice([100, 400, 799, 800, 801, 1200])
        magnitude = -345 + (i * 37) % 671
        number = digits(length)
        form = i % 5
        if form == 0:  # d.ddd and an exponent
            point = rng.randint(1, length)
            text = number[:point] + "." + number[point:] + exponent_text(magnitude - point)
        elif form == 1:  # 0.000ddd and an exponent
            zeros = rng.randint(0, 30)
            text = "0." + "0" * zeros + number + exponent_text(magnitude + zeros)
        elif form == 2 or abs(magnitude) > 40:  # whole digits and an exponent
            zeros = rng.randint(0, 3)
            text = number + "0" * zeros + exponent_text(magnitude - length - zeros)
        elif magnitude >= length:  # whole digits, no exponent
            text = number + "0" * (magnitude - length)
        elif magnitude > 0:
            text = number[:magnitude] + "." + number[magnitude:]
        else:
            text = "." + "0" * -magnitude + number
        entries.append(sign() + text)
    return entries


def scientific(value):
    """The exact expansion of a Decimal as d.ddd...e+N."""
    return f"{value:e}"


def just_below(mantissa):
    """The mantissa's last non-zero digit one lower, and nines after it."""
    body = mantissa.rstrip("0")
    return body[:-1] + str(int(body[-1]) - 1) + "9" * rng.randint(1, 40)


def halfway_entries(count):
    """The exact half-way point between a double and the next (a tie), with a
    1 far beyond it (just above), cut to 17 to 25 digits, and nudged down."""
    entries = []
    while len(entries) < count:
        lower = any_double()
        upper = Decimal(2) ** 1024 if lower == DOUBLE_MAX else Decimal(math.nextafter(lower, math.inf))
        mantissa, exponent = scientific((Decimal(lower) + upper) / 2).split("e")
        exponent = "e" + exponent
        way = len(entries) % 4
        if way == 0:
            text = mantissa + exponent
        elif way == 1:
            text = mantissa + "0" * rng.randint(0, 60) + "1" + exponent
        elif way == 2:
            text = mantissa[: rng.randint(18, 26)] + exponent
        else:
            text = just_below(mantissa) + exponent
        entries.append(sign() + text)
    return entries


def rounded(numerator, denominator, bits):
    """numerator/denominator (> 0) rounded to `bits` significant bits, ties to
    even, as (significand, binary exponent); no exponent limit."""
    exponent = numerator.bit_length() - denominator.bit_length() - bits
    while True:
        scaled_num = numerator << -exponent if exponent < 0 else numerator
        scaled_den = denominator << exponent if exponent > 0 else denominator
        significand, remainder = divmod(scaled_num, scaled_den)
        if significand >= 1 << bits:
            exponent += 1
        elif significand < 1 << (bits - 1):
            exponent -= 1
        else:
            break
    if 2 * remainder > scaled_den or (2 * remainder == scaled_den and significand & 1):
        significand += 1
    return significand, exponent


def rounded_twice_differs(exact):
    """Whether a positive exact value rounds to another double through 64
    bits first than it does straight to 53."""
    once = rounded(exact.numerator, exact.denominator, 53)
    wide, exponent = rounded(exact.numerator, exact.denominator, 64)
    twice = rounded(wide, 1, 53)
    return Fraction(once[0]) * Fraction(2) ** once[1] != Fraction(twice[0]) * Fraction(2) ** (twice[1] + exponent)


def near_halfway_product(power):
    """A whole number of at most 53 bits whose product with 5^power (the odd
    part of 10^power) has, below its top 53 bits, a 1 and then at least ten
    0s (or a 0 and ten 1s), then anything: exactly what 64-bit rounding turns
    into a half-way point. The low bits are picked and the whole number
    solved for them: 5^power is odd, so it has an inverse modulo 2^j."""
    odd = 5**power
    whole_bits = rng.randint(max(1, 67 - odd.bit_length()), 53)
    low_bits = whole_bits + odd.bit_length() - 53 - rng.randint(0, 1)
    near = rng.randint(1, (1 << (low_bits - 12)) - 1) * rng.choice([1, -1])
    low = ((1 << (low_bits - 1)) + near) * pow(odd, -1, 1 << low_bits) % (1 << low_bits)
    high = rng.randint(0, max(0, (1 << (whole_bits - low_bits)) - 1)) if whole_bits > low_bits else 0
    return (high << low_bits) + low


def near_halfway_dividend(power):
    """A whole number of at most 53 bits whose quotient by 5^power lies
    within a 2^-11 part of half a unit of the last place from the half-way
    point N * 2^-g between two doubles (N odd, of 54 bits): N * 5^power must
    be within 5^power / 2048 of a multiple of 2^g, so N is solved from the
    small difference c, and the whole number is (N * 5^power - c) / 2^g."""
    odd = 5**power
    exponent = rng.randint(1, 53 - odd.bit_length())  # the quotient lies below 2^exponent
    g = 54 - exponent
    c = rng.randrange(1, odd // 2048, 2) * rng.choice([1, -1])
    residue = c * pow(odd, -1, 1 << g) % (1 << g)
    lowest = -(-((1 << 53) - residue) >> g)
    highest = ((1 << 54) - 1 - residue) >> g
    n = residue + (rng.randint(lowest, highest) << g)
    return (n * odd - c) >> g


def twice_rounded_scaled_wholes(count):
    """Whole numbers of at most 53 bits times or divided by a power of ten:
    the reader's short path, where only rounding once gives the right
    double. Half of those made near a half-way point round twice to the
    other neighbour; those are kept."""
    entries = []
    while len(entries) < count:
        if rng.random() < 0.5:
            power = rng.randint(6, 22)
            whole = near_halfway_product(power)
            exact = Fraction(whole * 10**power)
        else:
            power = rng.randint(6, 22)
            whole = near_halfway_dividend(power)
            exact = Fraction(whole, 10**power)
            power = -power
        if 0 < whole <= 1 << 53 and rounded_twice_differs(exact):
            entries.append(rng.choice(["", "-"]) + str(whole) + exponent_text(power))
    return entries


def twice_rounded_first_steps(count):
    """Numbers whose sum with the first step's constant (40 or 273.15) lies a
    few units of the number's last place from the half-way point between
    two doubles: the constant's own binade, shifted by an odd multiple n of
    half its last place, is a half-way point; n of at most 41 bits leaves the
    number room for 13 or more bits below it."""
    entries = []
    while len(entries) < count:
        constant = rng.choice([SHIFT, KELVIN_OFFSET, -KELVIN_OFFSET])
        half_unit_exponent = math.frexp(constant)[1] - 54  # half of the constant's last place
        n = rng.randrange(1, 1 << rng.randint(20, 40), 2) * rng.choice([1, -1])
        room = 53 - abs(n).bit_length()
        nudge = rng.randint(1, (1 << (room - 12)) - 1) * rng.choice([1, -1])
        number = math.ldexp((n << room) + nudge, half_unit_exponent - room)
        exact = abs(Fraction(number) + Fraction(constant))
        if rounded_twice_differs(exact):
            entries.append(repr(number))  # shortest digits, which read back as the number exactly
    return entries


def inverse(steps, result):
    """The exact number the steps would take to `result` without rounding."""
    value = Fraction(result)
    for operation, operand in reversed(steps):
        operand = Fraction(operand)
        value = {"+": value - operand, "-": value + operand, "*": value / operand, "/": value * operand}[operation]
    return value


def next_to_result_halves(count):
    """Numbers whose conversion comes out next to n + 1/2, where the result
    line's rounding (halves away from zero) turns: the number that the exact
    formula takes to the half, and its neighbours a few units away."""
    entries = []
    steps_of = conversions()
    while len(entries) < count:
        steps = rng.choice(steps_of)
        whole = rng.randint(0, 1 << rng.randint(1, 51)) * rng.choice([1, -1])
        number = float(inverse(steps, whole + Fraction(1, 2)))
        towards = rng.choice([math.inf, -math.inf])
        for _ in range(rng.randint(0, 3)):
            number = math.nextafter(number, towards)
        entries.append(rng.choice([repr(number), scientific(Decimal(number))]))
    return entries


def radix_entries(count):
    """&H and &O numbers: every length up to past 2^1024, ties and near-ties
    at 53 bits, leading zeros, either case."""
    entries = []
    for i in range(count):
        hexadecimal = i % 2 == 0
        letter = rng.choice("Hh" if hexadecimal else "Oo")
        digit_set = "0123456789ABCDEFabcdef" if hexadecimal else "01234567"
        bits_per_digit = 4 if hexadecimal else 3
        way = i % 6
        if way < 3:  # any length
            length = 1 + (i // 6) % (1030 // bits_per_digit)
            text = rng.choice(digit_set[1:]) + "".join(rng.choice(digit_set) for _ in range(length - 1))
        elif way == 3:  # a 53-bit significand and a half, then maybe a last 1 far below
            value = (rng.getrandbits(52) | 1 << 52) * 2 + 1
            tail = rng.randint(0, 900)
            value <<= tail
            if tail and rng.random() < 0.5:
                value += 1
            text = format(value, "X" if hexadecimal else "o")
        elif way == 4:  # around 2^1024, where the reader overflows
            value = (1 << 1024) - (1 << 970) + rng.randint(-(1 << 975), 1 << 975)
            text = format(value, "X" if hexadecimal else "o")
        else:  # a whole double written out
            value = int(any_double()) or rng.getrandbits(64)
            text = format(value, "X" if hexadecimal else "o")
        entries.append("&" + letter + "0" * rng.choice([0, 0, 0, 1, 7]) + text)
    return entries


def first_overflowing(steps, direction):
    """The double nearest zero, in `direction` (1 or -1), whose conversion
    overflows; found by bisection over the bit patterns."""
    low, high = 0, struct.unpack("<Q", struct.pack("<d", DOUBLE_MAX))[0]
    as_double = lambda bits: direction * struct.unpack("<d", struct.pack("<Q", bits))[0]
    if math.isfinite(apply(as_double(high), steps)):
        return None
    while high - low > 1:
        middle = (low + high) // 2
        if math.isfinite(apply(as_double(middle), steps)):
            low = middle
        else:
            high = middle
    return as_double(high)


def near_overflow(per_side):
    """Numbers on either side of where each conversion first overflows, and
    of the largest double, written shortest, exactly and (for whole numbers)
    in hexadecimal."""
    edges = [DOUBLE_MAX, -DOUBLE_MAX]
    for steps in conversions():
        for direction in (1, -1):
            edge = first_overflowing(steps, direction)
            if edge is not None:
                edges.append(edge)
    entries = []
    for edge in edges:
        number = edge
        for _ in range(per_side):
            number = math.nextafter(number, 0.0)
        for _ in range(2 * per_side + 1):
            entries.append(repr(number))
            entries.append(scientific(Decimal(number)))
            if number > 0:
                entries.append("&H" + format(int(number), "X"))
            number = math.nextafter(number, math.copysign(math.inf, number))
            if math.isinf(number):
                break
    # Just below, at and just above the point half-way from the largest
    # double to 2^1024, where reading overflows.
    limit = scientific(Decimal(DOUBLE_MAX) + (Decimal(2) ** 1024 - Decimal(DOUBLE_MAX)) / 2)
    mantissa, exponent = limit.split("e")
    entries += [limit, mantissa + "0001e" + exponent, just_below(mantissa) + "e" + exponent]
    return entries


def main():
    entries = (
        ["212", "-40", "98.6", "8353985907800129E12", "-64777E-9", "&H64", "&O144"]
        + every_length_and_exponent(26_000)
        + halfway_entries(8_000)
        + twice_rounded_scaled_wholes(3_000)
        + twice_rounded_first_steps(3_000)
        + next_to_result_halves(9_000)
        + radix_entries(5_000)
        + near_overflow(40)
    )
    assert len(entries) >= 50_000, len(entries)
    with open(sys.argv[1], "w", encoding="ascii", newline="\n") as out:
        out.write("".join(entry + "\n" for entry in entries))


if __name__ == "__main__":
    main()
