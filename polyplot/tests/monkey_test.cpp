// SPDX-License-Identifier: MIT
#include "inputline.h"
#include "lesson_values.h"
#include "monkey.h"
#include "program.h"
#include "screen_picture.h"

#include <QTest>
#include <random>

using screen::Screen;
using screen::TextGrid;

using screenpicture::rowText;

namespace {

// Plays polyplot with random input: whenever the program waits for a key, a handler may change the
// window, then closes it or types a bad line, five numbers or a single key. The handler works
// inside Program::run, and the loop around it opens a new screen once a run has returned. One
// generator, seeded by the data row, makes the choices. A run must end with status 0, and a bad
// line must not add to the drawing.
const QString& prompt = lesson::prompt.text;

// Candidates only: the handler sends one after screen::parseNumbers has refused it for five
// numbers, so a line the parser accepts is not taken for a bad one.
const QStringList badLines = {
    "",
    "1,2,3,4",
    "1,2,3,4,5,6",
    "a,b,c,d,e",
    "1e39,0,0,0,0",
    "nan,0,0,0,0",
    "inf,0,0,0,0",
    QString::fromUtf8("１,２,３,４,５"),
    QString::fromUtf8("\x01\x02"),
    ",,,,",
    "1,,2,3,4",
    "0x1,0,0,0,0",
    "1 2,3,4,5,6",
};

// Four times in six a whole number from -10 to 10, half of those with .5 added as text, so -3
// becomes -3.5 and not -2.5.
QString number(std::mt19937& random)
{
    switch (random() % 6) {
    case 0:
        return "1e30"; // overflows in the powers
    case 1:
        return QString::number(-3.4e38);
    default:
        return QString::number(int(random() % 21) - 10) + (random() % 2 ? ".5" : "");
    }
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void randomLesson_data() { monkey::addSeedRows({1, 2, 3}); }
    void randomLesson()
    {
        QFETCH(unsigned, seed);
        std::mt19937 random(seed);
        monkey::Watchdog watchdog(seed);
        int curves = 0;
        int badLinesChecked = 0;
        while (watchdog.steps() < 400) {
            Screen screen;
            screen.show();
            qsizetype shapesDrawn = 0;
            QObject::connect(&screen, &Screen::shapeDrawn, &screen, [&] { ++shapesDrawn; });
            // Minus one while no bad line is pending, otherwise the count of shapes when it was
            // sent, compared at the next wait.
            qsizetype shapesBeforeBadLine = -1;
            // Kept as text until the run is over, because a QVERIFY2 in the handler would return
            // from the handler alone.
            QString failure;
            QObject::connect(&screen, &Screen::waitingForKey, &screen, [&] {
                watchdog.step();
                const QString where = QString("seed %1, step %2").arg(seed).arg(watchdog.steps());
                const TextGrid& text = screen.textLayer();
                const bool atInput =
                    rowText(text, lesson::prompt.row) == prompt && rowText(text, lesson::prompt.row + 1).isEmpty();
                if (shapesBeforeBadLine >= 0 && atInput) {
                    ++badLinesChecked;
                    if (shapesDrawn != shapesBeforeBadLine && failure.isEmpty())
                        failure = where + ": a bad line changed the drawing";
                }
                shapesBeforeBadLine = -1;
                if (random() % 150 == 0 || watchdog.steps() >= 400) {
                    screen.close();
                    return;
                }
                switch (random() % 10) {
                case 0:
                    screen.resize(int(random() % 1200), int(random() % 1000));
                    break;
                case 1:
                    screen.showMinimized();
                    screen.showNormal();
                    break;
                default:
                    break;
                }
                if (atInput && random() % 2) {
                    const QString line = badLines[int(random() % badLines.size())];
                    if (!screen::parseNumbers(line, 5)) {
                        shapesBeforeBadLine = shapesDrawn;
                        monkey::typeText(&screen, line + "\r");
                        return;
                    }
                }
                if (atInput) {
                    QStringList numbers;
                    for (int i = 0; i < 5; ++i)
                        numbers << number(random);
                    ++curves;
                    // Sometimes a key follows at once, taken while the curve is drawn.
                    monkey::typeText(&screen, numbers.join(',') + "\r" + (random() % 3 ? "" : "x"));
                    return;
                }
                const QString keys = "x9 2a";
                monkey::typeText(&screen, random() % 40 ? QString(keys[int(random() % keys.size())]) : QString("1"));
            });
            const int status = polyplot::Program(screen).run();
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
            QCOMPARE(status, 0);
        }
        // Both counts run over all screens of a seed; without these minimums the test could pass
        // having reached neither branch.
        QVERIFY2(curves > 20, "the keys never got a curve drawn");
        QVERIFY2(badLinesChecked > 20, "the keys never got a bad line asked for again");
    }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
