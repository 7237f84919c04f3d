// SPDX-License-Identifier: MIT
#include "fonts.h"

#include <QFontInfo>
#include <QTest>

using namespace forms;

// Each row asks makeFont for a design family and compares the family Qt really draws with, so the
// expected fonts must be installed where the test runs. The last row covers a family that is drawn
// as itself.
class FontsTest : public QObject {
    Q_OBJECT

private slots:
    void designFontsAreDrawnWithTheirStandIns_data()
    {
        QTest::addColumn<QString>("design");
        QTest::addColumn<QString>("drawn");
        QTest::newRow("gothic") << QStringLiteral("ＭＳ Ｐゴシック") << QStringLiteral("IPAPGothic");
        QTest::newRow("mincho") << QStringLiteral("ＭＳ Ｐ明朝") << QStringLiteral("IPAPMincho");
        QTest::newRow("brush") << QStringLiteral("HG行書体") << QStringLiteral("AoyagiKouzanFontT");
        QTest::newRow("installed") << QStringLiteral("DejaVu Sans") << QStringLiteral("DejaVu Sans");
    }

    void designFontsAreDrawnWithTheirStandIns()
    {
        QFETCH(QString, design);
        QFETCH(QString, drawn);
        const QFont font = makeFont({design, 12});
        // QFontInfo reports the font that was matched, whereas QFont::family() would only repeat
        // the request.
        QCOMPARE(QFontInfo(font).family(), drawn);
        // 12 points at 96 dots per inch are 12 × 96 / 72 = 16 pixels.
        QCOMPARE(font.pixelSize(), 16);
    }
};

QTEST_MAIN(FontsTest)

#include "fonts_test.moc"
