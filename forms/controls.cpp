// SPDX-License-Identifier: MIT
#include "controls.h"

#include "controlmarks.h"
#include "wheelnotches.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QWheelEvent>
#include <algorithm>

namespace forms {

namespace {

// The wheel's notches over a set of controls, taken by them.
class NotchesOver : public QObject {
public:
    NotchesOver(QObject* owner, std::function<void(int)> turned) : QObject(owner), turned_(std::move(turned)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return QObject::eventFilter(watched, event);
        notches_.turn(static_cast<QWheelEvent*>(event)->angleDelta().y(), turned_);
        return true;
    }

private:
    std::function<void(int)> turned_;
    windowing::WheelNotches notches_;
};

} // namespace

void fillBackground(QWidget& control, const QColor& color)
{
    QPalette palette = control.palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Base, color);
    palette.setColor(control.backgroundRole(), color); // buttons fill with their own role
    control.setPalette(palette);
    control.setAutoFillBackground(true);
}

void setFocusOrder(const QList<QWidget*>& controls)
{
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
    // Left alone, the window would open on the first control it was built with.
    const auto first = std::find_if(controls.begin(), controls.end(), [](QWidget* c) { return !c->isHidden(); });
    if (first != controls.end())
        (*first)->setFocus();
}

void onWheelNotches(std::initializer_list<QWidget*> controls, const std::function<void(int)>& turned)
{
    auto* notches = new NotchesOver(*controls.begin(), turned);
    for (QWidget* control : controls)
        control->installEventFilter(notches);
}

Label::Label(QWidget* container, const QString& name, const Twips& where, const QString& caption, const FontSpec& font)
    : QLabel(caption, container), LaidOut(*this, where, font)
{
    setUp(name, caption);
    useZoomedStyle(*this);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    fitCaption();
}

void Label::setCaption(const QString& caption)
{
    if (caption == text())
        return; // nothing changes, and readers are told of nothing
    setText(caption);
    setAccessibleName(caption);
    if (autoSize_)
        adjustSize();
    else
        fitCaption();
}

void Label::fitCaption()
{
    // The stand-in fonts run a little wider than the design fonts: narrow the letters
    // rather than cut the last one off.
    QFont narrowed = font();
    narrowed.setStretch(QFont::Unstretched);
    const double natural = QFontMetricsF(narrowed).horizontalAdvance(text());
    if (natural > width() && natural > 0)
        narrowed.setStretch(qMax(leastStretch, int(100 * width() / natural)));
    setFont(narrowed);
}

void Label::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    if (!autoSize_)
        fitCaption();
}

void Label::relaidOut()
{
    if (autoSize_)
        adjustSize();
    else
        fitCaption();
}

void Label::setTransparent()
{
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Label::setForeColor(const QColor& color)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, color);
    setPalette(palette);
}

void Label::setAutoSize(bool on)
{
    autoSize_ = on;
    if (on)
        adjustSize();
}

void Label::mousePressEvent(QMouseEvent* event)
{
    event->accept(); // a label takes the press; the window under it does not see it
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (rect().contains(event->position().toPoint()))
        emit Click();
}

CommandButton::CommandButton(QWidget* container, const QString& name, const Twips& where, const QString& caption,
                             const FontSpec& font)
    : QPushButton(caption, container), LaidOut(*this, where, font)
{
    setUp(name, caption);
    useZoomedStyle(*this);
    connect(this, &QPushButton::clicked, this, &CommandButton::Click);
}

void CommandButton::setFlatColor(const QColor& color)
{
    backColor_ = color;
    update();
}

void CommandButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const bool focused = showsFocus(*this, option);
    option.state &= ~QStyle::State_HasFocus; // marked below, more clearly than the style marks it
    QStylePainter painter(this);
    const QRect textArea = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (backColor_ || option.fontMetrics.horizontalAdvance(option.text) > textArea.width()) {
        // A caption too wide for its button breaks into centred lines, as the layouts expect.
        const QString caption = option.text;
        option.text.clear();
        if (backColor_)
            paintFlat(painter, option);
        else
            painter.drawControl(QStyle::CE_PushButton, option);
        painter.drawItemText(textArea, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(),
                             isEnabled(), caption, QPalette::ButtonText);
    } else {
        painter.drawControl(QStyle::CE_PushButton, option);
    }
    if (!backColor_ && zoomedWidth(1, zoom()) > 1) // the style's border stays one pixel wide
        drawOutline(painter, rect(), outlineOn(palette().color(QPalette::Button)), zoomedWidth(1, zoom()));
    if (focused)
        drawFocusMark(painter, rect(), palette(), zoom());
}

