// SPDX-License-Identifier: MIT
// The screen's window as a screen reader meets it: its rows of text, the line being read
// with its caret, what readers are told as rows come and go, and what is drawn in words.
#include "accessible_tree.h"
#include "screen.h"
#include "screenaccessibility.h"

#include <memory>

using namespace screen;
using readers::EventSpy;
using readers::tree;
using readers::viewOf;

namespace {

const QString prompt = QStringLiteral("入力?");

struct Printed {
    int column;
    int row;
    QString text;
};

void print(Screen& screen, const Printed& printed)
{
    screen.PsLOCATE(printed.column, printed.row);
    screen.PsPRINTs(printed.text);
    screen.PsPRINT5();
    screen.PsPRINTend();
}

// Reads one line of five numbers after the prompt, from `keys` typed beforehand and
// `more` typed once the first are used up; notes the events up to then with `then`.
void readLine(Screen& screen, const QString& keys, const QString& more = {}, const std::function<void()>& then = {})
{
    bool typedMore = false;
    const auto connection = QObject::connect(&screen, &Screen::waitingForKey, &screen, [&] {
        if (typedMore)
            throw std::runtime_error("the line is still read after every key was typed");
        typedMore = true;
        if (then)
            then();
        QTest::keyClicks(&screen, more);
    });
    QTest::keyClicks(&screen, keys);
    screen.PsLOCATE(0, 0);
    screen.PsINPUTs(prompt);
    float a = 0, b = 0, c = 0, d = 0, e = 0;
    screen.PsINPUT({a, b, c, d, e});
    QObject::disconnect(connection);
}

} // namespace

Q_DECLARE_METATYPE(QList<Printed>)

class AccessibilityTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Screen> screen;

