// SPDX-License-Identifier: MIT
#include "lesson_values.h"
#include "program.h"
#include "program_icon.h"
#include "screen_picture.h"
#include "screens.h"

#include <QTest>
#include <functional>

using screen::Screen;
using namespace screenpicture;

namespace {

// The centres of the magenta runs along a row, within `reach` pixels of a column.
QStringList shownRows(const Screen& screen)
{
    QStringList rows;
    for (int row = 0; row < screen::TextGrid::rows; ++row)
        rows << rowText(screen.textLayer(), row);
    return rows;
}

// Runs the program past its introduction, plots y = 20x (its circles one grid line
// apart, so that each stands clear of the next) and, waiting in the key menu, does
// `atMenu`; at the next wait the screen is closed, which ends the program.
struct MenuRun {
    QStringList rowsBefore;
    QStringList rowsAfter;
    int status = -1;
};

MenuRun runToMenu(Screen& screen, const std::function<void()>& atMenu)
{
    MenuRun run;
    int waits = 0;
    QObject::connect(&screen, &Screen::waitingForKey, &screen, [&] {
        switch (waits++) {
        case 0:
            QTest::keyClick(&screen, Qt::Key_Space);
            break;
        case 1:
            QTest::keyClicks(&screen, QStringLiteral("0,0,0,20,0\r"));
            break;
        case 2:
            run.rowsBefore = shownRows(screen);
            atMenu();
            break;
        default: // still in the key menu, unless a key reached the program
            run.rowsAfter = shownRows(screen);
            screen.close();
        }
    });
    run.status = polyplot::Program(screen).run();
    return run;
}

} // namespace

class ZoomTest : public QObject {
    Q_OBJECT

private slots:
    // The whole picture and text grid at every zoom step, the curve and the texts kept.
    // 300 % does not fit a window on the whiteboard with its frame: full screen shows it.
    void pictureGrowsWithTheZoom_data()
    {
        QTest::addColumn<int>("percent");
        for (int percent : {67, 100, 150, 200, 300})
            QTest::newRow(qPrintable(QString::number(percent))) << percent;
    }
    void pictureGrowsWithTheZoom()
    {
        QFETCH(int, percent);
        Screen screen;
        screens::moveOnto(screen, screens::board);
        screen.show();
        int shapes = 0;
        QObject::connect(&screen, &Screen::shapeDrawn, &screen, [&] { ++shapes; });
        int shapesAtMenu = 0;
        QImage shown;
        QRect picture;
        const MenuRun run = runToMenu(screen, [&] {
            shapesAtMenu = shapes;
            if (percent == 300) {
                QTest::keyClick(&screen, Qt::Key_F11);
                QVERIFY(QTest::qWaitFor([&] { return screen.isFullScreen() && screen.width() == 3840; }));
            }
            for (int press = 0; press < 8 && screen.zoom() < percent && !screen.isFullScreen(); ++press)
                QTest::keyClick(&screen, Qt::Key_Equal, Qt::ControlModifier);
            for (int press = 0; press < 8 && screen.zoom() > percent; ++press)
                QTest::keyClick(&screen, Qt::Key_Minus, Qt::ControlModifier);
            shown = screen.grab().toImage();
            picture = screen.pictureArea();
        });
        QCOMPARE(run.status, 0);
        const double zoom = percent / 100.0;
        QCOMPARE(picture.size(), QSize(qRound(800 * zoom), qRound(720 * zoom)));
        QCOMPARE(shapes, shapesAtMenu);          // the zoom drew nothing again
        QCOMPARE(run.rowsAfter, run.rowsBefore); // the zoom keys did not end the key menu's wait
        const lesson::Row& lastMenuRow = lesson::menu.back();
        QCOMPARE(run.rowsBefore.value(lastMenuRow.row), lastMenuRow.text);
        // The circle of x = 0.5, its radius 4 pixels at 100 %.
        const QPointF circle = lesson::at(0.5, 20 * 0.5) - lesson::window.topLeft();
        const auto pixels = [&](double units) { return units * lesson::pixelsPerUnit * zoom; };
        const QPoint centre = picture.topLeft() + QPoint(qRound(pixels(circle.x())), qRound(pixels(circle.y())));
        const QList<double> edges = magentaRuns(shown, centre, qRound(12 * zoom));
        QCOMPARE(edges.size(), 2);
        const double diameter = pixels(2 * lesson::circleRadius);
        QVERIFY2(qAbs(edges[1] - edges[0] - diameter) <= 1, qPrintable(QString::number(edges[1] - edges[0])));
    }

    void iconIsThePackagedOne()
    {
        programicon::compareWithPackaged(QStringLiteral("polyplot"), QStringLiteral(PACKAGED_ICONS "/polyplot.svg"));
    }
};

SCHOOL_SCREENS_TEST_MAIN(ZoomTest)

#include "zoom_test.moc"
