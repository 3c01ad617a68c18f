// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "core/arithmetic_fault.h"
#include "core/conversion_table.h"
#include "core/form_commands.h"
#include "core/memory_surface.h"
#include "test_text.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <string>

// Writes what the core makes of each entry of a file (one a line, ASCII):
// the entry, then for each of the six conversions, run on a fresh window,
// both result lines, the source and destination registers' exact values in
// hexadecimal, and the fault's description (empty without one). The same
// file must come out byte for byte the same on every architecture.
// Usage: core_transcript ENTRIES > TRANSCRIPT
namespace tempconv {
namespace {

std::string Hexadecimal(double value)
{
    char buffer[48];
    const char *end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::hex).ptr;
    return std::string(static_cast<const char *>(buffer), end);
}

std::string Transcript(const std::string &entry, const ConversionRow &row)
{
    MemorySurface surface;
    surface.entry.assign(entry.begin(), entry.end());
    FormCommands commands(surface);
    std::string fault;
    try {
        commands.RunConversion(row);
    } catch (const ArithmeticFault &error) {
        fault = error.what();
    }
    const TemperatureRegisters &registers = commands.Registers();
    return Utf8(surface.lines[0]) + " | " + Utf8(surface.lines[1]) + " | " + Hexadecimal(registers.Read(row.source)) +
           " " + Hexadecimal(registers.Read(row.destination)) + " | " + fault;
}

} // namespace
} // namespace tempconv

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ENTRIES\n", argv[0]);
        return 2;
    }
    std::ifstream entries(argv[1]);
    if (!entries) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 2;
    }
    for (std::string entry; std::getline(entries, entry);) {
        std::string line = entry;
        for (const tempconv::ConversionRow &row : tempconv::ConversionTable)
            line += "\t" + std::string(row.menuItem) + " " + tempconv::Transcript(entry, row);
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
    return std::ferror(stdout) ? 1 : 0;
}
