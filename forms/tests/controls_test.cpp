// SPDX-License-Identifier: MIT
#include "application.h"
#include "controls.h"
#include "form.h"
#include "picturebox.h"

#include <QFile>
#include <QGroupBox>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace forms;

namespace {

// frameIsFusionsOwn takes the family from this and supplies its own point size, while the other
// tests use it whole.
const FontSpec buttonFont{QStringLiteral("ＭＳ Ｐゴシック"), 12, true};

// Qt loads its image format plugins from a directory named imageformats, and a loaded library is
// listed in the process's memory map with its path. If the map can't be opened, the answer is
// false.
bool anImagePluginIsLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

// How much of libpng's code is resident: its code pages come in as it runs.
qint64 pngCodeKilobytes()
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    // -1 keeps an unreadable file apart from a count of 0, which means that no libpng code is
    // resident.
    if (!smaps.open(QIODevice::ReadOnly))
        return -1;
    bool inPngCode = false;
    qint64 kilobytes = 0;
    // Each mapping is a header line, "start-end r-xp offset device inode path", followed by lines
    // such as "Rss: 4 kB". The flag set at a header decides whether the Rss line below it counts,
    // and the next header sets it afresh.
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields[0].contains('-') && !fields[0].endsWith(':'))
            inPngCode = fields[1] == "r-xp" && line.contains("/libpng");
        else if (inPngCode && fields.size() >= 2 && fields[0] == "Rss:")
            kilobytes += fields[1].toLongLong();
    }
    return kilobytes;
}

// The runs of pixel rows inside the button that hold dark (text) pixels.

int textLines(QWidget& button)
{
    // The outer 3 pixels on each side are left out of the scan, so the button's border isn't taken
    // for text.
    const QImage image = button.grab().toImage();
    int lines = 0;
    bool inLine = false;
    for (int y = 3; y < image.height() - 3; ++y) {
        bool dark = false;
        for (int x = 3; x < image.width() - 3 && !dark; ++x)
            dark = qGray(image.pixel(x, y)) < 100;
        // A line is counted where its run begins: dark rows 10 to 20 and 24 to 34 give 2, however
        // many rows each run has.
        if (dark && !inLine)
            ++lines;
        inLine = dark;
    }
    return lines;
}

} // namespace

// Qt Test runs the slots in the order they are declared, all in one process. A loaded plugin stays
// mapped and code pages that were read in tend to stay resident, so a picture test placed above
// the first slot would spoil its measurements. The later tests compare grabbed images, either with
// a plain Qt widget set up alike or at chosen pixels.
class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    // First, before any other picture is read in this process.
    void frameIsDrawnWithoutDecoding()
    {
        Application application;
        Form form(application);
        Frame frame(&form, "Frame1", {0, 0, 2400, 1500}, QStringLiteral("目盛り"), buttonFont);
        // Read after the frame is built and just before it is painted, so that the difference
        // covers the painting alone.
        const qint64 pngCode = pngCodeKilobytes();
        frame.grab();
        QVERIFY(!anImagePluginIsLoaded());
        QCOMPARE(pngCodeKilobytes(), pngCode); // no PNG decoded
    }

    void frameIsFusionsOwn_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("points");
        QTest::newRow("captioned") << QStringLiteral("目盛り") << 12.0;
        QTest::newRow("captioned large") << QStringLiteral("目盛り") << 30.0;
        QTest::newRow("bare") << QString() << 12.0;
    }

    void frameIsFusionsOwn()
    {
        QFETCH(QString, caption);
        QFETCH(double, points);
        Application application;
        Form form(application);
        Frame frame(&form, "Frame1", {0, 0, 4800, 3000}, caption, {buttonFont.family, points, true});
        // setStyle doesn't take ownership. The style is declared before the group box so that it
        // is destroyed after it.
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QGroupBox plain(caption, &form);
        plain.setStyle(fusion.get());
        plain.setFont(frame.font());
        plain.setGeometry(frame.geometry());
        QCOMPARE(frame.grab().toImage(), plain.grab().toImage());
    }

    void buttonCaptionTooWideBreaksIntoLines()
    {
        QWidget window;
        CommandButton button(&window, "Command1", {0, 0, 1815, 735}, QStringLiteral("\u3000ボール落下\u3000 (１秒毎)"),
                             buttonFont);
        window.show();
        QCOMPARE(textLines(button), 2);
        // The line breaks belong to the drawing alone: text() still returns the caption as given.
        QCOMPARE(button.text(), QStringLiteral("\u3000ボール落下\u3000 (１秒毎)"));
    }

    void buttonCaptionThatFitsIsDrawnAsUsual()
    {
        QWidget window;
        CommandButton button(&window, "Command1", {0, 0, 1215, 495}, QStringLiteral("終了"), buttonFont);
        QPushButton plain(QStringLiteral("終了"), &window);
        // At 15 units to the pixel the button is 495 / 15 = 33 pixels high, so 40 puts the plain
        // one clear below it.
        plain.setGeometry(0, 40, button.width(), button.height());
        plain.setFont(button.font());
        window.show();
        QCOMPARE(textLines(button), 1);
        QCOMPARE(button.grab().toImage(), plain.grab().toImage());
    }

    void pictureIsCutAtItsOwnSize()
    {
        // A 10 × 10 picture whose drawing reaches past its right and bottom edges.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("picture.svg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' viewBox='0 0 10 10'>"
                   "<rect width='30' height='30' fill='#ff0000'/></svg>");
        // Closing flushes the buffered text to disk before the picture box is given the path.
        file.close();
        QWidget window;
        // The box is 300 / 15 = 20 pixels each way and the picture 10. The red rectangle is 30
        // wide, so without the cut it would also cover the points at 15 checked below.
        PictureBox box(&window, "Picture1", {0, 0, 300, 300}, path, {10, 10});
        window.show();
        const QImage shown = box.grab().toImage();
        QCOMPARE(shown.pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(15, 5), box.palette().color(QPalette::Base));
        QCOMPARE(shown.pixelColor(5, 15), box.palette().color(QPalette::Base));
    }
};

QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
