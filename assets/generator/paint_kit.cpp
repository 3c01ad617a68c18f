// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "paint_kit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {
namespace {

constexpr int Supersampling = 2;

double LatticeValue(int x, int y, quint32 seed)
{
    quint32 h = quint32(x) * 374761393u + quint32(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return h / 4294967295.0;
}

double SmoothStep(double t) { return t * t * (3 - 2 * t); }

double ValueNoise(double x, double y, quint32 seed)
{
    const int x0 = int(std::floor(x));
    const int y0 = int(std::floor(y));
    const double tx = SmoothStep(x - x0);
    const double ty = SmoothStep(y - y0);
    const double top = std::lerp(LatticeValue(x0, y0, seed), LatticeValue(x0 + 1, y0, seed), tx);
    const double bottom = std::lerp(LatticeValue(x0, y0 + 1, seed), LatticeValue(x0 + 1, y0 + 1, seed), tx);
    return std::lerp(top, bottom, ty);
}

struct Puff
{
    QPointF centre;
    double radius;
};

// A puff of solid colour whose rim fades out, so that neighbouring puffs melt
// together instead of showing as circles.
void PaintPuff(QPainter &painter, const Puff &puff, double stretch, QColor colour)
{
    QRadialGradient gradient(puff.centre, puff.radius);
    gradient.setColorAt(0.0, colour);
    gradient.setColorAt(0.7, colour);
    gradient.setColorAt(1.0, WithAlpha(colour, 0.0));
    painter.save();
    // Stretched sideways about its centre: wide flat clouds get wide flat puffs.
    painter.translate(puff.centre);
    painter.scale(stretch, 1);
    painter.translate(-puff.centre);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(puff.centre, puff.radius, puff.radius);
    painter.restore();
}

// Fills a layer over the whole picture pixel by pixel and lays it over the
// scene: one layer pixel to a pixel of the finished picture, whatever its
// scale, so that the 2x art gets the noise's finer detail too.
// `pixelColour` takes the picture's own coordinates.
template <typename PixelColour>
void PaintPixelLayer(QPainter &painter, PixelColour pixelColour)
{
    const int scale = painter.device()->width() / (PictureSide * Supersampling);
    const int side = PictureSide * scale;
    QImage layer(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y) {
        auto *line = reinterpret_cast<QRgb *>(layer.scanLine(y));
        for (int x = 0; x < side; ++x)
            line[x] = pixelColour(double(x) / scale, double(y) / scale);
    }
    painter.drawImage(QRectF(0, 0, PictureSide, PictureSide), layer);
}

} // namespace

QColor WithAlpha(QColor colour, double alpha)
{
    colour.setAlphaF(float(alpha));
    return colour;
}

QColor Mix(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(float(std::lerp(a.redF(), b.redF(), t)), float(std::lerp(a.greenF(), b.greenF(), t)),
                            float(std::lerp(a.blueF(), b.blueF(), t)));
}

double FractalNoise(double x, double y, quint32 seed, int octaves)
{
    double sum = 0;
    double weight = 1;
    double total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * ValueNoise(x, y, seed + quint32(octave) * 7919u);
        total += weight;
        weight *= 0.5;
        x *= 2;
        y *= 2;
    }
    return sum / total;
}

void FillVertical(QPainter &painter, const QRectF &area, const QGradientStops &stops)
{
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setStops(stops);
    painter.fillRect(area, gradient);
}

