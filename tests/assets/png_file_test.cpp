// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "asset_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace tempconv {
namespace {

// Checks each desktop icon PNG, at ordinary and double density, against its expected side and
// colour type. Each case reads its own file, checks the 8-byte signature, and then checks that the
// first chunk is IHDR. The width sits at bytes 16–19 and the height at 20–23, both big-endian. The
// colour type is at byte 25, after the bit depth at byte 24.
constexpr std::array<std::uint8_t, 8> PngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// PNG colour types (IHDR byte 25).
constexpr std::uint8_t Paletted = 3;
// These are the PNG standard's colour type codes: 3 stores palette indices and 6 stores red,
// green, blue and alpha samples.
constexpr std::uint8_t TrueColourWithAlpha = 6;

// The name becomes the gtest test name suffix, so it keeps to letters, digits and underscores.
struct IconPng
{
    const char *name;
    const char *path;
    std::uint32_t side;
    std::uint8_t colourType;
};

// Makes gtest show the asset path when a case fails.
void PrintTo(const IconPng &png, std::ostream *os) { *os << png.path; }

// The fixture is empty: each case reads its file inside the test body, so a file that cannot be
// read fails only that case.
class IconPngFile : public testing::TestWithParam<IconPng>
{
};

// The first chunk, IHDR, holds the width, the height and the colour type.
TEST_P(IconPngFile, IsASquarePngOfItsSizeAndColours)
{
    const Bytes png = ReadAsset(GetParam().path);
    // The 24 bytes cover the signature, the IHDR length and type, and the width and height. The
    // colour type read uses at(), so a shorter file throws instead.
    ASSERT_GE(png.size(), 24u);
    EXPECT_TRUE(std::equal(PngSignature.begin(), PngSignature.end(), png.begin()));
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    EXPECT_EQ(BigEndianAt(png, 16, 4), GetParam().side) << "width";
    EXPECT_EQ(BigEndianAt(png, 20, 4), GetParam().side) << "height";
    EXPECT_EQ(png.at(25), GetParam().colourType) << "colour type";
}

// Pixel art in the 16-colour palette up to 32 pixels on screens of ordinary
// density; painted smooth, with transparent corners, everywhere else.
INSTANTIATE_TEST_SUITE_P(DesktopIcons, IconPngFile,
                         testing::Values(IconPng{"icon16", "icon/icon-16.png", 16, Paletted},
                                         IconPng{"icon22", "icon/icon-22.png", 22, Paletted},
                                         IconPng{"icon24", "icon/icon-24.png", 24, Paletted},
                                         IconPng{"icon32", "icon/icon-32.png", 32, Paletted},
                                         IconPng{"icon48", "icon/icon-48.png", 48, TrueColourWithAlpha},
                                         IconPng{"icon64", "icon/icon-64.png", 64, TrueColourWithAlpha},
                                         IconPng{"icon128", "icon/icon-128.png", 128, TrueColourWithAlpha},
                                         IconPng{"icon256", "icon/icon-256.png", 256, TrueColourWithAlpha},
                                         IconPng{"icon16_double_density", "icon/icon-16@2.png", 32, TrueColourWithAlpha},
                                         IconPng{"icon22_double_density", "icon/icon-22@2.png", 44, TrueColourWithAlpha},
                                         IconPng{"icon24_double_density", "icon/icon-24@2.png", 48, TrueColourWithAlpha},
                                         IconPng{"icon32_double_density", "icon/icon-32@2.png", 64, TrueColourWithAlpha},
                                         IconPng{"icon48_double_density", "icon/icon-48@2.png", 96, TrueColourWithAlpha},
                                         IconPng{"icon64_double_density", "icon/icon-64@2.png", 128, TrueColourWithAlpha},
                                         IconPng{"icon128_double_density", "icon/icon-128@2.png", 256, TrueColourWithAlpha},
                                         IconPng{"icon256_double_density", "icon/icon-256@2.png", 512, TrueColourWithAlpha}),
                         [](const testing::TestParamInfo<IconPng> &info) { return std::string(info.param.name); });

} // namespace
} // namespace tempconv
