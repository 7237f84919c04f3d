// SPDX-License-Identifier: MIT
#include "programicon.h"

#include "storedpicture.h"

#include <QDir>
#include <QPixmap>
#include <algorithm>

namespace windowing {

QIcon programIcon(const QString& program)
{
    const QDir pictures(QStringLiteral(":/icons/") + program);
    // The base name ends at the first dot, so 48.argb gives 48; a name that is not a number gives
    // 0.
    auto side = [](const QString& picture) { return QFileInfo(picture).baseName().toInt(); };
    // Listed by name, 128.argb would come before 16.argb, hence the sort by number below.
    QStringList sizes = pictures.entryList(QDir::Files);
    // Smallest first, as the window manager is given a scalable icon's sizes.
    std::sort(sizes.begin(), sizes.end(), [&](const QString& a, const QString& b) { return side(a) < side(b); });
    QIcon icon;
    for (const QString& picture : sizes) {
        const int n = side(picture);
        // A side of 0 makes an empty size, for which storedPicture returns a null image, so that
        // entry is skipped.
        const QImage image = storedPicture(QResource(pictures.filePath(picture)), QSize(n, n));
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace windowing
