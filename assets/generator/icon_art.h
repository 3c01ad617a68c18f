// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QRgb>

#include <array>
#include <span>

namespace assetgen {

inline constexpr int IconSide = 32;

// The classic 16-colour palette in its usual order; the icon uses nothing else.
inline constexpr std::array<QRgb, 16> StandardPalette = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};

// Palette indices, row by row from the top.
using IconPixels = std::array<std::array<quint8, IconSide>, IconSide>;

// The program's icon, drawn pixel by pixel.
IconPixels IconArt();

// The same icon as an image with the standard palette as its colour table.
QImage IconImage();

// A square of palette letters, one string a row from the top (see
// icon_art.cpp for the letters), as an image with the standard palette.
QImage PixelArtImage(std::span<const char *const> rows);

// The icon redrawn pixel by pixel in the same palette for the desktop theme's
// sizes below 32: 16, 22 and 24. Throws for any other side.
QImage SmallIconImage(int side);

} // namespace assetgen
