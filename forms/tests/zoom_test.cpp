// SPDX-License-Identifier: MIT
#include "application.h"
#include "controls.h"
#include "form.h"
#include "picturebox.h"
#include "screens.h"
#include "windowless.h"
#include "zoomsteps.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

using namespace forms;

namespace {

// 26.25 points are 35 pixels at 96 dots per inch (26.25 × 96 / 72). The font sizes expected at 200
// % and 300 %, 70 and 105 pixels, are multiples of that.
const FontSpec boxFont{QStringLiteral("ＭＳ Ｐ明朝"), 26.25};

// A window of 300 × 200 logical pixels, x from 0 to 30 and y from 20 down to 0, with a text
// box and a label; it counts the handlers that run.
class CountingForm : public Form {
public:
    // Places are in twips, 15 to a logical pixel: the box lies at (100, 100) and is 65 × 43
    // pixels, the label lies at (10, 10) and is 100 × 33. Tests that read single pixels of the
    // window rely on these places to keep clear of both controls.
    explicit CountingForm(Application& application)
        : Form(application),
          box(this, "Text1", {1500, 1500, 975, 645}, "0", boxFont),
          label(this, "Label1", {150, 150, 1500, 495}, "y=x", {QStringLiteral("HG行書体"), 27.75})
    {
        setClientArea({600, 600, 4500, 3000});
    }

    // The controls are children of the form and its members as well. Members are destroyed before
    // the base class, so both have left the form's list of children by the time QWidget deletes
    // what remains in it.
    TextBox box;
    Label label;
    // The counters also take in whatever runs while the window is being shown, so a test notes
    // their values after ShowWindow and compares with those, not with zero.
    int resizes = 0;
    int activations = 0;
    QPointF pressedAt;

protected:
    // With 300 × 200 pixels a unit is 10 logical pixels on both axes, and y grows upwards: the
    // pixel (150, 100) is the point (15, 10), and y = 15 is pixel row 50.
    void Form_Load() override { Scale(0, 20, 30, 0); }
    void Form_Resize() override { ++resizes; }
    void Form_Activate() override { ++activations; }
    // The position arrives in the units of Scale, not in pixels, so it shows whether the zoom was
    // taken out of the mouse position before the handler ran.
    void Form_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) override { pressedAt = {x, y}; }
};

QRect availableArea(const QWidget& window)
{
    return window.screen()->availableGeometry();
}

// The rows of a column that are exactly black, and those that are neither black nor white.
struct Rows {
    int black = 0;
    int blurred = 0;
};

// Walks down one column of device pixels. The comparison is exact, so a pixel that smoothing has
// left even slightly grey counts as blurred, and so does one of any other colour.
Rows rowsAcross(const QImage& image, int column)
{
    Rows rows;
    for (int y = 0; y < image.height(); ++y) {
        const QColor c = image.pixelColor(column, y);
        rows.black += c == QColor(Qt::black);
        rows.blurred += c != QColor(Qt::black) && c != QColor(Qt::white);
    }
    return rows;
}

} // namespace

// QTest runs a slot once for each row that the slot of the same name ending in _data adds, and
// QFETCH finds a column by its name and type, so the two must agree. Where a test needs a certain
// screen it moves the form there before ShowWindow, because opening already fits the window to its
// screen and may lower the zoom.
class ZoomTest : public QObject {
    Q_OBJECT

private slots:

