// SPDX-License-Identifier: MIT
#pragma once

// Copying a window's picture by its key, and comparing pictures pixel for pixel.

#include "announcer.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QRegion>
#include <QTest>
#include <QWidget>

namespace picturecopy {

// The image Ctrl+Shift+C in `focus` puts on the clipboard, read back from its PNG bytes;
// a null image when it puts none there.
// The key is the window's: Qt takes it only in the active window.
inline bool activateWithFocusOn(QWidget& focus)
{
    focus.window()->activateWindow();
    if (!QTest::qWaitForWindowActive(focus.window()))
        return false;
    focus.setFocus();
    return true;
}

inline QImage copiedByKey(QWidget& focus)
{
    QGuiApplication::clipboard()->clear();
    if (!activateWithFocusOn(focus))
        return {};
    QTest::keyClick(&focus, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(QStringLiteral("image/png")))
        return {};
    return QImage::fromData(data->data(QStringLiteral("image/png")), "PNG");
}

// Where the controls are, taken to a picture at `scale` times the window's shown size,
// with the smoothed edges around them.
inline QRegion controlsOf(const QWidget& window, double scale = 1)
{
    QRegion controls;
    for (const QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isVisible()) {
            const QRectF place(QPointF(control->pos()) * scale, QSizeF(control->size()) * scale);
            controls += place.toAlignedRect().adjusted(-2, -2, 2, 2);
        }
    }
    return controls;
}

// How many pixels of two pictures of one size differ, outside `skipped`.
inline int differingPixels(const QImage& a, const QImage& b, const QRegion& skipped = {})
{
    if (a.size() != b.size())
        return -1;
    const QImage one = a.convertToFormat(QImage::Format_RGB32);
    const QImage other = b.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < one.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(one.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(other.constScanLine(y));
        for (int x = 0; x < one.width(); ++x) {
            if (p[x] != q[x] && !skipped.contains(QPoint(x, y)))
                ++differing;
        }
    }
    return differing;
}

// What the window last had a screen reader told.
inline QString announced(const QWidget& window)
{
    const auto* announcer = window.findChild<windowing::Announcer*>(QString(), Qt::FindDirectChildrenOnly);
    return announcer ? announcer->words() : QString();
}

} // namespace picturecopy