void PaintGlow(QPainter &painter, QPointF centre, double radius, QColor colour)
{
    QRadialGradient gradient(centre, radius);
    gradient.setColorAt(0.0, colour);
    gradient.setColorAt(0.4, WithAlpha(colour, colour.alphaF() * 0.45));
    gradient.setColorAt(1.0, WithAlpha(colour, 0.0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(centre, radius, radius);
}

void PaintSunDisc(QPainter &painter, QPointF centre, double radius, QColor core, QColor rim)
{
    QRadialGradient disc(centre, radius);
    disc.setColorAt(0.0, core);
    disc.setColorAt(0.7, Mix(core, rim, 0.5));
    disc.setColorAt(1.0, rim);
    painter.setPen(Qt::NoPen);
    painter.setBrush(disc);
    painter.drawEllipse(centre, radius, radius);
}

void PaintCloud(QPainter &painter, QPointF centre, QSizeF size, const CloudColours &colours, Dice &dice)
{
    const double aspect = size.width() / size.height();
    const double stretch = std::clamp(aspect / 3, 1.0, 3.0);
    const double halfWidth = size.width() / 2;
    const double base = centre.y() + size.height() / 2;
    const int count = std::max(8, int(aspect * 7));

    std::vector<Puff> puffs;
    for (int i = 0; i < count; ++i) {
        const double along = dice.Between(-1, 1);
        // Taller in the middle, so the cloud heaps up rather than lying flat.
        const double radius = size.height() * 0.55 * (1.0 - 0.5 * std::abs(along)) * dice.Between(0.75, 1.05);
        const double x = centre.x() + along * (halfWidth - radius * stretch);
        puffs.push_back({QPointF(x, base - radius * dice.Between(0.6, 0.9)), radius});
    }

    // The shaded belly first, then the lit tops, smaller and raised, over it:
    // where the lit layer thins out the shade shows through as soft modelling.
    for (const Puff &puff : puffs)
        PaintPuff(painter, {puff.centre + QPointF(0, puff.radius * 0.2), puff.radius}, stretch, colours.shade);
    for (const Puff &puff : puffs)
        PaintPuff(painter, {puff.centre - QPointF(puff.radius * 0.12, puff.radius * 0.22), puff.radius * 0.82},
                  stretch, colours.lit);
}

double RidgeLine::YAt(double x) const
{
    const double noise = FractalNoise(x / PictureSide * waviness, 0.5, seed, 4);
    return baseline - amplitude * (noise * 2 - 1);
}

QPainterPath RidgeLine::Land() const
{
    QPainterPath path(QPointF(-2, PictureSide + 2));
    for (double x = -2; x <= PictureSide + 2; x += 1)
        path.lineTo(x, YAt(x));
    path.lineTo(PictureSide + 2, PictureSide + 2);
    path.closeSubpath();
    return path;
}

void PaintNoiseBand(QPainter &painter, QColor colour, double centreY, double halfHeight, double density,
                    quint32 seed)
{
    PaintPixelLayer(painter, [&](double x, double y) {
        const double offset = (y - centreY) / halfHeight;
        const double envelope = std::max(0.0, 1.0 - offset * offset);
        const double noise = FractalNoise(x / 70.0, y / 18.0, seed, 4);
        const double alpha = std::clamp(density * envelope * (0.35 + 1.3 * (noise - 0.35)), 0.0, 1.0);
        return qRgba(colour.red(), colour.green(), colour.blue(), int(alpha * 255 + 0.5));
    });
}

void PaintCloudDeck(QPainter &painter, const CloudColours &colours, double bottom, quint32 seed)
{
    PaintPixelLayer(painter, [&](double x, double y) {
        const double noise = FractalNoise(x / 45.0, y / 20.0, seed, 5);
        // The underside hangs lower where the cloud is thick.
        const double edge = bottom + (noise - 0.5) * 60;
        const double alpha = std::clamp((edge - y) / 18.0, 0.0, 1.0);
        const QColor colour = Mix(colours.shade, colours.lit, std::clamp((noise - 0.3) * 2.0, 0.0, 1.0));
        return qRgba(colour.red(), colour.green(), colour.blue(), int(alpha * 255 + 0.5));
    });
}

QImage RenderScene(ScenePainter paintScene, quint32 grainSeed, int scale)
{
    const int side = PictureSide * scale;
    QImage canvas(side * Supersampling, side * Supersampling, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    {
        QPainter painter(&canvas);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(Supersampling * scale, Supersampling * scale);
        paintScene(painter);
    }
    QImage picture = canvas.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    // A little grain keeps the smooth gradients from banding into steps once
    // they are eight-bit colour in JPEG blocks. One grain to a pixel at every
    // scale: film grain is as fine as what shows it.
    Dice dice(grainSeed);
    for (int y = 0; y < side; ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < side; ++x) {
            const int grain = int(std::lround(dice.Between(-2.5, 2.5)));
            line[x] = qRgb(std::clamp(qRed(line[x]) + grain, 0, 255), std::clamp(qGreen(line[x]) + grain, 0, 255),
                           std::clamp(qBlue(line[x]) + grain, 0, 255));
        }
    }
    return picture;
}

} // namespace assetgen
