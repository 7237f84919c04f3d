// SPDX-License-Identifier: MIT
#include "density.h"
#include "lesson_values.h"
#include "program.h"

#include <QTest>

using screen::Screen;

namespace {

bool isCyan(QRgb c)
{
    return qBlue(c) > 150 && qGreen(c) > 150 && qRed(c) < 100;
}

// The width of the cyan band that crosses the row, around the given column.
int cyanBandWidth(const QImage& image, int row, int around, int reach)
{
    int width = 0;
    for (int x = qMax(0, around - reach); x <= qMin(image.width() - 1, around + reach); ++x)
        width += isCyan(image.pixel(x, row));
    return width;
}

// Pixels beside the band that are neither black nor cyan: smoothed edges. An enlarged
// picture would spread each edge over two of them or more.
int edgePixels(const QImage& image, int row, int around, int reach)
{
    int edges = 0;
    for (int x = qMax(0, around - reach); x <= qMin(image.width() - 1, around + reach); ++x) {
        const QRgb c = image.pixel(x, row);
        edges += !isCyan(c) && qBlue(c) > 40;
    }
    return edges;
}

} // namespace

// The screen at twice the pixel density, as on a high-density screen.
class HighDensityTest : public QObject {
    Q_OBJECT

private slots:
    void pictureIsDrawnAtDeviceResolution()
    {
        Screen screen;
        screen.show();
        QImage atDevice;
        QImage atOne;
        bool drawn = false;
        QObject::connect(&screen, &Screen::shapeDrawn, &screen, [&] { drawn = true; });
        QObject::connect(&screen, &Screen::waitingForKey, &screen, [&] {
            if (!drawn) {
                QTest::keyClick(&screen, Qt::Key_Space); // past the introduction
                return;
            }
            atDevice = screen.grab().toImage();
            atOne = QImage(screen.size(), QImage::Format_RGB32);
            screen.render(&atOne);
            screen.close();
        });
        QCOMPARE(polyplot::Program(screen).run(), 0);
        QCOMPARE(atDevice.devicePixelRatio(), 2.0);
        QCOMPARE(atDevice.size(), screen.size() * 2);
        // The y axis, on a row clear of the grid's own lines.
        const int column = lesson::pixel(lesson::wx(0), 0).x();
        auto clear = [](const QImage& image, int y, int x) {
            return qGray(image.pixel(x - 20, y)) < 30 && qGray(image.pixel(x + 20, y)) < 30;
        };
        int row = atOne.height() * 3 / 5;
        while (row < atOne.height() - 1 && !(clear(atOne, row, column) && clear(atDevice, row * 2, column * 2)))
            ++row;
        const int thin = cyanBandWidth(atOne, row, column, 20);
        const int dense = cyanBandWidth(atDevice, row * 2, column * 2, 40);
        QVERIFY2(thin >= 2, qPrintable(QString::number(thin)));
        QVERIFY2(qAbs(dense - 2 * thin) <= 1, qPrintable(QString("%1 against %2").arg(dense).arg(thin)));
        QVERIFY2(edgePixels(atDevice, row * 2, column * 2, 40) <= 2, "the axis looks enlarged");
    }
};

DOUBLE_DENSITY_TEST_MAIN(HighDensityTest)

#include "hidpi_test.moc"
