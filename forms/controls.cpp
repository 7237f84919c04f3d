#include "controls.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace forms {

namespace {

void setUp(QWidget& control, const QString& name, const QString& caption)
{
    control.setObjectName(name);
    control.setAccessibleName(caption);
}

// The application's style, with the tick boxes and choice marks of check boxes and option
// buttons as large as their zoom makes them.
class ZoomedMarks : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        const auto* control = dynamic_cast<const LaidOut*>(widget);
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            return control ? qRound(size * control->zoom()) : size;
        default:
            return size;
        }
    }
};

QStyle* zoomedMarks()
{
    static QPointer<ZoomedMarks> style;
    if (!style) {
        style = new ZoomedMarks(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp); // lasts as long as the widgets that use it
    }
    return style.data();
}

} // namespace

LaidOut::LaidOut(QWidget& control, const Twips& where, std::optional<FontSpec> font)
    : control_(control), place_(where), font_(std::move(font))
{
    control_.setGeometry(toPixels(place_));
    if (font_)
        control_.setFont(makeFont(*font_));
}

void LaidOut::setPlace(const Twips& where)
{
    place_ = where;
    control_.setGeometry(toPixels(place_, zoom_).translated(offset_));
}

void LaidOut::setZoom(double zoom, QPoint offset)
{
    if (zoom == zoom_ && offset == offset_)
        return;
    const bool newFont = zoom != zoom_;
    zoom_ = zoom;
    offset_ = offset;
    control_.setGeometry(toPixels(place_, zoom_).translated(offset_));
    if (font_ && newFont) {
        control_.setFont(makeFont(*font_, zoom_));
        fontChanged();
    }
}

void setBackColor(QWidget& control, const QColor& color)
{
    QPalette palette = control.palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Base, color);
    palette.setColor(control.backgroundRole(), color); // buttons fill with their own role
    control.setPalette(palette);
    control.setAutoFillBackground(true);
}

void setFocusOrder(std::initializer_list<QWidget*> controls)
{
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

Label::Label(QWidget* container, const QString& name, const Twips& where, const QString& caption, const FontSpec& font)
    : QLabel(caption, container), LaidOut(*this, where, font)
{
    setUp(*this, name, caption);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    fitCaption();
}

void Label::setCaption(const QString& caption)
{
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
        narrowed.setStretch(qMax(75, int(100 * width() / natural)));
    setFont(narrowed);
}

void Label::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    if (!autoSize_)
        fitCaption();
}

void Label::fontChanged()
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
    setUp(*this, name, caption);
    connect(this, &QPushButton::clicked, this, &CommandButton::Click);
}

void CommandButton::setBackColor(const QColor& color)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Button, color);
    setPalette(palette);
}

// A caption too wide for its button breaks into centred lines, as the layouts expect.
void CommandButton::paintEvent(QPaintEvent* event)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect textArea = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (option.fontMetrics.horizontalAdvance(option.text) <= textArea.width()) {
        QPushButton::paintEvent(event);
        return;
    }
    const QString caption = option.text;
    option.text.clear();
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.drawItemText(textArea, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(), isEnabled(),
                         caption, QPalette::ButtonText);
}

CheckBox::CheckBox(QWidget* container, const QString& name, const Twips& where, const QString& caption,
                   const FontSpec& font)
    : QCheckBox(caption, container), LaidOut(*this, where, font)
{
    setUp(*this, name, caption);
    setStyle(zoomedMarks());
    connect(this, &QCheckBox::clicked, this, &CheckBox::Click);
}

TextBox::TextBox(QWidget* container, const QString& name, const Twips& where, const QString& text, const FontSpec& font)
    : QLineEdit(text, container), LaidOut(*this, where, font)
{
    setUp(*this, name, text);
    setTextMargins(0, 0, 0, 0);
}

Frame::Frame(QWidget* container, const QString& name, const Twips& where, const QString& caption, const FontSpec& font)
    : QGroupBox(caption, container), LaidOut(*this, where, font)
{
    setUp(*this, name, caption);
    choices_.setExclusive(true);
}

OptionButton::OptionButton(Frame& frame, const QString& name, const Twips& where, const QString& caption,
                           const FontSpec& font)
    : QRadioButton(caption, &frame), LaidOut(*this, where, font)
{
    setUp(*this, name, caption);
    setStyle(zoomedMarks());
    frame.choices().addButton(this);
    connect(this, &QRadioButton::toggled, this, [this](bool chosen) {
        if (chosen)
            emit Click();
    });
}

PictureBox::PictureBox(QWidget* container, const QString& name, const Twips& where, const QString& svgResource,
                       QSize naturalPixels)
    : QWidget(container), LaidOut(*this, where, std::nullopt), picture_(svgResource), natural_(naturalPixels)
{
    setObjectName(name);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base)); // the system's window colour
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF picture(QPointF(0, 0), QSizeF(natural_) * zoom());
    painter.setClipRect(picture); // whatever the source draws past its own size is not part of the picture
    picture_.render(&painter, picture);
}

Timer::Timer(QObject* owner, const QString& name) : QObject(owner)
{
    setObjectName(name);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::Tick);
}

void Timer::setInterval(int milliseconds)
{
    interval_ = qMax(0, milliseconds);
    if (interval_ == 0)
        timer_.stop();
    else
        timer_.start(interval_);
}

} // namespace forms
