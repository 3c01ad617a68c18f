// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "icon_art.h"

#include <stdexcept>

namespace assetgen {
namespace {

// The 32 x 32 icon's thermometer, sun and snowflake, drawn again for fewer
// pixels rather than shrunk: the tube keeps its black outline and glass, the
// bulb its highlight, and the sun and the snowflake stay apart, which no
// shrinking of the larger art keeps at these sizes. Letters as in icon_art.cpp.
constexpr const char *Rows16[] = {
    "nnnnnnnnnnnnnnnn",
    "nttttkkttttytttn",
    "ntttkwsktytttytn",
    "nttkkwskttyyyttn",
    "ntttkwskttwyytyn",
    "nttkkwskttyyottn",
    "ntttkrrktytttytn",
    "nttkkrrktttytttn",
    "ntttkrrktttttttn",
    "ntttkrrktwtwtwtn",
    "nttkrrrrktwwwttn",
    "nttkwrrrkwwawwtn",
    "nttkrrrmktwwwttn",
    "ntttkkkktwtwtwtn",
    "nttttttttttttttn",
    "nnnnnnnnnnnnnnnn",
};

constexpr const char *Rows22[] = {
    "nnnnnnnnnnnnnnnnnnnnnn",
    "nttttttttttttttttttttn",
    "ntttttttttttttttyttttn",
    "ntttttkkkttttytttttytn",
    "nttttkwwsktttttyyytttn",
    "nttkkkwwskttttywyyyttn",
    "nttttkwwskktytyyyyytyn",
    "nttttkwwskttttyyyyottn",
    "nttkkkwrsktttttyyotttn",
    "nttttkwrskkttytttttytn",
    "nttttkwrskttttttyttttn",
    "nttkkkwrsktttttttttttn",
    "nttttkwrskkttttttttttn",
    "ntttkkrrrkkttwttwttwtn",
    "ntttkrrrrrktttwtwtwttn",
    "nttkrwwrrrrktttwwwtttn",
    "nttkrwrrrrrktwwwawwwtn",
    "nttkrrrrrrmktttwwwtttn",
    "ntttkrrrrmktttwtwtwttn",
    "nttttkkkkktttwttwttwtn",
    "nttttttttttttttttttttn",
    "nnnnnnnnnnnnnnnnnnnnnn",
};

constexpr const char *Rows24[] = {
    "nnnnnnnnnnnnnnnnnnnnnnnn",
    "nttttttttttttttttttttttn",
    "nttttttkkktttttttytttttn",
    "ntttttkwwsktttytttttyttn",
    "ntttkkkwwsktttttyyyttttn",
    "ntttttkwwskttttywyyytttn",
    "ntttttkwwskktytyyyyytytn",
    "ntttttkwwskttttyyyyotttn",
    "ntttkkkwrsktttttyyottttn",
    "ntttttkwrsktttytttttyttn",
    "ntttttkwrskktttttytttttn",
    "ntttkkkwrskttttttttttttn",
    "ntttttkwrskttttttttttttn",
    "ntttttkwrskttttttttttttn",
    "ntttkkkwrskkttwttwttwttn",
    "nttttkkrrrkktttwtwtwtttn",
    "nttttkrrrrrkttttwwwttttn",
    "ntttkrwwrrrrktwwwawwwttn",
    "ntttkrwrrrrrktttwwwttttn",
    "ntttkrrrrrrmkttwtwtwtttn",
    "nttttkrrrrmkttwttwttwttn",
    "ntttttkkkkkttttttttttttn",
    "nttttttttttttttttttttttn",
    "nnnnnnnnnnnnnnnnnnnnnnnn",
};

} // namespace

QImage SmallIconImage(int side)
{
    switch (side) {
    case 16: return PixelArtImage(Rows16);
    case 22: return PixelArtImage(Rows22);
    case 24: return PixelArtImage(Rows24);
    default: throw std::invalid_argument("no pixel art for this icon size");
    }
}

} // namespace assetgen
