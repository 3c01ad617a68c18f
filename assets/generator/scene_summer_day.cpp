// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "scenes.h"
#include "trees.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace assetgen {
namespace {

// Paints the summer day scene: a blue sky with a rayed sun, three white clouds, and hills that
// pass from hazy blue to green as they come nearer. A row of trees stands on the middle hills, and
// a grassy meadow with flowers runs across the front. Layers go from far to near, each covering
// the last. One Dice seeded with 2 feeds the clouds, trees and meadow in that order, so reordering
// those calls changes every later draw.
const QPointF SunCentre(148, 46);

void PaintSun(QPainter &painter)
{
    PaintGlow(painter, SunCentre, 95, QColor(255, 244, 200, 150));

    // Long faint rays alternating with short ones, fading outwards.
    constexpr int Rays = 16;
    for (int ray = 0; ray < Rays; ++ray) {
        // Sixteen rays, evenly spaced and turned by 0.1 radians; even-numbered rays reach 54
        // pixels and odd ones 34.
        const double angle = ray * 2 * std::numbers::pi / Rays + 0.1;
        const double length = ray % 2 ? 34 : 54;
        const QPointF tip = SunCentre + length * QPointF(std::cos(angle), std::sin(angle));
        // The ray's perpendicular, 3.2 long, so each wedge is 6.4 pixels wide at the centre and
        // narrows to a point at its tip.
        const QPointF side = 3.2 * QPointF(-std::sin(angle), std::cos(angle));
        QLinearGradient fade(SunCentre, tip);
        fade.setColorAt(0.0, QColor(255, 248, 210, 190));
        fade.setColorAt(1.0, QColor(255, 248, 210, 0));
        QPainterPath wedge(SunCentre + side);
        wedge.lineTo(tip);
        wedge.lineTo(SunCentre - side);
        wedge.closeSubpath();
        painter.fillPath(wedge, fade);
    }

    // Painted after the rays so the disc covers their wide bases at the centre.
    PaintSunDisc(painter, SunCentre, 14, QColor(255, 255, 240), QColor(255, 214, 90));
}

void PaintMeadow(QPainter &painter, Dice &dice)
{
    const QPainterPath nearHill = RidgeLine{160, 9, 1.6, 23}.Land();
    QLinearGradient grass(0, 150, 0, 200);
    grass.setColorAt(0.0, QColor(132, 196, 72));
    grass.setColorAt(1.0, QColor(58, 128, 40));
    painter.fillPath(nearHill, grass);

    // Blades of grass and a scatter of flowers, denser and larger nearer the viewer.
    painter.save();
    painter.setClipPath(nearHill);
    for (int blade = 0; blade < 900; ++blade) {
        // The square root pushes blades towards the bottom, so the near grass is densest; a draw
        // of 0.25 lands at y 175, halfway down the band.
        const double y = 150 + 50 * std::sqrt(dice.Between(0, 1));
        // Running 2 pixels past both edges lets blades lean in from outside the frame.
        const double x = dice.Between(-2, 202);
        // Blades lengthen towards the viewer: 1.5 at y 150, and about 6 at the bottom for a middle
        // draw.
        const double length = 1.5 + (y - 150) * 0.09 * dice.Between(0.6, 1.2);
        const QColor colour = dice.Below(2) ? QColor(78, 150, 46, 170) : QColor(168, 214, 96, 150);
        painter.setPen(QPen(colour, 0.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(x, y), QPointF(x + dice.Between(-1, 1), y - length));
    }
    const QColor petals[] = {QColor(255, 255, 245), QColor(255, 220, 70), QColor(235, 80, 90), QColor(190, 130, 230)};
    painter.setPen(Qt::NoPen);
    for (int flower = 0; flower < 70; ++flower) {
        const double y = 158 + 42 * dice.Between(0, 1);
        // Flowers grow from 0.5 at y 158 to about 1.76 at the bottom edge.
        const double size = 0.5 + (y - 158) * 0.03;
        painter.setBrush(petals[dice.Below(4)]);
        painter.drawEllipse(QPointF(dice.Between(0, 200), y), size, size * 0.8);
    }
    painter.restore();
}

} // namespace

void PaintSummerDay(QPainter &painter)
{
    Dice dice(2);
    FillVertical(painter, QRectF(0, 0, PictureSide, 140),
                 {{0.0, QColor(38, 104, 200)}, {0.55, QColor(110, 170, 232)}, {1.0, QColor(214, 234, 248)}});
    PaintSun(painter);

    const CloudColours white{QColor(255, 255, 255), QColor(196, 212, 232)};
    PaintCloud(painter, {48, 40}, {70, 26}, white, dice);
    PaintCloud(painter, {112, 76}, {50, 16}, white, dice);
    PaintCloud(painter, {186, 96}, {44, 14}, white, dice);

    // Far hills pale with haze, nearer ones greener and darker.
    painter.fillPath(RidgeLine{116, 10, 3.0, 21}.Land(), QColor(150, 184, 200));
    PaintNoiseBand(painter, QColor(230, 240, 248), 122, 10, 0.8, 24);
    const RidgeLine farFields{128, 6, 2.0, 25};
    painter.fillPath(farFields.Land(), QColor(126, 174, 104));
    const RidgeLine middleHills{140, 8, 2.4, 22};
    QLinearGradient fields(0, 130, 0, 170);
    fields.setColorAt(0.0, QColor(112, 176, 78));
    fields.setColorAt(1.0, QColor(70, 134, 52));
    painter.fillPath(middleHills.Land(), fields);
    PaintNoiseBand(painter, QColor(40, 96, 36), 152, 12, 0.6, 26);
    const LeafColours summerLeaves{QColor(34, 84, 36), QColor(52, 118, 46), QColor(104, 164, 70), QColor(78, 58, 40)};
    // Planted 2 pixels below the middle hills' ridge; the meadow painted afterwards runs in front
    // of them, lower down.
    for (double x : {16.0, 30.0, 42.0, 140.0, 168.0, 184.0})
        PaintBroadleaf(painter, {x, middleHills.YAt(x) + 2}, dice.Between(18, 26), summerLeaves, dice);
    PaintMeadow(painter, dice);
}

} // namespace assetgen
