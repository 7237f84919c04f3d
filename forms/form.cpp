// SPDX-License-Identifier: MIT
#include "form.h"

#include "application.h"
#include "picturecopy.h"
#include "windowless.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace forms {

Form::Form(Application& application, QWidget* parent)
    : QWidget(parent),
      application_(application),
      surface_([this](const QRect& area) { update(display_.toWidget(area)); }, [this] { emit printedTextsChanged(); }),
      display_(*this, application.zoom())
{
    setMouseTracking(true); // moves without a button are events too
    // Qt no longer clears the background, so paintEvent has to fill the margins around the content
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    windowing::addPictureCopyKey(*this, announcer_, [this] { return display_.picture(windowing::pictureCopyScale); });
}

Form::~Form()
{
    // A window destroyed while loaded leaves the count here without Form_Unload and, unlike in
    // Unload, without ending the program when it was the last.
    application_.forget(*this, loaded_);
}

void Form::setClientArea(const Twips& place)
{
    const QRect pixels = toPixels(place);
    clientSize_ = pixels.size();
    laidOutClient_ = clientSize_;
    // clientSize_ stays in pixels at 100 %; only the size asked of the window carries the zoom.
    const QSize shown = display_.shown(clientSize_);
    display_.askForSize(shown);
    setGeometry(QRect(pixels.topLeft(), shown));
}

void Form::setClientSize(int widthTwips, int heightTwips)
{
    clientSize_ = toPixels({0, 0, widthTwips, heightTwips}).size();
    laidOutClient_ = clientSize_;
    display_.askForSize(display_.shown(clientSize_));
}

void Form::setSizable(bool sizable)
{
    sizable_ = sizable;
    if (!sizable_)
        display_.askForSize(display_.shown(clientSize_));
}

void Form::Load()
{
    if (loaded_)
        return;
    // Set before Form_Load, so that a handler calling Load or ShowWindow does not run it a second
    // time.
    loaded_ = true;
    application_.loaded();
    display_.fitToWindow();
    surface_.resize(clientSize_);
    Form_Load();
}

void Form::ShowWindow()
{
    Load();
    display_.fitScreen(); // no window opens larger than its screen's available area
    show();
    raise();
    activateWindow();
    // If show() or activateWindow() has already made it active through event(), activate() returns
    // false and Form_Activate is not run twice.
    becomeActive();
}

void Form::HideWindow()
{
    Load();
    hide();
    // With no active window remembered, the next showing runs Form_Activate again.
    application_.deactivate(*this);
}

void Form::Unload()
{
    if (!loaded_ || unloading_)
        return;
    // Keeps a Form_Unload that closes or unloads its own window from starting over; loaded_ is
    // still true there, so Load does nothing either.
    unloading_ = true;
    Form_Unload();
    hide();
    loaded_ = false;
    unloading_ = false;
    // Comes last because it ends the program when no loaded window is left.
    application_.unloaded(*this);
}

int Form::outerWidthTwips() const
{
    // The frame does not grow with the zoom: the window as wide as at 100 %.
    return (clientSize_.width() + frameGeometry().width() - width()) * twipsPerPixel;
}

bool Form::takeClient(QSize client)
{
    if (client == clientSize_)
        return false;
    clientSize_ = client;
    surface_.resize(clientSize_);
    return true;
}

void Form::runResizeStep()
{
    // Before the first showing nothing is raised; showEvent then runs the first Form_Resize
    // itself.
    if (shownOnce_)
        Form_Resize();
}

void Form::becomeActive()
{
    if (application_.activate(*this))
        Form_Activate();
}

bool Form::event(QEvent* event)
{
    // Activation coming back from another program is not an activation of the program's.
    if (event->type() == QEvent::WindowActivate && loaded_ && isVisible())
        becomeActive();
    return QWidget::event(event);
}

void Form::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The style marks the focused control only once the keyboard has moved the focus, and
    // Qt forgets that at every showing; a learner on the keyboard alone needs the mark at once.
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (!shownOnce_) {
        display_.fitToWindow();
        surface_.resize(clientSize_);
        // Set only after the fitting, so a resize step during it stays silent, and before
        // Form_Resize, so resizes made by the handler count.
        shownOnce_ = true;
        Form_Resize();
    }
}

void Form::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        display_.followStateChange();
}

void Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    display_.followWindowState();
    display_.fitToWindow();
}

void Form::closeEvent(QCloseEvent* event)
{
    // Accepted before Form_Unload runs, which gets no event and so cannot refuse the closing.
    event->accept();
    Unload();
}

void Form::mousePressEvent(QMouseEvent* event)
{
    display_.setDragging(event->buttons() != Qt::NoButton);
    const QPointF at = userPoint(event->position());
    Form_MouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void Form::mouseMoveEvent(QMouseEvent* event)
{
    display_.setDragging(event->buttons() != Qt::NoButton); // a release the window never heard of
    const QPointF at = userPoint(event->position());
    // A move has no button of its own, so the handler gets all those held down, where press and
    // release pass the one that changed.
    Form_MouseMove(event->buttons(), event->modifiers(), at.x(), at.y());
}

void Form::mouseReleaseEvent(QMouseEvent* event)
{
    // buttons() no longer holds the released one, so dragging ends with the last button let go.
    display_.setDragging(event->buttons() != Qt::NoButton);
    const QPointF at = userPoint(event->position());
    Form_MouseUp(event->button(), event->modifiers(), at.x(), at.y());
}

void Form::bringToFront(const WindowlessControl& control)
{
    const auto it = std::find_if(windowless_.begin(), windowless_.end(),
                                 [&](const auto& owned) { return owned.get() == &control; });
    // The last control is painted on top: bringing B forward turns A, B, C into A, C, B. A control
    // not in the list changes no order.
    if (it != windowless_.end())
        std::rotate(it, it + 1, windowless_.end());
    update();
}

void Form::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect content(display_.origin(), display_.shown(clientSize_));
    for (const QRect& margin : QRegion(event->rect()).subtracted(content))
        painter.fillRect(margin, BackColor());
    // Moved before scaled, so the origin is not zoomed: with origin 20 and zoom 2, logical 10
    // lands at 40.
    painter.translate(display_.origin());
    painter.scale(display_.zoom(), display_.zoom());
    surface_.paint(painter, display_.toLogical(event->rect()));
    paintWindowless(painter);
}

void Form::drawClientArea(QPainter& painter)
{
    // Draws the whole client area in logical pixels, without origin or margins; any scale is the
    // caller's, already set on the painter.
    surface_.draw(painter, QRect(QPoint(0, 0), clientSize_));
    paintWindowless(painter);
}

void Form::paintWindowless(QPainter& painter) const
{
    // Painted after the surface and in list order, so later controls cover earlier ones.
    for (const auto& control : windowless_) {
        if (control->isVisible())
            control->paint(painter);
    }
}

} // namespace forms
