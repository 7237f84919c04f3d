// SPDX-License-Identifier: MIT
// What a screen reader is told of the curves drawn: each in words in the window's
// description, until "9" erases them.
#include "curvetext.h"
#include "lesson_values.h"
#include "program.h"

#include <QTest>

using polyplot::curveText;

// Checks the wording at two levels: curveText alone over a table of coefficients, and the whole
// program driven by keys sent each time the screen signals that it waits. The handler records the
// description before it types, so an entry shows what the previous key left behind. Closing the
// screen at the last wait lets run() return.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void curveInWords_data()
    {
        QTest::addColumn<QList<float>>("coefficients");
        QTest::addColumn<QString>("text");
        QTest::newRow("line") << QList<float>{0, 0, 0, 2, 1} << "y = 2x + 1";
        QTest::newRow("cubic, leading 1 and a minus") << QList<float>{0, 1, 0, -9, 0} << "y = x の3乗 - 9x";
        QTest::newRow("quartic with fractions") << QList<float>{0.1f, 0, -2, 0, 5} << "y = 0.1x の4乗 - 2x の2乗 + 5";
        QTest::newRow("leading minus one") << QList<float>{-1, 0, 0, 0, 0} << "y = -x の4乗";
        QTest::newRow("negative constant alone") << QList<float>{0, 0, 0, 0, -20} << "y = -20";
        QTest::newRow("a 1 as the constant") << QList<float>{0, 0, 1, 0, 1} << "y = x の2乗 + 1";
        QTest::newRow("all zero") << QList<float>{0, 0, 0, 0, 0} << "y = 0";
        // -0.0f compares equal to 0, so the term is skipped and no stray minus appears before the
        // 3.
        QTest::newRow("minus zero is zero") << QList<float>{0, 0, 0, -0.0f, 3} << "y = 3";
    }
    void curveInWords()
    {
        QFETCH(QList<float>, coefficients);
        QFETCH(QString, text);
        QCOMPARE(curveText(coefficients[0], coefficients[1], coefficients[2], coefficients[3], coefficients[4]), text);
    }

    // At each key menu the description tells every curve on the screen; "9" erases them.
    void descriptionFollowsTheCurves()
    {
        // One string per wait, in turn: introduction, coefficients, menu, coefficients, menu,
        // coefficients. "n" is neither 1 nor 9, so the first curve stays for the second to join.
        const QStringList keys{"x", "0,0,0,2,1\r", "n", "0,1,0,-9,0\r", "9", "0,0,0,0,4\r"};
        screen::Screen screen;
        screen.show();
        QStringList described;
        int step = 0;
        QObject::connect(&screen, &screen::Screen::waitingForKey, &screen, [&] {
            described << screen.accessibleDescription();
            // Six strings make seven waits; the seventh, the menu after y = 4, is recorded and
            // then ends the run.
            if (step == keys.size()) {
                screen.close();
                return;
            }
            QTest::keyClicks(&screen, keys[step++]);
        });
        QCOMPARE(polyplot::Program(screen).run(), 0);
        const QString line = lesson::drawn("y = 2x + 1");
        const QString cubic = lesson::drawn("y = x の3乗 - 9x");
        QCOMPARE(described, (QStringList{"", "", line, line, line + "\n" + cubic, "", lesson::drawn("y = 4")}));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
