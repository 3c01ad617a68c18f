// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "scenes.h"
#include "trees.h"

#include <QPainter>

#include <cmath>

namespace assetgen {
namespace {

// One white shared by the cabin's roof, the snowfields and the snow on the big spruces.
const QColor Snow(248, 251, 255);

// Two ranges, the farther one paler: the air between them blues and lightens it.
void PaintMountains(QPainter &painter)
{
    const struct
    {
        RidgeLine ridge;
        QColor peak;
        QColor foot;
    } ranges[] = {
        {{88, 22, 3.4, 31}, QColor(226, 234, 246), QColor(160, 178, 206)},
        {{106, 13, 2.4, 34}, QColor(248, 250, 253), QColor(136, 158, 194)},
    };
    // The farther range is painted first, so the nearer one covers its lower slopes.
    for (const auto &range : ranges) {
        // The gradient runs from the ridge's highest point, baseline minus amplitude, down to y
        // 128; for the far range that is y 66 to 128.
        QLinearGradient snowToRock(0, range.ridge.baseline - range.ridge.amplitude, 0, 128);
        snowToRock.setColorAt(0.0, range.peak);
        snowToRock.setColorAt(1.0, range.foot);
        painter.fillPath(range.ridge.Land(), snowToRock);
    }
}

// A far edge of forest: spruces of mixed heights, in clumps with gaps between.
void PaintForestEdge(QPainter &painter, const RidgeLine &ground, Dice &dice)
{
    const QColor hazyNeedles(82, 110, 118);
    // Starting at -4 and going past the edge lets trees run off both sides; random steps of 2 to 6
    // keep the spacing uneven.
    for (double x = -4; x < PictureSide + 4; x += dice.Between(2, 6)) {
        const double thicket = FractalNoise(x / 30.0, 0.5, 38, 2);
        // Low noise leaves gaps between clumps. Where a tree does stand, its height can reach up
        // to 10 + 14 × thicket.
        if (thicket < 0.35)
            continue;
        // The foot is set 2 below the ground line so the snowfield painted afterwards hides it.
        PaintPine(painter, {x, ground.YAt(x) + 2}, dice.Between(8, 10 + 14 * thicket), hazyNeedles,
                  QColor(236, 242, 248, 120), dice);
    }
}

void PaintSnowfield(QPainter &painter, const RidgeLine &ridge, QColor crest, QColor hollow)
{
    const QPainterPath land = ridge.Land();
    // The drift is bright at its crest, darkest a quarter of the way down, and bright again at the
    // bottom.
    QLinearGradient drift(0, ridge.baseline - ridge.amplitude, 0, PictureSide);
    drift.setColorAt(0.0, crest);
    drift.setColorAt(0.25, hollow);
    drift.setColorAt(1.0, crest);
    painter.fillPath(land, drift);
}

// A log cabin with a lit window and a wisp of smoke: someone is keeping warm.
void PaintCabin(QPainter &painter, QPointF base)
{
    const QRectF walls(base.x() - 9, base.y() - 9, 18, 9);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(92, 58, 40));
    painter.drawRect(walls);
    painter.setPen(QPen(QColor(64, 40, 28), 0.4));
    for (double y = walls.top() + 1.5; y < walls.bottom(); y += 1.8)
        painter.drawLine(QPointF(walls.left(), y), QPointF(walls.right(), y));

