// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "ui/menu_bar/menu_list_style.h"

#include <QStyleOptionMenuItem>

#include <algorithm>

namespace tempconv {
namespace {

// The share of an item's height that Fusion's check column takes, and the
// column's least width at 96 dpi, the one that Fusion sizes the item for.
constexpr double FusionCheckColumnPerHeight = 0.79;
constexpr int FusionSizedCheckColumn = 21;

// The style that draws the items: a desktop's theme (qt6ct, for one) may wrap
// Fusion in a proxy style of its own name, which still draws as Fusion does.
const QStyle *drawingStyle(const QStyle *style)
{
    while (const auto *proxy = qobject_cast<const QProxyStyle *>(style))
        style = proxy->baseStyle();
    return style;
}

} // namespace

MenuListStyle::MenuListStyle(const QString &baseStyle) : QProxyStyle(baseStyle) {}

QSize MenuListStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contentsSize,
                                      const QWidget *widget) const
{
    QSize size = QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    const bool fusion = drawingStyle(this)->name().compare("fusion", Qt::CaseInsensitive) == 0;
    if (type != CT_MenuItem || !item || item->text.isEmpty() || !fusion)
        return size;
    const int drawnColumn = int(size.height() * FusionCheckColumnPerHeight);
    const int sizedColumn = FusionSizedCheckColumn * item->fontMetrics.fontDpi() / 96;
    size.rwidth() += std::max(0, drawnColumn - sizedColumn);
    return size;
}

} // namespace tempconv
