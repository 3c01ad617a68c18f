// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "asset_bytes.h"

#include <gtest/gtest.h>

namespace tempconv {
namespace {

// The installer's picture: a Windows bitmap of the size NSIS's first and
// last pages show at 96 dpi, in 24-bit colour without compression, which
// every Windows draws, rows bottom up (a positive height) and the pixels
// right after the two headers.
TEST(InstallerPicture, IsAnUncompressedTrueColourBitmapOfThePagesSize)
{
    const Bytes bmp = ReadAsset("installer/pages.bmp");
    ASSERT_GE(bmp.size(), 54u);
    EXPECT_EQ(std::string(bmp.begin(), bmp.begin() + 2), "BM");
    EXPECT_EQ(LittleEndianAt(bmp, 2, 4), bmp.size()) << "file size";
    EXPECT_EQ(LittleEndianAt(bmp, 10, 4), 54u) << "pixel offset";
    EXPECT_EQ(LittleEndianAt(bmp, 14, 4), 40u) << "BITMAPINFOHEADER";
    EXPECT_EQ(LittleEndianAt(bmp, 18, 4), 164u) << "width";
    EXPECT_EQ(LittleEndianAt(bmp, 22, 4), 314u) << "height";
    EXPECT_EQ(LittleEndianAt(bmp, 28, 2), 24u) << "bits per pixel";
    EXPECT_EQ(LittleEndianAt(bmp, 30, 4), 0u) << "compression";
    // Rows of 164 * 3 = 492 bytes, padded to 4.
    EXPECT_EQ(bmp.size(), 54u + 492u * 314u);
}

} // namespace
} // namespace tempconv
