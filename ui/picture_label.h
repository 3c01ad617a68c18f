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
class PictureLabel : public QLabel {
    Q_OBJECT

public:
    PictureLabel(const char *resource, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const char *m_resource; // null once decoded
};

} // namespace tempconv
