// SPDX-License-Identifier: MIT
#pragma once

#include "mapping.h"

#include <QPainter>

namespace forms {

// The device pixels behind a painter whose world transform zooms and moves what it draws,
// at its device's pixel density. Lines along an axis and stamped dots are put on them, so
// that they stay crisp at any zoom.
class DeviceGrid {
public:
    explicit DeviceGrid(const QPainter& painter)
        : logical_(painter.worldTransform()), ratio_(painter.device()->devicePixelRatioF())
    {
    }

    double scale() const { return logical_.m11() * ratio_; } // device pixels to a logical pixel
    QPointF toDevice(QPointF logical) const { return logical_.map(logical) * ratio_; }
    DeviceStroke stroke(QLineF crisp, int width) const
    {
        return deviceStroke(crisp, width, scale(), toDevice(QPointF(0, 0)));
    }
    // Sets the painter to draw in device pixels, or in the logical pixels it came with.
    void useDevicePixels(QPainter& painter) const
    {
        painter.setTransform(QTransform::fromScale(1 / ratio_, 1 / ratio_));
    }
    void useLogicalPixels(QPainter& painter) const { painter.setTransform(logical_); }

private:
    QTransform logical_;
    double ratio_;
};

} // namespace forms
