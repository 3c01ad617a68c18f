// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

namespace tempconv {

// The menu bar in the desktop's style, with one change: the item that the
// keyboard is on, or that the mouse hovers over, is drawn highlighted, as the
// item whose list is open is. Some styles (Fusion among them) highlight a bar
// item only while its list is open, which leaves a keyboard user on the bar
// with no visible focus and makes "Clear", a command with no list, look like
// a label.
class MenuBarStyle : public QProxyStyle {
    Q_OBJECT

public:
    // `baseStyle` is a style's name, as QStyleFactory knows it.
    explicit MenuBarStyle(const QString &baseStyle);

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
};

} // namespace tempconv
