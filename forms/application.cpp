// SPDX-License-Identifier: MIT
#include "application.h"

#include "accessibility.h"
#include "form.h"
#include "formdisplay.h"
#include "laidout.h"
#include "wheelnotches.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWheelEvent>

namespace forms {

namespace {

// The zoom and full-screen keys and Ctrl with the wheel, in every window of the program.
// An application filter, because Ctrl with the wheel must zoom before a stepper's own
// filter takes the notch, and Qt has no shortcut for the wheel; the keys go with it so
// that one function, shared with the screen run time, decides every form of them (Shift,
// the keypad, the "+" of Japanese and US keyboards) where shortcuts would list each form.
class DisplayKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::Wheel)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        auto* form = widget ? qobject_cast<Form*>(widget->window()) : nullptr;
        if (!form)
            return false;
        FormDisplay& display = form->display();
        if (event->type() == QEvent::KeyPress)
            return windowing::takeDisplayKey(*static_cast<QKeyEvent*>(event), display);
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (!(wheel->modifiers() & Qt::ControlModifier))
            return false;
        zoomWheel_.turn(wheel->angleDelta().y(),
                        [&display](int notch) { notch > 0 ? display.zoomIn() : display.zoomOut(); });
        return true;
    }

private:
    windowing::WheelNotches zoomWheel_;
};

} // namespace

void Zoom::setPercent(int percent)
{
    if (percent == percent_)
        return;
    const int previous = percent_;
    percent_ = percent;
    emit changed(previous);
}

Application::Application() : zoomedStyle_(makeZoomedStyle(*this))
{
    installAccessibility(*this);
    QCoreApplication::instance()->installEventFilter(new DisplayKeys(this));
}

void Application::End()
{
    ended_ = true;
    QCoreApplication::exit(0);
}

void Application::unloaded(const Form& form)
{
    deactivate(form);
    if (--loadedForms_ == 0)
        End();
}

bool Application::activate(Form& form)
{
    if (activeForm_ == &form)
        return false;
    activeForm_ = &form;
    return true;
}

void Application::deactivate(const Form& form)
{
    if (activeForm_ == &form)
        activeForm_ = nullptr;
}

void Application::forget(const Form& form, bool wasLoaded)
{
    deactivate(form);
    if (wasLoaded)
        --loadedForms_;
}

} // namespace forms
