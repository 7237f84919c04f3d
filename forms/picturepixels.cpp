// SPDX-License-Identifier: MIT
// Draws a picture box's SVG picture, at build time, at its own size, as a box draws it at
// the zoom of 100 % on a screen of density 1: the pixels a window paints as it opens, with
// no SVG read. Kept as its bare pixels, premultiplied ARGB32 row by row, which need no image
// decoder.
// usage: picturepixels <picture.svg> <output>
#include "picturebox.h"
#include "storedpicture.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: picturepixels <picture.svg> <output>\n");
        return 2;
    }
    QSvgRenderer source(QString::fromLocal8Bit(argv[1]));
    QImage picture(source.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent); // the box's own colour shows through wherever the source leaves it
    if (source.isValid() && !picture.isNull()) {
        QPainter painter(&picture);
        forms::drawSvgPicture(painter, source, picture.size());
    }
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!source.isValid() || picture.isNull() || !file.open(QIODevice::WriteOnly)
        || !windowing::writeStoredPicture(file, picture)) {
        std::fprintf(stderr, "picturepixels: cannot draw %s into %s\n", argv[1], argv[2]);
        return 1;
    }
    return 0;
}
