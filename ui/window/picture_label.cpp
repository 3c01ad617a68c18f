// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "ui/window/picture_label.h"

#include "ui/window/form_layout.h"

#include <QImageReader>

namespace tempconv {
namespace {

// Qt's name for the art of twice the density: "slot1.jpg" -> "slot1@2x.jpg".
QString DenseArt(const QString &resource)
{
    return QString(resource).insert(resource.lastIndexOf('.'), QLatin1String("@2x"));
}

// Stretched to the square in device pixels once, when decoded, so that no
// paint has to scale it.
QPixmap SquarePicture(const QImage &decoded, qreal ratio)
{
    const QSize square = layout::PictureRect.size() * ratio;
    QPixmap picture = QPixmap::fromImage(
        decoded.size() == square ? decoded : decoded.scaled(square, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    picture.setDevicePixelRatio(ratio);
    return picture;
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
    const qreal ratio = devicePixelRatio();
    if (ratio != m_decodedRatio)
        decodeFor(ratio);
    QLabel::paintEvent(event);
}

void PictureLabel::decodeFor(qreal ratio)
{
    m_decodedRatio = ratio;
    const QString resource = ratio > 1 ? DenseArt(m_resource) : QString(m_resource);
    QImageReader reader(resource);
    const QImage decoded = reader.read();
    if (decoded.isNull())
        qWarning("Cannot show the picture %s: %s", qPrintable(resource), qPrintable(reader.errorString()));
    // Without its picture the slot shows the window colour behind it.
    setAttribute(Qt::WA_OpaquePaintEvent, !decoded.isNull());
    // Asks for one more paint of the slot, once per picture and ratio.
    setPixmap(decoded.isNull() ? QPixmap() : SquarePicture(decoded, ratio));
}

} // namespace tempconv
