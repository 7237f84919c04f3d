#include "screen.h"

#include "coordinates.h"
#include "zoomsteps.h"

#include <QKeyEvent>
#include <QScreen>
#include <QWheelEvent>

// How the screen's window is shown: its zoom and full screen, and the keys that change them.
namespace screen {

namespace {

// A window manager's title bar and borders, as long as the window has not been shown and
// its own are not known.
constexpr QMargins assumedFrame(4, 32, 4, 4);

} // namespace

void Screen::zoomIn()
{
    zoomTo(desktop::stepAbove(zoom_));
}

void Screen::zoomOut()
{
    zoomTo(desktop::stepBelow(zoom_));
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
        percent = std::max(zoom_, largestFittingZoom(percent));
    setZoom(percent);
}

void Screen::setZoom(int percent)
{
    zoom_ = percent;
    resize(desktop::zoomedSize(laidOutSize, zoom_ / 100.0));
    const QRect shown(pos(), size().grownBy(frameMargins()));
    const QPoint kept = desktop::keptWithin(shown, screen()->availableGeometry());
    if (kept != shown.topLeft())
        move(kept);
}

void Screen::showFitted()
{
    setZoom(largestFittingZoom(zoom_));
    show();
}

int Screen::largestFittingZoom(int atMost) const
{
    return desktop::largestFittingStep(laidOutSize, frameMargins(), screen()->availableGeometry().size(), atMost);
}

QMargins Screen::frameMargins() const
{
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    const QMargins known(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                         frame.bottom() - client.bottom());
    return known.isNull() ? assumedFrame : known;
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
        const int fitting = desktop::largestFittingStep(laidOutSize, {}, size(), desktop::zoomSteps.back());
        const QSize shown = desktop::zoomedSize(laidOutSize, fitting / 100.0);
        return {QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown};
    }
    return fitAspect(size(), graphics_.window().size());
}

bool Screen::takeDisplayKey(const QKeyEvent& event)
{
    switch (desktop::displayKey(event)) {
    case desktop::DisplayKey::ZoomIn:
        zoomIn();
        return true;
    case desktop::DisplayKey::ZoomOut:
        zoomOut();
        return true;
    case desktop::DisplayKey::ActualSize:
        zoomToActualSize();
        return true;
    case desktop::DisplayKey::ToggleFullScreen:
        toggleFullScreen();
        return true;
    case desktop::DisplayKey::LeaveFullScreen:
        if (!isFullScreen())
            return false; // a key for the program
        toggleFullScreen();
        return true;
    case desktop::DisplayKey::None:
        break;
    }
    return false;
}

void Screen::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QWidget::wheelEvent(event);
        return;
    }
    for (int steps = desktop::wheelSteps(pendingTurn_, event->angleDelta().y()); steps != 0;
         steps -= steps > 0 ? 1 : -1)
        steps > 0 ? zoomIn() : zoomOut();
}

} // namespace screen
