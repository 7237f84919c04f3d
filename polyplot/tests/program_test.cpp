// SPDX-License-Identifier: MIT
#include "learner_picture.h"

#include <QTimer>
#include <tuple>

using namespace learner;

class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void evaluatesPolynomial_data()
    {
        QTest::addColumn<QList<float>>("coefficients");
        QTest::addColumn<float>("I");
        QTest::addColumn<float>("Y");
        using namespace lesson;
        const QList<float> line{0, 0, 0, 2, 1};
        const QList<float> cubic{0, 1, 0, -9, 0};
        const auto row = [](const char* name, const QList<float>& coefficients, double x, double wyAtX) {
            QTest::newRow(name) << coefficients << float(wx(x)) << float(wyAtX);
        };
        row("line at the first sample", line, xMin, wy(2 * xMin + 1));
        row("line at x = 0", line, 0, wy(1));
        row("line at the last sample", line, xMax, wy(2 * xMax + 1));
        row("cubic root at x = -3", cubic, -3, wy(0));
        row("cubic root at x = 3", cubic, 3, wy(0));
        row("cubic below the window at the first sample", cubic, xMin, wy(xMin * xMin * xMin - 9 * xMin));
        row("odd power keeps the sign", {0, 1, 0, 0, 0}, -2, wy(-8));
        row("even power", {1, 0, 0, 0, 0}, -2, wy(16));
        row("fraction of x", {0, 0, 1, 0, 0}, 0.05, wy(0.0025));
        row("constant on the top edge", {0, 0, 0, 0, float(yAt(window.top()))}, 1, window.top());
        row("constant on the bottom edge", {0, 0, 0, 0, float(yAt(window.bottom()))}, 1, window.bottom());
        row("huge but finite", {3e38f, 0, 0, 0, 0}, 0, wy(0));
    }

    void evaluatesPolynomial()
    {
        QFETCH(QList<float>, coefficients);
        QFETCH(float, I);
        QFETCH(float, Y);
        polyplot::Variables variables;
        variables.MM = float(lesson::xUnit);
        std::tie(variables.A, variables.B, variables.C, variables.D, variables.E) =
            std::tuple(coefficients[0], coefficients[1], coefficients[2], coefficients[3], coefficients[4]);
        QCOMPARE(variables.KAN(I), Y);
    }

    void overflowingSampleRaises_data()
    {
        QTest::addColumn<QList<float>>("coefficients");
        QTest::addColumn<float>("I");
        using lesson::wx;
        QTest::newRow("power times coefficient") << QList<float>{3e38f, 0, 0, 0, 0} << float(wx(lesson::xMin));
        QTest::newRow("sum of terms") << QList<float>{0, 0, 3e38f, 3e38f, 0} << float(wx(lesson::xMax));
        QTest::newRow("times the unit") << QList<float>{0, 0, 0, 0, 1e38f} << float(wx(0));
        QTest::newRow("infinite minus infinite") << QList<float>{3e38f, -3e38f, 0, 0, 0} << float(wx(lesson::xMin));
    }

    void overflowingSampleRaises()
    {
        QFETCH(QList<float>, coefficients);
        QFETCH(float, I);
        polyplot::Variables variables;
        variables.MM = float(lesson::xUnit);
        std::tie(variables.A, variables.B, variables.C, variables.D, variables.E) =
            std::tuple(coefficients[0], coefficients[1], coefficients[2], coefficients[3], coefficients[4]);
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, variables.KAN(I));
    }

    void introductionShowsItsTexts()
    {
        const Run run = runProgram({});
        QCOMPARE(run.status, 0);
        QVERIFY(run.closedByLearner);
        QCOMPARE(run.moments.size(), 1);
        const Moment& intro = run.moments[0];
        const auto inked = [&](int column, int row, int width) {
            const QRect cells(column * 10, int(row * 28.8), width * 10, 28);
            return anyPixel(intro.picture, cells, [](QColor c) { return c != Qt::black; });
        };
        for (const auto& [start, row, text] : lesson::introduction) {
            QCOMPARE(intro.text.at(start, row).character, text.toUcs4().front());
            QCOMPARE(rowText(intro.text, row), text);
            QVERIFY2(!inked(0, row, start), qPrintable(text));
            int column = start;
            for (const char32_t character : text.toUcs4()) {
                const int width = screen::cellWidth(character);
                if (character != U' ')
                    QVERIFY2(inked(column, row, width), qPrintable(QString("row %1 column %2").arg(row).arg(column)));
                column += width;
            }
            QVERIFY(!inked(column, row, TextGrid::columns - column));
            QVERIFY(!inked(0, row + 1, TextGrid::columns));
        }
    }

    void menuKeysGoOnEraseAndEnd()
    {
        const Run run = runProgram({type("x"), type("0,0,0,2,1\r"), type("5"), type("0,1,0,-9,0\r"), type("9"),
                                    type("0,0,0,0,0\r"), type("1")});
        QCOMPARE(run.status, 0);
        QVERIFY(!run.closedByLearner);
        QCOMPARE(run.moments.size(), 7);
        const auto line = [](const Moment& m) { return circleNear(m.picture, at(lesson::xMin, 2 * lesson::xMin + 1)); };
        const auto cubic = [](const Moment& m) { return circleNear(m.picture, at(-3, 0)); };
        const auto zero = [](const Moment& m) { return circleNear(m.picture, at(-4.5, 0)); };

        const Moment& afterOtherKey = run.moments[3];
        QCOMPARE(rowText(afterOtherKey.text, 0), prompt);
        QVERIFY(!showsMenu(afterOtherKey.text));
        QVERIFY(line(afterOtherKey));
        QVERIFY(gridIsIntact(afterOtherKey.picture));

        const Moment& secondCurve = run.moments[4];
        QVERIFY(showsMenu(secondCurve.text));
        QVERIFY(line(secondCurve) && cubic(secondCurve));

        const Moment& afterErase = run.moments[5];
        QVERIFY(!line(afterErase) && !cubic(afterErase));
        QVERIFY(gridIsIntact(afterErase.picture));
        QCOMPARE(afterErase.picture, run.moments[1].picture); // the bare grid, as at the first input

        const Moment& thirdCurve = run.moments[6];
        QVERIFY(zero(thirdCurve) && !line(thirdCurve));
    }

    void badLinesAreAskedForAgain()
    {
        const Run run = runProgram({type("x"), type("0,0,0,2,1\r"), type("5"), type("1,2\r"), type("a,b,c,d,e\r"),
                                    type("1e39,0,0,0,0\r"), type("1,2,3,4,5,6\r"), type("\r"), type("0,0,0,0,0\r")});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.moments.size(), 10);
        const Moment& firstAsk = run.moments[3];
        for (int i = 4; i <= 8; ++i) {
            const Moment& askedAgain = run.moments[i];
            QCOMPARE(rowText(askedAgain.text, 0), prompt);
            QCOMPARE(rowText(askedAgain.text, 1), QString());
            QCOMPARE(askedAgain.picture, firstAsk.picture); // the typed text is gone, all that was drawn is there
        }
        const Moment& plotted = run.moments[9];
        QVERIFY(showsMenu(plotted.text));
        QVERIFY(circleNear(plotted.picture, at(lesson::xMin, 2 * lesson::xMin + 1))
                && circleNear(plotted.picture, at(-4.5, 0)));
    }

    void keyTypedWhilePlottingIsTakenAtOnce()
    {
        const Run run =
            runProgram({type("x"), typeThenWhilePlotting("0,0,0,2,1\r", [](Screen& s) { QTest::keyClick(&s, '5'); })});
        QCOMPARE(run.moments.size(), 3);
        const Moment& next = run.moments[2]; // the next input, with no wait in the key menu
        QCOMPARE(rowText(next.text, 0), prompt);
        QVERIFY(!showsMenu(next.text));
        QVERIFY(circleNear(next.picture, at(lesson::xMin, 2 * lesson::xMin + 1))
                && circleNear(next.picture, at(lesson::xMax, 2 * lesson::xMax + 1)));
    }

    void closingEndsTheProgram_data()
    {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<qsizetype>("waits");
        QTest::addColumn<qsizetype>("fewestCircles");
        QTest::addColumn<qsizetype>("mostCircles");
        QTest::newRow("introduction") << QList<Step>{} << qsizetype(1) << qsizetype(0) << qsizetype(0);
        QTest::newRow("input") << QList<Step>{type("x")} << qsizetype(2) << qsizetype(0) << qsizetype(0);
        QTest::newRow("half-typed input")
            << QList<Step>{type("x"), type("0,0")} << qsizetype(3) << qsizetype(0) << qsizetype(0);
        QTest::newRow("key menu") << QList<Step>{type("x"), type("0,0,0,2,1\r")} << qsizetype(3)
                                  << qsizetype(lesson::samples) << qsizetype(lesson::samples);
        QTest::newRow("plotting") << QList<Step>{type("x"),
                                                 typeThenWhilePlotting("0,0,0,2,1\r", [](Screen& s) { s.close(); })}
                                  << qsizetype(2) << qsizetype(1)
                                  << qsizetype(lesson::samples - 1); // the curve is left unfinished
    }

    void closingEndsTheProgram()
    {
        QFETCH(QList<Step>, steps);
        QFETCH(qsizetype, waits);
        QFETCH(qsizetype, fewestCircles);
        QFETCH(qsizetype, mostCircles);
        const Run run = runProgram(steps);
        // A window closed at any of these points counts as a normal end, not as an error.
        QCOMPARE(run.status, 0);
        QCOMPARE(run.moments.size(), waits);
        QVERIFY(run.circles >= fewestCircles && run.circles <= mostCircles);
    }
};

QTEST_MAIN(ProgramTest)
#include "program_test.moc"
