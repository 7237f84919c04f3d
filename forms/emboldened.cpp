// SPDX-License-Identifier: MIT
#include "emboldened.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace forms {

namespace {

constexpr double largestCachedGlyph = 64; // device pixels: Qt's glyph cache takes no larger
constexpr double emboldening = 1.0 / 24;  // of the font's size, as the synthetic bold widens a glyph

// Takes the outlines that Qt lays text out into, instead of painting them.
class OutlineEngine : public QPaintEngine {
public:
    OutlineEngine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        // Paths arrive in the painter's own coordinates, so drawPath needs the latest transform to
        // put each where its text belongs.
        if (state.state() & DirtyTransform)
            transform_ = state.transform();
    }
    void drawPath(const QPainterPath& path) override { outlines.addPath(transform_.map(path)); }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    Type type() const override { return User; }

    QPainterPath outlines;

private:
    QTransform transform_;
};

class OutlineDevice : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine_; }
    QPainterPath outlines() const { return engine_.outlines; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 1 << 20;
        case PdmWidthMM:
        case PdmHeightMM:
            // At 96 pixels to the inch of 25.4 mm this is 277435 mm; the product before the
            // division still fits a 32-bit int.
            return (1 << 20) * 254 / 960;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    // Mutable because paintEngine() is const yet hands out an engine that collects outlines.
    mutable OutlineEngine engine_;
};

} // namespace

bool losesSyntheticBold(const QPainter& painter)
{
    const QFont& font = painter.font();
    const QFontInfo face(font);
    if (!font.bold() || QFontDatabase::weight(face.family(), face.styleName()) >= QFont::DemiBold)
        return false; // not bold, or a real bold face
    // The determinant is the factor by which areas grow, so its root is the scale of lengths: a
    // 40-pixel font at double scale has determinant 4 and counts as 80, over the limit; a 20-pixel
    // one counts as 40.
    const double scale = std::sqrt(std::abs(painter.deviceTransform().determinant()));
    return QFontInfo(font).pixelSize() * scale >= largestCachedGlyph;
}

// Lays the text out on a device that only collects its outlines, then fills these and strokes
// their edges with the same brush. Half the stroke falls outside the edge: at 48 pixels the pen is
// 2 wide and each edge moves out by 1.
void drawEmboldenedText(QPainter& painter, const QRect& rect, int flags, const QString& text, const QBrush& brush)
{
    OutlineDevice device;
    {
        QPainter outliner(&device);
        outliner.setFont(painter.font());
        outliner.drawText(rect, flags, text);
    }
    QPainterPath outlines = device.outlines();
    // Where contours of a glyph overlap, the default odd-even rule would leave holes.
    outlines.setFillRule(Qt::WindingFill);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(
        QPen(brush, QFontInfo(painter.font()).pixelSize() * emboldening, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(brush);
    painter.drawPath(outlines);
    painter.restore();
}

} // namespace forms
