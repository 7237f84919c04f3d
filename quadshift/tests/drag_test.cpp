// SPDX-License-Identifier: MIT
#include "keys_testing.h"
#include "lesson_values.h"
#include "picture_copy.h"
#include "pixels.h"
#include "quadshift_program.h"

#include "screens.h"

#include <QScreen>

using namespace quadshift;
using namespace quadshift::lessonValues;

namespace {

// Drags the planes of the graph windows with synthetic mouse events and checks how the view, the
// range of x and y on show, follows. Moving right by n pixels lowers xMin and xMax by n divided by
// unitPixels, the window width over the x range. Other tests drag first and then resize, zoom,
// switch windows or press Home, to settle what may move the plane afterwards. Once a drag has
// ended, mouseState() must read 1.
double unitPixels(const GraphWindow& window)
{
    return window.width() / (window.view().xMax - window.view().xMin);
}

// Searches from the left, both ends included, for an exactly black pixel; a smoothed edge pixel
// does not count. The -1 for no match lies far outside the caller's tolerance, so a missing line
// fails there.
int blackColumnOnRow(const QImage& image, int row, int from, int to)
{
    for (int x = from; x <= to; ++x) {
        if (image.pixelColor(x, row) == QColor(Qt::black))
            return x;
    }
    return -1;
}

} // namespace

class DragTest : public QObject {
    Q_OBJECT

private slots:
    void theGrabbedPointFollowsThePointer_data()
    {
        QTest::addColumn<int>("buttonIndex");
        QTest::newRow("left") << 0;
        QTest::newRow("right") << 1;
        QTest::newRow("middle") << 2;
    }
    void theGrabbedPointFollowsThePointer()
    {
        QFETCH(int, buttonIndex);
        const Qt::MouseButton button = std::array{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}[buttonIndex];
        Program program;
        Form4& form = program.form4;
        form.ShowWindow();
        const View start = form.view();
        // The pointer moves by whole pixels, so the unit is rounded and the true shift worked out
        // again below: at 34.8 pixels a unit, 35 pixels move the plane by about 1.006 units.
        const int unit = qRound(unitPixels(form));
        QTest::mousePress(&form, button, {}, QPoint(500, 300));
        // Two moves, so that each must add only the distance since the one before. Adding the
        // whole distance from the press each time would end about 1.5 units away.
        QTest::mouseMove(&form, QPoint(500 + unit / 2, 300));
        QTest::mouseMove(&form, QPoint(500 + unit, 300));
        QTest::mouseRelease(&form, button, {}, QPoint(500 + unit, 300));
        const double moved = unit / unitPixels(form);
        QCOMPARE(form.view().xMin, start.xMin - moved);
        QCOMPARE(form.view().xMax, start.xMax - moved);
        QCOMPARE(form.view().yMax, start.yMax);
        QCOMPARE(form.mouseState(), 1);
        // The y axis and the base parabola's vertex stand one grid unit further right.
        const QImage image = form.grab().toImage();
        // A row well below the x axis, so that the search meets the upright y axis and not the x
        // axis line.
        const int row = graphPixel(form, 0, -6.5).y();
        const int axis = blackColumnOnRow(image, row, 300, 460);
        QVERIFY(qAbs(axis - (graphPixel(form, 0, -6.5).x() - 1)) <= 1);
        // Starts from xMin before the drag, so it does not rest on the moved view being right.
        // With xMin = -10 and 40 pixels a unit, the axis goes from column 400 to 440, and the
        // expected column is 439, give or take one for rounding.
        QVERIFY(qAbs(axis - (qRound(start.xMin * -unitPixels(form)) + unit - 1)) <= 1);
    }

    void movingUpMovesThePlaneUp()
    {
        Program program;
        program.form1.ShowWindow();
        const View start = program.form1.view();
        QTest::mousePress(&program.form1, Qt::LeftButton, {}, QPoint(500, 300));
        QTest::mouseMove(&program.form1, QPoint(500, 240));
        // Pixel rows count downwards while y grows upwards, so going from row 300 to 240 lowers
        // yMin. The 60 pixels are converted with the x scale, which is right only while both axes
        // share one scale.
        const double moved = 60 / unitPixels(program.form1);
        QVERIFY(qAbs(program.form1.view().yMin - (start.yMin - moved)) < 1e-9);
    }

