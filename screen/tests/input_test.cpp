// SPDX-License-Identifier: MIT
#include "monkey.h"
#include "screen_picture.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <stdexcept>

using namespace screen;
using namespace screenpicture;

namespace {

// The screen's text cells of one row from `column` on, each full-width character with
// the empty right half after it shown as "|".
QString cellsOf(const TextGrid& grid, int row, int column, int count)
{
    QString cells;
    for (int c = column; c < column + count; ++c) {
        const TextGrid::Cell& cell = grid.at(c, row);
        // The right half is tested before the character, so that "０," comes out as "０|,". A cell
        // that holds neither gives a blank, which lets an expected string also check that cells
        // are empty.
        cells += cell.rightHalf   ? QStringLiteral("|")
                 : cell.character ? QString::fromUcs4(&cell.character, 1)
                                  : QStringLiteral(" ");
    }
    return cells;
}

// Sends a press and release of a key straight to the screen, for keys that stand for no character;
// text goes through monkey::typeText instead.
void press(Screen& screen, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(&screen, key, modifiers);
}

} // namespace

// Most tests type first and read afterwards: the screen keeps keys typed ahead until PsINPUT or
// PfINKEY24 takes them. Only the input method test acts while a line is being read, from a handler
// of waitingForKey.
class InputTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Screen> screen;

    // Reads the line from the keys typed before; a line they do not complete fails the
    // test rather than waiting for more.
    QList<float> readLine()
    {
        // The handler runs inside PsINPUT, at the moment the screen has used up the typed keys, so
        // its exception ends the read.
        const auto noMoreKeys = connect(screen.get(), &Screen::waitingForKey, screen.get(),
                                        [] { throw std::runtime_error("the typed keys do not end the line"); });
        float a = 0, b = 0, c = 0, d = 0, e = 0;
        // PsINPUT fills the five variables themselves, so their values are taken only after it
        // returns.
        screen->PsINPUT({a, b, c, d, e});
        disconnect(noMoreKeys);
        return {a, b, c, d, e};
    }

