// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "theme_icon.h"

#include "paint_kit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {
namespace {

// The art is laid out on a square of this many units, whatever the size.
constexpr double DesignSide = 256;

// The window icon's colours, from the 16-colour palette.
constexpr QRgb Navy = 0xFF000080;
constexpr QRgb Teal = 0xFF008080;
constexpr QRgb Maroon = 0xFF800000;
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Yellow = 0xFFFFFF00;
constexpr QRgb Silver = 0xFFC0C0C0;
constexpr QRgb Aqua = 0xFF00FFFF;
constexpr QRgb Black = 0xFF000000;
constexpr QRgb White = 0xFFFFFFFF;

// Design units against the pixels of one size.
class PixelGrid
{
public:
    explicit PixelGrid(int side) : m_side(side), m_scale(side / DesignSide) {}

    int Side() const { return m_side; }
    // `units` moved to the nearest pixel edge.
    double OnEdge(double units) const { return std::round(units * m_scale) / m_scale; }
    // A line width of `units`, but never thinner than `pixels`.
    double Width(double units, double pixels) const { return std::max(units, pixels / m_scale); }
    // Where a horizontal line of `width` units near `units` lies crisply on
    // whole pixels: on a pixel's middle if it is an odd number of pixels wide.
    double LineCentre(double units, double width) const
    {
        const long pixels = std::lround(width * m_scale);
        const double offset = pixels % 2 == 1 ? 0.5 : 0.0;
        return (std::floor(units * m_scale) + offset) / m_scale;
    }

private:
    int m_side;
    double m_scale;
};

QPen RoundPen(QRgb colour, double width)
{
    return QPen(QColor::fromRgba(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A rounded teal tile, lit from above, inside a navy edge.
void PaintTile(QPainter &painter, const PixelGrid &grid)
{
    const double edge = grid.Width(9, 1);
    const double outer = grid.OnEdge(8);
    const QRectF tile = QRectF(QPointF(outer, outer), QPointF(DesignSide - outer, DesignSide - outer))
                            .adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2);
    QLinearGradient light(tile.topLeft(), tile.bottomLeft());
    light.setColorAt(0, Mix(QColor(Teal), QColor(White), 0.22));
    light.setColorAt(1, Mix(QColor(Teal), QColor(Black), 0.18));
    painter.setPen(QPen(QColor(Navy), edge));
    painter.setBrush(light);
    painter.drawRoundedRect(tile, 34, 34);
}

struct Thermometer
{
    double left;   // the tube's outer edges
    double right;
    double top;
    QPointF bulbCentre;
    double bulbRadius;
};

QPainterPath Outline(const Thermometer &t)
{
    const double width = t.right - t.left;
    QPainterPath tube;
    tube.addRoundedRect(QRectF(t.left, t.top, width, t.bulbCentre.y() - t.top), width / 2, width / 2);
    QPainterPath bulb;
    bulb.addEllipse(t.bulbCentre, t.bulbRadius, t.bulbRadius);
    return tube.united(bulb);
}

// Scale ticks on both sides of the tube, every other one long; more of them
// where the icon is large enough to keep them apart.
void PaintTicks(QPainter &painter, const PixelGrid &grid, const Thermometer &t)
{
    const int count = grid.Side() < 64 ? 4 : grid.Side() < 128 ? 6 : 8;
    const double width = grid.Width(5, 1);
    const double first = t.top + 26;
    const double last = t.bulbCentre.y() - t.bulbRadius - 14;
    painter.setPen(QPen(QColor(Black), width, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < count; ++i) {
        const double y = grid.LineCentre(first + (last - first) * i / (count - 1), width);
        const double reach = i % 2 == 0 ? 20 : 12;
        painter.drawLine(QPointF(t.left - reach, y), QPointF(t.left, y));
        painter.drawLine(QPointF(t.right, y), QPointF(t.right + reach * 0.7, y));
    }
}

// Red lit from the upper left, shading to `shade` on the far side.
void SetMercuryStops(QGradient &gradient, const QColor &shade)
{
    gradient.setColorAt(0, Mix(QColor(Red), QColor(White), 0.3));
    gradient.setColorAt(0.45, QColor(Red));
    gradient.setColorAt(1, shade);
}

void PaintThermometer(QPainter &painter, const PixelGrid &grid)
{
    const Thermometer t{grid.OnEdge(74), grid.OnEdge(112), 32, QPointF(93, 192), 38};
    const QPainterPath outline = Outline(t);

    QLinearGradient glass(t.left, 0, t.right, 0);
    glass.setColorAt(0, QColor(White));
    glass.setColorAt(1, QColor(Silver));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glass);
    painter.drawPath(outline);

    // The red column, narrower than the glass and lit from the left like it,
    // running down into the bulb, which is shaded as a ball.
    const double inset = (t.right - t.left) * 0.28;
    const double columnTop = 96;
    QLinearGradient column(t.left + inset, 0, t.right - inset, 0);
    SetMercuryStops(column, Mix(QColor(Red), QColor(Maroon), 0.6));
    painter.setBrush(column);
    painter.drawRect(QRectF(t.left + inset, columnTop, t.right - t.left - 2 * inset, t.bulbCentre.y() - columnTop));
    QRadialGradient ball(t.bulbCentre - QPointF(10, 12), t.bulbRadius * 1.3);
    SetMercuryStops(ball, QColor(Maroon));
    painter.setBrush(ball);
    painter.drawEllipse(t.bulbCentre, t.bulbRadius - inset, t.bulbRadius - inset);

    // A glint on the bulb.
    painter.setBrush(WithAlpha(QColor(White), 0.85));
    painter.drawEllipse(t.bulbCentre + QPointF(-13, -11), 7, 9);

    painter.setPen(RoundPen(Black, grid.Width(7, 1)));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    PaintTicks(painter, grid, t);
}

void PaintSun(QPainter &painter, const PixelGrid &grid)
{
    const QPointF centre(184, 74);
    PaintGlow(painter, centre, 58, WithAlpha(QColor(Yellow), 0.35));
    painter.setPen(RoundPen(Yellow, grid.Width(8, 1.2)));
    for (int ray = 0; ray < 8; ++ray) {
        const double angle = ray * std::numbers::pi / 4;
        const double outer = ray % 2 == 0 ? 50 : 44;
        const QPointF direction(std::cos(angle), std::sin(angle));
        painter.drawLine(centre + direction * 35, centre + direction * outer);
    }
    PaintSunDisc(painter, centre, 26, Mix(QColor(Yellow), QColor(White), 0.65), Mix(QColor(Yellow), QColor(Red), 0.2));
}

// Six arms, each with a pair of branches where the icon is large enough.
void PaintSnowflake(QPainter &painter, const PixelGrid &grid)
{
    const QPointF centre(186, 186);
    constexpr double arm = 44;
    painter.setPen(RoundPen(White, grid.Width(8, 1.25)));
    for (int i = 0; i < 6; ++i) {
        const double angle = std::numbers::pi / 2 + i * std::numbers::pi / 3;
        const QPointF along(std::cos(angle), std::sin(angle));
        painter.drawLine(centre, centre + along * arm);
        if (grid.Side() < 64)
            continue;
        const QPointF fork = centre + along * (arm * 0.55);
        for (const double turn : {-std::numbers::pi / 4, std::numbers::pi / 4}) {
            const QPointF branch(std::cos(angle + turn), std::sin(angle + turn));
            painter.drawLine(fork, fork + branch * (arm * 0.35));
        }
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Aqua));
    painter.drawEllipse(centre, 7, 7);
}

} // namespace

QImage PaintThemeIcon(int side)
{
    QImage icon(side, side, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / DesignSide, side / DesignSide);
    const PixelGrid grid(side);
    PaintTile(painter, grid);
    PaintSun(painter, grid);
    PaintSnowflake(painter, grid);
    PaintThermometer(painter, grid);
    painter.end();
    return icon.convertToFormat(QImage::Format_ARGB32);
}

} // namespace assetgen
