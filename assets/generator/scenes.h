// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include "paint_kit.h"

namespace assetgen {

// Each paints one picture into the 200 x 200 square of `painter`.
void PaintThermometer(QPainter &painter);
void PaintSummerDay(QPainter &painter);
void PaintWinterLandscape(QPainter &painter);
void PaintThunderstorm(QPainter &painter);
void PaintAutumnMist(QPainter &painter);
void PaintSunsetLake(QPainter &painter);

struct PictureSlot
{
    const char *baseName; // the file name without its "@2x" or ".jpg"
    ScenePainter paint;
};

// In slot order: the window shows slot 1 after Clear and slot 6 at start.
inline constexpr PictureSlot PictureSlots[] = {
    {"slot1", PaintThermometer},  {"slot2", PaintSummerDay},  {"slot3", PaintWinterLandscape},
    {"slot4", PaintThunderstorm}, {"slot5", PaintAutumnMist}, {"slot6", PaintSunsetLake},
};

} // namespace assetgen