private slots:
    void initTestCase() { QVERIFY(readers::readersAreThere()); }

    void init()
    {
        screen = std::make_unique<Screen>();
        screen->setWindowTitle(QStringLiteral("多項式のグラフ"));
        screen->show();
        screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen.get()));
    }
    void cleanup() { screen.reset(); }

    void windowIsAFrameNamedByItsTitle()
    {
        QCOMPARE(readers::describe(viewOf(screen.get())), "Window 多項式のグラフ");
        screen->setWindowTitle(QStringLiteral("polyplot"));
        QCOMPARE(readers::describe(viewOf(screen.get())), "Window polyplot");
    }

    void rowsOfText_data()
    {
        QTest::addColumn<QList<Printed>>("printed");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("one row") << QList<Printed>{{8, 2, "キーを押して下さい。"}}
                                 << QStringList{"StaticText キーを押して下さい。"};
        QTest::newRow("rows in order, empty ones left out")
            << QList<Printed>{{8, 4, "表示することができます。"}, {0, 3, "キーを"}, {8, 2, "グラフを"}}
            << QStringList{"StaticText グラフを", "StaticText キーを", "StaticText 表示することができます。"};
        QTest::newRow("two texts on a row, with the blanks between")
            << QList<Printed>{{0, 6, "(終了:1)"}, {10, 6, "x"}} << QStringList{"StaticText (終了:1)  x"};
        QTest::newRow("a text running on to the next row")
            << QList<Printed>{{76, 0, "あいうえ"}} << QStringList{"StaticText あい", "StaticText うえ"};
    }
    void rowsOfText()
    {
        QFETCH(QList<Printed>, printed);
        QFETCH(QStringList, rows);
        for (const Printed& text : printed)
            print(*screen, text);
        QCOMPARE(tree(viewOf(screen.get())), rows);
    }

    // Each new row is told with its text as it appears; cleared rows leave, the lowest first.
    void rowsComeAndGo()
    {
        EventSpy spy;
        print(*screen, {8, 2, "このシミュレーションは、"});
        print(*screen, {8, 4, "表示することができます。"});
        QCOMPARE(spy.take({QAccessible::ObjectCreated, QAccessible::ObjectDestroyed, QAccessible::TextInserted}),
                 (QStringList{"ObjectCreated StaticText このシミュレーションは、",
                              "TextInserted StaticText このシミュレーションは、 at 0 'このシミュレーションは、'",
                              "ObjectCreated StaticText 表示することができます。",
                              "TextInserted StaticText 表示することができます。 at 0 '表示することができます。'"}));
        screen->PsCLS(Clear::Text);
        QCOMPARE(spy.take({QAccessible::ObjectCreated, QAccessible::ObjectDestroyed, QAccessible::TextInserted}),
                 (QStringList{"ObjectDestroyed StaticText 表示することができます。",
                              "ObjectDestroyed StaticText このシミュレーションは、"}));
        QCOMPARE(tree(viewOf(screen.get())), QStringList{});
    }

    // While a line is read, the prompt and the typed line are the focused editable text,
    // its caret after the last character typed; once read, the line is a row.
    void lineBeingReadHasTheFocus()
    {
        QAccessibleInterface* view = viewOf(screen.get());
        readLine(*screen, "1,2", ",3,4,5\r", [&] {
            QCOMPARE(tree(view), QStringList{"EditableText  = 入力?1,2"});
            QAccessibleInterface* line = view->child(0);
            QCOMPARE(line->textInterface()->cursorPosition(), 6);
            QVERIFY(line->state().focused);
            QVERIFY(!view->state().focused);
            QCOMPARE(view->focusChild(), line);
        });
        QCOMPARE(tree(view), QStringList{"StaticText 入力?1,2,3,4,5"});
        QVERIFY(view->state().focused);
    }

    void typingIsTold_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("typed") << "1,"
                               << QStringList{
                                      "TextInserted EditableText  at 0 '入力?'", "TextInserted EditableText  at 3 '1'",
                                      "TextCaretMoved EditableText  at 4", "TextInserted EditableText  at 4 ','",
                                      "TextCaretMoved EditableText  at 5"};
        QTest::newRow("erased back") << "7\b"
                                     << QStringList{
                                            "TextInserted EditableText  at 0 '入力?'",
                                            "TextInserted EditableText  at 3 '7'", "TextCaretMoved EditableText  at 4",
                                            "TextRemoved EditableText  at 3 '7'", "TextCaretMoved EditableText  at 3"};
    }
    void typingIsTold()
    {
        QFETCH(QString, keys);
        QFETCH(QStringList, events);
        EventSpy spy;
        QStringList told;
        readLine(*screen, keys, "\b\b1,2,3,4,5\r", [&] {
            told = spy.take({QAccessible::TextInserted, QAccessible::TextRemoved, QAccessible::TextUpdated,
                             QAccessible::TextCaretMoved});
        });
        QCOMPARE(told, events);
    }

    // The line, its reading and its end are told: a rejected line is asked again as a new
    // line with the focus, and a line read becomes a row while the window takes the focus.
    void linesAreTold()
    {
        EventSpy spy;
        readLine(*screen, "1,2\r5,4,3,2,1\r");
        QCOMPARE(spy.take({QAccessible::ObjectCreated, QAccessible::ObjectDestroyed, QAccessible::Focus}),
                 (QStringList{"ObjectCreated EditableText ", "Focus EditableText ", "ObjectDestroyed EditableText ",
                              "ObjectCreated EditableText ", "Focus EditableText ", "ObjectDestroyed EditableText ",
                              "ObjectCreated StaticText 入力?5,4,3,2,1", "Focus Window 多項式のグラフ"}));
    }

    // The description tells each curve drawn, until all is cleared.
    void descriptionTellsWhatIsDrawn()
    {
        QAccessibleInterface* view = viewOf(screen.get());
        EventSpy spy;
        describeDrawing(*screen, QStringLiteral("y = 2x + 1 を描きました"));
        describeDrawing(*screen, QStringLiteral("y = x の3乗 - 9x を描きました"));
        screen->PsCLS(Clear::Text);
        QCOMPARE(view->text(QAccessible::Description),
                 QStringLiteral("y = 2x + 1 を描きました\ny = x の3乗 - 9x を描きました"));
        screen->PsCLS(Clear::All);
        QCOMPARE(view->text(QAccessible::Description), QString());
        QCOMPARE(spy.take({QAccessible::DescriptionChanged}).size(), 3);
        screen->PsCLS(Clear::All);
        QCOMPARE(spy.take({QAccessible::DescriptionChanged}), QStringList{});
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
