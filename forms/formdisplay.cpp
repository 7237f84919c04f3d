// SPDX-License-Identifier: MIT
#include "formdisplay.h"

#include "application.h"
#include "form.h"
#include "laidout.h"
#include "picturecopy.h"
#include "screenfit.h"
#include "windowless.h"
#include "zoomsteps.h"

#include <QCursor>
#include <QPainter>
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
    : form_(form), programZoom_(zoom), zoom_(zoom.factor()), screenWatch_(form, [this] {
          if (form_.isVisible())
              fitScreen(); // as on opening
      })
{
    QObject::connect(&zoom, &Zoom::changed, &form, [this] { followZoom(); });
    windowing::addPictureCopyKey(form, form.announcer_, [this] { return picture(windowing::pictureCopyScale); });
}

QImage FormDisplay::picture(double scale)
{
    const QSize client = form_.clientSize_;
    QImage image(windowing::zoomedSize(client, scale), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.scale(scale, scale);
    form_.surface_.draw(painter, QRect(QPoint(0, 0), client));
    for (const auto& control : form_.windowless_) {
        if (control->isVisible())
            control->paint(painter);
    }
    // The child widgets are laid out at the window's zoom: drawn through a painter that
    // takes them from there to the picture's scale.
    painter.resetTransform();
    painter.scale(scale / zoom_, scale / zoom_);
    for (QObject* object : form_.children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child && !child->isWindow() && child->isVisibleTo(&form_))
            child->render(&painter, child->pos() - origin_, QRegion(), QWidget::DrawChildren);
    }
    return image;
}

QSize FormDisplay::shown(QSize client) const
{
    return windowing::zoomedSize(client, zoom_);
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
        percent = std::max(now, windowing::largestFittingZoom(form_, form_.clientSize_, percent));
    programZoom_.setPercent(percent);
}

void FormDisplay::fitScreen()
{
    if (sizeIsHeld())
        return; // full screen and maximised follow the screen through the window manager
    const int fitting = windowing::largestFittingZoom(form_, form_.clientSize_, programZoom_.percent());
    if (fitting < programZoom_.percent())
        programZoom_.setPercent(fitting);
    windowing::keepOnScreen(form_, shown(form_.clientSize_));
}

void FormDisplay::followZoom()
{
    // A drag goes on from the plane's point under the pointer, which the zoom moves away.
    std::optional<QPointF> grabbed;
    if (dragging_ && form_.isVisible())
        grabbed = toLogical(QPointF(QCursor::pos() - form_.geometry().topLeft()));
    if (!sizeIsHeld())
        askForSize(windowing::zoomedSize(form_.clientSize_, programZoom_.factor()));
    fitToWindow();
    if (form_.isVisible() && !sizeIsHeld())
        windowing::keepOnScreen(form_, shown(form_.clientSize_));
    if (grabbed)
        QCursor::setPos(form_.geometry().topLeft() + (*grabbed * zoom_ + origin_).toPoint());
}

void FormDisplay::askForSize(QSize shown)
{
    askedSizes_.push_back(shown);
    if (askedSizes_.size() > answersAwaited)
        askedSizes_.pop_front();
    if (form_.sizable_)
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
    if (!form_.sizable_) { // a fixed size would hold the window at its size in full screen too
        form_.setMinimumSize(0, 0);
        form_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    form_.showFullScreen();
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
    normalClient_ = form_.clientSize_;
    normalArea_ = form_.screen()->availableGeometry();
    if (!form_.sizable_ && form_.minimumSize() == form_.maximumSize()) {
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
    const bool resized = form_.clientSize_ != normalClient_;
    form_.clientSize_ = normalClient_;
    form_.surface_.resize(form_.clientSize_);
    const int fitting = windowing::largestFittingZoom(form_, form_.clientSize_, programZoom_.percent());
    if (fitting < programZoom_.percent())
        programZoom_.setPercent(fitting);
    const QSize shownNormal = windowing::zoomedSize(form_.clientSize_, programZoom_.factor());
    askForSize(shownNormal);
    form_.setGeometry(QRect(normalGeometry_.topLeft(), shownNormal));
    if (shownNormal != normalGeometry_.size() || form_.screen()->availableGeometry() != normalArea_)
        windowing::keepOnScreen(form_, shownNormal); // zoomed while held, or the screen changed
    fitToWindow();
    if (resized && form_.shownOnce_)
        form_.Form_Resize();
}

void FormDisplay::fitToWindow()
{
    double zoom = programZoom_.factor();
    QPoint origin;
    const QSize client = form_.clientSize_;
    if (form_.isFullScreen() && !fillsFullScreen_) {
        zoom = windowing::largestFittingStep(client, {}, form_.size(), windowing::zoomSteps.back()) / 100.0;
        const QSize shownFull = windowing::zoomedSize(client, zoom);
        origin = QPoint((form_.width() - shownFull.width()) / 2, (form_.height() - shownFull.height()) / 2);
    } else if (form_.size() != windowing::zoomedSize(client, zoom) && !wasAskedFor(form_.size())) {
        // Any other size is the user's, or the window manager's when it holds the size; an
        // answer to a size the window asked for, come late, is none.
        if (!sizeIsHeld())
            askedSizes_.clear(); // the user's size: answers to sizes asked before it are in
        form_.setClient(windowing::unzoomedSize(form_.size(), zoom));
    }
    if (zoom != zoom_ || origin != origin_) {
        zoom_ = zoom;
        origin_ = origin;
        form_.update();
    }
    placeControls();
}

void FormDisplay::placeControls()
{
    for (QWidget* child : form_.findChildren<QWidget*>()) {
        if (auto* control = dynamic_cast<LaidOut*>(child))
            control->setZoom(zoom_, child->parentWidget() == &form_ ? origin_ : QPoint());
    }
}

QRect FormDisplay::toWidget(const QRect& logical) const
{
    const QRectF shownArea(QPointF(logical.topLeft()) * zoom_ + origin_, QSizeF(logical.size()) * zoom_);
    return shownArea.toAlignedRect().adjusted(-1, -1, 1, 1); // what smoothing reaches at a small zoom
}

QRect FormDisplay::toLogical(const QRect& widget) const
{
    return QRectF(QPointF(widget.topLeft() - origin_) / zoom_, QSizeF(widget.size()) / zoom_).toAlignedRect();
}

} // namespace forms
