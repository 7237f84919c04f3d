// SPDX-License-Identifier: MIT
#include "programicon.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <algorithm>

namespace windowing {

QIcon programIcon(const QString& program)
{
    const QDir pictures(QStringLiteral(":/icons/") + program);
    auto side = [](const QString& picture) { return QFileInfo(picture).baseName().toInt(); };
    QStringList sizes = pictures.entryList(QDir::Files);
    // Smallest first, as the window manager is given a scalable icon's sizes.
    std::sort(sizes.begin(), sizes.end(), [&](const QString& a, const QString& b) { return side(a) < side(b); });
    QIcon icon;
    for (const QString& picture : sizes) {
        const QResource pixels(pictures.filePath(picture));
        const int n = side(picture);
        // Stored uncompressed, the pixels are the program's own bytes, there for as long as
        // the program runs.
        if (n <= 0 || pixels.compressionAlgorithm() != QResource::NoCompression || pixels.size() != qint64(n) * n * 4)
            continue;
        const QImage image(pixels.data(), n, n, QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace windowing
