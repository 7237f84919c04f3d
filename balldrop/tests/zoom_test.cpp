// SPDX-License-Identifier: MIT
#include "application.h"
#include "program_icon.h"
#include "screens.h"
#include "window_testing.h"
#include "zoomsteps.h"

#include <QScreen>

using namespace balldrop;

namespace {

// Every control of the window, those inside the frames included, by name.
QHash<QString, QRect> placesOf(Form1& form)
{
    QHash<QString, QRect> places;
    // The search is recursive, and each geometry is relative to the control's parent, so a control
    // inside a frame is compared without its frame's offset. Controls sharing an object name would
    // overwrite one another here.
    for (QWidget* control : form.findChildren<QWidget*>())
        places[control->objectName()] = control->geometry();
    return places;
}

// The pixels across the ball through its centre that are not the white background.
int ballWidth(Form1& form, double zoom)
{
    const QImage image = form.grab().toImage();
    // Dividing twips by pixelsPerTwip gives unzoomed pixels, which the zoom then scales to a row
    // of the grabbed image.
    const int row = qRound((form.Shape1[0].Top() + 495 / 2.0) / pixelsPerTwip * zoom);
    int inked = 0;
    // Both ends are scanned: columns 250 to 295 at zoom 1, 500 to 590 at zoom 2. A faintly tinted
    // edge pixel counts as a whole one.
    for (int x = qRound(250 * zoom); x <= qRound(295 * zoom); ++x)
        inked += image.pixelColor(x, row) != QColor(Qt::white);
    return inked;
}

} // namespace

class ZoomTest : public QObject {
    Q_OBJECT

private slots:

    // The window shown larger or smaller in the middle of a fall: controls, ball, ground
    // line and pictures grow with the zoom, and the fall goes on where it was.
    void fallIsShownAtEveryZoom_data()
    {
        QTest::addColumn<int>("percent");
        for (int percent : {67, 100, 150, 200, 300})
            QTest::newRow(qPrintable(QString::number(percent))) << percent;
    }
    void fallIsShownAtEveryZoom()
    {
        QFETCH(int, percent);
        forms::Application application;
        Form1 form(application);
        screens::moveOnto(form, screens::board);
        form.ShowWindow();
        form.Option1.click();
        form.Option3.click();
        press(form, OneSecond);
        runTicks(form, 12);
        // Taken before the zoom changes, since these places are the baseline that is multiplied by
        // the zoom below.
        const QHash<QString, QRect> places = placesOf(form);
        const QString caption = form.Label1.Caption();
        QCOMPARE(ballWidth(form, 1), 25);

        application.zoom().setPercent(percent);
        const double zoom = percent / 100.0;
        const QSize shown =
            windowing::zoomedSize(QSize(expected::clientWidth, expected::clientHeight) / pixelsPerTwip, zoom);
        QCOMPARE(form.size(), shown);
        QCOMPARE(form.minimumSize(), shown);
        QCOMPARE(form.maximumSize(), shown);
        // Tick count, ball position and interval must be the same as before the zoom: only the
        // drawing scales, not the fall's own state.
        QCOMPARE(form.tickCount, qint16(12));
        QCOMPARE(form.ballTop, expected::ballTop(12));
        QCOMPARE(form.Label1.Caption(), caption);
        QVERIFY(form.Timer1.isTicking());
        QCOMPARE(form.Timer1.Interval(), expected::tickMilliseconds);
        QVERIFY(wholeScaleShown(form, true));
        const QHash<QString, QRect> zoomed = placesOf(form);
        for (auto place = places.cbegin(); place != places.cend(); ++place) {
            const QRect was = place.value();
            // A name missing after the zoom yields an empty rectangle, which fails the size check
            // for any control larger than the slack.
            const QRect is = zoomed[place.key()];
            // The seconds label fits its caption: its size comes from its zoomed font.
            const int slack = place.key() == "Label1" ? 2 + qCeil(zoom) : 1;
            // Rounding to whole pixels needs the tolerance: x = 33 at 150 % gives 49.5, so 49 and
            // 50 both pass. Label1's size may differ by 4 pixels there, 2 + qCeil(1.5).
            QVERIFY2(qAbs(is.x() - was.x() * zoom) <= 1 && qAbs(is.y() - was.y() * zoom) <= 1
                         && qAbs(is.width() - was.width() * zoom) <= slack
                         && qAbs(is.height() - was.height() * zoom) <= slack,
                     qPrintable(place.key()));
        }
        const int across = ballWidth(form, zoom);
        // At 67 % the target is 16.75, so 16 to 18 inked pixels pass.
        QVERIFY2(qAbs(across - 25 * zoom) <= 1.5, qPrintable(QString::number(across)));
        const QImage image = form.grab().toImage();
        const int between = qRound(6200 / pixelsPerTwip * zoom); // right of the scale, left of Picture2
        int groundRows = 0;
        // Only pure black counts, so a ground line blended across pixel rows would fail.
        for (int y = qRound(400 * zoom); y < qRound(430 * zoom); ++y)
            groundRows += image.pixelColor(between, y) == QColor(Qt::black);
        // The line is 2 pixels thick at zoom 1: 67 % gives 1.34, rounded to 1, and 150 % gives 3.
        QCOMPARE(groundRows, qMax(1, int(std::lround(2 * zoom))));

        const QColor background = form.Picture1.palette().color(QPalette::Base);
        // Images of different pixel formats never compare equal, hence the conversion before this
        // exact comparison.
        QCOMPARE(form.Picture1.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 pictureAt(":/pictures/tower.svg", {253, 414}, form.Picture1.size(), zoom, background));
        QCOMPARE(form.Picture2.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 pictureAt(":/pictures/watcher.svg", {183, 415}, form.Picture2.size(), zoom, background));
    }

    void windowOpensWithinTheLaptop()
    {
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        QCOMPARE(form.screen()->availableGeometry().size(), screens::laptop.geometry.size());
        // The window system may place and frame the window after it is shown, so the check is
        // retried until it holds or times out.
        QTRY_VERIFY(form.screen()->availableGeometry().contains(form.frameGeometry()));
        QCOMPARE(form.display().zoom(), 1.0);
    }

    void iconIsThePackagedOne()
    {
        programicon::compareWithPackaged(QStringLiteral("balldrop"), QStringLiteral(PACKAGED_ICONS "/balldrop.svg"));
    }
};

SCHOOL_SCREENS_TEST_MAIN(ZoomTest)

#include "zoom_test.moc"