    // The glow is centred near the window's middle, about (+3.25, -5) from the base. It is painted
    // before the window so the pane stays solid on top.
    PaintGlow(painter, {base.x() + 3, base.y() - 4.5}, 9, QColor(255, 196, 100, 120));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 214, 120));
    painter.drawRect(QRectF(base.x() + 1.5, base.y() - 6.5, 3.5, 3));

    painter.setBrush(QColor(110, 80, 70));
    // The chimney is drawn before the roof, which covers its foot; its top, at base.y − 19, still
    // clears the roof's peak at base.y − 17.
    painter.drawRect(QRectF(base.x() - 6, base.y() - 19, 2.6, 6));
    QPainterPath roof(QPointF(base.x() - 12, walls.top() + 1));
    roof.lineTo(base.x(), walls.top() - 8);
    roof.lineTo(base.x() + 12, walls.top() + 1);
    // Curving back under the peak gives the snowy roof a rounded lower edge.
    roof.quadTo(base.x(), walls.top() - 1, base.x() - 12, walls.top() + 1);
    painter.setBrush(Snow);
    painter.drawPath(roof);

    // Four puffs rise up and to the right from the chimney, growing from radius 3 to 6.
    for (int wisp = 0; wisp < 4; ++wisp)
        PaintGlow(painter, {base.x() - 5 + wisp * 2.5, base.y() - 21 - wisp * 4.0}, 3 + wisp, QColor(230, 234, 242, 110));
}

void PaintSnowfall(QPainter &painter, Dice &dice)
{
    painter.setPen(Qt::NoPen);
    for (int flake = 0; flake < 220; ++flake) {
        // Most flakes are far and small; a few drift close past the viewer.
        const double nearness = std::pow(dice.Between(0, 1), 3);
        const double radius = 0.35 + nearness * 2.2;
        const QPointF at(dice.Between(0, PictureSide), dice.Between(0, PictureSide));
        QRadialGradient soft(at, radius);
        soft.setColorAt(0.0, QColor(255, 255, 255, int(150 + nearness * 100)));
        soft.setColorAt(0.6, QColor(255, 255, 255, int(110 + nearness * 60)));
        soft.setColorAt(1.0, QColor(255, 255, 255, 0));
        painter.setBrush(soft);
        painter.drawEllipse(at, radius, radius);
    }
}

} // namespace

void PaintWinterLandscape(QPainter &painter)
{
    // One seed feeds every random call in order, so reordering the steps changes the picture.
    Dice dice(3);
    FillVertical(painter, QRectF(0, 0, PictureSide, 130),
                 {{0.0, QColor(122, 150, 184)}, {0.6, QColor(190, 206, 224)}, {1.0, QColor(238, 236, 232)}});
    PaintGlow(painter, {54, 96}, 70, QColor(255, 240, 214, 130));
    PaintCloud(painter, {150, 30}, {90, 22}, {QColor(240, 244, 250), QColor(176, 192, 214)}, dice);
    PaintMountains(painter);
    PaintNoiseBand(painter, QColor(236, 240, 246), 120, 12, 0.9, 35);

    const RidgeLine forestGround{126, 4, 2.0, 32};
    PaintForestEdge(painter, forestGround, dice);
    PaintSnowfield(painter, forestGround, Snow, QColor(212, 224, 238));
    const RidgeLine middleDrift{146, 6, 1.8, 36};
    PaintSnowfield(painter, middleDrift, Snow, QColor(206, 220, 238));
    // The cabin sits 1 below the middle drift's line at x 118. It is painted after that drift and
    // before the near one.
    PaintCabin(painter, {118, middleDrift.YAt(118) + 1});

    const RidgeLine nearDrift{166, 8, 1.4, 33};
    // The big spruces stand just behind the near drift, their feet buried in it.
    PaintPine(painter, {56, nearDrift.YAt(56) + 3}, 62, QColor(34, 72, 56), Snow, dice);
    PaintPine(painter, {30, nearDrift.YAt(30) + 5}, 96, QColor(28, 62, 48), Snow, dice);
    PaintPine(painter, {176, nearDrift.YAt(176) + 4}, 74, QColor(30, 66, 50), Snow, dice);
    // Painted after the pines so the drift buries their feet.
    PaintSnowfield(painter, nearDrift, Snow, QColor(200, 214, 234));
    PaintNoiseBand(painter, QColor(176, 196, 230), 184, 22, 0.6, 37);
    // Last, so the flakes fall in front of everything.
    PaintSnowfall(painter, dice);
}

} // namespace assetgen
