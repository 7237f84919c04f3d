// SPDX-License-Identifier: MIT
// The falling-ball window as laid out: every control at its place, the start state, colours and lines.
#include "application.h"
#include "fall.h"
#include "window_testing.h"

#include <QApplication>

using namespace balldrop;
using namespace balldrop::expected;
using forms::Twips;

// Compares a freshly shown form with the expected layout, partly through the controls' properties
// and partly through pixels of the grabbed window. Each test builds its own application and form,
// so none depends on another having run. Places are written in twips and converted to pixels at 15
// twips a pixel; those of controls inside a frame count from that frame's corner, which is why the
// three groups repeat the same left edge of 240.
class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void controlsStandAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Twips>("place");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::newRow("Frame1") << "Frame1" << Twips{9480, 240, 1815, 1095} << "目盛り" << 12.0 << true;
        QTest::newRow("Option1") << "Option1" << Twips{240, 360, 975, 375} << "あり" << 12.0 << false;
        QTest::newRow("Option2") << "Option2" << Twips{240, 720, 1215, 300} << "なし" << 12.0 << false;
        QTest::newRow("Frame2") << "Frame2" << Twips{9480, 1440, 1815, 1575} << "データ表示" << 12.0 << true;
        QTest::newRow("Option3") << "Option3" << Twips{240, 360, 1335, 255} << "すべて" << 12.0 << false;
        QTest::newRow("Option5") << "Option5" << Twips{240, 720, 1335, 255} << "前半のみ" << 12.0 << false;
        QTest::newRow("Option4") << "Option4" << Twips{240, 1080, 1095, 255} << "なし" << 12.0 << false;
        QTest::newRow("Frame3") << "Frame3" << Twips{9480, 3120, 1815, 1215} << "ボールの跡" << 12.0 << true;
        QTest::newRow("Option6") << "Option6" << Twips{240, 360, 1095, 375} << "残す" << 12.0 << false;
        QTest::newRow("Option7") << "Option7" << Twips{240, 720, 1215, 375} << "残さない" << 12.0 << false;
        QTest::newRow("Command2") << "Command2" << Twips{9480, 5160, 1815, 735} << "\u3000ボール落下\u3000 (１秒毎)"
                                  << 12.0 << true;
        QTest::newRow("Command3") << "Command3" << Twips{9480, 6000, 1815, 735} << "\u3000ボール落下\u3000 (２秒毎)"
                                  << 12.0 << true;
        QTest::newRow("Command1") << "Command1" << Twips{10080, 6960, 1215, 495} << "終了" << 12.0 << true;
        // The pictures have no caption or font to compare: 0 points marks such a row, and the test
        // stops after checking its place.
        QTest::newRow("Picture1") << "Picture1" << Twips{120, 68, 3735, 7455} << "" << 0.0 << false;
        QTest::newRow("Picture2") << "Picture2" << Twips{6600, 120, 2640, 7455} << "" << 0.0 << false;
    }
    void controlsStandAtTheirPlaces()
    {
        QFETCH(QString, name);
        QFETCH(Twips, place);
        QFETCH(QString, caption);
        QFETCH(double, points);
        QFETCH(bool, bold);
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        // The lookup is by Qt object name, so a control must carry the name given in its row or
        // the test fails at the next line.
        auto* control = form.findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), forms::toPixels(place));
        // Must come before the casts below: a picture is neither a group box nor a button, and the
        // unchecked cast to QAbstractButton would be undefined behaviour for it.
        if (points == 0)
            return;
        // A frame keeps its caption as a group box title; the other captioned controls here,
        // options and commands alike, are buttons and keep it as their text.
        const QString shown = qobject_cast<QGroupBox*>(control) ? static_cast<QGroupBox*>(control)->title()
                                                                : static_cast<QAbstractButton*>(control)->text();
        QCOMPARE(shown, caption);
        QCOMPARE(control->font(), forms::makeFont({"ＭＳ Ｐゴシック", points, bold}));
    }

    void windowStartsIdle()
    {
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        QCOMPARE(form.windowTitle(), "４．関数(r.Salvi)");
        QCOMPARE(form.geometry(), forms::toPixels({255, 735, clientWidth, clientHeight}));
        // Equal minimum and maximum sizes mean the user cannot resize the window.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QCOMPARE(form.Label1.Caption(), "□秒");
        const QFont secondsFont = forms::makeFont({"ＭＳ Ｐゴシック", 20.25, true});
        QCOMPARE(form.Label1.font().family(), secondsFont.family());
        QCOMPARE(form.Label1.font().pixelSize(), secondsFont.pixelSize());
        QVERIFY(form.Label1.font().bold());
        // Only the corner comes from the laid-out rectangle of 840 × 405 twips; the size follows
        // the caption, as the next check requires.
        QCOMPARE(form.Label1.pos(), forms::toPixels({10320, 4560, 840, 405}).topLeft());
        QCOMPARE(form.Label1.size(), form.Label1.sizeHint()); // fitted to its caption
        // An interval of 0 is the timer's stopped state, so no fall runs until a drop button is
        // pressed.
        QCOMPARE(form.Timer1.Interval(), 0);
        QCOMPARE(form.Shape1[0].Top(), startTop);
        QCOMPARE(form.Shape1[0].BackColor(), ballColour);
        QVERIFY(form.Option2.Value() && form.Option4.Value() && form.Option7.Value());
        QVERIFY(!form.Option1.Value() && !form.Option3.Value() && !form.Option5.Value() && !form.Option6.Value());
        QVERIFY(wholeScaleShown(form, false));
        // Element 0 is the moving ball and the trail balls follow it from 1, which makes 1 + 8 = 9
        // elements.
        QCOMPARE(form.Shape1.size(), std::size_t(1 + trailBalls));
        for (int k = 1; k <= trailBalls; ++k) { // where the ball stands after k − 1 seconds
            // Ball 1 stands at tick 0, top 660; ball 8 at tick 35, top 660 + 5 × 35² = 6785. They
            // have their places from the start and are merely hidden, as the check after the loop
            // shows.
            QCOMPARE(form.Shape1[k].Top(), ballTop(tickOf(k - 1)));
            QCOMPARE(form.Shape1[k].Left(), 3900);
            QCOMPARE(form.Shape1[k].BackColor(), trailColour);
        }
        QVERIFY(visibleTrailBalls(form).isEmpty());
        QVERIFY(printedRows(form).isEmpty());
    }

    void framesAndLabelHaveTheirColours()
    {
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        const QImage window = form.grab().toImage();
        // Reads a pixel at a point given in the control's own coordinates. mapTo() adds the
        // offsets of the parents in between, so it also works for options nested in a frame.
        auto at = [&](const QWidget& control, int x, int y) {
            return window.pixelColor(control.mapTo(&form, QPoint(x, y)));
        };
        // Three pixels in from the frame's top right corner, level with the title but away from
        // its text, so that the background colour is read.
        auto besideTitle = [&](const QWidget& frame) { return at(frame, frame.width() - 3, 3); };
        QCOMPARE(besideTitle(form.Frame1), scaleFrameColour);
        QCOMPARE(besideTitle(form.Frame2), rowsFrameColour);
        QCOMPARE(besideTitle(form.Frame3), trailFrameColour);
        // An option button shows its frame through: the same colour inside it and beside it.
        for (const forms::OptionButton* option : {&form.Option1, &form.Option4, &form.Option7}) {
            const QWidget& frame = *option->parentWidget();
            // Four pixels to the left of the option at mid-height, in the frame's coordinates,
            // since an option's x() and y() count from its parent.
            const QPoint beside(option->x() - 4, option->y() + option->height() / 2);
            QCOMPARE(at(*option, option->width() - 2, option->height() / 2), at(frame, beside.x(), beside.y()));
            // Without this, an option and a frame both left white would pass the comparison above.
            QVERIFY(at(frame, beside.x(), beside.y()) != QColor(Qt::white));
        }
        QCOMPARE(at(form.Label1, 1, form.Label1.height() - 2), secondsColour);
    }

    void scaleLinesStandAtTheirPlaces()
    {
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        QCOMPARE((QList<int>{form.Line2.X1(), form.Line2.Y1(), form.Line2.X2(), form.Line2.Y2()}),
                 (QList<int>{5000, 0, 5000, scaleBottom}));
        QCOMPARE(form.Line3.size(), std::size_t(scaleLines));
        for (int i = 0; i < scaleLines; ++i) {
            const forms::LineControl& line = form.Line3[i];
            const int y = scaleZeroTop + scaleStepTwips * i;
            QCOMPARE((QList<int>{line.X1(), line.Y1(), line.X2(), line.Y2()}), (QList<int>{4500, y, 5500, y}));
        }
    }

    void groundLineIsTwoPixelsBetweenThePictures()
    {
        forms::Application application;
        Form1 form(application);
        form.ShowWindow();
        const QImage window = form.grab().toImage();
        // 3855 is the right edge of Picture1 (120 + 3735) and 6600 the left edge of Picture2.
        // Their middle, 5227 twips, is pixel column 348.
        const int x = (3855 + 6600) / 2 / pixelsPerTwip; // between the two pictures
        // 6240 / 15 = 416, so rows 415 and 416 must be black and their neighbours 414 and 417
        // white: a line thinner, thicker or shifted by one pixel fails.
        const int y = 6240 / pixelsPerTwip;
        QCOMPARE(window.pixelColor(x, y - 2), QColor(Qt::white));
        QCOMPARE(window.pixelColor(x, y - 1), QColor(Qt::black));
        QCOMPARE(window.pixelColor(x, y), QColor(Qt::black));
        QCOMPARE(window.pixelColor(x, y + 1), QColor(Qt::white));
    }
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
