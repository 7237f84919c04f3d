// SPDX-License-Identifier: MIT
#include "application.h"
#include "controls.h"
#include "form.h"
#include "picture_copy.h"
#include "screens.h"
#include "windowless.h"

using namespace forms;

namespace {

// A window of 300 × 200 logical pixels with a line, a dot, a printed number, a windowless
// line and a button.
class DrawnForm : public Form {
public:
    explicit DrawnForm(Application& application)
        : Form(application),
          button(this, "Command1", {3000, 2400, 1200, 450}, "▲", {QStringLiteral("ＭＳ Ｐゴシック"), 12})
    {
        setClientArea({600, 600, 4500, 3000});
        setBackColor(Qt::yellow);
        add<LineControl>(150, 2850, 4350, 2850);
    }
    CommandButton button;

protected:
    void Form_Load() override
    {
        Scale(0, 20, 30, 0);
        setAutoRedraw(true);
        setDrawWidth(3);
        Line(1, 1, 29, 19, QColor(Qt::red));
        PSet(15, 10, QColor(Qt::blue));
        setCurrentX(2);
        setCurrentY(18);
        Print(-12.5);
    }
};

// Where the button lies in a picture at `scale` times the window's zoom, with its smoothed edges.
QRegion buttonIn(const DrawnForm& form, double scale)
{
    const QRectF place(QPointF(form.button.pos()) * scale, QSizeF(form.button.size()) * scale);
    return place.toAlignedRect().adjusted(-2, -2, 2, 2);
}

} // namespace

class PictureTest : public QObject {
    Q_OBJECT

private slots:
    // In full screen, centred at another zoom, the picture is still the client area alone.
    void fullScreenPictureIsTheClientArea()
    {
        Application application;
        DrawnForm form(application);
        form.setSizable(false);
        screens::moveOnto(form, screens::board);
        form.ShowWindow();
        const QImage normal = form.display().picture(2);
        QCOMPARE(normal.size(), QSize(600, 400));
        const QRegion normalButton = buttonIn(form, 2);
        form.display().toggleFullScreen();
        QTRY_COMPARE(form.size(), form.screen()->geometry().size());
        QCOMPARE(form.display().zoom(), 3.0);
        const QImage full = form.display().picture(2);
        const QPoint origin = form.button.pos() - toPixels({3000, 2400, 1200, 450}, 3).topLeft();
        QVERIFY(origin.x() > 0 && origin.y() > 0); // centred, with margins
        QCOMPARE(picturecopy::differingPixels(full, normal, normalButton), 0);
        // The button is drawn at its place in the picture, not at its place in the window.
        const QPoint inButton = QPoint(3000 + 600, 2400 + 225) / 15 * 2;
        QVERIFY(full.pixelColor(inButton) != QColor(Qt::yellow));
        QCOMPARE(full.pixelColor(inButton), normal.pixelColor(inButton));
    }
};

SCHOOL_SCREENS_TEST_MAIN(PictureTest)

#include "picture_test.moc"