    void stepsThatChangeNothing_data()
    {
        QTest::addColumn<QString>("steps"); // p press, s second press, m move, r release
        QTest::newRow("moves without a press") << "mm";
        QTest::newRow("press and release") << "pr";
        QTest::newRow("second press ends the drag") << "psmm";
        QTest::newRow("release ends the drag") << "prmm";
    }
    void stepsThatChangeNothing()
    {
        QFETCH(QString, steps);
        Program program;
        Form1& form = program.form1;
        form.ShowWindow();
        const View start = form.view();
        // Only m changes this point. In "psmm" the right button goes down while the left is still
        // held, both at (400, 300), and the moves then go to (420, 310) and (440, 320).
        QPoint at(400, 300);
        for (QChar step : steps) {
            if (step == u'p')
                QTest::mousePress(&form, Qt::LeftButton, {}, at);
            else if (step == u's')
                QTest::mousePress(&form, Qt::RightButton, {}, at);
            else if (step == u'r')
                QTest::mouseRelease(&form, Qt::LeftButton, {}, at);
            else
                QTest::mouseMove(&form, at += QPoint(20, 10));
        }
        QCOMPARE(form.view().xMin, start.xMin);
        QCOMPARE(form.view().yMin, start.yMin);
        QCOMPARE(form.mouseState(), 1);
    }

    // A drag step draws the parabolas after DrawFrame once more, so their smoothed edges
    // are laid twice: the picture is not that of the parabolas drawn once.
    void aDragStepDrawsTheParabolasTwice()
    {
        Program program;
        Form1& form = program.form1;
        form.ShowWindow();
        QTest::mousePress(&form, Qt::LeftButton, {}, QPoint(500, 300));
        QTest::mouseMove(&form, QPoint(510, 300));
        const QImage twice = form.grab().toImage();
        QTest::keyClick(&form.Text1, Qt::Key_Return); // clears them and draws them once
        const QImage once = form.grab().toImage();
        int darker = 0;
        for (int y = 0; y < once.height(); ++y) {
            for (int x = 0; x < once.width(); ++x) {
                const QColor a = twice.pixelColor(x, y);
                const QColor b = once.pixelColor(x, y);
                // A second layer brings a smoothed edge closer to its full colour. Half red over
                // white is (255, 128, 128), and laid twice (255, 64, 64), with the same value.
                // Over black it goes from (128, 0, 0) to (192, 0, 0), which is lighter, and only
                // the saturation lets it pass.
                QVERIFY2(a.value() <= b.value() || a.saturation() >= b.saturation(),
                         qPrintable(QString("at %1, %2").arg(x).arg(y)));
                darker += a != b;
            }
        }
        // Two equal pictures would pass every check in the loop, so a minimum of differing pixels
        // is needed as well.
        QVERIFY2(darker > 100, qPrintable(QString::number(darker)));
    }

