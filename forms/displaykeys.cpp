/*
 * Installs one event filter on the application that turns key presses and Ctrl with the wheel into
 * zoom and full-screen calls on a form. The filter finds the form through the window of the
 * watched widget and lets events for other objects through. An event it acts on goes no further;
 * the rest reach their control as usual. The application object must exist before the filter is
 * installed.
 */
#include "displaykeys.h"

#include "form.h"
#include "zoomsteps.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWheelEvent>

namespace forms {

namespace {

// The zoom and full-screen keys and Ctrl with the mouse wheel, in every window of the
// program, taken before any control (a text box) sees them.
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
        if (event->type() == QEvent::Wheel) {
            const auto* wheel = static_cast<QWheelEvent*>(event);
            if (!(wheel->modifiers() & Qt::ControlModifier))
                return false;
            // Counts towards zero from either side: 2 zooms in twice, -2 zooms out twice. With 0
            // the zoom stays, yet the event is still taken.
            for (int steps = desktop::wheelSteps(pendingTurn_, wheel->angleDelta().y()); steps != 0;
                 steps -= steps > 0 ? 1 : -1)
                steps > 0 ? form->zoomIn() : form->zoomOut();
            return true;
        }
        switch (desktop::displayKey(*static_cast<QKeyEvent*>(event))) {
        case desktop::DisplayKey::ZoomIn:
            form->zoomIn();
            return true;
        case desktop::DisplayKey::ZoomOut:
            form->zoomOut();
            return true;
        case desktop::DisplayKey::ActualSize:
            form->zoomToActualSize();
            return true;
        case desktop::DisplayKey::ToggleFullScreen:
            form->toggleFullScreen();
            return true;
        case desktop::DisplayKey::LeaveFullScreen:
            // Outside full screen the key is left to the control.
            if (!form->isFullScreen())
                return false;
            form->toggleFullScreen();
            return true;
        case desktop::DisplayKey::None:
            break;
        }
        return false;
    }

private:
    int pendingTurn_ = 0;
};

} // namespace

void takeDisplayKeys()
{
    // The pointer clears itself when the application deletes its child, so a later application
    // gets a new filter.
    static QPointer<DisplayKeys> keys;
    if (!keys) {
        keys = new DisplayKeys(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(keys);
    }
}

} // namespace forms
