// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "expected_number.h"

#include "core/arithmetic_fault.h"
#include "core/conversion_table.h"
#include "core/entry_number.h"
#include "core/form_commands.h"
#include "core/memory_surface.h"
#include "core/result_line.h"
#include "core/temperature_registers.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

// Feeds arbitrary entries to the reader, the result lines and the conversion
// commands, and aborts (so libFuzzer keeps the input) as soon as one of them
// breaks its promise. The input bytes are little-endian UTF-16 code units, so
// lone surrogates, NULs and every other unit turn up; an odd last byte is
// dropped.
namespace tempconv::fuzz {
namespace {

constexpr ArithmeticConditions OverflowOnly{.overflow = true};
constexpr std::u16string_view DegreeSuffix = u" \u00B0";

class Checker {
public:
    explicit Checker(std::u16string_view entry) : m_entry(entry) {}

    void Require(bool holds, const char *promise) const
    {
        if (holds)
            return;
        std::fprintf(stderr, "\nBroken: %s\nEntry (%zu code units):", promise, m_entry.size());
        for (std::size_t i = 0; i < m_entry.size() && i < 400; ++i) {
            const char16_t unit = m_entry[i];
            if (unit >= 0x21 && unit < 0x7F)
                std::fprintf(stderr, "%c", static_cast<char>(unit));
            else
                std::fprintf(stderr, "<%04X>", static_cast<unsigned>(unit));
        }
        std::fprintf(stderr, "\n");
        std::abort();
    }

    // The reader's value, or nothing when it raised the overflow fault; both
    // checked against the independently worked out expectation.
    std::optional<double> Reading() const
    {
        const ExpectedNumber expected = ExpectedEntryNumber(m_entry);
        try {
            const double read = ReadEntryNumber(m_entry);
            Require(std::isfinite(read), "the reader returns a finite double");
            Require(!expected.overflow, "a number beyond the largest double raises the overflow fault");
            Require(std::bit_cast<std::uint64_t>(read) == std::bit_cast<std::uint64_t>(expected.value),
                    "the reader returns the correctly rounded double");
            return read;
        } catch (const ArithmeticFault &fault) {
            Require(fault.Conditions() == OverflowOnly, "the reader's only fault is overflow");
            Require(expected.overflow, "the reader faults only on numbers beyond the largest double");
            return std::nullopt;
        }
    }

    // prefix, "-" or nothing, digits without leading zeros, " °"; the digits
    // are `value` rounded with halves away from zero, and zero has no sign.
    void ResultLineFor(std::u16string_view line, std::u16string_view prefix, double value) const
    {
        Require(line.starts_with(prefix) && line.ends_with(DegreeSuffix), "a result line is prefix, number, \" °\"");
        std::u16string_view number = line.substr(prefix.size(), line.size() - prefix.size() - DegreeSuffix.size());
        const bool minus = number.starts_with(u'-');
        number.remove_prefix(minus ? 1 : 0);
        Require(!number.empty() && number.find_first_not_of(u"0123456789") == number.npos,
                "a result line's number is digits with an optional minus");
        Require(number == u"0" || !number.starts_with(u'0'), "a result line's number has no leading zeros");
        Require(!(minus && number == u"0"), "zero shows without a minus");

        const std::string ascii(number.begin(), number.end());
        const double shown = std::strtod(ascii.c_str(), nullptr);
        const double whole = std::trunc(value);
        const double expected = std::fabs(value - whole) >= 0.5 ? whole + std::copysign(1.0, value) : whole;
        Require(shown == std::fabs(expected) && minus == (expected < 0),
                "a result line shows the value rounded with halves away from zero");
    }

    // A conversion on a fresh window either completes, showing its own
    // picture alone and both lines, or faults on overflow and leaves lines and
    // pictures as they were.
    void Conversion(const ConversionRow &row, std::optional<double> read) const
    {
        MemorySurface surface;
        surface.entry = m_entry;
        const MemorySurface before = surface;
        FormCommands commands(surface);
        bool faulted = false;
        try {
            commands.RunConversion(row);
        } catch (const ArithmeticFault &fault) {
            Require(fault.Conditions() == OverflowOnly, "a conversion's only fault is overflow");
            faulted = true;
        }
        Require(surface.entry == m_entry, "a conversion leaves the entry as typed");
        const TemperatureRegisters &registers = commands.Registers();
        if (faulted) {
            Require(surface.lines == before.lines && surface.pictureVisible == before.pictureVisible,
                    "a faulting conversion leaves lines and pictures unchanged");
            Require(read ? std::isinf(registers.Read(row.destination))
                         : registers.F == 0 && registers.C == 0 && registers.K == 0,
                    "a conversion faults only on an infinite result, and an entry beyond the "
                    "double range leaves the registers alone");
            return;
        }
        Require(read.has_value(), "an entry beyond the double range ends the conversion with a fault");
        const double result = registers.Read(row.destination);
        Require(std::isfinite(result), "a completed conversion has a finite result");
        for (int slot = 1; slot <= PictureSlotCount; ++slot)
            Require(surface.pictureVisible[slot - 1] == (slot == row.pictureSlot),
                    "a completed conversion shows its own picture alone");
        ResultLineFor(surface.lines[0], row.line1Prefix, *read);
        ResultLineFor(surface.lines[1], row.line2Prefix, result);
    }

private:
    std::u16string_view m_entry;
};

std::u16string CodeUnits(const std::uint8_t *data, std::size_t size)
{
    std::u16string units;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        units += static_cast<char16_t>(data[i] | data[i + 1] << 8);
    return units;
}

} // namespace
} // namespace tempconv::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace tempconv;
    const std::u16string entry = fuzz::CodeUnits(data, size);
    const fuzz::Checker check(entry);
    const std::optional<double> read = check.Reading();
    if (read) {
        // The value itself and neighbours that probe the rounding of halves.
        const double half = *read + 0.5;
        for (const double value : {*read, -*read, half, std::nextafter(half, 0.0), *read / 9})
            check.ResultLineFor(ResultLine(CelsiusPrefix, value), CelsiusPrefix, value);
    }
    // Every row on every input: a conversion costs little next to the reading.
    for (const ConversionRow &row : ConversionTable)
        check.Conversion(row, read);
    return 0;
}
