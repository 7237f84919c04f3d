// The option buttons and the end button.
#include "fall.h"
#include "window_testing.h"

#include <QApplication>
#include <QTimer>

using namespace balldrop;
using forms::Twips;

class OptionsTest : public QObject {
    Q_OBJECT

private slots:
    void scaleOptionsShowAndHideAllLines()
    {
        Form1 form;
        form.Show();
        const QPoint lastTick(4700 / pixelsPerTwip, (900 + 125 * 50) / pixelsPerTwip);
        form.Option1.setValue(true);
        QVERIFY(wholeScaleShown(form, true));
        QCOMPARE(form.grab().toImage().pixelColor(lastTick), QColor(Qt::black));
        form.Option2.setValue(true);
        QVERIFY(wholeScaleShown(form, false));
        QCOMPARE(form.grab().toImage().pixelColor(lastTick), QColor(Qt::white));
    }

    void dataOptions_data()
    {
        QTest::addColumn<DataChoice>("before");
        QTest::addColumn<DataChoice>("after");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("first half erases") << All << FirstHalf << QList<int>{};
        QTest::newRow("none erases") << FirstHalf << NoRows << QList<int>{};
        QTest::newRow("all keeps") << FirstHalf << All << QList<int>{0, 1, 2};
    }
    void dataOptions()
    {
        QFETCH(DataChoice, before);
        QFETCH(DataChoice, after);
        QFETCH(QList<int>, rows);
        Form1 form;
        form.Show();
        form.Option1.setValue(true);
        choose(form, before, Keep);
        form.Command2.click();
        runTicks(form, 10);
        QCOMPARE(printedRows(form), (QList<int>{0, 1, 2}));
        choose(form, after, Keep);
        QCOMPARE(printedRows(form), rows);
        // Nothing else changes: the ball, the label, the trail balls and the scale.
        QCOMPARE(form.Shape1[0].Top(), 1160);
        QCOMPARE(form.Label1.Caption(), " 2秒");
        QCOMPARE(visibleTrailBalls(form), (QList<int>{1, 2, 3}));
        QVERIFY(wholeScaleShown(form, true));
    }

    void rowsSurviveBeingCoveredAndUncovered()
    {
        Form1 form;
        form.Show();
        form.Option3.setValue(true);
        form.Command2.click();
        runTicks(form, 10);
        form.hide();
        form.show();
        form.repaint();
        QCOMPARE(printedRows(form), (QList<int>{0, 1, 2}));
    }

    void notKeepingHidesTheTrailBalls()
    {
        Form1 form;
        form.Show();
        form.Option6.setValue(true);
        form.Command2.click();
        runTicks(form, 10);
        QCOMPARE(visibleTrailBalls(form), (QList<int>{1, 2, 3}));
        form.Option7.setValue(true);
        QVERIFY(visibleTrailBalls(form).isEmpty());
        QCOMPARE(form.Shape1[0].Top(), 1160);
        QVERIFY(form.Shape1[0].isVisible());
        QCOMPARE(form.Label1.Caption(), " 2秒");
    }

    void closingEndsTheProgramMidFall()
    {
        Form1 form;
        form.Show();
        form.Command2.click();
        runTicks(form, 3);
        QVERIFY(!forms::programEnded());
        QTimer::singleShot(0, &form, &QWidget::close);
        QTimer::singleShot(2000, &form, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(forms::programEnded());
    }

    void endButtonEndsTheProgramMidFall()
    {
        Form1 form;
        form.Show();
        form.Command2.click();
        runTicks(form, 3);
        QTimer::singleShot(0, &form.Command1, &QAbstractButton::click);
        QTimer::singleShot(2000, &form, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(form.isVisible()); // ended by the button, not by the window closing
    }
};

QTEST_MAIN(OptionsTest)
#include "options_test.moc"
