// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QRgb>

#include <array>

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

// `pixels` as an image with the standard palette as its colour table.
QImage IconImage(const IconPixels &pixels);

} // namespace assetgen
