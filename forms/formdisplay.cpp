// SPDX-License-Identifier: MIT
#include "formdisplay.h"

#include "application.h"
#include "form.h"
#include "laidout.h"
#include "screenfit.h"
#include "zoomsteps.h"

#include <algorithm>

namespace forms {

FormDisplay::FormDisplay(Form& form, Zoom& zoom) : form_(form), programZoom_(zoom), zoom_(zoom.factor())
{
    QObject::connect(&zoom, &Zoom::changed, &form, [this] { followZoom(); });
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
        return;
    const int fitting = windowing::largestFittingZoom(form_, form_.clientSize_, programZoom_.percent());
    if (fitting < programZoom_.percent())
        programZoom_.setPercent(fitting);
    windowing::keepOnScreen(form_, shown(form_.clientSize_));
}

void FormDisplay::followZoom()
{
    if (!sizeIsHeld()) {
        const QSize shownNow = windowing::zoomedSize(form_.clientSize_, programZoom_.factor());
        if (form_.sizable_)
            form_.resize(shownNow);
        else
            form_.setFixedSize(shownNow);
    }
    fitToWindow();
    if (form_.isVisible() && !sizeIsHeld())
        windowing::keepOnScreen(form_, shown(form_.clientSize_));
}

void FormDisplay::toggleFullScreen()
{
    if (!form_.isFullScreen()) {
        normalGeometry_ = form_.geometry();
        normalClient_ = form_.clientSize_;
        if (!form_.sizable_) {
            form_.setMinimumSize(0, 0);
            form_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        form_.showFullScreen();
        return;
    }
    // The client area comes back as it was, whatever the rounding of its size at the zoom.
    const bool resized = form_.clientSize_ != normalClient_;
    form_.clientSize_ = normalClient_;
    form_.surface_.resize(form_.clientSize_);
    form_.showNormal();
    const QSize shownNormal = windowing::zoomedSize(form_.clientSize_, programZoom_.factor());
    if (!form_.sizable_)
        form_.setFixedSize(shownNormal);
    form_.setGeometry(QRect(normalGeometry_.topLeft(), shownNormal));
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
    } else if (form_.size() != windowing::zoomedSize(client, zoom)) {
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
