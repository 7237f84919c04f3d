// SPDX-License-Identifier: MIT
#include "screenwatch.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace windowing {

ScreenWatch::ScreenWatch(QWidget& window, std::function<void()> changed) : window_(window), changed_(std::move(changed))
{
    // With this object as the context, the connections end when it does, and changed_ is not
    // called after that.
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this] { changed_(); });
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, [this] { changed_(); });
    // The window's QWindow is made when it is first shown; its screen is followed from then.
    if (!followWindow())
        window_.installEventFilter(this);
}

bool ScreenWatch::followWindow()
{
    QWindow* handle = window_.windowHandle();
    if (!handle)
        return false;
    // The old screen's signals are dropped and the new one's connected before changed_ runs; the
    // new screen may be null, which watch() accepts.
    connect(handle, &QWindow::screenChanged, this, [this](QScreen* screen) {
        watch(screen);
        changed_();
    });
    watch(handle->screen());
    return true;
}

bool ScreenWatch::eventFilter(QObject* watched, QEvent* event)
{
    // The filter stays until a show finds the QWindow, then goes, so that the window's
    // screenChanged is connected once and one move calls changed_ once.
    if (watched == &window_ && event->type() == QEvent::Show && followWindow())
        window_.removeEventFilter(this);
    return false;
}

void ScreenWatch::watch(QScreen* screen)
{
    // Drops all four connections to the old screen; watched_ is null by itself if that screen has
    // been deleted.
    if (watched_)
        disconnect(watched_, nullptr, this, nullptr);
    watched_ = screen;
    if (!screen)
        return;
    connect(screen, &QScreen::geometryChanged, this, [this] { changed_(); });
    connect(screen, &QScreen::availableGeometryChanged, this, [this] { changed_(); });
    connect(screen, &QScreen::physicalDotsPerInchChanged, this, [this] { changed_(); });
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, [this] { changed_(); });
}

} // namespace windowing
