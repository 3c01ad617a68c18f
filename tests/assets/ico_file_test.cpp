// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "asset_bytes.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace tempconv {
namespace {

// Checks the application icon file byte for byte against one fixed layout: a 6-byte ICONDIR with a
// single 16-byte entry, then one resource made of a BITMAPINFOHEADER, a 16-colour palette, a 4-bit
// colour bitmap and a 1-bit mask. The constants chain each part's offset onto the one before, so
// the tests and the header table share one picture of the file. Worked through: the resource is 40
// + 64 + 512 + 128 = 744 bytes, so the file is 22 + 744 = 766 bytes, with the palette at 62, the
// bitmap at 126 and the mask at 638.
constexpr std::size_t DirectorySize = 6 + 16;
constexpr std::size_t InfoHeaderSize = 40;
constexpr std::size_t PaletteSize = 16 * 4;
// Each row is 32 pixels of 4 bits, which is 16 bytes and already a multiple of 4, so the rows need
// no padding.
constexpr std::size_t ColourBitmapSize = 32 * 16; // 32 rows of 32 four-bit pixels
constexpr std::size_t MaskSize = 32 * 4;          // 32 rows of 32 bits
constexpr std::size_t ResourceSize = InfoHeaderSize + PaletteSize + ColourBitmapSize + MaskSize;
constexpr std::size_t PaletteOffset = DirectorySize + InfoHeaderSize;
constexpr std::size_t ColourBitmapOffset = PaletteOffset + PaletteSize;
constexpr std::size_t MaskOffset = ColourBitmapOffset + ColourBitmapSize;

// One little-endian header field: where it starts in the file, how many bytes it has, and the
// value it must hold.
struct Field
{
    const char *name;
    std::size_t offset;
    std::size_t size;
    std::uint32_t expected;
};

// The offsets count from the start of the file, so the bitmap header's fields begin at 22, the
// DirectorySize.
constexpr Field HeaderFields[] = {
    {"ICONDIR reserved", 0, 2, 0},
    {"ICONDIR type (icon)", 2, 2, 1},
    {"ICONDIR image count", 4, 2, 1},
    {"entry width", 6, 1, 32},
    {"entry height", 7, 1, 32},
    {"entry colour count", 8, 1, 16},
    {"entry reserved", 9, 1, 0},
    {"entry planes", 10, 2, 1},
    {"entry bits per pixel", 12, 2, 4},
    {"entry bytes in resource", 14, 4, ResourceSize},
    {"entry image offset", 18, 4, DirectorySize},
    {"header size", 22, 4, InfoHeaderSize},
    {"bitmap width", 26, 4, 32},
    {"bitmap height (colour bitmap and mask)", 30, 4, 64},
    {"bitmap planes", 34, 2, 1},
    {"bitmap bits per pixel", 36, 2, 4},
    {"bitmap compression (none)", 38, 4, 0},
    {"bitmap image size", 42, 4, ColourBitmapSize + MaskSize},
    {"horizontal pixels per metre", 46, 4, 0},
    {"vertical pixels per metre", 50, 4, 0},
    {"colours used", 54, 4, 16},
    {"important colours", 58, 4, 0},
};

// Black, maroon, green, olive, navy, purple, teal, silver, gray, red, lime,
// yellow, blue, fuchsia, aqua, white, as RGBQUADs: blue, green, red, zero.
constexpr std::array<std::uint8_t, PaletteSize> StandardPalette = {
    0x00, 0x00, 0x00, 0, 0x00, 0x00, 0x80, 0, 0x00, 0x80, 0x00, 0, 0x00, 0x80, 0x80, 0,
    0x80, 0x00, 0x00, 0, 0x80, 0x00, 0x80, 0, 0x80, 0x80, 0x00, 0, 0xC0, 0xC0, 0xC0, 0,
    0x80, 0x80, 0x80, 0, 0x00, 0x00, 0xFF, 0, 0x00, 0xFF, 0x00, 0, 0x00, 0xFF, 0xFF, 0,
    0xFF, 0x00, 0x00, 0, 0xFF, 0x00, 0xFF, 0, 0xFF, 0xFF, 0x00, 0, 0xFF, 0xFF, 0xFF, 0,
};

class IconFile : public testing::Test
{
protected:
    // Each test gets a fresh copy of the file, and a missing asset makes ReadAsset throw in every
    // test.
    const Bytes ico = ReadAsset("icon/icon.ico");
};

TEST_F(IconFile, IsExactlyTheDirectoryAndOneResource)
{
    EXPECT_EQ(ico.size(), DirectorySize + ResourceSize);
}

TEST_F(IconFile, HeadersDescribeOneOpaque32By32ImageIn16Colours)
{
    for (const Field &field : HeaderFields) {
        SCOPED_TRACE(field.name);
        EXPECT_EQ(LittleEndianAt(ico, field.offset, field.size), field.expected);
    }
}

TEST_F(IconFile, PaletteIsTheStandard16ColoursInOrder)
{
    ASSERT_GE(ico.size(), PaletteOffset + PaletteSize);
    EXPECT_EQ(Bytes(ico.begin() + PaletteOffset, ico.begin() + PaletteOffset + PaletteSize),
              Bytes(StandardPalette.begin(), StandardPalette.end()));
}

TEST_F(IconFile, MaskLeavesEveryPixelOpaque)
{
    // An exact size means the mask runs to the end of the file, which lets the slice end at
    // ico.end().
    ASSERT_EQ(ico.size(), MaskOffset + MaskSize);
    EXPECT_EQ(Bytes(ico.begin() + MaskOffset, ico.end()), Bytes(MaskSize, 0));
}

// Guards against a blank or single-colour bitmap from a writer that lost the pixels.
TEST_F(IconFile, PictureUsesSeveralColours)
{
    // This check keeps the plain [] reads in the loop within the file.
    ASSERT_GE(ico.size(), MaskOffset);
    std::set<int> colours;
    for (std::size_t i = ColourBitmapOffset; i < MaskOffset; ++i) {
        // Each byte packs two palette indices, and both halves count toward the four or more
        // distinct colours the test requires.
        colours.insert(ico[i] >> 4);
        colours.insert(ico[i] & 0x0F);
    }
    EXPECT_GE(colours.size(), 4u);
}

} // namespace
} // namespace tempconv
