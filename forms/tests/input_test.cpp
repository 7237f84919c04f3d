// SPDX-License-Identifier: MIT
#include "application.h"
#include "controls.h"
#include "form.h"
#include "legibility.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>

using namespace forms;
using legibility::contrast;
using legibility::inkOf;

namespace {

// At the 4 / 3 pixels to the point that FontsTest checks, this is 35 pixels high. The fitting
// tests measure against that size.
const FontSpec boxFont{QStringLiteral("ＭＳ Ｐ明朝"), 26.25};
const FontSpec captionFont{QStringLiteral("ＭＳ Ｐゴシック"), 15.75};
const QColor paleGreen = bgrColor(0x00C0FFC0);
const QColor chosenGreen = bgrColor(0x0000FF00);

// A window of the forms layer with one control of each kind that takes the focus.
struct Window {
    // Members are built from the top down and destroyed from the bottom up. The form needs the
    // application, and the controls must go before the form, because a parent widget deletes the
    // children it still has, and these are members that must not be deleted that way.
    Application application;
    Form form{application};
    CheckBox check{&form, QStringLiteral("Check1"), {0, 0, 495, 495}, QString(), captionFont};
    CheckBox chosen{&form, QStringLiteral("Check2"), {0, 600, 495, 495}, QString(), captionFont};
    CommandButton plain{&form, QStringLiteral("Command1"), {600, 0, 2055, 495}, QStringLiteral("終了"), captionFont};
    CommandButton coloured{
        &form, QStringLiteral("Command2"), {600, 600, 2055, 1575}, QStringLiteral("スタート"), captionFont};
    TextBox box{&form, QStringLiteral("Text1"), {3000, 0, 975, 645}, QStringLiteral("0"), boxFont};
    Frame frame{&form, QStringLiteral("Frame1"), {3000, 1200, 1815, 1095}, QStringLiteral("目盛り"), captionFont};
    // Its parent is the frame, so the frame has to be declared above it.
    OptionButton option{frame, QStringLiteral("Option1"), {240, 360, 975, 375}, QStringLiteral("あり"), captionFont};

    Window()
    {
        form.setClientSize(6000, 3000);
        form.setBackColor(Qt::white);
        fillBackground(check, Qt::white);
        fillBackground(chosen, chosenGreen);
        fillBackground(box, Qt::white);
        box.setAlignment(Qt::AlignCenter);
        fillBackground(frame, bgrColor(0x00FFC0C0));
        coloured.setFlatColor(paleGreen);
        form.ShowWindow();
        // Without an active window setFocus() only notes the widget for later, and hasFocus()
        // would stay false.
        QApplication::setActiveWindow(&form);
    }

    // Looks a control up by its object name. The search goes through all levels, so it also finds
    // Option1 inside the frame. An unknown name gives null, which the callers don't test for, so
    // the data rows must use the names given above.
    QWidget* control(const QString& name) { return form.findChild<QWidget*>(name); }
};

} // namespace

