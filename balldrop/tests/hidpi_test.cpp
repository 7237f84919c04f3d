// SPDX-License-Identifier: MIT
#include "application.h"
#include "balldrop_form1.h"
#include "density.h"
#include "window_testing.h"

#include <QTest>

using namespace balldrop;

namespace {

// Of the 2 × 2 device-pixel blocks in an area that hold ink, how many are not one flat
// colour: an enlarged low-resolution picture has none.
double mixedBlockShare(const QImage& image, const QRect& area)
{
    int blocks = 0;
    int mixed = 0;
    for (int y = area.top(); y < area.bottom(); y += 2) {
        for (int x = area.left(); x < area.right(); x += 2) {
            const QRgb a = image.pixel(x, y);
            if (a == qRgb(255, 255, 255))
                continue;
            ++blocks;
            mixed += a != image.pixel(x + 1, y) || a != image.pixel(x, y + 1) || a != image.pixel(x + 1, y + 1);
        }
    }
    return blocks ? double(mixed) / blocks : 0;
}

} // namespace

// The window at twice the pixel density, as on a high-density screen.
class HighDensityTest : public QObject {
    Q_OBJECT

private slots:
    void groundLineIsFourDevicePixels()
    {
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        const QImage image = form.grab().toImage();
        QCOMPARE(image.devicePixelRatio(), 2.0);
        const int x = (3855 + 6600) / 15; // between the two pictures, in device pixels
        const int y = 6240 * 2 / 15;
        int rows = 0;
        for (int dy = -6; dy <= 6; ++dy)
            rows += image.pixelColor(x, y + dy) == QColor(Qt::black);
        QCOMPARE(rows, 4);
    }

    void picturesAndTextAreDrawnAtDeviceResolution()
    {
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        form.Command2_Click();
        form.Option3.setValue(true);
        for (int tick = 0; tick < 15; ++tick)
            form.Timer1_Timer();
        const QImage image = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect tower(QPoint(8, 5) * 2, QSize(240, 400) * 2);
        QVERIFY2(mixedBlockShare(image, tower) > 0.25, "the tower looks enlarged");
        QVERIFY2(density::hardEdges(image, tower) > 200, "the tower looks blurred");
        const QRect rows(QPoint(5500, 760) * 2 / 15, QSize(60, 120) * 2);
        QVERIFY2(mixedBlockShare(image, rows) > 0.25, "the printed rows look enlarged");
        QVERIFY2(density::hardEdges(image, rows) > 20, "the printed rows look blurred");
    }

    // In the window, at every zoom, the pictures are the pixels their source draws at
    // that zoom and density, also after the zoom has changed from another.
    void picturesAreTheirSourcesPixels_data()
    {
        QTest::addColumn<int>("percent");
        for (int percent : {67, 100, 150, 200})
            QTest::newRow(qPrintable(QString::number(percent))) << percent;
    }
    void picturesAreTheirSourcesPixels()
    {
        QFETCH(int, percent);
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        form.grab(); // drawn at 100 % first
        application.zoom().setPercent(percent);
        const QImage window = form.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(window.devicePixelRatio(), 2.0);
        const QColor background = form.Picture1.palette().color(QPalette::Base);
        for (auto [box, source, natural] : {std::tuple{&form.Picture1, ":/pictures/tower.svg", QSize(253, 414)},
                                            std::tuple{&form.Picture2, ":/pictures/watcher.svg", QSize(183, 415)}}) {
            const QImage shown = window.copy(QRect(box->pos() * 2, box->size() * 2));
            const QImage expected = pictureAt(source, natural, box->size(), percent / 100.0, background, 2);
            QVERIFY2(shown == expected, source);
        }
    }
};

DOUBLE_DENSITY_TEST_MAIN(HighDensityTest)

#include "hidpi_test.moc"
