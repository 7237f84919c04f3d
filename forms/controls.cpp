#include "controls.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace forms {

namespace {

template <class Widget>
void setUp(Widget& control, const QString& name, const Twips& where, const QString& caption, const FontSpec& font)
{
    control.setObjectName(name);
    place(control, where);
    control.setFont(makeFont(font));
    control.setAccessibleName(caption);
}

} // namespace

void place(QWidget& control, const Twips& where)
{
    control.setGeometry(toPixels(where));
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
    : QLabel(caption, container)
{
    setUp(*this, name, where, caption, font);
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
        narrowed.setStretch(qMax(75, int(100 * width() / natural)));
    setFont(narrowed);
}

void Label::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    if (!autoSize_)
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
    : QPushButton(caption, container)
{
    setUp(*this, name, where, caption, font);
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
    : QCheckBox(caption, container)
{
    setUp(*this, name, where, caption, font);
    connect(this, &QCheckBox::clicked, this, &CheckBox::Click);
}

TextBox::TextBox(QWidget* container, const QString& name, const Twips& where, const QString& text, const FontSpec& font)
    : QLineEdit(text, container)
{
    setUp(*this, name, where, text, font);
    setTextMargins(0, 0, 0, 0);
}

Frame::Frame(QWidget* container, const QString& name, const Twips& where, const QString& caption, const FontSpec& font)
    : QGroupBox(caption, container)
{
    setUp(*this, name, where, caption, font);
    choices_.setExclusive(true);
}

OptionButton::OptionButton(Frame& frame, const QString& name, const Twips& where, const QString& caption,
                           const FontSpec& font)
    : QRadioButton(caption, &frame)
{
    setUp(*this, name, where, caption, font);
    frame.choices().addButton(this);
    connect(this, &QRadioButton::toggled, this, [this](bool chosen) {
        if (chosen)
            emit Click();
    });
}

PictureBox::PictureBox(QWidget* container, const QString& name, const Twips& where, const QString& svgResource,
                       QSize naturalPixels)
    : QWidget(container), picture_(svgResource), natural_(naturalPixels)
{
    setObjectName(name);
    place(*this, where);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base)); // the system's window colour
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF picture(QPointF(0, 0), natural_);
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
