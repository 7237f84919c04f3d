#pragma once

// What the tests of the falling-ball window share: choosing, pressing, ticking, and
// reading the trail balls, the printed rows and the scale off the window.

#include "balldrop_form1.h"

#include <QImage>
#include <QList>
#include <QTest>

Q_DECLARE_METATYPE(forms::Twips)

namespace balldrop {

enum Button { OneSecond, TwoSeconds };
enum DataChoice { All, FirstHalf, NoRows };
enum TrailChoice { Keep, DontKeep };

inline constexpr int pixelsPerTwip = forms::twipsPerPixel;
inline const QColor yellow = forms::rgbColor(0x0000FFFF);

inline void choose(Form1& form, DataChoice data, TrailChoice trail)
{
    (data == All ? form.Option3 : data == FirstHalf ? form.Option5 : form.Option4).setValue(true);
    (trail == Keep ? form.Option6 : form.Option7).setValue(true);
}

inline void press(Form1& form, Button button)
{
    (button == OneSecond ? form.Command2 : form.Command3).click();
}

inline void runTicks(Form1& form, int ticks)
{
    for (int i = 0; i < ticks; ++i)
        form.Timer1_Timer();
}

inline QList<int> visibleTrailBalls(const Form1& form)
{
    QList<int> shown;
    for (int k = 1; k <= 8; ++k) {
        if (form.Shape1[k].isVisible())
            shown << k;
    }
    return shown;
}

// Where the row of a whole second begins, in twips: the zero row, or 150 below the ball.
inline int rowTop(int seconds)
{
    return seconds == 0 ? 760 : 660 + 125 * seconds * seconds + 150;
}

// Whether anything is drawn right of x 5500 in the upper part of the row: high enough
// not to reach the row below, low enough to miss the one above. The scale's ticks end
// at x 5500, so the search starts two pixels further.
inline bool rowPrinted(const QImage& window, int seconds)
{
    const int left = 5500 / pixelsPerTwip + 2;
    const int right = 6600 / pixelsPerTwip; // Picture2
    const int top = rowTop(seconds) / pixelsPerTwip;
    for (int y = top + 4; y <= top + 8; ++y) {
        for (int x = left; x < right; ++x) {
            if (window.pixelColor(x, y) != Qt::white)
                return true;
        }
    }
    return false;
}

inline QList<int> printedRows(Form1& form)
{
    const QImage window = form.grab().toImage();
    QList<int> rows;
    for (int seconds = 0; seconds <= 7; ++seconds) {
        if (rowPrinted(window, seconds))
            rows << seconds;
    }
    return rows;
}

inline bool wholeScaleShown(const Form1& form, bool shown)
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
inline QColor colourAtBallCentre(Form1& form)
{
    const forms::ShapeControl& ball = form.Shape1[0];
    const QPoint centre((3900 + 375 / 2) / pixelsPerTwip, (ball.Top() + 495 / 2) / pixelsPerTwip);
    return form.grab().toImage().pixelColor(centre);
}

inline QList<int> range(int from, int to)
{
    QList<int> values;
    for (int i = from; i <= to; ++i)
        values << i;
    return values;
}

} // namespace balldrop