    // After a drag up and to the right, nothing but a drag moves the plane again. A size
    // change fits the y range to the new height, centred on 0, and keeps the x range.
    void onlyADragMovesThePlane_data()
    {
        QTest::addColumn<QString>("after");
        // A plain zoom step keeps the y range, but in full screen the same step changes the client
        // size and so fits the range again.
        QTest::addColumn<bool>("refits");
        QTest::newRow("back from the title") << "title" << false;
        QTest::newRow("activation") << "activation" << false;
        QTest::newRow("zoom step") << "zoom" << false;
        QTest::newRow("resize") << "resize" << true;
        QTest::newRow("full screen and back") << "full screen" << true;
        QTest::newRow("zoom step in full screen") << "zoom in full screen" << true;
    }
    void onlyADragMovesThePlane()
    {
        QFETCH(QString, after);
        QFETCH(bool, refits);
        Program program;
        QTest::mouseClick(&program.form3.row(0).box, Qt::LeftButton, {}, QPoint(8, 16));
        press(program.form3.Command1);
        Form1& form = program.form1;
        // The drag ends 40 pixels right and 30 up, so a y range centred on 0 can be told from one
        // that was kept.
        QTest::mousePress(&form, Qt::LeftButton, {}, QPoint(400, 300));
        QTest::mouseMove(&form, QPoint(430, 280));
        QTest::mouseMove(&form, QPoint(440, 270));
        QTest::mouseRelease(&form, Qt::LeftButton, {}, QPoint(440, 270));
        const View dragged = form.view();
        QVERIFY(dragged.xMin < openingXMin - 1); // it did move

        if (after == "title") {
            press(form.Command7);
            press(program.form3.Command1);
        } else if (after == "activation") {
            program.form3.ShowWindow();
            form.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&form));
        } else if (after == "zoom") {
            // One step up and one down: the percentage in between shows that the keys did zoom,
            // and the view is then compared at the zoom it was dragged at.
            QTest::keyClick(&form, Qt::Key_Equal, Qt::ControlModifier);
            QCOMPARE(program.application.zoom().percent(), 110);
            QTest::keyClick(&form, Qt::Key_Minus, Qt::ControlModifier);
        } else if (after == "zoom in full screen") {
            QTest::keyClick(&form, Qt::Key_F11);
            // The window system may carry out the change later, so the size is awaited before the
            // client size is read.
            QTRY_COMPARE(form.size(), form.screen()->geometry().size());
            const QSize client = form.clientSize();
            QTest::keyClick(&form, Qt::Key_Equal, Qt::ControlModifier);
            QTRY_VERIFY(form.clientSize() != client); // the plane fills the screen at the new step
        } else if (after == "resize") {
            form.resize(form.size() + QSize(60, 40));
            QTRY_COMPARE(form.clientSize(), form.size());
        } else {
            // The "full screen" row ends here, as would a new row whose word has no branch of its
            // own. The geometry returns to what it was, yet the y range is fitted again because
            // the size changed on the way.
            const QRect before = form.geometry();
            QTest::keyClick(&form, Qt::Key_F11);
            QTRY_COMPARE(form.size(), form.screen()->geometry().size());
            QTest::keyClick(&form, Qt::Key_Escape);
            QTRY_COMPARE(form.geometry(), before);
        }
        QVERIFY(form.isVisible());
        QCOMPARE(form.view().xMin, dragged.xMin);
        QCOMPARE(form.view().xMax, dragged.xMax);
        if (refits) {
            // Fitting undoes the upward part of the drag. The limits depend on the height, so only
            // their symmetry is checked.
            QCOMPARE(form.view().yMin, -form.view().yMax);
        } else {
            QCOMPARE(form.view().yMin, dragged.yMin);
            QCOMPARE(form.view().yMax, dragged.yMax);
        }
    }

    // Home on a button, the keypad's Home, and Ctrl+Home in a box: the plane is back as the
    // window opened, and a screen reader is told so.
    void theKeyBringsBackTheFirstView_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        for (const char* window : {"Form1", "Form2", "Form4"}) {
            QTest::addRow("%s, Home on the way back", window)
                << QString("%1.Command7").arg(window) << Qt::KeyboardModifiers();
            // A box uses plain Home for its own cursor, so the view needs Ctrl there.
            QTest::addRow("%s, Ctrl+Home in the box", window)
                << QString("%1.Text1").arg(window) << Qt::KeyboardModifiers(Qt::ControlModifier);
        }
        QTest::newRow("Form4, keypad Home on a stepper button")
            << "Form4.Command1" << Qt::KeyboardModifiers(Qt::KeypadModifier);
        QTest::newRow("Form4, Ctrl+Home in the box of q")
            << "Form4.Text4" << Qt::KeyboardModifiers(Qt::ControlModifier);
    }
    void theKeyBringsBackTheFirstView()
    {
        QFETCH(QString, focus);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        Program program;
        showGraphWindows(program);
        // The part before the dot names the window: "Form4.Text4" gives "Form4". The cast is
        // unchecked, so a row may name only a graph window.
        auto* window = static_cast<GraphWindow*>(windowNamed(program, focus.section('.', 0, 0)));
        window->ShowWindow();
        const View opened = window->view();
        // The focus moves before the second picture in some rows, and its mark would upset the
        // comparison, so the controls are left out.
        const QImage first = pictureWithoutControls(*window);
        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(400, 300));
        QTest::mouseMove(window, QPoint(470, 250));
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(470, 250));
        QVERIFY(window->view().xMin < openingXMin - 1);
        QWidget* control = controlNamed(program, focus);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Home, modifiers);
        QCOMPARE(window->view().xMin, openingXMin);
        QCOMPARE(window->view().xMax, openingXMax);
        // The x range opens on fixed values, but the y range follows the window's height, so it is
        // compared with the one read before the drag.
        QCOMPARE(window->view().yMin, opened.yMin);
        QCOMPARE(window->view().yMax, opened.yMax);
        // Equal pixels also mean that the parabolas were cleared and drawn once, without the
        // second layer a drag step leaves.
        QCOMPARE(pictureWithoutControls(*window), first);
        QCOMPARE(picturecopy::announced(*window), firstViewBack);
    }

    void homeInABoxMovesItsCursor_data()
    {
        QTest::addColumn<QString>("box");
        for (const char* box : {"Form1.Text1", "Form2.Text1", "Form4.Text1", "Form4.Text4"})
            QTest::newRow(box) << box;
    }
    void homeInABoxMovesItsCursor()
    {
        QFETCH(QString, box);
        Program program;
        showGraphWindows(program);
        auto* window = static_cast<GraphWindow*>(windowNamed(program, box.section('.', 0, 0)));
        window->ShowWindow();
        // The plane is dragged first, because on one still in its opening place a wrong reset
        // would not show.
        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(400, 300));
        QTest::mouseMove(window, QPoint(470, 250));
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(470, 250));
        const View dragged = window->view();
        auto* text = qobject_cast<forms::TextBox*>(controlNamed(program, box));
        text->setFocus();
        text->setText("1.5");
        text->setCursorPosition(3);
        QTest::keyClick(text, Qt::Key_Home);
        QCOMPARE(text->cursorPosition(), 0);
        QCOMPARE(window->view().xMin, dragged.xMin);
        QCOMPARE(window->view().yMin, dragged.yMin);
        QVERIFY(picturecopy::announced(*window).isEmpty());
    }

    // Pressed while the plane is held, the key ends the drag: further moves would carry
    // the plane back under the pointer. Held down, it brings the view back once.
    void theKeyEndsADragAndActsOnceWhenHeld()
    {
        Program program;
        Form1& form = program.form1;
        form.ShowWindow();
        QTest::mousePress(&form, Qt::LeftButton, {}, QPoint(400, 300));
        QTest::mouseMove(&form, QPoint(440, 300));
        form.Command7.setFocus();
        QTest::keyClick(&form.Command7, Qt::Key_Home);
        QCOMPARE(form.mouseState(), 1);
        // No release was sent, so a drag still under way would carry the plane on by another 40
        // pixels.
        QTest::mouseMove(&form, QPoint(480, 300));
        QCOMPARE(form.view().xMin, openingXMin);

        QTest::mousePress(&form, Qt::LeftButton, {}, QPoint(400, 300));
        QTest::mouseMove(&form, QPoint(440, 300));
        QTest::mouseRelease(&form, Qt::LeftButton, {}, QPoint(440, 300));
        const View dragged = form.view();
        // The last argument marks the press as an auto-repeat, as a held key sends it. No first
        // press comes before it, so the view staying dragged shows that a repeat alone does
        // nothing.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(&form.Command7, &repeat);
        QCOMPARE(form.view().xMin, dragged.xMin);
    }

    // The heading, the formulas and their raised "2"s: a press there moves nothing.
    void aPressOnALabelStartsNoDrag_data()
    {
        QTest::addColumn<QString>("label");
        for (const char* window : {"Form1", "Form2", "Form4"})
            for (const char* label : {"Label1", "Label2", "Label2^", "Label4", "Label4^"})
                QTest::addRow("%s.%s", window, label) << QString("%1.%2").arg(window, label);
    }
    void aPressOnALabelStartsNoDrag()
    {
        QFETCH(QString, label);
        Program program;
        showGraphWindows(program);
        auto* window = static_cast<GraphWindow*>(windowNamed(program, label.section('.', 0, 0)));
        QWidget* pressed = controlNamed(program, label);
        const View start = window->view();
        // geometry() counts from the window's corner and rect() from the label's own, so both
        // centres are the same spot. The moves go to the window, whose view a drag would shift.
        const QPoint at = pressed->geometry().center();
        QTest::mousePress(pressed, Qt::LeftButton, {}, pressed->rect().center());
        QTest::mouseMove(window, at + QPoint(40, 30));
        QTest::mouseMove(window, at + QPoint(80, 60));
        QTest::mouseRelease(window, Qt::LeftButton, {}, at + QPoint(80, 60));
        QCOMPARE(window->mouseState(), 1);
        QCOMPARE(window->view().xMin, start.xMin);
        QCOMPARE(window->view().yMin, start.yMin);
    }

    void aDragEndsWhereverTheButtonIsReleased_data()
    {
        QTest::addColumn<QPoint>("released"); // in the window
        QTest::addColumn<bool>("releaseSeen");
        QTest::newRow("over the plane") << QPoint(460, 330) << true;
        QTest::newRow("over the heading") << QPoint(60, 15) << true;
        // Positions count from the window's top left corner, so this one lies above and to the
        // left of it. Qt keeps sending the mouse to the widget that took the press until the
        // release, wherever the pointer is.
        QTest::newRow("outside the window") << QPoint(-40, -30) << true;
        QTest::newRow("release never seen") << QPoint(460, 330) << false;
    }
    void aDragEndsWhereverTheButtonIsReleased()
    {
        QFETCH(QPoint, released);
        QFETCH(bool, releaseSeen);
        Program program;
        Form1& form = program.form1;
        form.ShowWindow();
        QTest::mousePress(&form, Qt::LeftButton, {}, QPoint(400, 300));
        QTest::mouseMove(&form, QPoint(430, 315));
        if (releaseSeen) {
            QTest::mouseRelease(&form, Qt::LeftButton, {}, released);
        } else {
            // The window lost the pointer, as to the window manager: the next move comes
            // with no button down.
            QMouseEvent move(QEvent::MouseMove, QPointF(released), form.mapToGlobal(QPointF(released)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&form, &move);
        }
        QCOMPARE(form.mouseState(), 1);
        // Read once the drag is over, so that only the further move below could change it. Whether
        // the move that ended the drag shifted the plane is not judged here.
        const View ended = form.view();
        QMouseEvent move(QEvent::MouseMove, QPointF(300, 200), form.mapToGlobal(QPointF(300, 200)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&form, &move);
        QCOMPARE(form.view().xMin, ended.xMin);
        QCOMPARE(form.view().yMin, ended.yMin);
    }

    void aDragEndingWithoutMovementLeavesNothingToRepeat()
    {
        Program program;
        Form1& form = program.form1;
        form.ShowWindow();
        QTest::mousePress(&form, Qt::LeftButton, {}, QPoint(400, 300));
        QTest::mouseMove(&form, QPoint(430, 300));
        // A drag step of no distance. If the 30 pixels of the step before stayed stored, hiding
        // and showing the window could apply them again and shift xMin.
        QTest::mouseMove(&form, QPoint(430, 300));
        QTest::mouseRelease(&form, Qt::LeftButton, {}, QPoint(430, 300));
        const View dragged = form.view();
        form.HideWindow();
        form.ShowWindow();
        QCOMPARE(form.view().xMin, dragged.xMin);
    }
};

SCHOOL_SCREENS_TEST_MAIN(DragTest)
#include "drag_test.moc"
