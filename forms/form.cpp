#include "form.h"

#include "accessibility.h"
#include "controls.h"
#include "displaykeys.h"
#include "programzoom.h"
#include "windowless.h"
#include "zoomsteps.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <algorithm>

namespace forms {

namespace {

Form* activeForm = nullptr; // the program's active window, as the program sees it
int openForms = 0;
bool ended = false;

// A window manager's title bar and borders, as long as the window has not been shown and
// its own are not known.
constexpr QMargins assumedFrame(4, 32, 4, 4);

} // namespace

void End()
{
    ended = true;
    QCoreApplication::exit(0);
}

bool programEnded()
{
    return ended;
}

Form::Form(QWidget* parent)
    : QWidget(parent),
      zoom_(programZoom().factor()),
      surface_([this](const QRect& area) { update(toWidget(area)); }, [this] { emit printedTextsChanged(); })
{
    installAccessibility();
    setMouseTracking(true); // moves without a button are events too
    setAttribute(Qt::WA_OpaquePaintEvent);
    takeDisplayKeys();
    connect(&programZoom(), &Zoom::changed, this, &Form::followZoom);
}

Form::~Form()
{
    if (activeForm == this)
        activeForm = nullptr;
    if (loaded_)
        --openForms;
}

void Form::setClientArea(const Twips& place)
{
    const QRect pixels = toPixels(place);
    clientSize_ = pixels.size();
    setGeometry(QRect(pixels.topLeft(), desktop::zoomedSize(clientSize_, zoom_)));
}

void Form::setClientSize(int widthTwips, int heightTwips)
{
    clientSize_ = toPixels({0, 0, widthTwips, heightTwips}).size();
    resize(desktop::zoomedSize(clientSize_, zoom_));
}

void Form::setSizable(bool sizable)
{
    sizable_ = sizable;
    if (!sizable_)
        setFixedSize(desktop::zoomedSize(clientSize_, zoom_));
}

void Form::Load()
{
    if (loaded_)
        return;
    loaded_ = true;
    ++openForms;
    fitToWindow();
    surface_.resize(clientSize_);
    Form_Load();
}

void Form::Show()
{
    Load();
    // No window opens larger than its screen's available area.
    if (!sizeIsHeld()) {
        const int fitting = largestFittingZoom(programZoom().percent());
        if (fitting < programZoom().percent())
            programZoom().setPercent(fitting);
        keepOnScreen();
    }
    show();
    raise();
    activateWindow();
    becomeActive();
}

void Form::Hide()
{
    Load();
    hide();
    if (activeForm == this)
        activeForm = nullptr;
}

void Form::Unload()
{
    if (!loaded_ || unloading_)
        return;
    unloading_ = true;
    Form_Unload();
    hide();
    if (activeForm == this)
        activeForm = nullptr;
    loaded_ = false;
    unloading_ = false;
    if (--openForms == 0)
        End();
}

int Form::Width() const
{
    // The frame does not grow with the zoom: the window as wide as at 100 %.
    return (clientSize_.width() + frameGeometry().width() - width()) * twipsPerPixel;
}

void Form::zoomIn()
{
    zoomTo(desktop::stepAbove(programZoom().percent()));
}

void Form::zoomOut()
{
    zoomTo(desktop::stepBelow(programZoom().percent()));
}

void Form::zoomToActualSize()
{
    zoomTo(100);
}

void Form::zoomTo(int percent)
{
    if (isFullScreen() && !fillsFullScreen_)
        return; // already shown as large as it fits
    const int now = programZoom().percent();
    if (percent > now && !sizeIsHeld() && isVisible())
        percent = std::max(now, largestFittingZoom(percent));
    programZoom().setPercent(percent);
}

void Form::followZoom()
{
    if (!sizeIsHeld()) {
        const QSize shown = desktop::zoomedSize(clientSize_, programZoom().factor());
        if (sizable_)
            resize(shown);
        else
            setFixedSize(shown);
    }
    fitToWindow();
    if (isVisible() && !sizeIsHeld())
        keepOnScreen();
}

void Form::toggleFullScreen()
{
    if (!isFullScreen()) {
        normalGeometry_ = geometry();
        normalClient_ = clientSize_;
        if (!sizable_) {
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        showFullScreen();
        return;
    }
    // The client area comes back as it was, whatever the rounding of its size at the zoom.
    const bool resized = clientSize_ != normalClient_;
    clientSize_ = normalClient_;
    surface_.resize(clientSize_);
    showNormal();
    const QSize shown = desktop::zoomedSize(clientSize_, programZoom().factor());
    if (!sizable_)
        setFixedSize(shown);
    setGeometry(QRect(normalGeometry_.topLeft(), shown));
    fitToWindow();
    if (resized && shownOnce_)
        Form_Resize();
}

void Form::fitToWindow()
{
    double zoom = programZoom().factor();
    QPoint origin;
    if (isFullScreen() && !fillsFullScreen_) {
        zoom = desktop::largestFittingStep(clientSize_, {}, size(), desktop::zoomSteps.back()) / 100.0;
        const QSize shown = desktop::zoomedSize(clientSize_, zoom);
        origin = QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2);
    } else if (size() != desktop::zoomedSize(clientSize_, zoom)) {
        setClient(unzoomedSize(size(), zoom));
    }
    if (zoom != zoom_ || origin != origin_) {
        zoom_ = zoom;
        origin_ = origin;
        update();
    }
    placeControls();
}

void Form::setClient(QSize client)
{
    if (client == clientSize_)
        return;
    clientSize_ = client;
    surface_.resize(clientSize_);
    if (shownOnce_)
        Form_Resize();
}

void Form::placeControls()
{
    for (QWidget* child : findChildren<QWidget*>()) {
        if (auto* control = dynamic_cast<LaidOut*>(child))
            control->setZoom(zoom_, child->parentWidget() == this ? origin_ : QPoint());
    }
}

int Form::largestFittingZoom(int atMost) const
{
    return desktop::largestFittingStep(clientSize_, frameMargins(), screen()->availableGeometry().size(), atMost);
}

void Form::keepOnScreen()
{
    const QMargins frame = frameMargins();
    const QRect shown(pos(), desktop::zoomedSize(clientSize_, zoom_).grownBy(frame));
    const QPoint kept = desktop::keptWithin(shown, screen()->availableGeometry());
    if (kept != shown.topLeft())
        move(kept);
}

QMargins Form::frameMargins() const
{
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    const QMargins known(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                         frame.bottom() - client.bottom());
    return known.isNull() ? assumedFrame : known;
}

QRect Form::toWidget(const QRect& logical) const
{
    const QRectF shown(QPointF(logical.topLeft()) * zoom_ + origin_, QSizeF(logical.size()) * zoom_);
    return shown.toAlignedRect().adjusted(-1, -1, 1, 1); // what smoothing reaches at a small zoom
}

QRect Form::toLogical(const QRect& widget) const
{
    return QRectF(QPointF(widget.topLeft() - origin_) / zoom_, QSizeF(widget.size()) / zoom_).toAlignedRect();
}

void Form::becomeActive()
{
    if (activeForm == this)
        return;
    activeForm = this;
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
        fitToWindow();
        surface_.resize(clientSize_);
        shownOnce_ = true;
        Form_Resize();
    }
}

void Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitToWindow();
}

void Form::closeEvent(QCloseEvent* event)
{
    event->accept();
    Unload();
}

void Form::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = userPoint(event->position());
    Form_MouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void Form::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = userPoint(event->position());
    Form_MouseMove(event->buttons(), event->modifiers(), at.x(), at.y());
}

void Form::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF at = userPoint(event->position());
    Form_MouseUp(event->button(), event->modifiers(), at.x(), at.y());
}

void Form::bringToFront(const WindowlessControl& control)
{
    const auto it = std::find_if(windowless_.begin(), windowless_.end(),
                                 [&](const auto& owned) { return owned.get() == &control; });
    if (it != windowless_.end())
        std::rotate(it, it + 1, windowless_.end());
    update();
}

void Form::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect content(origin_, desktop::zoomedSize(clientSize_, zoom_));
    for (const QRect& margin : QRegion(event->rect()).subtracted(content))
        painter.fillRect(margin, BackColor());
    painter.translate(origin_);
    painter.scale(zoom_, zoom_);
    surface_.paint(painter, toLogical(event->rect()));
    for (const auto& control : windowless_) {
        if (control->isVisible())
            control->paint(painter);
    }
}

} // namespace forms
