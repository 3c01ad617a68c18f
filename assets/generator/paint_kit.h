// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QGradientStops>
#include <QImage>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QRectF>

class QPainter;

namespace assetgen {

// Every scene paints in a 200 x 200 square, the size the window shows; the
// art for denser screens paints the same square scaled up.
inline constexpr int PictureSide = 200;

// A seeded source of chance: the same seed paints the same picture on every
// run and every machine, so regenerating leaves unchanged files unchanged.
class Dice
{
public:
    explicit Dice(quint32 seed) : m_generator(seed) {}
    double Between(double low, double high) { return low + (high - low) * m_generator.generateDouble(); }
    int Below(int count) { return int(m_generator.bounded(count)); }

private:
    QRandomGenerator m_generator;
};

// `colour` with its opacity replaced by `alpha` (0 to 1).
QColor WithAlpha(QColor colour, double alpha);

// The opaque colour a `t` (0 to 1) of the way from `a` to `b`.
QColor Mix(const QColor &a, const QColor &b, double t);

// Smooth value noise summed over `octaves`, in [0, 1]; one unit of x or y is
// one cell of the coarsest octave.
double FractalNoise(double x, double y, quint32 seed, int octaves);

// A vertical gradient over `area`, the stops running from its top to its bottom.
void FillVertical(QPainter &painter, const QRectF &area, const QGradientStops &stops);

// A soft disc of light that fades to nothing at `radius`.
void PaintGlow(QPainter &painter, QPointF centre, double radius, QColor colour);

// The sun's disc, `core` at its centre shading to `rim` at its edge.
void PaintSunDisc(QPainter &painter, QPointF centre, double radius, QColor core, QColor rim);

// The colours of a heap cloud: `lit` on its upper side, `shade` on its belly.
struct CloudColours
{
    QColor lit;
    QColor shade;
};

// A heap cloud of overlapping soft puffs with a flat-ish base, centred on
// `centre`; `size` is the whole cloud's extent.
void PaintCloud(QPainter &painter, QPointF centre, QSizeF size, const CloudColours &colours, Dice &dice);

// A line of hills that wanders by `amplitude` around `baseline` across the
// picture; `waviness` is how many bumps fit across it.
struct RidgeLine
{
    double baseline;
    double amplitude;
    double waviness;
    quint32 seed;

    // The height of the ridge above column `x`.
    double YAt(double x) const;
    // The land below the ridge, closed along the picture's bottom edge.
    QPainterPath Land() const;
};

// A band of noise across the picture: `colour` with an alpha that swells and
// thins in long sideways drifts, strongest around `centreY` and gone
// `halfHeight` above and below it. Drifting mist, or mottling on a field.
void PaintNoiseBand(QPainter &painter, QColor colour, double centreY, double halfHeight, double density,
                    quint32 seed);

// An overcast deck of cloud from the top of the picture down to a ragged
// underside around `bottom`, mottled between the two colours.
void PaintCloudDeck(QPainter &painter, const CloudColours &colours, double bottom, quint32 seed);

// Paints a scene `scale` times the size of the square (1 for the window at
// 96 dpi, 2 for screens of twice the density), at twice that size again,
// and shrinks it smoothly, so thin strokes (rain, flakes, rays) keep their
// antialiasing, then adds a faint film grain.
using ScenePainter = void (*)(QPainter &painter);
QImage RenderScene(ScenePainter paintScene, quint32 grainSeed, int scale);

} // namespace assetgen