    // The window shows the same client area larger or smaller; what the program sees stays.
    void zoomShowsTheSameClientArea_data()
    {
        QTest::addColumn<int>("percent");
        for (int percent : {67, 150, 200, 300})
            QTest::newRow(qPrintable(QString::number(percent))) << percent;
    }
    void zoomShowsTheSameClientArea()
    {
        QFETCH(int, percent);
        // Declared before the form built on it, so it is destroyed after the form.
        Application application;
        CountingForm form(application);
        screens::moveOnto(form, screens::board);
        form.ShowWindow();
        // These values are taken at 100 % with the window already shown; the checks below hold the
        // zoomed window against them.
        const QSize client = form.size();
        const double scaleWidth = form.ScaleWidth();
        const int outerWidth = form.outerWidthTwips();
        const QRect box = form.box.geometry();
        const int boxPixels = form.box.font().pixelSize();
        const int resizes = form.resizes;
        const int activations = form.activations;

        application.zoom().setPercent(percent);
        const double zoom = percent / 100.0;
        // size() is in device pixels and follows the zoom, whereas clientSize(), the scale and the
        // outer width are what the program sees and must come out exactly as before.
        QCOMPARE(form.size(), windowing::zoomedSize(client, zoom));
        QCOMPARE(form.clientSize(), client);
        QCOMPARE(form.ScaleWidth(), scaleWidth);
        QCOMPARE(form.outerWidthTwips(), outerWidth);
        // Edges fall on whole pixels, hence the tolerance of one: at 67 % the width of 65 would be
        // 43.55.
        QVERIFY2(qAbs(form.box.x() - box.x() * zoom) <= 1 && qAbs(form.box.width() - box.width() * zoom) <= 1,
                 qPrintable(QString("%1 × %2").arg(form.box.x()).arg(form.box.width())));
        // This holds because "0" has ample room in the box. For a text too wide, fitText() would
        // pick a smaller font, and the size would no longer follow from the zoom alone.
        QCOMPARE(form.box.font().pixelSize(), qRound(boxPixels * zoom));
        QCOMPARE(form.resizes, resizes);
        QCOMPARE(form.activations, activations);
        // The logical pixel (150, 100) is pressed wherever the zoom puts it. At 67 % x is 100.5,
        // rounded to 101, which is logical pixel 150.7 or 15.07 units; the tolerance of 0.2 units,
        // two logical pixels, covers that. The point also lies within the box, but QTest hands the
        // event to the widget it is given, here the form.
        QTest::mousePress(&form, Qt::LeftButton, {}, QPoint(qRound(150 * zoom), qRound(100 * zoom)));
        QVERIFY2(qAbs(form.pressedAt.x() - 15) < 0.2 && qAbs(form.pressedAt.y() - 10) < 0.2,
                 qPrintable(QString("(%1, %2)").arg(form.pressedAt.x()).arg(form.pressedAt.y())));
    }

