// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "scenes.h"
#include "trees.h"

#include <QPainter>

#include <cmath>

namespace assetgen {
namespace {

// Paints the misty autumn scene into the 200 x 200 square. It lays down a pale sky with a hazy
// sun, then two tree lines that fade further into the fog the farther back they stand, with
// drifting mist bands between them. Sunbeams come next, then a near meadow with two large trees
// and fallen leaves. Each layer covers the ones before it, and one Dice seeded with 5 runs through
// every helper, so adding or moving a call reshuffles every random draw painted after it.
const QColor Fog(240, 230, 216);

// The leaves of the season, each with its shadow and sunlit tones.
const LeafColours AutumnLeaves[] = {
    {QColor(150, 56, 22), QColor(206, 96, 34), QColor(242, 150, 60), QColor(70, 46, 34)},   // orange
    {QColor(122, 70, 24), QColor(178, 116, 40), QColor(226, 176, 72), QColor(66, 48, 36)},  // gold
    {QColor(110, 34, 22), QColor(160, 54, 32), QColor(206, 92, 52), QColor(62, 40, 32)},    // russet
    {QColor(94, 84, 40), QColor(136, 124, 56), QColor(186, 168, 88), QColor(64, 50, 36)},   // late green
};

// The same tree seen through `fog`: the farther, the more it fades into it.
LeafColours Faded(const LeafColours &leaves, double fog)
{
    // Mix returns opaque colours, so a faded tree still hides what lies behind it; with fog 0.72
    // the orange shadow's red goes from 150 to 150 + 0.72 × (240 − 150), about 215.
    return {Mix(leaves.shadow, Fog, fog), Mix(leaves.middle, Fog, fog), Mix(leaves.sunlit, Fog, fog),
            Mix(leaves.trunk, Fog, fog)};
}

void PaintTreeLine(QPainter &painter, const RidgeLine &ground, double height, double fog, Dice &dice)
{
    painter.fillPath(ground.Land(), Mix(QColor(120, 100, 56), Fog, fog));
    // Trees stand every 0.2 to 0.55 of the line's height, so height 26 gives gaps of about 5 to 14
    // pixels; running from −6 to 206 keeps the row unbroken at both edges.
    for (double x = -6; x < PictureSide + 6; x += height * dice.Between(0.2, 0.55)) {
        const LeafColours &leaves = AutumnLeaves[dice.Below(4)];
        // Planted 3 pixels below the ridge, so each trunk's foot sits inside the land already
        // filled rather than on its edge.
        PaintBroadleaf(painter, {x, ground.YAt(x) + 3}, height * dice.Between(0.65, 1.25), Faded(leaves, fog), dice);
    }
}

void PaintFallenLeaves(QPainter &painter, const RidgeLine &ground, Dice &dice)
{
    painter.save();
    painter.setClipPath(ground.Land());
    painter.setPen(Qt::NoPen);
    for (int leaf = 0; leaf < 260; ++leaf) {
        // Leaves scatter from 6 above the meadow's baseline down to the bottom edge; the clip
        // drops any that land above the wavy ridge.
        const double y = ground.baseline - 6 + dice.Between(0, 1) * (PictureSide - ground.baseline + 6);
        // Nearer leaves are larger: with baseline 170, size is 1.7 at the bottom edge and about
        // 0.26 at the top of the band.
        const double size = 0.5 + (y - ground.baseline) * 0.04;
        painter.setBrush(Mix(AutumnLeaves[dice.Below(4)].middle, QColor(130, 104, 58), dice.Between(0.1, 0.5)));
        painter.drawEllipse(QPointF(dice.Between(0, PictureSide), y), size * 1.4, size * 0.7);
    }
    painter.restore();
}

// Pale shafts of sunlight slanting down through the mist from the low sun.
void PaintSunbeams(QPainter &painter, QPointF sun, Dice &dice)
{
    for (int beam = 0; beam < 6; ++beam) {
        // Angles of 0.25 to 1.1 radians point down and to the right from the sun, since y grows
        // downwards; a reach of 220 carries every beam past the picture's edge from (64, 66).
        const double angle = dice.Between(0.25, 1.1);
        const double spread = dice.Between(0.03, 0.07);
        const double reach = 220;
        QPainterPath wedge(sun);
        wedge.lineTo(sun + reach * QPointF(std::cos(angle - spread), std::sin(angle - spread)));
        wedge.lineTo(sun + reach * QPointF(std::cos(angle + spread), std::sin(angle + spread)));
        wedge.closeSubpath();
        QRadialGradient fade(sun, reach);
        fade.setColorAt(0.0, QColor(255, 244, 220, 90));
        fade.setColorAt(1.0, QColor(255, 244, 220, 0));
        painter.fillPath(wedge, fade);
    }
}

} // namespace

void PaintAutumnMist(QPainter &painter)
{
    Dice dice(5);
    FillVertical(painter, QRectF(0, 0, PictureSide, 140),
                 {{0.0, QColor(200, 196, 196)}, {0.5, QColor(232, 220, 204)}, {1.0, Fog}});
    PaintGlow(painter, {64, 66}, 80, QColor(255, 236, 196, 200));
    PaintGlow(painter, {64, 66}, 12, QColor(255, 250, 236, 255));

    PaintTreeLine(painter, {116, 4, 3, 51}, 26, 0.72, dice);
    PaintNoiseBand(painter, Fog, 116, 18, 1.3, 52);
    PaintTreeLine(painter, {140, 5, 2.4, 53}, 38, 0.45, dice);
    PaintNoiseBand(painter, Fog, 142, 16, 1.2, 54);
    PaintSunbeams(painter, {64, 66}, dice);

    const RidgeLine meadow{170, 5, 1.6, 55};
    QLinearGradient grass(0, 160, 0, 200);
    grass.setColorAt(0.0, QColor(150, 124, 66));
    grass.setColorAt(1.0, QColor(96, 74, 40));
    // The two big trees go down before the meadow's fill, so the grass covers their trunk bases.
    PaintBroadleaf(painter, {164, meadow.YAt(164) + 4}, 120, AutumnLeaves[0], dice);
    PaintBroadleaf(painter, {28, meadow.YAt(28) + 4}, 84, AutumnLeaves[1], dice);
    painter.fillPath(meadow.Land(), grass);
    PaintFallenLeaves(painter, meadow, dice);
    PaintNoiseBand(painter, Fog, 176, 14, 0.5, 56);
}

} // namespace assetgen
