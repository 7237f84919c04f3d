// SPDX-License-Identifier: MIT
#pragma once

// A run of polyplot as a learner goes through it, and what the tests read off its screen.

#include "lesson_values.h"
#include "program.h"
#include "screen_picture.h"

#include <QTest>
#include <algorithm>
#include <functional>
#include <stdexcept>

namespace learner {

using lesson::at;
using lesson::pixel;
using screen::Screen;
using screen::TextGrid;
using screenpicture::isMagenta;
using screenpicture::rowText;

inline const QString& prompt = lesson::prompt.text;

// What the screen shows while the program waits for a key.
struct Moment {
    QImage picture;
    TextGrid text;
    std::vector<screen::Shape> shapes; // drawn in the run so far
};

struct Run {
    int status = -1;
    QList<Moment> moments;
    bool closedByLearner = false;
    qsizetype circles = 0; // drawn in the run
};

using Step = std::function<void(Screen&)>;

inline Step type(const QString& keys)
{
    return [keys](Screen& screen) { QTest::keyClicks(&screen, keys); };
}

inline qsizetype circlesIn(const std::vector<screen::Shape>& shapes)
{
    return std::count_if(shapes.begin(), shapes.end(),
                         [](const screen::Shape& shape) { return std::holds_alternative<screen::Ellipse>(shape); });
}

// Runs the program as a learner would: at each wait for a key the screen is noted and the
// next step done. When the steps are used up the learner closes the window, so a run ends.
inline Run runProgram(const QList<Step>& steps)
{
    Screen screen;
    screen.show();
    Run run;
    std::vector<screen::Shape> drawn;
    QObject::connect(&screen, &Screen::shapeDrawn, &screen,
                     [&](const screen::Shape& shape) { drawn.push_back(shape); });
    QObject::connect(&screen, &Screen::waitingForKey, &screen, [&] {
        if (run.closedByLearner) // fail rather than hang
            throw std::runtime_error("the program still waits for a key after its window was closed");
        run.moments.append({screen.grab().toImage(), screen.textLayer(), drawn});
        if (run.moments.size() > steps.size()) {
            run.closedByLearner = true;
            screen.close();
        } else {
            steps[run.moments.size() - 1](screen);
        }
    });
    run.status = polyplot::Program(screen).run();
    run.circles = circlesIn(drawn);
    return run;
}

inline bool anyPixel(const QImage& image, QRect area, const std::function<bool(QColor)>& test)
{
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixelColor(x, y)))
                return true;
    return false;
}

// Whether a circle is drawn within about two window units of the point.
inline bool circleNear(const QImage& image, QPointF point)
{
    return anyPixel(image, QRect(pixel(point) - QPoint(3, 3), QSize(7, 7)), isMagenta);
}

inline bool showsMenu(const TextGrid& grid)
{
    return std::all_of(lesson::menu.begin(), lesson::menu.end(), [&](const lesson::Row& line) {
        return grid.at(line.column, line.row).character == line.text.toUcs4().front()
               && rowText(grid, line.row) == line.text;
    });
}

// Between the first two vertical lines a tenth horizontal line in the axes' colour and the
// next one below it; between two horizontal lines a vertical line and the y-axis.
inline bool gridIsIntact(const QImage& image)
{
    using namespace lesson;
    const double major = yMax - majorLineEvery;
    return image.pixelColor(pixel(at(xMin + 0.5, major))) == axesColour
           && image.pixelColor(pixel(at(xMin + 0.5, major - 1))) == gridColour
           && image.pixelColor(pixel(at(xMin + 1, yMax - 5.5))) == gridColour
           && image.pixelColor(pixel(at(0, yMax - 5.5))) == axesColour;
}

} // namespace learner
