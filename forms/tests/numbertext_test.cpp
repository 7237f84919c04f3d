// SPDX-License-Identifier: MIT
#include "numbertext.h"

#include "typed_signs.h"

#include <QTest>
#include <cfloat>

using namespace forms;

namespace {

// Makes a string from UTF-16 units, so that rows can put in a sign known only when the loop runs.
// char16_t and QChar have the same size, and QString copies the units, so the result outlives the
// list.
QString text(std::initializer_list<char16_t> characters)
{
    return QString(reinterpret_cast<const QChar*>(std::data(characters)), qsizetype(characters.size()));
}

} // namespace

// Tests the reading of numbers from typed text and the writing of numbers as text. The two
// directions meet in standardFormReadsBack, which feeds what the writer gives to the reader. The
// rows hold the rules: reading takes the longest number at the start and gives 0 if there is none.
class NumbersTest : public QObject {
    Q_OBJECT

private slots:
    void leadingNumberReadsThePrefix_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("plain") << "2" << 2.0;
        QTest::newRow("full-width plain") << "３" << 3.0;
        QTest::newRow("blanks and sign") << "  -1.5" << -1.5;
        QTest::newRow("full-width blanks and sign") << "\u3000\u3000－１．５" << -1.5;
        QTest::newRow("minus sign") << "\u22122" << -2.0;
        QTest::newRow("full-width minus") << "－２" << -2.0;
        QTest::newRow("plus sign") << "+3" << 3.0;
        QTest::newRow("full-width plus sign") << "＋３" << 3.0;
        QTest::newRow("point first") << ".5" << 0.5;
        QTest::newRow("full-width point first") << "．５" << 0.5;
        QTest::newRow("trailing point") << "7." << 7.0;
        QTest::newRow("stops at text") << "12abc" << 12.0;
        QTest::newRow("full-width stops at text") << "１２ａｂｃ" << 12.0;
        QTest::newRow("second point ends it") << "1.2.3" << 1.2;
        QTest::newRow("fraction") << "3.5" << 3.5;
        QTest::newRow("full-width fraction") << "３．５" << 3.5;
        QTest::newRow("exponent") << "1.5e2" << 150.0;
        QTest::newRow("full-width exponent") << "１ｅ３" << 1000.0;
        QTest::newRow("signed exponent") << "25E-1" << 2.5;
        QTest::newRow("full-width signed exponent") << "２５Ｅ－１" << 2.5;
        // Widths may change within one number: this is 12.5e-1, so 1.25.
        QTest::newRow("mixed widths") << "1２.５e-1" << 1.25;
        // An exponent needs a digit. Without one, the "e" and any sign after it are treated as
        // text that ends the number.
        QTest::newRow("exponent without digits") << "3e" << 3.0;
        QTest::newRow("exponent sign without digits") << "3e+x" << 3.0;
        QTest::newRow("text") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("sign only") << "-" << 0.0;
        QTest::newRow("point only") << "." << 0.0;
        QTest::newRow("blank inside") << "1 2" << 1.0;
        QTest::newRow("ideographic space inside") << "１\u3000２" << 1.0;
        QTest::newRow("comma ends it") << "3,5" << 3.0;
        QTest::newRow("full-width comma ends it") << "３，５" << 3.0;
        // Unicode gives this character and the circled one below a digit value, so a check of that
        // value alone would let them in.
        QTest::newRow("superscript two is no digit") << "²" << 0.0;
        QTest::newRow("circled one is no digit") << "①" << 0.0;
        QTest::newRow("ideographic full stop is no point") << "3。5" << 3.0;
        // A number too large becomes the largest double with its sign, never infinity.
        QTest::newRow("overflow") << "1e999" << DBL_MAX;
        QTest::newRow("negative overflow") << "-1e999" << -DBL_MAX;
        // Overflows by its 400 digits alone, with no exponent.
        QTest::newRow("long overflow") << QString(400, u'9') << DBL_MAX;
        QTest::newRow("underflow") << "1e-999" << 0.0;
        QTest::newRow("underflow after the point") << "0.05e-400" << 0.0;
        QTest::newRow("overflow after the point") << "0.5e400" << DBL_MAX;
        // The exponent itself is too long for an integer type, so it can't simply be converted.
        // The next row does the same downwards and must end at 0.
        QTest::newRow("huge exponent") << "1e99999999999999999999999" << DBL_MAX;
        QTest::newRow("huge negative exponent after zeros") << "0.000001E-80000100012001210001230001" << 0.0;
        QTest::newRow("largest") << "1.7976931348623157e308" << DBL_MAX;
        // Each full-width digit on both sides of the point: for d = 3, "３．３" must read as 3.3.
        for (char16_t d = 0; d < 10; ++d)
            QTest::addRow("full-width %d", int(d))
                << text({char16_t(u'０' + d), u'．', char16_t(u'０' + d)}) << QString("%1.%1").arg(d).toDouble();
        // Every sign, before the number and before the exponent's digits.
        for (const auto& [sign, value] : typedsigns::signs) {
            // value is used as the factor 1 or -1, so a minus in front of 2 gives -2.
            QTest::addRow("U+%04X first", int(sign)) << text({sign, u'２'}) << 2.0 * value;
            QTest::addRow("U+%04X after blanks", int(sign)) << text({u' ', u'\u3000', sign, u'2'}) << 2.0 * value;
            // 5e1 is 50 and 5e-1 is 0.5, so the sign's value picks between the two.
            QTest::addRow("U+%04X in the exponent", int(sign))
                << text({u'５', u'ｅ', sign, u'１'}) << (value > 0 ? 50.0 : 0.5);
        }
        // A dash counts as a sign only where a sign may stand. After a digit or a point it ends
        // the number.
        QTest::newRow("dash after a digit ends the number") << "2ー3" << 2.0;
        QTest::newRow("dash after the point ends the number") << "2.\u20135" << 2.0;
        QTest::newRow("dash alone") << "ー" << 0.0;
        QTest::newRow("two dashes") << "ーー2" << 0.0;
        QTest::newRow("dash after a sign") << "+ー2" << 0.0;
        // The exponent has had its sign, so the dash is no digit and the whole exponent is
        // dropped, leaving 2.
        QTest::newRow("dash after the exponent's sign") << "2e-ー1" << 2.0;
        QTest::newRow("em dash is no minus") << "\u20142" << 0.0;
        QTest::newRow("half-width long-vowel mark is no minus") << "ｰ2" << 0.0;
    }
    void leadingNumberReadsThePrefix()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        // QCOMPARE allows doubles a tiny relative difference, so the last bit need not agree.
        QCOMPARE(leadingNumber(text), expected);
    }

    void standardFormWritesShortestText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("whole") << 2.0 << "2";
        QTest::newRow("half") << 0.5 << "0.5";
        QTest::newRow("negative half") << -0.5 << "-0.5";
        // The sum is stored as 0.30000000000000004; at fifteen significant digits that is 0.3.
        QTest::newRow("fifteen digits") << 0.1 + 0.2 << "0.3";
        QTest::newRow("large plain") << 123456789012345.0 << "123456789012345";
        QTest::newRow("needs exponent") << 1e16 << "1E+16";
        // 1e15 has sixteen digits, one more than are written plainly, so it goes over to the
        // exponent form.
        QTest::newRow("fifteen-digit boundary") << 1e15 << "1E+15";
        QTest::newRow("small") << 0.0001 << "0.0001";
        QTest::newRow("tiny") << 0.00001 << "1E-05";
        // Rounding to fifteen digits goes upwards here, so the text stands for slightly more than
        // DBL_MAX.
        QTest::newRow("largest") << DBL_MAX << "1.79769313486232E+308";
    }
    void standardFormWritesShortestText()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(standardNumberText(value), expected);
    }

    void standardFormReadsBack_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("step") << 12.5;
        QTest::newRow("negative") << -3.25;
        QTest::newRow("exponent") << 2.5e20;
        // The written text lies just above the range of a double, so reading it back relies on
        // leadingNumber stopping at DBL_MAX.
        QTest::newRow("largest") << DBL_MAX;
    }
    void standardFormReadsBack()
    {
        QFETCH(double, value);
        const double back = leadingNumber(standardNumberText(value));
        QVERIFY(std::isfinite(back));
        // Fifteen significant digits are off by at most 5 parts in 10^15, which is within this
        // limit.
        QVERIFY(qAbs(back - value) <= qAbs(value) * 1e-14);
    }

    void paddedFormHasBlankUnlessNegative_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        // The blank stands where a negative number has its minus, so 3 gives " 3" and -1 gives
        // "-1".
        QTest::newRow("zero") << 0.0 << " 0";
        QTest::newRow("three") << 3.0 << " 3";
        QTest::newRow("forty-five") << 45.0 << " 45";
        QTest::newRow("245") << 245.0 << " 245";
        QTest::newRow("minus one") << -1.0 << "-1";
    }
    void paddedFormHasBlankUnlessNegative()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(paddedNumberText(value), expected);
    }
};

// No application object is made: the functions work on strings and numbers only.
QTEST_APPLESS_MAIN(NumbersTest)
#include "numbertext_test.moc"
