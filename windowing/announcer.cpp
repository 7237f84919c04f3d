// SPDX-License-Identifier: MIT
#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QWindow>

namespace windowing {

namespace {

// Named by its words without telling readers of each new name, which only the shown
// notification is to tell.
class NotificationView : public QAccessibleWidget {
public:
    explicit NotificationView(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<Announcer*>(widget())->words() : QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* notificationView(const QString&, QObject* object)
{
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return new NotificationView(announcer);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget& window) : QWidget(&window)
{
    static const bool installed = (QAccessible::installFactory(notificationView), true);
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
    pending_.setSingleShot(true);
    pending_.setInterval(0);
    connect(&pending_, &QTimer::timeout, this, &Announcer::speak);
    // Hidden, it is told of no activation of its own.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
        if (unspoken_ && focused && focused == this->window()->windowHandle())
            pending_.start();
    });
}

void Announcer::announce(const QString& words)
{
    words_ = words; // what a reader would hear, even while none listens
    if (!QAccessible::isActive())
        return;
    pending_.start();
}

void Announcer::speak()
{
    const QWindow* shown = window()->windowHandle();
    unspoken_ = !shown || QGuiApplication::focusWindow() != shown;
    if (unspoken_)
        return;
    // The reader speaks a notification when it becomes showing. Hidden again at once,
    // it does not show, and speak, again with its window.
    show();
    QTimer::singleShot(0, this, &QWidget::hide);
}

} // namespace windowing
