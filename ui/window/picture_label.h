// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

namespace tempconv {

// A picture slot that decodes its JPEG when it is first painted, not when
// the window is built: the six slots lie on top of each other, only the front
// one is seen at start, and a run may never show the others. Opaque, so that
// Qt paints none of the slots hidden behind the one shown. The picture is
// stretched to the slot's square once, aspect ratio not kept.
//
// On a screen with more than one device pixel to a pixel of the layout the
// slot draws its "@2x" art instead, shrunk smoothly where the ratio is below
// 2; at a ratio of 1 that art is never decoded. A picture that cannot be
// decoded leaves the slot in the window colour and is reported on standard
// error with the reader's reason, once: it is not tried again until the
// window meets a screen of another ratio.
//
// What screen readers hear of a slot shown or hidden by a command is told in
// result_announcement.h.
class PictureLabel : public QLabel {
    Q_OBJECT

public:
    // `resource` names the 1x art, e.g. ":/pictures/slot1.jpg"; the 2x art
    // lies beside it with "@2x" before the suffix.
    PictureLabel(const char *resource, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void decodeFor(qreal ratio);

    const char *m_resource;
    // The device pixel ratio the shown picture was decoded for; 0 until the
    // first paint. A window moved to a screen of another ratio decodes again.
    qreal m_decodedRatio = 0;
};

} // namespace tempconv
