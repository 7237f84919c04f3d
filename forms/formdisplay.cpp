// SPDX-License-Identifier: MIT
#include "formdisplay.h"

#include "application.h"
#include "form.h"
#include "laidout.h"
#include "screenfit.h"
#include "zoomsteps.h"

#include <QCursor>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>
#include <algorithm>
#include <optional>

namespace forms {

namespace {

// How many of the latest sizes asked of the window manager its answers may still come for:
// a fast turn of the wheel asks for one a notch before the first answer arrives.
constexpr std::size_t answersAwaited = 16;

} // namespace

FormDisplay::FormDisplay(Form& form, Zoom& zoom)
    : form_(form), programZoom_(zoom), screenWatch_(form, [this] {
          if (form_.isVisible())
              fitScreen(); // as on opening
      })
{
    QObject::connect(&zoom, &Zoom::changed, &form, [this](int previousPercent) { followZoom(previousPercent); });
}

bool FormDisplay::showsCentred() const
{
    return form_.isFullScreen() && !fillsFullScreen_;
}

double FormDisplay::zoom() const
{
    if (!showsCentred())
        return programZoom_.factor();
    return windowing::largestFittingStep(form_.clientSize(), {}, form_.size(), windowing::zoomSteps.back()) / 100.0;
}

QPoint FormDisplay::origin() const
{
    if (!showsCentred())
        return {};
    const QSize shownFull = shown(form_.clientSize());
    return QPoint((form_.width() - shownFull.width()) / 2, (form_.height() - shownFull.height()) / 2);
}

QImage FormDisplay::picture(double scale)
{
    const QScopedValueRollback drawing(drawingPicture_, true);
    const QSize laidOut = form_.laidOutClientSize();
    const QSize client = form_.clientSize();
    // A window resized, maximised or in full screen is drawn whole, fitted into the
    // laid-out size and centred on the window's background.
    const double fit = std::min(double(laidOut.width()) / std::max(1, client.width()),
                                double(laidOut.height()) / std::max(1, client.height()));
    QImage image(windowing::zoomedSize(laidOut, scale), QImage::Format_RGB32);
    image.fill(form_.BackColor());
    QPainter painter(&image);
    painter.translate(QPointF(laidOut.width() - client.width() * fit, laidOut.height() - client.height() * fit)
                      * (scale / 2));
    painter.scale(scale * fit, scale * fit);
    const QTransform placed = painter.transform();
    form_.drawClientArea(painter);
    // The child widgets are laid out at the window's zoom: drawn through a painter that
    // takes them from there to the picture's scale.
    painter.setTransform(placed);
    painter.scale(1 / zoom(), 1 / zoom());
    const QPoint shownAt = origin();
    for (QObject* object : form_.children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child && !child->isWindow() && child->isVisibleTo(&form_))
            child->render(&painter, child->pos() - shownAt, QRegion(), QWidget::DrawChildren);
    }
    return image;
}

QSize FormDisplay::shown(QSize client) const
{
    return windowing::zoomedSize(client, zoom());
}

bool FormDisplay::showsFullScreen() const
{
    return form_.isFullScreen();
}

bool FormDisplay::sizeIsHeld() const
{
    return form_.isFullScreen() || form_.isMaximized();
}

void FormDisplay::zoomIn()
{
    zoomTo(windowing::stepAbove(programZoom_.percent()));
}

void FormDisplay::zoomOut()
{
    zoomTo(windowing::stepBelow(programZoom_.percent()));
}

void FormDisplay::zoomToActualSize()
{
    zoomTo(100);
}

void FormDisplay::zoomTo(int percent)
{
    if (form_.isFullScreen() && !fillsFullScreen_)
        return; // already shown as large as it fits
    const int now = programZoom_.percent();
    if (percent > now && !sizeIsHeld() && form_.isVisible())
        percent = std::max(now, windowing::largestFittingZoom(form_, form_.clientSize(), percent));
    programZoom_.setPercent(percent);
}

void FormDisplay::fitScreen()
{
    if (sizeIsHeld())
        return; // full screen and maximised follow the screen through the window manager
    const int fitting = windowing::largestFittingZoom(form_, form_.clientSize(), programZoom_.percent());
    if (fitting < programZoom_.percent())
        programZoom_.setPercent(fitting);
    windowing::keepOnScreen(form_, shown(form_.clientSize()));
}

