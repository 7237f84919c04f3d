// SPDX-License-Identifier: MIT
#include "application.h"
#include "lesson_values.h"
#include "picture_copy.h"
#include "quadshift_program.h"
#include "screens.h"

#include <QApplication>
#include <algorithm>

using namespace quadshift;
using namespace quadshift::lessonValues;

namespace {

// A window of the program, opened from the title window with something drawn on it.
forms::Form& open(Program& program, const QString& name)
{
    screens::moveOnto(program.form3, screens::board);
    if (name == "Form3")
        return program.form3;
    if (name == "Form4") {
        screens::moveOnto(program.form4, screens::board);
        program.form3.Command2.click();
        program.form4.Command1.click(); // p = 0.5
        program.form4.Command5.click(); // q = -0.5
        return program.form4;
    }
    const bool first = name == "Form1";
    GraphWindow* graph = first ? static_cast<GraphWindow*>(&program.form1) : &program.form2;
    screens::moveOnto(*graph, screens::board);
    (first ? program.form3.row(0).box : program.form3.row(1).box).click();
    program.form3.Command1.click();
    graph->findChild<forms::CommandButton*>("Command1")->click(); // b = 0.5
    return *graph;
}

// The two pixels at each corner of the controls, where a style smooths its rounded corner
// against what lies below only when the window paints it.
QRegion cornersOf(const QWidget& window)
{
    QRegion corners;
    for (const QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isVisible()) {
            const QRect g = control->geometry();
            for (const QPoint corner : {g.topLeft(), g.topRight() - QPoint(1, 0), g.bottomLeft() - QPoint(0, 1),
                                        g.bottomRight() - QPoint(1, 1)})
                corners += QRect(corner, QSize(2, 2));
        }
    }
    return corners;
}

// The style's blue of a selection, and the darker blue of the focus mark.
const QColor selectionBlue(48, 140, 198);
const QColor focusMarkBlue(38, 112, 158);

int pixelsOf(const QImage& image, const QColor& colour)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        count += int(std::count(line, line + pixels.width(), colour.rgb()));
    }
    return count;
}

QStringList textsOf(const QWidget& window)
{
    QStringList texts;
    for (const auto* box : window.findChildren<forms::TextBox*>())
        texts << box->text();
    return texts;
}

} // namespace