    void zoomKeysNeverReachATextBox()
    {
        Application application;
        CountingForm form(application);
        screens::moveOnto(form, screens::board);
        form.ShowWindow();
        form.box.setFocus();
        // The keys walk the steps 100, 110, 125 and back. The equals and semicolon keys both zoom
        // in without Shift: they carry the plus sign on US and Japanese keyboards.
        QTest::keyClick(&form.box, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(application.zoom().percent(), 110);
        QTest::keyClick(&form.box, Qt::Key_Semicolon, Qt::ControlModifier);
        QCOMPARE(application.zoom().percent(), 125);
        QTest::keyClick(&form.box, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(application.zoom().percent(), 110);
        QTest::keyClick(&form.box, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(application.zoom().percent(), 100);
        // Had the box handled Ctrl+0 or one of the others as typing, its text would differ here.
        QCOMPARE(form.box.text(), "0");
        QTest::keyClick(&form.box, Qt::Key_5);
        QCOMPARE(form.box.text(), "05"); // other keys still do
        // An angle delta of 120 is one notch of a common mouse wheel, so the zoom goes up by one
        // step, from 100 to 110. The event is sent to the box, as the keys are, though the
        // window's zoom is what must change.
        QWheelEvent turn(QPointF(10, 10), form.box.mapToGlobal(QPointF(10, 10)), {}, QPoint(0, 120), Qt::NoButton,
                         Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&form.box, &turn);
        QCOMPARE(application.zoom().percent(), 110);
    }

    // A 1-pixel and a 3-pixel line are round(width × zoom) device pixels thick and crisp.
    void linesStayCrispAtEveryZoom_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("rows");
        // Halves round up: 3 × 1.5 = 4.5 gives 5 rows and 3 × 2.5 = 7.5 gives 8, while 3 × 0.67 =
        // 2.01 gives 2.
        QTest::newRow("1 px at 67 %") << 67 << 1 << 1;
        QTest::newRow("3 px at 67 %") << 67 << 3 << 2;
        QTest::newRow("1 px at 150 %") << 150 << 1 << 2;
        QTest::newRow("3 px at 150 %") << 150 << 3 << 5;
        QTest::newRow("1 px at 200 %") << 200 << 1 << 2;
        QTest::newRow("3 px at 250 %") << 250 << 3 << 8;
        QTest::newRow("1 px at 300 %") << 300 << 1 << 3;
    }
    void linesStayCrispAtEveryZoom()
    {
        QFETCH(int, percent);
        QFETCH(int, width);
        QFETCH(int, rows);
        Application application;
        CountingForm form(application);
        screens::moveOnto(form, screens::board);
        form.ShowWindow();
        application.zoom().setPercent(percent);
        form.setDrawWidth(width);
        // The lines lie at logical rows (20 − 7.3) × 10 = 127 and 67. At 150 % these become 190.5
        // and 100.5, between two device pixels, where a line drawn without being aligned to the
        // pixels would blur. The first line takes the form's own drawing colour, the second names
        // black.
        form.Line(0, 7.3, 30, 7.3);
        form.Line(0, 13.3, 30, 13.3, Qt::black);
        // Three quarters across is logical column 225, right of the label, which ends at 110, and
        // of the box, which ends at 165, so the column crosses nothing but background and the two
        // lines.
        const Rows across = rowsAcross(form.grab().toImage(), form.width() * 3 / 4);
        QCOMPARE(across.black, 2 * rows);
        // Zero also requires the background to be pure white, since every pixel that is not black
        // is tested for it.
        QCOMPARE(across.blurred, 0);
    }

    void dotsAndPicturesGrowWithTheZoom()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("picture.svg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' viewBox='0 0 10 10'>"
                   "<rect width='10' height='10' fill='#ff0000'/></svg>");
        // QFile buffers what is written; closing it puts the whole picture on disk before the
        // picture box is given the path.
        file.close();
        Application application;
        CountingForm form(application);
        PictureBox picture(&form, "Picture1", {3000, 150, 1200, 1200}, path, {10, 10});
        screens::moveOnto(form, screens::board);
        form.ShowWindow();
        application.zoom().setPercent(200);
        form.setDrawWidth(10);
        // At 200 % the dot is centred on device pixel (100, 100) and 20 pixels across. The scan
        // along row 100 from 50 to 149 takes in its whole width and runs below the label, which
        // ends at row 86. Smoothed pixels at the rim may fall on either side of the colour limits,
        // hence the tolerance of one.
        form.PSet(5, 15, Qt::blue); // at (50, 50), 10 pixels across
        const QImage image = form.grab().toImage();
        int blue = 0;
        for (int x = 50; x < 150; ++x)
            blue += image.pixelColor(x, 100).blue() > 200 && image.pixelColor(x, 100).red() < 50;
        QVERIFY2(qAbs(blue - 20) <= 1, qPrintable(QString::number(blue)));
        const QPoint corner = picture.pos();
        QCOMPARE(image.pixelColor(corner + QPoint(18, 18)), QColor(Qt::red)); // drawn at 20 × 20
        // Two pixels beyond the right edge of the 20 × 20 picture the box shows its own
        // background, so the picture was neither stretched to the box nor drawn larger than the
        // zoom asks.
        QCOMPARE(image.pixelColor(corner + QPoint(22, 10)), picture.palette().color(QPalette::Base));
    }

    // At 100 % on a screen of density 1 a box paints the pixels drawn for it at build time
    // (a red square here, while its source is blue); at another zoom, or when those pixels
    // are not of its natural size, it draws its source.
    void pixelsAtOneAreShownAtOneAlone_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QSize>("natural");
        QTest::addColumn<QColor>("shown");
        QTest::newRow("100 %") << 100 << QSize(10, 10) << QColor(Qt::red);
        QTest::newRow("200 %") << 200 << QSize(10, 10) << QColor(Qt::blue);
        // The pixels are those of a 10 × 10 picture, so for a natural size of 12 × 12 they do not
        // serve, even at 100 %.
        QTest::newRow("not its size") << 100 << QSize(12, 12) << QColor(Qt::blue);
    }
    void pixelsAtOneAreShownAtOneAlone()
    {
        QFETCH(int, percent);
        QFETCH(QSize, natural);
        QFETCH(QColor, shown);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("picture.svg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' viewBox='0 0 10 10'>"
                   "<rect width='10' height='10' fill='#0000ff'/></svg>");
        file.close();
        Application application;
        CountingForm form(application);
        PictureBox picture(&form, "Picture1", {3000, 150, 1200, 1200}, path, natural, ":/tests/redsquare.argb");
        screens::moveOnto(form, screens::board);
        form.ShowWindow();
        application.zoom().setPercent(percent);
        const QImage image = picture.grab().toImage();
        const double zoom = percent / 100.0;
        // The first point lies within the picture, at (5, 5) or, at 200 %, (10, 10). The second
        // lies 5 logical pixels beyond its right edge, at x = 15, 17 or 30, where the background
        // must show whichever way the picture was drawn.
        QCOMPARE(image.pixelColor(QPoint(5, 5) * zoom), shown);
        QCOMPARE(image.pixelColor(QPoint(natural.width() + 5, 5) * zoom), picture.palette().color(QPalette::Base));
    }

