// SPDX-License-Identifier: MIT
#include "programicon.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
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
        QFile file(pictures.filePath(picture));
        const int n = side(picture);
        const QByteArray pixels = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        if (n <= 0 || pixels.size() != qsizetype(n) * n * 4)
            continue;
        const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), n, n,
                           QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image.copy()));
    }
    return icon;
}

} // namespace windowing