class PictureCopyTest : public QObject {
    Q_OBJECT

private slots:
    // The picture on the clipboard is the window drawn at 200 %, whatever its zoom, and
    // taking it changes nothing in the window.
    void copiesTheWindowAtTwiceItsSize_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QSize>("copied");
        for (int percent : {100, 150, 200}) {
            for (const char* window : {"Form1", "Form2", "Form4"})
                QTest::newRow(qPrintable(QStringLiteral("%1 at %2 %").arg(window).arg(percent)))
                    << QString::fromLatin1(window) << percent << QSize(1498, 1012);
            QTest::newRow(qPrintable(QStringLiteral("Form3 at %1 %").arg(percent)))
                << QStringLiteral("Form3") << percent << QSize(1172, 704);
        }
    }
    void copiesTheWindowAtTwiceItsSize()
    {
        QFETCH(QString, window);
        QFETCH(int, percent);
        QFETCH(QSize, copied);
        Program program;
        forms::Form& form = open(program, window);
        program.application.zoom().setPercent(percent);
        QCOMPARE(form.display().zoom(), percent / 100.0);
        auto* button = form.findChildren<forms::CommandButton*>().constFirst();
        QVERIFY(picturecopy::activateWithFocusOn(*button)); // a text box's caret blinks between two grabs
        const QImage before = form.grab().toImage();
        const QRect place = form.geometry();
        const QStringList texts = textsOf(form);

        const QImage picture = picturecopy::copiedByKey(*button);
        QCOMPARE(picture.size(), copied);
        // Text drawn at another scale can leave Qt's glyph cache smoothing a control's
        // letters a shade differently afterwards; what the window draws stays the same.
        QCOMPARE(picturecopy::differingPixels(form.grab().toImage(), before, picturecopy::controlsOf(form)), 0);
        QCOMPARE(form.geometry(), place);
        QCOMPARE(textsOf(form), texts);
        QCOMPARE(QApplication::focusWidget(), button);
        QCOMPARE(program.application.zoom().percent(), percent);
        QCOMPARE(picturecopy::announced(form), "図をコピーしました");

        const QRegion copiedControls = picturecopy::controlsOf(form, 2.0 / form.display().zoom());
        program.application.zoom().setPercent(200);
        form.setFocus(); // the copy marks no control
        const QImage at200 = form.grab().toImage();
        QCOMPARE(picturecopy::differingPixels(picture, at200, copiedControls + picturecopy::controlsOf(form)), 0);
        if (percent == 200) // the controls too, where nothing has to be scaled
            QCOMPARE(picturecopy::differingPixels(picture, at200, cornersOf(form)), 0);
    }

    // Whatever the window's state, the copy is its laid-out client area at twice its size,
    // with the plane's centre, where the axes cross, in the middle, as the window opens.
    void copiesTheLaidOutSizeInEveryState_data()
    {
        QTest::addColumn<QString>("state");
        for (const char* state : {"normal", "zoomed 150 %", "resized", "maximised", "full screen"})
            QTest::newRow(state) << QString::fromLatin1(state);
    }
    void copiesTheLaidOutSizeInEveryState()
    {
        QFETCH(QString, state);
        Program program;
        forms::Form& form = open(program, QStringLiteral("Form1"));
        if (state == "zoomed 150 %")
            program.application.zoom().setPercent(150);
        else if (state == "resized")
            form.resize(1100, 800);
        else if (state == "maximised")
            form.showMaximized();
        else if (state == "full screen")
            form.display().toggleFullScreen();
        QTRY_VERIFY(state != "resized" || form.clientSize() == QSize(1100, 800));
        QTRY_VERIFY(state != "maximised" || form.isMaximized());
        QTRY_VERIFY(state != "full screen" || form.isFullScreen());
        QTRY_VERIFY(state == "normal" || state == "zoomed 150 %" || form.clientSize() != QSize(749, 506));

        auto* button = form.findChildren<forms::CommandButton*>().constFirst();
        const QImage picture = picturecopy::copiedByKey(*button);
        QCOMPARE(picture.size(), QSize(1498, 1012));
        // The whole window, fitted: its axes still cross in the middle, though a window
        // grown larger draws them thinner than a pixel of the copy and so not black.
        const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
        const auto axisNear = [&pixels](QPoint at, QPoint across) {
            for (int d = -2; d <= 2; ++d) {
                if (pixels.pixelColor(at + d * across).lightness() < 128)
                    return true;
            }
            return false;
        };
        for (const QPoint at : {QPoint(748, 300), QPoint(748, 700)})
            QVERIFY2(axisNear(at, {1, 0}), qPrintable(QStringLiteral("no axis at %1,%2").arg(at.x()).arg(at.y())));
        for (const QPoint at : {QPoint(400, 506), QPoint(1100, 506)})
            QVERIFY2(axisNear(at, {0, 1}), qPrintable(QStringLiteral("no axis at %1,%2").arg(at.x()).arg(at.y())));
    }

    // The copy is the lesson's picture, not the keyboard's: no focus mark and no selected
    // value, however the keys left them in the window.
    void copiesNoKeyboardMarks_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("keys");
        for (const char* window : {"Form1", "Form4"}) {
            for (const char* keys : {"Tab", "Up", "zoom"})
                QTest::newRow(qPrintable(QStringLiteral("%1 after %2").arg(window, keys)))
                    << QString::fromLatin1(window) << QString::fromLatin1(keys);
        }
    }
    void copiesNoKeyboardMarks()
    {
        QFETCH(QString, window);
        QFETCH(QString, keys);
        Program program;
        forms::Form& form = open(program, window);
        auto* box = form.findChild<forms::TextBox*>(QStringLiteral("Text1"));
        QVERIFY(picturecopy::activateWithFocusOn(*box));
        if (keys == "Tab")
            QTest::keyClick(box, Qt::Key_Tab);
        else if (keys == "Up")
            QTest::keyClick(box, Qt::Key_Up);
        else
            QTest::keyClick(box, Qt::Key_Plus, Qt::ControlModifier);
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        const QImage shown = form.grab().toImage();
        QVERIFY(pixelsOf(shown, focusMarkBlue) > 0); // the window still marks it
        if (keys != "Tab")
            QVERIFY(pixelsOf(shown, selectionBlue) > 0);

        const QImage picture = picturecopy::copiedByKey(*focused);
        QVERIFY(!picture.isNull());
        QCOMPARE(pixelsOf(picture, focusMarkBlue), 0);
        QCOMPARE(pixelsOf(picture, selectionBlue), 0);
        // The box itself, with its value, is still in the copy.
        const QRect boxShown = form.display().toLogical(box->geometry());
        const QImage boxCopied = picture.copy(QRect(boxShown.topLeft() * 2, boxShown.size() * 2));
        int ink = 0;
        for (int y = 0; y < boxCopied.height(); ++y) {
            for (int x = 0; x < boxCopied.width(); ++x)
                ink += boxCopied.pixelColor(x, y).lightness() < 96 ? 1 : 0;
        }
        QVERIFY2(ink > 0, "the box's value is not in the copy");
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(box->hasSelectedText(), keys != "Tab");
    }

    // Ctrl+C in a box with selected text copies the text; Ctrl+Shift+C there, the picture,
    // and types nothing.
    void aBoxStillCopiesItsText()
    {
        Program program;
        auto& form1 = static_cast<Form1&>(open(program, "Form1"));
        form1.Text1.setFocus();
        form1.Text1.selectAll();
        QApplication::setActiveWindow(&form1);
        QTest::keyClick(&form1.Text1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), oneStepUp);
        QVERIFY(!picturecopy::copiedByKey(form1.Text1).isNull());
        QCOMPARE(form1.Text1.text(), oneStepUp);
        QCOMPARE(form1.Text1.selectedText(), oneStepUp);
    }
};

SCHOOL_SCREENS_TEST_MAIN(PictureCopyTest)

#include "picturecopy_test.moc"
