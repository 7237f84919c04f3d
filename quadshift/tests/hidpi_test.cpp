// SPDX-License-Identifier: MIT
#include "density.h"
#include "pixels.h"
#include "quadshift_program.h"

using namespace quadshift;

// The whole picture at twice the pixel density, as on a high-density screen.
class HighDensityTest : public QObject {
    Q_OBJECT

private slots:
    // An axis 3 pixels wide must cover 6 device pixels here. The density and the image size are
    // checked first, as the count means nothing without them. graphPixel gives window pixels,
    // hence the factor 2.
    void linesKeepTheirWidthInDevicePixels()
    {
        Program program;
        program.form1.ShowWindow();
        const QImage image = program.form1.grab().toImage();
        QCOMPARE(image.devicePixelRatio(), 2.0);
        QCOMPARE(image.size(), program.form1.size() * 2);
        const QPoint axis = graphPixel(program.form1, 7.5, 0) * 2;
        int rows = 0;
        for (int y = axis.y() - 12; y <= axis.y() + 12; ++y)
            rows += image.pixelColor(axis.x(), y) == QColor(Qt::black);
        QCOMPARE(rows, 6);
    }

    void textIsDrawnAtDeviceResolution()
    {
        Program program;
        program.form1.ShowWindow();
        const QImage image = program.form1.grab().toImage().convertToFormat(QImage::Format_Grayscale8);
        // The scale number 10 below the x axis.
        const QPoint corner = graphPixel(program.form1, 9.29, 0) * 2;
        // Starts 8 device pixels below the axis, which clears the axis's own black. The offset is
        // even, so the blocks below line up with whole window pixels, and an enlarged picture
        // would fill each of them evenly.
        const QRect glyphs(corner + QPoint(0, 8), QSize(44, 44));
        int blocks = 0;
        int mixedBlocks = 0;
        for (int y = glyphs.top(); y < glyphs.bottom(); y += 2) {
            for (int x = glyphs.left(); x < glyphs.right(); x += 2) {
                const int a = qGray(image.pixel(x, y));
                const bool ink = a < 128 || qGray(image.pixel(x + 1, y + 1)) < 128;
                if (!ink)
                    continue;
                ++blocks;
                // A block is mixed when any of its other three pixels differs from the first,
                // which takes detail finer than a window pixel.
                mixedBlocks += a != qGray(image.pixel(x + 1, y)) || a != qGray(image.pixel(x, y + 1))
                               || a != qGray(image.pixel(x + 1, y + 1));
            }
        }
        // Smooth enlargement can also give mixed blocks, so hard edges are counted as a second
        // sign.
        const int hardEdges = density::hardEdges(image, glyphs);
        QVERIFY2(blocks > 20, "no text where the scale number stands");
        // An enlarged picture would repeat each pixel in 2 × 2 blocks, or smear its edges
        // over several pixels.
        QVERIFY2(mixedBlocks * 4 > blocks, qPrintable(QString("%1 of %2").arg(mixedBlocks).arg(blocks)));
        QVERIFY2(hardEdges >= 10, qPrintable(QString::number(hardEdges)));
    }
};

DOUBLE_DENSITY_TEST_MAIN(HighDensityTest)

#include "hidpi_test.moc"
