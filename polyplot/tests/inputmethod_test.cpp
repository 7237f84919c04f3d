// SPDX-License-Identifier: MIT
// Typing polyplot's line as a pupil types, through ibus with Mozc (run by
// testing/inputmethod/run-with-mozc): in hiragana mode and with the input method off, and
// what the program then draws.
#include "learner.h"
#include "typing.h"

#include <QElapsedTimer>

using namespace learner;

class InputMethodTest : public QObject {
    Q_OBJECT

private slots:
    void typedLinesAreDrawn()
    {
        Screen screen;
        screen.show();
        QVERIFY(typing::activate(screen));
        typing::InputMethodLog log(screen);
        const QString composed = QStringLiteral("０，０，１，０，ー９"); // "0,0,1,0,-9" in hiragana mode
        QImage composing;
        QString echoWhileComposing;
        QString echo;
        QStringList drawn;
        QImage firstCurve;
        QImage bothCurves;
        int step = 0;
        QElapsedTimer since;
        since.start();
        // The program waits for keys again and again, every few milliseconds; each step is
        // taken once what it waits for is shown.
        QObject::connect(&screen, &Screen::waitingForKey, &screen, [&] {
            const auto line = screen.lineBeingRead();
            const QString description = screen.accessibleDescription();
            if (since.elapsed() > 30000) {
                screen.close(); // fail rather than hang
                return;
            }
            switch (step) {
            case 0: // the introduction: any key
                typing::key("space");
                ++step;
                break;
            case 1:
                if (line && line->reading == 1) {
                    typing::type("0,0,1,0,-9");
                    ++step;
                }
                break;
            case 2:
                if (log.composition == composed) {
                    composing = screen.grab().toImage();
                    echoWhileComposing = rowText(screen.textLayer(), lesson::prompt.row);
                    typing::key("Return"); // Mozc commits
                    ++step;
                }
                break;
            case 3:
                if (log.committed == composed && rowText(screen.textLayer(), lesson::prompt.row).endsWith(composed)) {
                    echo = rowText(screen.textLayer(), lesson::prompt.row);
                    typing::key("Return"); // the line is entered
                    ++step;
                }
                break;
            case 4:
                if (!line && !description.isEmpty()) { // the key menu, after the curve
                    firstCurve = screen.grab().toImage();
                    typing::key("space");
                    ++step;
                }
                break;
            case 5:
                if (line && line->reading == 2) {
                    typing::key("Zenkaku_Hankaku"); // the input method off
                    typing::type("0,0,0,2,1");
                    typing::key("Return");
                    ++step;
                }
                break;
            case 6:
                if (!line && description.count(u'\n') == 1) {
                    bothCurves = screen.grab().toImage();
                    screen.close();
                }
                break;
            }
        });
        QCOMPARE(polyplot::Program(screen).run(), 0);
        qInfo("typed \"0,0,1,0,-9\": Mozc committed %s; the line showed \"%s\"",
              qPrintable(typing::codePoints(log.committed)), qPrintable(echo));
        qInfo("then: %s", qPrintable(screen.accessibleDescription().replace(u'\n', QStringLiteral("; "))));
        QVERIFY2(step == 6, qPrintable(QString("stopped at step %1").arg(step)));
        QCOMPARE(log.committed, composed); // nothing more: with the input method off, keys are keys
        QCOMPARE(echoWhileComposing, prompt);
        QVERIFY(echo == prompt + composed);
        QCOMPARE(screen.accessibleDescription(),
                 lesson::drawn("y = x の2乗 - 9") + u'\n' + lesson::drawn("y = 2x + 1"));
        // y = x² − 9 through (±3, 0) and (0, −9); then y = 2x + 1 through both ends.
        QVERIFY(circleNear(firstCurve, at(-3, 0)) && circleNear(firstCurve, at(3, 0))
                && circleNear(firstCurve, at(0, -9)));
        QVERIFY(!circleNear(firstCurve, at(0, 9))); // not y = x² + 9
        const auto line = [](double x) { return at(x, 2 * x + 1); };
        QVERIFY(circleNear(bothCurves, line(lesson::xMin)) && circleNear(bothCurves, line(lesson::xMax)));
        QVERIFY(circleNear(bothCurves, at(0, -9)));
        // While composing, the composition was shown after the prompt, each character in
        // its two cells, though it was no text of the line yet.
        int column = lesson::prompt.column;
        for (const QChar c : prompt)
            column += screen::cellWidth(c.unicode());
        const QRect area = screen.pictureArea();
        const QSizeF cell(area.width() / 80.0, area.height() / 25.0);
        for (int i = 0; i < composed.size(); ++i) {
            const QRect box =
                QRectF(area.topLeft() + QPointF((column + 2 * i) * cell.width(), lesson::prompt.row * cell.height()),
                       QSizeF(2 * cell.width(), cell.height() * 2 / 3))
                    .toAlignedRect();
            QVERIFY2(anyPixel(composing, box, [](QColor c) { return c.lightness() > 128; }),
                     qPrintable(QString("character %1 of the composition not shown").arg(i)));
        }
    }
};

QTEST_MAIN(InputMethodTest)
#include "inputmethod_test.moc"
