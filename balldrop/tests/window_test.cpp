/*
 * Checks the ball-drop window from the outside: its layout, its idle look, what a fall shows, and
 * how choices, presses and endings act on it. A test shows a form of its own and, where it needs a
 * fall, presses a button and calls the timer's handler a set number of times, so the result does
 * not depend on the clock. It then reads back control properties or the pixels of a grabbed
 * picture. Only the tests of ending the program run an event loop. Places are kept in twips and
 * turned into pixels just before a picture is read.
 */
#include "fall.h"
#include "balldrop_form1.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

using namespace balldrop;

using forms::Twips;

// Lets a Twips value be stored in a QTest table column and fetched again, as the place column
// below does. The macro specialises a Qt template and so has to stand outside every namespace.
Q_DECLARE_METATYPE(forms::Twips)

namespace {

// The values name how far apart rows and trail balls come, not the pace of the timer, which ticks
// every 200 ms under both buttons.
enum Button { OneSecond, TwoSeconds };
// NoRows is what the window opens with, as DontKeep is for the trail.
enum DataChoice { All, FirstHalf, NoRows };
enum TrailChoice { Keep, DontKeep };

// A value in twips is divided by this to get pixels, 15 to one: 6600 becomes 440. Integer division
// drops the rest, so 5500 becomes 366.
constexpr int pixelsPerTwip = forms::twipsPerPixel;
// The colour number holds red in its lowest byte and green in the next, so this is full red with
// full green. Read the other way round it would be cyan.
const QColor yellow = forms::rgbColor(0x0000FFFF);

// Sets just the chosen button of each group and relies on the group to clear the others. Setting
// one mid-fall also has that option's immediate effect, such as erasing rows, so where a test
// calls this matters.
void choose(Form1& form, DataChoice data, TrailChoice trail)
{
    (data == All ? form.Option3 : data == FirstHalf ? form.Option5 : form.Option4).setValue(true);
    (trail == Keep ? form.Option6 : form.Option7).setValue(true);
}

// Goes through click(), so the press reaches the form by the same signal as a user's click.
void press(Form1& form, Button button)
{
    (button == OneSecond ? form.Command2 : form.Command3).click();
}

// Calls the timer's handler directly, so 36 ticks take no 7.2 s of waiting. The timer's own ticks
// need an event loop to arrive, so none slip in between while a test runs no loop. Calls add up:
// 17 ticks and then 1 more end at tick 18.
void runTicks(Form1& form, int ticks)
{
    for (int i = 0; i < ticks; ++i)
        form.Timer1_Timer();
}

// Starts at 1 because Shape1[0] is the falling ball itself. The numbers come out ascending, which
// the expected lists have to match.
QList<int> visibleTrailBalls(const Form1& form)
{
    QList<int> shown;
    for (int k = 1; k <= 8; ++k) {
        if (form.Shape1[k].isVisible())
            shown << k;
    }
    return shown;
}

// Where the row of a whole second begins, in twips: the zero row, or 150 below the ball.
int rowTop(int seconds)
{
    // The row of 3 s begins at 660 + 1125 + 150 = 1935. The zero row is a case of its own, since
    // the formula would give 810 for it.
    return seconds == 0 ? 760 : 660 + 125 * seconds * seconds + 150;
}

// Whether anything is drawn right of x 5500 in the upper part of the row: high enough
// not to reach the row below, low enough to miss the one above. The scale's ticks end
// at x 5500, so the search starts two pixels further.
bool rowPrinted(const QImage& window, int seconds)
{
    // Pixel 366 + 2 = 368; the search stops before 440, where Picture2 begins.
    const int left = 5500 / pixelsPerTwip + 2;
    const int right = 6600 / pixelsPerTwip; // Picture2
    // The two closest rows begin at pixels 50 and 62, so their search bands are 54 to 58 and 66 to
    // 70 and cannot mix. The ground, at 415 and 416, lies between the bands of 6 s and 7 s.
    const int top = rowTop(seconds) / pixelsPerTwip;
    for (int y = top + 4; y <= top + 8; ++y) {
        for (int x = left; x < right; ++x) {
            // One pixel that is not pure white is enough, so a smoothed edge of a character counts
            // as print.
            if (window.pixelColor(x, y) != Qt::white)
                return true;
        }
    }
    return false;
}

QList<int> printedRows(Form1& form)
{
    // A single grab serves all eight rows, so they are judged at the same moment. grab() is not
    // const, which is why the form is passed as a changeable reference.
    const QImage window = form.grab().toImage();
    QList<int> rows;
    for (int seconds = 0; seconds <= 7; ++seconds) {
        if (rowPrinted(window, seconds))
            rows << seconds;
    }
    return rows;
}

// Holds only if the vertical line and all 51 ticks agree with the asked state, so a half-shown
// scale fails for true and for false alike. Checking the count keeps a shorter array from passing.
bool wholeScaleShown(const Form1& form, bool shown)
{
    if (form.Line2.isVisible() != shown || form.Line3.size() != 51)
        return false;
    for (const forms::LineControl* line : form.Line3) {
        if (line->isVisible() != shown)
            return false;
    }
    return true;
}

// The colour at the centre of the ball's box, where the ball and a trail ball overlap.
QColor colourAtBallCentre(Form1& form)
{
    const forms::ShapeControl& ball = form.Shape1[0];
    // The place follows the ball's top but keeps x fixed, since the ball only falls. With the top
    // at 785 the pixel read is 272 across and (785 + 247) / 15 = 68 down.
    const QPoint centre((3900 + 375 / 2) / pixelsPerTwip, (ball.Top() + 495 / 2) / pixelsPerTwip);
    return form.grab().toImage().pixelColor(centre);
}

// Both ends are included, so range(1, 8) means all eight trail balls; a start beyond the end gives
// an empty list.
QList<int> range(int from, int to)
{
    QList<int> values;
    for (int i = from; i <= to; ++i)
        values << i;
    return values;
}

} // namespace

