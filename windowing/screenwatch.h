// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QScreen;
class QWidget;

namespace windowing {

// Calls `changed` whenever the screen a window is shown on changes: its size, its
// available area (a panel), its density, or the window moving to another screen, a
// screen plugged in or a new primary one. The window's member: it lives no longer.
class ScreenWatch : public QObject {
public:
    ScreenWatch(QWidget& window, std::function<void()> changed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool followWindow();
    void watch(QScreen* screen);

    QWidget& window_;
    std::function<void()> changed_;
    QPointer<QScreen> watched_;
};

} // namespace windowing
