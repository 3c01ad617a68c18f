// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

namespace tempconv {

// A drop-down list in the desktop's style, with one change: every item is
// wide enough for its caption in full at any font size the desktop sets.
// Fusion draws an item's check column 0.79 of the item's height wide, and 21
// pixels at least (at 96 dpi), but sizes the item with room for that least
// width only: from about 20 points on, the column takes room from the
// caption, which Fusion then elides in its middle ("Fahrenhei… Celsius").
// The item is widened by what the drawn column takes beyond its least width.
class MenuListStyle : public QProxyStyle {
    Q_OBJECT

public:
    // `baseStyle` is a style's name, as QStyleFactory knows it.
    explicit MenuListStyle(const QString &baseStyle);

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contentsSize,
                           const QWidget *widget) const override;
};

} // namespace tempconv