// Each test, and each of its data rows, builds its own window, so no text, focus or font carries
// over. Input goes in as key clicks, mouse clicks or hand-made events. The results are read from
// signals, from properties or from a grabbed image of the control. Where a focus mark or a text
// cursor would disturb the image, the test first moves the focus to another control.
class InputTest : public QObject {
    Q_OBJECT

private slots:
    void focusMarkStandsOut_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("check box on white") << "Check1";
        QTest::newRow("check box on green") << "Check2";
        QTest::newRow("button") << "Command1";
        QTest::newRow("coloured button") << "Command2";
        QTest::newRow("text box") << "Text1";
        QTest::newRow("option button") << "Option1";
    }
    void focusMarkStandsOut()
    {
        QFETCH(QString, control);
        Window window;
        QWidget* focused = window.control(control);
        // Taken before setFocus(), so that the background colour read from it below is not that of
        // the mark.
        const QImage unmarked = focused->grab().toImage();
        focused->setFocus(); // not by the keyboard: the mark shows all the same
        QVERIFY(focused->hasFocus());
        const QImage marked = focused->grab().toImage();
        // A point near the top right corner, 4 pixels in from both edges: (28, 4) in a check box
        // of 33 × 33 pixels.
        const QColor background = unmarked.pixelColor(unmarked.width() - 5, 4);
        // The mark runs round the control's edge.
        for (const QPoint at : {QPoint(0, marked.height() / 2), QPoint(marked.width() - 1, marked.height() / 2),
                                QPoint(marked.width() / 2, 1), QPoint(marked.width() / 2, marked.height() - 2)}) {
            // The left and right sides are sampled in the outermost column, the top and bottom one
            // pixel further in, so the mark has to cover both places.
            const double ratio = contrast(marked.pixelColor(at), background);
            QVERIFY2(ratio >= 3, qPrintable(QString("%1 : 1 at %2,%3").arg(ratio).arg(at.x()).arg(at.y())));
        }
    }

    void checkBoxOutlineStandsOut_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("on white") << "Check1";
        QTest::newRow("on green") << "Check2";
    }
    void checkBoxOutlineStandsOut()
    {
        QFETCH(QString, control);
        Window window;
        // Takes the focus off the check boxes, since a focus mark could otherwise pass for part of
        // the outline.
        window.plain.setFocus();
        auto* box = qobject_cast<CheckBox*>(window.control(control));
        const QImage image = box->grab().toImage();
        const QColor background = image.pixelColor(image.width() - 5, 4);
        QStyleOptionButton option;
        option.initFrom(box);
        // The style says where it puts the indicator for a box of this size and state. QRect's
        // right() and bottom() are the last pixels inside, so the four points sampled below lie on
        // the outline itself and not beside it.
        const QRect tick = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        for (const QPoint at : {QPoint(tick.left(), tick.center().y()), QPoint(tick.right(), tick.center().y()),
                                QPoint(tick.center().x(), tick.top()), QPoint(tick.center().x(), tick.bottom())}) {
            const double ratio = contrast(image.pixelColor(at), background);
            QVERIFY2(ratio >= 3, qPrintable(QString("%1 : 1 at %2,%3").arg(ratio).arg(at.x()).arg(at.y())));
        }
    }

    void wholeCheckBoxTakesTheClick_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::newRow("top left") << QPoint(0, 0);
        // 32 is the last pixel of a box 33 wide; a click at 33 would miss it.
        QTest::newRow("top right") << QPoint(32, 0);
        QTest::newRow("bottom left") << QPoint(0, 32);
        QTest::newRow("bottom right") << QPoint(32, 32);
        QTest::newRow("centre") << QPoint(16, 16);
    }
    void wholeCheckBoxTakesTheClick()
    {
        QFETCH(QPoint, at);
        Window window;
        // Makes sure that the points of the data rows really are the corners: 495 / 15 = 33.
        QCOMPARE(window.check.size(), QSize(33, 33));
        QSignalSpy clicks(&window.check, &CheckBox::Click);
        QTest::mouseClick(&window.check, Qt::LeftButton, {}, at);
        QCOMPARE(clicks.size(), 1);
        // The signal alone wouldn't show that the click also ticked the box.
        QCOMPARE(window.check.Value(), 1);
    }

    void returnAndEnterPressTheFocusedButton_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("clicks");
        QTest::newRow("Return") << "Command1" << int(Qt::Key_Return) << int(Qt::NoModifier) << 1;
        // Qt delivers the keypad's Enter with KeypadModifier set, so the button can't simply
        // refuse every key that has a modifier. The Alt row below shows the other side: that
        // modifier does keep the press away.
        QTest::newRow("keypad Enter") << "Command2" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
        QTest::newRow("Space as before") << "Command1" << int(Qt::Key_Space) << int(Qt::NoModifier) << 1;
        QTest::newRow("Alt+Return is not the button's")
            << "Command1" << int(Qt::Key_Return) << int(Qt::AltModifier) << 0;
        QTest::newRow("a letter") << "Command2" << int(Qt::Key_A) << int(Qt::NoModifier) << 0;
    }
    void returnAndEnterPressTheFocusedButton()
    {
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, clicks);
        Window window;
        auto* button = qobject_cast<CommandButton*>(window.control(control));
        button->setFocus();
        // The spy records only what is emitted after it is made, so it must come before the key
        // click.
        QSignalSpy clicked(button, &CommandButton::Click);
        QTest::keyClick(button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(clicked.size(), clicks);
    }

    void colouredButtonIsFlatInItsColour()
    {
        Window window;
        // Keeps the focus mark off the coloured button, whose edge pixels are examined.
        window.plain.setFocus();
        const QImage up = window.coloured.grab().toImage();
        // Leaves out a border of 2 pixels. The button is 137 × 105 pixels, so the inside runs from
        // 2 to 134 across and from 2 to 102 down.
        const QRect inside = up.rect().adjusted(2, 2, -2, -2);
        // The four corners show that the colour fills the button squarely; the fifth point, 10
        // pixels below the top and above the caption, that it isn't shaded on the way.
        for (const QPoint at : {inside.topLeft(), inside.topRight(), inside.bottomLeft(), inside.bottomRight(),
                                QPoint(inside.center().x(), inside.top() + 10)})
            QCOMPARE(up.pixelColor(at), paleGreen);
        const QColor border = up.pixelColor(0, up.height() / 2);
        QVERIFY2(contrast(border, Qt::white) >= 3 && contrast(border, paleGreen) >= 3,
                 qPrintable(border.name())); // seen against the window and against the button
        // setDown() changes only the look: no click is emitted, so the pressed state can be
        // grabbed at leisure.
        window.coloured.setDown(true);
        const QImage down = window.coloured.grab().toImage();
        const QColor pressed = down.pixelColor(inside.topLeft());
        QVERIFY2(contrast(pressed, paleGreen) >= 1.2, qPrintable(pressed.name()));
        // The same colour at opposite corners: the pressed button is flat as well.
        QCOMPARE(down.pixelColor(inside.bottomRight()), pressed);
    }

    void buttonWithoutColourIsDrawnByTheStyle()
    {
        Window window;
        // Neither of the two buttons may have the focus, or its mark would make the images differ.
        window.box.setFocus();
        QPushButton styled(QStringLiteral("終了"), &window.form);
        // Taking over the geometry gives it the same size to the pixel; the move of 200 only sets
        // it apart.
        styled.setGeometry(window.plain.geometry().translated(0, 200));
        styled.setFont(window.plain.font());
        // A child added after its window was shown stays hidden until it is shown itself.
        styled.show();
        QCOMPARE(window.plain.grab().toImage(), styled.grab().toImage());
        window.plain.setDown(true);
        styled.setDown(true);
        QCOMPARE(window.plain.grab().toImage(), styled.grab().toImage());
    }

    void valueIsShownWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shrunk");
        // The box is 975 / 15 = 65 pixels wide and its font 35 high. The rows marked false fit at
        // that size; the others have to be drawn smaller.
        QTest::newRow("one digit at the laid-out size") << "0" << false;
        QTest::newRow("half") << "0.5" << false;
        QTest::newRow("full-width") << "３．５" << false;
        QTest::newRow("10.5") << "10.5" << true;
        QTest::newRow("-1.5") << "-1.5" << true;
        QTest::newRow("-10.5") << "-10.5" << true;
        QTest::newRow("100.5") << "100.5" << true;
        QTest::newRow("exponent") << "1E+16" << true;
        QTest::newRow("six characters") << "-100.5" << true;
        QTest::newRow("six wide characters") << "1000.5" << true;
        QTest::newRow("six with an exponent") << "-1E+16" << true;
    }
    void valueIsShownWhole()
    {
        QFETCH(QString, text);
        QFETCH(bool, shrunk);
        Window window;
        // The text cursor would count as ink in the measurements below.
        window.plain.setFocus();
        // Read while the box still holds its first text, "0", which fits without shrinking.
        const int laidOut = window.box.font().pixelSize();
        window.box.setText(text);
        const int shown = window.box.font().pixelSize();
        QCOMPARE(shown < laidOut, shrunk);
        // Whole-number form of "at least 60 %": with 35 laid out, 21 passes (105 >= 105) and 20
        // fails (100 < 105).
        QVERIFY2(shown * 5 >= laidOut * 3, qPrintable(QString("%1 of %2 pixels").arg(shown).arg(laidOut)));
        const legibility::Ink ink = inkOf(window.box);
        // Counting one run for each character works as long as no two glyphs touch. A glyph lost
        // at an edge, or two run together, would make the count too low.
        QCOMPARE(ink.runs, text.size()); // every glyph
        // None cut off at either edge: the ink is as wide as the text less its outer side
        // bearings, and centred.
        const QFontMetricsF metrics(window.box.font());
        const double inkWidth =
            metrics.horizontalAdvance(text) - metrics.leftBearing(text.front()) - metrics.rightBearing(text.back());
        // first and last are both inside the ink, hence the + 1.
        QVERIFY2(qAbs(ink.last - ink.first + 1 - inkWidth) <= 3,
                 qPrintable(QString("ink %1-%2 of %3 pixels").arg(ink.first).arg(ink.last).arg(inkWidth)));
        // The ink's middle against the box's. A text cut at one end could still have the right
        // width, but it would hardly be centred.
        QVERIFY(qAbs((ink.first + ink.last) / 2 - window.box.width() / 2) <= 3);
    }

    void typedTextIsShownWholeToo()
    {
        Window window;
        window.box.setFocus();
        // With everything selected, the first key typed replaces the "0".
        window.box.selectAll();
        QTest::keyClicks(&window.box, "-10.5");
        window.plain.setFocus(); // no cursor in the picture
        QCOMPARE(inkOf(window.box).runs, 5);
        QVERIFY(window.box.font().pixelSize() < makeFont(boxFont).pixelSize());
        window.box.setFocus();
        QTest::keyClick(&window.box, Qt::Key_End); // the focus selected the whole text
        // Three times takes "-10.5" to "-10.", "-10" and "-1". That fits at the laid-out size
        // again, so the font must grow back as well as shrink.
        QTest::keyClick(&window.box, Qt::Key_Backspace);
        QTest::keyClick(&window.box, Qt::Key_Backspace);
        QTest::keyClick(&window.box, Qt::Key_Backspace);
        QCOMPARE(window.box.text(), QString("-1"));
        QCOMPARE(window.box.font().pixelSize(), makeFont(boxFont).pixelSize());
    }

    void compositionIsShownWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("composing");
        QTest::newRow("composing alone") << "" << 0 << "１０．５";
        // The caret is at 0, so the box shows "－１０2" while its text is still "2".
        QTest::newRow("before the text") << "2" << 0 << "－１０";
        QTest::newRow("after the text") << "1" << 1 << "０．５";
    }
    void compositionIsShownWhole()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, composing);
        Window window;
        window.box.setFocus();
        window.box.setText(text);
        window.box.setCursorPosition(caret);
        // Composition text is only displayed: until it is committed, text() must not change,
        // though the box has to make room for it.
        QInputMethodEvent preedit(composing, {});
        QApplication::sendEvent(&window.box, &preedit);
        QCOMPARE(window.box.text(), text);
        // Shrunk as the same characters set as text are, and not scrolled: none cut off.
        TextBox set(&window.form, QStringLiteral("Text2"), {3000, 1000, 975, 645}, QString(), boxFont);
        fillBackground(set, Qt::white);
        set.setAlignment(Qt::AlignCenter);
        // The form is already on screen, so a new child has to be shown explicitly.
        set.show();
        // The text as it will be once the composition is committed at the caret: "1" with "０．５" at
        // 1 gives "1０．５".
        set.setText(QString(text).insert(caret, composing));
        QCOMPARE(window.box.font(), set.font());
        // Without this the comparison above could pass with both boxes at full size, and prove
        // nothing about shrinking.
        QVERIFY(set.font().pixelSize() < makeFont(boxFont).pixelSize());
        // Its ink reaches as far either way as that of the text set, give or take the
        // composition's underline and the caret after it.
        const legibility::Ink ink = inkOf(window.box);
        const legibility::Ink setInk = inkOf(set);
        // More room is allowed on the right, where the caret stands after the composition.
        QVERIFY2(qAbs(ink.first - setInk.first) <= 2 && qAbs(ink.last - setInk.last) <= 4,
                 qPrintable(
                     QString("ink %1-%2, set %3-%4").arg(ink.first).arg(ink.last).arg(setInk.first).arg(setInk.last)));
        // An event with a commit string and no composition text ends the composition and puts the
        // string in its place, so the text changes while what is shown, and so the font, stays the
        // same.
        QInputMethodEvent commit;
        commit.setCommitString(composing);
        QApplication::sendEvent(&window.box, &commit);
        QCOMPARE(window.box.text(), set.text());
        QCOMPARE(window.box.font(), set.font());
        QInputMethodEvent cancelled(QStringLiteral("１"), {});
        QApplication::sendEvent(&window.box, &cancelled);
        // An event with neither composition nor commit text is how an input method cancels. The
        // "１" sent before it must leave no trace in the size.
        QInputMethodEvent none;
        QApplication::sendEvent(&window.box, &none);
        QCOMPARE(window.box.font(), set.font()); // the composition is gone with nothing added
    }

    void heldReturnPressesOnce_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("repeating"); // as a stepper button, whose held click repeats
        QTest::newRow("Return") << "Command1" << int(Qt::Key_Return) << false;
        QTest::newRow("keypad Enter") << "Command2" << int(Qt::Key_Enter) << false;
        QTest::newRow("Return on a repeating button") << "Command1" << int(Qt::Key_Return) << true;
    }
    void heldReturnPressesOnce()
    {
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(bool, repeating);
        Window window;
        auto* button = qobject_cast<CommandButton*>(window.control(control));
        // A Qt button with auto-repeat on clicks again and again while it is held down. Holding
        // Return must not set that off.
        button->setAutoRepeat(repeating);
        button->setFocus();
        QSignalSpy clicked(button, &CommandButton::Click);
        const auto modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        for (int i = 0; i < 5; ++i) { // the first press, then the keyboard's repeats
            // The last argument marks the event as a repeat: false for i = 0, true for the four
            // after it. No release is sent in between, as when a key is held.
            QKeyEvent press(QEvent::KeyPress, key, modifiers, QStringLiteral("\r"), i > 0);
            QApplication::sendEvent(button, &press);
            // Runs the event loop between the presses, so that clicks started by a timer would be
            // caught by the spy too.
            QTest::qWait(20);
        }
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, QStringLiteral("\r"));
        QApplication::sendEvent(button, &release);
        // Five presses and one release make one click.
        QCOMPARE(clicked.size(), 1);
    }

    void fittingFollowsTheGivenFontAndSize()
    {
        Window window;
        window.plain.setFocus();
        window.box.setText("-10.5");
        const int shrunk = window.box.font().pixelSize();
        // Twice the points, so 70 pixels instead of 35.
        QFont larger = makeFont({boxFont.family, boxFont.points * 2});
        // A font set from outside becomes the new full size from which the box shrinks, even while
        // it is showing a shrunk one.
        window.box.setFont(larger); // as the layer sets it, at a zoom
        window.box.resize(window.box.width() * 2, window.box.height() * 2);
        QCOMPARE(inkOf(window.box).runs, 5);
        const int shrunkLarger = window.box.font().pixelSize();
        // Strictly between the two: the size was worked out anew from the larger font, and the
        // text still needed shrinking.
        QVERIFY2(shrunkLarger > shrunk && shrunkLarger < larger.pixelSize(), qPrintable(QString::number(shrunkLarger)));
        window.box.setText("0");
        // Back to 70, the font last given, and not to the 35 of the start.
        QCOMPARE(window.box.font().pixelSize(), larger.pixelSize());
        window.box.setText("-10.5");
        // Only the width changes here, with no new text or font, so a resize by itself must fit
        // the text again.
        window.box.resize(window.box.width() * 2, window.box.height());
        QCOMPARE(window.box.font().pixelSize(), larger.pixelSize()); // room enough now
        window.box.setFont(makeFont(boxFont));
        QCOMPARE(window.box.font().pixelSize(), makeFont(boxFont).pixelSize());
    }

    void textTooLongShowsItsStart()
    {
        Window window;
        window.plain.setFocus();
        // The longest text in these tests, 21 characters; standardNumberText gives it for the
        // largest double. It can't fit in 65 pixels even at the smallest size.
        const QString longest = QStringLiteral("1.79769313486232E+308");
        window.box.setText(longest);
        // A line edit scrolls to keep its cursor in view, so a cursor at the end would push the
        // start of the text out of sight.
        QCOMPARE(window.box.cursorPosition(), 0);
        // Adding 4 before dividing by 5 rounds up: (35 × 3 + 4) / 5 = 109 / 5 = 21.
        QCOMPARE(window.box.font().pixelSize(), (makeFont(boxFont).pixelSize() * 3 + 4) / 5); // 60 %, no less
        QCOMPARE(window.box.font().stretch(), 75);
        // The text starts at the box's left edge, its "1" whole, as in a box of that "1" alone.
        TextBox start(&window.form, QStringLiteral("Text2"), {3000, 1000, 975, 645}, QStringLiteral("1"), boxFont);
        // The size and stretch the long text ended up with, so that the two "1"s are the same
        // glyph.
        start.setFont(window.box.font());
        fillBackground(start, Qt::white);
        start.setAlignment(Qt::AlignLeft);
        // Both boxes are aligned left for the comparison; centred, the single "1" would stand in
        // the middle.
        window.box.setAlignment(Qt::AlignLeft);
        start.show();
        // From the left edge through the last column of the "1"'s ink, over the full height;
        // whatever follows in the long text is left out.
        const QRect one(0, 0, inkOf(start).last + 1, start.height());
        // One pixel format for both, so that only the colours are compared.
        QCOMPARE(window.box.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(one),
                 start.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(one));
    }

    void wheelNotchesAddUp_data()
    {
        QTest::addColumn<QList<int>>("deltas"); // eighths of a degree, one event each
        QTest::addColumn<int>("steps");         // the sum of the notches reported
        QTest::addColumn<int>("reports");
        QTest::newRow("one notch away") << QList<int>{120} << 1 << 1;
        QTest::newRow("one notch towards") << QList<int>{-120} << -1 << 1;
        // A report stands for one notch, so a delta of 240 gives two calls with 1 and not one call
        // with 2.
        QTest::newRow("two notches at once") << QList<int>{240} << 2 << 2;
        QTest::newRow("half a notch") << QList<int>{60} << 0 << 0;
        QTest::newRow("two halves") << QList<int>{60, 60} << 1 << 1;
        // 5 × 30 = 150: the fourth event completes a notch at 120, and the 30 left over reports
        // nothing.
        QTest::newRow("fine steps") << QList<int>{30, 30, 30, 30, 30} << 1 << 1;
        // The sum of 0 alone would look like no report at all; the count of 2 shows that both were
        // made.
        QTest::newRow("there and back") << QList<int>{120, -120} << 0 << 2;
    }
    void wheelNotchesAddUp()
    {
        QFETCH(QList<int>, deltas);
        QFETCH(int, steps);
        QFETCH(int, reports);
        Window window;
        int sum = 0;
        int reported = 0;
        // One call covers both widgets, which share the count of what has been turned so far.
        onWheelNotches({&window.box, &window.plain}, [&](int notch) {
            sum += notch;
            ++reported;
        });
        for (qsizetype i = 0; i < deltas.size(); ++i) {
            // The events go to the two widgets in turn, so in "two halves" one half arrives over
            // the box and the other over the button, and together they must make a notch.
            QWidget* over = i % 2 ? static_cast<QWidget*>(&window.plain) : &window.box;
            const QPointF at = QRectF(over->rect()).center();
            QWheelEvent wheel(at, over->mapToGlobal(at), {}, {0, deltas[i]}, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(over, &wheel);
        }
        QCOMPARE(sum, steps);
        QCOMPARE(reported, reports);
    }

    void windowOpensOnTheFirstShownControlOfItsOrder()
    {
        // Built without Window, since the order in which the controls are made matters: the button
        // comes first here but last in the focus order, so opening on the first one made would
        // fail.
        Application application;
        Form form(application);
        CommandButton back(&form, QStringLiteral("Command7"), {0, 0, 1000, 375}, QStringLiteral("戻る"), captionFont);
        CheckBox hidden(&form, QStringLiteral("Check1"), {0, 400, 1000, 375}, QStringLiteral("かく"), captionFont);
        TextBox box(&form, QStringLiteral("Text1"), {0, 800, 1000, 645}, QStringLiteral("0"), boxFont);
        hidden.hide();
        // Set before the window is shown, because the opening focus is chosen from this order. The
        // hidden check box leads it and has to be passed over.
        setFocusOrder({&hidden, &box, &back});
        form.ShowWindow();
        // focusWidget() is null as long as no window is active.
        QApplication::setActiveWindow(&form);
        QCOMPARE(QApplication::focusWidget(), &box);
    }
};

QTEST_MAIN(InputTest)
#include "input_test.moc"
