// SPDX-License-Identifier: MIT
// Draws a program's scalable icon, at build time, as the pictures its windows hand the
// window manager: each exactly as Qt's own SVG icon engine draws it at that size, so that
// the programs show the same icon without loading Qt SVG at start. Each picture is kept
// as its bare pixels, premultiplied ARGB32 row by row (<size>.argb), which need no image
// decoder, nor the image format plugins Qt looks through to find one.
// usage: iconpictures <icon.svg> <output directory> <size>...
#include "storedpicture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: iconpictures <icon.svg> <output directory> <size>...\n");
        return 2;
    }
    const QIcon icon(QString::fromLocal8Bit(argv[1]));
    const QDir output(QString::fromLocal8Bit(argv[2]));
    for (int i = 3; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        const QString path = output.filePath(QStringLiteral("%1.argb").arg(size));
        const QImage picture = icon.pixmap(QSize(size, size)).toImage();
        QFile file(path);
        if (size <= 0 || picture.size() != QSize(size, size) || !file.open(QIODevice::WriteOnly)
            || !windowing::writeStoredPicture(file, picture)) {
            std::fprintf(stderr, "iconpictures: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
