// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace assetgen {

// The picture down the left of the Windows installer's first and last pages
// (and the uninstaller's), at the 164 x 314 pixels they show at 96 dpi: the
// sunset over the lake that the window shows at start, cut to the upright
// strip around the sun's path, with the program's icon in its sky.
inline constexpr int InstallerArtWidth = 164;
inline constexpr int InstallerArtHeight = 314;
QImage PaintInstallerArt();

} // namespace assetgen
