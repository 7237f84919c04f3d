// SPDX-License-Identifier: MIT
#include "picturecopy.h"

#include "announcer.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMimeData>
#include <QWidget>

namespace windowing {

namespace {

QByteArray pngBytes(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.write(picture);
    return bytes;
}

} // namespace

void addPictureCopyKey(QWidget& window, Announcer& announcer, std::function<QImage()> draw)
{
    auto* copy = new QAction(&window);
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    copy->setShortcutContext(Qt::WindowShortcut);
    copy->setAutoRepeat(false); // a held key copies once
    QObject::connect(copy, &QAction::triggered, &window, [&announcer, draw = std::move(draw)] {
        // Encoded once here, so that a program pasting it gets the bytes at once.
        auto* data = new QMimeData;
        data->setData(QStringLiteral("image/png"), pngBytes(draw()));
        QGuiApplication::clipboard()->setMimeData(data);
        announcer.announce(QCoreApplication::translate("windowing", "図をコピーしました"));
    });
    window.addAction(copy);
}

} // namespace windowing
