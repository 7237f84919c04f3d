// SPDX-License-Identifier: MIT
#include "screen_picture.h"

#include <QTest>
#include <QTimer>
#include <stdexcept>

using namespace screen;
using namespace screenpicture;

// Plays both user and program against a Screen: key and close events go in, statements such as
// PsINPUT and PsLINE run, and the outcome is read back as key strings, rows of text or pixels of a
// grab. Each test and data row starts with a fresh window from init, whose coordinates the
// expected pixels depend on. The tests of waiting act from inside a blocking call, through the
// waitingForKey signal or a timer, and a close reaches the program as a ProgramEnd exception.
class WindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Screen> screen;

private slots:
    void init()
    {
        screen = std::make_unique<Screen>();
        // closingEndsEveryWait tells an open window from a closed one by isVisible, so the window
        // has to be shown first.
        screen->show();
        // 500 units across and 450 down on an 800 × 720 picture make 1.6 pixels a unit both ways,
        // so circles stay round and (300, 200) falls on pixel (400, 400).
        screen->PsWINDOW1(50, -50, 550, 400);
    }

    // Destroying the window also drops the connections and pending timers that have it as their
    // context, so the 10 s timer of one test cannot fire in the next.
    void cleanup() { screen.reset(); }

    void keysWaitInOrder()
    {
        QTest::keyClicks(screen.get(), "a1");
        QTest::keyClick(screen.get(), Qt::Key_Shift); // no character: not a key for the queue
        QTest::keyClick(screen.get(), Qt::Key_Return);
        QTest::keyClick(screen.get(), Qt::Key_Backspace);
        QCOMPARE(screen->PfINKEY24(), u"a");
        QCOMPARE(screen->PfINKEY24(), u"1");
        QCOMPARE(screen->PfINKEY24(), u"\r");
        QCOMPARE(screen->PfINKEY24(), u"\b");
        // The fifth poll comes back empty rather than blocking, which also shows that Shift queued
        // nothing.
        QCOMPARE(screen->PfINKEY24(), QString());
    }

    void readsTypedLine_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<float>>("numbers");
        QTest::addColumn<QString>("echo");
        QTest::newRow("plain") << "1,2,3,4,5\r" << QList<float>{1, 2, 3, 4, 5} << "1,2,3,4,5";
        QTest::newRow("backspace") << "1,2,3,4,56\b\r" << QList<float>{1, 2, 3, 4, 5} << "1,2,3,4,5";
        QTest::newRow("backspace on empty line") << "\b\b0,0,0,0,7\r" << QList<float>{0, 0, 0, 0, 7} << "0,0,0,0,7";
        QTest::newRow("too few, then again") << "1,2\r5,4,3,2,1\r" << QList<float>{5, 4, 3, 2, 1} << "5,4,3,2,1";
        // The rejected line has 14 characters and the good one 9, so five would be left on the row
        // if the retry did not erase them.
        QTest::newRow("longer bad line erased")
            << "9,9,9,9,9,9,99\r1,2,3,4,5\r" << QList<float>{1, 2, 3, 4, 5} << "1,2,3,4,5";
        QTest::newRow("empty line, then again") << "\r-1,0,0,0,2\r" << QList<float>{-1, 0, 0, 0, 2} << "-1,0,0,0,2";
        QTest::newRow("control key ignored") << "\t1,2,3,4,5\r" << QList<float>{1, 2, 3, 4, 5} << "1,2,3,4,5";
    }

    void readsTypedLine()
    {
        QFETCH(QString, typed);
        QFETCH(QList<float>, numbers);
        QFETCH(QString, echo);
        // The whole input is queued before PsINPUT runs, so it finds its keys waiting. The extra x
        // shows that reading stops at the Enter that completes the line.
        QTest::keyClicks(screen.get(), typed + "x");
        screen->PsLOCATE(0, 1);
        screen->PsINPUTs(QStringLiteral("入力?"));
        float a = 0, b = 0, c = 0, d = 0, e = 0;
        screen->PsINPUT({a, b, c, d, e});
        QCOMPARE((QList<float>{a, b, c, d, e}), numbers);
        QCOMPARE(rowText(screen->textLayer(), 1), QStringLiteral("入力?") + echo);
        // Rejected lines are typed again on the same row, so even after a retry nothing has moved
        // down to row 2.
        QCOMPARE(rowText(screen->textLayer(), 2), QString());
        QCOMPARE(screen->PfINKEY24(), u"x"); // Enter was taken, the next key still waits
    }

    void closingEndsEveryWait_data()
    {
        QTest::addColumn<bool>("input");
        QTest::newRow("line input") << true;
        QTest::newRow("key poll") << false;
    }

    void closingEndsEveryWait()
    {
        QFETCH(bool, input);
        connect(screen.get(), &Screen::waitingForKey, screen.get(), [this] {
            // A second wait after the close would block for good; this other exception type makes
            // the check for ProgramEnd fail instead.
            if (!screen->isVisible()) // fail rather than hang
                throw std::runtime_error("still waiting after the window was closed");
            screen->close();
        });
        float a, b, c, d, e;
        if (input)
            QVERIFY_THROWS_EXCEPTION(ProgramEnd, screen->PsINPUT({a, b, c, d, e}));
        else
            QVERIFY_THROWS_EXCEPTION(ProgramEnd, screen->PfINKEY24());
    }

    // A program's poll loop sleeps after a poll that found no key, and a key or a close
    // that comes while it sleeps acts at once.
    void keyOrCloseWakesTheSleepingPoll_data()
    {
        QTest::addColumn<bool>("close");
        QTest::newRow("key") << false;
        QTest::newRow("close") << true;
    }

    void keyOrCloseWakesTheSleepingPoll()
    {
        QFETCH(bool, close);
        int polls = 0;
        connect(screen.get(), &Screen::waitingForKey, screen.get(), [&] { ++polls; });
        QTimer::singleShot(100, screen.get(), [&] {
            if (close)
                screen->close();
            else
                QTest::keyClick(screen.get(), '7');
        });
        // In the key case this close ends a stuck loop with ProgramEnd, which nothing there
        // expects, so the test fails.
        QTimer::singleShot(10'000, screen.get(), [&] { screen->close(); }); // fail rather than hang
        QString key;
        const auto pollLoop = [&] {
            do {
                key = screen->PfINKEY24();
                screen->PbCheckTrapMsg();
            } while (key.isEmpty());
        };
        if (close) {
            QVERIFY_THROWS_EXCEPTION(ProgramEnd, pollLoop());
        } else {
            pollLoop();
            QCOMPARE(key, u"7");
        }
        // The poll that returns 7 and the check after it must not signal a wait, or the count
        // would be above 2.
        QCOMPARE(polls, 2); // the poll, and the sleep after it: no polling meanwhile
    }

    void closingEndsAtTheNextStatement()
    {
        screen->PbCheckTrapMsg();
        // A posted event stays in the queue until events are processed, so the exception shows
        // that PbCheckTrapMsg itself does so; calling close() would act before the statement
        // began.
        QCoreApplication::postEvent(screen.get(), new QCloseEvent);
        QVERIFY_THROWS_EXCEPTION(ProgramEnd, screen->PbCheckTrapMsg());
    }

    void linesAreClippedToTheWindow()
    {
        screen->resize(1200, 720); // the picture keeps its aspect, centred with margins
        screen->PsLINE(0, 100, 600, 100, 15);
        const QImage image = screen->grab().toImage();
        // The 800 pixel picture in a 1200 pixel window leaves 200 at each side, so its columns are
        // 200 to 999. The line runs 50 units past both edges and must stop there; its row is (100
        // + 50) × 1.6 = 240.
        QCOMPARE(image.pixelColor(199, 240), QColor(Qt::black));
        QCOMPARE(image.pixelColor(200, 240), QColor(Qt::white));
        QCOMPARE(image.pixelColor(999, 240), QColor(Qt::white));
        QCOMPARE(image.pixelColor(1000, 240), QColor(Qt::black));
    }

    void circleIsOutlineRoundThePoint()
    {
        screen->PsCIRCLE(300, 200, 2.5f, 13, 1);
        const QImage image = screen->grab().toImage();
        const QPoint centre = pixel(300, 200);
        QCOMPARE(image.pixelColor(centre), QColor(Qt::black));
        // The radius of 2.5 units is 4 pixels at 1.6 pixels a unit.
        for (const QPoint ring : {QPoint(4, 0), QPoint(-4, 0), QPoint(0, 4), QPoint(0, -4)})
            QVERIFY2(isMagenta(image.pixelColor(centre + ring)),
                     qPrintable(QString("at %1,%2").arg(ring.x()).arg(ring.y())));
        QCOMPARE(image.pixelColor(centre + QPoint(8, 0)), QColor(Qt::black));
    }

    void textClearKeepsTheGraphics()
    {
        screen->PsSYMBOL40(300, 100, QStringLiteral("Ｙ"), 1, 1, 15);
        screen->PsLOCATE(0, 0);
        screen->PsPRINTs(QStringLiteral("あいう"));
        const QRect symbol(pixel(300, 100), QSize(20, 20));
        // Three full-width characters take six cells of 800 / 80 = 10 pixels, and a row is 720 /
        // 25 = 28.8 pixels high.
        const QRect text(0, 0, 60, 28);
        auto inked = [](const QImage& image, const QRect& area) {
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (image.pixelColor(x, y) != Qt::black)
                        return true;
            return false;
        };
        QImage image = screen->grab().toImage();
        QVERIFY(inked(image, symbol));
        QVERIFY(inked(image, text));
        screen->PsCLS(Clear::Text);
        image = screen->grab().toImage();
        QVERIFY(inked(image, symbol));
        QVERIFY(!inked(image, text));
        screen->PsCLS(Clear::All);
        image = screen->grab().toImage();
        QVERIFY(!inked(image, symbol));
    }

    void pictureFollowsANewSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("origin"); // of the picture in the window
        QTest::addColumn<double>("scale");  // pixels per window unit
        QTest::newRow("double") << QSize(1600, 1440) << QPoint(0, 0) << 3.2;
        // The height limits the scale: 1080 / 450 = 2.4, so the picture is 1200 wide and (1920 -
        // 1200) / 2 = 360 is left at each side.
        QTest::newRow("maximised on a wide screen") << QSize(1920, 1080) << QPoint(360, 0) << 2.4;
        // Here the width limits it: 400 / 500 = 0.8, so the picture is 360 high with 20 above and
        // below.
        QTest::newRow("small") << QSize(400, 400) << QPoint(0, 20) << 0.8;
    }

    // What was drawn is scaled to the new size, in its place; what is drawn then is drawn
    // at that size.
    void pictureFollowsANewSize()
    {
        QFETCH(QSize, size);
        QFETCH(QPoint, origin);
        QFETCH(double, scale);
        screen->PsLINE(100, 100, 500, 100, 11);
        screen->PsCIRCLE(300, 200, 2.5f, 13, 1);
        screen->grab(); // drawn once at the old size
        screen->resize(size);
        screen->PsLINE(100, 300, 500, 300, 11);
        const QImage image = screen->grab().toImage();
        auto at = [&](double wx, double wy) {
            return image.pixelColor(origin + QPoint(int((wx - 50) * scale), int((wy + 50) * scale)));
        };
        // Scaled to a quarter, a line narrower than a pixel is spread over its row, darker.
        const QColor scaled = at(300, 100);
        // Rows that enlarge the picture may keep the full cyan; the small one halves each side, so
        // the line may drop to about half brightness but must keep its hue.
        QVERIFY2(scaled.red() == 0 && scaled.green() == scaled.blue() && scaled.green() >= 0x7f,
                 qPrintable(scaled.name()));
        // This line was drawn after the resize, so it must have its full colour even in the small
        // window.
        QCOMPARE(at(300, 300), QColor(Qt::cyan));
        QCOMPARE(at(300, 103), QColor(Qt::black));
        QCOMPARE(at(300, 200), QColor(Qt::black));
        // Sampled a quarter unit inside the radius of 2.5 to land on the outline at each scale: at
        // 3.2 it is 7 pixels from the centre where the radius is 8, at 0.8 it is 1 where the
        // radius is 2.
        QVERIFY(isMagenta(at(302.25, 200)));
        QVERIFY(isMagenta(at(297.75, 200)));
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
