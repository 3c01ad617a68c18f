// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#include "drawn_text.h"

#include <QPaintEngine>
#include <QWidget>

namespace tempconv::testing {
namespace {

// Keeps the text handed to it and paints nothing. It claims every feature,
// so that the painter hands it text as text, never as outlines.
class TextRecorder : public QPaintEngine {
public:
    TextRecorder() : QPaintEngine(AllFeatures) {}

    QList<DrawnText> drawn;

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyTransform)
            m_transform = state.transform();
    }
    void drawTextItem(const QPointF &point, const QTextItem &item) override
    {
        drawn.append({m_transform.map(point), item.text(), item.font()});
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath &) override {}

private:
    QTransform m_transform;
};

// A surface of the widget's size and resolution, so that its fonts measure
// there as on screen.
class RecordingSurface : public QPaintDevice {
public:
    explicit RecordingSurface(const QWidget &widget) : m_widget(widget) {}

    QPaintEngine *paintEngine() const override { return &m_recorder; }
    QList<DrawnText> drawn() const { return m_recorder.drawn; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_widget.width();
        case PdmHeight:
            return m_widget.height();
        case PdmWidthMM:
            return m_widget.widthMM();
        case PdmHeightMM:
            return m_widget.heightMM();
        case PdmNumColors:
            return m_widget.colorCount();
        case PdmDepth:
            return m_widget.depth();
        case PdmDpiX:
            return m_widget.logicalDpiX();
        case PdmDpiY:
            return m_widget.logicalDpiY();
        case PdmPhysicalDpiX:
            return m_widget.physicalDpiX();
        case PdmPhysicalDpiY:
            return m_widget.physicalDpiY();
        case PdmDevicePixelRatio:
            return m_widget.devicePixelRatio();
        case PdmDevicePixelRatioScaled:
            return int(m_widget.devicePixelRatioF() * devicePixelRatioFScale());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // Qt 6.8 reads a fractional ratio whole, in two halves.
        case PdmDevicePixelRatioF_EncodedA:
        case PdmDevicePixelRatioF_EncodedB:
            return encodeMetricF(metric, m_widget.devicePixelRatioF());
#endif
        }
        return 0;
    }

private:
    const QWidget &m_widget;
    mutable TextRecorder m_recorder;
};

} // namespace

QList<DrawnText> TextDrawnBy(QWidget &widget)
{
    RecordingSurface surface(widget);
    widget.render(&surface);
    return surface.drawn();
}

} // namespace tempconv::testing
