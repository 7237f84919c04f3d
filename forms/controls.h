// SPDX-License-Identifier: MIT
#pragma once

#include "colors.h"
#include "fonts.h"
#include "laidout.h"
#include "textbox.h"
#include "twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <optional>

namespace forms {

// Every control is made with its name (its objectName), its place in its container in
// twips, and where it has one, its caption and font.

// Fills the control's background with the colour.
void fillBackground(QWidget& control, const QColor& color);
// The keyboard focus moves through the controls in this order, and the window opens with
// it on the first of them that is not hidden.
void setFocusOrder(const QList<QWidget*>& controls);
// Each whole notch the mouse wheel turns over any of the controls calls `turned`, with 1
// for a notch away from the user and -1 for one towards.
void onWheelNotches(std::initializer_list<QWidget*> controls, const std::function<void(int)>& turned);

class Label : public QLabel, public LaidOut {
    Q_OBJECT

public:
    Label(QWidget* container, const QString& name, const Twips& where, const QString& caption, const FontSpec& font);

    void setCaption(const QString& caption);
    QString Caption() const { return text(); }
    void setTransparent(); // the window shows through around the text
    void setForeColor(const QColor& color);
    void setAutoSize(bool on); // fits the label to its caption from now on

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void relaidOut() override;

private:
    void fitCaption();

    bool autoSize_ = false;
};

class CommandButton : public QPushButton, public LaidOut {
    Q_OBJECT

public:
    CommandButton(QWidget* container, const QString& name, const Twips& where, const QString& caption,
                  const FontSpec& font);

    // Painted flat in exactly this colour from now on.
    void setFlatColor(const QColor& color);

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override; // Return and Enter press it, as Space does

private:
    void paintFlat(QPainter& painter, const QStyleOptionButton& option) const;

    std::optional<QColor> backColor_;
};

class CheckBox : public QCheckBox, public LaidOut {
    Q_OBJECT

public:
    CheckBox(QWidget* container, const QString& name, const Twips& where, const QString& caption, const FontSpec& font);

    int Value() const { return isChecked() ? 1 : 0; }
    void setValue(int value) { setChecked(value != 0); } // raises no Click

signals:
    void Click();

protected:
    bool hitButton(const QPoint& pos) const override; // the whole control takes the click
    void paintEvent(QPaintEvent* event) override;
};

// A frame whose option buttons exclude one another.
class Frame : public QGroupBox, public LaidOut {
    Q_OBJECT

public:
    Frame(QWidget* container, const QString& name, const Twips& where, const QString& caption, const FontSpec& font);

    QButtonGroup& choices() { return choices_; }

private:
    QButtonGroup choices_;
};

class OptionButton : public QRadioButton, public LaidOut {
    Q_OBJECT

public:
    OptionButton(Frame& frame, const QString& name, const Twips& where, const QString& caption, const FontSpec& font);

    bool Value() const { return isChecked(); }
    void setValue(bool chosen) { setChecked(chosen); }

signals:
    void Click(); // the button has just become the chosen one

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Ticks every Interval milliseconds; 0 stops it. Setting an interval starts the count anew.
class Timer : public QObject {
    Q_OBJECT

public:
    Timer(QObject* owner, const QString& name);

    void setInterval(int milliseconds);
    int Interval() const { return interval_; }
    // A new interval for the same ticks: the share of the current interval already run
    // stays run, so 100 ms into 200 becomes 200 ms into 400.
    void changePace(int milliseconds);
    // A timer that is not enabled keeps its interval and the time its interval still had to
    // run when it was stopped; enabled again, it ticks once that time has run, then every
    // interval. A new interval set meanwhile starts whole.
    void setEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    bool isTicking() const { return timer_.isActive(); }
    // Milliseconds until the next tick, counted from now or, held, from being enabled
    // again; -1 without an interval.
    int remainingTime() const;

signals:
    void Tick();

private:
    void restart();
    void startWith(int firstMilliseconds);

    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = true;
    std::optional<int> heldRest_; // of the interval that a stop interrupted
};

} // namespace forms
