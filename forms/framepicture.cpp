// SPDX-License-Identifier: MIT
// Writes Fusion's frame picture, at build time, as the bare pixels the forms layer draws
// frames with: its width and height (two native 32-bit integers), then its rows of
// premultiplied ARGB32. Drawn from them, a frame decodes no PNG at start, nor loads the
// image plugins Fusion's own reading looks through.
// usage: framepicture <output>
#include "storedpicture.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv); // Qt Widgets' own pictures, Fusion's among them, come with it
    if (argc != 2) {
        std::fprintf(stderr, "usage: framepicture <output>\n");
        return 2;
    }
    const QImage picture(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
    const qint32 size[2] = {picture.width(), picture.height()};
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull() || !file.open(QIODevice::WriteOnly)
        || file.write(reinterpret_cast<const char*>(size), sizeof size) != qint64(sizeof size)
        || !windowing::writeStoredPicture(file, picture)) {
        std::fprintf(stderr, "framepicture: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
