// SPDX-License-Identifier: MIT
#pragma once

// Typing as a pupil types: keys go through the X server to the window with the focus, and
// from there through the real input method that testing/inputmethod/run-with-mozc starts.
// What the input method hands the program is noted on the way.

#include <QInputMethodEvent>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace typing {

// Runs xdotool, for at most 10 s.
inline bool xdotool(const QStringList& arguments)
{
    QProcess run;
    run.start(QStringLiteral("xdotool"), arguments);
    if (!run.waitForFinished(10000)) {
        run.kill();
        run.waitForFinished(1000);
        return false;
    }
    return run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
}

// Types the text as keys, one after the other.
inline bool type(const QString& keys)
{
    return xdotool(
        {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), QStringLiteral("--"), keys});
}

// Presses and releases a key by its X name ("Return", "Home").
inline bool key(const QString& name)
{
    return xdotool({QStringLiteral("key"), QStringLiteral("--"), name});
}

// Brings the window to the front with the keyboard focus, as the window manager does.
inline bool activate(QWidget& window)
{
    window.raise();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window, 5000);
}

// "３．５" as "U+FF13 U+FF0E U+FF15".
inline QString codePoints(const QString& text)
{
    QStringList points;
    for (const char32_t c : text.toUcs4())
        points += QStringLiteral("U+") + QString::number(uint(c), 16).toUpper().rightJustified(4, u'0');
    return points.join(u' ');
}

// What the input method has sent a widget: its last composition and everything committed.
class InputMethodLog : public QObject {
public:
    explicit InputMethodLog(QWidget& widget) { widget.installEventFilter(this); }

    QString composition;
    QString committed;
    int events = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::InputMethod) {
            const auto* method = static_cast<QInputMethodEvent*>(event);
            composition = method->preeditString();
            committed += method->commitString();
            ++events;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace typing