// The style would shade the colour into a gradient that never reaches it.
void CommandButton::paintFlat(QPainter& painter, const QStyleOptionButton& option) const
{
    const bool pressed = option.state & (QStyle::State_Sunken | QStyle::State_On);
    painter.fillRect(rect(), pressed ? backColor_->darker(125) : *backColor_);
    drawOutline(painter, rect(), outlineOn(*backColor_), zoomedWidth(1, zoom()));
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QPushButton::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat()) // holding Enter down presses once
        click();
}

CheckBox::CheckBox(QWidget* container, const QString& name, const Twips& where, const QString& caption,
                   const FontSpec& font)
    : QCheckBox(caption, container), LaidOut(*this, where, font)
{
    setUp(name, caption);
    useZoomedStyle(*this);
    connect(this, &QCheckBox::clicked, this, &CheckBox::Click);
}

bool CheckBox::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

// The style's outline of the tick box is too pale on white, and its focus mark fainter
// still.
void CheckBox::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const bool focused = showsFocus(*this, option);
    option.state &= ~QStyle::State_HasFocus;
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_CheckBox, option);
    const QRect box = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    drawOutline(painter, box, outlineOn(palette().color(QPalette::Window)), zoomedWidth(1, zoom()));
    if (focused)
        drawFocusMark(painter, rect(), palette(), zoom());
}

Frame::Frame(QWidget* container, const QString& name, const Twips& where, const QString& caption, const FontSpec& font)
    : QGroupBox(container), LaidOut(*this, where, font)
{
    setUp(name, caption);
    useZoomedStyle(*this);
    setTitle(caption); // measured in its own font, not the application's, which it never shows
    choices_.setExclusive(true);
}

OptionButton::OptionButton(Frame& frame, const QString& name, const Twips& where, const QString& caption,
                           const FontSpec& font)
    : QRadioButton(caption, &frame), LaidOut(*this, where, font)
{
    setUp(name, caption);
    useZoomedStyle(*this);
    frame.choices().addButton(this);
    connect(this, &QRadioButton::toggled, this, [this, &frame](bool chosen) {
        if (!chosen)
            return;
        // Tab reaches a group at its chosen option, as a screen reader expects, and the
        // arrows move within it; Qt would keep the first option the group ever focused.
        for (QAbstractButton* option : frame.choices().buttons())
            option->setFocusPolicy(option == this ? Qt::StrongFocus : Qt::ClickFocus);
        emit Click();
    });
}

void OptionButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const bool focused = showsFocus(*this, option);
    option.state &= ~QStyle::State_HasFocus; // the style's focus mark is faint
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_RadioButton, option);
    if (focused)
        drawFocusMark(painter, rect(), palette(), zoom());
}

Timer::Timer(QObject* owner, const QString& name) : QObject(owner)
{
    setObjectName(name);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // After the rest of an interrupted interval, whole intervals again; before the
        // tick, whose handler may stop the timer.
        if (timer_.interval() != interval_)
            timer_.start(interval_);
        emit Tick();
    });
}

void Timer::setInterval(int milliseconds)
{
    interval_ = qMax(0, milliseconds);
    heldRest_.reset();
    restart();
}

void Timer::changePace(int milliseconds)
{
    const int rest = remainingTime();
    const int previous = interval_;
    setInterval(milliseconds);
    if (previous == 0 || interval_ == 0)
        return;
    const int scaledRest = qRound(double(rest) * interval_ / previous);
    if (enabled_)
        startWith(scaledRest);
    else
        heldRest_ = scaledRest;
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    if (!enabled && timer_.isActive())
        heldRest_ = timer_.remainingTime();
    enabled_ = enabled;
    if (enabled_ && heldRest_)
        startWith(*heldRest_);
    else
        restart();
    if (enabled_)
        heldRest_.reset();
}

int Timer::remainingTime() const
{
    if (interval_ == 0)
        return -1;
    if (timer_.isActive())
        return timer_.remainingTime();
    return heldRest_.value_or(interval_);
}

void Timer::restart()
{
    if (interval_ == 0 || !enabled_)
        timer_.stop();
    else
        timer_.start(interval_);
}

void Timer::startWith(int firstMilliseconds)
{
    timer_.start(qBound(0, firstMilliseconds, interval_));
}

} // namespace forms
