// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "scenes.h"

#include <QPainter>

#include <cmath>

namespace assetgen {
namespace {

const QPointF StrikeStart(114, 54);

// A bolt that zigzags downwards from `from` for `length`, forking once or twice.
QPainterPath Bolt(QPointF from, double length, double drift, int forks, Dice &dice)
{
    QPainterPath bolt(from);
    QPointF at = from;
    const double bottom = from.y() + length;
    while (at.y() < bottom) {
        at += QPointF(dice.Between(-6, 6) + drift, dice.Between(4, 10));
        bolt.lineTo(at);
        if (forks > 0 && dice.Below(4) == 0) {
            --forks;
            bolt.addPath(Bolt(at, (bottom - at.y()) * 0.45, drift * -1.5 + dice.Between(-2, 2), 0, dice));
            bolt.moveTo(at);
        }
    }
    return bolt;
}

void PaintLightning(QPainter &painter, Dice &dice)
{
    const QPainterPath bolt = Bolt(StrikeStart, 104, -1.2, 2, dice);
    painter.setBrush(Qt::NoBrush);
    // Wide faint strokes under a thin bright core make the bolt glow.
    const struct
    {
        double width;
        QColor colour;
    } strokes[] = {
        {9, QColor(150, 160, 255, 30)}, {5, QColor(180, 190, 255, 60)}, {2.4, QColor(220, 226, 255, 150)},
        {1.1, QColor(255, 255, 255)},
    };
    for (const auto &stroke : strokes) {
        painter.setPen(QPen(stroke.colour, stroke.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(bolt);
    }
}

// Streaks of rain, nearer ones longer and brighter. They are thicker in some
// places than others, so the rain hangs in veils rather than as an even hatch.
void PaintRain(QPainter &painter, Dice &dice)
{
    for (int drop = 0; drop < 1400; ++drop) {
        const QPointF at(dice.Between(-20, PictureSide), dice.Between(40, PictureSide));
        if (FractalNoise(at.x() / 50.0, 0.5, 44, 3) < dice.Between(0.3, 0.7))
            continue;
        const double nearness = dice.Between(0, 1);
        const double length = 5 + nearness * 9;
        painter.setPen(QPen(QColor(190, 204, 222, int(30 + nearness * 70)), 0.4 + nearness * 0.5));
        painter.drawLine(at, at + QPointF(length * 0.28, length));
    }
}

} // namespace

void PaintThunderstorm(QPainter &painter)
{
    Dice dice(4);
    FillVertical(painter, QRectF(0, 0, PictureSide, 160),
                 {{0.0, QColor(24, 28, 36)}, {0.5, QColor(56, 64, 78)}, {1.0, QColor(126, 134, 146)}});
    painter.fillPath(RidgeLine{146, 7, 2.6, 41}.Land(), QColor(56, 66, 74));

    PaintCloudDeck(painter, {QColor(128, 134, 150), QColor(22, 26, 34)}, 78, 43);
    // The flash lights the cloud around the bolt from within.
    PaintGlow(painter, StrikeStart, 80, QColor(170, 180, 240, 150));
    PaintLightning(painter, dice);

    const RidgeLine nearHills{176, 7, 1.8, 42};
    QLinearGradient wetGrass(0, 165, 0, 200);
    wetGrass.setColorAt(0.0, QColor(48, 68, 54));
    wetGrass.setColorAt(1.0, QColor(16, 24, 20));
    painter.fillPath(nearHills.Land(), wetGrass);
    PaintRain(painter, dice);
}

} // namespace assetgen
