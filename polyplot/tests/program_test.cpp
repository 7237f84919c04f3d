// SPDX-License-Identifier: MIT
#include "learner_picture.h"

#include <QTimer>
#include <tuple>

using namespace learner;

// Tests the program from its arithmetic up to whole runs. The polynomial is called directly on a
// set of variables, without a screen, both for values it must return and for overflows it must
// raise. The other tests pass a list of steps to a run and read the moments it noted: moment 0 is
// the introduction, and moment n shows what step n - 1 led to. The number of moments is itself a
// result, since a wait too many or too few means that a key was lost or taken twice.
class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void evaluatesPolynomial_data()
    {
        QTest::addColumn<QList<float>>("coefficients");
        QTest::addColumn<float>("I");
        QTest::addColumn<float>("Y");
        // Coefficients run from the fourth power down to the constant, so these are y = 2x + 1 and
        // y = x³ - 9x.
        const QList<float> line{0, 0, 0, 2, 1};
        const QList<float> cubic{0, 1, 0, -9, 0};
        QTest::newRow("line at x = -5") << line << 100.0f << 290.0f;
        QTest::newRow("line at x = 0") << line << 300.0f << 190.0f;
        QTest::newRow("line at x = 5") << line << 500.0f << 90.0f;
        QTest::newRow("cubic root at x = -3") << cubic << 180.0f << 200.0f;
        QTest::newRow("cubic root at x = 3") << cubic << 420.0f << 200.0f;
        // -125 + 45 is -80, and 200 + 800 is 1000. The value comes back as it is, neither clipped
        // to the window nor raised as an error.
        QTest::newRow("cubic below the window at x = -5") << cubic << 100.0f << 1000.0f;
        QTest::newRow("odd power keeps the sign") << QList<float>{0, 1, 0, 0, 0} << 220.0f << 280.0f;
        QTest::newRow("even power") << QList<float>{1, 0, 0, 0, 0} << 220.0f << 40.0f;
        // x is 2 / 40 = 0.05 and its square 0.0025, so the result is 200 - 0.025. Whole-number
        // arithmetic anywhere on the way would give 200.
        QTest::newRow("fraction of x") << QList<float>{0, 0, 1, 0, 0} << 302.0f << 199.975f;
        QTest::newRow("constant 25 on the top edge") << QList<float>{0, 0, 0, 0, 25} << 340.0f << -50.0f;
        QTest::newRow("constant -20 on the bottom edge") << QList<float>{0, 0, 0, 0, -20} << 340.0f << 400.0f;
        // The coefficient is just under the float limit of about 3.4e38, but x is 0, so the term
        // vanishes and nothing overflows.
        QTest::newRow("huge but finite") << QList<float>{3e38f, 0, 0, 0, 0} << 300.0f << 200.0f;
    }

    void evaluatesPolynomial()
    {
        QFETCH(QList<float>, coefficients);
        QFETCH(float, I);
        QFETCH(float, Y);
        polyplot::Variables variables;
        variables.MM = 40;
        std::tie(variables.A, variables.B, variables.C, variables.D, variables.E) =
            std::tuple(coefficients[0], coefficients[1], coefficients[2], coefficients[3], coefficients[4]);
        // QCOMPARE allows floats a relative difference of about 1e-5. That is fine enough to tell
        // 199.975 from 200, which differ by more than 1e-4.
        QCOMPARE(variables.KAN(I), Y);
    }

    void overflowingSampleRaises_data()
    {
        QTest::addColumn<QList<float>>("coefficients");
        QTest::addColumn<float>("I");
        // x is -5, whose fourth power 625 takes 3e38 far past the float limit.
        QTest::newRow("power times coefficient") << QList<float>{3e38f, 0, 0, 0, 0} << 100.0f;
        QTest::newRow("sum of terms") << QList<float>{0, 0, 3e38f, 3e38f, 0} << 500.0f;
        // The polynomial itself is a finite 1e38 here. It is the scaling to window units that goes
        // over the limit, so a check of the polynomial alone would miss it.
        QTest::newRow("times ten") << QList<float>{0, 0, 0, 0, 1e38f} << 300.0f;
        QTest::newRow("infinite minus infinite") << QList<float>{3e38f, -3e38f, 0, 0, 0} << 100.0f;
    }

    void overflowingSampleRaises()
    {
        QFETCH(QList<float>, coefficients);
        QFETCH(float, I);
        polyplot::Variables variables;
        variables.MM = 40;
        std::tie(variables.A, variables.B, variables.C, variables.D, variables.E) =
            std::tuple(coefficients[0], coefficients[1], coefficients[2], coefficients[3], coefficients[4]);
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, variables.KAN(I));
    }

    void introductionShowsItsTexts()
    {
        // With no steps the window is closed at the first wait. The moment is noted before the
        // close, so it still shows the introduction.
        const Run run = runProgram({});
        QCOMPARE(run.status, 0);
        QVERIFY(run.closedByLearner);
        QCOMPARE(run.moments.size(), 1);
        const Moment& intro = run.moments[0];
        const QList<std::pair<int, QString>> lines = {
            {2, QStringLiteral("このシミュレーションは、１次関数から４次関数までのグラフを")},
            {4, QStringLiteral("表示することができます。")},
            {6, QStringLiteral("４次から次数の高い順に係数を「，」で区切って入力して下さい。")},
            {8, QStringLiteral("例えば、ｙ＝２ｘ＋１の時は、0,0,0,2,1 入力します。")},
            {10, QStringLiteral("キーを押して下さい。")},
        };
        // Looks for anything not black in a strip of text cells. A cell is 10 by 28.8 pixels, and
        // the strip is 28 high so that it does not reach into the row below.
        const auto inked = [&](int column, int row, int width) {
            const QRect cells(column * 10, int(row * 28.8), width * 10, 28);
            return anyPixel(intro.picture, cells, [](QColor c) { return c != Qt::black; });
        };
        for (const auto& [row, text] : lines) {
            // Pins the text to column 8, which comparing the row's text alone need not do.
            QCOMPARE(intro.text.at(8, row).character, text.toUcs4().front());
            QCOMPARE(rowText(intro.text, row), text);
            QVERIFY2(!inked(0, row, 8), qPrintable(text));
            int column = 8;
            for (const char32_t character : text.toUcs4()) {
                // Characters differ in width, as the row with both kana and plain digits shows, so
                // the column moves on by each one's own width. A fixed step would soon look at the
                // wrong cells.
                const int width = screen::cellWidth(character);
                if (character != U' ')
                    QVERIFY2(inked(column, row, width), qPrintable(QString("row %1 column %2").arg(row).arg(column)));
                column += width;
            }
            // The rest of the row up to column 80 and the whole row after it must be black. The
            // texts stand on even rows, so the row after is a blank one.
            QVERIFY(!inked(column, row, 80 - column));
            QVERIFY(!inked(0, row + 1, 80));
        }
    }

    void menuKeysGoOnEraseAndEnd()
    {
        // The 5 goes on, the 9 erases and the 1 ends. After the 1 there is no further wait, so
        // seven steps give seven moments and not eight.
        const Run run = runProgram({type("x"), type("0,0,0,2,1\r"), type("5"), type("0,1,0,-9,0\r"), type("9"),
                                    type("0,0,0,0,0\r"), type("1")});
        QCOMPARE(run.status, 0);
        QVERIFY(!run.closedByLearner);
        QCOMPARE(run.moments.size(), 7);
        // Each probe tells its curve from those that may share the screen with it. At wx 180 the
        // line is at wy 250, well away from the cubic's root at 200.
        const auto line = [](const Moment& m) { return circleNear(m.picture, 100, 290); };
        const auto cubic = [](const Moment& m) { return circleNear(m.picture, 180, 200); };
        const auto zero = [](const Moment& m) { return circleNear(m.picture, 120, 200); };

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
        // Comparing whole pictures also proves that the typed line and the menu texts have gone,
        // not just the circles.
        QCOMPARE(afterErase.picture, run.moments[1].picture); // the bare grid, as at the first input

        const Moment& thirdCurve = run.moments[6];
        // The cubic is not asked about here, because y = 0 passes through (180, 200) too and its
        // probe would answer yes.
        QVERIFY(zero(thirdCurve) && !line(thirdCurve));
    }

    void badLinesAreAskedForAgain()
    {
        const Run run = runProgram({type("x"), type("0,0,0,2,1\r"), type("5"), type("1,2\r"), type("a,b,c,d,e\r"),
                                    type("1e39,0,0,0,0\r"), type("1,2,3,4,5,6\r"), type("\r"), type("0,0,0,0,0\r")});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.moments.size(), 10);
        // Moment 3 already has the line y = 2x + 1 in it, so equality with it shows that a bad
        // line costs the learner nothing drawn before.
        const Moment& firstAsk = run.moments[3];
        // The five bad lines are steps 3 to 7, and their effects are moments 4 to 8.
        for (int i = 4; i <= 8; ++i) {
            const Moment& askedAgain = run.moments[i];
            QCOMPARE(rowText(askedAgain.text, 0), prompt);
            QCOMPARE(rowText(askedAgain.text, 1), QString());
            QCOMPARE(askedAgain.picture, firstAsk.picture); // the typed text is gone, all that was drawn is there
        }
        const Moment& plotted = run.moments[9];
        QVERIFY(showsMenu(plotted.text));
        QVERIFY(circleNear(plotted.picture, 100, 290) && circleNear(plotted.picture, 120, 200));
    }

    void keyTypedWhilePlottingIsTakenAtOnce()
    {
        // The 5 is sent once the first circle of this curve is there. If it were dropped, the
        // program would wait in the key menu and note a fourth moment.
        const Run run =
            runProgram({type("x"), typeThenWhilePlotting("0,0,0,2,1\r", [](Screen& s) { QTest::keyClick(&s, '5'); })});
        QCOMPARE(run.moments.size(), 3);
        const Moment& next = run.moments[2]; // the next input, with no wait in the key menu
        QCOMPARE(rowText(next.text, 0), prompt);
        QVERIFY(!showsMenu(next.text));
        // Both ends of the line are there, so the early key did not cut the curve short.
        QVERIFY(circleNear(next.picture, 100, 290) && circleNear(next.picture, 500, 90));
    }

    void closingEndsTheProgram_data()
    {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<qsizetype>("waits");
        QTest::addColumn<qsizetype>("fewestCircles");
        QTest::addColumn<qsizetype>("mostCircles");
        QTest::newRow("introduction") << QList<Step>{} << qsizetype(1) << qsizetype(0) << qsizetype(0);
        QTest::newRow("input") << QList<Step>{type("x")} << qsizetype(2) << qsizetype(0) << qsizetype(0);
        // The typed part has no Return, so the program waits again within the same line, which
        // makes the third wait.
        QTest::newRow("half-typed input")
            << QList<Step>{type("x"), type("0,0")} << qsizetype(3) << qsizetype(0) << qsizetype(0);
        QTest::newRow("key menu") << QList<Step>{type("x"), type("0,0,0,2,1\r")} << qsizetype(3) << qsizetype(201)
                                  << qsizetype(201);
        // The close comes from the step itself, after the first circle and before the key menu,
        // hence two waits instead of three. At most 200 of the 201 circles may be there, or the
        // program went on drawing after its window had closed.
        QTest::newRow("plotting") << QList<Step>{type("x"),
                                                 typeThenWhilePlotting("0,0,0,2,1\r", [](Screen& s) { s.close(); })}
                                  << qsizetype(2) << qsizetype(1) << qsizetype(200); // the curve is left unfinished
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
