// SPDX-License-Identifier: MIT
#include "typednumbers.h"

#include <QTest>

using namespace windowing;

// Checks two mappings of single characters: asciiForm(), which folds the full-width characters of
// a number, and isMinusDash(), which recognises dashes typed for a minus. Each _data slot fills a
// table, and the slot of the same name runs once for each row. The tables also hold look-alikes
// that must be left alone, so widening either function shows up here. The two sets are kept apart:
// a dash accepted by the second is expected unchanged from the first.
class TypedNumbersTest : public QObject {
    Q_OBJECT

private slots:
    void fullWidthFormsAreTheirAsciiForms_data()
    {
        QTest::addColumn<QChar>("typed");
        QTest::addColumn<QChar>("ascii");
        // Both digit ranges are contiguous, so an offset finds the pair: 3 gives "３" and "3".
        for (char16_t d = 0; d < 10; ++d)
            QTest::addRow("digit %d", int(d)) << QChar(u'０' + d) << QChar(u'0' + d);
        QTest::newRow("full-width plus") << QChar(u'＋') << QChar(u'+');
        QTest::newRow("full-width minus") << QChar(u'－') << QChar(u'-');
        QTest::newRow("minus sign") << QChar(u'\u2212') << QChar(u'-');
        QTest::newRow("full-width point") << QChar(u'．') << QChar(u'.');
        QTest::newRow("full-width comma") << QChar(u'，') << QChar(u',');
        QTest::newRow("full-width e") << QChar(u'ｅ') << QChar(u'e');
        QTest::newRow("full-width E") << QChar(u'Ｅ') << QChar(u'E');
        QTest::newRow("ideographic space") << QChar(u'\u3000') << QChar(u' ');
        // Nothing else is folded: the dashes are a minus only where a sign stands.
        for (const char16_t c :
             std::initializer_list<char16_t>{u'ー', u'\u2010', u'\u2011', u'\u2013', u'﹣', u'²', u'①', u'、', u'。',
                                             u'ａ', u'ｰ', u'〜', u'／', u'＊', u'\uFF0F', u'\uFF1A', u'7'})
            QTest::addRow("U+%04X stays", int(c)) << QChar(c) << QChar(c);
    }
    void fullWidthFormsAreTheirAsciiForms()
    {
        QFETCH(QChar, typed);
        QFETCH(QChar, ascii);
        QCOMPARE(asciiForm(typed), ascii);
    }

    void dashesForAMinus_data()
    {
        QTest::addColumn<QChar>("typed");
        QTest::addColumn<bool>("dash");
        QTest::newRow("long-vowel mark") << QChar(u'ー') << true;
        QTest::newRow("hyphen") << QChar(u'\u2010') << true;
        QTest::newRow("non-breaking hyphen") << QChar(u'\u2011') << true;
        QTest::newRow("en dash") << QChar(u'\u2013') << true;
        QTest::newRow("small hyphen-minus") << QChar(u'﹣') << true;
        // U+2012 lies between the accepted U+2011 and U+2013, so a test for a range of code points
        // in place of a list would fail here.
        QTest::newRow("figure dash") << QChar(u'\u2012') << false;
        QTest::newRow("em dash") << QChar(u'\u2014') << false;
        // Neither function takes this one: it is no dash here, and the table above expects it
        // unfolded.
        QTest::newRow("half-width long-vowel mark") << QChar(u'ｰ') << false;
        QTest::newRow("wave dash") << QChar(u'〜') << false;
        QTest::newRow("katakana middle dot") << QChar(u'・') << false;
        QTest::newRow("ASCII minus is a sign of its own") << QChar(u'-') << false;
        // asciiForm() already turns it into "-", so a caller that folds first never meets it as a
        // dash.
        QTest::newRow("full-width minus is folded instead") << QChar(u'－') << false;
    }
    void dashesForAMinus()
    {
        QFETCH(QChar, typed);
        QFETCH(bool, dash);
        QCOMPARE(isMinusDash(typed), dash);
    }
};

QTEST_APPLESS_MAIN(TypedNumbersTest)
#include "typednumbers_test.moc"
