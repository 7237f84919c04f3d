// SPDX-License-Identifier: MIT
#include "screen.h"

#include "coordinates.h"
#include "picturecopy.h"
#include "screenfit.h"
#include "zoomsteps.h"

#include <QPainter>
#include <QScreen>
#include <QWheelEvent>
#include <utility>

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
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
}

void Screen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        followWindowState();
}

void Screen::followWindowState()
{
    const bool held = isFullScreen() || isMaximized();
    if (held && !held_) {
        normalGeometry_ = geometry();
        normalArea_ = screen()->availableGeometry();
    }
    held_ = held;
    if (held || normalGeometry_.isNull())
        return;
    setGeometry(std::exchange(normalGeometry_, {}));
    if (screen()->availableGeometry() != normalArea_)
        followScreen(); // the screen changed meanwhile
}

void Screen::followScreen()
{
    graphics_.setReferenceSize(largestPicture());
    if (isVisible() && !held_)
        setZoom(windowing::largestFittingZoom(*this, laidOutSize, zoom_));
}

QRect Screen::pictureArea() const
{
    const QSize shown = windowing::zoomedSize(laidOutSize, zoom_ / 100.0);
    if (!isFullScreen() && size() == shown)
        return fitAspect(size(), graphics_.window().size());
    // Held by the window manager or sized by the user: the picture at the largest step at
    // which it fits, centred, so that its lines stay whole device pixels wide.
    const int fitting = windowing::largestFittingStep(laidOutSize, {}, size(), windowing::zoomSteps.back());
    const QSize box = windowing::zoomedSize(laidOutSize, fitting / 100.0);
    if (box.width() > width() || box.height() > height())
        return fitAspect(size(), graphics_.window().size()); // smaller than the smallest step
    const QPoint corner((width() - box.width()) / 2, (height() - box.height()) / 2);
    if (isFullScreen())
        return {corner, box};
    return fitAspect(box, graphics_.window().size()).translated(corner);
}

QSize Screen::largestPicture() const
{
    // Full screen shows the picture at the largest step that fits the whole screen; a
    // window shows it no larger.
    const QScreen& on = *screen();
    const int step = windowing::largestFittingStep(laidOutSize, {}, on.geometry().size(), windowing::zoomSteps.back());
    const double scale = std::max(windowing::pictureCopyScale, step / 100.0 * on.devicePixelRatio());
    return windowing::zoomedSize(laidOutSize, scale);
}

QImage Screen::picture(double scale) const
{
    const QSize size = windowing::zoomedSize(laidOutSize, scale);
    QImage image = graphics_.picture(size);
    QPainter painter(&image);
    drawText(painter, Cells(size), QRectF(QPoint(0, 0), size));
    painter.end();
    return print_ ? print_->onPaper(image) : image;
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
