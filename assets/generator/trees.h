// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include "paint_kit.h"

namespace assetgen {

// A spruce standing on `base`: stacked ragged tiers of `needles`, each tier
// topped with a cushion of `snow` (fully transparent for a bare tree).
void PaintPine(QPainter &painter, QPointF base, double height, QColor needles, QColor snow, Dice &dice);

// The colours of a broadleaf tree, its crown from shadow to sunlit side.
struct LeafColours
{
    QColor shadow;
    QColor middle;
    QColor sunlit;
    QColor trunk;
};

// A broadleaf tree standing on `base`, its round crown built from leafy clumps.
void PaintBroadleaf(QPainter &painter, QPointF base, double height, const LeafColours &colours, Dice &dice);

} // namespace assetgen
