#include "form.h"

#include "numbertext.h"
#include "windowless.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace forms {

namespace {

Form* activeForm = nullptr; // the program's active window, as the program sees it
int openForms = 0;
bool ended = false;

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

Form::Form(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true); // moves without a button are events too
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Form::~Form()
{
    endPainting();
    if (activeForm == this)
        activeForm = nullptr;
    if (loaded_)
        --openForms;
}

void Form::setClientArea(const Twips& place)
{
    setGeometry(toPixels(place));
}

void Form::setClientSize(int widthTwips, int heightTwips)
{
    resize(toPixels({0, 0, widthTwips, heightTwips}).size());
}

void Form::Load()
{
    if (loaded_)
        return;
    loaded_ = true;
    ++openForms;
    resizeLayers();
    Form_Load();
}

void Form::Show()
{
    Load();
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
    return frameGeometry().width() * twipsPerPixel;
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
    if (!shownOnce_) {
        shownOnce_ = true;
        resizeLayers();
        Form_Resize();
    }
}

void Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    resizeLayers();
    if (shownOnce_)
        Form_Resize();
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

void Form::resizeLayers()
{
    const qreal ratio = devicePixelRatioF();
    const QSize device = (QSizeF(size()) * ratio).toSize();
    if (persistent_.size() == device && persistent_.devicePixelRatio() == ratio)
        return;
    endPainting();
    auto resized = [&](const QImage& old) {
        QImage image(device, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(backColor_);
        if (!old.isNull() && !image.isNull()) {
            QPainter painter(&image);
            painter.drawImage(0, 0, old);
        }
        return image;
    };
    persistent_ = resized(persistent_);
    screen_ = resized(screen_);
    persistentBlank_ = false;
    dot_ = QImage();
}

QImage& Form::drawingLayer()
{
    if (autoRedraw_) {
        screenBehind_ = true;
        persistentBlank_ = false;
        return persistent_;
    }
    bringScreenUpToDate();
    return screen_;
}

void Form::bringScreenUpToDate()
{
    if (!screenBehind_)
        return;
    endPainting();
    // Copied into the screen image's own buffer: a fresh buffer of a large window costs
    // more than the copy.
    if (screen_.size() == persistent_.size() && screen_.format() == persistent_.format() && !screen_.isNull())
        std::memcpy(screen_.bits(), persistent_.constBits(), std::size_t(persistent_.sizeInBytes()));
    else
        screen_ = persistent_.copy();
    screenBehind_ = false;
    printedOnScreen_.clear();
}

void Form::drawnOver()
{
    printedOnDrawingLayer().clear();
}

void Form::clearPersistent()
{
    // Redrawing clears several times in a row; once is enough.
    if (!persistentBlank_ || blankColor_ != backColor_) {
        endPainting();
        persistent_.fill(backColor_);
        persistentBlank_ = true;
        blankColor_ = backColor_;
        printedOnPersistent_.clear();
    }
    screenBehind_ = true;
}

QPainter& Form::painterOn(QImage& layer)
{
    if (painter_.isActive() && painter_.device() == &layer)
        return painter_;
    endPainting();
    painter_.begin(&layer);
    return painter_;
}

void Form::endPainting()
{
    if (painter_.isActive())
        painter_.end();
}

void Form::Scale(double x1, double y1, double x2, double y2)
{
    scale_ = UserScale::fromCorners(x1, y1, x2, y2, size());
}

double Form::ScaleWidth() const
{
    return scale_.unitX * width();
}

double Form::ScaleHeight() const
{
    return scale_.unitY * height();
}

void Form::setBackColor(const QColor& color)
{
    backColor_ = color;
    endPainting();
    clearPersistent();
    update();
}

void Form::setAutoRedraw(bool on)
{
    autoRedraw_ = on;
}

void Form::setFontName(const QString& family)
{
    fontSpec_.family = family;
    printFont_ = makeFont(fontSpec_);
}

void Form::setFontSize(double points)
{
    fontSpec_.points = points;
    printFont_ = makeFont(fontSpec_);
}

void Form::drawDot(QPainter& painter, QPointF at, const QColor& color)
{
    if (drawWidth_ == 1) {
        painter.fillRect(QRectF(pixelIndex(at.x(), width()), pixelIndex(at.y(), height()), 1, 1), color);
        return;
    }
    // Thousands of dots make one curve: each is a copy of one smooth dot, placed on the
    // device pixel grid.
    const QImage& dot = dotImage(color);
    const qreal ratio = dot.devicePixelRatio();
    const double side = dot.width();
    const QPointF corner(std::round(at.x() * ratio - side / 2) / ratio, std::round(at.y() * ratio - side / 2) / ratio);
    painter.drawImage(corner, dot);
}

const QImage& Form::dotImage(const QColor& color)
{
    const qreal ratio = devicePixelRatioF();
    if (!dot_.isNull() && dotColor_ == color && dot_.devicePixelRatio() == ratio && dotWidth_ == drawWidth_)
        return dot_;
    const int side = int(std::ceil(drawWidth_ * ratio));
    dot_ = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    dot_.fill(Qt::transparent);
    {
        QPainter painter(&dot_);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(QRectF(0, 0, side, side));
    }
    dot_.setDevicePixelRatio(ratio);
    dotColor_ = color;
    dotWidth_ = drawWidth_;
    return dot_;
}

void Form::PSet(double x, double y, const QColor& color)
{
    if (hasNoSurface() || !fitsSingle(x) || !fitsSingle(y))
        return;
    const QPointF at = scale_.toPixel(x, y);
    const double reach = drawWidth_;
    if (at.x() < -reach || at.y() < -reach || at.x() > width() + reach || at.y() > height() + reach)
        return;
    drawDot(painterOn(drawingLayer()), at, color);
    drawnOver();
    update();
}

void Form::Line(double x1, double y1, double x2, double y2, const QColor& color)
{
    if (hasNoSurface() || !fitsSingle(x1) || !fitsSingle(y1) || !fitsSingle(x2) || !fitsSingle(y2))
        return;
    const auto visible = clipSegment(scale_.toPixel(x1, y1), scale_.toPixel(x2, y2), size(), drawWidth_ + 2.0);
    if (!visible)
        return;
    QPainter& painter = painterOn(drawingLayer());
    drawnOver();
    QLineF line = *visible;
    if (line.p1() == line.p2()) {
        drawDot(painter, line.p1(), color);
        update();
        return;
    }
    // Lines along an axis are drawn crisp on whole pixels; slanted ones smooth.
    const auto crisp = crispLine(line, drawWidth_, size());
    if (crisp)
        line = *crisp;
    painter.setRenderHint(QPainter::Antialiasing, !crisp);
    painter.setPen(QPen(color, drawWidth_, Qt::SolidLine, drawWidth_ > 1 ? Qt::RoundCap : Qt::SquareCap));
    painter.drawLine(line);
    update();
}

void Form::Print(const QString& text)
{
    if (hasNoSurface() || !fitsSingle(currentX_) || !fitsSingle(currentY_))
        return;
    const QPointF at = scale_.toPixel(currentX_, currentY_);
    if (std::fabs(at.x()) > 1e6 || std::fabs(at.y()) > 1e6)
        return;
    // The same text again at the same place must not thicken its smoothed edges.
    std::vector<PrintedText>& printed = printedOnDrawingLayer();
    const PrintedText item{text, at, printFont_, foreColor_};
    if (std::find(printed.begin(), printed.end(), item) != printed.end())
        return;
    QPainter& painter = painterOn(drawingLayer());
    printed.push_back(item);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(printFont_);
    painter.setPen(foreColor_);
    painter.drawText(at + QPointF(0, QFontMetricsF(printFont_).ascent()), text);
    update();
}

void Form::Print(double number)
{
    Print(paddedNumberText(number));
}

void Form::Cls()
{
    endPainting();
    if (autoRedraw_)
        clearPersistent();
    screenBehind_ = true;
    currentX_ = 0;
    currentY_ = 0;
    update();
}

void Form::Refresh()
{
    repaint();
}

void Form::bringToFront(const WindowlessControl& control)
{
    const auto it = std::find_if(windowless_.begin(), windowless_.end(),
                                 [&](const auto& owned) { return owned.get() == &control; });
    if (it != windowless_.end())
        std::rotate(it, it + 1, windowless_.end());
    update();
}

void Form::paintEvent(QPaintEvent*)
{
    endPainting();
    bringScreenUpToDate();
    QPainter painter(this);
    painter.drawImage(0, 0, screen_);
    for (const auto& control : windowless_) {
        if (control->isVisible())
            control->paint(painter);
    }
}

} // namespace forms
