// SPDX-License-Identifier: MIT
#include "application.h"
#include "picture_copy.h"
#include "screens.h"
#include "window_testing.h"

#include <QApplication>

using namespace balldrop;

class PictureCopyTest : public QObject {
    Q_OBJECT

private slots:
    // Pictures, ball, scale, rows and trail at 200 %, whatever the zoom; the fall goes on
    // as it was.
    void copiesTheFallAtTwiceItsSize_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("held");
        for (int percent : {100, 150, 200}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %, falling").arg(percent))) << percent << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 %, held").arg(percent))) << percent << true;
        }
    }
    void copiesTheFallAtTwiceItsSize()
    {
        QFETCH(int, percent);
        QFETCH(bool, held);
        forms::Application application;
        Form1 form(application);
        screens::moveOnto(form, screens::board);
        form.ShowWindow();
        choose(form, All, Keep);
        form.Option1.click();
        press(form, OneSecond);
        runTicks(form, 22);
        if (held)
            form.PauseOrResume();
        application.zoom().setPercent(percent);
        QVERIFY(picturecopy::activateWithFocusOn(form.Command2));
        const double zoom = form.display().zoom();
        const QColor background = form.Picture1.palette().color(QPalette::Base);
        const std::tuple<QRect, const char*, QSize> pictures[] = {
            {form.Picture1.geometry(), ":/pictures/tower.svg", {253, 414}},
            {form.Picture2.geometry(), ":/pictures/watcher.svg", {183, 415}}};
        const QImage before = form.grab().toImage();
        const auto printed = form.surface().printedTexts().size();

        const QImage picture = picturecopy::copiedByKey(form.Command2);
        QCOMPARE(picture.size(), QSize(expected::clientWidth, expected::clientHeight) * 2 / pixelsPerTwip);
        QCOMPARE(form.isPaused(), held);
        QCOMPARE(form.Timer1.isTicking(), !held);
        QCOMPARE(form.Timer1.Interval(), expected::tickMilliseconds);
        form.Timer1.setEnabled(false); // no tick from here to the picture it is compared with
        if (held) {                    // a running fall may have ticked since
            QCOMPARE(picturecopy::differingPixels(form.grab().toImage(), before, picturecopy::controlsOf(form)), 0);
            QCOMPARE(form.tickCount, 22);
            QCOMPARE(form.surface().printedTexts().size(), printed);
        }
        QCOMPARE(picturecopy::announced(form), "図をコピーしました");

        const QRegion copiedControls = picturecopy::controlsOf(form, 2.0 / form.display().zoom());
        application.zoom().setPercent(200);
        QCOMPARE(picturecopy::differingPixels(picture, form.grab().toImage(),
                                              copiedControls + picturecopy::controlsOf(form)),
                 0);
        // The pictures are drawn afresh from their sources at the copy's scale, not enlarged
        // from the window's pixels. The copy draws each box through a painter that takes it
        // from its place at the zoom to the copy's scale.
        const double scale = 2.0 / zoom;
        const QImage copied = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (const auto& [place, source, natural] : pictures) {
            // Its edges may share pixels with what lies beside it.
            const QRect inside =
                QRectF(QPointF(place.topLeft()) * scale, QSizeF(place.size()) * scale).toRect().adjusted(1, 1, -1, -1);
            const QImage expected =
                pictureAt(source, natural, place.size(), zoom, background, scale, place.topLeft(), picture.size());
            QVERIFY2(copied.copy(inside) == expected.copy(inside), source);
        }
    }
};

SCHOOL_SCREENS_TEST_MAIN(PictureCopyTest)

#include "picturecopy_test.moc"
