// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "scenes.h"

#include <QPainter>

namespace assetgen {
namespace {

// The centre line every part is placed from: the plaque's hanger hole, the scales' tick edges, the
// tube, the column and the bulb.
constexpr double Axis = 100;             // the thermometer's centre line
// Spans x 68 to 132 and y 12 to 190, so it is 64 wide and 178 tall.
const QRectF Plaque(68, 12, 64, 178);    // the enamel board the tube is mounted on
constexpr double TubeHalfWidth = 6;
constexpr double TubeTop = 32;
const QPointF BulbCentre(Axis, 160);
// With its centre at y 160, the bulb reaches from y 147.5 to 172.5.
constexpr double BulbRadius = 12.5;
constexpr double LiquidTop = 80;

void PaintBackdrop(QPainter &painter)
{
    // At radius 150 around (92, 80), the far corner (200, 200) lies about 161 away, so it falls
    // past the last stop.
    QRadialGradient wall(QPointF(92, 80), 150);
    wall.setColorAt(0.0, QColor(246, 242, 234));
    wall.setColorAt(0.6, QColor(226, 228, 228));
    wall.setColorAt(1.0, QColor(184, 196, 208));
    painter.fillRect(QRectF(0, 0, PictureSide, PictureSide), wall);
}

void PaintPlaque(QPainter &painter)
{
    // A corner radius of half the width, 32, turns both ends of the board into full semicircles.
    const double radius = Plaque.width() / 2;
    // A soft shadow: the board stands a little off the wall, lit from the upper left.
    painter.setPen(Qt::NoPen);
    // Six rings of alpha 10 are stacked, each larger than the last. The outer band is covered once
    // and the middle up to six times, so the shadow darkens inwards and has a soft edge.
    for (int step = 6; step >= 1; --step) {
        painter.setBrush(QColor(60, 70, 90, 10));
        painter.drawRoundedRect(Plaque.translated(4, 5).adjusted(-step, -step, step, step), radius + step,
                                radius + step);
    }

    QLinearGradient enamel(Plaque.topLeft(), Plaque.topRight());
    enamel.setColorAt(0.0, QColor(255, 254, 250));
    enamel.setColorAt(0.7, QColor(242, 240, 234));
    enamel.setColorAt(1.0, QColor(214, 214, 212));
    painter.setBrush(enamel);
    painter.setPen(QPen(QColor(170, 172, 178), 0.8));
    painter.drawRoundedRect(Plaque, radius, radius);

    // The hole it hangs from.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(150, 150, 150));
    // The darker, smaller disc sits 0.4 down and right inside the lighter one, which leaves a rim
    // and gives the hole depth.
    painter.drawEllipse(QPointF(Axis, Plaque.top() + 9), 2.6, 2.6);
    painter.setBrush(QColor(90, 90, 95));
    painter.drawEllipse(QPointF(Axis + 0.4, Plaque.top() + 9.4), 1.8, 1.8);
}

// Two scales side by side, one on each side of the tube, as on a dual-scale
// thermometer: their spacing differs as degrees of the two scales do.
void PaintScales(QPainter &painter)
{
    // The ticks run from y 141.5, 6 above the bulb, up to y 38, 6 below the tube's top.
    const double bottom = BulbCentre.y() - BulbRadius - 6;
    const double top = TubeTop + 6;
    const QColor ink(58, 62, 72);
    const struct
    {
        double direction;
        double step;
        int majorEvery;
    } scales[] = {{-1, 4.5, 5}, {1, 2.5, 10}};
    for (const auto &scale : scales) {
        // The ticks start 2.5 outside the tube wall, at x 91.5 or 108.5, and grow outwards in the
        // scale's direction.
        const double edge = Axis + scale.direction * (TubeHalfWidth + 2.5);
        int tick = 0;
        // Counting from the bottom puts tick 0, a major tick, at the lowest mark.
        for (double y = bottom; y >= top; y -= scale.step, ++tick) {
            const bool major = tick % scale.majorEvery == 0;
            const bool middle = tick % scale.majorEvery == scale.majorEvery / 2;
            const double length = major ? 9 : middle ? 6 : 4;
            painter.setPen(QPen(ink, major ? 1.0 : 0.6, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QPointF(edge, y), QPointF(edge + scale.direction * length, y));
        }
    }
}

void PaintTubeAndBulb(QPainter &painter)
{
    // The tube runs down to the bulb's centre, so the bulb drawn later covers its lower end.
    const QRectF tube(Axis - TubeHalfWidth, TubeTop, TubeHalfWidth * 2, BulbCentre.y() - TubeTop);
    QLinearGradient glass(tube.topLeft(), tube.topRight());
    glass.setColorAt(0.0, QColor(200, 212, 222));
    glass.setColorAt(0.3, QColor(250, 252, 255));
    glass.setColorAt(0.75, QColor(226, 234, 240));
    glass.setColorAt(1.0, QColor(176, 188, 200));
    painter.setPen(QPen(QColor(140, 150, 162), 0.7));
    painter.setBrush(glass);
    painter.drawRoundedRect(tube, TubeHalfWidth, TubeHalfWidth);

    // The liquid column, and the bulb it rises from.
    const QRectF column(Axis - 1.8, LiquidTop, 3.6, BulbCentre.y() - LiquidTop);
    QLinearGradient liquid(column.topLeft(), column.topRight());
    liquid.setColorAt(0.0, QColor(236, 64, 52));
    liquid.setColorAt(1.0, QColor(160, 20, 24));
    painter.setPen(Qt::NoPen);
    painter.setBrush(liquid);
    painter.drawRoundedRect(column, 1.8, 1.8);

    QRadialGradient bulb(BulbCentre, BulbRadius, BulbCentre + QPointF(-4, -4));
    bulb.setColorAt(0.0, QColor(255, 120, 100));
    bulb.setColorAt(0.45, QColor(226, 40, 36));
    bulb.setColorAt(1.0, QColor(140, 12, 18));
    painter.setPen(QPen(QColor(120, 20, 24), 0.7));
    painter.setBrush(bulb);
    // Drawn after the column, so the column's rounded bottom end is hidden inside the ball.
    painter.drawEllipse(BulbCentre, BulbRadius, BulbRadius);

    // Glints on the glass.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawRoundedRect(QRectF(Axis - TubeHalfWidth + 1.6, TubeTop + 5, 1.6, tube.height() - 24), 0.8, 0.8);
    painter.setBrush(QColor(255, 255, 255, 170));
    painter.drawEllipse(BulbCentre + QPointF(-4.5, -4.5), 3.2, 2.2);
}

} // namespace

void PaintThermometer(QPainter &painter)
{
    // Later steps paint over earlier ones, so the backdrop must come first.
    PaintBackdrop(painter);
    PaintPlaque(painter);
    PaintScales(painter);
    PaintTubeAndBulb(painter);
}

} // namespace assetgen