    // Tick boxes and choice marks grow with the zoom, also within a frame.
    void marksGrowWithTheZoom_data()
    {
        QTest::addColumn<bool>("inFrame");
        QTest::addColumn<int>("metric");
        QTest::newRow("check box") << false << int(QStyle::PM_IndicatorWidth);
        QTest::newRow("option button in a frame") << true << int(QStyle::PM_ExclusiveIndicatorWidth);
    }
    void marksGrowWithTheZoom()
    {
        QFETCH(bool, inFrame);
        QFETCH(int, metric);
        Application application;
        CountingForm form(application);
        // The frame and the buttons are declared after the form, and the option button after its
        // frame, so a child on the stack is destroyed before its parent and the parent does not
        // try to delete it.
        Frame frame(&form, "Frame1", {150, 900, 2400, 1500}, "目盛り", boxFont);
        CheckBox check(&form, "Check1", {3000, 150, 495, 495}, QString(), boxFont);
        OptionButton option(frame, "Option1", {240, 360, 975, 375}, "あり", boxFont);
        const QWidget* control = inFrame ? static_cast<QWidget*>(&option) : &check;
        form.ShowWindow();
        application.zoom().setPercent(200);
        const auto pixelMetric = QStyle::PixelMetric(metric);
        // The application's own style, asked without a widget, gives the unzoomed size. The
        // control's style must answer with twice that, also for the option button, which reaches
        // the window through the frame.
        QCOMPARE(control->style()->pixelMetric(pixelMetric, nullptr, control),
                 2 * QApplication::style()->pixelMetric(pixelMetric, nullptr, nullptr));
    }

    void zoomInStopsWhereTheWindowNoLongerFits()
    {
        Application application;
        CountingForm form(application);
        form.setClientArea({600, 600, 11235, 7590}); // a graph window's client area, 749 × 506
        screens::moveOnto(form, screens::laptop);
        form.ShowWindow();
        // Eight presses are more than it takes to reach the limit: 125 % makes the client area
        // about 936 × 633, and the next step would take the window off the laptop screen.
        for (int press = 0; press < 8; ++press)
            form.display().zoomIn();
        QCOMPARE(application.zoom().percent(), 125);
        QVERIFY(availableArea(form).contains(form.frameGeometry()));
        // One step down from 125 is 110 at once: the presses that had no effect were not stored
        // up.
        form.display().zoomOut();
        QCOMPARE(application.zoom().percent(), 110);
    }

    void windowOpensWithinItsScreen()
    {
        Application application;
        // The zoom is set before there is a window. Opening a window too large for its screen
        // lowers the application's percentage itself, from 300 to 125, not just the size of that
        // window.
        application.zoom().setPercent(300);
        CountingForm form(application);
        form.setClientArea({600, 600, 11235, 7590});
        screens::moveOnto(form, screens::laptop);
        form.ShowWindow();
        // The window system may place and size the window some time after the call, so the check
        // is repeated while events are processed.
        QTRY_VERIFY(availableArea(form).contains(form.frameGeometry()));
        QCOMPARE(application.zoom().percent(), 125);
    }

