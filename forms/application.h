// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QStyle;

namespace forms {

class Form;

// The one zoom of all the program's windows, in per cent, kept for the run. Nothing else
// holds it: each window's display and its controls read it here.
class Zoom : public QObject {
    Q_OBJECT

public:
    int percent() const { return percent_; }
    double factor() const { return percent_ / 100.0; }
    void setPercent(int percent);

signals:
    void changed(int previousPercent);

private:
    int percent_ = 100;
};

// The program as its windows share it: their one zoom, the window the program sees as
// active, how many are loaded and whether the program has ended. The program makes one
// after its QApplication and before its windows, and every window is made with it. While it lives, screen readers
// meet the windows and the display keys reach them.
class Application : public QObject {
    Q_OBJECT

public:
    Application();

    Zoom& zoom() { return zoom_; }
    const Zoom& zoom() const { return zoom_; }
    // Ends the program at once.
    void End();
    // Whether End has run, or the last window has been unloaded.
    bool ended() const { return ended_; }
    // The style of the windows' controls (laidout.h).
    QStyle* zoomedStyle() const { return zoomedStyle_; }

private:
    friend class Form;
    void loaded() { ++loadedForms_; }
    void unloaded(const Form& form);
    // Whether `form` has just become the active window.
    bool activate(Form& form);
    void deactivate(const Form& form);
    void forget(const Form& form, bool wasLoaded); // the window is destroyed

    Zoom zoom_;
    QStyle* zoomedStyle_;
    Form* activeForm_ = nullptr;
    int loadedForms_ = 0;
    bool ended_ = false;
};

} // namespace forms
