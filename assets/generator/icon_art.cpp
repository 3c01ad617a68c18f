// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "icon_art.h"

#include <stdexcept>
#include <string_view>

namespace assetgen {
namespace {

// One letter per palette entry, in palette order: blacK, Maroon, Green,
// Olive, Navy, Purple, Teal, Silver, Gray (capital, as green has "g"), Red,
// Lime, Yellow, Blue, Fuchsia, Aqua, White.
constexpr std::string_view PaletteLetters = "kmgonptsGrlybfaw";

// A thermometer between the sun and a snowflake on a teal tile: warm and
// cold on one scale, which is what the program converts between.
constexpr const char *PixelRows[IconSide] = {
    "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
    "nttttttttttttttttttttttttttttttn",
    "nttttttttttttttttttttttttttttttn",
    "ntttttttttttkkkktttttttttytttttn",
    "nttttttttttkwwwskttttytttttttytn",
    "nttttttttkkkwwwsktttttttyyyttttn",
    "nttttttttttkwwwskkkttttywyyytttn",
    "nttttttttttkwwwsktttttyywyyyyttn",
    "ntttttttttkkwwwsktttytywyyyyytyn",
    "nttttttttttkwwwsktttttyyyyyyyttn",
    "nttttttttttkwwwskkkttttyyyyytttn",
    "nttttttttkkkwrrsktttttttyyyttttn",
    "nttttttttttkwrrskttttytttttttytn",
    "nttttttttttkwrrskttttttttytttttn",
    "ntttttttttkkwrrskkkttttttttttttn",
    "nttttttttttkwrrskttttttttttttttn",
    "nttttttttttkwrrskttttttttttttttn",
    "nttttttttkkkwrrskttttttttttttttn",
    "nttttttttttkwrrskkkttttttttttttn",
    "nttttttttttkwrrskttttttttttttttn",
    "ntttttttttkkwrrskttttttttttttttn",
    "nttttttttttkwrrsktttttttwwwttttn",
    "ntttttttttkkrrrrkkttttwttwttwttn",
    "nttttttttkrrrrrrrrkttttwtwtwtttn",
    "nttttttttkrwwrrrrrkttwttwwwttwtn",
    "nttttttttkrwrrrrrrkttwwwwawwwwtn",
    "nttttttttkrrrrrrrmkttwttwwwttwtn",
    "nttttttttkrrrrrrmmkttttwtwtwtttn",
    "ntttttttttkrrrrmmkttttwttwttwttn",
    "nttttttttttkkkkkktttttttwwwttttn",
    "nttttttttttttttttttttttttttttttn",
    "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
};

quint8 PaletteIndexOf(char letter)
{
    const auto index = PaletteLetters.find(letter);
    if (index == std::string_view::npos)
        throw std::invalid_argument("unknown icon colour letter");
    return quint8(index);
}

} // namespace

IconPixels IconArt()
{
    IconPixels pixels{};
    for (int y = 0; y < IconSide; ++y)
        for (int x = 0; x < IconSide; ++x)
            pixels[y][x] = PaletteIndexOf(PixelRows[y][x]);
    return pixels;
}

QImage PixelArtImage(std::span<const char *const> rows)
{
    const int side = int(rows.size());
    QImage image(side, side, QImage::Format_Indexed8);
    image.setColorTable(QList<QRgb>(StandardPalette.begin(), StandardPalette.end()));
    for (int y = 0; y < side; ++y) {
        if (std::string_view(rows[y]).size() != std::size_t(side))
            throw std::invalid_argument("icon rows are not square");
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, PaletteIndexOf(rows[y][x]));
    }
    return image;
}

QImage IconImage() { return PixelArtImage(PixelRows); }

} // namespace assetgen
