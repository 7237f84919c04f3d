// SPDX-License-Identifier: MIT
#pragma once

#include <QTimer>
#include <QWidget>

namespace windowing {

// Tells a screen reader something that is not the focused control's own reading: a
// stepped value, a second of a fall, a menu. Orca speaks names and text changes only for
// the focused object, but it speaks a notification when one is shown, whatever has the
// focus, and a new one cuts the one before short. So this is an empty, unseen child of
// the window that is read as a notification and shown afresh with each new text.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget& window);

    // Has the reader speak `words` once the program is back in its event loop, after
    // what the same step tells of the focused control, and in place of what it was
    // saying; of several in one step only the last. A window that is not active yet
    // speaks them once it is, after the reader has read the window. Nothing happens
    // while no reader listens.
    void announce(const QString& words);
    QString words() const { return words_; } // the last told, its notification's name

protected:
    void paintEvent(QPaintEvent*) override {}

private:
    void speak();

    QString words_;
    bool unspoken_ = false;
    QTimer pending_;
};

} // namespace windowing