void FormDisplay::followZoom(int previousPercent)
{
    // A drag goes on from the plane's point under the pointer, which the zoom moves away.
    std::optional<QPointF> grabbed;
    if (dragging_ && form_.isVisible()) {
        const double wasShownAt = showsCentred() ? zoom() : previousPercent / 100.0;
        grabbed = (QPointF(QCursor::pos() - form_.geometry().topLeft()) - origin()) / wasShownAt;
    }
    if (!sizeIsHeld())
        askForSize(windowing::zoomedSize(form_.clientSize(), programZoom_.factor()));
    fitToWindow();
    if (!showsCentred()) // a centred window fitToWindow has laid out already
        layOut();
    if (form_.isVisible() && !sizeIsHeld())
        windowing::keepOnScreen(form_, shown(form_.clientSize()));
    if (grabbed)
        QCursor::setPos(form_.geometry().topLeft() + (*grabbed * zoom() + origin()).toPoint());
}

void FormDisplay::askForSize(QSize shown)
{
    askedSizes_.push_back(shown);
    if (askedSizes_.size() > answersAwaited)
        askedSizes_.pop_front();
    if (form_.isSizable())
        form_.resize(shown);
    else
        form_.setFixedSize(shown);
}

bool FormDisplay::wasAskedFor(QSize shown) const
{
    return std::find(askedSizes_.begin(), askedSizes_.end(), shown) != askedSizes_.end();
}

void FormDisplay::toggleFullScreen()
{
    if (form_.isFullScreen()) {
        form_.showNormal();
        return;
    }
    if (!form_.isSizable()) { // a fixed size would hold the window at its size in full screen too
        form_.setMinimumSize(0, 0);
        form_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    form_.showFullScreen();
}

void FormDisplay::followStateChange()
{
    followWindowState();
    fitToWindow();
    if (!showsCentred())
        layOut(); // back at the program's zoom, at the top-left corner
}

void FormDisplay::followWindowState()
{
    if (sizeIsHeld() && !held_)
        becomeHeld();
    else if (!sizeIsHeld() && held_)
        restoreNormal();
}

void FormDisplay::becomeHeld()
{
    held_ = true;
    normalGeometry_ = form_.geometry();
    normalClient_ = form_.clientSize();
    normalArea_ = form_.screen()->availableGeometry();
    if (!form_.isSizable() && form_.minimumSize() == form_.maximumSize()) {
        // Full screen asked of the window manager, which holds the fixed size.
        form_.setMinimumSize(0, 0);
        form_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void FormDisplay::restoreNormal()
{
    held_ = false;
    // The client area comes back as it was, whatever the rounding of its size at the zoom;
    // zoomed while held, it may no longer fit its screen: then at the largest step that fits.
    const bool resized = form_.takeClient(normalClient_);
    const int fitting = windowing::largestFittingZoom(form_, form_.clientSize(), programZoom_.percent());
    if (fitting < programZoom_.percent())
        programZoom_.setPercent(fitting);
    const QSize shownNormal = windowing::zoomedSize(form_.clientSize(), programZoom_.factor());
    askForSize(shownNormal);
    form_.setGeometry(QRect(normalGeometry_.topLeft(), shownNormal));
    if (shownNormal != normalGeometry_.size() || form_.screen()->availableGeometry() != normalArea_)
        windowing::keepOnScreen(form_, shownNormal); // zoomed while held, or the screen changed
    fitToWindow();
    if (resized)
        form_.runResizeStep();
}

void FormDisplay::fitToWindow()
{
    if (showsCentred()) {
        layOut(); // its step and its place follow the window's size
        return;
    }
    const double zoom = programZoom_.factor();
    const QSize client = form_.clientSize();
    if (form_.size() != windowing::zoomedSize(client, zoom) && !wasAskedFor(form_.size())) {
        // Any other size is the user's, or the window manager's when it holds the size; an
        // answer to a size the window asked for, come late, is none.
        if (!sizeIsHeld())
            askedSizes_.clear(); // the user's size: answers to sizes asked before it are in
        if (form_.takeClient(windowing::unzoomedSize(form_.size(), zoom)))
            form_.runResizeStep();
    }
}

void FormDisplay::layOut()
{
    form_.update();
    for (QWidget* child : form_.findChildren<QWidget*>()) {
        if (auto* control = dynamic_cast<LaidOut*>(child))
            control->layOut();
    }
}

QRect FormDisplay::toWidget(const QRect& logical) const
{
    const double zoom = this->zoom();
    const QRectF shownArea(QPointF(logical.topLeft()) * zoom + origin(), QSizeF(logical.size()) * zoom);
    return shownArea.toAlignedRect().adjusted(-1, -1, 1, 1); // what smoothing reaches at a small zoom
}

QRect FormDisplay::toLogical(const QRect& widget) const
{
    const double zoom = this->zoom();
    return QRectF(QPointF(widget.topLeft() - origin()) / zoom, QSizeF(widget.size()) / zoom).toAlignedRect();
}

} // namespace forms
