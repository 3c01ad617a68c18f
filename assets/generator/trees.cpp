// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "trees.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace assetgen {

void PaintPine(QPainter &painter, QPointF base, double height, QColor needles, QColor snow, Dice &dice)
{
    // For a tree of height 100 the trunk is 12 tall, but its rectangle, 5 wide and centred on
    // base, runs 18 up from base. The crown starts 12 above base, so the top 6 of the rectangle
    // sit behind the lowest tier.
    const double trunkHeight = height * 0.12;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Mix(needles, QColor(60, 40, 30), 0.6));
    painter.drawRect(QRectF(base.x() - height * 0.025, base.y() - trunkHeight * 1.5, height * 0.05, trunkHeight * 1.5));

    constexpr int Tiers = 5;
    const double crownBottom = base.y() - trunkHeight;
    const double crownHeight = height - trunkHeight;
    for (int tier = 0; tier < Tiers; ++tier) {
        // Tiers overlap and shrink towards the tip.
        const double t = double(tier) / Tiers;
        // Each tier steps up by 0.164 of the crown while spanning 0.38 - 0.1t of it, so tiers
        // overlap. For height 100 (crown 88), tier 0 runs from base-12 to base-45.4 with
        // half-width 24. Tier 4 (t = 0.8) runs from base-69.7 to base-96.1 with half-width 8.6, so
        // the tip stays inside the height.
        const double bottom = crownBottom - crownHeight * t * 0.82;
        const double top = bottom - crownHeight * (0.38 - 0.1 * t);
        const double halfWidth = height * 0.24 * (1.0 - t * 0.8);

        // Down the left edge and back up the right one, each twig a notch.
        constexpr int Twigs = 4;
        const double tierHeight = bottom - top;
        QPainterPath branches(QPointF(base.x(), top));
        // A twig adds two points. The inner corner is at 80% of the twig's reach, slightly above
        // its row. The tip is at 95-110% of the reach, with a vertical jitter in absolute pixels
        // that is not scaled by height. Twig 4 reaches the full half-width at the tier's bottom.
        auto addTwig = [&](int side, int twig) {
            const double along = double(twig) / Twigs;
            const double y = top + tierHeight * along;
            const double reach = halfWidth * along;
            branches.lineTo(base.x() + side * reach * 0.8, y - tierHeight * 0.08);
            branches.lineTo(base.x() + side * reach * dice.Between(0.95, 1.1), y + dice.Between(-0.5, 0.8));
        };
        for (int twig = 1; twig <= Twigs; ++twig)
            addTwig(-1, twig);
        // The outline returns to the centre a little above the bottom, so each tier's lower edge
        // has a notch in the middle.
        branches.lineTo(base.x(), bottom - tierHeight * 0.1);
        // The right side is walked in reverse, from bottom to top, so the path closes at the tip
        // without crossing itself.
        for (int twig = Twigs; twig >= 1; --twig)
            addTwig(1, twig);
        branches.closeSubpath();
        // Even tiers (0, 2 and 4) are darkened by a 0.12 mix with black; odd tiers keep the plain
        // needle colour.
        painter.setBrush(tier % 2 ? needles : Mix(needles, Qt::black, 0.12));
        painter.drawPath(branches);

        // A fully transparent snow colour skips the cushion altogether.
        if (snow.alpha() > 0) {
            // The cushion starts 0.3 px above the tip and runs down near the left corner. It sags
            // up to the centre at 38% of the tier height above the bottom, then mirrors that on
            // the right at a slightly narrower reach. It uses no dice, so its shape depends only
            // on the tier.
            QPainterPath cushion(QPointF(base.x(), top - 0.3));
            cushion.quadTo(base.x() - halfWidth * 0.55, top + tierHeight * 0.45, base.x() - halfWidth * 0.95,
                           bottom - 0.4);
            cushion.quadTo(base.x() - halfWidth * 0.4, bottom - tierHeight * 0.28, base.x(),
                           bottom - tierHeight * 0.38);
            cushion.quadTo(base.x() + halfWidth * 0.4, bottom - tierHeight * 0.22, base.x() + halfWidth * 0.9,
                           bottom - 0.6);
            cushion.quadTo(base.x() + halfWidth * 0.5, top + tierHeight * 0.45, base.x(), top - 0.3);
            painter.setBrush(snow);
            painter.drawPath(cushion);
        }
    }
}

void PaintBroadleaf(QPainter &painter, QPointF base, double height, const LeafColours &colours, Dice &dice)
{
    const double crownRadius = height * 0.33;
    // The crown's top touches base.y - height: height 90 gives radius 29.7, centred 60.3 above
    // base.
    const QPointF crownCentre = base - QPointF(0, height - crownRadius);

    // The trunk tapers from 0.1 of height wide at base to 0.03 at the crown centre, so the first
    // pass of dabs hides its top.
    QPainterPath trunk(base + QPointF(-height * 0.05, 0));
    trunk.quadTo(base + QPointF(-height * 0.02, -height * 0.3), crownCentre + QPointF(-height * 0.015, 0));
    trunk.lineTo(crownCentre + QPointF(height * 0.015, 0));
    trunk.quadTo(base + QPointF(height * 0.02, -height * 0.3), base + QPointF(height * 0.05, 0));
    trunk.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.trunk);
    painter.drawPath(trunk);

    // Three passes of leafy dabs, each tighter and shifted towards the light,
    // give the crown a shaded underside, a bright top and a ragged edge.
    const struct
    {
        QColor colour;
        QPointF shift;
        double spread;
    } passes[] = {
        {colours.shadow, {0.05, 0.08}, 1.0},
        {colours.middle, {-0.06, -0.06}, 0.8},
        {colours.sunlit, {-0.2, -0.24}, 0.5},
    };
    const double dab = crownRadius * 0.17;
    for (const auto &pass : passes) {
        const QPointF centre = crownCentre + pass.shift * crownRadius;
        // The count scales with the square of spread, so dab density over the pass's area stays
        // about the same: 110, 70 and 27 dabs.
        const int count = int(110 * pass.spread * pass.spread);
        for (int i = 0; i < count; ++i) {
            const double angle = dice.Between(0, 2 * std::numbers::pi);
            // The square root spreads the distances uniformly over the disc's area rather than
            // bunching them at the centre. The factor 0.85 keeps dab centres inside the radius.
            const double distance = crownRadius * pass.spread * std::sqrt(dice.Between(0, 1)) * 0.85;
            const QPointF at = centre + QPointF(std::cos(angle) * distance * 1.05, std::sin(angle) * distance * 0.92);
            painter.setBrush(Mix(pass.colour, colours.shadow, dice.Between(0, 0.25)));
            const double size = dab * dice.Between(0.6, 1.2);
            painter.drawEllipse(at, size, size * 0.85);
        }
    }
}

} // namespace assetgen
