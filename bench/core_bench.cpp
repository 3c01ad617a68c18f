// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "core/conversion_table.h"
#include "core/entry_number.h"
#include "core/form_commands.h"
#include "core/memory_surface.h"
#include "core/result_line.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <string>

namespace {

using namespace tempconv;

// Typical entries, and the same digits as std::from_chars would want them.
const std::u16string Entries[] = {u"212", u"-40", u"98.6", u"1 000"};
// Same order as Entries, so a range index compares like with like. The blank in "1 000" is dropped
// because std::from_chars stops at it.
const std::string Digits[] = {"212", "-40", "98.6", "1000"};

void BM_ReadEntryNumber(benchmark::State &state)
{
    const std::u16string &entry = Entries[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadEntryNumber(entry));
}
// One run per entry index, 0 to 3.
BENCHMARK(BM_ReadEntryNumber)->DenseRange(0, 3);

void BM_FromChars(benchmark::State &state)
{
    const std::string &digits = Digits[state.range(0)];
    for (auto _ : state) {
        double value = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_FromChars)->DenseRange(0, 3);

void BM_ResultLine(benchmark::State &state)
{
    // Fed through DoNotOptimize on each iteration so the compiler cannot fold the formatting into
    // a constant; the value is (100 - 32) × 5 / 9.
    double value = 37.77777777777778;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(ResultLine(CelsiusPrefix, value));
    }
}
BENCHMARK(BM_ResultLine);

void BM_ToCharsOfRounded(benchmark::State &state)
{
    double value = 37.77777777777778;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        char buffer[32];
        // 32 chars is more than any double needs in its shortest form, so to_chars cannot fail for
        // lack of room.
        benchmark::DoNotOptimize(std::to_chars(buffer, buffer + sizeof buffer, std::round(value)).ptr);
    }
}
BENCHMARK(BM_ToCharsOfRounded);

void BM_RunConversion(benchmark::State &state)
{
    MemorySurface surface;
    surface.entry = u"98.6";
    // Each iteration reruns row 0 on the same entry "98.6" against a MemorySurface, with no window
    // involved.
    FormCommands commands(surface);
    for (auto _ : state)
        commands.RunConversion(ConversionTable[0]);
}
BENCHMARK(BM_RunConversion);

void BM_ReadMebibyteEntry(benchmark::State &state)
{
    // A mebibyte of code units, half of them blanks, which the cursor skips one by one.
    std::u16string entry(std::size_t{1} << 20, u'0');
    entry.back() = u'7';
    for (int i = 1; i < static_cast<int>(entry.size()); i += 2)
        entry[i] = u' ';
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadEntryNumber(entry));
    // Counts UTF-16 bytes, 2 per code unit, so the report gives throughput over the whole text.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(entry.size() * sizeof(char16_t)));
}
BENCHMARK(BM_ReadMebibyteEntry)->Unit(benchmark::kMillisecond);

} // namespace
