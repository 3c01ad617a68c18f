// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "installer_art.h"

#include "scenes.h"
#include "theme_icon.h"

#include <QPainter>

namespace assetgen {

QImage PaintInstallerArt()
{
    // The scene painted at twice its size keeps its detail when shrunk to the
    // strip's height; the strip is its middle, where the sun stands. The
    // grain is that of its slot in the window (slot6).
    constexpr quint32 SunsetGrainSeed = 6;
    const QImage scene = RenderScene(PaintSunsetLake, SunsetGrainSeed, 2)
                             .scaled(InstallerArtHeight, InstallerArtHeight, Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation);
    QImage art = scene.copy((InstallerArtHeight - InstallerArtWidth) / 2, 0, InstallerArtWidth, InstallerArtHeight)
                     .convertToFormat(QImage::Format_RGB32);
    constexpr int IconSide = 96;
    QPainter painter(&art);
    painter.drawImage(QPoint((InstallerArtWidth - IconSide) / 2, 28), PaintThemeIcon(IconSide));
    painter.end();
    // Windows bitmaps without alpha, as the installer's pages draw them.
    return art.convertToFormat(QImage::Format_RGB888);
}

} // namespace assetgen
