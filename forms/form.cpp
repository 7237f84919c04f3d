#include "form.h"

#include "accessibility.h"
#include "windowless.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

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

Form::Form(QWidget* parent)
    : QWidget(parent), surface_([this](const QRect& area) { update(area); }, [this] { emit printedTextsChanged(); })
{
    installAccessibility();
    setMouseTracking(true); // moves without a button are events too
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    surface_.resize(size());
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
    // The style marks the focused control only once the keyboard has moved the focus, and
    // Qt forgets that at every showing; a learner on the keyboard alone needs the mark at once.
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (!shownOnce_) {
        shownOnce_ = true;
        surface_.resize(size());
        Form_Resize();
    }
}

void Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    surface_.resize(size());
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
    surface_.paint(painter, event->rect());
    for (const auto& control : windowless_) {
        if (control->isVisible())
            control->paint(painter);
    }
}

} // namespace forms
