// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "scenes.h"
#include "trees.h"

#include <QPainter>

#include <cmath>

namespace assetgen {
namespace {

constexpr double Horizon = 128;
const QPointF SunCentre(104, Horizon - 3);

void PaintSky(QPainter &painter, Dice &dice)
{
    FillVertical(painter, QRectF(0, 0, PictureSide, Horizon),
                 {{0.0, QColor(34, 40, 92)},
                  {0.3, QColor(96, 64, 128)},
                  {0.58, QColor(206, 98, 120)},
                  {0.8, QColor(246, 150, 96)},
                  {1.0, QColor(255, 214, 136)}});
    PaintGlow(painter, SunCentre, 120, QColor(255, 196, 120, 150));

    // The first stars, where the sky is already dark.
    painter.setPen(Qt::NoPen);
    for (int star = 0; star < 14; ++star) {
        const QPointF at(dice.Between(0, PictureSide), dice.Between(2, 34));
        painter.setBrush(QColor(255, 250, 230, int(dice.Between(90, 200) * (1.0 - at.y() / 40))));
        painter.drawEllipse(at, 0.5, 0.5);
    }

    // Thin evening clouds: the sun below the horizon gilds their undersides
    // while their tops take the colour of the sky.
    const CloudColours high{QColor(176, 102, 150), QColor(255, 184, 150)};
    const CloudColours low{QColor(222, 128, 132), QColor(255, 216, 160)};
    PaintCloud(painter, {46, 44}, {84, 12}, high, dice);
    PaintCloud(painter, {150, 30}, {100, 14}, high, dice);
    PaintCloud(painter, {170, 84}, {60, 9}, low, dice);
    PaintCloud(painter, {30, 96}, {54, 8}, low, dice);

    PaintSunDisc(painter, SunCentre, 13, QColor(255, 252, 236), QColor(255, 200, 110));
}

const QColor Silhouette(44, 28, 56);

// The wooded headland on the left. Painted twice, upright and mirrored in the
// water, so its trees come from their own seed and match in both.
void PaintHeadland(QPainter &painter)
{
    QPainterPath land(QPointF(-2, Horizon + 1));
    land.lineTo(-2, 104);
    land.cubicTo(20, 100, 40, 112, 62, 122);
    land.cubicTo(70, 126, 80, 128, 90, Horizon + 1);
    land.closeSubpath();
    painter.fillPath(land, Silhouette);

    Dice dice(60);
    for (double x = 4; x < 70; x += dice.Between(5, 9)) {
        const double ground = 104 + x * 0.26;
        PaintPine(painter, {x, ground + 2}, dice.Between(16, 28) * (1.0 - x / 160), Silhouette, Qt::transparent, dice);
    }
}

void PaintLand(QPainter &painter)
{
    painter.fillPath(RidgeLine{Horizon - 3, 4, 4, 61}.Land(), QColor(132, 74, 110));
    QPainterPath farShore(QPointF(120, Horizon + 1));
    farShore.cubicTo(150, Horizon - 2, 170, 108, PictureSide + 2, 110);
    farShore.lineTo(PictureSide + 2, Horizon + 1);
    farShore.closeSubpath();
    painter.fillPath(farShore, QColor(98, 56, 96));
    PaintHeadland(painter);
}

void PaintWater(QPainter &painter, Dice &dice)
{
    const QRectF water(0, Horizon, PictureSide, PictureSide - Horizon);
    FillVertical(painter, water,
                 {{0.0, QColor(240, 160, 120)}, {0.35, QColor(170, 96, 124)}, {1.0, QColor(40, 40, 88)}});

    // The headland and its trees upside down, half lost in the water.
    painter.save();
    painter.setClipRect(water);
    painter.translate(0, 2 * Horizon);
    painter.scale(1, -1);
    painter.setOpacity(0.45);
    PaintHeadland(painter);
    painter.restore();

    // The sun's path on the water: short glittering dashes that spread towards the viewer.
    for (int glint = 0; glint < 260; ++glint) {
        const double depth = dice.Between(0, 1);
        const double y = Horizon + 1 + depth * depth * (PictureSide - Horizon);
        const double spread = 6 + (y - Horizon) * 0.45;
        const double x = SunCentre.x() + dice.Between(-1, 1) * dice.Between(0, 1) * spread;
        const double length = 1.5 + dice.Between(0, 1) * (2 + (y - Horizon) * 0.12);
        painter.setPen(QPen(QColor(255, 226, 160, int(dice.Between(90, 220) * (1.0 - depth * 0.5))), 0.8));
        painter.drawLine(QPointF(x - length / 2, y), QPointF(x + length / 2, y));
    }
    // Ripples across the whole lake.
    for (int ripple = 0; ripple < 140; ++ripple) {
        const double y = Horizon + 2 + dice.Between(0, 1) * (PictureSide - Horizon);
        const double x = dice.Between(-10, PictureSide);
        const double length = 4 + (y - Horizon) * 0.3 * dice.Between(0.5, 1.5);
        painter.setPen(QPen(dice.Below(2) ? QColor(255, 200, 190, 40) : QColor(20, 16, 50, 50), 0.6));
        painter.drawLine(QPointF(x, y), QPointF(x + length, y));
    }
}

void PaintBirds(QPainter &painter)
{
    painter.setPen(QPen(QColor(50, 30, 60), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    for (const QPointF at : {QPointF(138, 58), QPointF(149, 52), QPointF(156, 62)}) {
        QPainterPath wings(at + QPointF(-3.5, -1.2));
        wings.quadTo(at + QPointF(-1.5, -1.8), at);
        wings.quadTo(at + QPointF(1.5, -1.8), at + QPointF(3.5, -1.2));
        painter.drawPath(wings);
    }
}

} // namespace

void PaintSunsetLake(QPainter &painter)
{
    Dice dice(6);
    PaintSky(painter, dice);
    PaintLand(painter);
    PaintWater(painter, dice);
    PaintBirds(painter);
}

} // namespace assetgen
