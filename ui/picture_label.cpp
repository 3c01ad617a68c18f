// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "ui/picture_label.h"

#include "ui/form_layout.h"

namespace tempconv {
namespace {

// Stretched to the square once, when decoded, so that no paint has to scale it.
QPixmap SquarePicture(const QImage &decoded)
{
    const QSize square = layout::PictureRect.size();
    return QPixmap::fromImage(decoded.size() == square
                                  ? decoded
                                  : decoded.scaled(square, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

PictureLabel::PictureLabel(const char *resource, QWidget *parent) : QLabel(parent), m_resource(resource)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Until the first paint a stand-in of one pixel, which nobody sees, says
    // that this is a picture, to accessibility among others.
    QPixmap standIn(1, 1);
    standIn.fill(layout::WindowBackground);
    setPixmap(standIn);
}

void PictureLabel::paintEvent(QPaintEvent *event)
{
    if (m_resource) {
        const QImage decoded(m_resource);
        m_resource = nullptr;
        // Without its picture the slot shows the window colour behind it.
        setAttribute(Qt::WA_OpaquePaintEvent, !decoded.isNull());
        // Asks for one more paint of the slot, once per picture and run.
        setPixmap(decoded.isNull() ? QPixmap() : SquarePicture(decoded));
    }
    QLabel::paintEvent(event);
}

} // namespace tempconv
