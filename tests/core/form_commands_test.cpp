// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "core/arithmetic_fault.h"
#include "core/conversion_table.h"
#include "core/form_commands.h"
#include "recording_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace tempconv {
namespace {

using Strings = std::vector<std::string>;
using Pictures = std::array<bool, PictureSlotCount>;

constexpr Pictures AllVisible{true, true, true, true, true, true};

// Slots are numbered from 1, so slot 1 sets index 0.
Pictures OnlyVisible(int slot)
{
    Pictures pictures{};
    pictures[slot - 1] = true;
    return pictures;
}

// Menu numbers run from 1 to 6, while ConversionTable is indexed from 0.
const ConversionRow &Row(int menuNumber) { return ConversionTable.at(menuNumber - 1); }

// Gives the last seven calls of each command: hide slots 1 to 6 in order, then show one.
// ShowOnly(1), for example, ends in "SetPictureVisible 1 true".
Strings ShowOnly(int slot)
{
    Strings calls;
    for (int each = 1; each <= PictureSlotCount; ++each)
        calls.push_back("SetPictureVisible " + std::to_string(each) + " false");
    calls.push_back("SetPictureVisible " + std::to_string(slot) + " true");
    return calls;
}

// Takes head by value, so it can append to it and return it without touching the caller's list.
Strings Concat(Strings head, const Strings &tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST(ConversionTableTest, SixRowsInMenuOrder)
{
    const std::array<std::string_view, 6> menuItems{"T1", "T2", "T3", "T4", "T5", "T6"};
    // Captions are compared exactly, so the trailing blanks in rows 1 and 4 are part of what is
    // expected.
    const std::array<std::u16string_view, 6> captions{
        u"Fahrenheit to Celsius ", u"Celsius to Fahrenheit", u"Kelvin to Celsius",
        u"Celsius to Kelvin ", u"Kelvin to Fahrenheit", u"Fahrenheit to Kelvin"};
    for (int number = 1; number <= 6; ++number) {
        EXPECT_EQ(Row(number).menuItem, menuItems[number - 1]);
        EXPECT_EQ(Row(number).caption, captions[number - 1]);
        EXPECT_EQ(Row(number).pictureSlot, number);
    }
    // Row 6 uses the "Kevin=" prefix as spelled; the FahrenheitToKevin case expects it on screen
    // too.
    EXPECT_EQ(Row(6).line2Prefix, u"Kevin=");
}

TEST(FormCommandsTest, ConversionMakesTenCallsInOrder)
{
    RecordingSurface surface;
    surface.entry = u"212";
    FormCommands commands(surface);
    commands.RunConversion(Row(1));
    EXPECT_EQ(surface.calls, Concat({"GetEntryText",
                                     "SetLineCaption 1 \"Fahrenheit=212 °\"",
                                     "SetLineCaption 2 \"Celsius=100 °\""},
                                    ShowOnly(1)));
    EXPECT_EQ(surface.entry, u"212");
    EXPECT_EQ(surface.pictureVisible, OnlyVisible(1));
}

TEST(FormCommandsTest, ClearMakesTenCallsInOrderAndKeepsRegisters)
{
    RecordingSurface surface;
    surface.entry = u"100";
    FormCommands commands(surface);
    commands.RunConversion(Row(2));
    surface.calls.clear();

    commands.RunClear();
    // Clear shows slot 1 after Row 2 had shown slot 2, so ClearPictureSlot here is slot 1.
    EXPECT_EQ(surface.calls, Concat({"SetEntryText \"\"", "SetLineCaption 1 \"\"", "SetLineCaption 2 \"\""}, ShowOnly(1)));
    EXPECT_EQ(surface.entry, u"");
    EXPECT_EQ(surface.lines, (std::array<std::u16string, 2>{}));
    EXPECT_EQ(surface.pictureVisible, OnlyVisible(1));
    // Clear changes only the window: the registers keep the 100 C and 212 F from the earlier
    // conversion.
    EXPECT_EQ(commands.Registers().C, 100);
    EXPECT_EQ(commands.Registers().F, 212);

    const Strings firstClear = surface.calls;
    surface.calls.clear();
    commands.RunClear();
    EXPECT_EQ(surface.calls, firstClear) << "Clear after Clear repeats the same calls";
}

struct CommandCase {
    const char *name;
    std::u16string entry;
    int menuNumber;
    std::u16string line1;
    std::u16string line2;
};

void PrintTo(const CommandCase &c, std::ostream *os) { *os << c.name; }

class ConversionCommandTest : public testing::TestWithParam<CommandCase> {};

// Each command leaves its two lines, only its own picture, and the entry as
// typed; running it again on the same entry changes nothing.
TEST_P(ConversionCommandTest, WritesLinesAndShowsItsPicture)
{
    const CommandCase &c = GetParam();
    RecordingSurface surface;
    surface.entry = c.entry;
    FormCommands commands(surface);
    commands.RunConversion(Row(c.menuNumber));
    EXPECT_EQ(Utf8(surface.lines[0]), Utf8(c.line1));
    EXPECT_EQ(Utf8(surface.lines[1]), Utf8(c.line2));
    EXPECT_EQ(surface.pictureVisible, OnlyVisible(c.menuNumber));
    EXPECT_EQ(surface.entry, c.entry);

    const Strings firstRun = surface.calls;
    surface.calls.clear();
    commands.RunConversion(Row(c.menuNumber));
    // The second run must log the same calls as the first, so nothing left over from the first run
    // changes what a command writes.
    EXPECT_EQ(surface.calls, firstRun);
}

// Lines show numbers rounded to whole degrees. Worked values: 0 F is -17.78 C, shown -18; 98.6 F
// shows 99 and converts to 37 C; 273.4 K is about 0.25 C, shown 0; 0 C is 273.15 K, shown 273.
INSTANTIATE_TEST_SUITE_P(Entries, ConversionCommandTest, testing::Values(
    CommandCase{"Boiling_FtoC", u"212", 1, u"Fahrenheit=212 °", u"Celsius=100 °"},
    CommandCase{"Boiling_CtoF", u"100", 2, u"Celsius=100 °", u"Fahrenheit=212 °"},
    CommandCase{"MinusForty", u"-40", 1, u"Fahrenheit=-40 °", u"Celsius=-40 °"},
    CommandCase{"EmptyEntryReadsZero", u"", 1, u"Fahrenheit=0 °", u"Celsius=-18 °"},
    CommandCase{"NoNumberReadsZero", u"warm", 2, u"Celsius=0 °", u"Fahrenheit=32 °"},
    CommandCase{"FractionShowsRounded", u"98.6", 1, u"Fahrenheit=99 °", u"Celsius=37 °"},
    CommandCase{"KelvinRoundsToZero", u"273.4", 3, u"Kelvin=273 °", u"Celsius=0 °"},
    CommandCase{"CelsiusToKelvin", u"0", 4, u"Celsius=0 °", u"Kelvin=273 °"},
    CommandCase{"CelsiusToKelvinBoiling", u"100", 4, u"Celsius=100 °", u"Kelvin=373 °"},
    CommandCase{"KelvinToFahrenheit", u"283.15", 5, u"Kelvin=283 °", u"Fahrenheit=50 °"},
    CommandCase{"FahrenheitToKevin", u"212", 6, u"Fahrenheit=212 °", u"Kevin=373 °"},
    CommandCase{"HexEntry", u"&H64", 2, u"Celsius=100 °", u"Fahrenheit=212 °"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FormCommandsTest, ThirdRegisterKeepsItsValue)
{
    MemorySurface surface;
    FormCommands commands(surface);
    surface.entry = u"100";
    commands.RunConversion(Row(2)); // Celsius to Fahrenheit
    surface.entry = u"300";
    // Row 3 writes K and C only, so F keeps the 212 from Row 2.
    commands.RunConversion(Row(3)); // Kelvin to Celsius
    EXPECT_EQ(commands.Registers().F, 212);
    EXPECT_EQ(commands.Registers().K, 300);
    // Compared exactly with the double subtraction 300 - 273.15, not with a rounded 26.85.
    EXPECT_EQ(commands.Registers().C, 300 - 273.15);
}

TEST(FormCommandsTest, ClearBeforeAnyCommandShowsNeutralPicture)
{
    MemorySurface surface;
    EXPECT_EQ(surface.pictureVisible, AllVisible);
    FormCommands commands(surface);
    commands.RunClear();
    EXPECT_EQ(surface.pictureVisible, OnlyVisible(ClearPictureSlot));
}

// An overflow ends the command after both registers are stored, before any
// line or picture changes.
TEST(FormCommandsTest, OverflowLeavesWindowAsItWas)
{
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    for (const double number : {1e308, -1e308}) {
        RecordingSurface surface;
        surface.lines = {u"Celsius=100 °", u"Fahrenheit=212 °"};
        surface.pictureVisible = OnlyVisible(2);
        // Celsius to Fahrenheit of ±1e308 goes past the double range once scaled by 9/5, so F
        // becomes an infinity of the same sign.
        surface.entry = number > 0 ? u"1E308" : u"-1E308";
        FormCommands commands(surface);
        EXPECT_THROW(commands.RunConversion(Row(2)), ArithmeticFault);
        // Only the entry read is logged: the fault comes before any caption or picture call.
        EXPECT_EQ(surface.calls, Strings{"GetEntryText"});
        EXPECT_EQ(surface.lines[0], u"Celsius=100 °");
        EXPECT_EQ(surface.lines[1], u"Fahrenheit=212 °");
        EXPECT_EQ(surface.pictureVisible, OnlyVisible(2));
        // C holds the number as read, and F holds the infinity that overflowed.
        EXPECT_EQ(commands.Registers().C, number);
        EXPECT_EQ(commands.Registers().F, number > 0 ? Infinity : -Infinity);
    }
}

// A number the reader cannot hold faults in the reading step: no register
// changes either.
TEST(FormCommandsTest, UnreadableNumberChangesNothing)
{
    RecordingSurface surface;
    surface.entry = u"1e400";
    FormCommands commands(surface);
    EXPECT_THROW(commands.RunConversion(Row(1)), ArithmeticFault);
    // 1e400 faults while it is being read, so both registers stay at their starting 0.
    EXPECT_EQ(commands.Registers().F, 0);
    EXPECT_EQ(commands.Registers().C, 0);
    EXPECT_EQ(surface.lines, (std::array<std::u16string, 2>{}));
    EXPECT_EQ(surface.pictureVisible, AllVisible);
}

// The surface fails at its k-th call: the command stops there, lets the
// failure through, and keeps what the earlier calls did. Both commands make
// ten calls: three for the entry and lines, six hides, one show.
class FailingSurfaceTest : public testing::TestWithParam<int> {
protected:
    RecordingSurface surface;
    // Parameters 1 to 10 make each of a command's ten calls the failing one in turn.
    int failing = GetParam();

    void SetUp() override
    {
        surface.entry = u"100";
        surface.lines = {u"old 1", u"old 2"};
        surface.failAtCall = failing;
    }

    void ExpectStoppedAtFailingCall()
    {
        // The calls before the failing one are logged; the failing call itself is not.
        EXPECT_EQ(static_cast<int>(surface.calls.size()), failing - 1);
        // Worked values: failing 1 to 4 hides nothing; failing 7 hides slots 1 to 3; failing 10 is
        // the show, after all six hides, so clamp caps it at 6. A slot stays visible if its number
        // is greater than hidden, because the surface starts with every picture visible.
        const int hidden = std::clamp(failing - 4, 0, PictureSlotCount); // calls 4 to 9 hide slots 1 to 6
        for (int slot = 1; slot <= PictureSlotCount; ++slot)
            EXPECT_EQ(surface.pictureVisible[slot - 1], slot > hidden) << "slot " << slot;
    }
};

TEST_P(FailingSurfaceTest, ConversionStopsAtTheFailingCall)
{
    FormCommands commands(surface);
    EXPECT_THROW(commands.RunConversion(Row(2)), SurfaceFailure);
    ExpectStoppedAtFailingCall();
    // Call 1 reads the entry; if it fails, no number is read, so the registers stay at 0.
    const bool converted = failing > 1;
    EXPECT_EQ(commands.Registers().C, converted ? 100 : 0);
    EXPECT_EQ(commands.Registers().F, converted ? 212 : 0);
    EXPECT_EQ(surface.lines[0], failing > 2 ? u"Celsius=100 °" : u"old 1");
    EXPECT_EQ(surface.lines[1], failing > 3 ? u"Fahrenheit=212 °" : u"old 2");
}

TEST_P(FailingSurfaceTest, ClearStopsAtTheFailingCall)
{
    FormCommands commands(surface);
    EXPECT_THROW(commands.RunClear(), SurfaceFailure);
    ExpectStoppedAtFailingCall();
    // Clear's first call empties the entry, so the entry keeps "100" only when that call is the
    // one that fails.
    EXPECT_EQ(surface.entry, failing > 1 ? u"" : u"100");
    EXPECT_EQ(surface.lines[0], failing > 2 ? u"" : u"old 1");
    EXPECT_EQ(surface.lines[1], failing > 3 ? u"" : u"old 2");
}

// Range's upper end is excluded, so this yields 1 to 10, one value for each of the ten calls.
INSTANTIATE_TEST_SUITE_P(EveryCall, FailingSurfaceTest, testing::Range(1, 11));

} // namespace
} // namespace tempconv