private slots:
    // Qt Test runs this before each test function and each data row, so no typed key, text or
    // cursor position carries over from one row to the next.
    void init()
    {
        screen = std::make_unique<Screen>();
        screen->show();
        screen->PsWINDOW1(50, -50, 550, 400);
    }

    void cleanup() { screen.reset(); }

    // Each expected string covers the cells from column 5 on, one character to a cell. The blanks
    // at its end check that nothing is left behind the line.
    void fullWidthLineIsEchoedAndRead_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<float>>("numbers");
        QTest::addColumn<QString>("cells"); // of the row from the prompt's end
        // Ten full-width characters take twenty cells; the two blanks after them show that Return
        // itself is not echoed.
        QTest::newRow("prompt's example")
            << "０，１，０，－９，０\r" << QList<float>{0, 1, 0, -9, 0} << "０|，|１|，|０|，|－|９|，|０|  ";
        // Width goes by character, even inside one number: "1２" takes three cells and is read as
        // 12, while the minus sign before the 3 takes a single cell.
        QTest::newRow("mixed widths") << "1２,0．５,−3,0,0\r" << QList<float>{12, 0.5f, -3, 0, 0}
                                      << "1２|,0．|５|,−3,0,0  ";
        QTest::newRow("ideographic space")
            << "\u3000１,2,3,4,5\r" << QList<float>{1, 2, 3, 4, 5} << "\u3000|１|,2,3,4,5  ";
        // The ５ stood in the two cells that are expected blank at the end; erasing only one of
        // them would leave half a character there.
        QTest::newRow("backspace takes both cells")
            << "０，１，０，－９，０５\b\r" << QList<float>{0, 1, 0, -9, 0} << "０|，|１|，|０|，|－|９|，|０|  ";
        // Six digits without a comma are one number, not five, so the line is rejected and read
        // again from the same column. The old line took twelve cells and the new one takes nine,
        // so leftovers would show among the blanks.
        QTest::newRow("bad full-width line erased whole")
            << "１２３４５６\r0,0,0,0,7\r" << QList<float>{0, 0, 0, 0, 7} << "0,0,0,0,7           ";
        // あ and the full-width ａ are dropped without an echo, and the characters round them join
        // up to 0,0,0,0,1.
        QTest::newRow("other characters are not typed")
            << "あ0,0,ａ0,0,1\r" << QList<float>{0, 0, 0, 0, 1} << "0,0,0,0,1           ";
    }
    void fullWidthLineIsEchoedAndRead()
    {
        QFETCH(QString, typed);
        QFETCH(QList<float>, numbers);
        QFETCH(QString, cells);
        monkey::typeText(screen.get(), typed); // as an input method hands on what it commits
        screen->PsLOCATE(0, 1);
        // The prompt takes 2 + 2 + 1 = 5 cells, so the typed line starts at column 5, where the
        // cells are compared below.
        screen->PsINPUTs(QStringLiteral("入力?"));
        QCOMPARE(readLine(), numbers);
        QCOMPARE(cellsOf(screen->textLayer(), 1, 5, int(cells.size())), cells);
    }

    void erasingAWrappedLineErasesEveryCell()
    {
        // From column 71, the fifth full-width digit no longer fits the row: it goes on at
        // the next row, and the row's last cell stays empty.
        monkey::typeText(screen.get(), "１２３４５６\r0,0,0,0,1\r");
        screen->PsLOCATE(71, 1);
        QCOMPARE(readLine(), (QList<float>{0, 0, 0, 0, 1}));
        // Four digits fill columns 71 to 78 and the fifth moves down, leaving column 79 empty. The
        // second line needs exactly the nine cells from 71 to 79, so it fits only if erasing went
        // back to column 71.
        QCOMPARE(cellsOf(screen->textLayer(), 1, 71, 9), QString("0,0,0,0,1"));
        // ５ and ６ stood on this row; erasing only the row where the line began would leave them.
        QCOMPARE(rowText(screen->textLayer(), 2), QString());
    }

    void fullWidthCharacterBeyondTheLastCellIsNotTyped()
    {
        monkey::typeText(screen.get(), "0,0,0,0,1２\r");
        screen->PsLOCATE(70, TextGrid::rows - 1); // one cell is left after the "1"
        // "0,0,0,0,1" fills columns 70 to 78 of the last row. The ２ needs two cells and there is
        // no row below to go on to, so it is dropped; had it been taken without an echo, the last
        // number would be 12.
        QCOMPARE(readLine(), (QList<float>{0, 0, 0, 0, 1}));
        QCOMPARE(cellsOf(screen->textLayer(), TextGrid::rows - 1, 70, 10), QString("0,0,0,0,1 "));
    }

    // The column "counts" says whether PfINKEY24 hands the key on. Shift with a key does not stop
    // it, but Ctrl+Home, Alt+F4, F11 and a modifier pressed alone give nothing.
    void keysWithoutACharacterAreKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("counts");
        QTest::newRow("Left") << int(Qt::Key_Left) << int(Qt::NoModifier) << true;
        QTest::newRow("Right") << int(Qt::Key_Right) << int(Qt::NoModifier) << true;
        QTest::newRow("Up") << int(Qt::Key_Up) << int(Qt::NoModifier) << true;
        QTest::newRow("Down") << int(Qt::Key_Down) << int(Qt::NoModifier) << true;
        QTest::newRow("F1") << int(Qt::Key_F1) << int(Qt::NoModifier) << true;
        QTest::newRow("F5") << int(Qt::Key_F5) << int(Qt::NoModifier) << true;
        QTest::newRow("F12") << int(Qt::Key_F12) << int(Qt::NoModifier) << true;
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << int(Qt::NoModifier) << true;
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << int(Qt::NoModifier) << true;
        QTest::newRow("Home") << int(Qt::Key_Home) << int(Qt::NoModifier) << true;
        QTest::newRow("End") << int(Qt::Key_End) << int(Qt::NoModifier) << true;
        QTest::newRow("Insert") << int(Qt::Key_Insert) << int(Qt::NoModifier) << true;
        QTest::newRow("Shift+Down") << int(Qt::Key_Down) << int(Qt::ShiftModifier) << true;
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << int(Qt::NoModifier) << false;
        QTest::newRow("Control alone") << int(Qt::Key_Control) << int(Qt::NoModifier) << false;
        QTest::newRow("Alt alone") << int(Qt::Key_Alt) << int(Qt::NoModifier) << false;
        QTest::newRow("full screen F11") << int(Qt::Key_F11) << int(Qt::NoModifier) << false;
        QTest::newRow("Alt+F4 closes the window") << int(Qt::Key_F4) << int(Qt::AltModifier) << false;
        QTest::newRow("Ctrl+Home") << int(Qt::Key_Home) << int(Qt::ControlModifier) << false;
    }
    void keysWithoutACharacterAreKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, counts);
        press(*screen, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        const QString read = screen->PfINKEY24();
        QCOMPARE(!read.isEmpty(), counts);
        if (counts) {
            // Checked apart from the constant: if keyWithoutCharacter were changed to "1" or "9",
            // the next comparison would still pass and only this one would fail.
            QVERIFY(read != u"1" && read != u"9");
            QCOMPARE(read, QString(Screen::keyWithoutCharacter));
        }
        QCOMPARE(screen->PfINKEY24(), QString()); // one key, handed on once
    }

    // Plays an input method's part through one line: it asks whether input is accepted, composes,
    // commits and ends with Return. Each step is sent from waitingForKey, while PsINPUT is still
    // running.
    void inputMethodTypesIntoTheLine()
    {
        auto accepted = [&] {
            QInputMethodQueryEvent query(Qt::ImEnabled | Qt::ImCursorRectangle);
            QApplication::sendEvent(screen.get(), &query);
            return std::pair{query.value(Qt::ImEnabled).toBool(), query.value(Qt::ImCursorRectangle).toRect()};
        };
        QVERIFY(!accepted().first);                                  // not before a line is read
        const QString line = QStringLiteral("０，０，１，０，ー９"); // as Mozc commits "0,0,1,0,-9"
        const QRect area = screen->pictureArea();
        // Kept as fractions, since the picture need not divide evenly into 80 columns and 25 rows;
        // rounding here would add up over the columns.
        const QSizeF cell(area.width() / 80.0, area.height() / 25.0);
        QImage composing;
        QString rowWhileComposing;
        int wait = 0;
        // Each wait sends one event, and the next wait shows that the screen has dealt with it: 0
        // composes, 1 looks at the composition and commits it, 2 presses Return. A further wait
        // means that Return did not end the line.
        const auto steps = connect(screen.get(), &Screen::waitingForKey, screen.get(), [&] {
            switch (wait++) {
            case 0: {
                const auto [enabled, caret] = accepted();
                QVERIFY(enabled);
                // The caret cell lies just after the prompt, at column 5 of row 1, in the widget's
                // coordinates.
                QCOMPARE(caret,
                         QRectF(area.topLeft() + QPointF(5 * cell.width(), cell.height()), cell).toAlignedRect());
                QInputMethodEvent preedit(line, {});
                QApplication::sendEvent(screen.get(), &preedit);
                break;
            }
            case 1: {
                // Picture and text row are taken before the commit, because the commit turns the
                // composition into text; they are compared only after the read.
                composing = screen->grab().toImage();
                rowWhileComposing = rowText(screen->textLayer(), 1);
                QInputMethodEvent commit;
                commit.setCommitString(line);
                QApplication::sendEvent(screen.get(), &commit);
                break;
            }
            case 2:
                press(*screen, Qt::Key_Return);
                break;
            default:
                throw std::runtime_error("the line is not read");
            }
        });
        screen->PsLOCATE(0, 1);
        screen->PsINPUTs(QStringLiteral("入力?"));
        float a = 0, b = 0, c = 0, d = 0, e = 0;
        screen->PsINPUT({a, b, c, d, e});
        disconnect(steps);
        QCOMPARE((QList<float>{a, b, c, d, e}), (QList<float>{0, 0, 1, 0, -9}));
        // The long-vowel mark is read as a minus, giving -9, but the row keeps it as it was typed.
        QCOMPARE(cellsOf(screen->textLayer(), 1, 5, 20), QString("０|，|０|，|１|，|０|，|ー|９|"));
        QCOMPARE(rowWhileComposing, QString("入力?")); // the composition is no text yet
        // ...but it is shown whole where the line goes on: ink in every character's two cells,
        // above the underline.
        const QColor background = composing.pixelColor(area.topLeft() + QPoint(2, 2));
        // Character i starts at column 5 + 2i, so the tenth and last covers columns 23 and 24.
        // Only about the upper two thirds of each box are counted, so that the underline cannot
        // pass for a character.
        for (int i = 0; i < line.size(); ++i) {
            const QRect box = QRectF(area.topLeft() + QPointF((5 + 2 * i) * cell.width(), cell.height()),
                                     QSizeF(2 * cell.width(), cell.height()))
                                  .toAlignedRect();
            int inked = 0;
            for (int y = box.top(); y <= box.top() + box.height() * 2 / 3; ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    inked += composing.pixelColor(x, y) != background;
            QVERIFY2(inked > 10, qPrintable(QString("character %1: %2 pixels").arg(i).arg(inked)));
        }
        // Once the line is read, the input method is refused again.
        QVERIFY(!accepted().first); // the key waits take keys as they come
    }

    void keysWithoutACharacterAreNotTyped()
    {
        monkey::typeText(screen.get(), "1,2,");
        press(*screen, Qt::Key_Left);
        press(*screen, Qt::Key_F5);
        monkey::typeText(screen.get(), "3,4,5");
        press(*screen, Qt::Key_Home);
        monkey::typeText(screen.get(), "\r");
        screen->PsLOCATE(0, 1);
        // Had Left moved the caret, "3,4,5" would have gone in before the last comma, giving
        // "1,23,4,5,", which is not five numbers.
        QCOMPARE(readLine(), (QList<float>{1, 2, 3, 4, 5}));
        QCOMPARE(rowText(screen->textLayer(), 1), QString("1,2,3,4,5"));
    }
};

QTEST_MAIN(InputTest)
#include "input_test.moc"