// Layout and idle state come first, then ticks, choices made during a fall, a second press, and
// last the two ways to end the program. A new table column needs its addColumn, a value in each
// row in the same order, and a QFETCH under the same name.
class WindowTest : public QObject {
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
        // An option's place is relative to its frame, because geometry() counts from the parent
        // widget. That is why Option1, Option3 and Option6 can all stand at 240, 360.
        QTest::newRow("Option1") << "Option1" << Twips{240, 360, 975, 375} << "あり" << 12.0 << false;
        QTest::newRow("Option2") << "Option2" << Twips{240, 720, 1215, 300} << "なし" << 12.0 << false;
        QTest::newRow("Frame2") << "Frame2" << Twips{9480, 1440, 1815, 1575} << "データ表示" << 12.0 << true;
        QTest::newRow("Option3") << "Option3" << Twips{240, 360, 1335, 255} << "すべて" << 12.0 << false;
        QTest::newRow("Option5") << "Option5" << Twips{240, 720, 1335, 255} << "前半のみ" << 12.0 << false;
        QTest::newRow("Option4") << "Option4" << Twips{240, 1080, 1095, 255} << "なし" << 12.0 << false;
        QTest::newRow("Frame3") << "Frame3" << Twips{9480, 3120, 1815, 1215} << "ボールの跡" << 12.0 << true;
        QTest::newRow("Option6") << "Option6" << Twips{240, 360, 1095, 375} << "残す" << 12.0 << false;
        QTest::newRow("Option7") << "Option7" << Twips{240, 720, 1215, 375} << "残さない" << 12.0 << false;
        // The full-width spaces are written as escapes to make them visible in the source; they
        // are part of the caption that is compared.
        QTest::newRow("Command2") << "Command2" << Twips{9480, 5160, 1815, 735} << "\u3000ボール落下\u3000 (１秒毎)" << 12.0 << true;
        QTest::newRow("Command3") << "Command3" << Twips{9480, 6000, 1815, 735} << "\u3000ボール落下\u3000 (２秒毎)" << 12.0 << true;
        QTest::newRow("Command1") << "Command1" << Twips{10080, 6960, 1215, 495} << "終了" << 12.0 << true;
        // A size of 0 points marks a control without a caption or font to check.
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
        Form1 form;
        form.Show();
        // Ties the names in the table to the form's members. A name that is missing here makes
        // at() throw, so a new table row needs an entry in this map too.
        const std::map<QString, QWidget*> controls{
            {"Frame1", &form.Frame1},     {"Option1", &form.Option1},   {"Option2", &form.Option2},
            {"Frame2", &form.Frame2},     {"Option3", &form.Option3},   {"Option5", &form.Option5},
            {"Option4", &form.Option4},   {"Frame3", &form.Frame3},     {"Option6", &form.Option6},
            {"Option7", &form.Option7},   {"Command2", &form.Command2}, {"Command3", &form.Command3},
            {"Command1", &form.Command1}, {"Picture1", &form.Picture1}, {"Picture2", &form.Picture2},
        };
        QWidget* control = controls.at(name);
        // The expected place goes through toPixels, so a value such as 68, which is no whole
        // number of pixels, follows that function's rounding.
        QCOMPARE(control->geometry(), forms::toPixels(place));
        if (points == 0)
            return;
        // Once the pictures have returned above, what is left is either a group box, with a title,
        // or a button, with a text. The second cast is unchecked, so a control of another kind
        // must not get this far.
        const QString shown = qobject_cast<QGroupBox*>(control) ? static_cast<QGroupBox*>(control)->title()
                                                                 : static_cast<QAbstractButton*>(control)->text();
        QCOMPARE(shown, caption);
        QCOMPARE(control->font(), forms::makeFont({"ＭＳ Ｐゴシック", points, bold}));
    }

    void windowStartsIdle()
    {
        Form1 form;
        form.Show();
        QCOMPARE(form.windowTitle(), "４．関数(r.Salvi)");
        QCOMPARE(form.geometry(), forms::toPixels({255, 735, 11460, 7590}));
        // Equal limits mean that the user cannot resize the window.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QCOMPARE(form.Label1.Caption(), "□秒");
        const QFont secondsFont = forms::makeFont({"ＭＳ Ｐゴシック", 20.25, true});
        QCOMPARE(form.Label1.font().family(), secondsFont.family());
        QCOMPARE(form.Label1.font().pixelSize(), secondsFont.pixelSize());
        QVERIFY(form.Label1.font().bold());
        // Only the corner is compared with the design place, since the label's size follows its
        // caption and not the 840 by 405 given here.
        QCOMPARE(form.Label1.pos(), forms::toPixels({10320, 4560, 840, 405}).topLeft());
        QCOMPARE(form.Label1.size(), form.Label1.sizeHint()); // fitted to its caption
        QCOMPARE(form.Timer1.Interval(), 0);
        QCOMPARE(form.Shape1[0].Top(), 660);
        QCOMPARE(form.Shape1[0].BackColor(), yellow);
        // The last option of each group is the one set at the start: no scale, no rows, no trail.
        // The scale, trail and row checks below match that.
        QVERIFY(form.Option2.Value() && form.Option4.Value() && form.Option7.Value());
        QVERIFY(!form.Option1.Value() && !form.Option3.Value() && !form.Option5.Value() && !form.Option6.Value());
        QVERIFY(wholeScaleShown(form, false));
        QCOMPARE(form.Shape1.size(), std::size_t(9));
        for (int k = 1; k <= 8; ++k) {
            // Trail ball k waits where the ball will be after k - 1 seconds: ball 4 at 660 + 125 *
            // 9 = 1785, the ball's own top at tick 15.
            QCOMPARE(form.Shape1[k].Top(), 660 + 125 * (k - 1) * (k - 1));
            QCOMPARE(form.Shape1[k].Left(), 3900);
            QCOMPARE(form.Shape1[k].BackColor(), forms::QBColor(1));
        }
        QVERIFY(visibleTrailBalls(form).isEmpty());
        QVERIFY(printedRows(form).isEmpty());
    }

    void framesAndLabelHaveTheirColours()
    {
        Form1 form;
        form.Show();
        const QImage window = form.grab().toImage();
        // Takes a point in the control's own pixels, maps it to the form and reads it from the one
        // picture, so the test sees the colour as drawn and not as set.
        auto at = [&](const QWidget& control, int x, int y) { return window.pixelColor(control.mapTo(&form, QPoint(x, y))); };
        // Three pixels in from the top right corner, away from the title's text.
        auto besideTitle = [&](const QWidget& frame) { return at(frame, frame.width() - 3, 3); };
        QCOMPARE(besideTitle(form.Frame1), forms::rgbColor(0x00FFC0C0));
        QCOMPARE(besideTitle(form.Frame2), forms::rgbColor(0x00FFC0FF));
        QCOMPARE(besideTitle(form.Frame3), forms::rgbColor(0x00C0FFFF));
        // An option button shows its frame through: the same colour inside it and beside it.
        for (const forms::OptionButton* option : {&form.Option1, &form.Option4, &form.Option7}) {
            const QWidget& frame = *option->parentWidget();
            // A point in the frame, 4 pixels left of the option at half its height. It is compared
            // with one near the option's right edge.
            const QPoint beside(option->x() - 4, option->y() + option->height() / 2);
            QCOMPARE(at(*option, option->width() - 2, option->height() / 2), at(frame, beside.x(), beside.y()));
            // Two unpainted white points would also be equal, so the shared colour must not be
            // white.
            QVERIFY(at(frame, beside.x(), beside.y()) != QColor(Qt::white));
        }
        QCOMPARE(at(form.Label1, 1, form.Label1.height() - 2), forms::rgbColor(0x000000FF));
    }

    void scaleLinesStandAtTheirPlaces()
    {
        Form1 form;
        form.Show();
        // The extra parentheses keep the commas inside the braces from being taken as separators
        // of the macro's arguments.
        QCOMPARE((QList<int>{form.Line2.X1(), form.Line2.Y1(), form.Line2.X2(), form.Line2.Y2()}),
                 (QList<int>{5000, 0, 5000, 7300}));
        for (int i = 0; i <= 50; ++i) {
            const forms::LineControl& line = form.Line3[i];
            // The ticks are 125 twips apart, which is 5 metres of fall at 25 twips a metre, and
            // the last stands at 900 + 6250 = 7150.
            QCOMPARE((QList<int>{line.X1(), line.Y1(), line.X2(), line.Y2()}),
                     (QList<int>{4500, 900 + 125 * i, 5500, 900 + 125 * i}));
        }
    }

    void groundLineIsTwoPixelsBetweenThePictures()
    {
        Form1 form;
        form.Show();
        const QImage window = form.grab().toImage();
        // 3855 is Picture1's right edge, 120 + 3735. The column at pixel 348 lies within the reach
        // of the scale's ticks, but those are hidden when the window opens.
        const int x = (3855 + 6600) / 2 / pixelsPerTwip; // between the two pictures
        const int y = 6240 / pixelsPerTwip;
        // The line's y is pixel 416 and its width of two covers 415 and 416; the white pixels on
        // either side show that it is no thicker.
        QCOMPARE(window.pixelColor(x, y - 2), QColor(Qt::white));
        QCOMPARE(window.pixelColor(x, y - 1), QColor(Qt::black));
        QCOMPARE(window.pixelColor(x, y), QColor(Qt::black));
        QCOMPARE(window.pixelColor(x, y + 1), QColor(Qt::white));
    }

    // Expected values after a given number of ticks, with 5 ticks to a second. At tick 15 under
    // the two-second button the label already reads 3, the ball is at 660 + 5 * 225 = 1785, and
    // only the seconds 0 and 2 have left a row and a trail ball, numbered 1 and 3.
    void tick_data()
    {
        QTest::addColumn<Button>("button");
        QTest::addColumn<DataChoice>("data");
        QTest::addColumn<TrailChoice>("trail");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("ballTop");
        QTest::addColumn<QList<int>>("trailBalls");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("interval");

        const QList<int> none;
        QTest::newRow("first tick, all rows, kept")
            << OneSecond << All << Keep << 1 << " 0秒" << 665 << QList<int>{1} << QList<int>{0} << 200;
        QTest::newRow("first tick, no rows, not kept")
            << OneSecond << NoRows << DontKeep << 1 << " 0秒" << 665 << none << none << 200;
        QTest::newRow("1 s, every second")
            << OneSecond << All << Keep << 5 << " 1秒" << 785 << QList<int>{1, 2} << QList<int>{0, 1} << 200;
        QTest::newRow("1 s, every two seconds")
            << TwoSeconds << All << Keep << 5 << " 1秒" << 785 << QList<int>{1} << QList<int>{0} << 200;
        QTest::newRow("3 s, every two seconds")
            << TwoSeconds << All << Keep << 15 << " 3秒" << 1785 << QList<int>{1, 3} << QList<int>{0, 2} << 200;
        QTest::newRow("4 s, first half")
            << OneSecond << FirstHalf << DontKeep << 20 << " 4秒" << 2660 << none << range(0, 4) << 200;
        QTest::newRow("tick 35, the last move")
            << OneSecond << All << Keep << 35 << " 7秒" << 6785 << range(1, 8) << range(0, 7) << 200;
        // Ticks 35 and 36 differ only in the timer: the fall ends on the tick after the last move,
        // with the interval back at 0.
        QTest::newRow("tick 36 stops, every second")
            << OneSecond << All << Keep << 36 << " 7秒" << 6785 << range(1, 8) << range(0, 7) << 0;
        QTest::newRow("tick 36 stops, every two seconds")
            << TwoSeconds << All << Keep << 36 << " 7秒" << 6785 << QList<int>{1, 3, 5, 7} << QList<int>{0, 2, 4, 6} << 0;
        QTest::newRow("whole fall, first half, every second")
            << OneSecond << FirstHalf << Keep << 36 << " 7秒" << 6785 << range(1, 8) << range(0, 4) << 0;
        // The two choices narrow each other: the button leaves seconds 0, 2, 4 and 6, and the
        // first half drops the last of them.
        QTest::newRow("whole fall, first half, every two seconds")
            << TwoSeconds << FirstHalf << DontKeep << 36 << " 7秒" << 6785 << none << QList<int>{0, 2, 4} << 0;
        QTest::newRow("whole fall, no rows, kept")
            << OneSecond << NoRows << Keep << 36 << " 7秒" << 6785 << range(1, 8) << none << 0;
        QTest::newRow("whole fall, all rows, not kept")
            << OneSecond << All << DontKeep << 36 << " 7秒" << 6785 << none << range(0, 7) << 0;
    }
    void tick()
    {
        QFETCH(Button, button);
        QFETCH(DataChoice, data);
        QFETCH(TrailChoice, trail);
        QFETCH(int, ticks);
        QFETCH(QString, caption);
        QFETCH(int, ballTop);
        QFETCH(QList<int>, trailBalls);
        QFETCH(QList<int>, rows);
        QFETCH(int, interval);
        Form1 form;
        form.Show();
        choose(form, data, trail);
        press(form, button);
        runTicks(form, ticks);
        QCOMPARE(form.Label1.Caption(), caption);
        QCOMPARE(form.Shape1[0].Top(), ballTop);
        QCOMPARE(visibleTrailBalls(form), trailBalls);
        // Read from the window's pixels, unlike the values before it, so this also proves that the
        // rows were really drawn.
        QCOMPARE(printedRows(form), rows);
        QCOMPARE(form.Timer1.Interval(), interval);
        QCOMPARE(form.Timer1.isTicking(), interval != 0);
    }

    void threeSecondRowReadsItsText()
    {
        Form1 form;
        form.Show();
        form.Option3.setValue(true);
        form.Command2.click();
        runTicks(form, 15);
        forms::Form expected;
        // The same size and the same print position let one rectangle be compared pixel by pixel
        // in both windows.
        expected.resize(form.size());
        expected.Show();
        expected.setCurrentX(5500);
        expected.setCurrentY(rowTop(3));
        expected.Print(QStringLiteral(" 3秒 45ｍ"));
        // From pixel 366, 73 wide and 20 high, starting at 1935 / 15 = 129. The neighbouring rows
        // begin at 87 and 187, so this one stands alone. The hidden scale leaves the left edge
        // free.
        const QRect row(5500 / pixelsPerTwip, rowTop(3) / pixelsPerTwip, (6600 - 5500) / pixelsPerTwip, 20);
        const QImage printed = form.grab(row).toImage();
        QImage blank(printed.size(), printed.format());
        blank.fill(Qt::white);
        // Without this, two windows that printed nothing would pass the comparison below.
        QVERIFY(printed != blank);
        QCOMPARE(printed, expected.grab(row).toImage());
    }

    void ballPassesOverTheTrailBalls()
    {
        Form1 form;
        form.Show();
        form.Option6.setValue(true);
        form.Command2.click();
        runTicks(form, 1); // the start trail ball shows under the ball, 5 twips apart
        QCOMPARE(visibleTrailBalls(form), QList<int>{1});
        // Here the trail ball at 660 and the ball at 665 overlap almost fully, so yellow at the
        // centre means that the ball is drawn on top.
        QCOMPARE(colourAtBallCentre(form), yellow);
        runTicks(form, 4); // the one-second trail ball stands exactly where the ball is
        QCOMPARE(visibleTrailBalls(form), (QList<int>{1, 2}));
        QCOMPARE(colourAtBallCentre(form), yellow);
    }

    void scaleOptionsShowAndHideAllLines()
    {
        Form1 form;
        form.Show();
        // On the lowest tick, at pixel 313, 476. An x of 4700 lies left of the vertical line at
        // 5000, so only the tick itself can make it black.
        const QPoint lastTick(4700 / pixelsPerTwip, (900 + 125 * 50) / pixelsPerTwip);
        form.Option1.setValue(true);
        QVERIFY(wholeScaleShown(form, true));
        QCOMPARE(form.grab().toImage().pixelColor(lastTick), QColor(Qt::black));
        form.Option2.setValue(true);
        QVERIFY(wholeScaleShown(form, false));
        QCOMPARE(form.grab().toImage().pixelColor(lastTick), QColor(Qt::white));
    }

    void dataOptions_data()
    {
        QTest::addColumn<DataChoice>("before");
        QTest::addColumn<DataChoice>("after");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("first half erases") << All << FirstHalf << QList<int>{};
        QTest::newRow("none erases") << FirstHalf << NoRows << QList<int>{};
        // Only All and FirstHalf can stand in the before column, as the test first expects the
        // rows of 0 to 2 s to be there.
        QTest::newRow("all keeps") << FirstHalf << All << QList<int>{0, 1, 2};
    }
    void dataOptions()
    {
        QFETCH(DataChoice, before);
        QFETCH(DataChoice, after);
        QFETCH(QList<int>, rows);
        Form1 form;
        form.Show();
        form.Option1.setValue(true);
        choose(form, before, Keep);
        form.Command2.click();
        runTicks(form, 10);
        QCOMPARE(printedRows(form), (QList<int>{0, 1, 2}));
        // No tick runs between this and the next check, so what is seen is the effect of the
        // choice alone. Keep was already chosen, so the trail stays as it was.
        choose(form, after, Keep);
        QCOMPARE(printedRows(form), rows);
        // Nothing else changes: the ball, the label, the trail balls and the scale.
        QCOMPARE(form.Shape1[0].Top(), 1160);
        QCOMPARE(form.Label1.Caption(), " 2秒");
        QCOMPARE(visibleTrailBalls(form), (QList<int>{1, 2, 3}));
        QVERIFY(wholeScaleShown(form, true));
    }

    void rowsSurviveBeingCoveredAndUncovered()
    {
        Form1 form;
        form.Show();
        form.Option3.setValue(true);
        form.Command2.click();
        runTicks(form, 10);
        // The printed rows have to outlast the paint that first showed them: after hiding and
        // showing, the window is drawn anew and must bring them back.
        form.hide();
        form.show();
        form.repaint();
        QCOMPARE(printedRows(form), (QList<int>{0, 1, 2}));
    }

    void notKeepingHidesTheTrailBalls()
    {
        Form1 form;
        form.Show();
        form.Option6.setValue(true);
        form.Command2.click();
        runTicks(form, 10);
        QCOMPARE(visibleTrailBalls(form), (QList<int>{1, 2, 3}));
        // Works at once, without a tick, while choosing to keep the trail has to wait for the next
        // one. The ball must stay, though it belongs to the same array.
        form.Option7.setValue(true);
        QVERIFY(visibleTrailBalls(form).isEmpty());
        QCOMPARE(form.Shape1[0].Top(), 1160);
        QVERIFY(form.Shape1[0].isVisible());
        QCOMPARE(form.Label1.Caption(), " 2秒");
    }

    void keepingChosenAtTick18LeavesTheLaterBalls()
    {
        Form1 form;
        form.Show();
        form.Command2.click();
        runTicks(form, 17);
        // Chosen between whole seconds, at 3.4 s. Nothing is made up for: balls 2, 3 and 4 never
        // appear in this fall.
        form.Option6.setValue(true);
        QVERIFY(visibleTrailBalls(form).isEmpty()); // nothing at once
        runTicks(form, 1);
        QCOMPARE(visibleTrailBalls(form), QList<int>{1});
        // Tick 20 is 4 s and shows ball 5.
        runTicks(form, 2);
        QCOMPARE(visibleTrailBalls(form), (QList<int>{1, 5}));
        runTicks(form, 16);
        QCOMPARE(visibleTrailBalls(form), (QList<int>{1, 5, 6, 7, 8}));
        QCOMPARE(form.Timer1.Interval(), 0);
    }

    void firstHalfChosenLateStopsTheZeroRow()
    {
        Form1 form;
        form.Show();
        form.Option3.setValue(true);
        form.Command2.click();
        runTicks(form, 22);
        // Before tick 20 the zero row would return with the next tick; after 22 ticks the first
        // half is over and nothing is printed again.
        form.Option5.setValue(true);
        runTicks(form, 3); // on to 5 s
        QVERIFY(printedRows(form).isEmpty());
    }

    void secondPressStartsAgain()
    {
        Form1 form;
        form.Show();
        form.Option1.setValue(true);
        form.Option3.setValue(true);
        form.Option6.setValue(true);
        form.Command2.click();
        runTicks(form, 12);
        // Pressed in mid-fall, and with the other button, so both the restart and the change of
        // interval between rows are tested.
        form.Command3.click();
        QVERIFY(printedRows(form).isEmpty());
        QVERIFY(visibleTrailBalls(form).isEmpty());
        QCOMPARE(form.tickCount, qint16(0));
        QCOMPARE(form.dataEvery, qint16(2));
        QCOMPARE(form.Shape1[0].Top(), 1380); // the ball and the label wait for the first tick
        QCOMPARE(form.Label1.Caption(), " 2秒");
        QVERIFY(form.Timer1.isTicking());
        QVERIFY(wholeScaleShown(form, true));
        QVERIFY(form.Option1.Value() && form.Option3.Value() && form.Option6.Value());
        // Five ticks from the new start are 1 s, which the two-second button passes over; a
        // leftover one-second setting would show row 1 and ball 2.
        runTicks(form, 5);
        QCOMPARE(form.Shape1[0].Top(), 785);
        QCOMPARE(printedRows(form), QList<int>{0}); // every two seconds now
        QCOMPARE(visibleTrailBalls(form), QList<int>{1});
    }

    // Each ending runs the program's own event loop, as main does, with a guard that
    // would end it with 1 after two seconds.
    void closingEndsTheProgramMidFall()
    {
        Form1 form;
        form.Show();
        form.Command2.click();
        runTicks(form, 3);
        QVERIFY(!forms::programEnded());
        // Queued with a delay of 0, so the close happens once exec() is running and has a loop to
        // end.
        QTimer::singleShot(0, &form, &QWidget::close);
        // The form is the timer's context object: when the test returns and destroys it, a guard
        // still waiting is dropped and cannot end the loop of a later test.
        QTimer::singleShot(2000, &form, [] { QCoreApplication::exit(1); });
        // 0 means that the close ended the loop; had it not, the guard would have made this 1.
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(forms::programEnded());
    }

    void endButtonEndsTheProgramMidFall()
    {
        Form1 form;
        form.Show();
        form.Command2.click();
        runTicks(form, 3);
        // The click is queued like the close above, so that the button's handler runs inside the
        // loop.
        QTimer::singleShot(0, &form.Command1, &QAbstractButton::click);
        QTimer::singleShot(2000, &form, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(form.isVisible()); // ended by the button, not by the window closing
    }
};

// Supplies this test program's main, which runs the slots. The generated code included after it
// needs the whole class above, so it has to stay behind the class.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
