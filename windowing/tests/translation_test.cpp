// SPDX-License-Identifier: MIT
#include "translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>
#include <QTranslator>

// The test's translations are built in as :/i18n/lessontest_<language>.qm, as a program's are.
class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void desktopLanguageChoosesTheTexts_data()
    {
        // QFETCH in the test finds these columns by name and type, so both must match there.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("words");
        const QString japanese = QStringLiteral("図をコピーしました");
        QTest::newRow("English") << QStringLiteral("en_US") << QStringLiteral("Picture copied");
        // Loading for en_GB can fall back to a file named for plain "en", so one English file
        // serves both countries.
        QTest::newRow("English of another country") << QStringLiteral("en_GB") << QStringLiteral("Picture copied");
        QTest::newRow("Japanese, the texts' own") << QStringLiteral("ja_JP") << japanese;
        QTest::newRow("no language") << QStringLiteral("C") << japanese;
        QTest::newRow("a language with no translation") << QStringLiteral("fr_FR") << japanese;
    }
    void desktopLanguageChoosesTheTexts()
    {
        QFETCH(QString, locale);
        QFETCH(QString, words);
        // Must come first: useDesktopLanguage loads for the default QLocale, which this replaces.
        QLocale::setDefault(QLocale(locale));
        windowing::useDesktopLanguage(QStringLiteral("lessontest"));
        QCOMPARE(QCoreApplication::translate("windowing", "図をコピーしました"), words);
    }

    // Runs after each row. The translator is found as the application's child, and deleting it
    // also uninstalls it; otherwise the English one would still answer in the Japanese rows.
    void cleanup()
    {
        // Each row starts with the texts as written.
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>())
            delete translator;
    }
};

// A QCoreApplication is enough to own and install translators.
QTEST_GUILESS_MAIN(TranslationTest)
#include "translation_test.moc"
