// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "asset_bytes.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace tempconv {
namespace {

constexpr std::uint8_t StartOfImage = 0xD8;
constexpr std::uint8_t EndOfImage = 0xD9;
constexpr std::uint8_t StartOfScan = 0xDA;
constexpr std::uint8_t BaselineFrame = 0xC0;
constexpr std::uint8_t ProgressiveFrame = 0xC2;

// What the header segments before the first scan say about the picture.
struct JpegHeader
{
    std::vector<std::uint8_t> frameMarkers; // every SOFn seen
    std::optional<Bytes> baselineFrame;     // the SOF0 segment's contents
    bool reachesScan = false;
};

bool IsFrameMarker(std::uint8_t marker)
{
    // C4 (Huffman tables), C8 (reserved) and CC (arithmetic conditioning) share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool IsStandalone(std::uint8_t marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

// Walks the marker segments from after SOI up to SOS; the entropy-coded
// data after it is not parsed, so its bytes cannot pose as markers.
JpegHeader ReadHeader(const Bytes &jpeg)
{
    JpegHeader header;
    std::size_t at = 2;
    while (at + 1 < jpeg.size()) {
        if (jpeg[at] != 0xFF)
            throw std::runtime_error("expected a marker at offset " + std::to_string(at));
        const std::uint8_t marker = jpeg[at + 1];
        at += 2;
        if (marker == 0xFF) { // fill byte
            --at;
            continue;
        }
        if (IsStandalone(marker))
            continue;
        const std::size_t length = BigEndianAt(jpeg, at, 2);
        if (length < 2 || at + length > jpeg.size())
            throw std::runtime_error("segment runs past the end of the file");
        if (IsFrameMarker(marker)) {
            header.frameMarkers.push_back(marker);
            if (marker == BaselineFrame)
                header.baselineFrame = Bytes(jpeg.begin() + at + 2, jpeg.begin() + at + length);
        }
        if (marker == StartOfScan) {
            header.reachesScan = true;
            break;
        }
        at += length;
    }
    return header;
}

// One slot's art for one density: 1 for the 200 px square as the window
// shows it at 96 dpi, 2 for Qt's "@2x" art for screens of twice the density.
struct SlotArt
{
    int slot;
    int scale;

    std::string FileName() const
    {
        return "slot" + std::to_string(slot) + (scale == 1 ? "" : "@" + std::to_string(scale) + "x") + ".jpg";
    }
    friend void PrintTo(const SlotArt &art, std::ostream *out) { *out << art.FileName(); }
};

class SlotPicture : public testing::TestWithParam<SlotArt>
{
protected:
    const Bytes jpeg = ReadAsset("pictures/" + GetParam().FileName());
};

TEST_P(SlotPicture, OpensAndClosesAsAJpeg)
{
    ASSERT_GE(jpeg.size(), 4u);
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], StartOfImage);
    EXPECT_EQ(jpeg[jpeg.size() - 2], 0xFF);
    EXPECT_EQ(jpeg[jpeg.size() - 1], EndOfImage);
}

TEST_P(SlotPicture, IsOneBaselineColourFrameOfItsSquare)
{
    const std::uint32_t side = 200u * std::uint32_t(GetParam().scale);
    const JpegHeader header = ReadHeader(jpeg);
    EXPECT_TRUE(header.reachesScan);
    EXPECT_EQ(header.frameMarkers, std::vector<std::uint8_t>{BaselineFrame}) << "a progressive frame is FFC2";
    ASSERT_TRUE(header.baselineFrame.has_value());
    const Bytes &frame = *header.baselineFrame;
    EXPECT_EQ(BigEndianAt(frame, 0, 1), 8u) << "bits per sample";
    EXPECT_EQ(BigEndianAt(frame, 1, 2), side) << "height";
    EXPECT_EQ(BigEndianAt(frame, 3, 2), side) << "width";
    EXPECT_EQ(BigEndianAt(frame, 5, 1), 3u) << "components";
}

std::vector<SlotArt> AllSlotArt()
{
    std::vector<SlotArt> art;
    for (int scale : {1, 2})
        for (int slot = 1; slot <= 6; ++slot)
            art.push_back({slot, scale});
    return art;
}

INSTANTIATE_TEST_SUITE_P(AllSlots, SlotPicture, testing::ValuesIn(AllSlotArt()),
                         [](const testing::TestParamInfo<SlotArt> &info) {
                             return "slot" + std::to_string(info.param.slot) + "_at_" +
                                    std::to_string(info.param.scale) + "x";
                         });

// The parser itself, on hand-made headers, so a pass above means something.
TEST(JpegHeaderReader, SeesAProgressiveFrameAndStopsAtTheScan)
{
    const Bytes progressive = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0xAA, 0xBB, 0xFF, ProgressiveFrame, 0x00, 0x08,
                               8,    0,    200,  0,    200,  3,    0xFF, 0xDA, 0x00, 0x02, 0xFF, 0xC0};
    const JpegHeader header = ReadHeader(progressive);
    EXPECT_TRUE(header.reachesScan);
    EXPECT_EQ(header.frameMarkers, std::vector<std::uint8_t>{ProgressiveFrame});
    EXPECT_FALSE(header.baselineFrame.has_value());
}

TEST(JpegHeaderReader, RejectsASegmentLongerThanTheFile)
{
    const Bytes truncated = {0xFF, 0xD8, 0xFF, BaselineFrame, 0x00, 0x11, 8, 0, 200};
    EXPECT_THROW(ReadHeader(truncated), std::runtime_error);
}

} // namespace
} // namespace tempconv
