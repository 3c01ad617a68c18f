// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "asset_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace tempconv {
namespace {

constexpr std::array<std::uint8_t, 8> PngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

struct IconPng
{
    const char *name;
    const char *path;
    std::uint32_t side;
};

void PrintTo(const IconPng &png, std::ostream *os) { *os << png.path; }

class IconPngFile : public testing::TestWithParam<IconPng>
{
};

// The first chunk, IHDR, holds the width and height.
TEST_P(IconPngFile, IsASquarePngOfItsSize)
{
    const Bytes png = ReadAsset(GetParam().path);
    ASSERT_GE(png.size(), 24u);
    EXPECT_TRUE(std::equal(PngSignature.begin(), PngSignature.end(), png.begin()));
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    EXPECT_EQ(BigEndianAt(png, 16, 4), GetParam().side) << "width";
    EXPECT_EQ(BigEndianAt(png, 20, 4), GetParam().side) << "height";
}

INSTANTIATE_TEST_SUITE_P(DesktopIcons, IconPngFile,
                         testing::Values(IconPng{"icon32", "icon/icon-32.png", 32},
                                         IconPng{"icon128", "icon/icon-128.png", 128}),
                         [](const testing::TestParamInfo<IconPng> &info) { return std::string(info.param.name); });

} // namespace
} // namespace tempconv
