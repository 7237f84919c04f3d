// SPDX-License-Identifier: MIT
#include "screen.h"

#include "coordinates.h"
#include "screenfit.h"
#include "zoomsteps.h"

#include <QWheelEvent>

// How the screen's window is shown: its zoom and full screen, and the keys that change them.
namespace screen {

void Screen::zoomIn()
{
    zoomTo(windowing::stepAbove(zoom_));
}

void Screen::zoomOut()
{
    zoomTo(windowing::stepBelow(zoom_));
}

void Screen::zoomToActualSize()
{
    zoomTo(100);
}

void Screen::zoomTo(int percent)
{
    if (isFullScreen() || isMaximized())
        return; // the picture already fills what the window manager gives the window
    if (percent > zoom_ && isVisible())
        percent = std::max(zoom_, windowing::largestFittingZoom(*this, laidOutSize, percent));
    setZoom(percent);
}

void Screen::setZoom(int percent)
{
    zoom_ = percent;
    resize(windowing::zoomedSize(laidOutSize, zoom_ / 100.0));
    windowing::keepOnScreen(*this, size());
}

void Screen::showFitted()
{
    setZoom(windowing::largestFittingZoom(*this, laidOutSize, zoom_));
    show();
}

void Screen::toggleFullScreen()
{
    if (isFullScreen()) {
        showNormal();
        setGeometry(normalGeometry_);
    } else {
        normalGeometry_ = geometry();
        showFullScreen();
    }
}

QRect Screen::pictureArea() const
{
    if (isFullScreen()) {
        const int fitting = windowing::largestFittingStep(laidOutSize, {}, size(), windowing::zoomSteps.back());
        const QSize shown = windowing::zoomedSize(laidOutSize, fitting / 100.0);
        return {QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown};
    }
    return fitAspect(size(), graphics_.window().size());
}

void Screen::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QWidget::wheelEvent(event);
        return;
    }
    zoomWheel_.turn(event->angleDelta().y(), [this](int notch) { notch > 0 ? zoomIn() : zoomOut(); });
}

} // namespace screen
