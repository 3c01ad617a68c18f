// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QRect>
#include <QSize>

// Every visual constant of the window. Positions are pixels at 96 dots per
// inch in the client area below the menu bar; the twips they come from (15 to
// a pixel) stand beside them.
namespace tempconv::layout {

inline constexpr char WindowCaption[] = "Zorvin's Temp Conversion for Orvelle";

inline constexpr QSize ClientArea{298, 394};        // 4470 x 5910 twips
inline constexpr QRect EntryRect{64, 16, 145, 40};  // Text1: 960, 240, 2175, 600
inline constexpr QRect Line1Rect{16, 96, 267, 32};  // Label1: 240, 1440, 4005, 480
inline constexpr QRect Line2Rect{16, 144, 267, 32}; // Label2: 240, 2160, 4005, 480
inline constexpr QRect PictureRect{48, 184, 200, 200}; // Image1 to Image6: 720, 2760, 3000, 3000

// The recorded window colour: red 1, green 0, blue 66. The entry and the
// result lines keep their standard colours on it, so their text stays legible.
inline constexpr QColor WindowBackground{1, 0, 66};

// The text font of the entry and both lines: 20.25 points, bold italic, which
// is 27 pixels at 96 dpi. Given in pixels so that it keeps its place in the
// pixel layout whatever logical resolution the screen reports.
inline constexpr char TextFontFamily[] = "Calisto MT";
inline constexpr int TextFontPixelSize = 27;
// A free old-style serif with a real bold italic face stands in where the
// text font is not installed, rather than whatever the system picks; its
// result lines with numbers of up to six characters fit the 267 px lines
// (about 250 px at most). The
// program carries that face for machines that lack it (ui/window/text_font.cpp).
inline constexpr char TextFontStandIn[] = "Linux Libertine O";

} // namespace tempconv::layout
