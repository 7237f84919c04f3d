// SPDX-License-Identifier: MIT
// Typing into a graph window's box as a pupil types, through ibus with Mozc in hiragana
// mode (run by testing/inputmethod/run-with-mozc), and what the window then draws.
#include "keys_testing.h"
#include "lesson_values.h"
#include "typing.h"

#include <QApplication>

using namespace quadshift;
using namespace quadshift::lessonValues;

namespace {

// The first graph window, opened from the title window as a pupil opens it.
Form1& openFirstGraphWindow(Program& program)
{
    QTest::mouseClick(&program.form3.row(0).box, Qt::LeftButton, {}, QPoint(8, 16));
    program.form3.Command1.click();
    return program.form1;
}

// The first and last columns with dark ink inside the box's focus ring.
std::pair<int, int> inkColumns(QWidget& box)
{
    const QImage image = box.grab().toImage();
    const int ring = 5;
    int first = -1;
    int last = -1;
    for (int x = ring; x < image.width() - ring; ++x) {
        for (int y = ring; y < image.height() - ring; ++y) {
            if (qGray(image.pixel(x, y)) < 128) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

} // namespace

class InputMethodTest : public QObject {
    Q_OBJECT

private slots:
    void typedValueIsDrawn_data()
    {
        QTest::addColumn<QString>("before");   // the box's text, with the caret at its start
        QTest::addColumn<QString>("typed");    // keys, as on a Japanese keyboard
        QTest::addColumn<QString>("composed"); // what the box shows before Return
        QTest::addColumn<QString>("text");     // the box's text after Return
        QTest::addColumn<double>("b");
        QTest::newRow("3.5 and Return") << QString() << "3.5"
                                        << "３．５"
                                        << "３．５" << 3.5;
        QTest::newRow("-2 at the start of a fresh window") << QString() << "-2"
                                                           << "−２"
                                                           << "−２" << -2.0;
        QTest::newRow("a minus before a 2 in the box") << "2"
                                                       << "-"
                                                       << "ー"
                                                       << "ー2" << -2.0;
    }
    void typedValueIsDrawn()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, composed);
        QFETCH(QString, text);
        QFETCH(double, b);
        Program program;
        Form1& form = openFirstGraphWindow(program);
        QVERIFY(typing::activate(form));
        forms::TextBox& box = form.Text1;
        QCOMPARE(QApplication::focusWidget(), &box);
        if (!before.isEmpty()) {
            box.setText(before);
            QVERIFY(typing::key("Home")); // no composition: the input method hands the key on
            QTRY_COMPARE_WITH_TIMEOUT(box.cursorPosition(), 0, 5000);
            QVERIFY(!box.hasSelectedText());
        }
        typing::InputMethodLog log(box);
        QVERIFY(typing::type(typed));
        QTRY_COMPARE_WITH_TIMEOUT(log.composition, composed, 5000);
        QCOMPARE(box.text(), before); // the composition is no text yet
        QVERIFY(typing::key("Return"));
        QTRY_COMPARE_WITH_TIMEOUT(box.text(), text, 5000);
        qInfo("typed \"%s\": Mozc committed %s; the box shows \"%s\"", qPrintable(typed),
              qPrintable(typing::codePoints(log.committed)), qPrintable(box.text()));
        QCOMPARE(log.committed, composed);
        // The one Return both committed and drew.
        QTRY_VERIFY_WITH_TIMEOUT(graphColor(form, 1.5, 2.25 + b) == comparedCurve, 5000);
        verifyDrawnFor(program, "Form1.Text1", b);
        verifyNotDrawnFor(program, "Form1.Text1", 0);
    }

    void compositionIsShownWhole()
    {
        Program program;
        Form1& form = openFirstGraphWindow(program);
        QVERIFY(typing::activate(form));
        forms::TextBox& box = form.Text1;
        typing::InputMethodLog log(box);
        QVERIFY(typing::type("10.5"));
        QTRY_COMPARE_WITH_TIMEOUT(log.composition, QStringLiteral("１０．５"), 5000);
        QCOMPARE(box.text(), QString());
        // Drawn as the same text set in a box of the same place and font is: shrunk alike,
        // and with its ink reaching as far either way.
        forms::TextBox set(&form, QStringLiteral("Text9"), {1560, 4200, 975, 645}, QStringLiteral("１０．５"),
                           graphLayout::stepperBoxFont(26.25));
        set.setAlignment(Qt::AlignCenter);
        forms::fillBackground(set, Qt::white);
        set.show();
        QCOMPARE(box.font(), set.font());
        QVERIFY(box.font().pixelSize() < forms::makeFont(graphLayout::stepperBoxFont(26.25)).pixelSize());
        const auto [first, last] = inkColumns(box);
        const auto [setFirst, setLast] = inkColumns(set);
        qInfo("composing \"１０．５\": ink from column %d to %d; set as text, from %d to %d", first, last, setFirst,
              setLast);
        // The composition is underlined, and the caret follows it.
        QVERIFY2(qAbs(first - setFirst) <= 2 && qAbs(last - setLast) <= 4,
                 qPrintable(QString("%1-%2").arg(first).arg(last)));
        QVERIFY(typing::key("Return"));
        QTRY_COMPARE_WITH_TIMEOUT(box.text(), QStringLiteral("１０．５"), 5000);
    }
};

QTEST_MAIN(InputMethodTest)
#include "inputmethod_test.moc"