    // In full screen the laid-out window is shown centred at the largest step that fits.
    void fullScreenCentresTheWindow_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("widthTwips");
        QTest::addColumn<int>("heightTwips");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPoint>("origin");
        // The title window, 586 × 352, and balldrop's window, 764 × 506.
        QTest::newRow("title window, projector") << "projector" << 8790 << 5280 << 3.0 << QPoint(81, 12);
        // The board has 3840 × 2160 pixels and the projector 1920 × 1080; the origin is half of
        // what the zoomed client area leaves free. The title window at 3 is 1758 × 1056, leaving
        // 162 × 24 on the projector, hence (81, 12). Four times its size would still fit on the
        // board, but the steps offer no such zoom.
        QTest::newRow("title window, board") << "board" << 8790 << 5280 << 3.0 << QPoint(1041, 552);
        // 764 × 506 at 2 is 1528 × 1012, leaving 392 × 68. At 2.5 it would be 1265 pixels high,
        // more than the projector's 1080.
        QTest::newRow("balldrop, projector") << "projector" << 11460 << 7590 << 2.0 << QPoint(196, 34);
        QTest::newRow("balldrop, board") << "board" << 11460 << 7590 << 3.0 << QPoint(774, 321);
    }
    void fullScreenCentresTheWindow()
    {
        QFETCH(QString, screen);
        QFETCH(int, widthTwips);
        QFETCH(int, heightTwips);
        QFETCH(double, zoom);
        QFETCH(QPoint, origin);
        Application application;
        CountingForm form(application);
        form.setClientArea({600, 600, widthTwips, heightTwips});
        form.setBackColor(Qt::yellow);
        // A window that cannot be sized has equal minimum and maximum sizes. Full screen has to
        // exceed them, and they must be equal again afterwards.
        form.setSizable(false);
        screens::moveOnto(form, screen == "board" ? screens::board : screens::projector);
        form.ShowWindow();
        const QRect before = form.geometry();
        const QSize client = form.clientSize();
        const int resizes = form.resizes;
        form.display().toggleFullScreen();
        QTRY_COMPARE(form.size(), form.screen()->geometry().size());
        QCOMPARE(form.display().zoom(), zoom);
        QCOMPARE(form.clientSize(), client);
        // The controls move with the centred client area: the box is at 100 logical pixels, so at
        // a zoom of 3 it lies 300 device pixels from the origin.
        QCOMPARE(form.box.pos(), origin + toPixels({1500, 1500, 975, 645}, zoom).topLeft());
        const QImage image = form.grab().toImage();
        QCOMPARE(image.pixelColor(origin.x() / 2, origin.y() / 2 + 1), QColor(Qt::yellow)); // the margin
        QCOMPARE(image.pixelColor(origin + QPoint(2, 2)), QColor(Qt::yellow));
        form.display().zoomIn(); // already as large as it fits
        // Full screen has a zoom of its own: the display shows 2 or 3 while the application's
        // percentage stays at 100, ready for the return to the window.
        QCOMPARE(application.zoom().percent(), 100);

        QTest::keyClick(&form.box, Qt::Key_Escape);
        QTRY_COMPARE(form.geometry(), before);
        QCOMPARE(form.display().zoom(), 1.0);
        QCOMPARE(form.box.pos(), toPixels({1500, 1500, 975, 645}).topLeft());
        QCOMPARE(form.minimumSize(), form.maximumSize());
        // Going to full screen and back changed the widget's size twice, but the client area
        // stayed the same for the program, so Form_Resize did not run.
        QCOMPARE(form.resizes, resizes);
    }

    // A control made in a window already shown zoomed, or centred in full screen, is shown
    // as the window's own controls are, with its font at the window's zoom.
    void controlMadeLaterIsShownAtTheWindowsZoom_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<int>("fontPixels");
        QTest::newRow("zoomed to 200 %") << false << QRect(200, 200, 130, 86) << 70;
        // The 300 × 200 client area at 3 is 900 × 600, centred on 3840 × 2160 at (1470, 780). The
        // box adds 100 × 3 = 300 to both, is 65 × 3 by 43 × 3 pixels, and its font is 35 × 3 =
        // 105.
        QTest::newRow("full screen on the board, at 300 %") << true << QRect(1470 + 300, 780 + 300, 195, 129) << 105;
    }
    void controlMadeLaterIsShownAtTheWindowsZoom()
    {
        QFETCH(bool, fullScreen);
        QFETCH(QRect, place);
        QFETCH(int, fontPixels);
        Application application;
        CountingForm form(application);
        screens::moveOnto(form, screens::board);
        form.ShowWindow();
        if (fullScreen) {
            form.display().toggleFullScreen();
            QTRY_COMPARE(form.size(), form.screen()->geometry().size());
        } else {
            application.zoom().setPercent(200);
        }
        // Same place and font as the form's own box, but made once the zoom is in force, so the
        // constructor has to apply what the other controls got when the zoom changed.
        TextBox later(&form, "Text2", {1500, 1500, 975, 645}, "0", boxFont);
        QCOMPARE(later.geometry(), place);
        QCOMPARE(later.font().pixelSize(), fontPixels);
    }

    // A window that fills the screen gets a client area as large as the screen at the zoom.
    void fullScreenFillsWithTheClientArea()
    {
        Application application;
        CountingForm form(application);
        form.display().setFillsFullScreen(true);
        screens::moveOnto(form, screens::projector);
        form.ShowWindow();
        application.zoom().setPercent(200);
        const QRect before = form.geometry();
        const int resizes = form.resizes;
        QTest::keyClick(&form, Qt::Key_F11);
        QTRY_COMPARE(form.size(), QSize(1920, 1080));
        // Half of 1920 × 1080, since the zoom of 200 % is kept instead of a larger step being
        // sought. Here the program does see a new size, so Form_Resize runs once on entering full
        // screen and once on leaving it.
        QCOMPARE(form.clientSize(), QSize(960, 540));
        QCOMPARE(form.resizes, resizes + 1);
        QCOMPARE(form.display().zoom(), 2.0);
        QCOMPARE(form.ScaleWidth(), 96.0); // the unit stays: 0.1 to a logical pixel
        QTest::keyClick(&form, Qt::Key_F11);
        QTRY_COMPARE(form.geometry(), before);
        QCOMPARE(form.clientSize(), QSize(300, 200));
        QCOMPARE(form.resizes, resizes + 2);
    }

    void boxTakesTheZoomWhileHidden()
    {
        Application application;
        CountingForm form(application);
        application.zoom().setPercent(125);
        form.ShowWindow();
        // 35 pixels. At 125 % the box is given 43.75, rounded to 44, and fitText() may shrink that
        // to (44 × 3 + 4) / 5 = 27, so 35 lies within its reach.
        const int fullAt100 = makeFont(boxFont, 1).pixelSize();
        // A box just so narrow that its text shrinks to the font it has at 100 %.
        form.box.setText(QStringLiteral("1.25"));
        // Widens the box one logical pixel at a time. fitText() goes down pixel by pixel from the
        // full size, so as the room grows its result climbs until it is exactly 35.
        for (int width = 600; width < 2000 && form.box.font().pixelSize() != fullAt100; width += 15)
            form.box.setPlace({1500, 1500, width, 645});
        QCOMPARE(form.box.font().pixelSize(), fullAt100);
        form.HideWindow();
        application.zoom().setPercent(100);
        form.ShowWindow();
        // At 100 % the box is given the very font it was already showing, and Qt sends no
        // FontChange for an equal font. takeFont() therefore has to record it; otherwise the box
        // would still take 44 pixels as its full size, and the short text would grow to that.
        form.box.setText(QStringLiteral("2"));
        QCOMPARE(form.box.font().pixelSize(), fullAt100);
    }

    void labelsFitTheirCaptionAtEveryZoom_data()
    {
        QTest::addColumn<int>("percent");
        for (int percent : {50, 67, 150, 200, 300})
            QTest::newRow(qPrintable(QString::number(percent))) << percent;
    }
    void labelsFitTheirCaptionAtEveryZoom()
    {
        QFETCH(int, percent);
        Application application;
        CountingForm form(application);
        const FontSpec mincho{QStringLiteral("ＭＳ Ｐ明朝"), 21.75};
        Label narrow(&form, "Label2", {150, 900, 3400, 495}, QStringLiteral("と何を比較しますか"), mincho);
        Label fitted(&form, "Label3", {150, 1800, 840, 405}, QStringLiteral("□秒"),
                     {QStringLiteral("ＭＳ Ｐゴシック"), 20.25, true});
        fitted.setAutoSize(true);
        screens::moveOnto(form, screens::board);
        form.ShowWindow();
        const int stretch = narrow.font().stretch();
        // At a stretch of 100 the caption would fit without being narrowed, and the comparison at
        // other zooms would say nothing about narrowing.
        QVERIFY2(stretch > 75 && stretch < 100, qPrintable(QString::number(stretch)));
        const QSize fittedSize = fitted.size();
        application.zoom().setPercent(percent);
        const double zoom = percent / 100.0;
        // For instance, 21.75 points are 29 pixels, 14.5 at 50 %. The whole pixel size it takes is
        // some 3 % off, and the stretch makes up for that.
        QVERIFY2(qAbs(narrow.font().stretch() - stretch) <= 4, // the font's pixel size rounds
                 qPrintable(QString("%1 against %2").arg(narrow.font().stretch()).arg(stretch)));
        QVERIFY(QFontMetricsF(narrow.font()).horizontalAdvance(narrow.text()) <= narrow.width() + 1);
        QCOMPARE(fitted.size(), fitted.sizeHint());
        // The size at 100 % was itself rounded to whole pixels, and multiplying it by the zoom
        // multiplies that error too, so the tolerance grows with the zoom: 2.5 pixels at 50 %, 5
        // at 300 %.
        QVERIFY2(qAbs(fitted.width() - fittedSize.width() * zoom) <= 2 + zoom
                     && qAbs(fitted.height() - fittedSize.height() * zoom) <= 2 + zoom,
                 qPrintable(QString("%1 × %2").arg(fitted.width()).arg(fitted.height())));
    }
};

SCHOOL_SCREENS_TEST_MAIN(ZoomTest)

#include "zoom_test.moc"
