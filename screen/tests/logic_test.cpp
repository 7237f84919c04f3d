// SPDX-License-Identifier: MIT
#include "arithmetic.h"
#include "coordinates.h"
#include "inputline.h"
#include "textgrid.h"

#include "typed_signs.h"

#include <QTest>
#include <stdexcept>

using namespace screen;

// Checks the parts that need no window: reading numbers from a line, arithmetic, the text grid and
// the coordinate mappings. A function ending in _data fills the table for the test of the same
// name, which runs once for each row.
class LogicTest : public QObject {
    Q_OBJECT

private slots:
    void parsesInputLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QList<float>>("numbers");
        // Stands in the rows of rejected lines, where the numbers are not compared.
        const QList<float> none;
        QTest::newRow("example line") << "0,0,0,2,1" << true << QList<float>{0, 0, 0, 2, 1};
        QTest::newRow("full-width example line") << "０，０，０，２，１" << true << QList<float>{0, 0, 0, 2, 1};
        QTest::newRow("prompt's example") << "0,1,0,-9,0" << true << QList<float>{0, 1, 0, -9, 0};
        QTest::newRow("full-width prompt's example") << "０，１，０，－９，０" << true << QList<float>{0, 1, 0, -9, 0};
        QTest::newRow("minus sign") << "0,1,0,\u22129,0" << true << QList<float>{0, 1, 0, -9, 0};
        QTest::newRow("full-width digits, ASCII commas") << "０,０,０,２,１" << true << QList<float>{0, 0, 0, 2, 1};
        // Widths may mix inside one number as well as between numbers: "1２" is 12 and "0.５" is
        // 0.5.
        QTest::newRow("mixed widths") << "1２，0.５,０,0，3" << true << QList<float>{12, 0.5f, 0, 0, 3};
        QTest::newRow("blanks round numbers") << " 0 , 1 ,0,-9,0" << true << QList<float>{0, 1, 0, -9, 0};
        QTest::newRow("ideographic spaces round numbers")
            << "\u3000０\u3000，１\u3000,0,-9,0" << true << QList<float>{0, 1, 0, -9, 0};
        QTest::newRow("exponent") << "1e2,0,0,0,0" << true << QList<float>{100, 0, 0, 0, 0};
        QTest::newRow("full-width exponent") << "１ｅ３,0,0,0,0" << true << QList<float>{1000, 0, 0, 0, 0};
        // A point needs digits on only one side: "-.5" and "2." are both numbers.
        QTest::newRow("signs and points") << "+1.5,-.5,2.,3E-1,-0" << true << QList<float>{1.5f, -0.5f, 2, 0.3f, 0};
        QTest::newRow("full-width signs and points")
            << "＋１．５，－．５，２．，３Ｅ－１，－０" << true << QList<float>{1.5f, -0.5f, 2, 0.3f, 0};
        // Just below the largest single-precision value, about 3.4028e38.
        QTest::newRow("largest single") << "3.4e38,0,0,0,0" << true << QList<float>{3.4e38f, 0, 0, 0, 0};
        QTest::newRow("empty") << "" << false << none;
        QTest::newRow("too few") << "1,2,3,4" << false << none;
        QTest::newRow("too many") << "1,2,3,4,5,6" << false << none;
        QTest::newRow("trailing comma") << "1,2,3,4,5," << false << none;
        QTest::newRow("empty field") << "1,,3,4,5" << false << none;
        QTest::newRow("text") << "a,b,c,d,e" << false << none;
        QTest::newRow("text after number") << "1,2,3x,4,5" << false << none;
        QTest::newRow("blank inside number") << "1 0,2,3,4,5" << false << none;
        // 1e39 fits double precision but not single, so a line is not accepted merely because its
        // numbers can be read as doubles. The next row is too large even for a double.
        QTest::newRow("beyond single precision") << "1e39,0,0,0,0" << false << none;
        QTest::newRow("beyond double precision") << "0,0,0,0,1e400" << false << none;
        // The words inf and nan and hexadecimal numbers are accepted by common conversions such as
        // strtod; these rows keep them out of a typed line.
        QTest::newRow("infinity") << "inf,0,0,0,0" << false << none;
        QTest::newRow("not a number") << "0,nan,0,0,0" << false << none;
        QTest::newRow("hexadecimal") << "0x10,0,0,0,0" << false << none;
        QTest::newRow("full-width text") << "ａ，ｂ，ｃ，ｄ，ｅ" << false << none;
        QTest::newRow("ideographic comma is no comma") << "0、1、0、-9、0" << false << none;
        // Unicode gives the superscript two the digit value 2, so a test on that value alone would
        // let it through.
        QTest::newRow("superscript two is no digit") << "²,0,0,0,0" << false << none;
        QTest::newRow("blank inside full-width number") << "１\u3000０,2,3,4,5" << false << none;
        // The full-width digits follow one another from ０, so adding d gives each in turn; 7 makes
        // the line "７,0,0,0,７". The digit stands in the first and the last field.
        for (char16_t d = 0; d < 10; ++d)
            QTest::addRow("full-width %d", int(d))
                << QString("%1,0,0,0,%1").arg(QChar(u'０' + d)) << true << QList<float>{float(d), 0, 0, 0, float(d)};
        // Every sign, before a number, after blanks and before the exponent's digits.
        for (const auto& [sign, value] : typedsigns::signs)
            QTest::addRow("U+%04X", int(sign))
                << QString("s２,0，\u3000s.5,0,５ｅs１").replace(u's', QChar(sign)) << true
                << QList<float>{2.0f * value, 0, 0.5f * value, 0, value > 0 ? 50.0f : 0.5f};
        // The long-vowel mark counts as a minus only where a sign may stand. The rows below put it
        // after a digit, inside a number, in place of commas, alone and after another sign, and
        // each is rejected.
        QTest::newRow("Mozc's minus after a comma") << "０，０，１，０，ー９" << true << QList<float>{0, 0, 1, 0, -9};
        QTest::newRow("dash after a digit") << "0,0,1,0,9ー" << false << none;
        QTest::newRow("dash inside a number") << "0,0,1,1ー0,9" << false << none;
        QTest::newRow("dash as a comma") << "0ー0ー1ー0ー9" << false << none;
        QTest::newRow("dash alone") << "0,0,1,0,ー" << false << none;
        QTest::newRow("dash after a sign") << "0,0,1,0,-ー9" << false << none;
        QTest::newRow("em dash is no minus") << "0,0,1,0,\u20149" << false << none;
    }

    void parsesInputLine()
    {
        QFETCH(QString, line);
        QFETCH(bool, accepted);
        QFETCH(QList<float>, numbers);
        const auto parsed = parseNumbers(line, 5);
        // Compared before the value is used: a failed QCOMPARE leaves the function, so the
        // optional is read only when it holds numbers.
        QCOMPARE(parsed.has_value(), accepted);
        if (accepted)
            QCOMPARE(*parsed, numbers);
    }

    // Negative values have real results for whole powers, with the sign kept for odd ones:
    // (-1.5)^3 is -3.375. The results here are exact in binary, so rounding plays no part.
    void raisesToWholePower_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("power");
        QTest::addColumn<float>("expected");
        QTest::newRow("(-2)^2") << -2.0f << 2 << 4.0f;
        QTest::newRow("(-2)^3 keeps the sign") << -2.0f << 3 << -8.0f;
        QTest::newRow("(-2)^4") << -2.0f << 4 << 16.0f;
        QTest::newRow("(-1.5)^3") << -1.5f << 3 << -3.375f;
        QTest::newRow("0.5^2") << 0.5f << 2 << 0.25f;
        QTest::newRow("5^4") << 5.0f << 4 << 625.0f;
        QTest::newRow("0^3") << 0.0f << 3 << 0.0f;
    }

    void raisesToWholePower()
    {
        QFETCH(float, value);
        QFETCH(int, power);
        QFETCH(float, expected);
        QCOMPARE(PnFXy(value, power), expected);
    }

    void overflowCheckRaisesOnlyOnOverflow()
    {
        // Near the top of single precision but still finite: it must come back unchanged, while
        // ten times it is past the range and becomes infinite.
        const float huge = 3e38f;
        QCOMPARE(PnErrSetCal(-huge), -huge);
        QCOMPARE(PnErrSetCal(0.0f), 0.0f);
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, PnErrSetCal(huge * 10));
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, PnErrSetCal(-huge * 10));
        // Infinity minus infinity is not a number. That compares false with any limit, so a check
        // of the form "greater than the largest value" alone would miss it.
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, PnErrSetCal(huge * 10 - huge * 10));
    }

    void cellWidths_data()
    {
        QTest::addColumn<uint>("character");
        QTest::addColumn<int>("width");
        QTest::newRow("digit") << uint(U'0') << 1;
        QTest::newRow("comma") << uint(U',') << 1;
        // Width belongs to the character, not to the script: this katakana takes one cell, the
        // ordinary シ below takes two.
        QTest::newRow("half-width katakana") << uint(U'ｱ') << 1;
        QTest::newRow("hiragana") << uint(U'こ') << 2;
        QTest::newRow("katakana") << uint(U'シ') << 2;
        QTest::newRow("kanji") << uint(U'関') << 2;
        QTest::newRow("ideographic comma") << uint(U'、') << 2;
        QTest::newRow("corner bracket") << uint(U'「') << 2;
        QTest::newRow("full-width comma") << uint(U'，') << 2;
        QTest::newRow("full-width letter") << uint(U'ｙ') << 2;
        QTest::newRow("full-width parenthesis") << uint(U'（') << 2;
        QTest::newRow("long-vowel mark") << uint(U'ー') << 2;
        QTest::newRow("small hyphen-minus") << uint(U'﹣') << 2;
        // Narrow, unlike the long-vowel mark above, so the dashes cannot share one width.
        QTest::newRow("en dash") << uint(U'\u2013') << 1;
    }

    void cellWidths()
    {
        QFETCH(uint, character);
        QFETCH(int, width);
        QCOMPARE(cellWidth(char32_t(character)), width);
    }

    void fullWidthCharactersTakeTwoColumns()
    {
        TextGrid grid;
        grid.locate(8, 8);
        // Fourteen full-width characters from column 8 fill columns 8 to 35, the last of them
        // starting at 34. The nine characters of "0,0,0,2,1" take 36 to 44, the blank 45, and six
        // more wide ones 46 to 57, which leaves the cursor at 58.
        grid.print(QStringLiteral("例えば、ｙ＝２ｘ＋１の時は、0,0,0,2,1 入力します。"), 7);
        QCOMPARE(grid.at(8, 8).character, U'例');
        QVERIFY(grid.at(9, 8).rightHalf);
        QCOMPARE(grid.at(10, 8).character, U'え');
        QCOMPARE(grid.at(34, 8).character, U'、');
        QCOMPARE(grid.at(36, 8).character, U'0');
        QCOMPARE(grid.at(37, 8).character, U',');
        QCOMPARE(grid.at(46, 8).character, U'入');
        QCOMPARE(grid.at(56, 8).character, U'。');
        QCOMPARE(grid.cursor(), QPoint(58, 8));
        // Character 0 marks an empty cell; the one left of the start must stay so.
        QCOMPARE(grid.at(7, 8).character, char32_t(0));
    }

    void wideCharacterDoesNotSplitAtRowEnd()
    {
        TextGrid grid;
        grid.locate(79, 0);
        grid.print(QStringLiteral("あ"), 7);
        // Column 79 is the last of the row and あ needs two cells, so the cell stays empty and the
        // whole character goes to the start of the next row.
        QCOMPARE(grid.at(79, 0).character, char32_t(0));
        QCOMPARE(grid.at(0, 1).character, U'あ');
        QCOMPARE(grid.cursor(), QPoint(2, 1));
    }

    void overwritingHalfBlanksWideCharacter()
    {
        TextGrid grid;
        grid.print(QStringLiteral("あい"), 7);
        // Column 1 is the right half of あ. Writing there must empty column 0 too, or half a
        // character would remain.
        grid.locate(1, 0);
        grid.print(QStringLiteral("x"), 7);
        QCOMPARE(grid.at(0, 0).character, char32_t(0));
        QCOMPARE(grid.at(1, 0).character, U'x');
        QCOMPARE(grid.at(2, 0).character, U'い');
        // The other way round: column 2 is the left half of い, so column 3 must lose its
        // right-half mark.
        grid.locate(2, 0);
        grid.print(QStringLiteral("y"), 7);
        QVERIFY(!grid.at(3, 0).rightHalf);
    }

    void printingStopsAtTheLastCell()
    {
        TextGrid grid;
        grid.locate(78, 24);
        QVERIFY(grid.hasRoomFor(2));
        // Two cells are left at the end of the last row, so "a" and "b" fit and "c" is dropped.
        // The first cell of the grid is checked below because printing must not go round to the
        // top.
        grid.print(QStringLiteral("abc"), 7);
        QCOMPARE(grid.at(78, 24).character, U'a');
        QCOMPARE(grid.at(79, 24).character, U'b');
        QVERIFY(!grid.hasRoomFor(1));
        QCOMPARE(grid.at(0, 0).character, char32_t(0));
    }

    // The picture has the shape 500 to 450, or 10 to 9, and is centred in the area. At 1920 by
    // 1080 the height decides: 1080 × 10 / 9 = 1200 wide, with (1920 - 1200) / 2 = 360 left over
    // on each side.
    void picturesKeepTheAspect_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QRect>("picture");
        QTest::newRow("exact") << QSize(800, 720) << QRect(0, 0, 800, 720);
        QTest::newRow("wide") << QSize(1200, 720) << QRect(200, 0, 800, 720);
        QTest::newRow("tall") << QSize(800, 900) << QRect(0, 90, 800, 720);
        QTest::newRow("projector") << QSize(1920, 1080) << QRect(360, 0, 1200, 1080);
    }

    void picturesKeepTheAspect()
    {
        QFETCH(QSize, area);
        QFETCH(QRect, picture);
        QCOMPARE(fitAspect(area, QSizeF(500, 450)), picture);
    }

    // Both axes scale by 1.6, as 800 / 500 = 720 / 450. The point (100, 290) is 50 and 340 from
    // the first corner, which gives (80, 544).
    void windowCoordinatesMapOntoPicture_data()
    {
        QTest::addColumn<QPointF>("window");
        QTest::addColumn<QPointF>("pixel");
        QTest::newRow("first corner at top-left") << QPointF(50, -50) << QPointF(0, 0);
        QTest::newRow("second corner at bottom-right") << QPointF(550, 400) << QPointF(800, 720);
        QTest::newRow("origin of the graph") << QPointF(300, 200) << QPointF(400, 400);
        QTest::newRow("y grows downward") << QPointF(100, 290) << QPointF(80, 544);
    }

    void windowCoordinatesMapOntoPicture()
    {
        QFETCH(QPointF, window);
        QFETCH(QPointF, pixel);
        const QTransform transform = windowToPicture(QRectF(QPointF(50, -50), QPointF(550, 400)), QSizeF(800, 720));
        QCOMPARE(transform.map(window), pixel);
    }
};

// Without a GUI application these tests run where there is no display, so nothing in them may need
// a widget or a window.
QTEST_GUILESS_MAIN(LogicTest)
#include "logic_test.moc"
