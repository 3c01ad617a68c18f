// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QList>
#include <QPointF>
#include <QString>

class QWidget;

namespace tempconv::testing {

// A run of text as a widget paints it: where its baseline starts, in the
// widget's coordinates, what it says (an elided caption says what shows, "…"
// included) and in which font.
struct DrawnText {
    QPointF baselineStart;
    QString text;
    QFont font;
};

// The text that `widget` paints, in the order painted, read from its painting
// rather than from its pixels, whatever the style and the platform.
QList<DrawnText> TextDrawnBy(QWidget &widget);

} // namespace tempconv::testing
